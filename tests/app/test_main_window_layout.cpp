// The main window as the user meets it: the standard keys pressed on the
// file list reach copy, cut, paste and refresh (also paste inside an
// archive, where the context menu offers it too), a held tool-bar button
// keeps a picture of its own size while the dialog it opened is up, the
// splitters keep the file list and the right-hand pane, and the previews
// take the window colour.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QWebView>

#include "app/FileOperation.h"
#include "app/ZqToolBar.h"
#include "foundation/SettingsKeys.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/RebuildKit.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"

#include "MainWindowKit.h"
#include "ModalScript.h"

using namespace mainwindow;

namespace
{
// A window whose context menus are answered by the test: the menu's
// enabled Paste entry is chosen, and the entries it held are kept.
class PastingMenuWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;

    QStringList menuEntries;

protected:
    QAction* RunMenu(QMenu& menu, const QPoint&) override
    {
        menuEntries.clear();
        QAction* paste = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            menuEntries << action->objectName();
            if (action->objectName() == QLatin1String("actionPaste") && action->isEnabled())
                paste = action;
        }
        if (paste)
            paste->trigger();
        return paste;
    }
};

class MainWindowLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        fx = m_tmp.path();
        ASSERT_TRUE(WriteCopyPasteFixture(fx, {CZipFixtureWriter::Entry("in/p.txt", "p")}));
        QApplication::clipboard()->clear();
        // Every window starts from the form's own layout.
        CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::PositioningPosition), QVariant());
    }
    void TearDown() override
    {
        for (const QString& folder : ZqTempFoldersMadeHere())
            QDir(folder).removeRecursively();
    }

    // Shows the window as the active one, so that its keys act.
    static void Activate(ZqARC& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        List(window)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Goes to `path` and waits until it is shown. A navigation that the
    // window is still busy with (the selection of what a paste left, a
    // refill after a folder change) drops a new request or follows it:
    // the request is made again until the window stands at `path`.
    static void Go(ZqARC& window, const QString& path)
    {
        // A paste still running would show its results after the move.
        ASSERT_TRUE(WaitFor(NoProgressWindow));
        const bool there = WaitFor([&] {
            if (window.IsBusy())
                return false;
            if (Location(window) == path)
                return true;
            // A refusal ends the wait; the check below reports it.
            return window.StartSetNewItem(path) < 0;
        });
        ASSERT_TRUE(there) << "still at " << Location(window).toStdString();
        ASSERT_TRUE(WaitIdle(window));
        ASSERT_EQ(path, Location(window));
        // A progress window shown meanwhile took the activation with it.
        QApplication::setActiveWindow(&window);
        List(window)->setFocus(Qt::OtherFocusReason);
    }

    // A key pressed on the file list, as the user presses it.
    static void Press(ZqARC& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(List(window), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_tmp;
    QString fx;
    WindowKit kit;
};

QStringList ClipboardFiles()
{
    QStringList files;
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        for (const QUrl& url : data->urls())
            files << url.toLocalFile();
    return files;
}
} // namespace

// The menus show the standard keys, and the keys pressed on the file list
// copy, cut, paste and refresh between folders.
TEST_F(MainWindowLayout, StandardKeysReachCopyCutPasteAndRefresh)
{
    PastingMenuWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    Activate(window);

    const struct
    {
        const char* action;
        QKeySequence keys;
    } shown[] = {{"actionCopy", QKeySequence("Ctrl+C")},
                 {"actionCut", QKeySequence("Ctrl+X")},
                 {"actionPaste", QKeySequence("Ctrl+V")}};
    for (const auto& entry : shown)
        EXPECT_EQ(entry.keys, Action(window, entry.action)->shortcut()) << entry.action;
    // Shift+Del stays the permanent delete's, not a second Cut.
    EXPECT_EQ(1, Action(window, "actionCut")->shortcuts().size());
    EXPECT_TRUE(Action(window, "actionRefresh")->shortcuts().contains(QKeySequence(Qt::Key_F5)));
    EXPECT_FALSE(Action(window, "actionRefresh")->shortcut().isEmpty());

    QSignalSpy copies(Action(window, "actionCopy"), &QAction::triggered);
    QSignalSpy cuts(Action(window, "actionCut"), &QAction::triggered);
    QSignalSpy pastes(Action(window, "actionPaste"), &QAction::triggered);
    QSignalSpy refreshes(Action(window, "actionRefresh"), &QAction::triggered);

    // Ctrl+C, then Ctrl+V in another folder copies.
    ASSERT_TRUE(Select(window, {"one.txt"}));
    Press(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(1, copies.count());
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(FILE_COMMAND_COPY, window.FileOperation()->m_command);
    EXPECT_EQ(QStringList{fx + "/a/one.txt"}, ClipboardFiles());
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/b"));
    EXPECT_TRUE(Action(window, "actionPaste")->isEnabled());
    Press(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(1, pastes.count());
    ASSERT_TRUE(WaitFor([&] { return RowNames(window).contains("one.txt"); }));
    EXPECT_EQ("one", TestFiles::Read(fx + "/b/one.txt"));
    EXPECT_TRUE(QFileInfo::exists(fx + "/a/one.txt"));

    // Ctrl+X, then Ctrl+V moves, once.
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/a"));
    ASSERT_TRUE(Select(window, {"two.txt"}));
    Press(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(1, cuts.count());
    ASSERT_NE(nullptr, window.FileOperation());
    EXPECT_EQ(FILE_COMMAND_CUT, window.FileOperation()->m_command);
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/c"));
    Press(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(2, pastes.count());
    ASSERT_TRUE(WaitFor([&] { return RowNames(window).contains("two.txt"); }));
    EXPECT_FALSE(QFileInfo::exists(fx + "/a/two.txt"));
    ASSERT_TRUE(WaitFor([&] { return !Action(window, "actionPaste")->isEnabled(); }));

    // F5 lists the folder again.
    ASSERT_TRUE(WaitIdle(window));
    TestFiles::Write(fx + "/c/new.txt", "n");
    Press(window, Qt::Key_F5);
    EXPECT_EQ(1, refreshes.count());
    EXPECT_TRUE(RowNames(window).contains("new.txt"));
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// Every key that a menu shows reaches its action when pressed on the file
// list (the actions' own work is cut off, so that nothing runs).
TEST_F(MainWindowLayout, EveryKeyAMenuShowsReachesItsAction)
{
    ZqARC window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    Activate(window);
    QList<QAction*> keyed;
    for (const char* name : {"menu_File", "menu_Commands", "menu_Help", "menuExtractTo"}) {
        auto* menu = window.findChild<QMenu*>(QLatin1String(name));
        ASSERT_NE(nullptr, menu) << name;
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->isVisible())
                keyed << action;
    }
    EXPECT_GE(keyed.size(), 20);
    for (QAction* action : qAsConst(keyed)) {
        const std::string name = action->objectName().toStdString();
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        action->setEnabled(true);
        QSignalSpy triggered(action, &QAction::triggered);
        List(window)->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(List(window), action->shortcut());
        QCoreApplication::processEvents();
        EXPECT_EQ(1, triggered.count()) << name << " " << action->shortcut().toString().toStdString();
    }
}

// Inside an archive that can take new items Paste is enabled, offered by
// the context menu and on Ctrl+V; a nested archive takes nothing.
TEST_F(MainWindowLayout, PasteInsideAnArchiveFromTheContextMenuAndTheKey)
{
    PastingMenuWindow window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    Activate(window);
    ModalScript none;

    ASSERT_TRUE(Select(window, {"one.txt"}));
    Press(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/items.zip"));
    ASSERT_TRUE(window.IsArcView());
    EXPECT_TRUE(Action(window, "actionPaste")->isEnabled());

    // Right-click on the empty part of the list.
    CArchiveContentWidget* list = List(window);
    const QPoint below(10, list->viewport()->height() - 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, below, list->viewport()->mapToGlobal(below));
    QApplication::sendEvent(list->viewport(), &click);
    EXPECT_TRUE(window.menuEntries.contains("actionPaste")) << window.menuEntries.join(",").toStdString();
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/items.zip").contains("one.txt"); }));
    ASSERT_TRUE(WaitFor([&] { return RowNames(window).contains("one.txt"); }));

    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/a"));
    ASSERT_TRUE(Select(window, {"two.txt"}));
    Press(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/items.zip/in"));
    Press(window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return RebuildKit::Contents("zip", fx + "/items.zip").contains("in/two.txt"); }));
    ASSERT_TRUE(WaitIdle(window));
    EXPECT_EQ((QStringList{"in", "in/p.txt", "in/two.txt", "one.txt"}),
              RebuildKit::Contents("zip", fx + "/items.zip").keys());
    EXPECT_EQ("two", RebuildKit::Contents("zip", fx + "/items.zip").value("in/two.txt"));
    EXPECT_TRUE(none.seen.isEmpty()) << none.seen.join(",").toStdString();

    // An archive shown from a temporary copy out of another one.
    const QByteArray inner = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("x.txt", "x")});
    ASSERT_TRUE(CZipFixtureWriter::Write(fx + "/outer.zip", {CZipFixtureWriter::Entry("inner.zip", inner)}));
    ASSERT_NO_FATAL_FAILURE(Go(window, fx + "/outer.zip/inner.zip"));
    EXPECT_FALSE(Action(window, "actionPaste")->isEnabled());
    EXPECT_TRUE(kit.errors.isEmpty()) << kit.ErrorTitles().join("\n").toStdString();
}

// A click on Create opens its dialog before the button has let go: while
// it is up the button shows its pressed picture and the buttons to its
// right stay put; afterwards it shows its own picture again. Every button
// of both bars has a pressed picture of its own, and the small bar its own
// background.
TEST_F(MainWindowLayout, AHeldToolBarButtonKeepsAPictureWhileItsDialogIsUp)
{
    ZqARC window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    Activate(window);
    ASSERT_TRUE(Select(window, {"one.txt"}));

    auto* bar = window.findChild<CZqToolBar*>("mainToolBar");
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(bar->isVisible());
    auto* add = bar->findChild<QToolButton*>("actionAdd");
    ASSERT_NE(nullptr, add);
    QList<QToolButton*> right;
    for (const char* name : {"actionOpen", "actionExtract", "actionHelp", "actionSendFeedback", "actionExit"}) {
        right << bar->findChild<QToolButton*>(name);
        ASSERT_NE(nullptr, right.last()) << name;
    }
    QList<QRect> before;
    for (QToolButton* button : right)
        before << button->geometry();
    const qint64 normal = add->icon().cacheKey();

    bool pictured = false;
    QList<QRect> during;
    ModalScript script({[&](QWidget* dialog) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        pictured = !add->icon().pixmap(bar->iconSize()).isNull() && add->icon().cacheKey() != normal;
        for (QToolButton* button : right)
            during << button->geometry();
        static_cast<QDialog*>(dialog)->reject();
    }});
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return script.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(QStringList{"CArcDlg"}, script.seen);
    EXPECT_TRUE(pictured);
    EXPECT_EQ(before, during);
    EXPECT_EQ(normal, add->icon().cacheKey());

    auto* small = window.findChild<CZqToolBar*>("smallToolBar");
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(":/ZqARC/Resources/patt_top_45px.png", small->backgroundPicture);
    EXPECT_FALSE(QPixmap(small->backgroundPicture).isNull());
    for (CZqToolBar* toolBar : {bar, small}) {
        for (QToolButton* button : toolBar->findChildren<QToolButton*>()) {
            if (!button->defaultAction())
                continue;
            const QString name = button->objectName();
            const qint64 own = button->icon().cacheKey();
            toolBar->replaceIcon(button);
            EXPECT_FALSE(button->icon().pixmap(toolBar->iconSize()).isNull()) << name.toStdString();
            EXPECT_NE(own, button->icon().cacheKey()) << name.toStdString();
            toolBar->replaceIcon(button);
            EXPECT_EQ(own, button->icon().cacheKey()) << name.toStdString();
        }
    }
}

// Without a stored layout the preview pane starts at its own width; no drag
// makes the file list or the right-hand pane vanish, while the preview
// and the side bar may still be pushed shut.
TEST_F(MainWindowLayout, SplittersKeepTheFileListAndTheRightPane)
{
    ZqARC window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    Activate(window);
    auto* content = window.findChild<QSplitter*>("previewSplitter");
    auto* outer = window.findChild<QSplitter*>("splitter");
    ASSERT_NE(nullptr, content);
    ASSERT_NE(nullptr, outer);
    EXPECT_EQ(300, content->sizes().value(1)) << content->sizes().value(0);

    // A drag on a splitter's handle, as the mouse does it.
    const auto drag = [](QSplitter* splitter, int x) {
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        const QPoint from = handle->mapToGlobal(grip);
        const QPoint to(splitter->mapToGlobal(QPoint(x, 0)).x(), from.y());
        QMouseEvent press(QEvent::MouseButtonPress, grip, grip, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        const QPoint local = handle->mapFromGlobal(to);
        QMouseEvent move(QEvent::MouseMove, local, local, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, to, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
        QCoreApplication::processEvents();
    };

    drag(content, 0);
    EXPECT_GT(content->sizes().value(0), 0) << "the file list";
    drag(content, content->width());
    EXPECT_EQ(0, content->sizes().value(1)) << "the preview";
    drag(outer, outer->width());
    EXPECT_GT(outer->sizes().value(1), 0) << "the right-hand pane";
    drag(outer, 0);
    EXPECT_EQ(0, outer->sizes().value(0)) << "the side bar";
    EXPECT_GT(outer->sizes().value(1), 0);
}

TEST_F(MainWindowLayout, PreviewsTakeTheWindowColour)
{
    ZqARC window(fx + "/a");
    ASSERT_TRUE(WaitIdle(window));
    auto* text = window.findChild<QTextEdit*>("editPreviewText");
    auto* web = window.findChild<QWebView*>();
    ASSERT_NE(nullptr, text);
    ASSERT_NE(nullptr, web);
    for (QWidget* preview : {static_cast<QWidget*>(text), static_cast<QWidget*>(web)}) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(preview->palette().color(group, QPalette::Window), preview->palette().color(group, QPalette::Base))
                << preview->objectName().toStdString() << " group " << group;
        }
        EXPECT_FALSE(preview->testAttribute(Qt::WA_OpaquePaintEvent));
    }
    // The window colour is not the default base colour, or the check above
    // would show nothing.
    EXPECT_NE(QApplication::palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
}
