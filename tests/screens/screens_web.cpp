// Screens of the help, welcome and settings dialogs, each on the section a
// user meets.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QThread>
#include <QWebFrame>
#include <QWebView>

#include <functional>

#include "ScreenRegistry.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "web/HelpDlg.h"
#include "web/OptionsDlg.h"
#include "web/WelcomeDlg.h"

namespace
{
// The window the dialogs are opened from; deleted with the application.
QWidget& Opener()
{
    static QWidget* opener = [] {
        auto* widget = new QWidget;
        widget->resize(1000, 700);
        qAddPostRoutine([] { delete opener; });
        return widget;
    }();
    return *opener;
}

void WaitFor(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QString Eval(QWebView* view, const QString& script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script).toString();
}

// The section shown; empty while the page's script has not loaded yet.
QString Current(QWebView* view)
{
    return Eval(view, QStringLiteral("typeof currentSection === 'function' ? currentSection() : ''"));
}

// Opens a section and waits until the page shows it.
void OpenSection(QWebView* view, const QString& section)
{
    WaitFor([&] { return !Current(view).isEmpty(); });
    Eval(view, QStringLiteral("zqOpen('%1')").arg(section));
    WaitFor([&] { return Current(view) == section; });
}

QWidget* Help(CHelpDlg::EHelpNavigationOption option)
{
    auto* dialog = new CHelpDlg(Opener(), option);
    WaitFor([dialog] { return dialog->isLoaded(); });
    WaitFor([dialog] { return !Current(dialog->view()).isEmpty(); });
    return dialog;
}

QWidget* Settings(const char* section)
{
    auto* dialog = new COptionsDlg(Opener(), COptionsDlg::PageNone);
    OpenSection(dialog->view(), QLatin1String(section));
    return dialog;
}

const Screens::Registrar help("help", [] { return Help(CHelpDlg::NoTopic); });
const Screens::Registrar helpPassword("help-password-topic", [] { return Help(CHelpDlg::PasswordTopic); });

const Screens::Registrar welcomeLanguage("welcome-language", [] {
    // A program still in English starts on the language choice.
    auto* dialog = new CWelcomeDlg(Opener());
    WaitFor([dialog] { return dialog->isLoaded(); });
    WaitFor([dialog] { return Current(dialog->view()) == QLatin1String("lang"); });
    return static_cast<QWidget*>(dialog);
});

const Screens::Registrar welcomeInfo("welcome-info", [] {
    auto* dialog = new CWelcomeDlg(Opener());
    WaitFor([dialog] { return dialog->isLoaded(); });
    OpenSection(dialog->view(), QStringLiteral("info"));
    return static_cast<QWidget*>(dialog);
});

// Takes the addresses a page hands to the desktop's browser, so that the
// screens open none.
struct BrowserStub : QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl&) { ++opened; }

public:
    int opened = 0;
};

// The languages section after a click on "Help translate": with an endpoint
// the page stays as it was (the browser shows the translation page); without
// one the entry is disabled.
QWidget* SettingsLanguages(bool endpoint)
{
    static BrowserStub* stub = [] {
        auto* s = new BrowserStub;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), s, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), s, "open");
        qAddPostRoutine([] {
            QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            delete stub;
        });
        return s;
    }();
    CZqArcSettings& store = CZqArcSettings::instance();
    const QVariant previous = store.GetUserValue(QLatin1String(Const::MakerEndpointHost), QString());
    store.SetUserValue(QLatin1String(Const::MakerEndpointHost),
                       endpoint ? QStringLiteral("updates.example.org") : QString());
    auto* dialog = new COptionsDlg(Opener(), COptionsDlg::PageNone);
    OpenSection(dialog->view(), QStringLiteral("lang"));
    Eval(dialog->view(), QStringLiteral("document.getElementById('translate').click()"));
    WaitFor([] { return false; }, 200);
    store.SetUserValue(QLatin1String(Const::MakerEndpointHost), previous);
    return dialog;
}

const Screens::Registrar settingsTranslate("settings-languages-translate-clicked",
                                           [] { return SettingsLanguages(true); });
const Screens::Registrar settingsTranslateOff("settings-languages-no-translation-page",
                                              [] { return SettingsLanguages(false); });
const Screens::Registrar settingsLanguages("settings-languages", [] { return Settings("lang"); });
const Screens::Registrar settingsOpenAction("settings-open-action", [] { return Settings("openaction"); });
const Screens::Registrar settingsMisc("settings-misc", [] { return Settings("misc"); });
const Screens::Registrar settingsExpert("settings-expert", [] { return Settings("expert"); });
} // namespace

#include "screens_web.moc"
