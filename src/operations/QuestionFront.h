#pragma once
// The questions that the shared code asks the user about single items,
// archives and folders. They are declared here and defined by each program:
// dialogs in ZqManager, terminal prompts in zq, and scripted answers in the
// tests (tests/support/ScriptedQuestions). The library never defines them.
//
// Contract: main thread only. Each one blocks until the user has answered
// and never throws. A null parent means the active window (ignored by the
// terminal build). Workers never call these directly: they ask through their
// progress emitter, whose receiver on the main thread calls them.
#include <QString>

#include "engine/AskFileInfo.h"

class QWidget;
class QIcon;

// Replace question for one item: the existing target, the incoming item and
// the allowed-answers mask (EnOverwriteMask bits, -1 for all). The result
// holds the overwrite answer (12 when the question was closed without a
// choice), the read-only and skip answers (-1 unless given) and, for Rename
// and Rename all, the new name.
CBidFileInfo AskOverwriteFile(const CAskFileInfo& dst, const CAskFileInfo& src, QWidget* parent, int flags);

// Delete question of the given kind about one item: 6 yes, 7 yes to all,
// 8 move to the trash, 2 skip, 3 skip all, 12 cancel as the kind offers; in
// DDM_READONLY_REPLACE yes and yes to all answer 0 and 1.
EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent = nullptr);

// Replace a read-only file? The delete question in DDM_READONLY_REPLACE for
// the file at path: 0, 1, 2, 3 or 12.
EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent = nullptr);

// Move a read-only item? 10 move, 11 move all, 2 skip, 3 skip all, 12 cancel.
EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent = nullptr);

// Password of an archive. `password` receives the typed text, or stays empty
// when the question was declined; `showWrong` words the question for a wrong
// previous password; `inArcName` names the item inside the archive (may be
// empty). True when a non-empty password was given. The answer is never
// logged or stored by the callee.
bool AskPassword(QString& password, bool showWrong, const QString& archiveName,
                 const QString& inArcName = QString(), QWidget* parent = nullptr);

// An archive of that path exists already: replace it (newPath = path),
// use another name (newPath = the chosen path) or cancel (newPath empty).
// formatIndex is the creatable format's index (0 zq, 1 zip).
AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent = nullptr);

// An item of that name exists in the destination: go on with it (replace a
// file, use a folder), rename (only when renameOffered) or cancel. isFile
// words the question for a file rather than a folder; a non-null icon is
// shown beside the question. With `path` (the existing item), the question
// shows what lies there: its own icon, its size and date.
AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile,
                             QWidget* parent = nullptr, const QIcon* icon = nullptr,
                             const QString& path = QString());

// Name of a new folder: `name` is proposed and receives the confirmed or
// edited name. previousFailed words the question for a name that could not
// be used. True when a name was given.
bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent = nullptr);

// The archive is partly encrypted: go on opening it? True to go on.
bool AskProtectionAlert(QWidget* parent = nullptr);

// Opening (0), seeking (1), reading (2) or writing (3) the file at path
// failed: try again? True to retry. The texts are translated in `context`,
// the asking manager's (CRetryQuestion::kOpenContext or kProgressContext).
bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent = nullptr,
                           const char* context = "CUnarcMan");
