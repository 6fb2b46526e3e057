// The archiving worker with the real Zq and ZIP writers: the archive it
// makes opens with the format's reader, an existing archive is replaced
// only by a complete new one, refusals and the free-space check keep the
// folder as it was, and a failed or cancelled run (also across Zq volumes)
// leaves nothing new behind.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/ArcZq.h"
#include "backends/zq/UnarcZq.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"
#include "support/ScriptedQuestions.h"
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

class CTestArchiveWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;

protected:
    void SendUsageRequest(const QString&) override {}
};

QMap<QString, QByteArray> Snapshot(const QString& root)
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
        CTestArchiveWorker worker(writer, target, sources);
        return RunWorkerThread(worker);
    }

    QTemporaryDir m_dir;
};
} // namespace

// A new archive, then a second run over it: the second archive replaces the
// first completely, and the folder holds nothing else.
TEST_P(ArchiveWorkerWritersTest, WritesAnArchiveTheReaderOpensAndReplacesIt)
{
    const QString a = Write("src/a.txt", "alpha");
    Write("src/sub/b.txt", "beta");
    const QString target = Target();
    EXPECT_EQ(Run(Format().writer(), target, {a, Path("src/sub")}), 0);
    EXPECT_EQ(ReadBack(target), QStringList({"a.txt", "sub/b.txt"}));

    const QString c = Write("src/c.txt", "gamma");
    EXPECT_EQ(Run(Format().writer(), target, {c}), 0);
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
    const auto before = Snapshot(m_dir.path());

    EXPECT_EQ(Run(Format().writer(), target, {target}), -16);
    EXPECT_EQ(Run(Format().writer(), Target("out/y"), {link}), -17);
    EXPECT_EQ(Snapshot(m_dir.path()), before);
}

// A source that disappears once writing has begun fails the run; the
// existing archive is left byte for byte, and no partial file stays.
TEST_P(ArchiveWorkerWritersTest, FailedRunOverAnExistingArchiveKeepsIt)
{
    const QString a = Write("src/a.txt", "alpha");
    const QString target = Target();
    ASSERT_EQ(Run(Format().writer(), target, {a}), 0);
    const QString doomed = Write("src/doomed.bin", Noise(300000, 7));
    auto before = Snapshot(m_dir.path());
    before.remove("src/doomed.bin");

    QSharedPointer<IArc> writer = Format().writer();
    QObject context;
    QObject::connect(
        writer->m_Emiter.data(), &IBaseProgressEmiter::SetOverallProgressSig, &context,
        [doomed](verylong) { QFile::remove(doomed); }, Qt::DirectConnection);
    EXPECT_NE(Run(writer, target, {a, doomed}), 0);
    EXPECT_EQ(Snapshot(m_dir.path()), before);
    EXPECT_EQ(ReadBack(target), QStringList("a.txt"));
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
        const auto before = Snapshot(m_dir.path());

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
        EXPECT_EQ(Snapshot(m_dir.path()), before);
    }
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
    const auto before = Snapshot(dir.path());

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
        CTestArchiveWorker worker(cancelled, target, {source});
        EXPECT_EQ(RunWorkerThread(worker), -9);
    }
    EXPECT_EQ(Snapshot(dir.path()), before);

    CTestArchiveWorker worker(makeWriter(), target, {source});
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
