#pragma once
// Storage contracts of the Zq format: the set of volume files of one archive,
// seen as a current volume with a data area. The volume objects and the
// encryption filters implement them; block streams and the pack and unpack
// drivers use them without knowing which implementation they hold.
//
// - One thread at a time (the worker that packs or unpacks); no locks; calls
//   block on file I/O.
// - Positions are absolute offsets in the current volume file (header
//   included); data-area offsets count from the first byte after the header.
// - Volume indexes passed to these operations are 0-based; volume numbers in a
//   CZqBasicPointer, in headers or in key derivation are 1-based.
// - Failures are negative result codes in the return value (bool false for
//   the seeks); -19 from a writing storage means "current volume full".
#include <QByteArray>
#include <QSharedPointer>
#include <QString>

#include "zqformat/ZqBaseRW.h"
#include "zqformat/ZqBasicPointer.h"

// The read side of a volume set.
class IBaseStorageR : public IZqBaseR
{
public:
    ~IBaseStorageR() override = default;

    // File error number of the current volume file; 0 when none.
    virtual int ioerror() const = 0;
    // Positions the current volume file at absolute offset pos.
    virtual bool seek(quint64 pos) = 0;
    virtual qint64 pos() const = 0;
    // Positions at data-area offset off of the current volume.
    virtual bool data_seek(quint64 off) = 0;
    // Current data-area offset (0 while inside the header).
    virtual qint64 data_pos() const = 0;
    // Makes volume `index` current (opens it, reads and checks header and
    // tail, derives its key when encrypted). 0; -13 when the file does not
    // exist; -1 when it cannot be opened or read. Naming the current volume
    // again rewinds its file to offset 0.
    virtual int Switch2Volume(int index) = 0;
    // True when the archive's format version is supported.
    virtual bool CheckVer() const = 0;
    // 0-based index of the current volume.
    virtual int GetCurVolNum() const = 0;
    // Catalog pointer read from the tail.
    virtual const CZqBasicPointer* GetHeaderPtr() const = 0;
    virtual bool IsMultiVolume() const = 0;
    virtual qint64 GetVolSize() const = 0;
    // Item count stored in the first volume's header (-1 when none).
    virtual int GetItemsCnt() const = 0;

    // Key material, filled by the volume reader and read by the decrypting
    // filter: the archive identifier, the archive key, the current volume's key.
    QByteArray m_salt;
    QByteArray m_arcKey;
    QByteArray m_volKey;
};

// The write side of a volume set.
class IBaseStorageW : public IZqBaseW
{
public:
    IBaseStorageW()
        : m_arcKey(32, '\0'), m_volKey(32, '\0'), m_blockKey(32, '\0')
    {
    }
    ~IBaseStorageW() override = default;

    // write(): takes at most the room left in the current volume; when len
    // does not fit it writes what fits, sets GetErrorCode to -19 and returns
    // the count (0 when the volume was already full). Every write first
    // resets GetErrorCode to 0. A short count without -19 is an I/O failure.
    // capacity(): room left in the current volume's data area; when that is
    // exactly 0, the theoretical capacity of the next volume index instead.

    virtual const QString& GetCurrentFullPath() const = 0;
    // Starts volume `index` as the new current volume (header written,
    // capacity reset). 0, or a negative code.
    virtual int CreateVolume(const QString& name, int index) = 0;
    // Ends the current volume (tail written). 0; -18 when the first volume's
    // part name is taken; -1.
    virtual int CloseVolume() = 0;
    // 0, or -19 after a write that did not fit into the current volume.
    virtual int GetErrorCode() const = 0;
    // Data capacity of a volume with that index: volume size minus header
    // size minus tail size.
    virtual qint64 GetTheorCapacity(int index) const = 0;
    virtual bool seek(quint64 pos) = 0;
    virtual qint64 pos() const = 0;
    virtual bool data_seek(quint64 off) = 0;
    virtual qint64 data_pos() const = 0;
    // Current size of the current volume file.
    virtual qint64 size() const = 0;
    // Reopens a volume already written (to return to volume 1 for the
    // catalog). 0 on success.
    virtual int Switch2Volume(int index) = 0;
    // Sets the remaining data capacity of the current volume.
    virtual void SetCurVolCap(qint64 cap) = 0;
    // Adds delta (negative to reserve space) to the remaining capacity.
    virtual void SetCurVolCapDelta(qint64 delta) = 0;
    // 0-based index of the current volume.
    virtual int GetCurVolNum() const = 0;
    virtual qint64 CalcHeaderSize(int index) const = 0;
    virtual qint64 CalcTailSize() const = 0;
    // Called by a block writer before a block's first byte, with the bytes the
    // block will occupy plus 16. An encrypting storage opens an envelope here.
    virtual int NewBlockFeedback(int blockSize)
    {
        Q_UNUSED(blockSize);
        return 0;
    }
    // Called by a block writer after a block's last byte, with its payload.
    // An encrypting storage closes the envelope here.
    virtual int CloseBlockFeedback(const char* data, int len)
    {
        Q_UNUSED(data);
        Q_UNUSED(len);
        return 0;
    }
    virtual bool IsEncrypted() const { return false; }
    virtual QString GenFirstVolName(bool partName) const = 0;
    virtual QString GenVolName(int index) const = 0;
    // Records the overwrite answer (an EnProcessingFileMode value, held as an
    // int like every stored answer) that lets the storage replace an existing
    // file when it renames the first volume.
    virtual void SetFPM(int mode) = 0;
    // Number of volumes started so far.
    virtual int GetVolCount() const = 0;

    // Key material, filled by the volume writer and read by the encrypting
    // filter: archive identifier (empty until made), archive key, volume key,
    // block key (32 zero bytes each at construction) and the PBKDF2
    // iteration count.
    QByteArray m_salt;
    QByteArray m_arcKey;
    QByteArray m_volKey;
    QByteArray m_blockKey;
    int m_iterations = 10000;
};

typedef QSharedPointer<IBaseStorageR> IBaseStorageRPtr;
typedef QSharedPointer<IBaseStorageW> IBaseStorageWPtr;
