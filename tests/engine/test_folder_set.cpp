// The set of folder paths kept as a tree of names: members by whole names
// only, whatever order they come in, and chains added level by level.
#include <gtest/gtest.h>

#include <QString>

#include "engine/FolderSet.h"

TEST(FolderSet, MembersAreWholePathsAndNothingAboveOrBesideThem)
{
    CFolderSet set;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_FALSE(set.contains("/d/a"));
    for (const char* path : {"/d/a/b", "/d/a", "rel/x", "/d/ab/c/"})
        set.insert(QString::fromUtf8(path));
    EXPECT_FALSE(set.isEmpty());
    const struct {
        const char* path;
        bool member;
    } cases[] = {
        {"/d/a/b", true},  {"/d/a", true},   {"/d/a/b/", true}, {"/d//a///b", true}, {"/d/ab/c", true},
        {"/d", false},     {"/", false},     {"/d/ab", false},  {"/d/a/b/c", false}, {"/d/a/bb", false},
        {"/d/a/", true},   {"d/a", false},   {"rel/x", true},   {"/rel/x", false},   {"rel", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set.contains(QString::fromUtf8(c.path)), c.member) << c.path;
    set.clear();
    EXPECT_TRUE(set.isEmpty());
    EXPECT_FALSE(set.contains("/d/a/b"));
    set.insert("/d/a/b/c");
    EXPECT_TRUE(set.contains("/d/a/b/c"));
    EXPECT_FALSE(set.contains("/d/a/b"));
}

TEST(FolderSet, AChainAddedLevelByLevelHoldsEveryLevelAndTheFoldersBesideIt)
{
    CFolderSet set;
    QString path = QStringLiteral("/dest");
    for (int i = 0; i < 3000; ++i) {
        path += QStringLiteral("/d");
        set.insert(path);
    }
    // A level beside the chain, then the chain again.
    set.insert("/dest/d/d/x");
    set.insert(path + "/e");
    QString probe = QStringLiteral("/dest");
    for (int i = 0; i < 3000; ++i) {
        probe += QStringLiteral("/d");
        ASSERT_TRUE(set.contains(probe)) << i;
    }
    EXPECT_TRUE(set.contains("/dest/d/d/x"));
    EXPECT_TRUE(set.contains(path + "/e"));
    EXPECT_FALSE(set.contains("/dest"));
    EXPECT_FALSE(set.contains(path + "/d"));
    EXPECT_FALSE(set.contains("/dest/d/x"));
    // A name that only starts like the last one added is another folder.
    set.insert(path + "/e");
    EXPECT_FALSE(set.contains(path + "/ee"));
    set.insert(path + "/ee");
    EXPECT_TRUE(set.contains(path + "/ee"));
}
