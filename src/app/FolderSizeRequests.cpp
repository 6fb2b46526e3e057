/*
 * Runs one CDirectorySizeComputer per accepted request and passes its reports on as started and
 * completed. Request filters the items, Reset drops what is running, and OnComputerDone removes a
 * finished computer. m_running holds the computers still wanted, while m_generation marks the
 * location a report belongs to, so that late reports can be told apart.
 */
#include "app/FolderSizeRequests.h"

#include "foundation/Tools.h"
#include "operations/DirectorySizeComputer.h"

CFolderSizeRequests::CFolderSizeRequests(QObject* parent)
    : QObject(parent)
{
    // Queued signals can carry an item pointer only once its type is registered, so this comes
    // before any computer exists.
    RegisterItemDescrMetaType();
}

CFolderSizeRequests::~CFolderSizeRequests()
{
    Reset();
    // The dropped computers are children: deleting them here waits for
    // their threads before this object goes.
    qDeleteAll(findChildren<CDirectorySizeComputer*>(QString(), Qt::FindDirectChildrenOnly));
}

bool CFolderSizeRequests::IsMeasured(const CItemDescrPtr& item) const
{
    for (CDirectorySizeComputer* computer : m_running) {
        if (computer->IsItemProcessed(item))
            return true;
    }
    return false;
}

int CFolderSizeRequests::Request(CTreeItemList items)
{
    // Going backwards, the node swapped into slot i has already passed the test, so none is
    // skipped; the order of the items may change.
    for (int i = items.size() - 1; i >= 0; --i) {
        const CTreeItemPtr& node = items.at(i);
        if (!node || !node->m_Item || node->m_Item->IsDots() || IsMeasured(node->m_Item)) {
            items.swapItemsAt(i, items.size() - 1);
            items.removeLast();
        }
    }
    // The same record twice in one request is measured once.
    for (int i = 0; i < items.size(); ++i) {
        for (int j = items.size() - 1; j > i; --j) {
            if (items.at(j)->m_Item == items.at(i)->m_Item)
                items.removeAt(j);
        }
    }
    if (items.isEmpty())
        return 0;

    auto* computer = new CDirectorySizeComputer(items, this);
    const quint64 generation = m_generation;
    connect(computer, qOverload<CItemDescrPtr>(&CDirectorySizeComputer::computingStarted), this,
            [this, generation](CItemDescrPtr item) {
                if (generation == m_generation)
                    emit started(item);
            });
    connect(computer, qOverload<CItemDescrPtr, qint64, qint32, qint32>(&CDirectorySizeComputer::computingCompleted),
            this, [this, generation](CItemDescrPtr item, qint64 size, qint32, qint32) {
                if (generation != m_generation || !item)
                    return;
                // The record is updated before completed goes out, so receivers can read the size
                // from the item itself.
                item->m_Attr |= ITEM_ATTR_SIZE_COMPUTED;
                item->m_Size = size;
                emit completed(item, size);
            });
    connect(computer, &CDirectorySizeComputer::done, this, &CFolderSizeRequests::OnComputerDone);
    m_running.append(computer);
    return items.size();
}

void CFolderSizeRequests::Reset()
{
    // Raising the count makes the lambdas of older requests refuse reports that were already
    // queued, which disconnect does not take back.
    ++m_generation;
    const QList<CDirectorySizeComputer*> dropped = m_running;
    m_running.clear();
    for (CDirectorySizeComputer* computer : dropped) {
        disconnect(computer, nullptr, this, nullptr);
        computer->RaiseMustStop();
        computer->deleteLater();
    }
}

void CFolderSizeRequests::OnComputerDone()
{
    // Only a computer still in the list is ours to delete: a dropped one is
    // on its way out already, and its pointer may no longer be valid.
    Release(sender());
}

bool CFolderSizeRequests::Release(const QObject* sender)
{
    for (int i = 0; sender && i < m_running.size(); ++i) {
        CDirectorySizeComputer* computer = m_running.at(i);
        if (static_cast<const QObject*>(computer) == sender) {
            m_running.removeAll(computer);
            // This can run in a slot called by the computer's own signal, so the deletion is
            // deferred.
            computer->deleteLater();
            return true;
        }
    }
    return false;
}

QString CFolderSizeRequests::SizeCellText(qint64 size)
{
    return GenerateSizeText(size, false, unsigned(-1), 1024);
}
