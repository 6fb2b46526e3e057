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
