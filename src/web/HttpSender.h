#ifndef ZQ_CONSOLE
#pragma once
// CHttpSender: the sender thread's half of the statistics sender; sends one
// GET per request and ignores the reply. Lives and runs on the sender thread.
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class CHttpSender : public QObject
{
    Q_OBJECT
public slots:
    void sendRequest(QString url);

private:
    QNetworkAccessManager m_network;
};
#endif
