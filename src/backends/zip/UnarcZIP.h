#pragma once
// CUnarcZIP: the archive reader for ZIP archives (over libzip). It lists the
// entries with their names decoded in a code page detected once per reader
// from the raw name bytes (or the one the user chose: the base's m_CodePage
// wins when Qt knows it), normalised to Unicode form C, and extracts all
// entries or selected ones, with traditional (ZipCrypto) and WinZip-AES
// passwords. An entry's time is that of its extended timestamp where it has
// one, else its DOS time (ZipTimes.h). Its GetArc supplies the ZIP writer
// for changing the archive.
//
// Contract:
// - Used by one thread at a time as IUnarc says; questions travel through
//   the emitter (the password question is asked directly on the main
//   thread).
// - Every extracted path comes from MakeExtractTarget; an entry it refuses
//   ("../x") writes nothing and counts as a failed entry. An entry whose
//   Unix mode says symbolic link is made as a link (its data is the text);
//   a link that holds a target's name is replaced, never written through.
// - An entry is written completely or counts as failed: a CRC or WinZip-AES
//   authentication mismatch, damaged compressed data or a short entry give
//   -3, and the partial file is removed. An encrypted entry whose own
//   check (the ZipCrypto check byte, the AES verifier) fails, or that needs
//   a password none was given for, asks for its password again
//   (IUnarc::AskEntryPassword) and is tried again with a new one, or left
//   out as -6 while the other entries are extracted. Both checks let a
//   wrong password through now and then: an entry that passed its check and
//   then fails is damaged (-3, its reason saying that the password may
//   still be wrong) where the password opens another entry, else it is
//   asked for and left out as for a failed check. Other per-entry
//   results: -8 not enough
//   free space, -22 folder not created, -23 target not created or refused,
//   -1 the entry cannot be opened (unsupported method) or a short write.
//   A failed entry gets the skip question; declining it ends with -9.
// - Open: 0, -3 (the directory does not hold together) or -1. Listing: 0,
//   -1 (entries cannot be walked) or -3.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>

#include "backends/zip/ZipEntryReader.h"
#include "backends/zip/ZipOverlaps.h"
#include "backends/zip/ZipIo.h"
#include "backends/zip/ZipWTools.h"
#include "engine/Unarc.h"

class QTextCodec;

class CUnarcZIP : public IUnarc
{
public:
    CUnarcZIP();
    ~CUnarcZIP() override;

    IUnarcPtr createSame() const override;
    qint64 GetAllItemsSize() override;
    QSharedPointer<IArc> GetArc() const override;
    bool FileDeletingSupport() const override;
    bool FileAddSupport() const override;
    int ExtractAllImpl(const QString& destination) override;
    int OpenArcImpl(const QString& path) override;
    int CloseArcImpl() override;
    int ExtractItem(const QString& destination, int id) override;
    int GenerateAfsIdxList() override;
    // Reads every entry through to its end (libzip checks the CRC there, the
    // AES reader its authentication code) and checks its size; nothing is
    // written. Failures as for an extraction.
    int TestAllImpl() override;
    // The entries the open found damaged (the report's, by libzip's entry
    // index), by their listed names (none before the listing), with the
    // reasons an extraction names them: an entry whose data is another's
    // (ZipOverlaps.h), or that has no local header where its record says,
    // as left out; the rest as written.
    QList<CAskFileInfo> DamagedEntries() const override;

    // Whether a raw entry name lies at the top level: no "/" or "\", only
    // one at its start, or its last one is its final character.
    bool IsRootItem(const QString& name) const;
    // A single top-level folder: from the listing when there is one, else
    // from a scan of the entry names.
    bool IsRootOneFolderScan();

    // The code page that uchardet names for these raw names; empty when it
    // names none.
    static QByteArray DetectCodePage(const QList<QByteArray>& rawNames);
    // A raw name where its bytes lie, without a copy of them.
    struct CNameBytes
    {
        const char* bytes = nullptr;
        int size = 0;
    };
    // The same for names given where they lie.
    static QByteArray DetectCodePage(const QVector<CNameBytes>& rawNames);

    // The code page detected for this reader's names (empty until listed).
    const QByteArray& DetectedCodePage() const { return m_DetectedCP; }

private:
    // One item of ExtractItem (IUnarc::ExtractTree): a file, or a folder
    // made, its path given in `folder`.
    int ExtractOneItem(const QString& destination, int id, QString& folder);
    // Fills an item record from libzip's entry `index` and its decoded name.
    void Zfi2Idescr(CItemDescr& item, zip_uint64_t index, const QString& name);
    QString DecodeName(const QByteArray& raw) const;
    QByteArray RawName(zip_uint64_t index) const;
    // The system an entry was made on (3 for Unix); -1 when unknown.
    int HostSystem(zip_uint64_t index) const;
    // Entry `index`'s name from its raw bytes: a file name's own bytes
    // (IsUnixFileNameBytes) unless the user chose a code page, else decoded
    // in the code page (DecodeName).
    QString EntryName(zip_uint64_t index, const QByteArray& raw) const;
    bool UserChoseCodePage() const;
    // Finds the entries whose data is another's from the loaded directory
    // and the local headers in `file`.
    CZipOverlaps FindOverlaps(QIODevice& file) const;
    // What `overlaps` found, into the report: each entry is named as
    // damaged, one whose data is another's or that has no local header as
    // left out (that other entry written once), one whose local header
    // names it otherwise as written.
    void ReportOverlaps(const CZipOverlaps& overlaps);
    // For each central record whose CRC or sizes its local header
    // contradicts while that header fits its data (other than the entries
    // whose data is another's in `overlaps`): where the record's fields lie,
    // with the local header's in their place (`mended`: those entries).
    QList<QPair<qint64, QByteArray>> FindCrcAndSizesMends(QIODevice& file, const CZipOverlaps& overlaps,
                                                          QSet<int>& mended);
    // Opens the entry and reads its first chunk, asking for a password when
    // the entry needs one (see the header comment for results).
    int TryOpenFile(zip_uint64_t index, CZipEntryReader& entry, QByteArray& chunk);
    int ExtractCurrentFile(const QString& target, const CItemDescr& item, zip_uint64_t index);
    // Reads the entry's data through to its end and drops it: 0 or the
    // entry's result code.
    int TestCurrentFile(const CItemDescr& item, zip_uint64_t index);
    // What extraction and test share for one entry: an entry whose data is
    // another's is named and not read; `once` is tried again while it asks
    // for a new password (kRetryEntry); an entry read for a local header
    // that names another is named as damaged after it.
    // Why entry `index` is named as damaged although it is written (its
    // local name, a recovered directory, a mended record); empty for none.
    QString WrittenDamageReason(zip_uint64_t index) const;
    // The reason the report's `found` names its entry with (an entry whose
    // data is another's by that one's name).
    QString EntryReason(const CDamageReport::CEntry& found) const;
    int ReadCurrentEntry(const CItemDescr& item, zip_uint64_t index, const std::function<int()>& once);
    // A folder entry made (or one tested): named where the open found its
    // headers damaged, as a file's would be; its result.
    int NameDamagedFolder(const CItemDescr& item, zip_uint64_t index);
    // One try of TestCurrentFile, as ExtractCurrentFileOnce.
    int TestCurrentFileOnce(const CItemDescr& item, zip_uint64_t index);
    // The entry's next bytes into `chunk` (resized to what was read, none at
    // its end); the count, or the entry's failure (negative).
    static qint64 ReadChunk(CZipEntryReader& entry, QByteArray& chunk);
    // Hands the entry's data, from `chunk` (its first bytes, read already)
    // on, to `take` a chunk at a time, with the progress of each; stops at
    // the first failure `take` returns, or at the entry's. `passed`: the
    // bytes handed on.
    int PassEntryData(CZipEntryReader& entry, QByteArray& chunk, qint64& passed,
                      const std::function<int(const QByteArray&)>& take);
    // One try of ExtractCurrentFile: kRetryEntry when a new password was
    // given for the entry.
    int ExtractCurrentFileOnce(const QString& target, const CItemDescr& item, zip_uint64_t index);
    // The most bytes entry `index`'s stored data can decode to by its
    // method; -1 when its method sets no bound below the archive's.
    qint64 MostUnpacked(zip_uint64_t index) const;
    // The encrypted entry `index` failed with damaged data (`reason`) under
    // the emitter's password, after its weak check passed: kRetryEntry when
    // a new password was given for it, else the entry's result (-3 when the
    // password opens another entry, -6 otherwise), noted for the skip
    // question.
    int EncryptedDataFailed(zip_uint64_t index, const QString& reason);
    // What reading an entry's data came to (`rc`, `read` bytes, the
    // reader's `reason`), judged alike by a test and an extraction: the
    // failure noted with its reason; a result code.
    int ReadOutcome(int rc, qint64 read, const CItemDescr& item, zip_uint64_t index, bool encrypted, QString reason);
    // Whether `password` opens one of the few smallest encrypted entries
    // other than `except` (read whole and checked, nothing written).
    bool PasswordOpensAnotherEntry(zip_uint64_t except, const QString& password);
    // Creates the symbolic link that the opened entry stands for at `out`
    // (the replace question answered); its first chunk is in `chunk`.
    int ExtractLink(const QString& out, const CItemDescr& item, CZipEntryReader& entry, QByteArray& chunk);
    // Creates the folders from the destination down to `folder`, noting each
    // new one (CheckCreatedPath).
    bool MakeFolders(const QString& destination, const QString& folder);
    // Sets the modification time (milliseconds since 1970; 0 keeps it)
    // and the stored permissions (engine/ExtractedModes.h) through the open
    // output file.
    void SetTimeAndMode(CRetryFile& output, const CItemDescr& item, qint64 mtimeMs);

    QList<CZipID> m_Positions;  // parallel to m_ItemList (listed entries only)
    CZipReadImpl m_Impl;
    CZipCentralDir m_Dir;       // our own reading of the directory (WinZip-AES fields)
    QTextCodec* m_Codec = nullptr;
    QByteArray m_DetectedCP;
    // The code page last taken without the user choosing one: m_CodePage
    // still holding it is no choice of the user's.
    QByteArray m_AutoCodePage;
    QByteArray m_Chunk;         // the data buffer of the file being written
    // The open's damage (m_Damage), by libzip's entry index: the directory
    // read mended or recovered marks the archive damaged; the entries whose
    // records are read as their local headers say, those of a recovered
    // directory whose data no stored CRC confirms, and those whose local
    // header names them otherwise are named as damaged once read, also where
    // their data checks; an entry whose data is another's, or that has no
    // local header, is named and left out.
    // The last password that opened none of the entries it was tried on
    // (PasswordOpensAnotherEntry): not tried again.
    QString m_ProbeFailedFor;
};
