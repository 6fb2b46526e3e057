#pragma once
// CZqManagerX11: the process's one connection to the X server, for the two
// questions Qt cannot answer while no widget of ours has the focus or while a
// drag runs: which keyboard modifiers are held, and whether the first mouse
// button is down.
//
// Contract: any thread. The connection is opened on the first instance()
// call (the display the environment names) and never closed. Every call on
// it, the opening included, runs under DisplayLock(), since one Xlib
// connection must never be used by two threads at once; the queries block
// for one round trip to the server. Without a display (none named, none
// reachable, the offscreen platform) nothing is ever held: no modifiers, no
// button. Nothing throws.
#include <QMutex>
#include <Qt>

struct _XDisplay;

class CZqManagerX11
{
public:
    static CZqManagerX11* instance();

    // The shared connection, null when none could be opened. Whoever calls
    // Xlib on it holds DisplayLock() for the whole call.
    struct _XDisplay* X11Display() const;
    static QMutex& DisplayLock();

    // Shift and Ctrl as the screen that holds the pointer reports them
    // (screens asked in order until one has the pointer); other modifier bits
    // are left out. NoModifier when no screen answers or there is no display.
    Qt::KeyboardModifiers queryKeyboardModifiers() const;
    // Whether the first mouse button is down, as the root window of the
    // default screen reports it; false without a display.
    bool isMouseButton1Pressed() const;

    CZqManagerX11(const CZqManagerX11&) = delete;
    CZqManagerX11& operator=(const CZqManagerX11&) = delete;

private:
    CZqManagerX11();
};
