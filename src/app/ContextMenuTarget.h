#pragma once
// Which kind of context menu the file list's selection gets: the selection
// is classified into a target type, with the single flag and the target name
// that the menu's extract entries show.
//
// Types: 0 nothing selected; 1 folders only; 2 files only, not all of them
// archives (also one file that is no archive, and a row without an item);
// 3 files and folders; 4 one archive (one archive file, or several files
// that are all volumes of one set: single, named after the first of them);
// 5 several archives; 6 one bundle (a folder with the bundle attribute).
//
// Contract: any thread; pure (names only, no file system); nothing throws.
#include <QList>
#include <QString>

// One selected row, in the order the selection gives them.
struct ContextMenuRow
{
    bool hasItem = true;   // false for a row without a listing item
    QString name;          // the item's name as the listing shows it
    bool isFolder = false;
    bool isBundle = false; // a folder with the bundle attribute
};

struct ContextMenuTarget
{
    int type = 0;
    bool single = false;
    QString name;  // the single item's name, or the archive's for type 4
    int count = 0; // selected rows
};

ContextMenuTarget ClassifyContextMenuTarget(const QList<ContextMenuRow>& rows);
