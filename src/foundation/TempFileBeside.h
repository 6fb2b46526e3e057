#pragma once
// CreateTempFileBeside: a new, empty file in the folder of a path, for
// content that takes the path's place (by rename) only once it is complete.
//
// Contract:
// - Any thread; blocks on the file system only; never throws itself (the
//   retrying open may throw -1 or -9 after a declined retry, as every
//   retrying file does, see RetryFile.h).
// - The name is short and hidden (".zq-", the process id and 12 hex digits
//   from the system's random source, ".tmp"), so nobody can predict it, a
//   target name near the length limit does not make it too long, and a
//   later run can remove it when this process died before it could
//   (StaleTempFiles.h); the file stays locked (flock) while it is open.
// - The file is created with O_CREAT|O_EXCL (QIODevice::NewOnly): whatever
//   holds a name already, a planted symbolic link included, is never opened,
//   truncated or followed; a taken name is passed over for a fresh one, and
//   the name returned never existed before.
// - The file comes from the file factory, open in `mode` (NewOnly is added);
//   a missing folder is created and other open failures ask the retry
//   question there, which names `path` (the file the user knows), not the
//   temporary name. Returns the open file (fileName() is its path), or null
//   when it cannot be created.
// - With `systemError`, the file is opened once without the retry question
//   (CRetryFile::OpenOnce), as an extraction opens the files whose failure
//   fails that one item; on failure it gets the system's error number. With
//   `asking` as well, the retry question is asked where the program answers
//   it (CRetryFile::OpenAsking), as a writer creating its archive does.
#include <functional>

#include <QIODevice>
#include <QSharedPointer>
#include <QString>

#include "foundation/RetryFile.h"

// Proposes the next candidate name (a bare file name) for a new temporary
// file; tests pass their own to plant things at the names it will try.
using TempNameSource = std::function<QString()>;

QSharedPointer<CRetryFile> CreateTempFileBeside(const QString& path,
                                                QIODevice::OpenMode mode = QIODevice::WriteOnly,
                                                const TempNameSource& names = TempNameSource(),
                                                int* systemError = nullptr, bool asking = false);
