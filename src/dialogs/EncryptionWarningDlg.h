#pragma once
// Warns that an archive being opened is only partly password-protected: its
// unencrypted entries could have been added or replaced by someone without
// the password. Continue opens the archive, Cancel does not. The dialog
// cannot switch itself off; the "SkipProtectionAlert" setting does.
//
// Contract: main thread only. Build on the stack, run exec() (blocks):
// Accepted (1) after "Thanks for the warning, continue" or Enter; Rejected (0)
// after Cancel, Escape or closing the window.
#include <QDialog>

#include "ui_EncryptionWarningDlg.h"

class CEncryptionWarningDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CEncryptionWarningDlg(QWidget* parent);

    Ui_CEncryptionWarningDlg ui;
};
