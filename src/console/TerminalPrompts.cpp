/*
 * Turns terminal questions into answer codes. A choice question fills a CChoicePrompt through
 * AddChoice, closes it with EndChoices and hands it to ReadChoice, which repeats the choices until
 * a key matches or the input ends; new names and passwords are read directly instead. The
 * process-wide silent flag makes a question answer before it prints or reads. Three more flags
 * carry password state between calls, so their order matters: noteGivenPassword comes before the
 * entry it is about, and passwordLeftEmpty is asked after an entry and before the next one.
 */
#include "console/TerminalPrompts.h"

#include <QFileInfo>
#include <QLocale>

#include "console/ConsoleIO.h"
#include "console/InterruptCancel.h"
#include "engine/RetryQuestion.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/Tools.h"

namespace
{
bool g_ConsoleIsSilent = false;
// Set when AskPasswordConsole is called on a silent console, and kept through later questions
// until resetSilentPasswordRefusal clears it.
bool g_SilentPasswordRefused = false;
bool g_GivenPasswordUntold = false; // a given password was refused and no entry has said so yet
// Describes the latest AskPasswordConsole call alone: cleared when a call begins and set again
// only if that call ended with Enter on nothing typed.
bool g_PasswordLeftEmpty = false;

// Prompts shorten names to this many characters.
constexpr int kShownNameLength = 50;

// Cut before escaping, so that no escape is cut in half.
QString Shortened(QString name)
{
    // Works on this function's own copy, so the caller's string keeps its full length. Escaping
    // afterwards may make the shown text longer than the limit again.
    CutFileName(name, kShownNameLength);
    return ConsoleIO::Printable(name);
}

// The key must be in upper case, since ReadChoice raises the typed line before looking it up, and
// unique within the prompt: inserting a key twice keeps only the later code, though both labels
// would still be shown.
void AddChoice(CChoicePrompt& prompt, const QString& label, const QString& key, int code)
{
    // The separator goes before every choice but the first, so Replace/R and then Skip/S give
    // "Replace(R), Skip(S)".
    if (!prompt.choices.isEmpty())
        prompt.choices += QStringLiteral(", ");
    prompt.choices += label + QLatin1Char('(') + key + QLatin1Char(')');
    prompt.keys.insert(key, code);
}

// Call it once, after the last AddChoice: a choice added later would stand behind the closing
// colon.
void EndChoices(CChoicePrompt& prompt)
{
    prompt.choices += QStringLiteral(": ");
}

QString SizeAndTime(const CAskFileInfo& info)
{
    // A size that is not known (negative) says nothing.
    const QString time = QLocale().toString(info.modified, QLocale::ShortFormat);
    // Without a known size the line holds the time alone, with no leading comma.
    if (info.size < 0)
        return time;
    return GenerateSizeText(info.size, true, unsigned(-1), 1024) + QStringLiteral(", ") + time;
}

// UTF-8 bytes after the first of a character have the top bits 10. For "é" (C3 A9), A9 & C0 is 80,
// a continuation, while C3 & C0 is C0, the start of a character.
bool IsUtf8Continuation(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// A question met the end of standard input that is no terminal (zq run
// from a script, or with its input from a file or /dev/null): no answer can
// come, and the question ends with its cancel answer. Said once a run,
// with the options that ask nothing.
void SayNoTerminal(bool password)
{
    static bool said = false;
    // On an interrupt or a real terminal it returns without setting the mark, so a later question
    // that does lack a terminal can still print the hint. The mark is shared by both texts:
    // whichever question gets here first decides which one is shown.
    if (said || Interrupt::Requested() || ConsoleIO::InputIsTerminal())
        return;
    said = true;
    ConsoleIO::WriteLine(password ? QStringLiteral("There is no terminal to answer on: give the password with "
                                                   "-pass=PASSWORD, or use -f to ask nothing.")
                                  : QStringLiteral("There is no terminal to answer on: use -f to take every "
                                                   "question's default answer."));
}

// Counts the bytes that start a character, which equals the number of "*" AskPasswordConsole has
// on screen: "pé" is three bytes but counts as 2.
int Utf8CharCount(const QByteArray& bytes)
{
    int count = 0;
    for (char c : bytes)
        if (!IsUtf8Continuation(c))
            ++count;
    return count;
}
} // namespace

void setSilentConsole(bool silent)
{
    g_ConsoleIsSilent = silent;
}

bool isSilentConsole()
{
    return g_ConsoleIsSilent;
}

bool silentPasswordRefused()
{
    return g_SilentPasswordRefused;
}

void resetSilentPasswordRefusal()
{
    g_SilentPasswordRefused = false;
}

void noteGivenPassword(bool given)
{
    // Passing false also withdraws a mark that no password entry has used up yet.
    g_GivenPasswordUntold = given;
}

// The line is matched whole and without trimming: "ra" finds RA, while " r" or an empty line finds
// nothing and shows the choices again. A prompt without keys would repeat until the input ends, so
// callers add at least one choice. The result is a plain int that the caller casts back to its own
// answer type.
int ReadChoice(const CChoicePrompt& prompt, int atEnd)
{
    for (;;) {
        ConsoleIO::Write(prompt.choices);
        QString line;
        if (!ConsoleIO::ReadLine(line)) {
            // Nothing more can be typed: end the prompt's line and give up.
            ConsoleIO::WriteLine();
            SayNoTerminal(false);
            return atEnd;
        }
        const auto it = prompt.keys.constFind(line.toUpper());
        if (it != prompt.keys.constEnd())
            return it.value();
    }
}

// --- Replace question -----------------------------------------------------------

QString BuildOverwritePrompt(const CAskFileInfo& dst, const CAskFileInfo& src, int flags, CChoicePrompt& prompt,
                             EnProcessingFileMode& defaultAnswer)
{
    // Start from an empty prompt, so that choices left from an earlier use of the same object do
    // not mix with these.
    prompt = CChoicePrompt();
    if (flags & OWM_REPLACE)
        AddChoice(prompt, QStringLiteral("Replace"), QStringLiteral("R"), CFMD_REPLACE);
    if (flags & OWM_REPLACE_ALL)
        AddChoice(prompt, QStringLiteral("Replace all"), QStringLiteral("RA"), CFMD_REPLACE_ALL);
    if (flags & OWM_SKIP)
        AddChoice(prompt, QStringLiteral("Skip"), QStringLiteral("S"), CFMD_SKIP);
    if (flags & OWM_SKIP_ALL)
        AddChoice(prompt, QStringLiteral("Skip all"), QStringLiteral("SA"), CFMD_SKIP_ALL);
    // Rename can be offered but is never the default, because it needs a name that only a person
    // can type. A mask of OWM_SKIP and OWM_RENAME gives "Skip(S), Rename(N): " with the default
    // CFMD_SKIP; OWM_RENAME alone gives the default CFMD_CANCEL, which AskOverwriteFileConsoleHlp
    // returns without asking.
    if (flags & OWM_RENAME)
        AddChoice(prompt, QStringLiteral("Rename"), QStringLiteral("N"), CFMD_RENAME);
    if (flags & OWM_RENAME_ALL)
        AddChoice(prompt, QStringLiteral("Rename all"), QStringLiteral("NA"), CFMD_RENAME_ALL);
    EndChoices(prompt);

    // An offered replace answer wins over a skip answer.
    if (flags & OWM_REPLACE_ALL)
        defaultAnswer = CFMD_REPLACE_ALL;
    else if (flags & OWM_REPLACE)
        defaultAnswer = CFMD_REPLACE;
    else if (flags & OWM_SKIP_ALL)
        defaultAnswer = CFMD_SKIP_ALL;
    else if (flags & OWM_SKIP)
        defaultAnswer = CFMD_SKIP;
    else
        defaultAnswer = CFMD_CANCEL;

    return QStringLiteral("File \"") + Shortened(dst.name) + QStringLiteral("\" already exists.\n")
           + QStringLiteral("Old file: ") + SizeAndTime(dst) + QLatin1Char('\n') + QStringLiteral("New file: ")
           + SizeAndTime(src);
}

// The prompt has no cancel key; once the question is shown, CFMD_CANCEL comes back only from the
// end of input. A rename code is returned only together with a non-empty newName, which is passed
// on as typed, without a check of its characters.
CBidFileInfo AskOverwriteFileConsoleHlp(const CAskFileInfo& dst, const CAskFileInfo& src, int flags)
{
    CChoicePrompt prompt;
    EnProcessingFileMode defaultAnswer = CFMD_CANCEL;
    const QString question = BuildOverwritePrompt(dst, src, flags, prompt, defaultAnswer);

    CBidFileInfo answer;
    // Set before the test below, so that the early return already carries the right answer: the
    // default on a silent console, or CFMD_CANCEL for a mask with nothing to offer.
    answer.overwrite = defaultAnswer;
    // A mask without a replace or a skip answer leaves nothing sensible to
    // offer: the item is not written.
    if (isSilentConsole() || defaultAnswer == CFMD_CANCEL)
        return answer;

    ConsoleIO::WriteLine();
    ConsoleIO::WriteLine(question);
    for (;;) {
        answer.overwrite = EnProcessingFileMode(ReadChoice(prompt, CFMD_CANCEL));
        // Only the two rename answers carry a name.
        answer.newName.clear();
        if (answer.overwrite != CFMD_RENAME && answer.overwrite != CFMD_RENAME_ALL)
            return answer;
        ConsoleIO::WriteLine(QStringLiteral("Enter new name (empty string to cancel): "));
        QString name;
        if (!ConsoleIO::ReadLine(name)) {
            SayNoTerminal(false);
            // The input ended after Rename was chosen but before a name came, so the rename code
            // must not go back to the caller.
            answer.overwrite = CFMD_CANCEL;
            return answer;
        }
        if (!name.isEmpty()) {
            answer.newName = name;
            return answer;
        }
        // An empty name is no answer: the choices again.
    }
}

// --- Delete and read-only questions ------------------------------------------------

void PrintDeletePrompt(const QString& path, EnDeleteDlgMode mode)
{
    // Decided by what is on disk now: a link to a folder counts as a folder, and a path that does
    // not exist is called a file.
    const QString kind = QFileInfo(path).isDir() ? QStringLiteral("folder") : QStringLiteral("file");
    switch (mode) {
    case DDM_DELETE:
    case DDM_DELETE_PERMANENTLY:
        ConsoleIO::WriteLine(QStringLiteral("Are you sure you want to delete selected ") + kind + QLatin1Char('?'));
        break;
    case DDM_UNABLE_TO_DELETE:
        ConsoleIO::WriteLine(QStringLiteral("Unable to delete ") + kind + QLatin1Char('.'));
        break;
    case DDM_UNABLE_TO_TRASH:
        ConsoleIO::WriteLine(QStringLiteral("Unable to move ") + kind + QStringLiteral(" to the trash."));
        break;
    case DDM_READONLY_DELETE:
        ConsoleIO::WriteLine(QStringLiteral("Selected ") + kind + QStringLiteral(" is read-only."));
        ConsoleIO::WriteLine(QStringLiteral("Are you sure you want to delete this ") + kind + QLatin1Char('?'));
        break;
    case DDM_READONLY_REPLACE:
        ConsoleIO::WriteLine(QStringLiteral("Selected ") + kind + QStringLiteral(" is read-only."));
        ConsoleIO::WriteLine(QStringLiteral("Are you sure you want to replace this ") + kind + QLatin1Char('?'));
        break;
    }
}

// Fills both the choices for a person and the answer a silent console takes. A mode the switch
// does not name leaves defaultAnswer as the caller set it, which is why AskDeleteConsoleHlp starts
// it at CFMD_CANCEL.
void BuildDeleteCommands(EnDeleteDlgMode mode, CChoicePrompt& prompt, EnProcessingFileMode& defaultAnswer)
{
    prompt = CChoicePrompt();
    switch (mode) {
    case DDM_DELETE:
    case DDM_DELETE_PERMANENTLY:
        AddChoice(prompt, QStringLiteral("Delete"), QStringLiteral("D"), CFMD_YES);
        // Without a trash the key T is not registered, so typing it just shows the choices again.
        if (IsTrashAvailable())
            AddChoice(prompt, QStringLiteral("Move to trash"), QStringLiteral("T"), CFMD_TRASH);
        defaultAnswer = CFMD_YES;
        break;
    case DDM_UNABLE_TO_DELETE:
    case DDM_UNABLE_TO_TRASH:
        AddChoice(prompt, QStringLiteral("Skip"), QStringLiteral("S"), CFMD_SKIP);
        AddChoice(prompt, QStringLiteral("Skip all"), QStringLiteral("SA"), CFMD_SKIP_ALL);
        defaultAnswer = CFMD_YES_ALL;
        break;
    case DDM_READONLY_DELETE:
        AddChoice(prompt, QStringLiteral("Delete"), QStringLiteral("D"), CFMD_YES);
        AddChoice(prompt, QStringLiteral("Delete all"), QStringLiteral("DA"), CFMD_YES_ALL);
        AddChoice(prompt, QStringLiteral("Skip"), QStringLiteral("S"), CFMD_SKIP);
        AddChoice(prompt, QStringLiteral("Skip all"), QStringLiteral("SA"), CFMD_SKIP_ALL);
        defaultAnswer = CFMD_YES_ALL;
        break;
    case DDM_READONLY_REPLACE:
        // The extraction and archiving engines take the replace codes here:
        // they make the target writable for Replace and Replace all and
        // remember Replace all for the read-only files still to come.
        AddChoice(prompt, QStringLiteral("Replace"), QStringLiteral("R"), CFMD_REPLACE);
        AddChoice(prompt, QStringLiteral("Replace all"), QStringLiteral("RA"), CFMD_REPLACE_ALL);
        AddChoice(prompt, QStringLiteral("Skip"), QStringLiteral("S"), CFMD_SKIP);
        AddChoice(prompt, QStringLiteral("Skip all"), QStringLiteral("SA"), CFMD_SKIP_ALL);
        defaultAnswer = CFMD_REPLACE_ALL;
        break;
    }
    // Added for every mode and placed last; it gives the same code that AskDeleteConsoleHlp
    // returns at the end of input.
    AddChoice(prompt, QStringLiteral("Cancel"), QStringLiteral("C"), CFMD_CANCEL);
    EndChoices(prompt);
}

EnProcessingFileMode AskDeleteConsoleHlp(const QString& path, EnDeleteDlgMode mode)
{
    CChoicePrompt prompt;
    EnProcessingFileMode defaultAnswer = CFMD_CANCEL;
    // Comes before the silent test because the default answer is chosen here along with the
    // choices.
    BuildDeleteCommands(mode, prompt, defaultAnswer);
    if (isSilentConsole())
        return defaultAnswer;
    PrintDeletePrompt(path, mode);
    return EnProcessingFileMode(ReadChoice(prompt, CFMD_CANCEL));
}

// --- Password ------------------------------------------------------------------------

bool passwordLeftEmpty()
{
    return g_PasswordLeftEmpty;
}

// Has no silent branch of its own. A silent AskPasswordConsole leaves the empty-entry flag false,
// so a caller that goes by passwordLeftEmpty does not get here without a person to answer.
EnProcessingFileMode AskSkipEntryPasswordConsole()
{
    CChoicePrompt prompt;
    AddChoice(prompt, QStringLiteral("Skip"), QStringLiteral("S"), CFMD_SKIP);
    AddChoice(prompt, QStringLiteral("Skip all"), QStringLiteral("SA"), CFMD_SKIP_ALL);
    AddChoice(prompt, QStringLiteral("Cancel"), QStringLiteral("C"), CFMD_CANCEL);
    EndChoices(prompt);
    return EnProcessingFileMode(ReadChoice(prompt, CFMD_CANCEL));
}

// False covers both a declined and an empty entry; passwordLeftEmpty tells them apart.
bool AskPasswordConsole(QString& password, bool showWrong, const QString& archiveName)
{
    // Cleared before anything can return, so a false result never leaves an older password with
    // the caller.
    password.clear();
    g_PasswordLeftEmpty = false;
    if (isSilentConsole()) {
        g_SilentPasswordRefused = true;
        return false;
    }

    // Echo goes off before the question appears and stays off until the
    // entry has ended, so that nothing typed, however fast, is shown.
    if (g_GivenPasswordUntold) {
        // The mark overrides the caller's showWrong for one entry. It is used up only after the
        // silent test above, so a silent question leaves it standing.
        showWrong = true;
        g_GivenPasswordUntold = false;
    }
    // Lives until the function returns, so it covers the whole reading loop.
    ConsoleIO::CSilentTerminal silentTerminal;
    ConsoleIO::WriteLine(ConsoleIO::Printable(archiveName));
    ConsoleIO::WriteLine(showWrong ? QStringLiteral("Wrong password, try again (ESC to cancel): ")
                                   : QStringLiteral("Archive is password protected, type password (ESC to cancel): "));

    // The typed bytes are kept as UTF-8, so that a password with letters
    // beyond ASCII is the same one "-pass=" would give; one "*" is shown per
    // character, never the character itself.
    QByteArray typed;
    bool declined = false;
    bool inputEnded = false;
    for (;;) {
        // Reads one byte, not one character: 10 is Enter, 27 is ESC, 127 is the backspace key and
        // a negative value means that no more input comes. Other values are taken as part of the
        // password.
        const int c = ConsoleIO::ReadCharSilent();
        if (c == 10)
            break;
        if (c == 27 || c < 0) {
            const int shown = Utf8CharCount(typed);
            // Step back over the stars and overwrite them with spaces, so that the password's
            // length does not stay on screen.
            ConsoleIO::Write(QString(shown, QLatin1Char('\b')) + QString(shown, QLatin1Char(' ')));
            // Bytes typed before ESC or the end of input are dropped, so half a password is not
            // tried. Only the end of input, not ESC, leads to the hint about a missing terminal.
            declined = true;
            inputEnded = c < 0;
            break;
        }
        if (c == 127) {
            if (typed.isEmpty())
                continue;
            // Remove a whole character: the continuation bytes first, then the byte that starts
            // it. For "é", A9 goes in the loop and C3 in the chop after it, matching the single
            // star wiped from the screen.
            while (!typed.isEmpty() && IsUtf8Continuation(typed.back()))
                typed.chop(1);
            typed.chop(1);
            ConsoleIO::Write(QStringLiteral("\b \b"));
            continue;
        }
        typed.append(char(c));
        // The star appears with a character's first byte; the bytes that follow add none.
        if (!IsUtf8Continuation(char(c)))
            ConsoleIO::Write(QStringLiteral("*"));
    }
    ConsoleIO::WriteLine();
    if (inputEnded)
        SayNoTerminal(true);
    // Decoded into the caller's string before the typed bytes are overwritten below.
    if (!declined)
        password = QString::fromUtf8(typed);
    g_PasswordLeftEmpty = !declined && typed.isEmpty();
    typed.fill('\0');
    return !password.isEmpty();
}

// --- Archive, destination and folder questions ------------------------------------------

AskResult AskToReplaceArchiveConsole(const QString& path, QString& newName)
{
    // On a silent console the answer is replace and the name stays empty; it is filled only for
    // the rename answer.
    newName.clear();
    if (isSilentConsole())
        return ASK_RESULT_REPLACE;

    CChoicePrompt prompt;
    AddChoice(prompt, QStringLiteral("Replace"), QStringLiteral("R"), ASK_RESULT_REPLACE);
    AddChoice(prompt, QStringLiteral("Rename"), QStringLiteral("N"), ASK_RESULT_RENAME);
    AddChoice(prompt, QStringLiteral("Cancel"), QStringLiteral("C"), ASK_RESULT_CANCEL);
    EndChoices(prompt);

    ConsoleIO::WriteLine(QStringLiteral("Archive \"") + ConsoleIO::Printable(QFileInfo(path).fileName())
                         + QStringLiteral("\" already exists."));
    for (;;) {
        const int answer = ReadChoice(prompt, ASK_RESULT_CANCEL);
        if (answer != ASK_RESULT_RENAME)
            return AskResult(answer);
        ConsoleIO::WriteLine(QStringLiteral("New archive name (enter empty string if you want to change command):"));
        // An empty line goes round the loop to the choices again, while a failed read ends the
        // question as a cancel with the name cleared.
        if (!ConsoleIO::ReadLine(newName)) {
            SayNoTerminal(false);
            newName.clear();
            return ASK_RESULT_CANCEL;
        }
        if (!newName.isEmpty())
            return ASK_RESULT_RENAME;
    }
}

// Returns only the code: after ASK_RESULT_RENAME the caller still has to obtain the new name.
AskResult AskAboutExistsItemConsole(const QString& name, bool renameOffered, bool isFile)
{
    if (isSilentConsole())
        return ASK_RESULT_REPLACE;

    CChoicePrompt prompt;
    if (isFile) {
        ConsoleIO::WriteLine(QStringLiteral("Item \"") + Shortened(name)
                             + QStringLiteral("\" already exists. Replace exist item?"));
        AddChoice(prompt, QStringLiteral("Replace"), QStringLiteral("R"), ASK_RESULT_REPLACE);
    } else {
        ConsoleIO::WriteLine(QStringLiteral("Folder \"") + Shortened(name)
                             + QStringLiteral("\" already exists. Extract anyway?"));
        // Going on with an existing folder shares its code with replacing a file, so callers
        // handle both in one way.
        AddChoice(prompt, QStringLiteral("Ignore and continue"), QStringLiteral("I"), ASK_RESULT_REPLACE);
    }
    if (renameOffered)
        AddChoice(prompt, QStringLiteral("Rename"), QStringLiteral("N"), ASK_RESULT_RENAME);
    AddChoice(prompt, QStringLiteral("Cancel"), QStringLiteral("C"), ASK_RESULT_CANCEL);
    EndChoices(prompt);
    return AskResult(ReadChoice(prompt, ASK_RESULT_CANCEL));
}

bool AskToCreateFolderConsole(QString& name, bool previousFailed)
{
    // The name is input as well as output: a silent console accepts the one passed in, if there is
    // one.
    if (isSilentConsole())
        return !name.isEmpty();

    ConsoleIO::WriteLine(previousFailed
                             ? QStringLiteral("Unable to create folder with current name. Please enter new name "
                                              "(empty string to cancel):")
                             : QStringLiteral("Enter new folder name (empty string to cancel):"));
    if (!ConsoleIO::ReadLine(name)) {
        SayNoTerminal(false);
        // Whatever a failed read left in the name is dropped, so the result below is false.
        name.clear();
    }
    return !name.isEmpty();
}

// --- Retry after a failed file operation -----------------------------------------

bool AskRetryFileOperationConsole(const QString& path, int operation)
{
    if (isSilentConsole())
        return false;

    CChoicePrompt prompt;
    AddChoice(prompt, CRetryQuestion::ButtonText(CRetryQuestion::Abort), QStringLiteral("A"), CRetryQuestion::Abort);
    AddChoice(prompt, CRetryQuestion::ButtonText(CRetryQuestion::Retry), QStringLiteral("R"), CRetryQuestion::Retry);
    EndChoices(prompt);

    // Lines on the terminal end with a line feed alone, and the file's name
    // is shown with its control characters escaped.
    const QString message =
        CRetryQuestion::Message(path, operation, CRetryQuestion::kOpenContext, CFileFactory::GetInstance().AskingSystemError());
    const int lineEnd = message.indexOf(QStringLiteral("\r\n"));
    ConsoleIO::WriteLine(CRetryQuestion::Title());
    ConsoleIO::WriteLine(message.left(lineEnd));
    // The name, then the system's reason when the message gives one.
    const QString rest = message.mid(lineEnd + 2);
    // Searched from the end because the reason comes last: a file name that itself contains a line
    // break and a bracket stays whole in front of it.
    const int reasonAt = rest.lastIndexOf(QStringLiteral("\r\n("));
    ConsoleIO::WriteLine(ConsoleIO::Printable(reasonAt < 0 ? rest : rest.left(reasonAt)));
    if (reasonAt >= 0)
        ConsoleIO::WriteLine(rest.mid(reasonAt + 2));
    return ReadChoice(prompt, CRetryQuestion::Abort) == CRetryQuestion::Retry;
}
