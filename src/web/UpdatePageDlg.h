#ifndef ZQ_CONSOLE
#pragma once
// CUpdatePageDlg: what the two update dialogs share, a compiled-in page of
// one button in a fixed 600 x 350 web view. The page's button accepts with
// 0x4000 (Yes); the close button, Escape, a page's onClose() and a page that
// does not load all answer 0, so the program never waits on a dialog that
// cannot be shown. Only pages compiled into the program are loaded: nothing
// from the network can show an offer or press its button.
//
// Contract: GUI thread; the opener creates it on its stack and runs exec().
#include <QDialog>
#include <QString>
#include <QStringList>

#include "web/WebDialogBase.h"

class QWebView;

class CUpdatePageDlg : public QDialog, public CWebDialogBase
{
    Q_OBJECT
public:
    static constexpr int kAccepted = 0x4000;

    // The compiled-in address of the English page `file` under misc/.
    static QString PageUrl(const QString& file);

    QWebView* view() const { return wvDlg; }

protected:
    // `objectName` and `title` name the concrete dialog; `pageUrl` is the
    // page; `call` and `arguments` (may be empty) a page function called
    // after every load.
    CUpdatePageDlg(QWidget* parent, const char* objectName, const QString& pageUrl, const QString& call,
                   const QStringList& arguments);

    void OnMainButtonClickedImpl() override { done(kAccepted); }
    void OnCloseImpl() override { done(0); }
    void OnLoadFinishedImpl(bool ok) override;
    void showEvent(QShowEvent* event) override;

private:
    void declineLater();

    QWebView* wvDlg = nullptr;
    QString m_call;
    QStringList m_arguments;
    bool m_loadFailed = false;
};
#endif
