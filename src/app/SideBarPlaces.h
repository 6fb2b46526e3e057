#pragma once
// CSideBarPlaces: what a main window shows in its places side bar. Group
// "Computer" holds the user's special folders that exist; group "Devices"
// holds the mounted drives and is kept in step with the system once a
// second: new drives are appended, relabelled ones updated in place, gone
// ones removed. Clicking an entry reports its place.
//
// Contract:
// - GUI thread only; never blocks beyond reading the drive list.
// - Setup() rebuilds both groups (at construction of the window and again
//   on a language change); its first call starts the refresh chain, later
//   ones resynchronise "Devices" at once without starting a second chain.
//   At most one refresh is pending at any time.
// - While the program's own drag runs (hooks.dragInProgress), "Devices" is
//   left as it is.
// - The signals ask the window for what is its own: navigating, showing the
//   address bar's location again, refreshing the address bar, validating
//   the location. Nothing fails; a drive list that cannot be read is empty.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

#include "browsing/DirArchHelper.h"

class CSideBar;
class CSideBarGroup;
class CSideBarGroupItem;
class CSideBarGroupItemDragEventCallback;

class CSideBarPlaces : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The mounted drives (CDirArchHelper::drives when empty).
        std::function<QList<CDirArchHelper::Drive>()> drives;
        // The program's own drag is running (never when empty).
        std::function<bool()> dragInProgress;
        // The window's current location ("" when empty).
        std::function<QString()> location;
        // Where entries hand their drag events (the window); may be null.
        CSideBarGroupItemDragEventCallback* dragCallback = nullptr;
    };

    static constexpr int RefreshIntervalMs = 1000;

    // `bar` must have run its setupUI() and must outlive this object.
    CSideBarPlaces(CSideBar* bar, Hooks hooks, QObject* parent = nullptr);
    ~CSideBarPlaces() override;

    void Setup();
    CSideBarGroup* Devices() const { return m_devices; }

public slots:
    // One resynchronisation of "Devices"; the next runs RefreshIntervalMs later.
    void OnSideBarDevicesRefresh();

signals:
    // An entry was clicked: navigate to `place`.
    void PlaceClicked(const QString& place);
    // The label of the drive holding the location changed.
    void ShowLocationAgain();
    // An entry of "Devices" was removed.
    void RefreshAddressBar();
    // After a refresh while the window is the active one.
    void ValidateLocation();

private slots:
    void OnItemClicked();

private:
    CSideBarGroupItem* AddEntry(CSideBarGroup* group, const QIcon& icon, const QString& label,
                                const QString& place);
    QString Location() const;

    QPointer<CSideBar> m_bar;
    Hooks m_hooks;
    QPointer<CSideBarGroup> m_devices;
    QTimer m_refresh;
};
