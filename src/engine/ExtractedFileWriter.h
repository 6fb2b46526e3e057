#pragma once
// CExtractedFileWriter: finishes extracted files on a thread of its own.
//
// What follows the decoding of a file (writing the data it kept in memory,
// setting its modification time and stored permissions, closing it) is
// system work that the extracting thread need not wait for: it is handed
// here and done while that thread decodes the next items. On archives of
// many small files most of an extraction's time is that system work. A file
// comes either created already (the extraction created it to find out
// whether its name was free) or to be created here, exclusively: that is
// for a name in a folder the extraction itself made, which nothing else
// holds unless the extraction put it there.
//
// Contract:
// - Submit, Collect and Drain are called by the extraction, from one thread
//   at a time (a decoder thread of the plug-in may be the one). The writer
//   runs its own thread, started with the first file.
// - Submit takes the file's descriptor over (or creates the file, never
//   following or replacing what holds its name); it blocks only while too
//   many files or bytes wait. `threads` writer threads share the files by
//   folder: all files of a folder go to the same thread, so that no two of
//   them create names in one folder at once. A thread is woken for a batch
//   of files, not for each: a file may wait, unwritten, until more follow or
//   Wait or Drain is called.
// - Collect returns, without waiting, the outcomes of the files finished
//   since the last call; Wait waits until every submitted file is finished,
//   keeping the outcomes for the next Collect; Drain is both. Each file has one outcome: written (the whole data
//   is in the file), not created (with the system's error number; whatever
//   holds the name is left alone), or failed to be written with the
//   system's error number, in which case the writer has removed the file.
// - A failure to set the time or the permissions does not fail the file, as
//   for a file written in place: the data is what the extraction promises.
// - Never throws. The destructor drains, dropping the outcomes.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVector>

class CExtractedFileWriter
{
public:
    struct CFile
    {
        int fd = -1;              // open for writing, positioned where `data` goes; -1: create it
        QByteArray data;          // what is still to be written
        QString path;             // where the file lies (removed on failure)
        qint64 size = 0;          // the whole file's size once written
        qint64 modifiedMs = 0;    // 0: the time is left as it is
        int permissions = -1;     // -1: the mode is left as it is
        quint64 tag = 0;          // the caller's own, returned with the outcome
    };
    struct COutcome
    {
        QString path;
        qint64 size = 0;
        int systemError = 0;      // 0: written
        bool notCreated = false;  // the failure was the create
        quint64 tag = 0;
    };

    explicit CExtractedFileWriter(int threads = 1);
    ~CExtractedFileWriter();
    CExtractedFileWriter(const CExtractedFileWriter&) = delete;
    CExtractedFileWriter& operator=(const CExtractedFileWriter&) = delete;

    void Submit(CFile file);
    QVector<COutcome> Collect();
    void Wait();
    QVector<COutcome> Drain();
    // Files submitted and not yet collected.
    int Pending() const { return m_submitted - m_collected; }

private:
    struct CLane
    {
        std::deque<CFile> queue;
        qint64 queuedBytes = 0;
        std::condition_variable wake;   // its thread: a batch, a hurry or the end
    };

    void Run(CLane& lane);
    // True when the lane's thread is to take what waits in it.
    bool Due(const CLane& lane) const;
    // Waits on m_room (m_mutex held through `lock`) until `ready`, with every
    // lane's thread told to take what waits in it, batch or not.
    template <class Ready>
    void WaitHurried(std::unique_lock<std::mutex>& lock, Ready ready);
    static COutcome Finish(CFile& file);

    std::mutex m_mutex;
    std::condition_variable m_room;     // the extraction: room, or all done
    std::vector<std::unique_ptr<CLane>> m_lanes;
    QVector<COutcome> m_outcomes;
    // Files (and their bytes) submitted and not yet finished.
    int m_unfinished = 0;
    qint64 m_unfinishedBytes = 0;
    // While positive the threads take every waiting file, not only batches:
    // the extraction waits for them.
    int m_hurry = 0;
    bool m_stop = false;
    int m_threadCount;
    std::vector<std::thread> m_threads;
    // Counted by the extraction's side only.
    int m_submitted = 0;
    int m_collected = 0;
};

// Notes a finished file in the calling thread's extraction scope (if any):
// its bytes when it was written; when it failed, that it is not a written
// file after all (it was noted as one when it was handed over). True when it
// was written.
bool NoteFinishedFile(const CExtractedFileWriter::COutcome& outcome);

// Creates a new file for writing, exclusively: whatever holds the name (a
// link too, which is not followed) makes it fail with EEXIST. The
// descriptor, or -1 with errno set.
int CreateExtractedFile(const QString& path);
// Writes all of `size` bytes (again after an interruption). 0, or the
// system's error number of the failed write.
int WriteWhole(int fd, const char* data, qint64 size);
