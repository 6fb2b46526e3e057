#pragma once
// The listing of the console archiver: one fixed-width row per item (name,
// size, date), with vertical bars in columns 40 and 55 and every row 79
// characters wide; a column that overflows pushes the rest of its row to the
// right and loses its bar.
//
// Contract: main thread only; prints on standard output (ConsoleIO). Nothing
// throws.
#include <QString>

#include "engine/AFS.h"
#include "engine/FlatListing.h"
#include "engine/QTree.h"

// One row as printed, without its line end.
QString FormatListingRow(const QString& name, const QString& size, const QString& date);
// Prints one row and a line end.
void printFormattedString(const QString& name, const QString& size, const QString& date);
// The column texts of one item: folder part and name (a folder with a
// trailing "/"), " DIR" or the size text, the modification time.
void ListingColumns(const CItemDescr& item, QString& name, QString& size, QString& date);
// Prints the rows of every item below `node`, depth first, children in the
// order of the node's child map, a file's children included; the rows go out
// in large writes, all of them before it returns. With `tree` (the tree the
// node belongs to), the entries that it keeps aside for a name another entry
// holds (CAFS::ShadowedBy) follow that entry's row, so that every entry of
// the archive is listed.
void printArchiveListing(const CTreeItemPtr& node, const CAFS* tree = nullptr);
// Prints the rows of a listing only, in the same order as the tree that
// holds the same items.
void printArchiveListing(const CFlatListing& items);
// The block that opens an archive's listing: an empty line, "Archive: "
// with the path, an empty line, the header row and the rule row.
void printArchiveHeader(const QString& archivePath);
