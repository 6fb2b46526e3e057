/*
 * Looks up extracted copies by key and checks each one against the disk at the moment it is asked
 * for, so a stale entry goes away on its lookup rather than by a sweep. Push records the time that
 * the lookup later compares, and the two removal methods drop entries without looking at the disk.
 */
#include "engine/ArchiveCache.h"

#include <QFileInfo>
#include <QMutexLocker>

CArchiveCache& CArchiveCache::GetInstance()
{
    static CArchiveCache instance;
    return instance;
}

QString CArchiveCache::operator[](const QString& key)
{
    QMutexLocker lock(&m_Mutex);
    const auto it = m_Entries.find(key);
    if (it == m_Entries.end())
        return QString();
    const QFileInfo copy(it->m_Path);
    // Any difference in time counts as changed, an older time too.
    if (copy.exists() && copy.lastModified() == it->m_Modified)
        return QString(it->m_Path);
    m_Entries.erase(it);
    return QString();
}

void CArchiveCache::Push(const QString& key, const QString& path)
{
    const QFileInfo copy(path);
    if (!copy.exists())
        return;
    // A key already present gets the new path and time.
    m_Entries.insert(key, CCacheVal{path, copy.lastModified()});
}

void CArchiveCache::RemoveStartWith(const QString& prefix)
{
    QMutexLocker lock(&m_Mutex);
    // Keys starting with the prefix sort together, right from its lower bound.
    auto it = m_Entries.lowerBound(prefix);
    while (it != m_Entries.end() && it.key().startsWith(prefix, Qt::CaseSensitive))
        it = m_Entries.erase(it);
}

void CArchiveCache::Clear()
{
    QMutexLocker lock(&m_Mutex);
    m_Entries.clear();
}
