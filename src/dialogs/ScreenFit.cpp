#include "dialogs/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace
{
// The frame the window manager puts around `window`: its own once it has
// one, else that of the window it belongs to, which gets the same kind.
QMargins FrameOf(const QWidget& window)
{
    for (const QWidget* w = &window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const QRect inner = w->geometry();
        const QRect outer = w->frameGeometry();
        if (outer != inner)
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
    }
    return QMargins();
}
} // namespace

QRect CScreenFit::FitGeometry(const QRect& geometry, const QMargins& frame, const QRect& area, const QSize& minimum)
{
    const int frameW = frame.left() + frame.right();
    const int frameH = frame.top() + frame.bottom();
    const int width = qMax(minimum.width(), qMin(geometry.width(), area.width() - frameW));
    const int height = qMax(minimum.height(), qMin(geometry.height(), area.height() - frameH));
    // The outer frame's left and top edges, moved into the area; a frame
    // larger than the area keeps its top-left corner (and title bar) on it.
    int left = geometry.x() - frame.left();
    int top = geometry.y() - frame.top();
    left = qMax(area.left(), qMin(left, area.right() + 1 - (width + frameW)));
    top = qMax(area.top(), qMin(top, area.bottom() + 1 - (height + frameH)));
    return QRect(left + frame.left(), top + frame.top(), width, height);
}

void CScreenFit::Fit(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect fitted = FitGeometry(window.geometry(), FrameOf(window), screen->availableGeometry(),
                                     window.minimumSize());
    if (fitted != window.geometry())
        window.setGeometry(fitted);
}

void CScreenFit::Install(QApplication& app)
{
    static CScreenFit* filter = new CScreenFit;
    app.installEventFilter(filter);
}

bool CScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && qobject_cast<QDialog*>(widget)) {
            Fit(*widget);
            // The window manager may place the frame itself once the window
            // is mapped; look again when it has.
            QPointer<QWidget> guard(widget);
            QTimer::singleShot(0, widget, [guard] {
                if (guard && guard->isVisible())
                    Fit(*guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
