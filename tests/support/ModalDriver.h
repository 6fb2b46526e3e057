#pragma once
// Drives the next modal dialog of a widget test: arm it before the call that
// runs exec(); once a modal dialog other than the one open at arming time is
// shown, the action runs on it from the event loop. Progress windows are not
// taken: they appear whenever the work runs long.
//
// Contract: main thread of a graphical test program only. OnNextModal never
// blocks. When no new modal dialog appears within timeoutMs, the test fails
// (ADD_FAILURE) and nothing runs. When the dialog is still open timeoutMs
// after the action ran, the test fails and the dialog is rejected, so a test
// never hangs on a dialog its action did not end.
#ifndef ZQ_CONSOLE
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace ModalDriver
{
void OnNextModal(std::function<void(QWidget* dialog)> action, int timeoutMs = 10000);

// The visible button of `dialog` whose text is `text` (mnemonic '&' ignored),
// or null.
QAbstractButton* FindButton(QWidget* dialog, const QString& text);

// Clicks that button with the mouse; fails the test when there is none.
void ClickButton(QWidget* dialog, const QString& text);

// True for a progress window: it shows work that runs long and is never the
// question a test waits for. Its class lives in a namespace, so a plain
// inherits() with the bare class name never matches it.
bool IsProgressWindow(const QWidget* widget);

// Sends a key press and release to the dialog's focus widget (the dialog
// itself when none).
void PressKey(QWidget* dialog, int key);

// Types `text` into `widget` key by key, as a user does; characters outside
// ASCII (which QTest::keyClicks refuses) arrive as key events with text.
void TypeText(QWidget* widget, const QString& text);

// Shorthands that arm the driver with one of the above.
void ClickOnNextModal(const QString& buttonText);
void KeyOnNextModal(int key);
void CloseNextModal();
} // namespace ModalDriver
#endif
