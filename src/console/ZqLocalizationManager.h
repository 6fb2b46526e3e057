#pragma once
// CZqLocalizationManager, console build: installs the translation of a
// language into the core application. It starts with "en" as its current
// language and no translator, so the console prints its English texts unless
// another language is installed. The console stores no language choice.
//
// Contract: main thread only, after the core application exists. Nothing
// throws.
#include <QString>

class QTranslator;

class CZqLocalizationManager
{
public:
    static CZqLocalizationManager& instance();

    // Installs the language `localeName` ("de", "fr_FR", ...): false when it
    // is the current one already; otherwise loads "zq_<name>.qm" from the
    // compiled-in translation folder (falling back to "en" without a
    // translator when there is none), makes it Qt's default locale and
    // returns true.
    bool InstallLocale(const QString& localeName);
    // InstallLocale for a non-empty name; nothing is stored.
    bool InstallNewLocale(const QString& localeName);

    QString CurrentLocaleName() const { return m_current; }

private:
    CZqLocalizationManager() = default;
    CZqLocalizationManager(const CZqLocalizationManager&) = delete;
    CZqLocalizationManager& operator=(const CZqLocalizationManager&) = delete;

    QString m_current = QStringLiteral("en");
    QTranslator* m_translator = nullptr;
};
