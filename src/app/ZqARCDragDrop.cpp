// Drags of the file list's rows out of the window, and drops on the file
// list and on the side bar's places. Archive items leave as placeholders
// that are extracted only when another program asks for the data; external
// drops on a folder view go through the drop menu.
#include "app/ZqARC.h"

#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

#include "app/DropMenu.h"
#include "app/FileOperation.h"
#include "app/ZqDragMimeData.h"
#include "browsing/BaseWalker.h"
#include "browsing/SideBarGroupItem.h"
#include "engine/Unarc.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ExtractWorker.h"
#include "operations/GenerateNewName.h"
#include "operations/ProgressDlgManager.h"
#include "ui_ZqARC.h"

namespace
{
QString SourceFolder(const QStringList& paths)
{
    return paths.isEmpty() ? QString() : QFileInfo(paths.first()).absolutePath();
}
} // namespace

QStringList ZqARC::DroppedPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls()) {
        QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        ReplaceInvalidFileNameSymbols(path);
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')) && !IsRoot(path))
            path.chop(1);
        paths << path;
    }
    return paths;
}

void ZqARC::OnContentSelectionDrag()
{
    QList<ZqDragDropItem> items;
    QList<int> rows = GetSelectedRowIndexes();
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const CItemDescrPtr item = ListingItem(GetUserData(ui->ContextTable->item(row, 0)));
        if (!item || item->IsDots())
            continue;
        items << ZqDragDropItem{item->m_Path.FullPath(), item->m_Path.m_Name, item->IsDir()};
    }
    if (items.isEmpty())
        return;
    const bool fromArchive = IsArcView();
    // The drop target waits for the data while the items are extracted, and
    // gives up after a few seconds: a progress window that stays open with
    // "completed" until the user closes it would hold the answer back until
    // the target has stopped waiting, so the extraction runs without a
    // window (failures are still reported) and the URLs go out at its end.
    PerformDragNDrop(items, this, fromArchive, [this](const QString& folder) { return ExtractSelectedByDrag(folder, false); },
                     [this] { RefreshPreview(); });
}

void ZqARC::acwCallbackDragEnterEvent(QDragEnterEvent* event)
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    bool acceptable = walker && walker->FileAddSupport() && !m_walkerMan.MultiLevelArchive();
    if (acceptable && walker->IsArc() && IsZqDragDropInProgress())
        acceptable = false;
    if (!event->mimeData()->hasUrls() || !acceptable) {
        event->ignore();
        return;
    }
    if (walker->IsArc()) {
        if (!TakeAsCopyIntoArchive(event, DroppedPaths(event->mimeData()))) {
            event->ignore();
            return;
        }
        event->accept();
        return;
    }
    event->acceptProposedAction();
}

bool ZqARC::TakeAsCopyIntoArchive(QDropEvent* event, const QStringList& paths)
{
    // Items another instance extracted for its own drag are taken as that
    // drag proposes.
    if (DropMovesWithoutMenu(paths))
        return true;
    // Files dropped on an archive are added to it as copies; the files on
    // disk stay. Without a key held the source proposes a move, which is
    // taken as the copy it offers as well, so a plain drag adds the files.
    if (!(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    return true;
}

void ZqARC::acwCallbackDragMoveEvent(QDragMoveEvent* event)
{
    CArchiveContentWidget* list = ui->ContextTable;
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    if (IsArcView() && !TakeAsCopyIntoArchive(event, DroppedPaths(event->mimeData()))) {
        event->ignore();
        return;
    }
    event->accept();
    if (!IsZqDragDropInProgress())
        return;
    const int row = list->rowAt(event->pos().y());
    const CItemDescrPtr item = row >= 0 ? ListingItem(GetUserData(list->item(row, 0))) : CItemDescrPtr();
    if (item && item->IsDir()) {
        if (list->isRowSelected(row)) {
            list->setCurrentMouseHoverRow(-1);
            event->ignore();
        } else {
            list->setCurrentMouseHoverRow(row);
        }
    } else {
        list->setCurrentMouseHoverRow(-1);
    }
}

void ZqARC::acwCallbackDragLeaveEvent(QDragLeaveEvent*)
{
    ui->ContextTable->setCurrentMouseHoverRow(-1);
}

void ZqARC::acwCallbackDropEvent(QDropEvent* event)
{
    ui->ContextTable->setCurrentMouseHoverRow(-1);
    const bool own = IsZqDragDropInProgress();
    if (own)
        SetZqDragDropIsDoneByMyself();
    const QStringList paths = DroppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    if (own) {
        HlpInnerDrop(event, paths);
    } else if (IsArcView()) {
        // The source learns that its files were copied, not moved away.
        if (!TakeAsCopyIntoArchive(event, paths)) {
            event->ignore();
            return;
        }
        event->accept();
        HlpInarcDrop(paths);
    } else
        HlpSmartDnD(paths);
}

void ZqARC::HlpInnerDrop(QDropEvent* event, const QStringList& paths)
{
    // An own drag out of an archive view dropped back on the window: the
    // window has nothing to copy from disk.
    if (IsArcView())
        return;
    CArchiveContentWidget* list = ui->ContextTable;
    QString target = CurrentDiskFolder();
    const int row = list->rowAt(event->pos().y());
    const CItemDescrPtr item = row >= 0 ? ListingItem(GetUserData(list->item(row, 0))) : CItemDescrPtr();
    if (item && item->IsDir() && !item->IsDots())
        target = item->m_Path.FullPath();
    const QString source = SourceFolder(paths);
    if (event->dropAction() != Qt::MoveAction)
        CopyOrMoveFiles(paths, target, FILE_COMMAND_COPY, false);
    else if (QDir::cleanPath(target) != QDir::cleanPath(source))
        CopyOrMoveFiles(paths, target, FILE_COMMAND_CUT, false);
}

void ZqARC::HlpSmartDnD(const QStringList& paths)
{
    if (DropMovesWithoutMenu(paths)) {
        ExecuteDropMenuResult(SmartMove, paths);
        return;
    }
    QMenu menu;
    FillUpDropMenu(menu, paths, CurrentDiskFolder());
    const QAction* chosen = RunMenu(menu, QCursor::pos());
    if (chosen)
        ExecuteDropMenuResult(chosen->data().toInt(), paths);
}

void ZqARC::ExecuteDropMenuResult(int choice, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Always this window's own folder, whatever the process's is.
    const QString target = CurrentDiskFolder();
    switch (choice) {
    case SmartOpen:
        if (StartSetNewItem(paths.first(), QStringList(), QString(), false) == -1)
            ReportError(Rc::kDamaged, paths.first());
        break;
    case SmartCopy:
        CopyOrMoveFiles(paths, target, FILE_COMMAND_COPY, false);
        break;
    case SmartMove:
        // Items already in this folder stay where they are.
        if (QDir::cleanPath(SourceFolder(paths)) != QDir::cleanPath(target))
            CopyOrMoveFiles(paths, target, FILE_COMMAND_CUT, false);
        break;
    case SmartLinkHere:
        for (const QString& path : paths) {
            const QString name = GenerateNewNameForPath(QFileInfo(path).fileName(), target, QStringLiteral(" "), false);
            const QString link = target + QLatin1Char('/') + name;
            if (!QFile::link(path, link))
                ReportError(Rc::kCannotCreateFile, link);
        }
        break;
    case SmartExtractHere:
        ExtractAll(target, paths, false, false);
        break;
    case SmartExtractToName:
        ExtractByName(QString(), paths);
        break;
    case SmartExtractToNewFolder:
        ExtractToNewFolder(paths);
        break;
    default:
        CreateArchivesFromDrop(choice, paths);
        break;
    }
}

void ZqARC::sbgiCallbackDragEnterEvent(QDragEnterEvent* event, CSideBarGroupItem* item)
{
    if (!IsZqDragDropInProgress()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (item)
        item->setDragHighlighted(true);
}

void ZqARC::sbgiCallbackDragMoveEvent(QDragMoveEvent* event, CSideBarGroupItem*)
{
    event->accept();
}

void ZqARC::sbgiCallbackDragLeaveEvent(QDragLeaveEvent*, CSideBarGroupItem* item)
{
    if (item)
        item->setDragHighlighted(false);
}

void ZqARC::sbgiCallbackDropEvent(QDropEvent* event, CSideBarGroupItem* item)
{
    if (item)
        item->setDragHighlighted(false);
    SetZqDragDropIsDoneByMyself();
    const QStringList paths = DroppedPaths(event->mimeData());
    const QString target = item ? item->m_data.toString() : QString();
    if (target.isEmpty())
        return;
    if (IsArcView()) {
        ExtractSelectedByDrag(target, true);
        return;
    }
    if (paths.isEmpty())
        return;
    const QString source = SourceFolder(paths);
    if (event->dropAction() != Qt::MoveAction)
        CopyOrMoveFiles(paths, target, FILE_COMMAND_COPY, true);
    else if (QDir::cleanPath(target) != QDir::cleanPath(source))
        CopyOrMoveFiles(paths, target, FILE_COMMAND_CUT, true);
}
