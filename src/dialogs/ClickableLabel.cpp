/*
 * Turns a left button release inside the label into clicked(), after QLabel has handled the event
 * itself; a press is only passed on.
 */
#include "dialogs/ClickableLabel.h"

#include <QMouseEvent>

CClickableLabel::CClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CClickableLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
}

void CClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // rect() runs from (0, 0) to (width - 1, height - 1) inclusive.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
}
