#pragma once
// A network access manager that sends nothing: every request, whatever its
// scheme (http, https, ftp, file, qrc, data), ends at once with an error
// reply. For web views that show bytes we do not trust.
//
// Contract: lives on the thread of the page that uses it; never blocks;
// createRequest never returns null and never touches the network or a file.
#include <QNetworkAccessManager>

class CBlockingNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit CBlockingNetworkAccessManager(QObject* parent = nullptr);

    // How many requests were refused so far.
    int refusedCount() const { return m_refused; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    int m_refused = 0;
};
