#pragma once
// CWalkerMan: the location of one main window. It owns the walkers (the
// folder walker first, then the others in the order given), asks them in
// turn which one takes a requested location, keeps the current location as
// a path that may run through archive files (/home/u/a.zip/docs), keeps the
// process current directory on the part of it that exists as a folder, and
// finishes navigations that had to wait for an extraction.
//
// Contract: GUI thread only. StartSetCurrentItem and StartFSProjection
// return the codes of WalkerResult.h. A result other than Walk::kPending is
// final: for 0 the manager has already switched walkers and listed the new
// location; for anything else nothing changed. After Walk::kPending the
// manager emits exactly one SigPathSet (navigation) or SigProjectionFinished
// (explicit projection) later, always after the call has returned, with 0 or
// the negative code the navigation ended with. Installing a second default
// walker or a failed signal connection throws -1 (Throwex); nothing else
// throws. Archive walkers are recognised by IsArc(), never by their class,
// so any number of walker kinds can be appended with push_back.
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "browsing/BaseWalker.h"
#include "engine/ItemDescr.h"

class IUnarc;

class CWalkerMan : public QObject
{
    Q_OBJECT
public:
    explicit CWalkerMan(QObject* parent = nullptr);
    ~CWalkerMan() override;

    // Installs the default (folder) walker, first in the list; the current
    // location becomes the process current directory, listed at once.
    int push_defptr(const QSharedPointer<CBaseWalker>& walker);
    // Appends a further walker.
    int push_back(const QSharedPointer<CBaseWalker>& walker);

    // Goes to a location given by path ("." is the process current
    // directory; a later volume of a Zq set starts from its first volume).
    int StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert);
    // Steps into a row of the current listing; a row out of range gives 1.
    int StartSetCurrentItem(int row);
    // Extracts one row of the shown archive to a temporary file (for opening
    // or preview); ends with SigProjectionFinished. Quiet: a failing item
    // raises no question; ProjectionFailureText then says why it failed.
    int StartFSProjection(int row, const QString& password, bool quiet = false);
    QString ProjectionFailureText() const;

    // Lists the current location again.
    void GenerateDescrList();
    QList<int> DescrListIdx2AfsIdx(QList<int> rows);

    // Whether path is an archive: the one shown, or one that a silent probe
    // opens (a password-protected archive counts).
    bool IsCorrectArchive(const QString& path);
    // Whether path opens as an archive; the reader is handed out through
    // `reader` when given. Probe: ask nothing.
    bool IsOpenableArchive(const QString& path, bool probe, QSharedPointer<IUnarc>* reader);
    // The shown archive is the temporary copy of an archive nested in
    // another one (the location does not lie at or below the reader's file).
    bool MultiLevelArchive() const;

    const QSharedPointer<CBaseWalker>& GetCurrentWalker() const { return m_CurrentWalker; }
    const QList<QSharedPointer<CBaseWalker> >& GetWalkers() const { return m_Walkers; }
    // The current location.
    const CPathStruct& GetCurrentPath() const { return m_CurrentPath; }
    // Its longest leading part that exists as a folder.
    const CPathStruct& GetFSPath() const { return m_FSPath; }
    // What the running (or last) navigation was asked for.
    const QString& GetRequestedPath() const { return m_RequestedPath; }
    const QString& GetProjectionFullPath() const { return m_ProjectionFullPath; }
    const QString& GetProjectionRelatedPath() const { return m_ProjectionRelatedPath; }

signals:
    // A navigation that returned Walk::kPending has ended.
    void SigPathSet(int _err);
    // An explicit projection (StartFSProjection) has ended.
    void SigProjectionFinished(int _err);

public slots:
    void OnProjectionFinished(int err);

private:
    void Connect(const QSharedPointer<CBaseWalker>& walker);
    void ClearProjection();
    // Asks the walkers for path, the current one first; finishes the
    // navigation unless the result is Walk::kPending.
    int Search(const QString& path, const QString& password, bool skipProtectionAlert);
    // Asks every walker in list order (without `skip`) until one takes the
    // path or ends the search; `result` is returned when none is asked.
    int AskInOrder(const QString& path, const QString& password, bool skipProtectionAlert,
                   const CBaseWalker* skip, int result);
    void Finish(int result);
    // The reader of the shown archive, or null.
    QSharedPointer<IUnarc> CurrentReader() const;

    QSharedPointer<CBaseWalker> m_Candidate;
    QSharedPointer<CBaseWalker> m_CurrentWalker;
    QSharedPointer<CBaseWalker> m_DefaultWalker;
    QList<QSharedPointer<CBaseWalker> > m_Walkers;
    CPathStruct m_CurrentPath;
    CPathStruct m_FSPath;
    QString m_RequestedPath;
    bool m_ExplicitProjection = false;
    QString m_ProjectionFullPath;
    QString m_ProjectionRelatedPath;
};
