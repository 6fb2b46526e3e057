#include "operations/ArchiveWorker.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "engine/Arc.h"
#include "engine/ArchiveCache.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"
#ifndef ZQ_CONSOLE
#include "web/HttpSenderManager.h"
#include "web/MakerEndpoint.h"
#endif

namespace
{
// Volume numbers of the archives the program creates have four digits.
constexpr int kVolumeDigits = 4;

// Replaces `to` (file or link) in one step; both lie in one folder.
bool MoveOnto(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Removes a file or link; folders are left alone.
void RemoveFile(const QString& path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && (info.isFile() || info.isSymLink()))
        QFile::remove(path);
}

// Volume names of a Zq set written under `path`: volume n of folder/base.zq
// is folder/base.partNNNN.zq; a part name keeps its own digit count.
QString VolumePath(const QString& path, int n)
{
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);
    return GenZqVolPath(folder, base, multi ? digits : kVolumeDigits, n);
}

// While alive the writer takes `target` as its archive path, so that the
// sources are checked against the real target (and an existing target inside
// a source folder is left out) although it writes under another name.
class CArchivePathOverride
{
public:
    CArchivePathOverride(IArc& writer, const QString& target)
        : m_writer(writer)
        , m_saved(writer.m_ArcPath)
    {
        m_writer.m_ArcPath = target;
    }
    ~CArchivePathOverride() { m_writer.m_ArcPath = m_saved; }

private:
    IArc& m_writer;
    QString m_saved;
};
} // namespace

CArchiveWorker::CArchiveWorker(const QSharedPointer<IArc>& writer, const QString& target, const QStringList& sources)
    : CBaseWorker(WT_ARCHIVE)
    , m_target(target)
    , m_sources(sources)
    , m_writer(writer)
{
}

CArchiveWorker::~CArchiveWorker() = default;

void CArchiveWorker::Restore()
{
    m_writer->m_Emiter->SetState(CBreaker::BREAKER_RUN);
}

void CArchiveWorker::Abort()
{
    m_writer->m_Emiter->Abort();
}

void CArchiveWorker::SetPaused(bool paused)
{
    m_writer->m_Emiter->SetState(paused ? CBreaker::BREAKER_PAUSED : CBreaker::BREAKER_RUN);
}

IBaseProgressEmiter* CArchiveWorker::ProgressEmitter()
{
    return m_writer->m_Emiter.data();
}

bool CArchiveWorker::IsWritingWorker() const
{
    return true;
}

void CArchiveWorker::BidPassword(const QString& password)
{
    m_writer->m_Emiter->BidPassword(password);
}

void CArchiveWorker::BidOverwriteReadOnly(EnProcessingFileMode answer)
{
    m_writer->m_Emiter->BidOverwriteReadOnly(answer);
}

void CArchiveWorker::BidOverwrite(const CBidFileInfo& answer)
{
    m_writer->m_Emiter->BidOverwrite(answer);
}

QString CArchiveWorker::GetTargetPath() const
{
    return m_target;
}

QString CArchiveWorker::GetFailedPath() const
{
    return m_failedPath;
}

QStringList CArchiveWorker::GetResultList(bool) const
{
    if (!m_resultList.isEmpty())
        return m_resultList;
    return QStringList(m_target);
}

qint64 CArchiveWorker::GetTargetFreeSpace(const QString& folder) const
{
    return MyGetFreeSpace(folder);
}

void CArchiveWorker::SendUsageRequest(const QString& endpointPath)
{
#ifndef ZQ_CONSOLE
    const QString url = MakerEndpointUrl(endpointPath);
    if (!url.isEmpty()) // no endpoint configured: nothing to contact
        CHttpSenderManager::instance()->sendRequest(url);
#else
    Q_UNUSED(endpointPath);
#endif
}

int CArchiveWorker::ResetWriter()
{
    m_writer->m_AskBeforeReplace = true;
    m_writer->m_Items.clear();
    if (m_writer->m_Emiter)
        m_writer->m_Emiter->m_password.clear();
    return m_writer->CloseArc();
}

QString CArchiveWorker::TemporaryPath(const QString& folder, const QString& name) const
{
    QString base = GetBaseName(name);
    if (base.isEmpty())
        base = QStringLiteral("archive");
    QString extension = m_writer->GetDefExt();
    if (extension.isEmpty())
        extension = GetExtension(name);
    for (;;) {
        const QString candidate = GenerateUniqPath(folder, base, extension);
        // Its volume names must be free as well.
        if (!PathTaken(VolumePath(candidate, 1)))
            return candidate;
    }
}

void CArchiveWorker::RunSafe()
{
    m_writePath.clear();
    m_failedPath.clear();
    m_placed.clear();
    m_resultList.clear();

#ifndef ZQ_CONSOLE
    const QString suffix = QFileInfo(m_target).completeSuffix();
    SendUsageRequest(QStringLiteral("/builtin/stats/compress/null/null/") +
                     QString::fromLatin1(QUrl::toPercentEncoding(suffix)));
#endif

    m_targetExisted = !m_target.isEmpty() && PathTaken(m_target);
    if (m_sources.isEmpty()) {
        m_result = Rc::kEmptyArchive;
        return;
    }
    if (!m_target.isEmpty() && !IsInsideZqTempFolder(m_target))
        CArchiveCache::GetInstance().RemoveStartWith(m_target);

    // The writer is handed a folder that exists.
    const QString target = QDir::cleanPath(QFileInfo(m_target).absoluteFilePath());
    QString name, folder;
    if (m_target.isEmpty() || SplitPath(name, folder, target) != 0 || name.isEmpty()) {
        m_result = Rc::kCannotCreateArchive;
        return;
    }
    if (!QDir().mkpath(folder)) {
        m_result = Rc::kCannotCreateFolder;
        return;
    }

    m_writePath = TemporaryPath(folder, name);
    m_result = m_writer->CreateArcImpl(m_writePath);
    if (m_result != 0)
        return;

    bool sawItself = false;
    bool sawLink = false;
    {
        CArchivePathOverride realTarget(*m_writer, target);
        for (const QString& source : qAsConst(m_sources)) {
            const int rc = m_writer->AddItem2Archive(source, m_inArcFolder);
            if (rc == Rc::kArchiveIntoItself)
                sawItself = true;
            else if (rc == Rc::kLinksNotSupported)
                sawLink = true;
            else if (rc != 0) {
                m_result = rc;
                m_failedPath = m_writer->m_UnreadablePath;
                return;
            }
        }
    }
    if (m_writer->m_Items.isEmpty()) {
        m_result = sawItself ? Rc::kArchiveIntoItself : sawLink ? Rc::kLinksNotSupported : Rc::kFailed;
        return;
    }

    qint64 total = 0;
    for (const CTreeItemPtr& node : qAsConst(m_writer->m_Items))
        total += node->m_Item->m_Size;
    const qint64 needed = total + total / 16;
    const qint64 available = GetTargetFreeSpace(folder);
    if (available >= 0 && available < needed) {
        m_result = Rc::kNoFreeSpace;
        return;
    }

    m_result = m_writer->WriteItems2Arc();
    // Some writers finish the file only when closing it, so a failed close
    // is a failed archive.
    const int closed = ResetWriter();
    if (m_result == 0 && closed != 0)
        m_result = closed < 0 ? closed : Rc::kFailed;
    if (m_result == 0)
        m_result = PlaceArchive(target, folder);
}

int CArchiveWorker::PlaceArchive(const QString& target, const QString& folder)
{
    QStringList written = m_writer->GetResultList();
    written.removeDuplicates();
    if (written.size() <= 1) {
        const QString from = written.isEmpty() ? m_writePath : written.first();
        if (!QFileInfo(from).isFile() || !MoveOnto(from, target))
            return Rc::kCannotCreateArchive;
        m_placed.append(target);
        m_resultList = m_placed;
        m_writer->m_ArcPath = target;
        return 0;
    }

    QStringList names;
    QStringList taken;
    for (int i = 0; i < written.size(); ++i) {
        names.append(VolumePath(target, i + 1));
        if (PathTaken(names.last()))
            taken.append(names.last());
    }
    if (!taken.isEmpty()) {
        // Files of the new set's names are replaced only when the user agrees.
        CAskFileInfo existing;
        existing.FromFilePath(taken.first());
        CAskFileInfo incoming;
        incoming.FromFilePath(written.at(names.indexOf(taken.first())));
        incoming.name = GetName(taken.first());
        incoming.directory = folder;
        // A question of its own: answers left from the writing do not count.
        IBaseProgressEmiter& emiter = *m_writer->m_Emiter;
        emiter.m_overwriteAnswer = CFMD_NOT_INIT;
        emiter.m_readOnlyAnswer = CFMD_NOT_INIT;
        emiter.m_newName.clear();
        if (!m_writer->AskOverwrite(existing, incoming, OWM_REPLACE_ALL) || !emiter.m_newName.isEmpty())
            return Rc::kCancelled;
    }
    for (int i = 0; i < written.size(); ++i) {
        if (!MoveOnto(written.at(i), names.at(i)))
            return Rc::kCannotCreateArchive;
        m_placed.append(names.at(i));
    }
    // The new set replaces a single-file archive of the target's name.
    if (m_targetExisted && !names.contains(target) && QFileInfo(target).isFile() && !QFile::remove(target))
        return Rc::kCannotDeleteTarget;
    m_resultList = m_placed;
    m_writer->m_ArcPath = names.first();
    return 0;
}

void CArchiveWorker::RemoveOutput()
{
    for (const QString& path : qAsConst(m_placed))
        RemoveFile(path);
    m_placed.clear();
    if (m_writePath.isEmpty())
        return;

    // What the writer wrote under the temporary name: the file itself and
    // every volume of it, including those it listed.
    QString tempBase, tempFolder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(tempBase, tempFolder, digits, multi, m_writePath);
    for (const QString& path : m_writer->GetResultList()) {
        QString base, folder;
        SplitPathZq(base, folder, digits, multi, path);
        if (base == tempBase && folder == tempFolder)
            RemoveFile(path);
    }
    RemoveFile(m_writePath);
    for (int n = 1;; ++n) {
        const QString volume = VolumePath(m_writePath, n);
        if (!PathTaken(volume))
            break;
        RemoveFile(volume);
    }
}

void CArchiveWorker::HandleError()
{
    try {
        ResetWriter();
    } catch (...) {
        RemoveOutput();
        throw;
    }
    RemoveOutput();
    m_resultList.clear();
}
