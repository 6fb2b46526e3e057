/*
 * Overrides accept() so that the dialog closes as accepted only on an exact match.
 */
#include "dialogs/PasswordVerifyDlg.h"

CPasswordVerifyDlg::CPasswordVerifyDlg(const QString& password, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_password(password)
{
    ui.setupUi(this);
    ui.labelError->hide();
    connect(ui.lePassword, &QLineEdit::textChanged, this, &CPasswordVerifyDlg::onTextChanged);
}

void CPasswordVerifyDlg::onTextChanged(QString newText)
{
    ui.btnOK->setEnabled(!newText.isEmpty());
}

void CPasswordVerifyDlg::accept()
{
    if (ui.lePassword->text() == m_password) {
        done(QDialog::Accepted);
        return;
    }
    // Clearing emits textChanged, so onTextChanged() also disables OK until something is typed;
    // textEdited would not fire here.
    ui.lePassword->clear();
    ui.lePassword->setFocus(Qt::OtherFocusReason);
    ui.labelError->show();
}
