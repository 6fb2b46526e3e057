#include "foundation/ListFileReader.h"

#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
bool CancelRequested(const SListFileCancel& cancel)
{
    return cancel.requested && cancel.requested();
}

// Waits until `fd` can be read (or has ended) or the cancel hook says to
// stop: true for the former.
bool WaitReadable(int fd, const SListFileCancel& cancel, int& error)
{
    for (;;) {
        if (CancelRequested(cancel))
            return false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {cancel.wakeFd, POLLIN, 0}};
        const nfds_t count = cancel.wakeFd >= 0 ? 2 : 1;
        const int ready = ::poll(fds, count, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return true; // the read that follows reports it
        }
        if (fds[0].revents != 0)
            return true;
        // Only the wake-up descriptor: the loop's head asks the hook.
    }
}
} // namespace

SListFileRead ReadListFile(const QByteArray& path, const SListFileCancel& cancel)
{
    SListFileRead result;
    // Without waiting for a writer: the wait is the poll's, which the
    // cancel hook ends.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    char buffer[65536];
    for (;;) {
        int error = 0;
        if (!WaitReadable(fd, cancel, error)) {
            result.outcome = SListFileRead::Cancelled;
            break;
        }
        if (error != 0) {
            result.error = error;
            break;
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            result.content.append(buffer, int(got));
            continue;
        }
        if (got == 0) {
            result.outcome = SListFileRead::Read;
            break;
        }
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
            continue;
        result.error = errno;
        break;
    }
    ::close(fd);
    if (result.outcome != SListFileRead::Read)
        result.content.clear();
    return result;
}

QStringList ListFileLines(const QByteArray& content)
{
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The piece after the last line feed is a line only when it holds text.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}
