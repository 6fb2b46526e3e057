#include "backends/zip/ZipDeflatePipeline.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zlib.h>

#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"
#include "foundation/SourceChange.h"
#include "foundation/Throwex.h"
#include "foundation/Tools.h"

namespace {

constexpr int kWindow = 32768;
// The stream parameters libzip uses for its own deflate, so that an entry
// is the same whichever side deflated it.
constexpr int kWindowBits = -15;
constexpr int kMemLevel = MAX_MEM_LEVEL;
// At level 9 a whole file of at most this many bytes is deflated by a
// stream with smaller tables: every reset of the full-size stream clears its
// 128 KiB of hash heads, which was half of the work of a tree of tiny files.
// Below this size the bytes come out the same: the file's symbols fit one
// block of the small stream (1,023 of them), and its hash chains hold every
// earlier position whose bytes match, with other positions that the search
// compares and passes over, never more than the 1,024 that level 9 walks
// after a good match. Lower levels walk shorter chains, where those other
// positions would cut the search short.
constexpr qint64 kSmallInput = 1000;
constexpr int kSmallMemLevel = 4;
// Many small files share a job up to the chunk size or this many files.
constexpr size_t kMaxPiecesPerJob = 256;
constexpr std::chrono::milliseconds kPollInterval(100);
// Room deflate may need beyond a chunk's size.
constexpr qint64 kDeflateSlack = 65536;
// A sync flush adds an empty stored block to what deflateBound allows for.
constexpr qint64 kSyncSlack = 16;
// Deflated small files are handed to the taker in groups of about this size.
constexpr int kGroupBytes = 64 << 10;

} // namespace

CZipDeflatePipeline::CZipDeflatePipeline(int level, int threads, qint64 budget, qint64 chunk)
    : m_Level(level)
    , m_Budget(qMax<qint64>(budget, 1))
    , m_ChunkSize(qMax<qint64>(chunk, kWindow))
    , m_ThreadCount(threads > 0 ? threads : UsableCores())
    , m_MakeFile([](const QString& path) { return CFileFactory::GetInstance().GetNewFile(path); })
{
}

CZipDeflatePipeline::~CZipDeflatePipeline()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
        m_Jobs.clear();
    }
    m_WorkReady.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
    for (CEntry& entry : m_Entries) {
        if (entry.file)
            entry.file->close();
    }
}

int CZipDeflatePipeline::AddFile(const QString& path, qint64 expectedSize, const QDateTime& listedTime)
{
    CEntry entry;
    entry.path = path;
    entry.expected = expectedSize;
    entry.listedTime = listedTime;
    entry.byPool = expectedSize >= 0 && expectedSize < m_ChunkSize;
    const bool byPool = entry.byPool;
    m_Entries.push_back(std::move(entry));
    const int index = int(m_Entries.size()) - 1;
    m_ReadOrder.push_back(index);
    // Small files go to the pool as soon as a job's worth of them was added,
    // so that they are deflated while the writer still adds its entries.
    if (byPool) {
        m_AheadBytes += qMax<qint64>(1, expectedSize);
        if (++m_AheadFiles >= kMaxPiecesPerJob || m_AheadBytes >= m_ChunkSize)
            Pump(-1, true);
    }
    return index;
}

quint32 CZipDeflatePipeline::Crc(int entry) const
{
    return m_Entries.at(size_t(entry)).crc;
}

qint64 CZipDeflatePipeline::Size(int entry) const
{
    return m_Entries.at(size_t(entry)).size;
}

void CZipDeflatePipeline::Drop(int index)
{
    CEntry& entry = m_Entries.at(size_t(index));
    if (entry.dropped)
        return;
    entry.dropped = true;
    m_ReadOrder.erase(std::remove(m_ReadOrder.begin(), m_ReadOrder.end(), index), m_ReadOrder.end());
    for (size_t i = entry.taken; i < entry.pieces.size(); ++i)
        m_InFlight -= entry.pieces[i]->charge;
    entry.pieces.clear();
    entry.taken = 0;
    entry.tail.clear();
    if (entry.file) {
        entry.file->close();
        entry.file.reset();
    }
}

bool CZipDeflatePipeline::Take(int index, CChunk& chunk)
{
    CEntry& entry = m_Entries.at(size_t(index));
    if (entry.dropped)
        Throwex(Rc::kFailed);
    // The entry libzip wants now is read next, whatever was added before it.
    if (!entry.readDone && !m_ReadOrder.empty() && m_ReadOrder.front() != index) {
        m_ReadOrder.erase(std::remove(m_ReadOrder.begin(), m_ReadOrder.end(), index), m_ReadOrder.end());
        m_ReadOrder.push_front(index);
    }
    for (;;) {
        Pump(index);
        if (!entry.HasPieces()) {
            if (entry.readDone)
                return false;
            continue;
        }
        const CPiecePtr piece = entry.pieces[entry.taken];
        bool ready = false;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            if (!piece->done)
                m_PieceDone.wait_for(lock, kPollInterval, [&piece]() { return piece->done; });
            ready = piece->done;
        }
        if (!ready) {
            if (m_Poll)
                m_Poll();
            continue;
        }
        if (piece->failed)
            Throwex(Rc::kFailed);
        if (piece->readFailed) {
            // Read again here, where a failure can be asked about.
            m_InFlight -= piece->charge;
            entry.pieces.clear();
            entry.taken = 0;
            entry.byPool = false;
            entry.readDone = false;
            m_ReadOrder.push_front(index);
            continue;
        }
        entry.pieces[entry.taken++].reset();
        if (entry.taken == entry.pieces.size()) {
            entry.pieces.clear();
            entry.taken = 0;
        }
        m_InFlight -= piece->charge;
        entry.crc = quint32(crc32_combine(entry.crc, piece->crc, z_off_t(piece->inputBytes)));
        entry.size += piece->inputBytes;
        // A file cut, grown or rewritten while it was read would be stored
        // as data that never existed together.
        if (piece->last && entry.expected >= 0) {
            // A small file was checked by the pool thread right after its read.
            const int changed =
                piece->poolRead
                    ? NoteSourceChange(entry.path, piece->changed, piece->changedError)
                    : CheckSourceUnchanged(entry.path, entry.expected, entry.listedTime, entry.size, entry.stamp);
            if (changed != 0)
                Throwex(changed);
        }
        chunk.data = std::move(piece->output);
        chunk.keep = std::move(piece->keep);
        chunk.inputBytes = piece->inputBytes;
        chunk.last = piece->last;
        return true;
    }
}

void CZipDeflatePipeline::Pump(int requested, bool poolOnly)
{
    m_AheadBytes = 0;
    m_AheadFiles = 0;
    CJob job;
    qint64 jobBytes = 0;
    try {
        while (!m_ReadOrder.empty()) {
            const int index = m_ReadOrder.front();
            if (poolOnly && !m_Entries[size_t(index)].byPool)
                break;
            const bool urgent = index == requested && !m_Entries[size_t(index)].HasPieces();
            if (!urgent && m_InFlight >= m_Budget)
                break;
            ReadPiece(index, job);
            jobBytes += job.back()->charge;
            if (jobBytes >= m_ChunkSize || job.size() >= kMaxPiecesPerJob) {
                Submit(job);
                jobBytes = 0;
            }
        }
    } catch (...) {
        // What was read is still deflated, so that nobody waits for it.
        Submit(job);
        throw;
    }
    Submit(job);
}

void CZipDeflatePipeline::ReadPiece(int index, CJob& job)
{
    CEntry& entry = m_Entries[size_t(index)];
    if (entry.byPool) {
        CPiecePtr piece = std::make_shared<CPiece>();
        piece->entry = index;
        piece->path = entry.path;
        piece->poolRead = true;
        piece->expected = entry.expected;
        piece->listedTime = entry.listedTime;
        piece->charge = qMax<qint64>(1, entry.expected);
        piece->last = true;
        entry.readDone = true;
        m_ReadOrder.pop_front();
        m_InFlight += piece->charge;
        entry.pieces.push_back(piece);
        job.push_back(std::move(piece));
        return;
    }
    if (!entry.file) {
        // A file that is gone is not worth a retry question.
        struct stat st;
        const bool found = ::stat(QFile::encodeName(entry.path).constData(), &st) == 0;
        if (!found || !S_ISREG(st.st_mode)) {
            // One that became a pipe or a device since it was collected
            // would block the open.
            FailureNote::NoteErrno(entry.path, !found ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL,
                                   Rc::kCannotReadFile);
            Throwex(Rc::kCannotReadFile);
        }
        entry.file = m_MakeFile(entry.path);
        // Read in whole chunks: no buffer of the device's own in between.
        if (!entry.file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            FailureNote::Note(entry.path, entry.file->errorString(), Rc::kCannotReadFile);
            entry.file.reset();
            Throwex(Rc::kCannotReadFile);
        }
        // Taken before the first byte is read: a rewrite from here on shows.
        entry.stamp = SourceStampOf(entry.file->handle());
    }
    CRetryFile& file = *entry.file;
    // Sized by what the file holds, so that a small file takes a small
    // buffer; one byte more shows whether it grew since.
    const qint64 remaining = qMax<qint64>(0, file.size() - file.pos());
    const qint64 want = remaining < m_ChunkSize ? remaining + 1 : m_ChunkSize;
    QByteArray input = Buffer(want);
    const qint64 n = file.read(input.data(), want);
    if (n < 0) {
        FailureNote::Note(entry.path, file.errorString(), Rc::kCannotReadFile);
        Throwex(Rc::kCannotReadFile);
    }
    input.resize(int(n));
    const bool last = n < want || file.atEnd();

    CPiecePtr piece = std::make_shared<CPiece>();
    piece->entry = index;
    piece->dictionary = entry.tail;
    piece->inputBytes = n;
    piece->charge = n;
    piece->last = last;
    if (last) {
        file.close();
        entry.file.reset();
        entry.tail.clear();
        entry.readDone = true;
        m_ReadOrder.pop_front();
    } else if (n >= kWindow) {
        entry.tail = input.right(kWindow);
    } else {
        entry.tail = (entry.tail + input).right(kWindow);
    }
    piece->input = std::move(input);
    m_InFlight += n;
    entry.pieces.push_back(piece);
    job.push_back(std::move(piece));
}

void CZipDeflatePipeline::Submit(CJob& job)
{
    if (job.empty())
        return;
    if (m_Threads.empty())
        StartThreads();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    job.clear();
    m_WorkReady.notify_one();
}

void CZipDeflatePipeline::StartThreads()
{
    m_Threads.reserve(size_t(m_ThreadCount));
    for (int i = 0; i < m_ThreadCount; ++i)
        m_Threads.emplace_back([this]() { RunThread(); });
}

void CZipDeflatePipeline::RunThread()
{
    z_stream stream = {};
    const bool ready =
        deflateInit2(&stream, m_Level, Z_DEFLATED, kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    // The stream of whole small files, made with the first of them.
    z_stream small = {};
    bool smallReady = false;
    bool smallTried = false;
    const auto streamFor = [&](const CPiece& piece, qint64 length) -> z_stream* {
        if (m_Level != Z_BEST_COMPRESSION || length > kSmallInput || !piece.last || !piece.dictionary.isEmpty())
            return &stream;
        if (!smallTried) {
            smallTried = true;
            smallReady = deflateInit2(&small, m_Level, Z_DEFLATED, kWindowBits, kSmallMemLevel,
                                      Z_DEFAULT_STRATEGY) == Z_OK;
        }
        return smallReady ? &small : &stream;
    };
    // A small file is read and deflated in these, which every file of the
    // thread reuses, so that a tree of many small files costs no allocation
    // per file.
    QByteArray input;
    QByteArray deflated;
    // Small files done and not yet handed over: their deflated bytes one
    // after the other in `gathered`, each file's place in `places`.
    std::vector<CPiecePtr> group;
    std::vector<std::pair<int, int>> places;
    QByteArray gathered;
    // Hands the group over: its bytes in one block of their exact size,
    // which lives until the last of them was used.
    const auto handOver = [&]() {
        if (group.empty())
            return;
        std::shared_ptr<QByteArray> block;
        if (!gathered.isEmpty())
            block = std::make_shared<QByteArray>(gathered.constData(), gathered.size());
        for (size_t i = 0; i < group.size(); ++i) {
            if (places[i].second < 0 || !block)
                continue;
            group[i]->output = QByteArray::fromRawData(block->constData() + places[i].first, places[i].second);
            group[i]->keep = block;
        }
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            for (const CPiecePtr& piece : group)
                piece->done = true;
        }
        m_PieceDone.notify_all();
        group.clear();
        places.clear();
        gathered.resize(0);
    };
    for (;;) {
        CJob job;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_WorkReady.wait(lock, [this]() { return m_Stop || !m_Jobs.empty(); });
            if (m_Stop)
                break;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        for (const CPiecePtr& piece : job) {
            bool ok = ready;
            if (piece->poolRead) {
                int place = -1;
                int used = -1;
                if (!ReadWhole(*piece, input)) {
                    piece->readFailed = true;
                } else {
                    // Whether the file is still the one listed, now that all
                    // of it was read.
                    piece->changed = SourceChangeOf(piece->path, piece->expected, piece->listedTime,
                                                    piece->inputBytes, piece->stamp, piece->changedError);
                    if (ok)
                        used = Deflate(streamFor(*piece, piece->inputBytes), *piece, input.constData(),
                                       piece->inputBytes, deflated);
                    ok = used >= 0;
                    if (ok) {
                        place = gathered.size();
                        gathered.append(deflated.constData(), used);
                    }
                }
                piece->failed = !ok;
                group.push_back(piece);
                places.emplace_back(place, ok ? used : -1);
                // Handed over a few dozen kilobytes at a time: the taker
                // waits for little, and the blocks stay small.
                if (gathered.size() >= kGroupBytes)
                    handOver();
                continue;
            }
            handOver();
            if (ok) {
                QByteArray output =
                    Buffer(qint64(deflateBound(&stream, uLong(piece->input.size()))) + kSyncSlack);
                const int used =
                    Deflate(&stream, *piece, piece->input.constData(), piece->input.size(), output);
                ok = used >= 0;
                if (ok) {
                    output.resize(used);
                    piece->output = std::move(output);
                }
            }
            QByteArray used = std::move(piece->input);
            piece->input = QByteArray();
            piece->dictionary = QByteArray();
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                KeepLocked(std::move(used));
                piece->failed = !ok;
                piece->done = true;
            }
            m_PieceDone.notify_all();
        }
        handOver();
    }
    if (ready)
        deflateEnd(&stream);
    if (smallReady)
        deflateEnd(&small);
}

int CZipDeflatePipeline::Deflate(void* opaque, CPiece& piece, const char* input, qint64 length, QByteArray& output)
{
    z_stream& stream = *static_cast<z_stream*>(opaque);
    if (deflateReset(&stream) != Z_OK)
        return -1;
    if (!piece.dictionary.isEmpty()
        && deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(piece.dictionary.constData()),
                                uInt(piece.dictionary.size()))
               != Z_OK)
        return -1;

    piece.crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(input), uInt(length)));
    // A sync flush adds an empty stored block to what the bound allows for.
    const qint64 bound = qint64(deflateBound(&stream, uLong(length))) + kSyncSlack;
    if (output.size() < bound)
        output.resize(int(bound));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    stream.avail_in = uInt(length);
    const int flush = piece.last ? Z_FINISH : Z_SYNC_FLUSH;
    int used = 0;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(output.data()) + used;
        stream.avail_out = uInt(output.size() - used);
        const int rc = deflate(&stream, flush);
        used = output.size() - int(stream.avail_out);
        if (rc == Z_STREAM_ERROR)
            return -1;
        if (piece.last ? rc == Z_STREAM_END : stream.avail_out != 0)
            break;
        if (stream.avail_out != 0 && rc == Z_BUF_ERROR)
            return -1;
        output.resize(output.size() + int(kDeflateSlack));
    }
    return used;
}

bool CZipDeflatePipeline::ReadWhole(CPiece& piece, QByteArray& input)
{
    // Never waits in the open: a source that became a pipe or a device since
    // it was collected is refused, not waited for.
    const int fd = ::open(QFile::encodeName(piece.path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    piece.stamp = SourceStampOf(st);
    // One byte more than expected shows whether the file grew. A read that
    // brings just what was expected takes no further read to find the end:
    // what the file grew by since shows in the check after reading.
    const qint64 want = piece.charge + 1;
    if (input.size() < want)
        input.resize(int(want));
    qint64 got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, input.data() + got, size_t(want - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += n;
        if (got == piece.charge)
            break;
    }
    ::close(fd);
    if (got == want)
        return false;
    piece.inputBytes = got;
    return true;
}

QByteArray CZipDeflatePipeline::Buffer(qint64 size)
{
    // Only whole chunks go round: a buffer of a chunk's size held by a small
    // piece would make the memory in flight far larger than the budget.
    QByteArray buffer;
    if (size >= m_ChunkSize) {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (!m_Spare.empty()) {
                buffer = std::move(m_Spare.back());
                m_Spare.pop_back();
            }
        }
        if (buffer.capacity() == 0)
            buffer.reserve(int(qMax(size, m_ChunkSize + kDeflateSlack)));
    }
    buffer.resize(int(size));
    return buffer;
}

void CZipDeflatePipeline::KeepLocked(QByteArray&& buffer)
{
    // Enough for every thread's input and output and a few chunks on their
    // way to libzip.
    const size_t limit = size_t(m_ThreadCount) * 2 + 8;
    if (buffer.capacity() >= m_ChunkSize && buffer.isDetached() && m_Spare.size() < limit) {
        // Its capacity was reserved: emptying it keeps the memory.
        buffer.resize(0);
        m_Spare.push_back(std::move(buffer));
    }
    buffer = QByteArray();
}

void CZipDeflatePipeline::Recycle(QByteArray&& data)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    KeepLocked(std::move(data));
}
