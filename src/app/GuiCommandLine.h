#pragma once
// The command line of ZqManager's extraction ("x") and archiving ("a"), read
// without doing anything: the options, the archive and destination
// arguments, the list files, and the destination rules that decide whether
// the user is asked for a folder. CCmdProcessor acts on the result.
//
//   ZqManager x [-enc=NAME] [-pass=TEXT] [-f] ARCHIVE|@LIST DESTINATION [-SHOW]
//   ZqManager a [-tzq|-tzip] [-pass=TEXT] [-f] ARCHIVE SOURCE...|@LIST
//
// Options are read only before the archive argument; unknown ones are
// ignored. A list file holds one path a line (UTF-8), kept as written; it is
// read to its end, also from a pipe or a FIFO (ListFileReader.h).
//
// Contract: pure apart from reading a list file, which blocks until its
// writer ends it or `cancel` ends the wait; any thread; nothing throws.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "foundation/ListFileReader.h"

struct SGuiCommand
{
    int result = -1;            // 0: a command to run; -1: the line is refused
    bool listCancelled = false; // the wait for a list file's writer was ended by `cancel`
    char operation = 0;         // 'x' or 'a'
    bool show = false;          // "-SHOW" as the fifth element (x: open the destination)
    bool silent = false;        // "-f" (x: no question whether to extract a partly encrypted archive)
    QByteArray codec;           // x: "-enc=" value, 8-bit as given
    QString password;           // "-pass=" value
    int type = 0;               // a: 0 Zq, 1 ZIP
    QStringList archives;       // x: the archive paths (one, or a list file's lines)
    QString destination;        // x: the destination argument as given
    QByteArray archiveArgument; // a: the archive argument as given
    QStringList sources;        // a: the paths to archive
};

SGuiCommand ParseGuiCommand(int argc, const char* const* argv, const SListFileCancel& cancel = SListFileCancel());

// False when `arg` is no option. Otherwise true, after taking "-enc=",
// "-pass=" or "-f" (keys in any case); other options are ignored.
bool ParseGuiUnarcOption(const char* arg, QByteArray& codec, QString& password, bool& silent);
// The same for "a": "-tzq", "-tzip", "-pass=", "-f".
bool ParseGuiArcOption(const char* arg, int& type, QString& password, bool& silent);

// argv[start] .. argv[end-1]; or, when argv[start] is "@PATH", every line
// of that file read to its end (empty lines too), nothing when it cannot be
// read or `cancel` ended the wait for it (then `cancelled` is set).
QStringList GuiFileList(int end, const char* const* argv, int start, const SListFileCancel& cancel = SListFileCancel(),
                        bool* cancelled = nullptr);

// What an extraction destination argument asks for, given the first archive.
enum class EDstRule
{
    AsGiven,        // extract into `path`
    NamedFolders,   // into a folder named after each archive inside `path`
    AskNewFolder,   // "*" + archive without extension: propose a new folder
    ChooseExisting  // "*" + anything else: the folder chooser, starting at `path`
};
struct SDstRule
{
    EDstRule rule = EDstRule::AsGiven;
    QString path;
};
SDstRule ClassifyDestination(const QString& destination, const QString& firstArchive);

// The destination argument that the extracting open actions (1 new folder
// named after the archive, 2 ask for a new folder, 3 next to the archive, 5
// ask for an existing folder) give for `archive`; empty for other choices.
// "\" is part of a name, never a separator.
QString OpenActionDestination(int choice, const QString& archive);
