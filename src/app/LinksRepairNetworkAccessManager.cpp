/*
 * Decides what a preview page may load and mends file addresses on the way. A request enters
 * createRequest, where IsServed tests the scheme and IsInScope tests the resolved path against
 * m_file and m_folder. A request that fails gets a RefusedReply; one that passes goes to the base
 * class under its repaired address. SetScope fills the two paths, so it has to run before a page's
 * first file request.
 */
#include "app/LinksRepairNetworkAccessManager.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "app/PreviewWebPage.h"

namespace
{
const char kFilePrefix[] = "file://";
// sizeof counts the closing null, hence 8 - 1 = 7.
const int kFilePrefixLength = int(sizeof(kFilePrefix)) - 1;

// The answer to a request that is not served: no data, an access error.
class RefusedReply : public QNetworkReply
{
public:
    // The reply is already finished on return, with its error set, so a caller that tests
    // isFinished() needs no signal. The queued call is dropped if the reply is deleted first.
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly);
        setError(ContentAccessDenied, QStringLiteral("Only local content is shown in a preview"));
        setFinished(true);
        // Callers connect after createRequest returns.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(ContentAccessDenied);
                emit finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
} // namespace

CLinksRepairNetworkAccessManager::CLinksRepairNetworkAccessManager(QObject* parent) : QNetworkAccessManager(parent)
{
}

CLinksRepairNetworkAccessManager::~CLinksRepairNetworkAccessManager() = default;

QString CLinksRepairNetworkAccessManager::RepairedAddress(const QString& address)
{
    if (address.size() <= kFilePrefixLength || !address.startsWith(QLatin1String(kFilePrefix))
        || address.at(kFilePrefixLength) == QLatin1Char('/'))
        return address;
    const QString rest = address.mid(kFilePrefixLength);
    if (rest.startsWith(QLatin1String("localhost/"), Qt::CaseInsensitive))
        return address;
    // Only the scheme's own slashes: a "file://" later in the path is data.
    return QLatin1String(kFilePrefix) + QLatin1Char('/') + rest;
}

bool CLinksRepairNetworkAccessManager::IsServed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("qrc");
}

void CLinksRepairNetworkAccessManager::SetScope(const QString& previewedFile)
{
    const QFileInfo info(previewedFile);
    // The file is resolved through links, but the folder is the one the given path lies in:
    // /home/u/p.html linking to /srv/p.html gives m_file /srv/p.html and m_folder /home/u.
    m_file = info.canonicalFilePath();
    m_folder = QFileInfo(info.absolutePath()).canonicalFilePath();
}

bool CLinksRepairNetworkAccessManager::IsInScope(const QUrl& url) const
{
    const QUrl repaired(RepairedAddress(url.toString()));
    const QString scheme = repaired.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    if (scheme != QLatin1String("file") || !repaired.host().isEmpty() || m_folder.isEmpty())
        return false;
    // Resolved, so that neither ".." nor a link beside the page leads out.
    const QString path = QFileInfo(repaired.toLocalFile()).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so a missing file is refused
    // here too.
    if (path.isEmpty())
        return false;
    // The added slash keeps folder /a/doc from admitting /a/docs/x. The root already ends in one,
    // and "//" would match no path. m_file is compared apart because a link's target may lie
    // outside m_folder.
    return path == m_file || path.startsWith(m_folder == QLatin1String("/") ? m_folder : m_folder + QLatin1Char('/'));
}

QNetworkReply* CLinksRepairNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                               QIODevice* outgoingData)
{
    if (!IsServed(request.url()) || !IsInScope(request.url()))
        return new RefusedReply(op, request, this);
    const QString address = request.url().toString();
    const QString repaired = RepairedAddress(address);
    if (repaired == address)
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // The copy keeps the request's headers and attributes; the address alone changes.
    QNetworkRequest copy(request);
    copy.setUrl(QUrl(repaired));
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}

void SetupPreviewWebView(QWebView* view)
{
    view->setContextMenuPolicy(Qt::NoContextMenu);
    auto* page = new CPreviewWebPage(view);
    view->setPage(page);
    QNetworkAccessManager* manager = page->networkAccessManager();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    manager->setNetworkAccessible(QNetworkAccessManager::NotAccessible);
    QT_WARNING_POP
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    QWebSettings* settings = page->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
}

void LoadPreviewPage(QWebView* view, const QString& path)
{
    // Done before load(), because the request for the page itself is checked against the scope as
    // well.
    if (auto* page = qobject_cast<CPreviewWebPage*>(view->page()))
        page->SetPreviewedFile(path);
    view->load(QUrl::fromLocalFile(path));
}
