#include "foundation/SourceFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"

namespace {
// Failures that mean the file is not there: asking to try again would not
// bring it back.
bool IsGone(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}
} // namespace

CSourceFile::CSourceFile(const QString& path)
    : m_path(path)
{
}

CSourceFile::~CSourceFile()
{
    Close();
}

int CSourceFile::Open()
{
    // Non-blocking, so that a pipe put at the name since it was listed is
    // refused below instead of waiting for a writer.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        const int error = errno;
        if (IsGone(error)) {
            FailureNote::NoteErrno(m_path, error, Rc::kCannotReadFile);
            return Rc::kCannotReadFile;
        }
        // Anything else may pass (a busy or slow device): the user may try
        // again.
        return FallBackToRetryFile() ? 0 : Rc::kCannotReadFile;
    }
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        const int error = errno;
        Close();
        FailureNote::NoteErrno(m_path, error, Rc::kCannotReadFile);
        return Rc::kCannotReadFile;
    }
    if (!S_ISREG(st.st_mode)) {
        Close();
        FailureNote::NoteErrno(m_path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, Rc::kCannotReadFile);
        return Rc::kCannotReadFile;
    }
    // Taken before the first byte is read: a rewrite from here on shows.
    m_stamp = SourceStampOf(st);
    return 0;
}

bool CSourceFile::FallBackToRetryFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_retry = CFileFactory::GetInstance().GetNewFile(m_path);
    if (!m_retry->open(QIODevice::ReadOnly) || !m_retry->seek(m_done)) {
        FailureNote::Note(m_path, m_retry->errorString(), Rc::kCannotReadFile);
        m_retry.reset();
        return false;
    }
    if (!m_stamp.valid) {
        // Opened through the retry file from the start: its stamp is taken
        // there, before the first byte.
        m_stamp = SourceStampOf(int(m_retry->handle()));
    }
    return true;
}

qint64 CSourceFile::Read(char* data, qint64 capacity)
{
    if (m_fd >= 0) {
        for (;;) {
            const ssize_t got = ::read(m_fd, data, size_t(capacity));
            if (got >= 0) {
                m_done += got;
                return got;
            }
            if (errno != EINTR)
                break;
        }
        // A failed read is tried again through the retry file, which asks
        // the user when it fails too.
        if (!FallBackToRetryFile())
            return -1;
    }
    if (!m_retry)
        return -1;
    const qint64 got = m_retry->read(data, capacity);
    if (got < 0) {
        FailureNote::Note(m_path, m_retry->errorString(), Rc::kCannotReadFile);
        return -1;
    }
    m_done += got;
    return got;
}

void CSourceFile::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_retry) {
        m_retry->close();
        m_retry.reset();
    }
}
