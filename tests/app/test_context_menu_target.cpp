// Classification of the file list's selection into the context menu's
// target type, with the single flag and the name the menu shows.
#include <gtest/gtest.h>

#include "app/ContextMenuTarget.h"

namespace
{
// Both flags after the name stay false, so "a.zip" and "notes.txt" differ only in their names, and
// the archive types 4 and 5 must come from the name alone.
ContextMenuRow File(const QString& name)
{
    return ContextMenuRow{true, name, false, false};
}
ContextMenuRow Folder(const QString& name)
{
    return ContextMenuRow{true, name, true, false};
}
// Differs from Folder only in the last flag, which alone must turn type 1 into type 6.
ContextMenuRow Bundle(const QString& name)
{
    return ContextMenuRow{true, name, true, true};
}
ContextMenuRow NoItem()
{
    return ContextMenuRow{false, QString(), false, false};
}
} // namespace

TEST(ContextMenuTarget, SelectionsGiveTheirTypes)
{
    struct Case
    {
        const char* what;
        QList<ContextMenuRow> rows;
        int type;
        bool single;
        QString name;
    };
    // Volumes of one set count as one archive: three "set.partN.rar" rows give type 4 and single,
    // while "a.7z.001", "a.7z.002" and "b.zip" give type 5. The name is that of the first row, so
    // "x.7z.002" ahead of "x.7z.001" stays "x.7z.002". An archive beside a plain file is tried in
    // both orders, since the first row must not decide the type.
    const std::vector<Case> cases{
        {"nothing", {}, 0, false, ""},
        {"\"..\" alone", {Folder("..")}, 1, true, ".."},
        {"one folder", {Folder("docs")}, 1, true, "docs"},
        {"two folders", {Folder("a"), Folder("b")}, 1, false, ""},
        {"one file", {File("notes.txt")}, 2, true, "notes.txt"},
        {"a row without item", {NoItem()}, 2, true, ""},
        {"two plain files", {File("a.txt"), File("b.txt")}, 2, false, ""},
        {"an archive, then a file", {File("a.zip"), File("f.txt")}, 2, false, ""},
        {"a file, then an archive", {File("f.txt"), File("a.zip")}, 2, false, ""},
        {"folder and file", {Folder("dir"), File("f.txt")}, 3, false, ""},
        {"archive and folder", {File("a.zip"), Folder("dir")}, 3, false, ""},
        {"one archive", {File("x.zip"), }, 4, true, "x.zip"},
        {"volumes of one set", {File("set.part1.rar"), File("set.part2.rar"), File("set.part3.rar")}, 4, true,
         "set.part1.rar"},
        {"volumes named from the second", {File("x.7z.002"), File("x.7z.001")}, 4, true, "x.7z.002"},
        {"two archives", {File("a.zip"), File("b.7z")}, 5, false, ""},
        {"two sets", {File("a.7z.001"), File("a.7z.002"), File("b.zip")}, 5, false, ""},
        {"a bundle", {Bundle("Tool.app")}, 6, true, "Tool.app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ContextMenuTarget target = ClassifyContextMenuTarget(c.rows);
        EXPECT_EQ(c.type, target.type);
        EXPECT_EQ(c.single, target.single);
        EXPECT_EQ(c.name, target.name);
        // The count is of rows, not archives: the three volumes of one set are single and still
        // count 3.
        EXPECT_EQ(c.rows.size(), target.count);
    }
}
