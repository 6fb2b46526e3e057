#pragma once
// CTerminationSignals: turns SIGTERM (as at logout) and SIGHUP into a clean
// end of the event loop, so that the program removes its temporary folders
// (decrypted previews, unpacked copies) as at a normal exit. The signal
// handler only writes the signal's number to a socket pair (all it does is
// async-signal-safe); a notifier on the GUI thread reads it, records it and
// quits every running event loop (QCoreApplication::exit).
//
// Contract: GUI thread only; one object, made after the application object
// and alive while the event loops run. Its destructor gives both signals
// their default action back. Received() is the signal that ended the run,
// 0 while none did; once set, callers start no further event loop.
#include <QObject>

class QSocketNotifier;

class CTerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    ~CTerminationSignals() override;

    // Whether the handlers are in place (the socket pair could be made).
    bool Installed() const { return m_notifier != nullptr; }
    static int Received();

    // For a wait outside the event loop (a list file from a FIFO whose
    // writer never comes): a descriptor that becomes readable when a signal
    // has come (-1 while no object is installed), and TakePending(), which
    // records a signal that has come as the notifier would, without ending
    // any event loop (none runs): true once a signal has ended the run.
    static int WakeFd();
    static bool TakePending();

private:
    void OnSignal();

    QSocketNotifier* m_notifier = nullptr;
};
