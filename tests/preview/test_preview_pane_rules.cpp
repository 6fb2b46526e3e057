// The preview pane's rules that need no window: which clicked links reach
// the desktop, how hiding and showing the pane keep its width, and the
// card's date text.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <vector>

#include "preview/PreviewCardText.h"
#include "preview/PreviewLinks.h"
#include "preview/PreviewPaneWidth.h"

TEST(PreviewPaneRules, OnlyWebLinksReachTheDesktop)
{
    struct Case
    {
        const char* link;
        const char* handedOver; // nullptr: ignored
    };
    const std::vector<Case> cases = {
        {"https://example.org/", "https://example.org/"},
        {"HTTP://Example.org/a b?q=1", "http://example.org/a%20b?q=1"},
        {"file:///etc/passwd", nullptr},
        {"/etc/passwd", nullptr},
        {"passwd", nullptr},
        // A web scheme without a host would reach the opener as a local path.
        {"http:/etc/passwd", nullptr},
        {"https:passwd", nullptr},
        {"mailto:someone@example.org", nullptr},
        {"ftp://example.org/file", nullptr},
        {"javascript:alert(1)", nullptr},
        {"x-scheme-handler://run", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        QStringList opened;
        const int rc = OpenPreviewLink(QUrl(QString::fromUtf8(c.link)), [&](const QString& address) {
            opened << address;
            return 0;
        });
        if (c.handedOver) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(opened, QStringList{QString::fromUtf8(c.handedOver)});
        } else {
            // An ignored link returns 1 without calling the opener, which keeps it apart from the
            // opener's own 0.
            EXPECT_EQ(rc, 1);
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

TEST(PreviewPaneRules, OpenerFailureIsReported)
{
    // The opener's result is passed through unchanged, so -1 differs from the 1 of an ignored
    // link.
    EXPECT_EQ(OpenPreviewLink(QUrl("https://example.org/"), [](const QString&) { return -1; }), -1);
}

TEST(PreviewPaneRules, HideThenSwitchRestoresTheWidth)
{
    // The second entry is the pane's width; the first stays 500 throughout.
    QList<int> sizes{500, 230};
    int last = -1;
    EXPECT_FALSE(PreviewPaneWidth::IsCollapsed(sizes));
    ASSERT_TRUE(PreviewPaneWidth::Hide(sizes, last));
    EXPECT_EQ(sizes, (QList<int>{500, 0}));
    EXPECT_EQ(last, 230);
    EXPECT_TRUE(PreviewPaneWidth::IsCollapsed(sizes));
    // A repeated Hide must leave `last` at 230: storing the current 0 would lose the width that
    // Switch restores next.
    EXPECT_FALSE(PreviewPaneWidth::Hide(sizes, last)); // already hidden
    EXPECT_EQ(last, 230);
    ASSERT_TRUE(PreviewPaneWidth::Switch(sizes, last));
    EXPECT_EQ(sizes, (QList<int>{500, 230}));
    EXPECT_FALSE(PreviewPaneWidth::Show(sizes, last)); // already shown
    ASSERT_TRUE(PreviewPaneWidth::Switch(sizes, last));
    EXPECT_EQ(sizes, (QList<int>{500, 0}));
}

TEST(PreviewPaneRules, FirstOpenWithoutAKnownWidthGivesTheDefault)
{
    struct Case
    {
        int lastWidth;
        int expected;
    };
    // Both -1 and 0 count as no known width and give 150, while 320 is used as it is. Show also
    // writes the width it chose back to `last`.
    for (const Case& c : {Case{-1, 150}, Case{0, 150}, Case{320, 320}}) {
        QList<int> sizes{700, 0};
        int last = c.lastWidth;
        ASSERT_TRUE(PreviewPaneWidth::Show(sizes, last));
        EXPECT_EQ(sizes, (QList<int>{700, c.expected}));
        EXPECT_EQ(last, c.expected);
    }
    // With no sizes there is no pane entry to read or change, so all three calls return false and
    // add nothing.
    QList<int> none;
    int last = -1;
    EXPECT_FALSE(PreviewPaneWidth::Switch(none, last));
    EXPECT_FALSE(PreviewPaneWidth::Show(none, last));
    EXPECT_FALSE(PreviewPaneWidth::Hide(none, last));
    EXPECT_TRUE(none.isEmpty());
}

TEST(PreviewPaneRules, CardDateUsesEnglishMonthsWhateverTheLanguage)
{
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it is put back at the end; the EXPECT checks between do not leave the test
    // early on failure.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(PreviewCardDateText(time), "05-Mar-2024 14:07:09");
    EXPECT_EQ(PreviewCardDateText(QDateTime(QDate(2023, 12, 31), QTime(0, 0, 0))), "31-Dec-2023 00:00:00");
    // An invalid date and time gives empty text.
    EXPECT_EQ(PreviewCardDateText(QDateTime()), "");
    QLocale::setDefault(saved);
}
