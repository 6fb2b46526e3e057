#pragma once
// The records of the RAR layer (CRarArchive): its result codes, the header
// record it hands out for each archive entry, and the events it reports to
// its user while it works.
//
// Contract: plain types without locks; nothing here throws.
#include <QString>
#include <QtGlobal>

// Result codes of the RAR layer. The numbers are those the RAR reader's
// mapping table speaks of; 0 is success.
enum ERarCode
{
    RAR_OK = 0,
    RAR_END_OF_ARCHIVE = 10,  // no further entry
    RAR_NO_MEMORY = 11,
    RAR_BAD_DATA = 12,        // a damaged header or damaged file data
    RAR_BAD_ARCHIVE = 13,     // a RAR start, but not a readable RAR archive
    RAR_UNKNOWN_FORMAT = 14,  // not a RAR archive at all
    RAR_OPEN_ERROR = 15,      // an archive part cannot be opened (missing part included)
    RAR_CREATE_ERROR = 16,    // an output file or folder cannot be created
    RAR_WRITE_ERROR = 19,     // writing an output file failed
    // This build reads RAR archives without their decryption: an entry
    // with encrypted data cannot be extracted, and an archive with
    // encrypted headers cannot be listed.
    RAR_ENCRYPTED = 24,
    RAR_STOPPED = 255         // stopped by the event handler
};

// Header flags of CRarHeader::flags.
constexpr quint32 RAR_HDR_SPLIT_BEFORE = 0x01; // the entry began in an earlier part we never saw
constexpr quint32 RAR_HDR_ENCRYPTED = 0x04;    // the entry's data is encrypted
constexpr quint32 RAR_HDR_DIRECTORY = 0x20;    // a folder entry

// Host systems as CRarHeader::hostOs gives them (both container versions).
constexpr int RAR_HOST_MSDOS = 0;
constexpr int RAR_HOST_OS2 = 1;
constexpr int RAR_HOST_WINDOWS = 2;
constexpr int RAR_HOST_UNIX = 3;

// Kinds of a RAR 5 file-system redirection record (CRarHeader::redirection).
constexpr int RAR_REDIR_NONE = 0;
constexpr int RAR_REDIR_UNIX_SYMLINK = 1;
constexpr int RAR_REDIR_WINDOWS_SYMLINK = 2;  // its text separates folders with "\"
constexpr int RAR_REDIR_JUNCTION = 3;         // a Windows folder link, its text as a symbolic link's
constexpr int RAR_REDIR_HARD_LINK = 4;
constexpr int RAR_REDIR_FILE_COPY = 5;        // a copy of the earlier entry it names

// One archive entry. An entry stored across several parts is one record:
// its packed size is the sum of its pieces.
struct CRarHeader
{
    QString name;            // in-archive path with "/" separators
    quint32 flags = 0;       // RAR_HDR_*
    qint64 packSize = 0;
    qint64 unpSize = 0;
    int hostOs = RAR_HOST_WINDOWS;
    quint32 crc = 0;         // CRC-32 of the unpacked data (0 for folders)
    quint32 dosTime = 0;     // modification time, DOS date-time fields, local time
    quint32 attributes = 0;  // host attributes (DOS bits, or a POSIX mode on Unix hosts)
    // RAR 5 only: the entry stands for a link (RAR_REDIR_*; other kinds are
    // kept as their number) to `redirectionTarget`, a link text for a
    // symbolic link or junction, the in-archive path of an earlier entry for
    // a hard link or a file copy.
    int redirection = RAR_REDIR_NONE;
    QString redirectionTarget;
};

// The POSIX mode an entry stores: its attributes where it was made on a
// Unix host, else 0 (none).
inline quint32 RarPosixMode(const CRarHeader& header)
{
    return header.hostOs == RAR_HOST_UNIX ? header.attributes : 0;
}

// What the layer tells its user. Called on the thread that calls the layer.
// The handlers may throw a result code (`long long`, e.g. -9 on cancel): it
// leaves the running layer call, which cleans up (a partly written output
// file is removed) before the exception passes.
class IRarEvents
{
public:
    virtual ~IRarEvents() = default;
    // A further part is needed. `missing` false: it exists and is now used
    // (the return value is ignored). `missing` true: it cannot be found;
    // return true to look for it once more (the user supplied it), false to
    // stop, which ends the running call with RAR_OPEN_ERROR.
    virtual bool OnVolume(const QString& path, bool missing) = 0;
    // `bytes` more bytes of the current entry were written.
    virtual void OnData(qint64 bytes) = 0;
};
