#include <gtest/gtest.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/ZqResources.h"
#include "backends/zq/ArcZq.h"
#include "dialogs/TestDlg.h"
#include "engine/UnarcMan.h"
#include "foundation/FileSystemTools.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/FakeUnarc.h"
#include "support/ModalDriver.h"
#include "support/ProgramReaders.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/ZipFixtureWriter.h"

namespace {

const QString kChecking = QStringLiteral("Checking archive...");
const QString kOk = QStringLiteral("Seems like archive is ok.");
const QString kBroken = QStringLiteral("File is not an archive or is broken.");
const QString kInvalidPassword = QStringLiteral("Invalid password.");

class TestDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_Tmp.isValid());
        InitZqResources();
        ASSERT_TRUE(ProgramReaders::Install());
        ScriptedQuestions::Reset();
    }
    void TearDown() override { ProgramReaders::Clear(); }

    QString P(const QString& name) const { return m_Tmp.filePath(name); }

    QString GoodZip()
    {
        const QString path = P(QStringLiteral("good.zip"));
        EXPECT_TRUE(CZipFixtureWriter::Write(path, {CZipFixtureWriter::Entry("a.txt", "alpha"),
                                                    CZipFixtureWriter::Entry("dir/b.txt", "beta")}));
        return path;
    }

    QString EncryptedArchive()
    {
        const QString plain = P(QStringLiteral("secret.txt"));
        QFile f(plain);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("top secret contents");
        f.close();
        // Encrypted names: the password is needed to open it at all.
        const QString path = P(QStringLiteral("locked.7z"));
        QProcess zip;
        zip.setWorkingDirectory(m_Tmp.path());
        zip.start(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-pright"), QStringLiteral("-mhe=on"), path, plain});
        EXPECT_TRUE(zip.waitForFinished(CeilingMs(30000)));
        EXPECT_EQ(zip.exitCode(), 0);
        return path;
    }

    static bool Idle(CTestDlg& dlg) { return dlg.ui.TestButton->isEnabled(); }

    QTemporaryDir m_Tmp;
};

TEST_F(TestDialog, GoodZipShowsCheckingThenOk)
{
    CTestDlg dlg(GoodZip(), GoodZip(), nullptr);
    ASSERT_NE(dlg.result(), 0);
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kChecking);
    EXPECT_EQ(dlg.ui.ProgressBar->maximum(), 0) << "busy bar while testing";
    EXPECT_FALSE(dlg.ui.TestButton->isEnabled());
    EXPECT_FALSE(dlg.ui.BrowseButton->isEnabled());
    EXPECT_TRUE(dlg.ui.SendButton->isHidden());
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
    EXPECT_EQ(dlg.ui.ProgressBar->value(), 100);
    EXPECT_TRUE(dlg.ui.BrowseButton->isEnabled());

    // Testing again re-reads the same reader.
    dlg.ui.TestButton->click();
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kChecking);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
}

TEST_F(TestDialog, OpenReaderIsTestedAtOnce)
{
    IUnarcPtr reader;
    ASSERT_EQ(CUnarcMan::instance().TryOpen(reader, GoodZip(), nullptr, QString(), false), 0);
    CTestDlg dlg(reader, nullptr);
    EXPECT_NE(dlg.result(), 0);
    EXPECT_EQ(dlg.ui.TargetPath->text(), reader->m_ArcPath);
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kChecking);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
}

TEST_F(TestDialog, TextFileIsBrokenWithBothButtonsOn)
{
    const QString path = P(QStringLiteral("notes.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just some words, not an archive\n");
    f.close();
    CTestDlg dlg(path, path, nullptr);
    EXPECT_NE(dlg.result(), 0);
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kBroken);
    EXPECT_TRUE(dlg.ui.TestButton->isEnabled());
    EXPECT_TRUE(dlg.ui.BrowseButton->isEnabled());
    EXPECT_FALSE(dlg.m_Worker && dlg.m_Worker->isRunning()) << "no test thread for a failed open";
}

// A ZIP whose last 100 bytes are cut opens and lists the entries it can
// reach, as the extraction and the console do; the reading found the archive
// damaged, so the test says so with the reason, as the extraction does (not
// that the file is no archive), as often as it is run.
TEST_F(TestDialog, ZipCutBeforeItsEndIsDamagedWithItsReason)
{
    const QString path = P(QStringLiteral("cut.zip"));
    ASSERT_TRUE(CZipFixtureWriter::Write(path, {CZipFixtureWriter::Entry("a.txt", QByteArray(4000, 'a')),
                                                CZipFixtureWriter::Entry("b.txt", QByteArray(4000, 'b'))}));
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 100));
    CTestDlg dlg(path, path, nullptr);
    ASSERT_NE(dlg.result(), 0);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        if (run > 0)
            dlg.ui.TestButton->click();
        ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
        const QString text = dlg.ui.ActionTextLabel->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Archive is damaged or broken. \"cut.zip\": ")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("unexpected end of archive"))) << text.toStdString();
    }
}

// A ZIP archive that lost bytes at its front, its end whole, is named as
// such by the test, never as cut at its end.
TEST_F(TestDialog, ZipCutAtItsFrontIsNamedSo)
{
    const QByteArray sound = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("a.txt", QByteArray(4000, 'a')),
                                                       CZipFixtureWriter::Entry("b.txt", QByteArray(4000, 'b'))});
    const QString path = P(QStringLiteral("front.zip"));
    TestFiles::Write(path, sound.mid(600));
    CTestDlg dlg(path, path, nullptr);
    ASSERT_NE(dlg.result(), 0);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    const QString text = dlg.ui.ActionTextLabel->text() + "\n" + dlg.ui.FailureList->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Archive is damaged or broken. \"front.zip\": the start of the archive is missing")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("unexpected end"))) << text.toStdString();
}

// The test names every failure it finds: an entry whose data checks out yet
// the archive names damaged (its central CRC contradicts it) is listed with
// its reason and never counted as unread; the archive found cut is named
// with its reason above the entries that failed with it.
TEST_F(TestDialog, EntriesNamedDamagedAndTheArchiveFoundCutAreNamed)
{
    const QByteArray sound = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("f1.txt", QByteArray(3000, 'a')),
                                                       CZipFixtureWriter::Entry("f2.txt", QByteArray(3000, 'k')),
                                                       CZipFixtureWriter::Entry("f3.txt", QByteArray(3000, 'u'))});
    const auto central = [](const QByteArray& zip, int index) {
        int at = zip.indexOf("PK\x01\x02");
        while (index-- > 0)
            at = zip.indexOf("PK\x01\x02", at + 1);
        return at;
    };
    QByteArray crc = sound;
    crc[central(crc, 1) + 16] = char(crc[central(crc, 1) + 16] ^ 0xff);
    QByteArray both = crc;
    both[both.indexOf(QByteArray(3000, 'a')) + 100] = 'Z';
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* status;
        const char* list;
    } cases[] = {
        {"crc.zip", crc, "Archive is damaged or broken. \"crc.zip\"", "\"f2.txt\": damaged headers"},
        {"both.zip", both, "Archive is damaged: \"f1.txt\" cannot be read (CRC error).",
         "\"f1.txt\": CRC error\n\"f2.txt\": damaged headers"},
        {"cutinside.zip", sound.left(central(sound, 0) - 500), "Archive is damaged: \"f3.txt\" cannot be read (CRC error).",
         "Archive is damaged or broken. \"cutinside.zip\": unexpected end of archive\n\"f3.txt\": CRC error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = P(QString::fromLatin1(c.name));
        TestFiles::Write(path, c.bytes);
        CTestDlg dlg(path, path, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
        EXPECT_EQ(dlg.ui.ActionTextLabel->text().toStdString(), c.status);
        EXPECT_FALSE(dlg.ui.FailureList->isHidden());
        EXPECT_EQ(dlg.ui.FailureList->toPlainText().toStdString(), c.list);
    }
}

// A wrong password is asked again, worded as wrong; declining then keeps the
// dialog from being shown.
TEST_F(TestDialog, WrongPasswordIsAskedAgainAndDecliningEndsTheDialog)
{
    const QString path = EncryptedArchive();
    ScriptedQuestions::PushPassword(QStringLiteral("wrong"));
    ScriptedQuestions::PushPassword(QString());
    CTestDlg dlg(path, path, nullptr);
    EXPECT_EQ(dlg.result(), 0);
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_FALSE(asked[0].flag);
    EXPECT_TRUE(asked[1].flag) << "the second question says the password was wrong";
}

TEST_F(TestDialog, RightPasswordTestsOk)
{
    const QString path = EncryptedArchive();
    ScriptedQuestions::PushPassword(QStringLiteral("right"));
    CTestDlg dlg(path, path, nullptr);
    ASSERT_NE(dlg.result(), 0);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
}

// A reader whose listing needs a password the emitter does not hold yet:
// re-reading it on the test thread asks for it.
IUnarcPtr ReaderAskingOnList(const QString& path, std::function<void()> onList = nullptr)
{
    QSharedPointer<CFakeArchive> archive(new CFakeArchive);
    archive->password = QStringLiteral("pw");
    archive->directoryEncrypted = true;
    CFakeEntry entry;
    entry.path = QStringLiteral("a.txt");
    entry.data = "alpha";
    archive->entries = {entry};
    archive->onList = std::move(onList);
    IUnarcPtr reader(new CFakeUnarc(archive));
    reader->m_Emiter = QSharedPointer<IBaseProgressEmiter>::create();
    reader->m_ArcPath = path;
    return reader;
}

// The test thread's own password question is answered on the GUI thread:
// it must never wait for ever.
TEST_F(TestDialog, PasswordAskedByTheTestThreadIsAnswered)
{
    ScriptedQuestions::PushPassword(QStringLiteral("pw"));
    CTestDlg dlg(ReaderAskingOnList(GoodZip()), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
    EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(ScriptedQuestions::Asked()[0].function, QStringLiteral("AskPassword"));
}

// The archive a window shows, partly encrypted, opened with "continue" to the
// warning and shown in a subfolder: its test asks no second warning and
// leaves the reader where the window is. A warning the test does ask (the
// answer forgotten) and that is declined ends the test, not the archive.
TEST_F(TestDialog, TestingTheShownArchiveKeepsItsFolderAndAnswer)
{
    QSharedPointer<CFakeArchive> archive(new CFakeArchive);
    archive->encryptionStyle = 2;
    CFakeEntry secret;
    secret.path = QStringLiteral("in/secret.txt");
    secret.data = "secret";
    secret.encrypted = true;
    CFakeEntry plain;
    plain.path = QStringLiteral("plain.txt");
    plain.data = "plain";
    archive->entries = {secret, plain};
    IUnarcPtr reader(new CFakeUnarc(archive));
    reader->m_Emiter = QSharedPointer<IBaseProgressEmiter>::create();
    ASSERT_EQ(reader->OpenArc(GoodZip()), 0);
    reader->m_Emiter->m_protectionAlertAnswer = true; // the open's "continue"
    ASSERT_EQ(reader->GenerateAFS(), 0);
    reader->m_AFS.m_Current = reader->m_AFS.m_Root->m_Children.value(QStringLiteral("in"));
    ASSERT_EQ(reader->m_AFS.GetCurrDir(), QStringLiteral("in"));

    {
        CTestDlg dlg(reader, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }));
        EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
        EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty()) << "no second warning";
        EXPECT_EQ(reader->m_AFS.GetCurrDir(), QStringLiteral("in")) << "later additions land where the window is";
    }

    reader->m_Emiter->m_protectionAlertAnswer = false;
    ScriptedQuestions::PushProtectionAlert(false);
    const int closes = archive->closes;
    CTestDlg dlg(reader, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return dlg.result() == 0; }));
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 1);
    EXPECT_EQ(dlg.result(), 0) << "the declined warning ends the test";
    EXPECT_EQ(archive->closes, closes) << "the window's archive stays open";
    EXPECT_NE(reader->GetListID(QStringLiteral("plain.txt")), -1);
}

// Closing while the test thread waits for a question's answer: the question
// is answered with "cancel" and the thread is waited for before the dialog
// goes.
TEST_F(TestDialog, ClosingWhileTheThreadAsksIsClean)
{
    auto* dlg = new CTestDlg(ReaderAskingOnList(GoodZip()), nullptr);
    ASSERT_TRUE(dlg->m_Worker->isRunning());
    dlg->done(0);
    EXPECT_FALSE(dlg->m_Worker->isRunning());
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty()) << "no question is shown to a closing dialog";
    delete dlg;
}

TEST_F(TestDialog, CancelledPasswordDuringConstructionGivesResultZero)
{
    const QString path = EncryptedArchive();
    ScriptedQuestions::PushPassword(QString()); // declined
    CTestDlg dlg(path, path, nullptr);
    EXPECT_EQ(dlg.result(), 0) << "the caller must not show the dialog";
}

TEST_F(TestDialog, CancelledChooserClosesTheDialog)
{
    const QString path = P(QStringLiteral("notes.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("text");
    f.close();
    CTestDlg dlg(path, path, nullptr);
    dlg.show();
    ModalDriver::OnNextModal([](QWidget* chooser) { static_cast<QDialog*>(chooser)->reject(); });
    dlg.ui.BrowseButton->click();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_FALSE(dlg.isVisible());
}

// The dialog is deleted as soon as exec() returns, whatever the thread is
// doing: the thread must be waited for, never left using freed objects.
TEST_F(TestDialog, ClosingMidTestIsClean)
{
    const QString path = GoodZip();
    auto* dlg = new CTestDlg(path, path, nullptr);
    ASSERT_TRUE(dlg->m_Worker && dlg->m_Worker->isRunning());
    QTimer::singleShot(50, dlg, [dlg] { dlg->ui.CancelButton->click(); });
    EXPECT_EQ(dlg->exec(), 0);
    EXPECT_FALSE(dlg->m_Worker->isRunning());
    delete dlg;
}

} // namespace

namespace {

// Data that no coder shrinks, so that a byte in the middle of a compressed
// archive is a byte of some entry's data.
QByteArray Noise(quint32 seed, int size)
{
    QRandomGenerator gen(seed);
    QByteArray data(size, '\0');
    for (char& c : data)
        c = char(gen.bounded(256));
    return data;
}

const QStringList kEntries = {QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")};

bool RunTool(const QString& folder, const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(program, args);
    return tool.waitForFinished(CeilingMs(60000)) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

struct CDamageCase
{
    const char* label;
    const char* archiveName;
    // Makes the archive from the three files in `source`.
    std::function<bool(const QString& archive, const QString& source)> make;
    // Where the flipped byte goes: the middle of b.bin's data where the
    // format stores it as it is, else the middle of the archive file.
    bool stored;
    // The entry the test must name; empty: any of the three (a coder or a
    // block check that covers several entries decides which one).
    QString entry;
    // Whether the format can see damage to an entry's data at all.
    bool detectable;
};

bool PackZq(const QString& archive, const QString& source, EnCompressMethod method)
{
    CArcZq arc;
    arc.SetMethod(method);
    if (arc.CreateArcImpl(archive) != 0)
        return false;
    for (const QString& name : kEntries) {
        if (arc.AddItem2Archive(source + QLatin1Char('/') + name, QString()) != 0)
            return false;
    }
    const int rc = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    arc.CloseArc();
    return rc == 0;
}

bool PackRar(const QString& archive, const QString& source, int version)
{
    QList<CRarFixtureEntry> entries;
    for (const QString& name : kEntries) {
        CRarFixtureEntry entry;
        entry.name = name;
        entry.data = TestFiles::Read(source + QLatin1Char('/') + name);
        entries.append(entry);
    }
    CRarFixtureOptions options;
    options.version = version;
    return !CRarFixtureWriter::Write(archive, entries, options).isEmpty();
}

std::vector<CDamageCase> DamageCases()
{
    return {
        {"zq stored", "x.zq", [](const QString& a, const QString& s) { return PackZq(a, s, CM_STORE); }, true,
         QString(), true},
        {"zq lzma", "x.zq", [](const QString& a, const QString& s) { return PackZq(a, s, CM_CLASSIC); }, false,
         QString(), true},
        {"zip", "x.zip",
         [](const QString& a, const QString& s) {
             QList<CZipFixtureEntry> entries;
             for (const QString& name : kEntries)
                 entries.append(CZipFixtureWriter::Entry(name.toUtf8(), TestFiles::Read(s + QLatin1Char('/') + name)));
             return CZipFixtureWriter::Write(a, entries);
         },
         true, QStringLiteral("b.bin"), true},
        {"7z stored", "x.7z",
         [](const QString& a, const QString& s) {
             return RunTool(s, QStringLiteral("7z"), QStringList{QStringLiteral("a"), QStringLiteral("-mx0"), a} + kEntries);
         },
         true, QStringLiteral("b.bin"), true},
        {"7z lzma2", "x.7z",
         [](const QString& a, const QString& s) {
             return RunTool(s, QStringLiteral("7z"), QStringList{QStringLiteral("a"), QStringLiteral("-mx5"), a} + kEntries);
         },
         false, QString(), true},
        {"rar 4", "x.rar", [](const QString& a, const QString& s) { return PackRar(a, s, 4); }, true,
         QStringLiteral("b.bin"), true},
        {"rar 5", "x.rar", [](const QString& a, const QString& s) { return PackRar(a, s, 5); }, true,
         QStringLiteral("b.bin"), true},
        // A tar archive checks its headers only; a flipped byte of an entry's
        // data is found by no reader.
        {"tar", "x.tar",
         [](const QString& a, const QString& s) {
             return RunTool(s, QStringLiteral("tar"), QStringList{QStringLiteral("cf"), a} + kEntries);
         },
         true, QString(), false},
    };
}

bool FlipByte(const QString& archive, bool stored, const QByteArray& needle)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    qint64 at = bytes.size() / 2;
    if (stored) {
        const int found = bytes.indexOf(needle);
        if (found < 0)
            return false;
        at = found + needle.size() / 2;
    }
    bytes[int(at)] = char(bytes[int(at)] ^ 0x5A);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace

// The entries the finished dialog names: the header's one entry, or every
// line of its list.
QStringList NamedEntries(const CTestDlg& dlg)
{
    QStringList named;
    if (dlg.ui.FailureList->isHidden())
        return named;
    for (const QString& line : dlg.ui.FailureList->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        named << line.section(QLatin1Char('"'), 1, 1);
    return named;
}

// Every format's test reads every entry's data with the format's own checks:
// a flipped byte of an entry's data is damage named with the entry and its
// reason, the sound archive says ok, and neither test writes a file: not
// beside the archive, not in a temporary folder of the program.
TEST_F(TestDialog, DamagedEntryDataIsFoundAndNamedInEveryFormat)
{
    for (const CDamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.label);
        const QString source = P(QStringLiteral("src-") + QString::fromLatin1(c.label).replace(' ', '-'));
        const QString folder = source + QStringLiteral("-arc");
        ASSERT_TRUE(QDir().mkpath(source));
        ASSERT_TRUE(QDir().mkpath(folder));
        quint32 seed = 7;
        for (const QString& name : kEntries)
            TestFiles::Write(source + QLatin1Char('/') + name, Noise(seed++, 96 * 1024));
        const QString archive = folder + QLatin1Char('/') + QString::fromLatin1(c.archiveName);
        ASSERT_TRUE(c.make(archive, source));

        for (const bool damaged : {false, true}) {
            SCOPED_TRACE(damaged ? "damaged" : "sound");
            if (damaged) {
                ASSERT_TRUE(FlipByte(archive, c.stored, Noise(8, 96 * 1024).mid(1000, 64)));
            }
            const QStringList tempBefore = ZqTempFoldersMadeHere();
            {
                CTestDlg dlg(archive, archive, nullptr);
                ASSERT_NE(dlg.result(), 0);
                ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }, CeilingMs(60000)));
                const QString text = dlg.ui.ActionTextLabel->text();
                if (!damaged || !c.detectable) {
                    EXPECT_EQ(text, kOk);
                    EXPECT_TRUE(dlg.m_Failures.isEmpty());
                } else {
                    EXPECT_TRUE(text.startsWith(QStringLiteral("Archive is damaged"))) << text.toStdString();
                    ASSERT_FALSE(dlg.m_Failures.isEmpty());
                    QStringList named;
                    for (const IUnarc::CTestFailure& failure : qAsConst(dlg.m_Failures)) {
                        named << failure.entry;
                        EXPECT_EQ(failure.code, -3);
                        EXPECT_FALSE(failure.reason.isEmpty()) << failure.entry.toStdString();
                        EXPECT_TRUE(kEntries.contains(failure.entry)) << failure.entry.toStdString();
                    }
                    if (!c.entry.isEmpty()) {
                        EXPECT_EQ(named, QStringList{c.entry});
                    }
                    // The one entry is named in the header, several in the list.
                    if (named.size() == 1) {
                        EXPECT_TRUE(text.contains(QLatin1Char('"') + named.first() + QLatin1Char('"')));
                    } else {
                        EXPECT_EQ(NamedEntries(dlg), named);
                    }
                }
            }
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{QString::fromLatin1(c.archiveName)});
            EXPECT_EQ(ZqTempFoldersMadeHere(), tempBefore) << "no temporary folder for the data";
        }
    }
}

// Cancel while the entries' data is read: the dialog closes, the thread has
// ended, and nothing was written.
TEST_F(TestDialog, CancelWhileDataIsReadLeavesNothing)
{
    const QString source = P(QStringLiteral("cancel-src"));
    quint32 seed = 21;
    for (const QString& name : kEntries)
        TestFiles::Write(source + QLatin1Char('/') + name, Noise(seed++, 4 * 1024 * 1024));
    const QString archive = P(QStringLiteral("cancel.zq"));
    ASSERT_TRUE(PackZq(archive, source, CM_STORE));
    const QStringList tempBefore = ZqTempFoldersMadeHere();

    CTestDlg dlg(archive, archive, nullptr);
    ASSERT_NE(dlg.result(), 0);
    ASSERT_TRUE(dlg.m_Worker && dlg.m_Worker->m_Reader && dlg.m_Worker->m_Reader->m_Emiter);
    bool closed = false;
    QObject::connect(dlg.m_Worker->m_Reader->m_Emiter.data(), &IBaseProgressEmiter::FileProcessingSig, &dlg,
                     [&](QString, bool) {
                         if (!closed) {
                             closed = true;
                             dlg.ui.CancelButton->click();
                         }
                     },
                     Qt::QueuedConnection);
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dlg.m_Worker->isRunning());
    EXPECT_NE(dlg.ui.ActionTextLabel->text(), kOk) << "a cancelled test says nothing of the archive";
    EXPECT_EQ(ZqTempFoldersMadeHere(), tempBefore);
}

namespace {

// Data that no coder shrinks, made quickly in bulk.
QByteArray BulkNoise(quint32 seed, int size)
{
    QByteArray data(size, '\0');
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    return data;
}

// Files created, written or moved in the folders watched (by name); read
// whenever asked, without waiting.
class CCreationWatch
{
public:
    // By default what creates or writes a file; a wider mask also catches
    // what removes, renames or changes one.
    explicit CCreationWatch(uint32_t mask = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , m_mask(mask)
    {
    }
    ~CCreationWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Watch(const QString& folder)
    {
        return m_fd >= 0
            && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                 m_mask) >= 0;
    }
    void Read()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                m_seen << (event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral("."));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }
    const QStringList& Seen() const { return m_seen; }

private:
    int m_fd;
    uint32_t m_mask;
    QStringList m_seen;
};

struct CLargeCase
{
    const char* label;
    const char* archiveName;
    std::function<bool(const QString& archive, const QString& source)> make;
};

bool PackZqNamed(const QString& archive, const QString& source, const QStringList& names)
{
    CArcZq arc;
    arc.SetMethod(CM_STORE);
    if (arc.CreateArcImpl(archive) != 0)
        return false;
    for (const QString& name : names) {
        if (arc.AddItem2Archive(source + QLatin1Char('/') + name, QString()) != 0)
            return false;
    }
    const int rc = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    arc.CloseArc();
    return rc == 0;
}

const QStringList kLargeEntries = {QStringLiteral("big.bin"), QStringLiteral("small.txt")};

std::vector<CLargeCase> LargeCases()
{
    return {
        {"zip", "large.zip",
         [](const QString& a, const QString& s) {
             QList<CZipFixtureEntry> entries;
             for (const QString& name : kLargeEntries)
                 entries.append(CZipFixtureWriter::Entry(name.toUtf8(), TestFiles::Read(s + QLatin1Char('/') + name)));
             return CZipFixtureWriter::Write(a, entries);
         }},
        {"7z", "large.7z",
         [](const QString& a, const QString& s) {
             return RunTool(s, QStringLiteral("7z"), QStringList{QStringLiteral("a"), QStringLiteral("-mx0"), a} + kLargeEntries);
         }},
        {"zq", "large.zq", [](const QString& a, const QString& s) { return PackZqNamed(a, s, kLargeEntries); }},
        {"tar", "large.tar",
         [](const QString& a, const QString& s) {
             return RunTool(s, QStringLiteral("tar"), QStringList{QStringLiteral("cf"), a} + kLargeEntries);
         }},
    };
}

} // namespace

// A test of a 20 MB archive needs no room on disk: while it runs, the
// program makes no temporary folder (looked at with every progress report)
// and no file appears in its temporary folders or beside the archive; the
// bar shows the percent read on its way to the end.
TEST_F(TestDialog, LargeArchiveIsTestedWithoutWritingAFile)
{
    const QString source = P(QStringLiteral("large-src"));
    ASSERT_TRUE(QDir().mkpath(source));
    TestFiles::Write(source + QStringLiteral("/big.bin"), BulkNoise(5, 20 * 1024 * 1024));
    TestFiles::Write(source + QStringLiteral("/small.txt"), "a small file after the big one\n");
    // A temporary folder of the program that exists already is watched too.
    const QString ownTemp = CreateZqTempFolder();
    ASSERT_FALSE(ownTemp.isEmpty());

    for (const CLargeCase& c : LargeCases()) {
        SCOPED_TRACE(c.label);
        const QString folder = P(QStringLiteral("large-") + QString::fromLatin1(c.label));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString archive = folder + QLatin1Char('/') + QString::fromLatin1(c.archiveName);
        ASSERT_TRUE(c.make(archive, source));

        CCreationWatch watch;
        ASSERT_TRUE(watch.Watch(folder));
        for (const QString& temp : ZqTempFoldersMadeHere()) {
            if (QFileInfo(temp).isDir()) {
                ASSERT_TRUE(watch.Watch(temp)) << temp.toStdString();
            }
        }
        const QStringList tempBefore = ZqTempFoldersMadeHere();

        CTestDlg dlg(archive, archive, nullptr);
        ASSERT_NE(dlg.result(), 0);
        ASSERT_TRUE(dlg.m_Worker && dlg.m_Worker->m_Reader && dlg.m_Worker->m_Reader->m_Emiter);
        int reports = 0;
        bool newTempFolder = false;
        QList<int> percents;
        const auto look = [&] {
            ++reports;
            watch.Read();
            newTempFolder = newTempFolder || ZqTempFoldersMadeHere() != tempBefore;
            if (dlg.ui.ProgressBar->maximum() == 100 && dlg.ui.ProgressBar->isTextVisible())
                percents << dlg.ui.ProgressBar->value();
        };
        IBaseProgressEmiter* emitter = dlg.m_Worker->m_Reader->m_Emiter.data();
        QObject::connect(emitter, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, &dlg, look, Qt::QueuedConnection);
        QObject::connect(emitter, &IBaseProgressEmiter::SetCurrentProgressSig, &dlg, look, Qt::QueuedConnection);
        QObject::connect(emitter, &IBaseProgressEmiter::FileProcessingSig, &dlg, look, Qt::QueuedConnection);
        ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }, CeilingMs(120000)));
        look();

        EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
        EXPECT_GT(reports, 2);
        EXPECT_FALSE(newTempFolder) << "a temporary folder was made while the test ran";
        EXPECT_EQ(watch.Seen(), QStringList()) << "files were created while the test ran";
        EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }))
            << "the percent read is shown on the way";
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    }
    RecursiveRemoveDir(ownTemp);
}

// What an extraction leaves out by rule is no damage to a test: a FIFO, a
// symbolic and a hard link in a tar, and a name that an appended tar holds
// twice (the later copy replaces the earlier one) are read like any entry.
TEST_F(TestDialog, TarEntriesLeftOutByExtractionTestAsSound)
{
    const QString withFifo = P(QStringLiteral("fifo-src"));
    ASSERT_TRUE(QDir().mkpath(withFifo + QStringLiteral("/src")));
    TestFiles::Write(withFifo + QStringLiteral("/src/data.txt"), "data\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(withFifo + QStringLiteral("/src/pipe")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("data.txt"), withFifo + QStringLiteral("/src/link")));
    ASSERT_EQ(::link(QFile::encodeName(withFifo + QStringLiteral("/src/data.txt")).constData(),
                     QFile::encodeName(withFifo + QStringLiteral("/src/hard")).constData()),
              0);
    const QString fifoTar = P(QStringLiteral("fifo.tar"));
    ASSERT_TRUE(RunTool(withFifo, QStringLiteral("tar"), {QStringLiteral("cf"), fifoTar, QStringLiteral("src")}));

    const QString appended = P(QStringLiteral("append-src"));
    ASSERT_TRUE(QDir().mkpath(appended));
    TestFiles::Write(appended + QStringLiteral("/notes.txt"), "first words\n");
    TestFiles::Write(appended + QStringLiteral("/other.txt"), "other\n");
    const QString appendedTar = P(QStringLiteral("appended.tar"));
    ASSERT_TRUE(RunTool(appended, QStringLiteral("tar"),
                        {QStringLiteral("cf"), appendedTar, QStringLiteral("notes.txt"), QStringLiteral("other.txt")}));
    TestFiles::Write(appended + QStringLiteral("/notes.txt"), "second, longer words\n");
    ASSERT_TRUE(RunTool(appended, QStringLiteral("tar"), {QStringLiteral("rf"), appendedTar, QStringLiteral("notes.txt")}));

    for (const QString& archive : {fifoTar, appendedTar}) {
        SCOPED_TRACE(archive.toStdString());
        CTestDlg dlg(archive, archive, nullptr);
        ASSERT_NE(dlg.result(), 0);
        ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }, CeilingMs(60000)));
        EXPECT_EQ(dlg.ui.ActionTextLabel->text(), kOk);
        EXPECT_TRUE(dlg.m_Failures.isEmpty());
        EXPECT_TRUE(dlg.ui.FailureList->isHidden());
    }
}

// A tar with its second header damaged: the test names that entry, as an
// extraction does, rather than calling the archive no archive.
TEST_F(TestDialog, ADamagedTarHeaderIsNamedByItsEntry)
{
    const QString source = P(QStringLiteral("tar-src"));
    ASSERT_TRUE(QDir().mkpath(source));
    quint32 seed = 3;
    for (const QString& name : kEntries)
        TestFiles::Write(source + QLatin1Char('/') + name, Noise(seed++, 3000));
    const QString archive = P(QStringLiteral("h.tar"));
    ASSERT_TRUE(RunTool(source, QStringLiteral("tar"), QStringList{QStringLiteral("cf"), archive} + kEntries));
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The second entry's header follows the first one's header and data.
    const int second = 512 + (3000 + 511) / 512 * 512;
    ASSERT_EQ(QString::fromLatin1(bytes.mid(second, 100).constData()), kEntries.at(1));
    bytes[second + 150] = char(bytes.at(second + 150) ^ 0x41);
    ASSERT_TRUE(file.seek(0) && file.write(bytes) == bytes.size());
    file.close();

    CTestDlg dlg(archive, archive, nullptr);
    ASSERT_NE(dlg.result(), 0);
    ASSERT_TRUE(PumpUntil([&] { return Idle(dlg); }, CeilingMs(60000)));
    EXPECT_TRUE(dlg.ui.ActionTextLabel->text().startsWith(QStringLiteral("Archive is damaged")))
        << dlg.ui.ActionTextLabel->text().toStdString();
    ASSERT_EQ(dlg.m_Failures.size(), 1);
    EXPECT_EQ(dlg.m_Failures.first().entry, kEntries.at(1));
    EXPECT_EQ(dlg.m_Failures.first().reason, QStringLiteral("damaged header"));
    EXPECT_EQ(NamedEntries(dlg), QStringList{kEntries.at(1)});
}

namespace {

// One archive of the table below: made in `folder` from the tree in
// `source`; `tested` is the file the user picks (the first part of a set).
struct CQuietCase
{
    const char* label;
    const char* tested;
    std::function<bool(const QString& folder, const QString& source)> make;
    // Answers to the password questions, in the order they come.
    QStringList passwords;
    bool sound;
};

bool PackZqTree(const QString& archive, const QString& source, EnCompressMethod method, const QString& password,
                qint64 volumeSize)
{
    CArcZq arc;
    arc.SetMethod(method);
    arc.m_Emiter->m_password = password;
    if (volumeSize > 0)
        arc.SetVolumeSize(volumeSize);
    if (arc.CreateArcImpl(archive) != 0 || arc.AddItem2Archive(source + QStringLiteral("/src"), QString()) != 0)
        return false;
    const int rc = RunOnWorker(arc.m_Emiter, [&arc]() { return arc.WriteItems2Arc(); });
    arc.CloseArc();
    return rc == 0;
}

bool PackRarTree(const QString& archive, const QString& source, int version, qint64 partDataSize)
{
    QList<CRarFixtureEntry> entries;
    for (const QString& name : {QStringLiteral("src/a.txt"), QStringLiteral("src/docs/readme"),
                                QStringLiteral("src/docs/big.bin")}) {
        CRarFixtureEntry entry;
        entry.name = name;
        entry.data = TestFiles::Read(source + QLatin1Char('/') + name);
        entries.append(entry);
    }
    CRarFixtureOptions options;
    options.version = version;
    options.partDataSize = partDataSize;
    return !CRarFixtureWriter::Write(archive, entries, options).isEmpty();
}

std::vector<CQuietCase> QuietCases()
{
    const QString src = QStringLiteral("src");
    const QString secret = QStringLiteral("secret");
    const QString wrong = QStringLiteral("wrong");
    const auto tool = [](const char* program, QStringList args) {
        return [program, args](const QString& folder, const QString& source) {
            QStringList withFolder;
            for (const QString& arg : args)
                withFolder << QString(arg).replace(QStringLiteral("@"), folder + QLatin1Char('/'));
            return RunTool(source, QString::fromLatin1(program), withFolder);
        };
    };
    const auto zqTree = [](EnCompressMethod method, const char* password, qint64 volumeSize) {
        return [=](const QString& folder, const QString& source) {
            return PackZqTree(folder + QStringLiteral("/x.zq"), source, method, QString::fromLatin1(password),
                              volumeSize);
        };
    };
    const auto rarTree = [](int version, qint64 partDataSize) {
        return [=](const QString& folder, const QString& source) {
            return PackRarTree(folder + QStringLiteral("/x.rar"), source, version, partDataSize);
        };
    };
    const QStringList zipCrypto = {QStringLiteral("-qr"), QStringLiteral("-P"), secret, QStringLiteral("@x.zip"), src};
    const QStringList zipAes = {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-psecret"),
                                QStringLiteral("-mem=AES256"), QStringLiteral("@x.zip"), src};
    const QStringList sevenData = {QStringLiteral("a"), QStringLiteral("-psecret"), QStringLiteral("@x.7z"), src};
    const QStringList sevenHeaders = {QStringLiteral("a"), QStringLiteral("-psecret"), QStringLiteral("-mhe=on"),
                                      QStringLiteral("@x.7z"), src};
    return {
        {"zip", "x.zip", tool("zip", {QStringLiteral("-qr"), QStringLiteral("@x.zip"), src}), {}, true},
        {"zip, traditional cipher", "x.zip", tool("zip", zipCrypto), {secret}, true},
        {"zip, traditional cipher, wrong password", "x.zip", tool("zip", zipCrypto), {wrong}, false},
        {"zip, AES", "x.zip", tool("7z", zipAes), {secret}, true},
        {"zip, AES, wrong password", "x.zip", tool("7z", zipAes), {wrong}, false},
        {"zip in parts", "x.zip", tool("zip", {QStringLiteral("-qr"), QStringLiteral("-s"), QStringLiteral("64k"),
                                               QStringLiteral("@x.zip"), src}),
         {}, true},
        {"zip holding a zip", "outer.zip",
         [](const QString& folder, const QString& source) {
             return RunTool(source, QStringLiteral("zip"), {QStringLiteral("-qr"), QStringLiteral("inner.zip"), QStringLiteral("src")})
                 && RunTool(source, QStringLiteral("zip"), {QStringLiteral("-q"), folder + QStringLiteral("/outer.zip"),
                                                            QStringLiteral("inner.zip"), QStringLiteral("src/a.txt")})
                 && QFile::remove(source + QStringLiteral("/inner.zip"));
         },
         {}, true},
        {"7z", "x.7z", tool("7z", {QStringLiteral("a"), QStringLiteral("@x.7z"), src}), {}, true},
        {"7z, encrypted data", "x.7z", tool("7z", sevenData), {secret}, true},
        {"7z, encrypted data, wrong password", "x.7z", tool("7z", sevenData), {wrong}, false},
        {"7z, encrypted names", "x.7z", tool("7z", sevenHeaders), {secret}, true},
        {"7z, encrypted names, wrong password", "x.7z", tool("7z", sevenHeaders), {wrong}, false},
        {"7z in volumes", "x.7z.001",
         tool("7z", {QStringLiteral("a"), QStringLiteral("-v64k"), QStringLiteral("@x.7z"), src}), {}, true},
        {"tar", "x.tar", tool("tar", {QStringLiteral("cf"), QStringLiteral("@x.tar"), src}), {}, true},
        {"tar.gz", "x.tgz", tool("tar", {QStringLiteral("czf"), QStringLiteral("@x.tgz"), src}), {}, true},
        {"tar.bz2", "x.tar.bz2", tool("tar", {QStringLiteral("cjf"), QStringLiteral("@x.tar.bz2"), src}), {}, true},
        {"gzip", "big.bin.gz",
         [](const QString& folder, const QString& source) {
             return RunTool(source, QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("gzip -c src/docs/big.bin > '%1/big.bin.gz'").arg(folder)});
         },
         {}, true},
        {"bzip2", "big.bin.bz2",
         [](const QString& folder, const QString& source) {
             return RunTool(source, QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("bzip2 -c src/docs/big.bin > '%1/big.bin.bz2'").arg(folder)});
         },
         {}, true},
        {"iso", "x.iso",
         tool("genisoimage", {QStringLiteral("-quiet"), QStringLiteral("-R"), QStringLiteral("-J"), QStringLiteral("-o"),
                              QStringLiteral("@x.iso"), src}),
         {}, true},
        {"iso with udf", "x.iso",
         tool("genisoimage", {QStringLiteral("-quiet"), QStringLiteral("-udf"), QStringLiteral("-o"), QStringLiteral("@x.iso"), src}),
         {}, true},
        {"deb", "x.deb",
         [](const QString& folder, const QString& source) {
             return RunTool(source, QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("echo 2.0 > debian-binary && tar czf control.tar.gz src/a.txt"
                                                                  " && tar czf data.tar.gz src && ar rc '%1/x.deb' debian-binary"
                                                                  " control.tar.gz data.tar.gz"
                                                                  " && rm debian-binary control.tar.gz data.tar.gz")
                                                       .arg(folder)});
         },
         {}, true},
        {"zq", "x.zq", zqTree(CM_STORE, "", 0), {}, true},
        {"zq, encrypted", "x.zq", zqTree(CM_CLASSIC, "secret", 0), {secret}, true},
        {"zq, encrypted, wrong password", "x.zq", zqTree(CM_CLASSIC, "secret", 0), {wrong}, false},
        {"zq in volumes", "x.part0001.zq", zqTree(CM_STORE, "", 100 * 1024), {}, true},
        {"rar 4", "x.rar", rarTree(4, 0), {}, true},
        {"rar 5 in parts", "x.part1.rar", rarTree(5, 64 * 1024), {}, true},
        {"tar holding a FIFO", "x.tar",
         [](const QString& folder, const QString& source) {
             return RunTool(source, QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("rm -rf fifo && mkdir fifo && cp src/a.txt fifo/"
                                                                  " && mkfifo fifo/pipe && tar cf '%1/x.tar' fifo"
                                                                  " && rm -rf fifo")
                                                       .arg(folder)});
         },
         {}, true},
        {"zip with a damaged entry", "x.zip",
         [](const QString& folder, const QString& source) {
             const QString archive = folder + QStringLiteral("/x.zip");
             if (!RunTool(source, QStringLiteral("zip"), {QStringLiteral("-qr0"), archive, QStringLiteral("src")}))
                 return false;
             QByteArray bytes = TestFiles::Read(archive);
             const int at = bytes.indexOf("read me\n");
             if (at < 0)
                 return false;
             bytes[at] = 'R';
             TestFiles::Write(archive, bytes);
             return true;
         },
         {}, false},
    };
}

// Every change made to a folder: its names with their sizes and times.
QStringList FolderState(const QString& folder)
{
    QStringList state;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                                | QDir::System,
                                                            QDir::Name)) {
        state << QStringLiteral("%1 %2 %3").arg(info.fileName()).arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

// The folder that stands in for every place the process may write to (its
// home, temporary, configuration, cache, data and runtime folders), when
// the test runs in a process of its own below; empty otherwise.
QString FreshRoot()
{
    return qEnvironmentVariable("ZQ_TEST_FRESH_ROOT");
}

// Every folder below `root`, `root` included.
QStringList FoldersBelow(const QString& root)
{
    QStringList folders{root};
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    return folders;
}

} // namespace

// A test only reads: for every format, split sets, an archive inside an
// archive and encrypted archives with the right and a wrong password, the
// test started from a chosen file and the test of an archive already open
// leave the archive's folder as it was (nothing created, written, renamed,
// removed or changed), make no temporary folder and write nothing into the
// program's temporary folders.
TEST_F(TestDialog, EveryFormatIsTestedWithoutChangingAFile)
{
    const QString source = P(QStringLiteral("quiet-src"));
    TestFiles::Write(source + QStringLiteral("/src/a.txt"), "alpha\n");
    TestFiles::Write(source + QStringLiteral("/src/docs/readme"), "read me\n");
    TestFiles::Write(source + QStringLiteral("/src/docs/big.bin"), BulkNoise(9, 200 * 1024));
    const QString ownTemp = CreateZqTempFolder();
    ASSERT_FALSE(ownTemp.isEmpty());

    int index = 0;
    for (const CQuietCase& c : QuietCases()) {
        SCOPED_TRACE(c.label);
        const QString folder = P(QStringLiteral("quiet-%1").arg(index++));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(c.make(folder, source));
        const QString archive = folder + QLatin1Char('/') + QString::fromLatin1(c.tested);
        ASSERT_TRUE(QFileInfo(archive).isFile());

        for (const bool opened : {false, true}) {
            SCOPED_TRACE(opened ? "archive open in the window" : "archive chosen");
            ScriptedQuestions::Reset();
            for (int copy = 0; copy < 2; ++copy) {
                for (const QString& password : c.passwords)
                    ScriptedQuestions::PushPassword(password);
            }
            const QStringList before = FolderState(folder);
            const QStringList tempBefore = ZqTempFoldersMadeHere();
            CCreationWatch watch(IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO
                                 | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF);
            ASSERT_TRUE(watch.Watch(folder));
            for (const QString& temp : tempBefore) {
                if (QFileInfo(temp).isDir()) {
                    ASSERT_TRUE(watch.Watch(temp)) << temp.toStdString();
                }
            }
            // In a process of its own, every folder it may write to is
            // watched as well: a file made and removed again is seen too.
            const QString root = FreshRoot();
            const QStringList rootBefore = root.isEmpty() ? QStringList() : TestFiles::TreeState(root, IsSettingsStoreFile);
            if (!root.isEmpty()) {
                for (const QString& below : FoldersBelow(root)) {
                    ASSERT_TRUE(watch.Watch(below)) << below.toStdString();
                }
            }

            QScopedPointer<CTestDlg> dlg;
            if (opened) {
                IUnarcPtr reader;
                const int rc = CUnarcMan::instance().TryOpen(reader, archive, nullptr, QString(), false);
                if (rc == 0) {
                    dlg.reset(new CTestDlg(reader, nullptr));
                } else {
                    EXPECT_FALSE(c.sound) << rc;
                }
            } else {
                dlg.reset(new CTestDlg(archive, archive, nullptr));
            }
            if (dlg && dlg->result() != 0) {
                ASSERT_TRUE(PumpUntil([&] { return Idle(*dlg); }, CeilingMs(60000)));
                const QString text = dlg->ui.ActionTextLabel->text();
                if (c.sound) {
                    EXPECT_EQ(text, kOk) << dlg->ui.FailureList->toPlainText().toStdString();
                } else {
                    EXPECT_NE(text, kOk);
                }
            } else {
                EXPECT_FALSE(c.sound) << "the test of a sound archive ended before it started";
            }
            dlg.reset();
            watch.Read();
            QStringList seen = watch.Seen();
            seen.erase(std::remove_if(seen.begin(), seen.end(), IsSettingsStoreFile), seen.end());
            EXPECT_EQ(seen.join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(FolderState(folder), before);
            EXPECT_EQ(ZqTempFoldersMadeHere(), tempBefore) << "a temporary folder was made";
            if (!root.isEmpty()) {
                EXPECT_EQ(TestFiles::TreeState(root, IsSettingsStoreFile).join(QLatin1Char('\n')).toStdString(),
                          rootBefore.join(QLatin1Char('\n')).toStdString());
            }
        }
    }
    RecursiveRemoveDir(ownTemp);
}

// The same tests in a process whose home, temporary, configuration, cache,
// data and runtime folders are fresh folders of one root: whatever a test
// writes anywhere a process of this user may write (a cache, a history, a
// scratch copy under any name) shows in that root, beside what the test
// above watches. Only the settings store, which every run writes, may
// change.
TEST(TestInAFreshHome, TestingEveryFormatWritesNothingAnywhere)
{
    if (!FreshRoot().isEmpty())
        GTEST_SKIP() << "runs the test above in a process of its own";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> places[] = {
        {"HOME", "home"},          {"TMPDIR", "tmp"},         {"XDG_CONFIG_HOME", "config"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& place : places) {
        const QString folder = root.filePath(QString::fromLatin1(place.second));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        env.insert(QString::fromLatin1(place.first), folder);
    }
    env.insert(QStringLiteral("ZQ_TEST_FRESH_ROOT"), root.path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(root.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TestDialog.EveryFormatIsTestedWithoutChangingAFile")});
    ASSERT_TRUE(child.waitForFinished(CeilingMs(600000)));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
