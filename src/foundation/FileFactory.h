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
//   queued connection; the factory re-emits it on the main thread, where
//   listeners connect their own slot (an ordinary connection) and write the
//   answer into the reference: non-zero retries. Without a listener the
//   answer stays 0 and the retry is declined.
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "foundation/RetryFile.h"

class CFileFactory : public QObject
{
    Q_OBJECT
public:
    static CFileFactory& GetInstance();

    QSharedPointer<CRetryFile> GetNewFile(const QString& path);

signals:
    void SigOperationError(QString path, int operation, int error, int& answer);

public slots:
    void OnSigOperationError(QString path, int operation, int error, int& answer);

private:
    CFileFactory();
};
