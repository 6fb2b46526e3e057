/*
 * Gives update downloads their own subfolder of the private cache folder.
 */
#include "web/UpdateFolder.h"

#include "app/RuntimeFolder.h"

QString PrivateUpdateFolder()
{
    return PrivateCacheFolder(QStringLiteral("updates"));
}
