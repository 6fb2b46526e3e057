#ifndef ZQ_CONSOLE
#include "web/MakerEndpoint.h"

#include "foundation/ZqArcSettings.h"
#include "web/HttpSenderManager.h"

QString MakerEndpointUrl(const QString& path)
{
    const QString host = CZqArcSettings::instance().GetMakerEndpointHost();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + host + path;
}

void SendMakerUsageRequest(const QString& path)
{
    const QString url = MakerEndpointUrl(path);
    if (!url.isEmpty())
        CHttpSenderManager::instance()->sendRequest(url);
}
#endif
