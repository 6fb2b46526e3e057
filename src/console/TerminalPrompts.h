#pragma once
// The console archiver's questions: each prints its question on standard
// output, reads the answer from standard input (ConsoleIO) and returns the
// answer codes of the graphical question dialogs. While the process-wide
// silent flag is set (option "-f") every question returns its default at once
// without printing or reading anything.
//
// Choice prompts print their choices ("Replace(R), Skip(S): ") and read one
// line; the line, in upper case, must be exactly one of the keys, otherwise
// the choices are shown again. At the end of input no answer can come: the
// prompt then ends with its cancel answer instead of asking for ever.
//
// Names in questions are shortened first and then escaped
// (ConsoleIO::Printable). An interrupt (Ctrl-C) ends a waiting prompt like
// the end of input does.
//
// Contract: main thread only; each prompt blocks until it has its answer.
// Nothing throws. Passwords are read with the terminal's echo off, shown as
// one "*" per character and never printed or stored here.
#include <QMap>
#include <QString>

#include "engine/AskFileInfo.h"

void setSilentConsole(bool silent);
bool isSilentConsole();

// True once a password question has been declined because the console is
// silent; the commands then report a missing or wrong password rather than
// a cancel. Cleared by ResetSilentPasswordRefusal.
bool silentPasswordRefused();
void resetSilentPasswordRefusal();

// Whether the command line gave a password for the archive being opened or
// extracted. Whoever asks for a password has tried that one and found it
// wrong, so the first password entry after it says so ("Wrong password, try
// again"); the mark is used up by that entry.
void noteGivenPassword(bool given);

// The choices text (choices separated by ", ", ended by ": ") and the answer
// code of each upper-case key.
struct CChoicePrompt
{
    QString choices;
    QMap<QString, int> keys;
};

// The common reading rule; `atEnd` is returned at the end of input.
int ReadChoice(const CChoicePrompt& prompt, int atEnd);

// Replace question of one item. The three question lines, the choices of the
// allowed-answers mask and the default (Replace all, else Replace, else Skip
// all, else Skip; CFMD_CANCEL when the mask offers none of them).
QString BuildOverwritePrompt(const CAskFileInfo& dst, const CAskFileInfo& src, int flags, CChoicePrompt& prompt,
                             EnProcessingFileMode& defaultAnswer);
CBidFileInfo AskOverwriteFileConsoleHlp(const CAskFileInfo& dst, const CAskFileInfo& src, int flags);

// Delete and read-only questions about the item at `path`.
void PrintDeletePrompt(const QString& path, EnDeleteDlgMode mode);
void BuildDeleteCommands(EnDeleteDlgMode mode, CChoicePrompt& prompt, EnProcessingFileMode& defaultAnswer);
EnProcessingFileMode AskDeleteConsoleHlp(const QString& path, EnDeleteDlgMode mode);

// Password entry: true when a non-empty password was typed.
bool AskPasswordConsole(QString& password, bool showWrong, const QString& archiveName);
// Whether the last password entry ended with Enter on nothing typed (not
// with ESC, an interrupt or the end of input).
bool passwordLeftEmpty();
// After an empty answer to the password of one entry: skip this entry (2),
// skip every entry the password does not open (3), or cancel (12; also at
// the end of input).
EnProcessingFileMode AskSkipEntryPasswordConsole();

// An archive of that path exists: replace (0), rename (1, newName = the new
// file name) or cancel (2).
AskResult AskToReplaceArchiveConsole(const QString& path, QString& newName);
// An item of that name exists in the destination.
AskResult AskAboutExistsItemConsole(const QString& name, bool renameOffered, bool isFile);
// Name of a new folder; true when a name was given.
bool AskToCreateFolderConsole(QString& name, bool previousFailed);
// A file operation failed while an archive was being opened: the title, the
// message and "Abort(A), Retry(R): ". True for Retry. Silent, and at the end
// of input, the answer is Abort: retrying with nobody to mend the cause would
// only fail again.
bool AskRetryFileOperationConsole(const QString& path, int operation);
