#include "engine/ExtractedFileWriter.h"

#include "engine/ExtractTarget.h"
#include "foundation/FileSystemTools.h"

#include <QFile>
#include <QHash>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each waiting file holds a descriptor: far below the usual limit of 1,024.
const int kMaxQueuedFiles = 64;
const qint64 kMaxQueuedBytes = qint64(16) << 20;
// A writer thread is woken once this many files or bytes wait for it: each
// wake and sleep costs two system calls and a switch, more than writing a
// small file takes.
const int kBatchFiles = 16;
const qint64 kBatchBytes = qint64(1) << 20;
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
    for (const std::unique_ptr<CLane>& lane : m_lanes)
        lane->wake.notify_one();
    for (std::thread& thread : m_threads)
        thread.join();
}

bool CExtractedFileWriter::Due(const CLane& lane) const
{
    if (lane.queue.empty())
        return false;
    return m_hurry > 0 || m_stop || int(lane.queue.size()) >= kBatchFiles || lane.queuedBytes >= kBatchBytes;
}

void CExtractedFileWriter::Submit(CFile file)
{
    const qint64 bytes = file.data.size();
    // The folder is the path up to its last separator; the root's files
    // share the lane of the empty name.
    const int lastSlash = file.path.lastIndexOf(QLatin1Char('/'));
    const uint folderHash = qHash(QStringRef(&file.path, 0, qMax(lastSlash, 0)));
    CLane* lane = nullptr;
    bool wake = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_threads.empty()) {
            for (int i = 0; i < m_threadCount; ++i)
                m_lanes.emplace_back(new CLane);
            for (int i = 0; i < m_threadCount; ++i)
                m_threads.emplace_back(&CExtractedFileWriter::Run, this, std::ref(*m_lanes[size_t(i)]));
        }
        lane = m_lanes[folderHash % uint(m_lanes.size())].get();
        const auto roomy = [&] {
            return m_unfinished == 0
                   || (m_unfinished < kMaxQueuedFiles && m_unfinishedBytes + bytes <= kMaxQueuedBytes);
        };
        if (!roomy())
            WaitHurried(lock, roomy);
        m_unfinished += 1;
        m_unfinishedBytes += bytes;
        lane->queuedBytes += bytes;
        lane->queue.push_back(std::move(file));
        // A thread that is busy is not waiting, and waking it costs nothing.
        wake = Due(*lane);
    }
    ++m_submitted;
    if (wake)
        lane->wake.notify_one();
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
    if (m_unfinished == 0)
        return;
    WaitHurried(lock, [&] { return m_unfinished == 0; });
}

template <class Ready>
void CExtractedFileWriter::WaitHurried(std::unique_lock<std::mutex>& lock, Ready ready)
{
    // Files short of a batch wait for no one while the extraction waits.
    ++m_hurry;
    for (const std::unique_ptr<CLane>& lane : m_lanes) {
        if (!lane->queue.empty())
            lane->wake.notify_one();
    }
    m_room.wait(lock, ready);
    --m_hurry;
}

QVector<CExtractedFileWriter::COutcome> CExtractedFileWriter::Drain()
{
    Wait();
    return Collect();
}

void CExtractedFileWriter::Run(CLane& lane)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::deque<CFile> batch;
    QVector<COutcome> finished;
    for (;;) {
        lane.wake.wait(lock, [&] { return Due(lane) || (m_stop && lane.queue.empty()); });
        if (lane.queue.empty())
            return;
        // The whole batch at once: one lock for it, not one for each file.
        batch.swap(lane.queue);
        const qint64 batchBytes = lane.queuedBytes;
        lane.queuedBytes = 0;
        lock.unlock();
        finished.clear();
        for (CFile& file : batch)
            finished.append(Finish(file));
        const int count = int(batch.size());
        batch.clear();
        lock.lock();
        m_outcomes.append(finished);
        m_unfinished -= count;
        m_unfinishedBytes -= batchBytes;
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
