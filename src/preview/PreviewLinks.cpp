/*
 * Hands a link's encoded address to the given opener, or to CSpawner::exec when that is empty.
 */
#include "preview/PreviewLinks.h"

#include "desktop/Spawner.h"

bool IsPreviewLinkAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int OpenPreviewLink(const QUrl& url, const PreviewLinkOpener& opener)
{
    if (!IsPreviewLinkAllowed(url))
        return 1;
    // The encoded form starts with "<scheme>://<host>" and holds no blank.
    const QString address = QString::fromLatin1(url.toEncoded());
    return opener ? opener(address) : CSpawner::exec(address);
}
