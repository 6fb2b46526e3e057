#pragma once
// CZqWaitCursor: a scoped busy cursor. While it lives, the given widget (or,
// without one, every visible top-level window) shows the wait cursor; when it
// ends, the arrow comes back. A widget that already shows the busy cursor is
// left to whoever set it, so wait cursors nest.
//
// Contract: main thread only (graphical program); never throws. With
// processEvents, the event loop runs once after the cursor changes so that
// the new cursor shows at once.
#ifndef ZQ_CONSOLE
#include <QPointer>
#include <QWidget>

class CZqWaitCursor
{
public:
    explicit CZqWaitCursor(QWidget* widget = nullptr, bool processEvents = false);
    ~CZqWaitCursor();

private:
    CZqWaitCursor(const CZqWaitCursor&) = delete;
    CZqWaitCursor& operator=(const CZqWaitCursor&) = delete;

    void Apply(Qt::CursorShape shape);

    QPointer<QWidget> m_Widget; // null: every visible top-level window
    bool m_HasWidget;
    bool m_Restore = false;
    bool m_ProcessEvents;
};
#endif
