#pragma once
// The decrypting read storage of a password-protected Zq archive: an
// IBaseStorageR around the volume reader that opens the envelope of each
// block (layout in ZqEnvelope.h) and serves the block reader from its
// verified plaintext. An envelope is read whole, its tag checked with the
// block key of the current volume key and the envelope's file offset, and
// only then are its bytes served; a read never spans two envelopes. The NULL
// byte that begins a volume tail reaches the block reader as a single 0x01.
// Headers and tails are decrypted by the volume reader; every other operation
// is the wrapped volume's.
//
// Thread: the one thread that lists or extracts; no locks of its own.
// Blocks on file I/O. Every failure of read() is -1: unreadable or oversized
// envelope, unexpected marker, failed key derivation or tag check, a read
// longer than the rest of the envelope.
#include "zqformat/BaseStorage.h"
#include "zqformat/ZqCryptoMan.h"

class CZqDecrFilter : public IBaseStorageR
{
public:
    // Largest sealed block accepted from an archive: far above any block the
    // writers produce, so only a damaged length field reaches it.
    static const qint64 MaxEnvelope = 256 * 1024 * 1024;

    // Opens the archive of which path is any volume: a volume reader with the
    // password reads and opens the first volume's sealed header and tail.
    // Throws what the volume reader throws (-13, -6, -3, -1), and -1 without
    // crypto manager or with an empty password.
    CZqDecrFilter(const QString& password, const QString& path, const CZqCryptoManPtr& crypto);
    // Wraps a volume reader that was opened with the password (its salt,
    // archive key and current volume key known). Throws -1 without volume or
    // crypto manager.
    CZqDecrFilter(const IBaseStorageRPtr& volume, const CZqCryptoManPtr& crypto);
    ~CZqDecrFilter() override;

    qint64 read(char* dst, qint64 len) override;
    qint64 capacity() const override;
    int close(char* data, int len) override;
    int ioerror() const override;
    // Both seeks drop the loaded plaintext; the next read opens the envelope
    // at the new position.
    bool seek(quint64 pos) override;
    qint64 pos() const override;
    bool data_seek(quint64 off) override;
    qint64 data_pos() const override;
    int Switch2Volume(int index) override;
    bool CheckVer() const override;
    int GetCurVolNum() const override;
    const CZqBasicPointer* GetHeaderPtr() const override;
    bool IsMultiVolume() const override;
    qint64 GetVolSize() const override;
    int GetItemsCnt() const override;

private:
    int LoadEnvelope(char* dst, qint64 len);

    CZqCryptoManPtr m_crypto;
    IBaseStorageRPtr m_volume;
    bool m_reload = true;
    QByteArray m_plain;
    qint64 m_pos = 0;
};
