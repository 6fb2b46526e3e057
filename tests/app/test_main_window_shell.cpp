// The main window as start-up shows it: its title, its start location, the
// exit command on Alt+F4, and the first-start actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "app/MyMain.h"
#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "foundation/ErrorHandler.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/ModalDriver.h"
#include "support/TestTimeouts.h"

TEST(MainWindowShell, ShowZqManagerShowsTheTitledWindowOnTheStartLocation)
{
    ASSERT_TRUE(kSettingsIsolated);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(nullptr, app);
    // Relative start locations are read against the current folder: one of
    // the test's own, not one an earlier window test went to and removed.
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    const QString previousCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    struct Restore
    {
        QString path;
        ~Restore() { QDir::setCurrent(path); }
    } restore{previousCurrent};

    // The start location is an archive name that does not exist: the
    // window says it cannot be opened and shows the folder it is in.
    QStringList shown;
    const auto oldHook = CErrorHandler::GetInstance().SetShowErrorImplHook(
        [&shown](const QString& title, const QString&, bool, bool, const QString&) {
            shown << title;
            return 0;
        });
    QScopedPointer<ZqARC> window(ShowZqManager(2, {"ZqManager", "dir\\a.zip"}, *app, false));
    CErrorHandler::GetInstance().SetShowErrorImplHook(oldHook);
    EXPECT_EQ(1, shown.size());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ("Zq", window->windowTitle());
    EXPECT_EQ(QDir::current().absoluteFilePath("dir\\a.zip"), window->StartPath());

    ModalDriver::CloseNextModal(); // the welcome dialog
    QScopedPointer<ZqARC> last(ShowZqManager(2, {"ZqManager", "a.zip"}, *app, true));
    EXPECT_TRUE(last->StartPath().isEmpty());
}

TEST(MainWindowShell, AltF4InTheWindowClosesIt)
{
    ZqARC window{QString()};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* exit = window.findChild<QAction*>("actionExitMenu");
    ASSERT_NE(nullptr, exit);
    EXPECT_EQ(QKeySequence("Alt+F4"), exit->shortcut());
    EXPECT_FALSE(window.menuBar()->isNativeMenuBar());

    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindowShell, FirstStartActionsClearTheFirstLaunchFlagOnce)
{
    ASSERT_TRUE(kSettingsIsolated);
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.SetFirstLoad(true);
    ZqARC window{QString()};
    window.show();
    window.TryFirstLoadActions(false);
    EXPECT_FALSE(settings.IsFirstLoad());
    ModalDriver::CloseNextModal(); // the welcome dialog
    window.TryFirstLoadActions(true);
    EXPECT_FALSE(settings.IsFirstLoad());
}

// The window that shows a command-line run's results starts on the last
// location, selects the results and leaves the first-start actions to the
// plain start.
TEST(MainWindowShell, TheResultsWindowSelectsTheResultsAndRunsNoFirstStartActions)
{
    ASSERT_TRUE(kSettingsIsolated);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(nullptr, app);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("out")));
    for (const char* name : {"out/a.txt", "out/b.txt", "out/c.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.SetFirstLoad(true);
    settings.SetShowFilesMode(0);

    QScopedPointer<ZqARC> window(
        ShowZqManagerWithSelectedItemsByPath(*app, {dir.filePath("out/a.txt"), dir.filePath("out/c.txt")}));
    EXPECT_TRUE(window->StartPath().isEmpty());
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->WalkerMan().GetCurrentPath().FullPath() == dir.filePath("out"); }, CeilingMs(10000)))
        << window->WalkerMan().GetCurrentPath().FullPath().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsBusy(); }, CeilingMs(10000)));
    QStringList selected;
    auto* list = window->findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    ASSERT_NE(nullptr, list);
    for (int row : list->selectedRows())
        selected << list->item(row, 0)->text();
    EXPECT_EQ((QStringList{"a.txt", "c.txt"}), selected);
    EXPECT_TRUE(settings.IsFirstLoad());
    settings.SetFirstLoad(false);
    settings.SetShowFilesMode(1);
}
