#pragma once
// CLinksRepairNetworkAccessManager: the network access manager of the
// preview's HTML view. Previewed pages are local files: a request for
// anything but a "file" or "qrc" address is refused (it never reaches the
// network), and a "file://" address whose path lost its leading slash
// ("file://home/user/a.png") is loaded as "file:///home/user/a.png". Only
// that prefix is rewritten; "file://localhost/..." names the local host and
// stays as written. A local file is served only within the scope: the
// previewed file and what lies in its folder and below (links resolved), so
// that a page cannot show or embed any other file of the computer; without
// a scope no local file is served.
//
// SetupPreviewWebView() gives a web view everything the preview needs of
// it: its page (CPreviewWebPage) with this manager, network access off,
// JavaScript and plugins off, no context menu, and every link click
// delegated (linkClicked). LoadPreviewPage() shows a file in such a view.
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

    // The previewed file, whose folder becomes the scope.
    void SetScope(const QString& previewedFile);
    // Whether `url` (repaired) is a "qrc" address, or a local file that is
    // the previewed file or lies in its folder or below.
    bool IsInScope(const QUrl& url) const;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QString m_file;   // the previewed file, resolved
    QString m_folder; // its folder, resolved
};

void SetupPreviewWebView(QWebView* view);
// Shows the file at `path` in a view set up by SetupPreviewWebView, with
// the file's folder as what the page may load besides it.
void LoadPreviewPage(QWebView* view, const QString& path);
