/*
 * Loads a dialog's page into its view and reports the outcome to the derived class. init() sets up
 * the page and the bridge and must come before reinit(); both pass through load(), which picks the
 * address, and loadAddress(), which sets the page's rights. The bridge reports the end of a load
 * to OnLoadFinished, which may wait for parsing or start the local page before it calls
 * OnLoadFinishedImpl. Script calls made before init() are dropped.
 */
#include "web/WebDialogBase.h"

#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>
#include <QWidget>

#include "web/LoggedWebPage.h"
#include "web/MakerEndpoint.h"
#include "web/PageContent.h"
#include "web/WebDialogQtBridge.h"

// The bridge holds a plain pointer to this object, so it is invalidated first; deleteLater leaves
// it alive until the event loop deletes it, and page calls arriving until then find no dialog.
CWebDialogBase::~CWebDialogBase()
{
    if (bridge) {
        bridge->invalidate();
        bridge->deleteLater();
    }
}

QString CWebDialogBase::PathToOnlineHtml()
{
    // For the page language "en" the path is "/builtin/1.5/linux/en".
    return MakerEndpointUrl(QStringLiteral("/builtin/%1.%2/%3/%4")
                                .arg(1).arg(5).arg(QStringLiteral("linux"), PageLanguage()));
}

QString CWebDialogBase::PathToLocalHtml()
{
    // The settings page stands for the whole language: if it is missing, all pages come from "en".
    // The test needs the bare resource path, so "qrc" is put in front only afterwards.
    QString folder = PageFolder(PageLanguage());
    if (!QFileInfo::exists(folder + QStringLiteral("/settings/index.html")))
        folder = PageFolder(QStringLiteral("en"));
    return QStringLiteral("qrc") + folder;
}

void CWebDialogBase::init(QWebView& view_, const QString& onlineUrl_, const QString& localUrl_, bool useLocal)
{
    view = &view_;
    onlineUrl = onlineUrl_;
    localUrl = localUrl_;
    // The page must be set before the bridge is made, since the bridge connects to the main frame
    // of the view's current page; load() comes last so that the bridge hears the first load.
    view->setPage(new CLoggedWebPage(view));
    bridge = new CWebDialogQtBridge(*this, *view);
    load(useLocal);
}

void CWebDialogBase::reinit(const QString& onlineUrl_, const QString& localUrl_, bool useLocal)
{
    onlineUrl = onlineUrl_;
    localUrl = localUrl_;
    load(useLocal);
}

void CWebDialogBase::load(bool useLocal)
{
    // Callers append a page name to the online folder, so without an endpoint the address is not
    // empty but something like "/welcome/index.html", which has no host.
    const QUrl online(onlineUrl);
    // Without an endpoint there is no online address to try.
    if (useLocal || online.host().isEmpty()) {
        loadingLocal = true;
        loadAddress(QUrl(localUrl));
    } else {
        loadingLocal = false;
        loadAddress(online);
    }
}

void CWebDialogBase::loadAddress(const QUrl& address)
{
    // Script, plugins and file access only for our own compiled-in pages.
    const bool own = address.scheme() == QLatin1String("qrc");
    // Set again for each load, before it starts, because a fallback from the online page to the
    // compiled-in one changes the rights.
    QWebSettings* settings = view->page()->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, own);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, own);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    parseWaits = 0;
    view->load(address);
}

void CWebDialogBase::OnLoadFinished(bool ok)
{
    // The view may report the end of a load while the page is still being
    // parsed (a script file of its own not read yet); the page's functions
    // exist only once the document is complete, so wait for that, briefly.
    if (ok && parseWaits < 200
        && view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.readyState")).toString()
               == QLatin1String("loading")) {
        // At 10 ms a turn, 200 turns limit the wait to roughly two seconds; after that the page
        // counts as loaded. The view is the timer's context, so no turn runs once the view is
        // gone.
        ++parseWaits;
        QTimer::singleShot(10, view, [this] { OnLoadFinished(true); });
        return;
    }
    parseWaits = 0;
    loaded = ok;
    if (ok) {
        OnJavaScriptWindowObjectCleared();
        OnLoadFinishedImpl(true);
        return;
    }
    // loadingLocal lets the fallback happen once: if the local page fails as well, control reaches
    // the report of failure below.
    if (!loadingLocal && !localUrl.isEmpty()) {
        loadingLocal = true;
        loadAddress(QUrl(localUrl));
        return;
    }
    OnLoadFinishedImpl(false);
}

void CWebDialogBase::navigateTo(const QString& page, const QString& section)
{
    if (!bridge)
        return;
    // Arguments are passed on as script text, so a string needs its own quotes: page becomes
    // 'page'.
    const QString quoted = QStringLiteral("'%1'");
    executeJavaScript(QStringLiteral("navigateToSection"), {quoted.arg(page), quoted.arg(section)});
}

void CWebDialogBase::executeJavaScript(const QString& function, const QStringList& arguments)
{
    if (bridge)
        bridge->executeJavaScript(function, arguments);
}

// A dialog not yet shown has no frame to measure, so the parent window's borders are used, or zero
// without a parent. With an area of 1920x1040 at 0,0, borders of 1 left and right, 30 on top and 1
// below, width 920 and factor 0.8, the outer height is 832, x is 959 - 460 + 1 = 500, y is 519 -
// 415 + 30 = 134 and the inner height is 832 - 31 = 801.
void CWebDialogBase::AdjustWindowSize(QWidget& dialog, float heightFactor)
{
    QWidget* parent = dialog.parentWidget();
    QScreen* screen = parent ? parent->screen() : dialog.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    int left = 0, top = 0, frameW = 0, frameH = 0;
    if (parent) {
        const QWidget* window = parent->window();
        const QRect geometry = window->geometry();
        const QRect frame = window->frameGeometry();
        left = geometry.x() - frame.x();
        top = geometry.y() - frame.y();
        frameW = frame.width() - geometry.width();
        frameH = frame.height() - geometry.height();
    }
    const int right = frameW - left;
    int width = dialog.width();
    if (left + width + right > area.width())
        width = area.width() - left - right;
    const int height = static_cast<int>(area.height() * heightFactor);
    const int areaRight = area.x() + area.width() - 1;
    const int areaBottom = area.y() + area.height() - 1;
    const int x = (area.x() + areaRight) / 2 - (width + frameW - 1) / 2 + left;
    const int y = (area.y() + areaBottom) / 2 - (height - 1) / 2 + top;
    dialog.setGeometry(x, y, width, height - frameH);
}
