#pragma once
// The user's private folders: nobody else may plant, replace or swap files
// there.
//
// Contract: any thread; never throws; creates missing levels. Each returns
// the path, or an empty string when no such folder can be had.
#include <QString>

// "$XDG_CACHE_HOME/ZqManager/<leaf>" ("$HOME/.cache" when the variable is
// not an absolute path). The program's level and `leaf` are created 0700;
// either refused when it is a link, not a folder or belongs to another user,
// and `leaf` is closed to others again when someone opened it up.
QString PrivateCacheFolder(const QString& leaf);

// Where the instances of ZqManager keep the files they share with each other
// (the named mutexes' key files): $XDG_RUNTIME_DIR when it is set to an
// absolute folder that belongs to the user and is closed to others;
// otherwise PrivateCacheFolder("runtime"). Never a fixed name in a folder
// that every user can write to: another user could make it first.
QString PrivateRuntimeFolder();
