#ifndef ZQ_CONSOLE
#include "web/MakerEndpoint.h"

#include "foundation/ZqArcSettings.h"

QString MakerEndpointUrl(const QString& path)
{
    const QString host = CZqArcSettings::instance().GetMakerEndpointHost();
    if (host.isEmpty())
        return QString();
    return QStringLiteral("http://") + host + path;
}
#endif
