#pragma once
// CWelcomeDlg: the first-start pages in a web dialog. A dialog created while
// the program is still in English opens on the language choice once; every
// other load opens the information section. A language chosen on the page
// reloads the dialog in that language. Loads only the compiled-in pages.
//
// Contract: GUI thread; the opener creates it on its own stack and runs
// exec().
#include <QDialog>

#include "web/WebDialogBase.h"

class QVBoxLayout;
class QWebView;

class CWelcomeDlg : public QDialog, public CWebDialogBase
{
    Q_OBJECT

public:
    explicit CWelcomeDlg(QWidget& parent);

    QWebView* view() const { return webView; }

protected:
    void OnMainButtonClickedImpl() override {}
    void OnCloseImpl() override { done(0); }
    void OnLoadFinishedImpl(bool ok) override;
    void OnLocaleChangedImpl() override;

private:
    void retranslate();

    QVBoxLayout* verticalLayout;
    QWebView* webView;
    bool startWithLanguage;
};
