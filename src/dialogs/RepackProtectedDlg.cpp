/*
 * Offers four ways to protect added files and ties the password field, its note and Ok to the
 * chosen one. The radio buttons carry the PassMode values as group ids, so the checked id is the
 * answer. A change of mode goes through OnButtonClicked() and typing through OnPassEdited(); both
 * decide whether Ok is enabled. The constructor calls the first of them itself to set up the
 * starting mode.
 */
#include "dialogs/RepackProtectedDlg.h"

#include <QButtonGroup>

#include "dialogs/DialogFit.h"
#include "dialogs/PasswordNotes.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/Tools.h"

CRepackProtectedDlg::CRepackProtectedDlg(bool useOldOffered, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_group(new QButtonGroup(this))
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    m_group->setExclusive(true);
    m_group->addButton(ui.radioButtonUseOld, UseOld);
    m_group->addButton(ui.radioButtonReEncrypt, ReEncrypt);
    m_group->addButton(ui.radioButtonAddOwn, AddOwn);
    m_group->addButton(ui.radioButtonSkip, Skip);

    m_validLine = PasswordNotes::Valid(tr("Password characters are accepted"));
    m_invalidLine = PasswordNotes::Invalid(tr("Incorrect password, only Latin symbols are acceptable"));
    m_emptyLine = PasswordNotes::Invalid(tr("Password cannot be empty"));
    ui.labelPasswordInfo->setText(m_emptyLine);

    QAbstractButton* first = ui.radioButtonUseOld;
    if (!useOldOffered) {
        ui.radioButtonUseOld->setEnabled(false);
        first = ui.radioButtonReEncrypt;
    }
    // setChecked() does not emit buttonClicked, so the handler is called directly to bring the
    // field and Ok in line with the starting mode.
    first->setChecked(true);
    OnButtonClicked(first);

    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CRepackProtectedDlg::OnButtonClicked);
    connect(ui.lineEditPassword, &QLineEdit::textEdited, this, &CRepackProtectedDlg::OnPassEdited);
    connect(ui.checkBoxShowPass, &QCheckBox::stateChanged, this, &CRepackProtectedDlg::OnCheckBoxClicked);

    SizeToContents(this);
    setWindowTitle(ProgramWindowTitle());
}

int CRepackProtectedDlg::GetPassMode() const
{
    const int id = m_group->checkedId();
    // checkedId() is -1 when no button is checked, which counts as Skip.
    return id < 0 ? Skip : id;
}

QString CRepackProtectedDlg::GetPass() const
{
    // Switching modes does not clear the field, so text typed for mode 1 is still returned after a
    // change to mode 3; read the mode first.
    return ui.lineEditPassword->text();
}

bool CRepackProtectedDlg::NeedCheckPass() const
{
    // A password typed in plain view needs no second entry. Only the box's state at the time of
    // the call counts.
    return !ui.checkBoxShowPass->isChecked();
}

void CRepackProtectedDlg::OnButtonClicked(QAbstractButton* button)
{
    const bool hide = button == ui.radioButtonUseOld || button == ui.radioButtonSkip;
    if (hide) {
        ui.labelPasswordInfo->setEnabled(false);
        ui.labelPasswordInfo->setText(QString());
        ui.labelAdd->setEnabled(false);
        ui.lineEditPassword->setEnabled(false);
        ui.checkBoxShowPass->setEnabled(false);
        // These two modes need no password, so Ok is enabled whatever the field holds.
        ui.buttonOk->setEnabled(true);
        return;
    }
    ui.labelAdd->setEnabled(true);
    ui.lineEditPassword->setEnabled(true);
    ui.checkBoxShowPass->setEnabled(true);
    ui.labelPasswordInfo->setEnabled(true);
    OnPassEdited();
    const QString text = ui.lineEditPassword->text();
    // Set again because OnPassEdited() returns early while the field is not visible. When the
    // constructor starts in ReEncrypt, the empty field disables Ok here, and the note keeps its
    // "cannot be empty" text.
    ui.buttonOk->setEnabled(!text.isEmpty() && IsValidZipPass(text));
}

void CRepackProtectedDlg::OnPassEdited()
{
    // Before the dialog is shown the status line keeps what the constructor
    // put there.
    if (!ui.lineEditPassword->isVisible())
        return;
    const QString text = ui.lineEditPassword->text();
    if (text.isEmpty()) {
        ui.labelPasswordInfo->setText(m_emptyLine);
        ui.buttonOk->setEnabled(false);
        return;
    }
    // By the 32..126 rule "ab 1" passes, while "é" (233) brings up the red note and disables Ok.
    const bool valid = IsValidZipPass(text);
    ui.labelPasswordInfo->setText(valid ? m_validLine : m_invalidLine);
    ui.buttonOk->setEnabled(valid);
    ui.labelPasswordInfo->setVisible(true);
}

void CRepackProtectedDlg::OnCheckBoxClicked(int state)
{
    ui.lineEditPassword->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}
