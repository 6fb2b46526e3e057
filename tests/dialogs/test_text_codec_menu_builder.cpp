// The code-page menu: its groups, names and separators in order, a rebuild
// that leaves one copy, and choices that name no codec changing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTextCodec>

#include "dialogs/TextCodecMenuBuilder.h"

namespace
{
// The menu as text: "-" for a separator, "Title: a, b, -, c" for a submenu,
// the text of a plain entry.
QStringList Describe(const QMenu& menu)
{
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << "-";
        } else if (QMenu* sub = action->menu()) {
            QStringList names;
            for (QAction* entry : sub->actions())
                names << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            lines << action->text() + ": " + names.join(", ");
        } else {
            lines << action->text();
        }
    }
    return lines;
}

QList<QAction*> Entries(const QMenu& menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu.actions())
        if (QMenu* sub = action->menu())
            for (QAction* entry : sub->actions())
                if (!entry->isSeparator())
                    entries << entry;
    return entries;
}
} // namespace

TEST(TextCodecMenuBuilder, TheMenuHoldsTheGroupsInOrder)
{
    QMenu menu;
    CTextCodecMenuBuilder::BuildMenu(menu);
    const QStringList expected{
        "Select codepage",
        "-",
        "Unicode: UTF-8, UTF-16, UTF-32",
        "-",
        "Western: windows-1252, IBM-850, ISO-8859-1, ISO-8859-15",
        "Central European: windows-1250, ISO-8859-2, ISO-8859-16",
        "Southern European: ISO-8859-3",
        "Baltic: windows-1257, ISO-8859-13, ISO-8859-4",
        "Nordic: ISO-8859-10, WINSAMI2",
        "Celtic: ISO-8859-14",
        "Turkish: windows-1254, ISO-8859-9",
        "Vietnamese: windows-1258",
        "-",
        "Cyrillic: windows-1251, CP866, KOI8-R, KOI8-U, ISO-8859-5",
        "Greek: windows-1253, ISO-8859-7",
        "-",
        "Arabic: windows-1256, ISO-8859-6",
        "Hebrew: windows-1255, ISO-8859-8",
        "-",
        "Thai: ISO-8859-11",
        "-",
        "Chinese: Big5, Big5-HKSCS, Big5-ETen, -, GBK, GB18030, GB2312",
        "Japanese: Shift_JIS, ISO-2022-JP, EUC-JP",
        "Korean: EUC-KR",
    };
    EXPECT_EQ(expected, Describe(menu));

    int submenus = 0;
    for (QAction* action : menu.actions())
        submenus += action->menu() ? 1 : 0;
    EXPECT_EQ(17, submenus);
    const QList<QAction*> entries = Entries(menu);
    EXPECT_EQ(42, entries.size());

    // Plain enabled entries with nothing but their text.
    QList<QAction*> all = entries;
    all << menu.actions().front();
    for (QAction* action : all) {
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_FALSE(action->data().isValid());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    QStringList names;
    for (QAction* entry : entries)
        names << entry->text();
    EXPECT_EQ(1, names.count("ISO-8859-9"));
    EXPECT_EQ(1, names.count("ISO-8859-5"));
}

TEST(TextCodecMenuBuilder, ASecondBuildLeavesOneCopy)
{
    QMenu menu;
    menu.addAction("stale entry");
    menu.addMenu("stale group")->addAction("x");
    CTextCodecMenuBuilder::BuildMenu(menu);
    const QStringList once = Describe(menu);
    CTextCodecMenuBuilder::BuildMenu(menu);
    EXPECT_EQ(once, Describe(menu));
    EXPECT_FALSE(once.join('\n').contains("stale"));
    EXPECT_EQ(24, menu.actions().size());
    // The submenus of earlier builds are gone, not only hidden.
    EXPECT_EQ(17, menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size());
}

TEST(TextCodecMenuBuilder, OnlyAChoiceThatNamesACodecGivesAName)
{
    QMenu menu;
    CTextCodecMenuBuilder::BuildMenu(menu);
    // The caption and a dismissed menu choose nothing.
    EXPECT_EQ(QByteArray(), CTextCodecMenuBuilder::ChosenCodecName(menu.actions().front()));
    EXPECT_EQ(QByteArray(), CTextCodecMenuBuilder::ChosenCodecName(nullptr));

    QAction* cp866 = nullptr;
    for (QAction* entry : Entries(menu)) {
        const QByteArray name = entry->text().toLatin1();
        const QByteArray chosen = CTextCodecMenuBuilder::ChosenCodecName(entry);
        SCOPED_TRACE(name.toStdString());
        // Whatever this Qt knows is passed on as it stands; the rest is no
        // choice at all.
        EXPECT_EQ(QTextCodec::codecForName(name) ? name : QByteArray(), chosen);
        if (name == "CP866")
            cp866 = entry;
    }
    ASSERT_NE(nullptr, cp866);
    EXPECT_EQ(QByteArray("CP866"), CTextCodecMenuBuilder::ChosenCodecName(cp866));
    // The names Debian's Qt 5 has no codec for (when this Qt lacks them).
    for (const char* missing : {"WINSAMI2", "ISO-8859-11", "Big5-ETen"}) {
        QAction action(QString::fromLatin1(missing));
        if (!QTextCodec::codecForName(missing)) {
            EXPECT_EQ(QByteArray(), CTextCodecMenuBuilder::ChosenCodecName(&action)) << missing;
        }
    }
}
