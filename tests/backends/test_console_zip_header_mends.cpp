// ZIP archives with one damaged header field whose entry's own data still
// tells which copy of the field is right: every entry is written whole by
// the reader the program picks and by the ZIP reader alone, the run ends
// as damaged, and the test finds the same. Where the data confirms neither
// copy, the entry is named and nothing unchecked is written.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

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
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

namespace {

const QStringList kFiles = {"one.txt", "two.txt", "three.txt"};

QByteArray Content(int i)
{
    QByteArray text;
    for (int line = 0; line < 40 + 10 * i; ++line)
        text += "line " + QByteArray::number(line * (i + 3)) + " of file " + QByteArray::number(i) + "\n";
    return text;
}

// The n-th (from 0) occurrence of a signature.
int Nth(const QByteArray& bytes, const char* signature, int n)
{
    int at = -1;
    for (int i = 0; i <= n; ++i)
        at = bytes.indexOf(QByteArray(signature, 4), at + 1);
    return at;
}

int Central(const QByteArray& b, int n)
{
    return Nth(b, "PK\x01\x02", n);
}

int Local(const QByteArray& b, int n)
{
    return Nth(b, "PK\x03\x04", n);
}

void Flip(QByteArray& b, int at)
{
    ASSERT_GE(at, 0);
    b[at] = char(b.at(at) ^ 0xFF);
}

// Takes out the last entry's descriptor and what follows it but the last
// `kept` bytes (the end record and a little of the directory before it).
void LoseLastDescriptorOn(QByteArray& b, int kept)
{
    const int descriptor = b.lastIndexOf("PK\x07\x08", Central(b, 0));
    ASSERT_GT(descriptor, 0);
    ASSERT_GT(b.size() - kept, descriptor);
    b.remove(descriptor, b.size() - kept - descriptor);
}

// Zeroes `length` bytes at `at` of the last record of `signature`, and
// puts the archive behind other bytes (a program that unpacks it, say),
// which its offsets leave out.
void ZeroBehindOtherBytes(QByteArray& b, const char* signature, int at, int length)
{
    b.replace(b.lastIndexOf(QByteArray(signature, 4)) + at, length, QByteArray(length, '\0'));
    b.prepend(QByteArray("#!/bin/sh\nexit 1\n") + QByteArray(1000, '\n'));
}

// Zip64Descriptors: a Zip64 field in every local header, so descriptors of
// 64-bit sizes, as a writer streaming to a pipe writes them when told to.
enum class Form { Stored, Deflated, Bzip2, Descriptors, Zip64, Encrypted, Aes, Zip64Descriptors };

const char kPassword[] = "mend";

struct MendCase
{
    const char* what;
    Form form;
    std::function<void(QByteArray&)> damage;
};

const MendCase kCases[] = {
    {"central record flags", Form::Stored, [](QByteArray& b) { Flip(b, Central(b, 1) + 8); }},
    {"central record method", Form::Deflated, [](QByteArray& b) { Flip(b, Central(b, 1) + 10); }},
    {"central record CRC beside a descriptor", Form::Descriptors, [](QByteArray& b) { Flip(b, Central(b, 1) + 16); }},
    // Data of a method not decoded while opening confirms neither copy: it
    // is checked against its own local header's CRC as it is read.
    {"central record CRC of a bzip2 entry", Form::Bzip2, [](QByteArray& b) { Flip(b, Central(b, 1) + 16); }},
    {"central record packed size beside a descriptor", Form::Descriptors,
     [](QByteArray& b) { Flip(b, Central(b, 2) + 21); }},
    {"the directory's first signature", Form::Descriptors, [](QByteArray& b) { Flip(b, Central(b, 0) + 1); }},
    {"end record disk number", Form::Stored, [](QByteArray& b) { Flip(b, b.lastIndexOf("PK\x05\x06") + 4); }},
    {"end record directory offset", Form::Deflated, [](QByteArray& b) { Flip(b, b.lastIndexOf("PK\x05\x06") + 16); }},
    // The end record's signature, and a local header's CRC that only the
    // directory, found again, corrects.
    {"end record signature, and a local header's CRC", Form::Stored, [](QByteArray& b) {
         Flip(b, b.lastIndexOf("PK\x05\x06") + 1);
         Flip(b, Local(b, 1) + 15);
     }},
    {"end record signature after a Zip64 locator, and a local header's CRC", Form::Zip64, [](QByteArray& b) {
         Flip(b, b.lastIndexOf("PK\x05\x06") + 1);
         Flip(b, Local(b, 1) + 15);
     }},
    // The end record's count of entries on its disk, which the headers
    // found and its count of all entries outvote, and a local header's
    // name: the directory still names the entry.
    {"end record count of entries on the disk, and a local name", Form::Deflated, [](QByteArray& b) {
         Flip(b, b.lastIndexOf("PK\x05\x06") + 9);
         Flip(b, Local(b, 1) + 31);
     }},
    // The end record lies right after the directory: counts, size and
    // offset zeroed, alone or together, are read as the directory that ends
    // there says.
    {"end record count of entries zeroed", Form::Deflated,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 10, 2, QByteArray(2, '\0')); }},
    {"end record both counts of entries zeroed", Form::Stored,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 8, 4, QByteArray(4, '\0')); }},
    {"end record directory size zeroed", Form::Deflated,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 12, 4, QByteArray(4, '\0')); }},
    {"end record directory offset zeroed", Form::Stored,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 16, 4, QByteArray(4, '\0')); }},
    {"end record counts, directory size and offset zeroed", Form::Deflated,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 8, 12, QByteArray(12, '\0')); }},
    {"end record count, directory size and offset zeroed, entries encrypted", Form::Encrypted,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x05\x06") + 10, 10, QByteArray(10, '\0')); }},
    {"Zip64 end record directory size and offset zeroed", Form::Zip64,
     [](QByteArray& b) { b.replace(b.lastIndexOf("PK\x06\x06") + 40, 16, QByteArray(16, '\0')); }},
    // Behind other bytes (a program that unpacks the archive), whose
    // offsets the records and the end record leave out: the entries lie
    // as far past where their records say as the directory found lies
    // past where the archive's own offsets would put it.
    {"bytes before the archive, end record directory size zeroed", Form::Deflated,
     [](QByteArray& b) { ZeroBehindOtherBytes(b, "PK\x05\x06", 12, 4); }},
    {"bytes before the archive, end record directory size and offset zeroed", Form::Stored,
     [](QByteArray& b) { ZeroBehindOtherBytes(b, "PK\x05\x06", 12, 8); }},
    {"bytes before the archive, end record counts, directory size and offset zeroed", Form::Encrypted,
     [](QByteArray& b) { ZeroBehindOtherBytes(b, "PK\x05\x06", 8, 12); }},
    {"bytes before the archive, Zip64 end record directory size and offset zeroed", Form::Zip64,
     [](QByteArray& b) { ZeroBehindOtherBytes(b, "PK\x06\x06", 40, 16); }},
    // The second header names the first entry's local header: the second
    // entry's own, right after the first one's data, is where no header
    // points.
    {"headers sharing a local header", Form::Stored,
     [](QByteArray& b) { b.replace(Central(b, 1) + 42, 4, b.mid(Central(b, 0) + 42, 4)); }},
    // A name never holds a NUL byte: a record's name zeroed in part is
    // damaged, and its local header, whose data checks, gives the name.
    {"central record name zeroed in part", Form::Deflated,
     [](QByteArray& b) { b.replace(Central(b, 1) + 46 + 2, 5, QByteArray(5, '\0')); }},
    {"central record name zeroed in part beside a descriptor", Form::Descriptors,
     [](QByteArray& b) { b.replace(Central(b, 2) + 46 + 1, 8, QByteArray(8, '\0')); }},
    // A record whose offset and name are both zeroed shares the first
    // entry's local header: its own is the one no record points at, here
    // after the second entry's data.
    {"headers sharing a local header, the last one's name zeroed", Form::Stored,
     [](QByteArray& b) { b.replace(Central(b, 2) + 42, 4 + 9, QByteArray(4 + 9, '\0')); }},
    {"headers sharing a local header, a Zip64 one's name zeroed", Form::Zip64,
     [](QByteArray& b) { b.replace(Central(b, 1) + 42, 4 + 7, QByteArray(4 + 7, '\0')); }},
    {"central record disk of a Zip64 entry", Form::Zip64, [](QByteArray& b) { Flip(b, Central(b, 1) + 34); }},
    {"central record packed size of a Zip64 entry", Form::Zip64, [](QByteArray& b) { Flip(b, Central(b, 0) + 23); }},
    // One damaged byte of an extra field hides a Zip64 block: a block's
    // length that no longer chains the blocks, or the block's id.
    {"extra block length in a Zip64 record", Form::Zip64,
     [](QByteArray& b) { Flip(b, Central(b, 1) + 46 + int(kFiles.at(1).size()) + 2); }},
    // The length of a record's last extra block (after a 9-byte time
    // block), which a reader that checks the blocks refuses, and the first
    // local header's unpacked size, which has the plug-in leave the
    // archive to such a reader.
    {"extra block length in a record, and a local header's unpacked size", Form::Stored, [](QByteArray& b) {
         Flip(b, Central(b, 1) + 46 + int(kFiles.at(1).size()) + 9 + 2);
         Flip(b, Local(b, 0) + 24);
     }},
    {"Zip64 block id in a record", Form::Zip64, [](QByteArray& b) {
         const int extra = Central(b, 1) + 46 + int(kFiles.at(1).size());
         Flip(b, b.indexOf(QByteArray("\x01\x00\x08\x00", 4), extra) + 1);
     }},
    {"extra block length in a Zip64 local header", Form::Zip64,
     [](QByteArray& b) { Flip(b, Local(b, 1) + 30 + int(kFiles.at(1).size()) + 3); }},
    // A Zip64 record's extra length: the record no longer ends where the
    // next one begins, its Zip64 block cut off or its blocks overrun.
    {"extra length of a Zip64 record", Form::Zip64, [](QByteArray& b) { Flip(b, Central(b, 1) + 30); }},
    {"extra length of the last Zip64 record, short of its Zip64 block", Form::Zip64,
     [](QByteArray& b) { b[Central(b, 2) + 30] = char(9); }},
    // The first block's length made to reach the field's end: the blocks
    // still chain, the Zip64 block swallowed.
    {"extra block length in a Zip64 local header that swallows the rest", Form::Zip64, [](QByteArray& b) {
         const int local = Local(b, 1);
         const int extraLength = int(uchar(b.at(local + 28))) | (int(uchar(b.at(local + 29))) << 8);
         b[local + 30 + int(kFiles.at(1).size()) + 2] = char(extraLength - 4);
     }},
    // Encrypted entries' data cannot be checked without the password: the
    // descriptor backs one copy of the CRC, and flags with reserved bits
    // set are the damaged copy ...
    {"central record CRC of an encrypted entry", Form::Encrypted, [](QByteArray& b) { Flip(b, Central(b, 1) + 16); }},
    {"central record flags of an encrypted entry", Form::Encrypted, [](QByteArray& b) { Flip(b, Central(b, 1) + 9); }},
    {"local header flags of an encrypted entry", Form::Encrypted, [](QByteArray& b) { Flip(b, Local(b, 1) + 7); }},
    // ... and a method or time the format cannot hold is the damaged one.
    {"central record method of an encrypted entry", Form::Encrypted, [](QByteArray& b) { Flip(b, Central(b, 1) + 10); }},
    {"central record hour of an encrypted entry", Form::Encrypted, [](QByteArray& b) { Flip(b, Central(b, 1) + 13); }},
    // A WinZip-AES entry keeps neither a CRC to check nor a descriptor: its
    // data, opened with the password, tells which unpacked size is right.
    {"central record unpacked size of an AES entry", Form::Aes, [](QByteArray& b) { Flip(b, Central(b, 1) + 25); }},
    // A record's WinZip-AES field id, which one damaged byte hides: the
    // entry would read as one of an unknown method.
    {"AES field id in a record", Form::Aes,
     [](QByteArray& b) { Flip(b, b.indexOf(QByteArray("\x01\x99\x07\x00", 4), Central(b, 1))); }},
    // A record zeroed up to its name length (signature, versions, flags,
    // method, time, CRC, sizes): a record of no data checks with no data,
    // which is no witness, while its local header's data checks with the
    // local fields, read with the password where the entry is encrypted.
    {"central record zeroed up to its name length", Form::Deflated,
     [](QByteArray& b) { b.replace(Central(b, 1), 28, QByteArray(28, '\0')); }},
    {"central record of an encrypted entry zeroed up to its name length", Form::Encrypted,
     [](QByteArray& b) { b.replace(Central(b, 1), 28, QByteArray(28, '\0')); }},
    // A record's AES block zeroed (the last block of its extra field): the
    // local header holds its own, under which the data opens and checks.
    {"AES block zeroed in a record", Form::Aes, [](QByteArray& b) {
         const int block = b.indexOf(QByteArray("\x01\x99\x07\x00", 4), Central(b, 1));
         ASSERT_GT(block, 0);
         b.replace(block, 11, QByteArray(11, '\0'));
     }},
    {"local header flags", Form::Stored, [](QByteArray& b) { Flip(b, Local(b, 1) + 7); }},
    {"local header method", Form::Deflated, [](QByteArray& b) { Flip(b, Local(b, 1) + 8); }},
    {"local header CRC", Form::Deflated, [](QByteArray& b) { Flip(b, Local(b, 2) + 15); }},
    // Only a header whose flags defer them to a descriptor may leave its
    // CRC and sizes zero: without that flag, zeros are a copy that
    // disagrees with its record, and the data confirms the record.
    {"local header CRC and sizes zeroed without a descriptor", Form::Deflated,
     [](QByteArray& b) { b.replace(Local(b, 1) + 14, 12, QByteArray(12, '\0')); }},
    // The last descriptor and the directory lost but their last bytes: the
    // entries are found by their local headers, and the last one's deflated
    // stream, under the traditional cipher read with the password, says
    // where its data ends, bytes that are no descriptor following it.
    {"the last descriptor and the directory lost but their last bytes", Form::Descriptors,
     [](QByteArray& b) { LoseLastDescriptorOn(b, 26); }},
    {"the last descriptor of an encrypted entry and the directory lost but their last bytes", Form::Encrypted,
     [](QByteArray& b) { LoseLastDescriptorOn(b, 26); }},
};

class ZipHeaderMends : public ::testing::TestWithParam<int>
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

    QByteArray Make(Form form)
    {
        const QString options = form == Form::Stored      ? "-0 "
                                : form == Form::Bzip2     ? "-Z bzip2 "
                                : form == Form::Zip64     ? "-fz "
                                : form == Form::Encrypted ? QString("-P ") + kPassword + " "
                                                          : QString();
        // An early hour: a damaged hour byte then reads as no hour of a day.
        QString command = "touch -d '2021-03-04 05:06:08' " + kFiles.join(' ') + " && zip -q " + options
                          + "../made.zip " + kFiles.join(' ');
        if (form == Form::Descriptors || form == Form::Zip64Descriptors)
            command = QString("zip -q ") + (form == Form::Zip64Descriptors ? "-fz " : "") + "- " + kFiles.join(' ')
                      + " | cat > ../made.zip";
        if (form == Form::Aes)
            command = "7z a -bd -bso0 -tzip -mem=AES256 -p" + QString(kPassword) + " ../made.zip " + kFiles.join(' ');
        // A fresh archive: zip would otherwise update the one made before.
        QFile::remove(m_Tmp.path() + "/made.zip");
        QProcess p;
        p.setWorkingDirectory(m_Tmp.path() + "/src");
        p.start("sh", {"-c", command});
        EXPECT_TRUE(p.waitForFinished(CeilingMs(60000)));
        EXPECT_EQ(0, p.exitCode());
        return TestFiles::Read(m_Tmp.path() + "/made.zip");
    }

    struct Outcome
    {
        int open = 0;
        bool testFailed = false;
        qint64 extraction = 0;
        QStringList named;
        QStringList namedWithReason;
        // The entries the open found damaged, each with its reason.
        QStringList opened;
        QMap<QString, QByteArray> tree;
    };

    // Opens, tests and extracts `path` with `reader` (null: the reader the
    // program picks).
    Outcome Run(const QString& path, IUnarcPtr reader, const QString& out, const QString& password = QString())
    {
        Outcome o;
        const bool chosen = reader.isNull();
        for (int pass = 0; pass < 2; ++pass) {
            IUnarcPtr r = reader ? reader->createSame() : IUnarcPtr();
            if (r)
                r->m_Emiter->m_password = password;
            o.open = chosen ? CUnarcMan::instance().TryOpen(r, path, nullptr, password, true) : r->OpenArc(path);
            if (o.open != 0 || !r)
                return o;
            if (pass == 0) {
                EXPECT_EQ(0, r->GenerateAFS());
                for (const CAskFileInfo& entry : r->DamagedEntries())
                    o.opened << entry.LeftOutName() + " (" + entry.reason + ")";
                const int tested = RunOnWorker(r->m_Emiter, [&r]() { return r->TestAll(nullptr); });
                o.testFailed = tested != 0 || r->FoundDamage();
            } else {
                CExtractWorker worker(r, out, nullptr);
                QObject context;
                QObject::connect(r->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                                 [&o](CAskFileInfo item, int) {
                                     o.named << item.GetFullPath();
                                     o.namedWithReason << item.GetFullPath() + " (" + item.reason + ")";
                                 });
                o.extraction = RunWorkerThread(worker, CFMD_SKIP, CeilingMs(120000));
            }
            r->CloseArc();
        }
        o.tree = ZipTestKit::Tree(out);
        return o;
    }

    QTemporaryDir m_Tmp;
};

} // namespace

TEST_P(ZipHeaderMends, EveryEntryIsWrittenWholeAndTheArchiveCountsAsDamaged)
{
    const MendCase& c = kCases[GetParam()];
    SCOPED_TRACE(c.what);
    QByteArray bytes = Make(c.form);
    ASSERT_FALSE(bytes.isEmpty());
    c.damage(bytes);
    const QString path = m_Tmp.path() + "/damaged.zip";
    TestFiles::Write(path, bytes);

    const struct
    {
        const char* name;
        IUnarcPtr reader;
    } readers[] = {{"the reader picked", IUnarcPtr()}, {"the ZIP reader", IUnarcPtr(new CUnarcZIP)}};
    int n = 0;
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        const QString out = m_Tmp.path() + "/out" + QString::number(n++);
        const bool encrypted = c.form == Form::Encrypted || c.form == Form::Aes;
        const Outcome o = Run(path, reader.reader, out, encrypted ? kPassword : QString());
        ASSERT_EQ(0, o.open);
        for (int i = 0; i < kFiles.size(); ++i)
            EXPECT_EQ(o.tree.value(kFiles.at(i)), Content(i)) << qPrintable(kFiles.at(i));
        // Damage is never a plain success, and the test says what the
        // extraction says.
        EXPECT_TRUE(o.extraction != 0 || !o.named.isEmpty());
        EXPECT_TRUE(o.testFailed);
        // What the open names, the extraction names too; the ZIP reader
        // compares every record with its local header as it opens, so it
        // names them all at once.
        QStringList opened = o.opened, named = o.namedWithReason;
        opened.sort();
        named.sort();
        if (reader.reader) {
            EXPECT_EQ(named, opened);
        }
        for (const QString& entry : opened)
            EXPECT_TRUE(named.contains(entry)) << qPrintable(entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ZipHeaderMends, ::testing::Range(0, int(sizeof(kCases) / sizeof(kCases[0]))));

// Where the data confirms neither copy (the local CRC and the data both
// damaged), the entry is named and not written; the others are whole.
// An empty archive is an end record of zeros (a comment may follow): no
// directory ends before it, and nothing is damaged.
TEST_F(ZipHeaderMends, AnEmptyArchiveOfZeroedCountsSizeAndOffsetIsSound)
{
    const QByteArray end = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    const QByteArray commented = QByteArray(end).replace(20, 2, QByteArray("\x04\x00", 2)) + "note";
    int n = 0;
    for (const QByteArray& bytes : {end, commented}) {
        const QString path = m_Tmp.path() + "/empty" + QString::number(n) + ".zip";
        TestFiles::Write(path, bytes);
        for (IUnarcPtr reader : {IUnarcPtr(), IUnarcPtr(new CUnarcZIP)}) {
            SCOPED_TRACE(qPrintable(path + (reader ? " the ZIP reader" : " the reader picked")));
            const QString out = m_Tmp.path() + "/out" + QString::number(n++);
            const Outcome o = Run(path, reader, out);
            ASSERT_EQ(0, o.open);
            EXPECT_FALSE(o.testFailed);
            EXPECT_EQ(0, o.extraction);
            EXPECT_TRUE(o.named.isEmpty());
            EXPECT_TRUE(o.opened.isEmpty());
            EXPECT_TRUE(o.tree.isEmpty());
        }
    }
}

TEST_F(ZipHeaderMends, AnEntryNeitherCopyConfirmsIsNamedNotWritten)
{
    QByteArray bytes = Make(Form::Stored);
    const int local = Local(bytes, 1);
    const auto le16 = [&bytes](int at) { return int(uchar(bytes.at(at))) | (int(uchar(bytes.at(at + 1))) << 8); };
    const int data = local + 30 + le16(local + 26) + le16(local + 28);
    Flip(bytes, local + 15);
    Flip(bytes, data + 40);
    const QString path = m_Tmp.path() + "/damaged.zip";
    TestFiles::Write(path, bytes);
    for (IUnarcPtr reader : {IUnarcPtr(), IUnarcPtr(new CUnarcZIP)}) {
        const QString out = m_Tmp.path() + (reader ? "/zip" : "/picked");
        const Outcome o = Run(path, reader, out);
        ASSERT_EQ(0, o.open);
        EXPECT_EQ(o.tree.value(kFiles.at(0)), Content(0));
        EXPECT_EQ(o.tree.value(kFiles.at(2)), Content(2));
        EXPECT_FALSE(o.tree.contains(kFiles.at(1)));
        EXPECT_TRUE(o.named.contains(kFiles.at(1))) << qPrintable(o.named.join(", "));
        EXPECT_TRUE(o.testFailed);
    }
}

// An archive of entries with descriptors cut before its directory: the
// entries are found by their local headers. Cut right at the last entry's
// descriptor, that entry is written from its whole deflated stream and
// named, as no stored CRC confirms it.
TEST_F(ZipHeaderMends, ACutArchiveWithDescriptorsKeepsTheEntriesBeforeTheCut)
{
    // An encrypted entry cut at its descriptor is read to the end of the
    // file with the password.
    for (Form form : {Form::Descriptors, Form::Zip64Descriptors, Form::Encrypted}) {
        SCOPED_TRACE(form == Form::Encrypted ? "encrypted" : form == Form::Zip64Descriptors ? "64-bit descriptors" : "plain");
        const QString password = form == Form::Encrypted ? kPassword : QString();
        const QByteArray whole = Make(form);
        const int directory = Central(whole, 0);
        const int lastDescriptor = whole.lastIndexOf("PK\x07\x08", directory);
        ASSERT_GT(lastDescriptor, 0);
        const struct
        {
            const char* what;
            int cut;
            bool lastNamed;
        } cuts[] = {{"at the directory", directory, false}, {"at the last descriptor", lastDescriptor, true}};
        for (const auto& cut : cuts) {
            SCOPED_TRACE(cut.what);
            const QString path = m_Tmp.path() + "/cut.zip";
            TestFiles::Write(path, whole.left(cut.cut));
            for (IUnarcPtr reader : {IUnarcPtr(), IUnarcPtr(new CUnarcZIP)}) {
                SCOPED_TRACE(reader ? "the ZIP reader" : "the reader picked");
                const QString out = m_Tmp.path() + "/out-" + QString::number(int(form)) + "-" + QString::number(cut.cut)
                                    + (reader ? "-zip" : "");
                const Outcome o = Run(path, reader, out, password);
                ASSERT_EQ(0, o.open);
                for (int i = 0; i < kFiles.size(); ++i)
                    EXPECT_EQ(o.tree.value(kFiles.at(i)), Content(i)) << qPrintable(kFiles.at(i));
                EXPECT_EQ(o.named.contains(kFiles.last()), cut.lastNamed) << qPrintable(o.named.join(", "));
                // The open already names the entry it could not confirm.
                const QStringList last = {kFiles.last() + " (unexpected end of archive)"};
                EXPECT_EQ(cut.lastNamed ? last : QStringList(), o.opened);
                EXPECT_EQ(cut.lastNamed ? last : QStringList(), o.namedWithReason);
                EXPECT_NE(0, o.extraction);
                EXPECT_TRUE(o.testFailed);
            }
        }
    }
}

// A sound entry whose local header holds a Zip64 block writes its
// descriptor's sizes in 8 bytes each (the form a writer streaming from a
// pipe uses): read in the narrow form, its unpacked size would be the high
// half of the packed one, and a sound archive would read as damaged. Cut
// at its directory, the entries are found again by their local headers and
// descriptors (of stored data, those with their signature), and every one
// is written whole, the archive damaged.
TEST_F(ZipHeaderMends, ADescriptorWithWideSizesConfirmsItsEntry)
{
    const struct
    {
        bool signature;
        bool cut;
    } cases[] = {{true, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.signature ? "with its signature" : "without its signature")
                     + (c.cut ? ", cut at the directory" : ""));
        QList<CZipFixtureEntry> entries;
        for (int i = 0; i < kFiles.size(); ++i) {
            CZipFixtureEntry e = CZipFixtureWriter::Entry(kFiles.at(i).toUtf8(), Content(i));
            e.descriptor = true;
            e.descriptorSignature = c.signature;
            e.wideDescriptor = i != 1;
            entries.append(e);
        }
        const QString name = QString(c.signature ? "signed" : "unsigned") + (c.cut ? "-cut" : "");
        const QString path = m_Tmp.path() + "/" + name + ".zip";
        const QByteArray whole = CZipFixtureWriter::Build(entries);
        TestFiles::Write(path, c.cut ? whole.left(Central(whole, 0)) : whole);
        for (IUnarcPtr reader : {IUnarcPtr(), IUnarcPtr(new CUnarcZIP)}) {
            SCOPED_TRACE(reader ? "the ZIP reader" : "the reader picked");
            const Outcome o = Run(path, reader, m_Tmp.path() + "/out-" + name + (reader ? "-zip" : ""));
            ASSERT_EQ(0, o.open);
            for (int i = 0; i < kFiles.size(); ++i)
                EXPECT_EQ(o.tree.value(kFiles.at(i)), Content(i)) << qPrintable(kFiles.at(i));
            EXPECT_EQ(QStringList(), o.opened);
            EXPECT_EQ(QStringList(), o.named);
            EXPECT_EQ(c.cut, o.extraction != 0);
            EXPECT_EQ(c.cut, o.testFailed);
        }
    }
}

// Bytes lost from the middle of an archive (a cut part of a set, the rest
// joined up): the directory and the entries after the lost stretch lie
// that many bytes before their offsets. Those entries are still read
// whole; the one whose bytes were lost is named and not written. Bytes put
// in front of an archive (the other way round) still read as before; the
// ZIP reader alone refuses those, and the plug-in reads them.
TEST_F(ZipHeaderMends, AStretchLostBeforeTheDirectoryCostsOnlyTheEntryItHeld)
{
    for (Form form : {Form::Stored, Form::Deflated}) {
        const QByteArray whole = Make(form);
        const int second = Local(whole, 1);
        const int third = Local(whole, 2);
        ASSERT_GT(third, second + 40);
        const struct
        {
            const char* what;
            QByteArray bytes;
            bool secondLost;
            bool zipReaderToo;
        } cases[] = {
            {"inside the second local header on", whole.left(second + 10) + whole.mid(third), true, true},
            {"the second entry whole", whole.left(second) + whole.mid(third), true, true},
            {"data in front, offsets as written", QByteArray(300, 'x') + whole, false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(form == Form::Stored ? "stored, " : "deflated, ") + c.what);
            const QString path = m_Tmp.path() + "/lost.zip";
            TestFiles::Write(path, c.bytes);
            QList<IUnarcPtr> readers{IUnarcPtr()};
            if (c.zipReaderToo)
                readers << IUnarcPtr(new CUnarcZIP);
            for (IUnarcPtr reader : readers) {
                SCOPED_TRACE(reader ? "the ZIP reader" : "the reader picked");
                const QString out = m_Tmp.path() + "/lost-" + QString::number(int(form)) + "-"
                                    + QString::number(int(&c - cases)) + (reader ? "-zip" : "");
                const Outcome o = Run(path, reader, out);
                ASSERT_EQ(0, o.open);
                EXPECT_EQ(o.tree.value(kFiles.at(0)), Content(0));
                EXPECT_EQ(o.tree.value(kFiles.at(2)), Content(2));
                if (!c.secondLost) {
                    EXPECT_EQ(o.tree.value(kFiles.at(1)), Content(1));
                    continue;
                }
                EXPECT_FALSE(o.tree.contains(kFiles.at(1)));
                EXPECT_EQ(QStringList{kFiles.at(1)}, o.named);
                EXPECT_NE(0, o.extraction);
                EXPECT_TRUE(o.testFailed);
            }
        }
    }
}
