#include "dialogs/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace
{
// How long after a dialog is shown a move counts as the window manager's.
constexpr qint64 kSettleMs = 2000;

QElapsedTimer StartedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}
const QElapsedTimer s_clock = StartedClock();
// True while a dialog that is being shown is placed.
bool s_placing = false;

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

QRect CScreenFit::FitGeometry(const QRect& geometry, const QMargins& frame, const QRect& area, const QSize& minimum,
                              bool move)
{
    const int frameW = frame.left() + frame.right();
    const int frameH = frame.top() + frame.bottom();
    if (!move) {
        // The frame keeps its corner; its right and bottom edges come in.
        const int right = qMin(geometry.right() + frame.right(), area.right());
        const int bottom = qMin(geometry.bottom() + frame.bottom(), area.bottom());
        const int width = qMax(minimum.width(), qMin(geometry.width(), right - frame.right() - geometry.x() + 1));
        const int height = qMax(minimum.height(), qMin(geometry.height(), bottom - frame.bottom() - geometry.y() + 1));
        return QRect(geometry.topLeft(), QSize(width, height));
    }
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

void CScreenFit::Fit(QWidget& window, bool move)
{
    QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect fitted = FitGeometry(window.geometry(), FrameOf(window), screen->availableGeometry(),
                                     window.minimumSize(), move);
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
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (!s_placing && widget->isWindow() && widget->isVisible() && qobject_cast<QDialog*>(widget))
            Resized(*widget, static_cast<QResizeEvent*>(event)->oldSize());
        return QObject::eventFilter(watched, event);
    }
    if ((type == QEvent::Show || type == QEvent::Move) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !qobject_cast<QDialog*>(widget))
            return QObject::eventFilter(watched, event);
        const char* shownAt = "zqScreenFitShownAt";
        if (type == QEvent::Move) {
            // Where the window manager puts a dialog it has just mapped is
            // its choice; only the size gives way.
            const QVariant since = widget->property(shownAt);
            if (widget->isVisible() && since.isValid() && s_clock.elapsed() - since.toLongLong() < kSettleMs)
                Fit(*widget, false);
        } else {
            widget->setProperty(shownAt, s_clock.elapsed());
            // The size Place gives is no change of the contents: the dialog
            // is placed once this event is handled.
            s_placing = true;
            Place(*widget);
            s_placing = false;
            // Once the dialog has placed itself, and again once the window
            // manager has put its frame around it, a dialog that sticks out
            // of the area is pulled back in; one that fits stays.
            QPointer<QWidget> guard(widget);
            QTimer::singleShot(0, widget, [guard] {
                if (guard && guard->isVisible())
                    Fit(*guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* CScreenFit::OwnerOf(const QWidget& dialog)
{
    if (QWidget* parent = dialog.parentWidget())
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active != &dialog && active->isVisible())
        return active;
    // No window is active (the desktop has the focus): the program's first
    // visible main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

void CScreenFit::Place(QWidget& dialog)
{
    QScreen* screen = dialog.screen();
    if (!screen)
        return;
    if (dialog.testAttribute(Qt::WA_Moved)) {
        // Put somewhere on purpose: only kept on the screen.
        Fit(dialog);
        return;
    }
    // A dialog not yet placed centres itself over the window it belongs to
    // when it handles this same event; moving it now would count as a place
    // of its own and leave it where it was built, at the screen's corner.
    // So here only its size gives way.
    QWidget* owner = OwnerOf(dialog);
    // Before it is mapped a dialog has no frame: it gets its owner's kind.
    QMargins frame = FrameOf(dialog);
    if (frame.isNull() && owner)
        frame = FrameOf(*owner);
    const QRect area = screen->availableGeometry();
    const QRect fitted = FitGeometry(dialog.geometry(), frame, area, dialog.minimumSize());
    if (fitted.size() != dialog.size())
        dialog.resize(fitted.size());
    if (dialog.parentWidget() || !owner)
        return;
    // A dialog built without a parent belongs to the window the user works
    // in: it opens over that window's centre and stays in front of it.
    if (QWindow* handle = dialog.windowHandle())
        if (owner->windowHandle() && !handle->transientParent())
            handle->setTransientParent(owner->windowHandle());
    CentreOver(dialog, *owner, frame, area);
}

void CScreenFit::CentreOver(QWidget& dialog, const QWidget& owner, const QMargins& frame, const QRect& area)
{
    QRect centred(QPoint(0, 0), dialog.size());
    centred.moveCenter(owner.geometry().center());
    dialog.move(FitGeometry(centred, frame, area, dialog.minimumSize()).topLeft() - QPoint(frame.left(), frame.top()));
}

void CScreenFit::Resized(QWidget& dialog, const QSize& oldSize)
{
    // Only a size that the dialog's contents forced on it (a longer text
    // widened it to its new minimum, or a fixed size changed): a size the
    // user drags is left alone.
    const QSize now = dialog.size();
    const bool forced = (now.width() != oldSize.width() && now.width() == dialog.minimumWidth())
                        || (now.height() != oldSize.height() && now.height() == dialog.minimumHeight());
    QScreen* screen = dialog.screen();
    if (!forced || !oldSize.isValid() || !screen)
        return;
    // A dialog that sat centred over its window stays centred as it grows;
    // any other keeps its corner and is only kept on the screen.
    constexpr int kCentredWithin = 8; // the frames of the two windows may differ a little
    QWidget* owner = OwnerOf(dialog);
    const QPoint before = QRect(dialog.geometry().topLeft(), oldSize).center();
    if (owner && owner->isVisible() && (before - owner->geometry().center()).manhattanLength() <= kCentredWithin) {
        QMargins frame = FrameOf(dialog);
        if (frame.isNull())
            frame = FrameOf(*owner);
        CentreOver(dialog, *owner, frame, screen->availableGeometry());
    } else {
        Fit(dialog);
    }
}
