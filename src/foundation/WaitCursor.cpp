/*
 * Shows the wait shape on construction and the arrow on destruction, both through Apply. m_Restore
 * links the two: it stays false when the given widget already had the wait cursor, and the
 * destructor then changes nothing.
 */
#ifndef ZQ_CONSOLE
#include "foundation/WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>

CZqWaitCursor::CZqWaitCursor(QWidget* widget, bool processEvents)
    : m_Widget(widget)
    , m_HasWidget(widget != nullptr)
    , m_ProcessEvents(processEvents)
{
    if (widget && widget->cursor().shape() == Qt::WaitCursor)
        return; // an outer wait cursor owns it
    Apply(Qt::WaitCursor);
    m_Restore = true;
    if (m_ProcessEvents)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

CZqWaitCursor::~CZqWaitCursor()
{
    if (!m_Restore)
        return;
    Apply(Qt::ArrowCursor);
    if (m_ProcessEvents)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CZqWaitCursor::Apply(Qt::CursorShape shape)
{
    // m_Widget also turns null when the widget is destroyed, so m_HasWidget alone tells that case
    // from the all-windows mode.
    if (m_HasWidget) {
        // The widget may have gone meanwhile; then there is nothing to restore.
        if (m_Widget)
            m_Widget->setCursor(shape);
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (!window->isHidden())
            window->setCursor(shape);
}
#endif
