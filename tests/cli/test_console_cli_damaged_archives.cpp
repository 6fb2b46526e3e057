// zq l and zq x of damaged archives read through the 7-Zip plug-in: a ZIP
// whose first bytes are missing, a tar with one damaged header or cut inside
// a header, an iso image whose directory area is damaged. Every mutant is
// damaged, so both commands must end with exit status 5 and say so; every
// entry that the listing shows is either extracted with its content or
// named in the output, and a whole archive still extracts as complete.
// Beside them: a single 7z file cut short is damaged (not a split set), and
// the first part of a split ZIP set is one part of a set.
#include "cli/CliKit.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtEndian>

#include <functional>

#include "support/TestFiles.h"

using namespace cli;
using TestFiles::Read;

namespace {

struct Mutant
{
    QString name;      // what was done, for the failure messages
    QString archive;   // the file name (its suffix picks the format)
    QByteArray bytes;
};

// The entries of a listing: the name column of every row after the rule.
QStringList ListedNames(const QString& listing)
{
    QStringList names;
    bool rows = false;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("------"))) {
            rows = true;
            continue;
        }
        const int bar = line.indexOf(QLatin1Char('|'));
        if (!rows || bar < 0)
            continue;
        names << line.left(bar).trimmed();
    }
    return names;
}

// The 512-byte header blocks of a plain tar archive, by offset; `end` gets
// where the last entry's data ends.
QList<int> TarHeaders(const QByteArray& tar, int* end = nullptr)
{
    QList<int> headers;
    int at = 0;
    while (at + 512 <= tar.size() && tar.mid(at, 512) != QByteArray(512, '\0')) {
        headers << at;
        const qint64 size = tar.mid(at + 124, 12).trimmed().replace('\0', "").toLongLong(nullptr, 8);
        at += 512 + int((size + 511) / 512 * 512);
    }
    if (end)
        *end = at;
    return headers;
}

// The extents of the root directories that the volume descriptors name.
QList<int> IsoRootExtents(const QByteArray& iso)
{
    QList<int> extents;
    for (int sector = 16; (sector + 1) * 2048 <= iso.size(); ++sector) {
        const QByteArray vd = iso.mid(sector * 2048, 2048);
        if (vd.mid(1, 5) != "CD001" || static_cast<unsigned char>(vd.at(0)) == 255)
            break;
        if (vd.at(0) == 1 || vd.at(0) == 2)
            extents << int(qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(vd.constData() + 156 + 2)));
    }
    return extents;
}

class ConsoleCliDamagedArchives : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 0; i < 6; ++i)
            Write(Path(QString("items/f%1.bin").arg(i)), Noise(3000 + 700 * i, quint32(i + 7)));
        Write(Path("items/sub/deep.txt"), "deep\n");
        Stamp(Path("items/sub"));
        Stamp(Path("items"));
    }

    // Every entry that the listing showed is extracted whole or named in the
    // output; the run and the listing report the damage.
    void CheckDamaged(const Mutant& m)
    {
        SCOPED_TRACE(qPrintable(m.name));
        TestFiles::Write(Path(m.archive), m.bytes);
        const Result listing = Zq(m_dir, {"l", m.archive});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains(kDamaged)) << qPrintable(listing.out);

        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", m.archive, "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        for (const QString& name : ListedNames(listing.out)) {
            if (name.endsWith(QLatin1Char('/')))
                continue;
            const QString out = Path("out/" + name);
            if (QFileInfo(out).isFile()) {
                EXPECT_EQ(Read(out), Read(Path(name))) << qPrintable(name);
                continue;
            }
            EXPECT_TRUE(x.out.contains(QLatin1Char('"') + name + QStringLiteral("\": ")))
                << qPrintable(name) << " was neither extracted nor named:\n" << qPrintable(x.out);
        }
        QFile::remove(Path(m.archive));
    }

    // A whole archive lists and extracts as complete: the damage found in
    // its mutants is theirs.
    void CheckWhole(const QString& archive)
    {
        SCOPED_TRACE(qPrintable(archive));
        QDir(Path("out")).removeRecursively();
        EXPECT_EQ(Zq(m_dir, {"l", archive}).status, 0);
        const Result x = Zq(m_dir, {"x", "-f", archive, "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.endsWith("Complete!\n")) << qPrintable(x.out);
    }
};

} // namespace

TEST_F(ConsoleCliDamagedArchives, EveryDamageClassIsReportedAndNoListedEntryGoesMissingSilently)
{
    // The ZIP archives of three writers (one without folder entries), the
    // tar, and an iso image with a primary and a Joliet tree.
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "zq", "items"}).status, 0);
    ASSERT_TRUE(Tool(m_dir, "zip", {"-q", "-r", "zip.zip", "items"}));
    ASSERT_TRUE(Tool(m_dir, "zip", {"-q", "-r", "-D", "nodirs.zip", "items"}));
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-tzip", "sevenzip.zip", "items"}));
    ASSERT_TRUE(Tool(m_dir, "tar", {"--format=ustar", "-cf", "t.tar", "items"}));
    // The image holds items/ below a folder of that name, as the others do.
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-R", "-J", "-root", "items", "-o", "r.iso", "items"}));

    QList<Mutant> mutants;
    for (const char* zip : {"zq.zip", "zip.zip", "nodirs.zip", "sevenzip.zip"}) {
        CheckWhole(zip);
        const QByteArray whole = Read(Path(zip));
        for (int cut : {1, 30, 100, 500, 4000})
            mutants << Mutant{QString("%1 without its first %2 bytes").arg(zip).arg(cut), "cut.zip", whole.mid(cut)};
    }

    CheckWhole("t.tar");
    const QByteArray tar = Read(Path("t.tar"));
    int end = 0;
    const QList<int> headers = TarHeaders(tar, &end);
    ASSERT_GE(headers.size(), 6);
    // A tar without its end-of-archive blocks is cut (see
    // ATarCutAtAnEntryBoundaryIsNamedAsCut).
    ASSERT_LT(end, tar.size());
    mutants << Mutant{"tar without its end-of-archive blocks", "m.tar", tar.left(end)};
    const struct
    {
        const char* field;
        int offset;
    } fields[] = {{"name", 3}, {"mtime", 138}, {"chksum", 150}, {"linkname", 160}, {"uname", 266}, {"prefix", 350}};
    // Headers of files with more than two blocks of data, so that a cut a
    // block or two after the header still lies inside the entry.
    QList<int> files;
    for (int i = 0; i < headers.size(); ++i) {
        const QByteArray h = tar.mid(headers.at(i), 512);
        if (h.at(156) == '0' && h.mid(124, 12).trimmed().replace('\0', "").toLongLong(nullptr, 8) > 1024)
            files << i;
    }
    ASSERT_GE(files.size(), 2);
    for (int header : {files.first(), files.last()}) {
        for (const auto& field : fields) {
            QByteArray bytes = tar;
            bytes[headers.at(header) + field.offset] = char(bytes.at(headers.at(header) + field.offset) ^ 0x41);
            mutants << Mutant{QString("tar header %1 with its %2 damaged").arg(header).arg(field.field), "m.tar", bytes};
        }
        for (int into : {1, 170, 511, 512, 1024})
            mutants << Mutant{QString("tar cut %1 bytes into header %2").arg(into).arg(header), "m.tar",
                              tar.left(headers.at(header) + into)};
    }

    for (const char* iso : {"r.iso"}) {
        CheckWhole(iso);
        const QByteArray image = Read(Path(iso));
        const QList<int> roots = IsoRootExtents(image);
        ASSERT_EQ(roots.size(), 2);
        for (int which = 0; which <= roots.size(); ++which) {
            // One tree's root directory, or both, zeroed.
            QByteArray bytes = image;
            for (int i = 0; i < roots.size(); ++i)
                if (which == roots.size() || which == i)
                    bytes.replace(roots.at(i) * 2048, 2048, QByteArray(2048, '\0'));
            mutants << Mutant{QString("%1 with root directory %2 zeroed").arg(iso).arg(which), "m.iso", bytes};
        }
    }
    for (const Mutant& m : qAsConst(mutants))
        CheckDamaged(m);
}

// A damaged tar header costs its own entry only: as tar does, the reading
// goes on at the next sound header, so every other entry is listed and
// extracted whole, and the run ends as damaged. In a pax archive the
// extended header of the damaged entry goes with it (its name is no other
// entry's name).
TEST_F(ConsoleCliDamagedArchives, ADamagedTarHeaderCostsOnlyItsOwnEntry)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i) {
        names << QString("t%1").arg(i, 2, 10, QLatin1Char('0'));
        Write(Path("ten/" + names.last()), Noise(300 + 700 * i, quint32(i)));
    }
    ASSERT_TRUE(Tool(Path("ten"), "tar", QStringList{"--format=gnu", "-cf", "../gnu.tar"} + names));
    // Long names make pax records for every entry.
    QStringList longNames;
    for (const QString& name : names) {
        longNames << name + QString(120, QLatin1Char('x'));
        ASSERT_TRUE(QFile::copy(Path("ten/" + name), Path("ten/" + longNames.last())));
    }
    ASSERT_TRUE(Tool(Path("ten"), "tar", QStringList{"--format=posix", "-cf", "../pax.tar"} + longNames));
    const struct
    {
        const char* field;
        int offset;
    } fields[] = {{"name", 3}, {"size", 126}, {"chksum", 150}, {"typeflag", 156}, {"magic", 258}};
    for (const char* archive : {"gnu.tar", "pax.tar"}) {
        const QByteArray tar = Read(Path(archive));
        const QStringList& stored = QString(archive) == "gnu.tar" ? names : longNames;
        // The plain headers (each pax record has a header of its own first).
        QList<int> headers;
        for (int at : TarHeaders(tar))
            if (tar.at(at + 156) == '0')
                headers << at;
        ASSERT_EQ(headers.size(), 10) << archive;
        for (const auto& field : fields) {
            for (const QList<int>& damaged : {QList<int>{3}, QList<int>{3, 6}}) {
                SCOPED_TRACE(QString("%1, header %2 of %3 damaged").arg(archive, field.field).arg(damaged.size()).toStdString());
                QByteArray bytes = tar;
                for (int which : damaged)
                    bytes[headers.at(which) + field.offset] = char(bytes.at(headers.at(which) + field.offset) ^ 0x41);
                TestFiles::Write(Path("m.tar"), bytes);
                QDir(Path("out")).removeRecursively();
                const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
                EXPECT_EQ(x.status, 5) << qPrintable(x.out);
                EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
                QMap<QString, QByteArray> expected;
                for (int i = 0; i < stored.size(); ++i)
                    if (!damaged.contains(i))
                        expected.insert(stored.at(i), Read(Path("ten/" + stored.at(i))));
                EXPECT_EQ(Tree(Path("out")), expected) << qPrintable(x.out);
                const Result listing = Zq(m_dir, {"l", "m.tar"});
                EXPECT_EQ(listing.status, 5);
                for (int i = 0; i < stored.size(); ++i)
                    EXPECT_EQ(listing.out.contains("\n" + stored.at(i) + " "), !damaged.contains(i))
                        << qPrintable(listing.out);
            }
        }
    }
}

// One damaged directory record of an iso image (its length, or the folder
// flag of a subfolder) either leaves every file readable, which then comes
// out whole with status 0, or is reported as damage with status 5: never a
// listing with files missing and a complete extraction. Where the damage
// lies in the Joliet tree, the sound primary tree gives every file.
TEST_F(ConsoleCliDamagedArchives, IsoDirectoryRecordDamageIsReportedOrCostsNothing)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-R", "-J", "-o", "rj.iso", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-o", "plain.iso", "items"}));
    const QMap<QString, QByteArray> whole = FilesBelow(Path("items"));
    int reported = 0;
    for (const char* iso : {"rj.iso", "plain.iso"}) {
        const QByteArray image = Read(Path(iso));
        QList<Mutant> mutants;
        QList<bool> inJoliet;
        const QList<int> roots = IsoRootExtents(image);
        for (int root : roots) {
            // The root directory's records: ".", "..", the files, "sub".
            QList<int> records;
            for (int at = root * 2048; image.at(at) != 0; at += static_cast<unsigned char>(image.at(at)))
                records << at;
            ASSERT_EQ(records.size(), 9) << iso;
            const int fileLength = static_cast<unsigned char>(image.at(records.at(2)));
            for (int i = 0; i < records.size(); ++i) {
                const int at = records.at(i);
                const int length = static_cast<unsigned char>(image.at(at));
                for (int to : {0xFF, fileLength, length + 2}) {
                    if (to == length)
                        continue;
                    QByteArray bytes = image;
                    bytes[at] = char(to);
                    mutants << Mutant{QString("%1 record %2 at %3: length %4 -> %5").arg(iso).arg(i).arg(at).arg(length).arg(to),
                                      "m.iso", bytes};
                    inJoliet << (root != roots.first());
                }
                if (i >= 2 && (image.at(at + 25) & 2) != 0) {
                    QByteArray bytes = image;
                    bytes[at + 25] = char(bytes.at(at + 25) & ~2);
                    mutants << Mutant{QString("%1 record %2 at %3: folder flag cleared").arg(iso).arg(i).arg(at), "m.iso", bytes};
                    inJoliet << (root != roots.first());
                }
            }
        }
        for (int k = 0; k < mutants.size(); ++k) {
            const Mutant& m = mutants.at(k);
            SCOPED_TRACE(qPrintable(m.name));
            TestFiles::Write(Path(m.archive), m.bytes);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", m.archive, "out"});
            // The primary tree read in place of a damaged Joliet tree may
            // give its names in capitals.
            const QMap<QString, QByteArray> files = FilesBelow(Path("out"), true);
            if (x.status == 0 || inJoliet.at(k)) {
                EXPECT_EQ(files, whole) << qPrintable(x.out);
            }
            if (x.status != 0) {
                EXPECT_EQ(x.status, 5) << qPrintable(x.out);
                EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
                ++reported;
            }
        }
    }
    EXPECT_GT(reported, 0);
}

TEST_F(ConsoleCliDamagedArchives, ACutSevenZipFileIsDamagedNotASplitSet)
{
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-mx0", "whole.7z", "items"}));
    const QByteArray whole = Read(Path("whole.7z"));
    for (int cut : {100, int(whole.size() / 2), int(whole.size() - 1)}) {
        SCOPED_TRACE(cut);
        TestFiles::Write(Path("cut.7z"), whole.left(cut));
        for (const QStringList& args : {QStringList{"l", "cut.7z"}, QStringList{"x", "-f", "cut.7z", "out"}}) {
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains(kDamaged)) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("several parts")) << qPrintable(r.out);
        }
    }
}

TEST_F(ConsoleCliDamagedArchives, TheFirstPartOfASplitZipSetIsOnePartOfASet)
{
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-mx0", "-tzip", "-v8k", "big.zip", "items"}));
    ASSERT_TRUE(QFileInfo::exists(Path("big.zip.002")));
    for (const QStringList& args : {QStringList{"l", "big.zip.001"}, QStringList{"x", "-f", "big.zip.001", "out"}}) {
        SCOPED_TRACE(qPrintable(args.first()));
        const Result r = Zq(m_dir, args);
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("several parts")) << qPrintable(r.out);
        // Not a listing of some of its entries as if that were all.
        EXPECT_TRUE(ListedNames(r.out).isEmpty()) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
    }
}

// Damage in the first header of a tar (the name, the checksum or the magic
// of a plain header, or of the long-name or pax header before it) costs
// that entry only: the reading goes on at the next sound header, as tar
// itself does, so the other entries are listed and extracted and the run
// ends as damaged.
TEST_F(ConsoleCliDamagedArchives, ADamagedFirstTarHeaderCostsOnlyItsOwnEntry)
{
    QStringList names;
    QStringList longNames;
    for (int i = 1; i <= 10; ++i) {
        names << QString("t%1").arg(i, 2, 10, QLatin1Char('0'));
        Write(Path("ten/" + names.last()), Noise(300 + 700 * i, quint32(i)));
        longNames << names.last() + QString(120, QLatin1Char('x'));
        ASSERT_TRUE(QFile::copy(Path("ten/" + names.last()), Path("ten/" + longNames.last())));
    }
    ASSERT_TRUE(Tool(Path("ten"), "tar", QStringList{"--format=gnu", "-cf", "../gnu.tar"} + names));
    // GNU long names, and pax records, before every plain header.
    ASSERT_TRUE(Tool(Path("ten"), "tar", QStringList{"--format=gnu", "-cf", "../long.tar"} + longNames));
    ASSERT_TRUE(Tool(Path("ten"), "tar", QStringList{"--format=posix", "-cf", "../pax.tar"} + longNames));
    const struct
    {
        const char* archive;
        char firstType; // the type of the header at the start
    } archives[] = {{"gnu.tar", '0'}, {"long.tar", 'L'}, {"pax.tar", 'x'}};
    const struct
    {
        const char* field;
        int offset;
    } fields[] = {{"name", 3}, {"chksum", 150}, {"magic", 258}};
    for (const auto& archive : archives) {
        const QByteArray tar = Read(Path(archive.archive));
        ASSERT_EQ(tar.at(156), archive.firstType) << archive.archive;
        const QStringList& stored = QString(archive.archive) == "gnu.tar" ? names : longNames;
        QMap<QString, QByteArray> expected;
        for (int i = 1; i < stored.size(); ++i)
            expected.insert(stored.at(i), Read(Path("ten/" + stored.at(i))));
        for (const auto& field : fields) {
            SCOPED_TRACE(QString("%1, %2 of the first header").arg(archive.archive, field.field).toStdString());
            QByteArray bytes = tar;
            bytes[field.offset] = char(bytes.at(field.offset) ^ 0x41);
            TestFiles::Write(Path("m.tar"), bytes);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out);
            EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
            EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
            EXPECT_EQ(Tree(Path("out")), expected) << qPrintable(x.out);
            const Result listing = Zq(m_dir, {"l", "m.tar"});
            EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
            EXPECT_TRUE(listing.out.contains(kDamaged)) << qPrintable(listing.out);
            for (int i = 0; i < stored.size(); ++i)
                EXPECT_EQ(listing.out.contains("\n" + stored.at(i) + " "), i > 0) << qPrintable(listing.out);
        }
    }
    // A file that only begins like a tar header is no tar.
    QByteArray notTar = Read(Path("gnu.tar")).left(512);
    notTar[150] = char(notTar.at(150) ^ 0x41);
    TestFiles::Write(Path("head.tar"), notTar + Noise(4096, 3));
    EXPECT_NE(Zq(m_dir, {"l", "head.tar"}).status, 0);
}

// Bytes at the front of a tar that are no tar header at all (bytes put in
// before it, or its first header lost with the start of its data, bytes
// put in or taken out inside that header): as tar skips to the next
// header, the reading goes on at the first sound header after them; every
// entry from there is written, the run ends as damaged and says where the
// tar headers begin.
TEST_F(ConsoleCliDamagedArchives, BytesThatAreNoTarHeaderAtTheFrontCostOnlyTheEntryTheyHit)
{
    QStringList names;
    QMap<QString, QByteArray> whole;
    for (int i = 1; i <= 6; ++i) {
        names << QString("t%1").arg(i);
        Write(Path("six/" + names.last()), Noise(300 + 700 * i, quint32(40 + i)));
        whole.insert(names.last(), Read(Path("six/" + names.last())));
    }
    ASSERT_TRUE(Tool(Path("six"), "tar", QStringList{"--format=gnu", "-cf", "../t.tar"} + names));
    const QByteArray tar = Read(Path("t.tar"));
    QMap<QString, QByteArray> firstLost = whole;
    firstLost.remove("t1");
    const struct
    {
        const char* what;
        const char* archive;
        QByteArray bytes;
        QMap<QString, QByteArray> expected;
    } cases[] = {
        {"512 bytes before the tar", "m.tar", Noise(512, 5) + tar, whole},
        {"the first 512 bytes taken out", "m.tar", tar.mid(512), firstLost},
        {"512 bytes put into the first header", "m.tar", tar.left(100) + Noise(512, 6) + tar.mid(100), firstLost},
        {"512 bytes taken out of the first header", "m.tar", tar.left(100) + tar.mid(612), firstLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFiles::Write(Path(c.archive), c.bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", c.archive, "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("no tar header before byte ")) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_EQ(Tree(Path("out")), c.expected) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", c.archive});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        QStringList listed = ListedNames(listing.out);
        listed.sort();
        EXPECT_EQ(listed, QStringList(c.expected.keys())) << qPrintable(listing.out);
    }
}

// A central directory that cannot be trusted (the counts, size or offset
// in its end record, the signature or name length of one of its headers)
// costs no entry whose local header is sound: the entries are read from
// their local headers, every one is extracted and the run ends as damaged.
// A central name that differs from its local header's is named.
TEST_F(ConsoleCliDamagedArchives, ADamagedCentralDirectoryCostsNoEntry)
{
    QStringList names;
    for (int i = 1; i <= 7; ++i) {
        names << QString("f%1.bin").arg(i);
        Write(Path("seven/" + names.last()), Noise(500 + 900 * i, quint32(40 + i)));
    }
    ASSERT_TRUE(Tool(Path("seven"), "zip", QStringList{"-q", "../z.zip"} + names));
    const QByteArray zip = Read(Path("z.zip"));
    const int end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    ASSERT_GT(end, 0);
    const int directory = int(qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(zip.constData() + end + 16)));
    QList<int> records;
    for (int at = directory; at < end; at = zip.indexOf(QByteArray("PK\x01\x02", 4), at + 4)) {
        if (at < 0)
            break;
        records << at;
    }
    ASSERT_EQ(records.size(), 7);
    QMap<QString, QByteArray> whole;
    for (const QString& name : names)
        whole.insert(name, Read(Path("seven/" + name)));
    const struct
    {
        const char* field;
        int offset;
    } fields[] = {{"entries on this disk", end + 8},      {"entries", end + 10},
                  {"directory size", end + 12},           {"directory offset", end + 16},
                  {"signature of header 4", records.at(3) + 1}, {"name length of header 4", records.at(3) + 28}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.field);
        QByteArray bytes = zip;
        bytes[field.offset] = char(bytes.at(field.offset) ^ 0x41);
        TestFiles::Write(Path("m.zip"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.zip", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_EQ(Tree(Path("out")), whole) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.zip"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        QStringList listed = ListedNames(listing.out);
        listed.sort();
        EXPECT_EQ(listed, names) << qPrintable(listing.out);
    }

    // One byte of a central name: the entry's data checks out, so it is
    // written under the name it is listed by and named with both names as
    // damage; the others come out as they are.
    QByteArray bytes = zip;
    bytes[records.at(3) + 46 + 1] = 'X';
    TestFiles::Write(Path("m.zip"), bytes);
    QDir(Path("out")).removeRecursively();
    const Result x = Zq(m_dir, {"x", "-f", "m.zip", "out"});
    EXPECT_EQ(x.status, 5) << qPrintable(x.out);
    EXPECT_TRUE(x.out.contains("\n\"fX.bin\": ")) << qPrintable(x.out);
    EXPECT_TRUE(x.out.contains("f4.bin")) << qPrintable(x.out);
    EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
    QMap<QString, QByteArray> written = whole;
    written.insert("fX.bin", written.take("f4.bin"));
    EXPECT_EQ(Tree(Path("out")), written) << qPrintable(x.out);
}

// Bytes put into a ZIP archive or taken out of it (as a transfer that
// rewrites line ends does) move every later local header and the directory
// off the offsets that the records and the end record give, by as many
// bytes. Each record finds its local header, of its own name, where that
// shift puts it: every entry whose own bytes are whole is written, one
// whose data lost bytes is named, and the run ends as damaged.
TEST_F(ConsoleCliDamagedArchives, BytesPutInOrTakenOutBetweenEntriesCostOnlyTheEntryTheyHit)
{
    QStringList names;
    QMap<QString, QByteArray> whole;
    for (int i = 1; i <= 7; ++i) {
        names << QString("f%1.bin").arg(i);
        Write(Path("seven/" + names.last()), Noise(500 + 900 * i, quint32(70 + i)));
        whole.insert(names.last(), Read(Path("seven/" + names.last())));
    }
    ASSERT_TRUE(Tool(Path("seven"), "zip", QStringList{"-qX9", "../t.zip"} + names));
    const QByteArray zip = Read(Path("t.zip"));
    QList<int> locals;
    for (int at = zip.indexOf(QByteArray("PK\x03\x04", 4)); at >= 0; at = zip.indexOf(QByteArray("PK\x03\x04", 4), at + 4))
        locals << at;
    ASSERT_EQ(locals.size(), 7);
    const int directory = zip.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(directory, locals.last());
    const auto le16 = [&zip](int at) { return int(qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(zip.constData() + at))); };
    const int thirdData = locals.at(2) + 30 + le16(locals.at(2) + 26) + le16(locals.at(2) + 28);
    const int thirdEnd = locals.at(3);
    // The third entry's data holds every stretch taken out of it.
    ASSERT_LT(thirdData + 100 + 512, thirdEnd);
    const struct
    {
        const char* what;
        int at;
        int count; // bytes put in (> 0) or taken out (< 0)
        const char* lost;
    } cases[] = {
        {"1 byte before the fourth local header", locals.at(3), 1, nullptr},
        {"5 bytes before the fourth local header", locals.at(3), 5, nullptr},
        {"512 bytes before the fourth local header", locals.at(3), 512, nullptr},
        {"1 byte before the directory", directory, 1, nullptr},
        {"5 bytes before the directory", directory, 5, nullptr},
        {"512 bytes before the directory", directory, 512, nullptr},
        {"5 bytes inside the third entry's data", (thirdData + thirdEnd) / 2, 5, "f3.bin"},
        {"1 byte out of the third entry's data", (thirdData + thirdEnd) / 2, -1, "f3.bin"},
        {"5 bytes out of the third entry's data", (thirdData + thirdEnd) / 2, -5, "f3.bin"},
        {"512 bytes out of the third entry's data", thirdData + 100, -512, "f3.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = zip;
        if (c.count > 0)
            bytes.insert(c.at, Noise(c.count, quint32(c.count)));
        else
            bytes.remove(c.at, -c.count);
        TestFiles::Write(Path("m.zip"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.zip", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        QMap<QString, QByteArray> expected = whole;
        if (c.lost) {
            expected.remove(c.lost);
            EXPECT_TRUE(x.out.contains(QString("\"%1\": ").arg(c.lost))) << qPrintable(x.out);
        }
        EXPECT_EQ(Tree(Path("out")), expected) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.zip"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        QStringList listed = ListedNames(listing.out);
        listed.sort();
        EXPECT_EQ(listed, names) << qPrintable(listing.out);
    }
}

// A root record in a volume descriptor that lost its folder flag: the tree
// below it is still read (or the other, sound tree), every file comes out
// and the damage is reported, never an empty "complete" run.
TEST_F(ConsoleCliDamagedArchives, AnIsoRootRecordWithoutItsFolderFlagIsDamageAndCostsNoFile)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-o", "plain.iso", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-J", "-o", "joliet.iso", "items"}));
    const QMap<QString, QByteArray> whole = FilesBelow(Path("items"));
    const struct
    {
        const char* iso;
        char descriptor; // 1 primary, 2 Joliet
    } cases[] = {{"plain.iso", 1}, {"joliet.iso", 1}, {"joliet.iso", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1, descriptor type %2").arg(c.iso).arg(int(c.descriptor)).toStdString());
        QByteArray image = Read(Path(c.iso));
        int sector = 16;
        while (sector < 32 && image.at(sector * 2048) != c.descriptor)
            ++sector;
        ASSERT_LT(sector, 32);
        const int flags = sector * 2048 + 156 + 25;
        ASSERT_NE(image.at(flags) & 2, 0);
        image[flags] = char(image.at(flags) & ~2);
        TestFiles::Write(Path("m.iso"), image);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        // The primary tree of an image without Rock Ridge names its files
        // in capitals, with a version.
        QMap<QString, QByteArray> files;
        const QMap<QString, QByteArray> out = Tree(Path("out"));
        for (auto it = out.begin(); it != out.end(); ++it)
            if (it.value() != "<dir>")
                files.insert(it.key().toLower().remove(QRegularExpression(";1$")).remove(QRegularExpression("\\.$")),
                             it.value());
        EXPECT_EQ(files, whole) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains(kDamaged)) << qPrintable(listing.out);
    }
}

// Where a directory record of the directory at `extent` named `name` lies
// in the image; -1 where none is.
int IsoRecord(const QByteArray& iso, int extent, const QByteArray& name)
{
    for (int at = extent * 2048; at < (extent + 1) * 2048 && iso.at(at) != 0; at += static_cast<unsigned char>(iso.at(at)))
        if (iso.mid(at + 33, static_cast<unsigned char>(iso.at(at + 32))) == name)
            return at;
    return -1;
}

// One byte of a volume descriptor or of a directory record whose value the
// format fixes, or whose other copy (ISO 9660 keeps extents and sizes in
// both byte orders) or the tree tells: the plug-in opens no such image,
// where xorriso writes every file. Every file comes out whole (one whose
// own record is damaged is named), and the run is damaged. A file whose
// two copies of its size both fit the image is read by the first and
// named. A record's length byte zeroed ends its directory's sector there,
// as the format reads a zero length: what follows is padding, the files of
// the records after it are lost and their folder is named (xorriso writes
// the files before it).
TEST_F(ConsoleCliDamagedArchives, AnIsoFieldThatTheImageStillTellsCostsNoOtherFile)
{
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-o", "plain.iso", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-R", "-o", "rr.iso", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-J", "-o", "joliet.iso", "items"}));
    const QMap<QString, QByteArray> whole = FilesBelow(Path("items"));
    const int pvd = 16 * 2048;
    // Where each case's byte lies: in the descriptor, in the root
    // directory's records ("sub", "f0.bin", "f1.bin", "f2.bin") or in those
    // of "sub" ("." and "..").
    enum Place { kDescriptor, kSubRecord, kFileRecord, kOtherFileRecord, kSizedFileRecord, kSubSelf, kSubParent, kSubFile,
                 kRootDirectory };
    const struct
    {
        const char* what;
        const char* iso;
        Place place;
        int offset;
        int flip;          // what is xored into the byte; 0: `zeroed` bytes from it zeroed
        int zeroed;
        const char* named; // the file named as damaged, lowered ("": none)
        bool namedWhole;   // and still written whole
        const char* lost = nullptr; // a file lost with its record, lowered
    } cases[] = {
        {"descriptor: an unused byte", "plain.iso", kDescriptor, 79, 0xFF, 0, "", false},
        {"descriptor: the reserved byte", "plain.iso", kDescriptor, 882, 0xFF, 0, "", false},
        {"descriptor: a date's digit", "plain.iso", kDescriptor, 813 + 3, 0xFF, 0, "", false},
        {"descriptor: volume size, little-endian", "plain.iso", kDescriptor, 81, 0xFF, 0, "", false},
        {"descriptor: block size, little-endian", "plain.iso", kDescriptor, 129, 0xFF, 0, "", false},
        {"descriptor: path table size, little-endian", "plain.iso", kDescriptor, 132, 0xFF, 0, "", false},
        {"root record: extent, big-endian", "plain.iso", kDescriptor, 156 + 9, 0xFF, 0, "", false},
        {"root record: size, little-endian", "plain.iso", kDescriptor, 156 + 11, 0xFF, 0, "", false},
        {"root record: name length", "plain.iso", kDescriptor, 156 + 32, 0xFF, 0, "", false},
        {"root record: size, flags and name zeroed", "plain.iso", kDescriptor, 156 + 8, 0, 51, "", false},
        {"supplementary descriptor zeroed", "joliet.iso", kDescriptor, 2048, 0, 2048, "", false},
        {"supplementary descriptor: its type", "joliet.iso", kDescriptor, 2048, 0x04, 0, "", false},
        {"supplementary descriptor: its identifier", "joliet.iso", kDescriptor, 2048 + 3, 0xFF, 0, "", false},
        {"terminator: its identifier", "plain.iso", kDescriptor, 2048 + 2, 0xFF, 0, "", false},
        {"folder record: extent, big-endian", "plain.iso", kSubRecord, 9, 0xFF, 0, "", false},
        {"folder record: size, little-endian", "rr.iso", kSubRecord, 11, 0xFF, 0, "", false},
        {"folder record: name length", "plain.iso", kSubRecord, 32, 0xFF, 0, "", false},
        {"\".\" record: extent, little-endian", "plain.iso", kSubSelf, 2, 0xFF, 0, "", false},
        {"\".\" record: name length", "rr.iso", kSubSelf, 32, 0xFF, 0, "", false},
        {"\"..\" record: size, big-endian", "plain.iso", kSubParent, 17, 0xFF, 0, "", false},
        {"\"..\" record: extended attribute length", "plain.iso", kSubParent, 1, 0xFF, 0, "", false},
        {"file record: extent, little-endian", "plain.iso", kFileRecord, 2, 0xFF, 0, "f0.bin", true},
        {"file record: extent, big-endian", "rr.iso", kFileRecord, 9, 0xFF, 0, "f0.bin", true},
        {"file record: size, big-endian", "plain.iso", kFileRecord, 17, 0xFF, 0, "f0.bin", true},
        {"file record: extended attribute length", "plain.iso", kOtherFileRecord, 1, 0xFF, 0, "f1.bin", true},
        {"file record: size, both copies inside the image", "plain.iso", kSizedFileRecord, 10, 0x01, 0, "f2.bin", false},
        {"file record: name length", "plain.iso", kFileRecord, 32, 0xFF, 0, "f0.bin", true},
        {"file record: name length beside Rock Ridge entries", "rr.iso", kFileRecord, 32, 0xFF, 0, "f0.bin", true},
        {"padding at a directory sector's end", "plain.iso", kRootDirectory, 2047, 0xFF, 0, "", false},
        {"padding inside a directory sector", "plain.iso", kRootDirectory, 1500, 0x02, 0, "", false},
        {"file record: length zeroed", "plain.iso", kSubFile, 0, 0, 1, "sub", true, "sub/deep.txt"},
        {"file record: length and more zeroed", "rr.iso", kSubFile, 0, 0, 4, "sub", true, "sub/deep.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1: %2").arg(c.iso, c.what).toStdString());
        QByteArray image = Read(Path(c.iso));
        const bool plain = QString(c.iso) == "plain.iso";
        const int rootExtent = IsoRootExtents(image).first();
        const int sub = IsoRecord(image, rootExtent, "SUB");
        ASSERT_GE(sub, 0);
        const int subExtent = int(qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(image.constData() + sub + 2)));
        const auto file = [&](const char* name) { return IsoRecord(image, rootExtent, QByteArray(name) + ";1"); };
        int at = -1;
        switch (c.place) {
        case kDescriptor: at = pvd; break;
        case kSubRecord: at = sub; break;
        case kFileRecord: at = file("F0.BIN"); break;
        case kOtherFileRecord: at = file("F1.BIN"); break;
        case kSizedFileRecord: at = file("F2.BIN"); break;
        case kSubSelf: at = subExtent * 2048; break;
        case kSubParent: at = subExtent * 2048 + static_cast<unsigned char>(image.at(subExtent * 2048)); break;
        case kSubFile: at = IsoRecord(image, subExtent, "DEEP.TXT;1"); break;
        case kRootDirectory: at = rootExtent * 2048; break;
        }
        ASSERT_GE(at, 0);
        if (c.flip == 0) {
            image.replace(at + c.offset, c.zeroed, QByteArray(c.zeroed, '\0'));
        } else {
            ASSERT_TRUE(c.place != kRootDirectory || image.at(at + c.offset) == 0);
            image[at + c.offset] = char(image.at(at + c.offset) ^ c.flip);
        }
        TestFiles::Write(Path("m.iso"), image);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        QMap<QString, QByteArray> expected = whole;
        const QString named = QString(c.named);
        if (!named.isEmpty() && !c.namedWhole)
            expected.remove(named);
        if (c.lost)
            expected.remove(c.lost);
        QMap<QString, QByteArray> files = FilesBelow(Path("out"), true);
        if (!named.isEmpty() && !c.namedWhole)
            files.remove(named);
        EXPECT_EQ(files, expected) << qPrintable(x.out);
        const QString shown = plain ? named.toUpper() : named;
        EXPECT_EQ(x.out.contains(QString("\"%1\": ").arg(shown)), !named.isEmpty()) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        EXPECT_EQ(ListedNames(listing.out).size(), c.lost ? 7 : 8) << qPrintable(listing.out);
    }
}

// Damage in any header of a tar costs the entry it frames and no other, as
// it does with tar itself: the checksum or a name byte of every header (a
// plain one, a pax record header, a GNU long name, a pax global header) is
// flipped in turn, and zq writes at least every entry that tar writes, each
// identical to its source, writes nothing else, names each entry it leaves
// out and ends with exit status 5.
TEST_F(ConsoleCliDamagedArchives, DamageInAnyTarHeaderCostsNoEntryThatTarKeeps)
{
    QStringList shortNames;
    QStringList longNames;
    for (int i = 1; i <= 10; ++i) {
        shortNames << QString("f%1").arg(i);
        Write(Path("src/" + shortNames.last()), Noise(300 + 700 * i, quint32(60 + i)));
    }
    for (int i = 1; i <= 4; ++i) {
        longNames << QString("long%1_").arg(i) + QString(110, QLatin1Char('L'));
        Write(Path("src/" + longNames.last()), Noise(500 * i, quint32(80 + i)));
    }
    const struct
    {
        const char* archive;
        QStringList args;
        QStringList names;
    } forms[] = {
        {"pax.tar", {"--format=posix"}, shortNames},
        {"gnu.tar", {"--format=gnu"}, longNames},
        // A comment for every entry makes a global header at the start.
        {"global.tar", {"--format=posix", "--pax-option=comment=every entry"}, shortNames.mid(0, 5)},
    };
    const struct
    {
        const char* field;
        int offset;
    } fields[] = {{"checksum", 148}, {"name", 0}};
    for (const auto& form : forms) {
        ASSERT_TRUE(Tool(Path("src"), "tar", form.args + QStringList{"-cf", "../" + QString(form.archive)} + form.names));
        const QByteArray tar = Read(Path(form.archive));
        QMap<QString, QByteArray> sources;
        for (const QString& name : form.names)
            sources.insert(name, Read(Path("src/" + name)));
        const QList<int> headers = TarHeaders(tar);
        ASSERT_GT(headers.size(), form.names.size()) << form.archive;
        for (int header : headers) {
            for (const auto& field : fields) {
                const QString what = QString("%1, %2 of the header at %3 (type %4)")
                                         .arg(form.archive, field.field).arg(header).arg(tar.at(header + 156));
                SCOPED_TRACE(qPrintable(what));
                QByteArray bytes = tar;
                bytes[header + field.offset] = char(bytes.at(header + field.offset) ^ 0x41);
                TestFiles::Write(Path("m.tar"), bytes);
                QDir(Path("peer")).removeRecursively();
                ASSERT_TRUE(QDir().mkpath(Path("peer")));
                Tool(Path("peer"), "tar", {"-xf", "../m.tar"});
                QDir(Path("out")).removeRecursively();
                const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
                EXPECT_EQ(x.status, 5) << qPrintable(x.out);
                EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);

                const QMap<QString, QByteArray> peer = Tree(Path("peer"));
                const QMap<QString, QByteArray> out = Tree(Path("out"));
                int left = 0;
                for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
                    if (peer.value(it.key()) == it.value()) {
                        EXPECT_EQ(out.value(it.key()), it.value()) << qPrintable(it.key()) << " tar keeps it\n"
                                                                   << qPrintable(x.out);
                    }
                    if (!out.contains(it.key())) {
                        ++left;
                        // A checksum leaves the name readable: the entry is
                        // named by it, by the listing too.
                        if (QString(field.field) == "checksum") {
                            EXPECT_TRUE(x.out.contains("\"" + it.key() + "\": ")) << qPrintable(x.out);
                            const Result listing = Zq(m_dir, {"l", "m.tar"});
                            EXPECT_EQ(listing.status, 5);
                            EXPECT_TRUE(listing.out.contains("\"" + it.key() + "\": ")) << qPrintable(listing.out);
                        }
                    }
                }
                for (auto it = out.constBegin(); it != out.constEnd(); ++it)
                    EXPECT_EQ(it.value(), sources.value(it.key())) << qPrintable(it.key()) << " is no source";
                const int named = x.out.count(QRegularExpression("(^|\n)\"[^\n]*\": "));
                EXPECT_GE(named, left) << qPrintable(x.out);
            }
        }
    }
}

// A tar that ends without its end-of-archive blocks is cut: a cut right
// after an entry cannot be told from a whole archive that lacks them. Every
// entry it holds is written, and the run names the cut and ends with exit
// status 5, as the listing does. One zero block at the end is an end (tar
// warns of a lone zero block and goes on).
TEST_F(ConsoleCliDamagedArchives, ATarCutAtAnEntryBoundaryIsNamedAsCut)
{
    QStringList names;
    for (int i = 1; i <= 6; ++i) {
        names << QString("c%1").arg(i);
        Write(Path("src/" + names.last()), Noise(200 + 900 * i, quint32(20 + i)));
    }
    ASSERT_TRUE(Tool(Path("src"), "tar", QStringList{"--format=ustar", "-cf", "../c.tar"} + names));
    const QByteArray tar = Read(Path("c.tar"));
    int end = 0;
    QList<int> cuts = TarHeaders(tar, &end);
    ASSERT_EQ(cuts.size(), names.size());
    cuts.removeFirst();
    cuts << end;
    const QString cut = QStringLiteral("unexpected end of archive");
    for (int i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(QString("cut after %1 entries").arg(i + 1).toStdString());
        TestFiles::Write(Path("m.tar"), tar.left(cuts.at(i)));
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged + " \"" + Path("m.tar") + "\": " + cut)) << qPrintable(x.out);
        QMap<QString, QByteArray> expected;
        for (int k = 0; k <= i; ++k)
            expected.insert(names.at(k), Read(Path("src/" + names.at(k))));
        EXPECT_EQ(Tree(Path("out")), expected);
        const Result listing = Zq(m_dir, {"l", "m.tar"});
        EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains(cut)) << qPrintable(listing.out);
    }
    for (int zeroBlocks : {1, 2}) {
        SCOPED_TRACE(zeroBlocks);
        TestFiles::Write(Path("m.tar"), tar.left(end + 512 * zeroBlocks));
        CheckWhole("m.tar");
    }
}

// The block of records after a sound pax header overwritten with zeros: a
// size that says there are records where none begins. The entry's records
// are lost, and it is read under its plain header and named as damaged;
// the records of a global header so lost cost no entry. GNU tar writes
// every entry whole here too.
TEST_F(ConsoleCliDamagedArchives, ZeroedPaxRecordsCostNoEntryWhosePlainHeaderIsWhole)
{
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        names << QString("p%1").arg(i);
        Write(Path("ps/" + names.last()), Noise(1500 + 100 * i, quint32(70 + i)));
    }
    ASSERT_TRUE(Tool(Path("ps"), "tar", QStringList{"--format=posix", "--pax-option=comment=sweep", "-cf", "../p.tar"}
                                            + names));
    const QByteArray tar = Read(Path("p.tar"));
    for (const char type : {'g', 'x'}) {
        int header = -1;
        for (int at : TarHeaders(tar))
            if (header < 0 && tar.at(at + 156) == type)
                header = at;
        ASSERT_GE(header, 0) << type;
        SCOPED_TRACE(QString("the records of the '%1' header at %2 zeroed").arg(type).arg(header).toStdString());
        QByteArray bytes = tar;
        bytes.replace(header + 512, 512, QByteArray(512, '\0'));
        TestFiles::Write(Path("m.tar"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        const QMap<QString, QByteArray> out = Tree(Path("out"));
        for (const QString& name : names)
            EXPECT_EQ(out.value(name), Read(Path("ps/" + name))) << qPrintable(name) << "\n" << qPrintable(x.out);
        EXPECT_EQ(out.size(), names.size()) << qPrintable(QStringList(out.keys()).join(", "));
        if (type == 'x') {
            EXPECT_TRUE(x.out.contains("\"p1\": ")) << qPrintable(x.out);
        }
    }
}

// A tar ends with two zero blocks: a header overwritten with zeros amid the
// archive (one zero block with more after it) is damage, as any other
// damaged header. Each header block of a ustar, a pax and a GNU tar (the
// extended headers of pax records and long names among them) is zeroed in
// turn: every entry but the one the block framed is written whole, nothing
// is written under another name, the lost entry is named (by its name
// where a sound extended header still gives it, else by the block's
// place), and the run and the listing end as damaged. GNU tar, reading past
// the zero block (-i), keeps no entry that zq loses.
TEST_F(ConsoleCliDamagedArchives, AHeaderZeroedAmidATarCostsOnlyItsEntry)
{
    QStringList names;
    for (int i = 1; i <= 5; ++i) {
        names << QString("z%1").arg(i);
        Write(Path("zs/" + names.last()), Noise(3000 + 100 * i, quint32(90 + i)));
    }
    const QString longName = "long_" + QString(110, QLatin1Char('L'));
    Write(Path("zs/" + longName), Noise(2000, 99));
    const struct
    {
        const char* archive;
        const char* format;
        QStringList names;
    } forms[] = {
        {"ustar.tar", "--format=ustar", names},
        {"pax.tar", "--format=posix", names + QStringList{longName}},
        {"gnu.tar", "--format=gnu", names + QStringList{longName}},
    };
    for (const auto& form : forms) {
        ASSERT_TRUE(Tool(Path("zs"), "tar", QStringList{form.format, "-cf", "../" + QString(form.archive)} + form.names));
        const QByteArray tar = Read(Path(form.archive));
        // Each header block, and the entry it frames: the one whose plain
        // header is that block or comes next.
        const QList<int> headers = TarHeaders(tar);
        QList<int> framed;
        int entry = 0;
        for (int at : headers) {
            framed << entry;
            if (tar.at(at + 156) == '0')
                ++entry;
        }
        ASSERT_EQ(entry, form.names.size()) << form.archive;
        for (int i = 0; i < headers.size(); ++i) {
            const QString lost = form.names.at(framed.at(i));
            SCOPED_TRACE(QString("%1, header at %2 (type %3) zeroed").arg(form.archive).arg(headers.at(i))
                                 .arg(tar.at(headers.at(i) + 156)).toStdString());
            QByteArray bytes = tar;
            bytes.replace(headers.at(i), 512, QByteArray(512, '\0'));
            TestFiles::Write(Path("m.tar"), bytes);
            QDir(Path("out")).removeRecursively();
            const Result x = Zq(m_dir, {"x", "-f", "m.tar", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out);
            EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
            EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
            const QMap<QString, QByteArray> out = Tree(Path("out"));
            for (const QString& name : form.names) {
                if (name != lost) {
                    EXPECT_EQ(out.value(name), Read(Path("zs/" + name))) << qPrintable(name) << "\n" << qPrintable(x.out);
                }
            }
            for (auto it = out.constBegin(); it != out.constEnd(); ++it)
                EXPECT_EQ(it.value(), Read(Path("zs/" + it.key()))) << qPrintable(it.key()) << " is no source";
            if (!out.contains(lost)) {
                EXPECT_TRUE(x.out.contains("\"" + lost + "\": ")
                            || x.out.contains(QString("damaged header at byte %1").arg(headers.at(i))))
                    << qPrintable(x.out);
            }
            const Result listing = Zq(m_dir, {"l", "m.tar"});
            EXPECT_EQ(listing.status, 5) << qPrintable(listing.out);

            QDir(Path("peer")).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(Path("peer")));
            Tool(Path("peer"), "tar", {"-i", "-xf", "../m.tar"});
            const QMap<QString, QByteArray> peer = Tree(Path("peer"));
            for (const QString& name : form.names) {
                if (peer.value(name) == Read(Path("zs/" + name)) && name != lost) {
                    EXPECT_TRUE(out.contains(name)) << qPrintable(name) << " GNU tar keeps it";
                }
            }
        }
    }
    // The only header of a tar zeroed: no entry is left to read, and the
    // block's place is named.
    ASSERT_TRUE(Tool(Path("zs"), "tar", {"--format=ustar", "-cf", "../one.tar", "z1"}));
    QByteArray one = Read(Path("one.tar"));
    one.replace(0, 512, QByteArray(512, '\0'));
    TestFiles::Write(Path("one.tar"), one);
    for (const QStringList& args : {QStringList{"x", "-f", "one.tar", "out1"}, QStringList{"l", "one.tar"}}) {
        const Result r = Zq(m_dir, args);
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains(kDamaged + " \"" + Path("one.tar") + "\": damaged header at byte 0")) << qPrintable(r.out);
    }
}
