#pragma once
// The green and red one-line password notes of the dialogs that take a new
// password: rich text with a small picture before the given (translated)
// text. Main thread or any; pure functions.
#include <QString>

namespace PasswordNotes
{
QString Valid(const QString& text);
QString Invalid(const QString& text);
} // namespace PasswordNotes
