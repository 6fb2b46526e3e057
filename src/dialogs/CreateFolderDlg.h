#pragma once
// Asks for the name of a folder to be created; creates nothing itself.
//
// Contract: main thread only. Build on the stack over the caller's string
// (the proposal; empty keeps "New Folder") and run exec() (blocks): 1 after
// OK, and then the string holds the field's text with white space simplified
// (ends trimmed, inner runs made one blank); 0 after Cancel, Escape or
// closing the window, and the string is left as it was. Once the text has
// been edited, OK is enabled only while the simplified text is a valid file
// name (IsFileNameValid); the proposal as given is not judged.
#include <QDialog>
#include <QString>

#include "ui_CreateFolderDlg.h"

class CCreateFolderDlg : public QDialog
{
    Q_OBJECT

public:
    // warning shows the red line about a name that could not be used.
    CCreateFolderDlg(QString& name, bool warning, QWidget* parent);

    // With a parent the title is one blank; without one, a non-empty text
    // gives "text - Create new folder" and an empty one keeps the title.
    void updateTitle(const QString& text);

    Ui_CreateFolderDlg ui;

private slots:
    void OkButtonClick();
    void OnTextChanged(QString text);

private:
    QString& m_name;
};
