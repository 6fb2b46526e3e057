#pragma once
// ZIP central-directory tools: our own reading of an archive file's central
// directory (end records, Zip64 end records, file headers, Zip64 and
// WinZip-AES extra fields), the lookup of an entry by name, the check of a
// password against the salt and verification value of a WinZip-AES entry,
// and the deletion of entries from an archive opened for changes.
//
// Names are compared byte by byte, letter case counting, with "/" and "\"
// taken as equal. A name ending in "/" or "\" given to ZipDeleteFile is a
// folder: every entry whose name begins with it goes.
//
// Deletion never moves bytes inside the archive: it marks the entries as
// deleted in the libzip handle, and the deletion becomes real when the
// handle is committed (a new archive renamed over the old one, see
// ZipIo.h); a failed or cancelled commit leaves the archive as it was.
//
// Contract: plain functions on the calling thread (the writer's worker, or a
// reader's); no locks, nothing thrown. The file given is a readable device
// positioned anywhere; the functions that read it put its position back.
// Values read from the archive are bounded before they size a buffer: a
// directory larger than the file or than kMaxCentralDirSize is damage (-3).
#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <zip.h>

// The largest central directory read into memory (bytes).
constexpr qint64 kMaxCentralDirSize = qint64(512) << 20;

// Broken-down DOS time of an entry: month 0 to 11, full year.
struct CZipTm
{
    quint32 tm_sec = 0;
    quint32 tm_min = 0;
    quint32 tm_hour = 0;
    quint32 tm_mday = 0;
    quint32 tm_mon = 0;
    quint32 tm_year = 0;
};

// Whether an entry's stored name is the bytes of a file name rather than
// text in some code page: made on Unix (`host` 3, the high byte of "version
// made by") and not valid UTF-8. Such a name is read back as those bytes
// (FileNameBytes), as it came from the disk, and leaves the archive's code
// page to the other names.
bool IsUnixFileNameBytes(int host, const char* name, int size);

// One entry as the replace question needs it.
struct zip_fileinfo2
{
    CZipTm tmu_date;
    quint32 dosDate = 0;      // DOS time in the low, DOS date in the high 16 bits
    quint32 internal_fa = 0;  // not filled
    quint32 external_fa = 0;
    quint64 uncompressed_size = 0;
    quint64 compressed_size = 0;
};

// Answers the password requests of deletions of WinZip-AES entries.
class ZipListener
{
public:
    virtual ~ZipListener();
    // The password as UTF-8 bytes; empty when the user gave none.
    // `wrongPassword`: the previous answer did not fit.
    virtual QByteArray GetPass(bool wrongPassword) = 0;
};

// The resolved numbers of one entry.
struct CMyFileHdr
{
    quint64 uncompressedSize = 0;
    quint64 compressedSize = 0;
    quint64 localHeaderOffset = 0;
    // Local header with name and extra field, data, data descriptor; only
    // when the local header was read.
    quint64 localEntrySize = 0;
};

// The salt and password verification value of a WinZip-AES entry.
struct CZipAesPVInfo
{
    int strength = 0;      // 1 AES-128, 2 AES-192, 3 AES-256
    uchar salt[16] = {};   // 4 * strength + 4 bytes used
    uchar verifier[2] = {};
};

// The central directory of one archive file.
class CZipCentralDir
{
public:
    // Reads the directory of the archive in `file`: 0; -3 when there is no
    // end record, the records contradict each other or the directory is too
    // large; -1 when reading fails. The file position is put back.
    int Load(QIODevice& file);
    void Clear();
    bool IsLoaded() const { return m_Loaded; }
    // The loaded directory is what its end record says: as many headers as
    // it counts, filling the size it gives exactly. A directory that is not
    // lost some of its headers (or the end record is damaged): the entries
    // are then better found by their local headers.
    bool IsWhole() const { return m_Loaded && m_Whole; }

    // The directory's bytes, and the offsets of its file headers in them in
    // directory order (header i is the entry libzip numbers i).
    const QByteArray& Bytes() const { return m_Bytes; }
    const QList<int>& Records() const { return m_Records; }
    const char* Record(int i) const { return m_Bytes.constData() + m_Records.at(i); }
    const char* End() const { return m_Bytes.constData() + m_Bytes.size(); }
    // Where the directory's bytes start in the file.
    qint64 Offset() const { return m_Offset; }
    // Where header i starts in the file.
    qint64 RecordAt(int i) const { return m_Offset + m_Records.at(i); }
    // Reads the directory's bytes as `patches` (offset in the file, bytes)
    // say where they fall inside it; the headers stay where they are.
    void ApplyPatches(const QList<QPair<qint64, QByteArray>>& patches);
    // Where the end record lies in the file; -1 when not loaded.
    qint64 EndRecordOffset() const { return m_EndOffset; }
    // Where the headers lie in the file whose signature alone is damaged
    // (each read as a header: it ends where the next one begins).
    const QList<qint64>& SignatureMends() const { return m_SignatureMends; }
    // Where the comment-length (or extra-length) fields lie in the file of
    // the headers whose comment (or extra) length alone is damaged; the
    // directory's bytes hold them mended (each header ends where the next
    // one begins).
    const QList<qint64>& CommentMends() const { return m_CommentMends; }
    // The directory was found elsewhere than at the damaged offset its end
    // record gives: where its size leads back from its end, or as the run
    // of headers that ends right before the end record.
    bool OffsetMended() const { return m_OffsetMended; }
    // The directory's size the end record gives is damaged: the directory
    // found runs to the end record (or the Zip64 end record) with another.
    bool SizeMended() const { return m_SizeMended; }
    // Bytes lost before the directory (cut out of the file, the rest
    // joined up): the directory lies that many bytes before the offset its
    // end record gives, and so does the local header of each entry that
    // lay after the lost stretch. Negative where bytes were put in: the
    // directory and those headers lie that many bytes after their offsets.
    // 0 where none are.
    qint64 LostBytes() const { return m_LostBytes; }
    // Where the end record's counts of entries lie in the file that
    // disagree with the headers found, which fill the directory (an
    // archive on one disk): with its other count, or with a directory that
    // ends right where the end record starts. Empty where none does.
    const QList<qint64>& CountMends() const { return m_CountMends; }
    // The end record was found where it ends the file, its signature
    // damaged.
    bool EndSignatureMended() const { return m_EndSignatureMended; }
    // Where the local header of header i lies in `file` when bytes were
    // lost or put in: `LostBytes()` before its offset where it is found there (of its
    // own name, or with its signature where none lies at its offset) and
    // not at its offset; -1 otherwise. `named` tells whether that header
    // gives the record's name.
    qint64 MovedLocalHeader(QIODevice& file, int i, bool* named = nullptr) const;
    // The Zip64 end record was found right before its locator, not at the
    // damaged offset the locator gives.
    bool Zip64EndMended() const { return m_Zip64EndMended; }
    // Where the Zip64 end record that gives the directory's place lies; -1
    // for an archive without one. A mended directory offset belongs there.
    qint64 Zip64EndOffset() const { return m_Zip64EndOffset; }

    // Where the CRC-32 and both sizes of header i lie in the file, and the
    // 12 bytes stored there; -1 when there is no such header or its sizes
    // are kept in its Zip64 field.
    qint64 CrcAndSizesAt(int i, QByteArray& stored) const;

    // Index of the first header at or after `from` whose name matches
    // (prefix: begins with `name`); -1 when none.
    int Find(const QByteArray& name, bool prefix, int from = 0) const;

    // Every header's local header lies at its offset in `file`, with its
    // signature (whatever disk its record names).
    bool LocalHeadersWhereRecordsSay(QIODevice& file) const;
    // How many of the first `most` records find a local header of their own
    // name at their offset moved by `shift` in `file` (with `untilOneIsNot`,
    // counted up to the first record that does not).
    int LocalHeadersNamedAt(QIODevice& file, qint64 shift, int most, bool untilOneIsNot = false) const;

private:
    // Whether, `lost` bytes having been lost before the directory (put in,
    // where negative), the entries in the order of their offsets find a
    // local header of their name where their records say, then none, then
    // `lost` bytes before their offsets, and at least one finds one where
    // its record says: LostBytes() is then `lost`, else 0.
    bool LocalHeadersAroundLostBytes(QIODevice& file, qint64 lost);
    // How many bytes lie before the archive in `file` (a program that
    // unpacks it, say) whose records count their offsets from its own
    // start: where the first local header of the record with the lowest
    // offset lies past that offset, with every record's local header of its
    // name as far past its own; 0 where none is. Only the first few headers
    // of that name are tried, so that the cost stays a reading of the file
    // and a few of the directory.
    qint64 BytesBeforeArchive(QIODevice& file) const;
    // Finds the headers in m_Bytes from its start (with `mendComments`,
    // mending damaged comment lengths, which `file` confirms): where the
    // walk ended.
    int WalkRecords(QIODevice& file, bool mendComments);

    QByteArray m_Bytes;
    QList<int> m_Records;
    qint64 m_Offset = 0;
    qint64 m_EndOffset = -1;
    QList<qint64> m_SignatureMends;
    QList<qint64> m_CommentMends;
    bool m_OffsetMended = false;
    bool m_SizeMended = false;
    qint64 m_LostBytes = 0;
    QList<qint64> m_CountMends;
    bool m_EndSignatureMended = false;
    bool m_Zip64EndMended = false;
    qint64 m_Zip64EndOffset = -1;
    bool m_Loaded = false;
    bool m_Whole = false;
};

// The WinZip-AES field of a central file header: its vendor version (1 for
// AE-1, 2 for AE-2), key strength and the actual compression method. False
// when the header has none or its strength is not 1, 2 or 3.
struct CZipAesField
{
    int vendorVersion = 0;
    int strength = 0;
    int method = 0;
};
bool ZipReadAesField(const char* record, const char* end, CZipAesField& field);

// Fields of a central file header (`record` points at its signature).
int ZipRecordMethod(const char* record);
QByteArray ZipRecordName(const char* record);
// The same bytes where the record holds them (`size` of them), without a
// copy: valid while the record is.
const char* ZipRecordNameBytes(const char* record, int& size);
// Size of the whole header with name, extra field and comment.
int ZipRecordSize(const char* record);

// The name that an Info-ZIP Unicode Path field (0x7075) gives its entry:
// true, with `name` set, for a field of version 1 whose CRC-32 is that of
// the name bytes stored beside it (`stored`, `storedSize`) and whose name
// is UTF-8 text. A writer that changed the stored name without knowing the
// field leaves a CRC that no longer matches: that field is not taken.
// `field` is the field's data (after its id and length).
bool ZipUnicodePath(const char* field, int length, const char* stored, int storedSize, QString& name);
// The same for the field in the extra field of a central record (whole
// before `end`), checked against `stored`.
bool ZipRecordUnicodePath(const char* record, const char* end, const char* stored, int storedSize, QString& name);

// 0 when the names match: the lengths are equal (prefix: the stored name is
// at least as long), "/" equals "\", every other byte is identical. Else the
// length difference or the difference of the first differing bytes.
int ZipStrCmp(const char* stored, int storedLength, const char* searched, int searchedLength, bool prefix);

// Sizes and local-header offset of the entry of `record`, from the 32-bit
// fields or, where those hold 0xFFFFFFFF, from its Zip64 field (-2 when that
// is missing or too short). With `readLocal` the local header is read from
// `file` for the local entry size (-1 when that fails; `file` may be null
// without it). 0 on success.
int LoadMyHdr(CMyFileHdr& hdr, QIODevice* file, const char* record, const char* end, bool readLocal);

// Where the local header of the entry of `record` lies: its 32-bit field or,
// where that holds 0xFFFFFFFF, its Zip64 field's value; ~0 where that
// cannot be read. A record whose sizes alone defer to a Zip64 block it
// lacks still says where its local header lies.
quint64 ZipRecordLocalOffset(const char* record, const char* end);

// Reads the WinZip-AES data of the entry: 1 with `info` filled; 0 when the
// header has no WinZip-AES field with a valid strength; -1 when the local
// header or the salt cannot be read.
int ZipReadAesPVInfo(QIODevice& file, const char* record, const char* end, const CMyFileHdr& hdr,
                     CZipAesPVInfo& info);

// True when `password` (UTF-8 bytes) opens the entry of `record`; true also
// for an entry without a WinZip-AES field. False when its data cannot be read.
bool VerifyPass(QIODevice& file, const char* record, const char* end, const CMyFileHdr& hdr,
                const QByteArray& password);

// True when the password yields `verifier` for `salt` under the WinZip-AES
// key derivation (PBKDF2-HMAC-SHA1, 1000 rounds) of the given strength (1,
// 2 or 3; any other strength gives false). Any password length is derived.
bool VerifyPassByPVInfo(const QByteArray& password, int strength, const uchar* salt, const uchar* verifier);

// Looks for the first entry named exactly `name` at header index `from` or
// later: 0 with `info` filled (and its header index in *index); 2 when there
// is none; -2 when its Zip64 field cannot be read.
int ZipFindFile(zip_fileinfo2& info, const CZipCentralDir& dir, const QByteArray& name, int* index = nullptr,
                int from = 0);

// Deletes every entry named `name` (a folder: every entry below it, and the
// folder entry) from the open handle `zip`, whose archive file is `file` and
// its directory `dir`. A WinZip-AES entry goes only once the listener's
// password verifies (asked again with the wrong-password flag until it does).
// Returns 0 (also when nothing matched), -2 (unreadable Zip64 field), -9 (no
// password given) or -1 (libzip refused); on failure no entry of this call
// is deleted.
int ZipDeleteFile(zip_t* zip, const CZipCentralDir& dir, QIODevice& file, const QByteArray& name,
                  ZipListener* listener);
