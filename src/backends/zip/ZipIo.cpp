/*
 * Lets libzip read and write a ZIP archive through callbacks instead of opening the file itself.
 * libzip sends each operation as a command to Callback, which turns exceptions into failures and
 * passes the command to Dispatch. Reads come from the archive file, with patches and a substitute
 * tail laid over them; writes collect in a memory block that goes to a temporary file, and a
 * commit renames that file over the archive. The reader and writer owners open their handle
 * through one shared helper. They must drop the handle before the I/O object it points to goes
 * away.
 */
#include "backends/zip/ZipIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/TempFileBeside.h"

namespace {

// The end-of-central-directory record of an archive without entries.
const char kEmptyArchive[22] = {'P', 'K', 5, 6};
// The new archive goes to its file in blocks of this size.
constexpr int kBlockSize = 1 << 20;

// Makes a rename in `folder` durable; failures are not fatal (the rename
// itself has happened).
void SyncFolder(const QString& folder)
{
    // A rename changes the folder's own entries, so the folder is what must be synced; syncing the
    // renamed file would not cover its new name.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Opens libzip over io with the given open flags: 0 with zip set, or the code
// caught inside libzip, or the read file's error, -3 when a ZIP archive
// opened for reading has a directory that does not hold together, or -1.
int OpenZipOverIo(CZipArchiveIo& io, const QString& path, bool writable, int flags, zip_t*& zip)
{
    io.SetPath(path);
    // Drops a code left by earlier use, so that the one taken after a failed open belongs to this
    // open.
    io.TakePending();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = io.NewSource(writable, &error);
    if (source)
        zip = zip_open_from_source(source, flags, &error);
    const int zipError = zip_error_code_zip(&error);
    zip_error_fini(&error);
    // Success is judged by the handle alone, so callers must pass a null one; both Open methods
    // ensure this by closing or discarding first.
    if (zip)
        return 0;
    // libzip takes the source over only when the open succeeds; after a failure it is still ours
    // to free.
    if (source)
        zip_source_free(source);
    // A caught code outranks libzip's error, which would only tell of a failed read or write.
    if (const qint64 code = io.TakePending())
        return int(code);
    if (!writable && zipError == ZIP_ER_INCONS)
        return Rc::kDamaged;
    // Taken before the close, which may reset it. QFile's "no error" is 0, so a file that read
    // well but is no archive gives -1.
    const int fileError = int(io.ReadFile()->error());
    io.ReadFile()->close();
    return fileError > 0 ? fileError : -1;
}

} // namespace

// --- CZipArchiveIo --------------------------------------------------------------

CZipArchiveIo::CZipArchiveIo(const QString& path)
    : m_Path(path)
    , m_ReadFile(CFileFactory::GetInstance().GetNewFile(QString()))
{
    zip_error_init(&m_Error);
}

// A write that was begun but not committed loses its temporary file here.
CZipArchiveIo::~CZipArchiveIo()
{
    RollbackWrite();
    zip_error_fini(&m_Error);
}

// Only closes the old file; the new name reaches it in OpenRead, when libzip next opens the
// source.
void CZipArchiveIo::SetPath(const QString& path)
{
    if (m_ReadFile->isOpen())
        m_ReadFile->close();
    m_Path = path;
}

QString CZipArchiveIo::TempPath() const
{
    return m_TempFile ? m_TempFile->fileName() : QString();
}

void CZipArchiveIo::SetPending(qint64 code)
{
    if (m_Pending == 0)
        m_Pending = code;
}

qint64 CZipArchiveIo::TakePending()
{
    const qint64 code = m_Pending;
    m_Pending = 0;
    return code;
}

// The flag is set before the source is made, because libzip asks which commands are supported
// while creating it.
zip_source_t* CZipArchiveIo::NewSource(bool writable, zip_error_t* error)
{
    m_Writable = writable;
    return zip_source_function_create(&CZipArchiveIo::Callback, this, error);
}

// The barrier between C++ exceptions and libzip's C code. A thrown `long long` is kept as the
// result code; a throw of another type, even a plain `int`, becomes Rc::kException.
zip_int64_t CZipArchiveIo::Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    CZipArchiveIo* io = static_cast<CZipArchiveIo*>(self);
    try {
        return io->Dispatch(data, length, command);
    } catch (long long code) {
        io->SetPending(code);
    } catch (...) {
        io->SetPending(Rc::kException);
    }
    // After a -1, libzip fetches the reason with ZIP_SOURCE_ERROR, so m_Error must be filled here
    // too.
    zip_error_set(&io->m_Error, command == ZIP_SOURCE_WRITE ? ZIP_ER_WRITE : ZIP_ER_READ, EIO);
    return -1;
}

// Returns -1 in each case, so that a command can record its error and fail in one statement.
zip_int64_t CZipArchiveIo::Fail(int zipError, int systemError)
{
    zip_error_set(&m_Error, zipError, systemError);
    return -1;
}

zip_int64_t CZipArchiveIo::Dispatch(void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return OpenRead();
    case ZIP_SOURCE_READ: {
        if (m_TailAt >= 0)
            return ReadWithTail(static_cast<char*>(data), qint64(length));
        // Taken before the read moves it: patches are placed by their offset in the file.
        const qint64 from = m_ReadFile->pos();
        const qint64 n = m_ReadFile->read(static_cast<char*>(data), qint64(length));
        if (n < 0)
            return Fail(ZIP_ER_READ, EIO);
        ApplyPatches(static_cast<char*>(data), from, n);
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        m_ReadFile->close();
        return 0;
    case ZIP_SOURCE_STAT:
        return Stat(data, length);
    case ZIP_SOURCE_SEEK: {
        if (m_TailAt >= 0) {
            // The helper rejects targets outside the given length and sets m_Error itself, so a
            // plain -1 is enough. Here the length is that of the file part plus the tail.
            const zip_int64_t target = zip_source_seek_compute_offset(
                zip_uint64_t(m_TailPos), zip_uint64_t(m_TailAt + m_Tail.size()), data, length, &m_Error);
            if (target < 0)
                return -1;
            m_TailPos = target;
            return 0;
        }
        const zip_int64_t target = zip_source_seek_compute_offset(
            zip_uint64_t(m_ReadFile->pos()), zip_uint64_t(m_ReadFile->size()), data, length, &m_Error);
        if (target < 0)
            return -1;
        return m_ReadFile->seek(target) ? 0 : Fail(ZIP_ER_SEEK, EIO);
    }
    case ZIP_SOURCE_TELL:
        return m_TailAt >= 0 ? m_TailPos : m_ReadFile->pos();
    case ZIP_SOURCE_BEGIN_WRITE:
        return BeginWrite();
    case ZIP_SOURCE_WRITE:
        return Write(data, length);
    case ZIP_SOURCE_SEEK_WRITE:
        return SeekWrite(data, length);
    case ZIP_SOURCE_TELL_WRITE:
        return m_TempFile ? m_WritePos : Fail(ZIP_ER_INTERNAL, 0);
    case ZIP_SOURCE_COMMIT_WRITE:
        return CommitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        RollbackWrite();
        return 0;
    case ZIP_SOURCE_REMOVE:
        return WriteEmptyArchive();
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_Error, data, length);
    case ZIP_SOURCE_FREE:
        // Nothing to free: the object belongs to its reader or writer and outlives the source.
        return 0;
    case ZIP_SOURCE_ACCEPT_EMPTY:
        // A file of no bytes is no archive.
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        if (m_Writable) {
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
                ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_ACCEPT_EMPTY,
                ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE,
                ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        }
        // Without the write commands in this list, libzip treats the archive as read-only.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_ACCEPT_EMPTY, -1);
    default:
        return Fail(ZIP_ER_OPNOTSUPP, 0);
    }
}

// Copies only the overlap of each patch with the bytes read. A 4-byte patch at 100 and a read of
// 50 bytes from 102 give start 102 and end 104, so the patch's bytes 2 and 3 land in data[0] and
// data[1]. Without an overlap the loop does not run; where patches overlap each other, the later
// in the list wins.
void CZipArchiveIo::ApplyPatches(char* data, qint64 from, qint64 length) const
{
    for (const auto& patch : qAsConst(m_Patches)) {
        const qint64 start = qMax(from, patch.first);
        const qint64 end = qMin(from + length, patch.first + patch.second.size());
        for (qint64 at = start; at < end; ++at)
            data[at - from] = patch.second.at(int(at - patch.first));
    }
}

// One read may span the file and the tail. With m_TailAt 1000, a tail of 50 bytes and the position
// at 990, a request for 100 takes 10 bytes from the file and 50 from the tail and returns 60; the
// next returns 0. Patches apply to the file part only.
zip_int64_t CZipArchiveIo::ReadWithTail(char* data, qint64 length)
{
    qint64 done = 0;
    if (m_TailPos < m_TailAt) {
        const qint64 want = qMin(length, m_TailAt - m_TailPos);
        if (!m_ReadFile->seek(m_TailPos))
            return Fail(ZIP_ER_SEEK, EIO);
        const qint64 n = m_ReadFile->read(data, want);
        if (n < 0)
            return Fail(ZIP_ER_READ, EIO);
        ApplyPatches(data, m_TailPos, n);
        done = n;
        m_TailPos += n;
        // A short read of the file ends here, so that tail bytes are not joined on before m_TailAt
        // is reached.
        if (n < want)
            return done;
    }
    const qint64 into = m_TailPos - m_TailAt;
    if (done < length && into >= 0 && into < m_Tail.size()) {
        const qint64 n = qMin(length - done, qint64(m_Tail.size()) - into);
        std::memcpy(data + done, m_Tail.constData() + into, size_t(n));
        done += n;
        m_TailPos += n;
    }
    return done;
}

// An already open file is only rewound. The tail position is reset as well, so both ways of
// reading start at 0.
zip_int64_t CZipArchiveIo::OpenRead()
{
    m_TailPos = 0;
    if (m_ReadFile->isOpen())
        return m_ReadFile->seek(0) ? 0 : Fail(ZIP_ER_SEEK, EIO);
    m_ReadFile->setFileName(m_Path);
    if (!m_ReadFile->open(QIODevice::ReadOnly))
        return Fail(ZIP_ER_OPEN, QFileInfo::exists(m_Path) ? EACCES : ENOENT);
    return 0;
}

zip_int64_t CZipArchiveIo::Stat(void* data, zip_uint64_t length)
{
    zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &m_Error);
    if (!st)
        return -1;
    const QFileInfo info(m_Path);
    // libzip takes exactly this pair for "no archive there yet".
    if (!info.exists())
        return Fail(ZIP_ER_READ, ENOENT);
    if (!info.isFile())
        return Fail(ZIP_ER_OPEN, EISDIR);
    zip_stat_init(st);
    // With a tail set, the size must include it, since libzip looks for the end record back from
    // the end.
    st->size = zip_uint64_t(m_TailAt >= 0 ? m_TailAt + m_Tail.size() : info.size());
    st->mtime = time_t(info.lastModified().toSecsSinceEpoch());
    st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

// A write still running is rolled back first, and the counters and block start from zero with the
// new file.
zip_int64_t CZipArchiveIo::BeginWrite()
{
    RollbackWrite();
    m_Written = 0;
    m_TempEnd = 0;
    m_Block.clear();
    m_BlockStart = 0;
    m_WritePos = 0;
    // Hidden and beside the archive, so that the rename stays on one file
    // system and never copies.
    // A new file that cannot be made (a read-only or full file system, a
    // folder without write access) is asked about where the program asks,
    // and otherwise named with the system's reason.
    int systemError = 0;
    m_TempFile =
        CreateTempFileBeside(GetFullPath(m_Path), QIODevice::WriteOnly, TempNameSource(), &systemError, true);
    if (!m_TempFile) {
        FailureNote::NoteErrno(m_Path, systemError, Rc::kCannotCreateArchive, true);
        return Fail(ZIP_ER_TMPOPEN, systemError);
    }
    return 0;
}

zip_int64_t CZipArchiveIo::Write(const void* data, zip_uint64_t length)
{
    if (!m_TempFile)
        return Fail(ZIP_ER_INTERNAL, 0);
    if (m_Block.capacity() < kBlockSize)
        m_Block.reserve(kBlockSize);
    // Over what the block holds from the write position on, the rest added.
    const char* bytes = static_cast<const char*>(data);
    // With a block of 500 bytes from 0 and 40 bytes to write: at position 30 all 40 overwrite; at
    // 480, 20 overwrite and 20 are appended, making 520. The position must lie within the block or
    // at its end, which SeekWrite ensures.
    const qint64 offset = m_WritePos - m_BlockStart;
    const qint64 over = qMin<qint64>(qint64(length), m_Block.size() - offset);
    if (over > 0)
        std::memcpy(m_Block.data() + offset, bytes, size_t(over));
    if (qint64(length) > over)
        m_Block.append(bytes + over, int(qint64(length) - over));
    m_WritePos += qint64(length);
    // Counts every byte handed over, including those rewritten after a seek back, so it can exceed
    // m_TempEnd.
    m_Written += qint64(length);
    m_TempEnd = qMax(m_TempEnd, m_WritePos);
    // A full block goes out once libzip writes at its end again, not while
    // it goes back to finish a header in it.
    if (m_Block.size() >= kBlockSize && m_WritePos == m_BlockStart + m_Block.size()) {
        if (!WriteBlock())
            return Fail(ZIP_ER_WRITE, ENOSPC);
        // The block is empty now, so its start moves to the write position and the next offset is
        // 0.
        m_BlockStart = m_WritePos;
    }
    if (m_WriteHook)
        m_WriteHook(m_Written);
    return zip_int64_t(length);
}

zip_int64_t CZipArchiveIo::SeekWrite(void* data, zip_uint64_t length)
{
    if (!m_TempFile)
        return Fail(ZIP_ER_INTERNAL, 0);
    // The file was made empty and only this object writes it: its size is
    // the furthest point written, known without asking the system.
    const zip_int64_t target = zip_source_seek_compute_offset(zip_uint64_t(m_WritePos), zip_uint64_t(m_TempEnd),
                                                              data, length, &m_Error);
    if (target < 0)
        return -1;
    // The block's end counts as inside: writing there simply appends.
    if (target >= m_BlockStart && target <= m_BlockStart + m_Block.size()) {
        m_WritePos = target;
        return 0;
    }
    // Elsewhere: the block goes out first (a full disk fails here), and a
    // new one starts at the target.
    if (!WriteBlock())
        return Fail(ZIP_ER_WRITE, ENOSPC);
    m_BlockStart = m_WritePos = target;
    return 0;
}

bool CZipArchiveIo::WriteBlock()
{
    if (m_Block.isEmpty())
        return true;
    // Cleared so that a failure that sets no errno is not noted with an older reason.
    errno = 0;
    // Blocks that follow one another need no seek; only a jump by SeekWrite does.
    if (m_TempFile->pos() != m_BlockStart && !m_TempFile->seek(m_BlockStart)) {
        FailureNote::NoteFileError(m_Path, *m_TempFile, errno, Rc::kCannotWriteFile, true);
        return false;
    }
    const qint64 n = m_TempFile->write(m_Block.constData(), m_Block.size());
    if (n != m_Block.size() || !FlushTemp()) {
        // FlushTemp notes its own failure, so only a short write is noted here.
        if (n != m_Block.size())
            FailureNote::NoteFileError(m_Path, *m_TempFile, errno, Rc::kCannotWriteFile, true);
        return false;
    }
    // Resizing keeps the reserved memory for the next block, where clear() would release it.
    m_Block.resize(0);
    return true;
}

bool CZipArchiveIo::FlushTemp()
{
    errno = 0;
    if (m_TempFile->flush())
        return true;
    FailureNote::NoteFileError(m_Path, *m_TempFile, errno, Rc::kCannotWriteFile, true);
    return false;
}

// The order matters: the data is synced before the rename, so that a crash cannot leave the
// archive's name on a file whose contents were not yet stored. The rename replaces the old archive
// in one step; on failure before or at it, the temporary file is removed and the old archive
// stays.
bool CZipArchiveIo::FinishTemp()
{
    const QString temp = m_TempFile->fileName();
    bool ok = WriteBlock() && FlushTemp();
    if (ok && ::fsync(m_TempFile->handle()) != 0) {
        FailureNote::NoteErrno(m_Path, errno, Rc::kCannotWriteFile, true);
        ok = false;
    }
    const QFileInfo old(m_Path);
    if (ok && old.exists())
        QFile::setPermissions(temp, old.permissions());
    m_TempFile->close();
    if (ok && ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_Path).constData()) != 0) {
        FailureNote::NoteErrno(m_Path, errno, Rc::kCannotCreateArchive, true);
        ok = false;
    }
    if (!ok) {
        QFile::remove(temp);
        m_TempFile.reset();
        return false;
    }
    // A null m_TempFile means no write is running, so a later RollbackWrite has nothing to undo.
    m_TempFile.reset();
    SyncFolder(GetPath(GetFullPath(m_Path)));
    return true;
}

zip_int64_t CZipArchiveIo::CommitWrite()
{
    if (!m_TempFile)
        return Fail(ZIP_ER_INTERNAL, 0);
    // From now on reads must see the new archive: the old descriptor goes.
    if (m_ReadFile->isOpen())
        m_ReadFile->close();
    // libzip sees one rename error whichever step failed; the actual reason has been noted in
    // FinishTemp.
    return FinishTemp() ? 0 : Fail(ZIP_ER_RENAME, EIO);
}

// Does nothing without a running write, so it can be called after a commit, from BeginWrite and
// from the destructor.
void CZipArchiveIo::RollbackWrite()
{
    if (!m_TempFile)
        return;
    const QString temp = m_TempFile->fileName();
    m_TempFile->close();
    m_TempFile.reset();
    QFile::remove(temp);
    m_Block.clear();
}

// The 22 bytes, a signature followed by zeros, go straight to the temporary file and bypass
// m_Block. BeginWrite has emptied the block, so FinishTemp finds nothing in it to write and goes
// on to flush, sync and rename.
zip_int64_t CZipArchiveIo::WriteEmptyArchive()
{
    const zip_int64_t begun = BeginWrite();
    if (begun != 0)
        return begun;
    if (m_TempFile->write(kEmptyArchive, sizeof(kEmptyArchive)) != qint64(sizeof(kEmptyArchive))) {
        RollbackWrite();
        return Fail(ZIP_ER_WRITE, ENOSPC);
    }
    if (m_ReadFile->isOpen())
        m_ReadFile->close();
    return FinishTemp() ? 0 : Fail(ZIP_ER_RENAME, EIO);
}

// --- CZipReadImpl ---------------------------------------------------------------

CZipReadImpl::CZipReadImpl() = default;

// Runs before m_Io is destroyed; the handle's source still points to it.
CZipReadImpl::~CZipReadImpl()
{
    Close();
}

int CZipReadImpl::Open(const QString& path)
{
    Close();
    return OpenZipOverIo(m_Io, path, false, ZIP_RDONLY, m_Zip);
}

void CZipReadImpl::Close()
{
    if (m_Zip) {
        zip_discard(m_Zip);
        m_Zip = nullptr;
    }
    if (m_Io.ReadFile()->isOpen())
        m_Io.ReadFile()->close();
}

// --- CZipWriteImpl --------------------------------------------------------------

CZipWriteImpl::CZipWriteImpl() = default;

CZipWriteImpl::~CZipWriteImpl()
{
    Discard();
}

int CZipWriteImpl::Open(const QString& path, bool create)
{
    Discard();
    // Set before the open is tried, so it tells what was asked for even when the open fails.
    m_Mode = create ? 0 : 2;
    return OpenZipOverIo(m_Io, path, true, create ? (ZIP_CREATE | ZIP_TRUNCATE) : 0, m_Zip);
}

int CZipWriteImpl::Commit(int* zipError)
{
    if (zipError)
        *zipError = ZIP_ER_OK;
    if (!m_Zip)
        return 0;
    m_Io.TakePending();
    // On success zip_close frees the handle. On failure the handle stays valid, so its error must
    // be read before Discard drops it.
    if (zip_close(m_Zip) == 0) {
        m_Zip = nullptr;
        return 0;
    }
    if (zipError)
        *zipError = zip_error_code_zip(zip_get_error(m_Zip));
    Discard();
    // Taken after Discard: SetPending keeps the first code, so a later failure while cleaning up
    // cannot replace the cause.
    const qint64 code = m_Io.TakePending();
    return code != 0 ? int(code) : -1;
}

// Changes stay staged in the handle until zip_close, so dropping it leaves the archive as it was.
void CZipWriteImpl::Discard()
{
    if (m_Zip) {
        zip_discard(m_Zip);
        m_Zip = nullptr;
    }
    if (m_Io.ReadFile()->isOpen())
        m_Io.ReadFile()->close();
}
