// ZIP split sets named name.z01, name.z02, ..., name.zip (the last part
// holds the directory, whose offsets count within each part). A sound set
// extracts whole from its last part with exit 0 whatever part an entry's
// header lies on, also where an entry runs over part boundaries, where the
// directory itself does, and where the entries are encrypted; a set one of
// whose parts is not at hand gives the entries on the parts at hand (those
// of its last part where a part is cut short), names the part, both by x
// and by l, and is never reported complete.
#include "cli/CliKit.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include "support/TestFiles.h"

using namespace cli;

namespace {

struct SplitFile
{
    QString name;
    int size;
};

class ConsoleCliZipSplitSets : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        if (HasFatalFailure())
            return;
        // zip builds without split support refuse -s.
        Write(Path("probe/p"), "p");
        if (!Tool(Path("probe"), "zip", {"-q", "-s", "64k", "p.zip", "p"}))
            GTEST_SKIP() << "zip cannot write split sets (-s)";
    }

    // Writes `files` under `folder` (noise, so that nothing shrinks) and
    // zips them in that order into a set of 64 KiB parts "<set>.z01", ...,
    // "<set>.zip"; `extra` goes before the names (a password).
    void MakeSet(const QString& folder, const QString& set, const QList<SplitFile>& files,
                 const QStringList& extra = QStringList())
    {
        QStringList names;
        quint32 seed = 1;
        for (const SplitFile& file : files) {
            Write(Path(folder + "/" + file.name), Noise(file.size, seed++));
            names << file.name;
        }
        ASSERT_TRUE(Tool(Path(folder), "zip", QStringList{"-q", "-s", "64k"} + extra + QStringList{"../" + set + ".zip"} + names));
    }
};

// The files of a set of two parts whose last three entries have their
// headers on the last part; of one of three parts with an entry that runs
// over both boundaries and two entries on the last part.
QList<SplitFile> TwoParts()
{
    return {{"a.txt", 6}, {"b.bin", 100000}, {"c.bin", 30000}, {"d.txt", 7}, {"e.txt", 9}};
}

QList<SplitFile> ThreeParts()
{
    return {{"a.txt", 6}, {"big.bin", 150000}, {"c.bin", 1000}, {"d.txt", 7}};
}

// Small entries with long names: the directory runs over part boundaries,
// and entries on different parts lie at the same offset within their part.
QList<SplitFile> ManySmall()
{
    QList<SplitFile> files;
    for (int i = 0; i < 700; ++i)
        files.append({QString("n%1_%2.txt").arg(i, 4, 10, QLatin1Char('0')).arg(QString(100, QLatin1Char('x'))), 20});
    return files;
}

// Long names and these sizes leave the directory's start on the part
// before the last (across.z08), which holds only its end: the records of
// f8 and f9. f8 runs from across.z07 onto across.z08, f9 lies on it.
QList<SplitFile> DirectoryAcrossLastParts()
{
    QList<SplitFile> files;
    for (int i = 1; i <= 9; ++i)
        files.append({QString("f%1-%2").arg(i).arg(QString(80, QLatin1Char('x'))), i < 9 ? 60000 : 42020});
    return files;
}

// Little-endian fields one after another.
QByteArray Fields(std::initializer_list<QPair<quint32, int>> fields)
{
    QByteArray bytes;
    for (const auto& field : fields)
        for (int b = 0; b < field.second; ++b)
            bytes += char((field.first >> (8 * b)) & 0xFF);
    return bytes;
}

// A stored entry's local header with its name and data, and its central
// record, which puts it on part `disk` at `offset`.
QByteArray StoredLocal(const QByteArray& name, const QByteArray& data)
{
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    return Fields({{0x04034b50, 4}, {10, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {quint32(data.size()), 4},
                   {quint32(data.size()), 4}, {quint32(name.size()), 2}, {0, 2}})
           + name + data;
}

QByteArray StoredRecord(const QByteArray& name, const QByteArray& data, int disk, quint32 offset)
{
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    return Fields({{0x02014b50, 4}, {20, 2}, {10, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {quint32(data.size()), 4},
                   {quint32(data.size()), 4}, {quint32(name.size()), 2}, {0, 2}, {0, 2}, {quint32(disk), 2},
                   {0, 2}, {0, 4}, {offset, 4}})
           + name;
}

} // namespace

TEST_F(ConsoleCliZipSplitSets, ASoundSetExtractsWholeAndListsEveryEntry)
{
    const struct
    {
        const char* set;
        QList<SplitFile> files;
        QStringList parts; // besides <set>.zip
        QStringList zipOptions;
        QStringList zqOptions;
    } cases[] = {
        {"two", TwoParts(), {"two.z01"}, {}, {}},
        {"three", ThreeParts(), {"three.z01", "three.z02"}, {}, {}},
        {"many", ManySmall(), {"many.z01", "many.z02"}, {}, {}},
        {"crypt", ThreeParts(), {"crypt.z01", "crypt.z02"}, {"-P", "secret"}, {"-pass=secret"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        MakeSet(c.set, c.set, c.files, c.zipOptions);
        for (const QString& part : c.parts)
            ASSERT_TRUE(QFileInfo::exists(Path(part))) << qPrintable(part);
        const QString archive = QString(c.set) + ".zip";

        const Result x = Zq(m_dir, QStringList{"x", "-f"} + c.zqOptions + QStringList{archive, QString("out-") + c.set});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_TRUE(Tree(Path(c.set)) == Tree(Path(QString("out-") + c.set))) << qPrintable(x.out);

        const Result l = Zq(m_dir, QStringList{"l", "-f"} + c.zqOptions + QStringList{archive});
        EXPECT_EQ(l.status, 0) << qPrintable(l.out);
        for (const SplitFile& file : c.files)
            EXPECT_TRUE(l.out.contains(file.name)) << qPrintable(file.name);
    }
}

// A part that is not at hand, or cut to its first bytes: the entries of
// the last part are still written whole, each entry of the part that
// cannot be read is named with that part, and neither x nor l ends well. A
// part cut later is damage, named as such, and never complete.
TEST_F(ConsoleCliZipSplitSets, ASetWithoutAllItsPartsIsNamedAndNeverComplete)
{
    MakeSet("two", "two", TwoParts());
    MakeSet("three", "three", ThreeParts());
    const struct
    {
        const char* what;
        const char* set;
        const char* part;
        int keep; // bytes of `part` kept; -1 removes it, -2 keeps half
        QStringList onLast; // entries wholly on the last part
        QStringList named;  // entries named with `part`
    } cases[] = {
        {"first of two missing", "two", "two.z01", -1, {"c.bin", "d.txt", "e.txt"}, {"a.txt", "b.bin"}},
        {"first of three missing", "three", "three.z01", -1, {"c.bin", "d.txt"}, {"a.txt", "big.bin"}},
        {"middle of three missing", "three", "three.z02", -1, {"c.bin", "d.txt"}, {}},
        {"first of two cut in its first header", "two", "two.z01", 34, {"c.bin", "d.txt", "e.txt"}, {"a.txt", "b.bin"}},
        {"first of two cut after its first header", "two", "two.z01", 43, {"c.bin", "d.txt", "e.txt"},
         {"a.txt", "b.bin"}},
        {"first part cut", "three", "three.z01", -2, {}, {}},
        {"last part cut", "three", "three.zip", -2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = Path(QString("case-") + c.what);
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const QString& part : QDir(m_dir).entryList({QString(c.set) + ".z*"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(Path(part), dir + "/" + part));
        const QString damaged = dir + "/" + c.part;
        if (c.keep == -1) {
            ASSERT_TRUE(QFile::remove(damaged));
        } else {
            const QByteArray whole = TestFiles::Read(damaged);
            TestFiles::Write(damaged, whole.left(c.keep == -2 ? whole.size() / 2 : c.keep));
        }
        const QString archive = QString(c.set) + ".zip";

        const Result x = Zq(dir, {"x", "-f", archive, "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        for (const QString& name : c.onLast)
            EXPECT_EQ(TestFiles::Read(dir + "/out/" + name), TestFiles::Read(Path(QString(c.set) + "/" + name)))
                << qPrintable(name) << qPrintable(x.out);
        for (const QString& name : c.named) {
            EXPECT_FALSE(QFileInfo::exists(dir + "/out/" + name)) << qPrintable(name);
            EXPECT_TRUE(x.out.contains("\"" + name + "\": " + kDamaged + " (")) << qPrintable(name) << qPrintable(x.out);
        }
        if (c.keep != -2) {
            EXPECT_GE(x.out.count(QString("\"") + c.part + "\""), c.named.size() + 1) << qPrintable(x.out);
            const Result l = Zq(dir, {"l", "-f", archive});
            EXPECT_EQ(l.status, 5) << qPrintable(l.out);
            EXPECT_TRUE(l.out.contains(QString("\"") + c.part + "\"")) << qPrintable(l.out);
        }
    }
}

// The name in the directory is checked against the entry's local header
// on whatever part that lies: a damaged one is named, not written as if
// sound, and the run is not complete.
TEST_F(ConsoleCliZipSplitSets, ADamagedNameOfAnEntryOnAnEarlierPartIsNamed)
{
    MakeSet("two", "two", TwoParts());
    QByteArray last = TestFiles::Read(Path("two.zip"));
    // a.txt's central record: its name follows the 46 fixed bytes.
    const int record = last.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(record, 0);
    ASSERT_EQ(last.mid(record + 46, 5), QByteArray("a.txt"));
    last[record + 46] = 'q';
    TestFiles::Write(Path("two.zip"), last);

    const Result x = Zq(m_dir, {"x", "-f", "two.zip", "out"});
    EXPECT_EQ(x.status, 5) << qPrintable(x.out);
    EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
    EXPECT_TRUE(x.out.contains("q.txt")) << qPrintable(x.out);
    // The entries that no damage reached are written whole.
    for (const char* name : {"b.bin", "c.bin", "d.txt", "e.txt"})
        EXPECT_EQ(TestFiles::Read(Path(QString("out/") + name)), TestFiles::Read(Path(QString("two/") + name))) << name;
}

// The end record's disk numbers (this part, the directory's part) are
// damaged: the parts beside the last one tell the true ones, and every
// entry is still written whole while the archive is named as damaged.
TEST_F(ConsoleCliZipSplitSets, DamagedDiskNumbersOfTheEndRecordAreToldByThePartsBeside)
{
    MakeSet("two", "two", TwoParts());
    const QByteArray last = TestFiles::Read(Path("two.zip"));
    const int end = last.lastIndexOf(QByteArray("PK\x05\x06", 4));
    ASSERT_GE(end, 0);
    const struct
    {
        const char* what;
        int at; // in the end record
    } cases[] = {
        {"this part's number", 4},
        {"this part's number, high byte", 5},
        {"the directory's part", 6},
        {"the directory's part, high byte", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = Path(QString("case-%1").arg(c.at));
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(QFile::copy(Path("two.z01"), dir + "/two.z01"));
        QByteArray damaged = last;
        damaged[end + c.at] = char(damaged.at(end + c.at) ^ 0x55);
        TestFiles::Write(dir + "/two.zip", damaged);

        const Result x = Zq(dir, {"x", "-f", "two.zip", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_TRUE(Tree(Path("two")) == Tree(dir + "/out")) << qPrintable(x.out);
        const Result l = Zq(dir, {"l", "-f", "two.zip"});
        for (const SplitFile& file : TwoParts())
            EXPECT_TRUE(l.out.contains(file.name)) << qPrintable(file.name) << qPrintable(l.out);
    }
}

// A local header on an earlier part whose fields its central record and
// data contradict: it is read as they say, in its own part, and every
// entry after it is still written whole; the archive is named as damaged.
TEST_F(ConsoleCliZipSplitSets, ADamagedLocalHeaderOnAnEarlierPartIsReadAsItsRecordSays)
{
    MakeSet("two", "two", TwoParts());
    const QByteArray first = TestFiles::Read(Path("two.z01"));
    // The part opens with the spanning marker; a.txt's local header follows.
    ASSERT_EQ(first.mid(4, 4), QByteArray("PK\x03\x04", 4));
    const struct
    {
        const char* what;
        int at; // in a.txt's local header
    } cases[] = {
        {"CRC", 14},
        {"packed size", 18},
        {"unpacked size", 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = Path(QString("local-%1").arg(c.at));
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(QFile::copy(Path("two.zip"), dir + "/two.zip"));
        QByteArray damaged = first;
        damaged[4 + c.at] = char(damaged.at(4 + c.at) ^ 0x55);
        TestFiles::Write(dir + "/two.z01", damaged);

        const Result x = Zq(dir, {"x", "-f", "two.zip", "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_TRUE(Tree(Path("two")) == Tree(dir + "/out")) << qPrintable(x.out);
    }
}

// Sets where no entry begins on the last part, with parts missing at each
// place: every entry whose bytes all lie on parts at hand is written whole
// (those that 7z writes intact), every other one is named with a missing
// part and not written, the run names each missing part and is never
// complete, and l lists every entry of the directory. In "long" an entry
// runs over a whole part, so that no entry begins on the part before the
// last one either; in "first" the first entry runs into the second part;
// in "across" the directory runs from the part before the last onto it.
TEST_F(ConsoleCliZipSplitSets, EntriesOnThePartsAtHandAreWrittenWhateverPartIsMissing)
{
    QMap<QString, QList<SplitFile>> sets;
    for (int i = 1; i <= 6; ++i) {
        if (i <= 4)
            sets["four"].append({QString("f%1").arg(i), 60000});
        sets["six"].append({QString("f%1").arg(i), 60000});
    }
    sets["long"] = {{"f1", 60000}, {"big", 150000}};
    sets["first"] = {{"big", 100000}, {"f2", 60000}, {"f3", 60000}};
    sets["across"] = DirectoryAcrossLastParts();
    for (auto it = sets.cbegin(); it != sets.cend(); ++it)
        MakeSet(it.key(), it.key(), it.value());
    const struct
    {
        const char* set;
        QStringList missing;
        int atLeast; // entries that must still be written
    } cases[] = {
        {"four", {"four.z01"}, 2},
        {"four", {"four.z02"}, 1},
        {"four", {"four.z03"}, 2},
        {"six", {"six.z01"}, 4},
        {"six", {"six.z03"}, 3},
        {"six", {"six.z05"}, 4},
        {"six", {"six.z01", "six.z04"}, 1},
        {"six", {"six.z02", "six.z03"}, 1},
        {"long", {"long.z02"}, 1},
        {"long", {"long.z03"}, 1},
        {"first", {"first.z01"}, 2},
        {"first", {"first.z02"}, 1},
        {"across", {"across.z01"}, 7},
        {"across", {"across.z04"}, 7},
        {"across", {"across.z07"}, 7},
    };
    const QByteArray across = TestFiles::Read(Path("across.zip"));
    ASSERT_GE(across.size(), 22);
    ASSERT_EQ(across.mid(across.size() - 22, 4), QByteArray("PK\x05\x06"));
    ASSERT_EQ(across.at(across.size() - 22 + 6) + 1, across.at(across.size() - 22 + 4));
    for (const auto& c : cases) {
        const QString what = QString(c.set) + " without " + c.missing.join(", ");
        SCOPED_TRACE(qPrintable(what));
        const QString dir = Path("case " + what);
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const QString& part : QDir(m_dir).entryList({QString(c.set) + ".z*"}, QDir::Files))
            if (!c.missing.contains(part)) {
                ASSERT_TRUE(QFile::copy(Path(part), dir + "/" + part));
            }
        const QString archive = QString(c.set) + ".zip";
        const QList<SplitFile>& files = sets[c.set];
        // No entry begins on the last part (its header would then be found
        // there by itself).
        ASSERT_FALSE(TestFiles::Read(dir + "/" + archive).startsWith("PK\x03\x04"));
        // The peer exits 2 here: which files it writes intact is all it
        // tells.
        Tool(dir, "7z", {"x", "-y", "-bd", "-bso0", "-bse0", "-opeer", archive});
        QStringList reachable;
        for (const SplitFile& file : files)
            if (TestFiles::Read(dir + "/peer/" + file.name) == TestFiles::Read(Path(QString(c.set) + "/" + file.name)))
                reachable << file.name;
        EXPECT_GE(reachable.size(), c.atLeast);

        const Result x = Zq(dir, {"x", "-f", archive, "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        for (const SplitFile& file : files) {
            const QString& name = file.name;
            if (reachable.contains(name)) {
                EXPECT_EQ(TestFiles::Read(dir + "/out/" + name), TestFiles::Read(Path(QString(c.set) + "/" + name)))
                    << qPrintable(name) << qPrintable(x.out);
            } else {
                EXPECT_FALSE(QFileInfo::exists(dir + "/out/" + name)) << qPrintable(name);
                EXPECT_TRUE(x.out.contains("\"" + name + "\": " + kDamaged + " (cannot open an archive part \""))
                    << qPrintable(name) << qPrintable(x.out);
            }
        }
        const QString lastLine = x.out.trimmed().split('\n').last();
        EXPECT_TRUE(lastLine.startsWith(kDamaged)) << qPrintable(x.out);
        for (const QString& part : c.missing)
            EXPECT_TRUE(lastLine.contains("cannot open an archive part \"" + part + "\"")) << qPrintable(x.out);

        const Result l = Zq(dir, {"l", "-f", archive});
        EXPECT_EQ(l.status, 5) << qPrintable(l.out);
        for (const SplitFile& file : files)
            EXPECT_TRUE(l.out.contains(file.name + " ")) << qPrintable(file.name) << qPrintable(l.out);
        for (const QString& part : c.missing)
            EXPECT_TRUE(l.out.contains("\"" + part + "\"")) << qPrintable(l.out);
    }
}

// The part where the directory starts is missing: the records on the last
// part are all there is of it. The entries whose bytes lie on the parts at
// hand are written whole, the others not, and the run names the part and
// is never complete.
TEST_F(ConsoleCliZipSplitSets, ASetWithoutThePartWhereItsDirectoryStartsWritesWhatItCan)
{
    const QList<SplitFile> files = DirectoryAcrossLastParts();
    MakeSet("across", "across", files);
    const QString dir = Path("without z08");
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const QString& part : QDir(m_dir).entryList({"across.z*"}, QDir::Files))
        if (part != "across.z08") {
            ASSERT_TRUE(QFile::copy(Path(part), dir + "/" + part));
        }
    const Result x = Zq(dir, {"x", "-f", "across.zip", "out"});
    EXPECT_EQ(x.status, 5) << qPrintable(x.out);
    EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
    EXPECT_TRUE(x.out.trimmed().split('\n').last().startsWith(kDamaged)) << qPrintable(x.out);
    EXPECT_TRUE(x.out.trimmed().split('\n').last().contains("cannot open an archive part \"across.z08\""))
        << qPrintable(x.out);
    // f7 is the one entry that the records left name and whose bytes are
    // all at hand; what else is written is written whole.
    EXPECT_EQ(TestFiles::Read(dir + "/out/" + files.at(6).name), TestFiles::Read(Path("across/" + files.at(6).name)));
    for (const SplitFile& file : files)
        if (QFileInfo::exists(dir + "/out/" + file.name)) {
            EXPECT_EQ(TestFiles::Read(dir + "/out/" + file.name), TestFiles::Read(Path("across/" + file.name)))
                << qPrintable(file.name);
        }
    EXPECT_FALSE(QFileInfo::exists(dir + "/out/" + files.at(7).name));
    EXPECT_FALSE(QFileInfo::exists(dir + "/out/" + files.at(8).name));
}

// The end record's comment length is damaged (its comment would run past
// the file's end), or its signature: the set reads as it does without that
// damage, whatever part is missing (one before the directory, the one
// where it starts) or none, as a one-file archive with that damage does;
// the run is never complete.
TEST_F(ConsoleCliZipSplitSets, ADamagedEndRecordReadsAsTheSetWithoutTheDamage)
{
    MakeSet("across", "across", DirectoryAcrossLastParts());
    MakeSet("two", "two", TwoParts());
    const struct
    {
        const char* set;
        const char* missing; // empty: every part at hand
        int at;              // byte of the end record damaged
    } cases[] = {
        {"across", "", 20},
        {"across", "across.z01", 20},
        {"across", "across.z04", 21},
        {"across", "across.z08", 20},
        {"across", "", 2},
        {"across", "across.z01", 2},
        {"across", "across.z08", 1},
        {"two", "two.z01", 2},
    };
    for (const auto& c : cases) {
        const QString what = QString("%1 without %2 byte %3").arg(c.set).arg(*c.missing ? c.missing : "none").arg(c.at);
        SCOPED_TRACE(qPrintable(what));
        const QString archive = QString(c.set) + ".zip";
        const QByteArray last = TestFiles::Read(Path(archive));
        const int end = last.lastIndexOf(QByteArray("PK\x05\x06", 4));
        ASSERT_EQ(end, last.size() - 22);
        // The same parts with and without the damage.
        QString dirs[2];
        Result x;
        for (const bool damaged : {false, true}) {
            const QString dir = Path(what + (damaged ? " damaged" : " sound"));
            dirs[damaged] = dir;
            ASSERT_TRUE(QDir().mkpath(dir));
            for (const QString& part : QDir(m_dir).entryList({QString(c.set) + ".z??"}, QDir::Files))
                if (part != c.missing && part != archive) {
                    ASSERT_TRUE(QFile::copy(Path(part), dir + "/" + part));
                }
            QByteArray bytes = last;
            if (damaged)
                bytes[end + c.at] = char(bytes.at(end + c.at) ^ 0x01);
            TestFiles::Write(dir + "/" + archive, bytes);
            x = Zq(dir, {"x", "-f", archive, "out"});
        }
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        const QMap<QString, QByteArray> written = Tree(dirs[1] + "/out");
        EXPECT_FALSE(written.isEmpty()) << qPrintable(x.out);
        EXPECT_TRUE(written == Tree(dirs[0] + "/out")) << qPrintable(x.out);
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            EXPECT_EQ(it.value(), TestFiles::Read(Path(QString(c.set) + "/" + it.key()))) << qPrintable(it.key());
        if (*c.missing) {
            EXPECT_TRUE(x.out.contains(QString("cannot open an archive part \"") + c.missing + "\"")) << qPrintable(x.out);
        }
    }
}

// The first part of a set is cut, and its last part holds more than 65535
// entries, which its end record counts modulo 65536 as a writer without
// Zip64 records does: the last part is read by itself, every entry on it
// listed, and the entry of the cut part named with it.
TEST_F(ConsoleCliZipSplitSets, ALastPartOfMoreThan65535EntriesIsReadAlone)
{
    const int count = 65537;
    // a.txt on the first part, cut inside its local header.
    TestFiles::Write(Path("big.z01"), (QByteArray("PK\x07\x08", 4) + StoredLocal("a.txt", "hello")).left(34));
    QByteArray part;
    QByteArray directory = StoredRecord("a.txt", "hello", 0, 4);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QString("e%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
        const QByteArray data(1, char('A' + i % 26));
        directory += StoredRecord(name, data, 1, quint32(part.size()));
        part += StoredLocal(name, data);
    }
    const quint32 directoryAt = quint32(part.size());
    part += directory;
    part += Fields({{0x06054b50, 4}, {1, 2}, {1, 2}, {count & 0xFFFF, 2}, {(count + 1) & 0xFFFF, 2},
                    {quint32(directory.size()), 4}, {directoryAt, 4}, {0, 2}});
    TestFiles::Write(Path("big.zip"), part);

    const Result l = Zq(m_dir, {"l", "-f", "big.zip"});
    EXPECT_EQ(l.status, 5) << qPrintable(l.out.left(2000));
    EXPECT_TRUE(l.out.contains("\"a.txt\": " + kDamaged + " (")) << qPrintable(l.out.right(2000));
    EXPECT_TRUE(l.out.contains("\"big.z01\"")) << qPrintable(l.out.right(2000));
    for (const char* name : {"e00000 ", "e32768 ", "e65535 ", "e65536 "})
        EXPECT_TRUE(l.out.contains(name)) << name << qPrintable(l.out.right(2000));
}
