#ifndef ZQ_CONSOLE
#pragma once
// CHttpSenderManager: sends usage statistics to the maker's web endpoint.
//
// Contract: a process-wide singleton living on the GUI thread. sendRequest
// may be called from the GUI thread only; it never blocks and never throws.
// Nothing is sent unless the user agreed to send statistics and a host is
// configured.
#include <QObject>
#include <QString>

class CHttpSenderManager : public QObject
{
    Q_OBJECT
public:
    static CHttpSenderManager* instance();

    void sendRequest(const QString& url);

private:
    CHttpSenderManager();
};
#endif
