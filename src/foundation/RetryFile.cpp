#include "foundation/RetryFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"
#include "foundation/Throwex.h"

CRetryFile::CRetryFile(const QString& path)
    : QFile(path)
{
}

CRetryFile::~CRetryFile() = default;

void CRetryFile::SetFailureHook(FailureHook hook)
{
    m_failureHook = std::move(hook);
}

bool CRetryFile::Injected(Operation operation) const
{
    return m_failureHook && m_failureHook(operation);
}

bool CRetryFile::AtOrPastEnd(qint64 position) const
{
    const QFileInfo info(fileName());
    return info.exists() && position >= info.size();
}

void CRetryFile::CheckThrow()
{
    CThreadChecker& checker = CThreadChecker::GetInstance();
    const unsigned long self = CThreadChecker::CurrentId();
    if (checker.IsGUIThread(self))
        Throwex(Rc::kFailed);
    if (checker.IsRegistered(self))
        Throwex(Rc::kCancelled);
}

void CRetryFile::AskRetry(const QString& path, int operation, int error, int& answer)
{
    answer = 0;
    if (CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId()))
        return;
    m_askingThread = QThread::currentThread();
    m_askingError = 0;
    ConnectRelay();
    emit SigOperationError(path, operation, error, answer);
}

void CRetryFile::ConnectRelay()
{
    const RelayConnector connector = m_relayConnector;
    m_relayConnector = nullptr;
    if (connector)
        connector(*this);
}

QString CRetryFile::QuestionPath() const
{
    return GetFullPath(m_shownPath.isEmpty() ? fileName() : m_shownPath);
}

bool CRetryFile::AskAndDecide(int operation, int error)
{
    int answer = 0;
    AskRetry(QuestionPath(), operation, error, answer);
    if (answer != 0)
        return true;
    CheckThrow();
    return false;
}

bool CRetryFile::open(OpenMode mode)
{
    for (;;)
    {
        unsetError();
        if (!Injected(OpOpen) && QFile::open(mode))
            return true;
        const int error = this->error() != NoError ? int(this->error()) : int(OpenError);
        // A file that must be new finds its name taken: no fault of the
        // device, and trying again cannot help. The caller picks another name.
        if ((mode & NewOnly) && PathTaken(GetFullPath(fileName())))
            return false;
        // Only a file opened for writing may bring its folders into being;
        // a read of a missing file must not leave empty folders behind.
        if (mode & WriteOnly)
        {
            const QString folder = GetPath(GetFullPath(fileName()));
            if (!folder.isEmpty() && !QFileInfo(folder).exists() && QDir().mkpath(folder))
                continue;
        }
        if (!AskAndDecide(OpOpen, error))
            return false;
    }
}

bool CRetryFile::OpenOnce(OpenMode mode, int& systemError)
{
    for (bool first = true;; first = false)
    {
        unsetError();
        errno = 0;
        if (!Injected(OpOpen) && QFile::open(mode))
        {
            systemError = 0;
            return true;
        }
        systemError = errno != 0 ? errno : EIO;
        // The folders come into being as with open().
        if (first && (mode & WriteOnly))
        {
            const QString folder = GetPath(GetFullPath(fileName()));
            if (!folder.isEmpty() && !QFileInfo(folder).exists() && QDir().mkpath(folder))
                continue;
        }
        return false;
    }
}

bool CRetryFile::OpenAsking(OpenMode mode, int& systemError)
{
    // What a listener never writes: nobody was there to answer.
    const int kUnanswered = -1;
    for (;;)
    {
        if (OpenOnce(mode, systemError))
            return true;
        if ((mode & NewOnly) && systemError == EEXIST)
            return false;
        if (CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId()))
            return false;
        const int error = this->error() != NoError ? int(this->error()) : int(OpenError);
        int answer = kUnanswered;
        m_askingThread = QThread::currentThread();
        m_askingError = systemError;
        ConnectRelay();
        emit SigOperationError(QuestionPath(), OpOpen, error, answer);
        m_askingError = 0;
        if (answer == kUnanswered)
            return false;
        if (answer != 0)
            continue;
        CheckThrow();
        return false;
    }
}

qint64 CRetryFile::DeviceOffset() const
{
    const int fd = const_cast<CRetryFile*>(this)->handle();
    const off_t offset = fd >= 0 ? ::lseek(fd, 0, SEEK_CUR) : off_t(-1);
    return offset >= 0 ? qint64(offset) : pos();
}

bool CRetryFile::Reopen(qint64 offset)
{
    const OpenMode mode = openMode();
    int flags = O_CLOEXEC;
    if ((mode & ReadWrite) == ReadWrite)
        flags |= O_RDWR;
    else if (mode & WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (mode & Append)
        flags |= O_APPEND;
    // Never O_TRUNC or O_CREAT: the file holds what was written so far, and a
    // file that vanished is a failure to report, not one to recreate.
    const QByteArray native = QFile::encodeName(GetFullPath(fileName()));
    for (;;)
    {
        const int fresh = Injected(OpOpen) ? -1 : ::open(native.constData(), flags);
        if (fresh >= 0)
        {
            // The fresh descriptor takes the old one's number, so the device
            // keeps its own state (position, buffers) and needs no reopen.
            const int fd = handle();
            const bool ok = fd >= 0 && ::dup2(fresh, fd) >= 0;
            ::close(fresh);
            return ok && ::lseek(fd, off_t(offset), SEEK_SET) == off_t(offset);
        }
        if (!AskAndDecide(OpOpen, int(OpenError)))
            return false;
    }
}

bool CRetryFile::seek(qint64 pos)
{
    if (pos < 0)
        return false;
    for (;;)
    {
        // Where the descriptor stood before this call: buffered writes still
        // belong there. A seek of a file open only for reading flushes
        // nothing and a failed one moves nothing, so that position is asked
        // for only after a failure (no extra system call per seek).
        const bool writable = (openMode() & WriteOnly) != 0;
        qint64 before = writable ? DeviceOffset() : -1;
        unsetError();
        if (!Injected(OpSeek) && QFile::seek(pos))
            return true;
        if (!writable)
            before = DeviceOffset();
        const int error = this->error() != NoError ? int(this->error()) : int(PositionError);
        if (AtOrPastEnd(pos))
            return false;
        if (!AskAndDecide(OpSeek, error))
            return false;
        if (!Reopen(before))
            return false;
    }
}

qint64 CRetryFile::readData(char* data, qint64 maxSize)
{
    for (;;)
    {
        const qint64 result = Injected(OpRead) ? qint64(-1) : QFile::readData(data, maxSize);
        if (result >= 0)
            return result;
        // A read that fails has read nothing (a partial read counts as
        // success), so the descriptor still stands where it began; asking
        // only now spares every successful read a system call.
        const qint64 start = DeviceOffset();
        if (AtOrPastEnd(start))
            return result;
        if (!AskAndDecide(OpRead, int(ReadError)))
            return -1;
        if (!Reopen(start))
            return -1;
    }
}

qint64 CRetryFile::writeData(const char* data, qint64 length)
{
    return QFile::writeData(data, length);
}
