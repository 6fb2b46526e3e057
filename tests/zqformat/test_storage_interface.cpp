/*
 * Pins down the defaults a storage inherits when it overrides neither the block hooks nor the
 * encryption flag. A stub whose methods do no work is built afresh in each of the first two tests,
 * which read the inherited answers and the key fields straight from the object, with no volume
 * created first. The last test needs no storage: it checks when a CZqBasicPointer is null and when
 * two of them are equal.
 */
#include <gtest/gtest.h>

#include "zqformat/BaseStorage.h"

namespace {

// A storage that implements only what it must; the block hooks and the
// encryption flag come from the base.
class CBareStorageW : public IBaseStorageW
{
public:
    qint64 write(const char*, qint64 len) override { return len; }
    qint64 capacity() const override { return 0; }
    int close(const char*, int) override { return 0; }
    const QString& GetCurrentFullPath() const override { return m_path; }
    int CreateVolume(const QString&, int) override { return 0; }
    int CloseVolume() override { return 0; }
    int GetErrorCode() const override { return 0; }
    qint64 GetTheorCapacity(int) const override { return 0; }
    bool seek(quint64) override { return true; }
    qint64 pos() const override { return 0; }
    bool data_seek(quint64) override { return true; }
    qint64 data_pos() const override { return 0; }
    qint64 size() const override { return 0; }
    int Switch2Volume(int) override { return 0; }
    void SetCurVolCap(qint64) override {}
    void SetCurVolCapDelta(qint64) override {}
    int GetCurVolNum() const override { return 0; }
    qint64 CalcHeaderSize(int) const override { return 256; }
    qint64 CalcTailSize() const override { return 64; }
    QString GenFirstVolName(bool) const override { return QString(); }
    QString GenVolName(int) const override { return QString(); }
    void SetFPM(int) override {}
    int GetVolCount() const override { return 1; }

    // GetCurrentFullPath returns a reference, so the string must live as long as the storage; a
    // temporary QString returned there would dangle.
    QString m_path;
};

} // namespace

TEST(StorageInterface, PlainStorageIgnoresBlockHooksAndIsNotEncrypted)
{
    CBareStorageW s;
    EXPECT_FALSE(s.IsEncrypted());
    EXPECT_EQ(0, s.NewBlockFeedback(123));
    const char payload[3] = {'a', 'b', 'c'};
    EXPECT_EQ(0, s.CloseBlockFeedback(payload, 3));
}

TEST(StorageInterface, WriteSideKeyMaterialStartsZeroedWithDefaultIterations)
{
    CBareStorageW s;
    EXPECT_TRUE(s.m_salt.isEmpty());
    for (const QByteArray* k : {&s.m_arcKey, &s.m_volKey, &s.m_blockKey})
        EXPECT_EQ(QByteArray(32, '\0'), *k);
    EXPECT_EQ(10000, s.m_iterations);
}

TEST(StorageInterface, BasicPointerNullAndEquality)
{
    CZqBasicPointer none;
    EXPECT_TRUE(none.IsNull());
    CZqBasicPointer p(1, 4096, 7);
    EXPECT_FALSE(p.IsNull());
    EXPECT_EQ(p, CZqBasicPointer(1, 4096, 7));
    // The third number alone differs here, so a comparison that looked at just the first two would
    // fail on this line.
    EXPECT_NE(p, CZqBasicPointer(1, 4096, 8));
}
