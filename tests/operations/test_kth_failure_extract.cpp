// The window's extraction when one entry of six fails, at every position
// and for every way it can fail there, through each reader of the format:
// the window never ends as a plain success, the entry is named with its
// reason where the user reads the end of the run, every other entry is
// written whole, and no partial file stays.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "app/ZqResources.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zq/UnarcZq.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ExtractWorker.h"
#include "operations/WindowRunKit.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/OneFailingEntry.h"
#include "support/QuestionHelpers.h"
#include "support/RebuildKit.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"

namespace
{
// Relative path -> content ("<dir>" for a folder) of everything below root.
QMap<QString, QByteArray> KthTree(const QString& root)
{
    // Keys are relative to root, so the result compares directly with a map keyed by entry names.
    // A root that does not exist gives an empty map, which the runs below rely on when nothing was
    // put in the target beforehand.
    QMap<QString, QByteArray> tree;
    // Hidden and System make the listing complete: a leftover under a dot name would show up as an
    // extra key and fail the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The "<dir>" mark keeps an empty folder apart from an empty file. A folder holding one
        // file gives two keys, one for the folder and one for the file.
        tree.insert(QDir(root).relativeFilePath(path), it.fileInfo().isDir() ? QByteArray("<dir>") : TestFiles::Read(path));
    }
    return tree;
}

class KthFailureExtract : public ::testing::Test
{
public:
    // Public because the `make` functions below call it through a KthFailureExtract reference;
    // from the test's derived class, protected access through a base reference does not compile.
    QString Path(const QString& rel) const { return m_dir.filePath(rel); }

protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ASSERT_EQ(Init7Z(), 0);
        // Set here so that the paths the tests expect under the target do not depend on what the
        // setting held before.
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ScriptedQuestions::Reset();
        ASSERT_TRUE(m_dir.isValid());
        // Needs the valid temporary folder checked just above. The 7z, ZipCrypto and Zq archives
        // are made from these files.
        OneFailingEntry::WriteSources(Path("in"));
    }
    void TearDown() override { ScriptedQuestions::Reset(); }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(KthFailureExtract, EveryOtherEntryIsWrittenAndTheFailingOneIsNamedWithItsReason)
{
    // One way for an entry to fail. `make` returns an empty name when the archive could not be
    // made, which stops the test before anything is extracted.
    struct Kind
    {
        const char* label;
        // Makes `archive` with the k-th entry failing and prepares `out`;
        // returns the k-th entry's name in the archive.
        std::function<QString(KthFailureExtract&, const QString& archive, const QString& out, int k)> make;
        // Looked for as a part of the window's final text, so it need not be the whole message.
        QString reason;
        // Serves twice: as the archive's file suffix and as the key that picks the readers this
        // kind runs through.
        QString format;
        QString password; // given at the password question
    };
    // Longer than the 255 bytes that common Linux file systems allow for one name, whatever the
    // entry's own name adds to it.
    const QString tooLong = QString(300, 'n');
    const Kind kinds[] = {
        {"damaged data",
         [](KthFailureExtract& t, const QString& archive, const QString&, int k) {
             const QString name = OneFailingEntry::Name(k);
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, true) ? name : QString();
         },
         "CRC", "zip", QString()},
        {"damaged data in 7z",
         [](KthFailureExtract& t, const QString& archive, const QString&, int k) {
             return OneFailingEntry::SevenZipWithKthDamaged(t.Path("in"), t.Path(archive), k) ? OneFailingEntry::Name(k)
                                                                                              : QString();
         },
         "CRC", "7z", QString()},
        {"wrong password for one entry",
         [](KthFailureExtract& t, const QString& archive, const QString&, int k) {
             // The password passed here is also the one given at the question, so it opens the
             // other entries and fails for the k-th alone.
             return OneFailingEntry::ZipCryptoWithKthPasswordOther(t.Path("in"), t.Path(archive), k, "right")
                        ? OneFailingEntry::Name(k)
                        : QString();
         },
         "Wrong password", "zip", "right"},
        {"a folder of the user's in the way",
         [](KthFailureExtract& t, const QString& archive, const QString& out, int k) {
             // The file inside makes the folder non-empty, and the comparison at the end of the
             // run shows that both the folder and its content survived.
             TestFiles::Write(out + "/" + OneFailingEntry::Name(k) + "/keep", "the user's");
             const QString name = OneFailingEntry::Name(k);
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, false) ? name : QString();
         },
         "Is a directory", "zip", QString()},
        {"a folder of the user's in the way of a Zq entry",
         [](KthFailureExtract& t, const QString& archive, const QString& out, int k) {
             TestFiles::Write(out + "/" + OneFailingEntry::Name(k) + "/keep", "the user's");
             QStringList sources;
             for (int i = 1; i <= OneFailingEntry::kEntries; ++i)
                 sources << t.Path("in/" + OneFailingEntry::Name(i));
             return RebuildKit::MakeZq(t.Path(archive), sources) == 0 ? OneFailingEntry::Name(k) : QString();
         },
         "Is a directory", "zq", QString()},
        {"a file of the user's where the entry's folder must go",
         [](KthFailureExtract& t, const QString& archive, const QString& out, int k) {
             // For k = 3 the user's file is `d3` and the entry lies below `d3/`. The folder is
             // returned instead of the entry, since it is the name expected in the window's
             // account. The other entries lie outside it and must still be written.
             const QString folder = QStringLiteral("d%1").arg(k);
             TestFiles::Write(out + "/" + folder, "the user's");
             return OneFailingEntry::StoredZip(t.Path(archive), k, folder + "/" + OneFailingEntry::Name(k), false)
                        ? folder
                        : QString();
         },
         // The system's reason differs by reader ("File exists", "Not a directory").
         "Can't create target directory.", "zip", QString()},
        {"a name too long to write",
         [tooLong](KthFailureExtract& t, const QString& archive, const QString&, int k) {
             const QString name = OneFailingEntry::Name(k) + tooLong;
             return OneFailingEntry::StoredZip(t.Path(archive), k, name, false) ? name : QString();
         },
         "File name too long", "zip", QString()},
    };
    // `formats` is a space-separated list. ZIP kinds run through two readers: five kinds with the
    // ZIP reader, six with the plug-in reader (the same five and the 7z one) and one with the Zq
    // reader make 12 pairs, each run for both window endings and every k.
    const struct
    {
        const char* name;
        std::function<IUnarc*()> make;
        QString formats;
    } readers[] = {{"ZIP reader", [] { return new CUnarcZIP; }, "zip"},
                   {"plug-in reader", [] { return new CUnarc7Z; }, "zip 7z"},
                   {"Zq reader", [] { return new CUnarcZq; }, "zq"}};
    // Counts on over all the loops, so no two runs share an archive name or a target folder and
    // nothing written by one run is found by the next.
    int run = 0;
    for (const auto& reader : readers) {
        for (const Kind& kind : kinds) {
            // Split before the search, so a format matches a whole word of the list and not a
            // piece of one.
            if (!reader.formats.split(' ').contains(kind.format))
                continue;
            for (const bool closeWhenDone : {false, true}) {
                for (int k = 1; k <= OneFailingEntry::kEntries; ++k) {
                    SCOPED_TRACE(QStringLiteral("%1, %2, %3, entry %4")
                                     .arg(reader.name, kind.label, closeWhenDone ? "closes when done" : "stays")
                                     .arg(k)
                                     .toStdString());
                    ++run;
                    const QString archive = QStringLiteral("k%1.%2").arg(run).arg(kind.format);
                    const QString out = Path(QStringLiteral("out%1").arg(run));
                    // Must come before the snapshot of the target below, because some kinds put
                    // the user's files there.
                    const QString failing = kind.make(*this, archive, out, k);
                    ASSERT_FALSE(failing.isEmpty());
                    // What the user has there stays as it is.
                    const QMap<QString, QByteArray> users = KthTree(out);
                    // Answers left over from the run before must not be taken by this one, so the
                    // reset comes before this run's own answers are pushed.
                    ScriptedQuestions::Reset();
                    if (!kind.password.isEmpty())
                        ScriptedQuestions::PushPassword(kind.password);
                    // A user who goes on replaces what is in the way.
                    if (!users.isEmpty())
                        ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_REPLACE));

                    QSharedPointer<IUnarc> unarc(reader.make());
                    unarc->m_ArcPath = Path(archive);
                    QSharedPointer<CExtractWorker> worker(new CExtractWorker(unarc, out, nullptr));
                    const WindowOutcome told = RunInWindow(worker, closeWhenDone);

                    EXPECT_FALSE(told.ReadsAsSuccess()) << qPrintable(told.Told());
                    EXPECT_TRUE(told.Final().contains(failing)) << qPrintable(told.Told());
                    EXPECT_TRUE(told.Final().contains(kind.reason)) << qPrintable(told.Told());
                    // The k-th entry is left out here. Its place stays empty unless the user had
                    // something there, which the next loop adds: for `d3` that is the user's file
                    // with its old content.
                    QMap<QString, QByteArray> expected;
                    for (int i = 1; i <= OneFailingEntry::kEntries; ++i) {
                        if (i != k)
                            expected.insert(OneFailingEntry::Name(i), OneFailingEntry::Content(i));
                    }
                    for (auto it = users.begin(); it != users.end(); ++it)
                        expected.insert(it.key(), it.value());
                    // Equality of the whole trees checks three things at once: the other entries
                    // are complete, the user's files are unchanged, and no partial file is left,
                    // since any extra path makes the maps differ.
                    EXPECT_EQ(KthTree(out), expected);
                }
            }
        }
    }
}

// Archives extracted one after the other in one window ("Extract to
// separate folders"): an entry that failed in an earlier archive is not
// forgotten when a later one goes through, and the window's end names it.
TEST_F(KthFailureExtract, AnEntryThatFailedInAnEarlierArchiveIsNamedAtTheEnd)
{
    // The damaged archive is the first, the middle and the last of the three in turn.
    for (int failing = 0; failing < 3; ++failing) {
        SCOPED_TRACE(failing);
        // These workers are never run. They only carry the source and target paths from which each
        // pass below makes its own.
        WorkersList workers;
        QStringList outs;
        for (int n = 0; n < 3; ++n) {
            const QString archive = QStringLiteral("s%1-%2.zip").arg(failing).arg(n);
            // All three archives hold an entry of the same name and only one of them is damaged,
            // so the name alone does not tell which archive failed.
            ASSERT_TRUE(OneFailingEntry::StoredZip(Path(archive), 2, OneFailingEntry::Name(2), n == failing));
            QSharedPointer<IUnarc> reader(new CUnarcZIP);
            reader->m_ArcPath = Path(archive);
            outs << Path(QStringLiteral("sep%1-%2").arg(failing).arg(n));
            workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, outs.last(), nullptr));
        }
        for (const bool closeWhenDone : {false, true}) {
            SCOPED_TRACE(closeWhenDone ? "closes when done" : "stays");
            // The second pass uses the same targets. Files left by the first would raise replace
            // questions and could pass for files written now.
            for (const QString& out : outs)
                QDir(out).removeRecursively();
            WorkersList fresh;
            for (const auto& worker : workers) {
                // The cast holds because every worker in the list was created as a CExtractWorker
                // above.
                auto* extract = static_cast<CExtractWorker*>(worker.data());
                QSharedPointer<IUnarc> reader(new CUnarcZIP);
                reader->m_ArcPath = extract->GetSourcePath();
                fresh << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, extract->GetTargetPath(), nullptr));
            }
            const WindowOutcome told = RunInWindow(fresh, closeWhenDone);
            EXPECT_FALSE(told.ReadsAsSuccess()) << qPrintable(told.Told());
            EXPECT_TRUE(told.Final().contains(OneFailingEntry::Name(2))) << qPrintable(told.Told());
            EXPECT_TRUE(told.Final().contains("CRC")) << qPrintable(told.Told());
            // The account says which archive the entry was in.
            const QString source = static_cast<CExtractWorker*>(fresh.at(failing).data())->GetSourcePath();
            EXPECT_TRUE(told.Final().contains('"' + source + "\"\nNot written:\n" + OneFailingEntry::Name(2) + ": "))
                << qPrintable(told.Told());
            // With failing = 1, `sep1-0` and `sep1-2` must hold every entry and `sep1-1` all but
            // the second: a failure costs nothing in the archives before or after it.
            for (int n = 0; n < 3; ++n) {
                QMap<QString, QByteArray> expected;
                for (int i = 1; i <= OneFailingEntry::kEntries; ++i) {
                    if (n != failing || i != 2)
                        expected.insert(OneFailingEntry::Name(i), OneFailingEntry::Content(i));
                }
                EXPECT_EQ(KthTree(outs.at(n)), expected) << n;
            }
        }
    }
}
