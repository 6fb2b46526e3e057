#pragma once
// The graphical answers to the shared code's questions about passwords,
// existing archives, new folders, failed file operations and partly
// encrypted archives: each builds its dialog, runs it and maps the answer.
// ZqManager's question functions (operations/QuestionFront.h) forward here,
// so tests can run the same wiring.
//
// Contract: main thread only; each blocks while its dialog is open and never
// throws. A null parent means the active window. Results as the question
// functions of operations/QuestionFront.h describe them.
#include <QString>

#include "engine/AskFileInfo.h"

class CZqMessageBox;
class QWidget;

namespace GuiQuestions
{
// CPasswordDlg; true when a (never empty) password was given.
bool AskPassword(QString& password, bool showWrong, const QString& archiveName, const QString& inArcName,
                 QWidget* parent);
// CNewArchiveNameDlg: Replace 0 (newPath = path), Rename 1 (newPath = the
// chosen path), Cancel 2 (newPath empty).
AskResult AskToReplaceArchive(const QString& path, QString& newPath, int formatIndex, QWidget* parent);
// CCreateFolderDlg titled after `title`; previousFailed shows its warning.
bool AskToCreateFolder(QString& name, bool previousFailed, const QString& title, QWidget* parent);
// The archive cannot be changed in its folder (the system's reason): Yes
// to save the changed archive elsewhere (true), Cancel. Names the archive's
// file name and the folder.
bool AskSaveArchiveElsewhere(const QString& archive, const QString& folder, const QString& reason, QWidget* parent);
// That question's box, not yet shown; the caller owns it.
CZqMessageBox* NewSaveArchiveElsewhereBox(const QString& archive, const QString& folder, const QString& reason,
                                          QWidget* parent);
// The place chosen for the changed archive cannot be written either (the
// system's reason): Yes to choose another place (true), Cancel. Names the
// chosen file's name and its folder.
bool AskChosenPlaceRefused(const QString& path, const QString& folder, const QString& reason, QWidget* parent);
// That question's box, not yet shown; the caller owns it.
CZqMessageBox* NewChosenPlaceRefusedBox(const QString& path, const QString& folder, const QString& reason,
                                        QWidget* parent);
// Retry or Abort; true for Retry.
bool AskRetryFileOperation(const QString& path, int operation, QWidget* parent, const char* context);
// CEncryptionWarningDlg; true for "Thanks for the warning, continue" (or
// Enter), false for Cancel, Escape or closing it.
bool AskProtectionAlert(QWidget* parent);
} // namespace GuiQuestions
