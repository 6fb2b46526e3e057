#include "engine/UniqueArchivesCollector.h"

#include "foundation/PathStringTools.h"

namespace {

// The path up to its last "/"; empty without one.
QString FolderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

bool CUniqueArchivesCollector::accumulate(const QString& path)
{
    UniqueArchiveEntry entry{path, QString(), -1, false};
    if (!IsArchiveName(path, &entry.baseName, &entry.extIndex, &entry.split))
        return false;
    const QString folder = FolderOf(path);
    for (const UniqueArchiveEntry& held : qAsConst(m_Entries)) {
        if (held.split == entry.split && held.extIndex == entry.extIndex
            && held.baseName.compare(entry.baseName, Qt::CaseInsensitive) == 0 && FolderOf(held.path) == folder)
            return true;
    }
    m_Entries.append(entry);
    return true;
}

QStringList CUniqueArchivesCollector::uniqueArchives() const
{
    QStringList paths;
    for (const UniqueArchiveEntry& entry : m_Entries)
        paths << entry.path;
    return paths;
}

void CUniqueArchivesCollector::clear()
{
    m_Entries.clear();
}
