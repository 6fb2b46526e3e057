// The web dialogs offscreen: the online-then-compiled-in load, which pages
// get the page object, the help topic and the welcome sections, the settings
// calls over an isolated store, associations with fake desktop tools, and
// every section of every English page loading without a script error.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QScreen>
#include <QMetaMethod>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include "app/ZqResources.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/FakeDesktopTools.h"
#include "support/IsolatedSettings.h"
#include "support/TestTimeouts.h"
#include "web/HelpDlg.h"
#include "web/OptionsDlg.h"
#include "web/PageScript.h"
#include "web/WebDialogBase.h"
#include "web/UpdateSettingsIsolation.h"
#include "web/WebDialogQtBridge.h"
#include "web/WelcomeDlg.h"

namespace
{
// The limit passes through CeilingMs before it reaches PumpUntil. Callers wrap the result in
// ASSERT_TRUE, so a wait that runs out ends the test before later lines read a page that is not
// ready.
bool WaitUntil(const std::function<bool()>& done, int ms = 10000)
{
    return PumpUntil(done, CeilingMs(ms));
}

// Unlike WaitUntil this has no condition and lets the whole time pass. It serves checks that
// something did not happen, such as a second load or an opened address, where there is no event to
// wait for.
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // processEvents returns early when nothing is pending, so the outer clock and not the 20 ms
    // limit decides when the wait ends. The last pass may run slightly over.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Collects the script console messages the page object logs.
struct ConsoleLog
{
    // A message handler is a plain function pointer without user data, so the lines live in a
    // static that every ConsoleLog shares.
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    // Keeps console messages and drops everything else. Nothing is passed on to the previous
    // handler, so other Qt warnings stay unseen while a ConsoleLog is alive.
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (message.contains(QLatin1String("JavaScript Console Message")))
            Lines() << message;
    }
    // The shared list is emptied first, so that lines of an earlier log do not count against this
    // test. The handler is process-wide, hence the saved pointer that the destructor puts back;
    // nested logs would have to end in reverse order.
    ConsoleLog() { Lines().clear(); m_old = qInstallMessageHandler(&Handler); }
    ~ConsoleLog() { qInstallMessageHandler(m_old); }
    QtMessageHandler m_old;
};

// Answers every request with one small HTML page and records the paths.
struct PageServer : QObject
{
    QTcpServer server;
    // Request targets in order of arrival, one for each answered request. An empty list proves
    // that no complete request came in.
    QStringList paths;

    PageServer()
    {
        // Port 0 lets the system choose a free port, which Url() reads back. The check is an
        // EXPECT because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained until it gives null.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // A request can arrive in pieces, so each socket has its own buffer across
                // readyRead calls. The lambda holds the shared pointer, which frees the buffer
                // together with the connection.
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // The blank line ends the request headers. Until it has arrived there is no
                    // answer, and the path is not read from half a request line.
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    // The second word of the request line: "GET /a HTTP/1.1" gives "/a". value(1)
                    // yields an empty entry instead of failing when there is no second word.
                    paths << QString::fromLatin1(buffer->split(' ').value(1));
                    // The title tells whether script ran: it is "remote" as served and becomes
                    // "script ran" if the page's own script is executed.
                    const QByteArray body = "<html><head><title>remote</title></head><body>"
                                            "<script>document.title = 'script ran';</script>remote page</body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // The socket closes only after the pending bytes are written, so the answer is
                    // not cut short.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // The path must bring its own leading slash, as it follows the port directly.
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
};

// A port nobody listens on.
QString ClosedPortUrl()
{
    // Binding to port 0 and closing again yields a number that was free a moment ago. A connection
    // to it on the loopback address is refused quickly, so the tests of a failed online load need
    // not wait for a network time-out.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/builtin/1.5/linux/en/help/index.html").arg(port);
}

const QString kHelpIndex = QStringLiteral("qrc:/ZqARC/Resources/content/1.5/linux/en/help/index.html");
// The id of the topic's menu entry and, with ".html" added, the name of its page. currentSection()
// returns it without the ending.
const QString kPasswordTopic = QStringLiteral("Where-can-I-get-the-password-to-the-archive");

// The smallest concrete dialog over CWebDialogBase. It keeps apart what the view does (viewLoads)
// and what the base reports (finished), so a test can tell a hidden retry from a reported result.
class TestWebDialog : public QDialog, public CWebDialogBase
{
public:
    explicit TestWebDialog(QWidget& parent)
        : QDialog(&parent), view(new QWebView(this))
    {
        // Connected in the constructor, before Start() can begin a load, so that the first one is
        // counted too.
        connect(view, &QWebView::loadFinished, this, [this](bool) { ++viewLoads; });
    }
    // Separate from the constructor, so that each test picks the online address, the compiled-in
    // one and whether the online one may be tried at all.
    void Start(const QString& online, const QString& local, bool useLocal) { init(*view, online, local, useLocal); }

    QWebView* view;
    // One entry for each OnLoadFinishedImpl call. Comparing the whole list checks the result and
    // that it came exactly once.
    QList<bool> finished;
    // Raw loadFinished signals of the view, successful or not. A fallback therefore shows as 2
    // here but as one entry in finished.
    int viewLoads = 0;

protected:
    void OnMainButtonClickedImpl() override {}
    void OnCloseImpl() override {}
    void OnLoadFinishedImpl(bool ok) override { finished << ok; }
};

class WebDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitZqResources();
        // The tests compare English titles, texts and addresses, so the language is set before any
        // dialog is built.
        CZqLocalizationManager::instance().InstallLocale(QStringLiteral("en"));
    }
    // The language and the endpoint live in process-wide singletons. Resetting them here also
    // covers a test that an ASSERT left early, before its own clean-up.
    void TearDown() override
    {
        CZqLocalizationManager::instance().InstallLocale(QStringLiteral("en"));
        CZqArcSettings::instance().SetUserValue(QLatin1String(Const::MakerEndpointHost), QString());
    }
    // Parent of the dialogs. They are locals of the test body and so are destroyed before this
    // member, which means the parent never deletes them itself.
    QWidget parent;
};

TEST_F(WebDialogs, EndpointDownFallsBackToTheCompiledInPageOnce)
{
    TestWebDialog dialog(parent);
    dialog.Start(ClosedPortUrl(), kHelpIndex, false);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.finished.isEmpty(); }));
    // The first report has already arrived. The extra 300 ms give a wrong second report or a
    // further load time to show up before the counts are compared.
    Settle(300);
    // The failed online load is not reported: the list holds only the result of the compiled-in
    // page, not false followed by true.
    EXPECT_EQ(dialog.finished, QList<bool>{true});
    EXPECT_EQ(dialog.viewLoads, 2) << "one online load, one compiled-in load";
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(dialog.view->url().toString(), kHelpIndex);
}

TEST_F(WebDialogs, BothLoadsFailingAreReportedOnceAndNotRetried)
{
    TestWebDialog dialog(parent);
    // The compiled-in address names no existing resource, so the fallback fails as well. Two loads
    // and a single false show that the failure of the second does not start the first again.
    dialog.Start(ClosedPortUrl(), QStringLiteral("qrc:/ZqARC/Resources/content/none/index.html"), false);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.finished.isEmpty(); }));
    Settle(300);
    EXPECT_EQ(dialog.finished, QList<bool>{false});
    EXPECT_EQ(dialog.viewLoads, 2);
    EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(WebDialogs, UseLocalNeverAsksTheEndpoint)
{
    PageServer server;
    TestWebDialog dialog(parent);
    // The online address points to a running server on purpose. With a dead one a forbidden
    // request would go unnoticed; here it would be recorded in paths.
    dialog.Start(server.Url(QStringLiteral("/builtin/1.5/linux/en/help/index.html")), kHelpIndex, true);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.finished.isEmpty(); }));
    Settle(200);
    EXPECT_EQ(dialog.finished, QList<bool>{true});
    EXPECT_TRUE(server.paths.isEmpty()) << server.paths.join(',').toStdString();
}

TEST_F(WebDialogs, OnlyCompiledInPagesGetThePageObjectAndScript)
{
    PageServer server;
    TestWebDialog remote(parent);
    remote.Start(server.Url(QStringLiteral("/builtin/1.5/linux/en/help/index.html")), kHelpIndex, false);
    ASSERT_TRUE(WaitUntil([&] { return !remote.finished.isEmpty(); }));
    EXPECT_EQ(remote.finished, QList<bool>{true});
    // Exactly one request: the address was asked once, and the answer was used without a second
    // try.
    EXPECT_EQ(server.paths, QStringList{"/builtin/1.5/linux/en/help/index.html"});
    EXPECT_EQ(remote.view->title(), QStringLiteral("remote")) << "the remote page's own script must not run";
    QWebSettings* settings = remote.view->page()->settings();
    // The settings are read from the page of this view after its load, so they are the ones the
    // remote page was shown with.
    EXPECT_FALSE(settings->testAttribute(QWebSettings::JavascriptEnabled));
    EXPECT_FALSE(settings->testAttribute(QWebSettings::PluginsEnabled));
    EXPECT_FALSE(settings->testAttribute(QWebSettings::LocalContentCanAccessFileUrls));
    // Even with script switched on afterwards, the page finds no page object.
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    EXPECT_EQ(Eval(remote.view, QStringLiteral("typeof parentWebView")), QStringLiteral("undefined"));

    // The counterpart to the remote page: the same expression gives "object" here, so the
    // "undefined" above comes from the page's origin and not from a wrong name.
    TestWebDialog local(parent);
    local.Start(QString(), kHelpIndex, true);
    ASSERT_TRUE(WaitUntil([&] { return !local.finished.isEmpty(); }));
    EXPECT_EQ(Eval(local.view, QStringLiteral("typeof parentWebView")), QStringLiteral("object"));
}

TEST_F(WebDialogs, HelpOpensThePasswordTopicOnlyWhenAsked)
{
    CHelpDlg plain(parent, CHelpDlg::NoTopic);
    ASSERT_TRUE(WaitUntil([&] { return plain.isLoaded(); }));
    // An empty last script means that the dialog sent no navigation to the page. The section
    // "info" is then the page's own start.
    EXPECT_TRUE(plain.pageBridge()->lastScript().isEmpty());
    EXPECT_EQ(Eval(plain.view(), QStringLiteral("currentSection()")), QStringLiteral("info"));

    CHelpDlg topic(parent, CHelpDlg::PasswordTopic);
    ASSERT_TRUE(WaitUntil([&] { return topic.isLoaded(); }));
    // The page is told the file name and the section id, in that order. The checks below go on to
    // the shown section, the mark in the menu and the loaded text, since a sent script alone does
    // not prove that the topic opened.
    EXPECT_EQ(topic.pageBridge()->lastScript(),
              QStringLiteral("navigateToSection('Where-can-I-get-the-password-to-the-archive.html', "
                             "'Where-can-I-get-the-password-to-the-archive');"));
    EXPECT_EQ(Eval(topic.view(), QStringLiteral("currentSection()")), kPasswordTopic);
    EXPECT_EQ(Eval(topic.view(), QStringLiteral("document.getElementById('%1').className").arg(kPasswordTopic)),
              QStringLiteral("current"));
    EXPECT_TRUE(Eval(topic.view(), QStringLiteral("document.getElementById('content').textContent"))
                    .contains(QLatin1String("password")));
}

TEST_F(WebDialogs, WelcomeStartsOnTheLanguageChoiceOnceAndReloadsOnALanguageChange)
{
    CWelcomeDlg welcome(parent);
    ASSERT_TRUE(WaitUntil([&] { return welcome.isLoaded(); }));
    // The flag is true on the first showing, which opens the section "lang". After the language
    // change below it is false and the page opens on "info", so the user is not asked for the
    // language again.
    EXPECT_EQ(welcome.pageBridge()->lastScript(), QStringLiteral("setupWelcomeFirstPage(true);"));
    EXPECT_EQ(Eval(welcome.view(), QStringLiteral("currentSection()")), QStringLiteral("lang"));
    EXPECT_EQ(welcome.windowTitle(), QStringLiteral("Welcome"));

    int loads = 0;
    // Connected after the first load has ended, so loads counts only the reload that the language
    // change causes.
    QObject::connect(welcome.view(), &QWebView::loadFinished, [&loads](bool) { ++loads; });
    // As the language section's entry does it.
    Eval(welcome.view(), QStringLiteral("zqSetLocale('de'); 'done'"));
    ASSERT_TRUE(WaitUntil([&] { return loads > 0; }));
    // The choice must be in force in the running program and also stored under its settings key.
    // Either one could work without the other.
    EXPECT_EQ(CZqLocalizationManager::instance().CurrentLocaleName(), QStringLiteral("de"));
    EXPECT_EQ(CZqArcSettings::instance().GetUserValue(QLatin1String(Const::LocaleISO)).toString(), QStringLiteral("de"));
    EXPECT_EQ(welcome.pageBridge()->lastScript(), QStringLiteral("setupWelcomeFirstPage(false);"));
    EXPECT_EQ(Eval(welcome.view(), QStringLiteral("currentSection()")), QStringLiteral("info"));
    // The German pages themselves, with their sections read beside them.
    EXPECT_EQ(Eval(welcome.view(), QStringLiteral("document.documentElement.lang")), QStringLiteral("de"));
    EXPECT_TRUE(Eval(welcome.view(), QStringLiteral("document.getElementById('content').textContent"))
                    .contains(QStringLiteral("Willkommen bei Zq")));
    EXPECT_FALSE(welcome.windowTitle().isEmpty());
}

// Records the addresses handed to the desktop's URL handler.
struct UrlSpy : QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were handed over. Tests that compare the whole list check the
    // order and the number too.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name, so it must remain a slot named "open",
    // matching the string given to setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(WebDialogs, PagesOpenOnlyWebAddressesInTheBrowser)
{
    UrlSpy spy;
    // Refused schemes are registered too. An address that slips through then lands in the spy,
    // where the test sees it, and does not start a desktop program.
    const QStringList schemes = {"http", "https", "file", "ftp", "mailto", "javascript", "qrc"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &spy, "open");

    CHelpDlg help(parent, CHelpDlg::NoTopic);
    COptionsDlg options(parent, COptionsDlg::PageNone);
    // Each address goes through both entrances that a page can use: the bridge of the help dialog
    // and the method of the settings dialog itself. A rule kept in only one of them would fail
    // here.
    for (const QString url : {"file:///etc", "file:///etc/passwd", "javascript:alert(1)", "mailto:x@example.org",
                               "qrc:/ZqARC/Resources/zq_prog.ico", "/etc/passwd", "ftp://example.org/x"}) {
        help.pageBridge()->OpenURLWithDS(url);
        options.OpenURLWithDS(url);
    }
    EXPECT_TRUE(spy.opened.isEmpty()) << spy.opened.value(0).toString().toStdString();
    help.pageBridge()->OpenURLWithDS(QStringLiteral("https://example.org/translate"));
    options.OpenURLWithDS(QStringLiteral("http://example.org/x"));
    // One allowed address went through each entrance, https by the bridge and http by the
    // settings, so the list of two proves that both still open web pages.
    EXPECT_EQ(spy.opened, (QList<QUrl>{QUrl("https://example.org/translate"), QUrl("http://example.org/x")}));

    // URL handlers are registered for the whole process, so they are removed before the spy goes
    // out of scope and later tests start without them.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

// "Help translate" of the languages section, in the settings and the welcome
// page: it opens the maker's translation page in the browser and the view
// stays on its page; without an endpoint the entry is disabled.
TEST_F(WebDialogs, HelpTranslateOpensTheBrowserAndKeepsThePage)
{
    UrlSpy spy;
    QDesktopServices::setUrlHandler("http", &spy, "open");
    QDesktopServices::setUrlHandler("browser", &spy, "open");
    CZqArcSettings& store = CZqArcSettings::instance();
    for (const bool endpoint : {true, false}) {
        // Stored before the two dialogs are built, so that their pages load with this endpoint.
        // The second round clears it and expects the disabled entry.
        store.SetUserValue(QLatin1String(Const::MakerEndpointHost), endpoint ? QStringLiteral("127.0.0.1:9") : QString());
        COptionsDlg options(parent, COptionsDlg::PageLanguage);
        CWelcomeDlg welcome(parent);  // created in English: opens on the languages
        const std::pair<const char*, QWebView*> pages[] = {{"settings", options.view()}, {"welcome", welcome.view()}};
        for (const auto& [name, view] : pages) {
            ASSERT_TRUE(WaitUntil([&] { return Eval(view, "currentSection()") == QLatin1String("lang"); })) << name;
            // Taken before the click and compared afterwards, because following the link inside
            // the view would change this address.
            const QUrl address = view->url();
            // Both pages share one spy, so the address opened from the first must not be counted
            // for the second.
            spy.opened.clear();
            Eval(view, QStringLiteral("document.getElementById('translate').click()"));
            // Without an endpoint nothing should happen, and nothing can be waited for. A fixed
            // pause serves both cases.
            Settle(100);
            if (endpoint) {
                EXPECT_EQ(spy.opened, QList<QUrl>{QUrl("http://127.0.0.1:9/translation.jsp")}) << name;
                EXPECT_EQ(Eval(view, "document.getElementById('translate').className"), "") << name;
                // The element translate-none shows exactly when the entry is disabled: display is
                // "none" with an endpoint and empty without one.
                EXPECT_EQ(Eval(view, "document.getElementById('translate-none').style.display"), "none") << name;
            } else {
                EXPECT_TRUE(spy.opened.isEmpty()) << name;
                EXPECT_EQ(Eval(view, "document.getElementById('translate').className"), "disabled") << name;
                EXPECT_EQ(Eval(view, "document.getElementById('translate-none').style.display"), "") << name;
            }
            // Still the same page, with its page object and its section.
            EXPECT_EQ(view->url(), address) << name;
            EXPECT_EQ(Eval(view, "typeof parentWebView"), "object") << name;
            EXPECT_EQ(Eval(view, "currentSection()"), "lang") << name;
        }
    }
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("browser");
}

// Clicks on the section list as a user makes them, one right after the
// other: every click shows its section at once, and the marked entry is
// always the section shown.
TEST_F(WebDialogs, EverySettingsMenuClickShowsItsSectionAtOnce)
{
    // Created before the dialog, so that every call of a desktop tool during its construction is
    // already in the log that is counted at the end.
    FakeDesktopTools tools;
    COptionsDlg options(parent, COptionsDlg::PageNone);
    // A fixed size and a shown window give the menu entries a real layout. The clicks below depend
    // on those coordinates.
    options.resize(920, 600);
    options.show();
    QWebView* view = options.view();
    ASSERT_TRUE(WaitUntil([&] { return Eval(view, "currentSection()") == QLatin1String("info"); }));
    // Asks the page for the middle of an entry in view coordinates. An entry at left 10 with width
    // 101 gives 60.5, rounded to 61. If the answer cannot be read the point is (0, 0), and the
    // section check after the click is what would notice.
    auto centre = [&](const QString& id) {
        const QStringList box =
            Eval(view, QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                      "return [Math.round(r.left+r.width/2), Math.round(r.top+r.height/2)].join(',');})()")
                           .arg(id))
                .split(QLatin1Char(','));
        return QPoint(box.value(0).toInt(), box.value(1).toInt());
    };
    // Joins the ids of all marked entries. Two marks at once give "misc,assoc", which equals no
    // single id, so a mark left behind fails the comparison.
    auto marked = [&] {
        return Eval(view, "Array.prototype.filter.call(document.querySelectorAll('#menu li'), "
                          "function (e) { return e.className === 'current'; }).map(function (e) { return e.id; }).join(',')");
    };
    // "misc", "assoc" and "lang" come twice, so a section is opened again after others were shown
    // and not only for the first time.
    const QStringList order = {"openaction", "assoc", "misc", "expert", "lang", "info", "misc", "assoc", "lang"};
    // The first round clicks without a delay and the second with 30 ms before each click. The tool
    // log checked after the loop covers both rounds.
    for (int round = 0; round < 2; ++round) {
        for (const QString& id : order) {
            // Through the window, as the window system delivers a click.
            QTest::mouseClick(options.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              view->mapTo(&options, centre(id)), round == 0 ? 0 : 30);
            // There is no wait between the click and this check: the section must have changed by
            // the time the click returns. A WaitUntil here would hide a late change.
            EXPECT_EQ(Eval(view, "currentSection()"), id) << round;
            EXPECT_EQ(marked(), id) << round;
        }
    }
    // Whether the file manager runs is asked once, not at every showing of
    // the two sections that need it.
    EXPECT_EQ(tools.Log().filter(QRegularExpression("^nautilus")).size(), 1);
}

// Reads the settings file itself, past the store's memory, so it shows what has really been
// written. A file that cannot be opened counts as empty, and a search in it finds nothing.
QByteArray UserFileBytes()
{
    QFile file(IsolatedConfigHome().path() + QStringLiteral("/Zq/ZqManager.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(WebDialogs, SettingsCallsReadAndWriteTheirKeys)
{
    COptionsDlg dlg(parent, COptionsDlg::PageNone);
    CZqArcSettings& store = CZqArcSettings::instance();
    // Writes out whatever earlier steps left pending, so that a line that appears in the file
    // later comes from the setters tested below.
    store.Sync();
    struct Case
    {
        const char* key;
        bool defaultValue;
        // Whether the setter itself must bring the value to the disk. False means that the new
        // value must not be in the file yet.
        bool syncs;
        std::function<bool()> get;
        std::function<void(bool)> set;
    } cases[] = {
        {"agreetoimprove", false, false, [&] { return dlg.DoSendStats(); }, [&](bool v) { dlg.SetSendStats(v); }},
        {"AutoUpdateEnabled", true, false, [&] { return dlg.DoAutoUpdate(); }, [&](bool v) { dlg.SetAutoUpdate(v); }},
        {"SkipRootFolder", false, false, [&] { return dlg.DoSkipRootFolder(); }, [&](bool v) { dlg.SetSkipRootFolder(v); }},
        {"EnableContextMenuIntegration", true, false, [&] { return dlg.IsContextMenuIntegrationEnabled(); },
         [&](bool v) { dlg.SetContextMenuIntegrationEnabled(v); }},
        {"ShowHiddenFiles", false, false, [&] { return dlg.DoShowHiddenFiles(); }, [&](bool v) { dlg.SetShowHiddenFiles(v); }},
        {"ShowSmallToolBar", false, true, [&] { return dlg.DoShowSmallToolBar(); }, [&](bool v) { dlg.SetShowSmallToolBar(v); }},
        {"SkipProtectionAlert", false, true, [&] { return dlg.IsSkipProtectionAlert(); },
         [&](bool v) { dlg.SetSkipProtectionAlert(v); }},
    };
    // Each key is flipped and then read back in three places: the dialog, the store and the file.
    // AutoUpdateEnabled starts true, so "AutoUpdateEnabled=false" is searched for and must be
    // absent, as its setter does not sync.
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.defaultValue) << c.key;
        c.set(!c.defaultValue);
        EXPECT_EQ(c.get(), !c.defaultValue) << c.key;
        const QVariant stored = store.GetUserValue(QLatin1String(c.key));
        // The type is checked apart from the value, since a stored text "true" would also convert
        // to true.
        EXPECT_EQ(stored.userType(), QMetaType::Bool) << c.key;
        EXPECT_EQ(stored.toBool(), !c.defaultValue) << c.key;
        // No event loop runs in between, so only an explicit sync reaches the disk.
        const QByteArray line = QByteArray(c.key) + "=" + (c.defaultValue ? "false" : "true");
        // This runs directly after the key's own setter. A sync writes all pending values, so a
        // check made after the whole loop could not tell which setter had synced.
        EXPECT_EQ(UserFileBytes().contains(line), c.syncs) << c.key;
    }

    // The button's state is part of this number. From 2, switching it on gives 5 and switching it
    // off gives 4, so the earlier 2 does not come back.
    store.SetPreferredExtractOpenAction(2);
    dlg.SetAlwaysExtractBigButton(true);
    EXPECT_EQ(store.GetPreferredExtractOpenAction(), 5);
    EXPECT_TRUE(dlg.DoAlwaysExtractBigButton());
    dlg.SetAlwaysExtractBigButton(false);
    EXPECT_EQ(store.GetPreferredExtractOpenAction(), 4);

    EXPECT_FALSE(dlg.DoOpenTargetDirectoryAfterExtract());
    // This setter and the next accept the call without effect: the getters answer false before and
    // after.
    dlg.SetOpenTargetDirectoryAfterExtract(true);
    EXPECT_FALSE(dlg.DoOpenTargetDirectoryAfterExtract());
    dlg.SetShowFilesExtractedToStandardFolderEnabled(true);
    EXPECT_FALSE(dlg.IsShowFilesExtractedToStandardFolderEnabled());
    EXPECT_FALSE(dlg.IsUrlOnline());
    EXPECT_FALSE(dlg.ShowNativeAssocDlg());

    EXPECT_EQ(dlg.GetTerminalPath(), QStringLiteral("x-terminal-emulator"));
    dlg.SetTerminalPath(QStringLiteral("xterm"));
    dlg.SetExternalViewerPath(QStringLiteral("/usr/bin/less"));
    dlg.SetExternalEditorPath(QStringLiteral("/usr/bin/vi"));
    EXPECT_EQ(store.GetTerminalPath(), QStringLiteral("xterm"));
    EXPECT_EQ(store.GetExternalViewerPath(), QStringLiteral("/usr/bin/less"));
    EXPECT_EQ(store.GetExternalEditorPath(), QStringLiteral("/usr/bin/vi"));
    // The store is shared with the other tests, and the settings page shows the terminal path in a
    // field that a later test reads, so the paths are put back.
    store.SetTerminalPath(QStringLiteral("x-terminal-emulator"));
    store.SetExternalViewerPath(QString());
    store.SetExternalEditorPath(QString());

    // The open-action buttons store 4, 0, 1 and 2; the page reads the index back.
    const std::pair<std::function<void()>, int> doa[] = {
        {[&] { dlg.ApplyDOAAskUser(); }, 4}, {[&] { dlg.ApplyDOAOpen(); }, 0},
        {[&] { dlg.ApplyDOAExtract(); }, 1}, {[&] { dlg.ApplyDOAAskFolder(); }, 2}};
    // The page does not use the stored numbers directly. GetCurrentDOA must give the stored number
    // as converted by ConvertDOAForJS, which is checked for all four buttons.
    for (const auto& [apply, stored] : doa) {
        apply();
        EXPECT_EQ(store.GetPreferredOpenAction(), stored);
        EXPECT_EQ(dlg.GetCurrentDOA(), COptionsDlg::ConvertDOAForJS(stored));
    }
    store.SetPreferredOpenAction(4);

    const QMetaObject* meta = dlg.metaObject();
    int invokables = 0;
    // Starting at methodOffset leaves out inherited methods, and the Method type leaves out
    // signals and slots. What remains are the dialog's own invokables. Adding or removing one
    // changes the count, so the expected number must be changed with it.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        invokables += meta->method(i).methodType() == QMetaMethod::Method ? 1 : 0;
    // The 41 page operations and GetTranslationUrl.
    EXPECT_EQ(invokables, 42);
}

TEST_F(WebDialogs, SettingsStartSectionAndLanguageReload)
{
    {
        COptionsDlg expert(parent, COptionsDlg::PageExpert);
        // The start script is sent once the page has loaded, so a non-empty lastScript also tells
        // that the page can be questioned.
        ASSERT_TRUE(WaitUntil([&] { return !expert.lastScript().isEmpty(); }));
        EXPECT_EQ(expert.lastScript(), QStringLiteral("navigateToExpert();"));
        EXPECT_EQ(Eval(expert.view(), QStringLiteral("currentSection()")), QStringLiteral("expert"));
        EXPECT_EQ(Eval(expert.view(), QStringLiteral("document.getElementById('expert-terminal').value")),
                  QStringLiteral("x-terminal-emulator"));
    }
    {
        // Stored before the dialog is built, so the page must pick it up on loading. Stored 1
        // appears as the button doa-2, and the click on doa-1 below stores 0.
        CZqArcSettings::instance().SetPreferredOpenAction(1);
        COptionsDlg doa(parent, COptionsDlg::PageOpenAction);
        ASSERT_TRUE(WaitUntil([&] { return !doa.lastScript().isEmpty(); }));
        EXPECT_EQ(doa.lastScript(), QStringLiteral("navigateToDOA();"));
        EXPECT_EQ(Eval(doa.view(), QStringLiteral("document.getElementById('doa-2').checked")), QStringLiteral("true"));
        // "Just extract, do not ask" as a user clicks it: stored at once.
        Eval(doa.view(), QStringLiteral("document.getElementById('doa-1').click()"));
        EXPECT_EQ(CZqArcSettings::instance().GetPreferredOpenAction(), 0);
        CZqArcSettings::instance().SetPreferredOpenAction(4);
    }
    COptionsDlg dlg(parent, COptionsDlg::PageNone);
    int loads = 0;
    // Connected right after construction, so that the opening load is counted as well: 1 is that
    // load and 2 the one after the language change.
    QObject::connect(dlg.view(), &QWebView::loadFinished, [&loads](bool) { ++loads; });
    ASSERT_TRUE(WaitUntil([&] { return loads == 1; }));
    EXPECT_TRUE(dlg.lastScript().isEmpty()) << "the settings command opens the default section";
    EXPECT_EQ(Eval(dlg.view(), QStringLiteral("currentSection()")), QStringLiteral("info"));
    Eval(dlg.view(), QStringLiteral("zqSetLocale('pt_BR'); 'done'"));
    ASSERT_TRUE(WaitUntil([&] { return loads == 2; }));
    EXPECT_EQ(CZqLocalizationManager::instance().CurrentLocaleName(), QStringLiteral("pt_BR"));
    // After the change the reloaded page returns to the language section where the choice was
    // made, and not to the default section "info".
    EXPECT_EQ(dlg.lastScript(), QStringLiteral("clickLangTab();"));
    EXPECT_EQ(Eval(dlg.view(), QStringLiteral("currentSection()")), QStringLiteral("lang"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zq Settings"));
}

// Right-to-left languages lay the settings pages out mirrored: the menu on
// the right of the section it opens; left-to-right ones keep it on the left.
TEST_F(WebDialogs, RightToLeftPagesPutTheMenuOnTheRight)
{
    // Compares the right edges of the two boxes in the page's layout, so it tests where the menu
    // really lies and not just the direction attribute.
    const QString menuOnTheRight =
        QStringLiteral("document.getElementById('menu').getBoundingClientRect().right > "
                       "document.getElementById('content').getBoundingClientRect().right");
    for (const char* language : {"en", "de", "he", "ar"}) {
        SCOPED_TRACE(language);
        CZqLocalizationManager::instance().InstallLocale(QLatin1String(language));
        COptionsDlg dlg(parent, COptionsDlg::PageNone);
        ASSERT_TRUE(WaitUntil([&] { return Eval(dlg.view(), "currentSection()") == QLatin1String("info"); }));
        // One side is a std::string, so the letters are compared and not the addresses of two
        // literals.
        const bool rightToLeft = language == std::string("he") || language == std::string("ar");
        EXPECT_EQ(Eval(dlg.view(), QStringLiteral("document.documentElement.lang")), QLatin1String(language));
        EXPECT_EQ(Eval(dlg.view(), menuOnTheRight), rightToLeft ? QStringLiteral("true") : QStringLiteral("false"))
            << Eval(dlg.view(), QStringLiteral("document.documentElement.clientWidth + ' ' + document.documentElement.dir")).toStdString();
    }
}

TEST_F(WebDialogs, AssociationsReachTheDesktopOnlyForChangedKinds)
{
    FakeDesktopTools tools;
    // With these two types set to zq.desktop the dialogs must report the mask 5, that is the bits
    // 1 and 4. The fake defaults are set before either dialog is built.
    tools.SetDefault(QStringLiteral("application/x-zq"), QStringLiteral("zq.desktop"));
    tools.SetDefault(QStringLiteral("application/vnd.rar"), QStringLiteral("zq.desktop"));
    COptionsDlg dlg(parent, COptionsDlg::PageNone);
    CHelpDlg help(parent, CHelpDlg::NoTopic);
    ASSERT_TRUE(WaitUntil([&] { return help.isLoaded(); }));
    ASSERT_TRUE(WaitUntil([&] { return Eval(dlg.view(), "currentSection()") == QLatin1String("info"); }));
    // The first round goes through the settings dialog and the second through the help page's
    // bridge, with the same expectations. The std::function variables let the second round swap
    // the target and keep the checks.
    for (int round = 0; round < 2; ++round) {
        std::function<void()> setup = [&] { dlg.SetupAssociations(); };
        std::function<bool(int)> apply = [&](int bits) { return dlg.ApplyAssociations(bits); };
        std::function<QString()> script = [&] { return dlg.lastScript(); };
        if (round == 1) {
            setup = [&] { help.pageBridge()->SetupAssociations(); };
            apply = [&](int bits) { return help.pageBridge()->ApplyAssociations(bits); };
            script = [&] { return help.pageBridge()->lastScript(); };
        }
        setup();
        EXPECT_EQ(script(), QStringLiteral("setupAssociationsCheckboxes(true, 5);")) << round;
        // SetupAssociations may call the tools as well. Clearing the log here leaves only the
        // calls made by the two apply steps.
        tools.ClearLog();
        EXPECT_TRUE(apply(5));
        // Bits 11 to 13 add 2048 + 4096 + 8192, so the mask is 14341. They must be ignored: no
        // default is set, and the page is still told 5.
        EXPECT_TRUE(apply(5 | (1 << 11) | (1 << 12) | (1 << 13)));
        for (const QString& line : tools.Log())
            EXPECT_FALSE(line.startsWith(QLatin1String("xdg-mime [default]"))) << line.toStdString();
        EXPECT_EQ(script(), QStringLiteral("setupAssociationsCheckboxes(true, 5);"));
    }
    // Ticking zip associates its four MIME types and nothing else.
    tools.ClearLog();
    // 5 | 2 is 7. Only the bit 2 differs from the present state, so the kinds already associated
    // need no new call.
    dlg.ApplyAssociations(5 | 2);
    QStringList defaults;
    for (const QString& line : tools.Log())
        if (line.startsWith(QLatin1String("xdg-mime [default] [zq.desktop] [application/")))
            defaults << line;
    // Four lines for a single new bit: one kind of archive can stand for several MIME types, each
    // set by its own call.
    EXPECT_EQ(defaults.size(), 4);
    EXPECT_EQ(dlg.lastScript(), QStringLiteral("setupAssociationsCheckboxes(true, 7);"));
}

TEST_F(WebDialogs, AdjustWindowSizeCentresOnTheWorkArea)
{
    QScreen* screen = parent.screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    // The factor applies to the height alone: a width of 300 stays 300 with 1.0 and with 0.8. The
    // width changes only when it is greater than the work area.
    struct Case
    {
        int width;
        float factor;
        int expectedWidth;
    } cases[] = {
        {area.width() + 720, 0.8f, area.width()}, // too wide: cut to the work area
        {300, 1.0f, 300},
        {300, 0.8f, 300},
    };
    for (const Case& c : cases) {
        QDialog dialog(&parent);
        dialog.resize(c.width, 200);
        CWebDialogBase::AdjustWindowSize(dialog, c.factor);
        const QRect g = dialog.geometry();
        // Cut down to whole pixels: 768 * 0.8 is 614.4 and gives 614.
        const int height = int(area.height() * c.factor);
        EXPECT_EQ(g.width(), c.expectedWidth) << c.width;
        EXPECT_EQ(g.height(), height) << c.width;
        // QRect's right() is left + width - 1. For an area from 0 to 799 the middle is 799 / 2 =
        // 399; a width of 300 takes off 299 / 2 = 149, which puts x at 250. The height works the
        // same way.
        EXPECT_EQ(g.x(), (area.left() + area.right()) / 2 - (c.expectedWidth - 1) / 2) << c.width;
        EXPECT_EQ(g.y(), (area.top() + area.bottom()) / 2 - (height - 1) / 2) << c.width;
    }
}

// Every section of every English page, opened from its menu, without a
// script error.
TEST_F(WebDialogs, EverySectionLoadsOfflineWithoutScriptErrors)
{
    FakeDesktopTools tools;
    // Installed before the dialogs are created, so that errors during their first load are caught
    // as well as those from the clicks.
    ConsoleLog log;
    CHelpDlg help(parent, CHelpDlg::NoTopic);
    CWelcomeDlg welcome(parent);
    COptionsDlg options(parent, COptionsDlg::PageNone);
    ASSERT_TRUE(WaitUntil([&] { return help.isLoaded() && welcome.isLoaded(); }));
    ASSERT_TRUE(WaitUntil([&] { return Eval(options.view(), "currentSection()") == QLatin1String("info"); }));
    const std::pair<const char*, QWebView*> pages[] = {
        {"help", help.view()}, {"welcome", welcome.view()}, {"settings", options.view()}};
    for (const auto& [name, view] : pages) {
        // The ids come from the page's own menu, so a new section is covered without a change
        // here. Empty parts are skipped: a missing menu then gives 0 sections and fails the next
        // check, and does not yield one section with an empty name.
        const QStringList sections =
            Eval(view, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('#menu li'), "
                                      "function (e) { return e.id; }).join(',')"))
                .split(QLatin1Char(','), Qt::SkipEmptyParts);
        EXPECT_GE(sections.size(), 5) << name;
        for (const QString& section : sections) {
            Eval(view, QStringLiteral("document.getElementById('%1').click()").arg(section));
            EXPECT_EQ(Eval(view, QStringLiteral("currentSection()")), section) << name << " " << section.toStdString();
            // A section can be marked as current and still have no content, so its text is checked
            // separately.
            EXPECT_FALSE(Eval(view, QStringLiteral("document.getElementById('content').textContent")).trimmed().isEmpty())
                << name << " " << section.toStdString();
        }
    }
    // The welcome page's help section opens the help topics beside it.
    Eval(welcome.view(), QStringLiteral("zqOpenTopic('%1.html', '%1')").arg(kPasswordTopic));
    EXPECT_EQ(Eval(welcome.view(), QStringLiteral("currentSection()")), kPasswordTopic);
    // Comes last, so that it covers all three dialogs, every click and the topic opened just
    // above.
    EXPECT_TRUE(ConsoleLog::Lines().isEmpty()) << ConsoleLog::Lines().join('\n').toStdString();
}
} // namespace

#include "test_web_dialogs.moc"

// Arabic script in the pages: every run of Arabic letters stands alone in
// its text, apart from spaces, marks, Latin words and the Persian
// non-joiner, on the first section and on each one opened later; and no
// line is wider than its box (the view measures a run that shares its text
// with a space or mark wrongly, never breaks the line and draws it past the
// edge).
// Hebrew pages keep their text as it is.
TEST_F(WebDialogs, ArabicScriptRunsStandAloneAndLinesFit)
{
    // Text nodes with an Arabic letter that also hold anything but letters.
    const QString mixedRuns = QStringLiteral(
        "(function () {"
        "  var letter = /[\\u0620-\\u064A\\u0671-\\u06D3]/, other = /[\\s\\u200C!-~\\u060C\\u061B\\u061F\\u06D4]/;"
        "  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, null, false);"
        "  var bad = [], runs = 0;"
        "  for (var n = walker.nextNode(); n; n = walker.nextNode()) {"
        "    if (/^(SCRIPT|STYLE|TITLE)$/.test(n.parentNode.nodeName)) continue;"
        "    if (!letter.test(n.nodeValue)) continue;"
        "    ++runs;"
        "    if (other.test(n.nodeValue)) bad.push(JSON.stringify(n.nodeValue));"
        "  }"
        "  return runs + ' ' + bad.length + ' ' + bad.slice(0, 3).join(' | ');"
        "})()");
    // Elements made around Hebrew text (the language list's Arabic and
    // Persian names get theirs on a Hebrew page too).
    const QString spans = QStringLiteral(
        "String(Array.prototype.filter.call(document.querySelectorAll('span.zq-run'),"
        "  function (s) { return /[\\u0590-\\u05FF]/.test(s.textContent); }).length)");
    // Lines wider than their box: the content and the menu scroll sideways.
    const QString overflow = QStringLiteral(
        "(function () {"
        "  var out = [];"
        "  ['content', 'menu'].forEach(function (id) {"
        "    var e = document.getElementById(id);"
        "    if (e.scrollWidth > e.clientWidth + 1) out.push(id + ' ' + e.scrollWidth + '>' + e.clientWidth);"
        "  });"
        "  return out.join(', ');"
        "})()");
    for (const char* language : {"ar", "fa", "he"}) {
        SCOPED_TRACE(language);
        const bool arabic = language != std::string("he");
        CZqLocalizationManager::instance().InstallLocale(QLatin1String(language));

        CHelpDlg help(parent, CHelpDlg::NoTopic);
        // Widths have a meaning only in a laid-out window, so the dialog is sized and shown before
        // lines are measured.
        help.resize(800, 600);
        help.show();
        ASSERT_TRUE(WaitUntil([&] { return help.isLoaded(); }));
        ASSERT_TRUE(WaitUntil([&] { return Eval(help.view(), "currentSection()") == QLatin1String("info"); }));
        EXPECT_EQ("", Eval(help.view(), overflow).toStdString());
        Eval(help.view(), QStringLiteral("zqOpen('%1')").arg(kPasswordTopic));
        ASSERT_TRUE(WaitUntil([&] { return Eval(help.view(), "currentSection()") == kPasswordTopic; }));
        // Measured again because the topic brings new text into the content box. The first check
        // covered only the start section.
        EXPECT_EQ("", Eval(help.view(), overflow).toStdString());
        // The report reads "runs bad samples". "12 0 " passes, while "12 2 ..." fails with up to
        // three of the offending texts in the message.
        const QString report = Eval(help.view(), mixedRuns);
        EXPECT_EQ("0", report.section(' ', 1, 1).toStdString()) << report.toStdString();
        if (!arabic) {
            EXPECT_EQ(Eval(help.view(), spans), QStringLiteral("0"));
        }

        COptionsDlg settings(parent, COptionsDlg::PageNone);
        settings.resize(800, 600);
        settings.show();
        ASSERT_TRUE(WaitUntil([&] { return Eval(settings.view(), "currentSection()") == QLatin1String("info"); }));
        for (const char* section : {"info", "openaction", "assoc", "misc", "expert", "lang"}) {
            SCOPED_TRACE(section);
            // Each section is opened after the page has loaded, so its text must be split into
            // runs at that time too and not only once at the start.
            Eval(settings.view(), QStringLiteral("zqOpen('%1')").arg(QLatin1String(section)));
            ASSERT_TRUE(WaitUntil([&] { return Eval(settings.view(), "currentSection()") == QLatin1String(section); }));
            const QString report = Eval(settings.view(), mixedRuns);
            EXPECT_EQ("0", report.section(' ', 1, 1).toStdString()) << report.toStdString();
            EXPECT_EQ("", Eval(settings.view(), overflow).toStdString());
            if (arabic) {
                // At least one run must exist. Otherwise a section without any Arabic text would
                // pass the check for zero bad runs and prove nothing.
                EXPECT_NE("0", report.section(' ', 0, 0).toStdString());
            } else {
                EXPECT_EQ(Eval(settings.view(), spans), QStringLiteral("0"));
            }
        }
    }
}

// The language section marks the language the settings are shown in.
TEST_F(WebDialogs, LanguageSectionMarksTheCurrentLanguage)
{
    // Joins the ids of all marked links with spaces, so no mark gives an empty text and two marks
    // give two ids. Both differ from the single entry expected.
    const QString marked = QStringLiteral(
        "(function () {"
        "  var on = document.querySelectorAll('.languages li.current a');"
        "  return Array.prototype.map.call(on, function (a) { return a.id; }).join(' ');"
        "})()");
    // The language installed and the entry that must be marked. They are not always the same name:
    // "no" has to mark the entry of "nb_NO".
    const struct
    {
        const char* language;
        const char* entry;
    } cases[] = {{"en", "lang-en"}, {"de", "lang-de"}, {"ar", "lang-ar"}, {"nb_NO", "lang-nb_NO"},
                 {"no", "lang-nb_NO"}, {"zh_TW", "lang-zh_TW"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Installed before the dialog is built, so the page loads in this language and the mark
        // comes from the loading and not from a click.
        CZqLocalizationManager::instance().InstallLocale(QLatin1String(c.language));
        COptionsDlg settings(parent, COptionsDlg::PageNone);
        ASSERT_TRUE(WaitUntil([&] { return Eval(settings.view(), "currentSection()") == QLatin1String("info"); }));
        Eval(settings.view(), QStringLiteral("zqOpen('lang')"));
        ASSERT_TRUE(WaitUntil([&] { return Eval(settings.view(), "currentSection()") == QLatin1String("lang"); }));
        EXPECT_EQ(c.entry, Eval(settings.view(), marked).toStdString());
    }
}
