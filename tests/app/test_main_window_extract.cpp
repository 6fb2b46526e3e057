// The main window's extraction commands on real windows over temporary
// folders and archives written by our own writers: which archives and items
// are extracted where for each mode and preferred extract action, the
// failures that start nothing, the drag's modal extraction and the preview
// pane's Extract buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

#include "backends/zq/ArcZq.h"
#include "browsing/WalkerResult.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "engine/Breaker.h"
#include "engine/Unarc.h"
#include "operations/ArchiveWorker.h"
#include "operations/BaseWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/OneFailingEntry.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "support/WorkerRunner.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"

using namespace mainwindow;

namespace
{
struct LaunchedWorker
{
    QString source;
    QString target;
};

// A window whose folder dialog is answered from a list and whose
// extractions are recorded instead of run (unless `run` is set).
class ExtractWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::ExtractAll;
    using ZqARC::ExtractArchiveItemsOpenAction;
    using ZqARC::ExtractArchivesOpenAction;
    using ZqARC::ExtractByName;
    using ZqARC::ExtractByNameToStandartFolder;
    using ZqARC::ExtractSelected;
    using ZqARC::ExtractToNewFolder;

    bool run = false;
    QStringList folderAnswers;
    int folderAsked = 0;
    // One entry per progress manager: its workers' sources and targets.
    QList<QList<LaunchedWorker>> launches;

protected:
    QString ChooseExtractionFolder() override
    {
        ++folderAsked;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    void LaunchExtraction(const WorkersList& workers, bool autoClose) override
    {
        if (run) {
            ZqARC::LaunchExtraction(workers, autoClose);
            return;
        }
        QList<LaunchedWorker> started;
        for (const QSharedPointer<CBaseWorker>& worker : workers)
            started << LaunchedWorker{worker->GetSourcePath(), worker->GetTargetPath()};
        launches << started;
    }
};

QStringList Describe(const QList<QList<LaunchedWorker>>& launches)
{
    QStringList lines;
    for (const QList<LaunchedWorker>& launch : launches) {
        QStringList workers;
        for (const LaunchedWorker& s : launch)
            workers << QFileInfo(s.source).fileName() + " -> " + s.target;
        lines << workers.join(" | ");
    }
    return lines;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A Zq set of volumes written by our own writer.
int PackZqVolumes(const QString& archive, const QString& source, qint64 volumeSize)
{
    auto writer = QSharedPointer<CArcZq>::create();
    writer->SetMethod(CM_STORE);
    writer->SetVolumeSize(volumeSize);
    CArchiveWorker worker(writer, archive, QStringList{source});
    return int(RunWorkerThread(worker));
}

class MainWindowExtract : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        out = m_tmp.path() + "/out";
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(QDir().mkpath(fx));
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/a.zip", {CZipFixtureWriter::Entry("docs/"),
                                                             CZipFixtureWriter::Entry("docs/readme.txt", "r"),
                                                             CZipFixtureWriter::Entry("top.txt", "top text")}));
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/y.zip", {CZipFixtureWriter::Entry("y.txt", "why")}));
        TestFiles::Write(fx + "/notes.txt", "plain");
        // Finished progress windows close by themselves.
        CZqArcSettings::instance().SetExtartDlgCloseState(true);
        CZqArcSettings::instance().SetPreferredExtractOpenAction(3);
    }
    void TearDown() override { EXPECT_TRUE(WaitFor(NoProgressWindow)); }

    QTemporaryDir m_tmp;
    QString fx;
    QString out;
    WindowKit kit;
};

TEST_F(MainWindowExtract, OneArchiveThatDoesNotOpenStopsAllAndShowsItsError)
{
    TestFiles::Write(fx + "/b.zip", "this is no archive at all");
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/c.zip", {CZipFixtureWriter::Entry("c.txt", "c")}));
    ExtractWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName);
        kit.errors.clear();
        window.launches.clear();
        ASSERT_TRUE(Select(window, {"a.zip", "b.zip", "c.zip"}));
        if (byName)
            window.ExtractByName(out, QStringList());
        else
            window.ExtractAll(out, QStringList(), false, false);
        ASSERT_EQ(1, kit.errors.size()) << kit.ErrorTitles().join("\n").toStdString();
        EXPECT_EQ(fx + "/b.zip", kit.errors.first().path);
        EXPECT_TRUE(window.launches.isEmpty()) << Describe(window.launches).join("\n").toStdString();
    }
    EXPECT_TRUE(FolderEntries(out).isEmpty());
}

TEST_F(MainWindowExtract, TheVolumesOfOneSetAreExtractedOnceAndNoArchiveStartsNothing)
{
    TestFiles::Write(m_tmp.path() + "/src/big.bin", QByteArray(1536 * 1024, 'v'));
    ASSERT_EQ(0, PackZqVolumes(fx + "/x.zq", m_tmp.path() + "/src", 1024 * 1024));
    ASSERT_TRUE(QFileInfo::exists(fx + "/x.part0002.zq"));
    ExtractWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));

    ASSERT_TRUE(Select(window, {"x.part0001.zq", "x.part0002.zq", "y.zip", "notes.txt"}));
    window.ExtractAll(out, QStringList(), false, false);
    window.ExtractByName(out, QStringList());
    EXPECT_EQ((QStringList{"x.part0001.zq -> " + out + " | y.zip -> " + out,
                           "x.part0001.zq -> " + out + "/x | y.zip -> " + out + "/y"}),
              Describe(window.launches));

    window.launches.clear();
    ASSERT_TRUE(Select(window, {"notes.txt"}));
    window.ExtractAll(out, QStringList(), false, false);
    EXPECT_TRUE(window.launches.isEmpty());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Archives of one base name extracted each into a folder named after it
// get folders of their own: the second a free name, as a renamed folder
// gets, and no question about files they have in common.
TEST_F(MainWindowExtract, SeparateFoldersStaySeparateForArchivesOfOneName)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/sample.zip", {CZipFixtureWriter::Entry("common.txt", "from zip"),
                                                              CZipFixtureWriter::Entry("zip.txt", "z")}));
    TestFiles::Write(m_tmp.path() + "/seven/common.txt", "from 7z");
    TestFiles::Write(m_tmp.path() + "/seven/seven.txt", "7");
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(m_tmp.path() + "/seven");
    sevenZip.start("7z", {"a", "-t7z", fx + "/sample.7z", "common.txt", "seven.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(CeilingMs(20000)));
    ASSERT_EQ(0, sevenZip.exitCode()) << sevenZip.readAllStandardOutput().toStdString();

    ExtractWindow window(fx);
    window.run = true;
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"sample.zip", "sample.7z"}));
    window.ExtractByName(out, QStringList());
    ASSERT_TRUE(WaitFor([&] { return FolderEntries(out).size() == 2 && NoProgressWindow(); }))
        << FolderEntries(out).join(",").toStdString();
    EXPECT_EQ((QStringList{"sample", "sample 1"}), FolderEntries(out));
    // The list's order decides which archive keeps the plain name.
    const QString seven = RowNames(window).indexOf("sample.7z") < RowNames(window).indexOf("sample.zip")
                              ? out + "/sample" : out + "/sample 1";
    const QString zip = seven == out + "/sample" ? out + "/sample 1" : out + "/sample";
    EXPECT_EQ((QStringList{"common.txt", "seven.txt"}), FolderEntries(seven));
    EXPECT_EQ(QByteArray("from 7z"), Read(seven + "/common.txt"));
    EXPECT_EQ((QStringList{"common.txt", "zip.txt"}), FolderEntries(zip));
    EXPECT_EQ(QByteArray("from zip"), Read(zip + "/common.txt"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Records the next `count` modal dialogs and accepts each (OK; the
// item-exists question gets `existsAnswer`).
void AnswerDialogs(QStringList& seen, int count, const QString& existsAnswer = "Cancel")
{
    if (count <= 0)
        return;
    ModalDriver::OnNextModal([&seen, count, existsAnswer](QWidget* dialog) {
        QString button = "OK";
        if (auto* open = qobject_cast<COpenActionDlg*>(dialog)) {
            seen << "open-action " + open->ui.lblTargetName->text();
        } else if (auto* folder = qobject_cast<CCreateFolderDlg*>(dialog)) {
            seen << "new folder " + folder->ui.lineEdit->text();
        } else if (qobject_cast<CItemExistsDlg*>(dialog)) {
            seen << "exists";
            button = existsAnswer;
        } else {
            seen << dialog->metaObject()->className();
        }
        AnswerDialogs(seen, count - 1, existsAnswer);
        ModalDriver::ClickButton(dialog, button);
    });
}

TEST_F(MainWindowExtract, ModesAndPreferredExtractActionsChooseTheDestination)
{
    struct Row
    {
        int mode;
        int preferred;
        QStringList dialogs; // modal dialogs shown, in order
        int folderAsked;     // the folder dialog (answered with out)
        QString target;      // empty: nothing extracted
    };
    const QString named = "%fx/y";
    const QList<Row> rows = {
        {2, 0, {}, 0, ""},
        {2, 1, {}, 0, named},
        {2, 2, {"new folder y"}, 0, named},
        {2, 3, {}, 0, "%fx"},
        {2, 4, {"open-action y"}, 0, named},
        {2, 5, {}, 1, "%out"},
        {1, 0, {}, 1, "%out"},
        {1, 4, {}, 1, "%out"},
        {0, 0, {"open-action y"}, 0, named},
        {0, 3, {"open-action y"}, 0, named},
        {0, 5, {"open-action y"}, 0, named},
    };
    ExtractWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    for (const Row& row : rows) {
        SCOPED_TRACE(QString("mode %1, preferred %2").arg(row.mode).arg(row.preferred).toStdString());
        CZqArcSettings::instance().SetPreferredExtractOpenAction(row.preferred);
        window.launches.clear();
        window.folderAsked = 0;
        window.folderAnswers = QStringList{out};
        ASSERT_TRUE(Select(window, {"y.zip"}));
        QStringList seen;
        AnswerDialogs(seen, row.dialogs.size());
        window.ExtractSelected(QString(), row.mode);
        EXPECT_EQ(row.dialogs, seen);
        EXPECT_EQ(row.folderAsked, window.folderAsked);
        QString target = row.target;
        target.replace("%fx", fx).replace("%out", out);
        EXPECT_EQ(target.isEmpty() ? QStringList() : QStringList{"y.zip -> " + target}, Describe(window.launches));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A compressed tar goes into the folder named after it without ".tar", the
// folder the open-action dialog names: beside its own tar (whose name the
// folder must not take) and alone.
TEST_F(MainWindowExtract, ACompressedTarGoesIntoTheFolderTheDialogNames)
{
    TestFiles::Write(m_tmp.path() + "/src/inner.txt", "inner");
    for (const QString& name : {QString("items"), QString("slow")}) {
        SCOPED_TRACE(name.toStdString());
        QProcess tar;
        tar.setWorkingDirectory(m_tmp.path() + "/src");
        tar.start("tar", {"cf", fx + "/" + name + ".tar", "inner.txt"});
        ASSERT_TRUE(tar.waitForFinished(CeilingMs(20000)));
        ASSERT_EQ(0, tar.exitCode());
        QProcess bzip2;
        // "items.tar" stays beside its compressed copy.
        bzip2.start("bzip2", name == "items" ? QStringList{"-k", fx + "/items.tar"} : QStringList{fx + "/slow.tar"});
        ASSERT_TRUE(bzip2.waitForFinished(CeilingMs(20000)));
        ASSERT_EQ(0, bzip2.exitCode());
    }
    ExtractWindow window(fx);
    window.run = true;
    ASSERT_TRUE(WaitIdle(window));
    CZqArcSettings::instance().SetPreferredExtractOpenAction(4);
    for (const QString& name : {QString("items"), QString("slow")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(Select(window, {name + ".tar.bz2"}));
        QString offered;
        ModalDriver::OnNextModal([&offered](QWidget* dialog) {
            if (auto* open = qobject_cast<COpenActionDlg*>(dialog))
                offered = open->ui.lstChoiseList->item(1)->text();
            ModalDriver::ClickButton(dialog, "OK");
        });
        window.ExtractSelected(QString(), 0);
        EXPECT_EQ("\"fx/" + name + "\"", offered);
        const QString landed = fx + "/" + name + "/" + name + ".tar";
        ASSERT_TRUE(WaitFor([&] { return QFileInfo(landed).isFile() && NoProgressWindow(); }))
            << FolderEntries(fx).join(",").toStdString();
        EXPECT_FALSE(QFileInfo::exists(fx + "/" + name + ".tar/" + name + ".tar"));
    }
    EXPECT_TRUE(QFileInfo(fx + "/items.tar").isFile());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowExtract, EveryCancelledQuestionEndsTheCommandSilently)
{
    {
        ExtractWindow window(fx);
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(Select(window, {"y.zip"}));
        // The open-action dialog, the new-folder dialog, the folder dialog.
        ModalDriver::ClickOnNextModal("Cancel");
        window.ExtractSelected(QString(), 0);
        CZqArcSettings::instance().SetPreferredExtractOpenAction(2);
        ModalDriver::ClickOnNextModal("Cancel");
        window.ExtractSelected(QString(), 2);
        window.ExtractSelected(QString(), 1);
        EXPECT_EQ(1, window.folderAsked);
        EXPECT_TRUE(window.launches.isEmpty()) << Describe(window.launches).join("\n").toStdString();
    }
    {
        // The question about an existing folder named after the archive.
        ASSERT_TRUE(QDir().mkpath(fx + "/a"));
        CZqArcSettings::instance().SetPreferredExtractOpenAction(1);
        ExtractWindow window(fx + "/a.zip");
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(Select(window, {"top.txt"}));
        window.ExtractSelected(QString(), 2);
        ASSERT_EQ(1, ScriptedQuestions::Asked().size());
        EXPECT_EQ("AskAboutExistsItem", ScriptedQuestions::Asked().first().function);
        EXPECT_TRUE(window.launches.isEmpty()) << Describe(window.launches).join("\n").toStdString();
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowExtract, ItemsOfTheShownArchiveGoWhereThePreferredActionSays)
{
    struct Row
    {
        int preferred;
        QString destination; // relative to the folder of a.zip
    };
    const QList<Row> rows = {{3, ""}, {1, "/a"}, {2, "/picked"}};
    ExtractWindow window(fx + "/a.zip");
    window.run = true;
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preferred);
        CZqArcSettings::instance().SetPreferredExtractOpenAction(row.preferred);
        if (row.preferred == 2)
            ScriptedQuestions::PushCreateFolder(true, "picked");
        ASSERT_TRUE(Select(window, {"top.txt"}));
        window.ExtractSelected(QString(), 2);
        const QString file = fx + row.destination + "/top.txt";
        EXPECT_TRUE(WaitFor([&] { return Read(file) == "top text" && NoProgressWindow(); }));
        // Only the chosen item.
        EXPECT_FALSE(QFileInfo::exists(fx + row.destination + "/docs"));
    }
    EXPECT_EQ(0, ScriptedQuestions::Pending());

    // The "." row stands for the whole archive, whatever else is selected.
    CZqArcSettings::instance().SetPreferredExtractOpenAction(1);
    QDir(fx + "/a").removeRecursively();
    ASSERT_TRUE(Select(window, {".", "top.txt"}));
    window.ExtractSelected(QString(), 2);
    EXPECT_TRUE(WaitFor([&] { return Read(fx + "/a/docs/readme.txt") == "r" && NoProgressWindow(); }));
    EXPECT_EQ("top text", Read(fx + "/a/top.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowExtract, ANewFolderInAnArchiveViewTakesTheWholeArchiveAndProposesTheItemsName)
{
    ExtractWindow window(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"top.txt"}));
    QStringList seen;
    AnswerDialogs(seen, 1);
    window.ExtractToNewFolder(QStringList());
    EXPECT_EQ(QStringList{"new folder top"}, seen);
    EXPECT_EQ(QStringList{"a.zip -> " + fx + "/top"}, Describe(window.launches));

    // An existing folder of that name is asked about: Cancel ends the
    // command, the other answer extracts into it.
    ASSERT_TRUE(QDir().mkpath(fx + "/top"));
    for (const QString& answer : {QString("Cancel"), QString("Yes")}) {
        SCOPED_TRACE(answer.toStdString());
        window.launches.clear();
        seen.clear();
        AnswerDialogs(seen, 2, answer);
        window.ExtractToNewFolder(QStringList());
        EXPECT_EQ((QStringList{"new folder top", "exists"}), seen);
        EXPECT_EQ(answer == "Cancel" ? QStringList() : QStringList{"a.zip -> " + fx + "/top"},
                  Describe(window.launches));
    }
}

TEST_F(MainWindowExtract, ExtractByNameToAStandardFolderNeedsAFolderAsTheActionsData)
{
    ExtractWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"y.zip"}));
    QAction* action = Action(window, "actionExtractToNameInStdf");
    action->setData(QVariant());
    window.ExtractByNameToStandartFolder();
    EXPECT_TRUE(window.launches.isEmpty());
    action->setData(out);
    window.ExtractByNameToStandartFolder();
    EXPECT_EQ(QStringList{"y.zip -> " + out + "/y"}, Describe(window.launches));
}

TEST_F(MainWindowExtract, ADragExtractsTheSelectedItemsOnceAndGivesTheirUrls)
{
    ExtractWindow window(fx + "/a.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"docs", "top.txt"}));
    const QString drag = m_tmp.path() + "/drag";
    const QString again = m_tmp.path() + "/again";
    ASSERT_TRUE(QDir().mkpath(drag));
    ASSERT_TRUE(QDir().mkpath(again));

    // A second request from inside the running extraction's loop gets the
    // URLs and extracts nothing. Posted before the first call starts, it is
    // handled first by that call's loop, before any news of the worker.
    QList<QUrl> inner;
    QMetaObject::invokeMethod(
        &window, [&] { inner = window.ExtractSelectedByDrag(again, false); }, Qt::QueuedConnection);
    const QList<QUrl> urls = window.ExtractSelectedByDrag(drag, false);
    EXPECT_EQ((QList<QUrl>{QUrl::fromLocalFile(drag + "/docs"), QUrl::fromLocalFile(drag + "/top.txt")}), urls);
    EXPECT_EQ((QList<QUrl>{QUrl::fromLocalFile(again + "/docs"), QUrl::fromLocalFile(again + "/top.txt")}), inner);
    EXPECT_EQ("top text", Read(drag + "/top.txt"));
    EXPECT_EQ("r", Read(drag + "/docs/readme.txt"));
    EXPECT_TRUE(FolderEntries(again).isEmpty());

    // Declining the replace question cancels: no URLs, nothing reported.
    const QString taken = m_tmp.path() + "/taken";
    TestFiles::Write(taken + "/top.txt", "mine");
    ASSERT_TRUE(Select(window, {"top.txt"}));
    EXPECT_TRUE(window.ExtractSelectedByDrag(taken, false).isEmpty());
    EXPECT_EQ("mine", Read(taken + "/top.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();

    // Once the first has ended, the next drag extracts again.
    ASSERT_TRUE(Select(window, {"top.txt"}));
    EXPECT_EQ(QList<QUrl>{QUrl::fromLocalFile(again + "/top.txt")}, window.ExtractSelectedByDrag(again, false));
    EXPECT_EQ("top text", Read(again + "/top.txt"));
}

TEST_F(MainWindowExtract, ADragWithAFailingEntryDropsTheRestWithoutWaitingForTheWindowThatNamesIt)
{
    const QString zip = fx + "/third-damaged.zip";
    ASSERT_TRUE(OneFailingEntry::StoredZip(zip, 3, OneFailingEntry::Name(3), true));
    ExtractWindow window(zip);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, OneFailingEntry::Names()));
    const QString drag = m_tmp.path() + "/drag";
    ASSERT_TRUE(QDir().mkpath(drag));

    // No question comes up: the drop target waits for the data, and only so
    // long. (Were one asked, it would be answered Ignore.) Were the drop to
    // wait for the finished window, only the far ceiling would close it and
    // let the drag go on.
    IgnoreFailingItems user;
    bool closedByCeiling = false;
    QTimer ceiling;
    ceiling.setSingleShot(true);
    QObject::connect(&ceiling, &QTimer::timeout, [&closedByCeiling] {
        if (auto* dialog = ShownProgressWindow()) {
            closedByCeiling = true;
            dialog->CloseMe();
        }
    });
    ceiling.start(CeilingMs(60000));

    const QList<QUrl> urls = window.ExtractSelectedByDrag(drag, false);
    ceiling.stop();
    EXPECT_FALSE(closedByCeiling) << "the drop waited for the finished window";
    EXPECT_TRUE(user.asked.isEmpty()) << user.asked.join("\n").toStdString();

    // What could be written is dropped; the entry that failed is not offered.
    QList<QUrl> expected;
    for (int i : {1, 2, 4, 5, 6}) {
        const QString path = drag + "/" + OneFailingEntry::Name(i);
        expected << QUrl::fromLocalFile(path);
        EXPECT_EQ(OneFailingEntry::Content(i), Read(path)) << path.toStdString();
    }
    EXPECT_EQ(expected, urls) << QUrl::toStringList(urls).join("\n").toStdString();
    EXPECT_FALSE(QFileInfo::exists(drag + "/" + OneFailingEntry::Name(3)));

    // The finished window is still there, naming the entry with its reason,
    // and goes with the user's Close.
    auto* dialog = ShownProgressWindow();
    ASSERT_NE(nullptr, dialog);
    ASSERT_NE(nullptr, dialog->LeftOutList());
    const QString account = dialog->LeftOutList()->toPlainText();
    EXPECT_EQ(1, account.count(OneFailingEntry::Name(3) + ":")) << account.toStdString();
    EXPECT_TRUE(account.contains("CRC")) << account.toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
    dialog->CloseMe();
}

// The user's extraction of the shown archive and a drag out of it use one
// reader. The drag, asked for its data while the extraction runs, waits its
// turn with the status line saying so; the extraction's question about the
// failing entry is the user's alone; the drag then drops what it wrote and
// asks nothing; each window names the failing entry once.
TEST_F(MainWindowExtract, ADragDuringAnExtractionOfTheSameArchiveWaitsItsTurnAndEachRunNamesTheFailingEntryOnce)
{
    const QString zip = fx + "/third-damaged.zip";
    const QString failing = OneFailingEntry::Name(3);
    ASSERT_TRUE(OneFailingEntry::StoredZip(zip, 3, failing, true));
    ExtractWindow window(zip);
    window.run = true;
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, OneFailingEntry::Names()));
    const QString drag = m_tmp.path() + "/drag";
    ASSERT_TRUE(QDir().mkpath(drag));

    // Whatever asks is answered Ignore; the status line is read as it is
    // asked.
    QStringList statusWhileAsked;
    QStringList asked;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<CZqMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        asked << box->ui.MiddleLabel->text();
        statusWhileAsked << window.statusBar()->currentMessage();
        ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
    });
    user.start(5);

    window.ExtractAll(out, QStringList(), false, false);
    const QList<QUrl> urls = window.ExtractSelectedByDrag(drag, false);
    user.stop();

    // One question, the extraction's, asked while the drag waited.
    ASSERT_EQ(1, asked.size()) << qPrintable(asked.join("\n"));
    EXPECT_TRUE(asked.first().contains(failing)) << qPrintable(asked.first());
    EXPECT_EQ(QStringList{ZqARC::EngineWaitText()}, statusWhileAsked);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << qPrintable(window.statusBar()->currentMessage());

    QList<QUrl> expected;
    for (int i : {1, 2, 4, 5, 6}) {
        expected << QUrl::fromLocalFile(drag + "/" + OneFailingEntry::Name(i));
        EXPECT_EQ(OneFailingEntry::Content(i), Read(drag + "/" + OneFailingEntry::Name(i))) << i;
        EXPECT_EQ(OneFailingEntry::Content(i), Read(out + "/" + OneFailingEntry::Name(i))) << i;
    }
    EXPECT_EQ(expected, urls) << qPrintable(QUrl::toStringList(urls).join("\n"));
    EXPECT_FALSE(QFileInfo::exists(out + "/" + failing));

    // Both windows stay, each naming the entry once as its one error.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        ++windows;
        ASSERT_NE(nullptr, dialog->LeftOutList());
        const QString account = dialog->LeftOutList()->toPlainText();
        EXPECT_EQ(1, account.count(failing + ":")) << qPrintable(account);
        EXPECT_TRUE(dialog->ui.lblAction->text().contains("1 error")) << qPrintable(dialog->ui.lblAction->text());
    }
    EXPECT_EQ(2, windows);
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(widget))
            if (dialog->isVisible())
                dialog->CloseMe();
    EXPECT_TRUE(WaitFor([] { return NoProgressWindow(); }));
}

void OpenPane(ZqARC& window);

// While an extraction of the shown archive waits at its question, the
// Test of that archive is refused and the preview of one of its files is
// not made, each saying why; nothing waits for the question.
TEST_F(MainWindowExtract, TestAndPreviewOfAnArchiveInUseSayItIsInUse)
{
    const QString zip = fx + "/third-damaged.zip";
    ASSERT_TRUE(OneFailingEntry::StoredZip(zip, 3, OneFailingEntry::Name(3), true));
    ExtractWindow window(zip);
    window.run = true;
    OpenPane(window);
    ASSERT_TRUE(WaitIdle(window));

    QString statusAfterTest;
    QString paneText;
    bool testShown = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<CZqMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        QMetaObject::invokeMethod(&window, "OnTest", Qt::DirectConnection);
        testShown = QApplication::activeModalWidget() != box;
        statusAfterTest = window.statusBar()->currentMessage();
        MakeCurrent(window, OneFailingEntry::Name(1));
        auto* card = window.findChild<QLabel*>("labelPreviewOutArcText");
        PumpUntil([&] { return card && card->text() == ZqARC::BusyArchiveText(); }, CeilingMs(10000));
        paneText = card ? card->text() : QString();
        ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
    });
    user.start(5);
    window.ExtractAll(out, QStringList(), false, false);
    // The extraction's window stays at its end, naming the entry.
    ASSERT_TRUE(WaitFor([] {
        auto* dialog = ShownProgressWindow();
        return dialog && dialog->ui.btnAbort->text() == QStringLiteral("Close");
    }));
    user.stop();

    EXPECT_FALSE(testShown);
    EXPECT_EQ(ZqARC::BusyArchiveText(), statusAfterTest);
    EXPECT_EQ(ZqARC::BusyArchiveText(), paneText);
    EXPECT_EQ(OneFailingEntry::Content(6), Read(out + "/f6"));
    if (auto* dialog = ShownProgressWindow())
        dialog->CloseMe();
    EXPECT_TRUE(WaitFor([] { return NoProgressWindow(); }));
}

// A preview of a large item still runs (held at its first progress report,
// so it cannot end by itself) when the user drags rows of the same archive
// out, extracts it, moves to another row or opens a folder of it: the
// window stays his while the
// preview runs, and what he does stops the preview instead of waiting behind
// it; the stopped preview names no failure and counts none, every file
// arrives, and the row is previewed again when chosen again.
TEST_F(MainWindowExtract, WhatTheUserDoesWhileAPreviewOfTheArchiveRunsStopsThePreview)
{
    const QStringList names{"big.bin", "f1", "f2"};
    const QList<QByteArray> contents{QByteArray(32 << 20, 'z'), "first", "second"};
    enum Kind
    {
        Drag,
        Extraction,
        AnotherRow,
        Folder
    };
    struct Case
    {
        const char* name;
        Kind kind;
    };
    for (const Case& c : {Case{"a drag", Drag}, Case{"an extraction", Extraction}, Case{"another row", AnotherRow},
                          Case{"a folder opened", Folder}}) {
        SCOPED_TRACE(c.name);
        const QString zip = fx + "/big-first.zip";
        ASSERT_TRUE(CZipFixtureWriter::Write(zip, {CZipFixtureWriter::Entry("big.bin", contents[0]),
                                                   CZipFixtureWriter::Entry("f1", contents[1]),
                                                   CZipFixtureWriter::Entry("f2", contents[2]),
                                                   CZipFixtureWriter::Entry("docs/"),
                                                   CZipFixtureWriter::Entry("docs/r.txt", "r")}));
        const QString target = m_tmp.path() + "/" + QString::number(c.kind);
        ASSERT_TRUE(QDir().mkpath(target));
        ExtractWindow window(zip);
        window.run = true;
        OpenPane(window);
        ASSERT_TRUE(WaitIdle(window));
        QApplication::setActiveWindow(&window);
        const QSharedPointer<IUnarc> reader = window.WalkerMan().GetCurrentWalker()->GetUnarc();
        ASSERT_TRUE(reader);
        IBaseProgressEmiter* emiter = reader->m_Emiter.data();
        // The preview's extraction is paused at its next check the moment it
        // has started: the entry is large enough to be caught running.
        MakeCurrent(window, "big.bin");
        QTimer tick;
        tick.start(20);
        QElapsedTimer clock;
        clock.start();
        while (!CProgressDlgManager::EngineInUse(reader.data()) && clock.elapsed() < CeilingMs(20000))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        emiter->SetState(CBreaker::BREAKER_PAUSED);
        tick.stop();
        ASSERT_TRUE(CProgressDlgManager::EngineInUse(reader.data()));
        EXPECT_TRUE(window.isEnabled()) << "the preview took the window from the user";

        // Work that waited behind the held preview would wait for ever: a
        // far ceiling lets the preview go on, and the test fails.
        bool waitedForPreview = false;
        QTimer ceiling;
        ceiling.setSingleShot(true);
        QObject::connect(&ceiling, &QTimer::timeout, [&] {
            waitedForPreview = true;
            emiter->SetState(CBreaker::BREAKER_RUN);
        });
        ceiling.start(CeilingMs(20000));
        QStringList status;
        QObject::connect(window.statusBar(), &QStatusBar::messageChanged, &window, [&status](const QString& text) {
            if (!text.isEmpty())
                status << text;
        });

        QList<QUrl> urls;
        if (c.kind == Folder) {
            EXPECT_NE(Walk::kUnchanged, window.StartSetNewItem(zip + "/docs", QStringList()));
            EXPECT_TRUE(WaitFor([&] {
                return !window.IsBusy() && window.WalkerMan().GetCurrentPath().FullPath() == zip + "/docs";
            })) << window.WalkerMan().GetCurrentPath().FullPath().toStdString();
        } else if (c.kind == AnotherRow) {
            MakeCurrent(window, "f1");
            EXPECT_TRUE(WaitFor([&] {
                return !window.IsBusy()
                    && QFileInfo(window.PreviewMan()->getCurrentPreviewInfo().targetPath).fileName() == "f1";
            }));
        } else {
            ASSERT_TRUE(Select(window, names));
            if (c.kind == Drag)
                urls = window.ExtractSelectedByDrag(target, false);
            else
                window.ExtractAll(target, QStringList(), false, false);
            EXPECT_TRUE(WaitFor([&] { return NoProgressWindow() && !window.IsBusy(); }, 40000));
        }
        ceiling.stop();

        EXPECT_FALSE(waitedForPreview) << "the user waited for the preview";
        EXPECT_FALSE(status.contains(ZqARC::EngineWaitText())) << qPrintable(status.join("\n"));
        EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
        if (c.kind == Folder)
            continue;
        if (c.kind != AnotherRow) {
            QList<QUrl> expected;
            for (int i = 0; i < names.size(); ++i) {
                expected << QUrl::fromLocalFile(target + "/" + names[i]);
                EXPECT_EQ(contents[i], Read(target + "/" + names[i])) << qPrintable(names[i]);
            }
            if (c.kind == Drag) {
                EXPECT_EQ(expected, urls) << qPrintable(QUrl::toStringList(urls).join("\n"));
            }
            // The stopped preview: the item's card, no file shown, no failure.
            EXPECT_TRUE(window.PreviewMan()->getCurrentPreviewInfo().targetPath.isEmpty())
                << qPrintable(window.PreviewMan()->getCurrentPreviewInfo().targetPath);
            auto* card = window.findChild<QLabel*>("labelPreviewOutArcText");
            ASSERT_NE(nullptr, card);
            EXPECT_TRUE(card->isHidden() || card->text().isEmpty()) << qPrintable(card->text());
            MakeCurrent(window, "f1");
            ASSERT_TRUE(WaitIdle(window));
        }

        // Chosen again, the row is previewed.
        MakeCurrent(window, "big.bin");
        EXPECT_TRUE(WaitFor([&] {
            return !window.IsBusy()
                && QFileInfo(window.PreviewMan()->getCurrentPreviewInfo().targetPath).fileName() == "big.bin";
        }));
    }
}

TEST_F(MainWindowExtract, ADragInAFolderViewGivesThePathsAndExtractsNothing)
{
    ExtractWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"notes.txt", "y.zip"}));
    const QList<QUrl> urls = window.ExtractSelectedByDrag(out, false);
    EXPECT_EQ((QList<QUrl>{QUrl::fromLocalFile(fx + "/notes.txt"), QUrl::fromLocalFile(fx + "/y.zip")}), urls);
    EXPECT_TRUE(FolderEntries(out).isEmpty());
}

void OpenPane(ZqARC& window)
{
    ASSERT_TRUE(WaitIdle(window));
    auto* splitter = window.findChild<QSplitter*>("previewSplitter");
    ASSERT_NE(nullptr, splitter);
    if (splitter->sizes().last() < 1) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "OnShowPreview", Qt::DirectConnection));
    }
    ASSERT_GT(splitter->sizes().last(), 0);
}

TEST_F(MainWindowExtract, ThePreviewsExtractButtonsExtractTheShownItemOrArchive)
{
    {
        SCOPED_TRACE("an item of the shown archive");
        ExtractWindow window(fx + "/a.zip");
        window.run = true;
        OpenPane(window);
        MakeCurrent(window, "top.txt");
        auto* text = window.findChild<QTextEdit*>("editPreviewText");
        ASSERT_TRUE(WaitFor([&] { return text->toPlainText() == "top text"; }));
        ASSERT_TRUE(WaitIdle(window));
        window.findChild<QPushButton*>("btnExtractPreviewText")->click();
        EXPECT_TRUE(WaitFor([&] { return Read(fx + "/top.txt") == "top text" && NoProgressWindow(); }));
        EXPECT_FALSE(QFileInfo::exists(fx + "/docs"));
    }
    {
        SCOPED_TRACE("an archive on disk");
        ExtractWindow window(fx);
        OpenPane(window);
        MakeCurrent(window, "y.zip");
        auto* extract = window.findChild<QPushButton*>("btnPreviewExtract");
        ASSERT_TRUE(WaitFor([&] {
            return !extract->isHidden() && window.PreviewMan()->getCurrentPreviewInfo().targetPath == fx + "/y.zip";
        }));
        extract->click();
        EXPECT_EQ(QStringList{"y.zip -> " + fx}, Describe(window.launches));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
} // namespace
