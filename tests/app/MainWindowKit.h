#pragma once
// Shared helpers of the main-window tests: the readers of the program, a
// record of what the error reporter would show and of what is handed to the
// desktop's default application, and small readers of the window's list,
// actions and status line. Header-only; its meta-object code is built once
// for the folder's test program (tests/CMakeLists.txt adds the folder's
// headers to it).
//
// Main thread only. WindowKit replaces the error reporter's hooks and the
// handler of file URLs for its lifetime and restores them afterwards, and
// puts a fake desktop opener ("xdg-open") first on PATH meanwhile; it starts
// each test with no stored window geometry and an empty clipboard, as on a
// first run, and gives the process back the current folder it had.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QLabel>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <ostream>

#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "engine/ArchiveCache.h"
#include "foundation/ErrorHandler.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/ZqArcSettings.h"
#include "operations/BaseProgressDlg.h"
#include "support/FakeDesktopTools.h"
#include "support/ModalDriver.h"
#include "support/ProgramReaders.h"
#include "support/ScriptedQuestions.h"
#include "support/TestFiles.h"
#include "support/ZipFixtureWriter.h"
#include "support/TestTimeouts.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace mainwindow
{
// Receives the file URLs that would go to the desktop's default application.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

struct ShownError
{
    QString title;
    QString text;
    QString path;
};

class WindowKit
{
public:
    WindowKit()
    {
        EXPECT_TRUE(ProgramReaders::Install());
        CArchiveCache::GetInstance().Clear();
        ScriptedQuestions::Reset();
        m_oldShow = CErrorHandler::GetInstance().SetShowErrorImplHook(
            [this](const QString& title, const QString& text, bool, bool, const QString& path) {
                errors.append(ShownError{title, text, path});
                return 0;
            });
        m_oldStats = CErrorHandler::GetInstance().SetStatisticsHook([](const QString&) {});
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        CZqArcSettings::instance().SetLastLocation(QString(), false);
        ForgetStoredGeometry();
        // Files an earlier test copied would enable Paste in every window.
        QApplication::clipboard()->clear();
    }
    ~WindowKit()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        CErrorHandler::GetInstance().SetShowErrorImplHook(m_oldShow);
        CErrorHandler::GetInstance().SetStatisticsHook(m_oldStats);
        ProgramReaders::Clear();
        CArchiveCache::GetInstance().Clear();
        // A window makes the folder it shows the process's current one; the
        // test's folders go when it ends, and later tests must not resolve
        // relative paths against a folder that is gone.
        QDir::setCurrent(m_previousCurrent);
    }

    // Every window stores its geometry, and some tests plant one: a window
    // of the next test would restore it (its size, and the preview pane's
    // width with it) instead of starting as on a first run. Settings objects
    // of one file share their contents within a process, so removing the
    // keys here removes them from the store.
    static void ForgetStoredGeometry()
    {
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zq"),
                       QStringLiteral("ZqManager"));
        user.remove(QStringLiteral("Positioning"));
        user.sync();
    }

    QStringList ErrorTitles() const
    {
        QStringList titles;
        for (const ShownError& error : errors)
            titles << error.title + " | " + error.text;
        return titles;
    }

    // The paths handed to the desktop's opener (a fake "xdg-open"), in order.
    QStringList Opened() const { return desktop.Opened(); }
    // Waits until the opener has been run `count` times in all.
    bool WaitOpened(int count) const
    {
        return QTest::qWaitFor([&] { return desktop.Opened().size() >= count; }, CeilingMs(20000));
    }

    QList<ShownError> errors;
    UrlRecorder urls;
    FakeDesktopTools desktop;

private:
    QString m_previousCurrent = QDir::currentPath();
    CErrorHandler::ShowErrorImplFn m_oldShow;
    CErrorHandler::StatisticsFn m_oldStats;
};

inline CArchiveContentWidget* List(ZqARC& window)
{
    return window.findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
}

inline QAction* Action(ZqARC& window, const char* name)
{
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, action) << name;
    return action;
}

// Names of the rows in list order.
inline QStringList RowNames(ZqARC& window)
{
    QStringList names;
    CArchiveContentWidget* list = List(window);
    for (int row = 0; row < list->rowCount(); ++row)
        names << (list->item(row, 0) ? list->item(row, 0)->text() : QString());
    return names;
}

inline QStringList SelectedNames(ZqARC& window)
{
    QStringList names;
    CArchiveContentWidget* list = List(window);
    for (int row : list->selectedRows())
        names << list->item(row, 0)->text();
    return names;
}

// Selects exactly the rows with these names (the list's own selection);
// false when a name is not listed.
inline bool Select(ZqARC& window, const QStringList& names)
{
    CArchiveContentWidget* list = List(window);
    list->clearSelection();
    bool all = true;
    for (const QString& name : names) {
        const int row = RowNames(window).indexOf(name);
        if (row < 0)
            all = false;
        else
            list->setRowSelect(row, 1, true);
    }
    return all;
}


// Waits until `done` holds, letting the window's workers and queued calls
// run; whether it held in the end.
inline bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    ms = CeilingMs(ms);
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qWait(10);
    }
    QCoreApplication::processEvents();
    return done();
}
// Waits until the window's navigation or projection has ended, and the
// events that were waiting have run without starting another one (the
// re-read after a change, then the preview of the row it selects).
inline bool WaitIdle(ZqARC& window, int ms = 20000)
{
    ms = CeilingMs(ms);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qWait(10);
        if (!window.IsBusy()) {
            QCoreApplication::processEvents();
            if (!window.IsBusy())
                return true;
        }
        if (clock.elapsed() >= ms)
            return false;
    }
}

// Arms the modal driver for the program's next message box, which may come
// late (the desktop's opener reports when it has ended): its text goes
// into `text` and Ok closes it.
inline void TakeNextMessage(QString& text)
{
    ModalDriver::OnNextModal(
        [&text](QWidget* dialog) {
            if (auto* box = qobject_cast<CZqMessageBox*>(dialog))
                text = box->ui.MiddleLabel->text();
            ModalDriver::ClickButton(dialog, "Ok");
        },
        20000);
}

// No progress window of ours is left, shown or not: every operation has
// ended (its window appears only after a delay, so a hidden one may belong
// to work that is still writing).
inline bool NoProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            return false;
    return true;
}

// What each progress window still there shows (its title, which turns to
// the end state once its work has been seen to end, its action and current
// line, whether it is shown and its result, nonzero once it was closed), to
// say which work a wait for NoProgressWindow gave up on.
inline QString ProgressWindowsLeft()
{
    QStringList left;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(widget))
            left << QStringLiteral("[%1 | %2 | %3 | %4 | result %5]")
                        .arg(dialog->windowTitle(), dialog->ui.lblAction->text(), dialog->ui.lblActionCurrent->text(),
                             dialog->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                        .arg(dialog->result());
    return left.join(QLatin1Char(' '));
}

// The progress window of ours that is on screen, if any.
inline USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg* ShownProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg*>(widget))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

// While it lives, answers each question about an item that fails with
// Ignore, once, as a user who goes on does, and keeps the questions' texts.
class IgnoreFailingItems
{
public:
    IgnoreFailingItems()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<CZqMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            asked << box->ui.MiddleLabel->text();
            ModalDriver::ClickButton(box, QStringLiteral("Ignore"));
        });
        m_timer.start(5);
    }

    QStringList asked;

private:
    QTimer m_timer;
};

inline QString StatusText(ZqARC& window)
{
    return window.StatusTextLabel()->text();
}

// Makes the row named `name` the list's current row, as the arrow keys do.
inline void MakeCurrent(ZqARC& window, const QString& name)
{
    const int row = RowNames(window).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString() << " in " << RowNames(window).join(",").toStdString();
    List(window)->setCurrentCell(row, 0);
    QCoreApplication::processEvents();
}

// The names in `folder` (hidden ones too, not those of its subfolders),
// sorted.
inline QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

inline QString Location(const ZqARC& window)
{
    return window.WalkerMan().GetCurrentPath().FullPath();
}

// The folders the copy and paste tests work in, under `fx`: a/one.txt and
// a/two.txt, the empty folders b and c, and items.zip holding the folder
// in/ and the entries `inside` (named in/...). False when it cannot be
// written.
inline bool WriteCopyPasteFixture(const QString& fx, const QList<CZipFixtureEntry>& inside)
{
    TestFiles::Write(fx + "/a/one.txt", "one");
    TestFiles::Write(fx + "/a/two.txt", "two");
    QList<CZipFixtureEntry> entries{CZipFixtureWriter::Entry("in/")};
    entries += inside;
    return QDir().mkpath(fx + "/b") && QDir().mkpath(fx + "/c") && CZipFixtureWriter::Write(fx + "/items.zip", entries);
}
} // namespace mainwindow
