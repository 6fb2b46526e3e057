#ifndef ZQ_CONSOLE
#include "web/HttpSenderManager.h"

CHttpSenderManager::CHttpSenderManager() = default;

CHttpSenderManager* CHttpSenderManager::instance()
{
    static CHttpSenderManager* s_instance = new CHttpSenderManager;
    return s_instance;
}

void CHttpSenderManager::sendRequest(const QString& url)
{
    Q_UNUSED(url);
}
#endif
