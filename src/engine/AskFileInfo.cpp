/*
 * Fills the record of one file for a question, either from an archive item or from a file on disk,
 * and turns it back into a path to show. The disk route starts from a cleared record, while the
 * archive route overwrites only the fields it knows. An entry path is set only by the archive
 * route, and that is what decides which name LeftOutName gives.
 */
#include "engine/AskFileInfo.h"

#include <sys/stat.h>

#include <cerrno>

#include <QFile>
#include <QFileInfo>

#include "engine/ItemDescr.h"
#include "foundation/PathStringTools.h"
#include "foundation/Throwex.h"

CAskFileInfo::CAskFileInfo(const CItemDescr& item)
{
    FromItemDescr(item);
}

// The failure, reason and written fields keep what they held before.
void CAskFileInfo::FromItemDescr(const CItemDescr& item)
{
    size = item.m_Size;
    attributes = item.m_Attr;
    modified = item.m_Modified;
    name = item.m_Path.m_Name;
    directory = item.m_Path.Dir();
    entry = item.m_Path.FullPath();
    // Listed as the archive names it, from its root.
    while (entry.startsWith(QLatin1Char('/')))
        entry.remove(0, 1);
    exists = false;
}

void CAskFileInfo::FromFilePath(const QString& path)
{
    clear();
    if (path.isEmpty())
        return;
    // Nothing at all by that name, not even a dangling link: the usual case
    // when extracting into a new folder, answered by one look.
    struct stat st;
    // Only ENOENT ends here; after another error QFileInfo decides.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT)
        return;
    const QFileInfo info(path);
    // QFileInfo follows links, so a dangling link passes the look above but still leaves the
    // record cleared here.
    exists = info.exists();
    if (!exists)
        return;
    if (info.isDir())
        attributes |= ITEM_ATTR_DIRECTORY;
    // Bits are only added from here on, which relies on clear() having zeroed them.
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes |= ITEM_ATTR_READONLY;
    if (info.isHidden())
        attributes |= ITEM_ATTR_HIDDEN;
    if (info.isSymLink())
        attributes |= ITEM_ATTR_SYMLINK;
    modified = info.lastModified();
    name = info.fileName();
    directory = info.absolutePath();
    size = info.size();
}

QString CAskFileInfo::GetFullPath() const
{
    if (directory.isEmpty())
        return name;
    // Folder "/" and name "a" give "/a", not "//a".
    return IsLastSlash(directory) ? directory + name : directory + QLatin1Char('/') + name;
}

QString CAskFileInfo::LeftOutName() const
{
    return entry.isEmpty() ? GetFullPath() : entry;
}

void CAskFileInfo::clear()
{
    size = 0;
    attributes = 0;
    modified = QDateTime();
    name.clear();
    directory.clear();
    entry.clear();
    exists = false;
    failure = 0;
    reason.clear();
    written = false;
}

void RegisterQuestionMetaTypes()
{
    qRegisterMetaType<CAskFileInfo>("CAskFileInfo");
    qRegisterMetaType<CBidFileInfo>("CBidFileInfo");
    qRegisterMetaType<verylong>("verylong");
}
