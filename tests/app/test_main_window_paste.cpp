// Pastes and drops into the archive a main window shows, pastes out of
// archives, and the drop menu's archive entries, on real windows over
// temporary folders and archives from our own writers and 7z. The
// clipboard between two real windows of two programs runs under xvfb-run
// (the PasteInside cases, which skip when run on their own).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMutex>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopedPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <QTest>

#include "app/DropMenu.h"
#include "app/FileOperation.h"
#include "browsing/BaseWalker.h"
#include "engine/Unarc.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/OneFailingEntry.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"
#include "web/HttpSenderManager.h"

#include "MainWindowKit.h"
#include "ModalScript.h"
#include "support/TestTimeouts.h"
#include "support/XvfbSession.h"

using namespace mainwindow;

namespace
{
// A window whose drop menu is answered by the test and whose extract
// commands (another concern's) are recorded.
class PasteWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::acwCallbackDropEvent;
    using ZqARC::CopyCurrentItem;
    using ZqARC::CutCurrentItem;
    using ZqARC::PasteChosenItems;

    int choice = -1; // the drop menu entry chosen (a SmartModeAction)
    QStringList calls;

protected:
    QAction* RunMenu(QMenu& menu, const QPoint&) override
    {
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->data().toInt() == choice)
                return action;
        return nullptr;
    }
    void ExtractAll(const QString& destination, const QStringList& items, bool showOpenAction, bool autoClose) override
    {
        calls << QStringLiteral("ExtractAll(%1|%2|%3|%4)")
                     .arg(destination, items.join(","))
                     .arg(showOpenAction)
                     .arg(autoClose);
    }
    void ExtractByName(const QString& destination, const QStringList& items) override
    {
        calls << QStringLiteral("ExtractByName(%1|%2)").arg(destination, items.join(","));
    }
    void ExtractToNewFolder(const QStringList& items) override
    {
        calls << QStringLiteral("ExtractToNewFolder(%1)").arg(items.join(","));
    }
};

void Drop(PasteWindow& window, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(Qt::CopyAction);
    window.acwCallbackDropEvent(&event);
}

// Usage requests handed to the sender while alive.
class SentRequests
{
public:
    SentRequests()
    {
        CZqArcSettings& settings = CZqArcSettings::instance();
        settings.SetUserValue(QStringLiteral("MakerEndpointHost"), QStringLiteral("127.0.0.1:9"));
        settings.SetUserValue(QStringLiteral("agreetoimprove"), true);
        m_old = CHttpSenderManager::SetRequestHook([this](const QString& url) {
            QMutexLocker lock(&m_mutex);
            m_sent << url;
        });
    }
    ~SentRequests()
    {
        CHttpSenderManager::SetRequestHook(m_old);
        CZqArcSettings& settings = CZqArcSettings::instance();
        settings.SetUserValue(QStringLiteral("agreetoimprove"), false);
        settings.SetUserValue(QStringLiteral("MakerEndpointHost"), QString());
    }
    QStringList Sent()
    {
        QMutexLocker lock(&m_mutex);
        return m_sent;
    }

private:
    QMutex m_mutex;
    QStringList m_sent;
    CHttpSenderManager::RequestHook m_old;
};

class MainWindowPaste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path();
        ASSERT_TRUE(WriteCopyPasteFixture(
            fx, {CZipFixtureWriter::Entry("in/p.txt", "p"), CZipFixtureWriter::Entry("in/q.txt", "q")}));
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        for (const QString& folder : ZqTempFoldersMadeHere())
            QDir(folder).removeRecursively();
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

TEST_F(MainWindowPaste, InsideOneZipTheSameFolderDoesNothingAndAnotherFolderGetsTheItems)
{
    const QByteArray before = TestFiles::Read(fx + "/items.zip");
    PasteWindow window(fx + "/items.zip/in");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"p.txt"}));
    window.CopyCurrentItem();
    ASSERT_NE(nullptr, window.FileOperation());

    ModalScript none;
    const int scratchBefore = ZqTempFoldersMadeHere().size();
    window.PasteChosenItems();
    // Nothing is started: no scratch folder, no question, the same bytes.
    EXPECT_EQ(scratchBefore, ZqTempFoldersMadeHere().size());
    EXPECT_EQ(before, TestFiles::Read(fx + "/items.zip"));

    ASSERT_TRUE(window.StartSetNewItem(fx + "/items.zip") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_EQ(fx + "/items.zip", Location(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/items.zip").contains("p.txt"); }));
    ASSERT_TRUE(WaitIdle(window));
    const QMap<QString, QByteArray> contents = RebuildKit::Contents("zip", fx + "/items.zip");
    EXPECT_EQ((QStringList{"in", "in/p.txt", "in/q.txt", "p.txt"}), contents.keys());
    EXPECT_EQ("p", contents.value("p.txt"));
    EXPECT_TRUE(none.seen.isEmpty()) << none.seen.join(",").toStdString();
    EXPECT_EQ(QStringList{"items.zip"}, RebuildKit::Names(fx).filter("items"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// What a paste into a ZIP on show or a drop into a Zq archive on show adds
// is selected once the archive has been read again, not the "." row.
TEST_F(MainWindowPaste, ItemsPastedOrDroppedIntoTheArchiveShownAreSelected)
{
    TestFiles::Write(fx + "/src/z.txt", "zulu");
    TestFiles::Write(fx + "/src/y.txt", "yankee");
    ASSERT_EQ(0, RebuildKit::MakeZq(fx + "/d.zq", {fx + "/a"}));
    ModalScript none;
    {
        PasteWindow window(fx + "/a");
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(Select(window, {"one.txt", "two.txt"}));
        window.CopyCurrentItem();
        ASSERT_TRUE(window.StartSetNewItem(fx + "/items.zip/in") >= 0);
        ASSERT_TRUE(WaitIdle(window));
        window.PasteChosenItems();
        ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/items.zip").contains("in/two.txt"); }));
        EXPECT_TRUE(WaitFor([&] { return SelectedNames(window) == QStringList{"one.txt", "two.txt"}; }))
            << qPrintable(SelectedNames(window).join(','));
        EXPECT_EQ(fx + "/items.zip/in", Location(window));
    }
    {
        PasteWindow window(fx + "/d.zq/a");
        ASSERT_TRUE(WaitIdle(window));
        Drop(window, {fx + "/src/y.txt", fx + "/src/z.txt"});
        ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zq", fx + "/d.zq").contains("a/z.txt"); }));
        EXPECT_TRUE(WaitFor([&] { return SelectedNames(window) == QStringList{"y.txt", "z.txt"}; }))
            << qPrintable(SelectedNames(window).join(','));
    }
    EXPECT_TRUE(none.seen.isEmpty()) << none.seen.join(",").toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Files from disk pasted into a 7z archive: the archive cannot be written,
// so after the question a ZIP archive beside it gets its items and the new
// files; the 7z archive stays as it was.
TEST_F(MainWindowPaste, FilesPastedIntoA7zArchiveGoIntoAConvertedZipBesideIt)
{
    ASSERT_EQ(0, ZipTestKit::RunTool("7z", {"a", "-bd", "-t7z", fx + "/c/x.7z", "one.txt"}, fx + "/a").exitCode);
    const QByteArray before = TestFiles::Read(fx + "/c/x.7z");
    PasteWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"two.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(fx + "/c/x.7z") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());

    ModalScript script({[](QWidget* w) {
        auto* dialog = qobject_cast<CAskRepackDlg*>(w);
        ASSERT_NE(nullptr, dialog);
        dialog->ui.asZipButton->click();
    }});
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/c/x.zip").contains("two.txt"); }));
    EXPECT_EQ(QStringList{"CAskRepackDlg"}, script.seen);
    EXPECT_EQ((QStringList{"one.txt", "two.txt"}), RebuildKit::Contents("zip", fx + "/c/x.zip").keys());
    EXPECT_EQ(before, TestFiles::Read(fx + "/c/x.7z"));
    // A copy stays on disk and pastes again.
    EXPECT_TRUE(QFileInfo::exists(fx + "/a/two.txt"));
    ASSERT_NE(nullptr, window.FileOperation());
}

TEST_F(MainWindowPaste, FilesDroppedOnAnArchiveViewGoIntoTheFolderShown)
{
    TestFiles::Write(fx + "/src/z.txt", "zulu");
    ASSERT_EQ(0, RebuildKit::MakeZq(fx + "/d.zq", {fx + "/a"}));
    PasteWindow window(fx + "/d.zq/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ModalScript none;
    Drop(window, {fx + "/src/z.txt"});
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zq", fx + "/d.zq").contains("a/z.txt"); }));
    EXPECT_EQ((QStringList{"a", "a/one.txt", "a/two.txt", "a/z.txt"}), RebuildKit::Contents("zq", fx + "/d.zq").keys());
    EXPECT_TRUE(none.seen.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fx + "/src/z.txt")) << "a drop from another program copies";
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A file pasted into a Zq archive one entry of which is damaged: "Ignore
// all" at that entry's question does not write the archive anew without
// it. The archive stays byte for byte and the window says it is damaged,
// naming it.
TEST_F(MainWindowPaste, PastingIntoADamagedZqArchiveLeavesItAsItWas)
{
    ASSERT_TRUE(RebuildKit::MakeDamagedZq(fx + "/d.zq", fx + "/r"));
    const QByteArray before = TestFiles::Read(fx + "/d.zq");
    PasteWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"two.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(fx + "/d.zq") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());

    ModalScript script({[](QWidget* box) { ModalDriver::ClickButton(box, QStringLiteral("Ignore all")); }});
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return !kit.errors.isEmpty(); })) << script.seen.join(",").toStdString();
    EXPECT_EQ(QStringList{"CZqMessageBox"}, script.seen);
    EXPECT_EQ(before, TestFiles::Read(fx + "/d.zq"));
    ASSERT_EQ(kit.errors.size(), 1) << kit.ErrorTitles().join("\n").toStdString();
    EXPECT_TRUE(kit.errors.first().text.startsWith("Archive is damaged or broken. \"" + fx + "/d.zq\""))
        << kit.errors.first().text.toStdString();
}

// An archive inside another one is shown from a temporary copy: nothing
// goes into it, by paste or by drop.
TEST_F(MainWindowPaste, NothingGoesIntoANestedArchive)
{
    const QByteArray inner =
        CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"), CZipFixtureWriter::Entry("x/f.txt", "f")});
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/outer.zip", {CZipFixtureWriter::Entry("inner.zip", inner)}));
    const QByteArray before = TestFiles::Read(fx + "/outer.zip");
    PasteWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(fx + "/outer.zip/inner.zip/x") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());

    const QSharedPointer<CBaseWalker>& walker = window.WalkerMan().GetCurrentWalker();
    ASSERT_TRUE(walker && walker->GetUnarc());
    const QString copy = walker->GetUnarc()->m_ArcPath; // the temporary copy shown
    const QByteArray copyBefore = TestFiles::Read(copy);
    ASSERT_FALSE(copyBefore.isEmpty());

    ModalScript none;
    window.PasteChosenItems();
    Drop(window, {fx + "/a/two.txt"});
    // Nothing may start; a started write would be done by then.
    QTest::qWait(500);
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ(copyBefore, TestFiles::Read(copy));
    EXPECT_TRUE(none.seen.isEmpty());
    EXPECT_EQ(before, TestFiles::Read(fx + "/outer.zip"));
    EXPECT_EQ((QStringList{"f.txt"}), RowNames(window).filter(".txt"));
}

// The password travels with the copy: pasting out of an encrypted archive
// asks for nothing; the extraction's usage request goes first.
TEST_F(MainWindowPaste, CopyingOutOfAnEncryptedZqAsksNoPassword)
{
    ASSERT_EQ(0, RebuildKit::MakeZq(fx + "/enc.tar.zq", {fx + "/a/one.txt"}, 0, "right"));
    SentRequests requests;
    PasteWindow window(fx);
    ASSERT_TRUE(WaitIdle(window));
    window.StartSetNewItem(fx + "/enc.tar.zq", QStringList(), "right");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(window));

    ModalScript none;
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(fx + "/b/one.txt") && NoProgressWindow(); }))
        << ProgressWindowsLeft().toStdString();
    EXPECT_EQ("one", TestFiles::Read(fx + "/b/one.txt"));
    EXPECT_TRUE(none.seen.isEmpty());
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_FALSE(requests.Sent().filter("/builtin/stats/extract/null/null/tar.zq").isEmpty())
        << requests.Sent().join("\n").toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A paste whose source archive has gone since the copy says so, into a
// folder and into another archive alike.
TEST_F(MainWindowPaste, APasteFromAnArchiveThatIsGoneIsReported)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/target.zip", {CZipFixtureWriter::Entry("t.txt", "t")}));
    for (const QString& destination : {fx + "/b", fx + "/target.zip"}) {
        SCOPED_TRACE(destination.toStdString());
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/items.zip", {CZipFixtureWriter::Entry("in/"),
                                                                 CZipFixtureWriter::Entry("in/p.txt", "p")}));
        PasteWindow window(fx + "/items.zip/in");
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(Select(window, {"p.txt"}));
        window.CopyCurrentItem();
        ASSERT_TRUE(window.StartSetNewItem(destination) >= 0);
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_TRUE(QFile::remove(fx + "/items.zip"));

        QString title, text;
        ModalScript script({[&](QWidget* dialog) {
            if (auto* box = qobject_cast<CZqMessageBox*>(dialog)) {
                title = box->ui.TopLabel->text();
                text = box->ui.MiddleLabel->text();
            }
            static_cast<QDialog*>(dialog)->reject();
        }});
        window.PasteChosenItems();
        ASSERT_TRUE(WaitFor([&] { return !script.seen.isEmpty() && !window.IsBusy(); }));
        EXPECT_EQ(QStringList{"CZqMessageBox"}, script.seen);
        EXPECT_EQ("Error", title);
        EXPECT_TRUE(text.contains("cannot be opened")) << text.toStdString();
        EXPECT_TRUE(text.contains(fx + "/items.zip")) << text.toStdString();
    }
    EXPECT_TRUE(TestFiles::Tree(fx + "/b").isEmpty());
    EXPECT_EQ((QMap<QString, QByteArray>{{"t.txt", "t"}}), RebuildKit::Contents("zip", fx + "/target.zip"));
}

// Another window going elsewhere moves the stored last location, never
// where this window pastes.
TEST_F(MainWindowPaste, APasteLandsInItsOwnWindowWhateverAnotherOneShows)
{
    PasteWindow first(fx + "/a");
    ASSERT_TRUE(WaitIdle(first));
    ASSERT_TRUE(Select(first, {"one.txt"}));
    first.CopyCurrentItem();
    ASSERT_TRUE(first.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(first));
    PasteWindow second(fx + "/c");
    ASSERT_TRUE(WaitIdle(second));
    ASSERT_EQ(fx + "/c", second.GetLastLocation());
    first.PasteChosenItems();
    // The file is there as soon as the copy makes it: the test ends with
    // the work, not while it still writes into the folders it clears.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(fx + "/b/one.txt") && NoProgressWindow(); }))
        << ProgressWindowsLeft().toStdString();
    EXPECT_TRUE(QDir(fx + "/c").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// What a paste puts into the folder on show is selected there, as an
// addition to an archive is.
TEST_F(MainWindowPaste, APastedItemIsSelected)
{
    PasteWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(fx + "/b/one.txt") && NoProgressWindow(); }))
        << ProgressWindowsLeft().toStdString();
    EXPECT_TRUE(WaitFor([&] { return SelectedNames(window) == QStringList{"one.txt"}; }))
        << qPrintable(SelectedNames(window).join(','));
}

// A cut made while an earlier paste still runs is the user's newest
// choice: the end of that paste leaves it stored for its own paste.
TEST_F(MainWindowPaste, ACutMadeWhileAPasteRunsOutlivesThatPaste)
{
    PasteWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    // The paste's end reaches the window only after the cut below.
    window.PasteChosenItems();
    ASSERT_TRUE(Select(window, {"two.txt"}));
    window.CutCurrentItem();
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Names(fx + "/a").size() == 3 && NoProgressWindow(); }))
        << RebuildKit::Names(fx + "/a").join(",").toStdString() << " " << ProgressWindowsLeft().toStdString();
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(FILE_COMMAND_CUT, window.FileOperation()->m_command);
    EXPECT_EQ(QStringList{fx + "/a/two.txt"}, window.FileOperation()->m_items);
    EXPECT_TRUE(Action(window, "actionPaste")->isEnabled());

    ASSERT_TRUE(window.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] {
        return QFileInfo::exists(fx + "/b/two.txt") && !QFileInfo::exists(fx + "/a/two.txt") && NoProgressWindow();
    })) << ProgressWindowsLeft().toStdString();
    EXPECT_EQ(nullptr, window.FileOperation());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A window that goes while its paste runs, closed first or not: the work
// ends as it would have, and its progress window goes with it rather than
// waiting for the window that would have deleted it.
TEST_F(MainWindowPaste, APasteOutlivingItsWindowLeavesNoProgressWindow)
{
    ASSERT_TRUE(WaitFor(NoProgressWindow)) << ProgressWindowsLeft().toStdString();
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "closed, then destroyed" : "destroyed");
        const QString target = fx + (closeFirst ? "/c" : "/b");
        QScopedPointer<PasteWindow> window(new PasteWindow(fx + "/a"));
        ASSERT_TRUE(WaitIdle(*window));
        ASSERT_TRUE(Select(*window, {"one.txt"}));
        window->CopyCurrentItem();
        ASSERT_TRUE(window->StartSetNewItem(target) >= 0);
        ASSERT_TRUE(WaitIdle(*window));
        window->PasteChosenItems();
        // No event runs in between: the work cannot have been announced.
        if (closeFirst)
            window->close();
        window.reset();
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(target + "/one.txt") && NoProgressWindow(); }))
            << ProgressWindowsLeft().toStdString();
        EXPECT_EQ("one", TestFiles::Read(target + "/one.txt"));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Entries pasted from an archive one of which is damaged: the others are
// in the folder once the work has ended, while the window still names the
// damaged one with its reason and waits for the user's Close.
TEST_F(MainWindowPaste, APasteFromADamagedArchiveWritesTheRestBeforeTheWindowIsClosed)
{
    const QString zip = fx + "/third-damaged.zip";
    ASSERT_TRUE(OneFailingEntry::StoredZip(zip, 3, OneFailingEntry::Name(3), true));
    const QString target = fx + "/pasted";
    ASSERT_TRUE(QDir().mkpath(target));
    PasteWindow window(zip);
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, OneFailingEntry::Names()));
    window.CopyCurrentItem();
    ASSERT_TRUE(window.StartSetNewItem(target) >= 0);
    ASSERT_TRUE(WaitIdle(window));

    IgnoreFailingItems user;
    window.PasteChosenItems();
    const auto account = [] {
        const auto* dialog = ShownProgressWindow();
        const QPlainTextEdit* list = dialog ? dialog->LeftOutList() : nullptr;
        return list && !list->isHidden() ? list->toPlainText() : QString();
    };
    ASSERT_TRUE(WaitFor([&] { return !account().isEmpty(); }));
    EXPECT_EQ(1, user.asked.size()) << user.asked.join("\n").toStdString();
    for (int i : {1, 2, 4, 5, 6})
        EXPECT_EQ(OneFailingEntry::Content(i), TestFiles::Read(target + "/" + OneFailingEntry::Name(i))) << i;
    EXPECT_FALSE(QFileInfo::exists(target + "/" + OneFailingEntry::Name(3)));
    EXPECT_TRUE(account().contains(OneFailingEntry::Name(3) + ":")) << account().toStdString();
    EXPECT_TRUE(account().contains("CRC")) << account().toStdString();

    ShownProgressWindow()->CloseMe();
    EXPECT_TRUE(WaitFor(NoProgressWindow)) << ProgressWindowsLeft().toStdString();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A window opened after files were put on the clipboard, by another
// program or by another window of this one, can paste them at once: Paste
// is enabled and Ctrl+V copies them into the window's folder.
TEST_F(MainWindowPaste, AWindowOpenedAfterACopyPastesTheClipboardsFiles)
{
    struct Case
    {
        const char* what;
        std::function<void()> copy;
        QString file;
    };
    QScopedPointer<PasteWindow> first;
    const QList<Case> cases{
        {"another program",
         [&] {
             auto* data = new QMimeData;
             data->setUrls({QUrl::fromLocalFile(fx + "/a/one.txt")});
             QApplication::clipboard()->setMimeData(data);
         },
         "one.txt"},
        {"another window",
         [&] {
             first.reset(new PasteWindow(fx + "/a"));
             ASSERT_TRUE(WaitIdle(*first));
             ASSERT_TRUE(Select(*first, {"two.txt"}));
             first->CopyCurrentItem();
         },
         "two.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.copy();
        ASSERT_FALSE(HasFatalFailure());
        PasteWindow window(fx + "/c");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(WaitIdle(window));
        List(window)->setFocus(Qt::OtherFocusReason);
        ASSERT_NE(nullptr, window.FileOperation());
        EXPECT_EQ(FILE_COMMAND_COPY, window.FileOperation()->m_command);
        EXPECT_TRUE(Action(window, "actionPaste")->isEnabled());
        QTest::keyClick(List(window), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(fx + "/c/" + c.file) && NoProgressWindow(); }))
            << ProgressWindowsLeft().toStdString();
        EXPECT_TRUE(QFileInfo::exists(fx + "/a/" + c.file));
        ASSERT_TRUE(WaitIdle(window));
    }
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// The drop menu's archive entries: extraction goes to the extract
// commands, creation writes the archive in the window's folder and never
// replaces an existing one without asking.
TEST_F(MainWindowPaste, DropMenuArchiveEntries)
{
    PasteWindow window(fx + "/b");
    ASSERT_TRUE(WaitIdle(window));
    struct Row
    {
        int choice;
        QString call;
    };
    const QList<Row> rows = {
        {SmartExtractHere, "ExtractAll(" + fx + "/b|" + fx + "/items.zip|0|0)"},
        {SmartExtractToName, "ExtractByName(|" + fx + "/items.zip)"},
        {SmartExtractToNewFolder, "ExtractToNewFolder(" + fx + "/items.zip)"},
        {SmartCancel, ""},
    };
    for (const Row& row : rows) {
        window.calls.clear();
        window.choice = row.choice;
        Drop(window, {fx + "/items.zip"});
        EXPECT_EQ(row.call.isEmpty() ? QStringList() : QStringList{row.call}, window.calls) << row.choice;
    }

    window.choice = SmartCreateZip;
    Drop(window, {fx + "/a/one.txt", fx + "/a/two.txt"});
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/b/a.zip").size() == 2; }));
    EXPECT_EQ((QStringList{"one.txt", "two.txt"}), RebuildKit::Contents("zip", fx + "/b/a.zip").keys());
    window.choice = SmartCreateZq;
    Drop(window, {fx + "/a/one.txt", fx + "/a/two.txt"});
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zq", fx + "/b/a.zq").size() == 2; }));

    // Again: the existing archive is kept when the question is cancelled.
    const QByteArray zip = TestFiles::Read(fx + "/b/a.zip");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    window.choice = SmartCreateZip;
    Drop(window, {fx + "/a/one.txt", fx + "/a/two.txt"});
    EXPECT_EQ(0, ScriptedQuestions::Pending());
    EXPECT_EQ(zip, TestFiles::Read(fx + "/b/a.zip"));
    EXPECT_EQ((QStringList{"a.zip", "a.zq"}), RebuildKit::Names(fx + "/b"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// --- Two programs' windows on one real X clipboard -------------------------
// The outer test starts this program twice under xvfb-run: "main" and
// "other", each with a real window. They take turns through marker files
// in the shared folder:
// 0. main: its window is up.
// 1. other: copies src/one.txt; it owns the clipboard.
// 2. main: sees a foreign copy (it owns nothing), pastes it twice into
//    src (two copies), then cuts src/two.txt in its own window and owns
//    the clipboard.
// 3. other: sees main's cut as a copy, goes to B and pastes: a copy.
// 4. main: back in A, pastes the cut: moved; the clipboard is cleared and
//    a second paste moves nothing; other's window having moved on to B
//    changed nothing of where main pastes.
const char* const kPasteRoleVar = "ZQ_PASTE_ROLE";
const char* const kDirVar = "ZQ_PASTE_DIR";

QString Shared(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv(kDirVar)) + "/" + name;
}

// A half that fails leaves "abandoned": the other half then stops
// waiting for markers at once instead of running into its ceiling.
bool WaitMarker(const QString& name)
{
    WaitFor([&] { return QFileInfo::exists(Shared(name)) || QFileInfo::exists(Shared("abandoned")); }, 90000);
    return QFileInfo::exists(Shared(name));
}

void Mark(const QString& name)
{
    TestFiles::Write(Shared(name), "1");
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

const char* const kPasteSession = R"(
( ZQ_PASTE_ROLE=other "$ZQ_SELF" --gtest_filter=PasteInside.Other > "$ZQ_PASTE_DIR/other.out" 2>&1
  rc=$?; [ $rc -eq 0 ] || touch "$ZQ_PASTE_DIR/abandoned"; exit $rc ) &
other=$!
ZQ_PASTE_ROLE=main "$ZQ_SELF" --gtest_filter=PasteInside.Main > "$ZQ_PASTE_DIR/main.out" 2>&1
rc=$?
[ $rc -eq 0 ] || touch "$ZQ_PASTE_DIR/abandoned"
echo "main $rc" >> "$ZQ_PASTE_DIR/status"
wait $other
echo "other $?" >> "$ZQ_PASTE_DIR/status"
)";

TEST(PasteUnderX, CopyCutAndPasteBetweenTheWindowsOfTwoPrograms)
{
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("src/one.txt"), "one");
    TestFiles::Write(dir.filePath("src/two.txt"), "two");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("A")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("B")));
    TestFiles::Write(dir.filePath("session.sh"), kPasteSession);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDirVar, dir.path());
    env.insert("ZQ_SELF", QCoreApplication::applicationFilePath());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    UsePrivateRuntimeFolder(env, dir.filePath("run"));
    // A library the X platform loads and unloads again leaves an allocation
    // that no suppression can name; the window code's leaks are checked by
    // the offscreen cases of this program.
    QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ":") + "detect_leaks=0");
    XvfbSessionProcess session;
    session.setProcessEnvironment(env);
    // Windows shown by earlier tests move this process's current folder to
    // folders since removed; the programs of the session must not start in
    // one (the test framework aborts without a current folder).
    session.setWorkingDirectory(dir.path());
    session.setProcessChannelMode(QProcess::MergedChannels);
    ASSERT_TRUE(session.Start({"sh", dir.filePath("session.sh")}));
    ASSERT_TRUE(session.waitForFinished(CeilingMs(240000)));
    session.End();
    const std::string trace = session.readAll().toStdString() + "\n--- status:\n" +
                              TestFiles::Read(dir.filePath("status")).toStdString() + "\n--- main:\n" +
                              TestFiles::Read(dir.filePath("main.out")).toStdString() + "\n--- other:\n" +
                              TestFiles::Read(dir.filePath("other.out")).toStdString();
    EXPECT_EQ(0, session.exitCode()) << trace;
    EXPECT_EQ(QByteArray("main 0\nother 0\n"), TestFiles::Read(dir.filePath("status"))) << trace;
    EXPECT_EQ(QStringList{"two.txt"}, Listing(dir.filePath("A"))) << trace;
    EXPECT_EQ(QStringList{"two.txt"}, Listing(dir.filePath("B"))) << trace;
    const QStringList src = Listing(dir.filePath("src"));
    EXPECT_EQ(3, src.size()) << src.join(", ").toStdString() << trace;
    EXPECT_TRUE(src.contains("one.txt") && !src.contains("two.txt")) << trace;
}

TEST(PasteInside, Other)
{
    if (qgetenv(kPasteRoleVar) != "other")
        GTEST_SKIP() << "runs inside PasteUnderX's virtual display";
    ASSERT_TRUE(kSettingsIsolated);
    WindowKit kit;
    PasteWindow window(Shared("src"));
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    // Main's window must be there to see the clipboard change.
    ASSERT_TRUE(WaitMarker("0-ready"));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    ASSERT_TRUE(WaitFor([] { return QApplication::clipboard()->ownsClipboard(); }));
    EXPECT_TRUE(ZqARC::IsOwnClipboard());
    Mark("1-copied");

    ASSERT_TRUE(WaitMarker("2-cut"));
    // Main's cut arrives here as a copy: its program does the removing.
    ASSERT_TRUE(WaitFor([&] { return !ZqARC::IsOwnClipboard() && window.FileOperation() &&
                                     window.FileOperation()->m_items == QStringList{Shared("src/two.txt")}; }));
    EXPECT_EQ(FILE_COMMAND_COPY, window.FileOperation()->m_command);
    ASSERT_TRUE(window.StartSetNewItem(Shared("B")) >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([] { return QFileInfo::exists(Shared("B/two.txt")); }));
    EXPECT_TRUE(QFileInfo::exists(Shared("src/two.txt")));
    Mark("3-pasted");
    ASSERT_TRUE(WaitMarker("4-done"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST(PasteInside, Main)
{
    if (qgetenv(kPasteRoleVar) != "main")
        GTEST_SKIP() << "runs inside PasteUnderX's virtual display";
    ASSERT_TRUE(kSettingsIsolated);
    WindowKit kit;
    PasteWindow window(Shared("src"));
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    Mark("0-ready");
    ASSERT_TRUE(WaitMarker("1-copied"));
    ASSERT_TRUE(WaitFor([&] { return window.FileOperation() != nullptr; }));
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_FALSE(ZqARC::IsOwnClipboard());
    EXPECT_FALSE(window.FileOperation()->m_fromArchive);
    EXPECT_EQ(QStringList{Shared("src/one.txt")}, window.FileOperation()->m_items);
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([] { return Listing(Shared("src")).size() == 3; }));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([] { return Listing(Shared("src")).size() == 4; }))
        << Listing(Shared("src")).join(",").toStdString();

    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"two.txt"}));
    window.CutCurrentItem();
    ASSERT_TRUE(WaitFor([] { return QApplication::clipboard()->ownsClipboard(); }));
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(FILE_COMMAND_CUT, window.FileOperation()->m_command);
    Mark("2-cut");

    ASSERT_TRUE(WaitMarker("3-pasted"));
    ASSERT_TRUE(window.StartSetNewItem(Shared("A")) >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([] { return !QFileInfo::exists(Shared("src/two.txt")); }));
    ASSERT_TRUE(WaitFor([] { return QFileInfo::exists(Shared("A/two.txt")); }));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_FALSE(data && data->hasUrls());
    window.PasteChosenItems();
    QTest::qWait(200);
    EXPECT_EQ(QStringList{"two.txt"}, Listing(Shared("A")));
    Mark("4-done");
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
} // namespace
