#pragma once
// PreviewManager: the main window's side of the preview. It classifies and
// sends requests to its own preview thread, where a Previewer debounces them
// and reads text files, and re-emits each result as updatePreview on the GUI
// thread. One manager (and one preview thread) per main window.
//
// Contract: created, called and destroyed on the GUI thread. The constructor
// starts the thread and returns once it accepts requests. Results reach the
// GUI thread through a queued call; the preview thread waits for each to be
// handled before it goes on, so at most one is in flight. A result that a
// newer request or a stop has overtaken is dropped, not shown. The destructor
// tells the thread to stop and waits for it; a result still waiting to be
// handled is dropped, so destroying the manager never hangs on a GUI thread
// that runs no event loop. A request's walker stays on the GUI thread and is
// put back into its result. Nothing here throws.
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include "preview/PreviewDelivery.h"
#include "preview/PreviewInfo.h"

class CBaseWalker;

class PreviewManager : public QThread
{
    Q_OBJECT

public:
    // Only HTML files above this size are streamed as text.
    static constexpr qint64 kMaxRenderedHtmlBytes = 511999;

    explicit PreviewManager(QObject* parent = nullptr);
    ~PreviewManager() override;

    // A file on disk (targetPath not empty), typed by detectType(path, false).
    void requestPreview(const QString& targetPath, const CItemDescrPtr& item, const QString& archivePath);
    // The card of an archive item.
    void requestPreview(const CItemDescrPtr& item, const QString& archivePath);
    // The record again, unchanged.
    void requestPreview(const PreviewInfo& info);
    // An archive item that must be extracted before it can be shown.
    void requestUnpackAndPreview(const CItemDescrPtr& item, const QString& archivePath, int listIndex,
                                 const QSharedPointer<CBaseWalker>& walker);
    void stopPreview();

    // The preview type (PreviewType) of a file: PREVIEW_ITEM_INFO for a
    // folder at the path, whatever its name; else by its lower-cased extension
    // (a split volume by its archive's), an HTML file also by its size (a
    // missing file counts as empty); a name without a known extension gives
    // PREVIEW_CONTENT_TEXT when unknownAsText, else PREVIEW_ITEM_INFO.
    static int detectType(const QString& path, bool unknownAsText);

    // The last result handed to the GUI.
    const PreviewInfo& getCurrentPreviewInfo() const { return currentPreviewInfo; }

signals:
    void updatePreview(PreviewInfo info);
    void SigRequestPreview(PreviewInfo info);
    void stopCurrentPreview();

public slots:
    // A streamed HTML file (type 3) is stopped and shown rendered (type 4);
    // any other current result is left alone.
    void previewAsHtml();

protected slots:
    void onUpdatePreview(const PreviewInfo& info);

protected:
    void run() override;

private:
    void sendRequest(const PreviewInfo& info);
    void publish(const PreviewInfo& info);

    PreviewInfo currentPreviewInfo;
    PreviewDelivery m_delivery;
    QSemaphore m_ready;
    // Requests and stops sent to the Previewer (GUI thread only).
    int m_sent = 0;
    // The walker of the latest request, kept here while the request travels
    // without it.
    QSharedPointer<CBaseWalker> m_requestWalker;
};
