/*
 * Runs a thread whose event loop owns a CHttpSender, and passes addresses to it through the
 * startSendRequest signal. Callers get the single manager from instance(), which waits on
 * s_threadReady until run() has made the connection and set m_ready.
 */
#ifndef ZQ_CONSOLE
#include "web/HttpSenderManager.h"

#include <QMutexLocker>
#include <QUrl>

#include "foundation/ZqArcSettings.h"
#include "web/HttpSender.h"

CHttpSenderManager* CHttpSenderManager::s_manager = nullptr;
QMutex CHttpSenderManager::s_threadMutex;
QWaitCondition CHttpSenderManager::s_threadReady;
CHttpSenderManager::RequestHook CHttpSenderManager::s_requestHook;

CHttpSenderManager::CHttpSenderManager() = default;

CHttpSenderManager* CHttpSenderManager::instance()
{
    QMutexLocker lock(&s_threadMutex);
    if (!s_manager)
    {
        s_manager = new CHttpSenderManager;
        s_manager->start(QThread::InheritPriority);
    }
    // Every first caller, the creator and those that came meanwhile, waits
    // until the thread takes requests.
    while (!s_manager->m_ready)
        s_threadReady.wait(&s_threadMutex);
    return s_manager;
}

void CHttpSenderManager::run()
{
    CHttpSender sender;
    // The sender is created inside run() and so belongs to this thread; the queued connection
    // moves each call over to it. Connecting before m_ready is set means no address is lost, and
    // one that arrives before exec() waits in the queue.
    connect(this, &CHttpSenderManager::startSendRequest, &sender, &CHttpSender::sendRequest, Qt::QueuedConnection);
    {
        QMutexLocker lock(&s_threadMutex);
        m_ready = true;
        s_threadReady.wakeAll();
    }
    exec();
}

CHttpSenderManager::RequestHook CHttpSenderManager::SetRequestHook(RequestHook hook)
{
    std::swap(hook, s_requestHook);
    return hook;
}

void CHttpSenderManager::sendRequest(const QString& url)
{
    if (!CZqArcSettings::instance().IsSendStatsAgreed())
        return;
    // Without a configured endpoint the callers' address has no host.
    if (QUrl(url).host().isEmpty())
        return;
    if (s_requestHook) {
        s_requestHook(url);
        return;
    }
    emit startSendRequest(url);
}
#endif
