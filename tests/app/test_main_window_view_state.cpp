// The main window's visible state: which actions a selection enables in
// each kind of view, the status line, the title, and the extract texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/ZqARC.h"
#include "engine/UnarcMan.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/Tools.h"
#include "web/HttpSenderManager.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"

using namespace mainwindow;

namespace
{
class MainWindowViewState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        for (const char* folder : {"f1", "f2", "f3"})
            ASSERT_TRUE(QDir().mkpath(fx + "/" + folder));
        TestFiles::Write(fx + "/plain.txt", QByteArray(3000, 'p'));
        const QByteArray inner = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"),
                                                           CZipFixtureWriter::Entry("y/"),
                                                           CZipFixtureWriter::Entry("f.txt", "f")});
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("docs/"),
                                                             CZipFixtureWriter::Entry("docs/s1/"),
                                                             CZipFixtureWriter::Entry("docs/s2/"),
                                                             CZipFixtureWriter::Entry("docs/readme.txt", "r"),
                                                             CZipFixtureWriter::Entry("more/"),
                                                             CZipFixtureWriter::Entry("inner.zip", inner),
                                                             CZipFixtureWriter::Entry("top.txt", "t")}));
    }

    // The folder the status line tests list: three folders and two files of
    // 3000 and 2000 bytes. Empty when it could not be made.
    QString StatusTree() const
    {
        const QString st = fx + "/st";
        for (const char* folder : {"g1", "g2", "g3"})
            if (!QDir().mkpath(st + "/" + folder))
                return QString();
        TestFiles::Write(st + "/one.txt", QByteArray(3000, 'o'));
        TestFiles::Write(st + "/two.bin", QByteArray(2000, 't'));
        return st;
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

// The actions checked, in the order of the expectation strings below.
const char* const kActions[] = {"actionDelete", "actionCopy", "actionCut", "actionRename",
                                "actionAddToSeparateArchives", "actionAdd", "actionProperties",
                                "actionOpenInExternalViewer", "actionOpenInExternalEditor", "actionPaste"};

struct SelectionCase
{
    const char* selection; // names, comma-separated; "" for none
    const char* expected;  // per action: 1 on, 0 off, - not checked, d / a: the walker's delete / add support
};

struct ViewCase
{
    const char* location; // below the fixture, or "/" for the root
    QList<SelectionCase> selections;
};

QString Describe(const QString& location, const QString& selection)
{
    return location + " [" + selection + "]";
}
} // namespace

TEST_F(MainWindowViewState, UpdateActionsFollowsViewAndSelection)
{
    // Folder views: the ".." row is never acted on (nor the "." row at an
    // archive's root); at "/" the first row is
    // a real folder. Archive views: no cut, no properties, add follows the
    // reader; a nested archive can be neither changed nor added to.
    const QList<ViewCase> views = {
        {"", {{"", "0000001000"},
              {"..", "0000000000"},
              {"..,plain.txt", "0000000000"},
              {"plain.txt", "1111011110"},
              {"f1,f2", "1111111000"},
              {"f1,plain.txt", "1111011000"}}},
        {"/a.zip", {{"", "000--a0000"},
                    {".", "000--a0000"},
                    {".,top.txt", "000--a0000"},
                    {"top.txt", "d10--a01a0"},
                    {"docs,more", "d10--a0000"},
                    {"docs,top.txt", "d10--a0000"}}},
        {"/a.zip/docs", {{"", "000--a0000"},
                         {"..", "000--a0000"},
                         {"..,readme.txt", "000--a0000"},
                         {"readme.txt", "d10--a01a0"},
                         {"s1,s2", "d10--a0000"},
                         {"s1,readme.txt", "d10--a0000"}}},
        {"/a.zip/inner.zip", {{"", "000--00000"},
                              {".", "000--00000"},
                              {".,f.txt", "000--00000"},
                              {"f.txt", "010--00100"},
                              {"x,y", "010--00000"},
                              {"x,f.txt", "010--00000"}}},
    };

    for (const ViewCase& view : views) {
        const QString location = fx + view.location;
        ZqARC window(location);
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_EQ(location, Location(window));
        const QSharedPointer<CBaseWalker> walker = window.WalkerMan().GetCurrentWalker();
        const bool nested = window.WalkerMan().MultiLevelArchive();
        const bool canDelete = walker->FileDeletingSupport() && !nested;
        const bool canAdd = walker->FileAddSupport() && !nested;
        if (QString(view.location) == "/a.zip") {
            ASSERT_TRUE(canDelete && canAdd) << "the ZIP reader edits in place";
        }

        for (const SelectionCase& sel : view.selections) {
            const QString names = QString::fromLatin1(sel.selection);
            const QString what = Describe(view.location, names);
            ASSERT_TRUE(Select(window, names.isEmpty() ? QStringList() : names.split(',')))
                << what.toStdString() << " in " << RowNames(window).join(",").toStdString();
            for (int i = 0; i < int(sizeof(kActions) / sizeof(kActions[0])); ++i) {
                const char flag = sel.expected[i];
                if (flag == '-')
                    continue;
                const bool expected = flag == '1' || (flag == 'd' && canDelete) || (flag == 'a' && canAdd);
                EXPECT_EQ(expected, Action(window, kActions[i])->isEnabled())
                    << what.toStdString() << ": " << kActions[i];
            }
            // Delete and its permanent form go together.
            EXPECT_EQ(Action(window, "actionDelete")->isEnabled(),
                      Action(window, "actionDelete_permanent")->isEnabled())
                << what.toStdString();
        }
        const bool isArc = window.IsArcView();
        EXPECT_EQ(!isArc, Action(window, "actionCreateFolder")->isEnabled()) << view.location;
        EXPECT_EQ(!isArc, Action(window, "actionRefresh")->isEnabled()) << view.location;
        EXPECT_EQ(!isArc, Action(window, "actionShowInFileBrowser")->isEnabled()) << view.location;
    }
}

TEST_F(MainWindowViewState, AtTheRootTheFirstRowIsARealEntry)
{
    ZqARC window(QStringLiteral("/"));
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ("/", Location(window));
    const QStringList rows = RowNames(window);
    ASSERT_GE(rows.size(), 2);
    ASSERT_NE("..", rows.first());

    ASSERT_TRUE(Select(window, {rows.first()}));
    EXPECT_TRUE(Action(window, "actionCopy")->isEnabled());
    EXPECT_TRUE(Action(window, "actionRename")->isEnabled());
    EXPECT_TRUE(Action(window, "actionDelete")->isEnabled());
    EXPECT_TRUE(Action(window, "actionProperties")->isEnabled());
}

TEST_F(MainWindowViewState, StatusLineCountsTheListingAndTheSelection)
{
    const QString st = StatusTree();
    ASSERT_FALSE(st.isEmpty());
    ZqARC window(st);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    // Folders on disk carry no size: the total is that of the two files.
    const QString expected =
        QStringLiteral("Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files")
            .arg(GenerateSizeText(3000, true, unsigned(-1), 1024))
            .arg(1)
            .arg(3)
            .arg(GenerateSizeText(5000, true, unsigned(-1), 1024))
            .arg(2);
    EXPECT_EQ(expected, StatusText(window));
    EXPECT_EQ("Selected    2.93 KB    in    1    item(s).        All:    3    folders    4.88 KB   in    2    files",
              StatusText(window));

    // The ".." row counts for nothing.
    ASSERT_TRUE(Select(window, {".."}));
    EXPECT_TRUE(StatusText(window).startsWith(
        QStringLiteral("Selected    %1    in    0    item(s).").arg(GenerateSizeText(0, true, unsigned(-1), 1024))))
        << StatusText(window).toStdString();

    // A link to a folder is one more folder, with no bytes of its own (not
    // the size of its target's folder entry).
    const QString linked = fx + "/linked";
    ASSERT_TRUE(QDir().mkpath(linked));
    TestFiles::Write(linked + "/one.txt", QByteArray(3000, 'o'));
    ASSERT_TRUE(QFile::link(st, linked + "/to-st"));
    ZqARC withLink(linked);
    ASSERT_TRUE(WaitIdle(withLink));
    ASSERT_TRUE(Select(withLink, {"to-st"}));
    EXPECT_EQ(QStringLiteral("Selected    %1    in    1    item(s).        All:    1    folders    %2   in    1    files")
                  .arg(GenerateSizeText(0, true, unsigned(-1), 1024), GenerateSizeText(3000, true, unsigned(-1), 1024)),
              StatusText(withLink));
}

// In a narrow window the status line gives up its wide spacing before any
// figure is cut; a wide one shows it as composed.
TEST_F(MainWindowViewState, StatusLineFitsANarrowWindow)
{
    const QString st = StatusTree();
    ASSERT_FALSE(st.isEmpty());
    ZqARC window(st);
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    QLabel* label = window.StatusTextLabel();
    const auto fits = [label] {
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    };
    window.resize(680, 500);
    EXPECT_TRUE(WaitFor([&] { return window.width() <= 680 && fits(); }))
        << window.width() << " " << label->contentsRect().width() << " " << qPrintable(label->text());
    EXPECT_EQ(QStringLiteral("Selected %1 in 1 item(s). All: 3 folders %2 in 2 files")
                  .arg(GenerateSizeText(3000, true, unsigned(-1), 1024), GenerateSizeText(5000, true, unsigned(-1), 1024)),
              label->text());
    window.resize(1600, 500);
    EXPECT_TRUE(WaitFor([&] { return label->text().contains("Selected    "); })) << qPrintable(label->text());
    EXPECT_TRUE(fits());
}

namespace
{
// The status line as a longer language words it (German's own text).
class CLongerStatusLine : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(n);
        if (qstrcmp(disambiguation, "IDS_STATUS_BAR_STR") != 0 || !source)
            return QString();
        return QString::fromUtf8("Ausgew\xc3\xa4hlt:    %1    in    %2    Element(en).        Gesamt:    %3    Ordner    "
                                 "%4   in    %5    Dateien");
    }
};
} // namespace

// A longer language whose single-spaced line does not fit a narrow window
// puts the totals on a second line: every figure is seen, none cut off.
TEST_F(MainWindowViewState, StatusLineOfALongerLanguageKeepsEveryFigureInANarrowWindow)
{
    const QString st = StatusTree();
    ASSERT_FALSE(st.isEmpty());
    CLongerStatusLine german;
    QCoreApplication::installTranslator(&german);
    ZqARC window(st);
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt", "two.bin"}));
    QLabel* label = window.StatusTextLabel();
    const QString single = QString::fromUtf8("Ausgew\xc3\xa4hlt: %1 in 2 Element(en). Gesamt: 3 Ordner %1 in 2 Dateien")
                               .arg(GenerateSizeText(5000, true, unsigned(-1), 1024));
    // Every line shown is whole, and the label is tall enough for them all.
    const auto whole = [label] {
        const QStringList lines = label->text().split('\n');
        for (const QString& line : lines) {
            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                return false;
        }
        const QFontMetrics metrics = label->fontMetrics();
        return label->contentsRect().height() >= (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    };
    window.resize(600, 500);
    EXPECT_TRUE(WaitFor([&] { return window.width() <= 600 && label->text().contains('\n') && whole(); }))
        << window.width() << " " << label->contentsRect().width() << "x" << label->contentsRect().height() << " "
        << label->fontMetrics().height() << " "
        << qPrintable(label->text());
    EXPECT_EQ(QString(label->text()).replace('\n', ' '), single);
    EXPECT_EQ(label->toolTip(), single);
    window.resize(1600, 500);
    EXPECT_TRUE(WaitFor([&] { return !label->text().contains('\n') && whole(); })) << qPrintable(label->text());
    QCoreApplication::removeTranslator(&german);
}

// A damaged archive's notice shares a narrow window's status line with the
// selection text: the selection text keeps the room it needs and the notice
// is cut short, whole in its tool tip; a wide window shows both whole.
TEST_F(MainWindowViewState, ADamagedArchivesNoticeLeavesTheSelectionTextItsRoom)
{
    const QString src = m_tmp.path() + "/nsrc";
    for (const char* name : {"f1", "f2", "f3"})
        TestFiles::Write(src + "/" + name, QByteArray(700, name[1]));
    QProcess tar;
    tar.start("tar", {"--format=ustar", "-cf", m_tmp.path() + "/n.tar", "-C", src, "f1", "f2", "f3"});
    ASSERT_TRUE(tar.waitForFinished(CeilingMs(60000)) && tar.exitCode() == 0);
    QByteArray bytes = TestFiles::Read(m_tmp.path() + "/n.tar");
    bytes[3 * 512 + 148] = char(bytes[3 * 512 + 148] ^ 1);
    TestFiles::Write(fx + "/a rather long name for a damaged archive.tar", bytes);

    ZqARC window(fx + "/a rather long name for a damaged archive.tar");
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    QLabel* status = window.StatusTextLabel();
    auto* notice = window.findChild<QLabel*>(QStringLiteral("damageNoticeLabel"));
    ASSERT_NE(nullptr, notice);
    const QString whole = notice->toolTip();
    ASSERT_TRUE(whole.startsWith("Archive is damaged or broken.")) << whole.toStdString();
    const auto statusWhole = [status] {
        return status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width();
    };
    const auto noticeFits = [notice] {
        return notice->fontMetrics().horizontalAdvance(notice->text()) <= notice->contentsRect().width();
    };
    // The selection's own sentence is whole; the totals after it may be cut.
    const auto selectionWhole = [status] {
        const QString selection = status->text().section('\n', 0, 0).section(". ", 0, 0) + ".";
        return status->fontMetrics().horizontalAdvance(selection) <= status->contentsRect().width();
    };
    window.resize(560, 500);
    EXPECT_TRUE(WaitFor([&] {
        return window.width() <= 560 && selectionWhole() && noticeFits() && notice->text().endsWith(QChar(0x2026));
    })) << window.width() << " " << status->contentsRect().width() << " " << qPrintable(status->text()) << " | "
        << notice->contentsRect().width() << " " << qPrintable(notice->text());
    EXPECT_TRUE(status->text().startsWith("Selected ")) << qPrintable(status->text());
    EXPECT_EQ(whole, notice->toolTip());
    window.resize(1600, 500);
    EXPECT_TRUE(WaitFor([&] { return !notice->text().endsWith(QChar(0x2026)) && statusWhole() && noticeFits(); }))
        << qPrintable(notice->text());
    EXPECT_TRUE(whole.endsWith(notice->text().mid(notice->text().indexOf("\" Damaged entries"))));
}

TEST_F(MainWindowViewState, TitleNamesTheArchiveOrItsFolder)
{
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ("Zq", window.windowTitle());
    window.StartSetNewItem(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ("Zq - a.zip", window.windowTitle());
    window.StartSetNewItem(fx + "/a.zip/docs/s1");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ("Zq - s1", window.windowTitle());
    window.StartSetNewItem(fx + "/f1");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ("Zq", window.windowTitle());
}

TEST_F(MainWindowViewState, ExtractTextsCountArchivesNotVolumes)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/b.zip", {CZipFixtureWriter::Entry("b.txt", "b")}));
    TestFiles::Write(fx + "/set.7z.001", "one");
    TestFiles::Write(fx + "/set.7z.002", "two");
    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));

    struct Case
    {
        QStringList selection;
        QString menuText;
        QString toNameText;
        bool enabled;
    };
    const QList<Case> cases = {
        {{"a.zip"}, "Extract", "\"a\"", true},
        {{"set.7z.001", "set.7z.002"}, "Extract", "\"set\"", true},
        {{"a.zip", "b.zip"}, "Extract 2 archives", "Separate folders", true},
        {{"a.zip", "plain.txt"}, QString(), QString(), false},
        {{"f1"}, QString(), QString(), false},
    };
    auto* menu = window.findChild<QMenu*>(QStringLiteral("menuExtractTo"));
    ASSERT_NE(nullptr, menu);
    for (const Case& c : cases) {
        const std::string what = c.selection.join(",").toStdString();
        ASSERT_TRUE(Select(window, c.selection)) << what;
        // Without an archive the texts are emptied (a menu then shows the
        // action's icon text).
        if (!c.menuText.isNull()) {
            EXPECT_EQ(c.menuText, Action(window, "actionExtractMenu")->text()) << what;
            EXPECT_EQ(c.toNameText, Action(window, "actionExtractToName")->text()) << what;
        }
        for (const char* name : {"actionExtract", "actionExtractHere", "actionExtractMenu", "actionExtractToName",
                                 "actionExtractToNewFolder", "actionExtractSmall"})
            EXPECT_EQ(c.enabled, Action(window, name)->isEnabled()) << what << ": " << name;
    }
    // A folder view offers the Extract-to menu, not the in-archive entry.
    EXPECT_FALSE(Action(window, "actionExtarctSelectedItemsFromArchive")->isVisible());
    EXPECT_TRUE(menu->menuAction()->isVisible());

    // A file of the proposed folder's name is looked for when the menu
    // opens, not when the selection changed: one made in between is
    // avoided.
    ASSERT_TRUE(Select(window, {"a.zip"}));
    TestFiles::Write(fx + "/a", "a file, not a folder");
    EXPECT_EQ("\"a\"", Action(window, "actionExtractToName")->text());
    emit menu->aboutToShow();
    const QString shown = Action(window, "actionExtractToName")->text();
    EXPECT_NE("\"a\"", shown);
    EXPECT_EQ("\"" + ProposedExtractFolderName(fx, "a.zip") + "\"", shown);
}

TEST_F(MainWindowViewState, CollapsingThePreviewStopsItInThatWindowOnly)
{
    ZqARC first(fx);
    ZqARC second(fx);
    ASSERT_TRUE(WaitIdle(first));
    ASSERT_TRUE(WaitIdle(second));
    auto* splitter = first.findChild<QSplitter*>(QStringLiteral("previewSplitter"));
    ASSERT_NE(nullptr, splitter);
    ASSERT_TRUE(first.IsPreviewRunning());

    splitter->setSizes({600, 0});
    emit splitter->splitterMoved(600, 1);
    EXPECT_FALSE(first.IsPreviewRunning());
    EXPECT_EQ("Show preview", Action(first, "actionSwitchPreview")->text());
    EXPECT_TRUE(second.IsPreviewRunning());

    splitter->setSizes({400, 200});
    emit splitter->splitterMoved(400, 1);
    EXPECT_TRUE(first.IsPreviewRunning());
    EXPECT_EQ("Hide preview", Action(first, "actionSwitchPreview")->text());
}

TEST_F(MainWindowViewState, TheStartUsageRequestNamesTheSuffixPercentEncoded)
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.SetUserValue(QStringLiteral("MakerEndpointHost"), QStringLiteral("127.0.0.1:9"));
    settings.SetUserValue(QStringLiteral("agreetoimprove"), true);
    QStringList sent;
    const auto old = CHttpSenderManager::SetRequestHook([&sent](const QString& url) { sent << url; });
    TestFiles::Write(fx + "/odd name.tar#1 x.zip", "not really an archive");
    {
        ZqARC window(fx + "/odd name.tar#1 x.zip");
        ASSERT_TRUE(WaitIdle(window));
    }
    {
        ZqARC window(fx);
        ASSERT_TRUE(WaitIdle(window));
    }
    CHttpSenderManager::SetRequestHook(old);
    settings.SetUserValue(QStringLiteral("agreetoimprove"), false);
    settings.SetUserValue(QStringLiteral("MakerEndpointHost"), QString());
    const QStringList starts = sent.filter("/builtin/stats/show/main/ok/");
    ASSERT_EQ(2, starts.size()) << sent.join("\n").toStdString();
    EXPECT_TRUE(starts.at(0).endsWith("/builtin/stats/show/main/ok/tar%231%20x.zip")) << starts.at(0).toStdString();
    EXPECT_TRUE(starts.at(1).endsWith("/builtin/stats/show/main/ok/null")) << starts.at(1).toStdString();
}

// An archive that its reader found damaged says so in the status bar while
// it is on show, naming the archive, the reason and the damaged entries as
// the test of the archive names them; a sound archive and a folder show no
// such line.
TEST_F(MainWindowViewState, ADamagedArchiveOnShowIsNamedWithItsDamagedEntries)
{
    // bad.tar: f1, f2 and f3 of 700 bytes each; the checksum of f2's header
    // (the third block) is damaged.
    const QString src = m_tmp.path() + "/src";
    for (const char* name : {"f1", "f2", "f3"})
        TestFiles::Write(src + "/" + name, QByteArray(700, name[1]));
    QProcess tar;
    tar.start("tar", {"--format=ustar", "-cf", m_tmp.path() + "/t.tar", "-C", src, "f1", "f2", "f3"});
    ASSERT_TRUE(tar.waitForFinished(CeilingMs(60000)) && tar.exitCode() == 0);
    QByteArray bytes = TestFiles::Read(m_tmp.path() + "/t.tar");
    ASSERT_GT(bytes.size(), 3 * 512 + 148);
    bytes[3 * 512 + 148] = char(bytes[3 * 512 + 148] ^ 1);
    TestFiles::Write(fx + "/bad.tar", bytes);

    ZqARC window(fx);
    ASSERT_TRUE(WaitIdle(window));
    auto* notice = window.findChild<QLabel*>(QStringLiteral("damageNoticeLabel"));
    ASSERT_NE(nullptr, notice);
    EXPECT_TRUE(notice->isHidden());

    // Wide enough for the whole notice beside the status text.
    window.resize(2400, 600);
    window.StartSetNewItem(fx + "/bad.tar");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ("Archive is damaged or broken. \"bad.tar\" Damaged entries: \"f2\" (damaged header)", notice->text());
    EXPECT_EQ("Archive is damaged or broken. \"" + fx + "/bad.tar\" Damaged entries: \"f2\" (damaged header)",
              notice->toolTip());

    // The test of the archive finds the same entry damaged.
    IUnarcPtr reader;
    ASSERT_EQ(0, CUnarcMan::instance().TryOpen(reader, fx + "/bad.tar", nullptr, QString(), true));
    QList<IUnarc::CTestFailure> failures;
    RunOnWorker(reader->m_Emiter, [&reader, &failures]() { return reader->TestAll(&failures); });
    QStringList tested;
    for (const IUnarc::CTestFailure& failure : failures)
        tested << failure.entry;
    EXPECT_EQ(QStringList{"f2"}, tested);
    reader->CloseArc();

    // Leaving it for its folder, or for a sound archive, takes the line away.
    window.StartSetNewItem(fx);
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_TRUE(notice->isHidden());
    window.StartSetNewItem(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_TRUE(notice->isHidden());
}

// A ZIP archive that the open found damaged names the entries it found so,
// with the reasons the test of the archive names them: here one cut before
// its directory and its last entry's descriptor, whose entries are read by
// their local headers, the last one unconfirmed by any stored CRC.
TEST_F(MainWindowViewState, ADamagedZipOnShowIsNamedWithTheEntriesItsOpenFound)
{
    // Written to a pipe, the entries are deflated with descriptors.
    const QString src = m_tmp.path() + "/zsrc";
    TestFiles::Write(src + "/f1", QByteArray(700, '1'));
    TestFiles::Write(src + "/d/f2", QByteArray(700, '2'));
    QProcess zip;
    zip.setWorkingDirectory(src);
    zip.start("sh", {"-c", "zip -q - f1 d/f2 | cat > ../streamed.zip"});
    ASSERT_TRUE(zip.waitForFinished(CeilingMs(60000)) && zip.exitCode() == 0);
    const QByteArray whole = TestFiles::Read(m_tmp.path() + "/streamed.zip");
    const int lastDescriptor = whole.lastIndexOf("PK\x07\x08");
    ASSERT_GT(lastDescriptor, 0);
    TestFiles::Write(fx + "/cut.zip", whole.left(lastDescriptor));

    ZqARC window(fx + "/cut.zip");
    window.resize(2400, 600);
    ASSERT_TRUE(WaitIdle(window));
    auto* notice = window.findChild<QLabel*>(QStringLiteral("damageNoticeLabel"));
    ASSERT_NE(nullptr, notice);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(notice->text().endsWith(" Damaged entries: \"d/f2\" (unexpected end of archive)"))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().startsWith("Archive is damaged or broken")) << notice->text().toStdString();

    IUnarcPtr reader;
    ASSERT_EQ(0, CUnarcMan::instance().TryOpen(reader, fx + "/cut.zip", nullptr, QString(), true));
    QList<IUnarc::CTestFailure> failures;
    RunOnWorker(reader->m_Emiter, [&reader, &failures]() { return reader->TestAll(&failures); });
    QStringList tested;
    for (const IUnarc::CTestFailure& failure : failures)
        tested << failure.entry + " (" + failure.reason + ")";
    EXPECT_EQ(QStringList{"d/f2 (unexpected end of archive)"}, tested);
    reader->CloseArc();
}
