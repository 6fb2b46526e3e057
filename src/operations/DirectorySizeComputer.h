#pragma once
// CDirectorySizeComputer: measures files and folders on a thread of its own
// and reports, per item, its total file size and how many folders and files
// lie below it (the item itself is never counted). It works on file-system
// paths or on nodes of an item tree; archive nodes are measured from the
// sizes the archive lists, folders on disk by walking them. Links count as
// files of the size of what they point to and are never entered. Qt Core
// only: the graphical program uses it, and the benchmark's tool runs it
// on the console core.
//
// Contract:
// - Created on a thread with an event loop (the GUI thread); it starts itself
//   1 ms later from that loop, so the creator connects its signals first and
//   never calls start() itself.
// - Signals come from the measuring thread (queued to receivers elsewhere):
//   computingStarted for every item in order before any measuring, then one
//   computingCompleted per item in order, then done(); a stop ends the loop
//   at the next entry, the item being measured and the rest get no result,
//   and done() still comes. With neither items nor paths nothing is emitted.
// - The tree nodes are only read; the caller keeps them unchanged meanwhile.
// - The destructor raises the stop flag and waits for the thread (it blocks
//   for at most one directory listing). Nothing here throws.
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include "engine/QTree.h"

class CDirectorySizeComputer : public QThread
{
    Q_OBJECT
public:
    CDirectorySizeComputer(const QStringList& paths, QObject* parent);
    CDirectorySizeComputer(const CTreeItemList& items, QObject* parent);
    ~CDirectorySizeComputer() override;

    // Any thread.
    void RaiseMustStop();
    bool IsMustStop();
    // True when one of the items holds this very record (by identity).
    bool IsItemProcessed(const CItemDescrPtr& item) const;

signals:
    void computingStarted(CItemDescrPtr item);
    void computingStarted(QString dirPath);
    void computingCompleted(CItemDescrPtr item, qint64 size, qint32 numFolders, qint32 numFiles);
    void computingCompleted(QString dirPath, qint64 size, qint32 numFolders, qint32 numFiles);
    void done();

protected:
    void run() override;

private:
    void processDirectories();
    void processDirectoriesFS();
    // Adds what lies below `path` (or the file `path` itself); false when
    // stopped.
    bool processDirectory(const QString& path, qint64& size, qint32& folders, qint32& files);
    bool processDirectory(const CTreeItemPtr& item, qint64& size, qint32& folders, qint32& files);

    QMutex m_stopLock;
    bool m_mustStop = false;
    CTreeItemList m_items;
    QStringList m_paths;
};
