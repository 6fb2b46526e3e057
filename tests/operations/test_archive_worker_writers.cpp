// The archiving worker with the real Zq and ZIP writers: the archive it
// makes opens with the format's reader, an existing archive is replaced
// only by a complete new one, refusals and the free-space check keep the
// folder as it was, and a failed or cancelled run (also across Zq volumes)
// leaves nothing new behind; Zq volumes too small for the archive's list
// name the volume size that holds it.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/WorkerRunner.h"

namespace
{
constexpr qint64 MiB = 1024 * 1024;

struct CFormat
{
    const char* name;
    const char* extension;
    std::function<QSharedPointer<IArc>()> writer;
    std::function<IUnarcPtr()> reader;
};

const CFormat kFormats[] = {
    {"zq", "zq", [] { return QSharedPointer<IArc>(new CArcZq); }, [] { return IUnarcPtr(new CUnarcZq); }},
    {"zip", "zip", [] { return QSharedPointer<IArc>(new CArcZIP); }, [] { return IUnarcPtr(new CUnarcZIP); }},
};

class CQuietArchiveWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;

protected:
    void SendUsageRequest(const QString&) override {}
};

QMap<QString, QByteArray> FileContents(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QByteArray content = "(link)";
        if (!QFileInfo(path).isSymLink() && f.open(QIODevice::ReadOnly))
            content = f.readAll();
        files.insert(QDir(root).relativeFilePath(path), content);
    }
    return files;
}

// Bytes that do not compress.
QByteArray Noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = char(seed >> 24);
    }
    return data;
}

class ArchiveWorkerWritersTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ScriptedQuestions::Reset();
    }
    void TearDown() override { ScriptedQuestions::Reset(); }

    const CFormat& Format() const { return kFormats[GetParam()]; }
    QString Path(const QString& relative) const { return m_dir.filePath(relative); }
    QString Target(const QString& base = "out/x") const { return Path(base + "." + Format().extension); }

    QString Write(const QString& relative, const QByteArray& data)
    {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }

    // The in-archive paths of the files the format's reader lists.
    QStringList ReadBack(const QString& archive)
    {
        IUnarcPtr reader = Format().reader();
        if (reader->OpenArc(archive) != 0 || reader->GenerateAFS() != 0)
            return {"(unreadable)"};
        QStringList names;
        for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
            if (!node->m_Item->IsDir())
                names.append(node->m_Item->m_Path.FullPath());
        names.sort();
        reader->CloseArc();
        return names;
    }

    qint64 Run(const QSharedPointer<IArc>& writer, const QString& target, const QStringList& sources)
    {
        CQuietArchiveWorker worker(writer, target, sources);
        return RunWorkerThread(worker);
    }

    QTemporaryDir m_dir;
};
} // namespace

// A new archive, then a second run over it after the user answered Replace:
// the second archive replaces the first completely, and the folder holds
// nothing else.
TEST_P(ArchiveWorkerWritersTest, WritesAnArchiveTheReaderOpensAndReplacesIt)
{
    const QString a = Write("src/a.txt", "alpha");
    Write("src/sub/b.txt", "beta");
    const QString target = Target();
    EXPECT_EQ(Run(Format().writer(), target, {a, Path("src/sub")}), 0);
    EXPECT_EQ(ReadBack(target), QStringList({"a.txt", "sub/b.txt"}));

    const QString c = Write("src/c.txt", "gamma");
    QSharedPointer<IArc> replacing = Format().writer();
    replacing->m_ReplaceTarget = true;
    EXPECT_EQ(Run(replacing, target, {c}), 0);
    EXPECT_EQ(ReadBack(target), QStringList("c.txt"));
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), QStringList(QFileInfo(target).fileName()));
}

// Refusals end the run before the writer writes anything.
TEST_P(ArchiveWorkerWritersTest, RefusalsKeepTheFolderAsItWas)
{
    const QString a = Write("src/a.txt", "alpha");
    const QString target = Target();
    ASSERT_EQ(Run(Format().writer(), target, {a}), 0);
    const QString link = Path("src/link.txt");
    ASSERT_TRUE(QFile::link(a, link));
    const auto before = FileContents(m_dir.path());

    EXPECT_EQ(Run(Format().writer(), target, {target}), -16);
    // A link alone: a ZIP archive stores it as a link, a Zq archive cannot.
    if (QString(Format().name) == "zip") {
        EXPECT_EQ(Run(Format().writer(), Target("out/y"), {link}), 0);
        EXPECT_EQ(ReadBack(Target("out/y")), QStringList("link.txt"));
        QFile::remove(Target("out/y"));
    } else {
        // Named (the skip question), then nothing is stored.
        CQuietArchiveWorker worker(Format().writer(), Target("out/y"), {link});
        EXPECT_EQ(RunWorkerThread(worker, CFMD_SKIP), -17);
    }
    EXPECT_EQ(FileContents(m_dir.path()), before);
}

// A link among the sources of a Zq archive is named (the skip question,
// with the link and why); answering Ignore leaves it out and stores the
// rest, counted as a failure of that one item. A ZIP archive stores it.
TEST_P(ArchiveWorkerWritersTest, ALinkAmongTheSourcesIsNamedAndTheRestIsStored)
{
    const QString a = Write("src/a.txt", "alpha");
    const QString link = Path("src/link.txt");
    ASSERT_TRUE(QFile::link("nowhere", link));
    QSharedPointer<IArc> writer = Format().writer();
    QStringList named;
    QObject context;
    QObject::connect(writer->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                     [&](CAskFileInfo item, int) { named << item.GetFullPath() + " " + QString::number(item.failure); });
    CQuietArchiveWorker worker(writer, Target(), {a, link});
    EXPECT_EQ(RunWorkerThread(worker, CFMD_SKIP), 0);
    if (QString(Format().name) == "zip") {
        EXPECT_EQ(ReadBack(Target()), QStringList({"a.txt", "link.txt"}));
        EXPECT_EQ(named, QStringList());
    } else {
        EXPECT_EQ(ReadBack(Target()), QStringList("a.txt"));
        EXPECT_EQ(named, QStringList(link + " -17"));
        EXPECT_EQ(writer->m_Emiter->SkippedFailures(), 1);
    }
}

// A source that disappears once writing has begun fails the run; the
// existing archive is left byte for byte, and no partial file stays.
TEST_P(ArchiveWorkerWritersTest, FailedRunOverAnExistingArchiveKeepsIt)
{
    const QString a = Write("src/a.txt", "alpha");
    const QString target = Target();
    ASSERT_EQ(Run(Format().writer(), target, {a}), 0);
    // A name the archive does not hold yet, so that adding to an existing ZIP
    // asks nothing about replacing an item.
    const QString b = Write("src/b.txt", "beta");
    const QString doomed = Write("src/doomed.bin", Noise(300000, 7));
    auto before = FileContents(m_dir.path());
    before.remove("src/doomed.bin");

    QSharedPointer<IArc> writer = Format().writer();
    QObject context;
    QObject::connect(
        writer->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
        [doomed](verylong) { QFile::remove(doomed); }, Qt::DirectConnection);
    EXPECT_EQ(Run(writer, target, {b, doomed}), -11);
    EXPECT_EQ(FileContents(m_dir.path()), before);
    EXPECT_EQ(ReadBack(target), QStringList("a.txt"));
}

// A source that is cut, grows, is rewritten or vanishes after it was listed
// and before it is read fails the run: the file is named with what happened
// to it (a source that vanished: -11 and the system's reason; one that
// changed: -1, "changed while it was read"), and nothing new stays. Small
// files are read ahead by the ZIP writer's pool, big ones in chunks.
TEST_P(ArchiveWorkerWritersTest, ASourceThatChangesAfterItWasListedFailsTheRun)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> change;
        qint64 result;
        QString reason;
    } cases[] = {
        {"cut", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 3); }, -1,
         "it changed while it was read"},
        {"grown",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::Append);
             f.write("more");
         },
         -1, "it changed while it was read"},
        {"rewritten",
         [](const QString& path) {
             QFile f(path);
             f.open(QIODevice::ReadWrite);
             f.write("X");
             // The time goes on once the byte is out (the clock of the file
             // system may not have moved since the file was written).
             f.flush();
             f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
         },
         -1, "it changed while it was read"},
        {"vanished", [](const QString& path) { QFile::remove(path); }, -11, "No such file or directory"},
    };
    const QString a = Write("src/a.txt", "alpha");
    for (int size : {200000, int(3 * MiB)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size));
            const QString victim = Write("src/victim.bin", Noise(size, 3));
            const QString target = Target();
            auto before = FileContents(m_dir.path());
            before.remove("src/victim.bin");

            QSharedPointer<IArc> writer = Format().writer();
            QObject context;
            QObject::connect(
                writer->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
                [&](verylong) { c.change(victim); }, Qt::DirectConnection);
            CQuietArchiveWorker worker(writer, target, {a, victim});
            EXPECT_EQ(RunWorkerThread(worker), c.result);
            const CFailureNote note = worker.GetFailureNote();
            EXPECT_EQ(note.path, victim);
            EXPECT_EQ(note.reason, c.reason);
            EXPECT_EQ(note.message, -11);
            EXPECT_EQ(worker.GetFailedPath(), victim);
            auto after = FileContents(m_dir.path());
            after.remove("src/victim.bin");
            EXPECT_EQ(after, before);
            QFile::remove(victim);
        }
    }
}

// A source rewritten in place once its reading began, keeping its size and
// with its old modification time put back (as `touch -r` does), would be
// stored as the old start and the new rest; only its change time shows the
// rewrite. The run fails and names it, as for any other change.
TEST_P(ArchiveWorkerWritersTest, ASourceRewrittenInPlaceWithItsOldTimeWhileItIsReadFailsTheRun)
{
    // Reports the files as the writer reaches them; the second report of a
    // file comes once the writer has opened it to read it.
    class CWatchingEmiter : public IBaseProgressEmiter
    {
    public:
        std::function<void(const QString&)> onFile;
        void EmitFileProcessingSig(const QString& path, bool isFolder) override
        {
            if (onFile)
                onFile(path);
            IBaseProgressEmiter::EmitFileProcessingSig(path, isFolder);
        }
    };
    const QString a = Write("src/a.txt", "alpha");
    const QByteArray old = Noise(int(3 * MiB), 5);
    const QString victim = Write("src/victim.bin", old);
    QByteArray rewritten = old;
    for (char& c : rewritten)
        c = char(c ^ 0x5a);
    const QString target = Target();
    auto before = FileContents(m_dir.path());
    before.remove("src/victim.bin");

    QSharedPointer<IArc> writer = Format().writer();
    QSharedPointer<CWatchingEmiter> emiter(new CWatchingEmiter);
    int reports = 0;
    emiter->onFile = [&](const QString& path) {
        if (path == victim && ++reports == 2)
            TestFiles::RewriteKeepingTime(victim, rewritten);
    };
    writer->SetEmiter(emiter);
    CQuietArchiveWorker worker(writer, target, {a, victim});
    EXPECT_EQ(RunWorkerThread(worker), -1);
    EXPECT_GE(reports, 2);
    const CFailureNote note = worker.GetFailureNote();
    EXPECT_EQ(note.path, victim);
    EXPECT_EQ(note.reason, "it changed while it was read");
    EXPECT_EQ(note.message, -11);
    auto after = FileContents(m_dir.path());
    after.remove("src/victim.bin");
    EXPECT_EQ(after, before);
}

// The archive's file cannot be created (a file stands where its folder
// should be, put there once the run began). Where the program answers the
// retry question (ZqManager's progress dialog listens to the file factory),
// it is asked about the file being created: Retry once the way is clear
// writes the whole archive, Abort cancels and leaves nothing. Where nobody
// answers (the console), the run fails at once, naming the archive and the
// system's reason.
TEST_P(ArchiveWorkerWritersTest, AnArchiveFileThatCannotBeCreatedIsAskedAboutWhereTheProgramAsks)
{
    class CRetryListener : public QObject
    {
    public:
        std::function<int(const QString&, int)> answer;
        QStringList asked;
        void OnQuestion(QString path, int operation, int, int& reply)
        {
            asked << path;
            reply = answer(path, operation);
        }
    };
    const QString a = Write("src/a.txt", "alpha");
    const QString folder = Path("out");
    const QString target = Target();
    struct Case
    {
        const char* name;
        bool listening;
        bool retry;
        qint64 result;
    } cases[] = {
        {"retry", true, true, 0},
        {"abort", true, false, -9},
        {"nobody asks", false, false, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        CRetryListener listener;
        listener.answer = [&](const QString&, int) {
            if (c.retry)
                QFile::remove(folder);
            return c.retry ? 1 : 0;
        };
        if (c.listening)
            QObject::connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, &listener,
                             &CRetryListener::OnQuestion);
        QSharedPointer<IArc> writer = Format().writer();
        QObject context;
        QObject::connect(
            writer->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
            [&](verylong) {
                QDir(folder).removeRecursively();
                QFile blocker(folder);
                blocker.open(QIODevice::WriteOnly);
            },
            Qt::DirectConnection);
        CQuietArchiveWorker worker(writer, target, {a});
        EXPECT_EQ(RunWorkerThread(worker), c.result);
        if (c.listening) {
            ASSERT_EQ(listener.asked.size(), 1) << listener.asked.join(", ").toStdString();
            EXPECT_EQ(QFileInfo(listener.asked.at(0)).absolutePath(), folder);
        } else {
            const CFailureNote note = worker.GetFailureNote();
            EXPECT_EQ(note.path, target);
            EXPECT_EQ(note.reason, QString::fromLocal8Bit(strerror(ENOTDIR)));
        }
        if (c.result == 0)
            EXPECT_EQ(ReadBack(target), QStringList("a.txt"));
        else
            EXPECT_FALSE(QFileInfo(folder).isDir() && !QDir(folder).isEmpty());
    }
    QFile::remove(folder);
}

// A writer whose archive cannot be made says why; the run reports it under
// the target's name, not the temporary one it was writing under. (Root
// writes into any folder, so the permission case is played by the writer.)
TEST_P(ArchiveWorkerWritersTest, AnArchiveThatCannotBeMadeIsReportedUnderTheTargetsName)
{
    class CRefusingWriter : public CArcZq
    {
    public:
        int WriteItems2Arc() override
        {
            FailureNote::NoteErrno(m_ArcPath, EACCES, -5, true);
            return -5;
        }
    };
    const QString a = Write("src/a.txt", "alpha");
    const QString target = Target();
    CQuietArchiveWorker worker(QSharedPointer<IArc>(new CRefusingWriter), target, {a});
    EXPECT_EQ(RunWorkerThread(worker), -5);
    const CFailureNote note = worker.GetFailureNote();
    EXPECT_EQ(note.path, target);
    EXPECT_EQ(note.reason, QString::fromLocal8Bit(strerror(EACCES)));
    EXPECT_EQ(note.message, -5);

    // A file where the target's folder would be.
    Write("plain", "a file");
    CQuietArchiveWorker under(Format().writer(), Path("plain/sub/x.") + Format().extension, {a});
    EXPECT_EQ(RunWorkerThread(under), -22);
    EXPECT_EQ(under.GetFailureNote().path, Path("plain/sub"));
    EXPECT_EQ(under.GetFailureNote().reason, QString::fromLocal8Bit(strerror(ENOTDIR)));
}

// The user cancels in the middle of writing, over an existing archive or
// into a new one: the folder is as it was.
TEST_P(ArchiveWorkerWritersTest, CancelledRunLeavesNothingNew)
{
    const QString source = Write("src/data.bin", Noise(2 * int(MiB), 11));
    const QString target = Target();
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        QFile::remove(target);
        if (existing) {
            ASSERT_EQ(Run(Format().writer(), target, {Write("src/small.txt", "small")}), 0);
        }
        const auto before = FileContents(m_dir.path());

        QSharedPointer<IArc> writer = Format().writer();
        IBaseProgressEmiter* e = writer->m_Emiter.data();
        std::atomic<qint64> done{0};
        QObject context;
        QObject::connect(
            e, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, &context,
            [e, &done](verylong delta) {
                if ((done += delta) > 600000)
                    e->Abort(); // as the progress dialog's cancel button does
            },
            Qt::DirectConnection);
        EXPECT_EQ(Run(writer, target, {source}), -9);
        EXPECT_EQ(FileContents(m_dir.path()), before);
    }
}

// A ZIP target that exists and was not asked about (the new-archive dialog
// accepts it as it is) is added to: what it held stays, in place, and the
// worker names it as its result.
TEST(ArchiveWorkerZipTarget, AnExistingZipIsAddedToNotReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedQuestions::Reset();
    const auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    const QString target = dir.filePath("keep.zip");
    CQuietArchiveWorker first(QSharedPointer<IArc>(new CArcZIP), target, {write("precious.txt", "precious")});
    ASSERT_EQ(RunWorkerThread(first), 0);
    const QFileInfo before(target);

    CQuietArchiveWorker second(QSharedPointer<IArc>(new CArcZIP), target, {write("notes.txt", "notes")});
    ASSERT_EQ(RunWorkerThread(second), 0);
    EXPECT_EQ(second.GetResultList(true), QStringList(target));

    IUnarcPtr reader(new CUnarcZIP);
    ASSERT_EQ(reader->OpenArc(target), 0);
    ASSERT_EQ(reader->GenerateAFS(), 0);
    QStringList names;
    for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
        names.append(node->m_Item->m_Path.FullPath());
    names.sort();
    EXPECT_EQ(names, QStringList({"notes.txt", "precious.txt"}));
    reader->CloseArc();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.zip"}, QDir::Files | QDir::Hidden), QStringList("keep.zip"));
    ScriptedQuestions::Reset();
}

namespace
{
// A writer to which the files named in `locked` cannot be read (as a file
// without read permission is to a user; the tests may run as root).
template <class Writer> class CLockedSourcesWriter : public Writer
{
public:
    explicit CLockedSourcesWriter(std::shared_ptr<QStringList> locked)
        : m_locked(std::move(locked))
    {
    }

protected:
    bool SourceReadable(const QString& path, const struct stat& entry) override
    {
        if (m_locked->contains(path)) {
            errno = EACCES;
            return false;
        }
        return Writer::SourceReadable(path, entry);
    }

private:
    std::shared_ptr<QStringList> m_locked;
};

QSharedPointer<IArc> LockedSourcesWriter(int format, std::shared_ptr<QStringList> locked)
{
    if (format == 0)
        return QSharedPointer<IArc>(new CLockedSourcesWriter<CArcZq>(std::move(locked)));
    return QSharedPointer<IArc>(new CLockedSourcesWriter<CArcZIP>(std::move(locked)));
}
} // namespace

// A file to store that cannot be read is asked about with its reason: Skip
// leaves it out and the rest is stored in an archive that extracts clean,
// the file named among the items left out (a failure, not a plain
// success); Skip all asks once for all of them; Abort makes no archive;
// nothing stored at all fails as the file that cannot be read.
TEST_P(ArchiveWorkerWritersTest, AnUnreadableSourceIsSkippedOrEndsTheRun)
{
    Write("src/a.txt", "alpha");
    Write("src/locked.txt", "secret");
    Write("src/sub/b.txt", "beta");
    Write("src/sub/c.txt", "gamma");
    struct Case
    {
        const char* name;
        QStringList sources;
        QStringList locked;
        EnProcessingFileMode answer;
        qint64 result;
        int asked;
        QStringList stored; // empty: no archive
    } cases[] = {
        {"skip", {"src"}, {"src/locked.txt"}, CFMD_SKIP, 0, 1, {"src/a.txt", "src/sub/b.txt", "src/sub/c.txt"}},
        {"skip each", {"src"}, {"src/locked.txt", "src/sub/b.txt"}, CFMD_SKIP, 0, 2, {"src/a.txt", "src/sub/c.txt"}},
        {"skip all", {"src"}, {"src/locked.txt", "src/sub/b.txt"}, CFMD_SKIP_ALL, 0, 1, {"src/a.txt", "src/sub/c.txt"}},
        {"given alone", {"src/a.txt", "src/locked.txt"}, {"src/locked.txt"}, CFMD_SKIP, 0, 1, {"a.txt"}},
        {"abort", {"src"}, {"src/locked.txt"}, CFMD_CANCEL, -9, 1, {}},
        {"nothing left", {"src/locked.txt"}, {"src/locked.txt"}, CFMD_SKIP, -11, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Path("out")).removeRecursively();
        const auto before = FileContents(m_dir.path());
        auto locked = std::make_shared<QStringList>();
        QStringList sources;
        for (const QString& name : c.locked)
            locked->append(Path(name));
        for (const QString& name : c.sources)
            sources.append(Path(name));
        QSharedPointer<IArc> writer = LockedSourcesWriter(GetParam(), locked);
        QStringList asked;
        QObject context;
        QObject::connect(writer->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context,
                         [&](CAskFileInfo item, int mode) {
                             asked << item.GetFullPath() + " " + QString::number(mode) + " " + item.reason;
                         });
        CQuietArchiveWorker worker(writer, Target(), sources);
        EXPECT_EQ(RunWorkerThread(worker, c.answer), c.result);
        ASSERT_EQ(asked.size(), c.asked);
        EXPECT_EQ(asked.first(), *locked->begin() + " 8 " + QString::fromLocal8Bit(std::strerror(EACCES)));
        if (c.stored.isEmpty()) {
            EXPECT_EQ(FileContents(m_dir.path()), before);
            if (c.result == -11) {
                EXPECT_EQ(worker.GetFailureNote().path, *locked->begin());
                EXPECT_EQ(worker.GetFailureNote().message, -11);
            }
            continue;
        }
        EXPECT_EQ(ReadBack(Target()), c.stored);
        QStringList leftOut = *locked;
        EXPECT_EQ(writer->m_Emiter->SkippedItems(), leftOut);
        EXPECT_EQ(writer->m_Emiter->SkippedFailure(), -11);
        // What is stored extracts whole.
        IUnarcPtr reader = Format().reader();
        ASSERT_EQ(reader->OpenArc(Target()), 0);
        const QString unpacked = Path("out/unpacked");
        EXPECT_EQ(reader->ExtractAll(unpacked), 0);
        reader->CloseArc();
        QFile a(unpacked + "/" + c.stored.first());
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), QByteArray("alpha"));
    }
}

// Retry looks at the file again: made readable meanwhile, it is stored and
// nothing counts as left out.
TEST_P(ArchiveWorkerWritersTest, AnUnreadableSourceMadeReadableIsStoredOnRetry)
{
    Write("src/a.txt", "alpha");
    const QString lockedFile = Write("src/locked.txt", "secret");
    auto locked = std::make_shared<QStringList>(QStringList{lockedFile});
    QSharedPointer<IArc> writer = LockedSourcesWriter(GetParam(), locked);
    QObject context;
    // On the asking thread, before the answer is delivered.
    QObject::connect(
        writer->m_Emiter.data(), &IBaseProgressEmiter::SkipSig, &context, [&](CAskFileInfo, int) { locked->clear(); },
        Qt::DirectConnection);
    CQuietArchiveWorker worker(writer, Target(), {Path("src")});
    EXPECT_EQ(RunWorkerThread(worker, CFMD_RETRY), 0);
    EXPECT_EQ(ReadBack(Target()), QStringList({"src/a.txt", "src/locked.txt"}));
    EXPECT_EQ(writer->m_Emiter->SkippedFailures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, ArchiveWorkerWritersTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kFormats[info.param].name); });

// Zq volumes: a complete set takes the target's volume names; a set
// cancelled in its third volume leaves no volume behind, and the existing
// one-file archive stays.
TEST(ArchiveWorkerZqVolumes, CompleteSetTakesTheNamesAndCancelledSetLeavesNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("data.bin");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Noise(700000, 3));
    }
    QDir().mkpath(dir.filePath("out"));
    const QString target = dir.filePath("out/x.zq");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OLD ARCHIVE");
    }
    const auto before = FileContents(dir.path());

    auto makeWriter = [] {
        QSharedPointer<IArc> writer(new CArcZq);
        writer->SetMethod(CM_STORE);
        writer->SetVolumeSize(200000);
        return writer;
    };

    QSharedPointer<IArc> cancelled = makeWriter();
    IBaseProgressEmiter* e = cancelled->m_Emiter.data();
    std::atomic<qint64> done{0};
    QObject context;
    QObject::connect(
        e, &IBaseProgressEmiter::SetCurrentProgressDeltaSig, &context,
        [e, &done](verylong delta) {
            if ((done += delta) > 450000)
                e->Abort();
        },
        Qt::DirectConnection);
    {
        CQuietArchiveWorker worker(cancelled, target, {source});
        EXPECT_EQ(RunWorkerThread(worker), -9);
    }
    EXPECT_EQ(FileContents(dir.path()), before);

    CQuietArchiveWorker worker(makeWriter(), target, {source});
    EXPECT_EQ(RunWorkerThread(worker), 0);
    const QStringList names = QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_GE(names.size(), 4);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(names.at(i), QString("x.part%1.zq").arg(i + 1, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(worker.GetResultList(false).size(), names.size());
    IUnarcPtr reader(new CUnarcZq);
    ASSERT_EQ(reader->OpenArc(dir.filePath("out/x.part0001.zq")), 0);
    ASSERT_EQ(reader->GenerateAFS(), 0);
    EXPECT_GE(reader->GetListID("data.bin"), 0);
}

// Zq volumes too small for the list of the archive's items, which is kept
// in volume 1: the run fails with the target named and the volume size that
// holds the list, and leaves no volume behind; that size then makes the
// archive, plain and encrypted alike.
TEST(ArchiveWorkerZqVolumes, AVolumeTooSmallForTheListNamesTheSizeThatHoldsItAndLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedQuestions::Reset();
    const int kFiles = 2500;
    QDir().mkpath(dir.filePath("src"));
    for (int i = 0; i < kFiles; ++i) {
        QFile f(dir.filePath(QString("src/file-%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(i));
    }
    QDir().mkpath(dir.filePath("out"));
    const QString target = dir.filePath("out/x.zq");
    const QRegularExpression suggested(QStringLiteral("at least (\\d+) KB$"));

    for (const char* password : {"", "secret"}) {
        SCOPED_TRACE(*password ? "encrypted" : "plain");
        auto makeWriter = [password](qint64 volumeSize) {
            QSharedPointer<IArc> writer(new CArcZq);
            writer->SetMethod(CM_STORE);
            writer->SetVolumeSize(volumeSize);
            writer->m_Emiter->m_password = QString::fromLatin1(password);
            return writer;
        };
        CQuietArchiveWorker refused(makeWriter(65536), target, {dir.filePath("src")});
        EXPECT_EQ(RunWorkerThread(refused), -1);
        const CFailureNote note = refused.GetFailureNote();
        EXPECT_EQ(note.path, target);
        EXPECT_EQ(note.message, -5);
        const QRegularExpressionMatch match = suggested.match(note.reason);
        ASSERT_TRUE(match.hasMatch()) << note.reason.toStdString();
        EXPECT_TRUE(note.reason.contains(QStringLiteral("volume size"))) << note.reason.toStdString();
        EXPECT_TRUE(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden).isEmpty());

        const qint64 size = match.captured(1).toLongLong() * 1024;
        EXPECT_GT(size, 65536);
        // The least such size: a KiB less is still refused.
        CQuietArchiveWorker below(makeWriter(size - 1024), target, {dir.filePath("src")});
        EXPECT_EQ(RunWorkerThread(below), -1);
        CQuietArchiveWorker made(makeWriter(size), target, {dir.filePath("src")});
        ASSERT_EQ(RunWorkerThread(made), 0);
        const QStringList volumes = made.GetResultList(false);
        EXPECT_GE(volumes.size(), 2);
        IUnarcPtr reader(new CUnarcZq);
        reader->m_Emiter->m_password = QString::fromLatin1(password);
        ASSERT_EQ(reader->OpenArc(dir.filePath("out/x.part0001.zq")), 0);
        ASSERT_EQ(reader->GenerateAFS(), 0);
        int files = 0;
        for (const CTreeItemPtr& node : qAsConst(reader->m_ItemList))
            files += node->m_Item->IsDir() ? 0 : 1;
        EXPECT_EQ(files, kFiles);
        reader->CloseArc();
        for (const QString& volume : volumes)
            QFile::remove(volume);
    }
    ScriptedQuestions::Reset();
}

// Adding to an existing ZIP that is damaged (its end record cut off, or
// bytes that are no ZIP at all) fails the run with the archive named and
// leaves the file exactly as it was.
TEST(ArchiveWorkerZipTarget, AddingToADamagedZipKeepsItAndFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedQuestions::Reset();
    const QString source = dir.filePath("notes.txt");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("notes");
    }
    const QString target = dir.filePath("old.zip");
    CQuietArchiveWorker first(QSharedPointer<IArc>(new CArcZIP), target, {source});
    ASSERT_EQ(RunWorkerThread(first), 0);
    QFile whole(target);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray sound = whole.readAll();
    whole.close();
    struct Case
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"end cut off", sound.left(sound.size() - 10)},
        {"no zip", QByteArray("this is not an archive at all")},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        CQuietArchiveWorker second(QSharedPointer<IArc>(new CArcZIP), target, {source});
        EXPECT_EQ(RunWorkerThread(second), -3);
        EXPECT_EQ(second.GetFailureNote().path, target);
        EXPECT_EQ(second.GetFailureNote().message, -3);
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), c.bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
    ScriptedQuestions::Reset();
}
