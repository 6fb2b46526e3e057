// The preview thread as the main window sees it: which files get which kind
// of preview, the 500 ms debounce, text streamed in fragments, the switch of
// a streamed HTML file to the rendered view, a stop while a file is read,
// and destroying the manager while a result waits for a GUI thread that
// runs no event loop.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "browsing/FSWalker.h"
#include "preview/PreviewManager.h"
#include "preview/Previewer.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
struct Delivery
{
    qint64 atMs; // since the recorder started
    PreviewInfo info;
};

// Records every result the manager hands to the GUI, with its time.
class Recorder
{
public:
    explicit Recorder(PreviewManager& manager)
    {
        m_clock.start();
        QObject::connect(&manager, &PreviewManager::updatePreview, &m_context,
                         [this](const PreviewInfo& info) { m_results.push_back({m_clock.elapsed(), info}); });
    }
    const std::vector<Delivery>& results() const { return m_results; }
    void clear() { m_results.clear(); }
    qint64 now() const { return m_clock.elapsed(); }
    bool waitFor(size_t count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return m_results.size() >= count; }, CeilingMs(timeoutMs));
    }
    QString joinedText() const
    {
        QString text;
        for (const Delivery& d : m_results)
            text += d.info.textFragment;
        return text;
    }

private:
    QObject m_context;
    QElapsedTimer m_clock;
    std::vector<Delivery> m_results;
};

// Whether this process holds `path` open (any descriptor linking to it).
bool IsOpenInProcess(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QFileInfoList fds = QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& fd : fds) {
        if (fd.symLinkTarget() == canonical)
            return true;
    }
    return false;
}

QByteArray AsciiBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes += (i % 64 == 63) ? '\n' : char('a' + i % 26);
    return bytes;
}
} // namespace

TEST(PreviewThread, DetectTypeByNameAndHtmlSize)
{
    QTemporaryDir dir;
    const QString smallHtml = dir.filePath("small.html");
    const QString bigHtml = dir.filePath("Big.HTM");
    TestFiles::Write(smallHtml, QByteArray(511999, 'x'));
    TestFiles::Write(bigHtml, QByteArray(512000, 'x'));
    const QString folderTxt = dir.filePath("numbers 1.txt");
    const QString folderHtml = dir.filePath("page.html");
    const QString folderPng = dir.filePath("x.png");
    for (const QString& folder : {folderTxt, folderHtml, folderPng})
        ASSERT_TRUE(QDir().mkpath(folder));

    struct Case
    {
        QString path;
        bool unknownAsText;
        int type;
    };
    const std::vector<Case> cases = {
        {"/data/notes.TXT", false, PREVIEW_CONTENT_TEXT},
        {smallHtml, false, PREVIEW_CONTENT_HTML},
        {bigHtml, false, PREVIEW_CONTENT_TEXT_HTML},
        {dir.filePath("missing.html"), false, PREVIEW_CONTENT_HTML},
        {"/data/backup.7z.001", false, PREVIEW_ITEM_INFO},
        {"/data/backup.7z.001", true, PREVIEW_CONTENT_TEXT},
        {"/home/u/.bashrc", false, PREVIEW_ITEM_INFO},
        {"/home/u/README", false, PREVIEW_ITEM_INFO},
        {"/home/u/README", true, PREVIEW_CONTENT_TEXT},
        {"/home/u.d/README", false, PREVIEW_ITEM_INFO},
        {"/docs/x.pdf", false, PREVIEW_CONTENT_PDF},
        {"/docs/X.PDF", true, PREVIEW_CONTENT_PDF},
        {"/docs/table.xyz", false, PREVIEW_ITEM_INFO},
        {"/docs/table.xyz", true, PREVIEW_CONTENT_TEXT},
        {"/pics/Photo.PNG", false, PREVIEW_CONTENT_IMAGE},
        // Folders named like files get the card.
        {folderTxt, false, PREVIEW_ITEM_INFO},
        {folderTxt, true, PREVIEW_ITEM_INFO},
        {folderHtml, false, PREVIEW_ITEM_INFO},
        {folderPng, false, PREVIEW_ITEM_INFO},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewManager::detectType(c.path, c.unknownAsText), c.type) << c.path.toStdString();

    if (QImageReader::supportedImageFormats().contains("jpeg")) {
        EXPECT_EQ(PreviewManager::detectType("/pics/photo.jpeg", false), PREVIEW_CONTENT_IMAGE);
    }
}

TEST(PreviewThread, OnlyTheLastOfQuickRequestsIsDeliveredAfterTheDebounce)
{
    QTemporaryDir pics;
    const QString firstPath = pics.filePath("first.png");
    const QString secondPath = pics.filePath("second.png");
    TestFiles::Write(firstPath, "png");
    TestFiles::Write(secondPath, "png");
    PreviewManager manager;
    Recorder recorder(manager);
    const CItemDescrPtr item(new CItemDescr);
    const qint64 first = recorder.now();
    manager.requestPreview(firstPath, item, QString());
    QTest::qWait(100);
    const qint64 second = recorder.now();
    if (second - first >= 400)
        GTEST_SKIP() << "the machine took " << second - first << " ms for a 100 ms wait";
    manager.requestPreview(secondPath, item, "/arc/a.zip");

    ASSERT_TRUE(recorder.waitFor(1));
    QTest::qWait(800);
    ASSERT_EQ(recorder.results().size(), 1u);
    const Delivery& d = recorder.results().front();
    EXPECT_EQ(d.info.type, PREVIEW_CONTENT_IMAGE);
    EXPECT_EQ(d.info.targetPath, secondPath);
    EXPECT_EQ(d.info.archivePath, "/arc/a.zip");
    EXPECT_EQ(d.info.item, item);
    const qint64 delay = d.atMs - second;
    EXPECT_GE(delay, 400);
    EXPECT_LE(delay, CeilingMs(2000));
    EXPECT_EQ(manager.getCurrentPreviewInfo().targetPath, secondPath);
}

TEST(PreviewThread, CardAndUnpackRequestsComeBackAsBuilt)
{
    PreviewManager manager;
    Recorder recorder(manager);
    const CItemDescrPtr item(new CItemDescr);
    manager.requestPreview(item, "/arc/a.zip");
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.results()[0].info.type, PREVIEW_ITEM_INFO);
    EXPECT_TRUE(recorder.results()[0].info.targetPath.isEmpty());
    EXPECT_EQ(recorder.results()[0].info.archivePath, "/arc/a.zip");

    manager.requestUnpackAndPreview(item, "/arc/a.zip", 7, QSharedPointer<CBaseWalker>());
    ASSERT_TRUE(recorder.waitFor(2));
    EXPECT_EQ(recorder.results()[1].info.type, PREVIEW_NEED_UNPACK);
    EXPECT_EQ(recorder.results()[1].info.listIndex, 7);
    EXPECT_EQ(recorder.results()[1].info.item, item);

    PreviewInfo again = recorder.results()[0].info;
    manager.requestPreview(again);
    ASSERT_TRUE(recorder.waitFor(3));
    EXPECT_EQ(recorder.results()[2].info.type, PREVIEW_ITEM_INFO);
    EXPECT_EQ(recorder.results()[2].info.archivePath, "/arc/a.zip");
}

TEST(PreviewThread, TheWalkerComesBackWithItsResultAndIsReleasedOnTheGuiThread)
{
    PreviewManager manager;
    Recorder recorder(manager);
    QThread* deletedOn = nullptr;
    CBaseWalker* raw = new CFSWalker;
    QSharedPointer<CBaseWalker> walker(raw, [&deletedOn](CBaseWalker* w) {
        deletedOn = QThread::currentThread();
        delete w;
    });
    manager.requestUnpackAndPreview(CItemDescrPtr(new CItemDescr), "/arc/a.zip", 3, walker);
    walker.reset();
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_EQ(recorder.results()[0].info.walker.data(), raw);
    recorder.clear();

    // The next result replaces the current one: the walker's last holder
    // goes, on this thread.
    manager.requestPreview(CItemDescrPtr(), "/arc/a.zip");
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_TRUE(recorder.results()[0].info.walker.isNull());
    EXPECT_EQ(deletedOn, QThread::currentThread());

    // A request stopped before the preview thread has seen it: the window
    // has let go of the walker already.
    deletedOn = nullptr;
    raw = new CFSWalker;
    walker = QSharedPointer<CBaseWalker>(raw, [&deletedOn](CBaseWalker* w) {
        deletedOn = QThread::currentThread();
        delete w;
    });
    manager.requestUnpackAndPreview(CItemDescrPtr(new CItemDescr), "/arc/a.zip", 4, walker);
    walker.reset();
    manager.stopPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deletedOn != nullptr; }, CeilingMs(5000)));
    EXPECT_EQ(deletedOn, QThread::currentThread());
}

TEST(PreviewThread, TextArrivesInBoundedFragmentsOnlyTheFirstFlaggedFirst)
{
    QTemporaryDir dir;
    struct Case
    {
        int size;
        std::vector<int> fragments;
    };
    const std::vector<Case> cases = {
        {400000, {10240, 153600, 153600, 82560}},
        {10240, {10240}},
        {100, {100}},
        // An empty file gives one empty first fragment: the page is emptied.
        {0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(QString("text%1.txt").arg(c.size));
        const QByteArray bytes = AsciiBytes(c.size);
        TestFiles::Write(path, bytes);
        PreviewManager manager;
        Recorder recorder(manager);
        manager.requestPreview(path, CItemDescrPtr(), QString());
        ASSERT_TRUE(recorder.waitFor(c.fragments.size(), 10000));
        // The end noticed closes the file and stops the clock: every
        // fragment had been taken (the previewer waits for that) before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !IsOpenInProcess(path); }, CeilingMs(5000)));
        QCoreApplication::processEvents();
        ASSERT_EQ(recorder.results().size(), c.fragments.size());
        for (size_t i = 0; i < c.fragments.size(); ++i) {
            EXPECT_EQ(recorder.results()[i].info.type, PREVIEW_CONTENT_TEXT);
            EXPECT_EQ(recorder.results()[i].info.textFragment.size(), c.fragments[i]) << i;
            EXPECT_EQ(recorder.results()[i].info.firstFragment, i == 0) << i;
        }
        EXPECT_EQ(recorder.joinedText().toLatin1(), bytes);
        EXPECT_FALSE(IsOpenInProcess(path));
    }
}

// A file to show that cannot be opened (gone, or not readable) gives its
// card with the system's reason, so that the pane does not keep the page of
// the file shown before; its content types alike.
TEST(PreviewThread, AFileThatCannotBeOpenedGivesItsCardWithTheReason)
{
    PreviewManager manager;
    Recorder recorder(manager);
    const CItemDescrPtr item(new CItemDescr);
    const QString reason = QString("Can't read file (%1)").arg(QString::fromLocal8Bit(std::strerror(ENOENT)));
    for (const char* path : {"/nonexistent/notes.txt", "/nonexistent/page.html", "/nonexistent/picture.png",
                             "/nonexistent/book.pdf"}) {
        recorder.clear();
        manager.requestPreview(path, item, QString());
        ASSERT_TRUE(recorder.waitFor(1)) << path;
        const PreviewInfo& info = recorder.results().front().info;
        EXPECT_EQ(PREVIEW_ITEM_INFO, info.type) << path;
        EXPECT_EQ(QString(path), info.targetPath);
        EXPECT_EQ(item, info.item) << path;
        EXPECT_EQ(reason, info.failure) << path;
        EXPECT_TRUE(info.textFragment.isEmpty()) << path;
    }
}

TEST(PreviewThread, StopWhileStreamingClosesTheFileAndSendsNoMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    TestFiles::Write(path, AsciiBytes(400000));
    PreviewManager manager;
    Recorder recorder(manager);
    manager.requestPreview(path, CItemDescrPtr(), QString());
    ASSERT_TRUE(recorder.waitFor(1));
    EXPECT_TRUE(IsOpenInProcess(path));
    manager.stopPreview();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsOpenInProcess(path); }, CeilingMs(5000)));
    // No fragment follows the stop: the file is closed and the clock
    // stopped, and a result still on its way is dropped once stopped.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.results().size(), 1u);
}

TEST(PreviewThread, PreviewerStopsReadingOnStop)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    TestFiles::Write(path, AsciiBytes(400000));
    Previewer previewer;
    std::vector<PreviewInfo> results;
    QObject::connect(&previewer, &Previewer::updatePreview, [&](const PreviewInfo& info) { results.push_back(info); });
    PreviewInfo request;
    request.type = PREVIEW_CONTENT_TEXT;
    request.targetPath = path;
    previewer.onRequest(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, CeilingMs(3000)));
    EXPECT_TRUE(previewer.isStreaming());
    previewer.onStopPreview();
    EXPECT_FALSE(previewer.isStreaming());
    EXPECT_FALSE(IsOpenInProcess(path));
    QTest::qWait(800);
    EXPECT_EQ(results.size(), 1u);

    // A new request while a file streams starts over with its own first
    // fragment.
    previewer.onRequest(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() >= 2; }, CeilingMs(3000)));
    previewer.onRequest(request);
    EXPECT_FALSE(previewer.isStreaming());
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() >= 3; }, CeilingMs(3000)));
    EXPECT_TRUE(results[2].firstFragment);
    previewer.onStopPreview();
}

TEST(PreviewThread, PreviewAsHtmlSwitchesOnlyAStreamedHtmlFile)
{
    QTemporaryDir dir;
    const QString html = dir.filePath("page.html");
    TestFiles::Write(html, "<html><body>" + AsciiBytes(600000) + "</body></html>");
    const QString text = dir.filePath("notes.txt");
    TestFiles::Write(text, AsciiBytes(400000));

    PreviewManager manager;
    Recorder recorder(manager);
    manager.previewAsHtml(); // nothing shown yet
    EXPECT_TRUE(recorder.results().empty());

    manager.requestPreview(text, CItemDescrPtr(), QString());
    ASSERT_TRUE(recorder.waitFor(1));
    manager.previewAsHtml();
    EXPECT_EQ(recorder.results().size(), 1u);
    manager.stopPreview();

    const CItemDescrPtr item(new CItemDescr);
    manager.requestPreview(html, item, "/arc/a.zip");
    ASSERT_TRUE(recorder.waitFor(2));
    const PreviewInfo streamed = recorder.results()[1].info;
    ASSERT_EQ(streamed.type, PREVIEW_CONTENT_TEXT_HTML);
    manager.previewAsHtml();
    ASSERT_EQ(recorder.results().size(), 3u);
    const PreviewInfo rendered = recorder.results()[2].info;
    EXPECT_EQ(rendered.type, PREVIEW_CONTENT_HTML);
    EXPECT_EQ(rendered.targetPath, html);
    EXPECT_EQ(rendered.archivePath, "/arc/a.zip");
    EXPECT_EQ(rendered.item, item);
    EXPECT_EQ(manager.getCurrentPreviewInfo().type, PREVIEW_CONTENT_HTML);

    // The streaming stopped: the file is closed, and no late fragment
    // follows the rendered page.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsOpenInProcess(html); }, CeilingMs(5000)));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.results().size(), 3u);
    manager.previewAsHtml(); // the current result is type 4 now
    EXPECT_EQ(recorder.results().size(), 3u);
}

TEST(PreviewThread, DestroyingTheManagerWhileAResultWaitsDoesNotHang)
{
    std::unique_ptr<PreviewManager> manager(new PreviewManager);
    Recorder recorder(*manager);
    CItemDescrPtr item(new CItemDescr);
    const QWeakPointer<CItemDescr> watched = item;
    manager->requestPreview("/pics/photo.png", item, QString());
    item.reset();
    // The GUI thread runs no event loop while the result is posted and the
    // preview thread waits for it to be taken.
    QThread::msleep(900);
    QElapsedTimer clock;
    clock.start();
    manager.reset();
    EXPECT_LT(clock.elapsed(), CeilingMs(1000));
    // The posted result went with the manager.
    QTest::qWait(100);
    EXPECT_TRUE(recorder.results().empty());
    EXPECT_TRUE(watched.isNull());
}
