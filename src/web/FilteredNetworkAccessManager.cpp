/*
 * Checks the address of each request the page makes and, when BrowserAddress turns it into a web
 * address, opens that in the desktop browser before the request continues. BrowserAddress is
 * static and opens nothing itself, so it can be called without a manager.
 */
#include "web/FilteredNetworkAccessManager.h"

#include <QNetworkRequest>

#include "web/MakerEndpoint.h"
#include "web/PageContent.h"

namespace
{
const char kBrowserScheme[] = "browser://";
}

CFilteredNetworkAccessManager::CFilteredNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QString CFilteredNetworkAccessManager::BrowserAddress(const QString& link)
{
    if (!link.startsWith(QLatin1String(kBrowserScheme)))
        return QString();
    const QString rest = link.mid(int(sizeof(kBrowserScheme)) - 1);
    // The pages cannot know the endpoint, which is a setting: a link without
    // a host names a path on it.
    if (rest.startsWith(QLatin1Char('/')))
        return MakerEndpointUrl(rest);
    QString address = link;
    address.replace(QLatin1String(kBrowserScheme), QLatin1String("http://"));
    return address;
}

QNetworkReply* CFilteredNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* outgoingData)
{
    const QString address = BrowserAddress(request.url().toString());
    if (!address.isEmpty())
        OpenWebAddressInBrowser(address);
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
