// The paths of an extraction kept by their part below the destination: each
// comes back as the very text given, below the base or not, and the set of
// written files answers for a path as the set of whole paths did.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "engine/CompactPaths.h"

namespace {

// Paths below the base, the base itself, paths that only start with its
// text, paths elsewhere, relative ones and one through a folder handle.
QStringList MixedPaths(const QString& base)
{
    QStringList paths;
    paths << base + QStringLiteral("/a.txt") << base << base + QStringLiteral("/") << base + QStringLiteral("x/b")
          << base + QStringLiteral("/sub/c.txt") << QStringLiteral("/elsewhere/a.txt") << QStringLiteral("a.txt")
          << QStringLiteral("/proc/self/fd/7/d.txt") << QString::fromUtf8("/dest/ä/€𝄞.txt") << QStringLiteral("/")
          << QString();
    return paths;
}

} // namespace

TEST(CompactPaths, EveryPathComesBackAsItWasGivenWhateverTheBase)
{
    for (const QString& base : {QStringLiteral("/dest"), QStringLiteral("/dest/"), QStringLiteral("/"), QString()}) {
        SCOPED_TRACE(base.toStdString());
        CCompactPaths kept;
        kept.SetBase(base);
        QStringList given = MixedPaths(QStringLiteral("/dest"));
        for (int i = 0; i < 2000; ++i)
            given << QStringLiteral("/dest/p%1/f%2.txt").arg(i % 10).arg(i);
        for (const QString& path : given)
            kept.Append(path);
        ASSERT_EQ(given.size(), kept.size());
        for (int i = 0; i < given.size(); ++i)
            EXPECT_EQ(given.at(i), kept.At(i)) << i;
        kept.clear();
        EXPECT_TRUE(kept.isEmpty());
        // The base stays for what comes after a clear.
        kept.Append(QStringLiteral("/dest/again"));
        EXPECT_EQ(QStringLiteral("/dest/again"), kept.At(0));
    }
}

TEST(CompactPaths, TheSetAnswersAsASetOfWholePathsDoes)
{
    // Inserted, removed and inserted again, over enough paths to grow the
    // table many times; every path asked about, in the set or not, gets
    // the answer a plain set of the whole texts gives. A set that shares
    // the list of reported paths answers alike, whether a path was reported
    // just before it is inserted, earlier, or never.
    for (const bool shared : {false, true}) {
        for (const QString& base : {QStringLiteral("/dest"), QStringLiteral("/"), QString()}) {
            SCOPED_TRACE(base.toStdString() + (shared ? " shared" : ""));
            CCompactPaths reported;
            reported.SetBase(base);
            CCompactPathSet set;
            if (shared)
                set.ShareWith(&reported);
            else
                set.SetBase(base);
            QSet<QString> plain;
            QStringList asked = MixedPaths(QStringLiteral("/dest"));
            for (int i = 0; i < 5000; ++i)
                asked << QStringLiteral("/dest/p%1/f%2.txt").arg(i % 10).arg(i);
            for (int i = 0; i < asked.size(); i += 2) {
                if (i % 8 != 0)
                    reported.Append(asked.at(i));
                if (i % 16 == 6)
                    reported.Append(asked.at(i + 1)); // another path reported after it
                set.insert(asked.at(i));
                plain.insert(asked.at(i));
            }
            for (int i = 0; i < asked.size(); i += 6) {
                set.remove(asked.at(i));
                plain.remove(asked.at(i));
            }
            for (int i = 0; i < asked.size(); i += 12) {
                set.insert(asked.at(i));
                plain.insert(asked.at(i));
            }
            set.insert(asked.at(2)); // once more: still one path
            for (const QString& path : asked)
                EXPECT_EQ(plain.contains(path), set.contains(path)) << path.toStdString();
            QStringList each;
            set.ForEach([&each](const QString& path) { each << path; });
            EXPECT_EQ(plain, QSet<QString>(each.cbegin(), each.cend()));
            EXPECT_EQ(plain.size(), each.size());
        }
    }
}
