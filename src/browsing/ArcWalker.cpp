#include "browsing/ArcWalker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <utility>

#include "browsing/WalkerResult.h"
#include "engine/ArchiveCache.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"

namespace
{
// Office documents are ZIP containers that the user means to open, not browse.
const char DoNotProcessAsArchive[][8] = {".doc", ".docx", ".xls", ".xlsx"};

QString JoinSlash(const QString& dir, const QString& name)
{
    if (dir.isEmpty() || IsLastSlash(dir))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}
} // namespace

CArcWalker::CArcWalker(QObject* parent)
    : CBaseWalker(parent)
{
}

CArcWalker::~CArcWalker()
{
    // The end of a projection that has not reached this walker yet (its work
    // runs, or its end is queued) goes with the walker, and nobody else would
    // delete the manager and its hidden progress window: the manager deletes
    // itself once its work has ended.
    if (m_ProjectionManager)
        m_ProjectionManager->StarterGone();
}

bool CArcWalker::SkipExt(const QString& path)
{
    for (const char* ext : DoNotProcessAsArchive) {
        if (path.endsWith(QLatin1String(ext), Qt::CaseSensitive))
            return true;
    }
    return false;
}

CTreeItemPtr CArcWalker::Node(const QSharedPointer<IUnarc>& reader, int index)
{
    if (!reader)
        return CTreeItemPtr();
    if (index == -1)
        return reader->m_AFS.m_Root;
    if (index < 0 || index >= reader->m_ItemList.size())
        return CTreeItemPtr();
    return reader->m_ItemList.at(index);
}

bool CArcWalker::Locate(const QSharedPointer<IUnarc>& reader, const QString& rest, CTreeItemPtr& node,
                        QString& beyond)
{
    int id = -1;
    if (!reader || !reader->GetListID2(id, beyond, rest))
        return false;
    node = Node(reader, id);
    return !node.isNull();
}

int CArcWalker::Apply(const CTreeItemPtr& node, const QString& beyond)
{
    if (node->m_Item->IsDir() || node == m_Reader->m_AFS.m_Root) {
        // A path that runs on past what exists stops at the deepest folder.
        m_Reader->m_AFS.SetCurrent(node);
        m_RestPath.clear();
        return Walk::kDone;
    }
    if (m_Projecting) {
        m_RestPath.clear();
        return Walk::kUnchanged;
    }
    const CTreeItemPtr parent = node->GetParent();
    m_Reader->m_AFS.SetCurrent(parent ? parent : m_Reader->m_AFS.m_Root);
    m_RestPath = beyond;
    const int result = StartFSProjectionHlp(node->m_Item->m_Index);
    if (result != Walk::kPending)
        m_RestPath.clear();
    return result;
}

int CArcWalker::StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert)
{
    m_RestPath.clear();
    if (path.isEmpty())
        return Walk::kUnchanged;
    if (SkipExt(path))
        return Walk::kNotMine;

    const bool open = m_Reader && m_Reader->m_Opened;
    CTreeItemPtr node;
    QString beyond;
    if (!IsFullPath(path)) {
        if (!open || !Locate(m_Reader, path, node, beyond))
            return Walk::kUnchanged;
        return Apply(node, beyond);
    }
    // Inside the open archive: the record itself or a path below it by whole
    // components (a.zipx is not inside a.zip).
    const QString& record = m_ArcPath.FullPath();
    if (open && !record.isEmpty() && IsPathAtOrBelow(path, record)) {
        QString rest = path.mid(record.size());
        if (!rest.startsWith(QLatin1Char('/')))
            rest.prepend(QLatin1Char('/'));
        if (!Locate(m_Reader, rest, node, beyond))
            return Walk::kUnchanged;
        return Apply(node, beyond);
    }

    const QString archive = GetFSPart(path, false);
    if (archive.isEmpty() || !QFileInfo(archive).isFile())
        return Walk::kNotMine;
    QString rest;
    if (archive.size() < path.size())
        rest = path.mid(archive.size()).section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);

    // Opened into a local reader first: a path that does not resolve in it
    // leaves the archive on show as it was.
    QSharedPointer<IUnarc> reader;
    const int opened = CUnarcMan::instance().TryOpen(reader, archive, nullptr, password, skipProtectionAlert);
    if (opened != Rc::kOk || !reader)
        return IsWalkerStopCode(opened) ? opened : Walk::kNotMine;

    if (!rest.isEmpty()) {
        if (!Locate(reader, QLatin1Char('/') + rest, node, beyond))
            return Walk::kUnchanged;
        if (!node->m_Item->IsDir() && node != reader->m_AFS.m_Root && m_Projecting)
            return Walk::kUnchanged;
    }

    CPathStruct newRecord;
    if (!m_ProjectionFullPath.isEmpty() && archive == m_ProjectionFullPath && !m_ProjectedFromRecord.isEmpty()) {
        // The copy of a nested archive is known by where it lies in its
        // outer archive, not by the temporary folder.
        newRecord.SetFullPath(JoinSlash(m_ProjectedFromRecord, m_ProjectedItemPath));
    } else {
        newRecord.SetFullPath(archive);
    }
    // The list shows this reader's tree from now on: workers that read its
    // archive leave clearing it to this thread.
    reader->SetOwnerThread(thread());
    m_Reader = reader;
    m_ArcPath = newRecord;
    if (rest.isEmpty())
        return Walk::kDone;
    return Apply(node, beyond);
}

int CArcWalker::StartSetCurrentItem(int row)
{
    m_RestPath.clear();
    if (row < 0 || row >= m_DescrList.size())
        return Walk::kUnchanged;
    const CItemDescrPtr item = m_DescrList.at(row);
    // The "." row at the root: leaving the archive is the manager's job.
    if (!(item->m_Attr & ITEM_ATTR_ARCHIVED))
        return Walk::kNotMine;
    if (!item->IsDir())
        return StartFSProjection(row);
    const CTreeItemPtr node = Node(m_Reader, item->m_Index);
    if (node)
        m_Reader->m_AFS.SetCurrent(node);
    return Walk::kDone;
}

void CArcWalker::GenerateDescrList()
{
    if (m_Reader)
        m_Reader->m_AFS.GetDescrList(m_DescrList);
}

QList<int> CArcWalker::DescrListIdx2AfsIdx(QList<int> rows)
{
    QList<int> indices;
    for (int row : rows) {
        if (row >= 0 && row < m_DescrList.size())
            indices.append(m_DescrList.at(row)->m_Index);
    }
    return indices;
}

bool CArcWalker::IsProtected() const
{
    return m_Reader && m_Reader->GetEncryptionStyle() != 0;
}

QSharedPointer<IArc> CArcWalker::GetArc() const
{
    return m_Reader ? m_Reader->GetArc() : QSharedPointer<IArc>();
}

int CArcWalker::GetChildrenCnt() const
{
    return m_Reader && m_Reader->m_AFS.m_Current ? m_Reader->m_AFS.m_Current->GetChildrenCnt() : 0;
}

int CArcWalker::GetChildrenCnt(int itemIndex) const
{
    const CTreeItemPtr node = Node(m_Reader, itemIndex);
    return node ? node->GetChildrenCnt() : 0;
}

qint64 CArcWalker::GetChildrenSize(int itemIndex) const
{
    const CTreeItemPtr node = Node(m_Reader, itemIndex);
    return node ? m_Reader->m_AFS.GetChildrenSize(node) : 0;
}

void CArcWalker::clear()
{
    m_DescrList.clear();
    m_ArcPath = CPathStruct();
    m_ProjectionFolder.clear();
    m_ProjectionFullPath.clear();
    m_RestPath.clear();
    m_ProjectionRelatedPath.clear();
    m_ProjectedItemPath.clear();
    m_ProjectedFromRecord.clear();
    m_Reader.reset();
    m_ProjectionIndex = -2;
}

int CArcWalker::StartFSProjection(int row)
{
    if (row < 0 || row >= m_DescrList.size())
        return Walk::kUnchanged;
    return StartFSProjectionHlp(m_DescrList.at(row)->m_Index);
}

bool CArcWalker::FileDeletingSupport() const
{
    return m_Reader && m_Reader->FileDeletingSupport();
}

bool CArcWalker::FileAddSupport() const
{
    return m_Reader && m_Reader->FileAddSupport();
}

QString CArcWalker::CacheKey(const CItemDescr& item) const
{
    return JoinSlash(m_Reader->m_ArcPath, item.m_Path.FullPath());
}

int CArcWalker::StartFSProjectionHlp(int itemIndex)
{
    // One projection at a time, and only of a file: its completion must
    // report for the item it extracted.
    if (m_Projecting)
        return Walk::kUnchanged;
    // Quiet serves the one projection it was asked for.
    const bool quiet = std::exchange(m_QuietProjection, false);
    m_ProjectionFailure.clear();
    const CTreeItemPtr node = Node(m_Reader, itemIndex);
    if (!node || itemIndex < 0 || node->m_Item->IsDir())
        return Walk::kUnchanged;
    const CItemDescr& item = *node->m_Item;
    m_ProjectionIndex = itemIndex;
    m_ProjectedItemPath = item.m_Path.FullPath();
    m_ProjectedFromRecord = m_ArcPath.FullPath();

    const QString cached = CArchiveCache::GetInstance()[CacheKey(item)];
    if (!cached.isEmpty()) {
        m_ProjectionFullPath = cached;
        m_ProjectionRelatedPath = item.m_Path.Dir();
        emit SigProjectionFinished(Rc::kOk);
        return Walk::kPending;
    }

    // Made (private, recorded for the clean-up at exit) before the worker
    // starts, so nobody else can hold the name the extraction writes into.
    m_ProjectionFolder = GenerateTempPathString();
    m_ProjectionFullPath.clear();
    if (m_ProjectionFolder.isEmpty())
        return Rc::kCannotCreateFile;

    // The reader's question channel outlives one projection: the failures
    // counted below are this projection's own.
    m_Reader->m_Emiter->ForgetSkippedFailure();
    const QList<int> items{itemIndex};
    WorkersList workers;
    workers.append(QSharedPointer<CExtractWorker>::create(m_Reader, m_ProjectionFolder, &items));
    CProgressDlgManager* manager = new CProgressDlgManager(workers, QApplication::activeWindow());
    manager->m_dlg.SetForceHide(true);
    manager->m_dlg.SetQuietSkips(quiet);
    // Nobody waits for a preview: the user's own work on the archive stops
    // it rather than waiting behind it.
    manager->SetGivesWay(quiet);
    // The item that could not be written is the navigation's failure,
    // reported once the work has ended.
    manager->m_dlg.SetFailuresToldByCaller(true);
    connect(manager, &CProgressDlgManager::WorkFinishedSig, this, &CArcWalker::OnWorkFinished,
            Qt::QueuedConnection);
    m_Projecting = true;
    m_ProjectionManager = manager;
    if (manager->LaunchProgress(false) != 0) {
        m_Projecting = false;
        m_ProjectionManager.clear();
        delete manager;
        DropProjectionFolder();
        return Rc::kFailed;
    }
    return Walk::kPending;
}

int CArcWalker::TakeProjectedFile(const QStringList& written)
{
    const QString folder = QDir::cleanPath(m_ProjectionFolder);
    for (const QString& path : written) {
        const QString clean = QDir::cleanPath(path);
        const QString name = clean.section(QLatin1Char('/'), -1);
        // Directly in the folder, by whole components, and a plain file.
        if (clean != folder + QLatin1Char('/') + name || name.isEmpty() || name == QLatin1String(".") ||
            name == QLatin1String(".."))
            continue;
        const QFileInfo info(clean);
        if (!info.isFile() || info.isSymLink())
            continue;
        QString safe = name;
        ReplaceInvalidFileNameSymbols(safe);
        if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
            continue;
        const QString target = folder + QLatin1Char('/') + safe;
        if (safe != name && !QFile::rename(clean, target))
            return Rc::kCannotCreateFile;
        m_ProjectionFullPath = target;
        return Rc::kOk;
    }
    return Rc::kCannotCreateFile;
}

void CArcWalker::DropProjectionFolder()
{
    // Only a folder the program made itself, and never through a link.
    if (!m_ProjectionFolder.isEmpty() && IsInsideZqTempFolder(m_ProjectionFolder) &&
        !QFileInfo(m_ProjectionFolder).isSymLink())
        RecursiveRemoveDir(m_ProjectionFolder);
    m_ProjectionFullPath.clear();
}

void CArcWalker::OnWorkFinished(CProgressDlgManager* _man)
{
    m_Projecting = false;
    m_ProjectionManager.clear();
    const QSharedPointer<CBaseWorker> worker = _man ? _man->CurrentWorker() : QSharedPointer<CBaseWorker>();
    int result = worker ? static_cast<int>(worker->m_result) : Rc::kFailed;
    const CTreeItemPtr node = Node(m_Reader, m_ProjectionIndex);
    m_ProjectionRelatedPath = node ? node->m_Item->m_Path.Dir() : QString();
    m_ProjectionFullPath.clear();

    // The item failed and the user skipped it (the work then ends well,
    // with nothing written) or stopped at that question (cancelled): the
    // navigation reports the item's failure, not a missing file or a cancel.
    // Stopped to make way: what the cut-off run met is no failure of the
    // item, and the emitter already serves the work that stopped it.
    const bool gaveWay = _man && _man->GaveWay();
    const IBaseProgressEmiter* emiter = worker && !gaveWay ? worker->ProgressEmitter() : nullptr;
    const int skipped = emiter ? emiter->SkippedFailure() : 0;
    m_ProjectionFailure = _man && !gaveWay ? _man->m_dlg.QuietFailureText() : QString();
    if (gaveWay)
        result = Rc::kCancelled;
    if (result == Rc::kOk)
        result = node ? TakeProjectedFile(worker->GetResultList(false)) : Rc::kFailed;
    if (result != Rc::kOk && skipped != 0)
        result = skipped;
    if (result == Rc::kFailed)
        result = Rc::kDamaged;

    if (result == Rc::kOk) {
        CArchiveCache& cache = CArchiveCache::GetInstance();
        QMutexLocker lock(&cache.m_Mutex);
        cache.Push(CacheKey(*node->m_Item), m_ProjectionFullPath);
    } else {
        DropProjectionFolder();
    }

    emit SigProjectionFinished(result);
    if (_man)
        _man->TryDelete();
    // A preview left the window to the user, and his focus where it is.
    QWidget* window = QApplication::activeWindow();
    if (window && !(_man && _man->GivesWay())) {
        window->setEnabled(true);
        window->setFocus();
    }
}
