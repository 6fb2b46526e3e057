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
    connect(file.data(), &CRetryFile::SigOperationError, this, &CFileFactory::OnSigOperationError,
            Qt::BlockingQueuedConnection);
    return file;
}

void CFileFactory::OnSigOperationError(QString path, int operation, int error, int& answer)
{
    emit SigOperationError(path, operation, error, answer);
}
