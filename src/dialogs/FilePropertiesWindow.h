#pragma once
// CFilePropertiesWindow: the non-modal "properties" window of one item on
// disk or inside an archive: icon, name, type, location, size, what a folder
// contains, times and (on disk) the read-only and hidden attributes.
//
// Contract: GUI thread only. Built and filled in the constructor; the caller
// shows it. It has no parent and deletes itself when closed. A folder is
// counted by a CDirectorySizeComputer that is the window's child: its result
// arrives queued on the GUI thread, and deleting the window stops the count
// and waits for its thread. A count that never finishes leaves "Computing...".
// For an item on disk the creation and last-read times are stored into the
// shared record the first time they are read. The window grows taller
// whenever its rows need more room; the attribute boxes stand one above the
// other when their words do not fit side by side.
#include <QDialog>
#include <QSharedPointer>

#include "engine/ItemDescr.h"
#include "engine/QTree.h"
#include "ui_FileProperties.h"

class CFilePropertiesWindow : public QDialog
{
    Q_OBJECT

public:
    CFilePropertiesWindow(const CTreeItemPtr& node, bool inArchive);

    Ui_FileProperties ui;

public slots:
    void onBtnClose();
    void onComputingCompleted(CItemDescrPtr item, qint64 size, qint32 numFolders, qint32 numFiles);

private:
    void setupRealItemInfo(const CTreeItemPtr& node);
    void setupArchiveItemInfo(const CTreeItemPtr& node);
    // Puts "Computing..." into size and contents and counts below `node`.
    void startCounting(const CTreeItemPtr& node);
    // A folder's size and contents as counted, a file's own size (and no
    // contents).
    void showSize(const CTreeItemPtr& node);
    void showIcon(const QIcon& icon);
};
