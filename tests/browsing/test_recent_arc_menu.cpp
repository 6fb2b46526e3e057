// The recent-archives menu over the settings store's recent list.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "browsing/RecentArcMenu.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"
#include "support/TestFiles.h"

namespace
{
// Starts each test with an empty recent list and no listener.
class RecentArcMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before the store is written, since the reset below would otherwise empty the
        // real recent list of the account running the tests.
        ASSERT_TRUE(kSettingsIsolated);
        ASSERT_TRUE(dir.isValid());
        CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::RecentArcs), QStringList());
    }
    // The menu is a local of the test body and already destroyed here, so the store, which
    // outlives it, must let go of the pointer.
    void TearDown() override { CZqArcSettings::instance().SetRecentListener(nullptr); }

    QString Archive(const QString& relative)
    {
        TestFiles::Write(dir.filePath(relative), "PK");
        return dir.filePath(relative);
    }
    static QStringList Shown(const QMenu& menu)
    {
        QStringList texts;
        // iconText() takes the shortcut marks out of the text: "2 a&&b.zip" comes back as "2
        // a&b.zip".
        for (QAction* action : menu.actions())
            texts << action->iconText(); // the text as the user sees it
        return texts;
    }

    QTemporaryDir dir;
};

TEST_F(RecentArcMenuTest, EmptyListGivesADisabledMenuWithoutEntries)
{
    CRecentArcMenu menu("Recent archives");
    menu.RefreshRecentArcs();
    EXPECT_FALSE(menu.isEnabled());
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(RecentArcMenuTest, NewestFirstNumberedFromOneAndFollowingTheStore)
{
    CRecentArcMenu menu("Recent archives");
    // Set before the first archive is added; from here on changes in the store refill the menu
    // without a call to RefreshRecentArcs.
    CZqArcSettings::instance().SetRecentListener(&menu);
    const QString a = Archive("one/A.zip");
    const QString b = Archive("two/a&b.zip");
    const QString c = Archive("three/A.zip");
    CZqArcSettings::instance().AddArchiveToRecent(a);
    CZqArcSettings::instance().AddArchiveToRecent(b);
    CZqArcSettings::instance().AddArchiveToRecent(c);

    EXPECT_TRUE(menu.isEnabled());
    // The same name twice, each with its own number; "&" shown as it is.
    EXPECT_EQ((QStringList{"1 A.zip", "2 a&b.zip", "3 A.zip"}), Shown(menu));
    // A single "&" would mark the next letter as a shortcut and not be shown, so it is doubled.
    EXPECT_EQ("2 a&&b.zip", menu.actions().at(1)->text());

    QSignalSpy clicked(&menu, &CRecentArcMenu::recentClicked);
    // Position 2 holds the oldest archive and 0 the newest. Both read A.zip, so only the full path
    // in the signal tells them apart.
    menu.actions().at(2)->trigger();
    menu.actions().at(0)->trigger();
    ASSERT_EQ(2, clicked.count());
    EXPECT_EQ(a, clicked.at(0).at(0).toString());
    EXPECT_EQ(c, clicked.at(1).at(0).toString());

    // With the newest gone the numbers close up: b moves from 2 to 1 and a from 3 to 2.
    CZqArcSettings::instance().RemoveArchiveFromRecent(c);
    EXPECT_EQ((QStringList{"1 a&b.zip", "2 A.zip"}), Shown(menu));
    CZqArcSettings::instance().RemoveArchiveFromRecent(a);
    CZqArcSettings::instance().RemoveArchiveFromRecent(b);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_FALSE(menu.isEnabled());
}
} // namespace
