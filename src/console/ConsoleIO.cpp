#include "console/ConsoleIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/InterruptCancel.h"

namespace
{
ConsoleIO::ByteSource& TestIn()
{
    static ConsoleIO::ByteSource in;
    return in;
}

ConsoleIO::ByteSink& TestOut()
{
    static ConsoleIO::ByteSink out;
    return out;
}

bool g_outputLost = false;

// Nobody reads the output any more (its pipe was closed): whoever ran zq
// has gone, and the run ends as a cancel rather than work on unseen. Any
// other failure (a full disk or device, an output that was closed) loses
// what the user was to read while the work itself goes on: the run cannot
// end as a success then.
void NoteWriteFailure()
{
    if (!std::ferror(stdout))
        return;
    if (errno == EPIPE)
        Interrupt::NoteOutputGone();
    else
        g_outputLost = true;
    std::clearerr(stdout);
}

void WriteBytes(const QByteArray& bytes, bool flush = true)
{
    if (TestOut()) {
        TestOut()(bytes);
        return;
    }
    // The error reporter writes through stdio as well; one stream keeps the
    // order of everything printed.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if (flush)
        std::fflush(stdout);
    NoteWriteFailure();
}

// The terminal settings to put back should the process be stopped by a
// signal while echo is off (Ctrl-C at the password prompt).
termios g_savedTerminal;
bool g_silentActive = false;
const int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previousHandlers[std::size(kRestoringSignals)];

extern "C" void RestoreTerminalAndDie(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One byte of standard input; -1 at its end, and also once an interrupt
// has come: no answer is waited for then, and the prompt ends with its
// cancel answer.
int ReadByte()
{
    unsigned char c = 0;
    for (;;) {
        if (Interrupt::Requested())
            return -1;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {Interrupt::WakeFd(), POLLIN, 0}};
        const int ready = ::poll(fds, Interrupt::WakeFd() >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -1;
        if (fds[0].revents == 0)
            continue; // woken by an interrupt: checked above
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n == 1)
            return c;
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return -1;
    }
}
} // namespace

namespace ConsoleIO
{
void HoldStandardStreams()
{
    // Opened read-only, the stand-in gives a closed input its end and keeps
    // an output failing as a closed one does, while holding the number.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

bool OutputLost()
{
    return g_outputLost;
}

void Write(const QString& text)
{
    WriteBytes(text.toUtf8());
}

void WriteLine(const QString& text)
{
    WriteBytes(text.toUtf8() + '\n');
}

void WriteLineUnflushed(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes += '\n';
    WriteBytes(bytes, false);
}

void Flush()
{
    if (TestOut())
        return;
    std::fflush(stdout);
    NoteWriteFailure();
}

bool ReadLine(QString& line)
{
    // Whatever was printed before the question must be on screen first.
    Flush();
    line.clear();
    QByteArray bytes;
    bool gotAny = false;
    for (;;) {
        const int c = TestIn() ? TestIn()(false) : ReadByte();
        if (c < 0)
            break;
        gotAny = true;
        if (c == '\n')
            break;
        bytes.append(char(c));
    }
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromUtf8(bytes);
    return gotAny;
}

bool InputIsTerminal()
{
    return TestIn() || ::isatty(STDIN_FILENO) == 1;
}

CSilentTerminal::CSilentTerminal()
{
    if (TestIn() || g_silentActive)
        return;
    termios saved;
    if (::tcgetattr(STDIN_FILENO, &saved) != 0)
        return; // not a terminal: nothing is echoed anyway
    g_savedTerminal = saved;
    struct sigaction restoring = {};
    restoring.sa_handler = RestoreTerminalAndDie;
    sigemptyset(&restoring.sa_mask);
    for (size_t i = 0; i < std::size(kRestoringSignals); ++i) {
        // A signal with a handler of its own (the interrupts that cancel)
        // keeps it: the entry then ends through that handler, and this
        // object's destructor puts the settings back.
        ::sigaction(kRestoringSignals[i], nullptr, &g_previousHandlers[i]);
        if (g_previousHandlers[i].sa_handler == SIG_DFL)
            ::sigaction(kRestoringSignals[i], &restoring, nullptr);
    }

    termios raw = saved;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    g_silentActive = m_active = true;
}

CSilentTerminal::~CSilentTerminal()
{
    if (!m_active)
        return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
    for (size_t i = 0; i < std::size(kRestoringSignals); ++i)
        ::sigaction(kRestoringSignals[i], &g_previousHandlers[i], nullptr);
    g_silentActive = false;
}

int ReadCharSilent()
{
    if (TestIn())
        return TestIn()(true);
    Flush();
    const int c = ReadByte();
    // Without line mode the terminal hands over its end-of-input key as a
    // byte: it still ends the input.
    if (g_silentActive && c >= 0 && c == g_savedTerminal.c_cc[VEOF])
        return -1;
    return c;
}

QString Printable(const QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    // A byte of a file name that is not UTF-8 (FileNameBytes) is shown as
    // its code, as a control character is.
    const auto isRawByte = [begin](const QChar* p) {
        return p->unicode() >= 0xDC80 && p->unicode() <= 0xDCFF && (p == begin || !p[-1].isHighSurrogate());
    };
    // C0 and C1 controls and DEL move the cursor, end lines or start
    // terminal commands (U+009B is a CSI of its own); the bidi embeddings,
    // overrides and isolates reorder what follows them, so that a name could
    // show another extension or pose as other text on its line.
    const auto isBidiControl = [](ushort u) {
        return (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
    };
    const auto isControl = [&isRawByte, &isBidiControl](const QChar& c) {
        const ushort u = c.unicode();
        return u < 0x20 || (u >= 0x7f && u <= 0x9f) || isBidiControl(u) || isRawByte(&c);
    };
    // Most names hold none: they are handed back without a copy.
    const QChar* first = std::find_if(begin, end, isControl);
    if (first == end)
        return text;
    QString shown(begin, int(first - begin));
    shown.reserve(text.size() + 8);
    for (const QChar* p = first; p != end; ++p) {
        const QChar c = *p;
        const ushort u = c.unicode();
        if (isRawByte(p)) {
            shown += QStringLiteral("\\x%1").arg(u - 0xDC00, 2, 16, QLatin1Char('0'));
            continue;
        }
        if (!isControl(*p)) {
            shown += c;
            continue;
        }
        if (u > 0xff) {
            shown += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            continue;
        }
        switch (u) {
        case '\a': shown += QLatin1String("\\a"); break;
        case '\b': shown += QLatin1String("\\b"); break;
        case '\t': shown += QLatin1String("\\t"); break;
        case '\n': shown += QLatin1String("\\n"); break;
        case '\v': shown += QLatin1String("\\v"); break;
        case '\f': shown += QLatin1String("\\f"); break;
        case '\r': shown += QLatin1String("\\r"); break;
        default:
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

void SetTestEnds(ByteSource in, ByteSink out)
{
    TestIn() = std::move(in);
    TestOut() = std::move(out);
}
} // namespace ConsoleIO
