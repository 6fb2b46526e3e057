#ifndef ZQ_CONSOLE
#include "web/HttpSender.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

void CHttpSender::sendRequest(QString url)
{
    QNetworkReply* reply = m_network.get(QNetworkRequest(QUrl(url)));
    // Nothing reads the answer; the reply goes once it is complete.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
#endif
