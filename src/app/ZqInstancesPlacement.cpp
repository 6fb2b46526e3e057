#include "app/ZqInstancesPlacement.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"

namespace
{
const char kMutexName[] = "ZqPlacementMutex";
// Every move adds this much to both coordinates.
const int kCascadeStep = 20;
// Windows closer than this (Manhattan) overlap.
const int kOverlapDistance = 39;

long long ThisProcess()
{
    return static_cast<long long>(QCoreApplication::applicationPid());
}
} // namespace

// The lock for one read-modify-write. A mutex that cannot be taken (no
// semaphore) leaves the operation unlocked rather than refused: the
// placement only decides where a window appears.
class CZqInstancesPlacement::Locked
{
public:
    explicit Locked(CNamedMutex& mutex) : m_mutex(mutex), m_held(mutex.Lock() == 0) {}
    ~Locked()
    {
        if (m_held)
            m_mutex.Unlock();
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    CNamedMutex& m_mutex;
    bool m_held;
};

CZqInstancesPlacement::CZqInstancesPlacement() : CZqInstancesPlacement(CZqArcSettings::instance()) {}

CZqInstancesPlacement::CZqInstancesPlacement(CZqArcSettings& store)
    : m_store(store), m_mutex(QString::fromLatin1(kMutexName))
{
    Locked lock(m_mutex);
    if (m_mutex.IsFirst())
        Store(Placements());
}

CZqInstancesPlacement::~CZqInstancesPlacement()
{
    Locked lock(m_mutex);
    Placements placements;
    Read(placements);
    if (placements.remove(ThisProcess()) > 0)
        Store(placements);
}

void CZqInstancesPlacement::SavePosition(const QPoint& point)
{
    Locked lock(m_mutex);
    Placements placements;
    Read(placements);
    placements.insert(ThisProcess(), point);
    Store(placements);
}

void CZqInstancesPlacement::ValidatePosition(QPoint& point) const
{
    Placements placements;
    {
        Locked lock(m_mutex);
        Read(placements);
    }
    placements.remove(ThisProcess());
    // QMap keeps its keys in ascending order: the other instances by id.
    const QList<QPoint> others = placements.values();
    bool moved = true;
    while (moved) {
        moved = false;
        for (const QPoint& other : others) {
            if ((point - other).manhattanLength() <= kOverlapDistance) {
                point = other + QPoint(kCascadeStep, kCascadeStep);
                moved = true;
            }
        }
    }
}

bool CZqInstancesPlacement::IsOnlyOne() const
{
    Placements placements;
    {
        Locked lock(m_mutex);
        Read(placements);
    }
    return placements.size() == 1 && placements.contains(ThisProcess());
}

void CZqInstancesPlacement::Read(Placements& placements) const
{
    placements.clear();
    // Another process may have written since this one last looked.
    m_store.Sync();
    const QVariant value = m_store.GetUserValue(QLatin1String(Const::WindowsPlacements));
    if (value.userType() != QMetaType::QByteArray)
        return;
    QByteArray bytes = value.toByteArray();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    Placements read;
    stream >> read;
    if (stream.status() == QDataStream::Ok)
        placements = read;
}

void CZqInstancesPlacement::Store(const Placements& placements) const
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << placements;
    }
    m_store.SetUserValue(QLatin1String(Const::WindowsPlacements), bytes);
    m_store.Sync();
}
