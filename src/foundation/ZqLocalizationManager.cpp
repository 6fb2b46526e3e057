#include "foundation/ZqLocalizationManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#ifndef ZQ_CONSOLE
#include <QGuiApplication>

#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#endif

const QString ZqTranslationFileTemplate = QStringLiteral("zq_%1.qm");
const QString ZqTranslationFolder = QStringLiteral(":/ZqARC/tr/bin");
const QString ZqQtTranslationFolder = QStringLiteral(":/ZqARC/tr/bin/qt");

CZqLocalizationManager& CZqLocalizationManager::instance()
{
    static CZqLocalizationManager manager;
    return manager;
}

bool CZqLocalizationManager::InstallLocale(const QString& localeName)
{
    if (localeName == m_current)
        return false;
    return Install(localeName);
}

bool CZqLocalizationManager::Install(const QString& localeName)
{
    QLocale locale(localeName);
#ifndef ZQ_CONSOLE
    if (locale.language() == QLocale::C)
        return false;
#endif
    QString name = localeName;
    if (locale.language() != QLocale::C) {
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
            m_translator = nullptr;
        }
        if (m_qtTranslator) {
            QCoreApplication::removeTranslator(m_qtTranslator);
            delete m_qtTranslator;
            m_qtTranslator = nullptr;
        }
        auto* translator = new QTranslator;
#ifdef ZQ_CONSOLE
        const QString file = ZqTranslationFileTemplate.arg(localeName);
#else
        // The full name ("de_DE"); the translator's own search shortens it
        // at "_" until a file is found ("zq_de.qm").
        const QString file = ZqTranslationFileTemplate.arg(locale.name());
#endif
        if (translator->load(file, ZqTranslationFolder)) {
            m_translator = translator;
#ifndef ZQ_CONSOLE
            InstallQtTranslation(locale);
#endif
        } else {
            delete translator;
            locale = QLocale(QStringLiteral("en"));
#ifdef ZQ_CONSOLE
            name = QStringLiteral("en");
#endif
            // The graphical program keeps the requested name as current, so
            // asking again for a language without texts changes nothing.
        }
    }
    m_current = name;
    QLocale::setDefault(locale);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
#ifndef ZQ_CONSOLE
    // Set explicitly, so the application does not guess it from the
    // translations when their language-change event arrives. A run without
    // windows (the usage text) has no direction to set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(locale.textDirection());
#endif
    return true;
}

#ifndef ZQ_CONSOLE
void CZqLocalizationManager::InstallQtTranslation(const QLocale& locale)
{
    // Qt's own texts (standard buttons, file dialogs, the text-edit menu):
    // "qtbase_<name>", or for languages that only have the older complete
    // catalog "qt_<name>"; each shortened at "_" like the program's own.
    auto* translator = new QTranslator;
    if (translator->load(QStringLiteral("qtbase_") + locale.name(), ZqQtTranslationFolder)
        || translator->load(QStringLiteral("qt_") + locale.name(), ZqQtTranslationFolder)) {
        m_qtTranslator = translator;
        QCoreApplication::installTranslator(m_qtTranslator);
    } else {
        delete translator;
    }
}
#endif

bool CZqLocalizationManager::InstallNewLocale(const QString& localeName)
{
    if (localeName.isEmpty())
        return false;
    const bool installed = InstallLocale(localeName);
#ifndef ZQ_CONSOLE
    if (installed) {
        CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::LocaleISO), localeName);
        CZqArcSettings::instance().Sync();
    }
#endif
    return installed;
}

#ifndef ZQ_CONSOLE
void CZqLocalizationManager::InstallLocaleFromSettings()
{
    const QString stored = CZqArcSettings::instance().GetUserValue(QString::fromLatin1(Const::LocaleISO)).toString();
    // Also when the stored language is the one the manager starts with
    // ("en"): its locale, not the system's, is what the stored choice gives
    // when it is made in a running program, so the dates read the same
    // before and after a restart.
    if (!stored.isEmpty())
        Install(stored);
}
#endif
