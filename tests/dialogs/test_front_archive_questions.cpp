// ZqManager's own answers to the shared code's questions about passwords,
// existing archives, new folders, failed file operations and partly
// encrypted archives, driven through the dialogs by keys and clicks: the
// functions of operations/QuestionFront.h as the program links them, and
// the code that asks through them (ValidateArchivePath, the open manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/ZqResources.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/EncryptionWarningDlg.h"
#include "dialogs/NewArchiveNameDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/UnarcMan.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/TestTimeouts.h"

#include "DialogsKit.h"

namespace
{
// Creates the file or empties an existing one; its folder must exist. A failed assertion here ends
// this helper but not the test that called it.
void Touch(const QString& path, const QByteArray& data = QByteArray())
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// Gives each test its own empty folder, so the free names expected below, such as "backup 1.zq",
// do not depend on other tests.
class FrontQuestions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some tests write program settings, which must not be the user's own.
        ASSERT_TRUE(kSettingsIsolated);
        InitZqResources();
        ASSERT_TRUE(dir.isValid());
    }
    // Only joins the names; nothing is created.
    QString P(const QString& name) const { return dir.path() + "/" + name; }

    QTemporaryDir dir;
};

// --- Existing archive -------------------------------------------------------------

TEST_F(FrontQuestions, ValidateArchivePathRenameGivesTheNewPathCancelGivesFalse)
{
    // The question comes up because this file exists.
    Touch(P("backup.zq"), "old");
    {
        // The path is passed by reference and is both the question and the answer, so each block
        // starts from a fresh copy.
        QString path = P("backup.zq");
        ModalDriver::ClickOnNextModal("Rename");
        EXPECT_TRUE(ValidateArchivePath(path, 0));
        // The first free number is taken: "backup 1.zq", since nothing else stands in the folder.
        EXPECT_EQ(S(path), S(P("backup 1.zq")));
    }
    {
        QString path = P("backup.zq");
        ModalDriver::ClickOnNextModal("Cancel");
        EXPECT_FALSE(ValidateArchivePath(path, 0));
    }
    {
        QString path = P("backup.zq");
        ModalDriver::KeyOnNextModal(Qt::Key_Escape);
        EXPECT_FALSE(ValidateArchivePath(path, 0));
    }
    {
        QString path = P("backup.zq");
        ModalDriver::ClickOnNextModal("Replace");
        EXPECT_TRUE(ValidateArchivePath(path, 0));
        // Replace accepts the path as it is; removing the old archive is left to the code that
        // writes the new one.
        EXPECT_EQ(S(path), S(P("backup.zq")));
    }
    // The question deletes and creates nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"backup.zq"});
}

// The name chosen in the first dialog is checked like the original one, so a taken name leads to a
// second question within the same call.
TEST_F(FrontQuestions, ARenameOntoAnotherExistingArchiveAsksAboutThatOne)
{
    Touch(P("a.tar.zq"));
    Touch(P("taken.zq"));
    QString path = P("a.tar.zq");
    QString secondShown;
    ModalDriver::OnNextModal([&](QWidget* d) {
        auto* dlg = static_cast<CNewArchiveNameDlg*>(d);
        // Only the last extension is dropped from the proposal: "a.tar.zq" gives "a.tar 1".
        EXPECT_EQ(S(dlg->ui.leSuggestedNameValue->text()), "a.tar 1");
        dlg->ui.leSuggestedNameValue->setFocus();
        dlg->ui.leSuggestedNameValue->selectAll();
        // Typed without an extension; ".zq" is put back afterwards, which makes it collide with
        // "taken.zq".
        QTest::keyClicks(dlg->ui.leSuggestedNameValue, "taken");
        // Armed inside the first handler and before its click, because that click is what leads to
        // the second dialog.
        ModalDriver::OnNextModal([&](QWidget* second) {
            secondShown = static_cast<CNewArchiveNameDlg*>(second)->ui.lblFileNameValue->text();
            ModalDriver::ClickButton(second, "Rename");
        });
        ModalDriver::ClickButton(d, "Rename");
    });
    EXPECT_TRUE(ValidateArchivePath(path, 0));
    // The second dialog must name the file now in the way, not the one the question began with.
    EXPECT_EQ(S(secondShown), "taken.zq");
    EXPECT_EQ(S(path), S(P("taken 1.zq")));
}

// Checks both halves of the answer: the returned code and the path written back. Nothing is
// replaced on disk, so each row meets the same x.zip.
TEST_F(FrontQuestions, AskToReplaceArchiveMapsTheDialogCodes)
{
    Touch(P("x.zip"));
    const struct
    {
        const char* button;
        AskResult result;
        QString newPath;
    } table[] = {
        {"Replace", ASK_RESULT_REPLACE, P("x.zip")},
        {"Rename", ASK_RESULT_RENAME, P("x 1.zip")},
        {"Cancel", ASK_RESULT_CANCEL, QString()},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        // A leftover value shows that the function writes the path in every case and empties it on
        // Cancel.
        QString newPath = "stale";
        ModalDriver::ClickOnNextModal(row.button);
        EXPECT_EQ(::AskToReplaceArchive(P("x.zip"), newPath, 1, nullptr), row.result);
        EXPECT_EQ(S(newPath), S(row.newPath));
    }
}

// --- Password -----------------------------------------------------------------------

TEST_F(FrontQuestions, AskPasswordGivesTheTypedTextOrNothing)
{
    // Starts with other text, to show that the typed password replaces it and is not added to it.
    QString password = "stale";
    ModalDriver::OnNextModal([](QWidget* d) {
        QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "pw");
        ModalDriver::ClickButton(d, "OK");
    });
    EXPECT_TRUE(::AskPassword(password, false, "a.zq", QString(), nullptr));
    EXPECT_EQ(S(password), "pw");

    // Escape after typing: the text in the field has to be dropped. The variable still holds "pw"
    // from the first half, so finding it empty proves that the refusal clears it.
    ModalDriver::OnNextModal([](QWidget* d) {
        QTest::keyClicks(static_cast<CPasswordDlg*>(d)->ui.lineEdit, "pw");
        ModalDriver::PressKey(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(::AskPassword(password, false, "a.zq", QString(), nullptr));
    EXPECT_TRUE(password.isEmpty());
}

// Given no parent, the dialog should belong to the window the user is working in.
TEST_F(FrontQuestions, ANullParentMeansTheActiveWindow)
{
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* parent = nullptr;
    QString title;
    ModalDriver::OnNextModal([&](QWidget* d) {
        // Both values are copied while the dialog is open, since it is gone once the question
        // returns.
        parent = d->parentWidget();
        title = d->windowTitle();
        ModalDriver::PressKey(d, Qt::Key_Escape);
    });
    QString password;
    ::AskPassword(password, false, "a.zq", QString(), nullptr);
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(S(title), "Password required - a.zq");
}

// Writes an encrypted archive, then opens it with a wrong and a right password in turn. Both
// dialogs appear during a single TryOpen call, so the retry happens inside the open and not in the
// caller.
TEST_F(FrontQuestions, AWrongPasswordDuringTheOpenOfAnEncryptedZqAsksAgainInTheWrongPasswordState)
{
    QDir().mkpath(P("src"));
    Touch(P("src/secret.txt"), QByteArray(4000, 's'));
    {
        CArcZq arc;
        // Set before the archive is created, so that everything written to it is encrypted with
        // it.
        arc.m_Emiter->m_password = "right";
        ASSERT_EQ(0, arc.CreateArcImpl(P("x.zq")));
        ASSERT_EQ(0, arc.AddItem2Archive(P("src"), QString()));
        ASSERT_EQ(0, RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); }));
        // The archive must be complete on disk before it is read back.
        arc.CloseArc();
    }
    // The manager is shared by the whole process, so its reader list is saved here and put back at
    // the end.
    const QList<IUnarcPtr> previous = CUnarcMan::instance().GetPrototypes();
    // With one reader registered, no other format can answer for the file or add questions of its
    // own.
    ASSERT_TRUE(CUnarcMan::instance().SetPrototypes({IUnarcPtr(new CUnarcZq)}));

    QStringList headers;
    ModalDriver::OnNextModal([&](QWidget* first) {
        auto* dlg = static_cast<CPasswordDlg*>(first);
        headers << dlg->ui.lblAction->text();
        QTest::keyClicks(dlg->ui.lineEdit, "wrong");
        // The second handler must be in place before OK is clicked in the first dialog, because
        // the wrong password brings up the next dialog at once.
        ModalDriver::OnNextModal([&](QWidget* second) {
            auto* again = static_cast<CPasswordDlg*>(second);
            headers << again->ui.lblAction->text();
            // The failed password is not carried over; otherwise the typed text would be added to
            // it.
            EXPECT_TRUE(again->ui.lineEdit->text().isEmpty());
            QTest::keyClicks(again->ui.lineEdit, "right");
            ModalDriver::ClickButton(second, "OK");
        });
        ModalDriver::ClickButton(first, "OK");
    });
    IUnarcPtr reader;
    EXPECT_EQ(0, CUnarcMan::instance().TryOpen(reader, P("x.zq"), nullptr, QString(), false));
    // The order matters as well: the wrong-password wording belongs to the second dialog and must
    // not greet the user in the first.
    EXPECT_EQ(headers, (QStringList{"Archive is password protected!", "Wrong password, try again"}));
    if (reader) {
        // The accepted password stays with the reader, where later reading can find it.
        EXPECT_EQ(S(reader->m_Emiter->m_password), "right");
        reader->CloseArc();
    }
    // Emptied, so that the null check below is about the second open and not a leftover of the
    // first.
    reader.reset();

    // Declining the question ends the open without a reader.
    ModalDriver::CloseNextModal();
    EXPECT_NE(0, CUnarcMan::instance().TryOpen(reader, P("x.zq"), nullptr, QString(), false));
    EXPECT_TRUE(reader.isNull());
    CUnarcMan::instance().SetPrototypes(previous);
}

// --- New folder ------------------------------------------------------------------------

TEST_F(FrontQuestions, AskToCreateFolderGivesTheSimplifiedNameAndKeepsItOnCancel)
{
    QString name = "photos";
    QString title;
    // Starts as true, the opposite of what is expected, so the check fails if the handler never
    // ran.
    bool warning = true;
    ModalDriver::OnNextModal([&](QWidget* d) {
        auto* dlg = static_cast<CCreateFolderDlg*>(d);
        title = dlg->windowTitle();
        // isVisible is true only while the dialog itself is on screen, so it is read here and not
        // after the call.
        warning = dlg->ui.labelWarning->isVisible();
        dlg->ui.lineEdit->selectAll();
        // Spaces at both ends and a run in the middle: the ends are trimmed and the run shrinks to
        // one, giving "new photos".
        QTest::keyClicks(dlg->ui.lineEdit, " new   photos ");
        ModalDriver::ClickButton(d, "OK");
    });
    EXPECT_TRUE(::AskToCreateFolder(name, false, "a.zq", nullptr));
    EXPECT_EQ(S(name), "new photos");
    EXPECT_EQ(S(title), "a.zq - Create new folder");
    EXPECT_FALSE(warning);

    ModalDriver::OnNextModal([&](QWidget* d) {
        warning = static_cast<CCreateFolderDlg*>(d)->ui.labelWarning->isVisible();
        ModalDriver::ClickButton(d, "Cancel");
    });
    EXPECT_FALSE(::AskToCreateFolder(name, true, "a.zq", nullptr));
    // Cancel leaves the caller's name alone, unlike the password question, which clears its text.
    EXPECT_EQ(S(name), "new photos");
    // A name that could not be used is asked again with the warning.
    EXPECT_TRUE(warning);
}

// --- Retry and partial encryption ------------------------------------------------------------

TEST_F(FrontQuestions, AskRetryFileOperationIsTrueOnlyForRetry)
{
    // Covers the buttons, the keys and closing the window, so that no way out other than Retry can
    // start the operation again.
    const struct
    {
        std::function<void(QWidget*)> act;
        bool retry;
    } table[] = {
        {[](QWidget* d) { ModalDriver::ClickButton(d, "Retry"); }, true},
        {[](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Return); }, true}, // Retry is the default
        {[](QWidget* d) { ModalDriver::ClickButton(d, "Abort"); }, false},
        {[](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, false},
        {[](QWidget* d) { d->close(); }, false},
    };
    for (const auto& row : table) {
        QString header, text;
        ModalDriver::OnNextModal([&](QWidget* d) {
            auto* box = static_cast<CZqMessageBox*>(d);
            // The key rows need the box to be the active window before Return or Escape is sent.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            header = box->ui.TopLabel->text();
            text = box->ui.MiddleLabel->text();
            row.act(d);
        });
        EXPECT_EQ(::AskRetryFileOperation("/data/archives/holiday.zq", 2, nullptr), row.retry);
        EXPECT_EQ(S(header), "Can't read or write file");
        // The text gives the file's name without its folder. The number passed in the call selects
        // "cannot be read"; the archive creation test below meets the "cannot be opened" form.
        EXPECT_EQ(S(text), "Something went wrong and the next file cannot be read:\r\nholiday.zq");
    }
}

namespace
{
// A real archive worker whose usage request does nothing, so a test run sends none.
class CCreationWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;

protected:
    void SendUsageRequest(const QString&) override {}
};
// Puts a file where the archive's folder is once the run has made it.
template <class Writer>
class CBlocked : public Writer
{
public:
    // The folder is the one that will hold the archive, not the archive's own path.
    explicit CBlocked(const QString& folder) : m_folder(folder) {}
    // This is the moment when the run has already made the folder but has written nothing to it.
    // Blocking earlier would not do, since the run makes the folder itself.
    int WriteItems2Arc() override
    {
        // The folder has to go first: a file cannot be created at a path where a folder stands.
        QDir(m_folder).removeRecursively();
        QFile blocker(m_folder);
        // With a plain file at that path, nothing below it can be opened, so the writer's next
        // attempt to create a file fails.
        blocker.open(QIODevice::WriteOnly);
        return Writer::WriteItems2Arc();
    }

private:
    const QString m_folder;
};
} // namespace

// Creating an archive in ZqManager asks the retry question about a file it
// cannot create, a Zq volume or the ZIP writer's temporary file, in the
// progress dialog's message box; Retry once the way is clear writes the
// archive. (A file stands where the archive's folder should be, put there
// once the run began.)
TEST_F(FrontQuestions, ArchiveCreationAsksToRetryAFileItCannotCreate)
{
    // The one file to be packed, looked for again in the finished archive.
    Touch(P("a.txt"), "alpha");
    const struct
    {
        const char* name;
        std::function<QSharedPointer<IArc>(const QString&)> writer;
        std::function<IUnarcPtr()> reader;
    } formats[] = {
        {"zq", [](const QString& f) { return QSharedPointer<IArc>(new CBlocked<CArcZq>(f)); },
         [] { return IUnarcPtr(new CUnarcZq); }},
        {"zip", [](const QString& f) { return QSharedPointer<IArc>(new CBlocked<CArcZIP>(f)); },
         [] { return IUnarcPtr(new CUnarcZIP); }},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        // A folder for each format, so that the second run does not find what the first one left.
        const QString folder = P(QString("out-") + format.name);
        const QString target = folder + "/x." + format.name;
        QSharedPointer<IArc> writer = format.writer(folder);
        // Owns the connections below; they end with it at the close of each round.
        QObject context;
        QSharedPointer<CCreationWorker> worker(new CCreationWorker(writer, target, {P("a.txt")}));
        CProgressDlgManager* manager = new CProgressDlgManager(WorkersList{worker}, nullptr);
        // Keeps the progress dialog off the screen; the question box is still shown and is looked
        // for below.
        manager->m_dlg.SetForceHide(true);
        int finished = 0;
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, &context,
                         [&](CProgressDlgManager*) { ++finished; });
        // The question comes while the progress dialog is open: the first
        // message box shown is answered (from a timer, since it runs its own
        // event loop).
        QString header, text;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &context, [&] {
            // The box is created deep inside the run, so the test has no pointer to it and
            // searches the application's top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CZqMessageBox*>(w);
                if (!box || !box->isVisible())
                    continue;
                // Stopped before the click, because a further tick while the box is closing could
                // answer it twice.
                watch.stop();
                header = box->ui.TopLabel->text();
                text = box->ui.MiddleLabel->text();
                // The way must be clear before Retry is clicked. Nothing is left at the path then,
                // neither file nor folder, so the retry succeeds only if the folder is made again.
                QFile::remove(folder);
                ModalDriver::ClickButton(box, "Retry");
                return;
            }
        });
        // Running before the launch, so that a question raised early is not missed.
        watch.start(20);
        ASSERT_EQ(0, manager->LaunchProgress(false));
        // Waits in an event loop, which the watching timer, the box and the finished signal all
        // need.
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished > 0; }, CeilingMs(60000)));
        EXPECT_EQ(S(header), "Can't read or write file");
        // Only the beginning is compared, because the file named at the end differs: a volume for
        // one format, a temporary file for the other.
        EXPECT_TRUE(text.startsWith("Something went wrong and the next file cannot be opened:\r\n")) << S(text);
        EXPECT_EQ(0, worker->m_result);
        // A result of 0 alone would not show that the retried write is whole, so the archive is
        // opened again and the packed file looked up in it. A negative id means not found.
        IUnarcPtr reader = format.reader();
        ASSERT_EQ(0, reader->OpenArc(target));
        ASSERT_EQ(0, reader->GenerateAFS());
        EXPECT_GE(reader->GetListID("a.txt"), 0);
        reader->CloseArc();
        delete manager;
    }
}

// Return counts as consent here because the continue button is the default; Escape and closing the
// window count as refusal.
TEST_F(FrontQuestions, AskProtectionAlertGoesOnOnlyAfterContinue)
{
    const struct
    {
        const char* what;
        std::function<void(QWidget*)> act;
        bool goOn;
    } table[] = {
        {"continue", [](QWidget* d) { ModalDriver::ClickButton(d, "Thanks for the warning, continue"); }, true},
        {"return", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Return); }, true},
        {"cancel", [](QWidget* d) { ModalDriver::ClickButton(d, "Cancel"); }, false},
        {"escape", [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); }, false},
        {"close", [](QWidget* d) { d->close(); }, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        QString header;
        QStringList body;
        ModalDriver::OnNextModal([&](QWidget* d) {
            auto* dlg = static_cast<CEncryptionWarningDlg*>(d);
            header = dlg->ui.lblAction->text();
            // Collected while the dialog is open and compared after it has closed.
            body << dlg->ui.label_1->text() << dlg->ui.label_2->text() << dlg->ui.label_3->text();
            row.act(d);
        });
        EXPECT_EQ(::AskProtectionAlert(nullptr), row.goOn);
        EXPECT_EQ(S(header), "Archive is partially encrypted.");
        EXPECT_EQ(body, (QStringList{"Some files in this archive are NOT password-protected.",
                                     "Those files could have been added or replaced without proper authorization. ",
                                     "They do not have secure icons and will be highlighted with red color."}));
    }
}

// Uses a fake reader, so that no real mixed archive has to be written. The three rows share one
// file and differ in the setting and the answer.
TEST_F(FrontQuestions, APartlyEncryptedArchiveWarnsOnlyWhileTheAlertIsOnAndCancelEndsTheOpenSilently)
{
    QSharedPointer<CFakeArchive> archive(new CFakeArchive);
    archive->encryptionStyle = 2;
    CFakeEntry secret;
    secret.path = "secret.txt";
    secret.data = "s";
    secret.encrypted = true;
    CFakeEntry plain;
    plain.path = "plain.txt";
    plain.data = "p";
    // One encrypted entry beside a plain one is what makes the archive partly encrypted.
    archive->entries = {secret, plain};
    // The listed entries come from the fake archive and not from the content of this file.
    Touch(P("mixed.zq"), "x");
    const QList<IUnarcPtr> previous = CUnarcMan::instance().GetPrototypes();
    ASSERT_TRUE(CUnarcMan::instance().SetPrototypes({MakeFakeReader(archive)}));
    int shown = 0;
    // Takes the place of the real error display and counts its calls; the comma expression counts
    // first and then returns 0.
    const auto previousHook = CErrorHandler::GetInstance().SetShowErrorImplHook(
        [&shown](const QString&, const QString&, bool, bool, const QString&) { return ++shown, 0; });

    const struct
    {
        const char* what;
        bool skipSetting;
        const char* answer; // button to click; null: no dialog expected
        int result;
    } table[] = {
        {"cancelled", false, "Cancel", -9},
        {"continued", false, "Thanks for the warning, continue", 0},
        {"switched off", true, nullptr, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        // Set before the open, which is when the setting is consulted.
        CZqArcSettings::instance().SetUserValue("SkipProtectionAlert", row.skipSetting);
        int dialogs = 0;
        // With the alert switched off no driver is armed, so none is left waiting for some later
        // dialog.
        if (row.answer)
            ModalDriver::OnNextModal([&](QWidget* d) {
                // Adds 1 only if the dialog is the encryption warning; any other dialog leaves the
                // count at 0 and fails the check below.
                dialogs += qobject_cast<CEncryptionWarningDlg*>(d) != nullptr;
                ModalDriver::ClickButton(d, row.answer);
            });
        IUnarcPtr reader;
        const int rc = CUnarcMan::instance().TryOpen(reader, P("mixed.zq"), nullptr, QString(), false);
        EXPECT_EQ(rc, row.result);
        EXPECT_EQ(dialogs, row.answer ? 1 : 0);
        // Hands the result on as a caller would after a failed open. Neither 0 nor -9 may reach
        // the hook.
        CErrorHandler::GetInstance().ShowError(rc, P("mixed.zq"));
        // The counter is never reset, so this covers the rows before as well.
        EXPECT_EQ(shown, 0);
        if (reader)
            reader->CloseArc();
    }
    // The last row leaves the alert switched off. The setting, the error hook and the reader list
    // are all shared by the process and are put back for the tests that follow.
    CZqArcSettings::instance().SetUserValue("SkipProtectionAlert", false);
    CErrorHandler::GetInstance().SetShowErrorImplHook(previousHook);
    CUnarcMan::instance().SetPrototypes(previous);
}
} // namespace
