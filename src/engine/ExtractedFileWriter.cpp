#include "engine/ExtractedFileWriter.h"

#include "engine/ExtractTarget.h"
#include "foundation/FileSystemTools.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each waiting file holds a descriptor: far below the usual limit of 1,024.
const int kMaxQueuedFiles = 64;
const qint64 kMaxQueuedBytes = qint64(16) << 20;
} // namespace

bool NoteFinishedFile(const CExtractedFileWriter::COutcome& outcome)
{
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (outcome.systemError != 0) {
        if (scope)
            scope->RemoveWrittenFile(outcome.path);
        return false;
    }
    if (scope)
        scope->AddWrittenBytes(outcome.size);
    return true;
}

int CreateExtractedFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int WriteWhole(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 && errno != 0 ? errno : EIO;
        data += written;
        size -= written;
    }
    return 0;
}

CExtractedFileWriter::CExtractedFileWriter(int threads)
    : m_threadCount(threads < 1 ? 1 : threads)
{
}

CExtractedFileWriter::~CExtractedFileWriter()
{
    Drain();
    if (m_threads.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void CExtractedFileWriter::Submit(CFile file)
{
    const qint64 bytes = file.data.size();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_threads.empty()) {
            for (int i = 0; i < m_threadCount; ++i)
                m_threads.emplace_back(&CExtractedFileWriter::Run, this);
        }
        m_room.wait(lock, [&] {
            return m_queue.empty()
                   || (int(m_queue.size()) < kMaxQueuedFiles && m_queuedBytes + bytes <= kMaxQueuedBytes);
        });
        m_queuedBytes += bytes;
        m_queue.push_back(std::move(file));
    }
    ++m_submitted;
    m_wake.notify_one();
}

QVector<CExtractedFileWriter::COutcome> CExtractedFileWriter::Collect()
{
    QVector<COutcome> taken;
    if (Pending() == 0)
        return taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taken.swap(m_outcomes);
    }
    m_collected += taken.size();
    return taken;
}

void CExtractedFileWriter::Wait()
{
    if (Pending() == 0)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_room.wait(lock, [&] { return m_queue.empty() && m_inProgress == 0; });
}

QVector<CExtractedFileWriter::COutcome> CExtractedFileWriter::Drain()
{
    Wait();
    return Collect();
}

void CExtractedFileWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        CFile file = std::move(m_queue.front());
        m_queue.pop_front();
        m_queuedBytes -= file.data.size();
        ++m_inProgress;
        lock.unlock();
        m_room.notify_all();
        COutcome outcome = Finish(file);
        lock.lock();
        m_outcomes.append(std::move(outcome));
        --m_inProgress;
        if (m_queue.empty() && m_inProgress == 0)
            m_room.notify_all();
    }
}

CExtractedFileWriter::COutcome CExtractedFileWriter::Finish(CFile& file)
{
    COutcome outcome;
    outcome.path = file.path;
    outcome.size = file.size;
    outcome.tag = file.tag;
    if (file.fd < 0) {
        // Exclusively: a link at the name is not followed, and nothing that
        // holds the name is touched.
        file.fd = CreateExtractedFile(file.path);
        if (file.fd < 0) {
            outcome.systemError = errno != 0 ? errno : EIO;
            outcome.notCreated = true;
            return outcome;
        }
    }
    outcome.systemError = WriteWhole(file.fd, file.data.constData(), file.data.size());
    if (outcome.systemError == 0) {
        if (file.modifiedMs != 0)
            ApiSetFileTime(file.fd, 0, 0, file.modifiedMs);
        if (file.permissions >= 0)
            ::fchmod(file.fd, mode_t(file.permissions));
    }
    ::close(file.fd);
    file.fd = -1;
    // A file that could not be written whole is not left behind as if it
    // had been: the writer created it, so it removes it.
    if (outcome.systemError != 0)
        ::unlink(QFile::encodeName(file.path).constData());
    return outcome;
}
