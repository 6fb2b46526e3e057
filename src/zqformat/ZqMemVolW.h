#pragma once
// CZqMemVolW: a write storage over a byte buffer that stands in for the data
// area of volume 1 of a real storage. It takes that storage's header length,
// remaining capacity, tail length and the theoretical capacity of the volume
// after it, so a block writer over it sizes, pads and frames its blocks
// exactly as it would over the real volume at data offset 0: the bytes it
// collects can then be written to the real storage at that offset as they
// are. The catalog is coded into it, one try per room, on threads of its own.
//
// Contract: one thread at a time (not necessarily the one that made it); no
// locks; never blocks and never throws. write takes what the capacity holds
// (fewer with GetErrorCode -19, as a full volume); there is no other volume:
// CreateVolume, CloseVolume and switching to any volume but the first fail
// (-1). Positions are those of the real volume (header included).
#include <QByteArray>
#include <QString>

#include "zqformat/BaseStorage.h"

class CZqMemVolW : public IBaseStorageW
{
public:
    // A copy of the layout of `real`'s current volume with `capacity` bytes
    // of data area left from offset 0.
    CZqMemVolW(const IBaseStorageW& real, qint64 capacity);
    CZqMemVolW(qint64 headerLen, qint64 tailLen, qint64 capacity, qint64 theorCapacity, qint64 nextTheorCapacity);

    // The data area as written: from offset 0 up to the furthest byte.
    const QByteArray& bytes() const { return m_data; }
    // Gives the bytes away; the storage is empty afterwards.
    QByteArray takeBytes();

    qint64 write(const char* data, qint64 len) override;
    qint64 capacity() const override;
    // Nothing to end: 0.
    int close(const char* data, int len) override;

    const QString& GetCurrentFullPath() const override { return m_path; }
    int CreateVolume(const QString& name, int index) override;
    int CloseVolume() override;
    int GetErrorCode() const override { return m_error; }
    qint64 GetTheorCapacity(int index) const override;
    bool seek(quint64 pos) override;
    qint64 pos() const override { return m_headerLen + m_at; }
    bool data_seek(quint64 off) override;
    qint64 data_pos() const override { return m_at; }
    qint64 size() const override { return m_headerLen + m_data.size(); }
    int Switch2Volume(int index) override;
    void SetCurVolCap(qint64 cap) override { m_capacity = cap; }
    void SetCurVolCapDelta(qint64 delta) override { m_capacity += delta; }
    int GetCurVolNum() const override { return 0; }
    qint64 CalcHeaderSize(int index) const override;
    qint64 CalcTailSize() const override { return m_tailLen; }
    QString GenFirstVolName(bool partName) const override;
    QString GenVolName(int index) const override;
    void SetFPM(int mode) override { Q_UNUSED(mode); }
    int GetVolCount() const override { return 1; }

private:
    const qint64 m_headerLen;
    const qint64 m_tailLen;
    const qint64 m_theorCapacity;
    const qint64 m_nextTheorCapacity;
    qint64 m_capacity;
    qint64 m_at = 0;
    int m_error = 0;
    QByteArray m_data;
    QString m_path;
};
