#ifndef ZQ_CONSOLE
#include "web/UpdateUnavailableDlg.h"

CUpdateUnavailableDlg::CUpdateUnavailableDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    ui.setupUi(this);
    setWindowTitle(QStringLiteral(" "));
}
#endif
