#pragma once
// The password question for an encrypted archive. It only collects the text:
// the caller checks it and, when it is wrong, asks again with a new dialog
// built in the wrong-password state.
//
// Contract: main thread only. Build on the stack, run exec() (blocks):
// Accepted (1) after OK, then `password` holds the typed text, never empty
// (OK is enabled only while the field is not empty); Rejected (0) after
// Cancel, Escape or closing the window, `password` stays empty. Building the
// dialog may hand usage requests to the statistics sender, which sends
// nothing without the user's agreement and never waits for a reply.
#include <QDialog>
#include <QString>

#include "ui_PasswordDlg.h"

class CPasswordDlg : public QDialog
{
    Q_OBJECT

public:
    // archiveName: the archive's file name, shown shortened (whole in the
    // title of a parentless dialog); an empty inArchiveName hides its line.
    CPasswordDlg(QWidget* parent, const QString& archiveName, bool wrongPassword, const QString& inArchiveName);

    // The accepted password; read after an accepted exec().
    QString password;

    Ui_PasswordDlg ui;

private slots:
    void OkButtonClick();
    void CancelButtonClick();
    void CheckBoxClick(int curentState);
    void OnHelpLinkClick();
    void OnEditPass(QString newPass);
};
