#pragma once
// CPreviewWebPage: the page of the preview's HTML view. A previewed page
// shows the previewed file and what lies beside it (its folder and below:
// for an archive entry, the entry's own temporary folder), nothing else of
// the computer: the main frame stays on the previewed file, so a meta
// refresh or a form cannot put another local file on show under the
// entry's name, and a sub-frame or a picture outside that folder is
// refused. Link clicks are delegated (linkClicked) as before.
//
// Contract: GUI thread, owned by its web view. SetPreviewedFile before each
// load of a new file. acceptNavigationRequest returns false for every
// navigation it refuses and emits navigationRefused for it; nothing throws.
#include <QString>
#include <QUrl>
#include <QWebPage>

class CLinksRepairNetworkAccessManager;

class CPreviewWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit CPreviewWebPage(QObject* parent);
    ~CPreviewWebPage() override;

    // The file the view is about to show; the files in its folder and below
    // become what the page may load besides it.
    void SetPreviewedFile(const QString& path);
    QUrl PreviewedUrl() const { return m_page; }

signals:
    void navigationRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;

private:
    CLinksRepairNetworkAccessManager* m_manager = nullptr;
    QUrl m_page;
};
