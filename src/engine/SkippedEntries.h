#pragma once
// Entries that an extraction leaves out although the archive is sound, and
// the reasons the output gives for them. Each is named with its reason (the
// skip question, IUnarc::AskSkip), so that a run that left one out never
// reads as complete:
//  - device, FIFO and socket entries that carry no data: no reader creates
//    them (an entry of such a mode with data, as archivers store what they
//    read from a pipe or standard input, is written as a regular file);
//  - a later entry of a name an earlier entry of the same extraction was
//    written to: the first one is kept, as the listing shows it;
//  - a link entry whose name a folder holds, and a file entry whose name a
//    folder of the same extraction holds (a folder entry of that name came
//    first);
//  - an entry whose folder is a file that an earlier entry of the same
//    extraction wrote ("a", then "a/b.txt").
//
// Contract: any thread; no lock; never throws.
#include <QString>

namespace SkippedEntry {

// True for a stored POSIX mode of a character or block device, a FIFO or a
// socket.
bool IsSpecialFileMode(quint64 mode);
// True for an entry that is left out as a device, FIFO or socket: its mode
// says so and it carries no data (`size` 0, or -1 for not known).
bool IsSpecialFileEntry(quint64 mode, qint64 size);

QString SpecialFileReason();
QString DuplicateReason();
QString FolderTakenReason();
// `folder` is the folder on the entry's way that a file holds.
QString FolderIsFileReason(const QString& folder);

// The reason an entry about to be written at `target` (a file or a link, a
// target path as MakeExtractTarget gives it) is left out for what holds its
// name, or an empty text: DuplicateReason where the running extraction
// attempt has written a file there, or written or linked what holds the
// name under another name (through a link, engine/ExtractTarget.h), and
// FolderTakenReason where a folder holds the name that the attempt made or
// extracted from a folder entry, or, for a link, any folder (no link to one).
QString EarlierEntryReason(const QString& target, bool isLink);

// The reason an entry is left out whose folder on the way, `folder` (as the
// folder creation reports it), could not be made because the running
// extraction attempt wrote a file under that name; otherwise an empty text
// (the system's reason then applies).
QString FolderOnTheWayReason(const QString& folder);

} // namespace SkippedEntry
