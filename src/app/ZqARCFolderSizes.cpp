// Folder sizes in the file list: the selected rows (or the current one) are
// measured on a folder size computer of their own; meanwhile their size cells
// show "?", and the result lands in the cell and in the row's record. Results
// of a location the window has left are dropped by the requests object, so
// they never reach a row of the new listing.
#include "app/ZqARC.h"

#include <QTableWidgetItem>

#include "browsing/ArchiveContentWidget.h"
#include "browsing/BaseWalker.h"
#include "engine/Unarc.h"
#include "ui_ZqARC.h"

namespace
{
constexpr int kSizeColumn = 1;
}

CTreeItemPtr ZqARC::SizeNode(int index) const
{
    const CItemDescrPtr item = ListingItem(index);
    if (!item)
        return CTreeItemPtr();
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (walker->IsArc()) {
        // Inside an archive the reader's own node carries the subtree whose
        // listed sizes are added up; a record without one has nothing to add.
        const QSharedPointer<IUnarc> reader = walker->GetUnarc();
        if (!reader || item->m_Index < 0)
            return CTreeItemPtr();
        return reader->GetItem(item->m_Index);
    }
    return CTreeItemPtr::create(item);
}

void ZqARC::OnSizeRequested(bool forAllSelectedAndFocused)
{
    CArchiveContentWidget* list = ui->ContextTable;
    if (!m_walkerMan.GetCurrentWalker())
        return;
    CTreeItemList nodes;
    const int currentRow = list->currentRow();
    if (currentRow >= 0 && (forAllSelectedAndFocused || list->isRowSelected(currentRow))) {
        if (const CTreeItemPtr node = SizeNode(list->ListingPos(currentRow)))
            nodes << node;
    }
    if (forAllSelectedAndFocused) {
        for (int row : list->selectedRows()) {
            if (row == currentRow)
                continue;
            if (const CTreeItemPtr node = SizeNode(list->ListingPos(row)))
                nodes << node;
        }
    }
    // Dots, records already being measured and doubles are left out there.
    m_folderSizes.Request(nodes);
}

void ZqARC::OnSizeComputingStarted(CItemDescrPtr item)
{
    CArchiveContentWidget* list = ui->ContextTable;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (!item || list->ItemAt(list->ListingPos(row)) != item)
            continue;
        if (QTableWidgetItem* cell = list->item(row, kSizeColumn))
            cell->setText(tr("?"));
    }
}

void ZqARC::OnSizeComputingCompleted(CItemDescrPtr item, qint64 value)
{
    CArchiveContentWidget* list = ui->ContextTable;
    // A cell that changes must not move its row under the user's eyes.
    list->freezSorting();
    for (int row = 0; row < list->rowCount(); ++row) {
        if (!item || list->ItemAt(list->ListingPos(row)) != item)
            continue;
        item->m_Attr |= ITEM_ATTR_SIZE_COMPUTED;
        item->m_Size = value;
        if (QTableWidgetItem* cell = list->item(row, kSizeColumn))
            cell->setText(CFolderSizeRequests::SizeCellText(value));
    }
    UpdateStatus(false);
}

void ZqARC::OnDirectorySizeComputerDone()
{
    // The requests object ends its computers itself; a done that reaches
    // this window is passed on only for a computer that still runs for it
    // (a dropped or unknown sender changes nothing).
    m_folderSizes.Release(sender());
}
