#pragma once
// CRarFixtureWriter: writes small RAR archives for tests, byte by byte, in
// the two container versions (4 and 5). File data is always stored
// (method 0x30 in version 4, method 0 in version 5), so the archives need no
// compressor. Supported: files and folder entries, non-ASCII names, archives
// in parts (a file may continue from one part into the next), the per-file
// encrypted flag (the "encrypted" data is written as it is, padded to whole
// 16-byte blocks), encrypted headers (only the start of such an archive
// is meaningful; the rest is filler, since nothing can read it without the
// key anyway) and, in version 5, links as file-system redirection records,
// file versions and times in time records.
//
// Contract: pure byte work plus writing the files; any thread; never throws.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct CRarFixtureEntry
{
    QString name;             // in-archive path with "/" separators
    QByteArray data;          // file content (ignored for folders)
    bool directory = false;
    bool encrypted = false;   // sets the format's per-file encryption marks
    QDateTime modified;       // null: 2021-03-04 05:06:58 local time
    quint32 attributes = 0;   // 0: 0x20 for files, 0x10 for folders (Windows hosts)
    int hostOs = -1;          // -1: Windows (2 in version 4, 0 in version 5)
    // Version 5 only: a file-system redirection record of this kind (1: Unix
    // symbolic link, 2: Windows symbolic link, 3: junction, 4: hard link,
    // 5: file copy) naming `redirectionTarget`; 0: none.
    int redirection = 0;
    QString redirectionTarget;
    // Version 5 only: a file version record with this number (an older
    // version of the file of the same name); 0: none.
    int fileVersion = 0;
    // Version 5 only: where the modification time is kept.
    enum class Time5
    {
        Header,       // the file header's own field
        UnixRecord,   // a time record, seconds since 1970
        WindowsRecord // a time record, 100-ns ticks since 1601
    };
    Time5 time5 = Time5::Header;
};

struct CRarFixtureOptions
{
    int version = 4;          // 4 or 5
    qint64 partDataSize = 0;  // > 0: in parts holding at most this many data bytes each
    int partDigits = 1;       // width of the part number in part names (part1 / part01)
    bool encryptedHeaders = false;
    // Version 4 only: write the classic "\" separator (Windows hosts) instead of "/".
    bool backslashes = true;
};

class CRarFixtureWriter
{
public:
    // The archive's bytes: one element per part (exactly one for a single archive).
    static QList<QByteArray> Build(const QList<CRarFixtureEntry>& entries, const CRarFixtureOptions& options);

    // Writes the archive. A single archive goes to `path`; parts go to
    // PartPath(path, n, digits) for n = 1, 2, ... Returns the paths written,
    // empty when a file could not be written.
    static QStringList Write(const QString& path, const QList<CRarFixtureEntry>& entries,
                             const CRarFixtureOptions& options);

    // "dir/name.rar" -> "dir/name.part<n>.rar", n padded with zeros to `digits`.
    static QString PartPath(const QString& path, int n, int digits);

    // The modification time used when an entry gives none.
    static QDateTime DefaultTime();
    // The DOS date-time fields of a local time (two-second precision).
    static quint32 DosTime(const QDateTime& local);
};
