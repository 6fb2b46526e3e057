// Screens of the help, welcome and settings dialogs, each on the section a
// user meets.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWebFrame>
#include <QWebView>

#include <functional>

#include "ScreenRegistry.h"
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

void WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) {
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

const Screens::Registrar settingsOpenAction("settings-open-action", [] { return Settings("openaction"); });
const Screens::Registrar settingsMisc("settings-misc", [] { return Settings("misc"); });
const Screens::Registrar settingsExpert("settings-expert", [] { return Settings("expert"); });
} // namespace
