#include "support/IsolatedSettings.h"

#include <QFile>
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
