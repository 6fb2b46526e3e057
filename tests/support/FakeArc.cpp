/*
 * Drives one scripted write, from CreateArcImpl, which only records the path, through
 * WriteItems2Arc, which opens the file and hands bytes to Put, to CloseArc. Put cuts the bytes at
 * the chunk, volume, failure and cancel limits and calls NextVolume when a volume is full.
 * m_InVolume restarts with each volume, while m_Total runs over the whole archive. CreateArcImpl
 * must come first, as it sets the path the file is opened under and empties the volume list.
 */
#include "FakeArc.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include "foundation/PathStringTools.h"
#include "foundation/ThreadChecker.h"
#include "operations/ProgressEmiter.h"

namespace
{
// Volume n of the set written under `path`, named as the Zq writer names it.
QString VolumeName(const QString& path, int n)
{
    // A path that is no volume name yet gets four digits; one that already is keeps its own digit
    // count, so the numbers of a set stay equally wide.
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);
    return GenZqVolPath(folder, base, multi ? digits : 4, n);
}
} // namespace

CFakeArc::CFakeArc(const QSharedPointer<CFakeArcScript>& script)
    : m_Script(script)
{
}

CFakeArc::~CFakeArc() = default;

int CFakeArc::CreateArcImpl(const QString& path)
{
    QMutexLocker lock(&m_Script->mutex);
    m_Script->createdPaths.append(path);
    m_Script->folderExistedAtCreate = QFileInfo(GetPath(path)).isDir();
    m_ArcPath = path;
    m_Volumes.clear();
    return m_Script->createResult;
}

int CFakeArc::CloseArc()
{
    {
        QMutexLocker lock(&m_Script->mutex);
        ++m_Script->closes;
    }
    // A failed write returns with m_Out still open, so it is closed here. m_Volumes is kept:
    // GetResultList still answers after the close, until the next CreateArcImpl.
    if (m_Out)
        m_Out->close();
    m_Out.reset();
    m_Open = false;
    return m_Script->closeResult;
}

bool CFakeArc::NextVolume()
{
    m_Out->close();
    // The list is empty until the first volume is full; then the plain file becomes part 1. The
    // next number is the list's size plus one, so the second file is part 2.
    if (m_Volumes.isEmpty()) {
        const QString first = VolumeName(m_ArcPath, 1);
        if (!QFile::rename(m_ArcPath, first))
            return false;
        m_ArcPath = first;
        m_Volumes.append(first);
    }
    const QString next = VolumeName(m_ArcPath, m_Volumes.size() + 1);
    m_Out.reset(new QFile(next));
    if (!m_Out->open(QIODevice::WriteOnly))
        return false;
    m_Volumes.append(next);
    m_InVolume = 0;
    return true;
}

bool CFakeArc::Put(const char* data, qint64 length, int& result)
{
    const qint64 volumeSize = m_Script->volumeSize;
    while (length > 0) {
        m_Emiter->CheckCondition(true);
        qint64 n = qMin<qint64>(length, m_Script->chunk);
        if (volumeSize > 0) {
            // A volume is opened only when more bytes are waiting. With volumeSize 10, 4 bytes
            // written and 15 to come, n is cut to 6 and the next round opens a volume for the
            // other 9. Output of exactly 10 bytes stays one file under its plain name.
            if (m_InVolume >= volumeSize && !NextVolume()) {
                result = -5;
                return false;
            }
            n = qMin(n, volumeSize - m_InVolume);
        }
        // Shortened to stop exactly at the limit: with failAfter 5 and 3 bytes written, a 10-byte
        // piece becomes 2. A limit of 0 writes nothing and still fails below.
        if (m_Script->failAfter >= 0 && m_Total + n > m_Script->failAfter)
            n = m_Script->failAfter - m_Total;
        if (m_Script->abortAfter >= 0 && m_Total + n > m_Script->abortAfter)
            n = m_Script->abortAfter - m_Total;
        if (n > 0 && m_Out->write(data, n) != n) {
            result = -12;
            return false;
        }
        m_InVolume += n;
        m_Total += n;
        data += n;
        length -= n;
        m_Emiter->EmitSetCurrentProgressDeltaSig(n);
        if (m_Script->failAfter >= 0 && m_Total >= m_Script->failAfter) {
            m_Out->flush();
            result = m_Script->failResult;
            return false;
        }
        if (m_Script->abortAfter >= 0 && m_Total >= m_Script->abortAfter) {
            m_Out->flush();
            m_Emiter->Abort(); // the user cancels while this part is written
            m_Emiter->CheckCondition(true);
        }
    }
    return true;
}

int CFakeArc::WriteItems2Arc()
{
    {
        QMutexLocker lock(&m_Script->mutex);
        m_Script->registeredWhileWriting = CThreadChecker::GetInstance().IsRegistered(QThread::currentThreadId());
        m_Script->archivePathsAtWrite.append(m_ArcPath);
        m_Script->askBeforeReplaceAtWrite = m_AskBeforeReplace;
    }
    if (m_Items.isEmpty())
        return -27;
    m_Out.reset(new QFile(m_ArcPath));
    if (!m_Out->open(QIODevice::WriteOnly))
        return -5;
    m_Open = true;
    m_InVolume = 0;
    m_Total = 0;

    int result = 0;
    for (const CTreeItemPtr& node : qAsConst(m_Items)) {
        const CItemDescr& item = *node->m_Item;
        const QByteArray header = item.GetInarcFullPath().toUtf8() + '\n';
        if (!Put(header.constData(), header.size(), result))
            return result;
        {
            QMutexLocker lock(&m_Script->mutex);
            // Recorded after the path line but before the content, so an item whose content fails
            // is listed too.
            m_Script->writtenItems.append(item.GetInarcFullPath());
        }
        if (item.IsDir())
            continue;
        QFile source(item.m_Path.FullPath());
        if (!source.open(QIODevice::ReadOnly))
            return -11;
        while (!source.atEnd()) {
            const QByteArray data = source.read(m_Script->chunk);
            // An empty read before the end is a read error; going on would loop forever.
            if (data.isEmpty())
                return -1;
            if (!Put(data.constData(), data.size(), result))
                return result;
        }
    }
    m_Out->close();
    return m_Script->writeResult;
}

bool CFakeArc::IsOpen() const
{
    return m_Open;
}

QString CFakeArc::GetDefExt() const
{
    return QStringLiteral("zq");
}

void CFakeArc::SetVolumeSize(qint64 size)
{
    m_Script->volumeSize = size;
}

QStringList CFakeArc::GetResultList() const
{
    return m_Volumes;
}

bool CFakeArc::IsMultiVolume() const
{
    // The list holds a single name when the second volume could not be opened, hence the test for
    // more than one.
    return m_Volumes.size() > 1;
}
