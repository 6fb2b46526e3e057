// The console archiver's command line: the grammar and its wrong uses, the
// existence checks with their messages, list files, the folding of archive
// lists, the archive path of a new archive, and the tables of result codes.
// Operations that really run are covered end to end in tests/cli.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "console/CmdProcessor.h"
#include "console/ConsoleTerminal.h"
#include "support/ScriptedQuestions.h"

namespace
{
// Creates the file or empties an existing one; the parent folder must be there. A failed ASSERT
// leaves only this function, so the calling test goes on.
void Touch(const QString& path, const QByteArray& content = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(content);
}

// What one run left behind: the code ProcessArguments returned, the text it printed, and the
// silent flag as it stood at the end of the run.
struct Outcome
{
    int code;
    QString printed;
    bool silent;
};

// Runs one command line inside the test process. The argv pointers refer to the text owned by
// bytes, so bytes is filled first and then left alone until the call is over.
Outcome RunZq(const QStringList& arguments)
{
    std::vector<QByteArray> bytes;
    bytes.push_back("zq");
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    // Has to exist before the processor runs: it clears the global silent flag and the password
    // notes of an earlier run and catches the output.
    CConsoleTerminal terminal;
    CCmdProcessor processor;
    const int code = processor.ProcessArguments(int(argv.size()), argv.data());
    // The result is built before the terminal is destroyed; its destructor sets the silent flag
    // back to false, so reading the flag any later would lose the run's value.
    return {code, terminal.Printed(), isSilentConsole()};
}

// Makes a fresh temporary folder the current one, so tests can give relative paths. It starts with
// a.zip and notes.txt, both holding just "x": a.zip exists by name but is no readable archive.
class ConsoleCmdLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        // The current folder is reported with its links resolved, so the expected paths must be
        // built from the resolved form too, or they would differ where the temporary folder lies
        // behind a link.
        m_dir = QDir(m_tmp.path()).canonicalPath();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir);
        Touch(m_dir + "/a.zip");
        Touch(m_dir + "/notes.txt");
        ScriptedQuestions::Reset();
    }
    // The current folder belongs to the whole process. It is put back before m_tmp, destroyed with
    // the fixture, removes the folder.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QTemporaryDir m_tmp;
    QString m_dir;
    QString m_previous;
};
} // namespace

TEST_F(ConsoleCmdLine, WrongUse)
{
    // An empty text with EC_WRONG_ARGS means that ProcessArguments itself prints nothing; the
    // usage lines come from ExitText, checked further down. The rows with "X", "A" and "-PASS"
    // show that commands and options are read in either letter case.
    struct Case
    {
        QStringList arguments;
        int code;
        QString printed;
    } cases[] = {
        {{"x"}, EC_WRONG_ARGS, ""},
        {{"xx", "a.zip", "out"}, EC_WRONG_ARGS, ""},
        {{"q", "a.zip"}, EC_WRONG_ARGS, ""},
        {{"x", "-f"}, EC_WRONG_ARGS, ""},
        {{"a", "-f", "-tzip"}, EC_WRONG_ARGS, ""},
        // An option behind the archive counts as a second path.
        {{"l", "a.zip", "-f"}, EC_WRONG_ARGS, ""},
        {{"x", "a.zip"}, EC_WRONG_ARGS, ""},
        {{"x", "a.zip", "out", "more"}, EC_WRONG_ARGS, ""},
        {{"x", "a.zip", ""}, EC_WRONG_ARGS, ""},
        {{"a", "new.zq"}, EC_WRONG_ARGS, ""},
        {{"x", "-enc", "a.zip", "out"}, EC_UNKNOWN_OPTION, "Unknown parameter: -enc\n"},
        {{"l", "-pass", "a.zip"}, EC_UNKNOWN_OPTION, "Unknown parameter: -pass\n"},
        {{"l", "-tzip", "a.zip"}, EC_UNKNOWN_OPTION, "Unknown parameter: -tzip\n"},
        {{"a", "-enc=cp866", "new", "notes.txt"}, EC_UNKNOWN_OPTION, "Unknown parameter: -enc=cp866\n"},
        {{"a", "-f=1", "new", "notes.txt"}, EC_UNKNOWN_OPTION, "Unknown parameter: -f=1\n"},
        {{"a", "-tzq=", "new", "notes.txt"}, EC_UNKNOWN_OPTION, "Unknown parameter: -tzq=\n"},
        // An unknown option stops the reading before a later wrong use is seen.
        {{"X", "-q", "-f"}, EC_UNKNOWN_OPTION, "Unknown parameter: -q\n"},
        // -pass with -tzip is refused before the sources are looked at.
        {{"a", "-tzip", "-pass=x", "new", "/nonexistent/src"}, EC_ENCRYPTED_ZIP, ""},
        {{"A", "-PASS=x", "-TZIP", "new", "notes.txt"}, EC_ENCRYPTED_ZIP, ""},
    };
    for (const Case& c : cases) {
        const Outcome o = RunZq(c.arguments);
        EXPECT_EQ(o.code, c.code) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(o.printed, c.printed) << qPrintable(c.arguments.join(' '));
        EXPECT_FALSE(o.silent) << "the silent flag is set only after the checks";
    }
}

TEST_F(ConsoleCmdLine, MissingPathsAreReported)
{
    QDir(m_dir).mkdir("lists");
    // The first name exists and the second does not, so the test can tell a check of the whole
    // list from a check of its first line.
    Touch(m_dir + "/lists/two.txt", (m_dir + "/a.zip\n" + m_dir + "/gone.zip\n").toUtf8());
    // A missing name in an existing folder gives EC_NOT_FOUND and the full path; a missing parent
    // gives EC_FOLDER_NOT_FOUND and names the parent. So "no/dir/src" is reported as "no/dir",
    // although "no" is missing as well.
    struct Case
    {
        QStringList arguments;
        int code;
        QString printed;
    } cases[] = {
        {{"x", "missing.zip", "out"}, EC_NOT_FOUND, "Archive \"" + m_dir + "/missing.zip\" not found\n"},
        {{"l", "nodir/missing.zip"}, EC_FOLDER_NOT_FOUND, "Path \"" + m_dir + "/nodir\" not found\n"},
        {{"a", "new", "notes.txt", "gone.txt"}, EC_NOT_FOUND,
         "File or folder \"" + m_dir + "/gone.txt\" not found\n"},
        {{"a", "new", "no/dir/src"}, EC_FOLDER_NOT_FOUND, "Path \"" + m_dir + "/no/dir\" not found\n"},
        // The second line of a list file names a missing archive: nothing runs.
        {{"x", "@lists/two.txt", "out"}, EC_NOT_FOUND, "Archive \"" + m_dir + "/gone.zip\" not found\n"},
        // A list file that cannot be read gives an empty list, and is named.
        {{"a", "new", "@lists/none.txt"}, EC_WRONG_ARGS,
         "List file \"" + m_dir + "/lists/none.txt\" could not be read: No such file or directory\n"},
        {{"l", "@lists"}, EC_WRONG_ARGS, "List file \"" + m_dir + "/lists\" could not be read: Is a directory\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunZq(c.arguments);
        EXPECT_EQ(o.code, c.code) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(o.printed, c.printed) << qPrintable(c.arguments.join(' '));
    }
    // The failed checks must come before any output is made: neither the extraction folder nor the
    // new archive may be there.
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/out"));
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/new.zq"));
}

TEST_F(ConsoleCmdLine, ListFilesGiveAbsolutePathsInOrder)
{
    QDir(m_dir).mkdir("sub");
    Touch(m_dir + "/sub/b.txt");
    // Four lines give three names: the CR before a line end is dropped, the empty line is skipped,
    // relative names are completed with m_dir, and an absolute path to a folder stays as it is.
    Touch(m_dir + "/list.txt", QString::fromUtf8("notes.txt\r\n\nsub/b.txt\n" + m_dir.toUtf8() + "/sub\n").toUtf8());
    CCmdProcessor processor;
    const QByteArray arg = "@list.txt";
    const char* argv[] = {"zq", "a", "new", arg.constData(), "ignored"};
    QStringList list;
    CConsoleTerminal terminal;
    // Reading starts at index 3, the list file. The argument behind it, "ignored", must not turn
    // up in the list.
    EXPECT_EQ(processor.GetFileList(list, 5, argv, 3, false), 0);
    EXPECT_EQ(list, QStringList({m_dir + "/notes.txt", m_dir + "/sub/b.txt", m_dir + "/sub"}));
}

TEST_F(ConsoleCmdLine, ListingsOfNoArchiveAndExtractionsOfNoArchive)
{
    // A path without an archive name is said to be no archive, and the
    // listing or extraction fails.
    const QString said = "Can't open \"" + m_dir + "/notes.txt\" as an archive.\n";
    Outcome o = RunZq({"l", "-f", "notes.txt"});
    EXPECT_EQ(o.code, EC_FAILED);
    EXPECT_EQ(o.printed, said);
    // Here the command line passed its checks, so -f has taken effect, unlike in WrongUse. The
    // message is printed all the same.
    EXPECT_TRUE(o.silent);
    o = RunZq({"x", "notes.txt", "out"});
    EXPECT_EQ(o.code, EC_FAILED);
    EXPECT_EQ(o.printed, said);
}

TEST(ConsoleOptions, ParsingAndLaterValuesWin)
{
    QByteArray codePage;
    QString password;
    bool silent = false, unknown = false;
    // The return value tells an option from a path. An option that is not known still returns true
    // and is reported through the last argument.
    EXPECT_FALSE(CCmdProcessor::ParseUnarcOption("a.zip", codePage, password, silent, unknown));
    EXPECT_TRUE(CCmdProcessor::ParseUnarcOption("-pass=first", codePage, password, silent, unknown));
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the "c" of "cond" would become part of \xa9.
    EXPECT_TRUE(CCmdProcessor::ParseUnarcOption("-Pass=s\xc3\xa9" "cond", codePage, password, silent, unknown));
    EXPECT_EQ(password, QString::fromUtf8("s\xc3\xa9" "cond"));
    EXPECT_TRUE(CCmdProcessor::ParseUnarcOption("-ENC=\xff" "cp", codePage, password, silent, unknown));
    // The code page keeps its raw bytes, even one that is not valid UTF-8, whereas the password
    // above is decoded from UTF-8.
    EXPECT_EQ(codePage, QByteArray("\xff" "cp"));
    EXPECT_TRUE(CCmdProcessor::ParseUnarcOption("-F", codePage, password, silent, unknown));
    EXPECT_TRUE(silent);
    EXPECT_FALSE(unknown);

    // Starts at 1 so that the change to 0 shows. 0 stands for zq and 1 for zip, the same numbers
    // GetArcAndPath takes.
    int format = 1;
    silent = false;
    EXPECT_TRUE(CCmdProcessor::ParseArcOption("-tZq", format, password, silent, unknown));
    EXPECT_EQ(format, 0);
    EXPECT_TRUE(CCmdProcessor::ParseArcOption("-tzip", format, password, silent, unknown));
    EXPECT_EQ(format, 1);
    // The password still holds the value from the extraction options above; an empty later value
    // replaces it as well.
    EXPECT_TRUE(CCmdProcessor::ParseArcOption("-pass=", format, password, silent, unknown));
    EXPECT_TRUE(password.isEmpty());
    EXPECT_FALSE(unknown);
    // -enc is an option for extracting and listing only. Kept last, since it sets the unknown flag
    // that the lines before it expect to be false.
    EXPECT_TRUE(CCmdProcessor::ParseArcOption("-enc=x", format, password, silent, unknown));
    EXPECT_TRUE(unknown);
}

TEST(ConsoleResultCodes, Tables)
{
    // The position is the internal code, the value the process's exit status: code 3 gives 2, and
    // codes 7, 8 and 9 all give 5. The loop below needs one entry for each code from 0 to 9.
    const int status[] = {0, 1, 1, 2, 3, 4, 1, 5, 5, 5};
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(ExitStatus(code), status[code]) << code;

    EXPECT_EQ(ExitText(EC_WRONG_ARGS, false), "Extract: zq x <options> <archive path> <extract path>\n"
                                              "Create:  zq a <options> <archive path> <target path>\n"
                                              "Listing: zq l <options> <archive path>");
    // With true as second argument the usage text gets a heading line; the usage text itself stays
    // the same.
    EXPECT_EQ(ExitText(EC_WRONG_ARGS, true), "Wrong parameters!\n" + ExitText(EC_WRONG_ARGS, false));
    EXPECT_EQ(ExitText(EC_ENCRYPTED_ZIP, true), "Cannot create encrypted zip archive");
    EXPECT_EQ(ExitText(EC_PASSWORD_REQUIRED, true),
              "Cannot extract files from the encrypted archive, password required.");
    EXPECT_EQ(ExitText(EC_WRONG_PASSWORD, true), "Cannot extract files from the encrypted archive, wrong password.");
    // A password failure names its archive as the other failure lines name
    // their files (control characters escaped).
    EXPECT_EQ(ExitText(EC_PASSWORD_REQUIRED, true, "/a/b\x1b.zq"),
              "Cannot extract files from the encrypted archive, password required. \"/a/b\\x1b.zq\"");
    EXPECT_EQ(ExitText(EC_WRONG_PASSWORD, true, "/a/enc.7z"),
              "Cannot extract files from the encrypted archive, wrong password. \"/a/enc.7z\"");
    // The path is added to the password messages; the usage text ignores it.
    EXPECT_EQ(ExitText(EC_WRONG_ARGS, false, "/a/enc.7z"), ExitText(EC_WRONG_ARGS, false));
    for (int code : {0, 2, 3, 4, 5, 9})
        EXPECT_TRUE(ExitText(code, true).isEmpty()) << code;

    // The two conversions differ just for result 0: the engine's code is EC_RUNNING, while
    // ConvertErrorToExitCode gives the EC_OK passed to it. -9 and -26 are also what GetArcAndPath
    // returns for a cancelled question and for a folder in the way.
    struct Case
    {
        int result, engine, afterLoop;
    } cases[] = {{0, EC_RUNNING, EC_OK}, {-9, EC_CANCELLED, EC_CANCELLED}, {-11, EC_NOT_FOUND, EC_NOT_FOUND},
                 {-1, EC_FAILED, EC_FAILED}, {-3, EC_FAILED, EC_FAILED}, {-10, EC_FAILED, EC_FAILED},
                 {-26, EC_FAILED, EC_FAILED}};
    for (const Case& c : cases) {
        EXPECT_EQ(CCmdProcessor::EngineResultToExitCode(c.result), c.engine) << c.result;
        EXPECT_EQ(CCmdProcessor::ConvertErrorToExitCode(c.result, EC_OK), c.afterLoop) << c.result;
    }
}

TEST(ConsoleArchiveLists, OneArchivePerSetWhateverTheLetterCase)
{
    const QStringList given = {"/t/BACKUP.ZIP", "/t/notes.txt", "/t/Set.part0001.zq", "/t/Set.PART0002.ZQ",
                               "/t/other.zq", "/t/backup.zip", "/u/other.ZQ", "/t/Data.Tar.Gz"};
    // Eight names become five. The first spelling and its place are kept, so backup.zip folds into
    // BACKUP.ZIP and part 2 into part 1; notes.txt is dropped as no archive name, and /u/other.ZQ
    // stays because its folder differs.
    EXPECT_EQ(CCmdProcessor::UniqueArchives(given),
              QStringList({"/t/BACKUP.ZIP", "/t/Set.part0001.zq", "/t/other.zq", "/u/other.ZQ", "/t/Data.Tar.Gz"}));
}

// A numbered part of a format without split-set names of its own counts on
// its own (it may be a whole archive); numbered ZIP and 7z parts fold into
// their set.
TEST(ConsoleArchiveLists, NumberedPartsAreKeptOnceEach)
{
    const QStringList given = {"/t/z.tar.001", "/t/x.zip.001", "/t/z.tar.001", "/t/x.zip.002",
                               "/t/y.TAR.002", "/t/y.tar.003", "/t/notes.001"};
    // The repeated z.tar.001 is dropped and x.zip.002 folds into x.zip.001, but both y parts stay.
    // notes.001 has no archive extension before its number and is left out.
    EXPECT_EQ(CCmdProcessor::UniqueArchives(given),
              QStringList({"/t/z.tar.001", "/t/x.zip.001", "/t/y.TAR.002", "/t/y.tar.003"}));
}

TEST_F(ConsoleCmdLine, NewArchivePath)
{
    CConsoleTerminal terminal;
    QSharedPointer<IArc> writer;
    QString path;

    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "new", 1), 0);
    EXPECT_EQ(path, m_dir + "/new.zip");
    EXPECT_TRUE(writer.dynamicCast<CArcZIP>());
    // An archive extension of the other format is replaced, not added to: new.zq with format 1
    // becomes new.zip, not new.zq.zip.
    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "new.zq", 1), 0);
    EXPECT_EQ(path, m_dir + "/new.zip");
    // The folder "sub" does not exist here, and the call still succeeds: it works out the path
    // without needing the folder.
    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "sub/new.ZIP", 0), 0);
    EXPECT_EQ(path, m_dir + "/sub/new.zq");
    EXPECT_TRUE(writer.dynamicCast<CArcZq>());
    EXPECT_EQ(ScriptedQuestions::Asked().size(), 0);

    // Rename to a name that exists too asks again; cancel then gives up.
    Touch(m_dir + "/old.zq");
    Touch(m_dir + "/taken.zq");
    // The answers are used in the order they are pushed: "old" becomes old.zq, which exists, the
    // rename leads to taken.zq, which exists too, and the second question gets the cancel.
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, m_dir + "/taken.zq");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_CANCEL);
    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "old", 0), -9);
    // path still held sub/new.zq from the call before, so this shows that giving up clears it.
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(ScriptedQuestions::Asked().size(), 2);
    // The second question must be about the new name, not about old.zq again.
    EXPECT_EQ(ScriptedQuestions::Asked().at(1).subject, m_dir + "/taken.zq");

    // Replace keeps the old archive: the archiving worker replaces it only
    // once the new one is complete.
    ScriptedQuestions::Reset();
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_RENAME, m_dir + "/taken.zq");
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE);
    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "old.zq", 0), 0);
    EXPECT_EQ(path, m_dir + "/taken.zq");
    EXPECT_TRUE(QFileInfo::exists(m_dir + "/taken.zq"));
    EXPECT_TRUE(writer);

    // A folder of that name cannot be replaced.
    QDir(m_dir).mkdir("dir.zq");
    // Even the answer "replace" does not help against a folder: the call fails with -26 and the
    // folder's name is printed.
    ScriptedQuestions::PushReplaceArchive(ASK_RESULT_REPLACE);
    EXPECT_EQ(CCmdProcessor().GetArcAndPath(writer, path, "dir", 0), -26);
    EXPECT_TRUE(path.isEmpty());
    // Each name that took the format's extension was said.
    const auto written = [this](const QString& given, const QString& name) {
        return "Archive \"" + m_dir + "/" + given + "\" is written as \"" + m_dir + "/" + name + "\"\n";
    };
    // The terminal lives through the whole test, so this is the text of all calls in their order.
    // The call with "old.zq" adds no line, because that name already had the right extension.
    EXPECT_EQ(terminal.Printed(), written("new", "new.zip") + written("new.zq", "new.zip")
                                      + written("sub/new.ZIP", "sub/new.zq") + written("old", "old.zq")
                                      + written("dir", "dir.zq") + "Can't replace \"dir.zq\"\n");
}
