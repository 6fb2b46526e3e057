#include "desktop/ZqManagerX11.h"

#include <X11/Xlib.h>

namespace
{
// The connection of the whole process, written once under the lock.
Display* g_display = nullptr;

// Pointer state of one root window, under the lock. False when the pointer is
// on another screen (the mask is still filled, as Xlib documents).
bool QueryPointer(Display* display, Window root, unsigned int& mask)
{
    Window rootReturn = 0;
    Window childReturn = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    mask = 0;
    return XQueryPointer(display, root, &rootReturn, &childReturn, &rootX, &rootY, &winX, &winY, &mask) != False;
}
} // namespace

QMutex& CZqManagerX11::DisplayLock()
{
    static QMutex lock;
    return lock;
}

CZqManagerX11::CZqManagerX11()
{
    QMutexLocker lock(&DisplayLock());
    // XOpenDisplay(NULL) takes the display from DISPLAY; without one it
    // returns null at once, and every query then answers "nothing held".
    g_display = XOpenDisplay(nullptr);
}

CZqManagerX11* CZqManagerX11::instance()
{
    static CZqManagerX11 object;
    return &object;
}

struct _XDisplay* CZqManagerX11::X11Display() const
{
    return g_display;
}

Qt::KeyboardModifiers CZqManagerX11::queryKeyboardModifiers() const
{
    QMutexLocker lock(&DisplayLock());
    if (!g_display)
        return Qt::NoModifier;
    const int screens = ScreenCount(g_display);
    for (int screen = 0; screen < screens; ++screen) {
        unsigned int mask = 0;
        if (!QueryPointer(g_display, RootWindow(g_display, screen), mask))
            continue;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (mask & ShiftMask)
            modifiers |= Qt::ShiftModifier;
        if (mask & ControlMask)
            modifiers |= Qt::ControlModifier;
        return modifiers;
    }
    return Qt::NoModifier;
}

bool CZqManagerX11::isMouseButton1Pressed() const
{
    QMutexLocker lock(&DisplayLock());
    if (!g_display)
        return false;
    unsigned int mask = 0;
    QueryPointer(g_display, DefaultRootWindow(g_display), mask);
    return (mask & Button1Mask) != 0;
}
