// Password-protected archives through real volume files: the encrypting
// storage around the volume writer, the decrypting storage around the volume
// reader, stored and LZMA blocks in 1, 3 and 7 volumes with the catalog
// written last into room reserved in volume 1. Also: the wrong password,
// damaged or moved data, and what the volume texts show in clear.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <random>

#include "ThrownCode.h"
#include "VolumeKit.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqEncrFilter.h"
#include "zqformat/ZqLZMABlockW.h"

using namespace volkit;

namespace {

const QString kPassword = QString::fromUtf8("Pass wörd ✓");

QList<Item> MakeItems(quint32 seed)
{
    QList<Item> items;
    const int sizes[] = {0, 1, 5000, 17, 0, 30000, 65536, 4095, 4096, 12000, 1, 70000, 2500, 9000, 40000, 333};
    int i = 0;
    for (int n : sizes) {
        Item it;
        // Half text (LZMA shrinks it), half random bytes.
        it.data = i % 2 ? TextBytes(n, seed + i) : RandomBytes(n, seed + i);
        items.append(it);
        ++i;
    }
    return items;
}

// Writes the items as the pack driver does: room for the catalog after
// volume 1's header, the data blocks (a new chain now and then), then the
// catalog into the reserved room.
void WriteEncryptedArchive(const QString& path, qint64 volSize, int level, QList<Item>& items, const QByteArray& catalog)
{
    CZqCryptoManPtr cm(new CZqCryptoMan);
    IBaseStorageWPtr s(new CZqEncrFilter(kPassword, path, cm, items.size(), volSize, 4, 256, 64));
    ASSERT_TRUE(s->IsEncrypted());
    ASSERT_TRUE(s->data_seek(kCatalogRoom));
    s->SetCurVolCapDelta(-kCatalogRoom);
    QSharedPointer<CZqBlockW> w = MakeWriter(s, level);
    QRandomGenerator rng(77);
    for (int i = 0; i < items.size(); ++i) {
        if (i % 5 == 4) {
            ASSERT_TRUE(CloseAll(*w, s));
            w = MakeWriter(s, level);
        }
        items[i].ptr = w->GenerateCurrentPointer();
        ASSERT_TRUE(WriteAll(*w, s, items[i].data, 1 + int(rng.bounded(20000)))) << "item " << i;
    }
    ASSERT_TRUE(CloseAll(*w, s));
    w.reset();
    ASSERT_GE(s->close(nullptr, 0), 0);

    ASSERT_EQ(0, s->Switch2Volume(0));
    ASSERT_TRUE(s->data_seek(0));
    CZqLZMABlockW cat(s, 1 << 20, 2 << 20, 9);
    s->SetCurVolCap(kCatalogRoom);
    ASSERT_EQ(catalog.size(), cat.write(catalog.constData(), catalog.size()));
    ASSERT_EQ(0, cat.close(nullptr, 0));
    ASSERT_EQ(0, s->close(nullptr, 0));
}

IBaseStorageRPtr Open(const QString& path, const QString& password = kPassword)
{
    return IBaseStorageRPtr(new CZqDecrFilter(password, path, CZqCryptoManPtr(new CZqCryptoMan)));
}

// Reads every item back in shuffled order, each twice. Damage never shows as
// wrong bytes: a read either returns the item exactly or fails. Returns the
// number of items that failed.
int ReadItems(const QString& openPath, const QList<Item>& items, const QByteArray& catalog, quint32 seed)
{
    IBaseStorageRPtr s = Open(openPath);
    EXPECT_TRUE(s->CheckVer());
    EXPECT_EQ(items.size(), s->GetItemsCnt());
    EXPECT_EQ(0, s->GetCurVolNum());
    EXPECT_EQ(CZqBasicPointer(1, 256, 0), *s->GetHeaderPtr());
    CZqBlockRdr rdr(s);
    int failed = 0;
    if (rdr.seek(*s->GetHeaderPtr())) {
        QByteArray got(catalog.size(), '\0');
        const qint64 r = rdr.read(got.data(), got.size());
        if (r == catalog.size()) {
            EXPECT_EQ(catalog, got);
        } else {
            ++failed;
        }
    } else {
        ++failed;
    }
    QList<int> order;
    for (int i = 0; i < items.size(); ++i)
        order << i << i;
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    for (int i : order) {
        SCOPED_TRACE(testing::Message() << "item " << i << " at " << items[i].ptr.volume << "/"
                                        << items[i].ptr.position << "/" << items[i].ptr.offset);
        if (!rdr.seek(items[i].ptr)) {
            ++failed;
            continue;
        }
        if (items[i].data.isEmpty())
            continue;
        QByteArray back(items[i].data.size(), '\0');
        const qint64 r = rdr.read(back.data(), back.size());
        if (r < 0) {
            ++failed;
            continue;
        }
        EXPECT_EQ(back.size(), r);
        EXPECT_TRUE(items[i].data == back);
    }
    return failed;
}

QString VolumeName(int volumes, int v)
{
    return volumes == 1 ? QStringLiteral("x.zq") : QStringLiteral("x.part%1.zq").arg(v + 1, 4, 10, QLatin1Char('0'));
}

void CheckVolumeFiles(const QString& dir, int volumes, qint64 volSize, const QList<Item>& items)
{
    const QStringList files = Files(dir);
    ASSERT_EQ(volumes, files.size()) << files.join(",").toStdString();
    for (int v = 0; v < volumes; ++v) {
        const QString name = VolumeName(volumes, v);
        ASSERT_EQ(name, files.at(v));
        const QByteArray bytes = ReadFile(dir + "/" + name);
        if (v + 1 < volumes)
            EXPECT_EQ(volSize, bytes.size()) << name.toStdString();
        else
            EXPECT_LE(bytes.size(), volSize);
        const QByteArray head = bytes.left(256);
        EXPECT_TRUE(head.startsWith(v == 0 ? "zq:as v:0.4 a:" : "zq:vs v:0.4 a:"));
        EXPECT_NE(-1, head.indexOf(" n:" + QByteArray::number(v + 1) + " e:1/10000 x:"));
        // No item count and no catalog pointer in clear text.
        EXPECT_EQ(-1, head.indexOf("t:")) << head.constData();
        EXPECT_EQ(char(0xFC), head.at(255));
        EXPECT_EQ(1, head.count(char(0xFC)));
        const QByteArray tail = bytes.right(64);
        EXPECT_EQ(QByteArray("\x01\xFC" "x:"), tail.left(4));
        EXPECT_EQ(-1, tail.indexOf("c:"));
        EXPECT_TRUE(tail.endsWith(v + 1 == volumes ? "zq:ae" : "zq:ve"));
        // Contents never in clear: no run of an item's bytes is found.
        for (const Item& it : items) {
            if (it.data.size() >= 64) {
                EXPECT_EQ(-1, bytes.indexOf(it.data.mid(16, 48)));
            }
        }
    }
}

class EncryptedRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

// An encrypted archive spread over three volumes, for the damage tests.
struct ThreeVolumes
{
    ThreeVolumes()
    {
        items = MakeItems(3000);
        catalog = TextBytes(3000, 6);
        QTemporaryDir probe;
        WriteEncryptedArchive(probe.path() + "/x.zq", 0, 5, items, catalog);
        const qint64 total = QFileInfo(probe.path() + "/x.zq").size();
        volSize = (total - 320) * 2 / 5 + 320;
        WriteEncryptedArchive(dir.path() + "/x.zq", volSize, 5, items, catalog);
    }
    QString Path(int v) const { return dir.path() + "/" + VolumeName(3, v); }
    QTemporaryDir dir;
    QList<Item> items;
    QByteArray catalog;
    qint64 volSize = 0;
};

void Patch(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(bytes.size(), f.write(bytes));
}

} // namespace

TEST_P(EncryptedRoundTrip, EveryPointerReadsBackEveryByte)
{
    const RoundTripCase c = GetParam();
    QList<Item> items = MakeItems(1000);
    const QByteArray catalog = TextBytes(3000, 5);

    // Measure the archive in one volume, then pick a volume size that
    // spreads it over the wanted number of volumes.
    QTemporaryDir probe;
    WriteEncryptedArchive(probe.path() + "/x.zq", 0, c.level, items, catalog);
    if (HasFatalFailure())
        return;
    const qint64 total = QFileInfo(probe.path() + "/x.zq").size();
    const qint64 volSize = c.volumes == 1 ? total + 100000 : (total - 320) * 2 / (2 * c.volumes - 1) + 320;

    QTemporaryDir dir;
    WriteEncryptedArchive(dir.path() + "/x.zq", volSize, c.level, items, catalog);
    if (HasFatalFailure())
        return;
    qint64 lastVolume = 0;
    for (const Item& it : items)
        lastVolume = qMax(lastVolume, it.ptr.volume);
    EXPECT_EQ(c.volumes > 1, lastVolume > 1);
    CheckVolumeFiles(dir.path(), c.volumes, volSize, items);
    if (HasFatalFailure())
        return;
    const QString first = dir.path() + "/" + VolumeName(c.volumes, 0);
    EXPECT_EQ(0, ReadItems(first, items, catalog, 11));
    if (c.volumes > 1) {
        EXPECT_EQ(0, ReadItems(dir.path() + "/x.part0002.zq", items, catalog, 12));
    }
}

INSTANTIATE_TEST_SUITE_P(StoreAndLzma, EncryptedRoundTrip,
                         testing::Values(RoundTripCase{-1, 1}, RoundTripCase{-1, 3}, RoundTripCase{-1, 7},
                                         RoundTripCase{5, 1}, RoundTripCase{5, 3}, RoundTripCase{5, 7}),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.level < 0 ? "store" : "lzma5") + "_" +
                                    std::to_string(info.param.volumes) + "vol";
                         });

TEST(EncryptedVolumes, WrongPasswordAndAbsurdIterationCount)
{
    ThreeVolumes a;
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    for (const QString& wrong : {QString("pass wörd ✓"), QString("x"), QString::fromUtf8("Pass wörd")}) {
        EXPECT_EQ(-6, Thrown([&] { Open(a.Path(0), wrong); })) << wrong.toStdString();
        EXPECT_EQ(-6, Thrown([&] { Open(a.Path(2), wrong); })) << wrong.toStdString();
    }
    EXPECT_EQ(0, Thrown([&] { Open(a.Path(1)); }));
    // No password at all is refused before any volume is read.
    EXPECT_EQ(-1, Thrown([&] { Open(a.Path(0), QString()); }));

    // An iteration count far beyond the written one is damage, refused at
    // once instead of costing minutes per try.
    QByteArray head = ReadFile(a.Path(0)).left(256);
    const int e = head.indexOf("e:1/10000 ");
    ASSERT_GT(e, 0);
    head.replace(e, 9, "e:1/999999999");
    head.remove(254 - 4, 4); // keep the header 256 bytes long
    ASSERT_EQ(256, head.size());
    Patch(a.Path(0), 0, head);
    EXPECT_EQ(-3, Thrown([&] { Open(a.Path(0)); }));
}

TEST(EncryptedVolumes, ChangedBytesAreRefusedNotServed)
{
    ThreeVolumes a;
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QByteArray clean = ReadFile(a.Path(1));
    // Positions across volume 2's data area: ciphertext, lengths, tags.
    for (qint64 at : {qint64(256), qint64(257), qint64(300), a.volSize / 2, a.volSize - 64 - 20, a.volSize - 64 - 2}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(WriteFile(a.Path(1), clean));
        Patch(a.Path(1), at, QByteArray(1, char(clean.at(int(at)) ^ 0x04)));
        // Every item reads back exactly or fails; some fail.
        EXPECT_GT(ReadItems(a.Path(0), a.items, a.catalog, 21), 0);
    }
    ASSERT_TRUE(WriteFile(a.Path(1), clean));
    EXPECT_EQ(0, ReadItems(a.Path(0), a.items, a.catalog, 22));
}

TEST(EncryptedVolumes, MovedDataFailsItsCheck)
{
    ThreeVolumes a;
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const QByteArray v2 = ReadFile(a.Path(1));
    ASSERT_EQ(a.volSize, v2.size());

    // Volume 2's data area moved by a few bytes inside its file: every
    // envelope now lies at an offset its key was not made for.
    QByteArray shifted = v2;
    const QByteArray data = v2.mid(256, v2.size() - 256 - 64);
    shifted.replace(256, data.size(), QByteArray(7, '\0') + data.left(data.size() - 7));
    ASSERT_TRUE(WriteFile(a.Path(1), shifted));
    EXPECT_GT(ReadItems(a.Path(0), a.items, a.catalog, 31), 0);

    // Volume 2's data area in volume 3's file, between volume 3's own header
    // and tail: the same offsets under another volume key.
    ASSERT_TRUE(WriteFile(a.Path(1), v2));
    const QByteArray v3 = ReadFile(a.Path(2));
    ASSERT_TRUE(WriteFile(a.Path(2), v3.left(256) + data + v3.right(64)));
    EXPECT_GT(ReadItems(a.Path(0), a.items, a.catalog, 32), 0);
}
