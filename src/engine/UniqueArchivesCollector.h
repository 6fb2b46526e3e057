#pragma once
// CUniqueArchivesCollector: takes paths one by one, keeps those with an
// archive name and folds the volumes of one multi-volume set into the first
// path seen of that set, so that a set is extracted once.
//
// A collector made with EOtherFiles::Keep (the command line's extraction
// and the open action, which name their files on purpose and have every
// file probed by its content) keeps every path: a numbered part of an
// archive name ("name.tar.001", IsNumberedPartName) counts as a volume of
// the numbered set of that name, and any other name that is no archive name
// ("backup.dat") as an archive of its own, held once.
//
// Contract: a plain value used by one thread; nothing throws.
#include <QList>
#include <QString>
#include <QStringList>

class CUniqueArchivesCollector
{
public:
    enum class EOtherFiles { Drop, Keep };

    struct UniqueArchiveEntry
    {
        QString path;     // as given
        QString baseName; // file name without archive extension and volume part
        int extIndex;     // archive type index (for a volume: the set's type)
        bool split;       // a volume name of a split or multi-part set
    };

    explicit CUniqueArchivesCollector(EOtherFiles others = EOtherFiles::Drop)
        : m_others(others)
    {
    }

    // True when `path` has an archive name (with EOtherFiles::Keep: always),
    // whether or not it was stored (it is not when a path of the same set,
    // in the same folder, is held).
    bool accumulate(const QString& path);
    // The stored paths in the order they were stored.
    QStringList uniqueArchives() const;
    void clear();

private:
    // Stores `entry` unless one of its set in its folder is held.
    void Hold(const UniqueArchiveEntry& entry);

    EOtherFiles m_others;
    QList<UniqueArchiveEntry> m_Entries;
};
