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
#include <QtGlobal>

class CThreadChecker
{
public:
    static CThreadChecker& GetInstance();

    void push_back(unsigned long threadId);
    void remove(unsigned long threadId);
    bool IsGUIThread(unsigned long threadId) const;
    bool IsRegistered(unsigned long threadId) const;

    // The same with the value of QThread::currentThreadId() as it comes.
    void push_back(Qt::HANDLE threadId) { push_back(ToId(threadId)); }
    void remove(Qt::HANDLE threadId) { remove(ToId(threadId)); }
    bool IsGUIThread(Qt::HANDLE threadId) const { return IsGUIThread(ToId(threadId)); }
    bool IsRegistered(Qt::HANDLE threadId) const { return IsRegistered(ToId(threadId)); }

    // The calling thread's identifier as the checker stores it.
    static unsigned long CurrentId();

private:
    static unsigned long ToId(Qt::HANDLE threadId) { return reinterpret_cast<unsigned long>(threadId); }

    CThreadChecker();
    CThreadChecker(const CThreadChecker&) = delete;
    CThreadChecker& operator=(const CThreadChecker&) = delete;

    const unsigned long m_guiThread;
    QList<unsigned long> m_registered;
    mutable QMutex m_mutex;
};
