// The main window's repack questions and the file opened out of an archive
// and saved back, on real windows over archives written by our own writers,
// zip, 7z and the test RAR writer, with the real dialogs answered as a user
// would: which writer writes where, with which password; when the save
// question comes, and that a failed save keeps both the archive and the
// question.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <typeinfo>

#include "app/EditedFileRecord.h"
#include "foundation/FileSystemTools.h"
#include "browsing/BaseWalker.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/RepackDlg.h"
#include "dialogs/RepackProtectedDlg.h"
#include "engine/Arc.h"
#include "engine/Unarc.h"
#include "operations/RepackPlan.h"
#include "operations/ProgressEmiter.h"
#include "dialogs/ZqMessageBox.h"
#include "support/ClosedFolder.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/RarFixtureWriter.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

#include "MainWindowKit.h"
#include "ModalScript.h"

using namespace mainwindow;

namespace
{
// CheckFFA is made public here, so the tests can call it directly at the points where a user would
// come back to the window. The constructors are inherited, so the window is otherwise the real
// one.
class RepackWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::CheckFFA;
};

// Dialog steps, as a user answers them.
ModalScript::Step Convert(int button) // CAskRepackDlg result
{
    // The step runs later, inside the dialog's own event loop, when Convert has long returned, so
    // the button is captured by value. A value other than the two save choices clicks Cancel.
    return [button](QWidget* w) {
        auto* dialog = qobject_cast<CAskRepackDlg*>(w);
        // ASSERT returns only from the function it stands in, here the lambda: a dialog of the
        // wrong class marks the test failed, but the test body runs on.
        ASSERT_NE(nullptr, dialog);
        if (button == CAskRepackDlg::SaveAsZip)
            dialog->ui.asZipButton->click();
        else if (button == CAskRepackDlg::SaveAsZq)
            dialog->ui.asZqButton->click();
        else
            dialog->ui.cancelButton->click();
    };
}

// The mode is an index into the radio buttons below: 0 use old, 1 re-encrypt, 2 add own, 3 skip. A
// negative mode cancels the dialog.
ModalScript::Step Protection(int mode, const QString& password = QString())
{
    return [mode, password](QWidget* w) {
        auto* dialog = qobject_cast<CRepackProtectedDlg*>(w);
        ASSERT_NE(nullptr, dialog);
        // Has to come before the array is used, as -1 is no valid index.
        if (mode < 0) {
            dialog->ui.buttonCancel->click();
            return;
        }
        QAbstractButton* buttons[] = {dialog->ui.radioButtonUseOld, dialog->ui.radioButtonReEncrypt,
                                      dialog->ui.radioButtonAddOwn, dialog->ui.radioButtonSkip};
        // A click on a disabled button does nothing in Qt, so OK would then confirm whichever mode
        // was checked before and the test would judge the wrong answer.
        if (!buttons[mode]->isEnabled()) {
            // ADD_FAILURE lets the step go on to reject(). An ASSERT would leave the lambda first,
            // with the modal dialog still open and the caller waiting in it.
            ADD_FAILURE() << "protection mode " << mode << " is not offered";
            dialog->reject();
            return;
        }
        buttons[mode]->click();
        // Modes 0 and 3 are used without a password: for 0 the old one is asked afterwards in a
        // CPasswordDlg, for 3 none is needed.
        if (!password.isEmpty())
            ModalDriver::TypeText(dialog->ui.lineEditPassword, password);
        dialog->ui.buttonOk->click();
        // OK may refuse the input and keep the dialog up. Rejecting it ends the modal loop, so the
        // test fails instead of hanging.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the protection dialog stayed open";
            dialog->reject();
        }
    };
}

// An empty password stands for Cancel, so this step cannot enter a blank one. One step answers one
// dialog: a wrong password that brings the dialog back needs a further step.
ModalScript::Step Password(const QString& password)
{
    return [password](QWidget* w) {
        auto* dialog = qobject_cast<CPasswordDlg*>(w);
        ASSERT_NE(nullptr, dialog);
        if (password.isEmpty()) {
            dialog->ui.cancelButton->click();
            return;
        }
        ModalDriver::TypeText(dialog->ui.lineEdit, password);
        dialog->ui.okButton->click();
    };
}

// Answers the repetition of a password just chosen, which follows protection modes 1 and 2. As in
// Password, an empty string clicks Cancel.
ModalScript::Step Verify(const QString& password)
{
    return [password](QWidget* w) {
        auto* dialog = qobject_cast<CPasswordVerifyDlg*>(w);
        ASSERT_NE(nullptr, dialog);
        if (password.isEmpty()) {
            dialog->ui.btnCancel->click();
            return;
        }
        ModalDriver::TypeText(dialog->ui.lePassword, password);
        dialog->ui.btnOK->click();
    };
}

ModalScript::Step SaveAnswer(int answer) // QMessageBox::Yes / No / Cancel
{
    // done() ends the dialog with the given result code directly, without a click on one of its
    // buttons.
    return [answer](QWidget* w) {
        auto* dialog = qobject_cast<CRepackDlg*>(w);
        ASSERT_NE(nullptr, dialog);
        dialog->done(answer);
    };
}

QSharedPointer<IUnarc> ReaderOf(ZqARC& window)
{
    // Gives a null pointer when there is no walker or the view is no archive, so callers assert
    // the result before use. The shared pointer keeps the reader alive for as long as the test
    // holds it.
    const QSharedPointer<CBaseWalker>& walker = window.WalkerMan().GetCurrentWalker();
    return walker && walker->IsArc() ? walker->GetUnarc() : QSharedPointer<IUnarc>();
}

// Members are destroyed in reverse order, so the temporary folder, declared first, goes last,
// after the kit. Windows are locals of the test bodies and are gone before TearDown clears the
// extraction folders.
class MainWindowRepack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no window is created on
        // settings that are not isolated.
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path();
        TestFiles::Write(fx + "/src/a.txt", "alpha");
        TestFiles::Write(fx + "/src/big.txt", QByteArray(5000, 'b'));
    }
    void TearDown() override
    {
        // Only this process's own folders: other tests use the same
        // temporary folder at the same time.
        for (const QString& folder : ZqTempFoldersMadeHere())
            QDir(folder).removeRecursively();
    }

    // Each kind of archive in a folder of its own.
    QString Make(const QString& kind)
    {
        // The separate folders let a test compare a whole folder listing with the one archive name
        // and so notice a stray file beside it.
        QDir().mkpath(fx + "/" + kind);
        // The kind serves as folder name and as suffix, letter case included: "ZIP" gives
        // ZIP/x.ZIP.
        if (kind == "zip" || kind == "ZIP" || kind == "jar") {
            const QString path = fx + "/" + kind + "/x." + kind;
            // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void.
            // The path is returned even when the tool failed, and the failure is on record.
            EXPECT_EQ(0, ZipTestKit::RunTool("zip", {"-q", path, "a.txt"}, fx + "/src").exitCode);
            return path;
        }
        // A ZIP with AES-256 entries under the password "secret", the one the password steps have
        // to give. It is the only encrypted kind made here.
        if (kind == "aes") {
            const QString path = fx + "/aes/x.zip";
            EXPECT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-tzip", "-mem=AES256", "-psecret", path, "a.txt", "big.txt"},
                                             fx + "/src")
                             .exitCode);
            return path;
        }
        if (kind == "zq") {
            const QString path = fx + "/zq/x.zq";
            EXPECT_EQ(0, RebuildKit::MakeZq(path, {fx + "/src/a.txt"}));
            return path;
        }
        if (kind == "7z") {
            const QString path = fx + "/7z/x.7z";
            EXPECT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-t7z", path, "a.txt"}, fx + "/src").exitCode);
            return path;
        }
        // Whatever kind was not matched above ends here, so a mistyped kind also yields x.rar.
        const QString path = fx + "/rar/x.rar";
        CRarFixtureEntry entry;
        entry.name = "a.txt";
        entry.data = "alpha";
        EXPECT_EQ(1, CRarFixtureWriter::Write(path, {entry}, CRarFixtureOptions()).size());
        return path;
    }

    // Opens row `name` of the window's archive as a user does (the desktop's
    // application gets it) and returns the extracted file.
    QString OpenItem(RepackWindow& window, const QString& name)
    {
        const int row = RowNames(window).indexOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        // EXPECT_GE only records the failure, so the missing row, -1, has to be stopped here
        // before it is used as an index.
        if (row < 0)
            return QString();
        window.StartFSProjection(window.GetUserData(List(window)->item(row, 0)), OEA_OPEN, QString());
        EXPECT_TRUE(WaitIdle(window));
        // The old count is the index of the file now being opened: the first call gets 0, waits
        // until one file was opened and returns entry 0, the second call waits for two and returns
        // entry 1.
        const int before = opened++;
        EXPECT_TRUE(kit.WaitOpened(before + 1));
        // After a timeout the list is too short to index. The empty path returned then makes the
        // caller's check that the file exists fail.
        return kit.Opened().size() > before ? kit.Opened().at(before) : QString();
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
    // Has to keep step with kit.Opened(), so files should be opened through OpenItem only. An item
    // opened past it would shift the index and hand back the wrong file.
    int opened = 0; // items OpenItem has opened so far
};

// The window's questions are the real dialogs, answered in order; what the
// writer then is. (The planning behind them has its own full matrix.)
TEST_F(MainWindowRepack, RepackQuestionsAskTheRealDialogsAndGiveTheWriter)
{
    // One run of the questions: the archive, the answers in order, the dialogs expected in order,
    // and the writer expected at the end. An empty writerExt means that the user backed out, and
    // the fields after it are then not checked.
    struct Row
    {
        const char* kind;
        QList<ModalScript::Step> steps;
        QStringList dialogs;
        const char* writerExt; // "" none
        const char* output;    // in the archive's folder
        const char* password;
        bool rewrite;
    };
    const QString ask = "CAskRepackDlg", protect = "CRepackProtectedDlg", pass = "CPasswordDlg",
                  verify = "CPasswordVerifyDlg";
    // For example, "aes" with mode 0, then "wrong", then "secret": the wrong password brings the
    // password dialog a second time, and the writer gets "secret" and goes to x.zip. Only
    // re-encrypting expects rewrite, since there the old entries must be written again under the
    // new password.
    const QList<Row> rows = {
        {"zip", {}, {}, "zip", "x.zip", "", false},
        {"ZIP", {}, {}, "zip", "x.ZIP", "", false},
        {"jar", {}, {}, "zip", "x.jar", "", false},
        {"zq", {}, {}, "zq", "x.zq", "", false},
        {"7z", {Convert(CAskRepackDlg::SaveAsZip)}, {ask}, "zip", "x.zip", "", false},
        {"rar", {Convert(CAskRepackDlg::SaveAsZq)}, {ask}, "zq", "x.zq", "", false},
        {"rar", {Convert(CAskRepackDlg::Cancelled)}, {ask}, "", "", "", false},
        {"aes", {Protection(-1)}, {protect}, "", "", "", false},
        {"aes", {Protection(0), Password("wrong"), Password("secret")}, {protect, pass, pass}, "zip", "x.zip",
         "secret", false},
        {"aes", {Protection(0), Password("wrong"), Password("")}, {protect, pass, pass}, "", "", "", false},
        {"aes", {Protection(1, "new"), Verify("new")}, {protect, verify}, "zip", "x.zip", "new", true},
        {"aes", {Protection(1, "new"), Verify("")}, {protect, verify}, "", "", "", false},
        {"aes", {Protection(2, "own"), Verify("own")}, {protect, verify}, "zip", "x.zip", "own", false},
        {"aes", {Protection(3)}, {protect}, "zip", "x.zip", "", false},
    };
    // Each kind is built once and shared by its rows, seven of them for "aes". That works because
    // every row checks at its end that the archive is unchanged.
    QMap<QString, QString> made;
    for (const Row& row : rows) {
        const QString kind = QString::fromUtf8(row.kind);
        SCOPED_TRACE(QStringLiteral("%1 answered %2").arg(kind, row.dialogs.join(",")).toStdString());
        if (!made.contains(kind))
            made.insert(kind, Make(kind));
        const QString archive = made.value(kind);
        const QByteArray before = TestFiles::Read(archive);
        // A new window for each row. A reader that already knows its password is not asked about
        // it, so one carried over from an earlier row could make an expected dialog stay away.
        RepackWindow window(archive);
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(window.IsArcView());
        const QSharedPointer<IUnarc> reader = ReaderOf(window);
        ASSERT_TRUE(reader);

        SCOPED_TRACE(QStringLiteral("reader %1 style %2")
                         .arg(typeid(*reader).name())
                         .arg(reader->GetEncryptionStyle())
                         .toStdString());
        ModalScript script(row.steps);
        // Starts non-empty, so the check for an empty output proves that the call itself clears it
        // when the user backs out.
        QString output = "stale";
        // The dialogs run inside this call, so the script has to exist before it.
        const QSharedPointer<IArc> writer = window.AskAndGetRepackArc(reader, output);
        // Compares order and number, so a dialog too many fails as well as a missing one.
        EXPECT_EQ(row.dialogs, script.seen);
        if (*row.writerExt == 0) {
            EXPECT_TRUE(writer.isNull());
            EXPECT_TRUE(output.isEmpty());
        } else {
            ASSERT_FALSE(writer.isNull());
            EXPECT_EQ(QString::fromUtf8(row.writerExt), writer->GetDefExt());
            EXPECT_EQ(QFileInfo(archive).absolutePath() + "/" + row.output, output);
            // A writer without an emitter counts as one without a password. A null and an empty
            // QString compare equal, so it passes in the rows that expect "".
            EXPECT_EQ(QString::fromUtf8(row.password), writer->m_Emiter ? writer->m_Emiter->m_password : QString());
            EXPECT_EQ(row.rewrite, writer->m_RewriteAll);
        }
        // Asking changes nothing on disk.
        EXPECT_EQ(before, TestFiles::Read(archive));
        // The writer is only planned at this point: neither the output nor a temporary file may
        // exist beside the archive yet.
        EXPECT_EQ(QStringList{QFileInfo(archive).fileName()}, RebuildKit::Names(QFileInfo(archive).absolutePath()));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// An archive whose folder cannot be written (for root as well) cannot be
// changed where it is: the window's own message box names the archive, the
// folder and the system's reason; Yes lets the user choose the place of the
// changed archive (the save dialog, here answered by the test), Cancel
// plans nothing. The archive stays as it was.
TEST_F(MainWindowRepack, AnArchiveInAFolderThatCannotBeWrittenIsSavedWhereTheUserChooses)
{
    // Replaces only the choice of the new path and keeps the other questions of the real window,
    // so the message box under test is the real one.
    class ElsewhereWindow : public RepackWindow
    {
    public:
        using RepackWindow::RepackWindow;
        QStringList proposals;
        // Read when the question is asked, so it can be set after the window is built, but must be
        // set before AskAndGetRepackArc.
        QString chosen;

    protected:
        RepackQuestions RepackDialogs() override
        {
            RepackQuestions questions = RepackWindow::RepackDialogs();
            questions.chooseNewPath = [this](const QString& proposal, int) {
                proposals << proposal;
                return chosen;
            };
            return questions;
        }
    };
    const QString archive = Make("zip");
    const QByteArray before = TestFiles::Read(archive);
    const QString folder = QFileInfo(archive).absolutePath();
    // Closed only after Make has written the archive into it, and before the window opens the
    // archive.
    const CClosedFolder closed(folder);
    if (!closed.IsClosed())
        GTEST_SKIP() << "no folder can be closed here";
    ElsewhereWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    const QSharedPointer<IUnarc> reader = ReaderOf(window);
    ASSERT_TRUE(reader);
    window.chosen = fx + "/mine.zip";
    for (const char* answer : {"Yes", "Cancel"}) {
        SCOPED_TRACE(answer);
        QString text;
        ModalScript script({[&](QWidget* dialog) {
            // The label's text can hold zero-width spaces, invisible on screen. They are removed
            // so that the sentence compares as a user reads it.
            if (auto* box = qobject_cast<CZqMessageBox*>(dialog))
                text = box->ui.TopLabel->text() + " | " + box->ui.MiddleLabel->text().remove(QChar(0x200B));
            ModalDriver::ClickButton(dialog, answer);
        }});
        QString output = "stale";
        const QSharedPointer<IArc> writer = window.AskAndGetRepackArc(reader, output);
        EXPECT_EQ(QStringList{"CZqMessageBox"}, script.seen);
        EXPECT_EQ("The archive cannot be changed | The archive \"x.zip\" cannot be changed in \"" + folder + "\": "
                      + closed.Reason() + ".\nSave the changed archive in another place?",
                  text);
        if (QString(answer) == "Yes") {
            ASSERT_FALSE(writer.isNull());
            EXPECT_EQ("zip", writer->GetDefExt());
            EXPECT_EQ(fx + "/mine.zip", output);
            // The proposal is the archive's own name in the home folder, not in the closed one.
            // The output follows the user's choice, mine.zip, and not the proposal.
            EXPECT_EQ(QStringList{QDir::home().filePath("x.zip")}, window.proposals);
        } else {
            EXPECT_TRUE(writer.isNull());
        }
        EXPECT_EQ(before, TestFiles::Read(archive));
    }
}

TEST_F(MainWindowRepack, ThePasswordIsAskedUntilTheArchiveTakesIt)
{
    const QString archive = Make("aes");
    RepackWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    const QSharedPointer<IUnarc> reader = ReaderOf(window);
    ASSERT_TRUE(reader);
    {
        ModalScript script({Password("no"), Password("nope"), Password("secret")});
        EXPECT_EQ("secret", window.AskAndVerifyUnarcPass(reader));
        EXPECT_EQ(3, script.seen.size());
    }
    {
        // The dialog is expected again although "secret" was accepted just before: the call
        // returns the password without leaving it in the reader. Cancel gives an empty string.
        ModalScript script({Password("")});
        EXPECT_EQ(QString(), window.AskAndVerifyUnarcPass(reader));
        EXPECT_EQ(1, script.seen.size());
    }
    // Known already: nothing asked.
    reader->m_Emiter->m_password = "secret";
    // A script without steps still records what appears, so an unexpected dialog would show in
    // seen.
    ModalScript none;
    EXPECT_EQ("secret", window.AskAndVerifyUnarcPass(reader));
    EXPECT_TRUE(none.seen.isEmpty());
}

// Unchanged: nothing; changed: one question; No: none again until the next
// change; Yes: the file goes into the folder it came from, once.
TEST_F(MainWindowRepack, AnEditedFileIsOfferedOncePerChangeAndSavedIntoItsFolder)
{
    TestFiles::Write(fx + "/src/docs/b.txt", "bravo");
    const QString archive = fx + "/e.zq";
    ASSERT_EQ(0, RebuildKit::MakeZq(archive, {fx + "/src/a.txt", fx + "/src/docs"}));
    // Opened inside the docs folder, so that a file saved back to the archive's root instead would
    // be noticed.
    RepackWindow window(archive + "/docs");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    const QString file = OpenItem(window, "b.txt");
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_TRUE(window.EditedFile().IsArmed());

    // One script serves the whole test and seen adds up: none while unchanged, one after No, two
    // after Yes.
    ModalScript script;
    window.CheckFFA();
    window.CheckFFA();
    EXPECT_TRUE(script.seen.isEmpty()) << "unchanged";

    // Each edit also changes the length, from 5 to 13 to 19 bytes, so a change can be told even
    // where two writes get the same time stamp.
    TestFiles::Write(file, "bravo, edited");
    // One answer for two calls: the second CheckFFA has to stay silent, because No settled this
    // state of the file.
    script.Add(SaveAnswer(QMessageBox::No));
    window.CheckFFA();
    window.CheckFFA();
    EXPECT_EQ(QStringList{"CRepackDlg"}, script.seen);

    TestFiles::Write(file, "bravo, edited twice");
    script.Add(SaveAnswer(QMessageBox::Yes));
    window.CheckFFA();
    EXPECT_EQ((QStringList{"CRepackDlg", "CRepackDlg"}), script.seen);
    // Once saved, the record lets go of the edited copy; the window may arm
    // it again at once for the fresh copy that its preview of the reselected
    // entry extracts, so only the copy it names tells.
    ASSERT_TRUE(WaitFor([&] {
        // CheckFFA returns before the save is done, so the test polls until the archive holds the
        // new text, the window is idle and the record has dropped the edited copy.
        return RebuildKit::Contents("zq", archive).value("docs/b.txt") == "bravo, edited twice" && !window.IsBusy() &&
               window.EditedFile().FilePath() != file;
    })) << RebuildKit::Contents("zq", archive).keys().join(",").toStdString();
    const QMap<QString, QByteArray> contents = RebuildKit::Contents("zq", archive);
    // QMap gives its keys sorted, so the expected order does not depend on the order in the
    // archive. The untouched a.txt has to survive the rewrite.
    EXPECT_EQ((QStringList{"a.txt", "docs", "docs/b.txt"}), contents.keys());
    EXPECT_EQ("alpha", contents.value("a.txt"));
    window.CheckFFA();
    EXPECT_EQ(2, script.seen.size());
    // fx also holds the src folder, so only names containing "e." are compared. A leftover such as
    // a second e.* file would show.
    EXPECT_EQ(QStringList{"e.zq"}, RebuildKit::Names(fx).filter("e."));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowRepack, AFileOfANestedArchiveIsNeverOffered)
{
    const QByteArray inner =
        CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"), CZipFixtureWriter::Entry("x/f.txt", "f")});
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/outer.zip", {CZipFixtureWriter::Entry("inner.zip", inner)}));
    const QByteArray before = TestFiles::Read(fx + "/outer.zip");
    // The path leads through two archives. A file from the inner one can be opened and changed,
    // but the record is not armed for it, so neither the return to the window nor closing it asks.
    RepackWindow window(fx + "/outer.zip/inner.zip/x");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    const QString file = OpenItem(window, "f.txt");
    ASSERT_TRUE(QFileInfo::exists(file));
    TestFiles::Write(file, "changed");
    ModalScript script;
    window.CheckFFA();
    window.close();
    EXPECT_TRUE(script.seen.isEmpty());
    EXPECT_FALSE(window.EditedFile().IsArmed());
    EXPECT_EQ(before, TestFiles::Read(fx + "/outer.zip"));
}

// The archive's folder takes no new file (immutable), so the new archive
// cannot be written beside it: the save fails, the archive stays byte for
// byte, the user learns where the changes are, and the next return to the
// window asks again. (The folder is locked after the planning, which would
// otherwise offer to save elsewhere.)
TEST_F(MainWindowRepack, AFailedSaveKeepsTheArchiveAndAsksAgain)
{
    class LockedLaterWindow : public RepackWindow
    {
    public:
        using RepackWindow::RepackWindow;

    protected:
        RepackQuestions RepackDialogs() override
        {
            RepackQuestions questions = RepackWindow::RepackDialogs();
            // Reports no write error for any folder, so the planning goes ahead in place and the
            // failure comes only when the new archive is written.
            questions.writeErrorIn = [](const QString&) { return 0; };
            return questions;
        }
    };
    const QString folder = fx + "/locked";
    const QString archive = folder + "/f.zq";
    ASSERT_EQ(0, RebuildKit::MakeZq(archive, {fx + "/src/a.txt", fx + "/src/big.txt"}));
    const QByteArray before = TestFiles::Read(archive);
    LockedLaterWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    const QString file = OpenItem(window, "a.txt");
    ASSERT_TRUE(QFileInfo::exists(file));
    TestFiles::Write(file, "alpha, edited");

    // Takes the immutable flag off again however the test ends, also when an ASSERT or the skip
    // returns early. Otherwise the temporary folder could not be removed. Without a lock it does
    // nothing.
    struct Lock
    {
        QString folder;
        bool locked = false;
        ~Lock()
        {
            if (locked)
                ZipTestKit::RunTool("chattr", {"-i", folder});
        }
    } lock{folder};
    lock.locked = ZipTestKit::RunTool("chattr", {"+i", folder}).exitCode == 0;
    // Success of chattr alone is not relied on: creating a file in the folder has to fail too.
    if (!lock.locked || QFile(folder + "/probe").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this file system cannot lock a folder against its owner";

    ModalScript script({SaveAnswer(QMessageBox::Yes)});
    window.CheckFFA();
    // Looks up the error reported for the edited copy afresh on each call, since the save reports
    // it only after CheckFFA has returned. An empty string means none yet.
    const auto keptMessage = [&] {
        for (const ShownError& error : kit.errors)
            if (error.path == file)
                return error.text;
        return QString();
    };
    ASSERT_TRUE(WaitFor([&] { return !keptMessage().isEmpty() && !window.IsBusy(); }))
        << kit.ErrorTitles().join("\n").toStdString() << " seen " << script.seen.join(",").toStdString() << " armed " << window.EditedFile().IsArmed()
        << " failed " << window.EditedFile().FailedPath().toStdString() << " same "
        << (before == TestFiles::Read(archive)) << " names " << RebuildKit::Names(folder).join(",").toStdString()
        << " busy " << window.IsBusy() << " view " << window.IsArcView();
    EXPECT_EQ(before, TestFiles::Read(archive));
    // The failed save must not leave a partial archive beside the old one.
    EXPECT_EQ(QStringList{"f.zq"}, RebuildKit::Names(folder));
    EXPECT_TRUE(keptMessage().contains(file)) << keptMessage().toStdString();
    EXPECT_EQ("alpha, edited", TestFiles::Read(file));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(window.EditedFile().IsArmed());
    EXPECT_EQ(file, window.EditedFile().FailedPath());

    // The file has not changed since the Yes, yet the question has to come again. After a No the
    // same call would stay silent.
    script.Add(SaveAnswer(QMessageBox::No));
    window.CheckFFA();
    EXPECT_EQ((QStringList{"CRepackDlg", "CRepackDlg"}), script.seen);
}

// Closing the window with a changed file not answered yet asks first;
// dismissing the question keeps the window open, No closes it.
TEST_F(MainWindowRepack, ClosingWithAnUnansweredChangeAsksFirst)
{
    const QString archive = Make("zq");
    RepackWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    window.show();
    const QString file = OpenItem(window, "a.txt");
    ASSERT_TRUE(QFileInfo::exists(file));
    TestFiles::Write(file, "alpha, edited");

    ModalScript script({SaveAnswer(QMessageBox::Cancel)});
    // close() returns false when the window refuses the close event. The change stays unanswered,
    // so the next close asks again.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(QStringList{"CRepackDlg"}, script.seen);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.EditedFile().NeedsAnswerAtClose());

    script.Add(SaveAnswer(QMessageBox::No));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(2, script.seen.size());
}

TEST_F(MainWindowRepack, SavingAtCloseClosesOnceTheFileIsIn)
{
    const QString archive = Make("zq");
    RepackWindow window(archive);
    ASSERT_TRUE(WaitIdle(window));
    window.show();
    const QString file = OpenItem(window, "a.txt");
    ASSERT_TRUE(QFileInfo::exists(file));
    TestFiles::Write(file, "alpha, saved at close");

    ModalScript script({SaveAnswer(QMessageBox::Yes)});
    // Even with Yes the window refuses this close, as the save is still to run. It closes by
    // itself afterwards, which the wait below looks for.
    EXPECT_FALSE(window.close());
    ASSERT_TRUE(WaitFor([&] { return !window.isVisible(); }));
    // Read only once the window is gone, so this proves that it did not close before the file was
    // in the archive.
    EXPECT_EQ("alpha, saved at close", RebuildKit::Contents("zq", archive).value("a.txt"));
    EXPECT_EQ(QStringList{"CRepackDlg"}, script.seen);
}
} // namespace
