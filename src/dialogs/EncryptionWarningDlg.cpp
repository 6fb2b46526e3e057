#include "dialogs/EncryptionWarningDlg.h"

CEncryptionWarningDlg::CEncryptionWarningDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    adjustSize();
    setFixedSize(size());
}
