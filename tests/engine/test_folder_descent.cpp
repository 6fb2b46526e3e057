// Making the missing levels of a folder from a base down: every level made
// and reported once, and nothing that is not a real folder or a free name
// taken (a link is never entered, whatever it leads to).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/FolderDescent.h"

namespace {

struct DescentCase {
    const char* name;
    const char* folder;     // below the base
    bool made;              // whether the descent takes all of it
    const char* reported;   // the levels reported as made, "," between them
    const char* notThere;   // a path below the base that must not exist after it
};

// base/ holds: have/ (a folder), file (a file), in -> have (a link to a
// folder inside), out -> ../outside (a link to a folder outside).
void DescentPrepare(const QString& root)
{
    ASSERT_TRUE(QDir().mkpath(root + "/base/have"));
    ASSERT_TRUE(QDir().mkpath(root + "/outside"));
    QFile file(root + "/base/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link("have", root + "/base/in"));
    ASSERT_TRUE(QFile::link(root + "/outside", root + "/base/out"));
}

} // namespace

TEST(FolderDescent, MakesTheMissingLevelsAndTakesNothingElse)
{
    const DescentCase cases[] = {
        {"new chain", "a/b/c", true, "a,a/b,a/b/c", ""},
        {"below an existing folder", "have/x/y", true, "have/x,have/x/y", ""},
        {"all there", "have", true, "", ""},
        {"a link to a folder inside", "in/x", false, "", "have/x"},
        {"a link out", "out/x/y", false, "", "out/x"},
        {"a dot-dot name, after a level made", "n/../out/x", false, "n", "out/x"},
        {"a file on the way", "file/x", false, "", ""},
        {"a dot name", "a/./b", false, "a", ""},
    };
    for (const DescentCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        DescentPrepare(tmp.path());
        const QString base = tmp.path() + "/base";
        QStringList reported;
        const FolderDescent::Result result = FolderDescent::MakeFoldersBelow(
                base, base + "/" + c.folder, [&](const QString& path, bool first) {
                    EXPECT_TRUE(path.startsWith(base + "/"));
                    // Only the first level made is outside the others.
                    EXPECT_EQ(first, reported.isEmpty()) << qPrintable(path);
                    reported << path.mid(base.size() + 1);
                });
        EXPECT_EQ(result == FolderDescent::kMade, c.made);
        EXPECT_EQ(reported.join(','), QString::fromUtf8(c.reported));
        for (const QString& level : reported) {
            const QFileInfo info(base + "/" + level);
            EXPECT_TRUE(info.isDir() && !info.isSymLink()) << qPrintable(level);
        }
        if (c.made) {
            EXPECT_TRUE(QFileInfo(base + "/" + c.folder).isDir());
        }
        if (*c.notThere) {
            EXPECT_FALSE(QFileInfo::exists(base + "/" + c.notThere));
        }
        EXPECT_TRUE(QDir(tmp.path() + "/outside").isEmpty());
    }
}

TEST(FolderDescent, APathOutsideTheBaseIsNotTaken)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path() + "/base";
    ASSERT_TRUE(QDir().mkpath(base));
    for (const QString& folder : {base, base + "x/y", tmp.path() + "/other/y", QString("rel/y")}) {
        SCOPED_TRACE(qPrintable(folder));
        int calls = 0;
        EXPECT_EQ(FolderDescent::MakeFoldersBelow(base, folder, [&](const QString&, bool) { ++calls; }),
                  FolderDescent::kNotTaken);
        EXPECT_EQ(calls, 0);
    }
    // A base that does not exist takes nothing either.
    EXPECT_EQ(FolderDescent::MakeFoldersBelow(tmp.path() + "/none", tmp.path() + "/none/a", {}),
              FolderDescent::kNotTaken);
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/none"));
    EXPECT_FALSE(QFileInfo::exists(base + "x"));
}

TEST(FolderDescent, AChainAsDeepAsAPathAllowsIsMadeLevelByLevel)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString chain = QString("d/").repeated(1800) + "e";
    int calls = 0;
    QString last;
    ASSERT_EQ(FolderDescent::MakeFoldersBelow(tmp.path(), tmp.path() + "/" + chain,
                                              [&](const QString& path, bool) {
                                                  ++calls;
                                                  last = path;
                                              }),
              FolderDescent::kMade);
    EXPECT_EQ(calls, 1801);
    EXPECT_EQ(last, tmp.path() + "/" + chain);
    EXPECT_TRUE(QFileInfo(last).isDir());
    // Again: every level is there, none is made twice.
    calls = 0;
    EXPECT_EQ(FolderDescent::MakeFoldersBelow(tmp.path(), tmp.path() + "/" + chain + "/f",
                                              [&](const QString&, bool) { ++calls; }),
              FolderDescent::kMade);
    EXPECT_EQ(calls, 1);
}
