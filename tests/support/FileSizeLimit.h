#pragma once
// CFileSizeLimit: while it lives, no file of this process grows beyond
// `bytes` (the file-size limit, with its signal ignored): a write past the
// limit fails with EFBIG, the way a write onto a full disk fails with
// ENOSPC. It stands in for a small disk in the tests of writers that must
// handle a failed write as it happens: files below the limit are written
// whole, a larger one fails at the limit.
//
// Contract: one at a time, on a test's main thread; it applies to every
// thread of the process (the worker that writes included) and is lifted,
// with the signal's old handling, when it goes.
#include <csignal>

#include <sys/resource.h>

class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    // False when the limit could not be set (the test cannot run).
    bool IsSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};
