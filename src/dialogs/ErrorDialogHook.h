#pragma once
// The graphical program's way of showing an error: the error dialog and, on
// "Show as HTML", the file in a web view that runs no script and sends
// nothing.
//
// Contract: main thread only.
// - ShowErrorDialog(...) is what CErrorHandler::ShowErrorImpl runs in the
//   graphical program: it blocks while the dialog (and the HTML window) is
//   open and returns the dialog's answer (2 after "Show as HTML", else 0).
//   The parent is CErrorHandler::DialogParent(). A file that cannot be
//   opened for the HTML window is not shown; the answer stays 2.
// - InstallErrorHandlerDlg() registers the pictures and installs
//   ShowErrorDialog as the reporter's hook; start-up calls it once, after
//   the application object exists. Returns the previous hook.
#include "foundation/ErrorHandler.h"

int ShowErrorDialog(const QString& title, const QString& text, bool flag, bool htmlMode, const QString& path);

CErrorHandler::ShowErrorImplFn InstallErrorHandlerDlg();
