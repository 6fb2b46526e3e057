/*
 * Sizes the form to its contents first, then freezes that size against resizing.
 */
#include "dialogs/EncryptionWarningDlg.h"

#include "dialogs/DialogFit.h"

CEncryptionWarningDlg::CEncryptionWarningDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    SizeToContents(this);
    setFixedSize(size());
}
