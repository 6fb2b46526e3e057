#ifndef ZQ_CONSOLE
#pragma once
// CUpdateDownloadedDlg: asks at start-up whether a downloaded update is to
// be installed now, on the compiled-in page misc/update_install.html.
// exec(): 0x4000 when the page's "Update now" button was pressed, 0
// otherwise (closed, Escape, page not loaded).
//
// Contract: GUI thread; see CUpdatePageDlg.
#include "web/UpdateInfo.h"
#include "web/UpdatePageDlg.h"

class CUpdateDownloadedDlg : public CUpdatePageDlg
{
    Q_OBJECT
public:
    CUpdateDownloadedDlg(const Version& downloaded, QWidget* parent,
                         const QString& pageUrl = PageUrl(QStringLiteral("update_install.html")));
};
#endif
