#include "operations/RepackWorker.h"

#include <sys/stat.h>

#include <QFile>

#include "engine/Arc.h"
#include "engine/ExtractTarget.h"
#include "engine/Unarc.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ArchiveRebuild.h"
#include "operations/FileCopyMoveWorker.h"
#include "operations/LeftOutSources.h"
#include "operations/ProgressEmiter.h"

namespace
{
// `head` and `tail` joined by exactly one "/".
QString JoinPath(const QString& head, const QString& tail)
{
    QString path = head;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QString rest = tail;
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest.isEmpty() ? path : path + QLatin1Char('/') + rest;
}

// Whether `path` names the same file as `archive` (through links too).
bool SameFile(const QString& path, const QString& archive)
{
    struct stat a;
    struct stat b;
    return ::stat(QFile::encodeName(path).constData(), &a) == 0
           && ::stat(QFile::encodeName(archive).constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}
} // namespace

CRepackWorker::CRepackWorker(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer,
                             const QString& target, const QStringList& files, const QString& inArcFolder, bool flag)
    : CBaseWorker(WT_REPACK)
    , m_flag(flag)
    , m_archivePath(reader->m_ArcPath)
    , m_targetPath(target)
    , m_inArcFolder(inArcFolder)
    , m_intoFolder(!inArcFolder.isEmpty())
    , m_files(files)
    , m_reader(reader)
    , m_writer(writer)
    , m_emiter(reader->m_Emiter)
{
    Q_ASSERT_X(!writer.isNull(), "CRepackWorker", "!xarc.isNull()");
    m_password = m_emiter->m_password;
    if (m_writer->m_Emiter)
        m_newPassword = m_writer->m_Emiter->m_password;
    m_writer->SetEmiter(m_emiter);
    // Adding replaces an entry of the same name without asking.
    m_writer->m_AskBeforeReplace = false;
    m_extractFolder = GenerateTempPathString();
}

CRepackWorker::~CRepackWorker() = default;

void CRepackWorker::Restore()
{
    m_emiter->SetState(CBreaker::BREAKER_RUN);
}

void CRepackWorker::Abort()
{
    m_emiter->Abort();
}

void CRepackWorker::SetPaused(bool paused)
{
    m_emiter->SetState(paused ? CBreaker::BREAKER_PAUSED : CBreaker::BREAKER_RUN);
}

IBaseProgressEmiter* CRepackWorker::ProgressEmitter()
{
    return m_emiter.data();
}

bool CRepackWorker::IsWritingWorker() const
{
    return true;
}

void CRepackWorker::BidPassword(const QString& password)
{
    m_emiter->BidPassword(password);
}

void CRepackWorker::BidOverwriteReadOnly(EnProcessingFileMode answer)
{
    m_emiter->BidOverwriteReadOnly(answer);
}

void CRepackWorker::BidOverwrite(const CBidFileInfo& answer)
{
    m_emiter->BidOverwrite(answer);
}

void CRepackWorker::BidSkip(EnProcessingFileMode answer)
{
    m_emiter->BidSkip(answer);
}

QString CRepackWorker::GetTargetPath() const
{
    return m_inArcFolder.isEmpty() ? m_targetPath : JoinPath(m_targetPath, m_inArcFolder);
}

QString CRepackWorker::GetSourcePath() const
{
    return m_archivePath;
}

QStringList CRepackWorker::GetResultList(bool) const
{
    if (m_files.isEmpty())
        return QStringList(m_targetPath);
    const QString folder = JoinPath(m_targetPath, m_inArcFolder);
    QStringList result;
    for (const QString& file : m_files)
        result.append(JoinPath(folder, GetName(file)));
    return result;
}

QString CRepackWorker::GetPassword() const
{
    return m_password;
}

CFailureNote CRepackWorker::GetFailureNote() const
{
    if (!m_rebuild || m_result == Rc::kCancelled)
        return CFailureNote();
    return m_rebuild->Failure();
}

void CRepackWorker::RunSafe()
{
    m_result = 0;
    // Entries pasted from another archive come through an extraction into
    // one of the program's own scratch folders just before this worker:
    // an entry it left out (named there with its reason) is not there, and
    // the rest is added all the same.
    QStringList files;
    for (const QString& file : qAsConst(m_files)) {
        if (!PathTaken(file) && IsInsideZqTempFolder(GetPath(file)))
            continue;
        files.append(file);
    }
    m_files = files;
    if (m_files.isEmpty()) {
        m_result = Rc::kEmptyArchive;
        return;
    }
    m_rebuild.reset(new CArchiveRebuild(m_reader, m_writer));
    if (m_writer->DirectManipulationSupport() && m_archivePath == m_targetPath)
        MakeImplicit();
    else
        MakeExplicit();
}

void CRepackWorker::MakeImplicit()
{
    m_rebuild->ReleaseReader();
    if (!m_newPassword.isEmpty())
        m_emiter->m_password = m_newPassword;
    CArchiveRebuild::DropCachedProjections(m_archivePath);
    m_result = m_writer->OpenArcImpl(m_archivePath);
    if (m_result == 0)
        m_result = m_rebuild->ArchiveIt(m_files, m_intoFolder ? m_inArcFolder : QString(), m_targetPath, true);
    if (m_result == 0)
        m_password = m_emiter->m_password;
    CArchiveRebuild::ResetWriter(*m_writer);
}

void CRepackWorker::MakeExplicit()
{
    if (m_extractFolder.isEmpty()) {
        m_result = Rc::kCannotCreateFolder;
        return;
    }
    m_result = m_rebuild->ExtractCopy(m_extractFolder);
    if (m_result != 0)
        return;
    m_password = m_emiter->m_password;

    // The in-archive folder through the extraction rule: a name that would
    // lead out of the copy puts nothing anywhere.
    QString destination = m_extractFolder;
    if (m_intoFolder && !NamesDestinationItself(m_inArcFolder)) {
        m_result = MakeExtractTarget(m_extractFolder, m_inArcFolder, destination);
        if (m_result != 0)
            return;
    }

    // The archive itself among the files would be copied into its own copy
    // and stored inside the new archive: it is left out and named, as the
    // writer does when it adds in place (asked after the copy was read,
    // whose check counts the items skipped until then as unreadable).
    QStringList files;
    QList<CAskFileInfo> itself;
    for (const QString& file : qAsConst(m_files)) {
        if (!SameFile(file, m_archivePath)) {
            files.append(file);
            continue;
        }
        CAskFileInfo leftOut;
        SplitPath(leftOut.name, leftOut.directory, file);
        leftOut.failure = Rc::kArchiveIntoItself;
        itself.append(leftOut);
    }
    if (!files.isEmpty() && AskAboutLeftOut(*m_emiter, itself) != 0) {
        m_result = Rc::kCancelled;
        return;
    }
    if (files.isEmpty()) {
        m_result = Rc::kArchiveIntoItself;
        return;
    }

    m_rebuild->NameSourcesCopiedInto(destination, files);
    m_copyWorker.reset(new CFileCopyMoveWorker(files, destination, false));
    m_copyWorker->SetQuestionsOn(false);
#ifndef ZQ_CONSOLE
    // The user's files: one that cannot be read may be tried again or left
    // out.
    m_copyWorker->SetAskAboutUnreadable(true);
#endif
    m_copyWorker->SetProgressEmiter(m_emiter);
    // On this thread and without run(), which would take the thread out of
    // the thread checker's list when the copy ends.
    m_copyWorker->RunSafe();
    m_result = m_copyWorker->m_result;
    if (m_result != 0)
        return;

    m_rebuild->KeepFolderTimes(m_extractFolder);
    const QStringList entries = CArchiveRebuild::TopLevelEntries(m_extractFolder);
    if (entries.isEmpty()) {
        m_result = Rc::kFailed;
        return;
    }
    m_intoFolder = false;
    if (!m_newPassword.isEmpty())
        m_emiter->m_password = m_newPassword;
    m_result = m_rebuild->WriteAndReplace(entries, m_targetPath);
}

void CRepackWorker::HandleError()
{
    if (m_rebuild)
        m_rebuild->Discard();
    else
        CArchiveRebuild::ResetWriter(*m_writer);
}
