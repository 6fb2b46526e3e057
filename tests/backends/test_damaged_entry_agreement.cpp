// Entry by entry, opening an archive (the listing's notice of damaged
// entries), its test and its extraction agree on what is damaged: each
// damaged entry that opening can know without decoding data (a header, a
// record, a cut) is named by opening with the reason the extraction gives,
// the extraction names it too, and the test names what the extraction
// names. One table over the formats and readers whose opening knew the
// archive damaged but not which entry.
#include <gtest/gtest.h>

#include <QMap>
#include <QObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include "backends/zip/UnarcZIP.h"
#include "engine/UnarcMan.h"
#include "foundation/ResultCodes.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/WorkerRunner.h"
#include "support/ZipTestKit.h"

namespace {

const QStringList kFiles = {"one.txt", "two.txt", "three.txt"};

QByteArray Content(int i)
{
    QByteArray text;
    for (int line = 0; line < 60 + 20 * i; ++line)
        text += "line " + QByteArray::number(line * (i + 7)) + " of file " + QByteArray::number(i) + "\n";
    return text;
}

int Nth(const QByteArray& bytes, const QByteArray& signature, int n)
{
    int at = -1;
    for (int i = 0; i <= n; ++i)
        at = bytes.indexOf(signature, at + 1);
    return at;
}

quint32 Le(const QByteArray& b, int at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uchar(b.at(at + i));
    return value;
}

void Flip(QByteArray& b, int at)
{
    ASSERT_GE(at, 0);
    ASSERT_LT(at, b.size());
    b[at] = char(b.at(at) ^ 0x5A);
}

// The start of an lzh (level 0 or 2) entry's header whose data is `data`.
int LzhHeaderOf(const QByteArray& b, const QByteArray& data)
{
    int at = 0;
    while (at + 26 <= b.size() && b.at(at) != 0) {
        const int header = b.at(at + 20) == 0 ? uchar(b.at(at)) + 2 : int(Le(b, at, 2));
        const int packed = int(Le(b, at + 7, 4));
        if (b.mid(at + header, packed) == data)
            return at;
        at += header + packed;
    }
    return -1;
}

// The size that ends the chain of extension headers of the level-2 lzh
// header at `at` (0, in the header's last two bytes) made 1.
void LastExtensionSize(QByteArray& b, int at)
{
    ASSERT_GE(at, 0);
    b[at + int(Le(b, at, 2)) - 2] = 1;
}

enum class Reader { Picked, Zip };

struct Case
{
    const char* what;
    const char* file;                        // made from kFiles in the folder
    const char* command;                     // makes it there
    std::function<void(QByteArray&)> damage; // of the file's bytes
    Reader reader;
    QString named;  // the entry opening names (with its reason)
};

const Case kCases[] = {
    // A cut inside the last entry of an archive whose entries carry data
    // descriptors: the walk of its local headers keeps the listing and
    // cannot finish that entry.
    {"zip with descriptors cut inside an entry", "cut.zip", "zip -q - one.txt two.txt three.txt | cat > cut.zip",
     [](QByteArray& b) { b.truncate(Nth(b, "PK\x03\x04", 2) + 30 + 9 + 40); }, Reader::Picked,
     "three.txt (unexpected end of archive)"},
    // A central record's CRC damaged while its local header and data agree.
    {"zip central record CRC", "crc.zip", "zip -q -0 crc.zip one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, Nth(b, "PK\x01\x02", 1) + 16); }, Reader::Picked, "two.txt (damaged headers)"},
    {"zip central record CRC, ZIP reader", "crc.zip", "zip -q -0 crc.zip one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, Nth(b, "PK\x01\x02", 1) + 16); }, Reader::Zip, "two.txt (damaged headers)"},
    // A folder's local header whose name lost its closing slash (its name
    // length one short): the two copies give two names, and the folder is
    // named with its local one as a file would be.
    {"zip folder's local name length, ZIP reader", "folder.zip",
     "mkdir -p d && zip -q -0 folder.zip d one.txt two.txt three.txt",
     [](QByteArray& b) { b[Nth(b, "PK\x03\x04", 0) + 26] = 1; }, Reader::Zip, "d (its local header names it \"d\")"},
    // A Zip64 record whose local header offset leads past the end: the
    // plug-in finds the headers damaged and the ZIP reader reads the
    // archive, where the entry has no local header.
    {"zip64 central record offset", "offset.zip", "zip -q -0 -fz offset.zip one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, Nth(b, "PK\x01\x02", 0) + 44); }, Reader::Picked, "one.txt (damaged headers)"},
    // A Zip64 local header whose extra field's first block length is
    // damaged: its sizes cannot be read, and opening names the entry that
    // its reading fails.
    {"zip64 local header extra block length", "extra64.zip", "zip -q -0 -fz extra64.zip one.txt two.txt three.txt",
     [](QByteArray& b) {
         const int at = Nth(b, "PK\x03\x04", 1);
         ASSERT_GE(at, 0);
         b[at + 30 + int(Le(b, at + 26, 2)) + 2] = char(b.at(at + 30 + int(Le(b, at + 26, 2)) + 2) ^ 31);
     },
     Reader::Picked, "two.txt (damaged headers)"},
    // A zip that lost bytes at its front: the first entry's data is not in
    // the file.
    {"zip cut at its front", "front.zip", "zip -q -0 front.zip one.txt two.txt three.txt",
     [](QByteArray& b) { b.remove(0, 40); }, Reader::Picked, "one.txt (its data is not in the archive)"},
    // A local header whose extra field runs into the next entry.
    {"zip local header extra length", "extra.zip", "zip -q -0 extra.zip one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, Nth(b, "PK\x03\x04", 1) + 29); }, Reader::Picked, "two.txt (damaged headers)"},
    // A central record whose Unix mode, alone damaged, calls the entry a
    // folder while it holds data: a folder made for it would drop the data.
    {"zip central record mode of a folder", "mode.zip", "zip -q -0 mode.zip one.txt two.txt three.txt",
     [](QByteArray& b) {
         const int at = Nth(b, "PK\x01\x02", 1) + 38;
         ASSERT_GE(at, 38);
         b[at + 2] = char(0xED);
         b[at + 3] = char(0x41);
     },
     Reader::Picked, "two.txt (damaged headers)"},
    // An lzh header that fails its own CRC (its time damaged).
    {"lzh header CRC", "h.lzh", "jlha az2q h.lzh one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, LzhHeaderOf(b, Content(1)) + 15); }, Reader::Picked, "two.txt (damaged headers)"},
    // A stored entry's packed size that fails its header's CRC: the entry
    // after it is still found, where the damaged size leads into its data.
    {"lzh header packed size", "p.lzh", "jlha az2q p.lzh one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, LzhHeaderOf(b, Content(1)) + 8); }, Reader::Picked, "two.txt (damaged headers)"},
    {"lzh level 0 header packed size", "p0.lzh", "jlha az0q p0.lzh one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, LzhHeaderOf(b, Content(1)) + 8); }, Reader::Picked, "two.txt (damaged headers)"},
    // An empty file's packed size (0) made 1: it leads to the zero high
    // byte of the next header's size, which passes for the archive's end,
    // while the original size leads to that sound header.
    {"lzh empty file's packed size", "z.lzh", "touch empty && jlha az2q z.lzh empty one.txt two.txt three.txt",
     [](QByteArray& b) { b[7] = char(b.at(7) ^ 1); }, Reader::Picked, "empty (damaged headers)"},
    // A size in an lzh header's chain of extension headers (the last one,
    // which ends the chain): the header fails its CRC, and is read as far
    // as its chain holds, the entries after it still found. In the first
    // header, the plug-in opens no archive at all without the mend.
    {"lzh extension header size", "e.lzh", "jlha az2q e.lzh one.txt two.txt three.txt",
     [](QByteArray& b) { LastExtensionSize(b, LzhHeaderOf(b, Content(1))); }, Reader::Picked,
     "two.txt (damaged headers)"},
    {"lzh first header's extension header size", "f.lzh", "jlha az2q f.lzh one.txt two.txt three.txt",
     [](QByteArray& b) { LastExtensionSize(b, LzhHeaderOf(b, Content(0))); }, Reader::Picked,
     "one.txt (damaged headers)"},
    // The header's own size one short, its chain of extension headers
    // right: the archive goes on where the chain ends.
    {"lzh header size", "s.lzh", "jlha az2q s.lzh one.txt two.txt three.txt",
     [](QByteArray& b) {
         const int at = LzhHeaderOf(b, Content(1));
         ASSERT_GE(at, 0);
         b[at] = char(b.at(at) - 1);
     },
     Reader::Picked, "two.txt (damaged headers)"},
    // A byte in the spaces that pad an ar member's name: no part of its
    // name.
    {"ar member name padding", "n.deb", "ar rc n.deb one.txt two.txt three.txt",
     [](QByteArray& b) { Flip(b, b.indexOf("two.txt/") + 10); }, Reader::Picked, "two.txt (damaged headers)"},
    // An ar archive (a package is one) cut inside its last member's data.
    {"ar cut inside a member", "p.deb", "ar rc p.deb one.txt two.txt three.txt",
     [](QByteArray& b) { b.truncate(b.indexOf(Content(2)) + 100); }, Reader::Picked,
     "three.txt (unexpected end of archive)"},
};

class DamagedEntryAgreement : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ProgramReaders::Install());
    }
    static void TearDownTestSuite() { ProgramReaders::Clear(); }

    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_Tmp.isValid());
        for (int i = 0; i < kFiles.size(); ++i)
            TestFiles::Write(m_Tmp.path() + "/src/" + kFiles.at(i), Content(i));
    }

    QTemporaryDir m_Tmp;
};

// Entry -> reason.
using Named = QMap<QString, QString>;

QString Show(const Named& named)
{
    QStringList out;
    for (auto it = named.constBegin(); it != named.constEnd(); ++it)
        out << it.key() + " (" + it.value() + ")";
    return out.join(", ");
}

} // namespace

TEST_P(DamagedEntryAgreement, OpeningNamesTheDamagedEntryTheTestAndTheExtractionName)
{
    const Case& c = kCases[GetParam()];
    SCOPED_TRACE(c.what);
    const ZipTestKit::CToolResult made = ZipTestKit::RunTool("sh", {"-c", c.command}, m_Tmp.path() + "/src");
    ASSERT_EQ(0, made.exitCode) << made.output.constData();
    QByteArray bytes = TestFiles::Read(m_Tmp.path() + "/src/" + c.file);
    ASSERT_FALSE(bytes.isEmpty());
    c.damage(bytes);
    const QString path = m_Tmp.path() + "/" + c.file;
    TestFiles::Write(path, bytes);

    const auto open = [&](IUnarcPtr& reader) {
        if (c.reader == Reader::Zip) {
            reader = IUnarcPtr(new CUnarcZIP);
            return reader->OpenArc(path) != 0 ? -1 : reader->GenerateAFS();
        }
        return CUnarcMan::instance().TryOpen(reader, path, nullptr, QString(), true);
    };

    // Opening, as the window and the listing do, then the test.
    IUnarcPtr reader;
    ASSERT_EQ(0, open(reader));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->FoundDamage());
    Named opened;
    for (const CAskFileInfo& entry : reader->DamagedEntries())
        opened.insert(entry.LeftOutName(), entry.reason);
    QList<IUnarc::CTestFailure> failures;
    EXPECT_NE(0, RunOnWorker(reader->m_Emiter, [&reader, &failures]() { return reader->TestAll(&failures); }));
    Named tested;
    for (const IUnarc::CTestFailure& failure : failures)
        tested.insert(failure.entry, failure.reason);
    reader->CloseArc();
    reader.reset();

    // The extraction.
    IUnarcPtr extractor;
    ASSERT_EQ(0, open(extractor));
    const QString out = m_Tmp.path() + "/out";
    Named extracted;
    {
        CExtractWorker worker(extractor, out, nullptr);
        QObject context;
        QObject::connect(extractor->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                         [&extracted, &out](CAskFileInfo item, int) {
                             QString name = item.LeftOutName();
                             if (name.startsWith(out + "/"))
                                 name = name.mid(out.size() + 1);
                             extracted.insert(name, item.reason);
                         });
        RunWorkerThread(worker, CFMD_SKIP, CeilingMs(120000));
    }
    extractor->CloseArc();

    EXPECT_EQ(c.named.toStdString(), Show(opened).toStdString());
    const QString entry = c.named.section(" (", 0, 0);
    EXPECT_TRUE(extracted.contains(entry)) << qPrintable(Show(extracted));
    EXPECT_EQ(QStringList(extracted.keys()).join(", ").toStdString(), QStringList(tested.keys()).join(", ").toStdString())
        << "test: " << qPrintable(Show(tested)) << "; extraction: " << qPrintable(Show(extracted));
    // What the damage did not reach is written whole.
    const QMap<QString, QByteArray> tree = ZipTestKit::Tree(out);
    for (int i = 0; i < kFiles.size(); ++i)
        if (kFiles.at(i) != entry) {
            EXPECT_EQ(Content(i), tree.value(kFiles.at(i))) << qPrintable(kFiles.at(i));
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedEntryAgreement, ::testing::Range(0, int(sizeof(kCases) / sizeof(kCases[0]))));
