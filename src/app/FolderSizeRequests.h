#pragma once
// CFolderSizeRequests: the folder sizes the window measures for rows of its
// file list. Each request becomes one folder size computer (its own thread)
// for the items that no running computer measures already ("." and ".."
// are left out), so a row is never measured twice at once. Results are
// passed on only while the location they were asked for is still shown:
// Reset, called when the window changes location, drops every running
// computer, and whatever a dropped computer still reports is ignored.
//
// Contract: main thread only (the object and the computers live there; the
// computers report queued). Nothing blocks but Reset and the destructor,
// which wait for a dropped computer's thread to stop at its next entry.
// Never throws.
#include <QList>
#include <QObject>

#include "engine/QTree.h"

class CDirectorySizeComputer;

class CFolderSizeRequests : public QObject
{
    Q_OBJECT
public:
    explicit CFolderSizeRequests(QObject* parent = nullptr);
    ~CFolderSizeRequests() override;

    // Starts one computer for the items that are left after filtering; the
    // number of items it measures (0: nothing was started).
    int Request(CTreeItemList items);
    // The location changed: running computers are stopped and forgotten.
    void Reset();
    int RunningCount() const { return m_running.size(); }
    bool IsMeasured(const CItemDescrPtr& item) const;
    // A computer reported done (`sender`, compared by address only, as it may
    // be gone): when it is one of the running ones it is forgotten and
    // deleted later (true); anything else, null or a computer dropped by
    // Reset, is left alone (false).
    bool Release(const QObject* sender);

    // The size cell's text: base 1024, automatic decimals, empty for 0.
    static QString SizeCellText(qint64 size);

signals:
    // The item is being measured (its cells show "?").
    void started(CItemDescrPtr item);
    // The item's record now holds the size and ITEM_ATTR_SIZE_COMPUTED.
    void completed(CItemDescrPtr item, qint64 size);

private slots:
    void OnComputerDone();

private:
    QList<CDirectorySizeComputer*> m_running;
    // Counts location changes; a computer's reports carry the count of its
    // request and are dropped when it is no longer the current one.
    quint64 m_generation = 0;
};
