// ZIP central records that contradict what lies in the archive. Records
// whose data is another entry's (several records at one local header, or
// one whose local header lies inside another entry's data) are written
// once: each other one is named and left out, and the run ends as damaged,
// never "Complete!" with the same data written many times. A central
// record whose CRC or sizes are damaged while its local header (or, for an
// entry with a data descriptor, that descriptor) fits the data costs no
// entry, nor does a disk number that puts it on another disk of a one-file
// archive: the data that checks out is written, the entry is named for its
// damaged record, and the run ends as damaged.
#include "cli/CliKit.h"

#include <QFile>
#include <QtEndian>

#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

using namespace cli;

namespace zip_records
{
const int kCentralSize = 46;
const int kCentralCrc = 16;
const int kCentralPacked = 20;
const int kCentralSizeField = 24;
const int kCentralDisk = 34;
const int kCentralOffset = 42;
const int kLocalCrc = 14;

// Where the central records and the end record start.
QList<int> CentralRecords(const QByteArray& zip)
{
    QList<int> at;
    for (int i = zip.indexOf("PK\x01\x02"); i >= 0; i = zip.indexOf("PK\x01\x02", i + 4))
        at << i;
    return at;
}

void PutLe32(QByteArray& bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data() + at));
}

void PutLe16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian<quint16>(value, reinterpret_cast<uchar*>(bytes.data() + at));
}

quint32 Le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

// `zip` with `extra` central records (whole records, names included) added
// after its own, the end record counting them.
QByteArray WithRecords(const QByteArray& zip, const QByteArray& extra, int count)
{
    const int end = zip.lastIndexOf("PK\x05\x06");
    QByteArray out = zip.left(end) + extra + zip.mid(end);
    const int e = end + extra.size();
    const quint16 stored = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(out.constData() + e + 10));
    const quint16 entries = quint16(stored + count);
    PutLe16(out, e + 8, entries);
    PutLe16(out, e + 10, entries);
    PutLe32(out, e + 12, Le32(out, e + 12) + quint32(extra.size()));
    return out;
}

// A copy of the central record at `at` (with a name of the same length)
// under `name`, pointing at `offset`.
QByteArray RecordCopy(const QByteArray& zip, int at, const QByteArray& name, quint32 offset)
{
    const int nameLength = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(zip.constData() + at + 28));
    QByteArray record = zip.mid(at, kCentralSize + nameLength);
    record.replace(kCentralSize, nameLength, name);
    PutLe16(record, 28, quint16(name.size()));
    PutLe32(record, kCentralOffset, offset);
    return record;
}

struct RecordsRow
{
    QString label;
    QByteArray zip;
    QMap<QString, QByteArray> written;  // what must come out, whole
    QMap<QString, QString> named;       // entry -> what its line says after the damage text
};

class ConsoleCliZipRecords : public ConsoleCli
{
};

TEST_F(ConsoleCliZipRecords, EntriesWhoseDataIsAnothersAreWrittenOnceAndDamagedRecordsCostNoEntry)
{
    const QByteArray big = Noise(64 * 1024, 5);
    QList<RecordsRow> rows;

    // Twenty central records at the local header of "a000", and an entry
    // whose central record names it otherwise than its local header.
    {
        QByteArray zip = CZipFixtureWriter::Build(
            {CZipFixtureWriter::Entry("a000", big), CZipFixtureWriter::Entry("c.txt", "other\n")});
        zip.replace(CentralRecords(zip).at(1) + kCentralSize, 5, "d.txt");
        QByteArray extra;
        for (int i = 1; i < 20; ++i)
            extra += RecordCopy(zip, CentralRecords(zip).first(),
                                QByteArray("a0") + QByteArray::number(i).rightJustified(2, '0'), 0);
        RecordsRow row{"twenty records at one local header", WithRecords(zip, extra, 19),
                       {{"a000", big}, {"d.txt", "other\n"}}, {{"d.txt", "(its local header names it \"c.txt\")"}}};
        for (int i = 1; i < 20; ++i)
            row.named.insert("a0" + QString::number(i).rightJustified(2, '0'), "(its data overlaps that of \"a000\")");
        rows << row;
    }
    // Two records at a local header that names neither: the first is
    // written and named for its name, the other left out.
    {
        const QByteArray zip = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("zzzz", big)});
        QByteArray renamed = zip;
        const int record = CentralRecords(zip).first();
        renamed.replace(record + kCentralSize, 4, "b000");
        const QByteArray two = WithRecords(renamed, RecordCopy(renamed, record, "b001", 0), 1);
        rows << RecordsRow{"two records at a local header that names neither", two, {{"b000", big}},
                           {{"b000", "(its local header names it \"zzzz\")"},
                            {"b001", "(its data overlaps that of \"b000\")"}}};
    }
    // A record whose local header lies inside the data of "outer".
    {
        const QByteArray inner = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("inner", big)});
        const int innerRecord = CentralRecords(inner).first();
        const QByteArray innerLocal = inner.left(innerRecord);
        const QByteArray zip = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("outer", innerLocal)});
        const quint32 outerData = quint32(30 + 5);
        rows << RecordsRow{"a local header inside another entry's data",
                    WithRecords(zip, RecordCopy(inner, innerRecord, "inner", outerData), 1), {{"outer", innerLocal}},
                    {{"inner", "(its data overlaps that of \"outer\")"}}};
    }
    // Three sound entries; one field of f2's central record damaged.
    const QMap<QString, QByteArray> three = {{"f1", Noise(3000, 1)}, {"f2", Noise(4000, 2)}, {"f3", Noise(5000, 3)}};
    const QByteArray sound = CZipFixtureWriter::Build(
        {CZipFixtureWriter::Entry("f1", three["f1"]), CZipFixtureWriter::Entry("f2", three["f2"]),
         CZipFixtureWriter::Entry("f3", three["f3"])});
    const int f2 = CentralRecords(sound).at(1);
    const QMap<QString, QString> f2Named = {{"f2", "(damaged headers)"}};
    // The high byte of the packed size makes the directory one that the
    // first reader does not follow: the second reader mends it alike.
    for (const auto& field : QList<QPair<QString, int>>{{"CRC", kCentralCrc}, {"packed size", kCentralPacked},
                                                          {"size", kCentralSizeField},
                                                          {"packed size's high byte", kCentralPacked + 3},
                                                          {"disk number", kCentralDisk}}) {
        QByteArray bytes = sound;
        bytes[f2 + field.second] = char(bytes.at(f2 + field.second) ^ 0xff);
        rows << RecordsRow{"central " + field.first + " of f2 damaged", bytes, three, f2Named};
    }
    // The same for entries whose sizes follow their data in a descriptor:
    // the descriptor before the next header gives them, and the entries
    // after f2 are not taken for data inside it.
    {
        QList<CZipFixtureEntry> described;
        for (const QString& name : three.keys()) {
            described << CZipFixtureWriter::Entry(name.toUtf8(), three[name]);
            described.last().descriptor = true;
        }
        const QByteArray streamed = CZipFixtureWriter::Build(described);
        const int record = CentralRecords(streamed).at(1);
        for (const int field : {kCentralPacked, kCentralPacked + 3}) {
            QByteArray bytes = streamed;
            bytes[record + field] = char(bytes.at(record + field) ^ 0xff);
            rows << RecordsRow{QString("central packed size of f2 damaged (byte %1), with descriptors").arg(field),
                               bytes, three, f2Named};
        }
    }
    // The local header's CRC damaged: f2's data confirms the central one,
    // so f2 is written whole and named for its damaged header.
    {
        QByteArray bytes = sound;
        const int local = int(Le32(sound, f2 + kCentralOffset));
        bytes[local + kLocalCrc] = char(bytes.at(local + kLocalCrc) ^ 0x01);
        rows << RecordsRow{"local CRC of f2 damaged", bytes, three, {{"f2", "(damaged headers)"}}};
    }

    int n = 0;
    for (const RecordsRow& row : rows) {
        SCOPED_TRACE(qPrintable(row.label));
        const QString archive = QString("r%1.zip").arg(++n);
        TestFiles::Write(Path(archive), row.zip);
        const QString out = Path(QString("out%1").arg(n));
        const Result x = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(kDamaged)) << qPrintable(x.out);
        EXPECT_EQ(Tree(out), row.written) << qPrintable(x.out);
        for (auto it = row.named.constBegin(); it != row.named.constEnd(); ++it)
            EXPECT_TRUE(x.out.contains("\"" + it.key() + "\": " + kDamaged + " " + it.value()))
                << qPrintable(it.key() + "\n" + x.out);
        // Nothing else is named: the entries written are no failures.
        EXPECT_EQ(x.out.count("\": "), row.named.size()) << qPrintable(x.out);
        // The listing names an entry whose data is another's by that
        // other entry, as the extraction does.
        const Result l = Zq(m_dir, {"l", archive});
        for (auto it = row.named.constBegin(); it != row.named.constEnd(); ++it)
            if (it.value().contains("overlaps")) {
                EXPECT_TRUE(l.out.contains("\"" + it.key() + "\": " + kDamaged + " " + it.value()))
                    << qPrintable(it.key() + "\n" + l.out);
            }
    }
}
// Entries of a method that opening does not decode (bzip2): a central
// record whose CRC alone is damaged is read with its local header's CRC,
// which the data checks against as it is read, so the entry is written
// whole and named, whether the plug-in reads the archive or leaves it to
// the ZIP reader (here for the first record's packed size, whose high byte
// makes a directory the plug-in does not follow).
TEST_F(ConsoleCliZipRecords, ABzip2EntryWhoseRecordCrcAloneIsDamagedIsWrittenAndNamedByEitherReader)
{
    QMap<QString, QByteArray> files;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QString("f%1.txt").arg(i);
        QByteArray text;
        for (int line = 0; line < 300; ++line)
            text += "line " + QByteArray::number(line * (i + 3)) + " of " + name.toUtf8() + "\n";
        files.insert(name, text);
        Write(Path("bz/" + name), text);
    }
    ASSERT_TRUE(Tool(Path("bz"), "zip", {"-q", "-Z", "bzip2", "../bz.zip", "f1.txt", "f2.txt", "f3.txt"}));
    const QByteArray sound = TestFiles::Read(Path("bz.zip"));
    ASSERT_EQ(CentralRecords(sound).size(), 3);
    const struct
    {
        const char* label;
        QList<int> flipped;  // bytes of the archive
        QStringList named;   // each "(damaged headers)"
    } rows[] = {
        {"the plug-in reads it", {CentralRecords(sound).at(1) + kCentralCrc}, {"f2.txt"}},
        {"the ZIP reader reads it",
         {CentralRecords(sound).at(1) + kCentralCrc, CentralRecords(sound).at(0) + kCentralPacked + 3},
         {"f1.txt", "f2.txt"}},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        QByteArray bytes = sound;
        for (int at : row.flipped)
            bytes[at] = char(bytes.at(at) ^ 0xff);
        const QString archive = QString("bz%1.zip").arg(++n);
        TestFiles::Write(Path(archive), bytes);
        const QString out = Path(QString("bzout%1").arg(n));
        const Result x = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_EQ(Tree(out), files) << qPrintable(x.out);
        for (const QString& entry : row.named)
            EXPECT_TRUE(x.out.contains("\"" + entry + "\": " + kDamaged + " (damaged headers)"))
                << qPrintable(entry + "\n" + x.out);
        EXPECT_EQ(x.out.count("\": "), row.named.size()) << qPrintable(x.out);
    }
}

// Archives of the fuzz corpora, damaged in several headers at once, whose
// readings are to stay: an intact stored entry whose local CRC (and time)
// alone are damaged, while the next record leads where no header lies, is
// written; sizes are listed from the records, not from local headers that
// are no entry's own or give sizes the data cannot hold; an entry whose
// local header gives another name is named with it.
TEST_F(ConsoleCliZipRecords, CorpusArchivesDamagedInSeveralHeadersKeepTheirReading)
{
    const QString folded = QString::fromUtf8("\xc2\xbb\xc3\xa1\xc2\xbb\xc2\xac\xc3\xa1/\xce\xa3\xc3\xa1\xe2\x8c\x90\xc2\xbd.txt");
    const QString intact = QString::fromUtf8("\xc3\x85\xce\xb1\xc2\xbf\xc3\xb3\xc3\x91\xce\x93.txt");
    const QString cafe = QString::fromUtf8("caf\xce\x98.txt");
    const QString ownName = " (its local header names it \"";
    const struct
    {
        const char* file;  // under the corpora's folder
        const char* command;
        QMap<QString, QString> sizes;  // entry -> size listed
        QStringList lines;             // lines the output holds
        QMap<QString, int> written;    // x: entry -> its size written (all that is written)
    } rows[] = {
        {"backends_fuzz_sevenzip_open/9a0a4578e85a758b319ab79f0736981c081330f4", "x", {},
         {"\"" + folded + "\": " + kDamaged + " (damaged headers)"}, {{intact, 10}}},
        {"backends_fuzz_sevenzip_open/be51aed0df1183587547efcb680a335eb96ae328", "x", {},
         {"\"" + folded + "\": " + kDamaged + " (damaged headers)"}, {{intact, 10}}},
        {"backends_fuzz_zip_entry/c0980174d16f956fe188f1767abc81ad16b7023e", "l",
         {{"a.txt", "100 bytes"}, {"sub/b.bin", "2.93 KB"}}, {}, {}},
        {"backends_fuzz_zip_entry/fbec1b07161570aea149258e9a10d26014623ec0", "l", {{cafe, "266 bytes"}}, {}, {}},
        {"backends_fuzz_zip_entry/25335b3b9d8b321e0b786eba4bfed52a31c22c82", "l", {},
         {"\"" + cafe + "\": " + kDamaged + ownName}, {}},
        {"backends_fuzz_zip_entry/a76d47d20e5cdc3856e72030d432cc92e2596eb2", "l", {},
         {"\"" + cafe + "\": " + kDamaged + ownName}, {}},
        {"backends_fuzz_zip_central_dir/e3df5fa61f571fe0fd68e3081cedb86dad69e926", "l", {{"a.txt", "100 bytes"}},
         {"\"a.txt\": " + kDamaged + ownName}, {}},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString archive = QString("corpus%1.zip").arg(++n);
        ASSERT_TRUE(QFile::copy(QString(ZQ_TEST_DATA_DIR) + "/fuzz/" + row.file, Path(archive)));
        const QString out = Path(QString("corpusout%1").arg(n));
        const Result r = Zq(m_dir, QString(row.command) == "x" ? QStringList{"x", "-f", archive, out}
                                                               : QStringList{"l", archive});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        for (const QString& line : row.lines)
            EXPECT_TRUE(r.out.contains(line)) << qPrintable(line + "\n" + r.out);
        QMap<QString, QString> listed;
        for (const QString& line : r.out.split('\n'))
            if (row.sizes.contains(line.section('|', 0, 0).trimmed()))
                listed.insert(line.section('|', 0, 0).trimmed(), line.section('|', 1, 1).trimmed());
        EXPECT_EQ(listed, row.sizes) << qPrintable(r.out);
        if (QString(row.command) == "x") {
            QMap<QString, int> written;
            const QMap<QString, QByteArray> tree = FilesBelow(out);
            for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
                written.insert(it.key(), it.value().size());
            EXPECT_EQ(written, row.written) << qPrintable(r.out);
            EXPECT_EQ(r.out.count("\": "), row.lines.size()) << qPrintable(r.out);
        }
    }
}
} // namespace zip_records
