#pragma once
// CZqVolW, the write storage of the Zq format: turns the byte stream of the
// block writers into volume files (256-byte header, data area, 64-byte tail;
// ZqVolLayout.h). It creates each volume, keeps writes inside its data area,
// reports a full volume (-19), ends volumes with their tails, gives the first
// volume its part name ("x.part0001.zq") when a second volume starts, and
// reopens volume 1 so that the catalog can be written into its reserved room.
//
// Files are created only through the file factory (retrying files); one
// that cannot be created is asked about where the program asks
// (CRetryFile::OpenAsking), and every volume holds the temporary-file lock
// (StaleTempFiles.h) from its creation until the writer is destroyed. An
// encrypted writer (for the encrypting filter) makes the salt, derives the
// archive key and each volume's key into the key fields of IBaseStorageW and
// seals headers and tails (ZqVolCryptLayout.h).
//
// Contract: one worker thread; no locks; blocks on file I/O. The constructor
// throws -5 when the first volume cannot be created and -1 for a failed key
// derivation, a header that cannot be built or a short header write. write
// returns the bytes written; fewer than asked with GetErrorCode -19 when the
// volume is full, fewer without -19 on an I/O failure. CloseVolume returns 0,
// -18 (the part-1 name is taken, or the rename failed; call again after
// SetFPM) or -1. Creating a volume throws what a declined retry question
// throws (CRetryFile::CheckThrow). The destructor writes nothing.
#include <memory>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "zqformat/BaseStorage.h"

class CRetryFile;
class CTempFileLock;
class CZqCryptoMan;

class CZqVolW : public IBaseStorageW
{
public:
    // `shownPath` is what questions and failure notes about the volumes name
    // (the archive as the user knows it); empty: the name a temporary volume
    // stands for (TempVolumeTarget).
    CZqVolW(const QString& path, int itemCount, qint64 volumeSize, int partWidth, int headerSize, int tailSize,
            bool encrypted, const QString& password, const QSharedPointer<CZqCryptoMan>& crypto,
            const QString& shownPath = QString());
    ~CZqVolW() override;

    qint64 write(const char* data, qint64 len) override;
    // Room left in the current volume; when that is 0, the data capacity of
    // the next volume, so that block sizing already plans for it.
    qint64 capacity() const override;
    // Final close: ends the current volume with its last-volume tail if it
    // has none yet, then closes the file. The tail's size, 0 when no tail was
    // due, -1 on failure.
    int close(const char* data, int len) override;

    const QString& GetCurrentFullPath() const override { return m_curPath; }
    // Starts volume `index` (the name argument is not used: names come from
    // GenVolName). 0 or -1.
    int CreateVolume(const QString& name, int index) override;
    int CloseVolume() override;
    int GetErrorCode() const override { return m_error; }
    qint64 GetTheorCapacity(int index) const override;
    bool seek(quint64 pos) override;
    qint64 pos() const override;
    bool data_seek(quint64 off) override;
    qint64 data_pos() const override;
    qint64 size() const override;
    // Reopens a volume already written, without truncating. 0; a positive
    // file error when it cannot be opened; -1 for other failures.
    int Switch2Volume(int index) override;
    void SetCurVolCap(qint64 cap) override { m_capacity = cap; }
    void SetCurVolCapDelta(qint64 delta) override { m_capacity += delta; }
    int GetCurVolNum() const override { return m_curIndex; }
    qint64 CalcHeaderSize(int index) const override;
    qint64 CalcTailSize() const override;
    bool IsEncrypted() const override { return m_encrypted; }
    QString GenFirstVolName(bool partName) const override;
    QString GenVolName(int index) const override;
    void SetFPM(int mode) override { m_fpm = mode; }
    int GetVolCount() const override { return m_volCount; }

    // Header and tail bytes as written (or to be written) per volume.
    const QList<QByteArray>& headers() const { return m_headers; }
    const QList<QByteArray>& tails() const { return m_tails; }

private:
    // Header of the current volume (first: with "zq:as" and the item count),
    // plain or sealed. Empty when it cannot be built.
    QByteArray GenerateHead(bool first) const;
    // Tail of the current volume (last: "zq:ae"). Empty on failure.
    QByteArray GenerateTail(bool last) const;
    // Key of the current volume (encrypted writers only). 0 or -1.
    int DeriveVolumeKey();
    // Creates the file of m_curPath; false (noted, FailureNote.h) on failure.
    bool CreateFile();
    // What questions and failure notes name for the current volume.
    QString ShownPath() const;
    // Writes all of `bytes` to the current file; false (noted) on failure.
    bool WriteAll(const QByteArray& bytes);
    void SetListItem(QList<QByteArray>& list, int index, const QByteArray& value);
    qint64 HeaderLen() const;

    int m_error = 0;
    QList<QByteArray> m_headers;
    QList<QByteArray> m_tails;
    int m_itemCount;
    int m_width;
    QString m_dir;
    QString m_base;
    QString m_curPath;
    QSharedPointer<CRetryFile> m_file;
    // One per volume created, held until the writer goes (StaleTempFiles.h).
    std::vector<std::unique_ptr<CTempFileLock>> m_locks;
    qint64 m_volSize;
    qint64 m_capacity = 0;
    int m_headerSize;
    int m_tailSize;
    int m_volCount = 1;
    int m_closed = 0;
    int m_curIndex = 0;
    bool m_encrypted;
    QSharedPointer<CZqCryptoMan> m_crypto;
    int m_fpm = -1;
    // Volume 1 got its tail but not yet its part name (the rename failed).
    bool m_renamePending = false;
    QString m_shownPath;
};
