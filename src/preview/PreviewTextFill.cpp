/*
 * Replaces the view's text with a first fragment and appends later ones through a separate cursor.
 */
#include "preview/PreviewTextFill.h"

#include <QTextCursor>
#include <QTextEdit>

void FillPreviewText(QTextEdit* edit, const QString& fragment, bool firstFragment)
{
    if (firstFragment) {
        edit->setPlainText(fragment);
        return;
    }
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(fragment);
}
