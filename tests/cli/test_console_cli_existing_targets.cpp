// zq x into a folder that already holds some of the archive's names: "Skip
// all" keeps exactly the files that exist and extracts every other item,
// and with -f a folder where a file should go is named as an item that
// could not be extracted (status 5), never silently left out; the same for
// Zq, ZIP and 7z archives.
#include "cli/CliKit.h"

#include "support/TestFiles.h"

namespace cli
{
namespace
{

class ConsoleCliExistingTargets : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 1; i <= 7; ++i)
            Write(Path(QString("t/d/f%1.txt").arg(i)), QByteArray("new ") + QByteArray::number(i));
        Write(Path("t/z.txt"), "new z");
        ASSERT_EQ(Zq(Path("t"), {"a", "-f", "../x.zq", "d", "z.txt"}).status, 0);
        ASSERT_EQ(Zq(Path("t"), {"a", "-f", "-tzip", "../x.zip", "d", "z.txt"}).status, 0);
        ASSERT_TRUE(Tool(Path("t"), "7z", {"a", "-bd", "-bso0", "../x.7z", "d", "z.txt"}));
    }

    // The source tree as the extraction must leave it, with `kept` in
    // place of what the archive holds (Tree: folders as "<dir>").
    QMap<QString, QByteArray> Expected(const QMap<QString, QByteArray>& kept) const
    {
        QMap<QString, QByteArray> want = Tree(Path("t"));
        for (auto it = kept.begin(); it != kept.end(); ++it)
            want[it.key()] = it.value();
        return want;
    }
};

const QStringList kArchives = {"x.zq", "x.zip", "x.7z"};

} // namespace

TEST_F(ConsoleCliExistingTargets, SkipAllKeepsTheExistingFilesAndExtractsEverythingElse)
{
    for (const QString& archive : kArchives) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = Path("out-" + archive);
        Write(out + "/d/f2.txt", "old 2");
        Write(out + "/d/f5.txt", "old 5");
        const Result r = Zq(m_dir, {"x", archive, out}, "SA\n");
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(r.out.count("already exists."), 1) << qPrintable(r.out);
        EXPECT_TRUE(r.out.endsWith("\nComplete!\n")) << qPrintable(r.out);
        EXPECT_EQ(Tree(out), Expected({{"d/f2.txt", "old 2"}, {"d/f5.txt", "old 5"}}));
    }
}

TEST_F(ConsoleCliExistingTargets, WithSilentAnswersAFolderInTheWayOfAFileIsNamedAndTheRestExtracted)
{
    for (const QString& archive : kArchives) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = Path("out-" + archive);
        ASSERT_TRUE(QDir().mkpath(out + "/d/f3.txt"));
        Write(out + "/d/f6.txt/inside", "kept");
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!")) << qPrintable(r.out);
        for (const char* name : {"d/f3.txt", "d/f6.txt"})
            EXPECT_TRUE(r.out.contains("\"" + out + "/" + name + "\": Can't create target file. (Is a directory)"))
                << qPrintable(r.out);
        EXPECT_EQ(Tree(out), Expected({{"d/f3.txt", "<dir>"}, {"d/f6.txt", "<dir>"}, {"d/f6.txt/inside", "kept"}}));
    }
}

} // namespace cli
