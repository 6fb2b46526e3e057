#pragma once
// The menu an external drop on a folder view offers, and the test that lets
// the items another Zq window extracted for its drag move in without one.
//
// Entries (their values are the window's SmartModeAction, carried as each
// menu action's int data): one dropped path that is an archive name and no
// folder gives Open, a separator, Extract here, Extract to "<base>", Extract
// to new folder; anything else gives Create archive "<name>.zip" and
// "<name>.zq" (GenerateArchiveName), a separator, Create custom archive.
// Both go on with a separator, Copy, Move, a separator, Create shortcut here,
// a separator, Cancel. Texts pass through the translator in the context
// "ZqARC" with their own identifiers.
//
// Contract: GUI thread for FillUpDropMenu, any thread for the rest; they
// look at the file system (is the path a folder, who owns the temporary
// folder) and change nothing; nothing throws.
#include <QList>
#include <QString>
#include <QStringList>

class QMenu;

enum SmartModeAction
{
    SmartOpen = 0,
    SmartCopy = 1,
    SmartMove = 2,
    SmartLinkHere = 3,
    SmartCreateZip = 4,
    SmartCreateZq = 5,
    SmartCreateCustom = 6,
    SmartExtractHere = 8,
    SmartExtractToName = 9,
    SmartExtractToNewFolder = 10,
    SmartCancel = 12,
};

struct DropMenuEntry
{
    int action = -1; // a SmartModeAction; -1 for a separator
    QString text;
};

// With `folder` (where the drop lands), Extract to names the folder the
// extraction makes there, which never takes the name of a file
// (ProposedExtractFolderName).
QList<DropMenuEntry> DropMenuEntries(const QStringList& paths, const QString& folder = QString());
// Appends the entries to `menu`, each action carrying its value as data.
void FillUpDropMenu(QMenu& menu, const QStringList& paths, const QString& folder = QString());

// True when `path` lies below a "Zq-{uuid}" folder directly in the system
// temporary folder that is a real folder (no link) of this user, closed to
// everyone else (no group or other permissions), judged by whole path
// components after resolving links, "." and "..". Such a folder is made by
// one of this user's Zq processes (a name alone proves nothing: anyone can
// make a folder of that name).
bool IsInsideUsersZqTempFolder(const QString& path);
// A drop that moves in without a menu: at least one path, and every path
// inside such a folder.
bool DropMovesWithoutMenu(const QStringList& paths);
