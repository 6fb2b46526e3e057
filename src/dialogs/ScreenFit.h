#pragma once
// Keeps every dialog inside the work area of its screen: a dialog that is
// shown taller or wider than the area, or partly off it, is shrunk to the
// area and moved into it, its window frame included.
//
// Contract: GUI thread only. CScreenFit::Install(app) once at start-up
// watches every dialog that is shown; Fit(window) fits one window now. In
// the first seconds after a dialog is shown, a place the window manager
// chooses for it is kept and only its size is cut to the area.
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
};
