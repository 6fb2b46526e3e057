// The main window, a question, the settings' languages section, the test
// result that lists damaged entries and the error of volumes too small for
// the archive's list in other languages: German, Arabic (right to left),
// Japanese and Thai, each named after the English screen and the language
// (main-window-de, question-ar, settings-languages-ja, ...). The language is
// installed before the screen is built and English again once its picture
// is taken.
#include <QString>

#include "ScreenRegistry.h"
#include "foundation/ZqLocalizationManager.h"

namespace
{
QWidget* InLanguage(const QString& language, const std::string& screen)
{
    CZqLocalizationManager::instance().InstallLocale(language);
    QWidget* widget = Screens::All().at(screen)();
    QObject::connect(widget, &QObject::destroyed,
                     [] { CZqLocalizationManager::instance().InstallLocale(QStringLiteral("en")); });
    return widget;
}

const bool registered = [] {
    const struct
    {
        const char* name;
        const char* screen;
    } screens[] = {
        {"main-window", "main-folder"},
        {"main-folder-narrow", "main-folder-narrow"},
        {"question", "delete-one"},
        {"settings-languages", "settings-languages"},
        {"test-damaged-many", "test-damaged-many"},
        {"item-exists-file", "item-exists-file"},
        {"progress-finished", "progress-finished"},
        {"progress-finished-errors", "progress-finished-errors"},
        {"main-archive-damaged-narrow", "main-archive-damaged-narrow"},
        {"error-dialog-volume-too-small", "error-dialog-volume-too-small"},
    };
    for (const char* language : {"de", "ar", "ja", "th"}) {
        for (const auto& s : screens) {
            const std::string name = std::string(s.name) + "-" + language;
            const std::string screen = s.screen;
            const QString lang = QString::fromLatin1(language);
            Screens::Registrar(name.c_str(), [lang, screen] { return InLanguage(lang, screen); });
        }
    }
    return true;
}();
} // namespace
