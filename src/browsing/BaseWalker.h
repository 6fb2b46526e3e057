#pragma once
// CBaseWalker: what lists one kind of location for the walker manager: the
// folder walker lists folders on disk, an archive walker the inside of one
// archive. A walker stands on one location at a time and keeps its listing
// (GetDescrList) until the manager asks for a new one.
//
// Contract: GUI thread only. StartSetCurrentItem and StartFSProjection
// return the codes of WalkerResult.h; with Walk::kPending the walker emits
// SigProjectionFinished(0 or a negative code) later, possibly from inside the
// call (the manager receives it queued). The operations a walker does not
// support throw -1 through Throwex (programming errors: callers ask IsArc()
// before GetUnarc() or GetArc()). The listing is a member that others keep a
// reference to; it is replaced only by clearing it and calling
// GenerateDescrList().
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "engine/ItemDescr.h"

class IUnarc;
class IArc;

class CBaseWalker : public QObject
{
    Q_OBJECT
public:
    explicit CBaseWalker(QObject* parent = nullptr);
    ~CBaseWalker() override;

    // The rows of the location last listed, in listing order.
    QList<QSharedPointer<CItemDescr> >& GetDescrList() { return m_DescrList; }
    const QList<QSharedPointer<CItemDescr> >& GetDescrList() const { return m_DescrList; }

    // Go to a location given by path (password and flag are for archives).
    virtual int StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert) = 0;
    // Step into a row of the listing.
    virtual int StartSetCurrentItem(int row) = 0;
    // Appends the rows of the current location (the caller empties the
    // listing first).
    virtual void GenerateDescrList() = 0;
    // Listing rows to item indices of the archive reader.
    virtual QList<int> DescrListIdx2AfsIdx(QList<int> rows);
    virtual QString GetProjectionFullPath() const;
    virtual QString GetProjectionRestPath() const;
    virtual QString GetProjectionRelatedPath() const;
    virtual bool IsArc() const;
    virtual bool IsProtected() const;
    virtual QSharedPointer<IUnarc> GetUnarc() const;
    virtual QSharedPointer<IArc> GetArc() const;
    virtual int GetChildrenCnt() const;
    virtual int GetChildrenCnt(int row) const;
    virtual qint64 GetChildrenSize(int row) const;
    // Forgets the location (the manager calls it when another walker takes
    // over).
    virtual void clear() = 0;
    virtual int StartFSProjection(int row);
    virtual int StartPreviewFSProjection(int row);
    // Quiet: the next projections ask nothing about an item that fails to
    // extract; why it failed is kept (ProjectionFailureText) for the caller
    // to show where it belongs.
    void SetQuietProjection(bool quiet) { m_QuietProjection = quiet; }
    // Why the last quiet projection's item failed; empty when it did not.
    const QString& ProjectionFailureText() const { return m_ProjectionFailure; }
    virtual bool FileDeletingSupport() const;
    virtual bool FileAddSupport() const;

signals:
    // A projection started by this walker has ended: 0 or a negative code.
    void SigProjectionFinished(int _err);

protected:
    QList<QSharedPointer<CItemDescr> > m_DescrList;
    bool m_QuietProjection = false;
    QString m_ProjectionFailure;
};
