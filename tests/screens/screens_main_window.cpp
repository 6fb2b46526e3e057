// The main window as it starts today: its frame, menu and title.
#include "ScreenRegistry.h"
#include "app/ZqARC.h"

namespace
{
const Screens::Registrar shell("main-window-shell", [] { return new ZqARC(QString()); });
} // namespace
