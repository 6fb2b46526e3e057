// The terminal questions of the console archiver, driven through a scripted
// terminal: what they print, which typed answers they take, their silent
// defaults, and that the end of input ends them instead of looping.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "console/ConsoleTerminal.h"
#include "console/TerminalPrompts.h"
#include "engine/RetryQuestion.h"

namespace
{
// Each test sets up a terminal with the bytes a user would type, calls the question functions, and
// compares the returned choice and output parameters with what the terminal recorded. Printed
// text, unread input and echo-free reads are the terminal's three records, and they show how a
// question was asked as well as what it returned. The questions are not handed the terminal, so it
// must exist before the call; where a test makes a second one, the newer takes over. The file
// details built here are made up, so the overwrite questions need no real files.
CAskFileInfo FileInfo(const QString& name, qint64 size, const QDateTime& modified)
{
    CAskFileInfo info;
    info.name = name;
    info.directory = QStringLiteral("/tmp/out");
    info.size = size;
    info.modified = modified;
    info.exists = true;
    return info;
}

// The two times differ so that a swap of the old and new file would show in the printed question.
// Expected texts format them through QLocale, which keeps the tests independent of the machine's
// locale.
const QDateTime kOld(QDate(2020, 1, 2), QTime(3, 4, 5));
const QDateTime kNew(QDate(2021, 6, 7), QTime(8, 9, 10));
} // namespace

TEST(ConsolePrompts, SilentQuestionsTakeTheirDefaultsWithoutOutput)
{
    // No input, and silent mode switched on by the second argument.
    CConsoleTerminal terminal(QByteArray(), true);
    const CAskFileInfo dst = FileInfo("a.txt", 1, kOld), src = FileInfo("a.txt", 2, kNew);

    struct Case
    {
        // The rows show the order of preference. 0x4 alone gives Skip, but 0x5 adds a bit and
        // gives Replace, so replacing beats skipping; 0xC gives Skip all, so the "all" form beats
        // the single one. 0x30 leaves only choices with no silent default, and the answer is
        // Cancel.
        int mask;
        EnProcessingFileMode expected;
    } cases[] = {{0x3F, CFMD_REPLACE_ALL}, {0xC, CFMD_SKIP_ALL}, {0x5, CFMD_REPLACE}, {0x4, CFMD_SKIP},
                 {0x30, CFMD_CANCEL}};
    for (const Case& c : cases) {
        const CBidFileInfo answer = AskOverwriteFileConsoleHlp(dst, src, c.mask);
        EXPECT_EQ(answer.overwrite, c.expected) << "mask " << c.mask;
        // Only the overwrite field carries the answer; the other modes must stay unset so that a
        // caller does not take them for decisions.
        EXPECT_EQ(answer.readOnly, CFMD_NOT_INIT);
        EXPECT_EQ(answer.skip, CFMD_NOT_INIT);
        EXPECT_TRUE(answer.newName.isEmpty());
    }
    // The silent answer depends on the mode: a plain delete is confirmed for this one item, while
    // the read-only questions are answered for all items at once.
    EXPECT_EQ(AskDeleteConsoleHlp("/tmp/x", DDM_DELETE), CFMD_YES);
    EXPECT_EQ(AskDeleteConsoleHlp("/tmp/x", DDM_READONLY_DELETE), CFMD_YES_ALL);
    EXPECT_EQ(AskDeleteConsoleHlp("/tmp/x", DDM_READONLY_REPLACE), CFMD_REPLACE_ALL);

    // Starts non-empty to prove that a refusal clears the caller's string, so an old password
    // cannot be used by mistake.
    QString password = "stale";
    EXPECT_FALSE(AskPasswordConsole(password, false, "a.zq"));
    EXPECT_TRUE(password.isEmpty());
    EXPECT_TRUE(silentPasswordRefused());

    QString newName = "x";
    EXPECT_EQ(AskToReplaceArchiveConsole("/tmp/a.zq", newName), ASK_RESULT_REPLACE);
    EXPECT_TRUE(newName.isEmpty());
    EXPECT_EQ(AskAboutExistsItemConsole("a", true, true), ASK_RESULT_REPLACE);
    // Unlike the archive name above, the proposed folder name is kept, because in silent mode it
    // is the accepted answer.
    QString folder = "out";
    EXPECT_TRUE(AskToCreateFolderConsole(folder, false));
    EXPECT_EQ(folder, "out");

    EXPECT_TRUE(terminal.Printed().isEmpty());
    // Not even a read was tried, so silent mode cannot block waiting for a password.
    EXPECT_EQ(terminal.SilentReads(), 0);
}

TEST(ConsolePrompts, OverwriteQuestionTextAndTypedAnswers)
{
    // "x" and "R " are no keys: the choices are shown again; "sa" is Skip all.
    CConsoleTerminal terminal("x\nR \nsa\n");
    // 64 characters, over the limit for a shown name. The cut keeps 24 at the front and 23 at the
    // end around three dots, 50 in all, so the extension stays visible.
    const QString longName = QString(30, 'a') + QString(30, 'b') + ".txt";
    const CBidFileInfo answer = AskOverwriteFileConsoleHlp(FileInfo(longName, 512, kOld),
                                                           FileInfo(longName, 2048, kNew), 0x3F);
    EXPECT_EQ(answer.overwrite, CFMD_SKIP_ALL);

    const QString choices = "Replace(R), Replace all(RA), Skip(S), Skip all(SA), Rename(N), Rename all(NA): ";
    // The choices appear three times: once at first and once after each of the two rejected lines.
    // The sizes also show the units: 512 stays in bytes, 2048 becomes 2.00 KB.
    const QString expected = "\nFile \"" + QString(24, 'a') + "..." + QString(19, 'b') + ".txt\" already exists.\n"
                             + "Old file: 512 bytes, " + QLocale().toString(kOld, QLocale::ShortFormat) + "\n"
                             + "New file: 2.00 KB, " + QLocale().toString(kNew, QLocale::ShortFormat) + "\n"
                             + choices + choices + choices;
    EXPECT_EQ(terminal.Printed(), expected);
}

TEST(ConsolePrompts, OverwriteChoicesFollowTheMask)
{
    CChoicePrompt prompt;
    EnProcessingFileMode def = CFMD_NOT_INIT;
    // Builds the question without asking it, so no terminal is needed. The last two arguments are
    // filled in: the texts with their keys, and the silent default.
    BuildOverwritePrompt(CAskFileInfo(), CAskFileInfo(), OWM_SKIP | OWM_SKIP_ALL | OWM_RENAME, prompt, def);
    EXPECT_EQ(prompt.choices, "Skip(S), Skip all(SA), Rename(N): ");
    EXPECT_EQ(def, CFMD_SKIP_ALL);
    EXPECT_EQ(prompt.keys.value("N"), int(CFMD_RENAME));
    // A choice outside the mask must be missing from the keys too, or it could still be typed
    // though it is not offered.
    EXPECT_FALSE(prompt.keys.contains("R"));
}

TEST(ConsolePrompts, RenameNeedsANonEmptyName)
{
    // N with an empty name shows the choices again; then N with a name.
    CConsoleTerminal terminal("n\n\nN\nnew name.txt\n");
    const CBidFileInfo answer =
        AskOverwriteFileConsoleHlp(FileInfo("a.txt", 1, kOld), FileInfo("a.txt", 1, kNew), OWM_ALL);
    EXPECT_EQ(answer.overwrite, CFMD_RENAME);
    EXPECT_EQ(answer.newName, "new name.txt");
    EXPECT_EQ(terminal.Printed().count("Enter new name (empty string to cancel): \n"), 2);
    EXPECT_EQ(terminal.Printed().count("Rename all(NA): "), 2);
    // All four lines were used: the key, the empty name, the key again and the name.
    EXPECT_EQ(terminal.Unread(), 0);
}

TEST(ConsolePrompts, ReadOnlyReplaceQuestion)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The file has to exist but is never made read-only: the wording comes from the mode passed
    // in, and the path only decides between "file" and "folder".
    const QString file = tmp.path() + "/ro.txt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    struct Case
    {
        QByteArray typed;
        // The last row has no input at all and must cancel, the same result as typing C.
        EnProcessingFileMode expected;
    } cases[] = {{"r\n", CFMD_REPLACE}, {"RA\n", CFMD_REPLACE_ALL}, {"s\n", CFMD_SKIP},
                 {"sa\n", CFMD_SKIP_ALL}, {"c\n", CFMD_CANCEL}, {"", CFMD_CANCEL}};
    for (const Case& c : cases) {
        CConsoleTerminal terminal(c.typed);
        EXPECT_EQ(AskDeleteConsoleHlp(file, DDM_READONLY_REPLACE), c.expected) << c.typed.constData();
        EXPECT_TRUE(terminal.Printed().startsWith("Selected file is read-only.\n"
                                                  "Are you sure you want to replace this file?\n"
                                                  "Replace(R), Replace all(RA), Skip(S), Skip all(SA), Cancel(C): "));
    }
    CConsoleTerminal terminal("c\n");
    // The answer is ignored here; the directory path is passed to check the "folder" wording and
    // the Delete keys that replace the Replace ones.
    AskDeleteConsoleHlp(tmp.path(), DDM_READONLY_DELETE);
    EXPECT_TRUE(terminal.Printed().startsWith("Selected folder is read-only.\n"
                                              "Are you sure you want to delete this folder?\n"
                                              "Delete(D), Delete all(DA), Skip(S), Skip all(SA), Cancel(C): "));
}

TEST(ConsolePrompts, DeleteQuestionKinds)
{
    struct Case
    {
        EnDeleteDlgMode mode;
        // Compared as the start of the output, so the third row can stop after its first choice.
        const char* question;
        const char* typed;
        EnProcessingFileMode expected;
    } cases[] = {
        {DDM_UNABLE_TO_DELETE, "Unable to delete file.\nSkip(S), Skip all(SA), Cancel(C): ", "s\n", CFMD_SKIP},
        {DDM_UNABLE_TO_TRASH, "Unable to move file to the trash.\nSkip(S), Skip all(SA), Cancel(C): ", "SA\n",
         CFMD_SKIP_ALL},
        {DDM_DELETE_PERMANENTLY, "Are you sure you want to delete selected file?\nDelete(D)", "d\n", CFMD_YES},
    };
    for (const Case& c : cases) {
        CConsoleTerminal terminal(c.typed);
        // The path does not exist, and the question then speaks of a file.
        EXPECT_EQ(AskDeleteConsoleHlp("/nonexistent/f", c.mode), c.expected);
        EXPECT_TRUE(terminal.Printed().startsWith(c.question)) << qPrintable(terminal.Printed());
    }
}

TEST(ConsolePrompts, PasswordEntryEditsAndHidesWhatIsTyped)
{
    struct Case
    {
        // Input that ends in neither a newline nor ESC costs one more read, the one that finds the
        // end: "ab" takes three silent reads, "abc" with ESC takes four.
        QByteArray typed;
        bool showWrong;
        // False also for a bare newline: an empty password counts as declining.
        bool accepted;
        QString password;
        // A DEL steps back, writes a space over the star and steps back again. Declining steps
        // back over all the stars at once and blanks them, so "***" is followed by three
        // backspaces and three spaces.
        QString echo; // what follows the two question lines
    } cases[] = {
        // Two DEL after three characters leave one.
        {"abc\x7f\x7f\n", false, true, "a", "***\b \b\b \b\n"},
        // ESC erases the stars and declines.
        {"abc\x1b", false, false, "", "***\b\b\b   \n"},
        // A DEL with nothing typed changes nothing.
        {"\x7fz\n", true, true, "z", "*\n"},
        // Letters beyond ASCII stay UTF-8: one star each, DEL removes a whole letter.
        {"p\xc3\xa4\xc3\xa4\x7f\n", false, true, QString::fromUtf8("p\xc3\xa4"), "***\b \b\n"},
        // The end of input declines.
        {"ab", false, false, "", "**\b\b  \n"},
        {"\n", false, false, "", "\n"},
    };
    for (const Case& c : cases) {
        CConsoleTerminal terminal(c.typed);
        // Set beforehand so that the declined rows prove the string is emptied.
        QString password = "old";
        EXPECT_EQ(AskPasswordConsole(password, c.showWrong, "secret.zq"), c.accepted) << c.typed.constData();
        EXPECT_EQ(password, c.password);
        const QString question = c.showWrong ? "Wrong password, try again (ESC to cancel): \n"
                                             : "Archive is password protected, type password (ESC to cancel): \n";
        EXPECT_EQ(terminal.Printed(), "secret.zq\n" + question + c.echo) << c.typed.constData();
        // Every byte went through the echo-free reader.
        EXPECT_EQ(terminal.SilentReads(), c.typed.size() + (c.typed.endsWith('\n') || c.typed.endsWith('\x1b') ? 0 : 1));
        // Declining at a terminal that is not silent does not count as a silent refusal.
        EXPECT_FALSE(silentPasswordRefused());
    }
}

TEST(ConsolePrompts, AGivenPasswordMakesTheFirstEntrySayItWasWrong)
{
    const QString ask = "a.zq\nArchive is password protected, type password (ESC to cancel): \n";
    const QString again = "a.zq\nWrong password, try again (ESC to cancel): \n";
    CConsoleTerminal terminal("x\ny\n");
    // Works for one entry only and overrules the false passed as the caller's own "wrong password"
    // flag.
    noteGivenPassword(true);
    QString password;
    EXPECT_TRUE(AskPasswordConsole(password, false, "a.zq"));
    // Used up: the next entry asks as the caller says.
    EXPECT_TRUE(AskPasswordConsole(password, false, "a.zq"));
    EXPECT_EQ(terminal.Printed(), again + "*\n" + ask + "*\n");

    CConsoleTerminal plain("x\n");
    noteGivenPassword(false);
    EXPECT_TRUE(AskPasswordConsole(password, false, "a.zq"));
    EXPECT_EQ(plain.Printed(), ask + "*\n");
}

TEST(ConsolePrompts, NamesInQuestionsAreEscaped)
{
    // One answer for each of the four questions below, in order: Skip, Cancel, Cancel, and ESC for
    // the password.
    CConsoleTerminal terminal("S\nC\nC\n\x1b");
    // Written raw, ESC with "[2J" would clear the screen and the carriage return would let later
    // text overwrite the line, so a file name could falsify the question.
    const QString name = "a\x1b[2J\r.txt";
    AskOverwriteFileConsoleHlp(FileInfo(name, 1, kOld), FileInfo(name, 1, kNew), OWM_ALL);
    AskAboutExistsItemConsole(name, true, true);
    QString newName;
    AskToReplaceArchiveConsole("/tmp/" + name, newName);
    QString password;
    AskPasswordConsole(password, false, name);
    const QString printed = terminal.Printed();
    EXPECT_TRUE(printed.contains("File \"a\\x1b[2J\\r.txt\" already exists.")) << qPrintable(printed);
    EXPECT_TRUE(printed.contains("Item \"a\\x1b[2J\\r.txt\" already exists.")) << qPrintable(printed);
    EXPECT_TRUE(printed.contains("Archive \"a\\x1b[2J\\r.txt\" already exists.")) << qPrintable(printed);
    // The leading ": " is the end of the previous question's choices. Typed answers are not part
    // of the printed text, so the name follows directly.
    EXPECT_TRUE(printed.contains(": a\\x1b[2J\\r.txt\nArchive is password protected")) << qPrintable(printed);
    EXPECT_FALSE(printed.contains(QChar(0x1b)));
    EXPECT_FALSE(printed.contains('\r'));
}

TEST(ConsolePrompts, EndOfInputCancelsEveryQuestion)
{
    CConsoleTerminal terminal;
    EXPECT_EQ(AskOverwriteFileConsoleHlp(FileInfo("a", 1, kOld), FileInfo("a", 1, kNew), OWM_ALL).overwrite,
              CFMD_CANCEL);
    // The same call in silent mode returns Yes; a lost input must not be taken for consent to
    // delete.
    EXPECT_EQ(AskDeleteConsoleHlp("/tmp/x", DDM_DELETE), CFMD_CANCEL);
    QString name;
    EXPECT_EQ(AskToReplaceArchiveConsole("/tmp/a.zq", name), ASK_RESULT_CANCEL);
    EXPECT_EQ(AskAboutExistsItemConsole("a", true, false), ASK_RESULT_CANCEL);
    QString folder = "proposed";
    EXPECT_FALSE(AskToCreateFolderConsole(folder, true));
    // The proposed name is emptied, whereas silent mode keeps it.
    EXPECT_TRUE(folder.isEmpty());
    QString password;
    EXPECT_FALSE(AskPasswordConsole(password, false, "a.zq"));
}

TEST(ConsolePrompts, EndOfInputWhileNamingCancels)
{
    // The input ends at the name question. That cancels, while an empty line there would bring the
    // choices back.
    CConsoleTerminal terminal("n\n");
    EXPECT_EQ(AskOverwriteFileConsoleHlp(FileInfo("a", 1, kOld), FileInfo("a", 1, kNew), OWM_ALL).overwrite,
              CFMD_CANCEL);
    CConsoleTerminal terminal2("N\n");
    QString name;
    EXPECT_EQ(AskToReplaceArchiveConsole("/tmp/a.zq", name), ASK_RESULT_CANCEL);
    EXPECT_TRUE(name.isEmpty());
}

TEST(ConsolePrompts, ArchiveAndDestinationQuestions)
{
    {
        // An empty new name shows the choices again.
        CConsoleTerminal terminal("n\n\nN\nother.zq\n");
        QString name;
        EXPECT_EQ(AskToReplaceArchiveConsole("/tmp/dir/backup.zq", name), ASK_RESULT_RENAME);
        EXPECT_EQ(name, "other.zq");
        const QString choices = "Replace(R), Rename(N), Cancel(C): ";
        const QString ask = "New archive name (enter empty string if you want to change command):\n";
        // Only the file name is shown, without its directory, and the whole sequence of choices
        // and name question runs twice.
        EXPECT_EQ(terminal.Printed(),
                  "Archive \"backup.zq\" already exists.\n" + choices + ask + choices + ask);
    }
    {
        CConsoleTerminal terminal("i\n");
        // Ignore returns the same result as Replace, so callers need no separate case for it.
        EXPECT_EQ(AskAboutExistsItemConsole("docs", false, false), ASK_RESULT_REPLACE);
        EXPECT_EQ(terminal.Printed(),
                  "Folder \"docs\" already exists. Extract anyway?\nIgnore and continue(I), Cancel(C): ");
    }
    {
        CConsoleTerminal terminal("n\n");
        // Only the choice is returned; no new name is asked for here, unlike in the archive
        // question.
        EXPECT_EQ(AskAboutExistsItemConsole("a.txt", true, true), ASK_RESULT_RENAME);
        EXPECT_EQ(terminal.Printed(),
                  "Item \"a.txt\" already exists. Replace exist item?\nReplace(R), Rename(N), Cancel(C): ");
    }
    {
        CConsoleTerminal terminal("my folder\n");
        QString name = "proposed";
        EXPECT_TRUE(AskToCreateFolderConsole(name, false));
        EXPECT_EQ(name, "my folder");
        EXPECT_EQ(terminal.Printed(), "Enter new folder name (empty string to cancel):\n");
    }
}

TEST(ConsolePrompts, RetryQuestionAfterAFailedFileOperation)
{
    const QString choices = "Abort(A), Retry(R): ";
    const QString name = "0123456789012345678901234567890123456789-long-name.zq"; // 53 characters
    // The directory is dropped first, then the name is cut as in the overwrite question: 24
    // characters, three dots and the last 23.
    const QString cut = "012345678901234567890123...0123456789-long-name.zq"; // 50
    struct Case
    {
        // Operations 1 and 2 share one sentence, so the text does not tell them apart.
        int operation;
        const char* sentence;
    } cases[] = {{0, "Something went wrong and the next file cannot be opened"},
                 {1, "Something went wrong and the next file cannot be read"},
                 {2, "Something went wrong and the next file cannot be read"},
                 {3, "Something went wrong and the next file cannot be written"}};
    for (const Case& c : cases) {
        // A wrong key shows the choices again; R retries.
        CConsoleTerminal terminal("x\nr\n");
        EXPECT_TRUE(AskRetryFileOperationConsole("/data/in/" + name, c.operation)) << c.operation;
        EXPECT_EQ(terminal.Printed(),
                  "Can't read or write file\n" + QString(c.sentence) + ":\n" + cut + "\n" + choices + choices)
            << c.operation;
    }
    // The message box shows the same texts, with the line break they are made with.
    EXPECT_EQ(CRetryQuestion::Message("/data/in/" + name, 0), QString(cases[0].sentence) + ":\r\n" + cut);
    EXPECT_EQ(CRetryQuestion::Title(), "Can't read or write file");
    // The default is Retry, yet the console must not fall back on it without a typed answer, as
    // the last block checks.
    EXPECT_EQ(CRetryQuestion::kDefault, CRetryQuestion::Retry);
    {
        CConsoleTerminal terminal("A\n");
        EXPECT_FALSE(AskRetryFileOperationConsole("/data/a.zq", 2));
        EXPECT_EQ(terminal.Unread(), 0);
    }
    {
        // Nobody can mend the cause: no endless retrying at the end of input
        // or when silent.
        CConsoleTerminal terminal;
        EXPECT_FALSE(AskRetryFileOperationConsole("/data/a.zq", 0));
        CConsoleTerminal silent("r\n", true);
        EXPECT_FALSE(AskRetryFileOperationConsole("/data/a.zq", 0));
        EXPECT_TRUE(silent.Printed().isEmpty());
        // Both bytes of "r\n" are still there: silent mode aborts without looking at the input,
        // even when it holds a Retry.
        EXPECT_EQ(silent.Unread(), 2);
    }
}
