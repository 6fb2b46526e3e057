#pragma once
// Puts one text fragment of a streamed preview into the pane's text view.
// The first fragment of a file replaces the content (cursor and scroll at
// the top); a later one is added at the end through a cursor of its own, so
// that the reader's cursor, selection and scroll position stay where they
// are while the rest of the file arrives.
//
// Contract: GUI thread; `edit` must not be null. Never fails.
#include <QString>

class QTextEdit;

void FillPreviewText(QTextEdit* edit, const QString& fragment, bool firstFragment);
