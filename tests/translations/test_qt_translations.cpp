// Qt's own texts follow the interface language: with a language installed,
// the standard buttons read as Qt's compiled-in translation of that
// language has them, and English again after a switch back.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "foundation/ZqLocalizationManager.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
QString CancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}
} // namespace

TEST(QtTranslations, StandardButtonsFollowTheLanguage)
{
    ASSERT_TRUE(kSettingsIsolated);
    CZqLocalizationManager& manager = CZqLocalizationManager::instance();
    const QString english = CancelText();
    const struct
    {
        const char* language;
        const char* file;
    } cases[] = {{"de", "qtbase_de.qm"}, {"ja", "qtbase_ja.qm"}, {"zh", "qtbase_zh_CN.qm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTranslator qt;
        ASSERT_TRUE(qt.load(ZqQtTranslationFolder + QLatin1Char('/') + QLatin1String(c.file)));
        const QString expected = qt.translate("QPlatformTheme", "Cancel");
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_NE(english, expected);
        ASSERT_TRUE(manager.InstallLocale(QLatin1String(c.language)));
        EXPECT_EQ(expected.toStdString(), CancelText().toStdString());
    }
    ASSERT_TRUE(manager.InstallLocale(QStringLiteral("en")));
    EXPECT_EQ(english.toStdString(), CancelText().toStdString());
}
