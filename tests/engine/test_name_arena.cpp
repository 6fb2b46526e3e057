// The names of a long listing kept side by side: each comes back as it was
// given, across blocks, at every length, null and empty alike.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "engine/NameArena.h"

TEST(NameArena, EveryTextComesBackAsItWasGiven)
{
    // Lengths that fill blocks to their end, cross into the next one, and
    // take a block of their own (more than 32768 characters).
    QStringList texts;
    texts << QString() << QString("") << QStringLiteral("entry00001.txt") << QString(32768 - 14, QLatin1Char('a'))
          << QStringLiteral("b") << QString() << QString(40000, QLatin1Char('c')) << QStringLiteral("d")
          << QString(32767, QLatin1Char('e')) << QStringLiteral("ff") << QString::fromUtf8("ä/ö€𝄞") << QString("");
    for (int i = 0; i < 3000; ++i)
        texts << QStringLiteral("folder%1/entry%2.txt").arg(i % 7).arg(i);
    CNameArena arena;
    for (const QString& text : texts)
        arena.Add(text);
    ASSERT_EQ(texts.size(), arena.size());
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const QString back = arena.At(i);
        EXPECT_EQ(texts.at(i), back);
        EXPECT_EQ(texts.at(i).isNull(), back.isNull());
    }
}

TEST(NameArena, ATextKeepsNoRoomOfItsBlock)
{
    // The last text of a block is the whole of what the block holds: it
    // still comes back as a text of its own size.
    CNameArena arena;
    arena.Add(QStringLiteral("only"));
    const QString only = arena.At(0);
    arena.clear();
    EXPECT_EQ(QStringLiteral("only"), only);
    EXPECT_LT(only.capacity(), 64);
    EXPECT_EQ(0, arena.size());
}
