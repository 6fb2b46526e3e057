#include "operations/ExtractWorker.h"

#include <algorithm>
#include <cerrno>

#include "foundation/ResultCodes.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressEmiter.h"

namespace
{
// The in-archive path of a node, from the names on its way up the tree.
QString TreePath(const CTreeItemPtr& node)
{
    QStringList parts;
    for (CTreeItemPtr n = node; n && n->HasParent(); n = n->GetParent())
        parts.prepend(n->m_Item->m_Path.m_Name);
    if (parts.isEmpty() && node)
        return node->m_Item->m_Path.FullPath();
    return parts.join(QLatin1Char('/'));
}
} // namespace

CExtractWorker::CExtractWorker(const QSharedPointer<IUnarc>& reader, const QString& target, const QList<int>* items)
    : CBaseWorker(WT_EXTRACT)
    , m_source(reader ? reader->m_ArcPath : QString())
    , m_target(target)
    , m_reader(reader)
    , m_engine(reader.data())
{
    if (items)
        m_items = *items;
}

CExtractWorker::~CExtractWorker() = default;

void CExtractWorker::Restore()
{
    m_reader->m_Emiter->SetState(CBreaker::BREAKER_RUN);
}

void CExtractWorker::Abort()
{
    m_reader->m_Emiter->Abort();
}

void CExtractWorker::SetPaused(bool paused)
{
    m_reader->m_Emiter->SetState(paused ? CBreaker::BREAKER_PAUSED : CBreaker::BREAKER_RUN);
}

IBaseProgressEmiter* CExtractWorker::ProgressEmitter()
{
    return m_reader->m_Emiter.data();
}

void CExtractWorker::BidPassword(const QString& password)
{
    m_reader->m_Emiter->BidPassword(password);
}

void CExtractWorker::BidOverwriteReadOnly(EnProcessingFileMode answer)
{
    m_reader->m_Emiter->BidOverwriteReadOnly(answer);
}

void CExtractWorker::BidOverwrite(const CBidFileInfo& answer)
{
    m_reader->m_Emiter->BidOverwrite(answer);
}

void CExtractWorker::BidSkip(EnProcessingFileMode answer)
{
    m_reader->m_Emiter->BidSkip(answer);
}

QString CExtractWorker::GetSourcePath() const
{
    return m_source;
}

QString CExtractWorker::GetTargetPath() const
{
    return m_target;
}

QStringList CExtractWorker::GetResultList(bool flag) const
{
    return m_reader->GetEItemsList(flag);
}

qint64 CExtractWorker::GetWrittenSize() const
{
    return m_reader->m_ExtractedSize;
}

bool CExtractWorker::Switch2Alter()
{
    // Every readable entry is out already: another reader would only
    // extract them again over themselves.
    if (m_keepOutput)
        return false;
    // A copy: the reference lives inside the reader about to be released.
    const IUnarcPtr alternative = m_reader->GetAlterArc();
    if (!alternative)
        return false;
    // The item numbers belong to this reader's listing; the other reader
    // finds the same items by path.
    if (m_itemPaths.isEmpty()) {
        for (int id : qAsConst(m_items))
            m_itemPaths.append(TreePath(m_reader->GetItem(id)));
    }
    m_reader = alternative;
    return true;
}

CFailureNote CExtractWorker::GetFailureNote() const
{
    return m_failure;
}

void CExtractWorker::RunSafe()
{
    // Nowhere to extract to is a failure the user is told about, never a
    // success with nothing written.
    if (m_target.isEmpty()) {
        m_result = Rc::kCannotCreateFolder;
        return;
    }
    // A target that is a file, or one that cannot be made (no write access
    // to its folder, a read-only file system, a name too long), takes no
    // item: said once, naming it with the reason, rather than once for
    // every item.
    m_failure = CFailureNote();
    const int folderError = CArchiveWorker::FolderError(m_target);
    if (folderError != EEXIST && folderError != ENOENT) {
        m_failure.path = m_target;
        m_failure.reason = FailureNote::SystemReason(folderError);
        m_failure.message = Rc::kCannotCreateFolder;
        m_result = Rc::kCannotCreateFolder;
        return;
    }
    if (!m_reader->m_Opened) {
        m_result = m_reader->OpenArc(m_source);
        if (m_result != 0)
            return;
        if (!m_items.isEmpty()) {
            m_result = m_reader->GenerateAFS();
            if (m_result != 0)
                return;
        }
    }
    if (!m_itemPaths.isEmpty()) {
        QList<int> ids;
        for (const QString& path : qAsConst(m_itemPaths)) {
            const int id = path.isEmpty() ? -1 : m_reader->GetListID(path);
            if (id < 0) {
                m_result = Rc::kDamaged;
                return;
            }
            ids.append(id);
        }
        std::sort(ids.begin(), ids.end()); // readers take ascending ids
        m_items = ids;
    }
    m_keepOutput = false;
    m_result = m_items.isEmpty() ? m_reader->ExtractAll(m_target) : m_reader->ExtractItems(m_target, m_items);
    if (m_result == 0 && m_reader->FoundDamage()) {
        // Every readable entry is out and stays; the archive is still
        // reported as damaged, and counts as an error of the run where no
        // item was left out (the end is never a plain "completed").
        m_keepOutput = true;
        m_result = Rc::kDamaged;
        // What is known of the damage goes with the archive's name.
        const QString reason = m_reader->DamageReason();
        if (!reason.isEmpty()) {
            m_failure.path = m_reader->m_ArcPath;
            m_failure.reason = reason;
            m_failure.message = Rc::kDamaged;
        }
        // The archive is a failure of its own where it says more than its
        // entries do (a reason), or where no entry tells of the damage.
        IBaseProgressEmiter& emiter = *m_reader->m_Emiter;
        if (!reason.isEmpty() || emiter.SkippedFailures() == 0)
            emiter.NoteArchiveFailure(Rc::kDamaged);
    } else if (m_result == 0 && m_reader->PasswordOpenedNoEntry()) {
        // The password opened none of the encrypted entries: the archive's
        // password is wrong. The plain entries are out and stay.
        m_keepOutput = true;
        m_result = Rc::kWrongPassword;
    }
}

void CExtractWorker::HandleError()
{
    if (!m_keepOutput)
        m_reader->ClearOnBreak();
}
