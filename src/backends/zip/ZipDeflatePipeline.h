#pragma once
// CZipDeflatePipeline: deflates the files of new ZIP entries on a small pool
// of threads ahead of libzip writing them, so that the archive is written at
// the speed of several cores while libzip only copies finished data.
//
// A file that was smaller than a chunk when it was collected is read whole
// by a pool thread, plainly and without a question, and checked against its
// listing right after (the taker reports what that check found); if that
// read fails, or
// the file has grown past what was expected, the thread taking the results
// (the writer's worker, inside libzip's commit) reads it again through a
// retrying file. Bigger files are read only by that thread. So every retry
// question of the retrying files is asked from that thread. A file is cut into chunks that are deflated independently but form
// one raw deflate stream: each chunk after the first is primed with the last
// 32 KiB before it as dictionary and ends in a sync flush, the last one ends
// the stream. Small files travel several to one pool job. The CRC-32 of a
// file is combined from the CRC-32 of its chunks.
//
// Small files are handed to the pool as they are added, a job's worth at a
// time; the rest is read when the first entry is taken.
//
// Reading runs ahead of the taking thread by at most a budget of bytes read
// and not yet taken (the entry being taken always gets its next chunk, so
// the pipeline cannot stall); deflated data is never larger than its input
// by more than a few bytes per chunk, so the memory in flight stays below
// about twice the budget.
//
// Contract:
// - AddFile, Take, Drop, Crc and Size are called by one thread, the one
//   that drives the writer; Take blocks until the chunk is deflated, calling
//   the poll function (which may throw a result code: pause and cancel)
//   at least every 100 ms while it waits.
// - Take throws a result code (long long): -11 when a file cannot be opened
//   or read (the file being taken or one read ahead) or is gone, -1 when a
//   file changed while it was read (both noted with the file, FailureNote.h),
//   the retrying file's
//   own code after a declined retry, -1 when deflate fails, or what the poll
//   function throws. Nothing else is thrown.
// - The pool threads start with the first chunk and are stopped and joined
//   by the destructor; no thread outlives the pipeline.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QSharedPointer>
#include <QString>

#include "foundation/RetryFile.h"
#include "foundation/SourceChange.h"

class CZipDeflatePipeline
{
public:
    // Opens nothing: returns the (closed) file that reads `path`.
    using FileMaker = std::function<QSharedPointer<CRetryFile>(const QString& path)>;

    struct CChunk
    {
        // The deflated bytes. Those of a small file lie in a block shared
        // with the other files of its pool job, which `keep` holds: `data`
        // is valid (and to be copied from) while the chunk keeps it.
        QByteArray data;
        std::shared_ptr<const void> keep;
        qint64 inputBytes = 0;   // file bytes they stand for
        bool last = false;       // the chunk that ends the entry's stream
    };

    static constexpr qint64 kDefaultChunk = qint64(1) << 20;
    static constexpr qint64 kDefaultBudget = qint64(128) << 20;

    // `threads` <= 0: one per core the process may run on (UsableCores).
    explicit CZipDeflatePipeline(int level, int threads = 0, qint64 budget = kDefaultBudget,
                                 qint64 chunk = kDefaultChunk);
    ~CZipDeflatePipeline();

    // Files are read through the file factory unless another maker is set.
    void SetFileMaker(FileMaker maker) { m_MakeFile = std::move(maker); }
    // Called while Take waits; may throw a result code.
    void SetPoll(std::function<void()> poll) { m_Poll = std::move(poll); }

    // Queues a file whose size was `expectedSize` (-1: unknown) and time
    // `listedTime` when it was listed; files are read ahead in the order
    // they were added. Returns the entry number for Take. A file of known
    // size that no longer matches its listing once read, or that was
    // rewritten after its read began, fails Take with -1
    // (CheckSourceUnchanged, foundation/SourceChange.h).
    int AddFile(const QString& path, qint64 expectedSize = -1, const QDateTime& listedTime = QDateTime());
    // The entry's next deflated chunk, in order: true with `chunk` filled;
    // false once its last chunk was taken. See the contract for throws.
    bool Take(int entry, CChunk& chunk);
    // Hands back the data of a chunk once it was used, for reuse. Any thread.
    void Recycle(QByteArray&& data);
    // Forgets an entry that will not be taken (any more).
    void Drop(int entry);
    // CRC-32 and length of the entry's data taken so far (the whole file
    // once the last chunk was taken).
    quint32 Crc(int entry) const;
    qint64 Size(int entry) const;

    int ThreadCount() const { return m_ThreadCount; }

private:
    struct CPiece
    {
        int entry = 0;
        QByteArray input;
        QByteArray dictionary;
        qint64 inputBytes = 0;
        qint64 charge = 0;   // what it counts against the budget
        bool last = false;
        // Read by the pool thread: the whole file at `path`, expected to
        // hold `charge` bytes.
        QString path;
        bool poolRead = false;
        bool readFailed = false;   // the taker reads the file again
        CSourceStamp stamp;        // of the file the pool thread read
        // The pool thread's check after its read (SourceChangeOf) of a file
        // listed with this size and time; the taker notes what it found.
        qint64 expected = -1;
        QDateTime listedTime;
        int changed = 0;
        int changedError = 0;
        // Filled by a pool thread; read by the taker once `done` is set
        // under the mutex. A small file's output lies in its job's block.
        QByteArray output;
        std::shared_ptr<const void> keep;
        quint32 crc = 0;
        bool done = false;
        bool failed = false;
    };
    using CPiecePtr = std::shared_ptr<CPiece>;
    using CJob = std::vector<CPiecePtr>;

    struct CEntry
    {
        QString path;
        qint64 expected = -1;
        QDateTime listedTime;
        bool byPool = false;   // small: one piece that a pool thread reads
        QSharedPointer<CRetryFile> file;
        CSourceStamp stamp;   // of the file the taker reads, taken at its open
        QByteArray tail;   // the last 32 KiB read, dictionary of the next chunk
        // Read and not yet taken: pieces[taken] onwards.
        std::vector<CPiecePtr> pieces;
        size_t taken = 0;
        quint32 crc = 0;
        qint64 size = 0;
        bool readDone = false;
        bool dropped = false;

        bool HasPieces() const { return taken < pieces.size(); }
    };

    CZipDeflatePipeline(const CZipDeflatePipeline&) = delete;
    CZipDeflatePipeline& operator=(const CZipDeflatePipeline&) = delete;

    // Reads ahead while the budget allows (and the requested entry's next
    // chunk in any case), handing the chunks to the pool; `poolOnly` stops
    // at the first file that this thread would read itself.
    void Pump(int requested, bool poolOnly = false);
    // Reads the next chunk of the entry at the front of the read order.
    void ReadPiece(int index, CJob& job);
    void Submit(CJob& job);
    void StartThreads();
    void RunThread();
    // Deflates `length` bytes at `input` into `output` (grown as needed);
    // the piece's CRC-32 is set. The size used, or -1 when deflate fails.
    int Deflate(void* stream, CPiece& piece, const char* input, qint64 length, QByteArray& output);
    // The pool thread's read of a small file into `input`; false to leave
    // it to the taker.
    bool ReadWhole(CPiece& piece, QByteArray& input);
    // A buffer of `size` bytes; big ones come from the spare buffers when
    // there are any, so that the same memory goes round instead of fresh
    // pages for every chunk. Any thread.
    QByteArray Buffer(qint64 size);
    // Keeps a big buffer for Buffer (m_Mutex held).
    void KeepLocked(QByteArray&& buffer);

    const int m_Level;
    const qint64 m_Budget;
    const qint64 m_ChunkSize;
    int m_ThreadCount = 1;
    FileMaker m_MakeFile;
    std::function<void()> m_Poll;

    // Taker's side (a deque: entries never move).
    std::deque<CEntry> m_Entries;
    std::deque<int> m_ReadOrder;   // entries not read completely
    qint64 m_InFlight = 0;         // bytes read and not taken
    // Small files added since the last pump.
    qint64 m_AheadBytes = 0;
    size_t m_AheadFiles = 0;

    // Shared with the pool.
    std::mutex m_Mutex;
    std::condition_variable m_WorkReady;
    std::condition_variable m_PieceDone;
    std::deque<CJob> m_Jobs;
    std::vector<QByteArray> m_Spare;
    bool m_Stop = false;
    std::vector<std::thread> m_Threads;
};
