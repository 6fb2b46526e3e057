#pragma once
// CLinksRepairNetworkAccessManager: the network access manager of the
// preview's HTML view. Previewed pages are local files: a request for
// anything but a "file" or "qrc" address is refused (it never reaches the
// network), and a "file://" address whose path lost its leading slash
// ("file://home/user/a.png") is loaded as "file:///home/user/a.png". Only
// that prefix is rewritten; "file://localhost/..." names the local host and
// stays as written.
//
// SetupPreviewWebView() gives a web view everything the preview needs of
// it: this manager with network access off, JavaScript and plugins off, no
// context menu, and every link click delegated (linkClicked).
//
// Contract: GUI thread; the manager is owned by its page. A refused request
// gets a reply that finishes, after the caller's event, with
// ContentAccessDenied; nothing throws.
#include <QNetworkAccessManager>
#include <QString>

class QWebView;

class CLinksRepairNetworkAccessManager : public QNetworkAccessManager
{
public:
    explicit CLinksRepairNetworkAccessManager(QObject* parent);
    ~CLinksRepairNetworkAccessManager() override;

    // The address a request for `address` loads (the address itself when it
    // needs no repair).
    static QString RepairedAddress(const QString& address);
    // Whether a request for the address may be served at all.
    static bool IsServed(const QUrl& url);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

void SetupPreviewWebView(QWebView* view);
