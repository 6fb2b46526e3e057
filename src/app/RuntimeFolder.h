#pragma once
// The user's private runtime folder, where the instances of ZqManager keep
// the files they share with each other (the named mutexes' key files).
//
// $XDG_RUNTIME_DIR when it is set to an absolute folder that belongs to the
// user; otherwise "zq-runtime-<uid>" in the system's temporary folder,
// created 0700. A folder that is a link, belongs to someone else or is open
// to other users is never used: nobody else may plant or replace files there.
//
// Contract: any thread; creates the fallback folder when missing. Returns
// the path, or an empty string when no private folder can be had.
#include <QString>

QString PrivateRuntimeFolder();
