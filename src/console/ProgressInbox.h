#pragma once
// CProgressInbox: gathers the progress reports of a running operation's
// emitter, from whichever thread sends them, and hands them to the console's
// writer on the main thread in the order they were sent, a whole run of
// them at a time and runs no closer together than kQuietMs: a tree of many
// small files then costs the main thread a few wake-ups a second rather
// than one per report. Nothing is dropped: every file report reaches the
// writer (the console prints each file); adjacent growth reports are added
// up and adjacent coding states keep the latest, which is all the writer
// keeps of them. The writer is told the paths of a run's file reports
// before them and the run's end after them, so that it can look at the
// disk once for the whole run.
//
// Contract: created and used on the main thread; Connect() ties an emitter's
// progress signals to it directly (they then arrive on the sending thread,
// taking a lock), questions are not its concern. A report sent on the
// inbox's own thread while nothing waits is handed on at once. Deliveries
// run on the inbox's thread from its event loop; whoever acts on the
// worker's questions or its end calls Flush() first, so that the reports
// sent before them reach the writer before them. Disconnect() (and the
// destructor) drops what was not delivered yet.
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include "foundation/Throwex.h"

class CProgressConsoleWriter;
class IBaseProgressEmiter;

class CProgressInbox : public QObject
{
    Q_OBJECT
public:
    explicit CProgressInbox(CProgressConsoleWriter& writer, QObject* parent = nullptr);
    ~CProgressInbox() override;

    // Takes the emitter's progress signals (see the contract); true when
    // every connection was made. `coding`: the coding progress too.
    bool Connect(IBaseProgressEmiter* emiter, bool coding);
    // Forgets the emitter and what it sent but was not delivered.
    void Disconnect();
    // Hands what waits to the writer now.
    void Flush();

    // The least time between two deliveries of a run of reports.
    static constexpr int kQuietMs = 25;

private:
    enum EnKind
    {
        K_OVERALL,
        K_DELTA,
        K_DONE,
        K_FILE,
        K_CODING_OVERALL,
        K_CODING_DELTA,
        K_CODING_DONE
    };
    struct CReport
    {
        CReport() = default;
        CReport(EnKind k, qint64 a = 0, qint64 b = 0)
            : kind(k)
            , first(a)
            , second(b)
        {
        }
        EnKind kind = K_OVERALL;
        qint64 first = 0;
        qint64 second = 0;
        QString path;
        bool isFolder = false;
    };

    // Any thread: queues the report; the first of a run posts the delivery.
    void Put(CReport report);
    // The inbox's thread: delivers the run now, or once kQuietMs have gone
    // by since the last delivery.
    void DeliverSoon();
    // The inbox's thread: hands the queued reports to the writer.
    void Deliver();

    CProgressConsoleWriter& m_writer;
    QVector<QMetaObject::Connection> m_connections;
    QMutex m_mutex;
    QVector<CReport> m_reports;
    bool m_posted = false;    // a delivery of the reports waiting is on its way
    quint64 m_generation = 0; // bumped by Disconnect: a delivery of older reports finds none
    // The inbox's thread only.
    QElapsedTimer m_clock;
    qint64 m_lastDelivery = -kQuietMs;
    QTimer m_later;
};
