// zq a with symbolic links among the sources. A ZIP archive stores each link
// as a link (Unix mode with S_IFLNK, the target text as data), so that zq x,
// unzip and 7z all bring the same links back, a link out of the tree or to
// nowhere included (its target is only data; nothing is written through
// it). A Zq archive cannot hold links: each one is named, the rest is
// stored, and the run ends with status 5.
#include "cli/CliKit.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include "support/TestFiles.h"

namespace cli
{
namespace
{

class ConsoleCliLinkSources : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        Write(Path("tree/a.txt"), "alpha\n");
        Write(Path("tree/sub/b.txt"), "beta\n");
        MakeLink("a.txt", "tree/to-file");
        MakeLink("sub", "tree/to-folder");
        MakeLink("nowhere", "tree/dangling");
        MakeLink("b.txt", "tree/sub/sibling");
        MakeLink("tree/a.txt", "top");
    }

    void MakeLink(const QString& text, const QString& rel)
    {
        ASSERT_EQ(0, ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(Path(rel)).constData()));
    }

    // Every link below `root` as "path -> text", and the files' contents.
    QMap<QString, QByteArray> Links(const QString& root) const
    {
        QMap<QString, QByteArray> found;
        const QMap<QString, QByteArray> tree = Tree(root);
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            const QString path = root + "/" + it.key();
            found.insert(it.key(), QFileInfo(path).isSymLink() ? "-> " + TestFiles::LinkText(path) : it.value());
        }
        return found;
    }
};

} // namespace

TEST_F(ConsoleCliLinkSources, AZipArchiveStoresLinksThatEveryToolRestores)
{
    const Result made = Zq(m_dir, {"a", "-f", "-tzip", "x.zip", "tree", "top"});
    ASSERT_EQ(made.status, 0) << qPrintable(made.out);

    QMap<QString, QByteArray> want = Links(Path("tree"));
    ASSERT_EQ(want.value("to-file"), "-> a.txt");
    ASSERT_EQ(want.value("to-folder"), "-> sub");
    ASSERT_EQ(want.value("dangling"), "-> nowhere");
    ASSERT_EQ(want.value("sub/sibling"), "-> b.txt");
    ASSERT_EQ(want.value("a.txt"), "alpha\n");

    struct Reader
    {
        const char* name;
        QString program;
        QStringList args; // the destination is appended
    } readers[] = {
        {"zq", kZq, {"x", "-f", "x.zip"}},
        {"unzip", "unzip", {"-q", "x.zip", "-d"}},
        {"7z", "7z", {"x", "-bd", "-bso0", "-snl", "x.zip"}},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const QString out = QString("out-") + reader.name;
        QStringList args = reader.args;
        args << (reader.program == "7z" ? "-o" + out : out);
        ASSERT_TRUE(Tool(m_dir, reader.program, args));
        EXPECT_EQ(Links(Path(out + "/tree")), want);
        EXPECT_EQ(TestFiles::LinkText(Path(out + "/top")), QByteArray("tree/a.txt"));
    }
}

TEST_F(ConsoleCliLinkSources, AZqArchiveNamesEachLinkItLeavesOut)
{
    const Result r = Zq(m_dir, {"a", "-f", "x.zq", "tree", "top"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    const QString text = "\": This version does not support archiving of links.\n";
    for (const char* link : {"tree/dangling", "tree/sub/sibling", "tree/to-file", "tree/to-folder", "top"})
        EXPECT_TRUE(r.out.contains("\n\"" + Path(link) + text)) << link << "\n" << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Complete!"));

    // Everything else is stored.
    const Result x = Zq(m_dir, {"x", "-f", "x.zq", "out"});
    EXPECT_EQ(x.status, 0) << qPrintable(x.out);
    EXPECT_EQ(Tree(Path("out")), (QMap<QString, QByteArray>{{"tree", "<dir>"},
                                                             {"tree/a.txt", "alpha\n"},
                                                             {"tree/sub", "<dir>"},
                                                             {"tree/sub/b.txt", "beta\n"}}));

    // Links alone store nothing and say so, naming each.
    const Result only = Zq(m_dir, {"a", "-f", "only.zq", "top"});
    EXPECT_EQ(only.status, 5) << qPrintable(only.out);
    EXPECT_TRUE(only.out.contains("\n\"" + Path("top") + text)) << qPrintable(only.out);
    EXPECT_FALSE(QFileInfo::exists(Path("only.zq")));
}

// A link given directly is a source like the same link inside a folder,
// whether or not its target exists: ZIP stores it, Zq names it.
TEST_F(ConsoleCliLinkSources, ALinkGivenDirectlyIsASourceEvenWhenItLeadsNowhere)
{
    for (const char* link : {"tree/dangling", "top"}) {
        SCOPED_TRACE(link);
        QDir(Path("out")).removeRecursively();
        QFile::remove(Path("x.zip"));
        const Result zip = Zq(m_dir, {"a", "-f", "-tzip", "x.zip", link, "tree/a.txt"});
        ASSERT_EQ(zip.status, 0) << qPrintable(zip.out);
        const Result x = Zq(m_dir, {"x", "-f", "x.zip", "out"});
        ASSERT_EQ(x.status, 0) << qPrintable(x.out);
        const QString name = QFileInfo(link).fileName();
        EXPECT_EQ(TestFiles::LinkText(Path("out/" + name)), TestFiles::LinkText(Path(link)));
        EXPECT_EQ(TestFiles::Read(Path("out/a.txt")), QByteArray("alpha\n"));

        const QString text = "\": This version does not support archiving of links.\n";
        const Result zq = Zq(m_dir, {"a", "-f", "x.zq", link, "tree/a.txt"});
        EXPECT_EQ(zq.status, 5) << qPrintable(zq.out);
        EXPECT_TRUE(zq.out.contains("\n\"" + Path(link) + text)) << qPrintable(zq.out);
        EXPECT_FALSE(zq.out.contains("not found")) << qPrintable(zq.out);
        QFile::remove(Path("x.zq"));

        const Result alone = Zq(m_dir, {"a", "-f", "alone.zq", link});
        EXPECT_EQ(alone.status, 5) << qPrintable(alone.out);
        EXPECT_TRUE(alone.out.contains("\n\"" + Path(link) + text)) << qPrintable(alone.out);
        EXPECT_FALSE(QFileInfo::exists(Path("alone.zq")));
    }
    // Nothing at all under the name is still not found.
    const Result missing = Zq(m_dir, {"a", "-f", "-tzip", "y.zip", "tree/none"});
    EXPECT_EQ(missing.status, 2) << qPrintable(missing.out);
}
} // namespace cli
