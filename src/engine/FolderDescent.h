#pragma once
// MakeFoldersBelow: makes the missing folders of a path below a folder that
// exists, going down one level at a time through directory handles. Each
// level then costs one mkdir and one open relative to the level above,
// whatever its depth; a call on the whole path would have the system walk
// every level above it again, which for a chain of folders as deep as a path
// allows costs the square of its depth.
//
// Contract: any thread; blocks on the file system; never throws. It takes
// only the two things it can judge alone: a real folder (entered without
// following a link) and a free name (made). Anything else on the way (a
// link, a file, a failure of the system) ends it with kNotTaken, leaving the
// folders it made in place (each was reported to `made`), so that the
// caller makes the rest its own way, with its own checks and its own texts.
#include <QString>

#include <functional>

namespace FolderDescent {

enum Result {
    kMade = 0,     // every level of `folder` exists now as a real folder
    kNotTaken = 1, // see above; `folder` may be partly made
};

// `base`: an absolute folder without a trailing "/" (a link to a folder is
// followed there, and only there); `folder`: `base`, "/"
// and one or more names (no empty, "." or ".." ones: a cleaned path).
// `made(path, first)` is called with the absolute path of each level made,
// top first, right after it was made; `first` is true for the first level a
// call makes. Every later one lies inside it (a folder just made holds
// nothing), so removing that one removes them all.
Result MakeFoldersBelow(const QString& base, const QString& folder,
                        const std::function<void(const QString&, bool)>& made);

// What OpenFolderBelow found.
enum Opened {
    kOpened = 0,       // `fd` holds the folder
    kLeadsOutside = 1, // a link on the way leads out of the base
    kDangling = 2,     // a link on the way leads to nothing
    kFailed = 3,       // the system refused; `error` says why
};

// Opens `folder` (`base`, "/" and names, as for MakeFoldersBelow, or `base`
// itself) one level at a time, each level opened relative to the one above,
// making the levels that are missing: for a folder whose path is too long
// for the system to take whole. `baseFd` is an open handle of `base`. A
// link on the way is followed only when the folder it leads to lies inside
// the base (found by walking up from it, ".." after "..", to the base); a
// file on the way fails with ENOTDIR. On kOpened `fd` is a new handle the
// caller closes, and `linkMet` tells whether a link was followed; on
// kFailed `error` is the system's error number.
struct SOpenedFolder
{
    Opened status = kFailed;
    int fd = -1;
    int error = 0;
    bool linkMet = false;
};
SOpenedFolder OpenFolderBelow(int baseFd, const QString& base, const QString& folder);

// True when the open folder `fd` is the folder `ancestorFd` or lies below it
// (walking up from `fd` by ".."; a folder that cannot be walked up from
// counts as outside).
bool IsFolderAtOrBelow(int fd, int ancestorFd);

} // namespace FolderDescent
