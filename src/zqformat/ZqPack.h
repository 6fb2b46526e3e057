#pragma once
// CZqPack: writes one Zq archive. It owns the catalog of the items to write,
// the write storage (the volume writer, or the encrypting filter around it)
// and the current block writer. WriteHeader creates volume 1 and reserves room
// for the catalog after its header; each file is then written as its body
// record followed by its content and the end byte; WriteTail ends the last
// volume and writes the catalog into the reserved room of volume 1; a single
// plain volume then moves its data up behind the catalog, so that no unused
// room stays in the file. That catalog is first coded into memory (CZqMemVolW)
// for a room predicted from a coding of a sample of it, and kept when it fits
// with a little to spare; otherwise for a few more rooms (one or two), one at
// a time, and a room that holds its own catalog with little to spare is
// written. When the data stream will be one
// LZMA chain in a single plain volume, every file's pointer is known before
// its data is written: WriteHeader then starts that search on a thread of its
// own on the pointers it predicts, and WriteTail writes what it found when the
// catalog as written is the one it searched for (else it searches again, with
// the same result). LZMA data starts a new chain
// with every stream (the pieces that CZqChunkPlan cuts the content into), so
// that readers can decode the chains side by side; a file's pointer is known
// once its chain is written, at the latest when its block writer is replaced
// or closed.
//
// Calling order (the Zq writer keeps it): CreateArchive, SetPassword,
// SetProgress (and the thread setting SetEncoderThreads, any time before
// WriteHeader), AddItem per item, SetMethod and
// ChangeCompressLvl's initial level (SetCompressLevel), WriteHeader, per item
// CreateDir or CreateItem + WriteItem... + CloseItem (Flush and
// ChangeCompressLvl between items), Flush, WriteTail, CloseArchive.
//
// Full volumes: WriteItem and Flush return short or fail while the storage's
// GetErrorCode is -19; their caller starts the next volume and repeats. Record
// bytes (body records, end bytes) never stop half-way: they go through the
// volume switcher set with SetVolumeSwitcher, so a record is complete in the
// data stream whichever volume it ends in.
//
// Contract: one worker thread; no locks; blocks on file I/O and compression.
// WriteTail of a single plain volume codes the catalog's tries on the worker
// thread (their coders' match finders on threads they start and join). The
// early search that WriteHeader may start runs on one thread of its own while
// the worker writes the data: it works on a copy of the catalog's bytes made
// on the worker thread and touches nothing the worker uses. WriteTail waits
// for it; CloseArchive, the destructor and WriteTail's failures stop it
// between tries and wait for it, so no thread outlives those calls. Results
// are 0 or negative result codes; codes thrown by the storage or the block
// writers are caught and returned (the pause/cancel check of the caller's
// switcher may throw -9, which passes through).
#include <QSharedPointer>
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "engine/QTree.h"
#include "zqformat/BaseStorage.h"
#include "zqformat/ZqBasicPointer.h"
#include "zqformat/ZqChunkPlan.h"
#include "zqformat/ZqVirtView.h"

class CZqBlockW;
class CZqCryptoMan;
struct CZqLzmaTuning;
struct CMyGagProgress;

// Compression level of the Zq pack driver: stored blocks, or an LZMA level.
enum EnCompressLevel
{
    CL_STORE = -1,
    CL_LZMA5 = 5,
    CL_LZMA6 = 6,
    CL_LZMA9 = 9
};

class CZqPack
{
public:
    // Starts the next volume after the storage reported -19: 0 on success,
    // else a result code (the write in progress then fails with it).
    typedef std::function<int()> VolumeSwitcher;

    // Header and tail sizes and the part-number width of new archives.
    static const int HeaderSize = 256;
    static const int TailSize = 64;
    static const int PartWidth = 4;
    // Block writer sizes.
    static const int PlainPayload = 1 << 20;
    static const int LzmaPayload = 4 << 20;
    static const int CatalogPayload = 1 << 20;
    static const int CatalogBuffer = 2 << 20;
    static const int kMinCatalogBuffer = 4096;
    // The smallest volume size a user can choose.
    static const int kMinVolumeSize = 65536;

    CZqPack();
    ~CZqPack();

    // Stores the archive path; the files are created by WriteHeader. 0.
    int CreateArchive(const QString& path);
    // Empty: a plain archive.
    void SetPassword(const QString& password) { m_password = password; }
    // The path questions and failures about the volumes name (the archive
    // as the user knows it); empty: the volumes' own names.
    void SetShownPath(const QString& path) { m_shownPath = path; }
    // The compressor's progress record (not owned), handed to every block writer.
    void SetProgress(CMyGagProgress* progress) { m_progress = progress; }
    // 0 or less: one volume of unlimited size.
    void SetVolumeSize(qint64 size);
    qint64 GetVolumeSize() const { return m_volSize; }
    int GetVolumeCount() const { return m_volCount; }
    // The writer counts each volume it starts.
    void AddVolume() { ++m_volCount; }
    // The writer's compression method (EnCompressMethod); 1 (smart) sizes the
    // LZMA buffers of small archives to their content.
    void SetMethod(int method) { m_method = method; }
    int GetMethod() const { return m_method; }
    // The level the first data block writer gets (before WriteHeader).
    void SetCompressLevel(EnCompressLevel level) { m_level = level; }
    EnCompressLevel GetCompressLevel() const { return m_level; }
    void SetVolumeSwitcher(const VolumeSwitcher& switcher) { m_switcher = switcher; }
    // Encoder threads of the LZMA data writers: 0 (the default) chooses them
    // by cores and memory. pieceCap > 0 caps the LZMA input buffer (the
    // piece each thread encodes), which the level otherwise sets.
    void SetEncoderThreads(int threads, qint64 pieceCap = 0)
    {
        m_threads = threads;
        m_pieceCap = pieceCap;
    }
    // Whether WriteHeader may start the catalog's search early (on by
    // default); the archive is the same either way. Before WriteHeader.
    void SetEarlyCatalog(bool on) { m_earlyAllowed = on; }
    // After WriteTail: the catalog written is the one the early search coded.
    bool UsedEarlyCatalog() const { return m_usedEarly; }
    // After WriteTail: how often the catalog was coded for this archive
    // (the early search's codings included, used or not).
    int CatalogCodings() const { return m_catalogCodings; }

    // The items added from now on will be written stored (after a change
    // to CL_STORE): the LZMA pieces are sized from the data stream of the
    // items added before (CZqChunkPlan).
    void MarkStoredItems() { m_packedStream = m_catalog.GetDataStreamSize(); }

    // Appends the item's header and body records to the catalog; 0.
    int AddItem(const CTreeItemPtr& item);

    // Creates the storage and volume 1, reserves the catalog room and opens
    // the first data block writer; for one plain volume of one LZMA chain it
    // starts the catalog's early search (on the items as added, serialised
    // here; not when no thread can be had). 0; -5 when volume 1 cannot be
    // created; -1 when the catalog room exceeds volume 1's data area (noted
    // with the smallest volume size that holds it), or on other failures;
    // other codes thrown by the storage.
    int WriteHeader();

    // A folder: the current item; its pointer becomes 0, 0, 0. 0, or -1 for
    // an index outside the catalog.
    int CreateDir(int index);
    // A file: records where its body record starts and writes that record
    // (tag, descriptor, size). 0, -1, or the switcher's code.
    int CreateItem(int index);
    // Writes content through the block writer: the bytes taken, fewer when
    // the volume became full (storage error -19), or a negative code.
    qint64 WriteItem(const char* data, qint64 length);
    // Ends the item's content with the byte 0x00. 0, -1, or the switcher's code.
    int CloseItem();
    // Writes out the pending block: 0; -19 when the volume is full (call
    // again after the next volume was started); another negative code.
    int Flush();
    // The same level with a block writer: a new compression stream; another
    // level: a new block writer. 0 or a negative code. Only after Flush.
    int ChangeCompressLvl(EnCompressLevel level);
    // Ends the data stream and the last volume, writes the catalog into its
    // room and closes the storage; a single plain volume then has its data
    // moved up behind the catalog (GetCatalogRoom). 0 or a negative code (-1
    // when the catalog does not fit or the data cannot be moved). A single
    // plain volume's catalog is coded for a few rooms, one at a time; it
    // waits for the early search first, and writes its result when that
    // search coded the same catalog (no coding then).
    int WriteTail();
    // Stops and waits for the early search, releases block writer and
    // storage and clears the catalog. 0.
    int CloseArchive();

    // The block writer's room: bytes the next WriteItem takes at once.
    qint64 BlockCapacity() const;

    const IBaseStorageWPtr& GetStorage() const { return m_storage; }
    const QSharedPointer<CZqBlockW>& GetBlockWriter() const { return m_block; }
    const QString& GetArchivePath() const { return m_path; }
    const CZqVirtView& GetCatalog() const { return m_catalog; }
    qint64 GetReservedCatalogSize() const { return m_reserved; }
    // The catalog area as the file holds it after WriteTail: the reserve, or
    // less when the data moved up behind the catalog.
    qint64 GetCatalogRoom() const { return m_room; }
    int GetCurrentItem() const { return m_curItem; }

    // Why volume 1 cannot hold the catalog room, naming the smallest volume
    // size (bytes, shown in whole KiB) that can; in the interface language.
    static QString VolumeTooSmallReason(qint64 smallest);

    // The room the catalog gets in volume 1 with `catalogWriter` over the
    // storage: an upper bound of the encoded catalog (whatever the names and
    // the data pointers the files end up with), its block framing included.
    qint64 CalculateApproximateHeaderSize(const CZqBlockW& catalogWriter) const;
    // The input buffer (and dictionary) of the catalog's LZMA writer for
    // `input` bytes of records.
    static qint64 CatalogBufferFor(qint64 input);
    // What the catalog's LZMA writer codes `input` bytes of records with in
    // place of its level's own literal context bits, position bits and
    // match-finder cycles; its chain's property bytes say so to readers.
    static CZqLzmaTuning CatalogTuning(qint64 input);

private:
    struct CEarlyCatalog;

    CZqPack(const CZqPack&) = delete;
    CZqPack& operator=(const CZqPack&) = delete;

    // How the LZMA data writer cuts the data stream of the items added.
    CZqChunkPlan DataPlan() const;
    // CalculateApproximateHeaderSize's room for volumes of `volSize` bytes.
    qint64 CatalogRoomFor(const CZqBlockW& catalogWriter, qint64 volSize) const;
    // The smallest volume size, in whole KiB and at least kMinVolumeSize,
    // whose volume 1 holds the catalog room of these items. After the
    // storage was created.
    qint64 SmallestVolumeSize(const CZqBlockW& catalogWriter) const;
    // Notes, for the user, that volume 1 cannot hold the catalog room and
    // which volume size would.
    void NoteVolumeTooSmall(const CZqBlockW& catalogWriter) const;
    // Starts the block writer for the current level: 0, or the code a
    // failure threw (-1 for any other failure); never throws.
    int NewBlock();
    // The catalog's block writer over storage for `input` bytes of records.
    // Throws what the writer throws.
    QSharedPointer<CZqBlockW> CreateHeaderBlock(const IBaseStorageWPtr& storage, qint64 input) const;
    // The catalog's records with the pointers the headers hold now. 0 or -1.
    int SerializeCatalog(QByteArray& plain) const;
    // Writes all of data through the block writer, starting new volumes as
    // the storage fills. 0, -1, or the switcher's code.
    int WriteAll(const char* data, qint64 length);
    // Writes the catalog at the start of volume 1's data area, within the
    // reserve; end gets the data offset where its blocks end. 0 or -1.
    int WriteCatalog(qint64& end);
    // The headers' data pointers from pointers, those in volume 1 moved
    // shift bytes towards the start of the file.
    void SetDataPointers(const QVector<CZqBasicPointer>& pointers, qint64 shift);
    // Gives the items written through the current block writer their data
    // pointers, when that writer defers them (ZqBlockW.h); call once it is
    // closed. 0, or -1 when a pointer cannot be resolved.
    int ResolvePending();
    // The archive will be one plain volume whose data is one LZMA chain:
    // decided from the settings and the items added, before any is written.
    bool OneChainArchive() const;
    // Starts the early search on the pointers the items will get (after the
    // first data block writer was opened); nothing when it cannot start.
    void StartEarlyCatalog();
    // Stops the early search between its tries and waits for it.
    void StopEarlyCatalog();
    // Writes the catalog with the pointers of the smallest room it fits:
    // the room (the reserve when none smaller fits), or -1. The rooms are
    // tried in memory (or were, by the early search, for this very
    // catalog); only the one chosen is written to the storage, at data
    // offset 0.
    qint64 FitCatalog();
    // Moves the data of the closed volume 1 from behind the reserve to
    // behind the room and zeroes the room past catalogEnd. 0 or -1.
    int CompactCatalogRoom(qint64 catalogEnd);

    IBaseStorageWPtr m_storage;
    QSharedPointer<CZqBlockW> m_block;
    QString m_path;
    QString m_shownPath;
    QString m_password;
    CZqVirtView m_catalog;
    CZqBasicPointer m_curPtr;
    int m_curItem = -1;
    qint64 m_volSize;
    int m_volCount = 1;
    qint64 m_reserved = 0;
    qint64 m_room = 0;
    EnCompressLevel m_level = CL_STORE;
    int m_method = 0;
    CMyGagProgress* m_progress = nullptr;
    QSharedPointer<CZqCryptoMan> m_crypto;
    VolumeSwitcher m_switcher;
    int m_threads = 0;
    qint64 m_pieceCap = 0;
    int m_catalogCodings = 0;
    bool m_earlyAllowed = true;
    bool m_usedEarly = false;
    std::unique_ptr<CEarlyCatalog> m_early;
    // The data stream of the items written through LZMA; -1: every item.
    qint64 m_packedStream = -1;
    // Items whose pointer waits for the block writer: index and the input
    // offset in that writer where the body record begins.
    QVector<QPair<int, qint64> > m_pending;
};
