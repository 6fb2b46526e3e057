/*
 * Fills the side bar's two groups and keeps the second in step with the drive list. Setup clears
 * the bar, adds the special folders and calls OnSideBarDevicesRefresh, which compares entries with
 * drives and rearms the single-shot timer that calls it again. Hooks read the window's state;
 * signals ask the window to act.
 */
#include "app/SideBarPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"
#include "browsing/ZqFileIconProvider.h"

namespace
{
// Floppy locations are never checked against the drive list.
bool IsFloppyLocation(const QString& location)
{
    return location.startsWith(QLatin1String("a:"), Qt::CaseInsensitive)
        || location.startsWith(QLatin1String("b:"), Qt::CaseInsensitive);
}
} // namespace

CSideBarPlaces::CSideBarPlaces(CSideBar* bar, Hooks hooks, QObject* parent)
    : QObject(parent), m_bar(bar), m_hooks(std::move(hooks))
{
    // The refresh calls this hook without a test, so it must be filled here. The other hooks may
    // stay empty and are checked where they are used.
    if (!m_hooks.drives)
        m_hooks.drives = &CDirArchHelper::drives;
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshIntervalMs);
    connect(&m_refresh, &QTimer::timeout, this, &CSideBarPlaces::OnSideBarDevicesRefresh);
}

CSideBarPlaces::~CSideBarPlaces() = default;

QString CSideBarPlaces::Location() const
{
    return m_hooks.location ? m_hooks.location() : QString();
}

CSideBarGroupItem* CSideBarPlaces::AddEntry(CSideBarGroup* group, const QIcon& icon, const QString& label,
                                            const QString& place)
{
    CSideBarGroupItem* item = m_bar->addGroupItem(group, icon, label, place);
    if (!item)
        return nullptr;
    item->m_dragEventCallback = m_hooks.dragCallback;
    item->setAcceptDrops(true);
    connect(item, &CSideBarGroupItem::clicked, this, &CSideBarPlaces::OnItemClicked);
    return item;
}

void CSideBarPlaces::Setup()
{
    if (!m_bar)
        return;
    m_bar->clear();
    CSideBarGroup* computer = m_bar->addGroup(
        QCoreApplication::translate("ZqARC", "Computer", "IDS_Zq_ARC_CLASS_COMPUTER"));
    // The loop relies on the enum values from Home to Videos being consecutive.
    for (int folder = CDirArchHelper::Home; folder <= CDirArchHelper::Videos; ++folder) {
        const QString path = CDirArchHelper::specialFolder(CDirArchHelper::SpecialFolder(folder));
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists())
            continue;
        CZqFileIconProvider* icons = CZqFileIconProvider::GetFIP();
        // CurIcon() takes no argument and depends on the GetInfo() call just before it.
        icons->GetInfo(info, true);
        AddEntry(computer, icons->CurIcon(), QDir(info.absoluteFilePath()).dirName(), info.absoluteFilePath());
    }
    // The new group must be in m_devices before the refresh, which then fills it.
    m_devices = m_bar->addGroup(QCoreApplication::translate("ZqARC", "Devices", "IDS_Zq_ARC_CLASS_DEVICES"));
    // Restarting the one timer keeps a single chain however often the groups
    // are rebuilt.
    OnSideBarDevicesRefresh();
}

void CSideBarPlaces::OnSideBarDevicesRefresh()
{
    const QString location = Location();
    const bool dragging = m_hooks.dragInProgress && m_hooks.dragInProgress();
    if (m_bar && m_devices && !dragging) {
        QList<CDirArchHelper::Drive> drives = m_hooks.drives();
        // Runs parallel to `drives` and marks those that already have an entry. With entries A and
        // B and drives B and C, A is removed, B is updated and C is appended.
        QList<bool> matched;
        for (int i = 0; i < drives.size(); ++i)
            matched << false;
        bool removed = false;
        bool relabelled = false;
        // A list of its own, so removing an entry from the group does not disturb the loop.
        const QList<CSideBarGroupItem*> entries = m_devices->items();
        for (CSideBarGroupItem* entry : entries) {
            const QString place = entry->m_data.toString();
            int found = -1;
            for (int i = 0; i < drives.size() && found < 0; ++i) {
                if (!matched[i] && drives[i].path == place)
                    found = i;
            }
            if (found < 0) {
                m_bar->removeGroupItem(entry);
                removed = true;
                continue;
            }
            matched[found] = true;
            const CDirArchHelper::Drive& drive = drives[found];
            // Compared before updateLabel() gives the entry its new text.
            const bool labelChanged = entry->m_text != drive.label;
            entry->updateLabel(drive.icon, drive.label);
            // The location "/media/usb/x" starts with the place "/media/usb". An empty place would
            // be a prefix of every location, so it is excluded.
            if (labelChanged && !place.isEmpty() && location.startsWith(place))
                relabelled = true;
        }
        for (int i = 0; i < drives.size(); ++i) {
            if (!matched[i])
                AddEntry(m_devices, drives[i].icon, drives[i].label, drives[i].path);
        }
        // Signals wait until both loops are done, so a slot finds the group complete.
        if (relabelled)
            emit ShowLocationAgain();
        if (removed && !IsFloppyLocation(location))
            emit RefreshAddressBar();
    }
    // Outside the block above, so the location is validated during a drag too.
    if (m_bar && m_bar->window()->isActiveWindow() && !IsFloppyLocation(location))
        emit ValidateLocation();
    // Reached on every path, so a drag or a vanished bar does not end the chain. The interval
    // counts from the end of this run.
    m_refresh.start();
}

void CSideBarPlaces::OnItemClicked()
{
    // sender() is null in a direct call, and nothing is emitted then.
    const auto* item = qobject_cast<CSideBarGroupItem*>(sender());
    if (item)
        emit PlaceClicked(item->m_data.toString());
}
