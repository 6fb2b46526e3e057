#include "app/TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace
{
// The socket pair: the handler writes to [0], the notifier reads [1].
int g_pair[2] = {-1, -1};
std::atomic<int> g_received{0};
const int kSignals[] = {SIGTERM, SIGHUP};

extern "C" void OnTerminationSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // Nothing to do when the pair is full: a signal is already on its way.
    (void)!::write(g_pair[0], &byte, 1);
    errno = saved;
}
} // namespace

CTerminationSignals::CTerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0)
        return;
    ::fcntl(g_pair[0], F_SETFL, ::fcntl(g_pair[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_pair[1], F_SETFL, ::fcntl(g_pair[1], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnSignal);

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

CTerminationSignals::~CTerminationSignals()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

int CTerminationSignals::Received()
{
    return g_received.load();
}

int CTerminationSignals::WakeFd()
{
    return g_pair[1];
}

bool CTerminationSignals::TakePending()
{
    char byte = 0;
    while (g_pair[1] >= 0 && ::read(g_pair[1], &byte, 1) == 1) {
        int none = 0;
        g_received.compare_exchange_strong(none, int(byte));
    }
    return g_received.load() != 0;
}

void CTerminationSignals::OnSignal()
{
    TakePending();
    // Every event loop that runs ends (modal dialogs too), so the stack
    // unwinds to the end of the program.
    QCoreApplication::exit(128 + g_received.load());
}
