#pragma once
// CMainWindowGeometry: a main window's remembered geometry. It restores the
// stored position, size, maximized state and splitter states when the window
// is set up (or gives the window a height from the desktop when nothing is
// stored), and writes the geometry back to the settings store 500 ms after
// the last of a stream of moves and resizes.
//
// Contract:
// - GUI thread only; nothing blocks. The window feeds StoreWindowPosition()
//   from its move, resize and window-state events; Restore() runs once, at
//   the end of its set-up.
// - The desktop size comes from a function (the primary screen's virtual
//   desktop by default); an invalid size means there is no desktop.
// - After each write Stored() is emitted with the window's position (the
//   window records it in the instance placement). A snapshot still pending
//   when this object is destroyed is not written.
// - Nothing fails: a stored geometry that does not fit the desktop is
//   ignored and the window keeps its form size and place.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>

class CZqArcSettings;
class QSplitter;
class QWidget;
struct ZqArcPositioning;

class CMainWindowGeometry : public QObject
{
    Q_OBJECT

public:
    using DesktopSize = std::function<QSize()>;

    // The quiet time after the last move or resize before the write.
    static constexpr int StoreDelayMs = 500;

    // `window` and the splitters (either may be null) must outlive this
    // object; so must `store`. An empty `desktop` takes the primary screen's.
    CMainWindowGeometry(QWidget* window, QSplitter* sideBarSplitter, QSplitter* contentSplitter,
                        CZqArcSettings& store, DesktopSize desktop = DesktopSize(), QObject* parent = nullptr);
    ~CMainWindowGeometry() override;

    // True when a stored geometry was applied (the window then updates what
    // depends on its splitters); false when the window got a default size
    // or was left as it was. Either way no write is pending: one is
    // scheduled StoreDelayMs later only when nothing was restored.
    bool Restore();
    // Takes a snapshot of the window (unless it is minimized or hidden) and
    // restarts the write timer.
    void StoreWindowPosition();
    // Centres the window on the desktop, 50 pixels above the middle.
    void MoveWindowToScreenCenter();

    // The default height of a window on a desktop `desktopHeight` high.
    static int DefaultHeight(int desktopHeight);
    // The primary screen's virtual desktop; invalid without a screen.
    static QSize PrimaryDesktopSize();

signals:
    void Stored(const QPoint& position);

private slots:
    void OnWindowPositionStore();

private:
    QSize Desktop() const;

    QPointer<QWidget> m_window;
    QPointer<QSplitter> m_sideBarSplitter;
    QPointer<QSplitter> m_contentSplitter;
    CZqArcSettings& m_store;
    DesktopSize m_desktop;
    std::unique_ptr<ZqArcPositioning> m_pending;
    QTimer m_timer;
};
