// The engine's test of an archive (IUnarc::TestAll) in the readers
// themselves: every entry's data is read and checked and nothing is written;
// every entry that fails is named with its reason while the others are still
// read; what an extraction leaves out by rule is no damage; the password
// questions work as in an extraction.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <sys/stat.h>

#include "backends/rar/UnarcRAR.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/EncryptedDamageKit.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/QuestionHelpers.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

namespace
{
using QuestionHelpers::PasswordHints;

class TestOfArchive : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
    }

    // Opened and listed, the partly-encrypted alert answered "go on".
    static IUnarcPtr Opened(IUnarc* reader, const QString& path)
    {
        IUnarcPtr held(reader);
        EXPECT_EQ(0, held->OpenArc(path));
        held->m_Emiter->m_protectionAlertAnswer = true;
        ScriptedQuestions::PushProtectionAlert(true);
        EXPECT_EQ(0, held->GenerateAFS());
        ScriptedQuestions::Reset();
        return held;
    }

    // Runs the test on a worker thread, as the dialog does; checks that it
    // wrote nothing into the test's folder or a temporary folder of ours and
    // asked no file question.
    int Test(const IUnarcPtr& reader, QList<IUnarc::CTestFailure>& failures)
    {
        const QStringList before = QDir(m_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QStringList tempBefore = ZqTempFoldersMadeHere();
        const int rc = RunOnWorker(reader->m_Emiter, [&] { return reader->TestAll(&failures); });
        EXPECT_EQ(before, QDir(m_Dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        EXPECT_EQ(tempBefore, ZqTempFoldersMadeHere());
        EXPECT_EQ(0, FakeSkipQuestionsAsked()) << "a test asks no skip question";
        return rc;
    }

    static QStringList Names(const QList<IUnarc::CTestFailure>& failures)
    {
        QStringList names;
        for (const IUnarc::CTestFailure& failure : failures)
            names << failure.entry;
        return names;
    }

    QTemporaryDir m_Tmp;
    QString m_Dir;
};

QByteArray Filled(char c, int size)
{
    QByteArray data(size, c);
    for (int i = 0; i < size; i += 7)
        data[i] = char(i * 31);
    return data;
}

// Flips one byte in the middle of `needle` where the file holds it.
void FlipInside(const QString& path, const QByteArray& needle)
{
    QByteArray bytes = TestFiles::Read(path);
    const int at = bytes.indexOf(needle);
    ASSERT_GE(at, 0);
    bytes[at + needle.size() / 2] = char(bytes[at + needle.size() / 2] ^ 0x5A);
    TestFiles::Write(path, bytes);
}

} // namespace

// Two damaged entries among sound ones, in a ZIP read by either ZIP reader
// and in a RAR: both are named with their reason, in order, and every other
// entry is read.
TEST_F(TestOfArchive, EveryDamagedEntryIsNamedAndTheOthersAreRead)
{
    const QByteArray b = Filled('b', 50000), d = Filled('d', 50000);
    const QString zip = m_Dir + "/two.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("a.txt", Filled('a', 50000)),
                                               CZipFixtureWriter::Entry("dir/b.txt", b),
                                               CZipFixtureWriter::Entry("c.txt", Filled('c', 50000)),
                                               CZipFixtureWriter::Entry("d.txt", d)}));
    FlipInside(zip, b.mid(20000, 40));
    FlipInside(zip, d.mid(20000, 40));

    QList<CRarFixtureEntry> rarEntries;
    for (const auto& entry : {qMakePair(QString("a.txt"), Filled('a', 50000)), qMakePair(QString("dir/b.txt"), b),
                              qMakePair(QString("c.txt"), Filled('c', 50000)), qMakePair(QString("d.txt"), d)}) {
        CRarFixtureEntry e;
        e.name = entry.first;
        e.data = entry.second;
        rarEntries << e;
    }
    CRarFixtureEntry secret;
    secret.name = "secret.txt";
    secret.data = "cannot be decrypted here";
    secret.encrypted = true;
    rarEntries << secret;

    for (const int version : {4, 5}) {
        const QString rar = m_Dir + QString("/two%1.rar").arg(version);
        CRarFixtureOptions options;
        options.version = version;
        ASSERT_FALSE(CRarFixtureWriter::Write(rar, rarEntries, options).isEmpty());
        FlipInside(rar, b.mid(20000, 40));
        FlipInside(rar, d.mid(20000, 40));
    }

    struct Case
    {
        const char* label;
        std::function<IUnarc*()> make;
        QString path;
        QStringList named;
    };
    const QStringList damaged = {"dir/b.txt", "d.txt"};
    const QList<Case> cases = {
        {"zip, plug-in", [] { return new CUnarc7Z; }, zip, damaged},
        {"zip, libzip", [] { return new CUnarcZIP; }, zip, damaged},
        {"rar 4", [] { return new CUnarcRAR; }, m_Dir + "/two4.rar", damaged + QStringList{"secret.txt"}},
        {"rar 5", [] { return new CUnarcRAR; }, m_Dir + "/two5.rar", damaged + QStringList{"secret.txt"}}};
    // A reader that was opened only (not listed) is tested alike.
    for (const bool listed : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (listed ? ", listed" : ", opened only"));
            IUnarcPtr reader;
            if (listed) {
                reader = Opened(c.make(), c.path);
            } else {
                reader = IUnarcPtr(c.make());
                ASSERT_EQ(0, reader->OpenArc(c.path));
            }
            QList<IUnarc::CTestFailure> failures;
            EXPECT_EQ(Rc::kDamaged, Test(reader, failures)) << "an encrypted RAR entry is not sound either";
            EXPECT_EQ(c.named, Names(failures));
            for (const IUnarc::CTestFailure& failure : failures) {
                EXPECT_FALSE(failure.reason.isEmpty()) << qPrintable(failure.entry);
                EXPECT_EQ(failure.entry == "secret.txt" ? Rc::kRarNoDecryption : Rc::kDamaged, failure.code)
                    << qPrintable(failure.entry);
            }
        }
    }
}

// Entries an extraction leaves out by rule are read like any other: a FIFO
// and a symbolic link stored in a ZIP by their Unix modes, and a name that
// comes twice.
TEST_F(TestOfArchive, EntriesLeftOutByExtractionAreNoDamage)
{
    CZipFixtureEntry fifo = CZipFixtureWriter::Entry("pipe");
    fifo.madeBy = 0x0314;
    fifo.external = quint32(S_IFIFO | 0644) << 16;
    CZipFixtureEntry link = CZipFixtureWriter::Entry("link", "a.txt");
    link.madeBy = 0x0314;
    link.external = quint32(S_IFLNK | 0777) << 16;
    const QString zip = m_Dir + "/rules.zip";
    ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("a.txt", "first"), fifo, link,
                                               CZipFixtureWriter::Entry("a.txt", "second, longer")}));
    for (IUnarc* raw : {static_cast<IUnarc*>(new CUnarc7Z), static_cast<IUnarc*>(new CUnarcZIP)}) {
        const IUnarcPtr reader = Opened(raw, zip);
        SCOPED_TRACE(reader.dynamicCast<CUnarcZIP>() ? "libzip" : "plug-in");
        QList<IUnarc::CTestFailure> failures;
        EXPECT_EQ(0, Test(reader, failures));
        EXPECT_EQ(QStringList(), Names(failures));
    }
}

// The password questions work as in an extraction: given or asked for, the
// password opens every sound entry and the damaged one is named (after the
// question for it again where its own check failed); a password that opens
// nothing is wrong, asked for again, and declined the test says so.
TEST_F(TestOfArchive, PasswordsWorkAsInAnExtraction)
{
    const QList<EncryptedDamageKit::Case> cases = EncryptedDamageKit::MakeCases(m_Dir);
    ASSERT_FALSE(cases.isEmpty());
    for (const EncryptedDamageKit::Case& c : cases) {
        for (const bool given : {true, false}) {
            QList<IUnarc*> kinds{new CUnarc7Z};
            if (c.zip)
                kinds << new CUnarcZIP;
            for (IUnarc* raw : kinds) {
                const IUnarcPtr reader = Opened(raw, m_Dir + "/" + c.archive);
                SCOPED_TRACE(qPrintable(c.label + (given ? ", given" : ", asked")
                                        + (reader.dynamicCast<CUnarcZIP>() ? ", libzip" : ", plug-in")));
                ScriptedQuestions::Reset();
                reader->m_Emiter->m_password = given ? QString(EncryptedDamageKit::kPassword) : QString();
                if (!given)
                    ScriptedQuestions::PushPassword(EncryptedDamageKit::kPassword);
                QList<IUnarc::CTestFailure> failures;
                EXPECT_EQ(Rc::kDamaged, Test(reader, failures));
                ASSERT_EQ(QStringList{c.damaged}, Names(failures));
                EXPECT_EQ(c.checkFails ? Rc::kWrongPassword : Rc::kDamaged, failures.first().code);
                EXPECT_TRUE(c.reasons.contains(failures.first().reason)) << qPrintable(failures.first().reason);
                QList<bool> hints = given ? QList<bool>() : QList<bool>({false});
                if (c.asksAgain)
                    hints << true;
                EXPECT_EQ(hints, PasswordHints());
            }
        }
    }

    for (const char* sound : {"crypto.zip", "enc.7z"}) {
        SCOPED_TRACE(sound);
        const IUnarcPtr reader = Opened(new CUnarc7Z, m_Dir + "/" + sound);
        ScriptedQuestions::Reset();
        reader->m_Emiter->m_password = "wrong";
        QList<IUnarc::CTestFailure> failures;
        const int rc = Test(reader, failures);
        EXPECT_EQ(Rc::kWrongPassword, rc);
        EXPECT_FALSE(PasswordHints().isEmpty()) << "the password is asked for again";
        for (const IUnarc::CTestFailure& failure : failures)
            EXPECT_EQ(Rc::kWrongPassword, failure.code) << qPrintable(failure.entry);
    }
}

namespace
{
// A reader whose destination has 1 MiB left.
template <class Reader>
class SmallDisk : public Reader
{
public:
    qint64 GetDestinationFreeSpace(const QString&) const override { return qint64(1) << 20; }
};

// Bytes that no method compresses.
QByteArray Noise(int size)
{
    QByteArray data(size, '\0');
    quint32 x = 12345;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

// Replaces the one place `from` stands in the uncompressed header of a 7z
// archive by `to`, and mends the header's CRCs.
bool Patch7zHeader(QByteArray& b, const QByteArray& from, const QByteArray& to)
{
    if (b.size() < 32)
        return false;
    const qint64 offset = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(b.constData() + 12));
    const qint64 size = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(b.constData() + 20));
    QByteArray header = b.mid(int(32 + offset), int(size));
    if (header.size() != size || header.count(from) != 1)
        return false;
    header.replace(from, to);
    b.truncate(int(32 + offset));
    b += header;
    uchar start[20];
    qToLittleEndian<qint64>(offset, start);
    qToLittleEndian<qint64>(header.size(), start + 8);
    qToLittleEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(header.constData()), uInt(header.size()))),
                             start + 16);
    b.replace(12, 20, reinterpret_cast<const char*>(start), 20);
    const quint32 startCrc = quint32(crc32(0, start, 20));
    qToLittleEndian<quint32>(startCrc, reinterpret_cast<uchar*>(b.data() + 8));
    return true;
}

// Sets the size of the ZIP entry `name` in its local header and central
// record.
void SetZipSize(QByteArray& b, const QByteArray& name, quint32 size)
{
    for (int at = b.indexOf("PK\x03\x04"); at >= 0; at = b.indexOf("PK\x03\x04", at + 4))
        if (b.mid(at + 30, name.size()) == name)
            qToLittleEndian<quint32>(size, reinterpret_cast<uchar*>(b.data() + at + 22));
    for (int at = b.indexOf("PK\x01\x02"); at >= 0; at = b.indexOf("PK\x01\x02", at + 4))
        if (b.mid(at + 46, name.size()) == name)
            qToLittleEndian<quint32>(size, reinterpret_cast<uchar*>(b.data() + at + 24));
}

// Sets the size field of the tar header of `name` (octal text) and mends
// its checksum.
void SetTarSize(QByteArray& b, const QByteArray& name, const QByteArray& octal)
{
    for (int at = 0; at + 512 <= b.size(); at += 512) {
        if (b.mid(at, name.size() + 1) != name + '\0')
            continue;
        b.replace(at + 124, 12, octal.leftJustified(11, '0').left(11) + '\0');
        b.replace(at + 148, 8, QByteArray(8, ' '));
        int sum = 0;
        for (int i = 0; i < 512; ++i)
            sum += uchar(b.at(at + i));
        b.replace(at + 148, 8, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
        return;
    }
}
} // namespace

// A size that an entry declares and that the archive cannot hold (far more
// than its bytes decode to) is damage, not a want of room: on a disk with
// less room than it declares, the extraction names the entry with the
// reason the test gives, and writes every other entry. An entry that does
// need more room than is left is still named for that, where the test
// finds the archive sound.
TEST_F(TestOfArchive, ADeclaredSizeTheArchiveCannotHoldIsDamageNotAWantOfRoom)
{
    const QString src = m_Dir + "/src";
    TestFiles::Write(src + "/a.txt", "first entry");
    TestFiles::Write(src + "/r.bin", Noise(20000));
    TestFiles::Write(src + "/zeros.bin", QByteArray(3 << 20, '\0'));
    const auto make = [&](const QString& name, const QStringList& command) {
        const ZipTestKit::CToolResult made = ZipTestKit::RunTool(command.first(), command.mid(1), src);
        EXPECT_EQ(0, made.exitCode) << made.output.constData();
        return TestFiles::Read(src + "/" + name);
    };
    const QByteArray sevenZ = make("s.7z", {"7z", "a", "-mhc=off", "-ms=off", "s.7z", "a.txt", "r.bin"});
    const QByteArray deflated = make("d.zip", {"zip", "-q", "d.zip", "a.txt", "r.bin"});
    const QByteArray stored = make("s.zip", {"zip", "-q", "-0", "s.zip", "a.txt", "r.bin"});
    const QByteArray tar = make("s.tar", {"tar", "cf", "s.tar", "a.txt", "r.bin"});
    const QByteArray gz = make("r.bin.gz", {"gzip", "-k", "r.bin"});
    const QByteArray roomGz = make("zeros.bin.gz", {"gzip", "-k", "zeros.bin"});

    struct Case
    {
        const char* what;
        QString file;
        QByteArray bytes;
        std::function<IUnarc*()> reader;
        QString damaged; // the entry named damaged; empty: the archive is sound
        QString failed;  // the entry that fails (damaged or too large); a.txt is written beside it
    };
    QList<Case> cases;
    const std::function<IUnarc*()> plugin = [] { return new SmallDisk<CUnarc7Z>; };
    const std::function<IUnarc*()> zipReader = [] { return new SmallDisk<CUnarcZIP>; };
    {
        // 20000 as a 7z number, then 2^50.
        QByteArray b = sevenZ;
        ASSERT_TRUE(Patch7zHeader(b, QByteArray::fromHex("c0204e"), QByteArray::fromHex("fe00000000000004")));
        cases << Case{"7z folder size", "huge.7z", b, plugin, "r.bin", "r.bin"};
    }
    for (const std::function<IUnarc*()>& reader : {plugin, zipReader}) {
        QByteArray d = deflated;
        SetZipSize(d, "r.bin", 0xF0000000u);
        cases << Case{"zip deflated size", "huge-d.zip", d, reader, "r.bin", "r.bin"};
        QByteArray s = stored;
        SetZipSize(s, "r.bin", 0xF0000000u);
        cases << Case{"zip stored size", "huge-s.zip", s, reader, "r.bin", "r.bin"};
    }
    {
        QByteArray b = tar;
        SetTarSize(b, "r.bin", "77777777777");
        cases << Case{"tar size", "huge.tar", b, plugin, "r.bin", "r.bin"};
    }
    {
        // The size a gzip file's trailer gives.
        QByteArray b = gz;
        qToLittleEndian<quint32>(0xF0000000u, reinterpret_cast<uchar*>(b.data() + b.size() - 4));
        cases << Case{"gzip size", "r.bin.gz", b, plugin, "r.bin", "r.bin"};
    }
    cases << Case{"sound 7z", "room.7z", make("room.7z", {"7z", "a", "room.7z", "a.txt", "zeros.bin"}), plugin, {},
                  "zeros.bin"};
    cases << Case{"sound zip", "room.zip", make("room.zip", {"zip", "-q", "room.zip", "a.txt", "zeros.bin"}), zipReader,
                  {}, "zeros.bin"};
    cases << Case{"sound tar", "room.tar", make("room.tar", {"tar", "cf", "room.tar", "a.txt", "zeros.bin"}), plugin, {},
                  "zeros.bin"};
    cases << Case{"sound gzip", "zeros.bin.gz", roomGz, plugin, {}, "zeros.bin"};

    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        SCOPED_TRACE(c.what);
        const QString path = m_Dir + "/" + c.file;
        TestFiles::Write(path, c.bytes);
        QList<IUnarc::CTestFailure> failures;
        {
            const IUnarcPtr reader = Opened(c.reader(), path);
            Test(reader, failures);
            reader->CloseArc();
        }
        const IUnarcPtr reader = Opened(c.reader(), path);
        const QString out = QString("%1/out%2").arg(m_Dir).arg(i);
        for (int answer = 0; answer < 3; ++answer)
            PushFakeSkipAnswer(CFMD_SKIP);
        const int rc = RunOnWorker(reader->m_Emiter, [&] { return reader->ExtractAll(out); });
        reader->CloseArc();
        const QList<CAskFileInfo> named = FakeSkipQuestionItems();
        ResetFakeSkipAnswers();
        ASSERT_EQ(1, named.size()) << "result " << rc;
        EXPECT_EQ(c.failed, named.first().name);
        if (!c.file.endsWith(".gz")) {
            EXPECT_EQ(QByteArray("first entry"), TestFiles::Read(out + "/a.txt"));
        }
        if (c.damaged.isEmpty()) {
            EXPECT_EQ(QStringList(), Names(failures));
            EXPECT_EQ(Rc::kNoFreeSpace, named.first().failure);
        } else {
            ASSERT_EQ(QStringList{c.damaged}, Names(failures));
            EXPECT_EQ(Rc::kDamaged, named.first().failure);
            EXPECT_EQ(c.damaged, named.first().name);
            EXPECT_EQ(failures.first().reason.toStdString(), named.first().reason.toStdString());
        }
    }
}

// An image whose files are kept in zisofs blocks: the test decodes them as
// an extraction does, so a block that no longer decodes is named, and a
// sound image passes.
TEST_F(TestOfArchive, ZisofsBlocksOfAnImageAreDecodedByTheTest)
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "line " + QByteArray::number(i) + " of a text that packs well\n";
    TestFiles::Write(m_Dir + "/plain/text.txt", text);
    TestFiles::Write(m_Dir + "/plain/other.txt", text.left(90000));
    ASSERT_EQ(0, ZipTestKit::RunTool("mkzftree", {"plain", "packed"}, m_Dir).exitCode);
    ASSERT_EQ(0, ZipTestKit::RunTool("genisoimage", {"-quiet", "-R", "-z", "-o", "z.iso", "packed"}, m_Dir).exitCode);
    QDir(m_Dir + "/plain").removeRecursively();
    QDir(m_Dir + "/packed").removeRecursively();
    const QString sound = m_Dir + "/z.iso";
    QByteArray bytes = TestFiles::Read(sound);
    // A byte of the text's stored blocks, well past its pointer table.
    const QByteArray magic("\x37\xE4\x53\x96\xC9\xDB\xD6\x07", 8);
    int at = bytes.indexOf(magic);
    while (at >= 0 && qFromLittleEndian<quint32>(bytes.constData() + at + 8) != quint32(text.size()))
        at = bytes.indexOf(magic, at + 1);
    ASSERT_GE(at, 0);
    bytes[at + 2000] = char(bytes.at(at + 2000) ^ 0x55);
    const QString damaged = m_Dir + "/damaged.iso";
    TestFiles::Write(damaged, bytes);
    for (const QString& path : {sound, damaged}) {
        SCOPED_TRACE(qPrintable(path));
        const IUnarcPtr reader = Opened(new CUnarc7Z, path);
        QList<IUnarc::CTestFailure> failures;
        EXPECT_EQ(path == sound ? 0 : Rc::kDamaged, Test(reader, failures));
        EXPECT_EQ(path == sound ? QStringList() : QStringList{"text.txt"}, Names(failures));
    }
}
