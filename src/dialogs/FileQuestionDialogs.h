#pragma once
// The graphical program's answers to the per-item questions of the shared
// code (operations/QuestionFront.h): each builds its dialog, runs it and
// turns what the user pressed into the question's answer. ZqManager's
// question functions forward here; tests call these directly.
//
// Contract: main thread only; each blocks while its dialog is open and never
// throws. A null parent means the application's active window.
#include <QString>

#include "engine/AskFileInfo.h"

class QIcon;
class QWidget;

namespace FileQuestionDialogs
{
// The replace question; Escape (no answer) comes back as 12, like Cancel.
CBidFileInfo AskOverwriteFile(const CAskFileInfo& existing, const CAskFileInfo& incoming, QWidget* parent, int mask);

// The item-exists question: Yes gives ASK_RESULT_REPLACE, Rename
// ASK_RESULT_RENAME, anything else ASK_RESULT_CANCEL. A non-empty `path`
// shows the existing item's icon, size and date (CItemExistsDlg).
AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget* parent,
                             const QIcon* icon, const QString& path = QString());
// The delete confirmation of the given kind about the item (folder + name).
// The dialog's answer unchanged: -1 after Escape, which callers take as no.
EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent);

// The delete confirmation in its read-only replace kind for the file at
// `path`: 0 replace, 1 replace all, 2, 3, 12, or -1 after Escape.
EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent);

// The move confirmation of a read-only item: 10, 11, 2, 3, 12, or -1 after
// Escape.
EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent);
} // namespace FileQuestionDialogs
