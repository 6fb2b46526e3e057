#pragma once
// Re-translation of the main window's form without re-sorting its file list.
//
// The generated retranslateUi sets the file list's header texts with the
// list's sorting left as it is. RetranslateZqARCForm switches sorting off
// around the call and restores the sort column, order and enabled state
// afterwards; re-enabling sorts by the unchanged column and order, which the
// shown rows already follow, so every row stays where it was.
//
// Contract: GUI thread only; never blocks; no failure path. `window` is the
// window the form was set up on. Callers reach the form's widgets
// (Ui_ZqARCClass) through this header.
#include "ui_ZqARC.h"

void RetranslateZqARCForm(Ui_ZqARCClass& form, QMainWindow* window);
