/*
 * Moves a walker between folders on disk and fills the row list from the folder it stands on.
 * Entering by path and entering by row both end in Enter, the one place after construction that
 * changes m_Folder. Row numbers are turned back into paths through RowPath, so they hold only
 * while the list still matches m_Folder.
 */
#include "browsing/FSWalker.h"

#include <QDir>
#include <QFileInfo>

#include "browsing/WalkerResult.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"

CFSWalker::CFSWalker(QObject* parent)
    : CBaseWalker(parent)
    , m_Folder(QDir::current().absolutePath())
{
}

int CFSWalker::Enter(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    // The process directory changes first, so a folder that cannot be entered leaves m_Folder as
    // it was.
    if (!QDir::setCurrent(clean))
        return Walk::kUnchanged;
    m_Folder = clean;
    return Walk::kDone;
}

int CFSWalker::StartSetCurrentItem(const QString& path, const QString&, bool)
{
    if (path.isEmpty())
        return Walk::kUnchanged;
    // An absolute path passes through unchanged; with m_Folder at /home/a, "docs" becomes
    // /home/a/docs.
    const QString absolute = QDir(m_Folder).absoluteFilePath(path);
    if (!QFileInfo(absolute).isDir())
        return Walk::kNotMine;
    return Enter(absolute);
}

QString CFSWalker::RowPath(int row) const
{
    // The row is not range-checked here; each caller does that first.
    return QDir(m_Folder).absoluteFilePath(m_DescrList.at(row)->m_Path.m_Name);
}

int CFSWalker::StartSetCurrentItem(int row)
{
    if (row < 0 || row >= m_DescrList.size())
        return Walk::kUnchanged;
    const QFileInfo entry(RowPath(row));
    if (!entry.exists())
        return Walk::kUnchanged;
    if (entry.isDir())
        return Enter(entry.absoluteFilePath());
    return Walk::kNotMine;
}

// Rows are only appended, so earlier ones stay unless the list was emptied before the call.
void CFSWalker::GenerateDescrList()
{
    const QDir dir(m_Folder, QString(), QDir::Name | QDir::IgnoreCase, WalkerFileSystemFilter);
    if (!IsRoot(m_Folder)) {
        auto dots = QSharedPointer<CItemDescr>::create();
        dots->Set2Dots(m_Folder);
        dots->m_Attr |= ITEM_ATTR_DIRECTORY;
        dots->m_Size = 0;
        m_DescrList.append(dots);
    }
    const QFileInfoList entries = dir.entryInfoList();
    for (const QFileInfo& info : entries) {
        auto row = QSharedPointer<CItemDescr>::create();
        if (row->InitByFI(info) == 0)
            m_DescrList.append(row);
    }
}

int CFSWalker::GetChildrenCnt() const
{
    return int(GetFSChildrenCnt(m_Folder));
}

int CFSWalker::GetChildrenCnt(int row) const
{
    if (row < 0 || row >= m_DescrList.size())
        return 0;
    return int(GetFSChildrenCnt(RowPath(row)));
}

qint64 CFSWalker::GetChildrenSize(int row) const
{
    if (row < 0 || row >= m_DescrList.size())
        return 0;
    const CItemDescr& item = *m_DescrList.at(row);
    // An empty file is answered without going to disk; a folder is measured whatever its m_Size
    // says.
    if (!item.IsDir() && item.m_Size == 0)
        return 0;
    volatile int stop = 0;
    return GetFSChildrenSize(RowPath(row), stop);
}

void CFSWalker::clear()
{
}

bool CFSWalker::FileDeletingSupport() const
{
    return true;
}

bool CFSWalker::FileAddSupport() const
{
    return true;
}
