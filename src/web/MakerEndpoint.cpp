/*
 * Builds addresses from the configured host and a path, and hands usage requests to the sender
 * thread. An empty result means there is nothing to contact, so callers test for it before using
 * the address.
 */
#ifndef ZQ_CONSOLE
#include "web/MakerEndpoint.h"

#include "foundation/ZqArcSettings.h"
#include "web/HttpSenderManager.h"

#include <QUrl>

QString MakerEndpointUrl(const QString& path)
{
    const QString host = CZqArcSettings::instance().GetMakerEndpointHost();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + host + path;
}

QString UpdateEndpointUrl(const QString& path)
{
    const QString host = CZqArcSettings::instance().GetMakerEndpointHost();
    if (host.isEmpty())
        return QString();
    const bool loopback = host == QLatin1String("127.0.0.1") || host.startsWith(QLatin1String("127.0.0.1:"));
    const QString text = (loopback ? QStringLiteral("http://") : QStringLiteral("https://")) + host + path;
    // A host text that smuggles in a user part or another host ("127.0.0.1@x")
    // must not turn into a plain-text request elsewhere.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty() || url.host().isEmpty() ||
        (url.scheme() == QLatin1String("http") && url.host() != QLatin1String("127.0.0.1")))
        return QString();
    return text;
}

void SendMakerUsageRequest(const QString& path)
{
    const QString url = MakerEndpointUrl(path);
    if (!url.isEmpty())
        CHttpSenderManager::instance()->sendRequest(url);
}
#endif
