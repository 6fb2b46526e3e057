// Extraction of a real 7z archive under the progress manager, offscreen, as
// the program runs it: the files arrive and the archive enters the recent
// list; a second run over the same target answered "Skip all" changes
// nothing; an abort in the dialog cancels with -9 and leaves no partial file.
#include <gtest/gtest.h>

#include <memory>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "app/ZqResources.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "backends/zip/UnarcZIP.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "operations/EventWait.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "support/FileSizeLimit.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/QuestionHelpers.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/TestTimeouts.h"

namespace
{

// Relative path -> modification time and content digest of every entry.
QMap<QString, QString> TimesAndDigests(const QString& root)
{
    QMap<QString, QString> found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString state = QString::number(info.lastModified().toMSecsSinceEpoch());
        if (info.isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                state += QLatin1Char(' ') + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        found.insert(QDir(root).relativeFilePath(path), state);
    }
    return found;
}

void Make7z(const QString& folder, const QString& archive, const QStringList& items, const QStringList& options = {})
{
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(folder);
    sevenZip.start(QStringLiteral("7z"), QStringList{QStringLiteral("a"), QStringLiteral("-bd")} + options +
                                             QStringList{archive} + items);
    ASSERT_TRUE(sevenZip.waitForFinished(CeilingMs(120000)));
    ASSERT_EQ(sevenZip.exitCode(), 0) << sevenZip.readAll().toStdString();
}

// One extraction of the whole archive under a manager whose dialog closes
// when done; returns the manager (deleted by the caller) once the run ended.
struct Extraction
{
    Extraction(const QString& archive, const QString& target)
        : reader(ReaderOf(archive))
        , worker(new CExtractWorker(reader, target, nullptr))
        , manager(new CProgressDlgManager(WorkersList(worker), nullptr))
    {
        manager->m_dlg.SetForceHide(true);
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [this] { ++finished; });
    }
    ~Extraction() { delete manager; }

    // Runs with the window shown and kept open at the end, answering the one
    // question the run asks with `button` and keeping its text in `asked`;
    // true once the work ended and the window offers "Close".
    bool RunShownAnsweringOnce(const QString& button, QStringList& asked)
    {
        manager->m_dlg.SetForceHide(false);
        manager->m_dlg.ui.cbCloseWindowWhenFinish->setChecked(false);
        ModalDriver::OnNextModal([&asked, button](QWidget* box) {
            asked << static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
            ModalDriver::ClickButton(box, button);
        });
        if (manager->LaunchProgress(false) != 0)
            return false;
        return WaitFor([this] { return worker->isFinished() && manager->m_dlg.ui.btnAbort->text() == "Close"; });
    }

    // A reader not opened yet: the worker opens it.
    static QSharedPointer<IUnarc> ReaderOf(const QString& archive)
    {
        QSharedPointer<IUnarc> reader(new CUnarc7Z);
        reader->m_ArcPath = archive;
        return reader;
    }

    QSharedPointer<IUnarc> reader;
    QSharedPointer<CExtractWorker> worker;
    CProgressDlgManager* manager;
    int finished = 0;
};

class ProgressExtraction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        RegisterQuestionMetaTypes();
        ASSERT_EQ(Init7Z(), 0);
        CZqArcSettings::instance().SetUserValue(Const::SkipRootFolder, false);
        ScriptedQuestions::Reset();
        ASSERT_TRUE(dir.isValid());
    }

    // frontcut.zip: a ZIP of docs/a.txt, docs/b.txt and top.txt without its
    // first 40 bytes, which lost the entry that began there (docs/a.txt).
    void WriteFrontCutZip()
    {
        const QString zip = dir.filePath("whole.zip");
        ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("docs/a.txt", QByteArray(5000, 'a')),
                                                   CZipFixtureWriter::Entry("docs/b.txt", QByteArray(7000, 'b')),
                                                   CZipFixtureWriter::Entry("top.txt", "top")}));
        QFile whole(zip);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        TestFiles::Write(dir.filePath("frontcut.zip"), whole.readAll().mid(40));
    }

    // Writes a file of noise under src/ for each of `sizes`, named "fN" and
    // `suffix` (N from 1), and zips them into a set of 64 KiB parts named
    // `set`.z01, ..., `set`.zip; the names in `names`.
    void WriteSplitSet(const QString& set, const QList<int>& sizes, const QString& suffix, QStringList& names)
    {
        QRandomGenerator noise(7);
        for (int i = 0; i < sizes.size(); ++i) {
            QByteArray bytes(sizes.at(i), '\0');
            for (char& c : bytes)
                c = char(noise.bounded(256));
            names << QString("f%1").arg(i + 1) + suffix;
            TestFiles::Write(dir.filePath("src/" + names.last()), bytes);
        }
        QProcess zip;
        zip.setWorkingDirectory(dir.filePath("src"));
        zip.start(QStringLiteral("zip"), QStringList{"-q", "-s", "64k", "../" + set + ".zip"} + names);
        ASSERT_TRUE(zip.waitForFinished(CeilingMs(60000)));
        ASSERT_EQ(zip.exitCode(), 0);
    }

    QTemporaryDir dir;
};
} // namespace

TEST_F(ProgressExtraction, ExtractsTheFilesThenSkipAllChangesNothing)
{
    const QString src = dir.filePath("src");
    TestFiles::Write(src + "/docs/a.txt", "alpha");
    TestFiles::Write(src + "/docs/deep/b.txt", QByteArray(70000, 'b'));
    TestFiles::Write(src + "/top.txt", "top");
    const QString archive = dir.filePath("x.7z");
    Make7z(src, archive, {"docs", "top.txt"});
    const QString out = dir.filePath("out");

    {
        Extraction run(archive, out);
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(run.worker->m_result, 0);
        EXPECT_EQ(run.manager->m_dlg.result(), 1);
    }
    const QMap<QString, QString> first = TimesAndDigests(out);
    EXPECT_EQ(first.keys(), QStringList({"docs", "docs/a.txt", "docs/deep", "docs/deep/b.txt", "top.txt"}));
    QFile a(out + "/docs/a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("alpha"));
    EXPECT_TRUE(CZqArcSettings::instance().GetRecentArchiveList().contains(archive));
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 0);

    // Everything exists now: the first replace question is answered
    // "Skip all", and nothing more is asked or written.
    ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_SKIP_ALL));
    QTest::qWait(20); // a new write would show as a new time
    {
        Extraction run(archive, out);
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(run.worker->m_result, 0);
    }
    EXPECT_EQ(QuestionHelpers::Questions(QStringLiteral("AskOverwriteFile")), 1);
    EXPECT_EQ(ScriptedQuestions::Pending(), 0);
    EXPECT_EQ(TimesAndDigests(out), first);
}

TEST_F(ProgressExtraction, AbortInTheDialogEndsWithMinusNineAndNoPartialFile)
{
    const QString src = dir.filePath("src");
    // Large enough that the extraction is still under way when the hook
    // below is connected, however late a loaded machine gets to it.
    QByteArray big(48 * 1024 * 1024, '\0');
    QRandomGenerator generator(23);
    generator.fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    TestFiles::Write(src + "/big.bin", big);
    big.clear();
    const QString archive = dir.filePath("big.7z");
    Make7z(src, archive, {"big.bin"}, {"-mx1"});
    const QString out = dir.filePath("out");

    Extraction run(archive, out);
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    // The first progress report past 1 MiB that finds the file begun holds
    // the extraction where it is, so the abort finds it in the middle of the
    // file. (A decoder may report data it has not written yet: held before
    // the first write, nothing would ever be on disk. Connected once the
    // manager has given the emitter its fresh connections, which races with
    // the worker: the file's size leaves it far from its end.)
    std::atomic<bool> held{false};
    IBaseProgressEmiter* emiter = run.worker->ProgressEmitter();
    QObject::connect(
        emiter, &IBaseProgressEmiter::SetCurrentProgressSig, emiter,
        [&held, emiter, out](verylong done) {
            if (done < 1024 * 1024 || held.load() || QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty())
                return;
            if (!held.exchange(true))
                emiter->SetState(CBreaker::BREAKER_PAUSED);
        },
        Qt::DirectConnection);
    ASSERT_TRUE(WaitFor([&] { return held.load(); }));
    // Part of the file is on disk.
    ASSERT_TRUE(WaitFor([&] { return !QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty(); }));

    run.manager->m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.manager->m_dlg));
    ModalDriver::ClickOnNextModal(QStringLiteral("Yes"));
    run.manager->m_dlg.ui.btnAbort->click();
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    EXPECT_EQ(run.worker->m_result, -9);
    EXPECT_EQ(run.manager->m_dlg.result(), 2);
    EXPECT_TRUE(TimesAndDigests(out).isEmpty()) << QStringList(TimesAndDigests(out).keys()).join(',').toStdString();
    EXPECT_FALSE(CZqArcSettings::instance().GetRecentArchiveList().contains(archive));
}

// A file and a folder of one name in either order: the entry that cannot
// be made is the one asked about, with its reason, and the end counts it
// as an error.
TEST_F(ProgressExtraction, AnEntryWhoseNameAnotherEntryHoldsIsAnError)
{
    using Entries = QList<CZipFixtureEntry>;
    const struct
    {
        const char* name;
        Entries entries;
        QString named;
        QString reason;
    } cases[] = {
        {"folder first",
         {CZipFixtureWriter::Entry("c/"), CZipFixtureWriter::Entry("c", "file c"),
          CZipFixtureWriter::Entry("other.txt", "other")},
         "/c", "a folder holds the name"},
        {"file first",
         {CZipFixtureWriter::Entry("a", "file a"), CZipFixtureWriter::Entry("a/b.txt", "inside"),
          CZipFixtureWriter::Entry("other.txt", "other")},
         "a/b.txt", "its folder \"a\" is a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = dir.filePath(QStringLiteral("n%1.zip").arg(&c - cases));
        ASSERT_TRUE(CZipFixtureWriter::Write(archive, c.entries));
        const QString out = dir.filePath(QStringLiteral("out-n%1").arg(&c - cases));
        Extraction run(archive, out);
        QString asked;
        ModalDriver::OnNextModal([&](QWidget* box) {
            asked = static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
            ModalDriver::ClickButton(box, QStringLiteral("Ignore all"));
        });
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.manager->m_dlg.ui.btnAbort->text() == "Close" || run.finished > 0; }));
        EXPECT_EQ(run.worker->m_result, 0);
        EXPECT_TRUE(asked.contains(c.named)) << asked.toStdString();
        EXPECT_TRUE(asked.contains(c.reason)) << asked.toStdString();
        EXPECT_EQ(run.worker->ProgressEmitter()->SkippedFailures(), 1);
        EXPECT_TRUE(run.manager->m_dlg.ui.lblAction->text().startsWith("Extracting completed with 1 error"))
            << run.manager->m_dlg.ui.lblAction->text().toStdString();
        EXPECT_EQ(QFile(out + "/other.txt").size(), 5);
        run.manager->m_dlg.ui.btnAbort->click();
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    }
}

// An item that cannot be written (its folder is refused by the file
// system): the question names the item and the system's reason, "Ignore all"
// goes on, and the end is "completed with errors" with the bar where the
// work got to and the size of what was written, never a plain success.
TEST_F(ProgressExtraction, FailedItemsEndAsCompletedWithErrorsAndTheirReason)
{
    const QString archive = dir.filePath("docs.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("docs/a.txt", QByteArray(5000, 'a')),
                                                   CZipFixtureWriter::Entry("docs/b.txt", QByteArray(7000, 'b')),
                                                   CZipFixtureWriter::Entry("top.txt", "top")}));
    struct Case
    {
        const char* name;
        const char* reason;
        std::function<void(const QString& out)> block;
        int failed;          // failures: the folder "docs" one, whatever it holds; top.txt too when the folder refuses all
        const char* written; // the extracted size shown at the end
        rlim_t fileLimit;    // a small disk: no file grows past it (0: none)
    };
    const Case cases[] = {
        // A file where the folder must go: no folder can be made there.
        {"file in the way", "", [](const QString& out) { TestFiles::Write(out + "/docs", "in the way"); }, 1, "3 bytes", 0},
        // A full disk: both large files fail half-written, and "Ignore all"
        // reads on to the end; the sizes show what was written.
        {"full disk", "File too large", [](const QString&) {}, 2, "3 bytes", 100},
        // A read-only target (only a user without root's rights is refused).
        {"read-only target", "Permission denied",
         [](const QString& out) {
             QDir().mkpath(out);
             QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner);
         },
         2, "0 bytes", 0},
    };
    // Both readers of ZIP archives: the plug-in's reader hands its files to
    // a writer thread, whose failures come after the item was decoded.
    const struct
    {
        const char* name;
        std::function<IUnarc*()> make;
    } readers[] = {{"ZIP reader", [] { return new CUnarcZIP; }}, {"plug-in reader", [] { return new CUnarc7Z; }}};
    for (const auto& r : readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(r.name);
            if (std::string(c.reason) == "Permission denied" && ::geteuid() == 0)
                continue; // root writes into a read-only folder
            const QString out = dir.filePath(QStringLiteral("out%1%2").arg(&r - readers).arg(&c - cases));
            c.block(out);

            QSharedPointer<IUnarc> reader(r.make());
            reader->m_ArcPath = archive;
            QSharedPointer<CExtractWorker> worker(new CExtractWorker(reader, out, nullptr));
            auto* manager = new CProgressDlgManager(WorkersList(worker), nullptr);
            int finished = 0;
            QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [&] { ++finished; });
            QString asked;
            ModalDriver::OnNextModal([&](QWidget* box) {
                asked = static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
                ModalDriver::ClickButton(box, QStringLiteral("Ignore all"));
            });
            std::unique_ptr<CFileSizeLimit> limit;
            if (c.fileLimit > 0) {
                limit.reset(new CFileSizeLimit(c.fileLimit));
                ASSERT_TRUE(limit->IsSet());
            }
            ASSERT_EQ(manager->LaunchProgress(false), 0);
            ASSERT_TRUE(WaitFor([&] { return manager->m_dlg.ui.btnAbort->text() == "Close" || finished > 0; }));
            limit.reset();
            EXPECT_EQ(worker->m_result, 0);
            EXPECT_TRUE(asked.contains(out + "/docs")) << asked.toStdString();
            EXPECT_TRUE(asked.contains(QString::fromLatin1(c.reason))) << asked.toStdString();
            EXPECT_GT(asked.split('\n').size(), 1) << "a second line says why: " << asked.toStdString();
            EXPECT_EQ(manager->m_dlg.ui.lblAction->text(),
                      c.failed == 1 ? QStringLiteral("Extracting completed with 1 error")
                                    : QStringLiteral("Extracting completed with %1 errors").arg(c.failed));
            // The bar shows what was written, not 100 %: not more than the
            // share of what was written (3 of 12003 bytes).
            EXPECT_LT(manager->m_dlg.ui.pbProgress->value(), manager->m_dlg.ui.pbProgress->maximum());
            EXPECT_LE(manager->m_dlg.ui.pbProgress->value(), 1);
            EXPECT_EQ(manager->m_dlg.ui.lblResultSizeValue->text(), QString::fromLatin1(c.written));
            EXPECT_EQ(worker->ProgressEmitter()->SkippedFailures(), c.failed);
            manager->m_dlg.ui.btnAbort->click();
            ASSERT_TRUE(WaitFor([&] { return finished > 0; }));
            delete manager;
            QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
}

// The size shown at the end is what was written: the files that "Skip all"
// kept count nothing, however much of the archive the reader went through
// to reach the others.
TEST_F(ProgressExtraction, TheExtractedSizeIsWhatWasWritten)
{
    const QString src = dir.filePath("src");
    TestFiles::Write(src + "/docs/a.txt", QByteArray(5000, 'a'));
    TestFiles::Write(src + "/docs/b.txt", QByteArray(7000, 'b'));
    TestFiles::Write(src + "/top.txt", "top");
    Make7z(src, dir.filePath("x.7z"), {"docs", "top.txt"});
    Make7z(src, dir.filePath("x.zip"), {"docs", "top.txt"}, {"-tzip"});
    const struct
    {
        const char* archive;
        std::function<IUnarc*()> reader;
    } cases[] = {
        {"x.7z", [] { return new CUnarc7Z; }},
        {"x.zip", [] { return new CUnarc7Z; }},
        {"x.zip", [] { return new CUnarcZIP; }},
    };
    // Extracts with the reader into `out`, with the error question (if
    // any) answered "Ignore all"; the size shown at the end.
    const auto extract = [&](IUnarc* made, const QString& archive, const QString& out, bool failures) {
        QSharedPointer<IUnarc> reader(made);
        reader->m_ArcPath = dir.filePath(archive);
        QSharedPointer<CExtractWorker> worker(new CExtractWorker(reader, out, nullptr));
        CProgressDlgManager* manager = new CProgressDlgManager(WorkersList(worker), nullptr);
        int finished = 0;
        QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [&] { ++finished; });
        if (failures)
            ModalDriver::ClickOnNextModal(QStringLiteral("Ignore all"));
        else
            manager->m_dlg.SetForceHide(true);
        EXPECT_EQ(manager->LaunchProgress(false), 0);
        EXPECT_TRUE(WaitFor([&] { return manager->m_dlg.ui.btnAbort->text() == "Close" || finished > 0; }));
        EXPECT_EQ(worker->m_result, 0);
        const QString shown = manager->m_dlg.ui.lblResultSizeValue->text();
        if (failures) {
            manager->m_dlg.ui.btnAbort->click();
            EXPECT_TRUE(WaitFor([&] { return finished > 0; }));
        }
        delete manager;
        return shown;
    };
    for (const auto& c : cases) {
        const QString out = dir.filePath(QStringLiteral("out-") + QString::number(&c - cases));
        SCOPED_TRACE(c.archive);
        TestFiles::Write(out + "/docs/a.txt", "old");
        TestFiles::Write(out + "/docs/b.txt", "old");
        ScriptedQuestions::Reset();
        ScriptedQuestions::PushOverwrite(QuestionHelpers::Answer(CFMD_SKIP_ALL));
        EXPECT_EQ(extract(c.reader(), c.archive, out, false), QStringLiteral("3 bytes"));
        QFile top(out + "/top.txt");
        ASSERT_TRUE(top.open(QIODevice::ReadOnly));
        EXPECT_EQ(top.readAll(), QByteArray("top"));

        // A destination closed to writing takes nothing (only a user
        // without root's rights is refused).
        if (::geteuid() == 0)
            continue;
        const QString closed = out + "-closed";
        QDir().mkpath(closed);
        QFile::setPermissions(closed, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(extract(c.reader(), c.archive, closed, true), QStringLiteral("0 bytes"));
        QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The sizes the finished window shows are true ones. A single compressed
// stream whose unpacked size is not stored (bzip2) is measured by what is
// read of the compressed file: its unpacked size is what was written, never
// the compressed size; one that stores it (gzip) shows it. Both sizes agree.
TEST_F(ProgressExtraction, ASingleStreamShowsItsUnpackedSizeNotItsCompressedOne)
{
    const QString src = dir.filePath("src");
    QByteArray text;
    for (int i = 0; text.size() < 300 * 1024; ++i)
        text += "line " + QByteArray::number(i) + " of a text that compresses well\n";
    TestFiles::Write(src + "/notes.txt", text);
    TestFiles::Write(src + "/items/a.txt", QByteArray(6000, 'a'));
    TestFiles::Write(src + "/items/b.txt", QByteArray(4000, 'b'));
    const auto run = [&](const QString& program, const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(src);
        p.start(program, args);
        return p.waitForFinished(CeilingMs(60000)) && p.exitCode() == 0;
    };
    ASSERT_TRUE(run("tar", {"cf", "items.tar", "items"}));
    ASSERT_TRUE(run("bzip2", {"-k", "notes.txt", "items.tar"}));
    ASSERT_TRUE(run("gzip", {"-k", "notes.txt"}));
    const struct
    {
        const char* archive;
        const char* unpacked; // what it unpacks to
    } cases[] = {{"notes.txt.bz2", "notes.txt"}, {"notes.txt.gz", "notes.txt"}, {"items.tar.bz2", "items.tar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const QString out = dir.filePath(QStringLiteral("out-") + c.archive);
        Extraction extraction(src + "/" + c.archive, out);
        ASSERT_EQ(extraction.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return extraction.finished > 0; }));
        ASSERT_EQ(extraction.worker->m_result, 0);
        const qint64 size = QFileInfo(src + "/" + c.unpacked).size();
        ASSERT_EQ(TestFiles::Read(out + "/" + c.unpacked), TestFiles::Read(src + "/" + c.unpacked));
        const QString expected = GenerateSizeText(size, true, unsigned(-1), 1024);
        EXPECT_EQ(extraction.manager->m_dlg.ui.lblOriginalSizeValue->text(), expected);
        EXPECT_EQ(extraction.manager->m_dlg.ui.lblResultSizeValue->text(), expected);
    }
}

// A 7z archive one entry of which is encrypted, a wrong password given
// first and the right one after: the extraction goes on from that entry in
// a pass of its own, yet the sizes shown are those of the whole archive and
// agree (never more extracted than unpacked), and the bar ends full.
TEST_F(ProgressExtraction, APasswordGivenAgainKeepsTheWholeArchivesSizes)
{
    const QString src = dir.filePath("src");
    TestFiles::Write(src + "/p1.txt", QByteArray(1500, '1'));
    TestFiles::Write(src + "/p2.txt", QByteArray(1200, '2'));
    TestFiles::Write(src + "/e1.txt", QByteArray(1000, 'e'));
    const QString archive = dir.filePath("mixed.7z");
    Make7z(src, archive, {"p1.txt", "p2.txt"}, {"-ms=off"});
    Make7z(src, archive, {"e1.txt"}, {"-ms=off", "-psecret"});
    ScriptedQuestions::PushPassword("wrong");
    ScriptedQuestions::PushPassword("secret");
    const QString out = dir.filePath("out");
    Extraction run(archive, out);
    ASSERT_EQ(run.manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    ASSERT_EQ(run.worker->m_result, 0);
    EXPECT_EQ(TestFiles::Read(out + "/e1.txt"), QByteArray(1000, 'e'));
    EXPECT_EQ(ScriptedQuestions::Pending(), 0);
    const auto& ui = run.manager->m_dlg.ui;
    const QString whole = GenerateSizeText(3700, true, unsigned(-1), 1024);
    EXPECT_EQ(ui.lblOriginalSizeValue->text(), whole);
    EXPECT_EQ(ui.lblResultSizeValue->text(), whole);
    EXPECT_EQ(ui.pbProgress->value(), ui.pbProgress->maximum());
}

// A damaged archive read through the 7-Zip plug-in, as the program reads it
// (the ZIP reader as the alternative): a ZIP without its first bytes loses
// the entry that began there, a tar with a damaged header everything from
// that header on. The entries it can read are extracted and stay, the run
// ends as damaged (-3), and the dialog says "completed with N errors",
// never a plain "completed": the lost entry is asked about and counted, and
// the damage itself counts where it has a reason of its own (the ZIP found
// cut) or where no entry was asked about.
TEST_F(ProgressExtraction, DamagedArchivesEndAsCompletedWithErrors)
{
    WriteFrontCutZip();

    TestFiles::Write(dir.filePath("t/one.txt"), "one");
    TestFiles::Write(dir.filePath("t/two.txt"), QByteArray(3000, '2'));
    TestFiles::Write(dir.filePath("t/three.txt"), "three");
    QProcess tar;
    tar.setWorkingDirectory(dir.filePath("t"));
    tar.start(QStringLiteral("tar"), {"--format=ustar", "-cf", "../whole.tar", "one.txt", "two.txt", "three.txt"});
    ASSERT_TRUE(tar.waitForFinished(CeilingMs(60000)));
    ASSERT_EQ(tar.exitCode(), 0);
    QFile tarFile(dir.filePath("whole.tar"));
    ASSERT_TRUE(tarFile.open(QIODevice::ReadOnly));
    QByteArray damaged = tarFile.readAll();
    const int third = 512 + 512 + 512 + 3072; // one.txt, two.txt and their data
    ASSERT_EQ(damaged.mid(third, 9), QByteArray("three.txt"));
    damaged[third + 140] = char(damaged.at(third + 140) ^ 0x41); // its mtime
    TestFiles::Write(dir.filePath("header.tar"), damaged);

    const struct
    {
        const char* archive;
        const char* named;         // the entry the skip question names
        QStringList kept;          // what the readable entries left
        const char* completion;
    } cases[] = {
        {"frontcut.zip", "docs/a.txt", {"docs", "docs/b.txt", "top.txt"}, "Extracting completed with 2 errors"},
        {"header.tar", "three.txt", {"one.txt", "two.txt"}, "Extracting completed with 1 error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const QString out = dir.filePath(QStringLiteral("out-") + c.archive);
        Extraction run(dir.filePath(c.archive), out);
        run.reader->m_AlterArc = IUnarcPtr(new CUnarcZIP);
        QStringList asked;
        ModalDriver::OnNextModal([&](QWidget* box) {
            asked << static_cast<CZqMessageBox*>(box)->ui.MiddleLabel->text();
            ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
        });
        ASSERT_EQ(run.manager->LaunchProgress(false), 0);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
        EXPECT_EQ(run.worker->m_result, -3);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.first().contains(QString::fromLatin1(c.named))) << asked.first().toStdString();
        EXPECT_EQ(run.manager->m_dlg.ui.lblAction->text(), QString::fromLatin1(c.completion));
        EXPECT_EQ(TimesAndDigests(out).keys(), c.kept);
    }
}

// After "Ignore all", the completion window names every entry that was not
// written (the entries a front-cut ZIP lost: one, or two), below the count
// of errors and the archive where the reader found it cut, and stays until
// the user closes it (the archive is damaged, yet its readable entries were
// written); the one question named the entry.
TEST_F(ProgressExtraction, TheCompletionNamesEveryItemNotWritten)
{
    WriteFrontCutZip();
    QFile whole(dir.filePath("whole.zip"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const int second = bytes.indexOf(QByteArray("PK\x03\x04", 4), 4);
    ASSERT_GT(second, 0);
    TestFiles::Write(dir.filePath("twocut.zip"), bytes.mid(second + 40));

    const struct
    {
        const char* archive;
        QStringList lost;
        const char* completion;
        QString archiveLine; // the archive's own failure
    } cases[] = {
        {"frontcut.zip", {"docs/a.txt"}, "Extracting completed with 2 errors",
         "Archive is damaged or broken. \"frontcut.zip\": the start of the archive is missing"},
        {"twocut.zip", {"docs/a.txt", "docs/b.txt"}, "Extracting completed with 3 errors",
         "Archive is damaged or broken. \"twocut.zip\": the start of the archive is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const QString out = dir.filePath(QStringLiteral("out-") + c.archive);
        Extraction run(dir.filePath(c.archive), out);
        run.reader->m_AlterArc = IUnarcPtr(new CUnarcZIP);
        QStringList asked;
        ASSERT_TRUE(run.RunShownAnsweringOnce(QStringLiteral("Ignore all"), asked));
        // The window waits for the user, showing what was not written.
        QCoreApplication::processEvents();
        EXPECT_EQ(run.finished, 0);
        EXPECT_TRUE(run.manager->m_dlg.isVisible());
        EXPECT_EQ(run.worker->m_result, -3);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.first().contains("docs/a.txt")) << asked.first().toStdString();
        EXPECT_EQ(run.manager->m_dlg.ui.lblAction->text(), QString::fromLatin1(c.completion));
        const QPlainTextEdit* list = run.manager->m_dlg.LeftOutList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isHidden());
        QStringList lines = list->toPlainText().split('\n');
        EXPECT_EQ(lines.takeFirst(), c.archiveLine);
        ASSERT_EQ(lines.size(), c.lost.size() + 1) << list->toPlainText().toStdString();
        EXPECT_EQ(lines.first(), QStringLiteral("Not written:"));
        for (int i = 0; i < c.lost.size(); ++i)
            EXPECT_EQ(lines.at(i + 1), c.lost.at(i) + ": Archive is damaged or broken. (its data is not in the archive)");
        EXPECT_EQ(TimesAndDigests(out).keys().filter(QStringLiteral(".txt")),
                  (c.lost.size() == 1 ? QStringList{"docs/b.txt", "top.txt"} : QStringList{"top.txt"}))
            << TimesAndDigests(out).keys().join(' ').toStdString();
        QTest::mouseClick(run.manager->m_dlg.ui.btnAbort, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
    }
}

// A file of the destination holds the name of a folder the archive fills
// (its folder entry and two files in it): the folder is one error of the
// run, listed once as not written, however many entries it holds; the rest
// is extracted and the file is kept.
TEST_F(ProgressExtraction, AFolderThatCannotBeMadeIsOneErrorOfTheRun)
{
    TestFiles::Write(dir.filePath("items/a.txt"), "first");
    TestFiles::Write(dir.filePath("items/docs/m.txt"), "m");
    TestFiles::Write(dir.filePath("items/docs/n.txt"), "n");
    Make7z(dir.filePath("items"), dir.filePath("d.7z"), {"a.txt", "docs"});
    const QString out = dir.filePath("out");
    TestFiles::Write(out + "/docs", "a file of the user's");

    Extraction run(dir.filePath("d.7z"), out);
    QStringList asked;
    ASSERT_TRUE(run.RunShownAnsweringOnce(QStringLiteral("Ignore all"), asked));
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains("docs")) << asked.first().toStdString();
    EXPECT_EQ(run.manager->m_dlg.ui.lblAction->text(), QStringLiteral("Extracting completed with 1 error"));
    const QPlainTextEdit* list = run.manager->m_dlg.LeftOutList();
    ASSERT_NE(list, nullptr);
    const QStringList lines = list->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2) << list->toPlainText().toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("Not written:"));
    EXPECT_EQ(lines.last(), QStringLiteral("docs: Can't create target directory. (Not a directory)"));
    EXPECT_EQ(TestFiles::Read(out + "/a.txt"), QByteArray("first"));
    EXPECT_EQ(TestFiles::Read(out + "/docs"), QByteArray("a file of the user's"));
    QTest::mouseClick(run.manager->m_dlg.ui.btnAbort, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
}

// A ZIP entry whose central name differs from its local header's is written
// under the central name (its data checks out) and named as damage: the
// question names it with both names, the end counts the error, and the
// completion window names it among the damaged entries, never as not
// written.
TEST_F(ProgressExtraction, AnEntryNamedAsDamagedButWrittenIsNotListedAsNotWritten)
{
    const QString src = dir.filePath("src");
    TestFiles::Write(src + "/docs/a.txt", QByteArray(5000, 'a'));
    TestFiles::Write(src + "/top.txt", "top");
    const QString zip = dir.filePath("names.zip");
    Make7z(src, zip, {"docs", "top.txt"}, {"-tzip"});
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    const int name = bytes.indexOf(QByteArray("top.txt"), central);
    ASSERT_GT(name, central);
    bytes[name + 1] = 'X';
    TestFiles::Write(dir.filePath("mismatch.zip"), bytes);

    const QString out = dir.filePath("out");
    Extraction run(dir.filePath("mismatch.zip"), out);
    QStringList asked;
    ASSERT_TRUE(run.RunShownAnsweringOnce(QStringLiteral("Ignore"), asked));
    QCoreApplication::processEvents();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains("tXp.txt")) << asked.first().toStdString();
    EXPECT_TRUE(asked.first().contains("\"top.txt\"")) << asked.first().toStdString();
    EXPECT_EQ(run.manager->m_dlg.ui.lblAction->text(), QStringLiteral("Extracting completed with 1 error"));
    const QPlainTextEdit* list = run.manager->m_dlg.LeftOutList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->toPlainText(), QStringLiteral("Damaged entries:\ntXp.txt (its local header names it \"top.txt\")"));
    const auto written = TimesAndDigests(out);
    EXPECT_EQ(written.keys().filter(QStringLiteral(".txt")), (QStringList{"docs/a.txt", "tXp.txt"}))
        << written.keys().join(' ').toStdString();
    QTest::mouseClick(run.manager->m_dlg.ui.btnAbort, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
}

// Archives extracted one after the other, each into its own folder, as
// "Extract to separate folders" does: the end tells what the whole run
// wrote and had to unpack, not what the last archive did.
TEST_F(ProgressExtraction, SeveralArchivesEndWithTheSizesOfTheWholeRun)
{
    const QList<QPair<QString, int>> archives = {{"first.zip", 4000}, {"second.zip", 6000}, {"third.zip", 100}};
    WorkersList workers;
    for (const auto& archive : archives) {
        const QString path = dir.filePath(archive.first);
        ASSERT_TRUE(CZipFixtureWriter::Write(path, {CZipFixtureWriter::Entry("data.bin", QByteArray(archive.second, 'd'))}));
        QSharedPointer<IUnarc> reader(new CUnarcZIP);
        reader->m_ArcPath = path;
        const QString out = dir.filePath(QFileInfo(path).baseName());
        workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, out, nullptr));
    }
    auto* manager = new CProgressDlgManager(workers, nullptr);
    int finished = 0;
    QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [&] { ++finished; });
    manager->m_dlg.SetCloseSetting(USE_CProgressDlgManager_INSTEAD::CST_NONE);
    ASSERT_EQ(manager->LaunchProgress(false), 0);
    ASSERT_TRUE(WaitFor([&] { return manager->m_dlg.ui.btnAbort->text() == "Close" || finished > 0; }));
    for (const auto& worker : workers)
        EXPECT_EQ(worker->m_result, 0);
    qint64 written = 0;
    for (const auto& archive : archives) {
        const QString out = dir.filePath(QFileInfo(archive.first).baseName()) + "/data.bin";
        EXPECT_EQ(QFileInfo(out).size(), archive.second) << out.toStdString();
        written += QFileInfo(out).size();
    }
    const QString whole = GenerateSizeText(written, true, unsigned(-1), 1024);
    EXPECT_EQ("9.86 KB", whole.toStdString());
    EXPECT_EQ(whole, manager->m_dlg.ui.lblResultSizeValue->text());
    EXPECT_EQ(whole, manager->m_dlg.ui.lblOriginalSizeValue->text());

    manager->m_dlg.ui.btnAbort->click();
    ASSERT_TRUE(WaitFor([&] { return finished > 0; }));
    delete manager;
}

// A ZIP set of four parts without its second one, where no entry begins
// on the last part: the entries wholly on the parts at hand (the first on
// the first part, the last on the third and the last part) are written,
// and the completion names each entry that lies on the missing part with
// that part, below the archive's own line, which names the part too.
TEST_F(ProgressExtraction, TheCompletionNamesTheEntriesOfAMissingPart)
{
    QStringList names;
    ASSERT_NO_FATAL_FAILURE(WriteSplitSet("four", {60000, 60000, 60000, 60000}, QString(), names));
    ASSERT_TRUE(QFile::remove(dir.filePath("four.z02")));

    const QString out = dir.filePath("out");
    Extraction run(dir.filePath("four.zip"), out);
    run.reader->m_AlterArc = IUnarcPtr(new CUnarcZIP);
    QStringList asked;
    ASSERT_TRUE(run.RunShownAnsweringOnce(QStringLiteral("Ignore all"), asked));
    QCoreApplication::processEvents();
    EXPECT_EQ(run.worker->m_result, -3);
    EXPECT_NE(run.manager->m_dlg.ui.lblAction->text(), run.worker->GetCompletion());
    const QPlainTextEdit* list = run.manager->m_dlg.LeftOutList();
    ASSERT_NE(list, nullptr);
    const QString part = QStringLiteral("cannot open an archive part \"four.z02\"");
    QStringList lines = list->toPlainText().split('\n');
    EXPECT_TRUE(lines.takeFirst().contains(part)) << list->toPlainText().toStdString();
    EXPECT_EQ(lines, (QStringList{"Not written:", "f2: Archive is damaged or broken. (" + part + ")",
                                  "f3: Archive is damaged or broken. (" + part + ")"}))
        << list->toPlainText().toStdString();
    for (const char* name : {"f1", "f4"})
        EXPECT_EQ(TestFiles::Read(out + "/" + name), TestFiles::Read(dir.filePath(QStringLiteral("src/") + name))) << name;
    EXPECT_EQ(TimesAndDigests(out).keys(), (QStringList{"f1", "f4"}));
    QTest::mouseClick(run.manager->m_dlg.ui.btnAbort, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
}

// The same where the directory runs from the part before the last onto it
// (long names, and these sizes): f4 and f5 lie on the missing part.
TEST_F(ProgressExtraction, TheCompletionNamesTheEntriesOfAMissingPartWhereTheDirectoryRunsOverParts)
{
    QStringList names;
    const QString suffix = "-" + QString(80, QLatin1Char('x'));
    ASSERT_NO_FATAL_FAILURE(WriteSplitSet("across", {60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 42020},
                                          suffix, names));
    ASSERT_LT(QFileInfo(dir.filePath("across.zip")).size(), 1000);
    ASSERT_TRUE(QFile::remove(dir.filePath("across.z04")));

    const QString out = dir.filePath("out");
    Extraction run(dir.filePath("across.zip"), out);
    run.reader->m_AlterArc = IUnarcPtr(new CUnarcZIP);
    QStringList asked;
    ASSERT_TRUE(run.RunShownAnsweringOnce(QStringLiteral("Ignore all"), asked));
    QCoreApplication::processEvents();
    EXPECT_EQ(run.worker->m_result, -3);
    const QPlainTextEdit* list = run.manager->m_dlg.LeftOutList();
    ASSERT_NE(list, nullptr);
    const QString part = QStringLiteral("cannot open an archive part \"across.z04\"");
    QStringList lines = list->toPlainText().split('\n');
    EXPECT_TRUE(lines.takeFirst().contains(part)) << list->toPlainText().toStdString();
    EXPECT_EQ(lines, (QStringList{"Not written:", "f4" + suffix + ": Archive is damaged or broken. (" + part + ")",
                                  "f5" + suffix + ": Archive is damaged or broken. (" + part + ")"}))
        << list->toPlainText().toStdString();
    QStringList written = names;
    written.removeAt(4);
    written.removeAt(3);
    for (const QString& name : written)
        EXPECT_EQ(TestFiles::Read(out + "/" + name), TestFiles::Read(dir.filePath("src/" + name))) << qPrintable(name);
    EXPECT_EQ(TimesAndDigests(out).keys(), written);
    QTest::mouseClick(run.manager->m_dlg.ui.btnAbort, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return run.finished > 0; }));
}
