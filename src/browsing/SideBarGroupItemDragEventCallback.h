#pragma once
// CSideBarGroupItemDragEventCallback: where a side-bar entry hands the drag
// events it receives (the main window, which handles drops on places).
//
// Contract: called on the GUI thread from the entry's own event handlers,
// with the event and the entry it arrived at; the callee accepts or ignores
// the event. Must not delete the entry.
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class CSideBarGroupItem;

class CSideBarGroupItemDragEventCallback
{
public:
    virtual ~CSideBarGroupItemDragEventCallback() = default;
    virtual void sbgiCallbackDragEnterEvent(QDragEnterEvent* event, CSideBarGroupItem* item) = 0;
    virtual void sbgiCallbackDragMoveEvent(QDragMoveEvent* event, CSideBarGroupItem* item) = 0;
    virtual void sbgiCallbackDragLeaveEvent(QDragLeaveEvent* event, CSideBarGroupItem* item) = 0;
    virtual void sbgiCallbackDropEvent(QDropEvent* event, CSideBarGroupItem* item) = 0;
};
