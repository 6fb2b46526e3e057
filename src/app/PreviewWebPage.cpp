/*
 * Limits what a previewed page can navigate to. SetPreviewedFile stores the file as a URL and
 * gives its path to the network manager as scope; acceptNavigationRequest then checks the main
 * frame against the URL and sub-frames against the scope.
 */
#include "app/PreviewWebPage.h"

#include <QNetworkRequest>
#include <QWebFrame>

#include "app/LinksRepairNetworkAccessManager.h"

CPreviewWebPage::CPreviewWebPage(QObject* parent) : QWebPage(parent), m_manager(new CLinksRepairNetworkAccessManager(this))
{
    setNetworkAccessManager(m_manager);
}

CPreviewWebPage::~CPreviewWebPage() = default;

void CPreviewWebPage::SetPreviewedFile(const QString& path)
{
    m_page = QUrl::fromLocalFile(path);
    m_manager->SetScope(path);
}

bool CPreviewWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    // Clicked links go to the delegate, which opens only web addresses.
    if (type == NavigationTypeLinkClicked)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    const QUrl url = request.url();
    // toLocalFile() drops the fragment, so a jump to "#part" still equals the stored file. Until
    // SetPreviewedFile has run, m_page is empty and the main-frame test refuses.
    bool accepted = false;
    if (!frame) {
        accepted = false; // a new window
    } else if (frame == mainFrame()) {
        // Only the previewed file itself (a jump within it included).
        accepted = !m_page.isEmpty() && url.isLocalFile() && url.host().isEmpty() &&
                   url.toLocalFile() == m_page.toLocalFile();
    } else {
        accepted = url == QUrl(QStringLiteral("about:blank")) || m_manager->IsInScope(url);
    }
    if (!accepted) {
        emit navigationRefused(url);
        return false;
    }
    return QWebPage::acceptNavigationRequest(frame, request, type);
}
