#ifndef ZQ_CONSOLE
#pragma once
// CHttpSenderManager: sends usage requests to the maker's web endpoint, one
// plain HTTP GET each, on a thread of its own.
//
// Contract:
// - instance() may be called from any thread; the first call creates and
//   starts the sender thread and returns once it takes requests. The sender
//   is never destroyed; its thread runs until the process ends.
// - sendRequest may be called from any thread and returns at once. It sends
//   nothing unless the user agreed ("agreetoimprove") and the address names
//   a host (no endpoint configured means no host). Requests go out in call
//   order; replies are ignored and failures are not reported.
// - SetRequestHook (tests; main thread, while no other thread sends): a set
//   hook receives, on the sending thread, every address that passed the
//   agreement and endpoint checks, in place of the sender thread; an empty
//   function restores sending. Returns the previous hook.
// - The console program has no sender.
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class CHttpSenderManager : public QThread
{
    Q_OBJECT
public:
    static CHttpSenderManager* instance();

    void sendRequest(const QString& url);

    using RequestHook = std::function<void(const QString& url)>;
    static RequestHook SetRequestHook(RequestHook hook);

signals:
    void startSendRequest(QString url);

protected:
    void run() override;

private:
    CHttpSenderManager();

    static CHttpSenderManager* s_manager;
    static QMutex s_threadMutex;       // serialises creation and the ready hand-over
    static QWaitCondition s_threadReady;
    bool m_ready = false;              // under s_threadMutex
    static RequestHook s_requestHook;
};
#endif
