#pragma once
// CWebDialogBase: what the program's web dialogs share. A concrete dialog
// derives from QDialog first and this second, builds its form and calls
// init(). The page is loaded from `onlineUrl` (the maker's endpoint) first
// and from the compiled-in `localUrl` when that fails, or from `localUrl`
// alone with useLocal. Only a compiled-in page gets the page object and
// script; any other page runs without script, plugins or local-file access.
//
// Contract: GUI thread only; loads run in the event loop and end in exactly
// one OnLoadFinishedImpl per load started by init/reinit (a failed online
// load is retried from `localUrl` silently first).
#include <QString>
#include <QStringList>

#include "web/WebDialogQtCallback.h"

class QUrl;
class QWebView;
class QWidget;
class CWebDialogQtBridge;

class CWebDialogBase : public CWebDialogQtCallback
{
public:
    CWebDialogBase() = default;
    virtual ~CWebDialogBase();

    void OnLoadFinished(bool ok) override;
    void OnJavaScriptWindowObjectCleared() override {}
    void OnMainBtnClick() override { OnMainButtonClickedImpl(); }
    void OnClose() override { OnCloseImpl(); }

    bool isLoaded() const { return loaded; }
    CWebDialogQtBridge* pageBridge() const { return bridge; }

    // The online and compiled-in folders of the pages in the current
    // language, without a trailing "/". The online folder is empty when no
    // endpoint is configured; the compiled-in one falls back to "en".
    static QString PathToOnlineHtml();
    static QString PathToLocalHtml();

    // Places a not yet shown dialog centred on its parent's work area, with
    // the outer height `heightFactor` of that area.
    static void AdjustWindowSize(QWidget& dialog, float heightFactor);

protected:
    void init(QWebView& view, const QString& onlineUrl, const QString& localUrl, bool useLocal);
    void reinit(const QString& onlineUrl, const QString& localUrl, bool useLocal);
    // Opens the section `section` of page file `page` in the page shown.
    void navigateTo(const QString& page, const QString& section);
    void executeJavaScript(const QString& function, const QStringList& arguments);

    virtual void OnMainButtonClickedImpl() = 0;
    virtual void OnCloseImpl() = 0;
    virtual void OnLoadFinishedImpl(bool ok) = 0;

private:
    void load(bool useLocal);
    void loadAddress(const QUrl& address);

    CWebDialogQtBridge* bridge = nullptr;
    QWebView* view = nullptr;
    QString onlineUrl;
    QString localUrl;
    bool loaded = false;
    bool loadingLocal = false; // the load under way is the one of localUrl
    int parseWaits = 0;        // turns waited for the page's own scripts
};
