#pragma once
// Link entries of an extraction. A symbolic-link entry becomes a symbolic
// link whose text is only data: it is neither resolved nor checked here, and
// later entries never write through it because MakeExtractTarget refuses a
// path that leads through a link out of the destination. A hard-link entry
// becomes a hard link to (or, where the file system refuses one, a copy of)
// the file it names, when this extraction wrote that file inside the
// destination; otherwise it is refused.
//
// Both put the new entry in place under a temporary name in the target's
// folder and rename it over the target in one step: an existing file or
// link at the target is replaced, never followed, and an existing folder is
// never replaced (the folders that CExtractTargetScope remembers stay
// folders).
//
// Contract: any thread; no lock; blocking file-system calls; never throws.
// `target` comes from MakeExtractLinkTarget. The caller has asked the
// replace question already. Results: 0, or Rc::kCannotCreateFile (-23,
// "Can't create target file.") when nothing was created; the caller treats
// that as a failed item (skip question).
#include <QByteArray>
#include <QString>

#include "foundation/ResultCodes.h"

class CItemDescr;

// Link texts longer than this are no link a file system can hold.
constexpr int kMaxSymlinkText = 4095;

// A symbolic-link entry's item mode (the file-type bits of a POSIX mode).
bool IsSymlinkMode(quint64 mode);
// A listed item that is a symbolic link: no folder, and its mode says link.
bool IsLinkItem(const CItemDescr& item);

int CreateExtractedSymlink(const QString& target, const QByteArray& linkText);

// `source` is where MakeExtractTarget puts the entry that the hard link
// names; it counts only when the calling thread's CExtractTargetScope
// remembers it as a file this extraction wrote, and it is still a regular
// file (not a link) now.
int CreateExtractedHardLink(const QString& target, const QString& source);
// The same for an entry that stands for a copy of an earlier file: a new
// file with that file's bytes, permissions and time.
int CreateExtractedCopy(const QString& target, const QString& source);
