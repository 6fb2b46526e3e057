// The language of ZqManager with fixture translations (de, he) compiled into
// this test program under the program's translation folder. The manager is
// one object for the process, so the steps run in order in one test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/ZqLocalizationManager.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
QString Hello()
{
    return QCoreApplication::translate("LocalizationFixture", "Hello");
}
QString Stored()
{
    return CZqArcSettings::instance().GetUserValue(Const::LocaleISO).toString();
}
void Store(const QString& value)
{
    CZqArcSettings::instance().SetUserValue(Const::LocaleISO, value);
}
} // namespace

TEST(LocalizationManager, InstallsStoresAndSwitchesLanguages)
{
    ASSERT_TRUE(kSettingsIsolated);
    CZqLocalizationManager& manager = CZqLocalizationManager::instance();

    // Nothing stored: nothing installed, English.
    manager.InstallLocaleFromSettings();
    EXPECT_EQ("en", manager.CurrentLocaleName());
    EXPECT_EQ("Hello", Hello());
    EXPECT_FALSE(manager.InstallLocale("en"));

    // "C" is no language, "" no choice: nothing changes, nothing is stored.
    const QLocale before;
    for (const char* name : {"C", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(manager.InstallNewLocale(name));
        EXPECT_EQ("en", manager.CurrentLocaleName());
        EXPECT_TRUE(Stored().isEmpty());
        EXPECT_EQ(before, QLocale());
    }

    // A stored "de_AT" finds the German file by shortening the name.
    Store("de_AT");
    manager.InstallLocaleFromSettings();
    EXPECT_EQ("de_AT", manager.CurrentLocaleName());
    EXPECT_EQ("Hallo", Hello());
    EXPECT_EQ(QLocale::German, QLocale().language());
    EXPECT_EQ(Qt::LeftToRight, QGuiApplication::layoutDirection());

    // "de" (German of Germany in full) is installed and stored once.
    EXPECT_TRUE(manager.InstallNewLocale("de"));
    EXPECT_EQ("de", Stored());
    EXPECT_EQ("Hallo", Hello());
    Store("marker");
    EXPECT_FALSE(manager.InstallNewLocale("de"));
    EXPECT_EQ("marker", Stored());
    EXPECT_EQ("Hallo", Hello());

    // French has no file: English texts and locale, yet "fr" is current
    // and stored; back to German loads the German file again.
    EXPECT_TRUE(manager.InstallNewLocale("fr"));
    EXPECT_EQ("fr", manager.CurrentLocaleName());
    EXPECT_EQ("fr", Stored());
    EXPECT_EQ("Hello", Hello());
    EXPECT_EQ(QLocale::English, QLocale().language());
    EXPECT_FALSE(manager.InstallNewLocale("fr"));
    EXPECT_TRUE(manager.InstallNewLocale("de"));
    EXPECT_EQ("Hallo", Hello());

    // Hebrew turns the layout right to left; German turns it back.
    EXPECT_TRUE(manager.InstallNewLocale("he"));
    EXPECT_EQ(QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"), Hello());
    EXPECT_EQ(Qt::RightToLeft, QGuiApplication::layoutDirection());
    EXPECT_TRUE(manager.InstallNewLocale("de"));
    EXPECT_EQ(Qt::LeftToRight, QGuiApplication::layoutDirection());

    // Back to English: no translator is left.
    EXPECT_TRUE(manager.InstallNewLocale("en"));
    EXPECT_EQ("Hello", Hello());
    EXPECT_EQ("en", Stored());

    // The stored English read at the next start gives the dates the choice
    // gave, not those of the system's locale (C here, as a new process
    // starts with it), whose format differs.
    const QDateTime when(QDate(2026, 12, 15), QTime(8, 11, 54));
    const QString chosen = QLocale().toString(when, QLocale::ShortFormat);
    ASSERT_NE(chosen, QLocale::c().toString(when, QLocale::ShortFormat));
    QLocale::setDefault(QLocale::c());
    manager.InstallLocaleFromSettings();
    EXPECT_EQ("en", manager.CurrentLocaleName());
    EXPECT_EQ(chosen, QLocale().toString(when, QLocale::ShortFormat));
    EXPECT_EQ("Hello", Hello());
}
