// The main window's geometry, its place among the windows of other running
// instances, its places side bar, its share of the temporary-folder
// clean-up and its update checks. The work itself is done by
// CMainWindowGeometry, CZqInstancesPlacement, CSideBarPlaces,
// CTempFoldersCleanup and CUpdater; the window feeds them its events and
// hands their requests to its own navigation.
#include "app/ZqARC.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>

#include "app/MainWindowGeometry.h"
#include "app/SideBarPlaces.h"
#include "app/TempFoldersCleanup.h"
#include "app/ZqDragMimeData.h"
#include "app/ZqInstancesPlacement.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"
#include "foundation/ZqArcSettings.h"
#include "ui_ZqARC.h"
#include "web/Updater.h"

// The places object is created and connected before SetupSideBar() runs, because that method
// returns at once while m_sideBarPlaces is null.
void ZqARC::SetupPlacesAndGeometry()
{
    ui->sideBar->setupUI();
    CSideBarPlaces::Hooks hooks;
    hooks.dragInProgress = [] { return IsZqDragDropInProgress(); };
    // Evaluated at each call, so the side bar gets the location of that moment, not the one at
    // setup.
    hooks.location = [this] { return m_walkerMan.GetCurrentPath().FullPath(); };
    hooks.dragCallback = this;
    m_sideBarPlaces = new CSideBarPlaces(ui->sideBar, hooks, this);
    connect(m_sideBarPlaces, &CSideBarPlaces::PlaceClicked, this, &ZqARC::OpenPlace);
    connect(m_sideBarPlaces, &CSideBarPlaces::ShowLocationAgain, this,
            [this] { ui->AdressBar->setLocation(m_walkerMan.GetCurrentPath().FullPath(), false); });
    connect(m_sideBarPlaces, &CSideBarPlaces::RefreshAddressBar, this, &ZqARC::RefreshAB);
    connect(m_sideBarPlaces, &CSideBarPlaces::ValidateLocation, this, &ZqARC::ValidateCurrentPath);
    SetupSideBar();

    m_geometry = new CMainWindowGeometry(this, ui->splitter, ui->previewSplitter, CZqArcSettings::instance(), {}, this);
    connect(m_geometry, &CMainWindowGeometry::Stored, this, &ZqARC::OnWindowPositionStore);
}

// m_devicesGroup is taken only after Setup() has run, and keeps its old value when there is no
// places object.
void ZqARC::SetupSideBar()
{
    if (!m_sideBarPlaces)
        return;
    m_sideBarPlaces->Setup();
    m_devicesGroup = m_sideBarPlaces->Devices();
}

// StartSetNewItem() first stops a running archive preview; if the window is still busy, the click
// is dropped, not queued. The list takes the focus either way.
void ZqARC::OpenPlace(const QString& place)
{
    StartSetNewItem(place, QStringList(), QString(), false);
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}

void ZqARC::OnSideBarLinkClicked()
{
    // sender() is null outside a signal call, and the cast also gives null for another kind of
    // sender; neither opens anything.
    const auto* item = qobject_cast<CSideBarGroupItem*>(sender());
    if (item)
        OpenPlace(item->m_data.toString());
}

void ZqARC::OnSideBarDevicesRefresh()
{
    if (m_sideBarPlaces)
        m_sideBarPlaces->OnSideBarDevicesRefresh();
}

void ZqARC::RestoreWindowPosition()
{
    // Called by hand because QSplitter emits splitterMoved for a dragged handle, not for sizes set
    // by code.
    if (m_geometry && m_geometry->Restore())
        OnSplitterMoved();
}

void ZqARC::StoreWindowPosition()
{
    if (m_geometry)
        m_geometry->StoreWindowPosition();
}

void ZqARC::OnWindowPositionStore()
{
    m_placement.SavePosition(pos());
}

// ValidatePosition() may change the point in place. If (100, 100) became (130, 130), the window
// would move there and (130, 130) would be saved; an unchanged point is saved without a move.
void ZqARC::PlaceAmongInstances()
{
    QPoint position = pos();
    m_placement.ValidatePosition(position);
    if (position != pos())
        move(position);
    m_placement.SavePosition(position);
}

// Differs from OnCheckUpdate() only in the flag passed to the updater.
void ZqARC::OnCheckUpdatePassive()
{
    CUpdater::instance().CheckForUpdate(false);
}

void ZqARC::OnCheckUpdate()
{
    CUpdater::instance().CheckForUpdate(true);
}
