#pragma once
// Asks whether a file opened from inside an archive, and changed since,
// should be saved back into the archive. Shows the file's picture and the
// last components of the file's and the archive's paths, whole.
//
// Contract: main thread only. Build on the stack with the changed file's
// and the archive's full paths, run exec() (blocks): QMessageBox::Yes
// (0x4000) to save, QMessageBox::No (0x10000), or QMessageBox::Cancel
// (0x400000) after Escape or closing the window. Only Yes saves; Enter
// answers Yes.
#include <QDialog>
#include <QString>

#include "ui_RepackDlg.h"

class CRepackDlg : public QDialog
{
    Q_OBJECT

public:
    CRepackDlg(QWidget* parent, const QString& filePath, const QString& archivePath);

    Ui_RepackDlg ui;

public slots:
    void OnYesClicked();
    void OnNoClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
