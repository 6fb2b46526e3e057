// The command line of ZqManager's "x" and "a", the destination rules, the
// open actions' destinations and the start-up code, read without running
// anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/GuiCommandLine.h"
#include "app/StartupCode.h"

namespace
{
// Puts the program name in front, so `args` begins at argv[1] as on a real command line. Only
// pointers are handed on, so a built argument such as "@" plus a path must be a named QByteArray
// that outlives the call.
SGuiCommand Parse(const std::vector<const char*>& args)
{
    std::vector<const char*> argv{"ZqManager"};
    argv.insert(argv.end(), args.begin(), args.end());
    return ParseGuiCommand(int(argv.size()), argv.data());
}
} // namespace

TEST(GuiCommandLine, RefusedLines)
{
    // Counted with the program name, "x -f a.zip" has four elements, just like the valid "x a.zip
    // out". A bare count would let it pass; it is refused because the option takes up one of the
    // places.
    const std::vector<std::vector<const char*>> refused = {
        {"x", "a.zip"},                 // too few arguments
        {"xx", "a.zip", "out"},         // a command of two letters
        {"l", "a.zip", "out"},          // the listing is the console's
        {"x", "-f", "-pass=p"},         // options only: no archive
        {"x", "-f", "a.zip"},           // no destination
        {"a", "-tzip", "out.zip"},      // no sources
    };
    for (const auto& line : refused)
        EXPECT_EQ(-1, Parse(line).result) << line[0] << " " << line[1];
}

TEST(GuiCommandLine, ExtractionOptionsAndArguments)
{
    // The command and the option names match in any case. The password is what follows the first
    // "=", so "a=b" stays whole, and "-unknown" is skipped instead of being taken for the archive.
    SGuiCommand c = Parse({"X", "-PASS=a=b", "-Enc=cp866", "-f", "-unknown", "a.zip", "out"});
    ASSERT_EQ(0, c.result);
    EXPECT_EQ('x', c.operation);
    EXPECT_EQ(QString("a=b"), c.password);
    EXPECT_EQ(QByteArray("cp866"), c.codec);
    EXPECT_TRUE(c.silent);
    EXPECT_EQ(QStringList{"a.zip"}, c.archives);
    EXPECT_EQ(QString("out"), c.destination);

    // After the archive an option-like argument is a path.
    c = Parse({"x", "a.zip", "-pass=x"});
    ASSERT_EQ(0, c.result);
    EXPECT_EQ(QString("-pass=x"), c.destination);
    EXPECT_TRUE(c.password.isEmpty());

    // Options end at the first argument that is not one, here "out". The later "-f" is therefore a
    // source, which is why `silent` stays false below.
    c = Parse({"a", "-tzip", "-pass=p", "out", "-f", "b"});
    ASSERT_EQ(0, c.result);
    EXPECT_EQ('a', c.operation);
    EXPECT_EQ(1, c.type);
    EXPECT_EQ(QByteArray("out"), c.archiveArgument);
    EXPECT_EQ((QStringList{"-f", "b"}), c.sources);
    EXPECT_FALSE(c.silent);
}

TEST(GuiCommandLine, ShowOnlyAsTheFifthElement)
{
    struct Case
    {
        std::vector<const char*> args;
        bool show;
    };
    // With the program name as element 0, "-show" in the first row is argv[4]. In the second row
    // it is argv[4] too, but "more" makes six elements and the switch is not taken: it counts only
    // as the last of exactly five.
    const Case cases[] = {
        {{"x", "a.zip", "out", "-show"}, true},
        {{"x", "a.zip", "out", "-SHOW", "more"}, false},
        {{"a", "n.zq", "f", "-Show"}, true},     // read, without effect for "a"
        {{"x", "-f", "a.zip", "-SHOW"}, true},  // the fifth element, and the destination too
    };
    for (const Case& c : cases) {
        const SGuiCommand r = Parse(c.args);
        EXPECT_EQ(c.show, r.show) << c.args.size();
    }
    EXPECT_EQ(QString("-SHOW"), Parse({"x", "-f", "a.zip", "-SHOW"}).destination);
}

TEST(GuiCommandLine, ListFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile list(dir.filePath("list.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The empty middle line is kept as an empty path, while the final line end adds no fourth one.
    // The carriage returns are dropped and the bytes are read as UTF-8.
    list.write("a.zip\r\n\r\nb \xc3\xa9.zip\r\n");
    // The parser opens the list by its name, so the buffered text has to be on disk before that.
    list.close();
    const QByteArray at = "@" + list.fileName().toUtf8();

    SGuiCommand c = Parse({"x", at.constData(), "out"});
    ASSERT_EQ(0, c.result);
    EXPECT_EQ((QStringList{"a.zip", "", QString::fromUtf8("b \xc3\xa9.zip")}), c.archives);

    // Arguments after the list file are not looked at.
    c = Parse({"a", "out.zq", at.constData(), "ignored"});
    ASSERT_EQ(0, c.result);
    // Three are the lines of the list; "ignored" would have made a fourth.
    EXPECT_EQ(3, c.sources.size());

    const QByteArray missing = "@" + dir.filePath("none.txt").toUtf8();
    EXPECT_EQ(-1, Parse({"x", missing.constData(), "out"}).result);
    EXPECT_EQ(-1, Parse({"a", "out.zq", missing.constData()}).result);
}

// A list file that is a pipe has no size: it is read to its end, however
// much more it holds than a pipe does at once; a wait for a FIFO's writer
// that the cancel hook ends leaves the line refused, and says so.
TEST(GuiCommandLine, ListFilesFromPipes)
{
    // The lines come to 428890 bytes, several times the 64 KiB a Linux pipe holds by default.
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += "dir/archive " + QByteArray::number(i) + ".zip\n";
    for (const char* command : {"x", "a"}) {
        SCOPED_TRACE(command);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        // Writing needs its own thread: once the pipe is full, write() blocks until the parser has
        // read some of it. Closing the write end afterwards is what gives the parser its end of
        // file.
        std::thread writer([&] {
            for (qint64 done = 0; done < many.size();) {
                // write() may take only part of what it is offered, so the loop goes on from the
                // count it returned.
                const ssize_t n = ::write(ends[1], many.constData() + done, size_t(many.size() - done));
                if (n <= 0)
                    break;
                done += n;
            }
            ::close(ends[1]);
        });
        // The path names this process's own read descriptor, so that must stay open until the
        // parse is over.
        const QByteArray at = "@/dev/fd/" + QByteArray::number(ends[0]);
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const SGuiCommand c = command == std::string("x") ? Parse({"x", at.constData(), "out"})
                                                         : Parse({"a", "out.zq", at.constData()});
        // Joined before the first ASSERT that follows: a failing ASSERT returns from the test, and
        // destroying a thread that is still joinable ends the program.
        writer.join();
        ::close(ends[0]);
        ASSERT_EQ(0, c.result);
        const QStringList& paths = command == std::string("x") ? c.archives : c.sources;
        ASSERT_EQ(20000, paths.size());
        EXPECT_EQ(QString("dir/archive 0.zip"), paths.first());
        EXPECT_EQ(QString("dir/archive 19999.zip"), paths.last());
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("lf"));
    // No one opens this FIFO for writing, so an ordinary open for reading would wait without end.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray at = "@" + fifo;
    // Built by hand because Parse() has no parameter for the cancel hook.
    std::vector<const char*> argv{"ZqManager", "x", at.constData(), "out"};
    SListFileCancel cancel;
    cancel.requested = [] { return true; };
    const SGuiCommand c = ParseGuiCommand(int(argv.size()), argv.data(), cancel);
    EXPECT_EQ(-1, c.result);
    EXPECT_TRUE(c.listCancelled);
    // A list that cannot be opened is refused with -1 as well; the flag is what tells a cancelled
    // wait from it.
    EXPECT_FALSE(Parse({"x", "@/nonexistent/list", "out"}).listCancelled);
}

TEST(GuiCommandLine, DestinationRules)
{
    struct Case
    {
        const char* destination;
        EDstRule rule;
        const char* path;
    };
    // The archive is /d/a.zip, so its path without the suffix is /d/a. Exactly that path gives
    // NamedFolders and the parent /d. A leading "*" is cut off, and the rest decides: /d/a asks
    // for a new folder, another path is an existing one. The comparison minds case, so /d/A is
    // taken as given.
    const Case cases[] = {
        {"/d/a", EDstRule::NamedFolders, "/d"},
        {"*/d/a", EDstRule::AskNewFolder, "/d/a"},
        {"*/e", EDstRule::ChooseExisting, "/e"},
        {"/d/A", EDstRule::AsGiven, "/d/A"},
        {"out", EDstRule::AsGiven, "out"},
    };
    for (const Case& c : cases) {
        const SDstRule r = ClassifyDestination(QString::fromUtf8(c.destination), "/d/a.zip");
        EXPECT_EQ(int(c.rule), int(r.rule)) << c.destination;
        EXPECT_EQ(QString::fromUtf8(c.path), r.path) << c.destination;
    }
}

TEST(GuiCommandLine, OpenActionDestinations)
{
    struct Case
    {
        int choice;
        const char* archive;
        const char* destination;
    };
    // Choices 1 and 2 cut the suffix, 3 and 5 keep only the folder with its slash, and 2 and 5 add
    // the "*" that ClassifyDestination reads. Choice 4 gives no destination. A backslash is part
    // of the name, not a separator.
    const Case cases[] = {
        {1, "/d/@a.zip", "/d/@a"},      {2, "/d/@a.zip", "*/d/@a"},  {3, "/d/@a.zip", "/d/"},
        {5, "/d/@a.zip", "*/d/"},       {1, "/d/-a.zip", "/d/-a"},   {3, "/d/-a.zip", "/d/"},
        {1, "/d/a\\b.zip", "/d/a\\b"},  {3, "/d/a\\b.zip", "/d/"},   {5, "/d/a\\b.zip", "*/d/"},
        {4, "/d/a.zip", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.destination), OpenActionDestination(c.choice, QString::fromUtf8(c.archive)))
            << c.choice << " " << c.archive;
    // Without a folder in the argument the current folder is meant.
    EXPECT_EQ(QDir::currentPath() + "/", OpenActionDestination(3, "a\\b.zip"));
}

TEST(StartupCode, Table)
{
    struct Case
    {
        QStringList argv;
        bool firstLoad;
        int action;
        const char* code;
    };
    // With a lone archive the action sets the first letter: 0 gives "o", 1 "e", 2 "x", 3 "?", and
    // 4 leaves the first two letters out. The suffix sets the second, in either case for ".ZQ",
    // while ".zip" alone counts as having none. For "x" the first letter follows the form of the
    // destination, in the same four kinds as the destination rules above.
    const Case cases[] = {
        {{"ZqManager", "a.zip"}, true, 1, "inrrr"},
        {{"ZqManager"}, false, 1, "rnrrr"},
        {{"ZqManager", "/d/a.zip"}, false, 1, "ezrrr"},
        {{"ZqManager", "/d/a.ZQ"}, false, 0, "oqrrr"},
        {{"ZqManager", "/d/a.7z"}, false, 3, "?7rrr"},
        {{"ZqManager", "/d/a.tar"}, false, 4, "rrr"},
        {{"ZqManager", ".zip"}, false, 2, "xnrrr"},
        {{"ZqManager", "x", "/d/a.rar", "/d/a"}, false, 1, "fnrrr"},
        {{"ZqManager", "x", "/d/a.rar", "out"}, false, 1, "hnrrr"},
        {{"ZqManager", "x", "/d/a.rar", "*/d/a"}, false, 1, "nnrrr"},
        {{"ZqManager", "x", "/d/a.rar", "*out"}, false, 1, "unrrr"},
        {{"ZqManager", "A", "n.zq", "f"}, false, 1, "cnrrr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.code), StartupCode(c.argv, c.firstLoad, c.action)) << c.argv.join(' ').toStdString();
}
