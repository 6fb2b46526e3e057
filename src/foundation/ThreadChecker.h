#pragma once
// CThreadChecker: the process-wide record of the GUI thread and of the
// background threads that are doing archive work right now.
//
// Contract: the first call of GetInstance() fixes the GUI thread (main calls
// it first thing). push_back, remove and IsRegistered may be called from any
// thread at once and never block for longer than a list operation;
// IsGUIThread takes no lock. Nothing here fails.
#include <QList>
#include <QMutex>

class CThreadChecker
{
public:
    static CThreadChecker& GetInstance();

    void push_back(unsigned long threadId);
    void remove(unsigned long threadId);
    bool IsGUIThread(unsigned long threadId) const;
    bool IsRegistered(unsigned long threadId) const;

    // The calling thread's identifier as the checker stores it.
    static unsigned long CurrentId();

private:
    CThreadChecker();
    CThreadChecker(const CThreadChecker&) = delete;
    CThreadChecker& operator=(const CThreadChecker&) = delete;

    const unsigned long m_guiThread;
    QList<unsigned long> m_registered;
    mutable QMutex m_mutex;
};
