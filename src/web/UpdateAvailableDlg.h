#ifndef ZQ_CONSOLE
#pragma once
// CUpdateAvailableDlg: offers a newer version for download in the
// background, on the compiled-in page misc/update_download.html, which shows
// the offered version. exec(): 0x4000 when the page's "Download in
// background" button was pressed, 0 otherwise (closed, Escape, page not
// loaded).
//
// Contract: GUI thread; see CUpdatePageDlg.
#include "web/UpdateInfo.h"
#include "web/UpdatePageDlg.h"

class CUpdateAvailableDlg : public CUpdatePageDlg
{
    Q_OBJECT
public:
    explicit CUpdateAvailableDlg(const Version& offered, QWidget* parent,
                                 const QString& pageUrl = PageUrl(QStringLiteral("update_download.html")));
};
#endif
