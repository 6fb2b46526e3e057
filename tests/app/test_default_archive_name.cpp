/*
 * Passes lists of selected entries to DefaultArchiveName and compares the proposed name with the
 * expected one. A lone entry gives its own name, several entries give the last component of the
 * folder they share, and entries directly under the root, which has no name to lend, fall back to
 * the first entry.
 */
#include <gtest/gtest.h>

#include "app/DefaultArchiveName.h"

namespace {

SelectedEntry File(const char* folder, const char* name)
{
    return {QString::fromUtf8(folder), QString::fromUtf8(name), false};
}
SelectedEntry Folder(const char* folder, const char* name)
{
    return {QString::fromUtf8(folder), QString::fromUtf8(name), true};
}

TEST(DefaultArchiveName, Table)
{
    struct Case
    {
        const char* label;
        QList<SelectedEntry> entries;
        const char* expected;
    };
    // Only the last suffix of a file goes, so "report.final.txt" gives "report.final"; ".bashrc"
    // stays whole, as cutting at its only dot would leave nothing. The root fallback keeps the
    // same rules: "vmlinuz.old" becomes "vmlinuz", but the folder "etc.d" is unchanged.
    const QList<Case> cases = {
        {"one file, last suffix dropped", {File("/home/u/docs", "report.final.txt")}, "report.final"},
        {"one file without suffix", {File("/home/u/docs", "README")}, "README"},
        {"one folder keeps its whole name", {Folder("/home/u", "photos.2020")}, "photos.2020"},
        {"hidden file kept whole", {File("/home/u", ".bashrc")}, ".bashrc"},
        {"three files of docs", {File("/home/u/docs", "a.txt"), File("/home/u/docs", "b.txt"), File("/home/u/docs", "c.txt")}, "docs"},
        {"folder with trailing slash", {File("/home/u/docs/", "a.txt"), Folder("/home/u/docs/", "x")}, "docs"},
        {"three files under the root", {File("/", "vmlinuz.old"), File("/", "b.txt"), File("/", "c")}, "vmlinuz"},
        {"folder first under the root", {Folder("/", "etc.d"), File("/", "b.txt")}, "etc.d"},
        {"nothing selected", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DefaultArchiveName(c.entries), QString::fromUtf8(c.expected));
    }
}

} // namespace
