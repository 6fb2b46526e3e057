#pragma once
// CUniqueArchivesCollector: takes paths one by one, keeps those with an
// archive name and folds the volumes of one multi-volume set into the first
// path seen of that set, so that a set is extracted once.
//
// Contract: a plain value used by one thread; nothing throws.
#include <QList>
#include <QString>
#include <QStringList>

class CUniqueArchivesCollector
{
public:
    struct UniqueArchiveEntry
    {
        QString path;     // as given
        QString baseName; // file name without archive extension and volume part
        int extIndex;     // archive type index (for a volume: the set's type)
        bool split;       // a volume name of a split or multi-part set
    };

    // True when `path` has an archive name, whether or not it was stored (it
    // is not when a path of the same set, in the same folder, is held).
    bool accumulate(const QString& path);
    // The stored paths in the order they were stored.
    QStringList uniqueArchives() const;
    void clear();

private:
    QList<UniqueArchiveEntry> m_Entries;
};
