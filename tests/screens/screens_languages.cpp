// The main window, a question, the settings' languages section, the test
// result that lists damaged entries and the error of volumes too small for
// the archive's list, and names of every kind in the file list, in other
// languages: German, Arabic and Persian (right to left), Japanese and Thai, each named after the English screen and the language
// (main-window-de, question-ar, settings-languages-ja, ...). The language is
// installed before the screen is built and English again once its picture
// is taken.
#include <QString>

#include "ScreenRegistry.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/ZqLocalizationManager.h"

namespace
{
// The file types' texts are kept by the one icon provider, which the main
// window sets again on a language change; a screen built after the switch
// gets no such event, so the texts are set again here.
void Install(const QString& language)
{
    CZqLocalizationManager::instance().InstallLocale(language);
    CZqFileIconProvider::GetFIP()->Retranslate();
}

QWidget* InLanguage(const QString& language, const std::string& screen)
{
    Install(language);
    QWidget* widget = Screens::All().at(screen)();
    QObject::connect(widget, &QObject::destroyed, [] { Install(QStringLiteral("en")); });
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
        {"file-list-names", "file-list-names"},
    };
    for (const char* language : {"de", "ar", "fa", "ja", "th"}) {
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
