#pragma once
// Interrupts of the console archiver: Ctrl-C (SIGINT), SIGTERM, a closed
// terminal (SIGHUP), the quit key (SIGQUIT) and an output whose reader has gone
// (SIGPIPE) cancel what zq is doing instead of ending the process on the
// spot, so that the
// operation's own clean-up runs (temporary archives and volumes removed, a
// partly written file deleted, an old archive left as it was) and zq ends
// with the cancel status.
//
// The handler only counts the signal and writes one byte to a pipe (both
// async-signal-safe). The main thread learns of it in one of three ways:
// CInterruptNotifier emits InterruptSig from the event loop; a terminal
// prompt waiting for input wakes up through WakeFd() and ends with its cancel
// answer; the command code polls Requested() between steps. Count() tells
// whether the user asked more than once (the command then waits only
// briefly for the clean-up).
//
// Contract: Install is called once on the main thread before any other
// thread is started; the handlers are installed with SA_RESTART, so a signal
// landing on a worker thread interrupts none of its file operations.
// Requested() and WakeFd() may be read from any thread. Nothing throws.
#include <QObject>

class QSocketNotifier;

namespace Interrupt
{
// Installs the handlers of the cancelling signals and the wake-up pipe.
// False when the pipe cannot be made (the signals then keep their default
// action).
bool Install();
// True once a cancelling signal has come.
bool Requested();
// How many have come (SIGPIPE counts once however often it comes).
int Count();
// The output's reader has gone although SIGPIPE did not say so (it was
// ignored when zq started): a cancel like SIGPIPE's.
void NoteOutputGone();
// Readable once a signal has come; -1 before Install.
int WakeFd();
// Whether the handlers are installed (a prompt then need not handle the
// signals itself).
bool Installed();
} // namespace Interrupt

// Turns the wake-up pipe into a signal of the main thread's event loop.
// Emits InterruptSig once per burst of signals; lives on the main thread.
class CInterruptNotifier : public QObject
{
    Q_OBJECT
public:
    explicit CInterruptNotifier(QObject* parent = nullptr);

signals:
    void InterruptSig();

private:
    void OnReadable();

    QSocketNotifier* m_notifier = nullptr;
};
