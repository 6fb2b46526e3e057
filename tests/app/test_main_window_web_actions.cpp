// The main window's web actions: help and settings open their real dialogs
// over the window (the settings then take effect in the window), the
// feedback and licence pages go to the desktop's browser only when an
// endpoint is configured, and the first start shows the welcome dialog once.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTimer>
#include <QUrl>

#include "MainWindowKit.h"
#include "app/MyMain.h"
#include "app/ZqResources.h"
#include "foundation/FileSystemTools.h"
#include "foundation/SettingsKeys.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"
#include "web/HelpDlg.h"
#include "web/OptionsDlg.h"
#include "web/WebDialogQtBridge.h"
#include "web/WelcomeDlg.h"


using namespace mainwindow;

namespace
{
bool WaitUntil(const std::function<bool()>& done, int ms = 20000)
{
    return PumpUntil(done, CeilingMs(ms));
}

// Every modal dialog shown while it lives: recorded, handed to `inspect`
// while open, then rejected, so a call that runs one never blocks the test.
class ModalRecorder : public QObject
{
public:
    explicit ModalRecorder(std::function<void(QDialog*)> inspect = {})
        : m_inspect(std::move(inspect))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_handling)
                return;
            m_handling = dialog;
            seen << dialog->metaObject()->className();
            parents << dialog->parentWidget();
            if (m_inspect)
                m_inspect(dialog);
            if (m_handling)
                dialog->reject();
        });
        m_timer.start(10);
    }

    QStringList seen;
    QList<QPointer<QWidget>> parents;

private:
    std::function<void(QDialog*)> m_inspect;
    QPointer<QDialog> m_handling;
    QTimer m_timer;
};

// Receives the web addresses that would go to the desktop's browser.
class BrowserRecorder : public QObject
{
    Q_OBJECT
public:
    BrowserRecorder()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~BrowserRecorder() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

class MainWindowWebActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(m_tmp.isValid());
        InitZqResources();
        folder = m_tmp.path();
        TestFiles::Write(folder + "/visible.txt", "v");
        TestFiles::Write(folder + "/.hidden.txt", "h");
        SetEndpoint(QString());
        CZqArcSettings::instance().SetShowHiddenFiles(false);
        SetWalkerShowsHidden(false);
    }
    void TearDown() override
    {
        SetEndpoint(QString());
        CZqArcSettings::instance().SetShowHiddenFiles(false);
        SetWalkerShowsHidden(false);
    }
    static void SetEndpoint(const QString& host)
    {
        CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), host);
    }

    WindowKit kit;
    QTemporaryDir m_tmp;
    QString folder;
};
} // namespace

// Each help entry opens the help over the window, on no particular topic.
TEST_F(MainWindowWebActions, HelpEntriesOpenTheHelpDialogWithoutATopic)
{
    ZqARC window{folder};
    window.show();
    for (const char* name : {"actionHelp", "actionHelpMenu", "actionHelpSmall"}) {
        SCOPED_TRACE(name);
        bool loaded = false;
        QString script = "unset";
        ModalRecorder modals([&](QDialog* dialog) {
            auto* help = qobject_cast<CHelpDlg*>(dialog);
            if (!help)
                return;
            loaded = WaitUntil([help] { return help->isLoaded(); });
            script = help->pageBridge()->lastScript();
        });
        Action(window, name)->trigger();
        EXPECT_EQ(modals.seen, QStringList{"CHelpDlg"});
        ASSERT_EQ(modals.parents.size(), 1);
        EXPECT_EQ(modals.parents.first().data(), &window);
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(script.isEmpty()) << script.toStdString();
    }
}

// What the settings dialog stores reaches the window once it closes,
// whichever way it was closed: hidden files are listed from then on.
TEST_F(MainWindowWebActions, OptionsDialogChangesTakeEffectInTheWindow)
{
    ZqARC window{folder};
    window.show();
    ASSERT_TRUE(WaitIdle(window));
    ASSERT_TRUE(RowNames(window).contains("visible.txt"));
    ASSERT_FALSE(RowNames(window).contains(".hidden.txt"));

    {
        ModalRecorder modals([](QDialog* dialog) {
            if (auto* options = qobject_cast<COptionsDlg*>(dialog))
                options->SetShowHiddenFiles(true); // as the settings page does
        });
        Action(window, "actionOptions")->trigger();
        EXPECT_EQ(modals.seen, QStringList{"COptionsDlg"});
        ASSERT_EQ(modals.parents.size(), 1);
        EXPECT_EQ(modals.parents.first().data(), &window);
    }
    EXPECT_TRUE(CZqArcSettings::instance().DoShowHiddenFiles());
    EXPECT_TRUE(RowNames(window).contains(".hidden.txt")) << RowNames(window).join(",").toStdString();

    // And back: the listing follows again.
    ModalRecorder again([](QDialog* dialog) {
        if (auto* options = qobject_cast<COptionsDlg*>(dialog))
            options->SetShowHiddenFiles(false);
    });
    Action(window, "actionOptions")->trigger();
    EXPECT_EQ(again.seen, QStringList{"COptionsDlg"});
    EXPECT_FALSE(RowNames(window).contains(".hidden.txt"));
    EXPECT_TRUE(RowNames(window).contains("visible.txt"));
}

// The maker's pages open in the browser at the configured endpoint; with no
// endpoint (the default) nothing is opened or sent, and no dialog appears.
TEST_F(MainWindowWebActions, FeedbackAndPolicyPagesOpenOnlyWithAnEndpoint)
{
    ZqARC window{folder};
    window.show();
    const struct
    {
        const char* action;
        const char* path;
    } cases[] = {{"actionSendFeedback", "/support.jsp?build_id=155"},
                 {"actionSendFeedbackMenu", "/support.jsp?build_id=155"},
                 {"actionSendFeedbackSmall", "/support.jsp?build_id=155"},
                 {"actionEULA_Privacy_Policy", "/eula.jsp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        BrowserRecorder browser;
        ModalRecorder modals;

        SetEndpoint(QString());
        Action(window, c.action)->trigger();
        EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.join(",").toStdString();

        SetEndpoint("127.0.0.1:9");
        Action(window, c.action)->trigger();
        EXPECT_EQ(browser.opened, QStringList{QStringLiteral("http://127.0.0.1:9") + QLatin1String(c.path)});
        EXPECT_TRUE(modals.seen.isEmpty());
        EXPECT_TRUE(kit.errors.isEmpty());
    }
}

// Without an endpoint the entries that only open the maker's pages are not
// on screen at all: in the menus, on both tool bars.
TEST_F(MainWindowWebActions, MakerPageEntriesShowOnlyWithAnEndpoint)
{
    const char* const actions[] = {"actionSendFeedback", "actionSendFeedbackMenu", "actionSendFeedbackSmall",
                                   "actionEULA_Privacy_Policy"};
    for (const bool endpoint : {false, true}) {
        SCOPED_TRACE(endpoint);
        SetEndpoint(endpoint ? "127.0.0.1:9" : "");
        ZqARC window{folder};
        window.show();
        for (const char* name : actions) {
            SCOPED_TRACE(name);
            QAction* action = Action(window, name);
            EXPECT_EQ(endpoint, action->isVisible());
            // (A hidden bar may keep a button it has no room for hidden.)
            for (QWidget* widget : action->associatedWidgets()) {
                if (auto* bar = qobject_cast<QToolBar*>(widget)) {
                    QWidget* button = bar->widgetForAction(action);
                    ASSERT_NE(nullptr, button);
                    if (!endpoint) {
                        EXPECT_TRUE(button->isHidden());
                    }
                }
            }
        }
    }
}

// The start with "/welcome" shows the welcome dialog over the new window,
// once, clears the first-launch flag and records the welcome's version; a
// later plain start shows nothing.
TEST_F(MainWindowWebActions, FirstStartShowsTheWelcomeOnceAndRecordsIt)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(nullptr, app);
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.SetFirstLoad(true);
    settings.SetUserValue(QLatin1String(Const::WelcomeDlgVersion), QString());
    settings.SetLastLocation(folder, false);

    bool windowShown = false;
    ModalRecorder first([&](QDialog* dialog) {
        if (auto* owner = qobject_cast<ZqARC*>(dialog->parentWidget()))
            windowShown = owner->isVisible();
    });
    QScopedPointer<ZqARC> window(ShowZqManager(2, {"ZqManager", "/welcome"}, *app, true));
    EXPECT_EQ(first.seen, QStringList{"CWelcomeDlg"});
    ASSERT_EQ(first.parents.size(), 1);
    EXPECT_EQ(first.parents.first().data(), window.data());
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(settings.IsFirstLoad());
    EXPECT_EQ(settings.GetUserValue(QLatin1String(Const::WelcomeDlgVersion)).toString(), "1.5.86.4890");
    EXPECT_EQ(Location(*window), folder);
    window.reset();

    ModalRecorder second;
    QScopedPointer<ZqARC> later(ShowZqManager(1, {"ZqManager"}, *app, false));
    EXPECT_TRUE(second.seen.isEmpty()) << second.seen.join(",").toStdString();
    EXPECT_FALSE(settings.IsFirstLoad());
    EXPECT_EQ(Location(*later), folder);
}

#include "test_main_window_web_actions.moc"
