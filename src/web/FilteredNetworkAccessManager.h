#pragma once
// CFilteredNetworkAccessManager: the network access manager of the settings
// pages. A link whose address begins with "browser://" is meant for the
// desktop browser: "browser:///path" (no host) opens the maker's endpoint
// address of that path, or nothing when no endpoint is configured;
// "browser://host/..." opens the same address over "http://". Every request
// then goes on to the ordinary manager, which does not serve "browser://".
//
// Contract: GUI thread; owned by its page.
#include <QNetworkAccessManager>

class CFilteredNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit CFilteredNetworkAccessManager(QObject* parent);

    // The address a "browser://" link opens in the desktop browser; empty
    // when it opens nothing or is no such link.
    static QString BrowserAddress(const QString& link);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
