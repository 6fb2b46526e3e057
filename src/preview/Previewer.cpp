#include "preview/Previewer.h"

#include <QTextCodec>
#include <QTextDecoder>
#include <QTimer>

#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "preview/PreviewCodec.h"
#include "preview/PreviewDelivery.h"

Previewer::Previewer(PreviewDelivery* delivery, QObject* parent)
    : QObject(parent), m_delivery(delivery), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &Previewer::onTimer, Qt::DirectConnection);
}

Previewer::~Previewer() = default;

bool Previewer::isStreaming() const
{
    return m_file.isOpen();
}

void Previewer::onRequest(const PreviewInfo& info)
{
    ++m_serial;
    clearPreviewInfo();
    lastPreviewInfo = info;
    m_timer->start(kDebounceMs);
}

void Previewer::onStopPreview()
{
    ++m_serial;
    finish();
}

void Previewer::onTimer()
{
    const int type = lastPreviewInfo.type;
    if (type == PREVIEW_UNDEFINED) {
        m_timer->stop();
        return;
    }
    if (type != PREVIEW_CONTENT_TEXT && type != PREVIEW_CONTENT_TEXT_HTML) {
        if (type >= PREVIEW_CONTENT_HTML && type <= PREVIEW_CONTENT_PDF && ReadOpenError(lastPreviewInfo.targetPath) != 0)
            markUnreadable();
        deliver();
        finish();
        return;
    }
    if (!m_file.isOpen()) {
        lastPreviewInfo.firstFragment = true;
        lastPreviewInfo.textFragment = openFileAndLoadTextFragment();
        if (!m_file.isOpen()) {
            markUnreadable();
            deliver();
            finish();
            return;
        }
        m_timer->start(kFragmentIntervalMs);
        // The first fragment always replaces the page, also when it is
        // empty (an empty file, or bytes that only start a character):
        // the previous file's text never stays under this file's name.
        deliver();
        return;
    }
    lastPreviewInfo.firstFragment = false;
    if (!loadTextFragment(lastPreviewInfo.textFragment)) {
        finish();
        return;
    }
    // Bytes that only start a character decode to nothing yet: nothing to
    // show, but the file goes on.
    if (!lastPreviewInfo.textFragment.isEmpty())
        deliver();
}

void Previewer::clearPreviewInfo()
{
    m_file.close();
    codec = nullptr;
    m_decoder.reset();
    lastPreviewInfo.clear();
}

void Previewer::finish()
{
    clearPreviewInfo();
    m_timer->stop();
}

void Previewer::markUnreadable()
{
    lastPreviewInfo.type = PREVIEW_ITEM_INFO;
    lastPreviewInfo.textFragment.clear();
    lastPreviewInfo.failure = CErrorHandler::GetInstance().ReadFailureText(lastPreviewInfo.targetPath);
}

void Previewer::deliver()
{
    if (m_delivery)
        m_delivery->setPendingSerial(m_serial);
    emit updatePreview(lastPreviewInfo);
    if (m_delivery && !m_delivery->waitTaken())
        finish();
}

QString Previewer::openFileAndLoadTextFragment()
{
    m_file.setFileName(lastPreviewInfo.targetPath);
    if (!m_file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = m_file.read(kFirstFragmentBytes);
    // An empty file stays open until the next tick finds its end.
    if (bytes.isEmpty())
        return QString();
    return detectCodecAndConvert(bytes);
}

bool Previewer::loadTextFragment(QString& text)
{
    text.clear();
    if (!m_decoder)
        return false;
    const QByteArray bytes = m_file.read(kFragmentBytes);
    if (bytes.isEmpty())
        return false;
    text = m_decoder->toUnicode(bytes);
    return true;
}

QString Previewer::detectCodecAndConvert(const QByteArray& bytes)
{
    codec = ChoosePreviewCodec(bytes);
    m_decoder.reset(codec->makeDecoder());
    QString text = m_decoder->toUnicode(bytes);
    // Qt's UTF-16 and UTF-32 decoders of a fixed byte order keep the
    // byte-order mark; it is not part of the text.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}
