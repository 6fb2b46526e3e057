/*
 * Carries a window's geometry between its widgets and the settings store. Restore reads the store
 * and acts on the widgets directly, while writing has two stages that share m_pending and m_timer:
 * StoreWindowPosition replaces the snapshot and restarts the timer, and OnWindowPositionStore
 * writes the snapshot at the timeout. What is written is therefore the state at the last accepted
 * call.
 */
#include "app/MainWindowGeometry.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

#include "foundation/ZqArcSettings.h"

namespace
{
const int kMinDefaultHeight = 500;
const int kMaxDefaultHeight = 900;
const int kCenterLift = 50;
} // namespace

CMainWindowGeometry::CMainWindowGeometry(QWidget* window, QSplitter* sideBarSplitter, QSplitter* contentSplitter,
                                         CZqArcSettings& store, DesktopSize desktop, QObject* parent)
    : QObject(parent), m_window(window), m_sideBarSplitter(sideBarSplitter), m_contentSplitter(contentSplitter),
      m_store(store), m_desktop(desktop ? std::move(desktop) : DesktopSize(&PrimaryDesktopSize))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(StoreDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CMainWindowGeometry::OnWindowPositionStore);
}

// Defined here because deleting m_pending needs the complete ZqArcPositioning, which the header
// merely declares.
CMainWindowGeometry::~CMainWindowGeometry() = default;

QSize CMainWindowGeometry::PrimaryDesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

QSize CMainWindowGeometry::Desktop() const
{
    return m_desktop();
}

int CMainWindowGeometry::DefaultHeight(int desktopHeight)
{
    // 70% of the desktop, within bounds: 1080 gives 756, 600 gives 420 and so 500, 1440 gives 1008
    // and so 900.
    return std::clamp(int(desktopHeight * 0.7), kMinDefaultHeight, kMaxDefaultHeight);
}

bool CMainWindowGeometry::Restore()
{
    if (!m_window)
        return false;
    const QSize desktop = Desktop();
    const bool hasDesktop = desktop.isValid();
    ZqArcPositioning stored;
    const bool isStored = m_store.GetMainWindowPositioning(stored);
    // A stored geometry that fails the test below skips the default height and the centring too,
    // and falls through to the snapshot scheduled at the end.
    if (isStored) {
        const QRect desktopRect(QPoint(0, 0), desktop);
        // The whole rectangle must lie inside: on 1920 x 1080, an 800 x 600 window at (1200, 100)
        // would reach x = 2000 and does not fit.
        const bool fits = hasDesktop && desktopRect.contains(QRect(stored.position, stored.size));
        if (fits || stored.maximized || !hasDesktop) {
            m_window->move(stored.position);
            m_window->resize(stored.size);
            if (stored.maximized)
                m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
            if (m_sideBarSplitter)
                m_sideBarSplitter->restoreState(stored.sideBarSplitter);
            if (m_contentSplitter)
                m_contentSplitter->restoreState(stored.contentSplitter);
            return true;
        }
    } else if (hasDesktop) {
        // Resized first, since the centring uses the new height.
        m_window->resize(m_window->width(), DefaultHeight(desktop.height()));
        MoveWindowToScreenCenter();
    }
    // A first start writes the geometry it chose.
    QTimer::singleShot(StoreDelayMs, this, &CMainWindowGeometry::StoreWindowPosition);
    return false;
}

void CMainWindowGeometry::MoveWindowToScreenCenter()
{
    const QSize desktop = Desktop();
    if (!m_window || !desktop.isValid())
        return;
    m_window->move((desktop.width() - m_window->width()) / 2,
                   (desktop.height() - m_window->height()) / 2 - kCenterLift);
}

void CMainWindowGeometry::StoreWindowPosition()
{
    // A snapshot taken earlier stays pending and keeps its timer.
    if (!m_window || m_window->isMinimized() || m_window->isHidden())
        return;
    auto snapshot = std::make_unique<ZqArcPositioning>();
    snapshot->position = m_window->pos();
    snapshot->size = m_window->size();
    snapshot->maximized = m_window->isMaximized();
    if (m_sideBarSplitter)
        snapshot->sideBarSplitter = m_sideBarSplitter->saveState();
    if (m_contentSplitter)
        snapshot->contentSplitter = m_contentSplitter->saveState();
    m_pending = std::move(snapshot);
    // Calls at 0, 200 and 400 ms thus lead to one write, at about 900 ms.
    m_timer.start();
}

void CMainWindowGeometry::OnWindowPositionStore()
{
    if (m_pending) {
        m_store.SetMainWindowPositioning(*m_pending);
        m_pending.reset();
    }
    if (m_window)
        emit Stored(m_window->pos());
}
