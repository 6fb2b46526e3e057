#include "console/ListFileReader.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "console/InterruptCancel.h"

namespace
{
// Waits until `fd` can be read (or has ended) or a cancelling signal comes:
// true for the former.
bool WaitReadable(int fd, int& error)
{
    for (;;) {
        if (Interrupt::Requested())
            return false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {Interrupt::WakeFd(), POLLIN, 0}};
        const nfds_t count = Interrupt::WakeFd() >= 0 ? 2 : 1;
        const int ready = ::poll(fds, count, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return true; // the read that follows reports it
        }
        if (fds[0].revents != 0)
            return true;
        // Only the wake-up pipe: the loop's head sees the signal.
    }
}
} // namespace

SListFileRead ReadListFile(const QByteArray& path)
{
    SListFileRead result;
    // Without waiting for a writer: the wait is the poll's, which signals end.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    char buffer[65536];
    for (;;) {
        int error = 0;
        if (!WaitReadable(fd, error)) {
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
