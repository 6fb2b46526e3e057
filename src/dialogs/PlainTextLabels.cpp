#include "dialogs/PlainTextLabels.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

void ShowLabelsAsPlainText(QWidget* form)
{
    if (!form)
        return;
    QList<QLabel*> labels = form->findChildren<QLabel*>();
    if (auto* self = qobject_cast<QLabel*>(form))
        labels.prepend(self);
    for (QLabel* label : labels) {
        if (label->textFormat() == Qt::AutoText)
            label->setTextFormat(Qt::PlainText);
    }
}

QString PlainToolTip(const QString& text)
{
    // A text that a tool tip would not take for markup is shown as it is.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
