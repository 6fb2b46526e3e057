/*
 * Calls Arrange from an event filter, before the watched widget handles the event itself.
 */
#include "app/LayoutPassWatch.h"

#include <QEvent>
#include <QWidget>

CLayoutPassWatch::CLayoutPassWatch(QWidget* watched)
    : QObject(watched), m_watched(watched)
{
    watched->installEventFilter(this);
}

bool CLayoutPassWatch::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_watched
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
            || event->type() == QEvent::Show))
        Arrange();
    // False lets the event go on to the widget.
    return false;
}
