#pragma once
// CArchiveContentWidgetDragEventCallback: where the file list hands the drag
// events it receives (the main window, which handles drops on the list).
//
// Contract: called on the GUI thread from the list's own event handlers; the
// callee accepts or ignores the event and may move the list's hover row.
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;

class CArchiveContentWidgetDragEventCallback
{
public:
    virtual ~CArchiveContentWidgetDragEventCallback() = default;
    virtual void acwCallbackDragEnterEvent(QDragEnterEvent* event) = 0;
    virtual void acwCallbackDragMoveEvent(QDragMoveEvent* event) = 0;
    virtual void acwCallbackDragLeaveEvent(QDragLeaveEvent* event) = 0;
    virtual void acwCallbackDropEvent(QDropEvent* event) = 0;
};
