#include "dialogs/HtmlFileViewDlg.h"

#include <QFile>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "dialogs/BlockingNetworkAccessManager.h"

CHtmlFileViewDlg::CHtmlFileViewDlg(const QString& path, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_path(path)
    , m_view(new QWebView(this))
    , m_network(new CBlockingNetworkAccessManager(this))
{
    QWebPage* page = m_view->page();
    page->setNetworkAccessManager(m_network);
    // Links would only lead to refused requests; nothing follows them.
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    QWebSettings* settings = page->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    // Name look-ups ahead of links go around the network access manager.
    settings->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setWindowTitle(path);
    resize(900, 500);
}

bool CHtmlFileViewDlg::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // No MIME type: the view treats the bytes as HTML. No base URL: relative
    // links resolve to nothing.
    m_view->setContent(bytes, QString(), QUrl());
    return true;
}
