#pragma once
// CZipFileSource: the libzip source of one new entry's data, a file on disk
// read through a retrying file (CRetryFile) in chunks of 1 MiB. libzip reads
// it while it writes the archive (CZipWriteImpl::Commit), not when the entry
// is added.
//
// Contract:
// - Runs on the thread that commits the archive; no locks.
// - The source belongs to libzip once created (it frees itself when libzip
//   is done with it); the archive I/O object given to Create must outlive
//   the handle.
// - onOpen runs when libzip starts reading the file, onChunk after each
//   chunk read with its size; both may throw a result code (cancel), which
//   like every failure here fails the libzip call: the code is kept in the
//   archive I/O object (CZipArchiveIo::SetPending). A file that cannot be
//   opened or read gives -11 unless the retrying file threw its own code.
#include <functional>

#include <QString>

#include <zip.h>

class CZipArchiveIo;

namespace CZipFileSource
{
// A source for `path` whose size and modification time (seconds since 1970)
// are reported as given; null (with libzip's error in `zip`) on failure.
zip_source_t* Create(zip_t* zip, const QString& path, qint64 size, qint64 mtime, CZipArchiveIo& io,
                     std::function<void()> onOpen, std::function<void(qint64 bytes)> onChunk);
}
