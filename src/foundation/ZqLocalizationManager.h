#pragma once
// CZqLocalizationManager: the language of the user interface. It installs
// the compiled-in translation of a language ("zq_<name>.qm" under
// ":/ZqARC/tr/bin") into the application and makes that language Qt's
// default locale. It starts with "en" as its current language and no
// translator: English is the language of the source texts, so "en" never
// loads a file.
//
// The graphical program also installs Qt's own translation of the language
// (":/ZqARC/tr/bin/qt", when there is one), sets the application's layout
// direction from the language, stores a language the user chose under
// "LocaleISO" and installs the stored one at start-up. The console stores
// nothing.
//
// Contract: main thread only, after the application object exists. Nothing
// throws; a language without a translation leaves the texts in English.
#include <QString>

class QLocale;
class QTranslator;

// Where the translations live, one definition for the whole program: the
// file name template ("zq_%1.qm", %1 the language), the folder of the
// program's own translations and the folder of Qt's.
extern const QString ZqTranslationFileTemplate;
extern const QString ZqTranslationFolder;
extern const QString ZqQtTranslationFolder;

class CZqLocalizationManager
{
public:
    static CZqLocalizationManager& instance();

    // Installs the language `localeName` ("de", "fr_FR", ...). False, and
    // nothing changes, when it is the current one already (and, in the
    // graphical program, when the name is no known language, such as "C").
    // Otherwise loads the translation for the locale's full name, shortened
    // at "_" until a file is found, and returns true.
    bool InstallLocale(const QString& localeName);
    // InstallLocale for a non-empty name; the graphical program stores the
    // name under "LocaleISO" when something was installed.
    bool InstallNewLocale(const QString& localeName);
#ifndef ZQ_CONSOLE
    // Installs the language stored under "LocaleISO", when one is stored,
    // also the current one: a stored "en" gives the English locale, as the
    // choice of English does in a running program.
    void InstallLocaleFromSettings();
#endif

    QString CurrentLocaleName() const { return m_current; }

private:
    CZqLocalizationManager() = default;
    CZqLocalizationManager(const CZqLocalizationManager&) = delete;
    CZqLocalizationManager& operator=(const CZqLocalizationManager&) = delete;
    // InstallLocale without the check for the current language.
    bool Install(const QString& localeName);
#ifndef ZQ_CONSOLE
    // Installs Qt's own translation for `locale`, when the program has one.
    void InstallQtTranslation(const QLocale& locale);
#endif

    QString m_current = QStringLiteral("en");
    QTranslator* m_translator = nullptr;
    // Qt's own texts in the same language (graphical program only).
    QTranslator* m_qtTranslator = nullptr;
};
