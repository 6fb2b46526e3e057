#include "engine/AskFileInfo.h"

#include <QFileInfo>

#include "foundation/Throwex.h"

namespace
{
// The item attribute bits that a file on disk can carry.
constexpr quint64 kAttrReadOnly = 0x1;
constexpr quint64 kAttrHidden = 0x2;
constexpr quint64 kAttrDirectory = 0x10;
constexpr quint64 kAttrSymlink = 0x1000000;

bool EndsWithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}
} // namespace

void CAskFileInfo::FromFilePath(const QString& path)
{
    clear();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    exists = info.exists();
    if (!exists)
        return;
    if (info.isDir())
        attributes |= kAttrDirectory;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes |= kAttrReadOnly;
    if (info.isHidden())
        attributes |= kAttrHidden;
    if (info.isSymLink())
        attributes |= kAttrSymlink;
    modified = info.lastModified();
    name = info.fileName();
    directory = info.absolutePath();
    size = info.size();
}

QString CAskFileInfo::GetFullPath() const
{
    if (directory.isEmpty())
        return name;
    return EndsWithSlash(directory) ? directory + name : directory + QLatin1Char('/') + name;
}

void CAskFileInfo::clear()
{
    size = 0;
    attributes = 0;
    modified = QDateTime();
    name.clear();
    directory.clear();
    exists = false;
}

void RegisterQuestionMetaTypes()
{
    qRegisterMetaType<CAskFileInfo>("CAskFileInfo");
    qRegisterMetaType<CBidFileInfo>("CBidFileInfo");
    qRegisterMetaType<verylong>("verylong");
}
