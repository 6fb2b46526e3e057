// The window's archiving when one source of six cannot be stored, at every
// position and for every way it can fail there: a new archive of a folder,
// files added to (dropped into) an open archive, and entries pasted into it
// from another archive. The window never ends
// as a plain success, the source is named with its reason where the user
// reads the end of the run, every other source is stored (an open archive
// keeps what it held), and nothing but the archive stays beside it.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/ZqResources.h"
#include "foundation/FileSystemTools.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "operations/ArchiveWorker.h"
#include "operations/ExtractWorker.h"
#include "operations/RepackWorker.h"
#include "operations/WindowRunKit.h"
#include "support/QuestionHelpers.h"
#include "support/ReadRightsEnforced.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipCryptoCheck.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

namespace
{
constexpr int kAddEntries = 6;

QString AddName(int i)
{
    return QStringLiteral("f%1").arg(i);
}

QByteArray AddContent(int i)
{
    return TestFiles::RandomBytes(500 + 41 * i, quint32(100 + i));
}

class CAddQuietArchiveWorker : public CArchiveWorker
{
public:
    using CArchiveWorker::CArchiveWorker;

protected:
    void SendUsageRequest(const QString&) override {}
};

struct AddKind
{
    const char* label;
    // Puts the failing source at `path`.
    std::function<bool(const QString& path)> make;
    QString reason;
    QStringList formats; // the formats that cannot store it
    // Given itself (not inside a given folder), it ends the run: a source
    // the user named is no item to leave out on the way.
    bool endsTheRunWhenGiven;
};

const AddKind kAddKinds[] = {
    {"no read permission",
     [](const QString& path) {
         TestFiles::Write(path, "secret");
         return QFile::setPermissions(path, QFile::WriteOwner);
     },
     "Permission denied", {"zq", "zip"}, false},
    {"a named pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; },
     "named pipe", {"zq", "zip"}, true},
    {"a link", [](const QString& path) { return QFile::link("/nowhere", path); }, "links", {"zq"}, false},
};

class KthFailureAdd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        ScriptedQuestions::Reset();
        RebuildKit::RemoveOwnScratchFolders();
    }

    QString Path(const QString& rel) const { return m_dir.filePath(rel); }

    // in<run>/f1..f6, the k-th made by `kind`; their paths.
    QStringList Sources(const QString& folder, const AddKind& kind, int k)
    {
        QStringList paths;
        QDir().mkpath(folder);
        for (int i = 1; i <= kAddEntries; ++i) {
            const QString path = folder + "/" + AddName(i);
            if (i == k)
                EXPECT_TRUE(kind.make(path));
            else
                TestFiles::Write(path, AddContent(i));
            paths << path;
        }
        return paths;
    }

    static void ExpectFailureTold(const WindowOutcome& told, const QString& failing, const QString& reason)
    {
        EXPECT_FALSE(told.ReadsAsSuccess()) << qPrintable(told.Told());
        EXPECT_TRUE(told.Final().contains(failing)) << qPrintable(told.Told());
        EXPECT_TRUE(told.Final().contains(reason)) << qPrintable(told.Told());
    }

    QTemporaryDir m_dir;
};
} // namespace

// A new archive of a folder, or of six files, the k-th of which cannot be
// stored.
TEST_F(KthFailureAdd, ANewArchiveHoldsEveryOtherSourceAndNamesTheOneLeftOut)
{
    const ReadRightsEnforced asAUser;
    int run = 0;
    for (const AddKind& kind : kAddKinds) {
        for (const QString& format : kind.formats) {
            for (const bool given : {false, true}) {
                for (const bool closeWhenDone : {false, true}) {
                    for (int k = 1; k <= kAddEntries; ++k) {
                        SCOPED_TRACE(QStringLiteral("%1, %2, %3, %4, source %5")
                                         .arg(kind.label, format, given ? "files given" : "their folder given",
                                              closeWhenDone ? "closes when done" : "stays")
                                         .arg(k)
                                         .toStdString());
                        ++run;
                        const QString folder = Path(QStringLiteral("run%1/in").arg(run));
                        const QStringList sources = Sources(folder, kind, k);
                        const QString out = Path(QStringLiteral("out%1").arg(run));
                        const QString target = out + "/new." + format;
                        QSharedPointer<IArc> writer(format == "zq" ? static_cast<IArc*>(new CArcZq)
                                                                   : static_cast<IArc*>(new CArcZIP));
                        QSharedPointer<CBaseWorker> worker(
                            new CAddQuietArchiveWorker(writer, target, given ? sources : QStringList{folder}));
                        const WindowOutcome told = RunInWindow(worker, closeWhenDone);

                        ExpectFailureTold(told, sources.at(k - 1), kind.reason);
                        if (given && kind.endsTheRunWhenGiven) {
                            EXPECT_EQ(RebuildKit::Names(out), QStringList());
                            continue;
                        }
                        const QString stored = given ? QString() : QStringLiteral("in/");
                        QMap<QString, QByteArray> expected;
                        if (!given)
                            expected.insert("in", "<dir>");
                        for (int i = 1; i <= kAddEntries; ++i) {
                            if (i != k)
                                expected.insert(stored + AddName(i), AddContent(i));
                        }
                        EXPECT_EQ(RebuildKit::Contents(format, target), expected) << qPrintable(told.Told());
                        EXPECT_EQ(RebuildKit::Names(out), QStringList{"new." + format});
                    }
                }
            }
        }
    }
}

// Six files dropped into an open archive (added in place to a ZIP, by a
// rebuild to a Zq), the k-th of which cannot be stored. One that ends the
// run leaves the archive as it was.
TEST_F(KthFailureAdd, FilesAddedToAnOpenArchiveKeepItAndNameTheOneLeftOut)
{
    const ReadRightsEnforced asAUser;
    int run = 0;
    for (const AddKind& kind : kAddKinds) {
        for (const QString& format : kind.formats) {
            for (int k = 1; k <= kAddEntries; ++k) {
                SCOPED_TRACE(QStringLiteral("%1, %2, source %3").arg(kind.label, format).arg(k).toStdString());
                ++run;
                const QString out = Path(QStringLiteral("open%1").arg(run));
                const QString archive = out + "/x." + format;
                QDir().mkpath(out);
                TestFiles::Write(Path(QStringLiteral("old%1/old.txt").arg(run)), "old");
                if (format == "zip")
                    ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-q", archive, "old.txt"},
                                                     Path(QStringLiteral("old%1").arg(run)))
                                     .exitCode);
                else
                    ASSERT_EQ(0, RebuildKit::MakeZq(archive, {Path(QStringLiteral("old%1/old.txt").arg(run))}));
                const QStringList sources = Sources(Path(QStringLiteral("run%1").arg(run)), kind, k);
                IUnarcPtr reader = RebuildKit::Open(format, archive);
                ASSERT_TRUE(reader);
                QSharedPointer<CBaseWorker> worker(
                    new CRepackWorker(reader, reader->GetArc(), archive, sources, QString(), false));
                const WindowOutcome told = RunInWindow(worker, true);
                reader->CloseArc();

                ExpectFailureTold(told, sources.at(k - 1), kind.reason);
                QMap<QString, QByteArray> expected{{"old.txt", "old"}};
                for (int i = 1; i <= kAddEntries && !kind.endsTheRunWhenGiven; ++i) {
                    if (i != k)
                        expected.insert(AddName(i), AddContent(i));
                }
                EXPECT_EQ(RebuildKit::Contents(format, archive), expected) << qPrintable(told.Told());
                EXPECT_EQ(RebuildKit::Names(out), QStringList{"x." + format});
            }
        }
    }
}

// Six entries copied from one archive and pasted into another (extracted
// into a scratch folder, then added), the k-th of which is damaged in the
// archive they come from: the window names it with its reason, and the
// other five are added.
TEST_F(KthFailureAdd, EntriesPastedFromADamagedArchiveAddTheRestAndNameTheDamagedOne)
{
    QList<CZipFixtureEntry> entries;
    for (int i = 1; i <= kAddEntries; ++i)
        entries << CZipFixtureWriter::Entry(AddName(i).toUtf8(), AddContent(i));
    for (const QString& format : {QStringLiteral("zip"), QStringLiteral("zq")}) {
        for (int k = 1; k <= kAddEntries; ++k) {
            SCOPED_TRACE(QStringLiteral("into %1, entry %2").arg(format).arg(k).toStdString());
            const QString folder = Path(QStringLiteral("paste-%1-%2").arg(format).arg(k));
            const QString from = folder + "/from.zip";
            QByteArray zip = CZipFixtureWriter::Build(entries);
            const int data = ZipCryptoCheck::DataOffset(zip, AddName(k));
            zip[data + 100] = char(zip.at(data + 100) ^ 0x55);
            TestFiles::Write(from, zip);
            const QString out = folder + "/out";
            const QString archive = out + "/x." + format;
            TestFiles::Write(folder + "/old/old.txt", "old");
            QDir().mkpath(out);
            if (format == "zip")
                ASSERT_EQ(0, ZipTestKit::RunTool("zip", {"-q", archive, "old.txt"}, folder + "/old").exitCode);
            else
                ASSERT_EQ(0, RebuildKit::MakeZq(archive, {folder + "/old/old.txt"}));

            IUnarcPtr source = RebuildKit::Open("zip", from);
            IUnarcPtr reader = RebuildKit::Open(format, archive);
            ASSERT_TRUE(source && reader);
            // As the program pastes: through one of its own scratch folders.
            const QString scratch = GenerateTempPathString();
            ASSERT_FALSE(scratch.isEmpty());
            QList<int> ids;
            QStringList files;
            for (int i = 1; i <= kAddEntries; ++i) {
                ids << source->GetListID(AddName(i));
                files << scratch + "/" + AddName(i);
            }
            WorkersList workers;
            workers << QSharedPointer<CBaseWorker>(new CExtractWorker(source, scratch, &ids));
            workers << QSharedPointer<CBaseWorker>(
                new CRepackWorker(reader, reader->GetArc(), archive, files, QString(), false));
            const WindowOutcome told = RunInWindow(workers, true);
            reader->CloseArc();
            source->CloseArc();

            EXPECT_FALSE(told.ReadsAsSuccess()) << qPrintable(told.Told());
            EXPECT_TRUE(told.Final().contains(AddName(k) + ": Archive is damaged or broken. (CRC error)"))
                << qPrintable(told.Told());
            QMap<QString, QByteArray> expected{{"old.txt", "old"}};
            for (int i = 1; i <= kAddEntries; ++i) {
                if (i != k)
                    expected.insert(AddName(i), AddContent(i));
            }
            EXPECT_EQ(RebuildKit::Contents(format, archive), expected) << qPrintable(told.Told());
            EXPECT_EQ(RebuildKit::Names(out), QStringList{"x." + format});
        }
    }
}
