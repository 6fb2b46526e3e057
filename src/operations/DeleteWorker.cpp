/*
 * Deletes files on disk or entries of an archive, with progress and questions going through one
 * emitter. RunSafe picks the mode by whether a writer was given. On disk each path goes to the
 * trash or to the recursive DeleteItem; in an archive the writer either edits in place, or a copy
 * is extracted, thinned out by the same DeleteItem and written as a new archive. Answers that hold
 * for all items are kept in the emitter, so they last across the recursion, and m_result carries
 * the outcome of the run.
 */
#include "operations/DeleteWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/Arc.h"
#include "engine/ExtractTarget.h"
#include "engine/ItemDescr.h"
#include "engine/Unarc.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/WaitCursor.h"
#include "operations/ArchiveRebuild.h"
#include "operations/DelayedProgressEmiter.h"
#include "operations/ProgressEmiter.h"

CDeleteWorker::CDeleteWorker(const QStringList& paths, QWidget* parent, bool confirmed, bool toTrash)
    : CBaseWorker(WT_DELETE)
    , m_toTrash(toTrash)
    , m_confirmed(confirmed)
    , m_items(paths)
    , m_emiter(new CDelayedProgressEmiter)
{
    ShowWaitCursor(parent);
    // The folder of the first path stands for the whole list when the result location is asked
    // for.
    if (!paths.isEmpty()) {
        QString name;
        SplitPath(name, m_resultFolder, paths.first());
    }
}

CDeleteWorker::CDeleteWorker(const QStringList& items, QWidget* parent, bool confirmed,
                             const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer,
                             const QString& target)
    : CBaseWorker(WT_DELETE)
    , m_confirmed(confirmed)
    , m_items(items)
{
    Q_ASSERT_X(!writer.isNull(), "CDeleteWorker", "xarc");
    ShowWaitCursor(parent);
    m_targetPath = target;
    m_resultFolder = target;
    InitArchiveMode(reader, writer);
}

CDeleteWorker::CDeleteWorker(const QStringList& items, QWidget* parent, bool confirmed,
                             const QSharedPointer<IUnarc>& reader)
    : CBaseWorker(WT_DELETE)
    , m_confirmed(confirmed)
    , m_items(items)
{
    const QSharedPointer<IArc> writer = reader->GetArc();
    Q_ASSERT_X(!writer.isNull(), "CDeleteWorker", "xarc");
    ShowWaitCursor(parent);
    QString name, folder;
    SplitPath(name, folder, reader->m_ArcPath);
    // For /d/pack.zip and a writer whose default extension is zip this gives /d/pack.zip again.
    // DeleteFileInArc compares the two paths, and only when they are equal may the archive be
    // edited in place.
    m_targetPath = folder + QLatin1Char('/') + GetBaseName(name) + QLatin1Char('.') + writer->GetDefExt();
    m_resultFolder = reader->m_ArcPath;
    InitArchiveMode(reader, writer);
}

// Shared by both archive constructors. The reader's emitter is taken over and handed to the writer
// too, so reading, writing and this worker report, ask and stop through the same object.
void CDeleteWorker::InitArchiveMode(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer)
{
    m_reader = reader;
    m_writer = writer;
    m_archivePath = reader->m_ArcPath;
    m_emiter = reader->m_Emiter;
    m_password = m_emiter->m_password;
    // Deleting never replaces an entry; no question about one.
    m_writer->m_AskBeforeReplace = false;
    m_writer->SetEmiter(m_emiter);
    // The folder of the first item stands for all items; GetTargetPath appends it to the archive's
    // path.
    if (!m_items.isEmpty())
        m_inArcFolder = GetPath(m_items.first());
}

void CDeleteWorker::ShowWaitCursor(QWidget* parent)
{
#ifndef ZQ_CONSOLE
    if (parent)
        m_waitCursor = new CZqWaitCursor(parent, true);
#else
    Q_UNUSED(parent);
#endif
}

CDeleteWorker::~CDeleteWorker()
{
#ifndef ZQ_CONSOLE
    delete m_waitCursor;
#endif
}

void CDeleteWorker::Restore()
{
    m_emiter->SetState(CBreaker::BREAKER_RUN);
}

void CDeleteWorker::Abort()
{
    m_emiter->Abort();
}

void CDeleteWorker::SetPaused(bool paused)
{
    m_emiter->SetState(paused ? CBreaker::BREAKER_PAUSED : CBreaker::BREAKER_RUN);
}

IBaseProgressEmiter* CDeleteWorker::ProgressEmitter()
{
    return m_emiter.data();
}

void CDeleteWorker::SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter)
{
    m_emiter = emiter;
}

bool CDeleteWorker::IsWritingWorker() const
{
    return true;
}

void CDeleteWorker::BidPassword(const QString& password)
{
    m_emiter->BidPassword(password);
}

void CDeleteWorker::BidDelete(EnProcessingFileMode answer)
{
    m_emiter->BidDelete(answer);
}

void CDeleteWorker::BidDeleteReadOnly(EnProcessingFileMode answer)
{
    m_emiter->BidDeleteReadOnly(answer);
}

void CDeleteWorker::BidSkip(EnProcessingFileMode answer)
{
    m_emiter->BidSkip(answer);
}

QString CDeleteWorker::GetTargetPath() const
{
    QString path = m_targetPath.isEmpty() ? m_resultFolder : m_targetPath;
    QString folder = m_inArcFolder;
    // Leading slashes go first so that the join has just one: /d/a.zip with either docs or /docs
    // gives /d/a.zip/docs.
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (!folder.isEmpty()) {
        AddSlashIfNeed(path);
        path += folder;
    }
    return path;
}

QStringList CDeleteWorker::GetResultList(bool) const
{
    return QStringList(m_resultFolder);
}

QString CDeleteWorker::GetPassword() const
{
    return m_password;
}

bool CDeleteWorker::DeleteToTrash() const
{
    return m_toTrash;
}

CFailureNote CDeleteWorker::GetFailureNote() const
{
    // Only archive mode creates m_rebuild, so a run on disk has no note, and a cancelled run needs
    // no explanation.
    if (!m_rebuild || m_result == Rc::kCancelled)
        return CFailureNote();
    return m_rebuild->Failure();
}

// --- Run ---------------------------------------------------------------------------

void CDeleteWorker::RunSafe()
{
    m_result = 0;
    if (m_items.isEmpty())
        return;
    // The user has agreed beforehand, so the delete question is answered in advance for every
    // item. Questions about read-only items and failures have answers of their own and can still
    // come up.
    if (m_confirmed)
        m_emiter->m_overwriteAnswer = CFMD_YES_ALL;
    if (m_writer)
        DeleteFileInArc();
    else
        DeleteOnDisk();
}

void CDeleteWorker::DeleteOnDisk()
{
    for (const QString& path : qAsConst(m_items)) {
        if (!m_toTrash) {
            if (DeleteItem(path) == DO_STOP) {
                m_result = Rc::kCancelled;
                return;
            }
            continue;
        }
        CAskFileInfo item;
        item.FromFilePath(path);
        if (!AskDelete(item)) {
            if (m_emiter->m_overwriteAnswer == CFMD_CANCEL) {
                m_result = Rc::kCancelled;
                return;
            }
            continue;
        }
        // The question is asked only when the move fails, and by then item.reason can hold the
        // cause for it to show. A skip goes on with the next path, anything else ends the run.
        if (!MoveToTrash(path, &item.reason) && !AskSkip(item, DDM_UNABLE_TO_TRASH)) {
            m_result = Rc::kCancelled;
            return;
        }
    }
}

// Deletes one item, a folder only after its contents. DO_STOP leaves every level of the recursion
// at once; DO_KEPT lets the remaining entries be handled but keeps each folder above the item.
CDeleteWorker::EnDeleteOutcome CDeleteWorker::DeleteItem(const QString& path)
{
    const QFileInfo info(path);
    // An item that is already gone counts as deleted, so it causes no failure question. A dangling
    // link does not exist() either, but it is still there to be removed.
    if (!info.exists() && !info.isSymLink())
        return DO_DELETED;

    // The progress names what is being deleted now, not what an earlier
    // step (the copy of an archive being rebuilt) handled last.
    const bool isFolder = info.isDir() && !info.isSymLink();
    m_emiter->EmitFileProcessingSig(path, isFolder);
    CAskFileInfo item;
    item.FromFilePath(path);
    if (isFolder) {
        bool kept = false;
        const QFileInfoList entries = QDir(path).entryInfoList(ProcessingFileSystemFilter, QDir::DirsFirst);
        for (const QFileInfo& entry : entries) {
            const EnDeleteOutcome outcome = DeleteItem(entry.absoluteFilePath());
            if (outcome == DO_STOP)
                return DO_STOP;
            if (outcome == DO_KEPT)
                kept = true;
        }
        // Something inside was kept, so rmdir could only fail; the folder is left without asking
        // about it.
        if (kept)
            return DO_KEPT;
        if (!AskDelete(item))
            return m_emiter->m_overwriteAnswer == CFMD_CANCEL ? DO_STOP : DO_KEPT;
        if (QDir().rmdir(path))
            return DO_DELETED;
        return AskSkip(item, DDM_UNABLE_TO_DELETE) ? DO_KEPT : DO_STOP;
    }

    if (!AskDelete(item))
        return m_emiter->m_overwriteAnswer == CFMD_CANCEL ? DO_STOP : DO_KEPT;
    if (QFile::remove(path))
        return DO_DELETED;
    return AskSkip(item, DDM_UNABLE_TO_DELETE) ? DO_KEPT : DO_STOP;
}

// --- Questions ---------------------------------------------------------------------

bool CDeleteWorker::AskDelete(const CAskFileInfo& item)
{
    // A declined item gets no second question about being read-only, and its permissions stay as
    // they are, because TryMakeWritable runs only after both checks agree.
    if (!AskDeleteHlp(item) || !AskDeleteReadOnly(item))
        return false;
    TryMakeWritable(item.GetFullPath());
    return true;
}

bool CDeleteWorker::AskDeleteHlp(const CAskFileInfo& item)
{
    IBaseProgressEmiter& e = *m_emiter;
    // The two answers for all items are tested before asking. A single yes also stays in the field
    // but matches neither test, so the next item is asked about again.
    if (e.m_overwriteAnswer == CFMD_YES_ALL || !item.exists)
        return true;
    if (e.m_overwriteAnswer == CFMD_SKIP_ALL)
        return false;
    // Scratch copies in the program's own temporary folders go without a
    // question; a folder that merely has "tmp" in its path does not count.
    if (IsInsideZqTempFolder(item.directory))
        return true;
    e.AskDelete(item);
    const int answer = e.m_overwriteAnswer;
    if (answer == CFMD_CANCEL)
        e.Abort();
    return answer == CFMD_YES || answer == CFMD_YES_ALL || answer == CFMD_TRASH;
}

bool CDeleteWorker::AskDeleteReadOnly(const CAskFileInfo& item)
{
    // The answer lives in a field separate from the delete answer, so a yes to all deletions does
    // not cover read-only items.
    IBaseProgressEmiter& e = *m_emiter;
    if (!item.exists || !(item.attributes & ITEM_ATTR_READONLY))
        return true;
    if (e.m_readOnlyAnswer == CFMD_SKIP_ALL)
        return false;
    if (e.m_readOnlyAnswer == CFMD_YES_ALL)
        return true;
    e.AskDeleteReadOnly(item);
    const int answer = e.m_readOnlyAnswer;
    if (answer == CFMD_CANCEL)
        e.Abort();
    return answer == CFMD_YES || answer == CFMD_YES_ALL || answer == CFMD_TRASH;
}

bool CDeleteWorker::AskSkip(const CAskFileInfo& item, EnDeleteDlgMode mode)
{
    IBaseProgressEmiter& e = *m_emiter;
    // An earlier skip-all passes over this failure silently, whether it came from a removal or
    // from a trash move.
    if (e.m_skipAnswer == CFMD_SKIP_ALL)
        return true;
    e.AskSkip(item, mode);
    const int answer = e.m_skipAnswer;
    if (answer == CFMD_CANCEL)
        e.Abort();
    return answer == CFMD_SKIP || answer == CFMD_SKIP_ALL;
}

// --- Archive mode ------------------------------------------------------------------

void CDeleteWorker::DeleteFileInArc()
{
    // Created for both ways of working: the edit in place uses it to release the reader, and
    // GetFailureNote and HandleError rely on it afterwards.
    m_rebuild.reset(new CArchiveRebuild(m_reader, m_writer));
    // Editing in place needs both conditions. When the result belongs at another path, or the
    // writer cannot change an archive directly, the rebuild is the way.
    if (m_archivePath == m_targetPath && m_writer->DirectManipulationSupport())
        MakeImplicit();
    else
        MakeExplicit();
}

void CDeleteWorker::MakeImplicit()
{
    CArchiveRebuild::DropCachedProjections(m_archivePath);
    m_result = m_writer->OpenArcImpl(m_archivePath);
    if (m_result == 0) {
        for (const QString& item : qAsConst(m_items)) {
            m_emiter->EmitFileProcessingSig(item, item.endsWith(QLatin1Char('/')));
            m_result = m_writer->DeleteFileInArc(item);
            if (m_result != 0)
                break;
        }
        // The archive was opened, so it is closed even after a failed deletion. The first error
        // wins: a close failure counts only when all deletions succeeded. A negative close code is
        // kept, so -17 stays -17, while a positive one such as 3 becomes kFailed.
        const int closed = m_writer->CloseArc();
        if (m_result == 0 && closed != 0)
            m_result = closed < 0 ? closed : Rc::kFailed;
    }
    // Reached on success and failure alike, also when the archive could not be opened.
    m_rebuild->ReleaseReader();
    CArchiveRebuild::ResetWriter(*m_writer);
}

// Works on an extracted copy. Each early return comes before WriteAndReplace, so a cancelled or
// failed run has not yet touched the old archive.
void CDeleteWorker::MakeExplicit()
{
    const QString folder = GenerateTempPathString();
    if (folder.isEmpty()) {
        m_result = Rc::kCannotCreateFolder;
        return;
    }
    m_result = m_rebuild->ExtractCopy(folder);
    if (m_result != 0)
        return;
    // Read again because a password may have been given during the extraction; GetPassword hands
    // out this copy.
    m_password = m_emiter->m_password;
    // From here on the questions would be about scratch files, so both are answered in advance. A
    // failed removal in the copy is still asked about.
    m_emiter->m_overwriteAnswer = CFMD_YES_ALL;
    m_emiter->m_readOnlyAnswer = CFMD_YES_ALL;

    for (QString item : qAsConst(m_items)) {
        // A folder entry such as docs/ becomes docs; the loop takes each item by value because it
        // is shortened here.
        if (item.endsWith(QLatin1Char('/')) || item.endsWith(QLatin1Char('\\')))
            item.chop(1);
        // The copy's path through the extraction rule: a name that would
        // lead out of the copy names nothing here and is left alone.
        QString target;
        if (MakeExtractTarget(folder, item, target) != 0)
            continue;
        if (DeleteItem(target) == DO_STOP) {
            m_result = Rc::kCancelled;
            return;
        }
    }

    // Removing an entry changes the modification time of the folder it was in, so this has to
    // follow the last deletion and precede the writing.
    m_rebuild->KeepFolderTimes(folder);
    const QStringList entries = CArchiveRebuild::TopLevelEntries(folder);
    if (entries.isEmpty()) {
        m_result = Rc::kEmptyArchive;
        return;
    }
    m_result = m_rebuild->WriteAndReplace(entries, m_targetPath);
}

void CDeleteWorker::HandleError()
{
    if (!m_writer)
        return;
    // The new archive was not completed, so GetTargetPath must name the old one again.
    m_targetPath = m_archivePath;
    // An edit in place leaves nothing of its own behind; a rebuild removes
    // its partly written new archive, never the old one.
    if (m_rebuild)
        m_rebuild->Discard();
    else
        CArchiveRebuild::ResetWriter(*m_writer);
}
