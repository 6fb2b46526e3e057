#pragma once
// CItemExistsDlg: the question asked when a folder or file that is about to
// be created or extracted into exists already. Mode bits: 0x2 shows Rename,
// 0x4 words it for an item ("Replace existing item?") instead of a folder
// ("Extract anyway?"); 0x1 is accepted and ignored.
//
// Contract: main thread only; build on the stack, exec() blocks and returns
// a QMessageBox flag: Yes (0x4000), No (0x10000, meaning rename) or Cancel
// (0x400000, also for Escape, Enter and the window's close button).
#include <QDialog>

#include "ui_ItemExistsDlg.h"

class QIcon;

// The question before an extraction into `path`, which exists: worded and
// shown for what lies there (a folder: extract anyway?; a file: replace it?,
// with its icon, size and date). A file is not deleted on Yes: it goes to
// the trash, so that the folder can be made. True when the extraction may
// go into `path`; false on Cancel, and when the file could not be moved
// (`reason` then receives the system's reason).
bool AskToExtractIntoExisting(const QString& path, QWidget* parent, QString* reason = nullptr);

class CItemExistsDlg : public QDialog
{
    Q_OBJECT

public:
    enum EnModeBits
    {
        IED_RENAME = 0x2,
        IED_ITEM_TEXTS = 0x4
    };

    // `name` is the bare name shown; parent may be null (the title then
    // names the program).
    CItemExistsDlg(const QString& name, int mode, QWidget* parent);

    // Shows `icon` in place of the folder picture, at 32 x 32.
    void setExistItemIcon(const QIcon& icon);
    // Shows what lies at `path`: its own icon (a file's, not a folder's)
    // and, under its name, its size (files only) and its date.
    void ShowExistingItem(const QString& path);
    // The line with the existing item's size and date; null until shown.
    QLabel* ItemDetails() const { return m_details; }

    Ui_CItemExistsDlg ui;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_details = nullptr;

private slots:
    void onbtnYesClicked();
    void onbtnNoClicked();
    void onbtnCancelClicked();
};
