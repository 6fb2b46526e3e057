#include "foundation/FileFactory.h"

#include <QCoreApplication>
#include <QThread>

CFileFactory::CFileFactory() = default;

CFileFactory& CFileFactory::GetInstance()
{
    static CFileFactory* const factory = [] {
        static CFileFactory instance;
        QCoreApplication* app = QCoreApplication::instance();
        if (app && instance.thread() != app->thread())
            instance.moveToThread(app->thread());
        return &instance;
    }();
    return *factory;
}

QSharedPointer<CRetryFile> CFileFactory::GetNewFile(const QString& path)
{
    QSharedPointer<CRetryFile> file(new CRetryFile(path));
    // Connected when the file first asks: an extraction makes a file per
    // item, and a connection made and undone for each costs more than
    // writing a small one.
    file->SetRelayConnector([](CRetryFile& asking) {
        connect(&asking, &CRetryFile::SigOperationError, &CFileFactory::GetInstance(),
                &CFileFactory::OnSigOperationError, Qt::BlockingQueuedConnection);
    });
    return file;
}

void CFileFactory::OnSigOperationError(QString path, int operation, int error, int& answer)
{
    // The sender is the asking file; the previous asking thread comes back
    // afterwards, since a listener's dialog may relay another question.
    QThread* const previous = m_askingThread;
    const int previousError = m_askingError;
    const CRetryFile* file = qobject_cast<const CRetryFile*>(sender());
    m_askingThread = file ? file->AskingThread() : nullptr;
    m_askingError = file ? file->AskingSystemError() : 0;
    emit SigOperationError(path, operation, error, answer);
    m_askingThread = previous;
    m_askingError = previousError;
}
