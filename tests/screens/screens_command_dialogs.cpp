// Screens of the new-archive dialog, the repack questions, the partial
// encryption warning, the edited-file save question and the open-action
// dialog.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include "ScreenRegistry.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/EncryptionWarningDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "dialogs/RepackDlg.h"
#include "dialogs/RepackProtectedDlg.h"

namespace
{
// Each entry pairs a screen name with a function that builds a dialog, brings it to the state to
// be pictured and returns it. Dialogs that need typed keys or mouse clicks are shown first and
// then driven through their own widgets; others are returned unshown.
const Screens::Registrar newArchive("new-archive", [] {
    auto* dialog = new CArcDlg(nullptr);
    dialog->SetDefaultFileName(QStringLiteral("/home/user/Documents/quarterly reports"), true);
    return dialog;
});

// A password being typed: its note takes the room kept for it.
const Screens::Registrar newArchivePassword("new-archive-password", [] {
    auto* dialog = new CArcDlg(nullptr);
    dialog->SetDefaultFileName(QStringLiteral("/home/user/Documents/quarterly reports"), true);
    dialog->show();
    dialog->ui.cbShowSymbols->setChecked(true);
    QTest::keyClicks(dialog->ui.lePassword, QStringLiteral("Secret"));
    return dialog;
});

const Screens::Registrar newArchiveOptions("new-archive-options", [] {
    auto* dialog = new CArcDlg(nullptr);
    dialog->SetDefaultFileName(QStringLiteral("/home/user/Pictures/holiday photos"), true);
    dialog->show();
    // The extra options are opened by a real click on the button, so the dialog's own handling of
    // it runs before the fields are filled.
    QTest::mouseClick(dialog->ui.btnMoreLessOptions, Qt::LeftButton);
    // Combo box indexes count from zero, so this picks the seventh volume size and the next line
    // the fourth mode.
    dialog->ui.cmbVolumeSize->setCurrentIndex(6);
    dialog->ui.cmbCompressionMode->setCurrentIndex(3);
    QTest::keyClicks(dialog->ui.lePassword, QStringLiteral("Secret-2026"));
    return dialog;
});

const Screens::Registrar repackFormat("repack-format", [] { return new CAskRepackDlg(QStringLiteral("rar"), nullptr); });

const Screens::Registrar repackProtected("repack-protected", [] {
    auto* dialog = new CRepackProtectedDlg(true, nullptr);
    dialog->show();
    QTest::mouseClick(dialog->ui.radioButtonReEncrypt, Qt::LeftButton);
    const QString typed = QString::fromUtf8("pässword");
    dialog->ui.lineEditPassword->setText(typed);
    // In Qt, setText does not emit textEdited, which is kept for typing by the user. It is emitted
    // by hand so that whatever listens for typed text reacts here too.
    emit dialog->ui.lineEditPassword->textEdited(typed);
    return dialog;
});

const Screens::Registrar encryptionWarning("encryption-warning", [] { return new CEncryptionWarningDlg(nullptr); });

const Screens::Registrar editedFileSave("edited-file-save", [] {
    return new CRepackDlg(nullptr, QStringLiteral("/tmp/Zq-1/budget/notes for the meeting.txt"),
                          QStringLiteral("/home/user/Documents/quarterly reports 2026.zq"));
});

const Screens::Registrar openActionCommandLine("open-action-commandline", [] {
    return new COpenActionDlg(QStringLiteral("/home/user/Downloads/holiday photos.zip"), nullptr);
});

// The same at a larger text size; the program's text size comes back when
// the dialog is gone.
const Screens::Registrar openActionCommandLineLargeText("open-action-commandline-large-text", [] {
    const QFont original = QApplication::font();
    QFont larger = original;
    larger.setPointSizeF(original.pointSizeF() * 1.25);
    // Set before the dialog is built, so that it is constructed with the larger font; a 10 point
    // font becomes 12.5.
    QApplication::setFont(larger);
    auto* dialog = new COpenActionDlg(QStringLiteral("/home/user/Downloads/holiday photos.zip"), nullptr);
    // The font is captured by value because this runs when the dialog is destroyed, long after the
    // local variable is gone.
    QObject::connect(dialog, &QObject::destroyed, [original] { QApplication::setFont(original); });
    return dialog;
});

const Screens::Registrar openActionItems("open-action-items", [] {
    auto* dialog = new COpenActionDlg(2, 5, QStringLiteral("/home/user/Downloads/holiday photos.zq"), true, nullptr);
    dialog->show();
    // Rows count from zero, so this makes the fifth entry of the list current.
    dialog->ui.lstChoiseList->setCurrentRow(4);
    return dialog;
});
} // namespace
