#pragma once
// Renaming an item of a folder view from the text typed into its name cell.
// The text may hold "/" and so move the item into another folder; only
// then, and only for a file landing on a file, is the replace question
// asked, and Yes replaces the target in one step (rename(2)), so the old
// target is never deleted before the move is known to work. A text naming
// the item itself ("./a.txt", "../d/a.txt") changes nothing. Any other
// existing target makes the rename fail: nothing is replaced without the
// question.
//
// Contract: main thread (the question may show a dialog); blocks on the file
// system only; never throws.
#include <functional>

#include <QString>

struct RenameOnDiskResult
{
    enum Code
    {
        Unchanged, // empty text, the same name, or a name for the item itself
        Renamed,
        Cancelled, // the replace question was declined
        Failed     // message holds the warning text
    };
    Code code = Unchanged;
    // The name to select in the refreshed listing: the typed text after a
    // rename, else the old name (which goes back into the cell).
    QString selectName;
    QString message;
    // Failed: the system's reason ("File exists" for a name that is taken).
    QString reason;
};

// Asked with the absolute target path; true replaces it.
using ReplaceQuestion = std::function<bool(const QString& target)>;

// `folder` and `name` locate the item; `isFolder` says what it is.
RenameOnDiskResult RenameOnDisk(const QString& folder, const QString& name, bool isFolder, const QString& text,
                                const ReplaceQuestion& askReplace);

// "Can't rename <old> to <new>." in the window's words.
QString CannotRenameText(const QString& oldName, const QString& newText);
