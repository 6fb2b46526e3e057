// The main window's own menus, the drops it takes and its clipboard, on real
// windows over temporary folders and archives written by our own writers:
// the context menu's entries, the code-page relisting, which drops show the
// drop menu, copy, cut and paste between folders, and the keyboard poller's
// life with the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>

#include <atomic>

#include "app/ContextMenuTarget.h"
#include "dialogs/ClickableLabel.h"
#include "app/FileOperation.h"
#include "app/ZqDragMimeData.h"
#include "foundation/FileSystemTools.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"

using namespace mainwindow;

namespace
{
// A window whose menus are read instead of shown: each shown menu is
// described ("-" for a separator, else the action's object name, or
// "submenu <title>") and answered with the action `answer` picks.
class MenuWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;
    using ZqARC::acwCallbackDragMoveEvent;
    using ZqARC::acwCallbackDropEvent;
    using ZqARC::CopyCurrentItem;
    using ZqARC::CutCurrentItem;
    using ZqARC::OnCustomContextMenu;
    using ZqARC::OnZipEncodingCustomContextMenuRequested;
    using ZqARC::PasteChosenItems;

    QList<QStringList> shown;
    std::function<QAction*(QMenu&)> answer;

protected:
    QAction* RunMenu(QMenu& menu, const QPoint&) override
    {
        shown << Describe(menu);
        return answer ? answer(menu) : nullptr;
    }

public:
    static QStringList Describe(const QMenu& menu)
    {
        QStringList lines;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                lines << "-";
            else if (action->menu())
                lines << "submenu " + action->text();
            else
                lines << (action->objectName().isEmpty() ? action->text() : action->objectName());
        }
        return lines;
    }
};

// The action with this text anywhere in the menu or its submenus.
QAction* FindText(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = FindText(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

class MainWindowMenusAndDrops : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path() + "/fx";
        TestFiles::Write(fx + "/a/one.txt", "one");
        TestFiles::Write(fx + "/a/two.txt", "two");
        ASSERT_TRUE(QDir().mkpath(fx + "/b"));
        const QByteArray inner =
            CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x/"), CZipFixtureWriter::Entry("x/f.txt", "f")});
        ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/outer.zip", {CZipFixtureWriter::Entry("inner.zip", inner)}));
        QApplication::clipboard()->clear();
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

TEST_F(MainWindowMenusAndDrops, EmptySelectionInAFolderGetsTheFolderMenu)
{
    MenuWindow window(fx + "/b");
    ASSERT_TRUE(WaitIdle(window));
    List(window)->clearSelection();
    EXPECT_EQ(0, window.ClassifySelection().type);
    window.OnCustomContextMenu(QPoint(5, 5));
    ASSERT_EQ(1, window.shown.size());
    EXPECT_EQ((QStringList{"actionShowInFileBrowser", "-", "actionPaste", "actionCreateFolder", "-",
                           "actionProperties"}),
              window.shown.first());
}

TEST_F(MainWindowMenusAndDrops, AFileInANestedArchiveCanBeNeitherPastedToNorDeleted)
{
    MenuWindow window(fx + "/outer.zip/inner.zip/x");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"f.txt"}));
    const ContextMenuTarget target = window.ClassifySelection();
    EXPECT_EQ(2, target.type);
    EXPECT_TRUE(target.single);
    window.OnCustomContextMenu(QPoint(5, 5));
    ASSERT_EQ(1, window.shown.size());
    EXPECT_EQ((QStringList{"actionExtractMenu", "actionExtarctSelectedItemsFromArchive", "actionRun", "-",
                           "actionCopy"}),
              window.shown.first());
}

TEST_F(MainWindowMenusAndDrops, ChosenCodePageRelistsTheArchiveAndDismissalChangesNothing)
{
    QTextCodec* cp866 = QTextCodec::codecForName("CP866");
    ASSERT_NE(nullptr, cp866);
    const QString russian = QString::fromUtf8("Привет.txt");
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/ru.zip", {CZipFixtureWriter::Entry(cp866->fromUnicode(russian), "x")}));
    MenuWindow window(fx + "/ru.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    const QStringList before = RowNames(window);

    // Dismissed, and the caption chosen: nothing changes.
    window.OnZipEncodingCustomContextMenuRequested();
    window.answer = [](QMenu& menu) { return menu.actions().value(0); };
    window.OnZipEncodingCustomContextMenuRequested();
    EXPECT_EQ(before, RowNames(window));

    window.answer = [](QMenu& menu) { return FindText(menu, "CP866"); };
    window.OnZipEncodingCustomContextMenuRequested();
    EXPECT_TRUE(RowNames(window).contains(russian)) << RowNames(window).join(", ").toStdString();
    EXPECT_EQ("Codepage: CP866", window.CodePageLabel()->text());
    EXPECT_EQ(3, window.shown.size());
}

QDropEvent DropOf(const QStringList& paths, QMimeData& data, Qt::DropAction action = Qt::CopyAction)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), action, &data, Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(action);
    return event;
}

TEST_F(MainWindowMenusAndDrops, OnlyDropsAllInsideOwnZqFoldersMoveWithoutTheMenu)
{
    const QString own = GenerateTempPathString();
    ASSERT_FALSE(own.isEmpty());
    TestFiles::Write(own + "/moved.txt", "m");
    TestFiles::Write(own + "/also.txt", "a");
    // Anyone can make a folder of that name; a second path outside it makes
    // the drop an ordinary one.
    const QString lookalike = QDir::tempPath() + "/Zq-{00000000-0000-0000-0000-000000000000}-" + QString::number(getpid());
    TestFiles::Write(lookalike + "/a", "x");

    MenuWindow window(fx + "/b");
    ASSERT_TRUE(WaitIdle(window));
    {
        QMimeData data;
        QDropEvent event = DropOf({lookalike + "/a", fx + "/a/one.txt"}, data);
        window.acwCallbackDropEvent(&event);
        ASSERT_EQ(1, window.shown.size());
        EXPECT_TRUE(window.shown.first().contains("&Copy")) << window.shown.first().join(", ").toStdString();
        EXPECT_TRUE(FolderEntries(fx + "/b").isEmpty());
    }
    {
        QMimeData data;
        QDropEvent event = DropOf({own + "/moved.txt", own + "/also.txt"}, data);
        window.acwCallbackDropEvent(&event);
        EXPECT_EQ(1, window.shown.size()) << "no menu for our own folder";
        EXPECT_TRUE(WaitFor([&] { return FolderEntries(fx + "/b").size() == 2; }));
        EXPECT_EQ((QStringList{"also.txt", "moved.txt"}), FolderEntries(fx + "/b"));
        EXPECT_FALSE(QFileInfo::exists(own + "/moved.txt"));
    }
    QDir(lookalike).removeRecursively();
    QDir(own).removeRecursively();
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowMenusAndDrops, TheDropMenuChoiceCopiesIntoTheWindowsOwnFolder)
{
    MenuWindow window(fx + "/b");
    ASSERT_TRUE(WaitIdle(window));
    window.answer = [](QMenu& menu) { return FindText(menu, "&Copy"); };
    QMimeData data;
    QDropEvent event = DropOf({fx + "/a/one.txt"}, data);
    window.acwCallbackDropEvent(&event);
    ASSERT_EQ(1, window.shown.size());
    EXPECT_TRUE(WaitFor([&] { return FolderEntries(fx + "/b").size() == 1; }));
    EXPECT_EQ(QStringList{"one.txt"}, FolderEntries(fx + "/b"));
    EXPECT_TRUE(QFileInfo::exists(fx + "/a/one.txt"));
}

// Files dragged onto an archive are added to it as copies: a drag that
// offers a copy is taken as one whatever it proposes (without a key held the
// source proposes a move); one that offers no copy is refused.
TEST_F(MainWindowMenusAndDrops, AnExternalDragOverAnArchiveViewIsTakenAsACopy)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/plain.zip", {CZipFixtureWriter::Entry("p.txt", "p")}));
    MenuWindow window(fx + "/plain.zip");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    const struct
    {
        Qt::DropActions offered;
        Qt::DropAction proposed;
        bool taken;
    } rows[] = {
        {Qt::CopyAction | Qt::MoveAction, Qt::MoveAction, true},
        {Qt::CopyAction | Qt::MoveAction, Qt::CopyAction, true},
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::LinkAction, true},
        {Qt::CopyAction, Qt::CopyAction, true},
        {Qt::MoveAction, Qt::MoveAction, false},
        {Qt::LinkAction, Qt::LinkAction, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString("offered %1, proposed %2").arg(int(row.offered)).arg(int(row.proposed)).toStdString());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fx + "/a/one.txt")});
        QDragMoveEvent event(QPoint(5, 5), row.offered, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(row.proposed);
        event.setAccepted(false);
        window.acwCallbackDragMoveEvent(&event);
        EXPECT_EQ(row.taken, event.isAccepted());
        if (row.taken) {
            EXPECT_EQ(Qt::CopyAction, event.dropAction());
        }
    }
}

// A plain drag of a file from another window onto an archive, through the
// list's own drag events: the pointer shows a copy, and the drop adds the
// file to the archive and leaves it on disk.
TEST_F(MainWindowMenusAndDrops, APlainDragOntoAnArchiveAddsTheFile)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/plain.zip", {CZipFixtureWriter::Entry("p.txt", "p")}));
    ZqARC window(fx + "/plain.zip");
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    QWidget* target = List(window)->viewport();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fx + "/a/one.txt")});
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const QPoint at(10, 10);

    QDragEnterEvent enter(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(Qt::CopyAction, enter.dropAction());

    QDragMoveEvent move(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &move);
    ASSERT_TRUE(move.isAccepted()) << "a plain drag is refused";
    EXPECT_EQ(Qt::CopyAction, move.dropAction());

    QDropEvent drop(at, offered, &data, Qt::NoButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(Qt::CopyAction, drop.dropAction()) << "the source must not remove its file";

    EXPECT_TRUE(WaitFor([&] { return RowNames(window).contains("one.txt") && !window.IsBusy() && NoProgressWindow(); }))
        << RowNames(window).join(", ").toStdString();
    EXPECT_TRUE(RowNames(window).contains("p.txt"));
    EXPECT_TRUE(QFileInfo::exists(fx + "/a/one.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowMenusAndDrops, CopyPastesTwiceAndCutMovesOnce)
{
    MenuWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(Select(window, {"one.txt"}));
    window.CopyCurrentItem();
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(QStringList{fx + "/a/one.txt"}, window.FileOperation()->m_items);
    EXPECT_TRUE(Action(window, "actionPaste")->isEnabled());

    // Pasted where it came from: each paste is a copy of its own.
    // Each waits for the paste's end, not only its file: an end seen later
    // selects what it made in the folder on show, and would do so in the
    // middle of the move to another folder below.
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return FolderEntries(fx + "/a").size() == 3 && NoProgressWindow(); }))
        << ProgressWindowsLeft().toStdString();
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return FolderEntries(fx + "/a").size() == 4 && NoProgressWindow(); }))
        << FolderEntries(fx + "/a").join(", ").toStdString() << " " << ProgressWindowsLeft().toStdString();
    // The list is filled again once the folder's change is seen: select only
    // after that, or the refill drops the selection.
    ASSERT_TRUE(WaitFor([&] {
        const QStringList rows = RowNames(window);
        for (const QString& name : FolderEntries(fx + "/a"))
            if (!rows.contains(name))
                return false;
        return true;
    }));

    // Selected and cut in one go: no refill can come in between.
    ASSERT_TRUE(Select(window, {"two.txt"}));
    window.CutCurrentItem();
    ASSERT_NE(nullptr, window.FileOperation());
    ASSERT_EQ(QStringList{fx + "/a/two.txt"}, window.FileOperation()->m_items);
    ASSERT_TRUE(window.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return FolderEntries(fx + "/b") == QStringList{"two.txt"}; }))
        << FolderEntries(fx + "/b").join(", ").toStdString() << " in " << window.GetLastLocation().toStdString();
    EXPECT_FALSE(QFileInfo::exists(fx + "/a/two.txt"));
    EXPECT_EQ(nullptr, window.FileOperation());
    EXPECT_FALSE(QApplication::clipboard()->mimeData() && QApplication::clipboard()->mimeData()->hasUrls());
    window.PasteChosenItems();
    QTest::qWait(200);
    EXPECT_EQ(QStringList{"two.txt"}, FolderEntries(fx + "/b"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowMenusAndDrops, ItemsCopiedInAnArchivePasteIntoAFolderAsExtractedFiles)
{
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/items.zip", {CZipFixtureWriter::Entry("in/"),
                                                             CZipFixtureWriter::Entry("in/p.txt", "p"),
                                                             CZipFixtureWriter::Entry("in/q.txt", "q")}));
    MenuWindow window(fx + "/items.zip/in");
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    ASSERT_TRUE(Select(window, {"p.txt"}));
    window.CopyCurrentItem();
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_TRUE(window.FileOperation()->m_fromArchive);
    EXPECT_EQ(fx + "/items.zip", window.FileOperation()->m_archivePath);
    // The archive view leaves the system clipboard alone.
    EXPECT_FALSE(QApplication::clipboard()->mimeData() && QApplication::clipboard()->mimeData()->hasUrls());

    ASSERT_TRUE(window.StartSetNewItem(fx + "/b") >= 0);
    ASSERT_TRUE(WaitIdle(window));
    window.PasteChosenItems();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(fx + "/b/p.txt") && NoProgressWindow(); }))
        << ProgressWindowsLeft().toStdString();
    EXPECT_EQ(QStringList{"p.txt"}, FolderEntries(fx + "/b"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowMenusAndDrops, AnOwnMoveOntoItsOwnFolderDoesNothing)
{
    MenuWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    BeginZqDragDrop();
    QMimeData data;
    // Below the last row: the drop lands on the folder shown.
    QList<QUrl> urls{QUrl::fromLocalFile(fx + "/a/one.txt")};
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 2000), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(Qt::MoveAction);
    window.acwCallbackDropEvent(&event);
    EndZqDragDrop();
    QTest::qWait(300);
    EXPECT_EQ((QStringList{"one.txt", "two.txt"}), FolderEntries(fx + "/a"));
    EXPECT_TRUE(window.shown.isEmpty());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

TEST_F(MainWindowMenusAndDrops, FilesFromAnotherProgramBecomeACopyAndTextDropsIt)
{
    MenuWindow window(fx + "/b");
    ASSERT_TRUE(WaitIdle(window));
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(fx + "/a/one.txt"), QUrl("https://example.invalid/x")});
    QApplication::clipboard()->setMimeData(files);
    QCoreApplication::processEvents();
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(FILE_COMMAND_COPY, window.FileOperation()->m_command);
    EXPECT_EQ(QStringList{fx + "/a/one.txt"}, window.FileOperation()->m_items);

    QApplication::clipboard()->setText("just text");
    QCoreApplication::processEvents();
    EXPECT_EQ(nullptr, window.FileOperation());
}

TEST_F(MainWindowMenusAndDrops, TheKeyboardPollerRunsWithTheWindowAndEndsBeforeIt)
{
    std::atomic<bool> ended{false};
    {
        MenuWindow window(fx + "/b");
        ASSERT_TRUE(WaitIdle(window));
        QThread* poller = window.findChild<CBackgroundThread*>();
        ASSERT_NE(nullptr, poller);
        EXPECT_TRUE(poller->isRunning());
        QObject::connect(poller, &QThread::finished, poller, [&ended] { ended = true; }, Qt::DirectConnection);
        EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(ended);
}
} // namespace

// A drop onto an archive while the addition of an earlier drop is still
// being written would read the archive that addition replaces (its reader
// released under it): it is refused and the status line says why; dropped
// again once the first has ended, it arrives beside everything else.
TEST_F(MainWindowMenusAndDrops, ADropWhileTheArchiveIsBeingChangedIsRefusedNotLost)
{
    // Large enough that the first addition is still writing when the second
    // drop comes; the two drops are sent with no event served between them,
    // so the first addition's end cannot be handled in between either.
    QByteArray big(8 << 20, '\0');
    quint32 seed = 12345;
    for (char& c : big) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    TestFiles::Write(fx + "/src/big.bin", big);
    const QString archive = fx + "/target.zq";
    ASSERT_EQ(0, RebuildKit::MakeZq(archive, {fx + "/src/big.bin"}));
    ZqARC window(archive);
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(window.IsArcView());
    QWidget* target = List(window)->viewport();
    const auto dropFile = [&](const QString& name) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(fx + "/a/" + name)});
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(10, 10), offered, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPoint(10, 10), offered, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    };
    const auto settled = [&] { return !window.IsBusy() && NoProgressWindow(); };

    EXPECT_TRUE(dropFile("one.txt"));
    window.statusBar()->clearMessage();
    EXPECT_TRUE(dropFile("two.txt"));
    EXPECT_EQ(ZqARC::BusyArchiveText().toStdString(), window.statusBar()->currentMessage().toStdString());
    EXPECT_TRUE(WaitFor(settled, 120000)) << ProgressWindowsLeft().toStdString();
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_FALSE(RowNames(window).contains("two.txt"));

    EXPECT_TRUE(dropFile("two.txt"));
    EXPECT_TRUE(WaitFor([&] { return settled() && RowNames(window).contains("two.txt"); }, 120000))
        << ProgressWindowsLeft().toStdString();
    const QMap<QString, QByteArray> held = RebuildKit::Contents("zq", archive);
    EXPECT_EQ(QStringList({"big.bin", "one.txt", "two.txt"}).join(", ").toStdString(), QStringList(held.keys()).join(", ").toStdString());
    EXPECT_EQ(big, held.value("big.bin"));
    EXPECT_EQ(QByteArray("two"), held.value("two.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}
