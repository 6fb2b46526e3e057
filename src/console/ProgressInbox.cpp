/*
 * Carries progress reports from the sending thread to the writer through a queue guarded by a
 * mutex. Put adds or merges a report and, for the first one waiting, posts a wake-up; DeliverSoon
 * then either delivers or arms a timer, and Deliver takes the whole queue and replays it. The
 * queue, m_posted and m_generation change under the mutex, while the clock and the timer belong to
 * the inbox's thread and need no lock.
 */
#include "console/ProgressInbox.h"

#include <QMutexLocker>
#include <QThread>

#include "console/ConsoleIO.h"
#include "console/ProgressConsoleWriter.h"
#include "operations/ProgressEmiter.h"

CProgressInbox::CProgressInbox(CProgressConsoleWriter& writer, QObject* parent)
    : QObject(parent)
    , m_writer(writer)
{
    // m_lastDelivery begins at -25, so even at 0 ms the first run sees 25 ms gone by and is not
    // held back.
    m_clock.start();
    m_later.setSingleShot(true);
    connect(&m_later, &QTimer::timeout, this, &CProgressInbox::Deliver);
}

CProgressInbox::~CProgressInbox()
{
    Disconnect();
}

bool CProgressInbox::Connect(IBaseProgressEmiter* emiter, bool coding)
{
    Disconnect();
    using E = IBaseProgressEmiter;
    // With the default connection type, a signal from a worker thread would become one queued
    // event per report, which is the cost the queue avoids.
    const auto direct = Qt::DirectConnection;
    m_connections << connect(emiter, &E::SetOverallProgressSig, this,
                             [this](verylong total) { Put(CReport(K_OVERALL, total)); }, direct)
                  << connect(emiter, &E::SetCurrentProgressDeltaSig, this,
                             [this](verylong delta) { Put(CReport(K_DELTA, delta)); }, direct)
                  << connect(emiter, &E::SetCurrentProgressSig, this,
                             [this](verylong done) { Put(CReport(K_DONE, done)); }, direct)
                  << connect(emiter, &E::FileProcessingSig, this,
                             [this](QString path, bool isFolder) {
                                 CReport report(K_FILE);
                                 report.path = std::move(path);
                                 report.isFolder = isFolder;
                                 Put(std::move(report));
                             },
                             direct);
    if (coding) {
        m_connections << connect(emiter, &E::SetOverallCodingProgressSig, this,
                                 [this](verylong total) { Put(CReport(K_CODING_OVERALL, total)); }, direct)
                      << connect(emiter, &E::SetCurrentCodingProgressDeltaSig, this,
                                 [this](verylong out, verylong in) { Put(CReport(K_CODING_DELTA, out, in)); }, direct)
                      << connect(emiter, &E::SetCurrentCodingProgressSig, this,
                                 [this](verylong out, verylong in) { Put(CReport(K_CODING_DONE, out, in)); }, direct);
    }
    // On a failure the connections that were made stay listed, and the next Disconnect cuts them.
    for (const QMetaObject::Connection& c : qAsConst(m_connections)) {
        if (!c)
            return false;
    }
    return true;
}

void CProgressInbox::Disconnect()
{
    // Cut before the queue is cleared, so that new signals do not refill it.
    for (const QMetaObject::Connection& c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_later.stop();
    QMutexLocker lock(&m_mutex);
    m_reports.clear();
    m_posted = false;
    // A wake-up already in the event queue cannot be recalled; it carries the old number and does
    // nothing when it arrives.
    ++m_generation;
}

void CProgressInbox::Flush()
{
    m_later.stop();
    Deliver();
}

void CProgressInbox::Put(CReport report)
{
    QMutexLocker lock(&m_mutex);
    if (!m_reports.isEmpty()) {
        CReport& last = m_reports.last();
        // Only the last report is merged into, which keeps the order between kinds: growth of 10
        // and 20, a file, then growth of 5 is queued as 30, the file, 5. Returning without a post
        // is right here, because a queue that is not empty already has its delivery coming.
        if (last.kind == report.kind && (report.kind == K_DELTA || report.kind == K_CODING_DELTA)) {
            last.first += report.first;
            last.second += report.second;
            return;
        }
        // These carry absolute values, so the newer pair replaces the older one instead of being
        // added.
        if (last.kind == report.kind && report.kind == K_CODING_DONE) {
            last.first = report.first;
            last.second = report.second;
            return;
        }
    }
    m_reports.append(std::move(report));
    if (m_posted)
        return;
    // Sent on the inbox's own thread with nothing waiting before it (an
    // emitter that hands its reports over to that thread itself): handed on
    // at once, without a second trip through the event queue.
    if (QThread::currentThread() == thread()) {
        // Deliver locks the same mutex, which is not recursive; keeping it here would deadlock.
        lock.unlock();
        Deliver();
        return;
    }
    m_posted = true;
    const quint64 generation = m_generation;
    lock.unlock();
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                DeliverSoon();
        },
        Qt::QueuedConnection);
}

void CProgressInbox::DeliverSoon()
{
    // If the last delivery was at 100 ms and it is now 110, the timer is set for the remaining 15
    // ms. m_posted stays true meanwhile, so further reports join the queue without waking this
    // thread.
    const qint64 since = m_clock.elapsed() - m_lastDelivery;
    if (since >= kQuietMs)
        Deliver();
    else if (!m_later.isActive())
        m_later.start(int(kQuietMs - since));
}

void CProgressInbox::Deliver()
{
    // The queue is swapped out so that the writer works without the lock and senders are not held
    // up by printing. m_posted is cleared under the same lock; otherwise a report put in between
    // could wait with no delivery posted.
    QVector<CReport> reports;
    {
        QMutexLocker lock(&m_mutex);
        reports.swap(m_reports);
        m_posted = false;
    }
    if (reports.isEmpty())
        return;
    // Taken before the writer's work, so the quiet time counts from the start of a delivery. An
    // empty flush does not move it.
    m_lastDelivery = m_clock.elapsed();
    // A separate pass, since the paths must all be known before the first file is handled below.
    // Reports marked as folders are left out because the writer does not probe the disk for them.
    for (const CReport& r : qAsConst(reports)) {
        if (r.kind == K_FILE && !r.isFolder)
            m_writer.ExpectFile(r.path);
    }
    for (const CReport& r : qAsConst(reports)) {
        switch (r.kind) {
        case K_OVERALL:
            m_writer.OnSetOverallProgress(r.first);
            break;
        case K_DELTA:
            m_writer.OnSetCurrentProgressDelta(r.first);
            break;
        case K_DONE:
            m_writer.OnSetCurrentProgress(r.first);
            break;
        case K_FILE:
            m_writer.OnCurrentFileChanged(r.path, r.isFolder);
            break;
        case K_CODING_OVERALL:
            m_writer.OnSetOverallCodingProgress(r.first);
            break;
        case K_CODING_DELTA:
            m_writer.OnSetCurrentCodingProgressDelta(r.first, r.second);
            break;
        case K_CODING_DONE:
            m_writer.OnSetCurrentCodingProgress(r.first, r.second);
            break;
        }
    }
    m_writer.EndOfRun();
    // The lines the run printed go out together.
    ConsoleIO::Flush();
}
