#include <gtest/gtest.h>

#include <zlib.h>

#include "CatalogRecords.h"
#include "MemStreams.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqVirtView.h"

namespace {

// A read storage over in-memory volumes without headers: the data area of
// each volume starts at offset 0; volumes past the list are missing (-13).
class CMemStorageR : public IBaseStorageR
{
public:
    explicit CMemStorageR(const QList<QByteArray>& vols) : m_vols(vols) {}

    qint64 read(char* dst, qint64 len) override
    {
        const QByteArray& v = m_vols[m_cur];
        const qint64 n = qMin<qint64>(len, v.size() - m_pos);
        if (n <= 0)
            return 0;
        memcpy(dst, v.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 capacity() const override { return m_vols[m_cur].size() - m_pos; }
    int close(char*, int) override { return 0; }
    int ioerror() const override { return 0; }
    bool seek(quint64 pos) override
    {
        if (pos > quint64(m_vols[m_cur].size()))
            return false;
        m_pos = qint64(pos);
        return true;
    }
    qint64 pos() const override { return m_pos; }
    bool data_seek(quint64 off) override { return seek(off); }
    qint64 data_pos() const override { return m_pos; }
    int Switch2Volume(int index) override
    {
        if (index < 0 || index >= m_vols.size())
            return -13;
        m_cur = index;
        m_pos = 0;
        return 0;
    }
    bool CheckVer() const override { return true; }
    int GetCurVolNum() const override { return m_cur; }
    const CZqBasicPointer* GetHeaderPtr() const override { return &m_hdr; }
    bool IsMultiVolume() const override { return m_vols.size() > 1; }
    qint64 GetVolSize() const override { return 0; }
    int GetItemsCnt() const override { return -1; }

private:
    QList<QByteArray> m_vols;
    int m_cur = 0;
    qint64 m_pos = 0;
    CZqBasicPointer m_hdr;
};

// A stored block holding payload.
QByteArray Stored(const QByteArray& payload)
{
    char len[CZqInt::MaxSerSize];
    const int n = int(CZqInt(payload.size()).Serialize(len, sizeof len));
    const uLong a = adler32(1, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size()));
    QByteArray b = Hex("02") + QByteArray(len, n) + payload + Hex("00");
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((a >> shift) & 0xFF));
    return b;
}

const QByteArray kTail = Hex("01"); // first byte of every volume tail

struct Result
{
    qint64 result;
    QStringList paths;
};

Result ReadCatalog(const QList<QByteArray>& vols, int limit = -1)
{
    IBaseStorageRPtr storage(new CMemStorageR(vols));
    CZqBlockRdr rdr(storage);
    Result out{-100, {}};
    if (!rdr.seek(CZqBasicPointer(1, 0, 0)))
        return out;
    CZqVirtView v;
    v.SetRecordLimit(limit);
    out.result = v.DeSerializeHeaders(rdr);
    for (const CZqVRDescPtr& h : v.GetHeaders())
        out.paths << h->m_object->m_node->m_Item->m_Path.FullPath();
    return out;
}

} // namespace

TEST(ZqVirtViewBlocks, ExampleCatalogThroughTheBlockReader)
{
    const Result r = ReadCatalog({Stored(kDocs + kATxt + kEnd) + kTail});
    EXPECT_EQ(3, r.result);
    EXPECT_EQ(QStringList({"docs", "docs/a.txt"}), r.paths);
}

TEST(ZqVirtViewBlocks, ContinuationInAnotherVolume)
{
    const QByteArray toVol2 = Hex("00 04 00 00"); // pointer 2/0/0
    const QList<QByteArray> vols = {Stored(kDocs + toVol2) + kTail, Stored(kATxt + kEnd) + kTail};
    // The header's item count is the record limit: both items are read.
    const Result r = ReadCatalog(vols, 2);
    EXPECT_GT(r.result, 0);
    EXPECT_EQ(QStringList({"docs", "docs/a.txt"}), r.paths);
}

TEST(ZqVirtViewBlocks, UnreachableOrCutCatalogs)
{
    const QByteArray toVol3 = Hex("00 06 00 00");
    // A continuation into a missing volume gives the switch's code.
    EXPECT_EQ(-13, ReadCatalog({Stored(kDocs + toVol3) + kTail}).result);
    // A catalog whose blocks end before the end record: the stream runs into
    // the missing next volume and the read fails, headers linked.
    const Result cut = ReadCatalog({Stored(kDocs + kATxt) + kTail});
    EXPECT_LT(cut.result, 0);
    EXPECT_EQ(QStringList({"docs", "docs/a.txt"}), cut.paths);
    // A damaged block.
    QByteArray bad = Stored(kDocs + kEnd) + kTail;
    bad[5] = 'X';
    EXPECT_EQ(-100, ReadCatalog({bad}).result); // the seek itself fails
}
