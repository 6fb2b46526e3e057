/*
 * Supplies the fallbacks a walker inherits for operations it does not override. Path and
 * capability queries answer with an empty string or false, so they can be asked of any walker.
 * Reader access, index mapping, child counts and projections throw instead.
 */
#include "browsing/BaseWalker.h"

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

CBaseWalker::CBaseWalker(QObject* parent)
    : QObject(parent)
{
}

CBaseWalker::~CBaseWalker() = default;

QList<int> CBaseWalker::DescrListIdx2AfsIdx(QList<int>)
{
    // No return follows, so this relies on Throwex never coming back.
    Throwex(Rc::kFailed);
}

QString CBaseWalker::GetProjectionFullPath() const
{
    return QString();
}

QString CBaseWalker::GetProjectionRestPath() const
{
    return QString();
}

QString CBaseWalker::GetProjectionRelatedPath() const
{
    return QString();
}

bool CBaseWalker::IsArc() const
{
    return false;
}

bool CBaseWalker::IsProtected() const
{
    return false;
}

QSharedPointer<IUnarc> CBaseWalker::GetUnarc() const
{
    Throwex(Rc::kFailed);
}

QSharedPointer<IArc> CBaseWalker::GetArc() const
{
    Throwex(Rc::kFailed);
}

int CBaseWalker::GetChildrenCnt() const
{
    // Throwing keeps an unsupported count distinct from 0, an empty location.
    Throwex(Rc::kFailed);
}

int CBaseWalker::GetChildrenCnt(int) const
{
    Throwex(Rc::kFailed);
}

qint64 CBaseWalker::GetChildrenSize(int) const
{
    Throwex(Rc::kFailed);
}

int CBaseWalker::StartFSProjection(int)
{
    // The failure arrives as an exception, not a negative code, and SigProjectionFinished is not
    // emitted.
    Throwex(Rc::kFailed);
}

int CBaseWalker::StartPreviewFSProjection(int)
{
    Throwex(Rc::kFailed);
}

bool CBaseWalker::FileDeletingSupport() const
{
    return false;
}

bool CBaseWalker::FileAddSupport() const
{
    return false;
}
