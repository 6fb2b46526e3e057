#include "console/ConsoleIO.h"

#include <cerrno>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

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

void WriteBytes(const QByteArray& bytes)
{
    if (TestOut()) {
        TestOut()(bytes);
        return;
    }
    // The error reporter writes through stdio as well; one stream keeps the
    // order of everything printed.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

int ReadByte()
{
    unsigned char c = 0;
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n == 1)
            return c;
        if (n < 0 && errno == EINTR)
            continue;
        return -1;
    }
}
} // namespace

namespace ConsoleIO
{
void Write(const QString& text)
{
    WriteBytes(text.toUtf8());
}

void WriteLine(const QString& text)
{
    WriteBytes(text.toUtf8() + '\n');
}

bool ReadLine(QString& line)
{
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

int ReadCharSilent()
{
    if (TestIn())
        return TestIn()(true);

    termios saved;
    if (::tcgetattr(STDIN_FILENO, &saved) != 0)
        return ReadByte(); // not a terminal: nothing is echoed anyway
    termios raw = saved;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    const int c = ReadByte();
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return c;
}

void SetTestEnds(ByteSource in, ByteSink out)
{
    TestIn() = std::move(in);
    TestOut() = std::move(out);
}
} // namespace ConsoleIO
