/*
 * Passes the base class the page function to call and the downloaded version in single quotes, so
 * the script receives it as text.
 */
#ifndef ZQ_CONSOLE
#include "web/UpdateDownloadedDlg.h"

#include <QCoreApplication>

CUpdateDownloadedDlg::CUpdateDownloadedDlg(const Version& downloaded, QWidget* parent, const QString& pageUrl)
    : CUpdatePageDlg(parent, "CUpdateDownloadedDlg", pageUrl, QStringLiteral("setupUpdatePage"),
                     {QStringLiteral("'%1'").arg(SUpdateInfo::Ver2Str(downloaded))})
{
    setWindowTitle(QCoreApplication::translate("CUpdateDownloadedDlg", "Zq update downloaded"));
}
#endif
