#pragma once
// The ZIP I/O bridge: every byte of a ZIP archive that the ZIP reader and
// writer touch goes through a retrying file (CRetryFile) by way of a libzip
// source over it.
//
// CZipArchiveIo is that source. Reading goes to the archive file itself.
// Writing never touches it: libzip writes a complete new archive into a
// hidden temporary file beside it, which is flushed to disk and renamed over
// the archive when libzip commits, and removed when it rolls back. The new
// archive is written in blocks of up to a mebibyte that are kept here until
// they are full: libzip's seek back to finish the header of each entry it has
// just written lands inside that block, so that a small entry costs no
// system call of its own. A failed,
// cancelled or interrupted change therefore leaves the old archive as it was.
// When a change leaves no entry at all, the archive becomes an empty ZIP
// archive (an end record only), written the same way; it is not deleted.
//
// CZipReadImpl and CZipWriteImpl own one CZipArchiveIo and the libzip handle
// opened over it, for the reader and the writer.
//
// Contract:
// - Used by one thread at a time (the worker or probe thread that drives the
//   reader or writer); no locks.
// - libzip is C code: nothing may be thrown through it. The sources catch
//   what the retrying files and the hooks throw (a declined retry: -1 on the
//   main thread, -9 on a registered worker; the cancel token's -9), make the
//   libzip call fail and keep the code here (SetPending); the owner takes it
//   (TakePending) once libzip has returned and returns it as its result.
// - CZipReadImpl::Open and CZipWriteImpl::Open return 0, a caught code, a
//   positive QFile::FileError of the archive file, -3 (CZipReadImpl only: a
//   ZIP archive whose directory does not hold together), or -1 (no ZIP
//   archive, or libzip refused it).
#include <functional>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

#include <zip.h>

#include "foundation/RetryFile.h"

// The position of one entry in an open archive: its libzip index, which is
// its position in the central directory of the archive file.
typedef quint64 CZipID;

class CZipArchiveIo
{
public:
    explicit CZipArchiveIo(const QString& path = QString());
    ~CZipArchiveIo();

    void SetPath(const QString& path);
    const QString& Path() const { return m_Path; }

    // A new libzip source over this object; `writable` offers the write
    // commands. The object must outlive the source (and the archive handle
    // that takes it over). Null on failure, with `error` set.
    zip_source_t* NewSource(bool writable, zip_error_t* error);
    // The temporary file of a running write; empty otherwise.
    QString TempPath() const;

    // Called after every block written to the new archive with the bytes
    // written so far; may throw a result code (cancel), which fails the write.
    void SetWriteHook(std::function<void(qint64 written)> hook) { m_WriteHook = std::move(hook); }
    // Bytes written to the new archive since the last BEGIN_WRITE.
    qint64 BytesWritten() const { return m_Written; }

    // The retrying file the archive is read through (open while libzip reads).
    const QSharedPointer<CRetryFile>& ReadFile() const { return m_ReadFile; }

    // Bytes read in place of the file's own at their offsets (a damaged
    // central record read as its local header says); none by default.
    void SetPatches(const QList<QPair<qint64, QByteArray>>& patches) { m_Patches = patches; }
    // The file read as ending at `at` and going on with `tail` (a directory
    // recovered for an archive that has none); a negative `at`: as it is.
    // Only for reading.
    void SetTail(qint64 at, const QByteArray& tail)
    {
        m_TailAt = at;
        m_Tail = tail;
    }

    // A result code caught inside a libzip call (the first one counts).
    void SetPending(qint64 code);
    // The caught code, 0 when none; forgets it.
    qint64 TakePending();

private:
    CZipArchiveIo(const CZipArchiveIo&) = delete;
    CZipArchiveIo& operator=(const CZipArchiveIo&) = delete;

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Dispatch(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Fail(int zipError, int systemError);

    zip_int64_t OpenRead();
    // A read while a tail is set (SetTail).
    zip_int64_t ReadWithTail(char* data, qint64 length);
    // Puts the patches (SetPatches) into `length` bytes read from `from`.
    void ApplyPatches(char* data, qint64 from, qint64 length) const;
    zip_int64_t Stat(void* data, zip_uint64_t length);
    zip_int64_t BeginWrite();
    zip_int64_t Write(const void* data, zip_uint64_t length);
    zip_int64_t SeekWrite(void* data, zip_uint64_t length);
    // Writes the kept block to the temporary file at its place; a failure
    // is noted with the archive's name and the system's reason.
    bool WriteBlock();
    zip_int64_t CommitWrite();
    void RollbackWrite();
    zip_int64_t WriteEmptyArchive();
    // Writes out what the temporary file buffers; a failure is noted with
    // the archive's name and the system's reason.
    bool FlushTemp();
    // Flushes the temporary file to disk, gives it the archive's permissions
    // and renames it over the archive.
    bool FinishTemp();

    QString m_Path;
    QSharedPointer<CRetryFile> m_ReadFile;
    QSharedPointer<CRetryFile> m_TempFile;
    std::function<void(qint64)> m_WriteHook;
    qint64 m_Written = 0;
    qint64 m_TempEnd = 0; // the temporary file's size: the furthest byte written
    // The block not yet written: bytes m_BlockStart onwards of the new
    // archive; m_WritePos is where libzip writes next, never outside it.
    QByteArray m_Block;
    qint64 m_BlockStart = 0;
    qint64 m_WritePos = 0;
    qint64 m_Pending = 0;
    QList<QPair<qint64, QByteArray>> m_Patches;
    qint64 m_TailAt = -1;
    QByteArray m_Tail;
    qint64 m_TailPos = 0; // the position read from, while a tail is set
    bool m_Writable = false;
    zip_error_t m_Error;
};

// The reader's owner of the archive handle.
class CZipReadImpl
{
public:
    CZipReadImpl();
    ~CZipReadImpl();

    // Opens the archive at `path` read-only (see the header comment).
    int Open(const QString& path);
    void Close();
    zip_t* Handle() const { return m_Zip; }
    CZipArchiveIo& Io() { return m_Io; }

private:
    CZipReadImpl(const CZipReadImpl&) = delete;
    CZipReadImpl& operator=(const CZipReadImpl&) = delete;

    CZipArchiveIo m_Io;
    zip_t* m_Zip = nullptr;
};

class ZipListener;

// The writer's owner of the archive handle.
class CZipWriteImpl
{
public:
    CZipWriteImpl();
    ~CZipWriteImpl();

    // Opens the archive at `path` for changes: `create` starts a new, empty
    // archive (an existing file there is replaced when the change is
    // committed), otherwise the existing archive is opened to add to it.
    int Open(const QString& path, bool create);
    // Writes the new archive and renames it over the old one: 0; otherwise
    // the old archive is unchanged and the result is the code caught inside
    // (-9, -11, ...) or -1, with libzip's error in *zipError when given. The
    // handle is gone afterwards either way.
    int Commit(int* zipError = nullptr);
    // Drops the handle and every staged change.
    void Discard();

    zip_t* Handle() const { return m_Zip; }
    CZipArchiveIo& Io() { return m_Io; }

    // -1 before the first open, 0 when opened to create, 2 when opened to add.
    int m_Mode = -1;
    // Password bytes (UTF-8); empty: new entries are not encrypted.
    QByteArray m_Password;
    // Answers the password requests of deletions.
    ZipListener* m_Listener = nullptr;

private:
    CZipWriteImpl(const CZipWriteImpl&) = delete;
    CZipWriteImpl& operator=(const CZipWriteImpl&) = delete;

    CZipArchiveIo m_Io;
    zip_t* m_Zip = nullptr;
};
