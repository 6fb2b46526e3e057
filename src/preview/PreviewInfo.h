#pragma once
// PreviewInfo: one preview request and its result, copied by value between
// the GUI thread and the preview thread (registered as the meta type
// "PreviewInfo" by RegisterPreviewInfoMetaType).
//
// Contract: a plain value; any thread may copy it, one thread at a time uses
// one copy. `walker` is set only for PREVIEW_NEED_UNPACK, so that a late
// result can be recognised as stale; `textFragment` and `firstFragment` are
// meaningful only for the two text types.
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "engine/ItemDescr.h"

class CBaseWalker;

enum PreviewType
{
    PREVIEW_UNDEFINED = 0,         // nothing to show; never handed to the pane
    PREVIEW_ITEM_INFO = 1,         // card: icon, name, date, size, buttons
    PREVIEW_CONTENT_TEXT = 2,      // plain text, streamed in fragments
    PREVIEW_CONTENT_TEXT_HTML = 3, // a large HTML file streamed as text
    PREVIEW_CONTENT_HTML = 4,      // HTML shown in the web view
    PREVIEW_CONTENT_IMAGE = 5,     // a picture the image reader supports
    PREVIEW_CONTENT_PDF = 6,       // a PDF document, page by page
    PREVIEW_NEED_UNPACK = 7        // an archive item still to be extracted
};

struct PreviewInfo
{
    int type = PREVIEW_UNDEFINED;
    // The file on disk to show (an archive item's extracted copy); empty for
    // an archive item's card and for PREVIEW_NEED_UNPACK.
    QString targetPath;
    // The archive that holds the item; empty for files on disk.
    QString archivePath;
    CItemDescrPtr item;
    // The item's row in the walker's listing (PREVIEW_NEED_UNPACK only).
    int listIndex = -1;
    QSharedPointer<CBaseWalker> walker;
    QString textFragment;
    // True for the first fragment of a file (the pane replaces its text),
    // false for the later ones (the pane appends).
    bool firstFragment = false;
    // Why the file could not be read ("Can't read file (Permission
    // denied)"); set only on a card (PREVIEW_ITEM_INFO) that stands for a
    // file whose content could not be shown.
    QString failure;

    // Back to "nothing": type 0, no paths, text, failure, item or walker,
    // listIndex -1. firstFragment is left as it is.
    void clear();
};

Q_DECLARE_METATYPE(PreviewInfo)

// Registers "PreviewInfo" and "CItemDescrPtr" for queued signals. Any
// thread; safe to call more than once.
void RegisterPreviewInfoMetaType();
