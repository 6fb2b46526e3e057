#pragma once
// CZqInstancesPlacement: the top-left positions of the main windows of all
// running ZqManager processes, one per process id, kept in the settings
// store under "ZqWindowsPlacements" and guarded across processes by the
// named mutex "ZqPlacementMutex". A new window uses it to cascade away from
// the windows of other instances.
//
// Contract:
// - GUI thread only. Every public operation takes the cross-process lock for
//   its whole read-modify-write and blocks while another process holds it;
//   the store is re-read from disk after the lock is taken and written back
//   to disk before it is released, so two processes never lose each other's
//   entries.
// - The first holder of the mutex name starts from an empty list (entries
//   of processes that died are dropped); the destructor removes this
//   process's entry.
// - Nothing reports a failure: an unreadable stored value reads as an empty
//   list and is overwritten by the next store; without a usable semaphore
//   the operations run unlocked.
#include <QMap>
#include <QPoint>

#include "app/NamedMutex.h"

class CZqArcSettings;

class CZqInstancesPlacement
{
public:
    using Placements = QMap<long long, QPoint>;

    // Over the process's settings store.
    CZqInstancesPlacement();
    // Over a given store (tests); it must outlive this object.
    explicit CZqInstancesPlacement(CZqArcSettings& store);
    virtual ~CZqInstancesPlacement();
    CZqInstancesPlacement(const CZqInstancesPlacement&) = delete;
    CZqInstancesPlacement& operator=(const CZqInstancesPlacement&) = delete;

    // Records `point` as this process's window position.
    void SavePosition(const QPoint& point);
    // Moves `point` by (20, 20) for as long as another instance's window lies
    // within a Manhattan distance of 39; stores nothing.
    void ValidatePosition(QPoint& point) const;
    // True when the list holds exactly one entry and it is this process's.
    bool IsOnlyOne() const;

    // The stored form without taking the lock (the public operations hold
    // it around these). Read re-reads the store from disk first; Store
    // writes it to disk.
    void Read(Placements& placements) const;
    void Store(const Placements& placements) const;

private:
    // Holds the named mutex for the life of the object.
    class Locked;

    CZqArcSettings& m_store;
    mutable CNamedMutex m_mutex;
};
