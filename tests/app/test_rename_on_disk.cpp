/*
 * Checks what RenameOnDisk does with real files when the typed text is a plain name, a path into
 * another folder, or a spelling of the item itself. Each test builds a temporary tree with Disk,
 * makes the call, then compares the returned code and often the message or name to select, and
 * looks at the files themselves. The question callback, usually supplied by Asked, is expected to
 * run only when a file would replace a file in another folder; a taken name in the same folder
 * fails without it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/RenameOnDisk.h"
#include "support/TestFiles.h"

namespace {

// A folder "d" holding a.txt, b.txt, folder f and sub/b (a file) and sub/g (a folder).
struct Disk
{
    // A googletest ASSERT cannot be used in a constructor, so an invalid temporary folder only
    // records a failure and the set-up goes on. Write has to create the missing parent folders;
    // only sub/g, which stays empty, is made by hand.
    Disk()
    {
        EXPECT_TRUE(dir.isValid());
        d = dir.filePath(QStringLiteral("d"));
        TestFiles::Write(d + "/a.txt", "A");
        TestFiles::Write(d + "/b.txt", "B");
        TestFiles::Write(d + "/f/inner", "F");
        TestFiles::Write(d + "/sub/b", "SUBB");
        QDir().mkpath(d + "/sub/g");
    }
    QStringList Tree() const { return TestFiles::Tree(d); }

    QTemporaryDir dir;
    // Lies one level below the temporary folder, so a text such as "../d/a.txt" leaves d and comes
    // back by a known name.
    QString d;
};

// Plays the user: gives a preset answer and records each target it was asked about, so an empty
// list proves that no question was put.
struct Asked
{
    QStringList targets;
    bool answer = true;
    // The returned function captures this, so the Asked object must outlive the call; answer is
    // read when the question is put, not when the function is made.
    ReplaceQuestion Question()
    {
        return [this](const QString& target) {
            targets << target;
            return answer;
        };
    }
};

TEST(RenameOnDisk, ExistingSiblingFailsAndBothStayIntact)
{
    Disk disk;
    Asked asked;
    const RenameOnDiskResult r = RenameOnDisk(disk.d, QStringLiteral("a.txt"), false, QStringLiteral("b.txt"), asked.Question());
    EXPECT_EQ(r.code, RenameOnDiskResult::Failed);
    EXPECT_EQ(r.message, QStringLiteral("Can't rename <a.txt> to <b.txt>."));
    // Built from errno's own text, because the wording depends on the system and locale.
    EXPECT_EQ(r.reason, QString::fromLocal8Bit(strerror(EEXIST)));
    EXPECT_EQ(r.selectName, QStringLiteral("a.txt"));
    EXPECT_TRUE(asked.targets.isEmpty());
    EXPECT_EQ(TestFiles::Read(disk.d + "/a.txt"), "A");
    EXPECT_EQ(TestFiles::Read(disk.d + "/b.txt"), "B");

    // A folder onto a sibling folder or file fails the same way.
    EXPECT_EQ(RenameOnDisk(disk.d, QStringLiteral("f"), true, QStringLiteral("b.txt"), asked.Question()).code,
              RenameOnDiskResult::Failed);
    EXPECT_EQ(TestFiles::Read(disk.d + "/f/inner"), "F");
}

TEST(RenameOnDisk, IntoAnotherFolderOntoAFileAsksAndYesMoves)
{
    Disk disk;
    Asked asked;
    const RenameOnDiskResult r = RenameOnDisk(disk.d, QStringLiteral("a.txt"), false, QStringLiteral("sub/b"), asked.Question());
    EXPECT_EQ(r.code, RenameOnDiskResult::Renamed);
    // The name to select stays relative to d, as typed, while the question gets the full path.
    EXPECT_EQ(r.selectName, QStringLiteral("sub/b"));
    EXPECT_EQ(asked.targets, QStringList{disk.d + "/sub/b"});
    EXPECT_EQ(TestFiles::Read(disk.d + "/sub/b"), "A");
    EXPECT_FALSE(QFile::exists(disk.d + "/a.txt"));
}

TEST(RenameOnDisk, IntoAnotherFolderCancelChangesNothing)
{
    Disk disk;
    Asked asked;
    asked.answer = false;
    const QStringList before = disk.Tree();
    const RenameOnDiskResult r = RenameOnDisk(disk.d, QStringLiteral("a.txt"), false, QStringLiteral("sub/b"), asked.Question());
    EXPECT_EQ(r.code, RenameOnDiskResult::Cancelled);
    EXPECT_EQ(r.selectName, QStringLiteral("a.txt"));
    EXPECT_EQ(asked.targets.size(), 1);
    EXPECT_EQ(disk.Tree(), before);
    // The tree is checked for names and this for content: a replaced sub/b would still be listed
    // under the same name.
    EXPECT_EQ(TestFiles::Read(disk.d + "/sub/b"), "SUBB");
}

// Yes replaces in one step: when the move cannot happen the old target is
// still there (here the item vanished before the answer).
TEST(RenameOnDisk, FailedReplaceKeepsTheTarget)
{
    Disk disk;
    // The callback removes a.txt and returns true, which counts as Yes, so the move starts with
    // its source gone and fails with ENOENT.
    const RenameOnDiskResult r = RenameOnDisk(disk.d, QStringLiteral("a.txt"), false, QStringLiteral("sub/b"),
                                              [&](const QString&) { return QFile::remove(disk.d + "/a.txt"); });
    EXPECT_EQ(r.code, RenameOnDiskResult::Failed);
    EXPECT_EQ(r.message, QStringLiteral("Can't rename <a.txt> to <sub/b>."));
    EXPECT_EQ(r.reason, QString::fromLocal8Bit(strerror(ENOENT)));
    EXPECT_EQ(TestFiles::Read(disk.d + "/sub/b"), "SUBB");
}

TEST(RenameOnDisk, NamesOfTheItemItselfChangeNothing)
{
    Disk disk;
    const QStringList before = disk.Tree();
    // Every path here resolves to d/a.txt, for example "sub/../a.txt" by entering sub and leaving
    // it again. Empty text is also treated as no change.
    for (const QString& text : {QStringLiteral("a.txt"), QStringLiteral("./a.txt"), QStringLiteral("../d/a.txt"),
                                QStringLiteral("sub/../a.txt"), QStringLiteral(".//a.txt"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        Asked asked;
        const RenameOnDiskResult r = RenameOnDisk(disk.d, QStringLiteral("a.txt"), false, text, asked.Question());
        EXPECT_EQ(r.code, RenameOnDiskResult::Unchanged);
        EXPECT_EQ(r.selectName, QStringLiteral("a.txt"));
        EXPECT_TRUE(asked.targets.isEmpty());
        EXPECT_EQ(disk.Tree(), before);
        EXPECT_EQ(TestFiles::Read(disk.d + "/a.txt"), "A");
    }
    // The same for a folder.
    EXPECT_EQ(RenameOnDisk(disk.d, QStringLiteral("f"), true, QStringLiteral("../d/f"), {}).code,
              RenameOnDiskResult::Unchanged);
    EXPECT_EQ(disk.Tree(), before);
}

TEST(RenameOnDisk, PlainRenamesAndRefusals)
{
    struct Case
    {
        const char* name;
        bool isFolder;
        const char* text;
        RenameOnDiskResult::Code code;
        const char* landed; // where the item is afterwards
    };
    const Case cases[] = {
        {"a.txt", false, "c.txt", RenameOnDiskResult::Renamed, "c.txt"},
        {"a.txt", false, "sub/new", RenameOnDiskResult::Renamed, "sub/new"},
        {"f", true, "g", RenameOnDiskResult::Renamed, "g/inner"},
        // A folder typed onto a file of another folder: never replaced.
        {"f", true, "sub/b", RenameOnDiskResult::Failed, "f/inner"},
        // A file typed onto a folder of another folder: never replaced.
        {"a.txt", false, "sub/g", RenameOnDiskResult::Failed, "a.txt"},
        {"a.txt", false, "missing/x", RenameOnDiskResult::Failed, "a.txt"},
        {"a.txt", false, "sub/", RenameOnDiskResult::Failed, "a.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh tree for each case, since a successful rename moves the item that later cases
        // start from.
        Disk disk;
        Asked asked;
        const RenameOnDiskResult r = RenameOnDisk(disk.d, QString::fromUtf8(c.name), c.isFolder,
                                                  QString::fromUtf8(c.text), asked.Question());
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(asked.targets.isEmpty());
        // For the folder f the path names the file inside it, so "g/inner" shows that the content
        // moved along.
        EXPECT_TRUE(QFile::exists(disk.d + "/" + QString::fromUtf8(c.landed)));
        EXPECT_EQ(TestFiles::Read(disk.d + "/sub/b"), "SUBB");
        EXPECT_EQ(TestFiles::Read(disk.d + "/b.txt"), "B");
    }
}

} // namespace
