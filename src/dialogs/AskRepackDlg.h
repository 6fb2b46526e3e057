#pragma once
// The question asked before changing an archive whose format Zq cannot
// write (RAR, 7z, tar, gzip ...): save the result as a new Zq archive, as a
// new ZIP archive, or cancel. The archive itself is never changed.
//
// Contract: main thread only. Build with the format name (the extension of
// the archive's file name, "rar", "7z", possibly empty), run exec()
// (blocks): 2 save as Zq, 1 save as ZIP, 0 Cancel, Escape, Enter without
// moving the focus (Cancel is the default button) or closing the window.
#include <QDialog>
#include <QString>

#include "ui_AskRepackDlg.h"

class CAskRepackDlg : public QDialog
{
    Q_OBJECT

public:
    // The result codes of exec().
    enum
    {
        Cancelled = 0,
        SaveAsZip = 1,
        SaveAsZq = 2
    };

    CAskRepackDlg(const QString& formatName, QWidget* parent);

    // The header: the name in capitals, in small letters when it starts with
    // a digit ("RAR", but "7z").
    void setTitle(const QString& formatName);
    // The body: the RAR text for "rar" in any case, otherwise the general
    // text with the name capitalised ("Tar", "7z").
    void setDescription(const QString& formatName);

    Ui_CAskRepackDlg ui;

private slots:
    void onCancel();
    void onZq();
    void onZip();
};
