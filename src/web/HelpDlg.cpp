/*
 * Builds the help window around one web view: the constructor lays out the view, then hands it to
 * init() together with the addresses of the index page. When a load ends, OnLoadFinishedImpl may
 * move on to the password topic, depending on the option given at construction.
 */
#include "web/HelpDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QWebView>

CHelpDlg::CHelpDlg(QWidget& parent, EHelpNavigationOption option)
    : QDialog(&parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMaximizeButtonHint),
      navigationOption(option)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CHelpDlg"));
    resize(920, 500);
    setBaseSize(920, 500);
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    setWindowTitle(QCoreApplication::translate("CHelpDlg", "Zq Help"));
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    webView = new QWebView(this);
    webView->setObjectName(QStringLiteral("webView"));
    webView->setMinimumSize(0, 0);
    webView->setBaseSize(920, 500);
    webView->setContextMenuPolicy(Qt::NoContextMenu);
    webView->setUrl(QUrl(QStringLiteral("about:blank")));
    horizontalLayout->addWidget(webView);

    // Help shows only the pages compiled into the program.
    init(*webView, PathToOnlineHtml() + QStringLiteral("/help/index.html"),
         PathToLocalHtml() + QStringLiteral("/help/index.html"), true);
    AdjustWindowSize(*this, 1.0f);
}

void CHelpDlg::OnLoadFinishedImpl(bool ok)
{
    // After a failed load there is no index page to move on from, so the topic is opened only when
    // ok is true; with NoTopic the reader stays on the index.
    if (ok && navigationOption != NoTopic)
        navigateTo(QStringLiteral("Where-can-I-get-the-password-to-the-archive.html"),
                   QStringLiteral("Where-can-I-get-the-password-to-the-archive"));
}
