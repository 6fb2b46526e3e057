#include "operations/ArchiveWorker.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "engine/Arc.h"
#include "engine/ArchiveCache.h"
#include "foundation/ArchivePlacement.h"
#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/LeftOutSources.h"
#include "operations/ProgressEmiter.h"
#ifndef ZQ_CONSOLE
#include "web/HttpSenderManager.h"
#include "web/MakerEndpoint.h"
#endif

namespace
{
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

int CArchiveWorker::FolderError(const QString& folder)
{
    // The system's reason why a folder cannot be made: a part of the path
    // that is a file (ENOTDIR), no write access (EACCES), a read-only file
    // system (EROFS).
    const QByteArray name = QFile::encodeName(folder);
    struct stat st;
    if (::stat(name.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? EEXIST : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent == folder)
        return ENOENT;
    if (!QFileInfo(parent).isDir())
        return FolderError(parent);
    return ::access(QFile::encodeName(parent).constData(), W_OK) != 0 ? errno : ENOENT;
}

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

void CArchiveWorker::BidSkip(EnProcessingFileMode answer)
{
    m_writer->m_Emiter->BidSkip(answer);
}

QString CArchiveWorker::GetTargetPath() const
{
    return m_target;
}

QString CArchiveWorker::GetFailedPath() const
{
    return m_failedPath;
}

CFailureNote CArchiveWorker::GetFailureNote() const
{
    return m_failure;
}

QStringList CArchiveWorker::GetResultList(bool) const
{
    if (!m_resultList.isEmpty())
        return m_resultList;
    return QStringList(m_target);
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

void CArchiveWorker::RunSafe()
{
    m_failure = CFailureNote();
    FailureNote::Clear();
    try {
        Run();
    } catch (...) {
        TakeFailureNote();
        throw;
    }
    if (m_result != 0 && m_result != Rc::kCancelled)
        TakeFailureNote();
}

void CArchiveWorker::TakeFailureNote()
{
    // The file and the system's reason behind the failure, where a layer
    // below noted them; a failure of the archive being written is reported
    // under the target's name, not the temporary one it was written under.
    m_failure = FailureNote::Take();
    if (m_failure.archive)
        m_failure.path = m_target;
    if (!m_failure.IsEmpty())
        m_failedPath = m_failure.path;
}

void CArchiveWorker::Run()
{
    m_placement.reset();
    m_failedPath.clear();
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
        FailureNote::NoteErrno(folder, FolderError(folder), Rc::kCannotCreateFolder);
        m_result = Rc::kCannotCreateFolder;
        return;
    }

    // A writer that changes archives in place adds to an existing one
    // (itself all or nothing: the old archive stays until the new one is
    // complete), unless the user chose to replace it. Every other target is
    // written beside and renamed over the old one at the end.
    const bool addToExisting =
        m_writer->DirectManipulationSupport() && !m_writer->m_ReplaceTarget && QFileInfo(target).isFile();
    if (!addToExisting)
        m_placement.reset(new CArchivePlacement(target, m_writer->GetDefExt()));
    m_writer->m_ShownPath = target;
    m_result = m_writer->CreateArcImpl(addToExisting ? target : m_placement->WritePath());
    if (m_result != 0)
        return;

    bool sawItself = false;
    bool sawLink = false;
    m_writer->m_SkippedLinks.clear();
    m_writer->m_SkippedSources.clear();
    m_writer->m_SkippedUnreadable.clear();
#ifndef ZQ_CONSOLE
    // The window asks about a source it cannot read; the console names it
    // and stores nothing.
    m_writer->m_AskAboutUnreadable = true;
#endif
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
    if (m_writer->m_Items.isEmpty() && !m_writer->m_SkippedUnreadable.isEmpty()) {
        // Everything given was left out at the unreadable-source question.
        const CSkippedSource& first = m_writer->m_SkippedUnreadable.first();
        FailureNote::Note(first.path, first.reason, first.failure);
        m_result = first.failure;
        return;
    }
    if (m_writer->m_Items.isEmpty() && (sawItself || !sawLink)) {
        m_result = sawItself ? Rc::kArchiveIntoItself : Rc::kFailed;
        return;
    }
    // Every source left out is named, each on its own, also when nothing
    // else was given; the archive is written without them, and the run's
    // end says that not everything was stored.
    if (AskAboutLeftOutSources(*m_writer) != 0) {
        m_result = Rc::kCancelled;
        return;
    }
    if (m_writer->m_Items.isEmpty()) {
        m_result = Rc::kLinksNotSupported;
        return;
    }

    // No space check on the sources' size, which says nothing of the
    // archive's (a file of zeros packs to almost nothing): a disk that fills
    // up fails the write, and the old archive stays as it was.
    m_writer->EndCollection();
    m_result = m_writer->WriteItems2Arc();
    // Some writers finish the file only when closing it, so a failed close
    // is a failed archive.
    const int closed = ResetWriter();
    if (m_result == 0 && closed != 0)
        m_result = closed < 0 ? closed : Rc::kFailed;
    if (m_result == 0 && m_placement)
        m_result = PlaceArchive(target, folder);
    else if (m_result == 0)
        m_resultList = QStringList(target);
}

int CArchiveWorker::PlaceArchive(const QString& target, const QString& folder)
{
    QStringList written = m_writer->GetResultList();
    written.removeDuplicates();
    const QStringList names = m_placement->FinalNames(written);
    if (written.size() > 1) {
        QStringList taken;
        for (const QString& name : names) {
            if (PathTaken(name))
                taken.append(name);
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
    }
    const int placed = m_placement->Place(written);
    if (placed != 0)
        return placed;
    // The new set replaces a single-file archive of the target's name.
    if (written.size() > 1 && m_targetExisted && !names.contains(target) && QFileInfo(target).isFile()
        && !QFile::remove(target))
        return Rc::kCannotDeleteTarget;
    m_resultList = m_placement->Placed();
    m_writer->m_ArcPath = names.first();
    return 0;
}

void CArchiveWorker::RemoveOutput()
{
    if (m_placement)
        m_placement->RemoveWritten(m_writer->GetResultList(), true);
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
