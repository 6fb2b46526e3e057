#ifndef ZQ_CONSOLE
#include "web/UpdateAvailableDlg.h"

#include <QCoreApplication>

CUpdateAvailableDlg::CUpdateAvailableDlg(const Version& offered, QWidget* parent, const QString& pageUrl)
    // The version text is digits and dots only, so it is quoted safely.
    : CUpdatePageDlg(parent, "CUpdateAvailableDlg", pageUrl, QStringLiteral("setupUpdatePage"),
                     {QStringLiteral("'%1'").arg(SUpdateInfo::Ver2Str(offered))})
{
    setWindowTitle(QCoreApplication::translate("CUpdateAvailableDlg", "Zq update available"));
}
#endif
