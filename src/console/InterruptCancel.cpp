#include "console/InterruptCancel.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace
{
std::atomic<int> g_signals{0};
std::atomic<bool> g_outputGone{false};
int g_pipe[2] = {-1, -1};
// Ctrl-C, SIGTERM, the end of the terminal session (SIGHUP), the quit key
// (SIGQUIT) and a reader of the output that went away (SIGPIPE): each would
// otherwise end zq on the spot and leave a file cut short under its own name.
const int kCancellingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void Wake()
{
    const char byte = 1;
    // A full pipe already wakes its reader: a failed write loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

extern "C" void OnCancellingSignal(int signal)
{
    const int savedErrno = errno;
    // Every later write to the gone output raises SIGPIPE again: it counts
    // once, so that it never reads as the user asking twice.
    if (signal != SIGPIPE)
        g_signals.fetch_add(1);
    else if (g_outputGone.exchange(true))
        return;
    Wake();
    errno = savedErrno;
}

bool MakePipe()
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    return true;
}
} // namespace

namespace Interrupt
{
bool Install()
{
    if (Installed())
        return true;
    if (!MakePipe())
        return false;
    struct sigaction action = {};
    action.sa_handler = OnCancellingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kCancellingSignals) {
        struct sigaction previous = {};
        ::sigaction(signal, nullptr, &previous);
        // A signal the caller chose to ignore (nohup, a background job)
        // stays ignored.
        if (previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    return true;
}

bool Requested()
{
    return Count() > 0;
}

int Count()
{
    return g_signals.load() + (g_outputGone.load() ? 1 : 0);
}

void NoteOutputGone()
{
    if (!g_outputGone.exchange(true) && Installed())
        Wake();
}

int WakeFd()
{
    return g_pipe[0];
}

bool Installed()
{
    return g_pipe[0] >= 0;
}
} // namespace Interrupt

CInterruptNotifier::CInterruptNotifier(QObject* parent)
    : QObject(parent)
{
    if (Interrupt::WakeFd() < 0)
        return;
    m_notifier = new QSocketNotifier(Interrupt::WakeFd(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CInterruptNotifier::OnReadable);
}

void CInterruptNotifier::OnReadable()
{
    char buffer[64];
    while (::read(Interrupt::WakeFd(), buffer, sizeof buffer) > 0) {
    }
    if (Interrupt::Requested())
        emit InterruptSig();
}
