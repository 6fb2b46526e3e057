#include "backends/rar/RarOutFile.h"

#include <cerrno>

#include <QFile>

#include "engine/ExtractedModes.h"
#include "foundation/FileFactory.h"
#include "foundation/RetryFile.h"

CRarOutFile::~CRarOutFile()
{
    if (!m_File || m_Kept)
        return;
    m_File->close();
    QFile::remove(m_Path);
}

bool CRarOutFile::Create(const QString& path)
{
    m_Path = path;
    m_File = CFileFactory::GetInstance().GetNewFile(path);
    if (!m_File->OpenOnce(QIODevice::WriteOnly | QIODevice::Truncate, m_SystemError))
    {
        m_File.clear();
        return false;
    }
    return true;
}

bool CRarOutFile::Write(const char* data, qint64 size)
{
    if (!m_File || !m_File->isOpen())
        return false;
    qint64 done = 0;
    while (done < size)
    {
        errno = 0;
        const qint64 n = m_File->write(data + done, size - done);
        if (n <= 0)
        {
            m_SystemError = errno != 0 ? errno : EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool CRarOutFile::Finish(const QDateTime& modified, quint32 storedMode)
{
    if (!m_File || !m_File->isOpen())
        return false;
    errno = 0;
    if (!m_File->flush())
    {
        m_SystemError = errno != 0 ? errno : EIO;
        return false;
    }
    if (modified.isValid())
        m_File->setFileTime(modified, QFileDevice::FileModificationTime);
    ApplyStoredPermissions(m_File->handle(), storedMode);
    m_File->close();
    m_Kept = true;
    return true;
}
