/*
 * Builds the dialog by hand around one web view and lets the base class load the welcome page.
 * When a load ends, script tells the page which section to open; when the page changes the
 * language, the same view is loaded again with new addresses and the title is translated anew.
 */
#include "web/WelcomeDlg.h"

#include <QCoreApplication>
#include <QIcon>
#include <QVBoxLayout>
#include <QWebView>

#include "foundation/ZqLocalizationManager.h"
#include "web/PageContent.h"

// startWithLanguage is taken here, before the page can change the locale.
CWelcomeDlg::CWelcomeDlg(QWidget& parent)
    : QDialog(&parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      startWithLanguage(CZqLocalizationManager::instance().CurrentLocaleName() == QLatin1String("en"))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CWelcomeDlg"));
    resize(920, 500);
    setBaseSize(920, 500);
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    retranslate();
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    webView = new QWebView(this);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setBaseSize(920, 0);
    webView->setContextMenuPolicy(Qt::NoContextMenu);
    webView->setUrl(QUrl(QStringLiteral("about:blank")));
    verticalLayout->addWidget(webView);

    // The welcome pages are compiled into the program.
    init(*webView, PathToOnlineHtml() + QStringLiteral("/welcome/index.html"),
         PathToLocalHtml() + QStringLiteral("/welcome/index.html"), true);
    // Comes after resize(), whose width of 920 it keeps unless the work area is narrower; the
    // height of 500 gives way to 80 percent of that area.
    AdjustWindowSize(*this, 0.8f);
}

void CWelcomeDlg::retranslate()
{
    setWindowTitle(QCoreApplication::translate("CWelcomeDlg", "Welcome"));
}

void CWelcomeDlg::OnLoadFinishedImpl(bool)
{
    // The flag is used up by the first load that ends, even a failed one: that call passes true if
    // the program was in English, and later ones pass false.
    const bool first = startWithLanguage;
    startWithLanguage = false;
    executeJavaScript(QStringLiteral("setupWelcomeFirstPage"), {BoolToQString(first)});
}

void CWelcomeDlg::OnLocaleChangedImpl()
{
    // The addresses contain the language, so they are built again; reinit() keeps the view, page
    // and bridge made by init().
    reinit(PathToOnlineHtml() + QStringLiteral("/welcome/index.html"),
           PathToLocalHtml() + QStringLiteral("/welcome/index.html"), true);
    retranslate();
}
