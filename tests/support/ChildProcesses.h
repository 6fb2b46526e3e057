#pragma once
// Processes for tests of what depends on whether a process id is alive.
// Main thread; the children only pause or exit (safe after fork in a
// threaded program).
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcesses
{
// The id of a process that has ended and been reaped.
inline pid_t DeadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// A process that lives until the object goes away.
struct LiveProcess
{
    LiveProcess() : pid(fork())
    {
        if (pid == 0) {
            pause();
            _exit(0);
        }
    }
    ~LiveProcess()
    {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    const pid_t pid;
};
} // namespace ChildProcesses
