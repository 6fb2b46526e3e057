// The 7-Zip reader over the plug-in: listing into the in-archive tree,
// extraction of everything or of a selection on a worker thread, the replace,
// skip and password questions, items that would leave the destination, and
// what a failed or cancelled extraction leaves behind (nothing of its own).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/ByteFields.h"
#include "foundation/FileNameBytes.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/LzhHeaderCheck.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/ListingLines.h"
#include "backends/SampleBytes.h"
#include "backends/zip/ArcZIP.h"
#include "foundation/ResultCodes.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/LzhFixtureWriter.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZoneScope.h"
#include "support/TestFiles.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/QuestionHelpers.h"
#include "support/TestTimeouts.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCodec>

#include <atomic>
#include <functional>

namespace {

using SampleBytes::kMTime;
using SampleBytes::Pseudorandom;

using TestFiles::Read;

using TestFiles::Tree;

// Full paths of the items the archive lists itself (no implicit folders),
// sorted.
QStringList OwnListed(const IUnarc& reader)
{
    QStringList names;
    for (const CTreeItemPtr& node : reader.m_ItemList)
        if (!(node->m_Item->m_Attr & ITEM_ATTR_IMPLICIT_DIR))
            names << node->m_Item->m_Path.FullPath();
    names.sort();
    return names;
}

// Cancels the operation, as the progress dialog's button does, at the first
// progress report after the file named `victim` (in `folder`) was begun, and
// notes whether a partly written temporary file lay in that folder then. The
// reader notices the cancel at its next check, which for a large enough
// file still comes while that file is being written.
class CCancellingEmiter : public IBaseProgressEmiter
{
public:
    CCancellingEmiter(const QString& folder, const QString& victim) : m_Folder(folder), m_Victim(victim) {}

    void EmitFileProcessingSig(const QString& path, bool isFolder) override
    {
        m_InVictim = path.endsWith(QLatin1Char('/') + m_Victim);
        IBaseProgressEmiter::EmitFileProcessingSig(path, isFolder);
    }
    void EmitSetCurrentProgressSig(qint64 done) override
    {
        IBaseProgressEmiter::EmitSetCurrentProgressSig(done);
        if (m_InVictim && done > 0 && !m_Cancelled) {
            // A new file is written in place, a replacing one under a
            // temporary name. Progress can be reported for data that is
            // decoded but not written yet, so the cancel waits for a report
            // that finds the file begun.
            for (const QFileInfo& part :
                 QDir(m_Folder).entryInfoList({".zq-*.part", m_Victim}, QDir::Files | QDir::Hidden))
                if (part.size() > 0)
                    m_Partial = true;
            if (!m_Partial)
                return;
            m_Cancelled = true;
            SetState(CBreaker::BREAKER_ABORT);
        }
    }

    const QString m_Folder;
    const QString m_Victim;
    std::atomic<bool> m_InVictim{false};
    std::atomic<bool> m_Cancelled{false};
    std::atomic<bool> m_Partial{false};
};

// Records the file reports and the progress as the receivers get them, in
// order: "F path" (a folder with "/" added) and "P done", a step of progress
// turned into the value it leads to.
class CReportLogEmiter : public IBaseProgressEmiter
{
public:
    void EmitFileProcessingSig(const QString& path, bool isFolder) override
    {
        m_Log << "F " + path + (isFolder ? "/" : "");
    }
    void EmitSetCurrentProgressSig(qint64 done) override
    {
        m_Done = done;
        m_Log << "P " + QString::number(done);
    }
    void EmitSetCurrentProgressDeltaSig(qint64 delta) override { EmitSetCurrentProgressSig(m_Done + delta); }
    void EmitFileProgressSig(const QString& path, bool isFolder, qint64 delta) override
    {
        EmitFileProcessingSig(path, isFolder);
        EmitSetCurrentProgressDeltaSig(delta);
    }
    void EmitFilesProgressSig(const QVector<CFileStep>& steps) override
    {
        for (const CFileStep& step : steps)
            EmitFileProgressSig(step.path, step.isFolder, step.delta);
    }

    QStringList m_Log;
    qint64 m_Done = 0;
};

using QuestionHelpers::PasswordHints;

using QuestionHelpers::Questions;

using QuestionHelpers::Answer;

class Unarc7ZTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, Init7Z()); }

    void SetUp() override
    {
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dir = m_Tmp.path();
        m_Dest = m_Dir + "/out";
        Put("top/a.txt", "hello\n");
        Put("top/sub/b.bin", Pseudorandom(200000, 5));
        Put("top/run.sh", "#!/bin/sh\n");
        ASSERT_TRUE(QDir().mkpath(m_Dir + "/top/empty"));
        QFile::setPermissions(m_Dir + "/top/run.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::ExeOther);
        for (const char* f : {"top/a.txt", "top/sub/b.bin", "top/run.sh"}) {
            QFile file(m_Dir + "/" + QLatin1String(f));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(kMTime, QFileDevice::FileModificationTime));
        }
    }

    void Put(const QString& rel, const QByteArray& bytes)
    {
        TestFiles::Write(m_Dir + "/" + rel, bytes);
    }

    void Make(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(m_Dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, args);
        ASSERT_TRUE(p.waitForFinished(CeilingMs(120000)));
        ASSERT_EQ(0, p.exitCode()) << qPrintable(tool + " " + args.join(' ')) << p.readAll().constData();
    }

    // A listed reader of the archive, or null.
    QSharedPointer<CUnarc7Z> Open(const QString& name, const QString& password = QString())
    {
        QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
        reader->m_Emiter->m_password = password;
        const int opened = reader->OpenArc(m_Dir + "/" + name);
        EXPECT_EQ(0, opened) << qPrintable(name);
        if (opened != 0)
            return QSharedPointer<CUnarc7Z>();
        EXPECT_EQ(0, reader->GenerateAFS()) << qPrintable(name);
        return reader;
    }

    int ExtractAll(const QSharedPointer<CUnarc7Z>& reader)
    {
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractAll(m_Dest); });
    }

    // The whole archive extracted with every question answered Skip: the
    // extraction's result, and each entry it named as "path: reason".
    int ExtractSkipping(const QSharedPointer<CUnarc7Z>& reader, QStringList& named)
    {
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP);
        const int rc = ExtractAll(reader);
        for (const CAskFileInfo& item : FakeSkipQuestionItems())
            named << item.GetFullPath() + ": " + item.reason;
        return rc;
    }

    int ExtractItems(const QSharedPointer<CUnarc7Z>& reader, const QList<int>& ids)
    {
        return RunOnWorker(reader->m_Emiter, [&]() { return reader->ExtractItems(m_Dest, ids); });
    }

    int Id(const QSharedPointer<CUnarc7Z>& reader, const QString& path)
    {
        const int id = reader->GetListID(path);
        EXPECT_GE(id, 0) << qPrintable(path);
        return id;
    }

    QString Src(const QString& rel) const { return m_Dir + "/" + rel; }
    QString D(const QString& rel) const { return m_Dest + "/" + rel; }

    QTemporaryDir m_Tmp;
    QString m_Dir;
    QString m_Dest;
};

} // namespace

TEST_F(Unarc7ZTest, ListsItemsWithFolderFlagsSizesTimesAndModes)
{
    Make("7z", {"a", "-bd", "x.7z", "top"});
    Make("tar", {"cf", "x.tar", "top"});
    Make("zip", {"-qr", "x.zip", "top"});
    // 7z keeps the mode in the attributes' high bits (flag 0x8000), tar and
    // ZIP in a mode field of their own: every one of them lists it.
    const struct
    {
        const char* archive;
        const char* format;
    } rows[] = {{"x.7z", "7z"}, {"x.tar", "tar"}, {"x.zip", "zip"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ(QString::fromLatin1(row.format), reader->FormatName());
        for (const char* folder : {"top", "top/sub", "top/empty"}) {
            const int id = Id(reader, folder);
            ASSERT_GE(id, 0);
            const CItemDescr& item = *reader->GetItem(id)->m_Item;
            EXPECT_TRUE(item.IsDir()) << folder;
            EXPECT_TRUE(item.m_Attr & ITEM_ATTR_ARCHIVED) << folder;
        }
        const CItemDescr& b = *reader->GetItem(Id(reader, "top/sub/b.bin"))->m_Item;
        EXPECT_FALSE(b.IsDir());
        EXPECT_EQ(200000, b.m_Size);
        EXPECT_LE(qAbs(b.m_Modified.secsTo(kMTime)), 2) << qPrintable(b.m_Modified.toString(Qt::ISODate));
        const CItemDescr& run = *reader->GetItem(Id(reader, "top/run.sh"))->m_Item;
        EXPECT_EQ(0100755, run.m_Mode);
        EXPECT_EQ(0, reader->GetEncryptionStyle());
        EXPECT_FALSE(reader->GetAlterArc());
        EXPECT_EQ(reader->IsZip(), QString(row.format) == "zip");
    }
}

TEST_F(Unarc7ZTest, FolderNamedAppIsABundleAndAFileIsNot)
{
    ASSERT_TRUE(QDir().mkpath(m_Dir + "/b/Tool.app/Contents"));
    Put("b/Tool.app/Contents/x", "x");
    Put("b/Other.APP", "file");
    Make("7z", {"a", "-bd", "b.7z", "b"});
    QSharedPointer<CUnarc7Z> reader = Open("b.7z");
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->GetItem(Id(reader, "b/Tool.app"))->m_Item->m_Attr & ITEM_ATTR_BUNDLE);
    EXPECT_FALSE(reader->GetItem(Id(reader, "b/Other.APP"))->m_Item->m_Attr & ITEM_ATTR_BUNDLE);
}

TEST_F(Unarc7ZTest, AlternativeReaderOnlyForZipNames)
{
    Make("zip", {"-qr", "x.zip", "top"});
    ASSERT_TRUE(QFile::copy(m_Dir + "/x.zip", m_Dir + "/UPPER.ZIP"));
    ASSERT_TRUE(QFile::copy(m_Dir + "/x.zip", m_Dir + "/x.zipx"));
    for (const auto& c : {qMakePair(QString("UPPER.ZIP"), true), qMakePair(QString("x.zipx"), false)}) {
        QSharedPointer<CUnarc7Z> prototype(new CUnarc7Z);
        prototype->m_AlterArc = IUnarcPtr(new CUnarc7Z);
        IUnarcPtr reader = prototype->createSame();
        ASSERT_EQ(0, reader->OpenArc(m_Dir + "/" + c.first));
        EXPECT_EQ(c.second, bool(reader->GetAlterArc())) << qPrintable(c.first);
        EXPECT_NE(prototype->m_AlterArc, reader->m_AlterArc);
    }
}

// ZIP items encrypted with WinZip AES make style 1, whatever comes first;
// ZipCrypto alone makes 2; an encrypted 7z answers 0. Only the first
// AES-256 item's check value can confirm a password.
TEST_F(Unarc7ZTest, EncryptionStyleAndPasswordCheck)
{
    // AES-256 over deflated data; random data would be stored.
    Put("top/sub/c.txt", QByteArray("some text that compresses well\n").repeated(1000));
    Make("7z", {"a", "-bd", "-pabc", "-tzip", "mixed.zip", "top/a.txt"});
    Make("7z", {"a", "-bd", "-pabc", "-tzip", "-mem=AES256", "-mx9", "mixed.zip", "top/sub/c.txt"});
    Make("7z", {"a", "-bd", "-pabc", "-tzip", "crypto.zip", "top/a.txt"});
    Make("7z", {"a", "-bd", "-pabc", "-tzip", "-mem=AES128", "-mx9", "aes128.zip", "top/a.txt", "top/sub/c.txt"});
    Make("7z", {"a", "-bd", "-pabc", "e.7z", "top/a.txt"});
    const struct
    {
        const char* archive;
        int style;
        bool verifies;
    } rows[] = {{"mixed.zip", 1, true}, {"crypto.zip", 2, false}, {"aes128.zip", 2, false}, {"e.7z", 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
        reader->m_Probe = true; // no protection alert
        ASSERT_EQ(0, reader->OpenArc(m_Dir + "/" + row.archive));
        ASSERT_EQ(0, reader->GenerateAFS());
        EXPECT_EQ(row.style, reader->GetEncryptionStyle());
        EXPECT_TRUE(reader->GetItem(Id(reader, "top/a.txt"))->m_Item->m_Attr & ITEM_ATTR_ENCRYPTED);
        QString inner;
        EXPECT_EQ(row.verifies, reader->VerifyPassword("abc", &inner));
        EXPECT_EQ(row.verifies ? QString("c.txt") : QString(), inner);
        for (const char* wrong : {"abd", "", "ABC", "abc "})
            EXPECT_FALSE(reader->VerifyPassword(wrong, nullptr)) << wrong;
        // Nothing was asked and nothing is remembered.
        EXPECT_EQ(0, ScriptedQuestions::Asked().size());
        EXPECT_TRUE(reader->m_Emiter->m_password.isEmpty());
    }
}

TEST_F(Unarc7ZTest, ExtractAllWritesEveryItemWithTimesAndExecuteBits)
{
    Make("7z", {"a", "-bd", "x.7z", "top"});
    Make("tar", {"cf", "x.tar", "top"});
    Make("zip", {"-qr", "x.zip", "top"});
    for (const char* archive : {"x.7z", "x.tar", "x.zip"}) {
        SCOPED_TRACE(archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QStringList({"top", "top/a.txt", "top/empty", "top/run.sh", "top/sub", "top/sub/b.bin"}), Tree(m_Dest));
        for (const char* f : {"top/a.txt", "top/sub/b.bin", "top/run.sh"}) {
            EXPECT_EQ(Read(Src(f)), Read(D(f))) << f;
            EXPECT_LE(qAbs(QFileInfo(D(f)).lastModified().secsTo(kMTime)), 2) << f;
        }
        EXPECT_TRUE(QFileInfo(D("top/run.sh")).permissions() & QFile::ExeOther);
        EXPECT_FALSE(QFileInfo(D("top/a.txt")).permissions() & QFile::ExeOwner);
        EXPECT_TRUE(reader->GetEItemsList(false).contains(D("top/sub/b.bin")));
        EXPECT_EQ(0, ScriptedQuestions::Asked().size());
    }
}

// A 7z whose LZMA2 streams are in several blocks is decoded on the
// plug-in's own threads, which also make the calls that write the files:
// what they wrote counts as extracted all the same (the completion window
// shows it), as for a small archive decoded on one thread.
TEST_F(Unarc7ZTest, FilesWrittenOnThePluginsThreadsCountAsExtracted)
{
    qint64 total = 0;
    for (int i = 0; i < 3; ++i) {
        const QByteArray data = Pseudorandom(3 * 1024 * 1024, 11 + i);
        Put(QString("blocks/part%1.bin").arg(i), data);
        total += data.size();
    }
    for (const QStringList& options : {QStringList{"-ms=on"}, QStringList{"-ms=off"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        QFile::remove(Src("blocks.7z"));
        Make("7z", QStringList{"a", "-bd", "-m0=lzma2:d=64k", "-mmt=4"} + options + QStringList{"blocks.7z", "blocks"});
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open("blocks.7z");
        ASSERT_TRUE(reader);
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(total, reader->m_ExtractedSize);
        EXPECT_EQ(Read(Src("blocks/part2.bin")), Read(D("blocks/part2.bin")));
    }
}

// Every item is reported once, in the archive's order, each with the
// progress reached when it was taken up or later; a small file's report may
// wait for the progress that follows it, a large one's never does.
TEST_F(Unarc7ZTest, EveryItemIsReportedOnceInOrderWithItsProgress)
{
    Put("top/sub/large.bin", Pseudorandom(3 << 20, 7));
    Make("zip", {"-qr", "x.zip", "top"});
    QSharedPointer<CUnarc7Z> reader = Open("x.zip");
    ASSERT_TRUE(reader);
    QSharedPointer<CReportLogEmiter> emiter(new CReportLogEmiter);
    reader->m_Emiter = emiter;
    ASSERT_EQ(0, ExtractAll(reader));

    QStringList files;
    qint64 last = -1;
    qint64 beforeLarge = -1;
    qint64 afterLarge = -1;
    for (const QString& entry : qAsConst(emiter->m_Log)) {
        if (entry.startsWith("F ")) {
            files << entry.mid(2);
            if (entry.endsWith("/large.bin"))
                beforeLarge = last;
            continue;
        }
        const qint64 done = entry.mid(2).toLongLong();
        EXPECT_GE(done, last) << qPrintable(emiter->m_Log.join(','));
        if (beforeLarge >= 0 && afterLarge < 0)
            afterLarge = done;
        last = done;
    }
    QStringList expected;
    for (const QString& name : OwnListed(*reader)) {
        const bool folder = QFileInfo(Src(name)).isDir();
        expected << D(name) + (folder ? "/" : "");
    }
    QStringList sorted = files;
    sorted.sort();
    EXPECT_EQ(expected, sorted);
    EXPECT_EQ(files.size(), QSet<QString>(files.begin(), files.end()).size());
    // The large file is named before its bytes are counted.
    EXPECT_GE(beforeLarge, 0);
    EXPECT_LT(afterLarge - beforeLarge, qint64(3 << 20));
    EXPECT_EQ(Read(Src("top/sub/large.bin")), Read(D("top/sub/large.bin")));
}

// A 7z item's path longer than the 7z reader gives whole (over 16,384
// characters) is listed by its path and, too long to write, named while the
// rest is written; it used to be taken for a nameless item and written under
// the archive's name. Items stored with no name keep that name.
TEST_F(Unarc7ZTest, A7zPathTooLongForTheReaderKeepsItsPathAndANamelessItemIsNamedAfterTheArchive)
{
    const QString deep = QString("d/").repeated(8200) + "f";
    Put("a.txt", "plain");
    Put("f", "deep");
    Put("g", "zipped");
    Make("7z", {"a", "-bd", "long.7z", "a.txt", "f"});
    Make("7z", {"rn", "-bd", "long.7z", "f", deep});
    Make("gzip", {"-n", "g"});
    Make("python3", {"-c", "import subprocess\n"
                           "subprocess.run(['7z', 'a', '-bd', '-si', 'piped.7z'], input=b'piped', check=True,"
                           " stdout=subprocess.DEVNULL)\n"});
    const struct
    {
        const char* archive;
        QStringList listed;
        QStringList written;
        QString named; // the one item refused, if any
    } rows[] = {
        {"long.7z", {"a.txt", deep}, {"a.txt"}, deep},
        {"piped.7z", {"piped"}, {"piped"}, QString()},
        {"g.gz", {"g"}, {"g"}, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        QStringList listed;
        for (const CTreeItemPtr& item : qAsConst(reader->m_ItemList))
            listed << item->m_Item->m_Path.FullPath();
        EXPECT_EQ(listed, row.listed);

        QDir(m_Dest).removeRecursively();
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(row.written, Tree(m_Dest));
        const QList<CAskFileInfo> named = FakeSkipQuestionItems();
        if (row.named.isEmpty()) {
            EXPECT_TRUE(named.isEmpty());
        } else {
            ASSERT_EQ(named.size(), 1);
            EXPECT_EQ(named.first().entry, row.named);
            EXPECT_EQ(named.first().failure, Rc::kCannotCreateFile);
        }
    }
}

// A folder of the archive whose name is already held in the destination by
// something else than a folder is refused with every item below it, and
// nothing is written through a link that leads out; a link to a folder
// inside the destination is a folder.
TEST_F(Unarc7ZTest, FolderNameHeldByAFileOrALinkIsRefused)
{
    Make("zip", {"-qr", "x.zip", "top"});
    const QString outside = m_Dir + "/outside";
    const struct
    {
        const char* name;
        std::function<bool()> plant;
        int failure;        // of the first item refused; 0: none refused
        QStringList tree;   // of the destination afterwards
    } rows[] = {
        {"file", [&] { TestFiles::Write(D("top"), "x"); return true; }, Rc::kCannotCreateFolder, {"top"}},
        {"link out", [&] { return QDir().mkpath(outside) && QFile::link(outside, D("top")); },
         Rc::kCannotCreateFile, {"top"}},
        {"dangling link", [&] { return QFile::link(m_Dir + "/nowhere", D("top")); }, Rc::kCannotCreateFile, {"top"}},
        {"link to a folder inside", [&] { return QDir().mkpath(D("real")) && QFile::link("real", D("top")); }, 0,
         {"real", "real/a.txt", "real/empty", "real/run.sh", "real/sub", "real/sub/b.bin", "top"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(m_Dest).removeRecursively();
        QDir(outside).removeRecursively();
        ResetFakeSkipAnswers();
        ASSERT_TRUE(QDir().mkpath(m_Dest));
        ASSERT_TRUE(row.plant());
        QSharedPointer<CUnarc7Z> reader = Open("x.zip");
        ASSERT_TRUE(reader);
        PushFakeSkipAnswer(CFMD_SKIP_ALL);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(row.tree, Tree(m_Dest));
        EXPECT_TRUE(Tree(outside).isEmpty()) << qPrintable(Tree(outside).join(','));
        EXPECT_FALSE(QFileInfo::exists(m_Dir + "/nowhere"));
        const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
        if (row.failure == 0) {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("real/sub/b.bin")));
        } else {
            ASSERT_EQ(1, asked.size());
            EXPECT_EQ(row.failure, asked.first().failure);
        }
        if (QString(row.name) == "file") {
            EXPECT_EQ("x", Read(D("top")));
        }
    }
}

// A file of the archive whose name is already held by a link is never
// written through it: a link that leads out of the destination, or nowhere,
// is refused; one to a file inside is replaced after the replace question,
// and the file it named stays as it was.
TEST_F(Unarc7ZTest, FileNameHeldByALinkIsRefusedOrReplaced)
{
    Make("zip", {"-q", "x.zip", "top/a.txt"});
    const QString outside = m_Dir + "/outside.txt";
    const struct
    {
        const char* name;
        QString linkText;
        int failure;   // of the item; 0: replaced
    } rows[] = {
        {"link out", outside, Rc::kCannotCreateFile},
        {"dangling link", m_Dir + "/nowhere.txt", Rc::kCannotCreateFile},
        {"link to a file inside", "other.txt", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(m_Dest).removeRecursively();
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        TestFiles::Write(outside, "outside");
        TestFiles::Write(D("top/other.txt"), "other");
        ASSERT_TRUE(QFile::link(row.linkText, D("top/a.txt")));
        QSharedPointer<CUnarc7Z> reader = Open("x.zip");
        ASSERT_TRUE(reader);
        ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE));
        PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ("outside", Read(outside));
        EXPECT_EQ("other", Read(D("top/other.txt")));
        EXPECT_FALSE(QFileInfo::exists(m_Dir + "/nowhere.txt"));
        const QList<CAskFileInfo> asked = FakeSkipQuestionItems();
        if (row.failure == 0) {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(1, Questions("AskOverwriteFile"));
            EXPECT_FALSE(QFileInfo(D("top/a.txt")).isSymLink());
            EXPECT_EQ("hello\n", Read(D("top/a.txt")));
        } else {
            ASSERT_EQ(1, asked.size());
            EXPECT_EQ(row.failure, asked.first().failure);
            EXPECT_EQ(0, Questions("AskOverwriteFile"));
            EXPECT_EQ(row.linkText.toUtf8(), TestFiles::LinkText(D("top/a.txt")));
        }
    }
}

// A selection extracts the chosen items and what lies below them, with
// paths from the folder they were chosen in - and nothing else, even when
// as many items are chosen as the archive lists.
TEST_F(Unarc7ZTest, SelectionExtractsExactlyTheChosenItems)
{
    Put("s/x", "x");
    Put("s/y", "y");
    Put("s/z", "z");
    Put("s/d/w", "w");
    Put("s/d/C/v", "v");
    Make("tar", {"cf", "s.tar", "s/x", "s/y", "s/z", "s/d/w", "s/d/C/v"});
    QSharedPointer<CUnarc7Z> reader = Open("s.tar");
    ASSERT_TRUE(reader);
    // Five listed items, the folders s, s/d and s/d/C implicit.
    ASSERT_EQ(8, reader->m_ItemList.size());

    ASSERT_EQ(0, ExtractItems(reader, {Id(reader, "s/x"), Id(reader, "s/y"), Id(reader, "s/d/w"), Id(reader, "s/d"),
                                       Id(reader, "s/d/C/v")}));
    EXPECT_EQ(QStringList({"d", "d/C", "d/C/v", "d/w", "x", "y"}), Tree(m_Dest));

    QDir(m_Dest).removeRecursively();
    ASSERT_EQ(0, ExtractItems(reader, {Id(reader, "s/d")}));
    EXPECT_EQ(QStringList({"d", "d/C", "d/C/v", "d/w"}), Tree(m_Dest));
    EXPECT_EQ("v", Read(D("d/C/v")));

    QDir(m_Dest).removeRecursively();
    ASSERT_EQ(0, ExtractItems(reader, {Id(reader, "s/d/w"), Id(reader, "s/d/C")}));
    EXPECT_EQ(QStringList({"C", "C/v", "w"}), Tree(m_Dest));
}

// Items chosen in one folder of a solid 7z block or of a ZIP archive: the
// plug-in passes over the others of the block, and none of them is written.
TEST_F(Unarc7ZTest, SelectionInSolidBlocksAndZipArchives)
{
    Put("s/x", "x");
    Put("s/y", "y");
    Put("s/z", "z");
    Put("s/d/w", "w");
    Put("s/d/C/v", "v");
    const QStringList files = {"s/x", "s/y", "s/z", "s/d/w", "s/d/C/v"};
    Make("7z", QStringList({"a", "-bd", "-ms=on", "s.7z"}) + files);
    Make("zip", QStringList({"-q", "s.zip"}) + files);
    const struct
    {
        QStringList chosen;
        QStringList tree;
    } rows[] = {
        {{"s/x", "s/d"}, {"d", "d/C", "d/C/v", "d/w", "x"}},
        {{"s/y"}, {"y"}},
        {{"s/d/w", "s/d/C"}, {"C", "C/v", "w"}},
        {{"s/d/C/v"}, {"v"}},
    };
    for (const char* archive : {"s.7z", "s.zip"}) {
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        ASSERT_EQ(8, reader->m_ItemList.size());
        for (const auto& row : rows) {
            SCOPED_TRACE(qPrintable(QString(archive) + " " + row.chosen.join(',')));
            QDir(m_Dest).removeRecursively();
            QList<int> ids;
            for (const QString& path : row.chosen)
                ids << Id(reader, path);
            std::sort(ids.begin(), ids.end());
            ASSERT_EQ(0, ExtractItems(reader, ids));
            EXPECT_EQ(row.tree, Tree(m_Dest));
            // Each file holds its own name.
            for (const QString& file : row.tree) {
                if (!QFileInfo(D(file)).isDir()) {
                    EXPECT_EQ(QFileInfo(file).fileName().toUtf8(), Read(D(file))) << qPrintable(file);
                }
            }
        }
    }
}

TEST_F(Unarc7ZTest, SkipRootFolderPutsTheTopFoldersContentInTheDestination)
{
    Make("7z", {"a", "-bd", "x.7z", "top"});
    CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, true);
    QSharedPointer<CUnarc7Z> reader = Open("x.7z");
    ASSERT_TRUE(reader);
    ASSERT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(QStringList({"a.txt", "empty", "run.sh", "sub", "sub/b.bin"}), Tree(m_Dest));
}

// Replace, skip, rename and cancel for an existing target; a replaced file
// is whole until its successor is, and nothing temporary stays behind.
TEST_F(Unarc7ZTest, ExistingTargetsFollowTheAnswers)
{
    Make("7z", {"a", "-bd", "x.7z", "top/a.txt", "top/sub/b.bin"});
    const QByteArray old = "old content that is older";
    const QDateTime oldTime = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC);
    const struct
    {
        EnProcessingFileMode answer;
        const char* newName;
        int result;
        QStringList tree;
        QByteArray aText;
    } rows[] = {
        {CFMD_SKIP, "", 0, {"top", "top/a.txt", "top/sub", "top/sub/b.bin"}, old},
        {CFMD_REPLACE, "", 0, {"top", "top/a.txt", "top/sub", "top/sub/b.bin"}, "hello\n"},
        {CFMD_RENAME, "a 1.txt", 0, {"top", "top/a 1.txt", "top/a.txt", "top/sub", "top/sub/b.bin"}, old},
        {CFMD_CANCEL, "", -9, {"top", "top/a.txt"}, old},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.answer));
        QDir(m_Dest).removeRecursively();
        ScriptedQuestions::Reset();
        QDir().mkpath(D("top"));
        QFile existing(D("top/a.txt"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(old);
        existing.setFileTime(oldTime, QFileDevice::FileModificationTime);
        existing.close();

        QSharedPointer<CUnarc7Z> reader = Open("x.7z");
        ASSERT_TRUE(reader);
        ScriptedQuestions::PushOverwrite(Answer(row.answer, row.newName));
        EXPECT_EQ(row.result, ExtractAll(reader));
        EXPECT_EQ(1, Questions("AskOverwriteFile"));
        EXPECT_EQ(row.tree, Tree(m_Dest));
        EXPECT_EQ(row.aText, Read(D("top/a.txt")));
        if (QString(row.newName) == "a 1.txt") {
            EXPECT_EQ("hello\n", Read(D("top/a 1.txt")));
        }
    }
}

// A target that cannot be replaced (a folder stands where the file goes) is
// an error the user sees: the skip question. Skipping goes on with the
// other items; cancelling ends the extraction.
TEST_F(Unarc7ZTest, TargetThatCannotBeReplacedIsReported)
{
    Make("7z", {"a", "-bd", "x.7z", "top/a.txt", "top/sub/b.bin"});
    for (int skip : {int(CFMD_SKIP), int(CFMD_CANCEL)}) {
        SCOPED_TRACE(skip);
        QDir(m_Dest).removeRecursively();
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        ASSERT_TRUE(QDir().mkpath(D("top/a.txt/inside")));
        QSharedPointer<CUnarc7Z> reader = Open("x.7z");
        ASSERT_TRUE(reader);
        ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
        PushFakeSkipAnswer(skip);
        const int result = ExtractAll(reader);
        EXPECT_EQ(1, FakeSkipQuestionsAsked());
        EXPECT_TRUE(QFileInfo(D("top/a.txt/inside")).isDir());
        if (skip == CFMD_SKIP) {
            EXPECT_EQ(0, result);
            EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
            EXPECT_EQ(QStringList({"top", "top/a.txt", "top/a.txt/inside", "top/sub", "top/sub/b.bin"}), Tree(m_Dest));
        } else {
            EXPECT_EQ(-9, result);
            EXPECT_EQ(QStringList({"top", "top/a.txt", "top/a.txt/inside"}), Tree(m_Dest));
        }
    }
}

// Names that lead out of the destination are refused item by item and
// nothing is written outside.
TEST_F(Unarc7ZTest, ItemsLeadingOutOfTheDestinationAreRefused)
{
    ASSERT_TRUE(QDir().mkpath(m_Dir + "/w"));
    Put("w/ok.txt", "fine");
    Put("escaped.txt", "bad");
    QProcess p;
    p.setWorkingDirectory(m_Dir + "/w");
    p.start("tar", {"cPf", "../evil.tar", "ok.txt", "../escaped.txt"});
    ASSERT_TRUE(p.waitForFinished(CeilingMs(120000)));
    ASSERT_EQ(0, p.exitCode());
    QFile::remove(m_Dir + "/escaped.txt");

    QSharedPointer<CUnarc7Z> reader = Open("evil.tar");
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_EQ(QStringList({"ok.txt"}), Tree(m_Dest));
    EXPECT_FALSE(QFileInfo::exists(m_Dir + "/escaped.txt"));
}

// A tar whose second entry's header is damaged: the listing, an extraction
// of the whole archive and a test see the same damage. The sound entries
// are listed and written; the damaged one is named with its reason by the
// extraction and by the test, and the archive reads as damaged. The same
// holds where extended headers come before the damaged one.
TEST_F(Unarc7ZTest, ADamagedTarHeaderIsTheSameDamageToListingExtractionAndTest)
{
    for (const char* name : {"f1", "f2", "f3"})
        Put(QStringLiteral("t/") + name, Pseudorandom(3000, quint32(name[1])));
    Make("tar", {"--format=ustar", "-C", "t", "-cf", "u.tar", "f1", "f2", "f3"});
    Make("tar", {"--format=posix", "-C", "t", "-cf", "p.tar", "f1", "f2", "f3"});
    for (const char* archive : {"u.tar", "p.tar"}) {
        SCOPED_TRACE(archive);
        QByteArray bytes = Read(Src(archive));
        // The plain headers (type '0'); each pax one follows its records.
        QList<int> plain;
        for (int at = 0; at + 512 <= bytes.size() && bytes.at(at) != '\0';) {
            if (bytes.at(at + 156) == '0')
                plain << at;
            const qint64 size = bytes.mid(at + 124, 12).replace('\0', "").trimmed().toLongLong(nullptr, 8);
            at += 512 + int((size + 511) / 512 * 512);
        }
        ASSERT_EQ(plain.size(), 3);
        bytes[plain.at(1) + 150] = char(bytes.at(plain.at(1) + 150) ^ 0x41);
        TestFiles::Write(Src("m.tar"), bytes);

        QSharedPointer<CUnarc7Z> reader = Open("m.tar");
        ASSERT_TRUE(reader);
        QStringList listed;
        for (const CTreeItemPtr& item : qAsConst(reader->m_ItemList))
            listed << item->m_Item->m_Path.FullPath();
        EXPECT_EQ(listed, QStringList({"f1", "f3"}));
        EXPECT_TRUE(reader->FoundDamage());

        QDir(m_Dest).removeRecursively();
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QStringList({"f1", "f3"}), Tree(m_Dest));
        EXPECT_EQ(Read(Src("t/f3")), Read(D("f3")));
        const QList<CAskFileInfo> named = FakeSkipQuestionItems();
        ASSERT_EQ(named.size(), 1);
        EXPECT_EQ(named.first().name, "f2");
        EXPECT_EQ(named.first().reason, "damaged header");
        EXPECT_EQ(named.first().failure, Rc::kDamaged);

        QList<IUnarc::CTestFailure> failures;
        reader = Open("m.tar");
        ASSERT_TRUE(reader);
        EXPECT_EQ(Rc::kDamaged, RunOnWorker(reader->m_Emiter, [&]() { return reader->TestAll(&failures); }));
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures.first().entry, "f2");
        EXPECT_EQ(failures.first().reason, "damaged header");
    }
}

// An owner that only lists (the console), whose items are kept flat while
// the plug-in's entries go, gets the same rows, damage and encryption as one
// that goes on to extract.
TEST_F(Unarc7ZTest, AListingOnlyOpenListsAsAFullOne)
{
    for (const char* name : {"f1", "f2", "f3"})
        Put(QStringLiteral("t/") + name, Pseudorandom(3000, quint32(name[1])));
    Make("tar", {"--format=ustar", "-C", "t", "-cf", "u.tar", "f1", "f2", "f3"});
    QByteArray damaged = Read(Src("u.tar"));
    const int second = 512 + 3072; // the second header, after f1's 3000 bytes
    ASSERT_EQ('0', damaged.at(second + 156));
    damaged[second + 150] = char(damaged.at(second + 150) ^ 0x41);
    TestFiles::Write(Src("m.tar"), damaged);
    Make("tar", {"-cf", "top.tar", "top"});
    Make("zip", {"-q", "-r", "top.zip", "top"});
    Make("zip", {"-q", "-r", "-P", "secret", "enc.zip", "top"});
    Make("7z", {"a", "-bd", "-t7z", "top.7z", "top"});
    // A file before its folders, and entries of a name another one holds.
    Make("tar", {"-cf", "dup.tar", "top/sub/b.bin", "top"});
    Make("tar", {"-rf", "dup.tar", "top/a.txt"});
    // Cut before its end records.
    const QByteArray zip = Read(Src("top.zip"));
    TestFiles::Write(Src("cut.zip"), zip.left(zip.size() - 30));

    for (const char* archive : {"top.tar", "m.tar", "dup.tar", "top.zip", "enc.zip", "cut.zip", "top.7z"}) {
        SCOPED_TRACE(archive);
        QSharedPointer<CUnarc7Z> full = Open(archive);
        ASSERT_TRUE(full);

        QSharedPointer<CUnarc7Z> listing(new CUnarc7Z);
        ASSERT_EQ(0, listing->OpenArc(Src(archive)));
        listing->m_ListingOnly = true;
        ASSERT_EQ(0, listing->GenerateAFS());
        EXPECT_TRUE(full->m_Flat.isEmpty());
        EXPECT_FALSE(listing->m_Flat.isEmpty());
        EXPECT_EQ(ListingLines(*full), ListingLines(*listing));
        EXPECT_EQ(0, listing->CloseArc());
    }
}

namespace {

// An extended-timestamp field with the modification time alone.
QByteArray TimestampField(qint32 seconds)
{
    QByteArray field("\x55\x54\x05\x00\x01", 5);
    for (int i = 0; i < 4; ++i)
        field.append(char((quint32(seconds) >> (8 * i)) & 0xFF));
    return field;
}

// An NTFS times field whose three times are all `seconds`.
QByteArray NtfsTimesField(qint64 seconds)
{
    QByteArray field("\x0a\x00\x20\x00\x00\x00\x00\x00\x01\x00\x18\x00", 12);
    const quint64 fileTime = quint64(seconds + 11644473600LL) * 10000000ULL;
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 8; ++i)
            field.append(char((fileTime >> (8 * i)) & 0xFF));
    return field;
}

quint32 DosDateTime(int year, int month, int day, int hour, int minute)
{
    return (quint32(year - 1980) << 25) | (quint32(month) << 21) | (quint32(day) << 16) | (quint32(hour) << 11)
           | (quint32(minute) << 5);
}

} // namespace

// A ZIP archive that is only listed is read from its own directory, without
// the plug-in's entries, where it is plain and sound, and by the plug-in as
// before everywhere else. Either way it lists as a full open does: the same
// rows (path, attributes, size, time), code page, damage and encryption.
TEST_F(Unarc7ZTest, AListingOnlyZipListsAsAFullOpenWithOrWithoutThePlugIn)
{
    Make("zip", {"-q", "-r", "plain.zip", "top"});
    Make("zip", {"-q", "-X", "-r", "dos.zip", "top"});
    Make("zip", {"-q", "-r", "-P", "secret", "enc.zip", "top"});
    Make("zip", {"-q", "-P", "secret", "part.zip", "top/a.txt"});
    Make("zip", {"-q", "part.zip", "top/run.sh"});
    Make("zip", {"-q", "-fz", "-r", "zip64.zip", "top"});
    Make("zip", {"-q", "-r", "-D", "nodirs.zip", "top"});

    using Entry = CZipFixtureEntry;
    const auto entry = [](const QByteArray& name, int host, quint32 external, const QByteArray& extra = {},
                          quint32 dosTime = 0) {
        Entry e = CZipFixtureWriter::Entry(name, name.endsWith('/') ? QByteArray() : name + " data");
        e.madeBy = quint16((host << 8) | 20);
        e.external = external;
        e.extra = extra;
        e.dosTime = dosTime;
        return e;
    };
    const quint32 kUnixFile = 0100644u << 16;
    const quint32 kUnixDir = (040755u << 16) | 0x10;
    QList<Entry> utf8 = {entry("d/", 3, kUnixDir), entry(QString("d/na\u00efve\u20ac.txt").toUtf8(), 3, kUnixFile),
                         entry(QString("\u00fcber.txt").toUtf8(), 0, 0x20)};
    utf8[2].utf8Flag = true;
    const QByteArray cyrillic = QTextCodec::codecForName("IBM 866")->fromUnicode(QString("\u043f\u0430\u043f\u043a\u0430/\u0444\u0430\u0439\u043b.txt"));
    const QList<Entry> codePage = {entry("plain.txt", 0, 0x20), entry(cyrillic, 0, 0x21),
                                   entry(QByteArray("\xff\xfe.bin", 6), 3, kUnixFile)};
    // A timestamp field a year after the DOS time, DOS times in winter and
    // in summer (one of them in another daylight-saving state than now),
    // a hidden read-only file, folders by DOS and by Unix attributes.
    const qint32 kYearLater = qint32(QDateTime(QDate(2021, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
    const QList<Entry> times = {
        entry("ut.txt", 3, kUnixFile, TimestampField(kYearLater), DosDateTime(2020, 1, 15, 12, 0)),
        entry("winter.txt", 0, 0x20, {}, DosDateTime(2021, 1, 15, 12, 0)),
        entry("summer.txt", 0, 0x20, {}, DosDateTime(2021, 6, 15, 12, 0)),
        entry("hidden.txt", 0, 0x23, {}, DosDateTime(2019, 7, 1, 3, 4)),
        entry("dos/", 0, 0x10), entry("unix/", 3, kUnixDir)};
    QList<Entry> described = {entry("a.txt", 3, kUnixFile), entry("b.txt", 3, kUnixFile), entry("c.txt", 0, 0x20)};
    described[0].descriptor = described[1].descriptor = true;
    described[1].descriptorSignature = false;
    // Left to the plug-in: NTFS times; bytes before the first entry that
    // its offsets do not count.
    const QList<Entry> ntfs = {entry("n.txt", 0, 0x20, NtfsTimesField(kYearLater))};
    const QByteArray prefixed =
        QByteArray(16, '\0') + CZipFixtureWriter::Build({entry("a.txt", 0, 0x20), entry("b.txt", 0, 0x20)});
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("utf8.zip"), utf8));
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("codepage.zip"), codePage));
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("times.zip"), times));
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("described.zip"), described));
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("ntfs.zip"), ntfs));
    TestFiles::Write(Src("prefixed.zip"), prefixed);
    const QByteArray plain = Read(Src("plain.zip"));
    TestFiles::Write(Src("cut.zip"), plain.left(plain.size() - 30));

    const struct
    {
        const char* archive;
        bool walked;
    } rows[] = {{"plain.zip", true},     {"dos.zip", true},       {"enc.zip", true},        {"part.zip", true},
                {"zip64.zip", true},     {"nodirs.zip", true},    {"utf8.zip", true},       {"codepage.zip", true},
                {"times.zip", true},     {"described.zip", true}, {"ntfs.zip", false},      {"prefixed.zip", false},
                {"cut.zip", false}};
    for (const QByteArray& zone : {QByteArray(), QByteArray("Australia/Sydney"), QByteArray("Europe/Berlin")}) {
        const CZoneScope inZone(zone);
        for (const auto& row : rows) {
            SCOPED_TRACE(QString("%1 in %2").arg(row.archive, QString(zone)).toStdString());
            QSharedPointer<CUnarc7Z> full(new CUnarc7Z);
            QSharedPointer<CUnarc7Z> listing(new CUnarc7Z);
            listing->m_ListingOnly = true;
            for (const QSharedPointer<CUnarc7Z>& reader : {full, listing}) {
                // The partly encrypted archive is listed all the same.
                reader->m_Emiter->m_protectionAlertAnswer = true;
                ASSERT_EQ(0, reader->OpenArc(Src(row.archive)));
                ASSERT_EQ(0, reader->GenerateAFS());
            }
            EXPECT_FALSE(full->ListedWithoutPlugIn());
            EXPECT_EQ(row.walked, listing->ListedWithoutPlugIn());
            EXPECT_FALSE(listing->m_Flat.isEmpty());
            EXPECT_EQ(ListingLines(*full), ListingLines(*listing));
            EXPECT_EQ(full->m_CodePage, listing->m_CodePage);
            EXPECT_EQ(0, listing->CloseArc());
        }
    }
}

// Damage in a pax record block, read the same by the listing, the
// extraction and the test: records that no longer read cost their entry
// only where its path record is what is damaged; otherwise the entry is
// written under the path its sound record gives (or its plain name) and
// named. Bytes after the last record are no record and cost nothing.
TEST_F(Unarc7ZTest, DamageInPaxRecordsIsTheSameToListingExtractionAndTest)
{
    const QString longName = QString(110, QLatin1Char('l')) + QStringLiteral("/f2");
    Put("t/f1", Pseudorandom(3000, 1));
    Put("t/" + longName, Pseudorandom(2000, 2));
    Put("t/f3", Pseudorandom(1000, 3));
    Make("tar", {"--format=posix", "-C", "t", "-cf", "p.tar", "f1", longName, "f3"});
    const QByteArray sound = Read(Src("p.tar"));
    // The pax record blocks: where their data starts and how long it is.
    QList<QPair<int, int>> pax;
    for (int at = 0; at + 512 <= sound.size() && sound.at(at) != '\0';) {
        const int size = sound.mid(at + 124, 12).replace('\0', "").trimmed().toInt(nullptr, 8);
        if (sound.at(at + 156) == 'x')
            pax << qMakePair(at + 512, size);
        at += 512 + (size + 511) / 512 * 512;
    }
    ASSERT_EQ(pax.size(), 3);
    ASSERT_LT(pax.at(0).second + 10, 512);
    const struct
    {
        const char* what;
        int offset;
        QStringList written; // whole, as their sources
        QString named;
        QString reason;
    } rows[] = {
        {"a record length of a short name", pax.at(0).first, {"f1", longName, "f3"}, "f1",
         "its extended header is damaged"},
        {"a record length of a long path", pax.at(1).first, {"f1", "f3"}, longName, "damaged header"},
        {"a time of a long path", sound.indexOf("mtime=", pax.at(1).first) + 6, {"f1", longName, "f3"}, longName,
         "its extended header is damaged"},
        {"a byte after the last record", pax.at(0).first + pax.at(0).second + 10, {"f1", longName, "f3"}, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QByteArray bytes = sound;
        bytes[row.offset] = char(bytes.at(row.offset) ^ 0xff);
        TestFiles::Write(Src("m.tar"), bytes);

        QSharedPointer<CUnarc7Z> reader = Open("m.tar");
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->FoundDamage(), !row.named.isEmpty());
        QDir(m_Dest).removeRecursively();
        ResetFakeSkipAnswers();
        PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(0, ExtractAll(reader));
        for (const QString& name : row.written)
            EXPECT_EQ(Read(Src("t/" + name)), Read(D(name))) << qPrintable(name);
        const QList<CAskFileInfo> named = FakeSkipQuestionItems();
        QList<IUnarc::CTestFailure> failures;
        reader = Open("m.tar");
        ASSERT_TRUE(reader);
        const int tested = RunOnWorker(reader->m_Emiter, [&]() { return reader->TestAll(&failures); });
        if (row.named.isEmpty()) {
            EXPECT_TRUE(named.isEmpty());
            EXPECT_EQ(0, tested);
            EXPECT_TRUE(failures.isEmpty());
            continue;
        }
        ASSERT_EQ(named.size(), 1);
        EXPECT_TRUE(named.first().name == row.named || named.first().name == QFileInfo(row.named).fileName())
                << qPrintable(named.first().name);
        EXPECT_EQ(named.first().reason, row.reason);
        EXPECT_EQ(named.first().failure, Rc::kDamaged);
        EXPECT_EQ(Rc::kDamaged, tested);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures.first().entry, row.named) << qPrintable(failures.first().entry);
        EXPECT_EQ(failures.first().reason, row.reason);
    }
}

// A wrong password is asked about again, with the hint, and the extraction
// goes on with the new one; declining leaves nothing behind.
TEST_F(Unarc7ZTest, WrongPasswordAsksAgainAndLeavesNoGarbage)
{
    Make("7z", {"a", "-bd", "-pright", "e.7z", "top/a.txt", "top/sub/b.bin"});
    Make("7z", {"a", "-bd", "-pright", "-tzip", "-mem=AES256", "a.zip", "top/a.txt", "top/sub/b.bin"});
    Make("7z", {"a", "-bd", "-pright", "-tzip", "c.zip", "top/a.txt", "top/sub/b.bin"});
    for (const char* archive : {"e.7z", "a.zip", "c.zip"}) {
        SCOPED_TRACE(archive);
        {
            QDir(m_Dest).removeRecursively();
            ScriptedQuestions::Reset();
            QSharedPointer<CUnarc7Z> reader = Open(archive);
            ASSERT_TRUE(reader);
            reader->m_Emiter->m_protectionAlertAnswer = true;
            ScriptedQuestions::PushPassword("wrong");
            ScriptedQuestions::PushPassword("right");
            EXPECT_EQ(0, ExtractAll(reader));
            EXPECT_EQ(QList<bool>({false, true}), PasswordHints());
            EXPECT_EQ(Read(Src("top/a.txt")), Read(D("top/a.txt")));
            EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
            EXPECT_EQ(QStringList({"top", "top/a.txt", "top/sub", "top/sub/b.bin"}), Tree(m_Dest));
        }
        {
            QDir(m_Dest).removeRecursively();
            ScriptedQuestions::Reset();
            QSharedPointer<CUnarc7Z> reader = Open(archive);
            ASSERT_TRUE(reader);
            ScriptedQuestions::PushPassword("wrong");
            // The second question is declined.
            EXPECT_EQ(-9, ExtractAll(reader));
            EXPECT_EQ(2, PasswordHints().size());
            // No file, partial or temporary; the folders the extraction
            // made are bookkept for the clean-up that follows a failure.
            for (const QString& entry : Tree(m_Dest))
                EXPECT_TRUE(QFileInfo(D(entry)).isDir()) << qPrintable(entry);
            reader->ClearOnBreak();
            EXPECT_TRUE(Tree(m_Dest).isEmpty()) << qPrintable(Tree(m_Dest).join(','));
            EXPECT_TRUE(reader->m_Emiter->m_password.isEmpty());
        }
        {
            // Declined at once.
            QDir(m_Dest).removeRecursively();
            ScriptedQuestions::Reset();
            QSharedPointer<CUnarc7Z> reader = Open(archive);
            ASSERT_TRUE(reader);
            EXPECT_EQ(-9, ExtractAll(reader));
            EXPECT_EQ(1, PasswordHints().size());
            reader->ClearOnBreak();
            EXPECT_TRUE(Tree(m_Dest).isEmpty()) << qPrintable(Tree(m_Dest).join(','));
        }
    }
}

// A cancel can reach the reader as the cancel token's exception, at its next
// poll (the progress window's button pressed while it goes on), rather than
// as an answer: the extraction ends the same way, and a password that
// opened nothing is not left for the next one. Here the button is pressed
// as the entry whose password was declined is skipped, so the poll that
// finds it comes with the next entry.
TEST_F(Unarc7ZTest, CancelByTheButtonForgetsAPasswordThatOpenedNothing)
{
    Make("7z", {"a", "-bd", "-pright", "-ms=off", "e.7z", "top/a.txt", "top/sub/b.bin"});
    Make("7z", {"a", "-bd", "-pright", "-tzip", "-mem=AES256", "a.zip", "top/a.txt", "top/sub/b.bin"});
    for (const char* archive : {"e.7z", "a.zip"}) {
        SCOPED_TRACE(archive);
        QDir(m_Dest).removeRecursively();
        ScriptedQuestions::Reset();
        ResetFakeSkipAnswers();
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        ScriptedQuestions::PushPassword("wrong");
        PushFakeSkipAnswer(CFMD_SKIP);
        IBaseProgressEmiter* emiter = reader->m_Emiter.data();
        QObject context;
        // Connected before the answering one: it runs first.
        QObject::connect(emiter, &IBaseProgressEmiter::SkipSig, &context,
                         [emiter](CAskFileInfo, int) { emiter->SetState(CBreaker::BREAKER_ABORT); });
        EXPECT_EQ(-9, ExtractAll(reader));
        EXPECT_EQ(2, PasswordHints().size());
        EXPECT_EQ(1, FakeSkipQuestionsAsked());
        EXPECT_TRUE(reader->m_Emiter->m_password.isEmpty());
    }
}

// The password question names the entry that needs the password, never a
// folder handed out before the encrypted block starts.
TEST_F(Unarc7ZTest, PasswordQuestionNamesTheEncryptedFile)
{
    Make("7z", {"a", "-bd", "-pright", "e.7z", "top"});
    QSharedPointer<CUnarc7Z> reader = Open("e.7z");
    ASSERT_TRUE(reader);
    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("right");
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
    QStringList named;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        if (q.function == "AskPassword")
            named << q.detail;
    ASSERT_EQ(2, named.size());
    for (const QString& name : named)
        EXPECT_TRUE(QStringList({"a.txt", "b.bin", "run.sh"}).contains(name)) << qPrintable(named.join(','));
}

TEST_F(Unarc7ZTest, EncryptedHeadersNeedThePasswordToOpen)
{
    Make("7z", {"a", "-bd", "-pright", "-mhe=on", "h.7z", "top"});
    {
        // A silent probe asks nothing and finds a sound archive that needs
        // its password, as a wrong password would (the preview's archive
        // card); only a question the user declines gives -9.
        CUnarc7Z probe;
        probe.m_Probe = true;
        EXPECT_EQ(-6, probe.OpenArc(m_Dir + "/h.7z"));
        EXPECT_EQ(0, ScriptedQuestions::Asked().size());
    }
    {
        ScriptedQuestions::PushPassword("wrong");
        ScriptedQuestions::PushPassword("right");
        CUnarc7Z reader;
        ASSERT_EQ(0, reader.OpenArc(m_Dir + "/h.7z"));
        EXPECT_EQ(QList<bool>({false, true}), PasswordHints());
        EXPECT_EQ("right", reader.m_Emiter->m_password);
        EXPECT_EQ(0, reader.GenerateAFS());
        EXPECT_GE(reader.GetListID("top/sub/b.bin"), 0);
        // The password that opened the archive extracts it, unasked.
        ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(m_Dest); }));
        EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
        EXPECT_EQ(2, PasswordHints().size());
    }
    {
        ScriptedQuestions::Reset();
        CUnarc7Z reader;
        EXPECT_EQ(-9, reader.OpenArc(m_Dir + "/h.7z"));
        EXPECT_EQ(1, PasswordHints().size());
    }
}

// A split set opens from any of its parts and lists the archive inside;
// with a part missing the archive is reported as missing parts.
TEST_F(Unarc7ZTest, SplitSetsOpenThroughTheirFirstPart)
{
    ASSERT_TRUE(QDir().mkpath(m_Dir + "/set"));
    Make("7z", {"a", "-bd", "-mx0", "-v64k", "set/v.7z", "top"});
    ASSERT_TRUE(QFileInfo::exists(m_Dir + "/set/v.7z.003"));
    QSharedPointer<CUnarc7Z> reader = Open("set/v.7z.002");
    ASSERT_TRUE(reader);
    EXPECT_EQ("7z", reader->FormatName());
    EXPECT_TRUE(reader->m_ArcPath.endsWith("v.7z.001"));
    ASSERT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
    reader->CloseArc();

    ASSERT_TRUE(QFile::remove(m_Dir + "/set/v.7z.002"));
    CUnarc7Z cut;
    try {
        cut.OpenArc(m_Dir + "/set/v.7z.001");
        ADD_FAILURE() << "opened";
    } catch (long long code) {
        EXPECT_EQ(-13, code);
    }
}

TEST_F(Unarc7ZTest, FilesOfOtherKindsAreNotOpened)
{
    Put("notes.txt", "plain text\n");
    CUnarc7Z reader;
    EXPECT_EQ(-1, reader.OpenArc(m_Dir + "/notes.txt"));
    EXPECT_FALSE(reader.m_Opened);
}

// A file whose name says nothing, as the window opens it by what it holds:
// a tar behind bytes that are no tar header is read from its first sound
// header on where the tar from there reads on to the file's end, and named
// damaged; a sound tar header amid other bytes makes no tar.
TEST_F(Unarc7ZTest, ATarBehindBytesThatAreNoTarHeaderIsReadByContentOnlyToTheFilesEnd)
{
    Put("t/f1", Pseudorandom(1000, 4));
    Put("t/f2", Pseudorandom(2000, 5));
    Make("tar", {"--format=ustar", "-C", "t", "-cf", "t.tar", "f1", "f2"});
    const QByteArray tar = Read(Src("t.tar"));
    Put("front.dat", Pseudorandom(512, 6) + tar);
    Put("headless.dat", tar.mid(512));
    for (const char* name : {"front.dat", "headless.dat"}) {
        SCOPED_TRACE(name);
        QSharedPointer<CUnarc7Z> reader = Open(name);
        ASSERT_TRUE(reader);
        EXPECT_TRUE(reader->FoundDamage());
        EXPECT_TRUE(reader->DamageReason().startsWith("no tar header before byte ")) << qPrintable(reader->DamageReason());
        EXPECT_EQ(QString(name) == "front.dat" ? QStringList({"f1", "f2"}) : QStringList({"f2"}), OwnListed(*reader));
    }
    Put("amid.dat", Pseudorandom(512, 7) + tar + Pseudorandom(4096, 8));
    CUnarc7Z amid;
    EXPECT_EQ(-1, amid.OpenArc(m_Dir + "/amid.dat"));
    EXPECT_FALSE(amid.m_Opened);
}

// A cancel thrown by the cancel token inside a callback crosses the plug-in
// as a stored exception and ends the extraction with -9; nothing partial
// stays behind.
TEST_F(Unarc7ZTest, CancelEndsTheExtraction)
{
    Make("7z", {"a", "-bd", "x.7z", "top"});
    QSharedPointer<CUnarc7Z> reader = Open("x.7z");
    ASSERT_TRUE(reader);
    reader->m_Emiter->SetState(CBreaker::BREAKER_ABORT);
    EXPECT_EQ(-9, ExtractAll(reader));
    for (const QString& entry : Tree(m_Dest))
        EXPECT_TRUE(QFileInfo(D(entry)).isDir()) << qPrintable(entry);
    // The reader is still usable afterwards.
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
}

// ZIP names without the UTF-8 flag are decoded in the code page detected
// from all names, in the listing and on disk, also for a ZIP archive inside
// a split set; a code page the user chooses wins, before the open or at a
// later listing, unless Qt does not know it.
// A ZIP name made on Unix that is not UTF-8 is a file name's own bytes, as
// the ZIP reader of our own takes it; a chosen code page covers it too.
TEST_F(Unarc7ZTest, ZipUnixNamesThatAreNotUtf8AreTheirOwnBytes)
{
    QTextCodec* koi8 = QTextCodec::codecForName("KOI8-R");
    ASSERT_TRUE(koi8);
    CZipFixtureEntry fromUnix = CZipFixtureWriter::Entry("caf\xe9.txt", "unix");
    fromUnix.madeBy = 0x031E;
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("raw.zip"), {CZipFixtureWriter::Entry("plain.txt", "plain"), fromUnix}));
    QSharedPointer<CUnarc7Z> reader = Open("raw.zip");
    ASSERT_TRUE(reader);
    const QString raw = FileNameBytes::Decode(QByteArray("caf\xe9.txt"));
    EXPECT_GE(reader->GetListID(raw), 0);
    ASSERT_EQ(0, ExtractAll(reader));
    QFile extracted(QFile::decodeName(QFile::encodeName(m_Dest) + "/caf\xe9.txt"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("unix"), extracted.readAll());

    reader->m_CodePage = "KOI8-R";
    ASSERT_EQ(0, reader->GenerateAFS());
    EXPECT_GE(reader->GetListID(koi8->toUnicode("caf\xe9.txt")), 0);
    EXPECT_LT(reader->GetListID(raw), 0);
}

TEST_F(Unarc7ZTest, ZipNamesFollowTheDetectedOrChosenCodePage)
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
    QStringList expected;
    QStringList asKoi8;
    for (QString name : names) {
        entries << CZipFixtureWriter::Entry(cp1251->fromUnicode(name), name.toUtf8());
        if (name.endsWith('/'))
            name.chop(1);
        expected << name;
        asKoi8 << koi8->toUnicode(cp1251->fromUnicode(name));
    }
    expected.sort();
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("cp.zip"), entries));
    const QByteArray bytes = CZipFixtureWriter::Build(entries);
    Put("set/cp.zip.001", bytes.left(bytes.size() / 2));
    Put("set/cp.zip.002", bytes.mid(bytes.size() / 2));

    for (const char* archive : {"cp.zip", "set/cp.zip.001"}) {
        SCOPED_TRACE(archive);
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ("zip", reader->FormatName());
        EXPECT_EQ(QByteArray("windows-1251"), reader->m_CodePage);
        EXPECT_EQ(expected, OwnListed(*reader));
        EXPECT_TRUE(reader->GetItem(Id(reader, expected.first()))->m_Item->IsDir());
        QDir(m_Dest).removeRecursively();
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(expected, Tree(m_Dest));
        EXPECT_EQ(names.at(1).toUtf8(), Read(D(names.at(1))));

        reader->m_CodePage = "KOI8-R";
        ASSERT_EQ(0, reader->GenerateAFS());
        EXPECT_EQ(QByteArray("KOI8-R"), reader->m_CodePage);
        EXPECT_GE(reader->GetListID(asKoi8.at(2)), 0);
        EXPECT_LT(reader->GetListID(expected.at(2)), 0);
        QDir(m_Dest).removeRecursively();
        ASSERT_EQ(0, ExtractItems(reader, {Id(reader, asKoi8.at(2))}));
        EXPECT_EQ(QStringList({asKoi8.at(2)}), Tree(m_Dest));
        EXPECT_EQ(names.at(2).toUtf8(), Read(D(asKoi8.at(2))));
    }

    const struct
    {
        QByteArray chosen;
        QString name;
        QByteArray used;
    } rows[] = {{"KOI8-R", asKoi8.at(3), "KOI8-R"}, {"no-such-code-page", names.at(3), "windows-1251"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen.constData());
        QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
        reader->m_CodePage = row.chosen;
        ASSERT_EQ(0, reader->OpenArc(Src("cp.zip")));
        ASSERT_EQ(0, reader->GenerateAFS());
        EXPECT_EQ(row.used, reader->m_CodePage);
        EXPECT_GE(reader->GetListID(row.name), 0);
    }
}

// The names of a large directory are read from the file as the items are
// listed, many records to a read: every name comes out whole and in its
// place, also where a record straddles two reads. A directory that can no
// longer be read by then fails the listing rather than listing other names.
TEST_F(Unarc7ZTest, ZipNamesOfALargeDirectoryAreReadWholeOrTheListingFails)
{
    QList<CZipFixtureEntry> entries;
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        // Names of different lengths, so that records fall across reads at
        // every position.
        const QString name = QStringLiteral("folder%1/entry-%2%3.txt")
                                 .arg(i / 100)
                                 .arg(i)
                                 .arg(QString(i % 37, QLatin1Char('x')));
        entries << CZipFixtureWriter::Entry(name.toUtf8(), QByteArray::number(i));
        expected << name;
    }
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("large.zip"), entries));
    QSharedPointer<CUnarc7Z> reader = Open("large.zip");
    ASSERT_TRUE(reader);
    // Item i of the listing is entry i of the directory.
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_LT(i, reader->m_ItemList.size());
        ASSERT_EQ(expected.at(i), reader->m_ItemList.at(i)->m_Item->m_Path.FullPath()) << "item " << i;
    }
    EXPECT_EQ(expected.size(), OwnListed(*reader).size());

    QSharedPointer<CUnarc7Z> cut(new CUnarc7Z);
    ASSERT_EQ(0, cut->OpenArc(Src("large.zip")));
    QFile file(Src("large.zip"));
    ASSERT_TRUE(file.resize(file.size() - 2000));
    EXPECT_NE(0, cut->GenerateAFS());
}

// UTF-8 names, flagged as such or not, are read as UTF-8 even where they are
// too few for the charset detector; decomposed names are listed and written
// in composed form.
TEST_F(Unarc7ZTest, Utf8ZipNamesAreReadAsUtf8AndNormalised)
{
    const QString cafe = QString::fromUtf8("Café au lait.txt");
    const QString uber = QString::fromUtf8("docs/über.txt");
    const QByteArray decomposed = cafe.normalized(QString::NormalizationForm_D).toUtf8();
    ASSERT_NE(decomposed, cafe.toUtf8());
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged);
        QList<CZipFixtureEntry> entries = {CZipFixtureWriter::Entry("a.txt", "a"), CZipFixtureWriter::Entry("docs/"),
                                           CZipFixtureWriter::Entry(uber.toUtf8(), "u"),
                                           CZipFixtureWriter::Entry(decomposed, "cafe")};
        for (CZipFixtureEntry& entry : entries)
            entry.utf8Flag = flagged;
        ASSERT_TRUE(CZipFixtureWriter::Write(Src("n.zip"), entries));
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open("n.zip");
        ASSERT_TRUE(reader);
        EXPECT_EQ(QByteArray("UTF-8"), reader->m_CodePage);
        EXPECT_EQ(QStringList({cafe, "a.txt", "docs", uber}), OwnListed(*reader));
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QStringList({cafe, "a.txt", "docs", uber}), Tree(m_Dest));
        EXPECT_EQ("cafe", Read(D(cafe)));
        EXPECT_EQ("u", Read(D(uber)));
    }
}

// An Info-ZIP Unicode Path field names its entry where its CRC is that of
// the name stored beside it, whatever code page the stored names seem to be
// in or the user chose; a field whose CRC no longer matches (the name was
// changed by a writer that knew nothing of it) or of a version this does
// not know leaves the stored name to the code page.
TEST_F(Unarc7ZTest, AMatchingUnicodePathFieldNamesItsEntry)
{
    QTextCodec* cp437 = QTextCodec::codecForName("IBM437");
    ASSERT_TRUE(cp437);
    const QString umlaut = QString::fromUtf8("File 2 - \xc3\xb6.txt");
    const QString folder = QString::fromUtf8("\xc3\x96rdner/");
    const QString inside = QString::fromUtf8("\xc3\x96rdner/\xc3\xa9t\xc3\xa9.txt");
    const auto entry = [cp437](const QString& name, const QByteArray& field) {
        CZipFixtureEntry e = CZipFixtureWriter::Entry(cp437->fromUnicode(name), name.toUtf8());
        e.extra = field;
        return e;
    };
    const auto field = [cp437](const QString& name) {
        return CZipFixtureWriter::UnicodePathField(cp437->fromUnicode(name), name);
    };
    const QByteArray stale = CZipFixtureWriter::UnicodePathField("File 3 - old.txt", "Stale.txt");
    const QByteArray unknown = CZipFixtureWriter::UnicodePathField("File 4 - y.txt", "Other.txt", 2);
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("u.zip"), {entry(umlaut, field(umlaut)), entry(folder, field(folder)),
                                                        entry(inside, field(inside)), entry("File 3 - x.txt", stale),
                                                        entry("File 4 - y.txt", unknown)}));
    const QStringList names = {umlaut, "File 3 - x.txt", "File 4 - y.txt", folder.chopped(1), inside};
    for (const QByteArray& chosen : {QByteArray(), QByteArray("KOI8-R")}) {
        SCOPED_TRACE(chosen.constData());
        QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
        reader->m_CodePage = chosen;
        reader->m_Emiter->m_protectionAlertAnswer = true;
        ASSERT_EQ(0, reader->OpenArc(Src("u.zip")));
        ASSERT_EQ(0, reader->GenerateAFS());
        EXPECT_EQ(names, OwnListed(*reader));
        QDir(m_Dest).removeRecursively();
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(names, Tree(m_Dest));
        EXPECT_EQ(umlaut.toUtf8(), Read(D(umlaut)));
    }
}

// The ZIP writer is offered for a ZIP file and for nothing else: not for a
// ZIP archive inside a split set, not for other formats.
TEST_F(Unarc7ZTest, OnlyAZipFileOffersTheZipWriter)
{
    ASSERT_TRUE(QDir().mkpath(m_Dir + "/set"));
    Make("zip", {"-qr", "x.zip", "top"});
    Make("7z", {"a", "-bd", "x.7z", "top"});
    Make("tar", {"cf", "x.tar", "top"});
    Make("7z", {"a", "-bd", "-tzip", "-mx0", "-v64k", "set/s.zip", "top"});
    ASSERT_TRUE(QFileInfo::exists(Src("set/s.zip.002")));
    const struct
    {
        const char* archive;
        bool writer;
    } rows[] = {{"x.zip", true}, {"x.7z", false}, {"x.tar", false}, {"set/s.zip.001", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        const QSharedPointer<IArc> arc = reader->GetArc();
        EXPECT_EQ(row.writer, bool(arc));
        if (arc) {
            EXPECT_TRUE(dynamic_cast<CArcZIP*>(arc.data()));
            EXPECT_FALSE(arc->IsOpen());
        }
        EXPECT_EQ(QString(row.archive) != "x.7z" && QString(row.archive) != "x.tar", reader->IsZip());
        QDir(m_Dest).removeRecursively();
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("top/sub/b.bin")));
        reader->CloseArc();
        EXPECT_FALSE(reader->GetArc());
    }
}

// A compressed single file lists the name it stored; without one it is
// named after the archive (minus the extension, ".tar" for ".tgz").
TEST_F(Unarc7ZTest, CompressedFileWithoutStoredNameIsNamedAfterTheArchive)
{
    Make("sh", {"-c", "gzip -n -c top/a.txt > notes.gz && gzip -c < top/sub/b.bin > data.gz"
                      " && gzip -c top/sub/b.bin > renamed.gz && bzip2 -c top/a.txt > plain.bz2"
                      " && tar cf plain.tar top && gzip -n -c plain.tar > x.tgz"});
    const struct
    {
        const char* archive;
        const char* item;
        const char* source;
    } rows[] = {{"notes.gz", "notes", "top/a.txt"},
                {"data.gz", "data", "top/sub/b.bin"},
                {"renamed.gz", "b.bin", "top/sub/b.bin"},
                {"plain.bz2", "plain", "top/a.txt"},
                {"x.tgz", "x.tar", "plain.tar"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ(QStringList({row.item}), OwnListed(*reader));
        EXPECT_FALSE(reader->GetItem(Id(reader, row.item))->m_Item->IsDir());
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QStringList({row.item}), Tree(m_Dest));
        EXPECT_EQ(Read(Src(row.source)), Read(D(row.item)));
    }
}

// A compressed file's content that carries no time of its own (gzip -n,
// every bzip2 file) is extracted with the compressed file's time, as gunzip
// and bunzip2 give it; a stored time is kept.
TEST_F(Unarc7ZTest, CompressedFileWithoutStoredTimeTakesTheArchivesTime)
{
    Make("sh", {"-c", "gzip -n -c top/a.txt > notes.gz && bzip2 -c top/a.txt > plain.bz2"
                      " && gzip -c top/sub/b.bin > renamed.gz"
                      " && touch -d '2021-03-04 05:06:07 UTC' notes.gz plain.bz2 renamed.gz"});
    const QDateTime archiveTime = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    const struct
    {
        const char* archive;
        const char* item;
        QDateTime expected;
    } rows[] = {{"notes.gz", "notes", archiveTime}, {"plain.bz2", "plain", archiveTime},
                {"renamed.gz", "b.bin", kMTime}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        ASSERT_EQ(0, ExtractAll(reader));
        const QDateTime written = QFileInfo(D(row.item)).lastModified();
        EXPECT_LE(qAbs(written.secsTo(row.expected)), 2) << qPrintable(written.toString(Qt::ISODate));
        // The list shows the time the extraction gives.
        const CTreeItemPtr listed = reader->GetItem(Id(reader, row.item));
        ASSERT_TRUE(listed);
        EXPECT_LE(qAbs(listed->m_Item->m_Modified.secsTo(row.expected)), 2)
            << qPrintable(listed->m_Item->m_Modified.toString(Qt::ISODate));
    }
}

// The progress of a bzip2 stream (whose unpacked size nobody knows) runs
// against a known total: the compressed file's size, counted as it is read,
// so the bar moves and the time left can be told.
TEST_F(Unarc7ZTest, ABzip2StreamsProgressHasATotal)
{
    Make("sh", {"-c", "bzip2 -c top/sub/b.bin > b.bz2"});
    QSharedPointer<CUnarc7Z> reader = Open("b.bz2");
    ASSERT_TRUE(reader);
    qRegisterMetaType<verylong>("verylong");
    QSignalSpy totals(reader->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig);
    QSignalSpy steps(reader->m_Emiter.data(), &IBaseProgressEmiter::SetCurrentProgressSig);
    ASSERT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(Read(Src("top/sub/b.bin")), Read(D("b")));
    ASSERT_FALSE(totals.isEmpty());
    const qint64 total = totals.last().at(0).toLongLong();
    EXPECT_EQ(QFileInfo(m_Dir + "/b.bz2").size(), total);
    ASSERT_FALSE(steps.isEmpty());
    qint64 done = 0;
    for (const QList<QVariant>& step : qAsConst(steps))
        done = qMax(done, step.at(0).toLongLong());
    EXPECT_GT(done, 0);
    EXPECT_LE(done, total);
}

// A bzip2 stream keeps no size: the replace question shows none (negative),
// not 0 bytes; a gzip member's stored size is shown.
TEST_F(Unarc7ZTest, ReplaceQuestionLeavesAnUnknownSizeOut)
{
    Make("sh", {"-c", "bzip2 -c top/a.txt > plain.bz2 && gzip -n -c top/a.txt > notes.gz"});
    const struct
    {
        const char* archive;
        const char* item;
        QString size;
    } rows[] = {{"plain.bz2", "plain", "-1"}, {"notes.gz", "notes", "6"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(m_Dest).removeRecursively();
        Put("out/" + QString(row.item), "old");
        ScriptedQuestions::Reset();
        ScriptedQuestions::PushOverwrite(Answer(CFMD_SKIP));
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        ExtractAll(reader);
        const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
        ASSERT_EQ(1, asked.size());
        EXPECT_EQ(row.size, asked.first().detail);
        EXPECT_EQ(QByteArray("old"), Read(D(row.item)));
    }
}

// Formats beyond 7z, tar and ZIP, each made by a Debian tool, list their
// names, sizes, times and folder flags and extract byte for byte.
TEST_F(Unarc7ZTest, OtherFormatsListAndExtract)
{
    Make("xorriso", {"-as", "mkisofs", "-quiet", "-R", "-J", "-o", "x.iso", "top"});
    Make("genisoimage", {"-quiet", "-udf", "-R", "-o", "x.udf", "top"});
    Make("sh", {"-c", "cd top && ar rc ../x.deb a.txt run.sh"});
    Make("sh", {"-c", "gzip -c top/sub/b.bin > b.bin.gz && bzip2 -c top/sub/b.bin > b.bin.bz2"});
    const struct
    {
        const char* archive;
        const char* format;
        QStringList files;   // below top/
        QStringList folders; // below top/
        bool hasSize;
    } rows[] = {
        {"x.iso", "Iso", {"a.txt", "run.sh", "sub/b.bin"}, {"empty", "sub"}, true},
        {"x.udf", "Udf", {"a.txt", "run.sh", "sub/b.bin"}, {"empty", "sub"}, true},
        {"x.deb", "Ar", {"a.txt", "run.sh"}, {}, true},
        {"b.bin.gz", "gzip", {"b.bin"}, {}, true},
        {"b.bin.bz2", "bzip2", {"b.bin"}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        EXPECT_EQ(QString::fromLatin1(row.format), reader->FormatName());
        QStringList all = row.files + row.folders;
        all.sort();
        EXPECT_EQ(all, OwnListed(*reader));
        for (const QString& folder : row.folders)
            EXPECT_TRUE(reader->GetItem(Id(reader, folder))->m_Item->IsDir()) << qPrintable(folder);
        const bool single = row.files.size() == 1;
        for (const QString& file : row.files) {
            const QString source = Src(single ? "top/sub/b.bin" : "top/" + file);
            const CItemDescr& item = *reader->GetItem(Id(reader, file))->m_Item;
            EXPECT_FALSE(item.IsDir()) << qPrintable(file);
            if (row.hasSize) {
                EXPECT_EQ(QFileInfo(source).size(), item.m_Size) << qPrintable(file);
            }
            if (!single) {
                EXPECT_LE(qAbs(item.m_Modified.secsTo(kMTime)), 2) << qPrintable(file);
            }
        }
        ASSERT_EQ(0, ExtractAll(reader));
        for (const QString& file : row.files)
            EXPECT_EQ(Read(Src(single ? "top/sub/b.bin" : "top/" + file)), Read(D(file))) << qPrintable(file);
        for (const QString& folder : row.folders)
            EXPECT_TRUE(QFileInfo(D(folder)).isDir()) << qPrintable(folder);
    }
}

// A 7z archive whose end is missing is reported as missing parts, whether
// it was cut or is the first part of a set opened alone.
// A single 7z file whose end is missing was cut short: it is damaged. Only
// a numbered part of a split set opened without its later parts misses
// parts.
TEST_F(Unarc7ZTest, CutSevenZipIsDamagedAndALoneNumberedPartMissesParts)
{
    Make("7z", {"a", "-bd", "-mx0", "x.7z", "top"});
    Make("7z", {"a", "-bd", "-mx0", "-v64k", "v.7z", "top"});
    Make("7z", {"a", "-bd", "-mx0", "-v64k", "w.7z", "top"});
    ASSERT_TRUE(QFile::exists(Src("w.7z.002")));
    ASSERT_TRUE(QFile::remove(Src("w.7z.002")));
    QFile file(Src("x.7z"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 100));
    file.close();
    ASSERT_TRUE(QFile::rename(Src("v.7z.001"), Src("first.7z")));
    const struct
    {
        const char* archive;
        long long code;
    } cases[] = {{"x.7z", -3}, {"first.7z", -3}, {"w.7z.001", -13}};
    for (const auto& c : cases) {
        CUnarc7Z reader;
        try {
            reader.OpenArc(Src(c.archive));
            ADD_FAILURE() << c.archive << " opened";
        } catch (long long code) {
            EXPECT_EQ(c.code, code) << c.archive;
        }
        EXPECT_FALSE(reader.m_Opened) << c.archive;
    }
}

namespace {
// An lzh archive of stored entries with flat names, ended by its zero byte:
// level-0 headers (each checked by a byte sum of itself) or level-2 ones
// (each checked by a CRC-16 of itself, in an extension header of its own).
QByteArray LzhStored(const QList<QPair<QByteArray, QByteArray>>& entries, int level)
{
    auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    QByteArray archive;
    for (const auto& entry : entries) {
        const QByteArray fields = "-lh0-" + le(quint32(entry.second.size()), 4) + le(quint32(entry.second.size()), 4)
                                  + le(0x5A6B0000u, 4) + char(0x20) + char(level);
        if (level == 0) {
            const QByteArray body = fields + char(entry.first.size()) + entry.first + le(LzhCrc16(entry.second), 2);
            int sum = 0;
            for (const char c : body)
                sum += static_cast<unsigned char>(c);
            archive += char(body.size());
            archive += char(sum & 0xFF);
            archive += body;
        } else {
            // Size, fields, data CRC, system; then the CRC extension (type
            // 0) and the name extension (type 1), each followed by the size
            // of the next.
            const int size = 34 + entry.first.size();
            QByteArray header = le(quint32(size), 2) + fields + le(LzhCrc16(entry.second), 2) + 'U' + le(5, 2);
            const int crcAt = header.size() + 1;
            header += QByteArray(1, '\0') + le(0, 2) + le(quint32(entry.first.size() + 3), 2);
            header += char(1) + entry.first + le(0, 2);
            header.replace(crcAt, 2, le(LzhCrc16(header), 2));
            archive += header;
        }
        archive += entry.second;
    }
    return archive + char(0);
}
} // namespace

// Archives whose entries follow one another with nothing that lists them
// (ar, lzh) and the file a split set joins to: where the plug-in reads them
// as whole while entries are missing or their headers damaged, the reader
// finds the damage, so that no run of them ends as done (also where a
// header that checks out declares more data than the file holds). A header
// that fails its own check costs no entry: its entry is written and named.
// A tar header that the plug-in passes over with a warning (a name longer
// than it keeps) is damage too.
TEST_F(Unarc7ZTest, DamageThatThePluginReadsAsTheEndIsDamage)
{
    const QByteArray a = Pseudorandom(3000, 1);
    const QByteArray b = Pseudorandom(2000, 2);
    const QByteArray c = Pseudorandom(1000, 3);
    Put("p/a.bin", a);
    Put("p/b.bin", b);
    Put("p/debian-binary", "2.0\n");
    Make("sh", {"-c", "cd p && ar rc ../x.deb debian-binary a.bin b.bin"});
    const QByteArray deb = Read(Src("x.deb"));
    const QList<QPair<QByteArray, QByteArray>> entries{{"a.bin", a}, {"b.bin", b}, {"c.bin", c}};
    const QByteArray lzh = LzhStored(entries, 0);
    const int second = int(2 + static_cast<unsigned char>(lzh.at(0)) + a.size());
    QByteArray stopped = lzh; // the second header's level no level at all
    stopped[second + 20] = char(9);
    // The second header declares 4 GiB of data, and its sum checks out.
    QByteArray huge = lzh;
    for (int i = 0; i < 4; ++i)
        huge[second + 7 + i] = char(i == 0 ? 0xF0 : 0xFF);
    int sum = 0;
    for (int i = second + 2; i < second + 2 + static_cast<unsigned char>(huge.at(second)); ++i)
        sum += static_cast<unsigned char>(huge.at(i));
    huge[second + 1] = char(sum & 0xFF);
    // A damaged name in the second level-2 header, which the plug-in reads
    // as it stands.
    const QByteArray lzh2 = LzhStored(entries, 2);
    QByteArray renamed = lzh2;
    renamed[(34 + 5) + a.size() + 34] = 'X';
    // The first header's name made the second entry's: the sound entry of
    // that name is the one written.
    QByteArray collided = lzh2;
    collided[32] = 'b';
    Make("7z", {"a", "-bd", "-mx0", "s.7z", "p"});
    QByteArray seven = Read(Src("s.7z"));
    seven[14] = char(seven.at(14) ^ 0x5A); // the start header's pointer, which its CRC checks
    Put("set/s.7z.001", seven.left(seven.size() / 2));
    Put("set/s.7z.002", seven.mid(seven.size() / 2));
    Put("sound/s.7z.001", Read(Src("s.7z")).left(300));
    Put("sound/s.7z.002", Read(Src("s.7z")).mid(300));

    // A GNU long name longer than the plug-in keeps: it goes on with the
    // entry's short name and says so only among its warnings.
    Put("t/f1", a);
    Put("t/f2", b);
    const QString longName = QString("d/").repeated(8500) + "f2";
    Make("tar", {"--format=gnu", "-C", "t", "--transform=s,^f2$," + longName + ",", "-cf", "long.tar", "f1", "f2"});

    // The last member's header, without the two bytes that end it.
    const int member = 8 + 60 + 4 + 60 + a.size();
    QByteArray unended = deb;
    unended.replace(member + 58, 2, "xx");
    const QString stoppedAt = QString("damaged headers at byte %1").arg(second);
    const struct
    {
        QString name;
        QByteArray bytes; // empty: already in place
        bool damaged;
        QString reason;
        QStringList named; // entries named, with the reason
    } rows[] = {
        {"sound.deb", deb, false, "", {}},
        {"cut.deb", deb.left(deb.size() - 100), true, "unexpected end of archive", {"b.bin: unexpected end of archive"}},
        {"header.deb", unended, true, "", {"b.bin: damaged headers"}},
        {"sound.lzh", lzh, false, "", {}},
        {"cut.lzh", lzh.left(lzh.size() - 1), true, "unexpected end of archive", {}},
        {"sound2.lzh", lzh2, false, "", {}},
        {"renamed.lzh", renamed, true, "", {"b.Xin: damaged headers"}},
        {"collided.lzh", collided, true, "", {"b.bin: damaged headers"}},
        {"stopped.lzh", stopped, true, stoppedAt, {}},
        {"huge.lzh", huge, true, "unexpected end of archive", {"b.bin: data error"}},
        {"sound/s.7z.001", QByteArray(), false, "", {}},
        {"set/s.7z.001", QByteArray(), true, "", {}},
        {"long.tar", Read(Src("long.tar")), true, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.name));
        if (!row.bytes.isEmpty())
            Put(row.name, row.bytes);
        QSharedPointer<CUnarc7Z> reader = Open(row.name);
        ASSERT_TRUE(reader);
        EXPECT_EQ(row.damaged, reader->FoundDamage());
        EXPECT_EQ(row.reason, reader->DamageReason());
        QDir(m_Dest).removeRecursively();
        QStringList named;
        EXPECT_EQ(0, ExtractSkipping(reader, named));
        EXPECT_EQ(row.named.join('\n').toStdString(), named.join('\n').toStdString());
        if (row.name == "collided.lzh") {
            EXPECT_EQ(b, Read(D("b.bin")));
        }
    }
}

// The walk of an lzh archive's headers tells a cut by itself: sound headers
// that the file ends after without the zero byte that ends an archive (also
// inside the last entry's data). Where a header failed its check, the walk
// may have gone astray by it, and no end byte is no cut.
TEST_F(Unarc7ZTest, AnLzhWalkIsCutWhereItsSoundHeadersEndWithoutTheEndByte)
{
    const QList<QPair<QByteArray, QByteArray>> entries{{"a.bin", Pseudorandom(300, 1)}, {"b.bin", Pseudorandom(200, 2)}};
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        const QByteArray lzh = LzhStored(entries, level);
        QByteArray damaged = lzh;
        damaged[level == 0 ? 1 : 21] = char(damaged.at(level == 0 ? 1 : 21) ^ 0x5A); // the first header's check
        const struct
        {
            const char* name;
            QByteArray bytes;
            bool cut;
        } rows[] = {
            {"whole", lzh, false},
            {"without its end byte", lzh.left(lzh.size() - 1), true},
            {"inside the last entry", lzh.left(lzh.size() - 50), true},
            {"a damaged header, whole", damaged, false},
            {"a damaged header, without its end byte", damaged.left(damaged.size() - 1), false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            QByteArray bytes = row.bytes;
            QBuffer device(&bytes);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            const CLzhHeaderCheck check = CheckLzhHeaders(device);
            ASSERT_EQ(2, check.sound.size());
            EXPECT_EQ(row.cut, check.cut);
        }
    }
}

// A file named as an lzh archive whose first header no longer reads (its
// size, method or level damaged, its first bytes lost) or that has bytes
// before it: read from the first header that reads and passes its check.
// What lay before that header is a lost entry, and the archive is damaged;
// a program before it (a self-extracting archive) loses nothing.
TEST_F(Unarc7ZTest, AnLzhArchiveIsReadFromItsFirstSoundHeader)
{
    const QByteArray a = Pseudorandom(300, 21);
    const QByteArray b = Pseudorandom(200, 22);
    const QByteArray c = Pseudorandom(100, 23);
    const QList<QPair<QByteArray, QByteArray>> entries{{"a.bin", a}, {"b.bin", b}, {"c.bin", c}};
    const QByteArray lzh0 = LzhStored(entries, 0);
    const QByteArray lzh2 = LzhStored(entries, 2);
    const auto with = [](QByteArray bytes, int at, char value) {
        bytes[at] = value;
        return bytes;
    };
    const QByteArray program = "MZ" + Pseudorandom(1000, 24);
    const QStringList all{"a.bin", "b.bin", "c.bin"};
    const QStringList later{"b.bin", "c.bin"};
    const QString atStart = "damaged headers at byte 0";
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString reason;
        QStringList named;
        QStringList written;
    } rows[] = {
        {"size.lzh", with(lzh0, 0, char(3)), atStart, {}, later},
        // The header still gives its name, and leads to the next one.
        {"method.lzh", with(lzh0, 4, 'x'), "", {"a.bin: damaged headers"}, later},
        {"level.lzh", with(lzh0, 20, char(9)), atStart, {}, later},
        {"lost1.lzh", lzh0.mid(1), atStart, {}, later},
        {"lost5.lzh", lzh0.mid(5), atStart, {}, later},
        {"size2.lha", with(lzh2, 0, char(4)), atStart, {}, later},
        {"lost2.lzh", lzh2.mid(1), atStart, {}, later},
        // Bytes put in cannot be told from a header's lost ones.
        {"front.lzh", Pseudorandom(512, 25) + lzh0, atStart, {}, all},
        {"sfx.lzh", program + lzh0, "", {}, all},
        {"sfx2.lha", program + lzh2, "", {}, all},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Put(row.name, row.bytes);
        QSharedPointer<CUnarc7Z> reader = Open(row.name);
        ASSERT_TRUE(reader);
        EXPECT_EQ(!row.reason.isEmpty() || !row.named.isEmpty(), reader->FoundDamage());
        EXPECT_EQ(row.reason, reader->DamageReason());
        QDir(m_Dest).removeRecursively();
        QStringList named;
        EXPECT_EQ(0, ExtractSkipping(reader, named));
        EXPECT_EQ(row.named.join('\n').toStdString(), named.join('\n').toStdString());
        QStringList written;
        for (const QString& name : all)
            if (QFile::exists(D(name)))
                written << name;
        EXPECT_EQ(row.written.join(' ').toStdString(), written.join(' ').toStdString());
        for (const auto& entry : entries) {
            if (QFile::exists(D(QString::fromLatin1(entry.first)))) {
                EXPECT_EQ(entry.second, Read(D(QString::fromLatin1(entry.first))));
            }
        }
    }
    // Not named as an lzh archive: no archive is looked for past its start.
    Put("front.bin", Pseudorandom(512, 25) + lzh0);
    CUnarc7Z unnamed;
    EXPECT_NE(0, unnamed.OpenArc(m_Dir + "/front.bin"));
}

// An ar member header of fixed layout whose size or another field is
// damaged: the next header is found where the format places it (an even
// offset, the end bytes, a package's member names), every member after the
// damaged one is read, and the damaged member is written as far as the next
// header frames it and named. A size that runs past the file's end is a
// cut: that member is written as far as the file goes, and named. The same
// in a package as dpkg-deb writes it (names without the closing slash),
// which the plug-in lists without its version member. Neither a name's
// damaged padding nor a time the plug-in cannot hold costs the member.
TEST_F(Unarc7ZTest, ADamagedArMemberHeaderCostsNoOtherMember)
{
    const QByteArray control = Pseudorandom(1000, 11);
    const QByteArray data = Pseudorandom(2000, 12);
    Put("pkg/debian-binary", "2.0\n");
    Put("pkg/control.tar", control);
    Put("pkg/data.tar", data);
    Make("sh", {"-c", "cd pkg && ar rc ../p.deb debian-binary control.tar data.tar"});
    for (const bool package : {false, true}) {
        SCOPED_TRACE(package ? "package names" : "ar names");
        QByteArray deb = Read(Src("p.deb"));
        if (package)
            deb.replace("debian-binary/", "debian-binary ").replace("control.tar/", "control.tar ").replace("data.tar/", "data.tar ");
        const int controlAt = 8 + 60 + 4;
        const int dataAt = controlAt + 60 + control.size();
        ASSERT_EQ(deb.mid(controlAt, 11), QByteArray("control.tar"));
        ASSERT_EQ(deb.mid(dataAt, 8), QByteArray("data.tar"));
        const auto with = [&deb](int at, const QByteArray& bytes) { return QByteArray(deb).replace(at, bytes.size(), bytes); };
        const QByteArray later = "5797576354  ";
        const QDateTime lateTime = QDateTime::fromSecsSinceEpoch(5797576354LL, Qt::UTC);
        const struct
        {
            const char* name;
            QByteArray bytes;
            QStringList named;
            QStringList written;
        } rows[] = {
            {"larger.deb", with(controlAt + 48, "7000"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"smaller.deb", with(controlAt + 48, "0100"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"letters.deb", with(controlAt + 48, "1x00"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"unended.deb", with(controlAt + 58, "xx"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"date.deb", with(controlAt + 16, "x"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            // Something else than spaces after the name: the member's name
            // is what comes before it.
            {"padding.deb", with(controlAt + 13, "x"), {"control.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"nul.deb", with(controlAt + 15, QByteArray(1, '\0')), {"control.tar: damaged headers"},
             {"control.tar", "data.tar"}},
            {"last.deb", with(dataAt + 48, "9000"), {"data.tar: unexpected end of archive"}, {"control.tar", "data.tar"}},
            // The next header overwritten but for its name, or moved by
            // bytes put in or taken out: the control member's size still
            // frames it.
            {"fields.deb", with(dataAt + 16, QByteArray(44, '\0')), {"data.tar: damaged headers"}, {"control.tar", "data.tar"}},
            {"moved.deb", QByteArray(deb).insert(dataAt + 16, "12345"), {"data.tar: damaged headers"}, {"control.tar"}},
            // Its name moved too: the member is named by what is left of it
            // (the date's first digit now in the name's field, after it).
            {"name.deb", QByteArray(deb).remove(dataAt, 1), {"ata.tar: damaged headers"}, {"control.tar"}},
            // A header moved to an odd offset is where no header stands:
            // the member before it is read to the file's end, and named.
            {"odd.deb", QByteArray(deb).insert(controlAt + 16, "1"), {"control.tar: damaged headers"}, {}},
            // A time is a number of seconds of up to 12 digits; one later
            // than the plug-in reads (beyond 32 bits, from 2106 on), which
            // made it refuse the archive, is no damage, and the member's own.
            {"first.deb", with(8 + 16, later), {}, {"control.tar", "data.tar"}},
            {"later.deb", with(controlAt + 16, later), {}, {"control.tar", "data.tar"}},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            Put(row.name, row.bytes);
            QSharedPointer<CUnarc7Z> reader = Open(row.name);
            ASSERT_TRUE(reader);
            EXPECT_EQ(!row.named.isEmpty(), reader->FoundDamage());
            QDir(m_Dest).removeRecursively();
            QStringList named;
            EXPECT_EQ(0, ExtractSkipping(reader, named));
            EXPECT_EQ(row.named.join('\n').toStdString(), named.join('\n').toStdString());
            EXPECT_EQ(!package, Read(D("debian-binary")) == QByteArray("2.0\n"));
            EXPECT_EQ(row.written.contains("control.tar"), Read(D("control.tar")) == control);
            EXPECT_EQ(row.written.contains("data.tar"), Read(D("data.tar")) == data);
            // The control member is listed and written with its time.
            const bool late = QString(row.name) == "later.deb";
            const CTreeItemPtr listed = reader->GetItem(Id(reader, "control.tar"));
            ASSERT_TRUE(listed);
            EXPECT_EQ(late, listed->m_Item->m_Modified == lateTime)
                << qPrintable(listed->m_Item->m_Modified.toString(Qt::ISODate));
            EXPECT_EQ(late, QFileInfo(D("control.tar")).lastModified() == lateTime)
                << qPrintable(QFileInfo(D("control.tar")).lastModified().toString(Qt::ISODate));
        }
    }
}

// An ar member whose size leads short of the next header, to bytes that are
// no header: the framing cannot tell a damaged size from bytes put in after
// the member, but the member's data can where it ends by its own framing (a
// tar, a gzip or xz stream). Where it ends within the size, the member is
// written as its size frames it, named for the bytes after it, which are
// left out; where it runs past the size, or its data tells nothing (also
// zeros after a tar, which may be its padding), the member runs on to the
// next header and is named. The members after it are
// read either way, and the test names what the extraction names. A member's
// mode gives its permissions only: a type that a damaged mode holds (a link,
// a folder) makes no link or folder of it, and costs nothing.
TEST_F(Unarc7ZTest, AnArMembersOwnEndTellsADamagedSizeFromBytesPutIn)
{
    // The gzip member of an odd length, so that the byte that pads it
    // stands between its stream's end and the next header.
    for (quint32 seed = 21; seed < 37 && (QFileInfo(Src("m/b.gz")).size() & 1) == 0; ++seed) {
        Put("m/in/f.bin", Pseudorandom(3000, seed));
        Make("tar", {"-C", "m/in", "-cf", "m/a.tar", "f.bin"});
        Make("sh", {"-c", "gzip -nc m/a.tar > m/b.gz && xz -c m/a.tar > m/c.xz"});
    }
    ASSERT_EQ(1, QFileInfo(Src("m/b.gz")).size() & 1);
    Put("m/d.bin", Pseudorandom(1501, 22));
    // bzip2's blocks (three of them here) and its end lie on bits, not
    // bytes; a zstd frame's blocks say their sizes; an lzma stream here ends
    // at its end marker.
    Make("sh", {"-c", "seq 40000 | bzip2 -1 > m/e.bz2 && zstd -q -c m/a.tar > m/f.zst && lzma -c m/a.tar > m/g.lzma"});
    Make("sh", {"-c", "cd m && ar rc ../m.a a.tar b.gz d.bin c.xz e.bz2 f.zst g.lzma"});
    const QByteArray ar = Read(Src("m.a"));
    const QStringList members{"a.tar", "b.gz", "d.bin", "c.xz", "e.bz2", "f.zst", "g.lzma"};
    QHash<QString, int> headerAt;
    QHash<QString, qint64> sizeOf;
    for (int at = 8; at + 60 <= ar.size();) {
        QString name = QString::fromLatin1(ar.mid(at, 16)).trimmed();
        if (name.endsWith('/'))
            name.chop(1);
        const qint64 size = ar.mid(at + 48, 10).trimmed().toLongLong();
        headerAt.insert(name, at);
        sizeOf.insert(name, size);
        at += int(60 + size + (size & 1));
    }
    ASSERT_EQ(QSet<QString>(members.begin(), members.end()), QSet<QString>(headerAt.keyBegin(), headerAt.keyEnd()));
    const QByteArray junk(512, 'J');
    const auto inserted = [&](int at) { return QByteArray(ar).insert(at, junk); };
    const auto sized = [&](const QString& member, qint64 size) {
        return QByteArray(ar).replace(headerAt.value(member) + 48, 10, QByteArray::number(size).leftJustified(10, ' '));
    };
    const auto moded = [&](const QString& member, const QByteArray& mode) {
        return QByteArray(ar).replace(headerAt.value(member) + 40, 8, mode.leftJustified(8, ' '));
    };
    const QString after = "data after the end of its data";
    const QString headers = "damaged headers";
    const struct
    {
        const char* name;
        QByteArray bytes;
        QStringList named; // member: reason
        QStringList changed; // the members not written whole
        bool damaged;
    } rows[] = {
        {"tar.a", inserted(headerAt.value("b.gz")), {"a.tar: " + after}, {}, true},
        {"gzip.a", inserted(headerAt.value("d.bin")), {"b.gz: " + after}, {}, true},
        {"xz.a", inserted(headerAt.value("e.bz2")), {"c.xz: " + after}, {}, true},
        {"bzip2.a", inserted(headerAt.value("f.zst")), {"e.bz2: " + after}, {}, true},
        {"zstd.a", inserted(headerAt.value("g.lzma")), {"f.zst: " + after}, {}, true},
        {"lzma.a", ar + junk, {"g.lzma: " + after}, {}, true},
        // Data that tells nothing of its end: it runs on to the next header.
        {"plain.a", inserted(headerAt.value("c.xz")), {"d.bin: " + headers}, {"d.bin"}, true},
        // A size damaged short of the member's own end.
        {"tarsize.a", sized("a.tar", 2048), {"a.tar: " + headers}, {}, true},
        // One that cuts only the zeros a tar is padded with after its end.
        {"tarpadding.a", sized("a.tar", sizeOf.value("a.tar") - 2048), {"a.tar: " + headers}, {}, true},
        {"gzipsize.a", sized("b.gz", sizeOf.value("b.gz") - 101), {"b.gz: " + headers}, {}, true},
        {"bzip2size.a", sized("e.bz2", sizeOf.value("e.bz2") - 101), {"e.bz2: " + headers}, {}, true},
        {"zstdsize.a", sized("f.zst", sizeOf.value("f.zst") - 101), {"f.zst: " + headers}, {}, true},
        {"lzmasize.a", sized("g.lzma", sizeOf.value("g.lzma") - 101), {"g.lzma: " + headers}, {}, true},
        {"link.a", moded("a.tar", "120644"), {}, {}, false},
        {"folder.a", moded("b.gz", "40644"), {}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Put(row.name, row.bytes);
        QSharedPointer<CUnarc7Z> reader = Open(row.name);
        ASSERT_TRUE(reader);
        EXPECT_EQ(row.damaged, reader->FoundDamage());
        EXPECT_EQ(members.size(), OwnListed(*reader).size());
        QDir(m_Dest).removeRecursively();
        QStringList named;
        EXPECT_EQ(0, ExtractSkipping(reader, named));
        EXPECT_EQ(row.named.join('\n').toStdString(), named.join('\n').toStdString());
        for (const QString& member : members) {
            EXPECT_FALSE(QFileInfo(D(member)).isSymLink()) << qPrintable(member);
            EXPECT_EQ(!row.changed.contains(member), QFileInfo(D(member)).isFile() && Read(D(member)) == Read(Src("m/" + member)))
                    << qPrintable(member);
        }
        QList<IUnarc::CTestFailure> failures;
        reader = Open(row.name);
        ASSERT_TRUE(reader);
        RunOnWorker(reader->m_Emiter, [&]() { return reader->TestAll(&failures); });
        QStringList tested;
        for (const IUnarc::CTestFailure& failure : failures)
            tested << failure.entry + ": " + failure.reason;
        EXPECT_EQ(row.named.join('\n').toStdString(), tested.join('\n').toStdString());
    }
}

// lzh names as their headers mean them: a name in code page 932 whose
// second byte is 0x5C is one character, not a folder; the UTF-16 names of
// the extension headers are the names (the byte names beside them are what
// other systems could make of them); a symbolic link of Unix archivers,
// stored as a folder entry named "name|target" with its mode, is that link.
TEST_F(Unarc7ZTest, LzhNamesAndLinksAreReadAsTheirHeadersSay)
{
    const QString hyou = QString::fromUtf8("\xe8\xa1\xa8"); // 0x95 0x5C in code page 932
    const QString folder16 = QString::fromUtf8("\xe3\x83\x95\xe3\x82\xa9\xe3\x83\xab\xe3\x83\x80");
    const QString nihongo = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt");
    const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87.txt");
    const auto file = [](int level, const QByteArray& name, const QByteArray& data) {
        CLzhFixtureEntry e;
        e.level = level;
        e.name = name;
        e.data = data;
        return e;
    };
    CLzhFixtureEntry wide = file(2, "___.txt", "wide");
    wide.folder = "____\xFF";
    wide.name16 = nihongo;
    wide.folder16 = folder16 + QChar(0xFFFF);
    CLzhFixtureEntry wide2 = file(2, "__.txt", "wide2");
    wide2.name16 = chinese;
    CLzhFixtureEntry deep = CLzhFixtureWriter::Link(2, "sl|../file1");
    deep.folder = "d\xFF";
    const QList<CLzhFixtureEntry> entries = {
        file(1, "file1", "one"),
        file(0, "\x95\x5C\\\x95\x5C.txt", "cp932"),
        file(2, "dir\\\x95\x5C.txt", "level2"),
        wide,
        wide2,
        CLzhFixtureWriter::Link(1, "symlink1|file1"),
        CLzhFixtureWriter::Link(0, "sym0|file1"),
        deep,
    };
    Put("n.lzh", CLzhFixtureWriter::Build(entries));
    QSharedPointer<CUnarc7Z> reader = Open("n.lzh");
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->FoundDamage());
    const QStringList files = {"d/sl", "dir/" + hyou + ".txt", "file1", "sym0", "symlink1", chinese,
                               hyou + "/" + hyou + ".txt", folder16 + "/" + nihongo};
    QStringList sorted = files;
    sorted.sort();
    EXPECT_EQ(sorted, OwnListed(*reader));
    ASSERT_EQ(0, ExtractAll(reader));
    QStringList tree = sorted + QStringList{"d", "dir", hyou, folder16};
    tree.sort();
    EXPECT_EQ(tree, Tree(m_Dest));
    EXPECT_EQ("cp932", Read(D(hyou + "/" + hyou + ".txt")));
    EXPECT_EQ("wide", Read(D(folder16 + "/" + nihongo)));
    EXPECT_EQ("wide2", Read(D(chinese)));
    EXPECT_EQ(QByteArray("file1"), TestFiles::LinkText(D("symlink1")));
    EXPECT_EQ(QByteArray("file1"), TestFiles::LinkText(D("sym0")));
    EXPECT_EQ(QByteArray("../file1"), TestFiles::LinkText(D("d/sl")));
}

// lzh names that are no text of code page 932 (the installed lha stores
// the name "café.txt" as the ISO 8859-1 bytes of a generic header, which
// says no code page; made in a UTF-8 locale, where it reads such names)
// keep every character: a byte a character, never a
// replacement character. Names that are cp932 or UTF-8 text stay so.
TEST_F(Unarc7ZTest, LzhNamesThatAreNoCodePage932TextKeepTheirCharacters)
{
    if (QStandardPaths::findExecutable("lha").isEmpty())
        GTEST_SKIP() << "lha is not installed";
    Put(QString::fromUtf8("latin/caf\xc3\xa9.txt"), "coffee\n");
    Put(QString::fromUtf8("latin/na\xc3\xafve.txt"), "naive\n");
    Put("latin/plain.txt", "plain\n");
    Make("sh", {"-c", QString::fromUtf8("cd latin && LC_ALL=C.UTF-8 lha a ../l.lzh caf\xc3\xa9.txt na\xc3\xafve.txt plain.txt")});
    QSharedPointer<CUnarc7Z> reader = Open("l.lzh");
    ASSERT_TRUE(reader);
    EXPECT_EQ(QStringList({QString::fromUtf8("caf\xc3\xa9.txt"), QString::fromUtf8("na\xc3\xafve.txt"), "plain.txt"}),
              OwnListed(*reader));
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(QByteArray("coffee\n"), Read(D(QString::fromUtf8("caf\xc3\xa9.txt"))));
}

// arj made on Unix keeps a Unix time (not a DOS one: a year before 1980 or
// after 2107 is no DOS time, and the plug-in reads it as one), the Unix mode
// and hard links, stored as an entry without data whose extended header
// names the file it links to; arj itself writes them back so. Made by arj.
TEST_F(Unarc7ZTest, ArjEntriesMadeOnUnixKeepTheirTimesModesAndHardLinks)
{
    if (QStandardPaths::findExecutable("arj").isEmpty())
        GTEST_SKIP() << "arj is not installed";
    const struct
    {
        const char* name;
        qint64 modified; // seconds since 1970
        QFile::Permissions mode;
    } rows[] = {
        {"old.txt", 86400 * 400, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
        {"future.txt", 4102704000, QFile::ReadOwner | QFile::WriteOwner},
        {"run.sh", 1700000000, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther},
        {"read-only.txt", 1600000000, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther},
        {"hard-a.txt", 1500000000, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
    };
    for (const auto& row : rows) {
        const QString path = Src(QString("u/") + row.name);
        Put(QString("u/") + row.name, QByteArray(row.name) + QByteArray(3000, 'x'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(row.modified, Qt::UTC),
                                     QFileDevice::FileModificationTime));
        file.close();
        ASSERT_TRUE(QFile::setPermissions(path, row.mode));
    }
    ASSERT_EQ(0, ::link(QFile::encodeName(Src("u/hard-a.txt")).constData(),
                        QFile::encodeName(Src("u/hard-b.txt")).constData()));
    Make("arj", {"a", "-r", "-y", "u.arj", "u"});
    QSharedPointer<CUnarc7Z> reader = Open("u.arj");
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->FoundDamage());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CItemDescr& item = *reader->GetItem(Id(reader, QString("u/") + row.name))->m_Item;
        EXPECT_EQ(row.modified, item.m_Modified.toSecsSinceEpoch());
    }
    ASSERT_EQ(0, ExtractAll(reader));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QFileInfo written(D(QString("u/") + row.name));
        EXPECT_EQ(Read(Src(QString("u/") + row.name)), Read(written.filePath()));
        EXPECT_EQ(row.modified, written.lastModified().toSecsSinceEpoch());
        EXPECT_EQ(row.mode, written.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                     | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    }
    // Whichever of the two arj stored with the data, the other is a link to it.
    EXPECT_EQ(Read(Src("u/hard-a.txt")), Read(D("u/hard-b.txt")));
    struct stat a = {}, b = {};
    ASSERT_EQ(0, ::stat(QFile::encodeName(D("u/hard-a.txt")).constData(), &a));
    ASSERT_EQ(0, ::stat(QFile::encodeName(D("u/hard-b.txt")).constData(), &b));
    EXPECT_EQ(a.st_ino, b.st_ino);
}

// The first volume of an arj set opened alone: the entry whole in it is
// written, the one that runs on into the next volume is named (its part
// here is all this volume holds), never passed as written whole.
TEST_F(Unarc7ZTest, AnArjEntrySplitAcrossVolumesIsNamed)
{
    if (QStandardPaths::findExecutable("arj").isEmpty())
        GTEST_SKIP() << "arj is not installed";
    Put("v/small.txt", "small\n");
    Put("v/big.bin", Pseudorandom(70000, 9));
    Make("arj", {"a", "-y", "-m0", "-v30k", "v.arj", "v/small.txt", "v/big.bin"});
    ASSERT_TRUE(QFileInfo::exists(Src("v.a01")));
    QSharedPointer<CUnarc7Z> reader = Open("v.arj");
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->FoundDamage());
    QStringList named;
    ExtractSkipping(reader, named);
    EXPECT_EQ("v/big.bin: archive part not open", named.join('\n').toStdString());
    EXPECT_EQ("small\n", Read(D("v/small.txt")));
}

// An arj archive behind bytes that are no arj header (a self-extracting
// archive's program, bytes put in before it) is read from its main header
// on, as arj reads it, where the file is named as an arj archive; a header
// signature before it whose CRC fails is none. Made by arj.
TEST_F(Unarc7ZTest, AnArjArchiveBehindOtherBytesIsReadFromItsMainHeader)
{
    if (QStandardPaths::findExecutable("arj").isEmpty())
        GTEST_SKIP() << "arj is not installed";
    Put("j/a.txt", "alpha\n");
    Put("j/b.bin", Pseudorandom(5000, 3));
    Make("arj", {"a", "-y", "j.arj", "j/a.txt", "j/b.bin"});
    const QByteArray arj = Read(Src("j.arj"));
    QByteArray falseHeader("x\x60\xEA\x30\x00", 5);
    falseHeader += Pseudorandom(0x30 + 4, 4);
    const struct
    {
        const char* name;
        QByteArray front;
    } rows[] = {
        {"one-byte.arj", QByteArray(1, 'x')},
        {"program.arj", Pseudorandom(4096, 5)},
        {"false-header.arj", falseHeader},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Put(row.name, row.front + arj);
        QSharedPointer<CUnarc7Z> reader = Open(row.name);
        ASSERT_TRUE(reader);
        EXPECT_FALSE(reader->FoundDamage());
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QByteArray("alpha\n"), Read(D("j/a.txt")));
        EXPECT_EQ(Read(Src("j/b.bin")), Read(D("j/b.bin")));
        ASSERT_TRUE(QDir(D("j")).removeRecursively());
    }
}

// A ZIP archive split into numbered parts is read, damaged, as the same
// archive in one file is: a record its local header and data correct (an
// encrypted entry's data, decrypted with the password it is read with), a
// local header its record and data correct, a directory cut or in a part
// that is missing. Every entry the parts hold is written whole.
TEST_F(Unarc7ZTest, ADamagedZipSplitSetKeepsEveryEntryItsPartsHold)
{
    const QStringList names = {"z/a.bin", "z/b.bin", "z/c.bin"};
    for (int i = 0; i < names.size(); ++i)
        Put(names.at(i), Pseudorandom(3000 - 1000 * i, quint32(20 + i)));
    Make("zip", QStringList{"-q", "-0", "-X", "s.zip"} + names);
    // Under the traditional cipher without descriptors: only the data,
    // decrypted, tells which copy of a CRC is right.
    Make("7z", QStringList{"a", "-bd", "-bso0", "-tzip", "-mx0", "-mem=ZipCrypto", "-psecret", "c.zip"} + names);
    const QByteArray plain = Read(Src("s.zip"));
    const QByteArray encrypted = Read(Src("c.zip"));
    // Where the directory starts, as the end record says.
    const auto directoryOf = [](const QByteArray& zip) {
        const int end = zip.lastIndexOf("PK\x05\x06");
        return end < 0 ? -1 : int(ByteFields::Le32(zip.constData() + end + 16));
    };
    const int directory = directoryOf(plain);
    const int encryptedDirectory = directoryOf(encrypted);
    ASSERT_GT(directory, 0);
    ASSERT_EQ(encrypted.mid(encryptedDirectory, 4), QByteArray("PK\x01\x02"));
    const auto flipped = [](const QByteArray& whole, int at) {
        QByteArray b = whole;
        b[at] = char(b.at(at) ^ 0xFF);
        return b;
    };
    const QString headers = "damaged headers";
    const struct
    {
        QString name;
        QByteArray bytes;
        int directory;
        bool withLast; // the last part, which holds the directory, is at hand
        bool damaged;
        QStringList named; // entries named, with the reason
        QString password;
    } rows[] = {
        {"sound", plain, directory, true, false, {}, {}},
        {"central packed size", flipped(plain, directory + 23), directory, true, true, {"z/a.bin: " + headers}, {}},
        {"local CRC", flipped(plain, 14), directory, true, true, {"z/a.bin: " + headers}, {}},
        {"directory cut", plain.left(directory + 30), directory, true, true, {}, {}},
        {"last part missing", plain, directory, false, true, {}, {}},
        {"central CRC of an encrypted entry", flipped(encrypted, encryptedDirectory + 17), encryptedDirectory, true,
         true, {"z/a.bin: " + headers}, "secret"},
        // The directory mended too (a header's signature): the records are
        // mended over it.
        {"central signature and CRC of an encrypted entry",
         flipped(flipped(encrypted, encryptedDirectory + 17), encryptedDirectory + 1), encryptedDirectory, true, true,
         {"z/a.bin: " + headers}, "secret"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.name));
        const QString set = "set-" + QString(row.name).replace(' ', '-');
        // The directory alone in the last part.
        Put(set + "/s.zip.001", row.bytes.left(row.directory / 2));
        Put(set + "/s.zip.002", row.bytes.mid(row.directory / 2, row.directory - row.directory / 2));
        if (row.withLast)
            Put(set + "/s.zip.003", row.bytes.mid(row.directory));
        QSharedPointer<CUnarc7Z> reader = Open(set + "/s.zip.001", row.password);
        if (!reader)
            continue;
        EXPECT_EQ(row.damaged, reader->FoundDamage());
        // The open already names what the extraction will.
        QStringList opened;
        for (const CAskFileInfo& entry : reader->DamagedEntries())
            opened << entry.GetFullPath() + ": " + entry.reason;
        QDir(m_Dest).removeRecursively();
        QStringList named;
        EXPECT_EQ(0, ExtractSkipping(reader, named));
        EXPECT_EQ(named.join('\n').toStdString(), opened.join('\n').toStdString());
        for (const QString& name : names)
            EXPECT_EQ(Read(Src(name)), Read(D(name))) << qPrintable(name);
        EXPECT_EQ(row.named.join('\n').toStdString(), named.join('\n').toStdString());
    }
}

// An update archive marks what the update deleted with anti-items: they
// are listed, as the archive holds them, but nothing is written for them,
// and a file of that name in the destination stays as it is.
TEST_F(Unarc7ZTest, AntiItemsWriteNothing)
{
    Put("d/src/a.txt", "one\n");
    Put("d/src/sub/b.txt", "two\n");
    Make("sh", {"-c", "cd d && 7z a -bd base.7z src >/dev/null && rm -r src/sub && echo three > src/c.txt"
                      " && 7z u -bd base.7z -u- '-up0q3r2x2y2z0w2!../diff.7z' src >/dev/null"});
    QSharedPointer<CUnarc7Z> reader = Open("diff.7z");
    ASSERT_TRUE(reader);
    EXPECT_EQ(QStringList({"src", "src/c.txt", "src/sub", "src/sub/b.txt"}), OwnListed(*reader));
    Put("out/src/sub/b.txt", "kept\n");
    ResetFakeSkipAnswers();
    ScriptedQuestions::Reset();
    // Were the marker written, it would replace the file.
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(QStringList({"src", "src/c.txt", "src/sub", "src/sub/b.txt"}), Tree(m_Dest));
    EXPECT_EQ("kept\n", Read(D("src/sub/b.txt")));
    EXPECT_EQ("three\n", Read(D("src/c.txt")));
    EXPECT_TRUE(FakeSkipQuestionItems().isEmpty());
}

// Crafted names: "../x" is refused through the skip question and "/x" is
// written below the destination; nothing lands outside it.
TEST_F(Unarc7ZTest, CraftedNamesStayInsideTheDestination)
{
    Put("w/abs.txt", "absolute");
    Put("w/up.txt", "up");
    Put("w/ok.txt", "fine");
    Make("sh", {"-c", "cd w && tar -cPf ../crafted.tar --transform='s,^abs,/abs,;s,^up,../up,' ok.txt abs.txt up.txt"});
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("crafted.zip"), {CZipFixtureWriter::Entry("ok.txt", "fine"),
                                                               CZipFixtureWriter::Entry("/abs.txt", "absolute"),
                                                               CZipFixtureWriter::Entry("../up.txt", "up"),
                                                               CZipFixtureWriter::Entry("a/../../up2.txt", "up")}));
    const struct
    {
        const char* archive;
        int refused;
    } rows[] = {{"crafted.tar", 1}, {"crafted.zip", 2}};
    // The destination lies two levels down, so that ".." of it is still
    // inside the test's folder and would be seen.
    m_Dest = m_Dir + "/d/out";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(m_Dir + "/d").removeRecursively();
        ResetFakeSkipAnswers();
        QSharedPointer<CUnarc7Z> reader = Open(row.archive);
        ASSERT_TRUE(reader);
        for (int i = 0; i < row.refused; ++i)
            PushFakeSkipAnswer(CFMD_SKIP);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(row.refused, FakeSkipQuestionsAsked());
        EXPECT_EQ(QStringList({"abs.txt", "ok.txt"}), Tree(m_Dest));
        EXPECT_EQ("absolute", Read(D("abs.txt")));
        EXPECT_EQ(QStringList({"out", "out/abs.txt", "out/ok.txt"}), Tree(m_Dir + "/d"));
        EXPECT_FALSE(QFileInfo::exists("/abs.txt"));
    }
}

// A cancel while an item's data is being written ends with -9 and leaves
// no partial file, also not under a temporary name; what was complete
// before is whole; the reader can extract again afterwards.
TEST_F(Unarc7ZTest, CancelWhileWritingLeavesNoPartialFile)
{
    Put("top/big.bin", Pseudorandom(10 << 20, 9));
    Make("7z", {"a", "-bd", "-mx1", "x.7z", "top"});
    Make("zip", {"-qr", "-1", "x.zip", "top"});
    Make("tar", {"cf", "x.tar", "top"});
    for (const char* archive : {"x.7z", "x.zip", "x.tar"}) {
        SCOPED_TRACE(archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        QSharedPointer<CCancellingEmiter> emiter(new CCancellingEmiter(D("top"), "big.bin"));
        reader->m_Emiter = emiter;
        EXPECT_EQ(-9, ExtractAll(reader));
        // The cancel came while the file was half written.
        EXPECT_TRUE(emiter->m_Cancelled);
        EXPECT_FALSE(QFileInfo::exists(D("top/big.bin")));
        for (const QString& entry : Tree(m_Dest)) {
            const QString path = D(entry);
            if (QFileInfo(path).isDir())
                continue;
            EXPECT_FALSE(QFileInfo(path).fileName().startsWith(".zq-")) << qPrintable(entry);
            EXPECT_EQ(Read(Src(entry)), Read(path)) << qPrintable(entry);
        }
        reader->ClearOnBreak();
        EXPECT_TRUE(Tree(m_Dest).isEmpty()) << qPrintable(Tree(m_Dest).join(','));

        reader->m_Emiter->SetState(CBreaker::BREAKER_RUN);
        emiter->m_Cancelled = true; // no second cancel
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(Read(Src("top/big.bin")), Read(D("top/big.bin")));
    }
}

// Unix modes come from entries made on Unix only.
TEST_F(Unarc7ZTest, ZipModesOnlyFromUnixEntries)
{
    CZipFixtureEntry unix = CZipFixtureWriter::Entry("unix.txt", "u");
    unix.madeBy = 0x0314;
    unix.external = 0x81A40000u;
    CZipFixtureEntry fat = CZipFixtureWriter::Entry("fat.txt", "f");
    fat.external = 0x81ED0020u;
    ASSERT_TRUE(CZipFixtureWriter::Write(Src("modes.zip"), {unix, fat}));
    QSharedPointer<CUnarc7Z> reader = Open("modes.zip");
    ASSERT_TRUE(reader);
    EXPECT_EQ(0100644, reader->GetItem(Id(reader, "unix.txt"))->m_Item->m_Mode);
    EXPECT_EQ(0, reader->GetItem(Id(reader, "fat.txt"))->m_Item->m_Mode);
    EXPECT_EQ(ITEM_ATTR_ARCHIVED | 0x20, reader->GetItem(Id(reader, "fat.txt"))->m_Item->m_Attr);
}

// Links as tar, 7z (-snl) and ZIP (-y) keep them: symbolic links come out as
// links with their text as stored (not resolved, also when it points
// nowhere or outside), a tar hard link as a link to the file it names.
TEST_F(Unarc7ZTest, LinkItemsAreCreatedAsLinks)
{
    Make("sh", {"-c", "cd top && ln -s a.txt rel && ln -s /nonexistent/place abs && ln a.txt hard"});
    Make("tar", {"cf", "x.tar", "top"});
    Make("7z", {"a", "-bd", "-snl", "x.7z", "top"});
    Make("zip", {"-qry", "x.zip", "top"});
    for (const char* archive : {"x.tar", "x.7z", "x.zip"}) {
        SCOPED_TRACE(archive);
        QDir(m_Dest).removeRecursively();
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        ASSERT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(QByteArray("a.txt"), TestFiles::LinkText(D("top/rel")));
        EXPECT_EQ(QByteArray("/nonexistent/place"), TestFiles::LinkText(D("top/abs")));
        EXPECT_EQ("hello\n", Read(D("top/rel")));
        EXPECT_EQ("hello\n", Read(D("top/hard")));
        EXPECT_FALSE(QFileInfo(D("top/hard")).isSymLink());
        // Only tar keeps hard links; 7z and ZIP store the file twice.
        EXPECT_EQ(QString(archive) == "x.tar", TestFiles::SameFile(D("top/a.txt"), D("top/hard")));
        EXPECT_EQ(0, FakeSkipQuestionsAsked());
        EXPECT_EQ(0, ScriptedQuestions::Asked().size());
    }
}

// A link entry's text is only data: an entry that comes later and would
// be written through the link is refused (skip question), whether the link
// leads to an absolute path, climbs out with "..", or points at "/" from a
// subfolder. Nothing lands outside the destination, the links themselves
// are made, and the other entries are written.
TEST_F(Unarc7ZTest, LaterEntriesNeverWriteThroughALink)
{
    const QString outside = m_Dir + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    // Stage 1 holds the links, stage 2 real folders of the same names with
    // the files that would go through them; the archives hold both, links
    // first.
    const QString deep = "a/link" + outside + "/x";
    Make("sh", {"-c", QString("mkdir -p s1/a s2/link s2/up s2/%1 && ln -s '%2' s1/link && ln -s ../x s1/up"
                              " && ln -s / s1/a/link && echo pwned > s2/link/pwned && echo y > s2/up/y"
                              " && echo x > 's2/%3' && echo fine > s2/ok.txt")
                          .arg(QFileInfo(deep).path(), outside, deep)});
    const QString files = QString("link/pwned up/y '%1' ok.txt").arg(deep);
    Make("sh", {"-c", "tar cf x.tar -C s1 link up a/link && tar rf x.tar -C s2 " + files});
    Make("sh", {"-c", "cd s1 && 7z a -bd -bso0 -snl ../x.7z link up a/link && cd ../s2 && 7z a -bd -bso0 ../x.7z "
                          + files});
    Make("sh", {"-c", "cd s1 && zip -qy ../x.zip link up a/link && cd ../s2 && zip -q ../x.zip " + files});
    for (const char* archive : {"x.tar", "x.7z", "x.zip"}) {
        SCOPED_TRACE(archive);
        QDir(m_Dest).removeRecursively();
        ResetFakeSkipAnswers();
        QSharedPointer<CUnarc7Z> reader = Open(archive);
        ASSERT_TRUE(reader);
        PushFakeSkipAnswer(CFMD_SKIP_ALL);
        EXPECT_EQ(0, ExtractAll(reader));
        EXPECT_EQ(1, FakeSkipQuestionsAsked());
        EXPECT_TRUE(Tree(outside).isEmpty()) << qPrintable(Tree(outside).join(','));
        EXPECT_FALSE(QFileInfo::exists(m_Dir + "/x"));
        EXPECT_EQ(outside.toUtf8(), TestFiles::LinkText(D("link")));
        EXPECT_EQ(QByteArray("../x"), TestFiles::LinkText(D("up")));
        EXPECT_EQ(QByteArray("/"), TestFiles::LinkText(D("a/link")));
        EXPECT_EQ("fine\n", Read(D("ok.txt")));
        EXPECT_EQ(QStringList({"a", "a/link", "link", "ok.txt", "up"}), Tree(m_Dest));
    }
}

// A folder the extraction made stays a folder: a link entry of the same
// name that comes after it is not made (the replace question allows no
// replacing of a folder, and even "replace all" fails the item), and what
// comes next is written inside the real folder.
TEST_F(Unarc7ZTest, LinkEntryNeverTakesThePlaceOfAFolder)
{
    const QString outside = m_Dir + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    Make("sh", {"-c", QString("mkdir -p s1/link s3/link && echo f > s1/link/f && ln -s '%1' s2link"
                              " && echo pwned > s3/link/pwned").arg(outside)});
    Make("sh", {"-c", "tar cf x.tar -C s1 link && tar rf x.tar --transform=s,s2link,link, s2link"
                      " && tar rf x.tar -C s3 link/pwned"});
    QSharedPointer<CUnarc7Z> reader = Open("x.tar");
    ASSERT_TRUE(reader);
    ScriptedQuestions::PushOverwrite(Answer(CFMD_REPLACE_ALL));
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_FALSE(QFileInfo(D("link")).isSymLink());
    EXPECT_EQ(QStringList({"link", "link/f", "link/pwned"}), Tree(m_Dest));
    EXPECT_TRUE(Tree(outside).isEmpty());
}

// A hard link is made only to a file that this extraction wrote inside the
// destination: one naming a file left out of the selection, or a path
// outside ("../victim.txt"), is reported (skip question) and nothing is made
// for it.
TEST_F(Unarc7ZTest, HardLinkToAFileNotExtractedIsReported)
{
    Put("victim.txt", "victim");
    Make("sh", {"-c", "cd top && ln a.txt hard"});
    Make("tar", {"cf", "x.tar", "top/a.txt", "top/hard"});
    // R: the link's target is renamed, the file it named keeps its name.
    Make("tar", {"cf", "evil.tar", "--transform=s,^top/a.txt$,../victim.txt,R", "top/a.txt", "top/hard"});

    QSharedPointer<CUnarc7Z> reader = Open("x.tar");
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, ExtractItems(reader, {Id(reader, "top/hard")}));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_TRUE(Tree(m_Dest).isEmpty()) << qPrintable(Tree(m_Dest).join(','));

    ResetFakeSkipAnswers();
    reader = Open("evil.tar");
    ASSERT_TRUE(reader);
    PushFakeSkipAnswer(CFMD_SKIP);
    EXPECT_EQ(0, ExtractAll(reader));
    EXPECT_EQ(1, FakeSkipQuestionsAsked());
    EXPECT_EQ(QStringList({"top", "top/a.txt"}), Tree(m_Dest));
    EXPECT_EQ("victim", Read(Src("victim.txt")));
}
