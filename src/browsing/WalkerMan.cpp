/*
 * Finds the walker that takes a requested location and records the outcome. A request stores
 * m_RequestedPath, then Search() or AskInOrder() notes in m_Candidate the walker being asked, and
 * Finish() makes that walker current once it reports success. When an extraction is needed first,
 * both members stay set until OnProjectionFinished() resumes the search inside the extracted file.
 * push_defptr() has to come before any navigation, since without a current walker there is nobody
 * to ask.
 */
#include "browsing/WalkerMan.h"

#include <QDir>

#include "browsing/WalkerResult.h"
#include "engine/ArchiveCache.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/Throwex.h"
#include "operations/ProgressEmiter.h"

CWalkerMan::CWalkerMan(QObject* parent)
    : QObject(parent)
{
}

CWalkerMan::~CWalkerMan() = default;

void CWalkerMan::Connect(const QSharedPointer<CBaseWalker>& walker)
{
    // Queued even for a walker that reports from inside its own call (a
    // projection found ready), so a pending navigation always ends after
    // the caller has seen Walk::kPending.
    if (!walker || !connect(walker.data(), &CBaseWalker::SigProjectionFinished, this,
                            &CWalkerMan::OnProjectionFinished, Qt::QueuedConnection))
        Throwex(Rc::kFailed);
}

int CWalkerMan::push_defptr(const QSharedPointer<CBaseWalker>& walker)
{
    if (m_DefaultWalker)
        Throwex(Rc::kFailed);
    // Connecting comes first because it may throw; the manager is then still unchanged.
    Connect(walker);
    m_DefaultWalker = walker;
    m_CurrentWalker = walker;
    // Prepended so that the default walker leads the list even when others were appended earlier.
    m_Walkers.prepend(walker);
    m_CurrentPath.SetFullPath(QDir::current().absolutePath());
    m_FSPath = m_CurrentPath;
    GenerateDescrList();
    return 0;
}

int CWalkerMan::push_back(const QSharedPointer<CBaseWalker>& walker)
{
    Connect(walker);
    m_Walkers.append(walker);
    return 0;
}

// Each start calls this, so the next finished signal is handled by the kind of the latest start,
// and paths of an earlier projection are not taken for new ones.
void CWalkerMan::ClearProjection()
{
    m_ExplicitProjection = false;
    m_ProjectionFullPath.clear();
    m_ProjectionRelatedPath.clear();
}

int CWalkerMan::StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert)
{
    ClearProjection();
    // Stored before the search because Finish() reads it, possibly within this same call.
    m_RequestedPath = path == QLatin1String(".") ? QDir::current().absolutePath() : GetZqFirstVolumePath(path);
    return Search(m_RequestedPath, password, skipProtectionAlert);
}

int CWalkerMan::AskInOrder(const QString& path, const QString& password, bool skipProtectionAlert,
                           const CBaseWalker* skip, int result)
{
    for (const QSharedPointer<CBaseWalker>& walker : qAsConst(m_Walkers)) {
        if (walker.data() == skip)
            continue;
        // Set before the call so that Finish() and OnProjectionFinished() know which walker gave
        // the answer.
        m_Candidate = walker;
        result = walker->StartSetCurrentItem(path, password, skipProtectionAlert);
        // Done, unchanged, pending and the stop codes end the round. After another negative code
        // the next walker is asked and its answer replaces that code, so the last one is returned.
        if (result >= 0 || IsWalkerStopCode(result))
            break;
    }
    return result;
}

int CWalkerMan::Search(const QString& path, const QString& password, bool skipProtectionAlert)
{
    if (!m_CurrentWalker)
        return Walk::kNotMine;
    m_Candidate = m_CurrentWalker;
    int result = m_CurrentWalker->StartSetCurrentItem(path, password, skipProtectionAlert);
    // Just "not mine" passes the request on; an error from the current walker is final. It is
    // skipped in the round because it has already answered.
    if (result == Walk::kNotMine)
        result = AskInOrder(path, password, skipProtectionAlert, m_CurrentWalker.data(), result);
    if (result != Walk::kPending)
        Finish(result);
    return result;
}

int CWalkerMan::StartSetCurrentItem(int row)
{
    ClearProjection();
    if (!m_CurrentWalker)
        return Walk::kUnchanged;
    const QList<QSharedPointer<CItemDescr> >& rows = m_CurrentWalker->GetDescrList();
    // A stale row (the listing changed under the caller) changes nothing.
    if (row < 0 || row >= rows.size())
        return Walk::kUnchanged;
    // Copied: the walker may regenerate its listing while it is asked.
    const CPathStruct rowPath = rows.at(row)->m_Path;

    m_Candidate = m_CurrentWalker;
    // If the walker takes the row itself, this bare name is what Finish() applies to the current
    // location.
    m_RequestedPath = GetZqFirstVolumePath(rowPath.m_Name);
    int result = m_CurrentWalker->StartSetCurrentItem(row);
    if (result == Walk::kNotMine) {
        QString target;
        if (row == 0 && rowPath.m_Name == QLatin1String(".")) {
            // The root of an archive: leave it for the folder that holds it.
            target = m_CurrentPath.Dir().isEmpty() ? m_CurrentPath.FullPath() : m_CurrentPath.Dir();
        } else {
            target = GetZqFirstVolumePath(rowPath.FullPath());
        }
        m_RequestedPath = target;
        // Nobody is skipped: the current walker refused the row, but may still take the full path.
        result = AskInOrder(target, QString(), false, nullptr, result);
        // A name that looks like an archive but that no walker took is reported as damaged rather
        // than as not found.
        if (result == Walk::kNotMine && IsArchiveName(target))
            result = Rc::kDamaged;
    }
    if (result != Walk::kPending)
        Finish(result);
    return result;
}

void CWalkerMan::Finish(int result)
{
    if (result != Walk::kDone)
        return;
    // A full path replaces the location and a bare name extends it: "docs" at /home/u/a.zip leads
    // to /home/u/a.zip/docs.
    if (IsFullPath(m_RequestedPath))
        m_CurrentPath.SetFullPath(m_RequestedPath);
    else
        m_CurrentPath.Append(m_RequestedPath);

    // For /home/u/a.zip/docs the folder part is /home/u. The current directory belongs to the
    // whole process, so relative paths elsewhere follow this change too.
    m_FSPath.SetFullPath(GetFSPart(m_CurrentPath.FullPath(), true));
    if (!m_FSPath.FullPath().isEmpty() && QDir::currentPath() != m_FSPath.FullPath())
        QDir::setCurrent(m_FSPath.FullPath());

    if (m_Candidate && m_Candidate != m_CurrentWalker) {
        // The projections belong to the walker that is left.
        CArchiveCache::GetInstance().Clear();
        if (m_CurrentWalker)
            m_CurrentWalker->clear();
        m_CurrentWalker = m_Candidate;
    }
    // Listing comes last because it works on m_CurrentWalker, which may just have been replaced.
    GenerateDescrList();
}

void CWalkerMan::GenerateDescrList()
{
    if (!m_CurrentWalker)
        return;
    // Emptied first so that the walker starts from a clean list; row numbers held by callers are
    // stale from here on.
    m_CurrentWalker->GetDescrList().clear();
    m_CurrentWalker->GenerateDescrList();
}

void CWalkerMan::OnProjectionFinished(int err)
{
    if (!m_Candidate)
        return;
    const QString rest = m_Candidate->GetProjectionRestPath();
    m_ProjectionFullPath = m_Candidate->GetProjectionFullPath();
    m_ProjectionRelatedPath = m_Candidate->GetProjectionRelatedPath();
    // The search goes on inside the extracted file: /tmp/x/b.zip with the rest "docs" becomes
    // /tmp/x/b.zip/docs.
    QString continuation = m_ProjectionFullPath;
    if (!rest.isEmpty()) {
        if (!IsLastSlash(continuation))
            continuation += QLatin1Char('/');
        continuation += rest;
    }

    if (m_ExplicitProjection) {
        // Reset before the signal, so a directly connected slot may start another projection
        // without having its flag wiped afterwards.
        m_ExplicitProjection = false;
        emit SigProjectionFinished(err);
        return;
    }
    if (err != 0) {
        // The walker's own code, so the window can tell a cancel from a
        // damaged archive or a full disk.
        emit SigPathSet(err);
        return;
    }
    // The requested path stays: a success records the location through the
    // archive's name, not through the temporary copy.
    const int result = Search(continuation, QString(), false);
    // Pending again means that another extraction is needed, for example for an archive nested
    // deeper. This slot then runs once more, and SigPathSet waits for the final result.
    if (result != Walk::kPending)
        emit SigPathSet(result);
}

int CWalkerMan::StartFSProjection(int row, const QString& password, bool quiet)
{
    ClearProjection();
    // Must follow ClearProjection(), which resets the flag. It makes OnProjectionFinished() report
    // the file instead of navigating into it.
    m_ExplicitProjection = true;
    m_Candidate = m_CurrentWalker;
    if (!m_Candidate)
        Throwex(Rc::kFailed);
    m_Candidate->SetQuietProjection(quiet);
    if (!password.isEmpty()) {
        // The password reaches the extraction through the open reader's emitter; when a folder is
        // shown there is no reader and it is not used.
        const QSharedPointer<IUnarc> reader = CurrentReader();
        if (reader && reader->m_Emiter) {
            reader->m_Emiter->m_password = password;
            reader->m_Emiter->m_passwordAsked = true;
        }
    }
    return m_Candidate->StartFSProjection(row);
}

QString CWalkerMan::ProjectionFailureText() const
{
    // The candidate is the walker that StartFSProjection() last put to work; before any request
    // the text is empty.
    return m_Candidate ? m_Candidate->ProjectionFailureText() : QString();
}

QList<int> CWalkerMan::DescrListIdx2AfsIdx(QList<int> rows)
{
    if (!m_CurrentWalker)
        Throwex(Rc::kFailed);
    return m_CurrentWalker->DescrListIdx2AfsIdx(rows);
}

QSharedPointer<IUnarc> CWalkerMan::CurrentReader() const
{
    // Null for a folder walker, so callers have to test the result.
    if (!m_CurrentWalker || !m_CurrentWalker->IsArc())
        return QSharedPointer<IUnarc>();
    return m_CurrentWalker->GetUnarc();
}

bool CWalkerMan::IsCorrectArchive(const QString& path)
{
    const QSharedPointer<IUnarc> reader = CurrentReader();
    // The shown archive is recognised without opening it again. The comparison is textual, so
    // another spelling of the same path is probed instead.
    if (reader && reader->m_Opened && reader->m_ArcPath == path)
        return true;
    QSharedPointer<IUnarc> probed;
    const int result = CUnarcMan::instance().TryOpen(probed, path, true, nullptr);
    // A wrong password still proves that the file is an archive; IsOpenableArchive() is stricter
    // and accepts kOk alone.
    return result == Rc::kOk || result == Rc::kWrongPassword;
}

bool CWalkerMan::IsOpenableArchive(const QString& path, bool probe, QSharedPointer<IUnarc>* reader)
{
    const QSharedPointer<IUnarc> current = CurrentReader();
    if (current && current->m_Opened && current->m_ArcPath == path) {
        if (reader)
            *reader = current;
        return true;
    }
    // Opened into a local, so the caller's reader is left alone when opening fails.
    QSharedPointer<IUnarc> opened;
    if (CUnarcMan::instance().TryOpen(opened, path, probe, nullptr) != Rc::kOk)
        return false;
    if (reader)
        *reader = opened;
    return true;
}

bool CWalkerMan::MultiLevelArchive() const
{
    const QSharedPointer<IUnarc> reader = CurrentReader();
    // At /home/u/a.zip/docs with the reader on /home/u/a.zip this is false; at /home/u/a.zip/b.zip
    // with the reader on /tmp/x/b.zip it is true. Without a reader it is false.
    return reader && !IsPathAtOrBelow(m_CurrentPath.FullPath(), reader->m_ArcPath);
}
