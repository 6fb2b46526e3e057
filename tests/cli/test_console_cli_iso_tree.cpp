// The directory tree of an iso image damaged where the path table, which is
// kept apart from the directory records, still holds it: a folder record
// that leads back to the root or to a folder above it (a self-linked
// directory) or to no folder at all, a record whose length byte is
// damaged, a root whose extent or size in the volume descriptor is
// damaged. Every file is still written whole, the run ends as damaged
// (status 5, never "Complete!"), and a self-linked folder is named. Over
// plain, Rock Ridge and Joliet images of a tree two folders deep. Images
// with a UDF tree: read by that tree where the ISO 9660 one is damaged, and
// a UDF folder that leads back up the tree left out and named, bytes put
// into one seen by its closing anchor. A tree nested deeper than it is read
// ends as damaged. A name turned into another of its folder costs no file.
#include "cli/CliKit.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include "support/TestFiles.h"

using namespace cli;

namespace iso_tree
{
const int kSector = 2048;
const int kRootRecord = 16 * kSector + 156;

quint32 Le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

// Sets a both-endian 32-bit field (little-endian, then big-endian).
void PutBoth32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data() + at));
    qToBigEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data() + at + 4));
}

struct Record
{
    int at = 0;
    QByteArray name;
    quint32 extent = 0;
    quint32 size = 0;
};

// The records of the directory at `extent` of `size` bytes.
QList<Record> Records(const QByteArray& iso, quint32 extent, quint32 size)
{
    QList<Record> records;
    const int end = int(extent * kSector + size);
    for (int at = int(extent) * kSector; at < end;) {
        const int length = static_cast<unsigned char>(iso.at(at));
        if (length == 0) {
            at = (at / kSector + 1) * kSector;
            continue;
        }
        records << Record{at, iso.mid(at + 33, static_cast<unsigned char>(iso.at(at + 32))), Le32(iso, at + 2),
                          Le32(iso, at + 10)};
        at += length;
    }
    return records;
}

Record Named(const QList<Record>& records, const QByteArray& name)
{
    for (const Record& r : records)
        if (r.name == name)
            return r;
    ADD_FAILURE() << name.constData() << " not found";
    return Record();
}

struct Mutant
{
    QString label;
    QByteArray bytes;
    QString named; // the folder named as self-linked; empty: none
};

class ConsoleCliIsoTree : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        Write(Path("iso/a.bin"), Noise(3000, 11));
        Write(Path("iso/b.bin"), Noise(2900, 12));
        Write(Path("iso/sub/sa.bin"), Noise(2500, 13));
        Write(Path("iso/sub/sb.bin"), Noise(2400, 14));
        Write(Path("iso/sub/deeper/da.bin"), Noise(2000, 15));
        Write(Path("iso/sub/deeper/db.bin"), Noise(1900, 16));
    }
};

TEST_F(ConsoleCliIsoTree, EveryFileTheTreeStillHoldsIsWrittenAndALoopIsNamed)
{
    const QMap<QString, QByteArray> sources = FilesBelow(Path("iso"), true);
    ASSERT_EQ(sources.size(), 6);

    for (const QStringList& options : {QStringList{}, QStringList{"-R"}, QStringList{"-J"}}) {
        const QString kind = options.isEmpty() ? "plain" : options.first();
        ASSERT_TRUE(
            Tool(m_dir, "genisoimage", QStringList{"-quiet"} + options + QStringList{"-o", "whole.iso", "iso"}));
        const QByteArray iso = TestFiles::Read(Path("whole.iso"));
        const quint32 rootExtent = Le32(iso, kRootRecord + 2);
        const QList<Record> root = Records(iso, rootExtent, Le32(iso, kRootRecord + 10));
        const Record sub = Named(root, "SUB");
        const QList<Record> inSub = Records(iso, sub.extent, sub.size);
        const Record deeper = Named(inSub, "DEEPER");

        QList<Mutant> mutants;
        QByteArray bytes = iso;
        PutBoth32(bytes, sub.at + 2, rootExtent);
        mutants << Mutant{"sub leads to the root", bytes, "sub"};
        bytes = iso;
        PutBoth32(bytes, sub.at + 2, 5);
        mutants << Mutant{"sub leads to no folder", bytes, QString()};
        bytes = iso;
        PutBoth32(bytes, deeper.at + 2, sub.extent);
        mutants << Mutant{"deeper leads to sub", bytes, "sub/deeper"};
        for (int i = 0; i < inSub.size(); ++i) {
            bytes = iso;
            bytes[inSub.at(i).at] = char(0xFF);
            mutants << Mutant{QString("length of record %1 in sub").arg(i), bytes, QString()};
        }
        bytes = iso;
        PutBoth32(bytes, kRootRecord + 2, 12345);
        mutants << Mutant{"root extent", bytes, QString()};
        bytes = iso;
        PutBoth32(bytes, kRootRecord + 10, 0);
        mutants << Mutant{"root size", bytes, QString()};

        for (const Mutant& m : mutants) {
            SCOPED_TRACE(qPrintable(kind + ": " + m.label));
            TestFiles::Write(Path("m.iso"), m.bytes);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out);
            EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
            EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
            // A plain image names its files in capitals.
            const QMap<QString, QByteArray> files = FilesBelow(Path("out"), true);
            EXPECT_EQ(files, sources) << qPrintable(x.out);
            if (!m.named.isEmpty()) {
                EXPECT_TRUE(x.out.toLower().contains("\"" + m.named + "\": " + kDamaged.toLower()
                                                     + " (self-linked directory)"))
                    << qPrintable(x.out);
            }
            const Result listing = Zq(m_dir, {"l", "m.iso"});
            EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        }
    }
}
// Two folder records at every level of a chain lead to the same folder
// (not back up the tree: each level's "a" and "b" share one extent), so
// that the ways down double with each level: 2^16 of them here. Each folder
// is read once: the chain's file is written once, under the first record's
// path, every second record is named, and the listing stays a few rows.
// Where the path table still gives "b" its own (empty) folder, that is
// what is written; where the path table says the same as the records, "b"
// is left out.
TEST_F(ConsoleCliIsoTree, FoldersLedToFromTwoPlacesAreReadOnce)
{
    // Beyond the first folders named, every folder left out is still one
    // that no file takes the place of.
    for (const int kDepth : {16, 100}) {
        SCOPED_TRACE(kDepth);
        QString chain = QString("chain%1").arg(kDepth);
        for (int i = 0; i < kDepth; ++i) {
            ASSERT_TRUE(QDir().mkpath(Path(chain + "/b")));
            chain += "/a";
        }
        Write(Path(chain + "/leaf.txt"), "leaf\n");
        Write(Path(QString("chain%1/top.txt").arg(kDepth)), "top\n");
        // -D: no relocation of folders deeper than eight levels.
        ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-R", "-D", "-o", "chain.iso", QString("chain%1").arg(kDepth)}));
        QByteArray iso = TestFiles::Read(Path("chain.iso"));
        quint32 extent = Le32(iso, kRootRecord + 2);
        quint32 size = Le32(iso, kRootRecord + 10);
        for (int level = 0; level < kDepth; ++level) {
            const QList<Record> records = Records(iso, extent, size);
            const Record a = Named(records, "A");
            const Record b = Named(records, "B");
            ASSERT_NE(a.extent, 0u);
            PutBoth32(iso, b.at + 2, a.extent);
            PutBoth32(iso, b.at + 10, a.size);
            extent = a.extent;
            size = a.size;
        }
        // The same in both copies of the path table: every "b" names its "a"'s
        // folder.
        QByteArray bothTables = iso;
        const int vd = 16 * kSector;
        const quint32 tableSize = Le32(iso, vd + 132);
        for (const bool bigEndian : {false, true}) {
            const int at = kSector * int(bigEndian ? qFromBigEndian<quint32>(iso.constData() + vd + 148) : Le32(iso, vd + 140));
            QMap<quint32, quint32> folderOf; // extent -> its "a" child's extent, by parent number
            QList<QPair<int, int>> bRecords;  // where, parent number
            int number = 1;
            for (int pos = at; pos < at + int(tableSize) && iso.at(pos) != 0; ++number) {
                const int length = static_cast<unsigned char>(iso.at(pos));
                const int parent = bigEndian ? qFromBigEndian<quint16>(iso.constData() + pos + 6)
                                             : qFromLittleEndian<quint16>(iso.constData() + pos + 6);
                const quint32 recordExtent = bigEndian ? qFromBigEndian<quint32>(iso.constData() + pos + 2)
                                                       : Le32(iso, pos + 2);
                if (iso.mid(pos + 8, length) == "A")
                    folderOf.insert(quint32(parent), recordExtent);
                else if (iso.mid(pos + 8, length) == "B")
                    bRecords << qMakePair(pos, parent);
                pos += 8 + length + (length & 1);
            }
            ASSERT_EQ(bRecords.size(), kDepth);
            for (const QPair<int, int>& b : bRecords) {
                uchar* field = reinterpret_cast<uchar*>(bothTables.data() + b.first + 2);
                if (bigEndian)
                    qToBigEndian<quint32>(folderOf.value(quint32(b.second)), field);
                else
                    qToLittleEndian<quint32>(folderOf.value(quint32(b.second)), field);
            }
        }
        QString deepest = "a";
        for (int i = 1; i < kDepth; ++i)
            deepest += "/a";
        for (const bool tableToo : {false, true}) {
            SCOPED_TRACE(tableToo ? "path table too" : "records only");
            TestFiles::Write(Path("m.iso"), tableToo ? bothTables : iso);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out.left(4000));
            EXPECT_FALSE(x.out.contains("Complete!"));
            QMap<QString, QByteArray> files;
            const QMap<QString, QByteArray> out = Tree(Path("out"));
            for (auto it = out.begin(); it != out.end(); ++it)
                if (it.value() != "<dir>")
                    files.insert(it.key(), it.value());
            ASSERT_EQ(files.size(), 2) << qPrintable(files.keys().mid(0, 4).join(','));
            EXPECT_EQ(files, (QMap<QString, QByteArray>{{deepest + "/leaf.txt", "leaf\n"}, {"top.txt", "top\n"}}));
            // Folders read where the path table puts them are named up to a
            // bound (the deepest first); every folder left out is named.
            const QString deepestB = deepest.left(deepest.size() - 1) + "b";
            for (const QString& b : {QString("b"), QString("a/b"), deepestB}) {
                if (tableToo || kDepth < 64 || b == deepestB) {
                    EXPECT_TRUE(x.out.contains("\"" + b + "\": " + kDamaged + " (self-linked directory)"))
                        << qPrintable(b);
                }
                EXPECT_EQ(out.value(b), tableToo ? QByteArray() : QByteArray("<dir>")) << qPrintable(b);
            }
            const Result listing = Zq(m_dir, {"l", "m.iso"});
            EXPECT_EQ(listing.status, 5);
            EXPECT_LT(listing.out.count('\n'), 8 * kDepth) << qPrintable(listing.out.left(4000));
        }
    }
}

// An image that holds a UDF tree beside its ISO 9660 tree is read by the
// UDF tree, whose descriptors carry checks, wherever the two trees differ:
// a plain ISO 9660 tree keeps short names in capitals, and a damaged name
// keeps no check. Every file is written under its own name; where our own
// look at the records finds damage, the run ends as damaged.
TEST_F(ConsoleCliIsoTree, AHybridImageWhoseIsoTreeIsDamagedIsReadByItsUdfTree)
{
    const QMap<QString, QByteArray> sources = FilesBelow(Path("iso"));
    ASSERT_EQ(sources.size(), 6);
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-o", "hybrid.iso", "iso"}));
    const QByteArray iso = TestFiles::Read(Path("hybrid.iso"));
    const quint32 rootExtent = Le32(iso, kRootRecord + 2);
    const QList<Record> root = Records(iso, rootExtent, Le32(iso, kRootRecord + 10));
    const Record sub = Named(root, "SUB");
    const Record a = Named(root, "A.BIN;1");
    const Record b = Named(root, "B.BIN;1");
    const Record deeper = Named(Records(iso, sub.extent, sub.size), "DEEPER");

    QList<Mutant> mutants;
    mutants << Mutant{"sound", iso, QString()};
    QByteArray bytes = iso;
    bytes[a.at + 33] = char(bytes.at(a.at + 33) ^ 0xFF);
    mutants << Mutant{"a file's name", bytes, QString()};
    bytes = iso;
    bytes[sub.at + 34] = char(bytes.at(sub.at + 34) ^ 0xFF);
    mutants << Mutant{"a folder's name", bytes, QString()};
    bytes = iso;
    bytes[deeper.at + 33] = '\x01';
    mutants << Mutant{"a name of a control character", bytes, QString()};
    bytes = iso;
    bytes[b.at] = char(0xFF);
    mutants << Mutant{"a record's length", bytes, QString()};
    bytes = iso;
    PutBoth32(bytes, sub.at + 2, 5);
    mutants << Mutant{"a folder leading to no folder", bytes, QString()};

    for (const Mutant& m : mutants) {
        SCOPED_TRACE(qPrintable(m.label));
        // Names keep no check that our look could see.
        const bool found = m.label != "sound" && !m.label.contains("name");
        TestFiles::Write(Path("m.iso"), m.bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, found ? 5 : 0) << qPrintable(x.out);
        EXPECT_EQ(x.out.contains(kDamaged), found) << qPrintable(x.out);
        const QMap<QString, QByteArray> files = FilesBelow(Path("out"));
        EXPECT_EQ(files.keys(), sources.keys()) << qPrintable(x.out);
        EXPECT_TRUE(files == sources) << "a file's content differs";
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, found ? 5 : 0) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains("sub/deeper/db.bin")) << qPrintable(listing.out);
    }

    // A writer that puts a code page's bytes in the ISO 9660 names gives the
    // UDF tree the same names as text: a sound image, whose files take the
    // UDF tree's names.
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "mkdir cp && printf 1 > cp/plain.txt && printf 2 > \"cp/$(printf 'caf\\351')\""}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-iso-level", "4", "-input-charset", "iso8859-1", "-o",
                                            "cp.iso", "cp"}));
    QDir(Path("out")).removeRecursively();
    const Result x = Zq(m_dir, {"x", "-f", "cp.iso", "out"});
    EXPECT_EQ(x.status, 0) << qPrintable(x.out);
    EXPECT_EQ(TestFiles::Read(Path("out/plain.txt")), "1");
    EXPECT_EQ(TestFiles::Read(Path(QString::fromUtf8("out/caf\xC3\xA9"))), "2") << qPrintable(x.out);
    EXPECT_EQ(Zq(m_dir, {"l", "cp.iso"}).status, 0);
    // Qt removes no name that is not UTF-8.
    Tool(m_dir, "rm", {"-rf", "cp", "out"});
}

// One bit of a file's or a folder's name in the tree the plug-in lists of
// an image that also holds a UDF tree (plain ISO 9660 names, Joliet names,
// Rock Ridge names), flipped: into a legal letter as much as into a byte no
// writer puts there. The trees then differ, and the UDF tree, whose
// descriptors carry checks, gives every file its own name and content.
TEST_F(ConsoleCliIsoTree, AFlippedBitOfANameOfAHybridImageCostsNoName)
{
    const QMap<QString, QByteArray> sources = FilesBelow(Path("iso"));
    ASSERT_EQ(sources.size(), 6);
    const struct
    {
        const char* tree;
        QStringList options;
        QByteArray file;   // the bytes before and of the file's name
        int nameAt;        // where its name starts in them
        QByteArray folder; // the same for the folder "sub"
        int folderAt;
    } trees[] = {
        {"iso9660", {}, QByteArray("\x07" "A.BIN;1"), 1, QByteArray("\x03" "SUB"), 1},
        {"joliet", {"-J"}, QByteArray("\x0a\0a\0.\0b\0i\0n", 11), 1, QByteArray("\x06\0s\0u\0b", 7), 1},
        {"rock ridge", {"-R"}, QByteArray("NM\x0a\x01\0a.bin", 10), 5, QByteArray("NM\x08\x01\0sub", 8), 5},
    };
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.tree);
        ASSERT_TRUE(Tool(m_dir, "genisoimage", QStringList{"-quiet", "-udf"} + tree.options
                                                  + QStringList{"-o", "hybrid.iso", "iso"}));
        const QByteArray iso = TestFiles::Read(Path("hybrid.iso"));
        const int file = iso.indexOf(tree.file);
        const int folder = iso.indexOf(tree.folder);
        ASSERT_GT(file, 0);
        ASSERT_GT(folder, 0);
        // Every bit of the file's name, and of the first byte of the
        // folder's.
        QList<int> places;
        for (int at = file + tree.nameAt; at < file + tree.file.size(); ++at)
            places << at;
        places << folder + tree.folderAt;
        for (const int at : places) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray bytes = iso;
                bytes[at] = char(bytes.at(at) ^ (1 << bit));
                SCOPED_TRACE(QString("byte %1 bit %2: %3").arg(at).arg(bit).arg(QString::fromLatin1(bytes.mid(at - 1, 4).toHex())).toStdString());
                TestFiles::Write(Path("m.iso"), bytes);
                QDir(Path("out")).removeRecursively();
                const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
                EXPECT_TRUE(x.status == 0 || x.status == 5) << qPrintable(x.out);
                EXPECT_EQ(x.out.contains("Complete!"), x.status == 0) << qPrintable(x.out);
                EXPECT_EQ(FilesBelow(Path("out")), sources) << qPrintable(x.out);
            }
        }
    }
}

// One bit of a file's name in an image without a UDF tree (plain ISO 9660,
// Joliet and Rock Ridge names), turned so that it gives the name of another
// file of its folder ("a.txt" and "e.txt" differ in one bit). Names are
// unique in a folder: the two records cannot both be right. Both files are
// written, each under a name of its own, the clash is named, and the run
// ends as damaged. Where the folder's order of identifiers tells which
// record is damaged (plain and Joliet names), the other file keeps its
// name; Rock Ridge names keep no order, and both files then take their
// ISO 9660 names.
TEST_F(ConsoleCliIsoTree, NamesThatClashInAFolderCostNoFile)
{
    if (QStandardPaths::findExecutable("genisoimage").isEmpty())
        GTEST_SKIP() << "genisoimage is not installed";
    Write(Path("clash/a.txt"), "first file\n");
    Write(Path("clash/b.bin"), Noise(700, 21));
    Write(Path("clash/e.txt"), "second file\n");
    Write(Path("clash/sub/c.txt"), "below\n");
    const QMap<QString, QByteArray> sources = FilesBelow(Path("clash"));
    const struct
    {
        const char* form;
        QStringList options;
        QByteArray before; // the bytes up to the name's first letter
        bool keepsName;    // the untouched file is written under its own name
    } forms[] = {
        {"iso9660", {}, QByteArray("\x07"), true},
        {"joliet", {"-J"}, QByteArray(), true},
        {"rock ridge", {"-R"}, QByteArray("NM\x0a\x01\0", 5), false},
    };
    for (const auto& form : forms) {
        ASSERT_TRUE(Tool(m_dir, "genisoimage", QStringList{"-quiet"} + form.options + QStringList{"-o", "c.iso", "clash"}));
        const QByteArray iso = TestFiles::Read(Path("c.iso"));
        const bool joliet = QString(form.form) == "joliet";
        const bool plain = QString(form.form) == "iso9660";
        for (const char* from : {"a", "e"}) {
            SCOPED_TRACE(QString("%1: %2.txt").arg(form.form, from).toStdString());
            const QByteArray letter = plain ? QByteArray(from).toUpper() : QByteArray(from);
            const QByteArray name = joliet ? QByteArray("\0", 1) + letter + QByteArray("\0.\0t\0x\0t", 8)
                                           : letter + (plain ? ".TXT;1" : ".txt");
            // The Joliet tree's records come after the primary tree's.
            const int at = joliet ? iso.lastIndexOf(form.before + name) : iso.indexOf(form.before + name);
            ASSERT_GT(at, 0);
            QByteArray bytes = iso;
            const int letterAt = at + form.before.size() + (joliet ? 1 : 0);
            bytes[letterAt] = char(bytes.at(letterAt) ^ 0x04);
            TestFiles::Write(Path("m.iso"), bytes);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out);
            EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
            EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
            // Every file's data is written, each once.
            const QMap<QString, QByteArray> out = FilesBelow(Path("out"), true);
            QList<QByteArray> written = out.values();
            QList<QByteArray> expected = sources.values();
            std::sort(written.begin(), written.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(written, expected) << qPrintable(QStringList(out.keys()).join(", "));
            const QString untouched = QString(from) == QLatin1String("a") ? "e.txt" : "a.txt";
            if (form.keepsName) {
                EXPECT_EQ(out.value(untouched), sources.value(untouched)) << qPrintable(x.out);
            } else {
                EXPECT_EQ(out.value("a.txt") + out.value("e.txt"), sources.value("a.txt") + sources.value("e.txt"));
            }
            EXPECT_EQ(out.value("b.bin"), sources.value("b.bin"));
            EXPECT_EQ(out.value("sub/c.txt"), sources.value("sub/c.txt"));
            EXPECT_EQ(Zq(m_dir, {"l", "m.iso"}).status, 5);
        }
    }
}

// A hybrid image whose ISO 9660 tree is sound while a UDF name is damaged:
// the UDF file identifier's CRC sees it. The files are written from the
// ISO 9660 tree, whole, and the image is damaged all the same, with where.
TEST_F(ConsoleCliIsoTree, AHybridImageWhoseUdfNameIsDamagedIsReadByItsIsoTreeAndIsDamaged)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-o", "hybrid.iso", "iso"}));
    const QByteArray iso = TestFiles::Read(Path("hybrid.iso"));
    // UDF names are compressed Unicode: an 8 before the name's bytes.
    for (const char* name : {"a.bin", "db.bin"}) {
        SCOPED_TRACE(name);
        const int at = iso.indexOf('\x08' + QByteArray(name));
        ASSERT_GT(at, 0);
        QByteArray bytes = iso;
        bytes[at + 2] = char(bytes.at(at + 2) ^ 0x01);
        TestFiles::Write(Path("m.iso"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("damaged headers at byte")) << qPrintable(x.out);
        EXPECT_EQ(TestFiles::Read(Path("out/A.BIN")), TestFiles::Read(Path("iso/a.bin")));
        EXPECT_EQ(TestFiles::Read(Path("out/SUB/DEEPER/DB.BIN")), TestFiles::Read(Path("iso/sub/deeper/db.bin")));
        EXPECT_EQ(Zq(m_dir, {"l", "m.iso"}).status, 5);
    }
}

// Bytes put into a file's data of a hybrid image move every later file's
// data and the UDF volume's closing anchor, which no tree's check sees: the
// anchor is no longer where the volume's size puts it, and the image ends
// off a sector's boundary, or (whole sectors put in) the anchor stands on a
// sector other than the one it names. The files are written from the ISO
// 9660 tree and the image is damaged. Images whose volume is followed by padding, or that
// hold one anchor, are sound.
TEST_F(ConsoleCliIsoTree, BytesPutIntoAHybridImageMoveItsClosingAnchorAndAreDamage)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-no-pad", "-o", "hybrid.iso", "iso"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-o", "padded.iso", "iso"}));
    const QByteArray iso = TestFiles::Read(Path("hybrid.iso"));
    const QByteArray padded = TestFiles::Read(Path("padded.iso"));
    const auto dataOfA = [](const QByteArray& image) {
        const Record a = Named(Records(image, Le32(image, kRootRecord + 2), Le32(image, kRootRecord + 10)), "A.BIN;1");
        return int(a.extent) * kSector + 100;
    };
    const auto putIn = [](QByteArray image, int at, int count) { return image.insert(at, QByteArray(count, 'x')); };
    QByteArray oneAnchor = iso;
    oneAnchor.replace(iso.size() - kSector, kSector, QByteArray(kSector, '\0'));

    const struct
    {
        const char* label;
        QByteArray bytes;
        bool damaged;
    } rows[] = {
        {"1 byte put in", putIn(iso, dataOfA(iso), 1), true},
        {"5 bytes put in", putIn(iso, dataOfA(iso), 5), true},
        {"512 bytes put in", putIn(iso, dataOfA(iso), 512), true},
        {"1 byte put into a padded image", putIn(padded, dataOfA(padded), 1), true},
        // A whole sector: the image still ends on a sector's boundary, past
        // the volume, and the closing anchor stands a sector after the one
        // it names.
        {"2048 bytes put in", putIn(iso, dataOfA(iso), kSector), true},
        {"2048 bytes put into a padded image", putIn(padded, dataOfA(padded), kSector), true},
        {"4096 bytes put in", putIn(iso, dataOfA(iso), 2 * kSector), true},
        {"sound", iso, false},
        {"sound, padded by its writer", padded, false},
        {"sound, zero sectors after the volume", iso + QByteArray(4 * kSector, '\0'), false},
        {"sound, one anchor", oneAnchor, false},
        {"sound, one anchor, zero sectors after the volume", oneAnchor + QByteArray(kSector, '\0'), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TestFiles::Write(Path("m.iso"), row.bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, row.damaged ? 5 : 0) << qPrintable(x.out);
        EXPECT_EQ(x.out.contains("damaged headers at byte"), row.damaged) << qPrintable(x.out);
        EXPECT_EQ(x.out.contains("Complete!"), !row.damaged) << qPrintable(x.out);
        // Every file is written, from whichever tree reads.
        EXPECT_EQ(FilesBelow(Path("out")).size(), 6) << qPrintable(x.out);
        EXPECT_EQ(Zq(m_dir, {"l", "m.iso"}).status, row.damaged ? 5 : 0);
    }
}

// CRC of a UDF descriptor (CCITT, as its tag holds it).
quint16 UdfCrc(const QByteArray& bytes, int from, int size)
{
    quint16 crc = 0;
    for (int i = from; i < from + size; ++i) {
        crc ^= quint16(quint8(bytes.at(i))) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// A UDF tree whose folder identifier leads back up the tree, with its tag
// sound (as a writer's fault gives it, not a flipped byte): the image still
// gives every file outside that folder, names the folder, and ends as
// damaged. An image with the UDF tree alone (the ISO 9660 descriptors
// blanked, as a UDF writer makes it) is refused whole without this.
TEST_F(ConsoleCliIsoTree, AUdfFolderThatLeadsBackUpTheTreeIsLeftOutAndNamed)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-o", "hybrid.iso", "iso"}));
    QByteArray udf = TestFiles::Read(Path("hybrid.iso"));
    for (int sector = 16; sector < 32; ++sector) {
        const QByteArray id = udf.mid(sector * kSector + 1, 5);
        if (id == "CD001" || id == "BEA01" || id == "NSR02" || id == "TEA01")
            udf.replace(sector * kSector, kSector, QByteArray(kSector, '\0'));
    }
    int vrs = 16 * kSector;
    for (const char* id : {"BEA01", "NSR02", "TEA01"}) {
        udf.replace(vrs + 1, 5, id);
        udf[vrs + 6] = 1;
        vrs += kSector;
    }
    // A folder identifier: its name (compressed Unicode, 8-bit) 38 bytes
    // after its start; the folder's file entry block at 24.
    auto identifier = [&udf](const char* name) {
        const int at = udf.indexOf('\x08' + QByteArray(name)) - 38;
        EXPECT_GT(at, 0);
        EXPECT_EQ(quint8(udf.at(at)), 1); // tag 257
        return at;
    };
    const int sub = identifier("sub");
    const int deeper = identifier("deeper");
    const quint32 subBlock = Le32(udf, sub + 24);
    // sub's folder starts with its parent identifier, which names the root.
    const int parent = deeper - deeper % kSector;
    ASSERT_EQ(quint8(udf.at(parent)), 1);
    ASSERT_EQ(quint8(udf.at(parent + 18)), 0x0A);
    const quint32 rootBlock = Le32(udf, parent + 24);
    auto leadTo = [&udf](int at, quint32 block) {
        QByteArray bytes = udf;
        qToLittleEndian<quint32>(block, reinterpret_cast<uchar*>(bytes.data() + at + 24));
        const int length = quint8(bytes.at(at + 10)) | (quint8(bytes.at(at + 11)) << 8);
        qToLittleEndian<quint16>(UdfCrc(bytes, at + 16, length), reinterpret_cast<uchar*>(bytes.data() + at + 8));
        quint8 sum = 0;
        for (int i = 0; i < 16; ++i)
            if (i != 4)
                sum = quint8(sum + quint8(bytes.at(at + i)));
        bytes[at + 4] = char(sum);
        return bytes;
    };
    const struct
    {
        const char* label;
        QByteArray bytes;
        QString looped;
        QStringList kept;
    } cases[] = {
        {"deeper leads to sub", leadTo(deeper, subBlock), "sub/deeper", {"a.bin", "b.bin", "sub/sa.bin", "sub/sb.bin"}},
        {"deeper leads to the root", leadTo(deeper, rootBlock), "sub/deeper",
         {"a.bin", "b.bin", "sub/sa.bin", "sub/sb.bin"}},
        {"sub leads to the root", leadTo(sub, rootBlock), "sub", {"a.bin", "b.bin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestFiles::Write(Path("m.iso"), c.bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        QStringList written;
        const QMap<QString, QByteArray> out = Tree(Path("out"));
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (it.value() == "<dir>")
                continue;
            written << it.key();
            EXPECT_EQ(it.value(), TestFiles::Read(Path("iso/" + it.key()))) << qPrintable(it.key());
        }
        EXPECT_EQ(written, c.kept) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("\"" + c.looped + "\": " + kDamaged + " (self-linked directory)"))
            << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains("a.bin")) << qPrintable(listing.out);
        // The folder left out lists as a folder, not with the size of the
        // file its identifier was led to.
        const QRegularExpression folderLine("^" + QRegularExpression::escape(c.looped) + "/ +\\| DIR ",
                                            QRegularExpression::MultilineOption);
        EXPECT_TRUE(listing.out.contains(folderLine)) << qPrintable(listing.out);
        EXPECT_FALSE(listing.out.contains(QRegularExpression("^" + QRegularExpression::escape(c.looped) + " ",
                                                            QRegularExpression::MultilineOption)))
            << qPrintable(listing.out);
    }
}
// The UDF tree's own case of two identifiers of one folder at every level
// of a chain, with sound tags, in an image that holds the UDF tree alone
// and in one whose ISO 9660 tree is sound: each folder is read once, the
// chain's file written once, the second identifier named.
TEST_F(ConsoleCliIsoTree, UdfFoldersLedToFromTwoPlacesAreReadOnce)
{
    const int kDepth = 16;
    QString chain = "chain";
    for (int i = 0; i < kDepth; ++i) {
        ASSERT_TRUE(QDir().mkpath(Path(chain + "/bb")));
        chain += "/aa";
    }
    Write(Path(chain + "/leaf.txt"), "leaf\n");
    Write(Path("chain/top.txt"), "top\n");
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-R", "-D", "-o", "chain.iso", "chain"}));
    QByteArray hybrid = TestFiles::Read(Path("chain.iso"));
    // Each "bb" identifier takes the file entry of the "aa" beside it, in
    // the same folder (and sector), with its tag made sound again.
    auto identifiers = [&hybrid](const QByteArray& name) {
        QList<int> found;
        for (int i = hybrid.indexOf('\x08' + name); i >= 0; i = hybrid.indexOf('\x08' + name, i + 1))
            if (i >= 38 && quint8(hybrid.at(i - 38)) == 1 && quint8(hybrid.at(i - 37)) == 1)
                found << i - 38;
        return found;
    };
    const QList<int> aa = identifiers("aa");
    int patched = 0;
    for (const int b : identifiers("bb")) {
        for (const int a : aa) {
            if (a / kSector != b / kSector)
                continue;
            hybrid.replace(b + 24, 4, hybrid.mid(a + 24, 4));
            const int length = quint8(hybrid.at(b + 10)) | (quint8(hybrid.at(b + 11)) << 8);
            qToLittleEndian<quint16>(UdfCrc(hybrid, b + 16, length), reinterpret_cast<uchar*>(hybrid.data() + b + 8));
            quint8 sum = 0;
            for (int i = 0; i < 16; ++i)
                if (i != 4)
                    sum = quint8(sum + quint8(hybrid.at(b + i)));
            hybrid[b + 4] = char(sum);
            ++patched;
        }
    }
    ASSERT_EQ(patched, kDepth);
    QByteArray udfOnly = hybrid;
    for (int sector = 16; sector < 32; ++sector) {
        const QByteArray id = udfOnly.mid(sector * kSector + 1, 5);
        if (id == "CD001" || id == "BEA01" || id == "NSR02" || id == "TEA01")
            udfOnly.replace(sector * kSector, kSector, QByteArray(kSector, '\0'));
    }
    int vrs = 16 * kSector;
    for (const char* id : {"BEA01", "NSR02", "TEA01"}) {
        udfOnly.replace(vrs + 1, 5, id);
        udfOnly[vrs + 6] = 1;
        vrs += kSector;
    }
    QString deepest = "aa";
    for (int i = 1; i < kDepth; ++i)
        deepest += "/aa";
    for (const bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "UDF tree alone" : "beside a sound ISO 9660 tree");
        TestFiles::Write(Path("m.iso"), alone ? udfOnly : hybrid);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out.left(4000));
        EXPECT_FALSE(x.out.contains("Complete!"));
        const QMap<QString, QByteArray> files = FilesBelow(Path("out"));
        ASSERT_EQ(files.size(), 2) << qPrintable(files.keys().mid(0, 4).join(','));
        EXPECT_EQ(files, (QMap<QString, QByteArray>{{deepest + "/leaf.txt", "leaf\n"}, {"top.txt", "top\n"}}));
        EXPECT_TRUE(x.out.contains("\"bb\": " + kDamaged + " (self-linked directory)")) << qPrintable(x.out.left(4000));
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, 5);
        EXPECT_LT(listing.out.count('\n'), 8 * kDepth) << qPrintable(listing.out.left(4000));
    }
}

// A chain of folders nested deeper than the image's reader follows: the
// files below where it stops are not read, so the run is never complete;
// what lies above is written.
TEST_F(ConsoleCliIsoTree, ATreeNestedDeeperThanItIsReadIsNeverComplete)
{
    QString chain = "deep";
    for (int i = 0; i < 300; ++i)
        chain += "/a";
    ASSERT_TRUE(QDir().mkpath(Path(chain)));
    Write(Path(chain + "/leaf.txt"), "leaf\n");
    Write(Path("deep/top.txt"), "top\n");
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-R", "-D", "-o", "deep.iso", "deep"}));
    const Result listed = Zq(m_dir, {"l", "deep.iso"});
    EXPECT_EQ(5, listed.status) << qPrintable(listed.out.right(300));
    const Result r = Zq(m_dir, {"x", "-f", "deep.iso", "out"});
    EXPECT_EQ(5, r.status) << qPrintable(r.out.right(300));
    EXPECT_FALSE(r.out.contains("Complete!")) << qPrintable(r.out.right(300));
    EXPECT_TRUE(r.out.contains("Archive is damaged or broken.")) << qPrintable(r.out.right(300));
    EXPECT_EQ("top\n", TestFiles::Read(Path("out/top.txt")));
}

} // namespace iso_tree
