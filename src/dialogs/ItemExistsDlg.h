#pragma once
// CItemExistsDlg: the question asked when a folder or file that is about to
// be created or extracted into exists already. Mode bits: 0x2 shows Rename,
// 0x4 words it for an item ("Replace existing item?") instead of a folder
// ("Extract anyway?"); 0x1 is accepted and ignored.
//
// Contract: main thread only; build on the stack, exec() blocks and returns
// a QMessageBox flag: Yes (0x4000), No (0x10000, meaning rename) or Cancel
// (0x400000, also for Escape and the window's close button).
#include <QDialog>

#include "ui_ItemExistsDlg.h"

class QIcon;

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

    Ui_CItemExistsDlg ui;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onbtnYesClicked();
    void onbtnNoClicked();
    void onbtnCancelClicked();
};
