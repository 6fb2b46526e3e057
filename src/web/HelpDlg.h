#pragma once
// CHelpDlg: the help pages in a web dialog, optionally opening one topic
// after every successful load. Loads only the compiled-in pages.
//
// Contract: GUI thread; the opener creates it on its own stack and runs
// exec(). Closed by the window, Escape or a page's onClose().
#include <QDialog>

#include "web/WebDialogBase.h"

class QHBoxLayout;
class QWebView;

class CHelpDlg : public QDialog, public CWebDialogBase
{
    Q_OBJECT

public:
    enum EHelpNavigationOption
    {
        NoTopic = -1,
        PasswordTopic = 0
    };

    CHelpDlg(QWidget& parent, EHelpNavigationOption option);

    QWebView* view() const { return webView; }
    EHelpNavigationOption navigation() const { return navigationOption; }

protected:
    void OnMainButtonClickedImpl() override {}
    void OnCloseImpl() override { done(0); }
    void OnLoadFinishedImpl(bool ok) override;

private:
    QHBoxLayout* horizontalLayout;
    QWebView* webView;
    EHelpNavigationOption navigationOption;
};
