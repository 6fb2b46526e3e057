#pragma once
// The encrypting write storage of a password-protected Zq archive: an
// IBaseStorageW around the volume writer that seals every block of the data
// area in an envelope of its own (layout in ZqEnvelope.h). The block writer
// announces each block with NewBlockFeedback (plain size + 16), writes the
// plain block through write(), and ends it with CloseBlockFeedback; the
// filter writes marker and length, the ciphertext, then tag and end byte.
// Each envelope is sealed with the block key of the volume's key and the
// absolute file offset of its marker. Headers and tails are encrypted by the
// volume writer itself; every other operation is the wrapped volume's.
//
// Thread: the one worker that packs the archive; no locks of its own (keys
// come from the shared crypto manager). Blocks on file I/O.
// Failures: negative result codes (see each operation); library errors while
// sealing throw -1 (Throwex). A byte is never sealed outside an open
// envelope, so no block can reuse the previous block's key.
#include "zqformat/BaseStorage.h"
#include "zqformat/ZqCryptoMan.h"

class CZqEncrFilter : public IBaseStorageW
{
public:
    // Creates the archive's first volume: an encrypted volume writer with the
    // same arguments (it makes the salt, derives the archive key and the
    // first volume key, and writes the sealed first header). Throws what the
    // volume writer throws (-5, -1), and -1 without crypto manager.
    CZqEncrFilter(const QString& password, const QString& path, const CZqCryptoManPtr& crypto, int itemCount,
                  qint64 volumeSize, int partWidth, int headerSize, int tailSize,
                  const QString& shownPath = QString());
    // Wraps a volume writer that was created encrypted (its salt, archive key
    // and first volume key already made). Throws -1 without volume or crypto
    // manager.
    CZqEncrFilter(const IBaseStorageWPtr& volume, const CZqCryptoManPtr& crypto);
    ~CZqEncrFilter() override;

    // Seals data as the next part of the open envelope and writes the
    // ciphertext; the volume's count. -1 when no envelope is open, when data
    // would run past the announced block size, for a length of 0, or after a
    // short write broke the envelope. 0 (nothing taken, GetErrorCode -19)
    // while the volume refused the latest announcement as full.
    qint64 write(const char* data, qint64 len) override;
    qint64 capacity() const override;
    // With data (never used by the system): seals it as the end of the open
    // envelope (-1 when none is open) and hands it to the volume's close.
    int close(const char* data, int len) override;

    const QString& GetCurrentFullPath() const override;
    int CreateVolume(const QString& name, int index) override;
    int CloseVolume() override;
    int GetErrorCode() const override;
    qint64 GetTheorCapacity(int index) const override;
    bool seek(quint64 pos) override;
    qint64 pos() const override;
    bool data_seek(quint64 off) override;
    qint64 data_pos() const override;
    qint64 size() const override;
    int Switch2Volume(int index) override;
    void SetCurVolCap(qint64 cap) override;
    void SetCurVolCapDelta(qint64 delta) override;
    int GetCurVolNum() const override;
    qint64 CalcHeaderSize(int index) const override;
    qint64 CalcTailSize() const override;
    // Opens an envelope for a plain block of blockSize - 16 bytes: writes the
    // marker and the length field (padded by one byte when that makes the
    // envelope end exactly at the end of the data area) and derives the block
    // key. > 0: the bytes written, the envelope is open. 0: the volume is
    // full and nothing was written (GetErrorCode -19): announce the block
    // again after the next volume was started. -1: failure, no envelope open.
    int NewBlockFeedback(int blockSize) override;
    // Ends the open envelope: tag and end byte. 17 on success; -1 when no
    // envelope is open or the plain bytes written differ from the announced
    // size; a smaller count when the volume took fewer bytes.
    int CloseBlockFeedback(const char* data, int len) override;
    bool IsEncrypted() const override { return true; }
    QString GenFirstVolName(bool partName) const override;
    QString GenVolName(int index) const override;
    void SetFPM(int mode) override;
    int GetVolCount() const override;

private:
    void DropEnvelope();

    IBaseStorageWPtr m_volume;
    CZqCryptoManPtr m_crypto;
    // Open envelope: plain bytes still expected, and whether a short write
    // left it unusable.
    bool m_open = false;
    bool m_broken = false;
    qint64 m_plainLeft = 0;
    // The latest announcement met a full volume.
    bool m_refused = false;
    QByteArray m_sealed;
};
