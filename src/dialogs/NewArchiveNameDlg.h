#pragma once
// The question shown when the target of a new archive exists already:
// replace it, create the new archive under a proposed free name that the
// user may edit, or cancel. Shows the existing file's name, date and size;
// deletes and creates nothing.
//
// Contract: main thread only. Build on the stack over the existing path and
// the format index (0 Zq, 1 ZIP; it picks the pictures), run exec()
// (blocks): 1 Replace, 2 Rename, 0 Cancel, Escape or closing the window.
// After 2, newArchiveName() is the folder, "/", the typed name and "." and
// the existing file's extension; Rename is enabled only while the typed name
// is a valid file name, so the result stays in the existing file's folder.
// Whether that path is free is the caller's question.
#include <QDialog>
#include <QString>

#include "ui_NewArchiveNameDlg.h"

class CNewArchiveNameDlg : public QDialog
{
    Q_OBJECT

public:
    CNewArchiveNameDlg(const QString& path, int formatIndex, QWidget* parent);

    QString newArchiveName() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui_CNewArchiveNameDlg ui;

private slots:
    void onReplace();
    void onRename();
    void onCancel();
    void onTextChanged();

private:
    QString m_extension; // after the last "." of the existing name; may be empty
    QString m_folder;    // absolute folder of the existing file
};
