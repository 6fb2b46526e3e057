#include "dialogs/BlockingNetworkAccessManager.h"

#include <QNetworkRequest>
#include <QUrl>

CBlockingNetworkAccessManager::CBlockingNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply* CBlockingNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* outgoingData)
{
    Q_UNUSED(request);
    Q_UNUSED(outgoingData);
    ++m_refused;
    // A request without a URL has no protocol: the base class answers it
    // with an error reply of its own and opens nothing.
    return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl()), nullptr);
}
