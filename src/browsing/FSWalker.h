#pragma once
// CFSWalker: the walker of folders on disk. Each folder walker keeps its own
// folder as an absolute path and lists and resolves row names against it,
// so two windows never list each other's folder; entering a folder also
// makes it the process current directory, which relative paths typed by
// the user and the operations started from the window rely on.
//
// Contract: GUI thread only. Results as in WalkerResult.h: 0 entered, 1
// nothing changed (empty path, row out of range, a vanished entry, a folder
// that cannot be entered), -1 not a folder (a file, or nothing at that
// path: another walker may take it). Nothing throws; it never projects, so
// SigProjectionFinished is never emitted. The listing follows
// WalkerFileSystemFilter: a ".." row first unless the folder is a root,
// then the entries sorted by name without regard to letter case.
#include "browsing/BaseWalker.h"

class CFSWalker : public CBaseWalker
{
    Q_OBJECT
public:
    // Starts on the process current directory.
    explicit CFSWalker(QObject* parent = nullptr);

    int StartSetCurrentItem(const QString& path, const QString& password, bool skipProtectionAlert) override;
    int StartSetCurrentItem(int row) override;
    void GenerateDescrList() override;
    int GetChildrenCnt() const override;
    int GetChildrenCnt(int row) const override;
    qint64 GetChildrenSize(int row) const override;
    // Keeps the folder: the walker lists it again when it becomes current.
    void clear() override;
    bool FileDeletingSupport() const override;
    bool FileAddSupport() const override;

    // The folder this walker stands on (absolute, clean).
    const QString& Folder() const { return m_Folder; }

private:
    // Makes `folder` (absolute) the walker's folder and the process current
    // directory: 0, or 1 when it cannot be entered.
    int Enter(const QString& folder);
    // The absolute path of a row's entry, resolved by the row's name.
    QString RowPath(int row) const;

    QString m_Folder;
};
