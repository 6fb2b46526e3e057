#pragma once
// CFileFactory: hands out the retrying files of every archive engine and
// relays their retry questions to the main thread.
//
// Contract:
// - GetInstance() is the process-wide factory. The programs call it on the
//   main thread at start-up; should the first call come from another thread,
//   the factory still moves itself to the main thread, so questions always
//   reach a live thread.
// - GetNewFile may be called on any thread; the file is returned closed.
// - Each file's SigOperationError reaches the factory through a blocking
//   queued connection (made before the file's first question); the factory
//   re-emits it on the main thread, where listeners connect their own slot
//   (an ordinary connection) and write the answer into the reference:
//   non-zero retries. Without a listener the answer stays 0 and the retry
//   is declined.
// - AskingThread() names, while SigOperationError is being emitted, the
//   thread whose file asks (it is blocked until the answer is written), so
//   that a listener can tell its own operation's questions from others'.
//   Questions relayed inside a listener's dialog nest; each sees its own.
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QThread;

#include "foundation/RetryFile.h"

class CFileFactory : public QObject
{
    Q_OBJECT
public:
    static CFileFactory& GetInstance();

    QSharedPointer<CRetryFile> GetNewFile(const QString& path);
    // The asking thread of the question being relayed; null outside one.
    // Main thread only.
    QThread* AskingThread() const { return m_askingThread; }
    // The system's error number of the question being relayed (see
    // CRetryFile::AskingSystemError); 0 outside one or when unknown. Main
    // thread only.
    int AskingSystemError() const { return m_askingError; }

signals:
    void SigOperationError(QString path, int operation, int error, int& answer);

public slots:
    void OnSigOperationError(QString path, int operation, int error, int& answer);

private:
    CFileFactory();

    QThread* m_askingThread = nullptr;
    int m_askingError = 0;
};
