#pragma once
// CArcWalker: the walker of the inside of one archive. It opens an archive
// through the open manager, lists the current folder of the reader's
// in-archive tree, moves between its folders and reaches a file inside the
// archive by projecting it: the item is extracted alone into a fresh private
// temporary folder (or taken from the nested-archive cache), so that it can
// be browsed as a nested archive, opened or previewed.
//
// Contract: GUI thread only. Results as in WalkerResult.h: 0 entered, 1
// nothing changed (empty path, row out of range, an in-archive path that
// does not resolve, a projection asked for while one runs or of something
// that is not a file), 2 a projection runs and ends with
// SigProjectionFinished(0 or its negative code), -1 not an archive location
// (another walker may take it), the open manager's stop codes as they came.
// A path that fails keeps the open archive, its listing and its record. A
// failed or cancelled projection removes its whole temporary folder; an item
// that fails to extract reports its failure (-3 when it has no code of its
// own) even when the user skipped it or stopped at its question. The
// projected file lies directly in its own temporary folder; the folders are
// otherwise left for the clean-up at exit. A walker destroyed while its
// projection runs leaves the work to end by itself; its manager and progress
// window then go without telling anyone. Nothing throws.
#include <QPointer>
#include <QString>

#include "browsing/BaseWalker.h"
#include "engine/ItemDescr.h"
#include "engine/QTree.h"

class CProgressDlgManager;

class CArcWalker : public CBaseWalker
{
    Q_OBJECT
public:
    explicit CArcWalker(QObject* parent = nullptr);
    ~CArcWalker() override;

    int StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert) override;
    int StartSetCurrentItem(int row) override;
    void GenerateDescrList() override;
    QList<int> DescrListIdx2AfsIdx(QList<int> rows) override;
    QString GetProjectionFullPath() const override { return m_ProjectionFullPath; }
    QString GetProjectionRestPath() const override { return m_RestPath; }
    QString GetProjectionRelatedPath() const override { return m_ProjectionRelatedPath; }
    bool IsArc() const override { return true; }
    bool IsProtected() const override;
    QSharedPointer<IUnarc> GetUnarc() const override { return m_Reader; }
    QSharedPointer<IArc> GetArc() const override;
    int GetChildrenCnt() const override;
    int GetChildrenCnt(int itemIndex) const override;
    qint64 GetChildrenSize(int itemIndex) const override;
    void clear() override;
    int StartFSProjection(int row) override;
    bool FileDeletingSupport() const override;
    bool FileAddSupport() const override;

    // Projects reader item `itemIndex` (a file): 2, or 1 when it is not a
    // file or another projection still runs.
    int StartFSProjectionHlp(int itemIndex);

    // The path under which the open archive is known: the archive file, or
    // for a nested archive the outer record, "/" and the item's in-archive
    // path.
    const CPathStruct& GetArchivePathRecord() const { return m_ArcPath; }
    // The private folder of the latest projection that had to extract.
    const QString& GetProjectionFolder() const { return m_ProjectionFolder; }

    // True for the document types that are containers but are never opened
    // as archives (compared case-sensitively).
    static bool SkipExt(const QString& path);

public slots:
    void OnWorkFinished(CProgressDlgManager* _man);

private:
    // The tree node of reader item `index` in `reader` (-1: the root).
    static CTreeItemPtr Node(const QSharedPointer<IUnarc>& reader, int index);
    // Where a projection of `item` is cached.
    QString CacheKey(const CItemDescr& item) const;
    // Resolves `rest` in `reader` (absolute from its root, else from its
    // current folder): false when even its first part is missing.
    static bool Locate(const QSharedPointer<IUnarc>& reader, const QString& rest, CTreeItemPtr& node,
                       QString& beyond);
    // Enters the located node of the walker's reader: a folder becomes
    // current (0); a file's folder becomes current and the file is
    // projected with `beyond` as the rest path.
    int Apply(const CTreeItemPtr& node, const QString& beyond);
    // The projected file from what the extraction wrote, renamed inside the
    // projection folder when its name holds control characters: 0, or -23.
    int TakeProjectedFile(const QStringList& written);
    void DropProjectionFolder();

    CPathStruct m_ArcPath;
    int m_ProjectionIndex = -2;
    QString m_ProjectionFolder;
    QString m_ProjectionFullPath;
    QString m_RestPath;
    QString m_ProjectionRelatedPath;
    QSharedPointer<IUnarc> m_Reader;
    // The in-archive path of the item last projected, and the record of the
    // archive it came from: a nested archive opened from it is known by them.
    QString m_ProjectedItemPath;
    QString m_ProjectedFromRecord;
    bool m_Projecting = false;
    // The manager of the running projection, which deletes itself when
    // this walker goes first.
    QPointer<CProgressDlgManager> m_ProjectionManager;
};
