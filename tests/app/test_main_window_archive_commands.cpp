// The main window's archive creation on real windows over temporary folders:
// the create command and the drag handler through the new-archive dialog,
// one Zq archive per selected row, the drop menu's quick archives and the
// open command. New archives land in the window's own folder whatever the
// process's current folder and the stored last location are, and an
// existing file of the target's name is asked about, never replaced
// silently.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include "app/DropMenu.h"
#include "backends/zip/ArcZIP.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/TestDlg.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/FileSystemTools.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
// A window whose new-archive dialog is answered by the test: `answer` gets
// the shown dialog (preset as the user would see it) and may type and press
// Start; the dialog's result is returned as exec() would.
class CreateWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::CreateArcBtnHandler;
    using ZqARC::CreateArcDragHandler;
    using ZqARC::CreateSeparateArchivesHandler;
    using ZqARC::OnAddToArchive;
    using ZqARC::OnTest;
    using ZqARC::OpenArc;

    QStringList proposed; // the path field as each dialog opened
    std::function<void(CArcDlg&)> answer;
    QStringList filesToAdd;       // the answer of "Choose files"
    int fileChoices = 0;          // how often it was asked
    QStringList testedArchives;   // the path each test dialog showed

protected:
    int RunNewArchiveDialog(CArcDlg& dialog) override
    {
        dialog.show();
        proposed << dialog.TargetPath();
        if (answer)
            answer(dialog);
        return dialog.result();
    }
    QStringList ChooseFilesToAdd() override
    {
        ++fileChoices;
        return filesToAdd;
    }
    void RunTestDialog(CTestDlg& dialog) override
    {
        testedArchives << dialog.ui.TargetPath->text();
        if (untilTested) {
            // As the user sees it: the test ends, and its header says how.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ui.TestButton->isEnabled(); }, CeilingMs(60000)));
            testHeaders << dialog.ui.ActionTextLabel->text();
        }
        dialog.reject();
    }

public:
    bool untilTested = false;   // the test dialog runs to its end before it closes
    QStringList testHeaders;    // the header of each test dialog that ran to its end
};

void PressStart(CArcDlg& dialog)
{
    QTest::mouseClick(dialog.ui.btnStart, Qt::LeftButton);
}

void TypeName(CArcDlg& dialog, const QString& text)
{
    dialog.ui.leTargetPath->clear();
    QTest::keyClicks(dialog.ui.leTargetPath, text);
    emit dialog.ui.leTargetPath->editingFinished();
}

bool ProgressWindowOpen()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            return true;
    return false;
}

// Waits until `done` holds and no progress window is left, letting the
// workers run.
bool WaitDone(const std::function<bool()>& done, int ms = 60000)
{
    ms = CeilingMs(ms);
    QElapsedTimer clock;
    clock.start();
    while ((!done() || ProgressWindowOpen()) && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qWait(10);
    }
    QCoreApplication::processEvents();
    return done() && !ProgressWindowOpen();
}

// The in-archive paths of an archive, sorted; empty when it does not open.
QStringList Contents(const QString& archive)
{
    QSharedPointer<IUnarc> reader;
    if (CUnarcMan::instance().TryOpen(reader, archive, nullptr, QString(), false) != 0 || !reader)
        return {};
    QStringList names;
    for (const CTreeItemPtr& node : reader->m_ItemList)
        if (node)
            names << node->GetItem()->m_Path.FullPath();
    names.sort();
    return names;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Cancels the next file chooser; `folder` gets the folder it opened in.
void CancelNextChooser(QString& folder)
{
    ModalDriver::OnNextModal([&folder](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(nullptr, chooser);
        folder = chooser->directory().absolutePath();
        chooser->reject();
    });
}

class MainWindowArchiveCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        TestFiles::Write(fx + "/docs/report.final.txt", "report");
        TestFiles::Write(fx + "/docs/notes.txt", "notes");
        TestFiles::Write(fx + "/pick/photos/p1.jpg", "jpeg");
        TestFiles::Write(fx + "/pick/docs/d1.txt", "doc");
        ASSERT_TRUE(QDir().mkpath(fx + "/elsewhere"));
        ASSERT_TRUE(QDir().mkpath(fx + "/out"));
        // Progress windows close by themselves when the work is done.
        CZqArcSettings::instance().SetArchiveDlgCloseState(true);
        m_previousCurrent = QDir::currentPath();
    }
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }

    // Another window (or the process) has moved on: neither the current
    // folder nor the last location is this window's.
    void MoveProcessElsewhere()
    {
        ASSERT_TRUE(QDir::setCurrent(fx + "/elsewhere"));
        CZqArcSettings::instance().SetLastLocation(fx + "/elsewhere", false);
    }

    QTemporaryDir m_tmp;
    QString fx;
    QString m_previousCurrent;
    WindowKit kit;
};

TEST_F(MainWindowArchiveCommands, CreateProposesANameInTheWindowsFolderAndArchivesTheSelection)
{
    const struct
    {
        QStringList selected;
        const char* proposed; // in fx/docs
    } table[] = {
        {{"report.final.txt"}, "report.final.zq"},
        {{"report.final.txt", "notes.txt"}, "docs.zq"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.proposed);
        CreateWindow window(fx + "/docs");
        ASSERT_TRUE(WaitIdle(window));
        MoveProcessElsewhere();
        ASSERT_TRUE(Select(window, row.selected));
        window.answer = [](CArcDlg& dialog) { PressStart(dialog); };
        window.CreateArcBtnHandler();
        ASSERT_EQ(1, window.proposed.size());
        const QString target = fx + "/docs/" + row.proposed;
        EXPECT_EQ(target, window.proposed.first());
        ASSERT_TRUE(WaitDone([&] { return QFileInfo::exists(target); }));
        QStringList expected = row.selected;
        expected.sort();
        EXPECT_EQ(expected, Contents(target));
        EXPECT_FALSE(QFileInfo::exists(fx + "/elsewhere/" + row.proposed));
        EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
        QFile::remove(target);
    }
}

TEST_F(MainWindowArchiveCommands, ANameTypedInTheDialogIsTakenInTheWindowsFolderAsZip)
{
    CreateWindow window(fx + "/docs");
    ASSERT_TRUE(WaitIdle(window));
    MoveProcessElsewhere();
    ASSERT_TRUE(Select(window, {"notes.txt"}));
    window.answer = [](CArcDlg& dialog) {
        TypeName(dialog, "bundle.zip");
        PressStart(dialog);
    };
    window.CreateArcBtnHandler();
    const QString target = fx + "/docs/bundle.zip";
    ASSERT_TRUE(WaitDone([&] { return QFileInfo::exists(target); }));
    EXPECT_EQ(QStringList{"notes.txt"}, Contents(target));
    EXPECT_FALSE(QFileInfo::exists(fx + "/elsewhere/bundle.zip"));
    // The new archive is selected in the folder on show.
    EXPECT_TRUE(WaitFor([&] { return SelectedNames(window) == QStringList{"bundle.zip"}; }))
        << qPrintable(SelectedNames(window).join(','));
}

TEST_F(MainWindowArchiveCommands, ExitInTheDialogOrNoSelectionCreatesNothing)
{
    CreateWindow window(fx + "/docs");
    ASSERT_TRUE(WaitIdle(window));
    // No selection: not even the dialog.
    ASSERT_TRUE(Select(window, {}));
    window.CreateArcBtnHandler();
    EXPECT_TRUE(window.proposed.isEmpty());

    ASSERT_TRUE(Select(window, {"notes.txt"}));
    window.answer = [](CArcDlg& dialog) { QTest::mouseClick(dialog.ui.btnExit, Qt::LeftButton); };
    window.CreateArcBtnHandler();
    EXPECT_EQ(1, window.proposed.size());
    QTest::qWait(200);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ((QStringList{"notes.txt", "report.final.txt"}), QDir(fx + "/docs").entryList(QDir::Files, QDir::Name));
}

TEST_F(MainWindowArchiveCommands, SeparateArchivesGoIntoTheWindowsFolderOnePerRow)
{
    CreateWindow window(fx + "/pick");
    ASSERT_TRUE(WaitIdle(window));
    MoveProcessElsewhere();
    ASSERT_TRUE(Select(window, {"photos", "docs"}));
    window.CreateSeparateArchivesHandler();
    ASSERT_TRUE(WaitDone([&] {
        return QFileInfo::exists(fx + "/pick/photos.zq") && QFileInfo::exists(fx + "/pick/docs.zq");
    }));
    EXPECT_EQ((QStringList{"photos", "photos/p1.jpg"}), Contents(fx + "/pick/photos.zq"));
    EXPECT_EQ((QStringList{"docs", "docs/d1.txt"}), Contents(fx + "/pick/docs.zq"));
    EXPECT_TRUE(QDir(fx + "/elsewhere").isEmpty());
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(MainWindowArchiveCommands, ASeparateArchiveOverAnExistingFileIsAskedAbout)
{
    TestFiles::Write(fx + "/pick/photos.zq", "keep");
    CreateWindow window(fx + "/pick");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"photos", "docs"}));

    // Cancel: nothing starts, for neither row.
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    window.CreateSeparateArchivesHandler();
    ASSERT_EQ(1, ScriptedQuestions::Asked().size());
    EXPECT_EQ("AskToReplaceArchive", ScriptedQuestions::Asked().at(0).function);
    EXPECT_EQ(fx + "/pick/photos.zq", ScriptedQuestions::Asked().at(0).subject);
    QTest::qWait(200);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(QByteArray("keep"), Bytes(fx + "/pick/photos.zq"));
    EXPECT_FALSE(QFileInfo::exists(fx + "/pick/docs.zq"));

    // Rename: the new name is written, the old file stays.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, fx + "/pick/photos 2.zq");
    window.CreateSeparateArchivesHandler();
    ASSERT_TRUE(WaitDone([&] {
        return QFileInfo::exists(fx + "/pick/photos 2.zq") && QFileInfo::exists(fx + "/pick/docs.zq");
    }));
    EXPECT_EQ((QStringList{"photos", "photos/p1.jpg"}), Contents(fx + "/pick/photos 2.zq"));
    EXPECT_EQ(QByteArray("keep"), Bytes(fx + "/pick/photos.zq"));
}

TEST_F(MainWindowArchiveCommands, TheDragHandlerArchivesTheDroppedListNotTheSelection)
{
    CreateWindow window(fx + "/out");
    ASSERT_TRUE(WaitIdle(window));
    MoveProcessElsewhere();
    window.answer = [](CArcDlg& dialog) { PressStart(dialog); };
    window.CreateArcDragHandler({fx + "/docs/notes.txt", fx + "/docs/report.final.txt"});
    ASSERT_EQ(1, window.proposed.size());
    // Several files of one folder: the archive is named after that folder.
    const QString target = fx + "/out/docs.zq";
    EXPECT_EQ(target, window.proposed.first());
    ASSERT_TRUE(WaitDone([&] { return QFileInfo::exists(target); }));
    EXPECT_EQ((QStringList{"notes.txt", "report.final.txt"}), Contents(target));
}

TEST_F(MainWindowArchiveCommands, TheDropMenusQuickArchivesAskBeforeReplacing)
{
    CreateWindow window(fx + "/out");
    ASSERT_TRUE(WaitIdle(window));
    MoveProcessElsewhere();
    const QStringList dropped{fx + "/docs/notes.txt"};

    window.ExecuteDropMenuResult(SmartCreateZip, dropped);
    ASSERT_TRUE(WaitDone([&] { return QFileInfo::exists(fx + "/out/notes.zip"); }));
    EXPECT_EQ(QStringList{"notes.txt"}, Contents(fx + "/out/notes.zip"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());

    TestFiles::Write(fx + "/out/notes.zq", "keep");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    window.ExecuteDropMenuResult(SmartCreateZq, dropped);
    ASSERT_EQ(1, ScriptedQuestions::Asked().size());
    EXPECT_EQ(fx + "/out/notes.zq", ScriptedQuestions::Asked().at(0).subject);
    QTest::qWait(200);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(QByteArray("keep"), Bytes(fx + "/out/notes.zq"));

    // The custom entry is the drag handler's dialog.
    window.ExecuteDropMenuResult(SmartCreateCustom, dropped);
    EXPECT_EQ(QStringList{fx + "/out/notes.zq"}, window.proposed);
}

TEST_F(MainWindowArchiveCommands, OpenStartsInTheWindowsFolderAndReportsAFileNoReaderTakes)
{
    TestFiles::Write(fx + "/docs/fake.zip", "not an archive");
    CreateWindow window(fx + "/docs");
    ASSERT_TRUE(WaitIdle(window));
    MoveProcessElsewhere();

    QString startFolder;
    CancelNextChooser(startFolder);
    window.OpenArc();
    EXPECT_EQ(fx + "/docs", startFolder);
    EXPECT_EQ(fx + "/docs", Location(window));
    EXPECT_TRUE(kit.errors.isEmpty());

    ModalDriver::OnNextModal([&](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(nullptr, chooser);
        // Typed into the name field, as a user does: a choice made with
        // selectFile() leaves that field alone once it has the focus, and
        // the dialog then has nothing to accept.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nullptr, name);
        name->setText(fx + "/docs/fake.zip");
        static_cast<QDialog*>(chooser)->accept();
    });
    window.OpenArc();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
    EXPECT_EQ(fx + "/docs/fake.zip", kit.errors.first().path);
}

TEST_F(MainWindowArchiveCommands, AddingToTheOpenArchiveGoesIntoTheFolderShown)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/items.zip", {CZipFixtureWriter::Entry("in/"),
                                                             CZipFixtureWriter::Entry("in/p.txt", "p")}));
    TestFiles::Write(fx + "/elsewhere/new.txt", "new");

    // In a folder view the command does nothing, not even ask.
    CreateWindow folderView(fx + "/docs");
    ASSERT_TRUE(WaitIdle(folderView));
    folderView.OnAddToArchive();
    EXPECT_EQ(0, folderView.fileChoices);

    CreateWindow window(fx + "/items.zip/in");
    ASSERT_TRUE(WaitIdle(window));
    // Nothing chosen: the archive stays as it was.
    const QByteArray before = Bytes(fx + "/items.zip");
    window.OnAddToArchive();
    EXPECT_EQ(1, window.fileChoices);
    QTest::qWait(200);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(before, Bytes(fx + "/items.zip"));

    window.filesToAdd = QStringList{fx + "/elsewhere/new.txt"};
    window.OnAddToArchive();
    ASSERT_TRUE(WaitDone([&] { return Contents(fx + "/items.zip").contains("in/new.txt"); }));
    EXPECT_EQ((QStringList{"in", "in/new.txt", "in/p.txt"}), Contents(fx + "/items.zip"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowArchiveCommands, FilesAddedToTheOpenArchiveAreShownSelectedInTheFolderShown)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/items.zip", {CZipFixtureWriter::Entry("in/"),
                                                             CZipFixtureWriter::Entry("in/p.txt", "p"),
                                                             CZipFixtureWriter::Entry("in/q.txt", "q")}));
    TestFiles::Write(fx + "/elsewhere/new.txt", "new");
    TestFiles::Write(fx + "/elsewhere/other.txt", "other");
    // The finished window would otherwise wait for the user.
    CZqArcSettings::instance().SetArchiveDlgCloseState(false);

    CreateWindow window(fx + "/items.zip/in");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"p.txt"}));
    window.filesToAdd = QStringList{fx + "/elsewhere/new.txt", fx + "/elsewhere/other.txt"};
    window.OnAddToArchive();

    const QStringList added{"new.txt", "other.txt"};
    ASSERT_TRUE(WaitDone([&] {
        QStringList selected = SelectedNames(window);
        selected.sort();
        return !window.IsBusy() && selected == added;
    })) << SelectedNames(window).join(", ").toStdString() << " of " << RowNames(window).join(", ").toStdString();
    EXPECT_EQ(fx + "/items.zip/in", Location(window));
    EXPECT_TRUE(RowNames(window).contains("q.txt"));
    EXPECT_EQ((QStringList{"in", "in/new.txt", "in/other.txt", "in/p.txt", "in/q.txt"}), Contents(fx + "/items.zip"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The window's Test of an archive shown inside another one, of the outer
// archive and of an archive file picked in a folder: what the window
// showed it from (its temporary copy of the inner archive, the archive's
// folder, the program's temporary folders and its settings folder) is left
// as it was, apart from the settings store. The test reads; it writes
// nothing.
TEST_F(MainWindowArchiveCommands, TestOfAShownOrNestedArchiveWritesNothing)
{
    const QString innerFile = m_tmp.path() + "/inner.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(innerFile, {CZipFixtureWriter::Entry("in/a.txt", "alpha"),
                                                     CZipFixtureWriter::Entry("in/b.txt", QByteArray(20000, 'b'))}));
    ASSERT_TRUE(QDir().mkpath(fx + "/nest"));
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/nest/outer.zip", {CZipFixtureWriter::Entry("inner.zip", Bytes(innerFile)),
                                                                  CZipFixtureWriter::Entry("top.txt", "top")}));
    // The folder of the settings store: what it holds beside the store
    // (the folder itself changes with every save of the store).
    const QString config = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Zq", "ZqManager")
                                         .fileName())
                               .absolutePath();
    const auto state = [&] {
        QStringList all = TestFiles::TreeState(fx, IsSettingsStoreFile) + TestFiles::TreeState(config, IsSettingsStoreFile);
        for (const QString& temp : ZqTempFoldersMadeHere())
            all += TestFiles::TreeState(temp, IsSettingsStoreFile);
        return all.join('\n').toStdString();
    };

    const struct
    {
        const char* shown; // below fx
        const char* picked; // the row selected in a folder view, or none
    } table[] = {
        {"/nest/outer.zip/inner.zip", nullptr},
        {"/nest/outer.zip", nullptr},
        {"/nest", "outer.zip"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.shown);
        CreateWindow window(fx + row.shown);
        window.untilTested = true;
        ASSERT_TRUE(WaitIdle(window));
        if (row.picked) {
            ASSERT_TRUE(Select(window, {row.picked}));
            List(window)->setCurrentCell(RowNames(window).indexOf(row.picked), 0, QItemSelectionModel::NoUpdate);
        }
        ASSERT_TRUE(WaitIdle(window));
        const std::string before = state();
        // The inner archive is read from the window's temporary copy of it,
        // which is watched with the rest.
        if (QString(row.shown).endsWith("inner.zip")) {
            EXPECT_NE(before.find("/inner.zip "), std::string::npos);
        }
        window.OnTest();
        ASSERT_TRUE(WaitIdle(window));
        EXPECT_EQ(QStringList{"Seems like archive is ok."}, window.testHeaders);
        EXPECT_EQ(before, state());
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowArchiveCommands, TestTakesTheOpenArchiveOrTheSelectedArchiveFile)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/docs/a.zip", {CZipFixtureWriter::Entry("f.txt", "f")}));

    // A folder view: the selected archive file; no selected row, nothing.
    CreateWindow window(fx + "/docs");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {}));
    window.OnTest();
    EXPECT_TRUE(window.testedArchives.isEmpty());
    ASSERT_TRUE(Select(window, {"a.zip"}));
    List(window)->setCurrentCell(RowNames(window).indexOf("a.zip"), 0, QItemSelectionModel::NoUpdate);
    window.OnTest();
    EXPECT_EQ(QStringList{fx + "/docs/a.zip"}, window.testedArchives);

    // A selected file that is not an archive: the archive chooser asks, in
    // the window's folder; cancelled, no test.
    MoveProcessElsewhere();
    ASSERT_TRUE(Select(window, {"notes.txt"}));
    List(window)->setCurrentCell(RowNames(window).indexOf("notes.txt"), 0, QItemSelectionModel::NoUpdate);
    QString startFolder;
    CancelNextChooser(startFolder);
    window.OnTest();
    EXPECT_EQ(fx + "/docs", startFolder);
    EXPECT_EQ(1, window.testedArchives.size());

    // An archive view: the open archive.
    CreateWindow archiveView(fx + "/docs/a.zip");
    ASSERT_TRUE(WaitIdle(archiveView));
    archiveView.OnTest();
    EXPECT_EQ(QStringList{fx + "/docs/a.zip"}, archiveView.testedArchives);
}
} // namespace
