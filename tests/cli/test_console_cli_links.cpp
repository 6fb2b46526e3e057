// zq x on archives that hold links and executables, made by tar, zip and 7z:
// links come out as links, a tar hard link as the file it names, execute
// bits survive, and nothing is ever written through a link out of the
// destination.
#include "cli/CliKit.h"

#include "support/TestFiles.h"

#include <QFile>

#include <unistd.h>

namespace cli
{
namespace
{

class ConsoleCliLinks : public ConsoleCli
{
protected:
    void MakeLink(const QString& text, const QString& rel)
    {
        ASSERT_EQ(0, ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(Path(rel)).constData()));
    }
};

} // namespace

TEST_F(ConsoleCliLinks, LinksAndExecutablesComeOutAsStored)
{
    Write(Path("t/run.sh"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(Path("t/run.sh"), QFile::permissions(Path("t/run.sh")) | QFile::ExeOwner
                                                            | QFile::ExeGroup | QFile::ExeOther));
    MakeLink("a.txt", "t/rel");
    MakeLink("/nonexistent/place", "t/abs");
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "cp src/a.txt t/a.txt && ln t/a.txt t/hard"}));
    ASSERT_TRUE(Tool(m_dir, "tar", {"cf", "x.tar", "t"}));
    ASSERT_TRUE(Tool(m_dir, "zip", {"-qry", "x.zip", "t"}));
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-snl", "x.7z", "t"}));
    for (const QString archive : {"x.tar", "x.zip", "x.7z"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = "out-" + archive;
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(0, r.status) << qPrintable(r.out);
        EXPECT_EQ(QByteArray("a.txt"), TestFiles::LinkText(Path(out + "/t/rel")));
        EXPECT_EQ(QByteArray("/nonexistent/place"), TestFiles::LinkText(Path(out + "/t/abs")));
        EXPECT_EQ("hello\n", TestFiles::Read(Path(out + "/t/hard")));
        if (archive == "x.tar") {
            EXPECT_TRUE(TestFiles::SameFile(Path(out + "/t/a.txt"), Path(out + "/t/hard")));
        }
        EXPECT_TRUE(QFileInfo(Path(out + "/t/run.sh")).permissions() & QFile::ExeOther);
        EXPECT_FALSE(QFileInfo(Path(out + "/t/a.txt")).permissions() & QFile::ExeOwner);
    }
}

// "link -> <outside>" followed by "link/pwned": the link is only data, the
// entry behind it is refused, the run ends with status 5 and nothing is
// written outside the destination.
TEST_F(ConsoleCliLinks, EntryBehindALinkNeverLeavesTheDestination)
{
    const QString outside = Path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(Path("s2/link")));
    MakeLink(outside, "s1link");
    Write(Path("s2/link/pwned"), "pwned\n");
    Write(Path("s2/ok.txt"), "fine\n");
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "tar cf x.tar --transform=s,s1link,link, s1link"
                                         " && tar rf x.tar -C s2 link/pwned ok.txt"}));
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "mkdir z && ln -s \"$PWD/outside\" z/link && cd z && zip -qy ../x.zip link"
                                         " && cd ../s2 && zip -q ../x.zip link/pwned ok.txt"}));
    for (const QString archive : {"x.tar", "x.zip"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = "out-" + archive;
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(5, r.status) << qPrintable(r.out);
        EXPECT_TRUE(TestFiles::Tree(outside).isEmpty()) << qPrintable(TestFiles::Tree(outside).join(','));
        // Whatever the run kept, "link" is no folder holding the entry.
        EXPECT_FALSE(QFileInfo(Path(out + "/link")).isDir() && !QFileInfo(Path(out + "/link")).isSymLink());
    }
}

} // namespace cli
