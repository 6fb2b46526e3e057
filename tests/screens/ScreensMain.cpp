// Renders registered windows and dialogs to NAME.png, offscreen.
//
//   zq-screens OUTDIR [NAME...]   renders all screens, or the named ones;
//                                 NAME@LANG renders a screen in a language
//   zq-screens --list             prints the names, one a line
//
// Exit status 0 when every requested screen was written, 1 for wrong use or
// an unknown name, 2 when a picture could not be written.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

#include <cstdio>

#include "ScreenRegistry.h"
#include "app/ZqResources.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/ThreadChecker.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/IsolatedSettingsAtStart.h"

namespace {

// Switches the language as the main window does when it is told: the type
// texts the icon provider keeps were made in the old one. A screen's window
// is made after the switch and never told.
void SwitchLanguage(const QString& language)
{
    CZqLocalizationManager::instance().InstallLocale(language);
    CZqFileIconProvider::GetFIP()->Retranslate();
}

} // namespace

int main(int argc, char** argv)
{
    // As both programs do: this thread is the window's thread, before a
    // screen's worker thread can be the first to ask.
    CThreadChecker::GetInstance();
    // The settings a screen may read come from a temporary folder, never
    // from the user's own configuration.
    Q_UNUSED(kSettingsIsolated);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitZqResources();

    const QStringList args = app.arguments().mid(1);
    const auto& all = Screens::All();
    if (args.value(0) == QLatin1String("--list")) {
        for (const auto& entry : all)
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: zq-screens OUTDIR [NAME...] | --list\n");
        return 1;
    }
    // Absolute now: a screen may change the working folder.
    const QDir out(QDir(args[0]).absolutePath());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 2;
    }
    QStringList names = args.mid(1);
    if (names.isEmpty()) {
        for (const auto& entry : all)
            names << QString::fromStdString(entry.first);
    }
    int status = 0;
    for (const QString& name : names) {
        const QString screen = name.section(QLatin1Char('@'), 0, 0);
        const QString language = name.section(QLatin1Char('@'), 1);
        const auto it = all.find(screen.toStdString());
        if (it == all.end()) {
            std::fprintf(stderr, "unknown screen: %s\n", qPrintable(name));
            status = 1;
            continue;
        }
        if (!language.isEmpty())
            SwitchLanguage(language);
        QWidget* widget = it->second();
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            std::fprintf(stderr, "%s: window not exposed\n", qPrintable(name));
        QTest::qWait(50);  // layouts and style sheets settle
        const QString file = out.filePath(name + QStringLiteral(".png"));
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            status = 2;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        delete widget;
        if (!language.isEmpty())
            SwitchLanguage(QStringLiteral("en"));
    }
    return status;
}
