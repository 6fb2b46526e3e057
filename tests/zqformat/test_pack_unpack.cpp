// The pack and unpack drivers over real volume files: block writer sizing
// by method and level, the catalog room (large enough for catalogs that do
// not compress, checked against volume 1's data area), records that meet a
// full volume, and the unpack driver's recognition, version check, chunked
// reads and its handling of damaged items.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <lzma.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

#include "backends/sevenzip/Plugin.h"
#include "foundation/ResultCodes.h"
#include "foundation/Tools.h"
#include "backends/sevenzip/PluginLzmaEncoder.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqMemStream.h"
#include "zqformat/ZqMemVolW.h"
#include "zqformat/ZqPack.h"
#include "zqformat/ZqVolW.h"
#include "zqformat/ZqChunkPlan.h"
#include "zqformat/ZqUnpack.h"
#include "support/TestFiles.h"

namespace {

struct Entry
{
    QString name;
    bool dir = false;
    QByteArray data;
    int parent = -1;
    qint64 size = -1; // -1: data.size()
};

Entry File(const QString& name, const QByteArray& data, int parent = -1)
{
    Entry e;
    e.name = name;
    e.data = data;
    e.parent = parent;
    return e;
}

Entry Dir(const QString& name, int parent = -1)
{
    Entry e;
    e.name = name;
    e.dir = true;
    e.parent = parent;
    return e;
}

// Tree nodes for the entries, indexes = positions, parents linked.
CTreeItemList Nodes(const QList<Entry>& entries)
{
    CTreeItemList nodes;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries.at(i);
        CTreeItemPtr node(new CTreeItem);
        CItemDescr& d = *node->m_Item;
        d.m_Index = i;
        d.m_Path.m_Name = e.name;
        d.m_Path.ResetFP();
        d.m_Attr = e.dir ? ITEM_ATTR_DIRECTORY : 0;
        d.m_Size = e.dir ? 0 : (e.size >= 0 ? e.size : e.data.size());
        d.m_Modified = QDateTime::fromMSecsSinceEpoch(1600000000000LL + i * 1000);
        if (e.parent >= 0)
            CTreeItem::Link(node, nodes.at(e.parent));
        nodes.append(node);
    }
    return nodes;
}

// Starts the next volume as the Zq writer does.
int NextVolume(CZqPack& pack)
{
    const IBaseStorageWPtr& s = pack.GetStorage();
    int r = s->CloseVolume();
    if (r == -18) {
        s->SetFPM(1);
        r = s->CloseVolume();
    }
    if (r != 0)
        return r;
    r = s->CreateVolume(QString(), s->GetCurVolNum() + 1);
    if (r == 0)
        pack.AddVolume();
    return r;
}

int WriteContent(CZqPack& pack, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 w = pack.WriteItem(data.constData() + done, data.size() - done);
        if (w < 0)
            return int(w);
        done += w;
        if (done < data.size()) {
            if (pack.GetStorage()->GetErrorCode() != -19 || NextVolume(pack) != 0)
                return -1;
        }
    }
    return 0;
}

int FlushAll(CZqPack& pack)
{
    for (;;) {
        const int r = pack.Flush();
        if (r == 0)
            return 0;
        if (r != -19 || NextVolume(pack) != 0)
            return r;
    }
}

struct PackOptions
{
    EnCompressLevel level = CL_STORE;
    int method = 0;
    qint64 volumeSize = 0;
    QString password;
    int threads = 0;
    qint64 pieceCap = 0;
    bool earlyCatalog = true;
    // Items from this index on are written stored after a change of level
    // (-1: none); the data is flushed before this item (-1: never).
    int storedFrom = -1;
    int flushBefore = -1;
    // Called once WriteTail succeeded, before the pack is closed.
    std::function<void(const CZqPack&)> afterTail;
};

// Writes an archive of the entries; 0 or the first failing result.
int PackEntries(const QString& path, const QList<Entry>& entries, const PackOptions& o, CZqPack* out = nullptr)
{
    CZqPack local;
    CZqPack& pack = out ? *out : local;
    pack.CreateArchive(path);
    pack.SetPassword(o.password);
    pack.SetVolumeSize(o.volumeSize);
    pack.SetEncoderThreads(o.threads, o.pieceCap);
    pack.SetEarlyCatalog(o.earlyCatalog);
    pack.SetVolumeSwitcher([&pack]() { return NextVolume(pack); });
    const CTreeItemList nodes = Nodes(entries);
    for (int i = 0; i < nodes.size(); ++i) {
        if (i == o.storedFrom)
            pack.MarkStoredItems();
        if (pack.AddItem(nodes.at(i)) != 0)
            return -100;
    }
    pack.SetMethod(o.method);
    pack.SetCompressLevel(o.level);
    int r = pack.WriteHeader();
    if (r != 0)
        return r;
    for (int i = 0; i < entries.size(); ++i) {
        if (i == o.flushBefore || i == o.storedFrom) {
            r = FlushAll(pack);
            if (r == 0 && i == o.storedFrom)
                r = pack.ChangeCompressLvl(CL_STORE);
            if (r != 0)
                return r;
        }
        if (entries.at(i).dir) {
            r = pack.CreateDir(i);
        } else {
            r = pack.CreateItem(i);
            if (r == 0)
                r = WriteContent(pack, entries.at(i).data);
            if (r == 0)
                r = pack.CloseItem();
        }
        if (r != 0)
            return r;
    }
    r = FlushAll(pack);
    if (r == 0)
        r = pack.WriteTail();
    if (r == 0 && o.afterTail)
        o.afterTail(pack);
    pack.CloseArchive();
    return r;
}

QByteArray ReadAll(CZqUnpack& unpack, int index, qint64 chunk = 1 << 20)
{
    if (unpack.GotoItem(index) != 0)
        return "<goto failed>";
    QByteArray all;
    static QByteArray buf;
    buf.resize(int(chunk));
    for (;;) {
        const qint64 n = unpack.ReadItem(buf.data(), buf.size());
        if (n < 0)
            return "<read failed " + QByteArray::number(n) + ">";
        if (n == 0)
            return all;
        all.append(buf.constData(), int(n));
    }
}

// Opens, lists and reads every entry back; names as full paths.
void ExpectEntries(const QString& path, const QList<Entry>& entries, const QString& password = QString())
{
    CZqUnpack unpack;
    ASSERT_EQ(0, unpack.OpenArchive(path, password));
    CTreeItemList items;
    QList<int> ids;
    ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
    ASSERT_EQ(entries.size(), items.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(i, ids.at(i));
        EXPECT_EQ(entries.at(i).name, items.at(i)->m_Item->m_Path.m_Name);
        EXPECT_EQ(entries.at(i).dir, items.at(i)->m_Item->IsDir());
        if (!entries.at(i).dir) {
            EXPECT_EQ(entries.at(i).data, ReadAll(unpack, i)) << entries.at(i).name.toStdString();
        }
    }
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(bytes.size(), f.write(bytes));
}

QString RandomName(QRandomGenerator& rng, int length)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    QString s;
    for (int i = 0; i < length; ++i)
        s += QLatin1Char(alphabet[rng.bounded(64)]);
    return s;
}

} // namespace

// --- Pack driver ------------------------------------------------------------------

// Data encoded on several threads in pieces much smaller than the items, in
// one volume, in many small ones, and encrypted: the unpack driver reads
// every item back.
// A folder of text items of growing size, some with random bytes in front,
// and an empty file.
QList<Entry> TextTree()
{
    QList<Entry> entries;
    entries << Dir("d");
    for (int i = 0; i < 9; ++i) {
        QByteArray data = i % 3 == 1 ? TestFiles::RandomBytes(5000 + 17919 * i, quint32(i)) : QByteArray();
        for (int k = 0; data.size() < 20000 + 13000 * i; ++k)
            data += "line " + QByteArray::number(k * (i + 1)) + " of item " + QByteArray::number(i) + "\n";
        entries << File("d/f" + QString::number(i), data, 0);
    }
    entries << File("empty", QByteArray());
    return entries;
}

// One way of writing an archive: method and level, volumes, password,
// encoder threads (0: automatic) and piece cap (0: none).
struct ArchiveCase
{
    int method;
    EnCompressLevel level;
    qint64 volumeSize;
    const char* password;
    int threads;
    qint64 pieceCap;

    PackOptions Options() const
    {
        PackOptions o;
        o.method = method;
        o.level = level;
        o.volumeSize = volumeSize;
        o.password = QString::fromLatin1(password);
        o.threads = threads;
        o.pieceCap = pieceCap;
        return o;
    }
};

TEST(ZqPack, ArchivesEncodedOnSeveralThreadsReadBack)
{
    const QList<Entry> entries = TextTree();
    const ArchiveCase cases[] = {{2, CL_LZMA5, 0, "", 3, 24000},
                                 {4, CL_LZMA9, 0, "", 3, 24000},
                                 {2, CL_LZMA5, 30000, "", 3, 24000},
                                 {3, CL_LZMA6, 30000, "pw", 3, 24000},
                                 // The output of one piece fills many volumes:
                                 // writes that take nothing while it goes out
                                 // still make progress.
                                 {2, CL_LZMA5, 5000, "", 3, 200000}};
    for (const ArchiveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " volume " << c.volumeSize << " " << c.password);
        QTemporaryDir dir;
        const PackOptions o = c.Options();
        CZqPack pack;
        ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o, &pack));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        if (c.volumeSize > 0) {
            EXPECT_GE(files.size(), 4);
        }
        ExpectEntries(dir.path() + "/" + files.first(), entries, o.password);
    }
}

// Every method, in one volume, in many and with a password, written with the
// plug-in's encoder (automatic thread counts and forced ones) and with the
// plug-in out of reach: the unpack driver reads every item back, and the two
// encoders really wrote different streams.
TEST(ZqPack, EveryMethodReadsBackWithAndWithoutThePluginsEncoder)
{
    const QList<Entry> entries = TextTree();
    const ArchiveCase cases[] = {{0, CL_STORE, 0, "", 0, 0},      {1, CL_LZMA5, 0, "", 0, 0},
                                 {2, CL_LZMA5, 0, "", 1, 0},      {2, CL_LZMA5, 100000, "", 3, 0},
                                 {3, CL_LZMA6, 0, "pw", 0, 0},    {3, CL_LZMA6, 100000, "pw", 1, 0},
                                 {4, CL_LZMA9, 0, "", 0, 0},      {4, CL_LZMA9, 40000, "pw", 2, 0}};
    const QTemporaryDir empty;
    const std::unique_ptr<z7::CPlugin> absent =
        z7::CPlugin::LoadFrom(QString(empty.path() + "/7z.so").toLocal8Bit().constData());
    const bool present = z7::CPluginLzmaEncoder::Available();
    for (const ArchiveCase& c : cases) {
        QByteArray written[2];
        for (int withPlugin : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "method " << c.method << " volume " << c.volumeSize << " threads "
                                            << c.threads << " plug-in " << withPlugin);
            z7::CPluginLzmaEncoder::UsePlugin(withPlugin ? nullptr : absent.get());
            QTemporaryDir dir;
            const PackOptions o = c.Options();
            const int r = PackEntries(dir.path() + "/x.zq", entries, o);
            z7::CPluginLzmaEncoder::UsePlugin(nullptr);
            ASSERT_EQ(0, r);
            const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
            if (c.volumeSize > 0) {
                EXPECT_GE(files.size(), 2);
            }
            ExpectEntries(dir.path() + "/" + files.first(), entries, o.password);
            if (files.size() == 1)
                written[withPlugin] = FileBytes(dir.path() + "/" + files.first());
        }
        if (present && c.level != CL_STORE && !written[0].isEmpty() && !*c.password) {
            EXPECT_NE(written[0], written[1]) << "method " << c.method;
        }
    }
}

TEST(ZqPack, DataBlockWriterIsSizedByMethodAndLevel)
{
    struct Case
    {
        int method;
        EnCompressLevel level;
        qint64 content;
        qint64 payload;
        qint64 buffer; // -1: stored blocks
    };
    // Content of less than two least pieces (two dictionaries at levels 5
    // and 6, one at 9) stays one stream on every machine; a little more
    // makes two equal pieces, not a full one and a short rest.
    const Case cases[] = {
        {1, CL_LZMA5, 102400, 102400 + 1024, 102400 + 1024},
        {1, CL_LZMA5, 10485760, 4194304, 10485760 + 1024},
        {1, CL_LZMA5, 40 << 20, 4194304, (40 << 20) + 1024},
        {2, CL_LZMA5, 102400, 4194304, 32 << 20},
        {1, CL_LZMA5, 20 << 20, 4194304, (20 << 20) + 1024},
        {1, CL_LZMA5, 80 << 20, 4194304, 40 << 20},
        {2, CL_LZMA6, 48 << 20, 4194304, 64 << 20},
        {1, CL_LZMA9, 40 << 20, 4194304, (40 << 20) + 1024},
        {1, CL_LZMA9, 30 << 20, 4194304, (30 << 20) + 1024},
        {0, CL_STORE, 102400, 1048576, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " content " << c.content);
        QTemporaryDir dir;
        CZqPack pack;
        pack.CreateArchive(dir.path() + "/x.zq");
        Entry e = File("big", QByteArray());
        e.size = c.content;
        for (const CTreeItemPtr& n : Nodes({e}))
            pack.AddItem(n);
        pack.SetMethod(c.method);
        pack.SetCompressLevel(c.level);
        ASSERT_EQ(0, pack.WriteHeader());
        const QSharedPointer<CZqBlockW> w = pack.GetBlockWriter();
        ASSERT_TRUE(w);
        // Buffers sized to the content also take the file's body record
        // and end byte: a few bytes more.
        EXPECT_GE(w->GetRequestedPayload(), c.payload);
        EXPECT_LE(w->GetRequestedPayload(), c.payload + 64);
        if (c.buffer < 0) {
            EXPECT_TRUE(w.dynamicCast<CZqPlainBlockW>());
        } else {
            ASSERT_TRUE(w.dynamicCast<CZqLZMABlockW>());
            EXPECT_GE(w->capacity(), c.buffer);
            EXPECT_LE(w->capacity(), c.buffer + 64);
        }
        pack.CloseArchive();
    }
}

// The files written stored after the coded ones do not count in the LZMA
// pieces: 40 MiB coded before 100 MiB stored stay one stream of their own
// size, where the whole 140 MiB would be cut into pieces of another size
// (how many depends on the machine's cores).
TEST(ZqPack, StoredItemsDoNotCountInThePieces)
{
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        QTemporaryDir dir;
        CZqPack pack;
        pack.CreateArchive(dir.path() + "/x.zq");
        Entry coded = File("coded.txt", QByteArray());
        coded.size = 40 << 20;
        Entry stored = File("stored.gz", QByteArray());
        stored.size = 100 << 20;
        const CTreeItemList nodes = Nodes({coded, stored});
        pack.AddItem(nodes.at(0));
        if (marked)
            pack.MarkStoredItems();
        pack.AddItem(nodes.at(1));
        pack.SetMethod(1);
        pack.SetCompressLevel(CL_LZMA5);
        ASSERT_EQ(0, pack.WriteHeader());
        const QSharedPointer<CZqBlockW> w = pack.GetBlockWriter();
        ASSERT_TRUE(w.dynamicCast<CZqLZMABlockW>());
        if (marked) {
            EXPECT_GE(w->capacity(), coded.size);
            EXPECT_LE(w->capacity(), coded.size + 1024 + 64);
        } else {
            EXPECT_TRUE(w->capacity() < coded.size || w->capacity() > coded.size + 1024 + 64) << w->capacity();
        }
        pack.CloseArchive();
    }
}

// Each method's level writes its own dictionary size into the property
// bytes of its LZMA chain: classic 16 MiB, maximum 32 MiB, ultra 64 MiB (the
// input buffers of 32, 64 and 96 MiB do not cap them), with lc 3, lp 0 and
// pb 2 at every level. The catalog (level 9) is capped by
// its own size: a one-file archive's catalog says the least dictionary, 4 KiB;
// the catalog of a few thousand entries one above its bytes, below the 2 MiB
// of its buffer.
TEST(ZqPack, EachLevelWritesItsDictionaryIntoTheStream)
{
    struct Case
    {
        int method;
        EnCompressLevel level;
        quint32 dictionary;
        quint32 lc;
        quint32 pb;
    } cases[] = {
        {2, CL_LZMA5, 16u << 20, 3, 2},
        {3, CL_LZMA6, 32u << 20, 3, 2},
        {4, CL_LZMA9, 64u << 20, 3, 2},
    };
    // The properties of the LZMA chain whose start block is at pos.
    auto propsAt = [](const QByteArray& bytes, int pos, lzma_options_lzma& opt) {
        CZqInt type, len;
        pos += int(type.DeSerialize(bytes.constData() + pos, 10));
        pos += int(len.DeSerialize(bytes.constData() + pos, 10));
        if (type.value() != 2 || len.value() < 5)
            return false;
        lzma_filter f;
        f.id = LZMA_FILTER_LZMA1;
        f.options = nullptr;
        if (lzma_properties_decode(&f, nullptr, reinterpret_cast<const uint8_t*>(bytes.constData() + pos), 5)
            != LZMA_OK)
            return false;
        opt = *static_cast<lzma_options_lzma*>(f.options);
        free(f.options);
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        PackOptions o;
        o.method = c.method;
        o.level = c.level;
        o.threads = 1;
        CZqPack pack;
        const QList<Entry> entries = {File("a.txt", TestFiles::RandomBytes(5000, 3))};
        ASSERT_EQ(0, PackEntries(path, entries, o, &pack));
        const QByteArray bytes = FileBytes(path);
        lzma_options_lzma data, catalog;
        ASSERT_TRUE(propsAt(bytes, CZqPack::HeaderSize + int(pack.GetCatalogRoom()), data));
        EXPECT_EQ(c.dictionary, data.dict_size);
        EXPECT_EQ(c.lc, data.lc);
        EXPECT_EQ(0u, data.lp);
        EXPECT_EQ(c.pb, data.pb);
        ASSERT_TRUE(propsAt(bytes, CZqPack::HeaderSize, catalog));
        EXPECT_EQ(quint32(CZqPack::kMinCatalogBuffer), catalog.dict_size);
        // Records, not content: their own context and position bits.
        EXPECT_EQ(4u, catalog.lc);
        EXPECT_EQ(0u, catalog.lp);
        EXPECT_EQ(0u, catalog.pb);
        ExpectEntries(path, entries);
    }
    {
        SCOPED_TRACE("3,000 entries");
        QTemporaryDir dir;
        const QString path = dir.path() + "/many.zq";
        PackOptions o;
        o.threads = 1;
        QList<Entry> entries;
        for (int i = 0; i < 3000; ++i)
            entries.append(File(QStringLiteral("file-with-a-longer-name-%1.txt").arg(i), QByteArray::number(i)));
        CZqPack pack;
        ASSERT_EQ(0, PackEntries(path, entries, o, &pack));
        const QByteArray bytes = FileBytes(path);
        lzma_options_lzma catalog;
        ASSERT_TRUE(propsAt(bytes, CZqPack::HeaderSize, catalog));
        EXPECT_GT(catalog.dict_size, quint32(CZqPack::kMinCatalogBuffer));
        EXPECT_LT(catalog.dict_size, quint32(CZqPack::CatalogBuffer));
        ExpectEntries(path, entries);
    }
    // A small Smart archive's dictionary follows its one stream; a stream a
    // little longer than a power of two takes that power. The content
    // repeats its start from further back than 64 KiB, which a decoder with
    // the dictionary the stream names refuses if the encoder reached it.
    const QByteArray start = TestFiles::RandomBytes(70000, 5);
    const struct
    {
        QByteArray content;
        bool power;
    } streams[] = {{start + start.left(8000), true}, {TestFiles::RandomBytes(90000, 6), false}};
    for (const auto& c : streams) {
        SCOPED_TRACE(testing::Message() << c.content.size() << " bytes");
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        PackOptions o;
        o.method = 1;
        o.level = CL_LZMA5;
        o.threads = 1;
        CZqPack pack;
        const QList<Entry> entries = {File("a.bin", c.content)};
        ASSERT_EQ(0, PackEntries(path, entries, o, &pack));
        lzma_options_lzma data;
        ASSERT_TRUE(propsAt(FileBytes(path), CZqPack::HeaderSize + int(pack.GetCatalogRoom()), data));
        if (c.power) {
            EXPECT_EQ(64u << 10, data.dict_size);
        } else {
            EXPECT_GT(data.dict_size, quint32(c.content.size()));
        }
        ExpectEntries(path, entries);
    }
}

TEST(ZqPack, ChangingTheLevelSwitchesOrRestartsTheWriter)
{
    QTemporaryDir dir;
    CZqPack pack;
    pack.CreateArchive(dir.path() + "/x.zq");
    for (const CTreeItemPtr& n : Nodes({File("a", "x")}))
        pack.AddItem(n);
    pack.SetMethod(1);
    pack.SetCompressLevel(CL_LZMA5);
    ASSERT_EQ(0, pack.WriteHeader());
    const QSharedPointer<CZqBlockW> first = pack.GetBlockWriter();
    ASSERT_EQ(0, pack.ChangeCompressLvl(CL_LZMA5));
    EXPECT_EQ(first, pack.GetBlockWriter()); // the same writer, a new stream
    ASSERT_EQ(0, pack.ChangeCompressLvl(CL_STORE));
    EXPECT_TRUE(pack.GetBlockWriter().dynamicCast<CZqPlainBlockW>());
    pack.CloseArchive();
}

TEST(ZqPack, CatalogRoomMustFitVolumeOnesDataArea)
{
    QList<Entry> entries;
    for (int i = 0; i < 20; ++i)
        entries << File(QString("file-%1.txt").arg(i), "x");
    QTemporaryDir dir;
    CZqPack probe;
    ASSERT_EQ(0, PackEntries(dir.path() + "/probe.zq", entries, PackOptions(), &probe));
    const qint64 room = probe.GetReservedCatalogSize();
    ASSERT_GT(room, 0);

    // Smaller than the room, and smaller than the room plus header and
    // tail although larger than the room itself: both refused.
    for (qint64 volumeSize : {room / 2, room + 100}) {
        SCOPED_TRACE(volumeSize);
        PackOptions o;
        o.volumeSize = volumeSize;
        EXPECT_EQ(-1, PackEntries(dir.path() + QString("/v%1.zq").arg(volumeSize), entries, o));
    }
    PackOptions o;
    o.volumeSize = room + 4096;
    EXPECT_EQ(0, PackEntries(dir.path() + "/fits.zq", entries, o));
}

// Where the block chain that starts at pos ends (the next chain's first
// block, or the tail); -1 when the bytes are no block chain.
qint64 ChainEnd(const QByteArray& bytes, qint64 pos)
{
    bool first = true;
    while (pos < bytes.size()) {
        CZqInt type, len;
        const qint64 t = type.DeSerialize(bytes.constData() + pos, bytes.size() - pos);
        if (t <= 0 || type.IsNull())
            return pos;
        if (!first && type.value() != 3)
            return pos;
        if (first && type.value() != 2 && type.value() != 1)
            return -1;
        const qint64 l = len.DeSerialize(bytes.constData() + pos + t, bytes.size() - pos - t);
        if (l <= 0 || len.IsNull())
            return -1;
        pos += t + l + len.value() + 1 + 4;
        if (type.value() == 1)
            return pos;
        first = false;
    }
    return -1;
}

// A single plain volume holds its catalog and then its data, without the
// unused part of the catalog's reserve: a few zero bytes at most (256, or on
// a large catalog about a 64th of it, by which its size moves with its
// pointers).
TEST(ZqPack, ASingleVolumeKeepsNoUnusedCatalogRoom)
{
    QRandomGenerator rng(5);
    struct Case
    {
        const char* what;
        int count;
        int nameLength;
        EnCompressLevel level;
        int method;
    } cases[] = {
        {"three items, stored", 3, 8, CL_STORE, 0},
        {"3000 tiny files, smart", 3000, 12, CL_LZMA5, 1},
        // Pointers into the reserve are longer than pointers into the room
        // the catalog takes: this catalog shrinks by over 400 bytes when it
        // moves up (name length 0: numbered names).
        {"1000 numbered tiny files, smart", 1000, 0, CL_LZMA5, 1},
        {"names that do not compress, ultra", 400, 90, CL_LZMA9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<Entry> entries;
        entries << Dir("top");
        for (int i = 1; i < c.count; ++i) {
            if (c.nameLength == 0)
                entries << File(QString::asprintf("f%05d", i), QByteArray(i % 40, 'x'), 0);
            else
                entries << File(RandomName(rng, c.nameLength), QByteArray::number(i) + " bytes of item", 0);
        }
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        PackOptions o;
        o.level = c.level;
        o.method = c.method;
        CZqPack pack;
        ASSERT_EQ(0, PackEntries(path, entries, o, &pack));
        const qint64 room = pack.GetCatalogRoom();
        EXPECT_LT(room, pack.GetReservedCatalogSize());
        const QByteArray bytes = FileBytes(path);
        const qint64 end = ChainEnd(bytes, CZqPack::HeaderSize);
        const qint64 dataAt = CZqPack::HeaderSize + room;
        ASSERT_GT(end, qint64(CZqPack::HeaderSize));
        ASSERT_LE(end, dataAt);
        EXPECT_LE(dataAt - end, qMax<qint64>(64 * 4, (end - CZqPack::HeaderSize) / 32));
        EXPECT_EQ(QByteArray(int(dataAt - end), '\0'), bytes.mid(int(end), int(dataAt - end)));
        // The data follows: chains that run up to the tail.
        qint64 at = dataAt;
        for (qint64 next = ChainEnd(bytes, at); next > at; next = ChainEnd(bytes, at))
            at = next;
        EXPECT_EQ(bytes.size() - CZqPack::TailSize, at);
        ExpectEntries(path, entries);
    }
}

// A volume set and an encrypted archive keep the whole reserve: volume 1
// stays the size chosen, and sealed blocks are bound to where they lie.
TEST(ZqPack, VolumeSetsAndEncryptedArchivesKeepTheReserve)
{
    QList<Entry> entries;
    entries << Dir("d");
    for (int i = 0; i < 200; ++i)
        entries << File(QString("d/file-%1.txt").arg(i), TestFiles::RandomBytes(300 + i, quint32(i)), 0);
    struct Case
    {
        qint64 volumeSize;
        const char* password;
    } cases[] = {{20000, ""}, {0, "pw"}, {20000, "pw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volumeSize << " " << c.password);
        QTemporaryDir dir;
        PackOptions o;
        o.level = CL_LZMA5;
        o.method = 2;
        o.volumeSize = c.volumeSize;
        o.password = c.password;
        CZqPack pack;
        ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o, &pack));
        EXPECT_EQ(pack.GetReservedCatalogSize(), pack.GetCatalogRoom());
        const QString first = dir.path() + (c.volumeSize > 0 ? "/x.part0001.zq" : "/x.zq");
        if (c.volumeSize > 0) {
            EXPECT_EQ(c.volumeSize, QFileInfo(first).size());
        }
        ExpectEntries(first, entries, c.password);
    }
}

TEST(ZqPack, CatalogsOfLongRandomNamesFitTheirRoom)
{
    // Names that barely compress, in numbers where an expected compression
    // ratio would reserve a third of what they need.
    QRandomGenerator rng(42);
    for (int count : {8, 300, 8000}) {
        SCOPED_TRACE(count);
        QList<Entry> entries;
        entries << Dir(RandomName(rng, 200));
        for (int i = 1; i < count; ++i)
            entries << File(RandomName(rng, 120), i % 50 == 0 ? TestFiles::RandomBytes(i % 700, quint32(i)) : QByteArray(), 0);
        for (bool encrypted : {false, true}) {
            if (encrypted && count > 300)
                continue;
            QTemporaryDir dir;
            PackOptions o;
            o.level = CL_LZMA5;
            o.method = 2;
            if (encrypted)
                o.password = "pw";
            ASSERT_EQ(0, PackEntries(dir.path() + "/names.zq", entries, o));
            ExpectEntries(dir.path() + "/names.zq", entries, o.password);
        }
    }
}

TEST(ZqPack, RecordsThatMeetAFullVolumeContinueInTheNext)
{
    // Many small items in small volumes: block and volume ends fall inside
    // body records and on end bytes again and again.
    QList<Entry> entries;
    entries << Dir("d");
    for (int i = 0; i < 60; ++i)
        entries << File(QString("item-%1").arg(i), TestFiles::RandomBytes(i * 37 % 400, quint32(i)), 0);
    int volumesSeen = 0;
    for (EnCompressLevel level : {CL_STORE, CL_LZMA5}) {
        for (qint64 size = 6000; size < 6400; size += 13) {
            SCOPED_TRACE(testing::Message() << "level " << level << " volume " << size);
            QTemporaryDir dir;
            PackOptions o;
            o.level = level;
            o.method = 1;
            o.volumeSize = size;
            CZqPack pack;
            ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o, &pack));
            volumesSeen = qMax(volumesSeen, pack.GetVolumeCount());
            ExpectEntries(dir.path() + (pack.GetVolumeCount() > 1 ? "/x.part0001.zq" : "/x.zq"), entries);
            if (HasFailure())
                return;
        }
    }
    EXPECT_GE(volumesSeen, 3);
}

// --- Unpack driver ----------------------------------------------------------------

TEST(ZqUnpack, RecognisesOnlyZqVolumes)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes; // null: no file
        int expected;
    };
    const Case cases[] = {
        {"short.zq", QByteArray("zq:as v:0.4 a:abcdefgh"), -15}, // 22 bytes
        {"text.zq", QByteArray(300, 'a'), -15},
        {"noterm.zq", "zq:as v:0.4 " + QByteArray(300, ' '), -15},
        {"missing.zq", QByteArray(), -11},
        {"", QByteArray(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString(c.name).isEmpty() ? QString() : dir.path() + "/" + c.name;
        if (!c.bytes.isNull())
            PutBytes(path, c.bytes);
        CZqUnpack unpack;
        EXPECT_EQ(c.expected, unpack.OpenArchive(path, QString()));
        EXPECT_FALSE(unpack.IsOpen());
    }
    // A folder cannot be opened as a file either.
    CZqUnpack unpack;
    EXPECT_EQ(-11, unpack.OpenArchive(dir.path(), QString()));
}

TEST(ZqUnpack, OpensEncryptedArchivesOnlyWithTheirPassword)
{
    QTemporaryDir dir;
    const QList<Entry> entries = {Dir("docs"), File("a.txt", "secret text", 0)};
    PackOptions o;
    o.password = QString::fromUtf8("pässwörd");
    ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o));
    CZqUnpack unpack;
    EXPECT_EQ(-14, unpack.OpenArchive(dir.path() + "/x.zq", QString()));
    EXPECT_EQ(-6, unpack.OpenArchive(dir.path() + "/x.zq", "wrong"));
    ASSERT_EQ(0, unpack.OpenArchive(dir.path() + "/x.zq", o.password));
    EXPECT_TRUE(unpack.IsEncrypted());
    unpack.CloseArchive();
    ExpectEntries(dir.path() + "/x.zq", entries, o.password);
}

TEST(ZqUnpack, RefusesANewerFormatVersion)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    ASSERT_EQ(0, PackEntries(path, {File("a", "1")}, PackOptions()));
    QByteArray bytes = FileBytes(path);
    const int at = bytes.indexOf("v:0.4");
    ASSERT_GT(at, 0);
    bytes[at + 4] = '5';
    PutBytes(path, bytes);
    CZqUnpack unpack;
    EXPECT_EQ(-10, unpack.OpenArchive(path, QString()));
    EXPECT_FALSE(unpack.IsOpen());
}

// A file that starts as a Zq archive but whose end cannot be read (one byte
// short, or one byte appended) is a damaged archive, with or without a
// password; the password is still checked first.
TEST(ZqUnpack, AnArchiveWithoutItsOwnEndIsDamaged)
{
    QTemporaryDir dir;
    for (const QString& password : {QString(), QString("pw")}) {
        SCOPED_TRACE(qPrintable(password));
        PackOptions o;
        o.password = password;
        const QString path = dir.path() + (password.isEmpty() ? "/plain.zq" : "/sealed.zq");
        ASSERT_EQ(0, PackEntries(path, {File("a.txt", "some text"), File("b.bin", TestFiles::RandomBytes(5000, 3))}, o));
        const QByteArray whole = FileBytes(path);
        for (const QByteArray& bytes : {whole.left(whole.size() - 1), whole + "x", whole + QByteArray(1, '\0')}) {
            PutBytes(path, bytes);
            CZqUnpack unpack;
            EXPECT_EQ(Rc::kDamaged, unpack.OpenArchive(path, password));
            EXPECT_FALSE(unpack.IsOpen());
            if (!password.isEmpty()) {
                EXPECT_EQ(Rc::kWrongPassword, unpack.OpenArchive(path, "wrong"));
            }
        }
    }
}

// A sealed header that fails its check is damage when the password is right
// (the same keys open the volume's sealed tail), and a wrong password still
// when it is not. A damaged salt leaves nothing to tell them apart by.
TEST(ZqUnpack, ADamagedSealedHeaderIsDamageWithTheRightPassword)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/sealed.zq";
    PackOptions o;
    o.password = "pw";
    ASSERT_EQ(0, PackEntries(path, {File("a.txt", "some text")}, o));
    const QByteArray whole = FileBytes(path);
    const int sealed = whole.indexOf(" x:") + 10;
    const int salt = whole.indexOf(" a:") + 10;
    ASSERT_GT(sealed, 10);
    ASSERT_GT(salt, 10);
    struct Case
    {
        int at;
        int right, wrong;
    } cases[] = {{sealed, Rc::kDamaged, Rc::kWrongPassword}, {salt, Rc::kWrongPassword, Rc::kWrongPassword}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        QByteArray bytes = whole;
        bytes[c.at] = bytes.at(c.at) == 'A' ? 'B' : 'A';
        PutBytes(path, bytes);
        CZqUnpack unpack;
        EXPECT_EQ(c.right, unpack.OpenArchive(path, "pw"));
        EXPECT_FALSE(unpack.IsOpen());
        EXPECT_EQ(c.wrong, unpack.OpenArchive(path, "wrong"));
    }
}

// A name is read whole: one holding a NUL is never cut short into another
// name (the extraction refuses it by its NUL).
TEST(ZqUnpack, ANameHoldingANulIsReadWhole)
{
    QTemporaryDir dir;
    const QList<Entry> entries = {File(QString("bad") + QChar(0) + "name.txt", "cut"), File("bad", "other")};
    ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, PackOptions()));
    ExpectEntries(dir.path() + "/x.zq", entries);
}

TEST(ZqUnpack, OpensAnyVolumeButNeedsTheFirst)
{
    QTemporaryDir dir;
    const QByteArray big = TestFiles::RandomBytes(3 << 20, 7);
    const QList<Entry> entries = {File("big.bin", big)};
    PackOptions o;
    o.volumeSize = 1 << 20;
    CZqPack pack;
    ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o, &pack));
    ASSERT_EQ(4, pack.GetVolumeCount());
    ExpectEntries(dir.path() + "/x.part0003.zq", entries);

    CZqUnpack unpack;
    ASSERT_EQ(0, unpack.OpenArchive(dir.path() + "/x.part0002.zq", QString()));
    EXPECT_TRUE(unpack.GetStorage()->IsMultiVolume());
    ASSERT_EQ(0, unpack.ReadHeaders());
    // A 3 MiB file read with a 1 MiB buffer: three full reads, then the end.
    ASSERT_EQ(0, unpack.GotoItem(0));
    QByteArray buf(1 << 20, '\0');
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(1 << 20, unpack.ReadItem(buf.data(), buf.size()));
        EXPECT_EQ(big.mid(i << 20, 1 << 20), buf);
    }
    EXPECT_EQ(0, unpack.ReadItem(buf.data(), buf.size()));
    EXPECT_EQ(0, unpack.ReadItem(buf.data(), buf.size()));
    unpack.CloseArchive();

    // A missing middle volume fails the item that needs it.
    ASSERT_TRUE(QFile::rename(dir.path() + "/x.part0003.zq", dir.path() + "/moved"));
    ASSERT_EQ(0, unpack.OpenArchive(dir.path() + "/x.part0001.zq", QString()));
    ASSERT_EQ(0, unpack.ReadHeaders());
    EXPECT_EQ("<read failed -13>", ReadAll(unpack, 0));
    unpack.CloseArchive();

    ASSERT_TRUE(QFile::remove(dir.path() + "/x.part0001.zq"));
    EXPECT_EQ(-13, unpack.OpenArchive(dir.path() + "/x.part0002.zq", QString()));
}

TEST(ZqUnpack, ListsFoldersAndKnowsASingleRootFolder)
{
    struct Case
    {
        QList<Entry> entries;
        bool rootOneFolder;
    };
    const Case cases[] = {
        {{Dir("docs"), File("a.txt", "a", 0), Dir("sub", 0), File("b.txt", "bb", 2)}, true},
        {{Dir("docs"), File("top.txt", "t")}, false},
        {{File("only.txt", "o")}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", c.entries, PackOptions()));
        CZqUnpack unpack;
        ASSERT_EQ(0, unpack.OpenArchive(dir.path() + "/x.zq", QString()));
        ASSERT_EQ(0, unpack.ReadHeaders());
        EXPECT_EQ(c.rootOneFolder, unpack.IsRootOneFolder());
        // A folder has no content and needs no block.
        if (c.entries.first().dir) {
            EXPECT_EQ(0, unpack.GotoItem(0));
            char b[4];
            EXPECT_EQ(0, unpack.ReadItem(b, 4));
        }
        EXPECT_EQ(-1, unpack.GotoItem(c.entries.size()));
    }
    QTemporaryDir dir;
    const QList<Entry> nested = {Dir("docs"), File("a.txt", "a", 0), Dir("sub", 0), File("b.txt", "bb", 2)};
    ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", nested, PackOptions()));
    CZqUnpack unpack;
    ASSERT_EQ(0, unpack.OpenArchive(dir.path() + "/x.zq", QString()));
    CTreeItemList items;
    QList<int> ids;
    ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
    QStringList paths;
    for (const CTreeItemPtr& n : items)
        paths << n->m_Item->m_Path.FullPath();
    EXPECT_EQ(QStringList({"docs", "docs/a.txt", "docs/sub", "docs/sub/b.txt"}), paths);
    EXPECT_EQ(3, unpack.GetAllItemsSize());
}

TEST(ZqUnpack, ADamagedContentLengthIsAnError)
{
    // One empty file in stored blocks: its block's payload is the body
    // record, ending in the size 00 and the end byte 00.
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    CZqPack pack;
    ASSERT_EQ(0, PackEntries(path, {File("e", QByteArray())}, PackOptions(), &pack));
    const QByteArray good = FileBytes(path);
    const int blockAt = int(CZqPack::HeaderSize + pack.GetCatalogRoom());
    ASSERT_EQ(char(0x02), good.at(blockAt)); // a stored block
    CZqInt len;
    const qint64 lenBytes = len.DeSerialize(good.constData() + blockAt + 1, 8);
    ASSERT_GT(lenBytes, 0);
    const int payloadAt = blockAt + 1 + int(lenBytes);
    const int payloadLen = int(len.value());
    ASSERT_EQ(QByteArray(2, '\0'), good.mid(payloadAt + payloadLen - 2, 2));

    struct Case
    {
        const char* what;
        char size;
    };
    const Case cases[] = {{"NULL", 0x01}, {"negative", 0x03}, {"too long", 0x7E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bad = good;
        bad[payloadAt + payloadLen - 2] = c.size;
        char trailer[5];
        CZqBlockFrame::EncodeTrailer(CZqBlockFrame::Adler(bad.constData() + payloadAt, payloadLen), trailer);
        bad.replace(payloadAt + payloadLen + 1, 4, QByteArray(trailer + 1, 4));
        PutBytes(path, bad);
        CZqUnpack unpack;
        ASSERT_EQ(0, unpack.OpenArchive(path, QString()));
        CTreeItemList items;
        QList<int> ids;
        ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
        const QByteArray got = ReadAll(unpack, 0);
        EXPECT_TRUE(got.startsWith("<")) << got.left(40).toStdString();
    }
}

// --- Chains and read-ahead ----------------------------------------------------------

namespace {

// Text that compresses, different for every seed.
QByteArray TextOf(int seed, int size)
{
    QByteArray data;
    for (int k = 0; data.size() < size; ++k)
        data += "entry " + QByteArray::number(seed) + " line " + QByteArray::number(k * 7 + seed) + " of text\n";
    data.truncate(size);
    return data;
}

// Every item read back through the unpack driver, reading ahead on
// `threads` threads (0: block by block), in catalog order. prepare: the
// item whose content starts decoding before anything is read (the first
// file with content when it is past the end), as extraction does before
// it makes the folders.
QList<QByteArray> ReadEverything(const QString& path, const QString& password, int threads, qint64 maxChain = 0,
                                 qint64* chainsEntered = nullptr, int prepare = -1)
{
    QList<QByteArray> got;
    CZqUnpack unpack;
    if (unpack.OpenArchive(path, password) != 0)
        return got;
    CTreeItemList items;
    QList<int> ids;
    if (unpack.GenerateItemList(items, ids) != 0)
        return got;
    unpack.SetReadAhead(threads, maxChain);
    if (prepare >= items.size()) {
        for (int i = 0; i < items.size(); ++i)
            if (unpack.PrepareItem(i))
                break;
    } else if (prepare >= 0) {
        unpack.PrepareItem(prepare);
    }
    for (int i = 0; i < items.size(); ++i) {
        // Asked twice, as the extraction asks.
        if (!items.at(i)->m_Item->IsDir() && unpack.GotoItem(i) != 0)
            got << "<goto failed>";
        else
            got << (items.at(i)->m_Item->IsDir() ? QByteArray("<dir>") : ReadAll(unpack, i, 7000));
    }
    unpack.SetReadAhead(0);
    if (chainsEntered)
        *chainsEntered = unpack.ChainsEntered();
    return got;
}

QList<QByteArray> Expected(const QList<Entry>& entries)
{
    QList<QByteArray> want;
    for (const Entry& e : entries)
        want << (e.dir ? QByteArray("<dir>") : e.data);
    return want;
}

// The chains of a single plain volume's data, after the catalog's chain:
// where each begins.
QList<qint64> DataChains(const QByteArray& bytes)
{
    QList<qint64> chains;
    qint64 pos = ChainEnd(bytes, 256);
    // The zeros left of the catalog's room.
    while (pos > 0 && pos < bytes.size() && bytes.at(int(pos)) == 0)
        ++pos;
    while (pos > 0 && pos < bytes.size()) {
        CZqInt type;
        if (type.DeSerialize(bytes.constData() + pos, bytes.size() - pos) <= 0 || type.IsNull())
            break;
        chains << pos;
        pos = ChainEnd(bytes, pos);
    }
    return chains;
}

} // namespace

// A small archive's stream holds every file's body record besides the
// content: thousands of records in a small Smart archive stay in its one
// chain instead of spilling into a short chain of their own.
TEST(ZqPack, ASmallArchiveOfManyFilesIsOneChain)
{
    QList<Entry> entries;
    entries << Dir("d");
    for (int i = 0; i < 3000; ++i)
        entries << File("d/a-longer-name-for-the-record-" + QString::number(i), TextOf(i, 20), 0);
    QTemporaryDir dir;
    PackOptions o;
    o.method = 1;
    o.level = CL_LZMA5;
    ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o));
    EXPECT_EQ(1, DataChains(FileBytes(dir.path() + "/x.zq")).size());
    EXPECT_TRUE(Expected(entries) == ReadEverything(dir.path() + "/x.zq", QString(), 0));
}

// Every stream of the data starts a chain of its own: many small files,
// a file spanning many chains, volumes and a password, written on one and
// on several threads, read back whole block by block (as every earlier
// reader does) and with the chains decoded ahead.
TEST(ZqPack, EveryStreamStartsAChainAndReadsBackWithAndWithoutReadAhead)
{
    QList<Entry> many;
    many << Dir("d");
    for (int i = 0; i < 400; ++i)
        many << File("d/f" + QString::number(i), TextOf(i, 50 + (i * 733) % 2500), 0);
    many << File("empty", QByteArray());
    QList<Entry> large;
    large << File("small", TextOf(1, 3000));
    large << File("large", TextOf(2, 300000) + TestFiles::RandomBytes(90000, 3) + TextOf(4, 200000));
    large << File("after", TextOf(5, 5000));

    struct Case
    {
        const char* name;
        const QList<Entry>* entries;
        EnCompressLevel level;
        int threads;
        qint64 volumeSize;
        const char* password;
    } cases[] = {{"many files", &many, CL_LZMA5, 3, 0, ""},
                 {"many files, one thread", &many, CL_LZMA5, 1, 0, ""},
                 {"large file", &large, CL_LZMA9, 3, 0, ""},
                 {"large file, one thread", &large, CL_LZMA6, 1, 0, ""},
                 {"volumes", &large, CL_LZMA5, 3, 16000, ""},
                 {"password", &many, CL_LZMA5, 3, 0, "pw"},
                 {"volumes and password", &large, CL_LZMA5, 2, 20000, "pw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        PackOptions o;
        o.method = 2;
        o.level = c.level;
        o.threads = c.threads;
        o.pieceCap = 20000;
        o.volumeSize = c.volumeSize;
        o.password = QString::fromLatin1(c.password);
        ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", *c.entries, o));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        const QString first = dir.path() + "/" + files.first();
        if (c.volumeSize > 0) {
            EXPECT_GE(files.size(), 4);
        }
        int chains = -1;
        if (c.volumeSize == 0 && o.password.isEmpty()) {
            // One chain per piece of 20000 bytes at least.
            qint64 total = 0;
            for (const Entry& e : *c.entries)
                total += e.data.size();
            chains = DataChains(FileBytes(first)).size();
            EXPECT_GE(chains, total / 20000);
        }
        const QList<QByteArray> want = Expected(*c.entries);
        // Items whose records lie in a chain entered by reading on from the
        // item before (a file running over chains) are found without going
        // back to that chain's start: every chain is read once.
        for (const int threads : {0, 3, 1}) {
            SCOPED_TRACE(threads);
            qint64 entered = 0;
            EXPECT_TRUE(want == ReadEverything(first, o.password, threads, 0, &entered));
            if (chains >= 0) {
                // The data is read by a reader of its own, after the catalog's.
                EXPECT_EQ(chains, entered);
            }
        }
        // Decoding started ahead at the first content is taken up where
        // reading begins, not decoded again; started at the last item, it
        // is dropped by the reading that begins elsewhere.
        for (const int prepare : {int(c.entries->size()), int(c.entries->size()) - 1}) {
            SCOPED_TRACE(prepare);
            qint64 entered = 0;
            EXPECT_TRUE(want == ReadEverything(first, o.password, 3, 0, &entered, prepare));
            if (chains >= 0 && prepare == c.entries->size()) {
                EXPECT_EQ(chains, entered);
            }
        }
        // Chains too large to hold (archives whose data is one long chain)
        // are read block by block from there on.
        EXPECT_TRUE(want == ReadEverything(first, o.password, 3, 5000));
    }
}

// Payloads of a size worth keeping (random content codes to about its own
// size) in many chains, with stored blocks between them whose payloads are
// served as they are: the payload buffers of decoded chains are read into
// again for the chains after them, and every item reads back whole on one
// to three decoding threads.
TEST(ZqPack, PayloadBuffersServeTheChainsAfterThemAndEveryItemReadsBack)
{
    QList<Entry> entries;
    for (int i = 0; i < 12; ++i)
        entries << File("f" + QString::number(i), TestFiles::RandomBytes(150000 + 1000 * i, 20 + i));
    for (int i = 0; i < 3; ++i)
        entries << File("s" + QString::number(i), TestFiles::RandomBytes(200000, 40 + i));
    entries << File("last", TextOf(7, 90000));
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    PackOptions o;
    o.method = 2;
    o.level = CL_LZMA5;
    o.threads = 2;
    o.pieceCap = 300000;
    o.storedFrom = 12;
    ASSERT_EQ(0, PackEntries(path, entries, o));
    EXPECT_GE(DataChains(FileBytes(path)).size(), 6);
    const QList<QByteArray> want = Expected(entries);
    for (const int threads : {1, 2, 3}) {
        SCOPED_TRACE(threads);
        EXPECT_TRUE(want == ReadEverything(path, QString(), threads));
    }
}

// A damaged chain in the middle of the data fails the items whose bytes lie
// in it, exactly as block by block reading does, and every other item reads
// back whole.
TEST(ZqUnpack, ADamagedChainFailsOnlyItsItemsWhenReadingAhead)
{
    QList<Entry> entries;
    for (int i = 0; i < 60; ++i)
        entries << File("f" + QString::number(i), TextOf(i, 9000 + 97 * i));
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    PackOptions o;
    o.method = 2;
    o.level = CL_LZMA5;
    o.threads = 2;
    o.pieceCap = 30000;
    ASSERT_EQ(0, PackEntries(path, entries, o));
    QByteArray bytes = FileBytes(path);
    const QList<qint64> chains = DataChains(bytes);
    ASSERT_GE(chains.size(), 10);
    const QList<QByteArray> want = Expected(entries);

    struct Case
    {
        const char* name;
        int chain;
        int at; // from the chain's start
    } cases[] = {{"checksum of a middle chain", chains.size() / 2, 40},
                 {"the first bytes of another chain", chains.size() / 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray damaged = bytes;
        damaged[int(chains.at(c.chain) + c.at)] = char(damaged.at(int(chains.at(c.chain) + c.at)) ^ 0x5a);
        PutBytes(path, damaged);
        const QList<QByteArray> classic = ReadEverything(path, QString(), 0);
        const QList<QByteArray> ahead = ReadEverything(path, QString(), 3);
        ASSERT_EQ(want.size(), classic.size());
        EXPECT_TRUE(classic == ahead);
        int failed = 0;
        for (int i = 0; i < want.size(); ++i) {
            if (ahead.at(i) != want.at(i)) {
                ++failed;
                EXPECT_TRUE(ahead.at(i).startsWith("<")) << i; // an error, never wrong bytes
            }
        }
        EXPECT_GE(failed, 1);
        EXPECT_LE(failed, 8);
        EXPECT_EQ(want.first(), ahead.first());
        EXPECT_EQ(want.last(), ahead.last());
    }
}

// Stopping read-ahead in the middle (as a cancelled extraction does) and
// closing the archive while chains are decoded ahead both end every thread;
// the archive reads on afterwards.
TEST(ZqUnpack, StoppingReadAheadMidwayLeavesTheArchiveReadable)
{
    QList<Entry> entries;
    for (int i = 0; i < 30; ++i)
        entries << File("f" + QString::number(i), TextOf(i, 40000));
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    PackOptions o;
    o.method = 2;
    o.level = CL_LZMA5;
    o.threads = 3;
    o.pieceCap = 25000;
    ASSERT_EQ(0, PackEntries(path, entries, o));

    CZqUnpack unpack;
    ASSERT_EQ(0, unpack.OpenArchive(path, QString()));
    CTreeItemList items;
    QList<int> ids;
    ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
    unpack.SetReadAhead(4);
    ASSERT_EQ(0, unpack.GotoItem(3));
    char buf[1000];
    ASSERT_EQ(1000, unpack.ReadItem(buf, sizeof buf));
    EXPECT_EQ(entries.at(3).data.left(1000), QByteArray(buf, 1000));
    unpack.SetReadAhead(0);
    for (int i : {3, 4, 20, 1})
        EXPECT_EQ(entries.at(i).data, ReadAll(unpack, i)) << i;
    unpack.SetReadAhead(2);
    EXPECT_EQ(entries.at(5).data, ReadAll(unpack, 5));
    ASSERT_EQ(0, unpack.GotoItem(6));
    ASSERT_EQ(1000, unpack.ReadItem(buf, sizeof buf));
    // Closing with chains in work.
    EXPECT_EQ(0, unpack.CloseArchive());
    ASSERT_EQ(0, unpack.OpenArchive(path, QString()));
    ASSERT_EQ(0, unpack.GenerateItemList(items, ids));
    EXPECT_EQ(entries.at(29).data, ReadAll(unpack, 29));
}

// Smart content of several pieces, coded on automatic threads (two per stream
// where the plug-in's encoder is present): every item reads back, and the
// data holds one chain per piece: two for content of a little more than two
// least pieces, on every machine.
TEST(ZqPack, ContentOfSeveralPiecesReadsBack)
{
    QList<Entry> entries;
    entries << Dir("d");
    const int large = int(CZqChunkPlan::LeastPiece(CL_LZMA5)) + (2 << 20);
    for (int i = 0; i < 3; ++i) {
        QByteArray data = i == 1 ? TestFiles::RandomBytes(1 << 20, 7) : QByteArray();
        for (int k = 0; data.size() < (i == 1 ? 3 << 20 : large); ++k)
            data += "line " + QByteArray::number(k * (i + 3)) + " of a large item " + QByteArray::number(i) + "\n";
        entries << File("d/f" + QString::number(i), data, 0);
    }
    QTemporaryDir dir;
    const QString path = dir.path() + "/x.zq";
    PackOptions o;
    o.method = 1;
    o.level = CL_LZMA5;
    ASSERT_EQ(0, PackEntries(path, entries, o));
    ExpectEntries(path, entries);
    EXPECT_EQ(2, DataChains(FileBytes(path)).size());
}

// --- The catalog's room -------------------------------------------------------

namespace {

// What a catalog writer leaves in volume 1's data area from offset 0, coded
// over a storage with `capacity` bytes of room there: close's result, where
// the blocks end, the bytes.
struct CodedCatalog
{
    int result = -100;
    qint64 end = -1;
    QByteArray bytes;
};

CodedCatalog CodeCatalog(const IBaseStorageWPtr& storage, const QByteArray& plain, qint64 capacity)
{
    CodedCatalog c;
    if (!storage->data_seek(0))
        return c;
    storage->SetCurVolCap(capacity);
    const CZqLzmaTuning tuning = CZqPack::CatalogTuning(plain.size());
    CZqLZMABlockW writer(storage, CZqPack::CatalogPayload, int(CZqPack::CatalogBufferFor(plain.size())), CL_LZMA9, 1, 1,
                         &tuning);
    if (writer.write(plain.constData(), plain.size()) != plain.size())
        return c;
    c.result = writer.close(nullptr, 0);
    c.end = storage->data_pos();
    return c;
}

// The same catalog coded straight into a new volume file with that room.
CodedCatalog CodeCatalogIntoFile(const QString& path, const QByteArray& plain, qint64 capacity)
{
    IBaseStorageWPtr file(new CZqVolW(path, 1, std::numeric_limits<qint64>::max(), CZqPack::PartWidth,
                                      CZqPack::HeaderSize, CZqPack::TailSize, false, QString(),
                                      QSharedPointer<CZqCryptoMan>()));
    CodedCatalog c = CodeCatalog(file, plain, capacity);
    file->close(nullptr, 0);
    if (c.end > 0)
        c.bytes = FileBytes(path).mid(CZqPack::HeaderSize, int(c.end));
    return c;
}

// Archives whose catalogs need a few tries to find their room.
QList<QList<Entry> > CatalogCorpora()
{
    QRandomGenerator rng(11);
    QList<QList<Entry> > corpora;
    QList<Entry> tiny, numbered, names;
    tiny << Dir("top");
    numbered << Dir("top");
    names << Dir("top");
    for (int i = 1; i < 3000; ++i) {
        tiny << File(RandomName(rng, 12), QByteArray::number(i) + " bytes of item", 0);
        if (i < 1000)
            numbered << File(QString::asprintf("f%05d", i), QByteArray(i % 40, 'x'), 0);
        if (i < 400)
            names << File(RandomName(rng, 90), TextOf(i, 20 + i % 300), 0);
    }
    corpora << tiny << numbered << names;
    return corpora;
}

} // namespace

// The memory storage stands for volume 1 of the file: the blocks coded into
// it (their sizes, paddings and framing follow the room left) are the bytes
// the same writer puts into the file, for catalogs of one block and of
// several, in a room that holds them easily, exactly or not at all.
TEST(ZqPack, TheMemoryStorageHoldsTheBlocksTheVolumeFileGets)
{
    QByteArray text;
    for (int i = 0; text.size() < 300000; ++i)
        text += "record " + QByteArray::number(i * 7919 % 100003) + " name-" + QByteArray::number(i) + "\n";
    const QByteArray random = TestFiles::RandomBytes(1500000, 77);
    QTemporaryDir dir;
    // The room that text takes exactly when coded into a large one.
    const qint64 textEnd = CodeCatalogIntoFile(dir.path() + "/probe.zq", text, 1 << 20).end;
    ASSERT_GT(textEnd, 0);
    struct Case
    {
        const char* what;
        const QByteArray& plain;
        qint64 capacity;
    } cases[] = {
        {"text, large room", text, 1 << 20},
        {"text, exact room", text, textEnd},
        {"text, room a few bytes larger", text, textEnd + 3},
        {"text, room too small", text, textEnd - 40},
        {"random, several blocks", random, 3 << 20},
    };
    int n = 0;
    qint64 randomEnd = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CodedCatalog file = CodeCatalogIntoFile(dir.path() + QString("/c%1.zq").arg(n++), c.plain, c.capacity);
        IBaseStorageWPtr real(new CZqVolW(dir.path() + QString("/r%1.zq").arg(n), 1,
                                          std::numeric_limits<qint64>::max(), CZqPack::PartWidth,
                                          CZqPack::HeaderSize, CZqPack::TailSize, false, QString(),
                                          QSharedPointer<CZqCryptoMan>()));
        QSharedPointer<CZqMemVolW> mem(new CZqMemVolW(*real, c.capacity));
        const CodedCatalog inMemory = CodeCatalog(mem, c.plain, c.capacity);
        EXPECT_EQ(file.result, inMemory.result);
        EXPECT_EQ(file.end, inMemory.end);
        if (file.end > 0) {
            EXPECT_EQ(file.bytes.size(), mem->bytes().size());
            EXPECT_TRUE(file.bytes == mem->bytes());
        }
        if (&c.plain == &random)
            randomEnd = file.end;
    }
    // Blocks carry at most the catalog payload: the random catalog took two.
    EXPECT_GT(randomEnd, qint64(CZqPack::CatalogPayload));
}

// The room chosen for a single volume's catalog, and with it the archive,
// is the same in two runs over the same entries; and what the file holds is
// what coding that room's catalog straight into the file gives, followed by
// zeros up to the data.
TEST(ZqPack, TheCatalogsRoomIsTheSameInTwoRunsAndHoldsTheCodedCatalog)
{
    int corpus = 0;
    for (const QList<Entry>& entries : CatalogCorpora()) {
        SCOPED_TRACE(corpus++);
        QTemporaryDir dir;
        QByteArray archive[2];
        qint64 room[2] = {-1, -1};
        for (int k = 0; k < 2; ++k) {
            PackOptions o;
            o.level = CL_LZMA5;
            o.method = 1;
            const QString path = dir.path() + QString("/x%1.zq").arg(k);
            CodedCatalog straight;
            o.afterTail = [&](const CZqPack& pack) {
                room[k] = pack.GetCatalogRoom();
                QByteArray plain(8 << 20, '\0');
                CZqMemW out(plain.data(), plain.size());
                for (const CZqVRDescPtr& rec : pack.GetCatalog().GetHeaders())
                    ASSERT_GT(rec->Serialize(out), 0);
                ASSERT_GT(pack.GetCatalog().GetEndRecord().Serialize(out), 0);
                plain.truncate(int(out.written()));
                straight = CodeCatalogIntoFile(dir.path() + QString("/straight%1.zq").arg(k), plain, pack.GetReservedCatalogSize());
            };
            ASSERT_EQ(0, PackEntries(path, entries, o));
            archive[k] = FileBytes(path);
            ASSERT_EQ(0, straight.result);
            ASSERT_LE(straight.end, room[k]);
            EXPECT_LT(room[k], qint64(archive[k].size()));
            EXPECT_TRUE(straight.bytes == archive[k].mid(CZqPack::HeaderSize, int(straight.end)));
            const int filler = int(room[k] - straight.end);
            EXPECT_EQ(QByteArray(filler, '\0'), archive[k].mid(CZqPack::HeaderSize + int(straight.end), filler));
            ExpectEntries(path, entries);
        }
        EXPECT_EQ(room[0], room[1]);
        // Past the header, whose archive identifier is drawn anew each time.
        EXPECT_TRUE(archive[0].mid(CZqPack::HeaderSize) == archive[1].mid(CZqPack::HeaderSize));
    }
}

// The catalog's room searched for while the data is written, on the
// pointers the files will get, is used exactly where the data is one chain
// in one plain volume and the pointers come out as predicted; elsewhere the
// search after the data takes over. Either way the archive is the one the
// search after the data alone writes, and it reads back.
TEST(ZqPack, TheEarlyCatalogSearchChangesNoArchive)
{
    QRandomGenerator rng(5);
    QList<Entry> tiny;
    tiny << Dir("top") << Dir("empty", 0);
    for (int i = 0; i < 2500; ++i)
        tiny << File(RandomName(rng, 10), TextOf(i, i % 60), i % 3 == 0 ? 1 : 0);
    QList<Entry> few;
    few << File("a.txt", TextOf(1, 5000)) << Dir("d") << File("b.txt", QByteArray(), 1) << File("c.bin", TestFiles::RandomBytes(3000, 9));
    QList<Entry> folders;
    folders << Dir("a") << Dir("b", 0);
    struct Case
    {
        const char* what;
        const QList<Entry>& entries;
        EnCompressLevel level;
        int method;
        qint64 pieceCap;
        int storedFrom;
        int flushBefore;
        bool early;
    } cases[] = {
        {"many tiny files, one chain", tiny, CL_LZMA5, 1, 0, -1, -1, true},
        {"a few files, one chain", few, CL_LZMA6, 0, 0, -1, -1, true},
        {"the last files stored", tiny, CL_LZMA5, 1, 0, 2000, -1, false},
        {"every file stored after the change", few, CL_LZMA5, 1, 0, 0, -1, false},
        {"several pieces", tiny, CL_LZMA5, 1, 16 << 10, -1, -1, false},
        {"stored blocks", tiny, CL_STORE, 0, 0, -1, -1, false},
        {"folders only", folders, CL_LZMA5, 1, 0, -1, -1, false},
        // Predicted as one chain, but the writer was flushed half-way: a
        // second chain, and pointers other than predicted.
        {"flushed half-way", tiny, CL_LZMA5, 1, 0, -1, 1200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QByteArray archive[2];
        bool used[2] = {true, true};
        for (int k = 0; k < 2; ++k) {
            PackOptions o;
            o.level = c.level;
            o.method = c.method;
            o.pieceCap = c.pieceCap;
            o.storedFrom = c.storedFrom;
            o.flushBefore = c.flushBefore;
            o.earlyCatalog = k == 0;
            o.afterTail = [&](const CZqPack& pack) { used[k] = pack.UsedEarlyCatalog(); };
            const QString path = dir.path() + QString("/x%1.zq").arg(k);
            ASSERT_EQ(0, PackEntries(path, c.entries, o));
            archive[k] = FileBytes(path);
            EXPECT_TRUE(Expected(c.entries) == ReadEverything(path, QString(), 0));
        }
        EXPECT_EQ(c.early, used[0]);
        EXPECT_FALSE(used[1]);
        ASSERT_GT(archive[0].size(), int(CZqPack::HeaderSize));
        EXPECT_TRUE(archive[0].mid(CZqPack::HeaderSize) == archive[1].mid(CZqPack::HeaderSize));
    }
}

// A pack given up while its early search may still run stops that search
// and waits for it: closed after some items, after all of them but before
// its tail, or destroyed without closing. The same pack then writes a whole
// archive whose early search is used.
TEST(ZqPack, AnAbandonedPackStopsItsEarlyCatalogSearch)
{
    QRandomGenerator rng(8);
    QList<Entry> entries;
    for (int i = 0; i < 3000; ++i)
        entries << File(RandomName(rng, 14), TextOf(i, 30));
    const CTreeItemList nodes = Nodes(entries);
    enum Way { CloseMidway, CloseBeforeTail, Destroy };
    for (const Way way : {CloseMidway, CloseBeforeTail, Destroy}) {
        SCOPED_TRACE(int(way));
        QTemporaryDir dir;
        std::unique_ptr<CZqPack> pack(new CZqPack);
        pack->CreateArchive(dir.path() + "/x.zq");
        for (const CTreeItemPtr& n : nodes)
            ASSERT_EQ(0, pack->AddItem(n));
        pack->SetMethod(1);
        pack->SetCompressLevel(CL_LZMA5);
        ASSERT_EQ(0, pack->WriteHeader());
        const int written = way == CloseMidway ? entries.size() / 2 : entries.size();
        for (int i = 0; i < written; ++i) {
            ASSERT_EQ(0, pack->CreateItem(i));
            ASSERT_EQ(0, WriteContent(*pack, entries.at(i).data));
            ASSERT_EQ(0, pack->CloseItem());
        }
        if (way == Destroy) {
            pack.reset();
            continue;
        }
        EXPECT_EQ(0, pack->CloseArchive());
        bool used = false;
        PackOptions o;
        o.level = CL_LZMA5;
        o.method = 1;
        o.afterTail = [&used](const CZqPack& p) { used = p.UsedEarlyCatalog(); };
        ASSERT_EQ(0, PackEntries(dir.path() + "/y.zq", entries, o, pack.get()));
        EXPECT_TRUE(used);
        EXPECT_TRUE(Expected(entries) == ReadEverything(dir.path() + "/y.zq", QString(), 0));
    }
}

// A tree of `count` small files (20 to 400 bytes), the kind whose catalog
// outweighs everything else the writer does per file: in 100 folders two
// levels deep, or in 20 folders side by side.
QList<Entry> SmallFiles(int count, bool nested)
{
    QRandomGenerator rng{quint32(count + (nested ? 1 : 0))};
    QList<Entry> entries;
    QList<int> folders;
    for (int d = 0; d < (nested ? 10 : 20); ++d) {
        entries << Dir(QString("p%1").arg(d));
        const int top = entries.size() - 1;
        if (!nested)
            folders << top;
        for (int e = 0; nested && e < 10; ++e) {
            entries << Dir(QString("q%1").arg(e), top);
            folders << entries.size() - 1;
        }
    }
    for (int i = 0; i < count; ++i)
        entries << File(QString::asprintf("f%05d.txt", i), TextOf(i, 20 + int(rng.bounded(381))),
                        folders.at(i % folders.size()));
    return entries;
}

// The zeros between a single volume's catalog and its data are all the
// archive loses to the room being chosen before the catalog is coded in it.
// A large catalog of small files is coded once, in a room predicted from a
// sample of it, with at most a sixteenth of its coded size as filler. Where
// the catalog does not fit the predicted room or leaves more filler (the
// records of files in 20 flat folders code 15% larger than their sample
// predicts), and where the catalog is too small for a sample, the rooms
// searched for keep the filler within 256 bytes or a 512th of the room.
TEST(ZqPack, TheFillerBehindALargeCatalogIsSmall)
{
    struct Case
    {
        const char* what;
        int files;
        bool nested;
        bool once;
    } cases[] = {
        {"12,000 small files, the predicted room", 12000, true, true},
        {"12,000 small files, a room searched for", 12000, false, false},
        {"1,500 small files, too few for a sample", 1500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<Entry> entries = SmallFiles(c.files, c.nested);
        QTemporaryDir dir;
        const QString path = dir.path() + "/x.zq";
        PackOptions o;
        o.level = CL_LZMA5;
        o.method = 1;
        qint64 room = -1;
        int codings = -1;
        o.afterTail = [&](const CZqPack& pack) {
            room = pack.GetCatalogRoom();
            codings = pack.CatalogCodings();
        };
        ASSERT_EQ(0, PackEntries(path, entries, o));
        const QByteArray archive = FileBytes(path);
        ASSERT_GT(room, 0);
        ASSERT_LT(CZqPack::HeaderSize + room, qint64(archive.size()));
        EXPECT_EQ(c.once, codings == 1) << codings << " codings";
        // The catalog's last block ends in its checksum: the zeros at the
        // end of the room are the filler, give or take a byte or two of it.
        qint64 zeros = 0;
        while (zeros < room && archive.at(int(CZqPack::HeaderSize + room - 1 - zeros)) == '\0')
            ++zeros;
        const qint64 most = codings == 1 ? (room - zeros) / 16 : qMax<qint64>(256, room / 512);
        EXPECT_LE(zeros, most + 2) << "room " << room;
        ExpectEntries(path, entries);
    }
}

// Every coding of the catalog but the one written is work thrown away: a
// single volume's large catalog of small files is coded once, whether its
// room is searched for beside the data or after it; other catalogs take a
// room or two, and a little more where their pointers' length changes with
// the room; where the data is not one chain the search settles after three
// codings for a room that fit; the early search's codings are the only ones
// when it is used; a volume set and an encrypted archive code theirs once,
// straight into the reserve.
TEST(ZqPack, TheCatalogIsCodedOnlyAFewTimes)
{
    QRandomGenerator rng(21);
    QList<Entry> tiny;
    tiny << Dir("top");
    for (int i = 1; i < 4000; ++i)
        tiny << File(RandomName(rng, 12), TextOf(i, 20 + i % 380), 0);
    QList<Entry> spread;
    spread << Dir("d");
    for (int i = 0; i < 200; ++i)
        spread << File(QString("d/file-%1.txt").arg(i), TestFiles::RandomBytes(300 + i, quint32(i)), 0);
    QList<QList<Entry> > corpora = CatalogCorpora();
    corpora.prepend(tiny);
    const QList<QList<Entry> > alone = {spread};
    const QList<QList<Entry> > smallFiles = {SmallFiles(8000, true)};
    struct Case
    {
        const char* what;
        const QList<QList<Entry> >& corpora;
        qint64 volumeSize;
        const char* password;
        qint64 pieceCap;
        bool early;
        int most;
    } cases[] = {
        {"small files, early search", smallFiles, 0, "", 0, true, 1},
        {"small files, search after the data", smallFiles, 0, "", 0, false, 1},
        {"one chain, early search", corpora, 0, "", 0, true, 2},
        {"one chain, search after the data", corpora, 0, "", 0, false, 2},
        {"several chains", corpora, 0, "", 64 << 10, true, 3},
        {"volume set", alone, 20000, "", 0, true, 1},
        {"encrypted", corpora, 0, "pw", 0, true, 1},
    };
    for (const Case& c : cases) {
        int corpus = 0;
        for (const QList<Entry>& entries : c.corpora) {
            SCOPED_TRACE(testing::Message() << c.what << ", corpus " << corpus++);
            QTemporaryDir dir;
            PackOptions o;
            o.level = CL_LZMA5;
            o.method = 1;
            o.volumeSize = c.volumeSize;
            o.password = c.password;
            o.pieceCap = c.pieceCap;
            o.earlyCatalog = c.early;
            int codings = -1;
            bool used = false;
            int volumes = 0;
            o.afterTail = [&](const CZqPack& pack) {
                codings = pack.CatalogCodings();
                used = pack.UsedEarlyCatalog();
                volumes = pack.GetVolumeCount();
            };
            ASSERT_EQ(0, PackEntries(dir.path() + "/x.zq", entries, o));
            EXPECT_GE(codings, 1);
            EXPECT_LE(codings, c.most);
            if (c.volumeSize > 0) {
                EXPECT_GT(volumes, 1);
            }
            if (c.early && c.pieceCap == 0 && c.volumeSize == 0 && !*c.password) {
                EXPECT_TRUE(used);
            }
            const QString first = dir.path() + (c.volumeSize > 0 ? "/x.part0001.zq" : "/x.zq");
            EXPECT_TRUE(Expected(entries) == ReadEverything(first, c.password, 0));
        }
    }
}
