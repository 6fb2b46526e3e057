// Free names for an item in a folder, as the rename answers and the copy
// into the same folder make them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/ScriptedQuestions.h"
#include "operations/GenerateNewName.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one; a failed comparison then shows readable text in quotes.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(GenerateNewNameForPath, CountsOnUntilANameIsFree)
{
    const struct
    {
        const char* existing; // names present in the folder, separated by "|"
        const char* path;
        const char* suffix;
        // False puts the suffix between the name and a number, and only when the name is taken.
        // True adds the suffix even to a free name, so "a.txt" becomes "a - Copy.txt", and a
        // number follows after a space if that is taken too.
        bool suffixFirst;
        const char* expected;
    } cases[] = {
        {"", "report.txt", " ", false, "report.txt"},
        {"report.txt", "report.txt", " ", false, "report 1.txt"},
        {"report.txt|report 1.txt", "report.txt", " ", false, "report 2.txt"},
        {"report 3.txt", "report 3.txt", " ", false, "report 4.txt"},
        {"", "report 3.txt", " ", false, "report 3.txt"},
        {"report.txt", "/elsewhere/report.txt", " ", false, "report 1.txt"},
        {"report.txt", "/elsewhere/report.txt/", " ", false, "report 1.txt"},
        {"my file.txt", "my file.txt", " ", false, "my file 1.txt"},
        {".profile", ".profile", " ", false, ".profile 1"},
        {"archive.tar.gz", "archive.tar.gz", " ", false, "archive.tar 1.gz"},
        {"notes", "notes", " ", false, "notes 1"},
        {"", "a.txt", " - Copy", true, "a - Copy.txt"},
        {"a - Copy.txt", "a.txt", " - Copy", true, "a - Copy 1.txt"},
        {"a - Copy.txt|a - Copy 1.txt", "a.txt", " - Copy", true, "a - Copy 2.txt"},
        {"a - Copy 3.txt", "a - Copy 3.txt", " - Copy", true, "a - Copy 4.txt"},
        // The number is read, then written back in its plain form.
        {"x 07.txt", "x 07.txt", " ", false, "x 7.txt"},
        {"v 2 .txt|v 2.txt|v 3.txt", "v 2 .txt", " ", false, "v 4.txt"},
        {"", "", " ", false, ""},
        {"", "/", " ", false, "/"},
    };
    // Counting starts at the name's own number: "v 2 .txt" reads as 2, "v 2.txt" and "v 3.txt" are
    // taken, so the answer is 4, while "x 07.txt" gives "x 7.txt" because that spelling is free.
    for (const auto& c : cases)
    {
        // A fresh folder per case keeps the files of one row from taking names in the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString& name : QString(c.existing).split('|', Qt::SkipEmptyParts))
        {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(name);
        }
        EXPECT_EQ(GenerateNewNameForPath(c.path, dir.path(), c.suffix, c.suffixFirst), QString(c.expected))
            << "path \"" << c.path << "\" with \"" << c.existing << "\" present";
    }
}

TEST(GenerateNewNameForPath, AFolderOrDanglingLinkTakesTheName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    // The link's target does not exist, and QFile::exists follows links, so a check by that alone
    // would take "data 1" for free.
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("data 1")));
    EXPECT_EQ(GenerateNewNameForPath("data", dir.path() + "/", " ", false), "data 2");
}
