// The new-archive dialog as a user fills it in: typed and chosen volume
// sizes, the path field's extension and default-name rules, the format
// buttons, password checks and confirmation, the state shown after every
// change of name, format and password, the existing-archive question,
// and what the writer carries after Start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/ZqResources.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "operations/ProgressEmiter.h"
#include "support/ModalDriver.h"
#include "support/ScriptedQuestions.h"

#include "DialogsKit.h"

namespace
{
class ArcDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        ASSERT_TRUE(dir.isValid());
        // The scripted answers and the record of questions are static, so what an earlier test
        // left must be cleared.
        ScriptedQuestions::Reset();
        // The current folder belongs to the whole process. It is remembered here and put back in
        // TearDown, which runs before the member dir is destroyed and its folder removed.
        previousCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previousCurrent); }
    QString P(const QString& name) const { return dir.path() + "/" + name; }

    // A shown dialog preset with dir/<name>, as the command line presets it.
    std::unique_ptr<CArcDlg> Open(const QString& name = "backup")
    {
        // The dialog is shown rather than run with exec(), so control returns to the test, which
        // can then drive the widgets step by step and read result() and Writer() after Start.
        std::unique_ptr<CArcDlg> d(new CArcDlg(nullptr));
        d->SetDefaultFileName(P(name), true);
        d->show();
        return d;
    }

    // Replaces the path field's text as typing does, then leaves the field.
    static void TypePath(CArcDlg& d, const QString& text, bool finish = true)
    {
        // Emptying the field first removes the proposed path, so the keys typed next make up the
        // whole text.
        d.ui.leTargetPath->clear();
        QTest::keyClicks(d.ui.leTargetPath, text);
        // Typing alone does not finish the edit, so the signal is sent by hand. With finish false
        // the text stays as typed, which lets a test look at the state before the extension and
        // default-name rules are applied.
        if (finish)
            emit d.ui.leTargetPath->editingFinished();
    }

    // Qt delivers no click to a disabled button, so calling this while Start is disabled must
    // leave the dialog open and without a writer.
    static void Start(CArcDlg& d) { QTest::mouseClick(d.ui.btnStart, Qt::LeftButton); }

    QTemporaryDir dir;
    QString previousCurrent;
};

TEST_F(ArcDlg, OpensWithZqSmartNoSplittingAndTheBaseNameSelected)
{
    // The dot in the name is deliberate: "final" must not be taken for an extension. The text
    // becomes report.final.zq, and the selection covers everything but the added .zq, so typing
    // replaces the whole base name.
    auto d = Open("report.final");
    EXPECT_EQ(d->ui.leTargetPath->text(), P("report.final.zq"));
    EXPECT_EQ(S(d->ui.leTargetPath->selectedText()), "report.final");
    EXPECT_TRUE(d->ui.rbFormatZq->isChecked());
    EXPECT_EQ(d->GetCurrentPIDX(), 0);
    EXPECT_EQ(S(d->ui.cmbCompressionMode->currentText()), "Smart");
    EXPECT_EQ(d->ui.cmbVolumeSize->count(), Const::VolumeCount);
    // The entry for no splitting is a single space, not an empty text.
    EXPECT_EQ(S(d->ui.cmbVolumeSize->currentText()), " ");
    // isHidden() tells whether the band itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(d->ui.frmOptional->isHidden());
    EXPECT_EQ(S(d->windowTitle()), "New archive parameters");
    EXPECT_TRUE(d->ui.btnStart->isEnabled());

    // A parent window does not change the title.
    QWidget parent;
    CArcDlg child(&parent);
    EXPECT_EQ(S(child.windowTitle()), "New archive parameters");
}

TEST_F(ArcDlg, TypedAndChosenVolumeSizes)
{
    const struct
    {
        // A number without a unit counts bytes, and KB is accepted in either case, with or without
        // the space. 65536 is the smallest size accepted here and 65535 is refused; "64 K" is
        // refused because of its unit. Preset 0 gives 0, which means no splitting.
        const char* typed; // null: choose the preset below from the list
        int preset;
        // The last sizes need 64 bits: preset 12 is 8960 * 1024 * 1024 = 9395240960, more than a
        // 32-bit integer holds.
        qint64 bytes; // -1: refused with the warning box
    } table[] = {
        {"64 KB", 0, 65536},
        {"64kb", 0, 65536},
        {"65536", 0, 65536},
        {"16 MB", 0, 16 * 1024 * 1024},
        {"65535", 0, -1},
        {"1 KB", 0, -1},
        {"abc", 0, -1},
        {"64 K", 0, -1},
        {nullptr, 2, 25165824},
        {nullptr, 5, 100431872},
        {nullptr, 12, 9395240960LL},
        {nullptr, 0, 0},
    };
    for (const auto& row : table) {
        // The typed pointer is null in the rows that choose a preset, so their trace uses the
        // preset's label instead.
        SCOPED_TRACE(row.typed ? row.typed : Const::Volumes[row.preset].label);
        auto d = Open();
        if (row.typed)
            d->ui.cmbVolumeSize->setEditText(row.typed);
        else
            d->ui.cmbVolumeSize->setCurrentIndex(row.preset);
        QString warning;
        // The warning box blocks inside the click on Start, so the handler that reads and
        // dismisses it has to be in place beforehand. The rows with a valid size expect no box and
        // install none.
        if (row.bytes < 0)
            ModalDriver::OnNextModal([&](QWidget* box) {
                warning = static_cast<QMessageBox*>(box)->text();
                ModalDriver::ClickButton(box, "OK");
            });
        Start(*d);
        if (row.bytes < 0) {
            EXPECT_EQ(S(warning),
                      "Invalid size.\nNote: volume size should be an integer\nbetween 64kb and 10^20 - 1 bytes.");
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->Writer().isNull());
            // The refused text stays in the field for the user to correct.
            EXPECT_EQ(S(d->ui.cmbVolumeSize->currentText()), row.typed);
            continue;
        }
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // The writer is held by a base type, so the cast both proves that Zq was chosen and gives
        // access to the volume size.
        auto* zq = dynamic_cast<CArcZq*>(d->Writer().data());
        ASSERT_NE(zq, nullptr);
        EXPECT_EQ(zq->GetVolumeSize(), row.bytes);
    }
}

TEST_F(ArcDlg, PathFieldExtensionsAndDefaultName)
{
    ASSERT_TRUE(QDir().mkpath(P("dir")));
    const struct
    {
        // The finished name gets .zq unless it ends in .zip: "x.txt" keeps its extension and
        // becomes x.txt.zq, while the upper-case "x.ZIP" has its extension replaced. Where no base
        // name is left, as in "dir/" and ".zq", the default name is filled in. White space is
        // trimmed at the ends and each inner run becomes one space.
        const char* typed;
        // Whether ZIP is checked before the field is left. Of these rows "x.zip" alone switches
        // the format while it is being typed.
        bool zipWhileTyping;
        const char* finished;
    } table[] = {
        {"x.zip", true, "x.zip"},
        {"x.ZIP", false, "x.zq"},
        {"x.txt", false, "x.txt.zq"},
        {"x.zq", false, "x.zq"},
        {"x", false, "x.zq"},
        {"dir/", false, "dir/archive.zq"},
        {".zq", false, "archive.zq"},
        {"  my   notes  ", false, "my notes.zq"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        std::unique_ptr<CArcDlg> d(new CArcDlg(nullptr));
        // A name without a folder: it is the default folder, the default name is "archive".
        d->SetDefaultFileName("base", true);
        d->show();
        // The edit is left unfinished so that the format button can be read between the typing and
        // the clean-up that editingFinished triggers.
        TypePath(*d, row.typed, false);
        EXPECT_EQ(d->ui.rbFormatZip->isChecked(), row.zipWhileTyping);
        emit d->ui.leTargetPath->editingFinished();
        EXPECT_EQ(S(d->ui.leTargetPath->text()), row.finished);
    }
}

TEST_F(ArcDlg, FormatButtonsSwapTheExtensionAndZipDisablesTheZqOptions)
{
    auto d = Open("a");
    // Any entry but the first would do: the test needs a choice whose loss can be seen when ZIP
    // resets the list to 0.
    d->ui.cmbVolumeSize->setCurrentIndex(3);
    QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
    EXPECT_EQ(d->ui.leTargetPath->text(), P("a.zip"));
    EXPECT_FALSE(d->ui.cmbVolumeSize->isEnabled());
    EXPECT_FALSE(d->ui.cmbCompressionMode->isEnabled());
    EXPECT_EQ(d->ui.cmbVolumeSize->currentIndex(), 0);
    QTest::mouseClick(d->ui.rbFormatZq, Qt::LeftButton);
    EXPECT_EQ(d->ui.leTargetPath->text(), P("a.zq"));
    EXPECT_TRUE(d->ui.cmbVolumeSize->isEnabled());
    EXPECT_EQ(d->ui.cmbVolumeSize->currentIndex(), 0); // the earlier choice is not restored

    // Upper-case format extensions are replaced as well; others are kept.
    TypePath(*d, P("b.ZQ"), false);
    QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
    EXPECT_EQ(d->ui.leTargetPath->text(), P("b.zip"));
    TypePath(*d, P("c.tar"), false);
    QTest::mouseClick(d->ui.rbFormatZq, Qt::LeftButton);
    EXPECT_EQ(d->ui.leTargetPath->text(), P("c.tar.zq"));

    // SetPIDX, as the command line presets the format.
    d->SetPIDX(1);
    EXPECT_TRUE(d->ui.rbFormatZip->isChecked());
    EXPECT_FALSE(d->ui.rbFormatZq->isChecked());
    // One extension is swapped, not all of them: c.tar.zq becomes c.tar.zip and .tar stays part of
    // the name.
    EXPECT_EQ(d->ui.leTargetPath->text(), P("c.tar.zip"));
}

TEST_F(ArcDlg, ZipStartGivesAZipWriterWithTheRelativeTextAndAsksNothingAboutAnExistingFile)
{
    QFile existing(P("old.zip"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    auto d = Open();
    QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
    // The process's current folder and the proposal's folder are both the temporary one here, so
    // this name means the existing file whichever of the two it is resolved against.
    TypePath(*d, "old.zip");
    Start(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_NE(dynamic_cast<CArcZIP*>(d->Writer().data()), nullptr);
    // For ZIP the target is the text as typed, still relative. For Zq the tests below expect a
    // full path, so code that uses TargetPath() has to cope with both forms.
    EXPECT_EQ(S(d->TargetPath()), "old.zip");
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
}

TEST_F(ArcDlg, AnExistingZqTargetIsAskedAboutAndCancelKeepsTheDialogOpen)
{
    QFile existing(P("old.zq"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The content serves as a mark: it is read back at the end to prove that choosing Replace left
    // the file alone.
    existing.write("keep");
    existing.close();

    auto d = Open();
    TypePath(*d, "old.zq");
    // The question is asked during the click on Start, so its answer has to be queued before that.
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    Start(*d);
    // Cancel creates no writer and does not close the dialog, which is why the same dialog can be
    // started a second time below.
    EXPECT_TRUE(d->Writer().isNull());
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(S(ScriptedQuestions::Asked().at(0).function), "AskToReplaceArchive");

    ScriptedQuestions::Reset();
    // The Replace answer carries a path along with the choice, and this path is what TargetPath()
    // must return afterwards.
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE, P("old.zq"));
    Start(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->TargetPath(), P("old.zq"));
    ASSERT_FALSE(d->Writer().isNull());
    // Replace chooses; the dialog deletes nothing.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

TEST_F(ArcDlg, ARelativeZqNameIsTakenInTheProposedFolderNotTheProcesss)
{
    // The proposal's folder is not the process's current folder: another
    // window may have moved that elsewhere.
    ASSERT_TRUE(QDir().mkpath(P("sub")));
    // The file exists in sub but not in the process's current folder, so that a question is asked
    // at all already shows which folder was searched.
    QFile existing(P("sub/old.zq"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    auto d = Open("sub/backup");
    TypePath(*d, "old.zq");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    Start(*d);
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(ScriptedQuestions::Asked().at(0).subject, P("sub/old.zq"));
    EXPECT_TRUE(d->isVisible());

    // No file of this name exists, so Start must be accepted without a question and no answer is
    // queued for it.
    TypePath(*d, "new.zq");
    Start(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->TargetPath(), P("sub/new.zq"));
    // Nothing may appear under this name in the process's current folder either.
    EXPECT_FALSE(QFileInfo::exists(P("new.zq")));
}

TEST_F(ArcDlg, AHomeFolderPathGoesToTheHomeFolderNotToAFolderNamedTilde)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Puts HOME back in its destructor, so the variable is also restored when an ASSERT leaves the
    // test early.
    struct HomeGuard
    {
        QByteArray previous = qgetenv("HOME");
        ~HomeGuard() { qputenv("HOME", previous); }
    } guard;
    // This must follow the guard's construction, because the guard copies the old value at that
    // moment.
    qputenv("HOME", QFile::encodeName(home.path()));
    const struct
    {
        // The proposal lies in sub, so names that do not begin with "~/" end up there: a lone "~"
        // is an ordinary file name and becomes sub/~.zq. Neither sub nor deep is created in this
        // test, and the dialog accepts the paths all the same.
        const char* typed;
        bool zip;
        QString target;
    } table[] = {
        {"~/saved.zq", false, home.path() + "/saved.zq"},
        {"~/deep/saved.zip", true, home.path() + "/deep/saved.zip"},
        {"~/notes", false, home.path() + "/notes.zq"},
        // Only a leading "~/" is the home folder: the rest are names.
        {"~", false, P("sub/~.zq")},
        {"a~/b.zq", false, P("sub/a~/b.zq")},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        auto d = Open("sub/backup");
        TypePath(*d, row.typed);
        Start(*d);
        ASSERT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->GetCurrentPIDX(), row.zip ? 1 : 0);
        // absoluteFilePath() leaves a full path unchanged and resolves a relative one against sub,
        // so one comparison serves both forms that TargetPath() may return. cleanPath() removes
        // differences in spelling, such as doubled separators.
        EXPECT_EQ(S(QDir::cleanPath(QDir(P("sub")).absoluteFilePath(d->TargetPath()))), S(row.target));
    }
}

TEST_F(ArcDlg, MethodAndPasswordReachTheWriter)
{
    auto d = Open();
    // The constant is used as the list index, so the order of the list's entries has to match the
    // values of the method constants. A reordered list would hand the writer a different method,
    // which the GetMethod() check below would show.
    d->ui.cmbCompressionMode->setCurrentIndex(CM_ULTRA);
    d->ui.cbShowSymbols->setChecked(true);
    ModalDriver::TypeText(d->ui.lePassword, QString::fromUtf8("s3cret é")); // Zq takes any characters
    EXPECT_TRUE(d->ui.btnStart->isEnabled());
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Password characters are accepted"));
    Start(*d); // shown symbols: no confirmation
    EXPECT_EQ(d->result(), QDialog::Accepted);
    auto* zq = dynamic_cast<CArcZq*>(d->Writer().data());
    ASSERT_NE(zq, nullptr);
    EXPECT_EQ(zq->GetMethod(), CM_ULTRA);
    // The writer gets the password through its emitter, with the space and the accented letter
    // intact.
    EXPECT_EQ(zq->m_Emiter->m_password, QString::fromUtf8("s3cret é"));
}

TEST_F(ArcDlg, AHiddenPasswordIsConfirmedFirst)
{
    auto d = Open();
    // The box for showing symbols is left alone here, unlike in the test above, so the password
    // stays hidden and Start must ask for it again.
    QTest::keyClicks(d->ui.lePassword, "secret");
    ModalDriver::OnNextModal([](QWidget* v) { ModalDriver::ClickButton(v, "Cancel"); });
    Start(*d);
    // Cancelling the confirmation returns to the open dialog, with no writer made and the password
    // still in its field for the second try.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Writer().isNull());

    ModalDriver::OnNextModal([](QWidget* v) {
        // The cast relies on the next modal window being the confirmation dialog.
        QTest::keyClicks(static_cast<CPasswordVerifyDlg*>(v)->ui.lePassword, "secret");
        ModalDriver::ClickButton(v, "OK");
    });
    Start(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_FALSE(d->Writer().isNull());
    EXPECT_EQ(S(d->Writer()->m_Emiter->m_password), "secret");
}

TEST_F(ArcDlg, AZipPasswordOutsideLatinKeepsStartDisabled)
{
    auto d = Open();
    QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
    d->ui.cbShowSymbols->setChecked(true);
    // This letter is part of Latin-1 and still refused, so the rule for ZIP passwords is narrower
    // than that character set.
    ModalDriver::TypeText(d->ui.lePassword, QString::fromUtf8("é"));
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Incorrect password, only Latin symbols are acceptable"));

    // An edit of the path does not make the password acceptable.
    TypePath(*d, "photos.zip", false);
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Incorrect password"));
    Start(*d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Writer().isNull());

    // Switching to Zq makes the same password acceptable.
    QTest::mouseClick(d->ui.rbFormatZq, Qt::LeftButton);
    EXPECT_TRUE(d->ui.btnStart->isEnabled());
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Password characters are accepted"));
}

// The password's note does not change the dialog's size: Start stays where
// it was when the first characters are typed, or a note changes.
TEST_F(ArcDlg, ThePasswordNoteMovesNothing)
{
    // The same text gives a different note in each format: "pé" is accepted for Zq and refused for
    // ZIP, so the size is checked with both notes.
    for (bool zip : {false, true}) {
        SCOPED_TRACE(zip);
        auto d = Open();
        if (zip)
            QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
        d->ui.cbShowSymbols->setChecked(true);
        // The geometry is meaningful once the window is exposed and its pending layout events have
        // been handled. Read earlier, the size could still change for reasons that have nothing to
        // do with the note.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        QCoreApplication::processEvents();
        const QSize size = d->size();
        // The position is taken relative to the dialog, so a window manager that moves the whole
        // window does not disturb the comparison.
        const QPoint start = d->ui.btnStart->mapTo(d.get(), QPoint(0, 0));
        ModalDriver::TypeText(d->ui.lePassword, QString::fromUtf8("pé"));
        QCoreApplication::processEvents();
        // Without a visible note the equal sizes below would prove nothing.
        EXPECT_TRUE(d->ui.lblPassInfo->isVisible());
        EXPECT_EQ(size, d->size());
        EXPECT_EQ(start, d->ui.btnStart->mapTo(d.get(), QPoint(0, 0)));
    }
}

// After every change of the name, the format or the password the dialog
// shows what the three make together: the format's picture, the note on
// the password and whether Start may be pressed.
TEST_F(ArcDlg, TheStateFollowsEveryChangeOfNameFormatAndPassword)
{
    // The expected picture is scaled with the size and mode the dialog's icon has to match,
    // because the images are compared pixel by pixel.
    auto expected = [](const char* icon) {
        return QPixmap(QLatin1String(icon))
            .scaled(QSize(32, 32), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    const QImage zqPicture = expected(":/ZqARC/Resources/ZqIcon.ico");
    const QImage zipPicture = expected(":/ZqARC/Resources/ZIPIcon.ico");
    // This also catches resources that did not load: two null images compare equal, and the
    // picture checks below could then pass without any picture.
    ASSERT_NE(zqPicture, zipPicture);
    auto picture = [](CArcDlg& d) { return d.ui.lblFormatTypeIcon->pixmap(Qt::ReturnByValue).toImage(); };
    auto d = Open();
    EXPECT_EQ(picture(*d), zqPicture);
    d->ui.cbShowSymbols->setChecked(true);
    // A password that Zq accepts and ZIP refuses, so a change of format alone has to turn Start
    // off.
    ModalDriver::TypeText(d->ui.lePassword, QString::fromUtf8("пароль"));
    EXPECT_TRUE(d->ui.btnStart->isEnabled());
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Password characters are accepted"));

    // Typing a ZIP name checks ZIP and judges the password for ZIP at once.
    TypePath(*d, "x.zip", false);
    EXPECT_TRUE(d->ui.rbFormatZip->isChecked());
    EXPECT_EQ(picture(*d), zipPicture);
    EXPECT_TRUE(d->ui.lblPassInfo->text().contains("Incorrect password"));
    EXPECT_FALSE(d->ui.btnStart->isEnabled());

    // A Latin password is fine for ZIP; a bad name still keeps Start off,
    // and a later password edit does not turn it on.
    d->ui.lePassword->clear();
    ModalDriver::TypeText(d->ui.lePassword, "secret");
    EXPECT_TRUE(d->ui.btnStart->isEnabled());
    // The asterisk makes the name invalid while the .zip ending keeps the format, so the name is
    // what turns Start off here.
    TypePath(*d, "a*b.zip", false);
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    ModalDriver::TypeText(d->ui.lePassword, "1");
    EXPECT_FALSE(d->ui.btnStart->isEnabled());

    // Back to a Zq name: the Zq picture and Start again.
    TypePath(*d, "x.zq", false);
    EXPECT_TRUE(d->ui.rbFormatZq->isChecked());
    EXPECT_EQ(picture(*d), zqPicture);
    EXPECT_TRUE(d->ui.btnStart->isEnabled());
}

TEST_F(ArcDlg, StartJudgesTheNameAgainAfterALaterEditEnabledIt)
{
    auto d = Open();
    TypePath(*d, "a*b", false);
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    // Neither a password edit nor a format change enables Start for it.
    QTest::keyClicks(d->ui.lePassword, "x");
    QTest::keyClick(d->ui.lePassword, Qt::Key_Backspace);
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    QTest::mouseClick(d->ui.rbFormatZip, Qt::LeftButton);
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    // Return in the path field reaches Start all the same; it refuses.
    QTest::keyClick(d->ui.leTargetPath, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Writer().isNull());
    EXPECT_FALSE(d->ui.btnStart->isEnabled());
    // The format was switched on the way, so both possible extensions are checked.
    EXPECT_FALSE(QFile::exists(P("a*b.zip")));
    EXPECT_FALSE(QFile::exists(P("a*b.zq")));
}

TEST_F(ArcDlg, ExitEscapeAndCloseRejectWithoutAWriter)
{
    const std::function<void(QWidget*)> declines[] = {
        [](QWidget* d) { ModalDriver::ClickButton(d, "Exit"); },
        [](QWidget* d) { ModalDriver::PressKey(d, Qt::Key_Escape); },
        [](QWidget* d) { d->close(); },
    };
    // Each way gets a fresh dialog, since exec() ends with the first decline.
    for (const auto& decline : declines) {
        CArcDlg d(nullptr);
        d.SetDefaultFileName(P("x"), true);
        // The preset name is valid and could be started at once, so the rejection comes from the
        // decline itself.
        ModalDriver::OnNextModal(decline);
        EXPECT_EQ(d.exec(), QDialog::Rejected);
        EXPECT_TRUE(d.Writer().isNull());
    }
}

TEST_F(ArcDlg, ReturnInThePathFieldStarts)
{
    CArcDlg d(nullptr);
    d.SetDefaultFileName(P("x"), true);
    // The handler runs inside exec()'s event loop, and the key press has to end that loop by
    // accepting the dialog. No file x.zq exists, so no question comes between.
    ModalDriver::OnNextModal([](QWidget* w) {
        auto* dlg = static_cast<CArcDlg*>(w);
        dlg->ui.leTargetPath->setFocus();
        QTest::keyClick(dlg->ui.leTargetPath, Qt::Key_Return);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.TargetPath(), P("x.zq"));
}

TEST_F(ArcDlg, MoreOptionsTogglesTheOptionsBand)
{
    auto d = Open();
    QTest::mouseClick(d->ui.btnMoreLessOptions, Qt::LeftButton);
    EXPECT_FALSE(d->ui.frmOptional->isHidden());
    EXPECT_EQ(S(d->ui.btnMoreLessOptions->text()), "Less options");
    // The caption of the focused method list takes the highlight colour.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(d->ui.cmbCompressionMode, &in);
    // The colour is read from the active palette group, the one the caption must use even if the
    // window is inactive during the test.
    const QColor c = d->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(d->ui.lblCompressionMode->styleSheet(),
              QString("QLabel { color: rgb(%1,%2,%3) }").arg(c.red()).arg(c.green()).arg(c.blue()));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(d->ui.cmbCompressionMode, &out);
    EXPECT_TRUE(d->ui.lblCompressionMode->styleSheet().isEmpty());
    QTest::mouseClick(d->ui.btnMoreLessOptions, Qt::LeftButton);
    EXPECT_TRUE(d->ui.frmOptional->isHidden());
    EXPECT_EQ(S(d->ui.btnMoreLessOptions->text()), "More options");
}
} // namespace
