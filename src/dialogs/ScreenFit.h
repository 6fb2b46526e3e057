#pragma once
// Keeps every dialog inside the work area of its screen: a dialog that is
// shown taller or wider than the area, or partly off it, is shrunk to the
// area and moved into it, its window frame included.
//
// Contract: GUI thread only. CScreenFit::Install(app) once at start-up
// watches every dialog that is shown; Fit(window) fits one window now. A
// dialog opens centred over the window it belongs to (its parent's, or for
// a dialog without a parent the active window, which it then stays in
// front of); a dialog that fits is never moved, one that sticks out is
// pulled back in. A shown dialog that its contents make larger or smaller
// stays centred over its window when it was, and on the screen. In the first seconds after a dialog is shown, a place the
// window manager chooses for it is kept and only its size is cut to the
// area.
// FitGeometry is the pure rule: the client geometry for a window whose
// client geometry is `geometry` and whose frame adds `frame` around it, so
// that the outer frame lies inside `area` where the minimum size allows;
// with `move` false the top-left corner stays and only the size shrinks.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

class CScreenFit : public QObject
{
public:
    static void Install(QApplication& app);
    static void Fit(QWidget& window, bool move = true);
    static QRect FitGeometry(const QRect& geometry, const QMargins& frame, const QRect& area,
                             const QSize& minimum = QSize(0, 0), bool move = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window a dialog belongs to: its parent's, else the active one.
    static QWidget* OwnerOf(const QWidget& dialog);
    // Sizes a dialog that is being shown to the area and, when it has no
    // parent, places it over its owner.
    static void Place(QWidget& dialog);
    // Moves a dialog so that it is centred over `owner`, inside `area`.
    static void CentreOver(QWidget& dialog, const QWidget& owner, const QMargins& frame, const QRect& area);
    // A shown dialog whose contents changed its size: one that was centred
    // over its window is centred again, any other kept on the screen.
    static void Resized(QWidget& dialog, const QSize& oldSize);
};
