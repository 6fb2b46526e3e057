// The main window's item commands on real windows over temporary folders and
// archives: renaming in the list, the external editor, viewer and terminal
// (a recording program stands in for them and writes down its working folder
// and arguments), deleting on disk and inside archives, and new folders.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "desktop/DesktopOpener.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/Tools.h"
#include "dialogs/FilePropertiesWindow.h"
#include "foundation/ZqArcSettings.h"
#include "support/ClosedFolder.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "support/TestTimeouts.h"

using namespace mainwindow;

namespace
{
class ItemWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::CreateFolderInCurrentItem;
    using ZqARC::DeleteCurrentItemHlp;
    using ZqARC::EditingItemFinished;
    using ZqARC::OnActionExternalEdit;
    using ZqARC::OnActionExternalView;
    using ZqARC::OnActionRunConsole;
    using ZqARC::OnCtrlAndCharPressed;
    using ZqARC::PropertiesOfCurrentItem;
};

// The properties windows open now (they have no parent), closed on the way.
QStringList TakePropertiesTitles()
{
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CFilePropertiesWindow*>(widget)) {
            titles << window->windowTitle();
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
        }
    }
    return titles;
}

bool TrashOffered()
{
    return true;
}

class MainWindowItemCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        root = QDir(m_tmp.path()).canonicalPath();
        fx = root + "/d";
        TestFiles::Write(fx + "/a.txt", "A");
        TestFiles::Write(fx + "/b.txt", "B");
        TestFiles::Write(fx + "/sub/b", "old b");
    }
    void TearDown() override
    {
        CZqArcSettings::instance().SetExternalEditorPath(QString());
        CZqArcSettings::instance().SetExternalViewerPath(QString());
        CZqArcSettings::instance().SetTerminalPath(QStringLiteral("x-terminal-emulator"));
        CDeleteFilesDlg::SetTrashProbe(nullptr);
    }

    // The name cell of `name` gets `text` as the in-place editor leaves it.
    static void Rename(ItemWindow& window, const QString& name, const QString& text)
    {
        const int row = RowNames(window).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        QTableWidgetItem* cell = List(window)->item(row, 0);
        cell->setText(text);
        window.EditingItemFinished(cell);
    }

    // A program that writes its working folder and then each argument on a
    // line of `log` (renamed into place once complete).
    QString Recorder(const QString& log)
    {
        const QString script = root + "/rec.sh";
        TestFiles::Write(script, QByteArray("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '") +
                                     QFile::encodeName(log) + ".tmp' && mv '" + QFile::encodeName(log) + ".tmp' '" +
                                     QFile::encodeName(log) + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    static QStringList LogLines(const QString& log)
    {
        QString text = QString::fromUtf8(TestFiles::Read(log));
        if (text.endsWith('\n'))
            text.chop(1);
        return text.split('\n');
    }

    QTemporaryDir m_tmp;
    QString root;
    QString fx;
    WindowKit kit;
};

TEST_F(MainWindowItemCommands, RenamingOntoASiblingFailsAndKeepsBoth)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // In the program's own message box, with the system's reason.
    QString shown;
    ModalDriver::OnNextModal([&shown](QWidget* dialog) {
        if (auto* box = qobject_cast<CZqMessageBox*>(dialog))
            shown = box->ui.TopLabel->text() + " | " + box->ui.MiddleLabel->text();
        ModalDriver::ClickButton(dialog, "Ok");
    });
    Rename(window, "a.txt", "b.txt");
    EXPECT_EQ("Warning | Can't rename <a.txt> to <b.txt>.\n(" + QString::fromLocal8Bit(strerror(EEXIST)) + ")", shown);
    EXPECT_EQ("A", TestFiles::Read(fx + "/a.txt"));
    EXPECT_EQ("B", TestFiles::Read(fx + "/b.txt"));
    EXPECT_TRUE(RowNames(window).contains("a.txt"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(MainWindowItemCommands, RenamingIntoAnotherFolderOntoAFileAsksAndYesMoves)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ScriptedQuestions::PushExistsItem(ASK_RESULT_REPLACE);
    Rename(window, "a.txt", "sub/b");
    ASSERT_EQ(1, ScriptedQuestions::Asked().size());
    EXPECT_EQ("AskAboutExistsItem", ScriptedQuestions::Asked().first().function);
    EXPECT_EQ("A", TestFiles::Read(fx + "/sub/b"));
    EXPECT_FALSE(QFileInfo::exists(fx + "/a.txt"));
    EXPECT_FALSE(RowNames(window).contains("a.txt"));
}

TEST_F(MainWindowItemCommands, NamesOfTheItemItselfDeleteNothing)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    for (const QString& text : {QStringLiteral("./a.txt"), QStringLiteral("../d/a.txt"), QStringLiteral("sub/../a.txt")}) {
        ScriptedQuestions::PushExistsItem(ASK_RESULT_REPLACE);
        Rename(window, "a.txt", text);
        EXPECT_EQ("A", TestFiles::Read(fx + "/a.txt")) << text.toStdString();
        EXPECT_TRUE(RowNames(window).contains("a.txt")) << text.toStdString();
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty()) << text.toStdString();
        ScriptedQuestions::Reset();
    }
    EXPECT_EQ((QStringList{"a.txt", "b.txt", "sub", "sub/b"}), TestFiles::Tree(fx));
}

// File names that a shell would split, expand or take for options reach the
// editor and the viewer as one argument each, and nothing they hold is run.
TEST_F(MainWindowItemCommands, EditorAndViewerGetEachNameAsOneArgument)
{
    const QStringList names{"a b.txt", "it's \"q\".txt", "$(touch x).txt", "-n.txt"};
    for (const QString& name : names)
        TestFiles::Write(fx + "/" + name, "text");
    const QString log = root + "/argv.log";
    const QString program = Recorder(log);
    CZqArcSettings::instance().SetExternalEditorPath("\"" + program + "\" --edit %file");
    CZqArcSettings::instance().SetExternalViewerPath("'" + program + "' %file");
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));

    for (const QString& name : names) {
        for (bool edit : {true, false}) {
            QFile::remove(log);
            ASSERT_TRUE(Select(window, {name}));
            if (edit)
                window.OnActionExternalEdit();
            else
                window.OnActionExternalView();
            ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(log); })) << name.toStdString();
            const QStringList expected = edit ? QStringList{fx, "--edit", fx + "/" + name} : QStringList{fx, fx + "/" + name};
            EXPECT_EQ(expected, LogLines(log)) << name.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(fx + "/x"));
    EXPECT_FALSE(QFileInfo::exists(root + "/x"));
}

// Inside an archive the item is extracted first and the editor gets the
// extracted file.
TEST_F(MainWindowItemCommands, EditorInsideAnArchiveGetsTheExtractedFile)
{
    const QString zip = root + "/x.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("in side.txt", "inner")}));
    const QString log = root + "/argv.log";
    CZqArcSettings::instance().SetExternalEditorPath("\"" + Recorder(log) + "\" %file");
    ItemWindow window(zip);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"in side.txt"}));
    window.OnActionExternalEdit();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(log); }));
    const QStringList lines = LogLines(log);
    ASSERT_EQ(2, lines.size());
    EXPECT_EQ(root, lines.at(0));
    EXPECT_TRUE(lines.at(1).endsWith("/in side.txt")) << lines.at(1).toStdString();
    EXPECT_EQ("inner", TestFiles::Read(lines.at(1)));
}

TEST_F(MainWindowItemCommands, MissingViewerAsksAndStartsNothing)
{
    const QString log = root + "/argv.log";
    Recorder(log);
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a.txt"}));
    QString question;
    ModalDriver::OnNextModal([&question](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            question = box->text();
        ModalDriver::ClickButton(dialog, "No");
    });
    window.OnActionExternalView();
    EXPECT_EQ("External viewer is missing. Would you like to set it up now?", question);
    QTest::qWait(100);
    EXPECT_FALSE(QFileInfo::exists(log));
}

// The terminal starts in the window's own folder, whatever the process's
// current folder, with "%dir" filled in inside its quoted word.
TEST_F(MainWindowItemCommands, TerminalStartsInTheWindowsFolderWithDirAsOneWord)
{
    const QString folder = root + "/t d$(touch y)'q";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString log = root + "/argv.log";
    const QString program = Recorder(log);
    CZqArcSettings::instance().SetTerminalPath("\"" + program + "\" --dir=\"%dir\"");
    const QString oldCurrent = QDir::currentPath();
    ItemWindow window(folder);
    ASSERT_TRUE(WaitIdle(window));
    // Another window has moved the process elsewhere since.
    ASSERT_TRUE(QDir::setCurrent(fx));
    window.OnActionRunConsole();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(log); }));
    QDir::setCurrent(oldCurrent);
    EXPECT_EQ((QStringList{folder, "--dir=" + folder}), LogLines(log));
    EXPECT_FALSE(QFileInfo::exists(folder + "/y"));
}

// A terminal, editor or viewer that cannot be started is named in the
// program's message box; nothing happens silently.
TEST_F(MainWindowItemCommands, AProgramThatDoesNotStartIsReported)
{
    const QString missing = root + "/no such program";
    CZqArcSettings::instance().SetTerminalPath("\"" + missing + "\" %dir");
    CZqArcSettings::instance().SetExternalViewerPath("\"" + missing + "\" %file");
    CZqArcSettings::instance().SetExternalEditorPath("\"" + missing + "\" %file");
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a.txt"}));
    const struct
    {
        std::function<void()> run;
        const char* what;
    } cases[] = {
        {[&] { window.OnActionRunConsole(); }, "The terminal could not be started."},
        {[&] { window.OnActionExternalView(); }, "The external viewer could not be started."},
        {[&] { window.OnActionExternalEdit(); }, "The external editor could not be started."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        ModalDriver::OnNextModal([&text](QWidget* dialog) {
            if (auto* box = qobject_cast<CZqMessageBox*>(dialog))
                text = box->ui.MiddleLabel->text();
            ModalDriver::ClickButton(dialog, "Ok");
        });
        c.run();
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.what))) << text.toStdString();
        EXPECT_TRUE(text.contains(missing)) << text.toStdString();
    }
}

// The desktop's opener that finds no application tells so only by its exit
// status: Run on a file on disk (Ctrl+Return), opening a file inside an
// archive and "Show in file browser" each end in the program's
// message box with the file's name and the opener's own message: its last
// line, not the programs it looked for before it gave up.
TEST_F(MainWindowItemCommands, AFailingDesktopOpenerIsReportedWithItsMessage)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/in.zip", {CZipFixtureWriter::Entry("inner.odt", "i")}));
    const QByteArray message = "xdg-open: no method available for opening the file";
    kit.desktop.SetOpenFailure(3, "/usr/bin/xdg-open: 882: x-www-browser: not found\n"
                                  "/usr/bin/xdg-open: 882: w3m: not found\n" + message + "\n");
    ItemWindow window(fx);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(WaitIdle(window));
    CArchiveContentWidget* list = List(window);
    list->setFocus(Qt::OtherFocusReason);

    const auto press = [&](const QString& name, std::function<void()> act) {
        ASSERT_TRUE(Select(window, {name}));
        list->setCurrentCell(RowNames(window).indexOf(name), 0, QItemSelectionModel::NoUpdate);
        act();
    };
    const struct
    {
        std::function<void()> run;
        const char* what;
        QString named;
    } cases[] = {
        {[&] { press("a.txt", [&] { QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier); }); },
         "No program could open the file.", fx + "/a.txt"},
        {[&] { Action(window, "actionShowInFileBrowser")->trigger(); }, "The file browser could not be started.", fx},
        {[&] {
             ASSERT_TRUE(window.StartSetNewItem(fx + "/in.zip") >= 0);
             ASSERT_TRUE(WaitIdle(window));
             // Return on the row opens it as a double-click does.
             press("inner.odt", [&] { QTest::keyClick(list, Qt::Key_Return); });
         },
         "No program could open the file.", "/inner.odt"},
    };
    int runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        QString text;
        TakeNextMessage(text);
        c.run();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(kit.WaitOpened(++runs)) << kit.desktop.Log().join("\n").toStdString();
        ASSERT_TRUE(WaitFor([&] { return !text.isEmpty(); })) << kit.Opened().join(",").toStdString();
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.what))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(message))) << text.toStdString();
        EXPECT_FALSE(text.contains("not found")) << text.toStdString();
        EXPECT_EQ(text.count('\n'), 2) << text.toStdString();
    }
}

class MainWindowDelete : public MainWindowItemCommands
{
protected:
    void SetUp() override
    {
        MainWindowItemCommands::SetUp();
        m_hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
        CDeleteFilesDlg::SetTrashProbe(&TrashOffered);
    }
    void TearDown() override
    {
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
        RebuildKit::RemoveOwnScratchFolders();
        MainWindowItemCommands::TearDown();
    }

    // Deletes the selected rows, answering the delete question with the
    // button `answer`; `buttons` receives whether "Move to trash" was offered.
    static void Delete(ItemWindow& window, bool permanently, const QString& answer, bool* trashOffered,
                       std::function<void()> beforeAnswer = {})
    {
        ModalDriver::OnNextModal([=](QWidget* dialog) {
            if (trashOffered)
                *trashOffered = ModalDriver::FindButton(dialog, "Move to trash") != nullptr;
            if (beforeAnswer)
                beforeAnswer();
            ModalDriver::ClickButton(dialog, answer);
        });
        window.DeleteCurrentItemHlp(permanently);
    }

    bool m_hadData = false;
    QByteArray m_oldData;
};

TEST_F(MainWindowDelete, FolderViewMovesToTheTrashOrDeletesPermanently)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a.txt", "sub"}));
    bool offered = false;
    Delete(window, false, "Move to trash", &offered);
    EXPECT_TRUE(offered);
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(root + "/data/Trash/files/sub/b"); }));
    EXPECT_EQ("A", TestFiles::Read(root + "/data/Trash/files/a.txt"));
    EXPECT_FALSE(QFileInfo::exists(fx + "/a.txt"));

    ASSERT_TRUE(WaitFor([&] { return Select(window, {"b.txt"}); }));
    Delete(window, true, "Delete", &offered);
    EXPECT_FALSE(offered);
    ASSERT_TRUE(WaitFor([&] { return !QFileInfo::exists(fx + "/b.txt"); }));
    EXPECT_FALSE(QFileInfo::exists(root + "/data/Trash/files/b.txt"));
    EXPECT_TRUE(TestFiles::Tree(fx).isEmpty());
}

TEST_F(MainWindowDelete, CancelDeletesNothing)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"a.txt"}));
    Delete(window, false, "Cancel", nullptr);
    QTest::qWait(100);
    EXPECT_EQ((QStringList{"a.txt", "b.txt", "sub", "sub/b"}), TestFiles::Tree(fx));
}

// A ZIP archive is changed where it is; a Zq archive is rebuilt in its
// place; neither leaves another archive beside it.
TEST_F(MainWindowDelete, InsideZipAndZqArchivesTheItemGoesFromTheArchiveItself)
{
    const QString zip = root + "/arc/x.zip";
    TestFiles::Write(root + "/arc/keep", "");
    ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("a.txt", "A"),
                                               CZipFixtureWriter::Entry("b.txt", "B")}));
    const QString zq = root + "/arc/y.zq";
    ASSERT_EQ(0, RebuildKit::MakeZq(zq, {fx + "/a.txt", fx + "/b.txt"}));

    for (const auto& [kind, path] : {std::pair<QString, QString>{"zip", zip}, {"zq", zq}}) {
        ItemWindow window(path);
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(window.IsArcView());
        ASSERT_TRUE(Select(window, {"a.txt"})) << RowNames(window).join(", ").toStdString();
        bool offered = true;
        Delete(window, false, "Delete", &offered);
        EXPECT_FALSE(offered);
        ASSERT_TRUE(WaitFor([&] { return !window.IsBusy() && !RowNames(window).contains("a.txt"); }))
            << kind.toStdString();
        EXPECT_EQ((QMap<QString, QByteArray>{{"b.txt", "B"}}), RebuildKit::Contents(kind, path)) << kind.toStdString();
    }
    EXPECT_EQ((QStringList{"keep", "x.zip", "y.zq"}), TestFiles::Tree(root + "/arc"));
}

// Items inside an archive are shown in the question as the list shows
// them: their own size, date and picture, a folder's size added up from
// what the archive lists.
TEST_F(MainWindowDelete, TheQuestionShowsAnArchiveItemAsListed)
{
    const QString zip = root + "/x.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("big.txt", QByteArray(3000, 'b')),
                                               CZipFixtureWriter::Entry("docs/"),
                                               CZipFixtureWriter::Entry("docs/one.txt", QByteArray(1000, '1')),
                                               CZipFixtureWriter::Entry("docs/two.txt", QByteArray(24, '2'))}));
    ItemWindow window(zip);
    ASSERT_TRUE(WaitIdle(window));
    const struct
    {
        QString name;
        const char* caption;
        qint64 size;
    } cases[] = {{"big.txt", "File name:", 3000}, {"docs", "Folder name:", 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_TRUE(Select(window, {c.name}));
        const int row = RowNames(window).indexOf(c.name);
        const QImage listed = List(window)->item(row, 0)->icon().pixmap(64, 64).toImage();
        const QString date = List(window)->item(row, 2)->text();
        ASSERT_FALSE(date.isEmpty());
        QString caption, name, shownDate, size;
        QImage icon;
        Delete(window, false, "Cancel", nullptr, [&] {
            auto* dialog = qobject_cast<CDeleteFilesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, dialog);
            ASSERT_TRUE(WaitFor([&] { return dialog->ui.labelThirdValue->text() != "Computing..."; }));
            caption = dialog->ui.labelFirst->text();
            name = dialog->ui.labelFirstValue->text();
            shownDate = dialog->ui.labelSecondValue->text();
            size = dialog->ui.labelThirdValue->text();
            icon = dialog->ui.labelIcon->pixmap(Qt::ReturnByValue).toImage();
        });
        EXPECT_EQ(c.caption, caption);
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(date, shownDate);
        EXPECT_EQ(GenerateSizeText(c.size, true, unsigned(-1), 1024), size);
        EXPECT_EQ(listed, icon);
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A 7z archive cannot be changed: the convert question comes, and its Cancel
// starts nothing.
TEST_F(MainWindowDelete, InsideA7zArchiveCancellingTheConvertQuestionChangesNothing)
{
    const QString archive = root + "/arc/x.7z";
    ASSERT_TRUE(QDir().mkpath(root + "/arc"));
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(fx);
    sevenZip.start("7z", {"a", "-bd", "-y", archive, "a.txt", "b.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(CeilingMs(60000)));
    ASSERT_EQ(0, sevenZip.exitCode());
    const QByteArray before = TestFiles::Read(archive);

    ItemWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"a.txt"}));
    QString converted;
    Delete(window, false, "Delete", nullptr, [&converted] {
        ModalDriver::OnNextModal([&converted](QWidget* dialog) {
            converted = dialog->metaObject()->className();
            ModalDriver::ClickButton(dialog, "Cancel");
        });
    });
    EXPECT_EQ("CAskRepackDlg", converted);
    QTest::qWait(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(before, TestFiles::Read(archive));
    EXPECT_EQ((QStringList{"x.7z"}), TestFiles::Tree(root + "/arc"));
    EXPECT_TRUE(RowNames(window).contains("a.txt"));
}

// The new folder lands in the window's folder, not the process's; a name
// that cannot be made brings the question back with its warning.
TEST_F(MainWindowItemCommands, NewFolderLandsInTheWindowsFolderAndRetriesAFailedName)
{
    const QString oldCurrent = QDir::currentPath();
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    // Another window has moved the process elsewhere since.
    ASSERT_TRUE(QDir::setCurrent(root));
    ScriptedQuestions::PushCreateFolder(true, "a.txt");
    ScriptedQuestions::PushCreateFolder(true, "new one");
    window.CreateFolderInCurrentItem();
    QDir::setCurrent(oldCurrent);
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(2, asked.size());
    EXPECT_FALSE(asked.at(0).flag);
    EXPECT_TRUE(asked.at(1).flag);
    EXPECT_TRUE(QFileInfo(fx + "/new one").isDir());
    EXPECT_FALSE(QFileInfo::exists(root + "/new one"));
    EXPECT_EQ(QStringList{"new one"}, SelectedNames(window));
}

// A folder that cannot be written refuses every name: the user is told so,
// with the folder and the system's reason, and is not asked for another name.
TEST_F(MainWindowItemCommands, NewFolderInAnUnwritableFolderSaysWhy)
{
    const QString closedPath = fx + "/sub";
    const CClosedFolder closed(closedPath);
    if (!closed.IsClosed())
        GTEST_SKIP() << "no folder can be closed here";
    ItemWindow window(closedPath);
    ASSERT_TRUE(WaitIdle(window));
    ScriptedQuestions::PushCreateFolder(true, "new one");
    ScriptedQuestions::PushCreateFolder(true, "other");
    QString shown;
    ModalDriver::OnNextModal([&shown](QWidget* dialog) {
        if (auto* box = qobject_cast<CZqMessageBox*>(dialog))
            shown = box->ui.MiddleLabel->text();
        ModalDriver::ClickButton(dialog, "Ok");
    });
    window.CreateFolderInCurrentItem();
    EXPECT_EQ(1, ScriptedQuestions::Asked().size());
    EXPECT_EQ("Can't create folder \"new one\": the folder \"" + closedPath + "\" cannot be written.\n("
                  + closed.Reason() + ")",
              shown);
    EXPECT_FALSE(QFileInfo::exists(closedPath + "/new one"));
}

// Ctrl+keypad Enter runs the current row: a file on disk goes to the
// desktop's default application; Ctrl+H and Ctrl+5 do nothing here.
TEST_F(MainWindowItemCommands, CtrlKeysRunTheCurrentRowOnly)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    CArchiveContentWidget* list = List(window);
    ASSERT_TRUE(Select(window, {"a.txt"}));
    list->setCurrentCell(RowNames(window).indexOf("a.txt"), 0, QItemSelectionModel::NoUpdate);
    window.OnCtrlAndCharPressed(Qt::Key_H);
    window.OnCtrlAndCharPressed(Qt::Key_5);
    EXPECT_TRUE(kit.Opened().isEmpty());
    EXPECT_EQ(fx, Location(window));
    window.OnCtrlAndCharPressed(Qt::Key_Enter);
    ASSERT_TRUE(kit.WaitOpened(1));
    EXPECT_EQ(QStringList{fx + "/a.txt"}, kit.Opened());

    // A current row that is not selected runs nothing.
    ASSERT_TRUE(Select(window, {"b.txt"}));
    list->setCurrentCell(RowNames(window).indexOf("a.txt"), 0, QItemSelectionModel::NoUpdate);
    window.OnCtrlAndCharPressed(Qt::Key_Enter);
    // An opener is started before the key's handling returns; once none
    // runs, none was started for the unselected row.
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitFor([] { return CDesktopOpener::Running() == 0; }));
    EXPECT_EQ(1, kit.Opened().size());
}

// Properties of the selected current row, else of the folder shown, else
// (inside an archive) of the archive's root.
TEST_F(MainWindowItemCommands, PropertiesOfTheRowOrOfTheLocation)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    CArchiveContentWidget* list = List(window);
    ASSERT_TRUE(Select(window, {"b.txt"}));
    list->setCurrentCell(RowNames(window).indexOf("b.txt"), 0, QItemSelectionModel::NoUpdate);
    window.PropertiesOfCurrentItem();
    EXPECT_EQ(QStringList{"b.txt properties"}, TakePropertiesTitles());
    list->clearSelection();
    window.PropertiesOfCurrentItem();
    EXPECT_EQ(QStringList{"d properties"}, TakePropertiesTitles());
}

// The selection list: list order, without "..", or just the given row.
TEST_F(MainWindowItemCommands, SelectionListLeavesOutDotsAndFollowsTheListOrder)
{
    ItemWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(RowNames(window).contains(".."));
    ASSERT_TRUE(Select(window, {"sub", "..", "a.txt"}));
    QStringList expected{"first"};
    for (const QString& name : RowNames(window))
        if (name == "sub" || name == "a.txt")
            expected << fx + "/" + name;
    QStringList paths{"first"};
    window.FillFilesSelectionList(paths);
    EXPECT_EQ(expected, paths);
    QStringList one;
    window.FillFilesSelectionList(one, List(window)->item(RowNames(window).indexOf("b.txt"), 2));
    EXPECT_EQ(QStringList{fx + "/b.txt"}, one);
}
} // namespace
