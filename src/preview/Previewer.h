#pragma once
// Previewer: the worker of the preview thread. It waits until requests stop
// coming for 500 ms, then hands the last one back as the result; a text file
// (types 2 and 3) is instead read and handed back in fragments: 10240 bytes
// first, then 153600 bytes every 300 ms, each decoded with one stateful
// decoder whose encoding is chosen once per file (PreviewCodec.h).
//
// Contract: lives in and is called by one thread only (the preview thread;
// a test may drive one on its own thread). Every request and every stop
// returns it to idle first. With a PreviewDelivery, each emitted result
// blocks the slot until the GUI thread has taken it or the delivery was
// stopped; without one (nullptr) results are only emitted. A file whose
// content is to be shown (types 2 to 6) and that cannot be opened for
// reading gives the card (type 1) with the system's reason in `failure`, so
// that the pane never keeps showing the previous file; an empty text file
// gives one empty first fragment.
#include <QFile>
#include <QObject>
#include <QString>

#include <memory>

#include "preview/PreviewInfo.h"

class PreviewDelivery;
class QTextCodec;
class QTextDecoder;
class QTimer;

class Previewer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDebounceMs = 500;
    static constexpr int kFragmentIntervalMs = 300;
    static constexpr int kFirstFragmentBytes = 10240;
    static constexpr int kFragmentBytes = 153600;

    explicit Previewer(PreviewDelivery* delivery = nullptr, QObject* parent = nullptr);
    ~Previewer() override;

    // Whether a text file is open (being streamed).
    bool isStreaming() const;
    // Requests and stops received so far.
    int serial() const { return m_serial; }

signals:
    void updatePreview(const PreviewInfo& info);

public slots:
    void onRequest(const PreviewInfo& info);
    void onStopPreview();
    void onTimer();

private:
    void clearPreviewInfo();
    // The first fragment of targetPath, decoded; empty when the file cannot
    // be opened (it is then closed) or is empty (it stays open).
    QString openFileAndLoadTextFragment();
    // The next fragment; false at the end of the file (or on a read error).
    bool loadTextFragment(QString& text);
    QString detectCodecAndConvert(const QByteArray& bytes);
    void deliver();
    void finish();
    // The request becomes the card of an unreadable file, with the reason.
    void markUnreadable();

    PreviewDelivery* m_delivery;
    PreviewInfo lastPreviewInfo;
    QTimer* m_timer;
    QTextCodec* codec = nullptr;
    std::unique_ptr<QTextDecoder> m_decoder;
    QFile m_file;
    int m_serial = 0;
};
