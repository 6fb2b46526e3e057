#pragma once
// The private folder where downloaded updates lie until they are installed:
// PrivateCacheFolder("updates"), that is $XDG_CACHE_HOME/ZqManager/updates
// ($HOME/.cache when the variable is not an absolute path). Nobody else may
// plant or swap files there, so a folder level that is a link or belongs to
// another user is refused, and the updates folder itself is kept at 0700.
//
// Contract: any thread; creates missing levels. Returns the path, or an
// empty string when no such folder can be had (the caller downloads nothing).
#include <QString>

QString PrivateUpdateFolder();
