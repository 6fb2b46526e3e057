/*
 * Reduces a series of paths to one per archive set, the first one seen standing for the rest.
 * accumulate parses each name into type index, base name and split flag, and Hold appends the
 * entry only if no held one agrees in all three and in the folder. A name without an archive type
 * is matched by its whole path instead.
 */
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
    // Type -1 marks a path of no set; Hold passes over such held entries.
    UniqueArchiveEntry entry{path, QString(), -1, false};
    if (IsArchiveName(path, &entry.baseName, &entry.extIndex, &entry.split)) {
        Hold(entry);
        return true;
    }
    if (m_others == EOtherFiles::Drop)
        return false;
    // The parts of a numbered set share the set's whole name ("name.tar"),
    // so that "name.tgz.001" and "name.gz.001" stay two sets.
    if (IsNumberedPartName(path, &entry.baseName, &entry.extIndex)) {
        entry.split = true;
        Hold(entry);
        return true;
    }
    for (const UniqueArchiveEntry& held : qAsConst(m_Entries)) {
        if (held.path == path)
            return true;
    }
    m_Entries.append(entry);
    return true;
}

void CUniqueArchivesCollector::Hold(const UniqueArchiveEntry& entry)
{
    const QString folder = FolderOf(entry.path);
    for (const UniqueArchiveEntry& held : qAsConst(m_Entries)) {
        // Case is ignored in base names but counts in folders, and a split set never folds into a
        // whole archive of the same base name.
        if (held.extIndex >= 0 && held.split == entry.split && held.extIndex == entry.extIndex
            && held.baseName.compare(entry.baseName, Qt::CaseInsensitive) == 0 && FolderOf(held.path) == folder)
            return;
    }
    m_Entries.append(entry);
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
