#pragma once
// Entries that an extraction leaves out although the archive is sound, and
// the reasons the output gives for them. Each is named with its reason (the
// skip question, IUnarc::AskSkip), so that a run that left one out never
// reads as complete:
//  - device, FIFO and socket entries: no reader creates them;
//  - a later entry of a name an earlier entry of the same extraction was
//    written to: the first one is kept, as the listing shows it;
//  - a link entry whose name a folder holds.
//
// Contract: any thread; no lock; never throws.
#include <QString>

namespace SkippedEntry {

// True for a stored POSIX mode of a character or block device, a FIFO or a
// socket.
bool IsSpecialFileMode(quint64 mode);

QString SpecialFileReason();
QString DuplicateReason();
QString FolderTakenReason();

// The reason an entry about to be written at `target` (a file or a link, a
// target path as MakeExtractTarget gives it) is left out for what holds its
// name, or an empty text: DuplicateReason where the running extraction
// attempt has written a file there (engine/ExtractTarget.h), and for a link
// FolderTakenReason where a folder (no link to one) holds the name.
QString EarlierEntryReason(const QString& target, bool isLink);

} // namespace SkippedEntry
