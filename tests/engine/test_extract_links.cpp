// Link entries of an extraction: where a link's own path may lie, and how a
// symbolic or hard link is put in place without writing through anything
// and without ever taking the place of a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "engine/ExtractLinks.h"
#include "engine/SymbolicLinks.h"
#include "engine/ExtractTarget.h"
#include "foundation/ResultCodes.h"
#include "support/TestFiles.h"

namespace {

using TestFiles::LinkText;

class ExtractLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Tmp.isValid());
        m_Dest = m_Tmp.path() + "/out";
        m_Outside = m_Tmp.path() + "/outside";
        ASSERT_TRUE(QDir().mkpath(m_Dest + "/sub"));
        ASSERT_TRUE(QDir().mkpath(m_Outside));
        TestFiles::Write(m_Outside + "/secret", "secret");
    }

    QString D(const QString& rel) const { return m_Dest + "/" + rel; }

    // Nothing below the destination is something else than the test made,
    // and the outside folder holds only its one file, unchanged.
    void ExpectOutsideUntouched()
    {
        EXPECT_EQ(QStringList({"secret"}), TestFiles::Tree(m_Outside));
        EXPECT_EQ("secret", TestFiles::Read(m_Outside + "/secret"));
    }

    QTemporaryDir m_Tmp;
    QString m_Dest;
    QString m_Outside;
};

} // namespace

// The link's own last component is replaced, never followed, so it is not
// examined; every folder on the way is, as for any other entry.
TEST_F(ExtractLinks, LinkTargetExaminesTheFoldersOnTheWayOnly)
{
    MakeLink(m_Outside, D("escape"));
    MakeLink(m_Outside + "/secret", D("sub/tofile"));
    const struct
    {
        const char* item;
        bool linkRule;     // MakeExtractLinkTarget
        bool refused;
    } rows[] = {
        {"escape", false, true},
        {"escape", true, false},
        {"sub/tofile", true, false},
        {"escape/x", true, true},
        {"escape/x", false, true},
        {"../x", true, true},
        {"a/..", true, true},
        {"new/link", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.item) + (row.linkRule ? " (link)" : " (file)"));
        QString target;
        const int rc = row.linkRule ? MakeExtractLinkTarget(m_Dest, row.item, target)
                                    : MakeExtractTarget(m_Dest, row.item, target);
        EXPECT_EQ(row.refused ? Rc::kCannotCreateFile : 0, rc);
        EXPECT_EQ(row.refused ? QString() : D(row.item), target);
    }
}

// A symbolic link is made with its text as given; what holds its name (a
// file, or a link leading out) is replaced, a folder never is.
TEST_F(ExtractLinks, SymbolicLinkReplacesFilesAndLinksButNoFolder)
{
    TestFiles::Write(D("file"), "old");
    MakeLink(m_Outside + "/secret", D("outlink"));
    ASSERT_TRUE(QDir().mkpath(D("folder/inner")));
    const struct
    {
        const char* name;
        QByteArray text;
        bool made;
    } rows[] = {
        {"new", "/etc", true},
        {"relative", "../../anywhere", true},
        {"file", "sub", true},
        {"outlink", "file", true},
        {"folder", "/", false},
        {"sub/empty-text", "", false},
        {"sub/nul", QByteArray("a\0b", 3), false},
        {"sub/long", QByteArray(kMaxSymlinkText + 1, 'x'), false},
        {"sub/longest", QByteArray(kMaxSymlinkText, 'x'), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int rc = CreateExtractedSymlink(D(row.name), row.text);
        EXPECT_EQ(row.made ? 0 : Rc::kCannotCreateFile, rc);
        if (row.made) {
            EXPECT_TRUE(QFileInfo(D(row.name)).isSymLink());
            EXPECT_EQ(row.text, LinkText(D(row.name)));
        }
    }
    EXPECT_TRUE(QFileInfo(D("folder/inner")).isDir());
    EXPECT_FALSE(QFileInfo(D("folder")).isSymLink());
    // No temporary name is left behind.
    for (const QString& entry : TestFiles::Tree(m_Dest))
        EXPECT_FALSE(QFileInfo(entry).fileName().startsWith(".zq-")) << qPrintable(entry);
    ExpectOutsideUntouched();
}

// Within an extraction, a folder that the target-path rule remembers as real
// stays real: a link entry of its name is refused even before rename would.
TEST_F(ExtractLinks, RememberedFolderIsNeverReplacedByALink)
{
    CExtractTargetScope scope;
    QString target;
    ASSERT_EQ(0, MakeExtractTarget(m_Dest, "sub/x", target));
    ASSERT_TRUE(scope.IsKnownRealFolder(D("sub")));
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedSymlink(D("sub"), m_Outside.toUtf8()));
    EXPECT_TRUE(QFileInfo(D("sub")).isDir());
    EXPECT_FALSE(QFileInfo(D("sub")).isSymLink());
    ASSERT_EQ(0, MakeExtractTarget(m_Dest, "sub/pwned", target));
    EXPECT_EQ(D("sub/pwned"), target);
    ExpectOutsideUntouched();
}

// A hard link names a file that this extraction wrote; anything else (no
// extraction running, a file it did not write, a file since replaced by a
// link) is refused and nothing is made.
TEST_F(ExtractLinks, HardLinkOnlyToAFileThisExtractionWrote)
{
    TestFiles::Write(D("written"), "content");
    TestFiles::Write(D("foreign"), "not ours");
    TestFiles::Write(D("target-exists"), "old");
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("h0"), D("written")));
    EXPECT_FALSE(QFileInfo::exists(D("h0")));

    CExtractTargetScope scope;
    NoteExtractedFile(D("written"));
    EXPECT_EQ(0, CreateExtractedHardLink(D("h1"), D("written")));
    EXPECT_TRUE(TestFiles::SameFile(D("written"), D("h1")));
    // The link itself counts as written: a later hard link may name it.
    EXPECT_EQ(0, CreateExtractedHardLink(D("sub/h2"), D("h1")));
    EXPECT_EQ("content", TestFiles::Read(D("sub/h2")));
    EXPECT_EQ(0, CreateExtractedHardLink(D("target-exists"), D("written")));
    EXPECT_EQ("content", TestFiles::Read(D("target-exists")));
    // Again over a name that is already a link to the same file: the
    // rename between two names of one file leaves no temporary name behind.
    const QStringList before = TestFiles::Tree(m_Dest);
    EXPECT_EQ(0, CreateExtractedHardLink(D("h1"), D("written")));
    EXPECT_EQ(before, TestFiles::Tree(m_Dest));

    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("h3"), D("foreign")));
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("h4"), m_Outside + "/secret"));
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("written"), D("written")));
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("sub"), D("written")));
    EXPECT_TRUE(QFileInfo(D("sub")).isDir());

    // Replaced by a link to a file outside after it was written: never
    // linked, neither the link nor what it points to.
    NoteExtractedFile(D("swapped"));
    MakeLink(m_Outside + "/secret", D("swapped"));
    EXPECT_EQ(Rc::kCannotCreateFile, CreateExtractedHardLink(D("h5"), D("swapped")));
    for (const char* name : {"h3", "h4", "h5"})
        EXPECT_FALSE(QFileInfo::exists(D(name)) || QFileInfo(D(name)).isSymLink()) << name;
    ExpectOutsideUntouched();
}
