// The drag source: placeholders while the button is held, one extraction at
// the first data request after the release, nothing for a drop onto our own
// window, the items' own URLs for files on disk, and a private folder that
// archive item names cannot lead out of. The button state and the extraction
// are given to the object.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/ZqDragMimeData.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ResultCodes.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace
{
ZqDragDropItem Item(const QString& name, bool folder = false)
{
    return ZqDragDropItem{QStringLiteral("/inside/") + name, name, folder};
}

QList<QUrl> Urls(const QString& folder, const QStringList& names)
{
    QList<QUrl> urls;
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(folder + "/" + name);
    return urls;
}

int Mode(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The window's part: writes the real items into the folder and counts the
// calls.
struct FakeExtraction
{
    int calls = 0;
    QStringList names{"a.txt", "docs"};
    ZqDragExtractFn Fn()
    {
        return [this](const QString& folder) {
            ++calls;
            TestFiles::Write(folder + "/a.txt", "real content");
            TestFiles::Write(folder + "/docs/inner.txt", "inner");
            return Urls(folder, names);
        };
    }
};

class DragMimeData : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EndZqDragDrop();
        for (const QString& folder : made)
            if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink())
                RecursiveRemoveDir(folder);
    }
    std::unique_ptr<ZqDragMimeData> Make(const QList<ZqDragDropItem>& items, bool fromArchive)
    {
        auto data = std::make_unique<ZqDragMimeData>(items, fromArchive, extraction.Fn(),
                                                     [this] { return buttonHeld; });
        if (!data->TempFolder().isEmpty())
            made << data->TempFolder();
        return data;
    }

    FakeExtraction extraction;
    bool buttonHeld = true;
    QStringList made;
};
} // namespace

TEST_F(DragMimeData, ArchiveItemsAreExtractedOnceAtTheFirstRequestAfterTheRelease)
{
    auto data = Make({Item("a.txt"), Item("docs", true)}, true);
    const QString folder = data->TempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(0700, Mode(folder));
    EXPECT_TRUE(IsInsideZqTempFolder(folder));
    EXPECT_EQ(0, data->Result());
    // Placeholders: an empty file and a folder of the items' names.
    EXPECT_EQ((QStringList{"a.txt", "docs"}), TestFiles::Tree(folder));
    EXPECT_EQ(QByteArray(), TestFiles::Read(folder + "/a.txt"));
    EXPECT_TRUE(QFileInfo(folder + "/docs").isDir());

    // Drag over other programs: they look, nothing is extracted.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Urls(folder, {"a.txt", "docs"}), data->urls());
    EXPECT_EQ(0, extraction.calls);
    EXPECT_FALSE(data->Extracted());

    // The release: the first request extracts, the later ones do not.
    buttonHeld = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Urls(folder, {"a.txt", "docs"}), data->urls());
        EXPECT_FALSE(data->data("text/uri-list").isEmpty());
    }
    EXPECT_EQ(1, extraction.calls);
    EXPECT_TRUE(data->Extracted());
    EXPECT_EQ(0, data->Result());
    EXPECT_EQ(0700, Mode(folder));
    EXPECT_EQ(QByteArray("real content"), TestFiles::Read(folder + "/a.txt"));

    // The receiving program may still read the files: they stay.
    data.reset();
    EXPECT_EQ(QByteArray("real content"), TestFiles::Read(folder + "/a.txt"));
}

TEST_F(DragMimeData, DropOntoOurOwnWindowExtractsNothingAndRemovesTheFolder)
{
    auto data = Make({Item("a.txt"), Item("docs", true)}, true);
    const QString folder = data->TempFolder();
    BeginZqDragDrop();
    EXPECT_TRUE(IsZqDragDropInProgress());
    SetZqDragDropIsDoneByMyself();
    buttonHeld = false;
    for (int i = 0; i < 3; ++i)
        data->urls();
    EXPECT_EQ(0, extraction.calls);
    // As PerformDragNDrop does: the drag ends, the flags are cleared, and
    // Qt deletes the data afterwards.
    data->EndOfDrag();
    EndZqDragDrop();
    EXPECT_FALSE(IsZqDragDropInProgress());
    data->urls();
    EXPECT_EQ(0, extraction.calls);
    data.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(DragMimeData, ADragWithoutDropLeavesNoEmptyFolder)
{
    auto data = Make({}, true);
    const QString folder = data->TempFolder();
    ASSERT_TRUE(QFileInfo(folder).isDir());
    data.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(DragMimeData, ItemsOnDiskOfferTheirOwnUrlsAndMakeNoFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names{"plain.txt", "a #b?c%20.txt", "folder"};
    QList<ZqDragDropItem> items;
    QList<QUrl> expected;
    for (const QString& name : names) {
        items << ZqDragDropItem{dir.filePath(name), name, name == "folder"};
        expected << QUrl::fromLocalFile(dir.filePath(name));
    }
    auto data = Make(items, false);
    EXPECT_TRUE(data->TempFolder().isEmpty());
    EXPECT_EQ(expected, data->urls());
    EXPECT_EQ(dir.filePath("a #b?c%20.txt"), data->urls().at(1).toLocalFile());
    buttonHeld = false;
    EXPECT_EQ(expected, data->urls());
    EXPECT_EQ(0, extraction.calls);
    EXPECT_EQ(0, data->Result());
}

TEST_F(DragMimeData, ItemNamesThatAreNotOnePlainComponentGetNoPlaceholder)
{
    // A unique name, so that anything landing beside the folder is seen.
    const QString probe = "zq-drag-probe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QStringList refused{"..", ".", "", "a/" + probe, "../" + probe, "/" + probe, probe + QChar(0) + "x"};
    QList<ZqDragDropItem> items;
    for (const QString& name : refused)
        items << Item(name) << Item(name, true);
    items << Item("kept.txt");
    auto data = Make(items, true);
    const QString folder = data->TempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QStringList{"kept.txt"}, TestFiles::Tree(folder));
    EXPECT_EQ(Urls(folder, {"kept.txt"}), data->urls());
    const QString parent = QFileInfo(folder).absolutePath();
    EXPECT_FALSE(QFileInfo::exists(parent + "/" + probe));
    EXPECT_FALSE(QFileInfo::exists(parent + "/a"));
    EXPECT_FALSE(QFileInfo::exists("/" + probe));
}

TEST_F(DragMimeData, TheFolderIsNotMadeAgainWhenItsNameNoLongerHoldsOurFolder)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& folder, const QString& victim)> replace;
    };
    const std::vector<Case> cases{
        {"a link to another folder",
         [](const QString& folder, const QString& victim) {
             ASSERT_TRUE(RecursiveRemoveDir(folder));
             ASSERT_TRUE(QFile::link(victim, folder));
         }},
        {"a folder of another user",
         [](const QString& folder, const QString&) {
             if (::geteuid() != 0)
                 return;  // only root can give a folder away
             ASSERT_EQ(0, ::chown(QFile::encodeName(folder).constData(), 65534, 65534));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "a folder of another user" && ::geteuid() != 0)
            continue;
        QTemporaryDir victim;
        ASSERT_TRUE(victim.isValid());
        TestFiles::Write(victim.filePath("keep.txt"), "keep");
        extraction.calls = 0;
        buttonHeld = true;
        auto data = Make({Item("a.txt")}, true);
        const QString folder = data->TempFolder();
        c.replace(folder, victim.path());
        buttonHeld = false;
        EXPECT_TRUE(data->urls().isEmpty());
        EXPECT_EQ(0, extraction.calls);
        EXPECT_EQ(Rc::kCannotCreateFolder, data->Result());
        EXPECT_EQ(QByteArray("keep"), TestFiles::Read(victim.filePath("keep.txt")));
        // A later request does not try again.
        data->urls();
        EXPECT_EQ(0, extraction.calls);
        data.reset();
        EXPECT_EQ(QByteArray("keep"), TestFiles::Read(victim.filePath("keep.txt")));
        if (QFileInfo(folder).isSymLink())
            QFile::remove(folder);
    }
}

// A target asks again while the extraction still runs only after it gave
// up waiting for its first answer: that request gets nothing (not the
// names of files still being written), and the user is told the drop was
// given up; a target that waited is told nothing of the kind.
TEST_F(DragMimeData, ARequestWhileTheExtractionRunsGetsNothingAndTheDropIsToldAsGivenUp)
{
    for (const bool askedAgain : {true, false}) {
        SCOPED_TRACE(askedAgain ? "asked again meanwhile" : "waited");
        ZqDragMimeData* asking = nullptr;
        QList<QList<QUrl>> answeredMeanwhile;
        auto data = std::make_unique<ZqDragMimeData>(
            QList<ZqDragDropItem>{Item("a.txt")}, true,
            [&](const QString& folder) {
                TestFiles::Write(folder + "/a.txt", "real content");
                if (askedAgain)
                    answeredMeanwhile << asking->urls();
                return Urls(folder, {"a.txt"});
            },
            [] { return false; });
        asking = data.get();
        made << data->TempFolder();
        QStringList boxes;
        auto previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
            [&boxes](const QString& title, const QString& text, bool, bool, const QString&) {
                boxes << title + '\n' + text;
                return 0;
            });

        EXPECT_EQ(Urls(data->TempFolder(), {"a.txt"}), data->urls());
        // The account comes once the late answer has gone out.
        if (askedAgain)
            PumpUntil([&boxes] { return !boxes.isEmpty(); }, CeilingMs(10000));
        QCoreApplication::processEvents();
        CErrorHandler::GetInstance().SetShowErrorImplHook(previous);

        EXPECT_EQ(askedAgain, data->AskedWhileExtracting());
        if (askedAgain) {
            EXPECT_EQ((QList<QList<QUrl>>{QList<QUrl>()}), answeredMeanwhile);
            ASSERT_EQ(1, boxes.size());
            EXPECT_EQ(ZqDragMimeData::DropGivenUpTitle() + '\n' + ZqDragMimeData::DropGivenUpText(), boxes.first());
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join('\n'));
        }
    }
}
