#pragma once
// Dragging items out of the main window's file list to other programs.
//
// Files on disk are offered as they are. Items inside an archive do not
// exist on disk yet: the drag offers empty placeholders of the same names in
// a fresh private folder of ours ("Zq-{uuid}" in the system temporary
// folder, 0700), and the items are extracted into that folder only when the
// drop target asks for the data after the mouse button was released, once
// per drag. A drop onto the program's own window extracts nothing this way
// (the window's drop handler does the work) and the folder goes with the
// drag. Inspections of the data while the button is held see the
// placeholders. A target asks again while the extraction still runs only
// when it has stopped waiting for its first answer, which it will no longer
// read: that request gets nothing (not names of files still being written),
// and once the extraction has ended the user is told that the drop was given
// up (DropGivenUpText).
//
// Placeholder names come from archive items, which are outside input: a name
// must be one path component (not empty, not "." or "..", no "/" and no NUL)
// and is joined to the folder through MakeExtractTarget; an item whose name
// is refused gets no placeholder (its extraction reports it). Before the
// extraction the folder is emptied by removing and making it again; when the
// name no longer holds our own folder (a link, a folder of someone else, an
// entry that appeared after the removal) nothing is extracted, the drag
// offers no URLs and Result() is Rc::kCannotCreateFolder.
//
// Contract: GUI thread only; nothing throws. The extraction (the window's
// "extract the selected items into this folder, give their URLs") and the
// mouse-button state are given to the object, so that both can be replaced.
#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// One dragged item, as the window takes it from a selected row ("." and
// ".." are never among them).
struct ZqDragDropItem
{
    QString fullPath;       // on disk: the file's path; in an archive: the item's path there
    QString name;           // last component, the placeholder's name
    bool isFolder = false;  // the item has the folder attribute
};

// Extracts the dragged items into the folder and returns the URLs of what was
// extracted (for items on disk, their own URLs). Reports its own failures.
using ZqDragExtractFn = std::function<QList<QUrl>(const QString& folder)>;
// Whether the first mouse button is down at the moment.
using ZqDragButtonFn = std::function<bool()>;

class ZqDragMimeData : public QMimeData
{
    Q_OBJECT

public:
    // From an archive the private folder and the placeholders are made here;
    // from disk nothing is made and the items' own URLs are offered.
    ZqDragMimeData(const QList<ZqDragDropItem>& items, bool fromArchive, ZqDragExtractFn extract,
                   ZqDragButtonFn buttonHeld);
    // After a drop onto our own window the folder is removed with everything
    // in it; otherwise only when it is empty, since the program that took the
    // extracted items may still be reading them.
    ~ZqDragMimeData() override;

    // The private folder; empty for items on disk.
    QString TempFolder() const { return m_folder; }
    bool Extracted() const { return m_extracted; }
    // 0, or the code of the failure the user must hear of: the private folder
    // could not be made (at construction) or made again (at the drop).
    int Result() const { return m_result; }
    // Called when the drag has ended (QDrag::exec returned, before the flags
    // are cleared): remembers whether the drop landed on our own window, for
    // the destructor, which runs later.
    void EndOfDrag();
    // A target asked again while the extraction ran (see above).
    bool AskedWhileExtracting() const { return m_askedWhileExtracting; }
    static QString DropGivenUpTitle();
    static QString DropGivenUpText();

protected:
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    // False when this data was deleted while the extraction ran.
    bool ExtractOnce() const;

    ZqDragExtractFn m_extract;
    ZqDragButtonFn m_buttonHeld;
    QString m_folder;
    bool m_fromArchive = false;
    bool m_droppedOnOwnWindow = false;
    mutable bool m_extracted = false;
    mutable bool m_extracting = false;
    mutable bool m_askedWhileExtracting = false;
    mutable int m_result = 0;
};

// Runs one drag of the items from `window` (the drag's parent): move only
// for archive items, copy and move for items on disk; the drag-in-progress
// flag is set while it runs. Afterwards calls `afterDrop` (the window
// refreshes its preview) when given, and shows a failure of the private
// folder through the error reporter. Returns the drop action taken
// (Qt::IgnoreAction when nothing was dropped or the drag could not start).
Qt::DropAction PerformDragNDrop(const QList<ZqDragDropItem>& items, QWidget* window, bool fromArchive,
                                ZqDragExtractFn extract, const std::function<void()>& afterDrop = {});

// True while a drag started by the program runs (the window's drop, drag and
// clipboard handlers ask it).
bool IsZqDragDropInProgress();
// The window's drop handlers call this when a drop lands on the program's own
// window during such a drag.
void SetZqDragDropIsDoneByMyself();
// PerformDragNDrop's own steps around QDrag::exec: Begin sets the
// drag-in-progress flag and clears the own-drop flag, End clears both.
void BeginZqDragDrop();
void EndZqDragDrop();

// The first mouse button's state from the X server (CZqManagerX11); false
// without a display.
bool IsMouseButton1Pressed();
