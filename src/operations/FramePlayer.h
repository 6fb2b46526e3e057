#ifndef ZQ_CONSOLE
#pragma once
// CFramePlayer: plays an operation's animation from its frames, pictures
// named 01.svg, 02.svg ... in a resource folder named after the animation
// (":/a/b/name.gif" plays the frames of ":/a/b/name/"). It starts, pauses and
// stops like QMovie and shows each frame for kFrameMs on a timer.
//
// Contract: main thread only. setFileName loads the frame list (none when the
// folder is missing or empty: the player then stays NotRunning and shows
// nothing); frames are drawn at the scaled size, or at their own size when
// none is set. frameChanged(n) follows every frame shown. Never throws.
#include <QList>
#include <QMovie>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTimer>

class CFramePlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFrameMs = 110;

    explicit CFramePlayer(QObject* parent = nullptr);

    // The frames of an animation path, in order.
    static QStringList FramesOf(const QString& animationPath);

    void setFileName(const QString& animationPath);
    QString fileName() const { return m_fileName; }
    void setScaledSize(const QSize& size);
    int frameCount() const { return m_frames.size(); }
    int currentFrameNumber() const { return m_current; }
    QPixmap currentPixmap() const;
    QMovie::MovieState state() const { return m_state; }

public slots:
    // From the first frame (or on from a pause); nothing without frames.
    void start();
    // Keeps the current frame while paused; resuming goes on from it.
    void setPaused(bool paused);
    // Back to the first frame, not running.
    void stop();

signals:
    void frameChanged(int frameNumber);
    void stateChanged(QMovie::MovieState state);

private:
    void ShowFrame(int number);
    void SetState(QMovie::MovieState state);

    QString m_fileName;
    QStringList m_frames;
    QList<QPixmap> m_pixmaps; // drawn on first use, per scaled size
    QSize m_scaledSize;
    QTimer m_timer;
    int m_current = -1;
    QMovie::MovieState m_state = QMovie::NotRunning;
};
#endif
