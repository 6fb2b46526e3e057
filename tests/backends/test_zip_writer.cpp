// The ZIP writer: archives it writes, with and without a password, are
// accepted by other tools byte for byte (7z, unzip), keep Unix modes, carry
// Zip64 records only where needed and UTF-8 names with bit 11 clear; adding
// to an existing archive, the replace question, and failures that leave the
// archive as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zip/ZipWTools.h"
#include "foundation/FileFactory.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipTestKit.h"
#include "support/ZipEntryNames.h"
#include "support/QuestionHelpers.h"
#include "support/TestTimeouts.h"

namespace
{
// Drives the ZIP writer from source files to a finished archive and checks the result with 7z and
// unzip, with our own reader and directly in the header bytes. WriteArchive runs the steps in the
// order the writer needs on a worker thread: create, add each source, write, close. Tests that
// cancel or remove a source between adding and writing spell out these steps themselves. The
// failure tests compare the archive with its earlier bytes and look for leftover temporary files,
// some also for threads that stayed behind. Questions are answered from a shared queue that is
// reset before each test.
quint16 Le16(const char* p)
{
    // Going through uchar matters because a plain char of 0x80 or more may be negative and would
    // spill into the high byte. The low byte comes first: 0x55 0x54 gives 0x5455.
    return quint16(uchar(p[0]) | (uchar(p[1]) << 8));
}

// Writes the sources into the archive on a worker thread, as a worker does.
int WriteArchive(CArcZIP& arc, const QString& archive, const QStringList& sources, const QString& inArcFolder = QString())
{
    return RunOnWorker(arc.m_Emiter, [&]() {
        int rc = arc.CreateArcImpl(archive);
        // A failed create or add returns at once; CloseArc is reached once the write has been
        // tried.
        if (rc != 0)
            return rc;
        for (const QString& source : sources)
        {
            rc = arc.AddItem2Archive(source, inArcFolder);
            if (rc != 0)
                return rc;
        }
        rc = arc.WriteItems2Arc();
        // Closed after a failed write too, with the write's code taking precedence over that of
        // closing.
        const int closed = arc.CloseArc();
        return rc != 0 ? rc : closed;
    });
}

// Names of the threads of this process: none of the writer's may outlive a
// write.
QStringList Threads()
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/self/task");
    // Linux keeps one folder per thread here, named by its id, with the thread's name in comm. The
    // id in front keeps threads of the same name apart in a failure message.
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names << task + ":" + QString::fromUtf8(ZipTestKit::ReadFile(tasks + "/" + task + "/comm")).trimmed();
    return names;
}
// The thread count once the threads that are ending have gone (the test's
// own worker may take a moment after it returned; a thread left waiting
// stays).
int ThreadCountSettled(int expected)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 10 ms until the count fits or the time is up, so a thread about to end does not
    // fail the test.
    while (Threads().size() != expected && timer.elapsed() < CeilingMs(5000))
        QThread::msleep(10);
    // Counts afresh instead of returning the expected number, so a thread that stays shows up as a
    // difference at the caller.
    return Threads().size();
}

// Records the progress reports of a write; aborts once `abortAfter` bytes
// were reported (0: never).
class CWriteRecordingEmiter : public IBaseProgressEmiter
{
public:
    void EmitSetCurrentProgressDeltaSig(qint64 delta) override
    {
        // The lock covers adding and comparing together, so reports from several threads cannot
        // lose bytes or miss the limit.
        QMutexLocker lock(&m_Mutex);
        m_Done += delta;
        // Stays true once the limit is passed, so each later report calls Abort again.
        if (m_AbortAfter > 0 && m_Done >= m_AbortAfter)
            Abort();
    }
    // The write begins: what the collection of the items reported goes.
    void EmitSetOverallProgressSig(qint64 total) override
    {
        // Starting from zero here lets a test compare m_Done with the plain sum of its file sizes.
        QMutexLocker lock(&m_Mutex);
        m_Done = 0;
        m_Files.clear();
        Q_UNUSED(total);
    }
    void EmitFileProcessingSig(const QString& path, bool isFolder) override
    {
        QMutexLocker lock(&m_Mutex);
        // Folders would be recorded like files, so a test that compares this list with its files
        // also shows that the write reports no folders.
        m_Files << path;
        Q_UNUSED(isFolder);
    }
    // Guards the byte count and the file list while the worker runs; the tests read them after it
    // has returned.
    QMutex m_Mutex;
    qint64 m_Done = 0;
    qint64 m_AbortAfter = 0;
    QStringList m_Files;
};

QStringList Leftovers(const QString& folder)
{
    // Hidden files have to be asked for, or a temporary file whose name begins with a dot would go
    // unnoticed. Subfolders are not searched.
    return QDir(folder).entryList(QStringList() << QStringLiteral("*.tmp"), QDir::Files | QDir::Hidden);
}

class ZipWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ScriptedQuestions::Reset();
        // The skip answers are shared between tests like the question queue, so both are reset.
        ResetFakeSkipAnswers();
    }

    QString Path(const QString& relative) const { return tmp.filePath(relative); }

    // A small tree of sources under src/.
    QString MakeSources()
    {
        const QString src = Path(QStringLiteral("src"));
        // 3,145,805 bytes, 77 more than three times 1 MiB, so the data does not end on a round
        // boundary.
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/big.txt", ZipTestKit::Text(3 * 1048576 + 77)));
        // Noise hardly compresses, the opposite of the text above.
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/noise.bin", ZipTestKit::Noise(300000)));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/empty.txt", QByteArray()));
        // A name outside ASCII, needed for the UTF-8 check on the directory.
        EXPECT_TRUE(ZipTestKit::WriteFile(src + QString::fromUtf8("/Привет мир.txt"), "hello"));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/tool.sh", "#!/bin/sh\necho hi\n"));
        // These flags are mode 0755. The execute bits set this file apart from the others, so a
        // lost mode can be seen.
        EXPECT_TRUE(QFile::setPermissions(src + "/tool.sh", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                             | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                             | QFileDevice::ExeOther));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/sub/inner.txt", ZipTestKit::Text(5000, "inner")));
        // No file lies in this folder, so it can come back only through an entry of its own.
        EXPECT_TRUE(QDir().mkpath(src + "/sub/emptydir"));
        return src;
    }

    QTemporaryDir tmp;
};

struct CRoundTrip
{
    // Used as the end of the test's name: letters, digits and underscores, and no label twice.
    const char* label;
    // UTF-8 bytes; an empty string writes the archive without encryption.
    const char* password;
};

class ZipWriterRoundTrip : public ZipWriter, public ::testing::WithParamInterface<CRoundTrip>
{
};

TEST_P(ZipWriterRoundTrip, OtherToolsReadWhatWeWrite)
{
    if (!ZipTestKit::HaveTool("7z") || !ZipTestKit::HaveTool("unzip"))
        GTEST_SKIP() << "7z or unzip not installed";
    const QString password = QString::fromUtf8(GetParam().password);
    const QString src = MakeSources();
    const QString archive = Path("out.zip");

    CArcZIP arc;
    arc.m_Emiter->m_password = password;
    ASSERT_EQ(0, WriteArchive(arc, archive, {src}));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());

    // With an empty password this is a bare -p; the same switch serves testing, listing and
    // extracting.
    const QString p = QStringLiteral("-p") + password;
    const ZipTestKit::CToolResult test = ZipTestKit::RunTool("7z", {"t", p, archive});
    EXPECT_EQ(0, test.exitCode) << test.output.constData();
    // unzip cannot read WinZip AES, so it checks the plain archive alone; the encrypted ones are
    // tried with a wrong password instead.
    if (password.isEmpty())
    {
        const ZipTestKit::CToolResult unzip = ZipTestKit::RunTool("unzip", {"-t", archive});
        EXPECT_EQ(0, unzip.exitCode) << unzip.output.constData();
    }
    else
    {
        const ZipTestKit::CToolResult wrong = ZipTestKit::RunTool("7z", {"t", "-pwrong", archive});
        EXPECT_NE(0, wrong.exitCode);
        // The exit code alone would also be nonzero for a damaged archive; the message shows that
        // the password was the reason.
        EXPECT_TRUE(wrong.output.contains("Wrong password")) << wrong.output.constData();
        const ZipTestKit::CToolResult listing = ZipTestKit::RunTool("7z", {"l", "-slt", p, archive});
        EXPECT_TRUE(listing.output.contains("AES-256 Deflate")) << listing.output.constData();
    }

    const QString out = Path("x");
    const ZipTestKit::CToolResult extract = ZipTestKit::RunTool("7z", {"x", p, "-o" + out, archive});
    ASSERT_EQ(0, extract.exitCode) << extract.output.constData();
    // The folder src itself was added, so its name is part of each entry and the tree comes back
    // one level below the destination.
    EXPECT_EQ(ZipTestKit::Tree(src), ZipTestKit::Tree(out + "/src"));
    // The Unix mode travels in the external attributes.
    EXPECT_TRUE(QFileInfo(out + "/src/tool.sh").permissions() & QFileDevice::ExeOther);
    // The counterpart to tool.sh: a reader that made everything executable would pass the check
    // above but not this one.
    EXPECT_FALSE(QFileInfo(out + "/src/sub/inner.txt").permissions() & QFileDevice::ExeOwner);

    // Names as UTF-8 bytes, marked by bit 11 where they are not plain ASCII;
    // no Zip64 field on these small entries, in the directory or in the local
    // headers; folders end in "/".
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    ASSERT_EQ(0, dir.Load(file));
    const QByteArray bytes = file.readAll();
    QStringList names;
    for (int i = 0; i < dir.Records().size(); ++i)
    {
        const char* record = dir.Record(i);
        names << QString::fromUtf8(ZipRecordName(record));
        // toLatin1 gives one byte per character, while UTF-8 needs more beyond ASCII, so the two
        // agree for plain ASCII names alone.
        const bool ascii = names.last().toLatin1() == ZipRecordName(record);
        // The flags are at position 8 of a central header, and 0x800 is bit 11.
        EXPECT_EQ(ascii ? 0 : 0x800, Le16(record + 8) & 0x800) << names.last().toStdString();
        // The upper byte of "version made by" names the host system, and 3 is Unix. Readers rely
        // on it to take the high half of the external attributes as a Unix mode.
        EXPECT_EQ(3, uchar(record[5])) << "made on Unix";
        CMyFileHdr hdr;
        ASSERT_EQ(0, LoadMyHdr(hdr, &file, record, dir.End(), false));
        const char* local = bytes.constData() + hdr.localHeaderOffset;
        // A local header has 30 fixed bytes with the name length at 26 and the extra length at 28;
        // the name follows, then the extra fields.
        const int nameLength = Le16(local + 26);
        const int extraLength = Le16(local + 28);
        // Each extra field is a 2-byte id, a 2-byte size and its data, so a field with 5 bytes of
        // data moves on by 9. The condition ends the walk when fewer than 4 bytes are left for
        // another head.
        for (int at = 0; at + 4 <= extraLength; at += 4 + Le16(local + 30 + nameLength + at + 2))
            EXPECT_NE(1, Le16(local + 30 + nameLength + at)) << "Zip64 field in " << names.last().toStdString();
        // The central header is longer, 46 fixed bytes, and has its lengths at 28 and 30, so the
        // same walk starts elsewhere.
        const char* extra = record + 46 + Le16(record + 28);
        for (int at = 0; at + 4 <= Le16(record + 30); at += 4 + Le16(extra + at + 2))
            EXPECT_NE(1, Le16(extra + at)) << "Zip64 field in " << names.last().toStdString();
    }
    EXPECT_TRUE(names.contains(QString::fromUtf8("src/Привет мир.txt")));
    EXPECT_TRUE(names.contains("src/sub/emptydir/"));
    EXPECT_TRUE(names.contains("src/"));
}

INSTANTIATE_TEST_SUITE_P(Passwords, ZipWriterRoundTrip,
                         ::testing::Values(CRoundTrip{"plain", ""}, CRoundTrip{"ascii", "secret"},
                                           CRoundTrip{"utf8", "pä$$wörd"}),
                         [](const ::testing::TestParamInfo<CRoundTrip>& info) { return info.param.label; });

// Every entry carries the extended timestamp (0x5455) with its modification
// time to the second, in its local header and in the central directory
// (flags, then the time), besides the DOS fields that keep even seconds
// only: unzip, 7z and our own reader bring back the exact second, also an
// odd one, and also for folders and encrypted entries.
TEST_F(ZipWriter, EveryReaderGetsTheExactSecondBack)
{
    if (!ZipTestKit::HaveTool("7z") || !ZipTestKit::HaveTool("unzip"))
        GTEST_SKIP() << "7z or unzip not installed";
    // Skips first, as the comparison needs both tools; only then are the sources made.
    const QString src = Path("src");
    ASSERT_TRUE(ZipTestKit::WriteFile(src + "/odd.txt", "odd"));
    ASSERT_TRUE(ZipTestKit::WriteFile(src + "/sub/even.txt", "even"));
    // 2021-03-04 05:06:07 and :08 UTC, and the folders at :09 and :11.
    const struct
    {
        // Relative to src, with an empty name for src itself.
        const char* name;
        qint64 seconds;
    } stamps[] = {{"odd.txt", 1614834367}, {"sub/even.txt", 1614834368}, {"sub", 1614834369}, {"", 1614834371}};
    // The times are set after all files exist, because creating a file in a folder changes the
    // folder's own modification time.
    for (const auto& stamp : stamps) {
        // Access time first, then modification time, both without a fraction of a second.
        const timespec times[2] = {{time_t(stamp.seconds), 0}, {time_t(stamp.seconds), 0}};
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, QFile::encodeName(src + "/" + stamp.name).constData(), times, 0));
    }
    for (const char* password : {"", "secret"}) {
        SCOPED_TRACE(password);
        // Each pass has an archive of its own: writing to an existing one would add to it instead
        // of starting afresh.
        const QString archive = Path(QString("t%1.zip").arg(*password ? "-enc" : ""));
        CArcZIP arc;
        arc.m_Emiter->m_password = password;
        ASSERT_EQ(0, WriteArchive(arc, archive, {src}));

        // One field in every header: flags 1 and the time, little-endian.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CZipCentralDir dir;
        ASSERT_EQ(0, dir.Load(file));
        const QByteArray bytes = file.readAll();
        // Collects the data of each 0x5455 field in a block of extra fields. As it returns a list,
        // a missing or doubled field fails the comparison just as a wrong time does.
        const auto timestamps = [](const char* extra, int length) {
            QList<QByteArray> found;
            for (int at = 0; at + 4 <= length; at += 4 + Le16(extra + at + 2))
                if (Le16(extra + at) == 0x5455)
                    found << QByteArray(extra + at + 4, Le16(extra + at + 2));
            return found;
        };
        // src/, src/sub/ and the two files.
        ASSERT_EQ(4, dir.Records().size());
        for (int i = 0; i < dir.Records().size(); ++i) {
            const char* record = dir.Record(i);
            const QString name = QString::fromUtf8(ZipRecordName(record));
            SCOPED_TRACE(name.toStdString());
            // A name that fits none of the stamps leaves 0 here, and the comparison below then
            // fails.
            qint64 want = 0;
            // Folder entries end in a slash that the table leaves out, so both spellings are
            // tried: "sub" fits as src/sub/, and the empty name fits as src/.
            for (const auto& stamp : stamps)
                if (name == "src/" + QString(stamp.name) || name == "src/" + QString(stamp.name) + "/")
                    want = stamp.seconds;
            const quint32 w = quint32(want);
            // The casts cut each shifted value to its low byte. 1614834367 is 0x60406ABF, so the
            // field reads 01 BF 6A 40 60.
            const QByteArray field = QByteArray("\x01", 1) + char(w) + char(w >> 8) + char(w >> 16) + char(w >> 24);
            EXPECT_EQ(QList<QByteArray>{field}, timestamps(record + 46 + Le16(record + 28), Le16(record + 30)));
            CMyFileHdr hdr;
            ASSERT_EQ(0, LoadMyHdr(hdr, &file, record, dir.End(), false));
            const char* local = bytes.constData() + hdr.localHeaderOffset;
            EXPECT_EQ(QList<QByteArray>{field}, timestamps(local + 30 + Le16(local + 26), Le16(local + 28)));
        }

        // What each reader makes of it.
        const QString p = QStringLiteral("-p") + password;
        const QString by7z = Path("7z");
        // Removes what the previous pass extracted; otherwise its files could satisfy the checks
        // of this pass or make the tool ask about replacing them.
        QDir(by7z).removeRecursively();
        ASSERT_EQ(0, ZipTestKit::RunTool("7z", {"x", p, "-o" + by7z, archive}).exitCode);
        // unzip does not decrypt WinZip AES.
        const QString byUnzip = Path("unzip");
        QDir(byUnzip).removeRecursively();
        if (!*password) {
            ASSERT_EQ(0, ZipTestKit::RunTool("unzip", {"-q", archive, "-d", byUnzip}).exitCode);
        }
        CUnarcZIP reader;
        ASSERT_EQ(0, reader.OpenArc(archive));
        ASSERT_EQ(0, reader.GenerateAFS());
        for (const auto& stamp : stamps) {
            if (!*stamp.name)
                continue;
            // A negative id means the path is not in the list, so it is checked before GetItem
            // uses it.
            const int id = reader.GetListID("src/" + QString(stamp.name));
            ASSERT_GE(id, 0) << stamp.name;
            // Folders are compared here as well, while the loop over the extracted files below
            // looks at the two files.
            EXPECT_EQ(stamp.seconds, reader.GetItem(id)->m_Item->m_Modified.toSecsSinceEpoch()) << stamp.name;
        }
        const QString ours = Path("ours");
        QDir(ours).removeRecursively();
        // Queued after opening and listing, which have already succeeded without a password;
        // extracting is what asks for it.
        if (*password)
            ScriptedQuestions::PushPassword(password);
        ASSERT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(ours); }));
        for (const QString& out : {by7z, byUnzip, ours}) {
            SCOPED_TRACE(out.toStdString());
            // unzip was not run for the encrypted archive, so there is no output of its to look
            // at.
            if (out == byUnzip && *password)
                continue;
            for (const char* name : {"odd.txt", "sub/even.txt"}) {
                struct stat st;
                ASSERT_EQ(0, ::stat(QFile::encodeName(out + "/src/" + name).constData(), &st)) << name;
                // One of the two seconds is odd. DOS time counts in steps of two seconds, so a
                // reader that used it would miss the odd one by a second.
                const qint64 expected = QString(name) == "odd.txt" ? 1614834367 : 1614834368;
                EXPECT_EQ(expected, qint64(st.st_mtim.tv_sec)) << name;
            }
        }
    }
}

TEST_F(ZipWriter, OurReaderExtractsWhatWeWriteWithPassword)
{
    const QString src = MakeSources();
    const QString archive = Path("enc.zip");
    CArcZIP arc;
    arc.m_Emiter->m_password = "geheim";
    ASSERT_EQ(0, WriteArchive(arc, archive, {src}));

    CUnarcZIP reader;
    ASSERT_EQ(0, reader.OpenArc(archive));
    ASSERT_EQ(0, reader.GenerateAFS());
    // The reader gets the password through the question, not through its emitter as the writer
    // did. No outside tool is needed, so this encrypted round trip runs on every machine.
    ScriptedQuestions::PushPassword("geheim");
    const QString out = Path("ours");
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(out); }));
    EXPECT_EQ(ZipTestKit::Tree(src), ZipTestKit::Tree(out + "/src"));
    EXPECT_TRUE(QFileInfo(out + "/src/tool.sh").permissions() & QFileDevice::ExeOwner);
}

// Links are stored as links (S_IFLNK in the Unix mode, host Unix, the
// target text as data, also encrypted) and our reader makes them links
// again: a link to a file, to a folder (never entered), to nowhere, and one
// that points out of the destination, whose target is only data.
TEST_F(ZipWriter, LinksComeBackAsLinks)
{
    const QString src = Path("src");
    ASSERT_TRUE(ZipTestKit::WriteFile(src + "/a.txt", "alpha"));
    ASSERT_TRUE(QDir().mkpath(src + "/sub"));
    const QMap<QString, QByteArray> links = {
        {"to-file", "a.txt"}, {"to-folder", "sub"}, {"dangling", "nowhere"}, {"sub/out", "../../../outside"}};
    for (auto it = links.begin(); it != links.end(); ++it)
        ASSERT_EQ(0, ::symlink(it.value().constData(), QFile::encodeName(src + "/" + it.key()).constData()));
    for (const char* password : {"", "geheim"}) {
        SCOPED_TRACE(password);
        const QString archive = Path(QString("links%1.zip").arg(*password ? "-enc" : ""));
        CArcZIP arc;
        arc.m_Emiter->m_password = password;
        ASSERT_EQ(0, WriteArchive(arc, archive, {src}));

        CUnarcZIP reader;
        ASSERT_EQ(0, reader.OpenArc(archive));
        ASSERT_EQ(0, reader.GenerateAFS());
        for (const CTreeItemPtr& node : qAsConst(reader.m_ItemList)) {
            const CItemDescr& item = *node->m_Item;
            // Cuts off the four characters of "src/" to get the key used in the links table.
            const QString rel = item.m_Path.FullPath().mid(4);
            if (links.contains(rel)) {
                EXPECT_TRUE(S_ISLNK(item.m_Mode)) << qPrintable(rel);
                // The size of a link entry is the length of its target text, 5 for "a.txt", and
                // not the size of the file it leads to.
                EXPECT_EQ(item.m_Size, links.value(rel).size()) << qPrintable(rel);
            }
        }
        if (*password)
            ScriptedQuestions::PushPassword(password);
        // Each pass extracts to a folder of its own, so links from the first cannot stand in for
        // those of the second.
        const QString out = Path(QString("out%1/x").arg(*password ? "-enc" : ""));
        EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(out); }));
        for (auto it = links.begin(); it != links.end(); ++it) {
            const QString path = out + "/src/" + it.key();
            // Asks about the link itself; exists() follows links and would be false for the
            // dangling one.
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << qPrintable(path);
            EXPECT_EQ(it.value(), TestFiles::LinkText(path)) << qPrintable(path);
        }
        EXPECT_EQ(QByteArray("alpha"), TestFiles::Read(out + "/src/a.txt"));
        EXPECT_FALSE(QFileInfo(out + "/src/to-folder/a.txt").exists());
        EXPECT_FALSE(QFileInfo::exists(Path("outside")));
    }
}

TEST_F(ZipWriter, ManyFilesAndBigOnesRoundTripWithTheirProgress)
{
    // Enough small files to share deflate jobs, empty ones, and big text and
    // noise that are deflated in many chunks on several threads.
    const QString src = Path("src");
    qint64 total = 0;
    QStringList files;
    // A failed ASSERT leaves only this lambda, so the test goes on and the file is missing from
    // both the total and the list.
    auto put = [&](const QString& name, const QByteArray& data) {
        ASSERT_TRUE(ZipTestKit::WriteFile(src + "/" + name, data));
        total += data.size();
        files << src + "/" + name;
    };
    // 400 files from 50 to 14,813 bytes, spread over seven folders.
    for (int i = 0; i < 400; ++i)
        put(QStringLiteral("small/%1/f%2.txt").arg(i % 7).arg(i), ZipTestKit::Text(50 + 37 * i, QByteArray::number(i)));
    for (int i = 0; i < 3; ++i)
        put(QStringLiteral("empty%1").arg(i), QByteArray());
    put("big.log", ZipTestKit::Text(9 * 1048576 + 4321, "log"));
    // Large data that does not shrink, so output slightly larger than its input is covered as
    // well.
    put("big.bin", ZipTestKit::Noise(5 * 1048576 + 17));
    put("tail.txt", ZipTestKit::Text(1048576, "exactly one chunk"));

    CArcZIP arc;
    QSharedPointer<CWriteRecordingEmiter> emiter(new CWriteRecordingEmiter);
    // The emitter must be exchanged before WriteArchive, which hands arc.m_Emiter to the worker.
    arc.m_Emiter = emiter;
    const QString archive = Path("many.zip");
    // Counted before the worker starts, so that the worker as well as the writer's threads must be
    // gone afterwards.
    const int threadsBefore = Threads().size();
    ASSERT_EQ(0, WriteArchive(arc, archive, {src}));
    EXPECT_EQ(threadsBefore, ThreadCountSettled(threadsBefore)) << qPrintable(Threads().join(", "));
    // Every file is reported once, with all of its bytes.
    EXPECT_EQ(total, emiter->m_Done);
    QStringList reported = emiter->m_Files;
    // Both lists are sorted because the order of the reports is not part of what is checked.
    reported.sort();
    files.sort();
    // Compared inside EXPECT_TRUE so that a failure prints the counts and the first names instead
    // of hundreds of paths.
    EXPECT_TRUE(files == reported) << files.size() << " files, " << reported.size() << " reported, first "
                                   << qPrintable(reported.value(0)) << " / " << qPrintable(files.value(0));

    // Every entry deflated at the maximum level as before, the noise too
    // (it grows a little rather than being stored).
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    ASSERT_EQ(0, dir.Load(file));
    for (int i = 0; i < dir.Records().size(); ++i)
    {
        const char* record = dir.Record(i);
        const QByteArray name = ZipRecordName(record);
        EXPECT_EQ(8, ZipRecordMethod(record)) << name.constData();
        // Bits 1 and 2 of the flags tell the deflate level; bit 1 alone, value 2, means maximum
        // compression.
        EXPECT_EQ(2, Le16(record + 8) & 0x6) << name.constData();
        // Version 2.0 is needed to read deflated entries and folders; an entry with Zip64 sizes
        // would ask for 4.5.
        EXPECT_EQ(20, Le16(record + 6)) << name.constData();
        if (name.endsWith("big.bin"))
        {
            CMyFileHdr hdr;
            ASSERT_EQ(0, LoadMyHdr(hdr, &file, record, dir.End(), false));
            EXPECT_GT(hdr.compressedSize, hdr.uncompressedSize);
        }
    }

    CUnarcZIP reader;
    ASSERT_EQ(0, reader.OpenArc(archive));
    ASSERT_EQ(0, reader.GenerateAFS());
    const QString out = Path("ours");
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(out); }));
    EXPECT_TRUE(ZipTestKit::Tree(src) == ZipTestKit::Tree(out + "/src"));

    // Skipped this late on purpose: the checks above have run, and a failure among them still
    // counts.
    if (!ZipTestKit::HaveTool("unzip"))
        GTEST_SKIP() << "unzip not installed: only our reader checked the archive";
    const ZipTestKit::CToolResult unzip = ZipTestKit::RunTool("unzip", {"-t", archive});
    EXPECT_EQ(0, unzip.exitCode) << unzip.output.right(2000).constData();
}

TEST_F(ZipWriter, CancelWhileDeflatingLeavesNothingAndNoThread)
{
    const QString archive = Path("out.zip");
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), "a"));
    {
        // The block ends this writer before another one opens the same archive.
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("a.txt")}));
    }
    const QByteArray before = ZipTestKit::ReadFile(archive);
    // Six files of 3 MiB make 18 MiB, well above the 4 MiB at which the emitter aborts.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("src/f%1").arg(i), ZipTestKit::Text(3 * 1048576, QByteArray::number(i))));

    // One target exists and must keep its bytes; the other is new and must not appear.
    for (const QString& target : {archive, Path("new.zip")})
    {
        SCOPED_TRACE(target.toStdString());
        CArcZIP arc;
        QSharedPointer<CWriteRecordingEmiter> emiter(new CWriteRecordingEmiter);
        emiter->m_AbortAfter = 4 * 1048576;
        arc.m_Emiter = emiter;
        const int threadsBefore = Threads().size();
        EXPECT_EQ(-9, WriteArchive(arc, target, {Path("src")}));
        EXPECT_EQ(threadsBefore, ThreadCountSettled(threadsBefore)) << qPrintable(Threads().join(", "));
        // Less than all 18 MiB were reported, so the cancel took effect during the work and not
        // after it.
        EXPECT_LT(emiter->m_Done, 18 * 1048576);
    }
    EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
    EXPECT_FALSE(QFileInfo::exists(Path("new.zip")));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());
}

TEST_F(ZipWriter, AVanishedSourceAmongManyEndsTheWriteUnasked)
{
    // The file vanishes after it was collected; it is read ahead of libzip.
    // A file that is gone is not worth a retry question: the write ends as
    // a source that cannot be read, naming it, with nothing written.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(ZipTestKit::WriteFile(Path("src/f%1").arg(i, 2, 10, QLatin1Char('0')), ZipTestKit::Text(200000 + i)));
    // Collects the retry questions in its list, so it has to live through the whole write.
    QuestionHelpers::RetryAnswers retry(0);
    QStringList& asked = retry.asked;
    CArcZIP arc;
    const QString archive = Path("out.zip");
    const int threadsBefore = Threads().size();
    const int rc = RunOnWorker(arc.m_Emiter, [&]() {
        int r = arc.CreateArcImpl(archive);
        if (r == 0)
            r = arc.AddItem2Archive(Path("src"), QString());
        // Removed between collecting and writing: f17 is already in the list of items but cannot
        // be opened any more. It lies in the middle of the thirty files, so others come before and
        // after it.
        QFile::remove(Path("src/f17"));
        if (r == 0)
            r = arc.WriteItems2Arc();
        // The result of closing is dropped; the code of the failed write is what the test wants.
        arc.CloseArc();
        return r;
    });
    EXPECT_EQ(-11, rc);
    EXPECT_EQ(threadsBefore, ThreadCountSettled(threadsBefore)) << qPrintable(Threads().join(", "));
    EXPECT_EQ(QStringList(), asked);
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());
}

TEST_F(ZipWriter, NothingToWriteCreatesNoFile)
{
    CArcZIP arc;
    EXPECT_EQ(0, arc.CreateArcImpl(Path("none.zip")));
    // With no item added the write gives a code of its own, -27, while creating and closing both
    // succeed.
    EXPECT_EQ(-27, arc.WriteItems2Arc());
    EXPECT_EQ(0, arc.CloseArc());
    EXPECT_FALSE(QFileInfo::exists(Path("none.zip")));
}

TEST_F(ZipWriter, FolderOfTheArchiveIsCreated)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), "a"));
    CArcZIP arc;
    // Neither deep nor deep/er exists yet.
    const QString archive = Path("deep/er/out.zip");
    EXPECT_EQ(0, WriteArchive(arc, archive, {Path("a.txt")}));
    EXPECT_EQ(QStringList{"a.txt"}, ZipEntryNames(archive));
}

TEST_F(ZipWriter, CreatingOverAnExistingArchiveAddsToIt)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), "a"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("b.txt"), "b"));
    ASSERT_TRUE(QDir().mkpath(Path("folder/inside")));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("folder/inside/c.txt"), "c"));
    const QString archive = Path("out.zip");
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("a.txt")}));
    }
    // Mode 0600, narrower than a new file usually gets, so permissions that were not carried over
    // would show.
    const QFile::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(archive, ownerOnly));
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("b.txt"), Path("folder")}));
    }
    // Adding a folder stores the tree as it is on disk: its folder entries
    // too.
    EXPECT_EQ((QStringList{"a.txt", "b.txt", "folder/", "folder/inside/", "folder/inside/c.txt"}),
              ZipEntryNames(archive));
    // The new archive that replaced the old one kept its permissions.
    const QFile::Permissions classes = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask drops the flags Qt adds for the current user (ReadUser and so on), which would make
    // the plain comparison fail.
    EXPECT_EQ(ownerOnly, QFileInfo(archive).permissions() & classes);
}

// A folder added to an existing archive keeps its empty folders; a folder
// entry the archive already holds stays one entry and asks nothing.
TEST_F(ZipWriter, AddingAFolderToAnExistingArchiveKeepsEmptyFolders)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("old.txt"), "old"));
    ASSERT_TRUE(QDir().mkpath(Path("etree/emptydir")));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("etree/full/a.txt"), "a"));
    const QString archive = Path("out.zip");
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("old.txt")}));
    }
    const QStringList expected{"old.txt", "etree/", "etree/emptydir/", "etree/full/", "etree/full/a.txt"};
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("etree")}));
    }
    EXPECT_EQ(expected, ZipEntryNames(archive));

    // The same tree again: the file is asked about, the folders are not.
    CBidFileInfo skip;
    // A single answer is queued, enough for the one file in the tree.
    skip.overwrite = CFMD_SKIP;
    ScriptedQuestions::PushOverwrite(skip);
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("etree")}));
    }
    // etree/a.txt's three parent entries are in the archive already and raise no question; the one
    // asked is about the file.
    EXPECT_EQ(1, ScriptedQuestions::Asked().size());
    EXPECT_EQ(expected, ZipEntryNames(archive));

    // The empty folder comes back out.
    CUnarcZIP reader;
    ASSERT_EQ(0, reader.OpenArc(archive));
    ASSERT_EQ(0, reader.GenerateAFS());
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(Path("check")); }));
    EXPECT_TRUE(QFileInfo(Path("check/etree/emptydir")).isDir());
}

TEST_F(ZipWriter, CreatingOverAFileThatIsNoArchiveFailsAndKeepsIt)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("notes.zip"), "just some notes"));
    CArcZIP arc;
    // Refused at the first step, before anything is added, so there is no write that could touch
    // the file.
    EXPECT_NE(0, arc.CreateArcImpl(Path("notes.zip")));
    EXPECT_EQ(QByteArray("just some notes"), ZipTestKit::ReadFile(Path("notes.zip")));
}

TEST_F(ZipWriter, ReplaceQuestionAndItsAnswers)
{
    const QString archive = Path("out.zip");
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v1/a.txt"), "old a"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v1/b.txt"), "old b"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v1/c.txt"), "old c"));
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("v1/a.txt"), Path("v1/b.txt"), Path("v1/c.txt")}));
    }
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v2/a.txt"), "new a"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v2/b.txt"), "new b"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v2/c.txt"), "new c"));

    // Replace the first, then skip all.
    CBidFileInfo replace;
    replace.overwrite = CFMD_REPLACE;
    CBidFileInfo skipAll;
    skipAll.overwrite = CFMD_SKIP_ALL;
    // Answers are taken in the order they were pushed: a.txt is replaced, b.txt gets "skip all",
    // and c.txt is then skipped without a question. That is why three files lead to two questions.
    ScriptedQuestions::PushOverwrite(replace);
    ScriptedQuestions::PushOverwrite(skipAll);
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("v2/a.txt"), Path("v2/b.txt"), Path("v2/c.txt")}));
    }
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(2, asked.size());
    for (const CAskedQuestion& q : asked)
    {
        EXPECT_EQ("AskOverwriteFile", q.function);
        EXPECT_EQ(15, q.mode);
    }
    // The replaced entry goes to the end; the others stay as they were.
    EXPECT_EQ((QStringList{"b.txt", "c.txt", "a.txt"}), ZipEntryNames(archive));

    CUnarcZIP reader;
    ASSERT_EQ(0, reader.OpenArc(archive));
    ASSERT_EQ(0, reader.GenerateAFS());
    EXPECT_EQ(0, RunOnWorker(reader.m_Emiter, [&]() { return reader.ExtractAll(Path("check")); }));
    EXPECT_EQ(QByteArray("new a"), ZipTestKit::ReadFile(Path("check/a.txt")));
    EXPECT_EQ(QByteArray("old b"), ZipTestKit::ReadFile(Path("check/b.txt")));
    EXPECT_EQ(QByteArray("old c"), ZipTestKit::ReadFile(Path("check/c.txt")));

    // Without the flag, entries are replaced without a question.
    ScriptedQuestions::Reset();
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v3/b.txt"), "newest b"));
    {
        CArcZIP arc;
        // No answer is queued either, so the write has to manage without one.
        arc.m_AskBeforeReplace = false;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("v3/b.txt")}));
    }
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    // b.txt was first and moves to the end, as a.txt did before; the other two keep their order.
    EXPECT_EQ((QStringList{"c.txt", "a.txt", "b.txt"}), ZipEntryNames(archive));
}

TEST_F(ZipWriter, FailedReplaceKeepsTheOldEntryAndArchive)
{
    const QString archive = Path("out.zip");
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v1/a.txt"), "old a"));
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("v1/a.txt")}));
    }
    const QByteArray before = ZipTestKit::ReadFile(archive);

    // The new source vanishes after it was collected: its data can never be
    // read, so the old entry must survive.
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("v2/a.txt"), "new a"));
    CArcZIP arc;
    // Turned off so that the replacement is settled without a question and the failure comes from
    // reading the source.
    arc.m_AskBeforeReplace = false;
    const int rc = RunOnWorker(arc.m_Emiter, [&]() {
        int r = arc.CreateArcImpl(archive);
        if (r == 0)
            r = arc.AddItem2Archive(Path("v2/a.txt"), QString());
        QFile::remove(Path("v2/a.txt"));
        if (r == 0)
            r = arc.WriteItems2Arc();
        arc.CloseArc();
        return r;
    });
    EXPECT_NE(0, rc);
    // Replacing means the old entry goes and the new one comes; when the new data fails, neither
    // may reach the file.
    EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());
}

TEST_F(ZipWriter, CancelLeavesTheArchiveAsItWas)
{
    const QString archive = Path("out.zip");
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), "a"));
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("b.txt"), "b"));
    {
        CArcZIP arc;
        ASSERT_EQ(0, WriteArchive(arc, archive, {Path("a.txt")}));
    }
    const QByteArray before = ZipTestKit::ReadFile(archive);
    CArcZIP arc;
    const int rc = RunOnWorker(arc.m_Emiter, [&]() {
        int r = arc.CreateArcImpl(archive);
        if (r == 0)
            r = arc.AddItem2Archive(Path("b.txt"), QString());
        // Set after collecting and before writing, so r is still 0 and WriteItems2Arc itself has
        // to notice the cancel and return -9.
        arc.m_Emiter->Abort();
        if (r == 0)
            r = arc.WriteItems2Arc();
        // Closing after the cancel must not store the items already collected; the byte comparison
        // below would show it.
        arc.CloseArc();
        return r;
    });
    EXPECT_EQ(-9, rc);
    EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());
}

TEST_F(ZipWriter, NewArchiveCancelledWritesNothing)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), ZipTestKit::Text(100000)));
    CArcZIP arc;
    const int rc = RunOnWorker(arc.m_Emiter, [&]() {
        int r = arc.CreateArcImpl(Path("new.zip"));
        if (r == 0)
            r = arc.AddItem2Archive(Path("a.txt"), QString());
        // The same moment as in the test before, but with no earlier archive to fall back on, so
        // no file at all may be left.
        arc.m_Emiter->Abort();
        if (r == 0)
            r = arc.WriteItems2Arc();
        arc.CloseArc();
        return r;
    });
    EXPECT_EQ(-9, rc);
    EXPECT_FALSE(QFileInfo::exists(Path("new.zip")));
    EXPECT_TRUE(Leftovers(tmp.path()).isEmpty());
}

TEST_F(ZipWriter, EntriesGoBelowTheInArchiveFolder)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("a.txt"), "a"));
    CArcZIP arc;
    ASSERT_EQ(0, WriteArchive(arc, Path("out.zip"), {Path("a.txt")}, QStringLiteral("docs/2024")));
    // One entry and no more: the folders given as the place in the archive get no entries of their
    // own.
    EXPECT_EQ(QStringList{"docs/2024/a.txt"}, ZipEntryNames(Path("out.zip")));
}

TEST_F(ZipWriter, WriterBasics)
{
    CArcZIP arc;
    EXPECT_EQ("zip", arc.GetDefExt());
    EXPECT_TRUE(arc.DirectManipulationSupport());
    // Rewriting everything rules out changing the archive in place, so the same question now gets
    // the opposite answer.
    arc.m_RewriteAll = true;
    EXPECT_FALSE(arc.DirectManipulationSupport());
    EXPECT_FALSE(arc.IsOpen());
    // Opening needs an existing file, whereas CreateArcImpl accepts a path where none is yet.
    EXPECT_NE(0, arc.OpenArcImpl(Path("missing.zip")));
}

} // namespace
