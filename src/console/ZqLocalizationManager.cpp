/*
 * Swaps the application's translator and default locale when another language is asked for, and
 * remembers the language in use so that a repeated request does nothing.
 */
#include "console/ZqLocalizationManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace
{
const char* const kTranslationTemplate = "zq_%1.qm";
const char* const kTranslationFolder = ":/ZqARC/tr/bin";
} // namespace

CZqLocalizationManager& CZqLocalizationManager::instance()
{
    static CZqLocalizationManager manager;
    return manager;
}

bool CZqLocalizationManager::InstallLocale(const QString& localeName)
{
    if (localeName == m_current)
        return false;

    QLocale locale(localeName);
    QString name = localeName;
    if (locale.language() != QLocale::C) {
        // The old translator goes before the new file is tried, so a failed load leaves the
        // built-in English texts rather than the previous language.
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
            m_translator = nullptr;
        }
        auto* translator = new QTranslator;
        const QString file = QString::fromLatin1(kTranslationTemplate).arg(localeName);
        if (translator->load(file, QString::fromLatin1(kTranslationFolder))) {
            m_translator = translator;
        } else {
            delete translator;
            name = QStringLiteral("en");
            locale = QLocale(name);
        }
    }
    // After a failed load this is "en", not the name asked for, so asking for the missing language
    // again tries the file again.
    m_current = name;
    QLocale::setDefault(locale);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
    return true;
}

bool CZqLocalizationManager::InstallNewLocale(const QString& localeName)
{
    if (localeName.isEmpty())
        return false;
    return InstallLocale(localeName);
}
