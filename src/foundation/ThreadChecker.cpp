/*
 * Keeps a mutex-guarded list of registered thread ids beside the GUI thread's id, which is taken
 * once when the singleton is built and is const, so comparing with it needs no lock.
 */
#include "foundation/ThreadChecker.h"

#include <QMutexLocker>
#include <QThread>

CThreadChecker& CThreadChecker::GetInstance()
{
    static CThreadChecker tchk;
    return tchk;
}

unsigned long CThreadChecker::CurrentId()
{
    return ToId(QThread::currentThreadId());
}

CThreadChecker::CThreadChecker() : m_guiThread(CurrentId()) {}

void CThreadChecker::push_back(unsigned long threadId)
{
    QMutexLocker lock(&m_mutex);
    m_registered.append(threadId);
}

void CThreadChecker::remove(unsigned long threadId)
{
    QMutexLocker lock(&m_mutex);
    // Drops every entry of the id, so one remove undoes any number of push_back calls.
    m_registered.removeAll(threadId);
}

bool CThreadChecker::IsGUIThread(unsigned long threadId) const
{
    return threadId == m_guiThread;
}

bool CThreadChecker::IsRegistered(unsigned long threadId) const
{
    QMutexLocker lock(&m_mutex);
    return m_registered.contains(threadId);
}
