// The main window's commands that later pieces fill: archive creation and
// extraction, item commands, folder sizes and menus. Each is declared and,
// where the form has its trigger, connected; until its piece arrives it does
// nothing.
#include "app/ZqARC.h"

void ZqARC::OnAddToArchive() {}

void ZqARC::OnTest() {}
