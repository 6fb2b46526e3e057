// The ZIP reader: archives made by Debian's zip and 7z (plain, ZipCrypto,
// WinZip-AES of every strength) list and extract byte for byte; name code
// pages are detected and a chosen one wins; damaged entries are errors that
// leave no file; crafted names never write outside the destination; folders
// are recognised by their trailing slash.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include <sys/stat.h>

#include "foundation/FileNameBytes.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"
#include "support/QuestionHelpers.h"
#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"

namespace
{
// Regular files below `root` (relative paths).
QStringList FilesBelow(const QString& root)
{
    QStringList files;
    const QMap<QString, QByteArray> tree = ZipTestKit::Tree(root);
    for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
        if (it.value() != "<dir>")
            files << it.key();
    return files;
}

// A reader whose destination reports a fixed free space.
class CSmallDiskUnarcZIP : public CUnarcZIP
{
public:
    qint64 GetDestinationFreeSpace(const QString&) const override { return m_Free; }
    qint64 m_Free = -1;
};

class ZipReader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
    }

    QString Path(const QString& relative) const { return tmp.filePath(relative); }

    // Opens and lists the archive with a fresh reader.
    void Open(CUnarcZIP& reader, const QString& archive)
    {
        ASSERT_EQ(0, reader.OpenArc(archive));
        ASSERT_EQ(0, reader.GenerateAFS());
    }

    int ExtractAll(CUnarcZIP& reader, const QString& destination)
    {
        return RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(destination); });
    }

    QTemporaryDir tmp;
};

// --- Archives of other tools ---------------------------------------------------------

struct CToolFixture
{
    const char* label;
    const char* tool;
    QStringList arguments; // before the archive name
    const char* password;  // empty: not encrypted
};

class ZipReaderTools : public ZipReader, public ::testing::WithParamInterface<CToolFixture>
{
protected:
    QString MakeTree()
    {
        const QString in = Path("in");
        EXPECT_TRUE(ZipTestKit::WriteFile(in + "/tree/a.txt", ZipTestKit::Text(200000)));
        EXPECT_TRUE(ZipTestKit::WriteFile(in + "/tree/sub/b.bin", ZipTestKit::Noise(70000)));
        EXPECT_TRUE(ZipTestKit::WriteFile(in + "/tree/empty.txt", QByteArray()));
        EXPECT_TRUE(QDir().mkpath(in + "/tree/emptydir"));
        return in;
    }
};

TEST_P(ZipReaderTools, ListsAndExtractsByteForByte)
{
    const CToolFixture& fx = GetParam();
    if (!ZipTestKit::HaveTool(fx.tool))
        GTEST_SKIP() << fx.tool << " not installed";
    const QString in = MakeTree();
    const QString archive = Path("fx.zip");
    const ZipTestKit::CToolResult made =
        ZipTestKit::RunTool(fx.tool, QStringList(fx.arguments) << archive << "tree", in);
    ASSERT_EQ(0, made.exitCode) << made.output.constData();

    CUnarcZIP reader;
    Open(reader, archive);
    const int big = reader.GetListID("tree/a.txt");
    ASSERT_GE(big, 0);
    EXPECT_EQ(200000, reader.GetItem(big)->m_Item->m_Size);
    const int emptyDir = reader.GetListID("tree/emptydir");
    ASSERT_GE(emptyDir, 0);
    EXPECT_TRUE(reader.GetItem(emptyDir)->m_Item->IsDir());
    EXPECT_GE(reader.GetListID("tree/sub/b.bin"), 0);

    const QString password = QString::fromUtf8(fx.password);
    if (!password.isEmpty())
        ScriptedQuestions::PushPassword(password);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(ZipTestKit::Tree(in + "/tree"), ZipTestKit::Tree(out + "/tree"));
    // The password is asked once and then kept for the other entries.
    EXPECT_EQ(password.isEmpty() ? 0 : 1, QuestionHelpers::Questions("AskPassword"));

    // A selection: the folder "sub" lands in the destination by its name.
    const QString picked = Path("picked");
    const int sub = reader.GetListID("tree/sub");
    ASSERT_GE(sub, 0);
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(picked, {sub}); }));
    EXPECT_EQ(ZipTestKit::Noise(70000), ZipTestKit::ReadFile(picked + "/sub/b.bin"));
}

class ZipReaderToolsEncrypted : public ZipReaderTools
{
};

TEST_P(ZipReaderToolsEncrypted, WrongPasswordWritesNoFile)
{
    const CToolFixture& fx = GetParam();
    if (!ZipTestKit::HaveTool(fx.tool))
        GTEST_SKIP() << fx.tool << " not installed";
    const QString in = MakeTree();
    const QString archive = Path("fx.zip");
    // A traditional-encryption entry checks a password by one byte, which
    // a wrong one passes one time in 256: where it does for the empty file,
    // that file opens (there is no data to fail), and the password with it.
    // The archive is made again until the wrong password passes no check.
    const QByteArray wrong = "not the password";
    const bool traditional = QByteArray(fx.label).endsWith("Crypto");
    for (int attempt = 0; attempt < 20; ++attempt) {
        QFile::remove(archive);
        ASSERT_EQ(0, ZipTestKit::RunTool(fx.tool, QStringList(fx.arguments) << archive << "tree", in).exitCode);
        if (!traditional || !ZipCryptoCheck::PassesAnyEntry(TestFiles::Read(archive), wrong))
            break;
    }
    ASSERT_FALSE(traditional && ZipCryptoCheck::PassesAnyEntry(TestFiles::Read(archive), wrong));

    CUnarcZIP reader;
    Open(reader, archive);
    ScriptedQuestions::PushPassword(QString::fromUtf8(wrong));
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    // No file comes out with wrong content.
    EXPECT_EQ(QStringList(), FilesBelow(out));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_TRUE(reader.m_Emiter->m_password.isEmpty());
    // Every encrypted file asked again, once.
    EXPECT_GE(QuestionHelpers::Questions("AskPassword"), 2);
}

const CToolFixture kEncryptedFixtures[] = {
    {"zipCrypto", "zip", {"-r", "-q", "-P", "pw1"}, "pw1"},
    {"sevenZipCrypto", "7z", {"a", "-tzip", "-mem=ZipCrypto", "-ppw2"}, "pw2"},
    {"aes128", "7z", {"a", "-tzip", "-mem=AES128", "-ppw3"}, "pw3"},
    {"aes192", "7z", {"a", "-tzip", "-mem=AES192", "-ppw4"}, "pw4"},
    {"aes256", "7z", {"a", "-tzip", "-mem=AES256", "-ppw5"}, "pw5"},
};
const CToolFixture kPlainFixtures[] = {
    {"zip", "zip", {"-r", "-q"}, ""},
    {"sevenZip", "7z", {"a", "-tzip"}, ""},
};

std::string FixtureName(const ::testing::TestParamInfo<CToolFixture>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Plain, ZipReaderTools, ::testing::ValuesIn(kPlainFixtures), FixtureName);
INSTANTIATE_TEST_SUITE_P(Encrypted, ZipReaderTools, ::testing::ValuesIn(kEncryptedFixtures), FixtureName);
INSTANTIATE_TEST_SUITE_P(Encrypted, ZipReaderToolsEncrypted, ::testing::ValuesIn(kEncryptedFixtures), FixtureName);

// --- Names ---------------------------------------------------------------------------

// Seven-bit names: plain ones are ASCII, but names that switch code pages
// by escapes are still told by their escapes.
TEST(ZipCodePage, SevenBitNamesAreAsciiUnlessTheyHoldCodePageEscapes)
{
    const struct
    {
        QList<QByteArray> names;
        QByteArray want;
    } rows[] = {
        {{"a.txt", "dir/", "dir/b.txt"}, "ASCII"},
        {{""}, "ASCII"},
        {{"x~{y"}, "ASCII"},
        {{}, ""},
        {{"plain.txt", "~{<:Ky2;S{#,NpJ)l6HK!#~}"}, "HZ-GB-2312"},
        {{"\x1b$B$3$s$K$A$O\x1b(B.txt"}, "ISO-2022-JP"},
        // What tells a name lies past its first eight bytes, or past a NUL.
        {{"folder/sub/\x1b$B$3$s$K$A$O\x1b(B.txt"}, "ISO-2022-JP"},
        {{"plain.txt", "folder/sub/~{<:Ky2;S{#,NpJ)l6HK!#~}"}, "HZ-GB-2312"},
        {{"folder/sub/caf\xc3\xa9.txt"}, "UTF-8"},
        {{QByteArray("folder/sub/a.txt\0\xe9", 18)}, "ASCII"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.names.join('|').constData());
        EXPECT_EQ(row.want, CUnarcZIP::DetectCodePage(row.names));
    }
}

TEST_F(ZipReader, LegacyCodePageIsDetectedAndAChosenOneWins)
{
    QTextCodec* cp1251 = QTextCodec::codecForName("windows-1251");
    QTextCodec* koi8 = QTextCodec::codecForName("KOI8-R");
    ASSERT_TRUE(cp1251 && koi8);
    const QStringList names = {
        QString::fromUtf8("Документы/"),
        QString::fromUtf8("Документы/Отчёт за третий квартал.txt"),
        QString::fromUtf8("Фотографии летнего отдыха на море.jpg"),
        QString::fromUtf8("Письмо директору о переносе встречи.doc"),
    };
    QList<CZipFixtureEntry> entries;
    for (const QString& name : names)
        entries << CZipFixtureWriter::Entry(cp1251->fromUnicode(name), "data");
    const QString archive = Path("cp1251.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, entries));

    CUnarcZIP reader;
    Open(reader, archive);
    EXPECT_EQ(QByteArray("windows-1251"), reader.m_CodePage);
    EXPECT_FALSE(reader.DetectedCodePage().isEmpty());
    EXPECT_GE(reader.GetListID(QString::fromUtf8("Документы/Отчёт за третий квартал.txt")), 0);
    EXPECT_GE(reader.GetListID(QString::fromUtf8("Фотографии летнего отдыха на море.jpg")), 0);
    EXPECT_TRUE(reader.GetItem(reader.GetListID(QString::fromUtf8("Документы")))->m_Item->IsDir());

    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(QByteArray("data"), ZipTestKit::ReadFile(out + QString::fromUtf8("/Письмо директору о переносе встречи.doc")));

    // The user's choice wins when the archive is listed again.
    reader.m_CodePage = "KOI8-R";
    ASSERT_EQ(0, reader.GenerateAFS());
    EXPECT_EQ(QByteArray("KOI8-R"), reader.m_CodePage);
    const QString koiName = koi8->toUnicode(cp1251->fromUnicode(names.at(2)));
    EXPECT_GE(reader.GetListID(koiName), 0);
    EXPECT_LT(reader.GetListID(names.at(2)), 0);
}

// An Info-ZIP Unicode Path field names its entry where its CRC is that of
// the stored name, also against a code page the user chose; one whose CRC
// no longer matches leaves the stored name to the code page.
TEST_F(ZipReader, AMatchingUnicodePathFieldNamesItsEntry)
{
    QTextCodec* cp437 = QTextCodec::codecForName("IBM437");
    ASSERT_TRUE(cp437);
    const QString umlaut = QString::fromUtf8("Ordner/File 2 - \xc3\xb6.txt");
    CZipFixtureEntry named = CZipFixtureWriter::Entry(cp437->fromUnicode(umlaut), "data");
    named.extra = CZipFixtureWriter::UnicodePathField(named.name, umlaut);
    CZipFixtureEntry stale = CZipFixtureWriter::Entry("File 3 - x.txt", "x");
    stale.extra = CZipFixtureWriter::UnicodePathField("File 3 - old.txt", "Stale.txt");
    const QString archive = Path("u.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {named, stale}));
    for (const QByteArray& chosen : {QByteArray(), QByteArray("KOI8-R")}) {
        SCOPED_TRACE(chosen.constData());
        CUnarcZIP reader;
        reader.m_CodePage = chosen;
        Open(reader, archive);
        EXPECT_GE(reader.GetListID(umlaut), 0);
        EXPECT_GE(reader.GetListID("File 3 - x.txt"), 0);
        const QString out = Path("out" + chosen);
        EXPECT_EQ(0, ExtractAll(reader, out));
        EXPECT_EQ(QByteArray("data"), ZipTestKit::ReadFile(out + "/" + umlaut));
        EXPECT_EQ(QByteArray("x"), ZipTestKit::ReadFile(out + "/File 3 - x.txt"));
    }
}

// A name made on Unix that is not UTF-8 is a file name's own bytes: it is
// listed and extracted as those bytes, and leaves the code page of the other
// names to the detector; a code page the user chooses covers it too.
TEST_F(ZipReader, UnixNamesThatAreNotUtf8AreTheirOwnBytes)
{
    QTextCodec* cp1251 = QTextCodec::codecForName("windows-1251");
    QTextCodec* koi8 = QTextCodec::codecForName("KOI8-R");
    ASSERT_TRUE(cp1251 && koi8);
    QList<CZipFixtureEntry> entries;
    for (const char* name : {"Отчёт за третий квартал.txt", "Фотографии летнего отдыха на море.jpg",
                             "Письмо директору о переносе встречи.doc"})
        entries << CZipFixtureWriter::Entry(cp1251->fromUnicode(QString::fromUtf8(name)), "dos");
    CZipFixtureEntry fromUnix = CZipFixtureWriter::Entry("caf\xe9.txt", "unix");
    fromUnix.madeBy = 0x031E;
    entries << fromUnix;
    const QString archive = Path("mixed.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, entries));

    CUnarcZIP reader;
    Open(reader, archive);
    EXPECT_EQ(QByteArray("windows-1251"), reader.m_CodePage);
    const QString raw = FileNameBytes::Decode(QByteArray("caf\xe9.txt"));
    EXPECT_GE(reader.GetListID(raw), 0);
    EXPECT_GE(reader.GetListID(QString::fromUtf8("Фотографии летнего отдыха на море.jpg")), 0);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    QFile extracted(QFile::decodeName(QFile::encodeName(out) + "/caf\xe9.txt"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("unix"), extracted.readAll());

    reader.m_CodePage = "KOI8-R";
    ASSERT_EQ(0, reader.GenerateAFS());
    EXPECT_GE(reader.GetListID(koi8->toUnicode("caf\xe9.txt")), 0);
    EXPECT_LT(reader.GetListID(raw), 0);
}

TEST_F(ZipReader, FewShortUtf8NamesAreReadAsUtf8)
{
    // One short UTF-8 name is too little for the charset detector, which
    // guesses a single-byte code page; names that are all valid UTF-8 are
    // UTF-8, with or without the archive's UTF-8 flag.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        CZipFixtureEntry entry = CZipFixtureWriter::Entry(QString::fromUtf8("über.txt").toUtf8(), "u");
        entry.utf8Flag = flag;
        const QString archive = Path(flag ? "flagged.zip" : "unflagged.zip");
        ASSERT_TRUE(CZipFixtureWriter::Write(archive, {entry}));
        CUnarcZIP reader;
        Open(reader, archive);
        EXPECT_GE(reader.GetListID(QString::fromUtf8("über.txt")), 0);
    }
}

TEST_F(ZipReader, NamesAreNormalisedAndEmptyNamesLeftOut)
{
    const QByteArray decomposed = QString::fromUtf8("Café.txt").normalized(QString::NormalizationForm_D).toUtf8();
    ASSERT_NE(decomposed, QString::fromUtf8("Café.txt").toUtf8());
    CZipFixtureEntry nfd = CZipFixtureWriter::Entry(decomposed, "cafe");
    nfd.utf8Flag = true;
    CZipFixtureEntry other = CZipFixtureWriter::Entry(QString::fromUtf8("Übersicht über die Änderungen.txt").toUtf8(), "x");
    other.utf8Flag = true;
    const QString archive = Path("names.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(
        archive, {nfd, other, CZipFixtureWriter::Entry(QByteArray(), "nameless")}));

    CUnarcZIP reader;
    Open(reader, archive);
    QStringList listed;
    for (const CTreeItemPtr& node : reader.m_ItemList)
        listed << node->m_Item->m_Path.FullPath();
    EXPECT_EQ(2, reader.m_ItemList.size()) << listed.join('|').toStdString();
    EXPECT_GE(reader.GetListID(QString::fromUtf8("Café.txt")), 0);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(QByteArray("cafe"), ZipTestKit::ReadFile(out + QString::fromUtf8("/Café.txt")));
    EXPECT_EQ(2, FilesBelow(out).size());
}

// --- Folders, modes, empty entries ---------------------------------------------------

TEST_F(ZipReader, FolderByTrailingSlashAloneIsAFolder)
{
    CZipFixtureEntry folder = CZipFixtureWriter::Entry("folder/");
    folder.external = 0;
    CZipFixtureEntry lonely = CZipFixtureWriter::Entry("lonely/");
    lonely.external = 0;
    const QString archive = Path("folders.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {folder, CZipFixtureWriter::Entry("folder/f.txt", "f"), lonely}));

    CUnarcZIP reader;
    Open(reader, archive);
    const int id = reader.GetListID("lonely");
    ASSERT_GE(id, 0);
    EXPECT_TRUE(reader.GetItem(id)->m_Item->IsDir());
    EXPECT_TRUE(reader.GetItem(reader.GetListID("folder"))->m_Item->IsDir());

    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_TRUE(QFileInfo(out + "/lonely").isDir());
    EXPECT_EQ(QByteArray("f"), ZipTestKit::ReadFile(out + "/folder/f.txt"));

    const QString picked = Path("picked");
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(picked, {id}); }));
    EXPECT_TRUE(QFileInfo(picked + "/lonely").isDir());
}

TEST_F(ZipReader, ExecuteBitsTimesAndEmptyEntries)
{
    CZipFixtureEntry script = CZipFixtureWriter::Entry("run.sh", "#!/bin/sh\n");
    script.madeBy = 0x031E;
    script.external = 0100755u << 16;
    CZipFixtureEntry plain = CZipFixtureWriter::Entry("plain.txt", "plain");
    plain.madeBy = 0x031E;
    plain.external = 0100644u << 16;
    const QString archive = Path("modes.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {script, plain, CZipFixtureWriter::Entry("empty.txt")}));

    CUnarcZIP reader;
    Open(reader, archive);
    EXPECT_EQ(0100755, reader.GetItem(reader.GetListID("run.sh"))->m_Item->m_Mode);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_TRUE(QFileInfo(out + "/run.sh").permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(out + "/run.sh").permissions() & QFileDevice::ExeOther);
    EXPECT_FALSE(QFileInfo(out + "/plain.txt").permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(out + "/empty.txt").isFile());
    EXPECT_EQ(0, QFileInfo(out + "/empty.txt").size());
    const QDateTime stamp(QDate(2020, 1, 1), QTime(12, 0), Qt::LocalTime);
    EXPECT_EQ(stamp, QFileInfo(out + "/plain.txt").lastModified());
}

// Entries made on Unix get their stored permissions (less setuid), a folder
// closed to writing last; entries of other hosts leave the umask's rule,
// whatever their upper attribute bits hold. A FIFO and the second entry of
// a name are named and left out.
TEST_F(ZipReader, StoredModesAndEntriesLeftOut)
{
    auto unixEntry = [](const QByteArray& name, quint32 mode, const QByteArray& data = QByteArray()) {
        CZipFixtureEntry e = CZipFixtureWriter::Entry(name, data);
        e.madeBy = 0x031E;
        e.external = (mode << 16) | (name.endsWith('/') ? 0x10 : 0);
        return e;
    };
    CZipFixtureEntry dos = CZipFixtureWriter::Entry("dos.txt", "d");
    dos.external = 0100777u << 16;
    const QString archive = Path("modes.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(
        archive, {unixEntry("ro/", 040500), unixEntry("ro/in.txt", 0100600, "in"), unixEntry("suid", 0104750, "s"),
                  unixEntry("fifo", 010644), unixEntry("dup.txt", 0100644, "one"),
                  unixEntry("dup.txt", 0100644, "two"), dos}));

    CUnarcZIP reader;
    Open(reader, archive);
    const QString out = Path("out");
    PushFakeSkipAnswer(CFMD_SKIP);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, ExtractAll(reader, out));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const struct
    {
        const char* path;
        int mode;
    } expected[] = {{"ro", 0500}, {"ro/in.txt", 0600}, {"suid", 0750}, {"dup.txt", 0644}, {"dos.txt", int(0666 & ~mask)}};
    for (const auto& e : expected) {
        struct stat st;
        ASSERT_EQ(0, ::lstat(QFile::encodeName(out + "/" + e.path).constData(), &st)) << e.path;
        EXPECT_EQ(int(st.st_mode & 07777), e.mode) << e.path;
    }
    EXPECT_EQ(QByteArray("in"), ZipTestKit::ReadFile(out + "/ro/in.txt"));
    EXPECT_EQ(QByteArray("one"), ZipTestKit::ReadFile(out + "/dup.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/fifo"));
    const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].GetFullPath(), out + "/fifo");
    EXPECT_EQ(asked[1].GetFullPath(), out + "/dup.txt");
    for (const CAskFileInfo& a : asked) {
        EXPECT_EQ(a.failure, Rc::kCannotCreateFile);
        EXPECT_FALSE(a.reason.isEmpty());
    }
    ::chmod(QFile::encodeName(out + "/ro").constData(), 0700);
}

TEST_F(ZipReader, SingleTopFolderIsSkippedWhenAsked)
{
    const QString archive = Path("root.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("root/"),
                                                   CZipFixtureWriter::Entry("root/a/"),
                                                   CZipFixtureWriter::Entry("root/a/b.txt", "b")}));
    CUnarcZIP reader;
    Open(reader, archive);
    reader.m_SkipRootFolder = true;
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(QByteArray("b"), ZipTestKit::ReadFile(out + "/a/b.txt"));
    EXPECT_FALSE(QFileInfo::exists(out + "/root"));
}

// --- Targets on disk ----------------------------------------------------------------

TEST_F(ZipReader, ExistingTargets)
{
    const QString archive = Path("t.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(
        archive, {CZipFixtureWriter::Entry("empty-target.txt", "new"), CZipFixtureWriter::Entry("full-target.txt", "new")}));
    const QString out = Path("out");
    const QDateTime entryTime(QDate(2020, 1, 1), QTime(12, 0), Qt::LocalTime);
    ASSERT_TRUE(ZipTestKit::WriteFile(out + "/empty-target.txt", QByteArray()));
    ASSERT_TRUE(ZipTestKit::WriteFile(out + "/full-target.txt", "old content"));
    for (const char* name : {"/empty-target.txt", "/full-target.txt"})
    {
        QFile f(out + name);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.setFileTime(entryTime.addSecs(-30), QFileDevice::FileModificationTime);
    }

    CUnarcZIP reader;
    Open(reader, archive);
    CBidFileInfo skip;
    skip.overwrite = CFMD_SKIP;
    ScriptedQuestions::PushOverwrite(skip);
    EXPECT_EQ(0, ExtractAll(reader, out));
    // The empty, barely older target is replaced without a question; the
    // one with content is asked about and kept.
    EXPECT_EQ(1, QuestionHelpers::Questions("AskOverwriteFile"));
    EXPECT_EQ(QByteArray("new"), ZipTestKit::ReadFile(out + "/empty-target.txt"));
    EXPECT_EQ(QByteArray("old content"), ZipTestKit::ReadFile(out + "/full-target.txt"));
    EXPECT_EQ(entryTime.addSecs(-30), QFileInfo(out + "/full-target.txt").lastModified());
}

TEST_F(ZipReader, FreeSpaceEqualToTheEntryIsNotEnough)
{
    const QString archive = Path("ten.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("ten.txt", "0123456789")}));
    CSmallDiskUnarcZIP reader;
    reader.m_Free = 10;
    Open(reader, archive);
    PushFakeSkipAnswer(CFMD_SKIP);
    const QString out = Path("out");
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_FALSE(QFileInfo::exists(out + "/ten.txt"));
}

// --- Damage ---------------------------------------------------------------------------

TEST_F(ZipReader, DamagedEntriesAreErrorsAndLeaveNoFile)
{
    struct Case
    {
        const char* label;
        QByteArray archive;
        QString password;
    };
    QList<Case> cases;

    // Stored data whose CRC no longer fits.
    {
        QByteArray bytes = CZipFixtureWriter::Build(
            {CZipFixtureWriter::Entry("bad.txt", "payload that gets changed"), CZipFixtureWriter::Entry("good.txt", "good")});
        const int at = bytes.indexOf("payload");
        bytes[at + 3] = 'X';
        cases << Case{"crc", bytes, QString()};
    }
    // An empty entry whose CRC field is not the CRC of nothing.
    {
        QByteArray bytes = CZipFixtureWriter::Build(
            {CZipFixtureWriter::Entry("bad.txt"), CZipFixtureWriter::Entry("good.txt", "good")});
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        ASSERT_GT(central, 0);
        bytes[14] = char(0xFF);
        bytes[central + 16] = char(0xFF);
        cases << Case{"empty-crc", bytes, QString()};
    }
    // An entry of 4 bytes whose stored data is missing (compressed size 0).
    {
        QByteArray bytes = CZipFixtureWriter::Build(
            {CZipFixtureWriter::Entry("bad.txt"), CZipFixtureWriter::Entry("good.txt", "good")});
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        ASSERT_GT(central, 0);
        // CRC-32 of "good" and a content size of 4, in both headers.
        const QByteArray crc = QByteArray::fromHex("924e846c");
        for (int at : {14, central + 16})
        {
            bytes.replace(at, 4, crc);
            bytes[at + 8] = 4;
        }
        cases << Case{"no-data", bytes, QString()};
    }
    // An entry in a compression method nobody knows (85): refused without a leak.
    {
        QByteArray bytes = CZipFixtureWriter::Build(
            {CZipFixtureWriter::Entry("bad.txt", "payload"), CZipFixtureWriter::Entry("good.txt", "good")});
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        ASSERT_GT(central, 0);
        bytes[8] = 85;
        bytes[central + 10] = 85;
        cases << Case{"unknown-method", bytes, QString()};
    }
    // Deflated data with a damaged stream, made by zip.
    if (ZipTestKit::HaveTool("zip"))
    {
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("in/bad.txt"), ZipTestKit::Text(400000)));
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("in/good.txt"), "good"));
        ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-q", Path("deflated.zip"), "bad.txt", "good.txt"}, Path("in")).exitCode);
        QByteArray bytes = ZipTestKit::ReadFile(Path("deflated.zip"));
        for (int i = 0; i < 40; ++i)
            bytes[2000 + i] = char(bytes.at(2000 + i) ^ 0x5A);
        cases << Case{"deflate", bytes, QString()};
    }
    // WinZip-AES data whose authentication code no longer fits, written by us.
    {
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("aes/bad.txt"), ZipTestKit::Noise(50000)));
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("aes/good.txt"), "good"));
        CArcZIP arc;
        arc.m_Emiter->m_password = "key";
        const QString made = Path("aes.zip");
        ASSERT_EQ(0, RunOnWorker(arc.m_Emiter, [&]() {
            int r = arc.CreateArcImpl(made);
            if (r == 0)
                r = arc.AddItem2Archive(Path("aes/bad.txt"), QString());
            if (r == 0)
                r = arc.AddItem2Archive(Path("aes/good.txt"), QString());
            if (r == 0)
                r = arc.WriteItems2Arc();
            return r != 0 ? r : arc.CloseArc();
        }));
        QByteArray bytes = ZipTestKit::ReadFile(made);
        bytes[30000] = char(bytes.at(30000) ^ 1);
        cases << Case{"aes", bytes, "key"};
    }

    // Deflated WinZip-AES data made by 7z, damaged near its start.
    if (ZipTestKit::HaveTool("7z"))
    {
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("in7/bad.txt"), ZipTestKit::Text(300000)));
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("in7/good.txt"), "good"));
        ASSERT_EQ(0, ZipTestKit::RunTool("7z",
                                         {"a", "-tzip", "-mem=AES256", "-pkey7", Path("aes7.zip"), "bad.txt", "good.txt"},
                                         Path("in7"))
                         .exitCode);
        QByteArray bytes = ZipTestKit::ReadFile(Path("aes7.zip"));
        const int data = bytes.indexOf("bad.txt") + 7 + 11 + 18 + 200;
        bytes[data] = char(bytes.at(data) ^ 0x10);
        cases << Case{"aes7", bytes, "key7"};
    }

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        const QString archive = Path(QString("damaged-%1.zip").arg(c.label));
        ASSERT_TRUE(ZipTestKit::WriteFile(archive, c.archive));
        CUnarcZIP reader;
        Open(reader, archive);
        reader.m_Emiter->m_password = c.password;
        PushFakeSkipAnswer(CFMD_SKIP);
        const QString out = Path(QString("out-%1").arg(c.label));
        EXPECT_EQ(0, ExtractAll(reader, out));
        EXPECT_EQ(1, FakeSkipQuestionsAsked());
        EXPECT_FALSE(QFileInfo::exists(out + "/bad.txt"));
        EXPECT_EQ(QByteArray("good"), ZipTestKit::ReadFile(out + "/good.txt"));
        // Damage is not taken for a wrong password.
        EXPECT_EQ(0, QuestionHelpers::Questions("AskPassword"));

        // Declining the skip question ends the extraction as cancelled.
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_CANCEL);
        const int id = reader.GetListID("bad.txt");
        ASSERT_GE(id, 0);
        EXPECT_EQ(-9, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(out + "-2", {id}); }));
        EXPECT_FALSE(QFileInfo::exists(out + "-2/bad.txt"));
    }
}

TEST_F(ZipReader, NotAnArchiveIsRefused)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("text.zip"), "hello, I am no archive"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("empty.zip"), QByteArray()));
    for (const char* name : {"text.zip", "empty.zip", "missing.zip"})
    {
        CUnarcZIP reader;
        EXPECT_EQ(-1, reader.OpenArc(Path(name))) << name;
    }
}

// --- Names that try to leave the destination ------------------------------------------

TEST_F(ZipReader, CraftedNamesWriteNothingOutsideTheDestination)
{
    const QByteArray absolute = "/zq_zip_reader_test_absolute.txt";
    QFile::remove(QString::fromLatin1(absolute));
    const QString archive = Path("evil.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("../evil.txt", "evil"),
                                                   CZipFixtureWriter::Entry("sub/../../evil2.txt", "evil"),
                                                   CZipFixtureWriter::Entry(absolute, "abs"),
                                                   CZipFixtureWriter::Entry("link/pwned.txt", "evil"),
                                                   CZipFixtureWriter::Entry("ok.txt", "ok")}));
    const QString out = Path("dest/out");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(QDir().mkpath(Path("outside")));
    ASSERT_TRUE(QFile::link(Path("outside"), out + "/link"));

    CUnarcZIP reader;
    Open(reader, archive);
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(QByteArray("ok"), ZipTestKit::ReadFile(out + "/ok.txt"));
    // A leading slash is dropped: the item lands inside.
    EXPECT_EQ(QByteArray("abs"), ZipTestKit::ReadFile(out + QString::fromLatin1(absolute)));

    QList<int> all;
    for (int i = 0; i < reader.m_ItemList.size(); ++i)
        all << i;
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(Path("dest/picked"), all); });

    EXPECT_FALSE(QFileInfo::exists(Path("evil.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("dest/evil.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("evil2.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("dest/evil2.txt")));
    EXPECT_EQ(QStringList(), QDir(Path("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(absolute)));
    QFile::remove(QString::fromLatin1(absolute));
}

// Entries whose Unix mode says symbolic link (zip -y) are made as links,
// their data being the text; an entry behind such a link, in the same run
// or in a selection, is refused and nothing is written outside; a link
// already holding a file's name is replaced, not written through.
TEST_F(ZipReader, SymbolicLinkEntriesAreLinksAndNeverWrittenThrough)
{
    const QString outside = Path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    auto unixEntry = [](const QByteArray& name, const QByteArray& data, quint32 mode) {
        CZipFixtureEntry e = CZipFixtureWriter::Entry(name, data);
        e.madeBy = 0x031E;
        e.external = mode << 16;
        return e;
    };
    const QString archive = Path("links.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(
        archive, {unixEntry("a.txt", "hello", 0100644), unixEntry("rel", "a.txt", 0120777),
                  unixEntry("link", outside.toUtf8(), 0120777), unixEntry("link/pwned", "evil", 0100644),
                  unixEntry("up", "../x", 0120777), unixEntry("up/y", "evil", 0100644),
                  unixEntry("d/root", "/", 0120777), unixEntry("d/root" + outside.toUtf8() + "/x", "evil", 0100644),
                  unixEntry("over", "new", 0100644)}));
    // A link inside the destination already holds the name "over".
    const QString out = Path("dest/out");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_TRUE(ZipTestKit::WriteFile(out + "/kept.txt", "kept"));
    ASSERT_TRUE(QFile::link("kept.txt", out + "/over"));

    CUnarcZIP reader;
    Open(reader, archive);
    EXPECT_EQ(0120777, reader.GetItem(reader.GetListID("rel"))->m_Item->m_Mode);
    ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_REPLACE_ALL));
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    EXPECT_EQ(0, ExtractAll(reader, out));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_EQ(QByteArray("a.txt"), TestFiles::LinkText(out + "/rel"));
    EXPECT_EQ(outside.toUtf8(), TestFiles::LinkText(out + "/link"));
    EXPECT_EQ(QByteArray("../x"), TestFiles::LinkText(out + "/up"));
    EXPECT_EQ(QByteArray("/"), TestFiles::LinkText(out + "/d/root"));
    EXPECT_FALSE(QFileInfo(out + "/over").isSymLink());
    EXPECT_EQ(QByteArray("new"), ZipTestKit::ReadFile(out + "/over"));
    EXPECT_EQ(QByteArray("kept"), ZipTestKit::ReadFile(out + "/kept.txt"));

    // The same, item by item, into the destination that holds the links.
    QList<int> all;
    for (int i = 0; i < reader.m_ItemList.size(); ++i)
        all << i;
    ResetFakeSkipAnswers();
    ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_REPLACE_ALL));
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(out, all); });
    EXPECT_EQ(outside.toUtf8(), TestFiles::LinkText(out + "/link"));
    // A chosen file lands in the destination by its name.
    EXPECT_EQ(QByteArray("/"), TestFiles::LinkText(out + "/root"));

    EXPECT_EQ(QStringList(), TestFiles::Tree(outside));
    EXPECT_FALSE(QFileInfo::exists(Path("dest/x")));
    EXPECT_EQ(QStringList({"a.txt", "d", "d/root", "kept.txt", "link", "over", "rel", "root", "up"}),
              TestFiles::Tree(out));
}

} // namespace

// A chosen folder is extracted folder after folder, however deep the archive
// nests them (1,000 here), in
// name order; an entry below it that fails is named and skipped while its
// neighbours, before and after, are written.
TEST_F(ZipReader, AChosenFolderIsExtractedToItsDeepestEntry)
{
    const QByteArray deep = QByteArray("d/").repeated(1000);
    const QByteArray longName = QByteArray(300, 'n');
    const QString archive = Path("deep.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("top/a.txt", "a"),
                                                   CZipFixtureWriter::Entry("top/" + deep + "f.txt", "deep"),
                                                   CZipFixtureWriter::Entry("top/m/" + longName, "too long a name"),
                                                   CZipFixtureWriter::Entry("top/z.txt", "z")}));
    CUnarcZIP reader;
    Open(reader, archive);
    const int top = reader.GetListID("top");
    ASSERT_GE(top, 0);
    const QString out = QDir(Path("o")).absolutePath();
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractItems(out, {top}); }));
    EXPECT_EQ(QByteArray("a"), ZipTestKit::ReadFile(out + "/top/a.txt"));
    EXPECT_EQ(QByteArray("deep"), ZipTestKit::ReadFile(out + "/top/" + QString::fromLatin1(deep) + "f.txt"));
    EXPECT_EQ(QByteArray("z"), ZipTestKit::ReadFile(out + "/top/z.txt"));
    EXPECT_EQ(1, reader.m_Emiter->SkippedFailures());
    ASSERT_EQ(1, reader.m_Emiter->SkippedItems().size());
    EXPECT_TRUE(reader.m_Emiter->SkippedItems().first().endsWith(QString::fromLatin1(longName)));
}
