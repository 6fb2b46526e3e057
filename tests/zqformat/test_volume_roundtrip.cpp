// Round trips through real volume files: stored, LZMA level 5 and level 9
// blocks, in 1, 3 and 7 volumes, with the catalog written last into room
// reserved in volume 1. Every recorded pointer is sought and every byte
// compared, in an order different from the writing order.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include "VolumeKit.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqVolLayout.h"
#include "zqformat/ZqVolR.h"
#include "zqformat/ZqVolW.h"

using namespace volkit;

namespace {


QList<Item> MakeItems(bool text, quint32 seed)
{
    QRandomGenerator rng(seed);
    QList<Item> items;
    // Zero and one-byte items sit among sizes on and beside 4096 and 65536, so some pointers cover
    // no data at all and others lie close together.
    const int sizes[] = {0, 1, 5000, 17, 0, 30000, 65536, 4095, 4096, 12000, 1, 70000, 2500, 9000, 40000, 333};
    int i = 0;
    for (int n : sizes) {
        Item it;
        // Text items are twice the listed size, so 65536 becomes 131072 bytes. Seeding with seed +
        // i gives equal-sized items their own content.
        it.data = text ? TextBytes(n * 2, seed + i) : RandomBytes(n, seed + i);
        items.append(it);
        ++i;
    }
    Q_UNUSED(rng);
    return items;
}

// Writes the items as the pack driver does: room for the catalog after
// volume 1's header, data blocks (a new chain now and then), then the catalog
// into the reserved room.
void WritePlainArchive(const QString& path, qint64 volSize, int level, QList<Item>& items, const QByteArray& catalog)
{
    // The 256 and 64 passed here are the header and tail lengths that CheckVolumeFiles later
    // slices off each volume.
    IBaseStorageWPtr s(new CZqVolW(path, items.size(), volSize, 4, 256, 64, false, QString(), nullptr));
    ASSERT_TRUE(s->data_seek(kCatalogRoom));
    // Volume 1 loses the skipped room from its capacity; a full volume must still come out at
    // exactly volSize, catalog room included.
    s->SetCurVolCapDelta(-kCatalogRoom);
    QSharedPointer<CZqBlockW> w = MakeWriter(s, level);
    // The fixed seed repeats the same write lengths on each call, so the probe run and the split
    // run feed the writer identically.
    QRandomGenerator rng(77);
    for (int i = 0; i < items.size(); ++i) {
        // With 16 items the chain changes before items 4, 9 and 14. Item 9 reuses the writer
        // through reinit, while 4 and 14 get a new one, so both ways of starting a chain are
        // covered.
        if (i % 5 == 4) {
            ASSERT_TRUE(CloseAll(*w, s));
            if (i % 10 == 9)
                ASSERT_EQ(0, w->reinit());
            else
                w = MakeWriter(s, level);
        }
        // The pointer must be taken after any chain change and before the item's first byte, or a
        // later seek would land in the wrong place.
        items[i].ptr = w->GenerateCurrentPointer();
        ASSERT_TRUE(WriteAll(*w, s, items[i].data, 1 + int(rng.bounded(20000)))) << "item " << i;
    }
    ASSERT_TRUE(CloseAll(*w, s));
    w.reset();
    ASSERT_GE(s->close(nullptr, 0), 0);

    // Switch2Volume counts from 0, while the volume in a pointer counts from 1.
    ASSERT_EQ(0, s->Switch2Volume(0));
    ASSERT_TRUE(s->data_seek(0));
    CZqLZMABlockW cat(s, 1 << 20, 2 << 20, 9);
    // The cap has to be set before the write, so that the catalog is held to the reserved room and
    // cannot run into the data blocks behind it.
    s->SetCurVolCap(kCatalogRoom);
    ASSERT_EQ(catalog.size(), cat.write(catalog.constData(), catalog.size()));
    ASSERT_EQ(0, cat.close(nullptr, 0));
    ASSERT_EQ(0, s->close(nullptr, 0));
}

void CheckReads(const QString& openPath, const QList<Item>& items, const QByteArray& catalog, quint32 seed)
{
    IBaseStorageRPtr s(new CZqVolR(openPath, QString(), nullptr));
    EXPECT_TRUE(s->CheckVer());
    EXPECT_EQ(items.size(), s->GetItemsCnt());
    EXPECT_EQ(0, s->GetCurVolNum());
    EXPECT_EQ(CZqBasicPointer(1, 256, 0), *s->GetHeaderPtr());
    // One reader serves the catalog and all items, so each seek must also work from whatever state
    // the previous read left.
    CZqBlockRdr rdr(s);
    ASSERT_TRUE(rdr.seek(*s->GetHeaderPtr()));
    QByteArray got(catalog.size(), '\0');
    ASSERT_EQ(catalog.size(), rdr.read(got.data(), got.size()));
    EXPECT_EQ(catalog, got);

    QList<int> order;
    for (int i = 0; i < items.size(); ++i)
        order << i << i; // every pointer twice: again after others
    std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    for (int i : order) {
        SCOPED_TRACE(testing::Message() << "item " << i << " at " << items[i].ptr.volume << "/"
                                        << items[i].ptr.position << "/" << items[i].ptr.offset);
        ASSERT_TRUE(rdr.seek(items[i].ptr));
        // For an empty item only the seek is tested, as there is nothing to compare.
        if (items[i].data.isEmpty())
            continue;
        QByteArray back(items[i].data.size(), '\0');
        ASSERT_EQ(back.size(), rdr.read(back.data(), back.size()));
        ASSERT_EQ(items[i].data, back);
    }
}

void CheckVolumeFiles(const QString& dir, int volumes, qint64 volSize, int items)
{
    const QStringList files = Files(dir);
    ASSERT_EQ(volumes, files.size()) << files.join(",").toStdString();
    for (int v = 0; v < volumes; ++v) {
        const QString name = volumes == 1 ? QStringLiteral("x.zq") : QStringLiteral("x.part%1.zq").arg(v + 1, 4, 10, QLatin1Char('0'));
        ASSERT_EQ(name, files.at(v));
        const QByteArray bytes = ReadFile(dir + "/" + name);
        if (v + 1 < volumes)
            EXPECT_EQ(volSize, bytes.size()) << name.toStdString(); // full volumes are exactly the size
        else
            EXPECT_LE(bytes.size(), volSize);
        const QByteArray head = bytes.left(256);
        EXPECT_TRUE(head.startsWith(v == 0 ? "zq:as v:0.4 a:" : "zq:vs v:0.4 a:"));
        // The trailing space keeps n:1 from matching a number such as n:10.
        EXPECT_NE(-1, head.indexOf(" n:" + QByteArray::number(v + 1) + " "));
        // The item count must appear in the first volume's header and in no other.
        EXPECT_EQ(v == 0, head.contains(" t:" + QByteArray::number(items) + " "));
        EXPECT_EQ(char(0xFC), head.at(255));
        const QByteArray tail = bytes.right(64);
        // The literal is split because a hex escape would take the following c as another digit.
        // The 12 bytes are two markers and the catalog pointer, repeated in every volume.
        EXPECT_EQ(QByteArray("\x01\xFC" "c:1/256/0 "), tail.left(12));
        EXPECT_TRUE(tail.endsWith(v + 1 == volumes ? "zq:ae" : "zq:ve"));
    }
}

class VolumeRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

} // namespace

TEST_P(VolumeRoundTrip, EveryPointerReadsBackEveryByte)
{
    const RoundTripCase c = GetParam();
    for (bool text : {false, true}) {
        SCOPED_TRACE(text ? "text" : "random");
        QList<Item> items = MakeItems(text, text ? 1000 : 2000);
        const QByteArray catalog = TextBytes(3000, 5);

        // Measure the archive in one volume, then pick a volume size that
        // spreads it over the wanted number of volumes.
        QTemporaryDir probe;
        WritePlainArchive(probe.path() + "/x.zq", 0, c.level, items, catalog);
        // A failed ASSERT leaves only the helper it is in, so the test has to stop itself before
        // using a half-written archive.
        if (HasFatalFailure())
            return;
        const qint64 total = QFileInfo(probe.path() + "/x.zq").size();
        // 320 is header plus tail. The payload is divided by volumes minus one half, leaving the
        // last volume about half full. For a total of 1000320 and 3 volumes, volSize is 1000000 *
        // 2 / 5 + 320 = 400320: two full volumes and 200000 payload bytes in the third.
        const qint64 volSize = c.volumes == 1 ? total + 100000 : (total - 320) * 2 / (2 * c.volumes - 1) + 320;

        QTemporaryDir dir;
        // This second run overwrites the probe's pointers in items, so the reads below use
        // positions from the split archive.
        WritePlainArchive(dir.path() + "/x.zq", volSize, c.level, items, catalog);
        if (HasFatalFailure())
            return;
        // Items begin in later volumes too, and some chains run on from one.
        qint64 lastVolume = 0;
        for (const Item& it : items)
            lastVolume = qMax(lastVolume, it.ptr.volume);
        EXPECT_EQ(c.volumes > 1, lastVolume > 1);
        CheckVolumeFiles(dir.path(), c.volumes, volSize, items.size());
        if (HasFatalFailure())
            return;
        const QString first = dir.path() + (c.volumes == 1 ? "/x.zq" : "/x.part0001.zq");
        CheckReads(first, items, catalog, 11);
        // Opening through the second part must give the same result, including current volume 0
        // and the catalog pointer into volume 1.
        if (c.volumes > 1)
            CheckReads(dir.path() + "/x.part0002.zq", items, catalog, 12);
    }
}

INSTANTIATE_TEST_SUITE_P(StoreAndLzma, VolumeRoundTrip,
                         testing::Values(RoundTripCase{-1, 1}, RoundTripCase{-1, 3}, RoundTripCase{-1, 7},
                                         RoundTripCase{5, 1}, RoundTripCase{5, 3}, RoundTripCase{5, 7},
                                         RoundTripCase{9, 1}, RoundTripCase{9, 3}, RoundTripCase{9, 7}),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             // A negative level means stored blocks, giving names such as
                             // store_3vol; test names may hold only letters, digits and
                             // underscores.
                             return std::string(info.param.level < 0 ? "store" : info.param.level == 5 ? "lzma5" : "lzma9") +
                                    "_" + std::to_string(info.param.volumes) + "vol";
                         });
