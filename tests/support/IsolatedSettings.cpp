/*
 * Redirects the settings store through the environment and recognises the store's files by name.
 */
#include "support/IsolatedSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

QTemporaryDir& IsolatedConfigHome()
{
    static QTemporaryDir dir;
    return dir;
}

bool IsolateSettings()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(IsolatedConfigHome().path()));
    return true;
}

bool IsSettingsStoreFile(const QString& path)
{
    static const QString store =
        QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zq"), QStringLiteral("ZqManager"))
                      .fileName())
            .fileName();
    // A prefix match on the name alone, so ZqManager.conf.lock counts as well as ZqManager.conf,
    // in whatever folder it lies.
    return QFileInfo(path).fileName().startsWith(store);
}
