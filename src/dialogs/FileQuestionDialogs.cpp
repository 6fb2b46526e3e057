/*
 * Turns each question into a dialog that is built on the stack, run with exec() and read before it
 * is destroyed. Overwrite, delete and move take the answer stored in the dialog, while the
 * item-exists question maps the result of exec(). A missing answer becomes Cancel for the first
 * and the last of these, but delete and move pass it on.
 */
#include "dialogs/FileQuestionDialogs.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/MoveFilesDlg.h"

namespace
{
// activeWindow() is itself null while no window of the program is active; the dialog then has no
// parent.
QWidget* ParentOrActive(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}
} // namespace

namespace FileQuestionDialogs
{
CBidFileInfo AskOverwriteFile(const CAskFileInfo& existing, const CAskFileInfo& incoming, QWidget* parent, int mask)
{
    CFileReplaceDlg dialog(existing, incoming, ParentOrActive(parent), mask);
    dialog.exec();
    CBidFileInfo answer = dialog.answer();
    // Escape leaves no answer; every caller takes that as Cancel.
    if (answer.overwrite == CFMD_NOT_INIT)
        answer.overwrite = CFMD_CANCEL;
    return answer;
}

// For example, a folder with renaming offered gives mode 2 | 1 = 3, and a file without renaming
// gives 4.
AskResult AskAboutExistsItem(const QString& name, bool renameOffered, bool isFile, QWidget* parent,
                             const QIcon* icon, const QString& path)
{
    // 6, 3, 4 or 1: bit 0x1 is set whenever the item texts are not wanted.
    const int mode = renameOffered ? (isFile ? CItemExistsDlg::IED_RENAME | CItemExistsDlg::IED_ITEM_TEXTS
                                            : CItemExistsDlg::IED_RENAME | 0x1)
                                   : (isFile ? int(CItemExistsDlg::IED_ITEM_TEXTS) : 0x1);
    CItemExistsDlg dialog(name, mode, ParentOrActive(parent));
    if (!path.isEmpty())
        dialog.ShowExistingItem(path);
    // Set after ShowExistingItem(), which shows an icon of its own, so that the caller's icon is
    // applied last.
    if (icon && !icon->isNull())
        dialog.setExistItemIcon(*icon);
    switch (dialog.exec()) {
    case QMessageBox::Yes:
        return ASK_RESULT_REPLACE;
    case QMessageBox::No:
        return ASK_RESULT_RENAME;
    default:
        // The dialog gives only its three flags; anything else is no answer.
        return ASK_RESULT_CANCEL;
    }
}

EnProcessingFileMode AskDelete(const CAskFileInfo& item, EnDeleteDlgMode mode, QWidget* parent)
{
    CDeleteFilesDlg dialog(item.GetFullPath(), mode, ParentOrActive(parent));
    // Only these two failure kinds show a reason; for the others item.reason is ignored.
    if (mode == DDM_UNABLE_TO_DELETE || mode == DDM_UNABLE_TO_TRASH)
        dialog.ShowReason(item.reason);
    dialog.exec();
    return dialog.answer();
}

EnProcessingFileMode AskOverwriteReadOnly(const QString& path, QWidget* parent)
{
    CAskFileInfo info;
    info.FromFilePath(path);
    if (info.name.isEmpty()) // a path that is gone still names its item
        info.name = path;
    // This kind is not one of the failure kinds, so AskDelete shows no reason for it.
    return AskDelete(info, DDM_READONLY_REPLACE, ParentOrActive(parent));
}

EnProcessingFileMode AskMove(const CAskFileInfo& item, QWidget* parent)
{
    CMoveFilesDlg dialog(item.GetFullPath(), ParentOrActive(parent));
    dialog.exec();
    return dialog.answer();
}
} // namespace FileQuestionDialogs
