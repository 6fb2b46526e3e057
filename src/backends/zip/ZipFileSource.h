#pragma once
// CZipFileSource: the libzip source of one new entry's data, a file on disk
// that the deflate pipeline (ZipDeflatePipeline.h) reads (through a retrying
// file wherever a question may be needed) and deflates ahead of libzip. The source hands libzip the finished
// raw deflate stream and reports it as deflated, with the CRC-32 and length
// of the file once all of it was handed over, so libzip copies it as it is
// (encrypting it when the entry has a password) instead of deflating it
// itself. libzip reads it while it writes the archive
// (CZipWriteImpl::Commit), not when the entry is added.
//
// Contract:
// - Runs on the thread that commits the archive; no locks.
// - The source belongs to libzip once created (it frees itself when libzip
//   is done with it, and then forgets its entry in the pipeline when libzip
//   did not take all of it); the archive I/O object given to Create must
//   outlive the handle.
// - onOpen runs when libzip starts reading the entry, onChunk after each
//   deflated chunk handed over with the number of file bytes it stands for;
//   both may throw a result code (cancel), which like every failure here
//   (and the pipeline's: -11 a file cannot be opened or read, -1) fails the
//   libzip call: the code is kept in the archive I/O object
//   (CZipArchiveIo::SetPending).
// - libzip opens the source once; opening it again fails with -1.
#include <functional>
#include <memory>

#include <QDateTime>
#include <QString>

#include <zip.h>

class CZipArchiveIo;
class CZipDeflatePipeline;

namespace CZipFileSource
{
// A source for `path`, queued in `pipeline`, whose size (until all data was
// read) and modification time (seconds since 1970) are reported as given;
// null (with libzip's error in `zip`) on failure. `level` is the deflate
// level the pipeline uses, for the entry's flags. A file whose size or time
// no longer match `size` and `listedTime` once read fails the entry (-1).
zip_source_t* Create(zip_t* zip, const std::shared_ptr<CZipDeflatePipeline>& pipeline, int level,
                     const QString& path, qint64 size, const QDateTime& listedTime, qint64 mtime, CZipArchiveIo& io,
                     std::function<void()> onOpen, std::function<void(qint64 bytes)> onChunk);
// The source of an entry without data (a folder): the empty deflate stream,
// so that libzip needs no deflate of its own for it.
zip_source_t* CreateEmpty(zip_t* zip, int level, qint64 mtime, CZipArchiveIo& io);
}
