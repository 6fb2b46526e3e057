#pragma once
// The program's compiled-in pictures (resources/zq.qrc, names under
// ":/ZqARC/Resources/").
//
// Contract: InitZqResources() registers them with Qt's resource system; the
// pictures live in a static library, so nothing registers them by itself.
// Call it on the main thread before the first window or dialog is built;
// later calls do nothing. Never fails.
void InitZqResources();
