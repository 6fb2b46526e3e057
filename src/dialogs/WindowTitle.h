#pragma once
// The window title of a dialog that shows its own title in a header band:
// the window manager's task list and switcher still need a name for it, so
// a dialog without a name of its own carries the program's.
#include <QString>

inline QString ProgramWindowTitle()
{
    return QStringLiteral("Zq");
}
