#pragma once
// CFileReplaceDlg: the question asked when an item about to be written
// exists at its target. It shows both items and offers Replace, Skip and
// Rename, each for this item or for all that follow, or Cancel.
//
// Contract: main thread only; build on the stack, exec() blocks. The caller
// reads answer() afterwards (exec()'s own value is not the answer): the
// overwrite field holds 0 to 5 for the buttons (EnProcessingFileMode), 12
// when the window was closed or Cancel pressed, and stays -1 after Escape;
// newName holds the name field's text for Rename and Rename all. The mask
// (EnOverwriteMask bits, -1 for all) enables the buttons; Rename and Rename
// all are enabled only while the name field holds a valid plain file name,
// and Rename all no longer once the name was edited.
#include <QDialog>

#include "engine/AskFileInfo.h"
#include "ui_FileReplaceDlg.h"

class CFileReplaceDlg : public QDialog
{
    Q_OBJECT

public:
    CFileReplaceDlg(const CAskFileInfo& existing, const CAskFileInfo& incoming, QWidget* parent, int mask);

    const CBidFileInfo& answer() const { return m_answer; }

    Ui_CFileReplaceDlg ui;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onReplaceButtonClicked();
    void onReplaceAllButtonClicked();
    void onSkipButtonClicked();
    void onSkipAllButtonClicked();
    void onRenameButtonClicked();
    void onRenameAllButtonClicked();
    void onLineEditTextChanged(const QString& text);

private:
    void initCommon();
    void answerWith(EnProcessingFileMode answer);
    void updateRenameButtons();

    CBidFileInfo m_answer;
    int m_mask;
    bool m_nameEdited = false;
};
