#include "preview/PreviewManager.h"

#include <QFileInfo>
#include <QImageReader>

#include "foundation/PathStringTools.h"
#include "preview/Previewer.h"

PreviewManager::PreviewManager(QObject* parent) : QThread(parent)
{
    RegisterPreviewInfoMetaType();
    start(QThread::InheritPriority);
    // Requests made right after construction must find the connections made.
    while (!m_ready.tryAcquire(1, PreviewDelivery::kWaitStepMs)) {
        if (!isRunning())
            break;
    }
}

PreviewManager::~PreviewManager()
{
    m_delivery.stop();
    quit();
    wait();
}

void PreviewManager::run()
{
    Previewer previewer(&m_delivery);
    connect(this, &PreviewManager::SigRequestPreview, &previewer, &Previewer::onRequest, Qt::QueuedConnection);
    connect(this, &PreviewManager::stopCurrentPreview, &previewer, &Previewer::onStopPreview, Qt::QueuedConnection);
    connect(&previewer, &Previewer::updatePreview, this, &PreviewManager::onUpdatePreview, Qt::QueuedConnection);
    m_ready.release();
    if (!m_delivery.stopped())
        exec();
}

void PreviewManager::sendRequest(const PreviewInfo& info)
{
    ++m_sent;
    // The walker is a GUI object: the preview thread must never hold what
    // may be its last reference. Only the result of the latest request is
    // ever shown, so the latest request's walker is all there is to keep.
    m_requestWalker = info.walker;
    PreviewInfo sent = info;
    sent.walker.clear();
    emit SigRequestPreview(sent);
}

void PreviewManager::requestPreview(const QString& targetPath, const CItemDescrPtr& item, const QString& archivePath)
{
    PreviewInfo info;
    info.type = detectType(targetPath, false);
    info.targetPath = targetPath;
    info.item = item;
    info.archivePath = archivePath;
    sendRequest(info);
}

void PreviewManager::requestPreview(const CItemDescrPtr& item, const QString& archivePath)
{
    PreviewInfo info;
    info.type = PREVIEW_ITEM_INFO;
    info.item = item;
    info.archivePath = archivePath;
    sendRequest(info);
}

void PreviewManager::requestPreview(const PreviewInfo& info)
{
    sendRequest(info);
}

void PreviewManager::requestUnpackAndPreview(const CItemDescrPtr& item, const QString& archivePath, int listIndex,
                                             const QSharedPointer<CBaseWalker>& walker)
{
    PreviewInfo info;
    info.type = PREVIEW_NEED_UNPACK;
    info.item = item;
    info.archivePath = archivePath;
    info.listIndex = listIndex;
    info.walker = walker;
    sendRequest(info);
}

void PreviewManager::stopPreview()
{
    ++m_sent;
    m_requestWalker.clear();
    emit stopCurrentPreview();
}

void PreviewManager::previewAsHtml()
{
    if (currentPreviewInfo.type != PREVIEW_CONTENT_TEXT_HTML || currentPreviewInfo.targetPath.isEmpty())
        return;
    PreviewInfo info = currentPreviewInfo;
    stopPreview();
    info.type = PREVIEW_CONTENT_HTML;
    publish(info);
}

void PreviewManager::onUpdatePreview(const PreviewInfo& info)
{
    // A result made before the latest request or stop reached the Previewer
    // belongs to a row or a page the user has already left.
    if (!m_delivery.stopped() && m_delivery.pendingSerial() == m_sent) {
        PreviewInfo result = info;
        result.walker = m_requestWalker;
        publish(result);
    }
    m_delivery.taken();
}

void PreviewManager::publish(const PreviewInfo& info)
{
    currentPreviewInfo = info;
    emit updatePreview(currentPreviewInfo);
}

int PreviewManager::detectType(const QString& path, bool unknownAsText)
{
    // A folder has no content to show, whatever its name says.
    if (QFileInfo(path).isDir())
        return PREVIEW_ITEM_INFO;
    const int unknown = unknownAsText ? PREVIEW_CONTENT_TEXT : PREVIEW_ITEM_INFO;
    QString name;
    QString folder;
    SplitPath(name, folder, path.toLower());
    QString base;
    QString ext;
    SplitName(base, ext, name, true);
    if (ext.isEmpty())
        return unknown;
    if (ext == QLatin1String("txt"))
        return PREVIEW_CONTENT_TEXT;
    if (ext == QLatin1String("htm") || ext == QLatin1String("html"))
        return QFileInfo(path).size() > kMaxRenderedHtmlBytes ? PREVIEW_CONTENT_TEXT_HTML : PREVIEW_CONTENT_HTML;
    if (ext == QLatin1String("pdf"))
        return PREVIEW_CONTENT_PDF;
    if (QImageReader::supportedImageFormats().contains(ext.toLocal8Bit()))
        return PREVIEW_CONTENT_IMAGE;
    return unknown;
}
