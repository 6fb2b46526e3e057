/*
 * Loops through a list of still pictures on a timer: setFileName fills the list, start and the
 * timer move m_current through ShowFrame, and currentPixmap draws a picture when it is first asked
 * for. m_frames and m_pixmaps are kept at the same length, so one index serves both, and m_current
 * is -1 while there are no frames.
 */
#ifndef ZQ_CONSOLE
#include "operations/FramePlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

CFramePlayer::CFramePlayer(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The last frame leads back to the first: of 3 frames, 2 is followed by (2 + 1) % 3 = 0.
        // The guard keeps an empty list from dividing by zero.
        if (!m_frames.isEmpty())
            ShowFrame((m_current + 1) % m_frames.size());
    });
}

QStringList CFramePlayer::FramesOf(const QString& animationPath)
{
    const QFileInfo info(animationPath);
    const QDir folder(info.path() + QLatin1Char('/') + info.completeBaseName());
    QStringList frames;
    // Sorted as text, so numbers need equal width: "10.svg" would come before "2.svg".
    for (const QString& name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        frames << folder.filePath(name);
    return frames;
}

void CFramePlayer::setFileName(const QString& animationPath)
{
    stop();
    m_fileName = animationPath;
    m_frames = FramesOf(animationPath);
    m_pixmaps = QList<QPixmap>();
    for (int i = 0; i < m_frames.size(); ++i)
        m_pixmaps << QPixmap();
    // Set again because stop() chose the index from the old list.
    m_current = m_frames.isEmpty() ? -1 : 0;
}

void CFramePlayer::setScaledSize(const QSize& size)
{
    if (size == m_scaledSize)
        return;
    m_scaledSize = size;
    for (QPixmap& pixmap : m_pixmaps)
        pixmap = QPixmap();
}

QPixmap CFramePlayer::currentPixmap() const
{
    if (m_current < 0 || m_current >= m_frames.size())
        return QPixmap();
    QPixmap& cached = const_cast<QPixmap&>(m_pixmaps[m_current]);
    // A frame that cannot be read stays null and is tried again at the next call.
    if (cached.isNull()) {
        QImageReader reader(m_frames.at(m_current));
        if (m_scaledSize.isValid())
            reader.setScaledSize(m_scaledSize);
        cached = QPixmap::fromImage(reader.read());
    }
    return cached;
}

void CFramePlayer::start()
{
    if (m_frames.isEmpty() || m_state == QMovie::Running)
        return;
    // A paused player keeps its frame. Slots of frameChanged(0) still see NotRunning here.
    if (m_state == QMovie::NotRunning)
        ShowFrame(0);
    m_timer.start();
    SetState(QMovie::Running);
}

void CFramePlayer::setPaused(bool paused)
{
    if (paused && m_state == QMovie::Running) {
        m_timer.stop();
        SetState(QMovie::Paused);
    } else if (!paused && m_state == QMovie::Paused) {
        m_timer.start();
        SetState(QMovie::Running);
    }
}

void CFramePlayer::stop()
{
    m_timer.stop();
    m_current = m_frames.isEmpty() ? -1 : 0;
    SetState(QMovie::NotRunning);
}

void CFramePlayer::ShowFrame(int number)
{
    m_current = number;
    emit frameChanged(number);
}

void CFramePlayer::SetState(QMovie::MovieState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
#endif
