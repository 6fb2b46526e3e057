/*
 * Adds up bytes, files and folders below each given item on a thread of its own and reports by
 * signals. run takes either tree nodes or disk paths; nodes that stand for folders on disk are
 * passed to the path walk, while archived folders are summed from their child nodes. All items are
 * announced as started before the first is measured, and done follows the last result, or a stop.
 * The stop flag is set from outside the thread and therefore read and written under a mutex.
 */
#include "operations/DirectorySizeComputer.h"

#include <vector>

#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include "foundation/FileSystemTools.h"

namespace
{
// A link is counted, never entered, whatever it points to.
bool IsRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}
} // namespace

CDirectorySizeComputer::CDirectorySizeComputer(const QStringList& paths, QObject* parent)
    : QThread(parent)
    , m_paths(paths)
{
    RegisterItemDescrMetaType();
    // The start waits for the creator's event loop, which leaves time to connect the signals
    // before the first one is sent. They cross threads, so their argument types must be registered
    // by then.
    QTimer::singleShot(1, this, SLOT(start()));
}

CDirectorySizeComputer::CDirectorySizeComputer(const CTreeItemList& items,
                                               QObject* parent)
    : QThread(parent)
    , m_items(items)
{
    RegisterItemDescrMetaType();
    QTimer::singleShot(1, this, SLOT(start()));
}

CDirectorySizeComputer::~CDirectorySizeComputer()
{
    // A QThread must not be destroyed while it runs. Raising the flag first keeps the wait short,
    // as the walks test it at every entry.
    RaiseMustStop();
    wait();
}

void CDirectorySizeComputer::RaiseMustStop()
{
    QMutexLocker lock(&m_stopLock);
    m_mustStop = true;
}

bool CDirectorySizeComputer::IsMustStop()
{
    QMutexLocker lock(&m_stopLock);
    return m_mustStop;
}

bool CDirectorySizeComputer::IsItemProcessed(const CItemDescrPtr& item) const
{
    for (const CTreeItemPtr& node : m_items) {
        // Looks only at the nodes that were passed in, not at anything below them.
        if (node && node->m_Item == item)
            return true;
    }
    return false;
}

void CDirectorySizeComputer::run()
{
    if (!m_items.isEmpty())
        processDirectories();
    else if (!m_paths.isEmpty())
        processDirectoriesFS();
}

void CDirectorySizeComputer::processDirectories()
{
    for (const CTreeItemPtr& node : qAsConst(m_items))
        emit computingStarted(node->m_Item);
    for (const CTreeItemPtr& node : qAsConst(m_items)) {
        qint64 size = 0;
        qint32 folders = 0;
        qint32 files = 0;
        // A stop leaves a half-counted item, so its totals are dropped without a completed signal;
        // done is still sent.
        if (!processDirectory(node, size, folders, files))
            break;
        emit computingCompleted(node->m_Item, size, folders, files);
    }
    emit done();
}

void CDirectorySizeComputer::processDirectoriesFS()
{
    for (const QString& path : qAsConst(m_paths))
        emit computingStarted(path);
    for (const QString& path : qAsConst(m_paths)) {
        qint64 size = 0;
        qint32 folders = 0;
        qint32 files = 0;
        if (!processDirectory(path, size, folders, files))
            break;
        emit computingCompleted(path, size, folders, files);
    }
    emit done();
}

// Adds to the caller's counters, so nested folders flow into one total. The starting folder itself
// is not counted: one holding y.txt and sub/x.txt gives 1 folder and 2 files. A missing path
// leaves the counters alone and still succeeds.
bool CDirectorySizeComputer::processDirectory(const QString& path, qint64& size, qint32& folders, qint32& files)
{
    if (IsMustStop())
        return false;
    const QFileInfo top(path);
    if (!IsRealFolder(top)) {
        // A file, a link (to anything) or a special file given by itself.
        if (top.exists() || top.isSymLink()) {
            size = OwnEntrySize(top);
            files = 1;
        }
        return true;
    }
    // Unsorted, hidden and special entries included: nothing is skipped
    // silently and nothing is asked of the file system beyond the listing.
    QDirIterator it(path, ProcessingFileSystemFilter);
    while (it.hasNext()) {
        if (IsMustStop())
            return false;
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (IsRealFolder(entry)) {
            ++folders;
            if (!processDirectory(entry.filePath(), size, folders, files))
                return false;
        } else {
            ++files;
            size += OwnEntrySize(entry);
        }
    }
    return true;
}

bool CDirectorySizeComputer::processDirectory(const CTreeItemPtr& item, qint64& size, qint32& folders,
                                              qint32& files)
{
    if (IsMustStop())
        return false;
    const CItemDescr& record = *item->m_Item;
    if (record.IsDots())
        return true;
    // A folder without the archived mark is on disk, so it is listed there and its child nodes are
    // not consulted.
    if ((record.m_Attr & ITEM_ATTR_DIRECTORY) && !(record.m_Attr & ITEM_ATTR_ARCHIVED))
        return processDirectory(record.m_Path.FullPath(), size, folders, files);
    if (!item->m_Children.isEmpty()) {
        // Folder after folder without recursion: an archive sets how deep
        // its folders go.
        std::vector<const CTreeItem*> pending{item.data()};
        while (!pending.empty()) {
            const CTreeItem* const folder = pending.back();
            pending.pop_back();
            for (const CTreeItemPtr& child : folder->m_Children) {
                if (IsMustStop())
                    return false;
                const CItemDescr& childRecord = *child->m_Item;
                if (!childRecord.IsDir()) {
                    ++files;
                    size += childRecord.m_Size;
                    continue;
                }
                ++folders;
                if (childRecord.IsDots())
                    continue;
                // A folder on disk can appear among the child nodes; its contents are read from
                // disk into the same counters.
                if (!(childRecord.m_Attr & ITEM_ATTR_ARCHIVED)) {
                    if (!processDirectory(childRecord.m_Path.FullPath(), size, folders, files))
                        return false;
                } else if (!child->m_Children.isEmpty()) {
                    pending.push_back(child.data());
                }
            }
        }
        return true;
    }
    // Without child nodes a file counts as itself, and an archived folder leaves all totals at 0.
    if (!record.IsDir()) {
        size = record.m_Size;
        files = 1;
    }
    return true;
}
