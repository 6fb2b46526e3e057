#pragma once
// CArchiveCache: remembers the copies of archive items that were extracted
// into temporary folders (to browse a nested archive, open or preview an
// item), so that entering the same item again uses the copy. An entry is
// trusted only while its copy exists with the modification time it had when
// cached; operations that change an archive drop that archive's entries.
//
// Contract: a process-wide singleton (GetInstance, created on first use).
// operator[], RemoveStartWith and Clear take m_Mutex themselves; Push does
// not: its caller holds m_Mutex around the call. m_Mutex is not recursive, so
// a caller holding it calls nothing else of the cache meanwhile (it may clear
// m_Entries directly). Any thread; nothing throws; the copies themselves are
// never deleted here.
#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QString>

struct CCacheVal
{
    QString m_Path;       // the extracted copy
    QDateTime m_Modified; // its modification time when cached
};

class CArchiveCache
{
public:
    static CArchiveCache& GetInstance();

    // The cached copy of `key`, or an empty text when there is none or the
    // copy was deleted or changed (the entry is then dropped).
    QString operator[](const QString& key);
    // Caches `path` under `key` with its current modification time; nothing
    // when no file exists there. The caller holds m_Mutex.
    void Push(const QString& key, const QString& path);
    // Drops every entry whose key starts with `prefix` (case-sensitive).
    void RemoveStartWith(const QString& prefix);
    // Drops every entry.
    void Clear();

    // Keys are chosen by the callers: archive path, "/", in-archive path.
    QMap<QString, CCacheVal> m_Entries;
    QMutex m_Mutex;

private:
    CArchiveCache() = default;
    CArchiveCache(const CArchiveCache&) = delete;
    CArchiveCache& operator=(const CArchiveCache&) = delete;
};
