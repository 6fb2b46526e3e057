// The path rule that keeps archive item names inside the destination folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/ExtractTarget.h"
#include "foundation/ResultCodes.h"

namespace {

// One row of the name tables. A null expected path means the name must be refused, so an accepted
// name must always give its cleaned path here, written without a leading slash.
struct TargetCase {
    const char* item;
    const char* expected;   // relative to the destination; null when refused
};

} // namespace

// This test makes no links and does not create the destination folder itself, so each verdict
// below has to follow from the text of the name.
TEST(ExtractTarget, CleansOrRefusesItemNames)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dest = tmp.path() + "/out";

    // Dots count only as a whole component: ".." is refused, while "..hidden" and "name with
    // ..dots.." pass unchanged. Leading, doubled and trailing slashes drop out, so "//a//" gives
    // "a". "a/.." is refused although it climbs no higher than the destination, and a name with
    // nothing left after cleaning, such as "./", is refused too.
    const TargetCase cases[] = {
        {"a/b.txt", "a/b.txt"},
        {"/etc/x", "etc/x"},
        {"///etc/x", "etc/x"},
        {"./dir/f", "dir/f"},
        {"dir/./f", "dir/f"},
        {"docs/", "docs"},
        {"name with ..dots..", "name with ..dots.."},
        {"..hidden", "..hidden"},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a/..", nullptr},
        {"..", nullptr},
        {"a//b", "a/b"},
        {"c///d/e", "c/d/e"},
        {"//a//", "a"},
        {"", nullptr},
        {"/", nullptr},
        {".", nullptr},
        {"./", nullptr},
    };
    for (const TargetCase& c : cases) {
        // Starts non-empty so that the refused rows prove the call clears the target, leaving a
        // caller no old path to write to.
        QString target = "stale";
        const int rc = MakeExtractTarget(dest, QString::fromUtf8(c.item), target);
        if (c.expected) {
            EXPECT_EQ(rc, 0) << c.item;
            EXPECT_EQ(target, dest + "/" + QString::fromUtf8(c.expected)) << c.item;
        } else {
            EXPECT_EQ(rc, Rc::kCannotCreateFile) << c.item;
            EXPECT_TRUE(target.isEmpty()) << c.item;
        }
    }

    QString target;
    // The explicit length 3 keeps the NUL inside the string. Without it the conversion would stop
    // at the NUL and pass "a", which is an acceptable name.
    EXPECT_EQ(MakeExtractTarget(dest, QString::fromUtf8("a\0b", 3), target), Rc::kCannotCreateFile);
    // A destination that already ends in a slash gives the same target, with no doubled slash.
    EXPECT_EQ(MakeExtractTarget(dest + "/", "x", target), 0);
    EXPECT_EQ(target, dest + "/x");
}

TEST(ExtractTarget, OnlyDotsAndSlashesNameTheDestinationItself)
{
    // MakeExtractTarget refuses "." , "./" and "/" just as it refuses "../x"; this predicate is
    // what tells such harmless names from the others.
    for (const char* name : {".", "./", "/.", "././", ".//.", "/"})
        EXPECT_TRUE(NamesDestinationItself(QString::fromUtf8(name))) << name;
    // The empty name is not the destination, "./.." climbs out of it, and "a/." names the folder
    // "a" below it.
    for (const char* name : {"", "..", "./..", "./a", ".hidden", "a/."})
        EXPECT_FALSE(NamesDestinationItself(QString::fromUtf8(name))) << name;
}

TEST(ExtractTarget, LinksInsideTheDestinationNeverLeadOut)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dest = tmp.path() + "/out";
    const QString outside = tmp.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(dest + "/sub"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(dest + "/escape").constData()), 0);
    // A relative link is resolved from the folder that holds it, so this one leads from out/ up to
    // the sibling folder outside/.
    ASSERT_EQ(::symlink("../outside", QFile::encodeName(dest + "/relescape").constData()), 0);
    ASSERT_EQ(::symlink("sub", QFile::encodeName(dest + "/inner").constData()), 0);
    // Its target does not exist yet. Opening such a link to create a file would make "new" in the
    // outside folder, so a missing target must not count as harmless.
    ASSERT_EQ(::symlink(QFile::encodeName(outside + "/new").constData(), QFile::encodeName(dest + "/dangling").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(dest + "/sub/deep").constData()), 0);

    // "inner/deep/x" passes two links: inner leads to sub, which is inside, then deep leads out,
    // so checking the first link alone would not do. "inner/x" is accepted and keeps its own
    // spelling instead of becoming "sub/x". "sub/new/x" shows that a folder not made yet is no
    // reason to refuse.
    const TargetCase cases[] = {
        {"escape/x", nullptr},
        {"escape", nullptr},
        {"relescape/x", nullptr},
        {"dangling", nullptr},
        {"inner/deep/x", nullptr},
        {"sub/deep/x", nullptr},
        {"inner/x", "inner/x"},
        {"sub/new/x", "sub/new/x"},
    };
    for (const TargetCase& c : cases) {
        QString target;
        const int rc = MakeExtractTarget(dest, QString::fromUtf8(c.item), target);
        if (c.expected) {
            EXPECT_EQ(rc, 0) << c.item;
            EXPECT_EQ(target, dest + "/" + QString::fromUtf8(c.expected)) << c.item;
        } else {
            EXPECT_EQ(rc, Rc::kCannotCreateFile) << c.item;
        }
    }
}

// Every refusal says why, so that the item left out is named with its
// reason; an accepted name gives none.
TEST(ExtractTarget, ARefusalSaysWhy)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dest = tmp.path() + "/out";
    ASSERT_TRUE(QDir().mkpath(dest));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/outside"));
    ASSERT_EQ(::symlink("../outside", QFile::encodeName(dest + "/escape").constData()), 0);
    ASSERT_EQ(::symlink("../nowhere", QFile::encodeName(dest + "/dangling").constData()), 0);

    // Reasons are QStrings built at run time, hence a table of its own. An empty reason marks the
    // one name that must be accepted. The 300-letter folder exceeds the usual limit of 255 bytes
    // for one component, and the last long row is 200,001 characters in all.
    const struct
    {
        QString item;
        QString reason;
    } cases[] = {
        {"../x", ExtractRefusal::LeadsOutside()},
        {"a/../../x", ExtractRefusal::LeadsOutside()},
        {"/", ExtractRefusal::EmptyName()},
        {"//", ExtractRefusal::EmptyName()},
        {"a//../b", ExtractRefusal::LeadsOutside()},
        {QString::fromUtf8("a\0b", 3), ExtractRefusal::NulInName()},
        {"escape/x", ExtractRefusal::LinkLeadsOutside()},
        {"escape", ExtractRefusal::LinkLeadsOutside()},
        {"dangling/x", ExtractRefusal::DanglingLink()},
        {QString(300, 'a') + "/x", QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))},
        // Longer than any path the system takes: refused before a look at
        // its 100,000 folders.
        {QString("d/").repeated(100000) + "f", QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))},
        {"fine/x", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.item));
        // The stale text shows that the reason is written on every call, and emptied when the name
        // is accepted.
        QString target, reason = "stale";
        const int rc = MakeExtractTarget(dest, c.item, target, &reason);
        EXPECT_EQ(rc, c.reason.isEmpty() ? 0 : Rc::kCannotCreateFile);
        EXPECT_EQ(reason, c.reason);
    }
    // A link entry replaces a link in its own place: only the way to it counts.
    QString target, reason;
    EXPECT_EQ(MakeExtractLinkTarget(dest, "escape", target, &reason), 0);
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(MakeExtractLinkTarget(dest, "escape/x", target, &reason), Rc::kCannotCreateFile);
    EXPECT_EQ(reason, ExtractRefusal::LinkLeadsOutside());
}

TEST(ExtractTarget, DestinationReachedThroughALinkIsAccepted)
{
    // A destination chosen by the user may itself be a link; only links
    // below it are checked.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/real/sub"));
    ASSERT_EQ(::symlink("real", QFile::encodeName(tmp.path() + "/alias").constData()), 0);
    // This link stays inside the real folder, yet resolves to real/sub, which does not begin with
    // the alias path. Comparing it with the destination as spelled would wrongly refuse it.
    ASSERT_EQ(::symlink("sub", QFile::encodeName(tmp.path() + "/real/in").constData()), 0);
    QString target;
    EXPECT_EQ(MakeExtractTarget(tmp.path() + "/alias", "in/f", target), 0);
    // The target keeps the alias as the caller gave it.
    EXPECT_EQ(target, tmp.path() + "/alias/in/f");
}

TEST(ExtractTarget, FoldersRememberedInAScopeNeverLetALinkThrough)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dest = tmp.path() + "/out";
    const QString outside = tmp.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(dest + "/sub/real"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(dest + "/sub/deep").constData()), 0);

    {
        // Constructing a scope makes it the current one, and its end restores the one before, so
        // scopes must end in reverse order. The inner block closes this scope before the folder is
        // swapped for a link below.
        CExtractTargetScope scope;
        EXPECT_EQ(CExtractTargetScope::Current(), &scope);
        // Twice: the second round meets "sub" and "sub/real" as remembered
        // folders, while the link below "sub" is examined every time.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            QString target;
            EXPECT_EQ(MakeExtractTarget(dest, "sub/real/f", target), 0);
            EXPECT_EQ(target, dest + "/sub/real/f");
            EXPECT_EQ(MakeExtractTarget(dest, "sub/deep/x", target), Rc::kCannotCreateFile);
            EXPECT_EQ(MakeExtractTarget(dest, "sub/deep", target), Rc::kCannotCreateFile);
        }
        EXPECT_TRUE(scope.IsKnownRealFolder(dest + "/sub/real"));
        // A refused link must not enter the memory, or later items below it would pass unexamined.
        EXPECT_FALSE(scope.IsKnownRealFolder(dest + "/sub/deep"));

        // Scopes nest; the inner one starts empty and hands back the outer.
        {
            CExtractTargetScope inner;
            EXPECT_EQ(CExtractTargetScope::Current(), &inner);
            EXPECT_FALSE(inner.IsKnownRealFolder(dest + "/sub/real"));
        }
        EXPECT_EQ(CExtractTargetScope::Current(), &scope);
    }
    // With no scope alive there is no current one, and callers of Current() must expect null.
    EXPECT_EQ(CExtractTargetScope::Current(), nullptr);

    // What a finished scope remembered counts for nothing: a folder that has
    // become a link since is examined again and refused.
    ASSERT_TRUE(QDir(dest + "/sub/real").removeRecursively());
    // The same path that the finished scope knew as a real folder now leads outside.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(dest + "/sub/real").constData()), 0);
    // A fresh scope is open for the last call, so the refusal shows that memory is not carried
    // from one scope to the next.
    CExtractTargetScope next;
    QString target;
    EXPECT_EQ(MakeExtractTarget(dest, "sub/real/f", target), Rc::kCannotCreateFile);
}
