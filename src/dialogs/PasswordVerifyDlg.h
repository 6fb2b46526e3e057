#pragma once
// Asks for a new archive password a second time before an archive is
// encrypted with it, and warns that the password will be needed later.
//
// Contract: main thread only. Build on the stack with the expected password,
// run exec() (blocks): Accepted (1) only when the typed text equals it
// exactly (letter case and blanks count); Rejected (0) after Cancel, Escape
// or closing the window. A mismatch keeps the dialog open with the field
// emptied and the red line shown; attempts are unlimited. No text is handed
// back: the caller keeps its own copy of the password.
#include <QDialog>
#include <QString>

#include "ui_PasswordVerifyDlg.h"

class CPasswordVerifyDlg : public QDialog
{
    Q_OBJECT

public:
    CPasswordVerifyDlg(const QString& password, QWidget* parent);

    Ui_PasswordVerifyDlg ui;

public slots:
    void accept() override;
    void onTextChanged(QString newText);

private:
    QString m_password;
};
