#pragma once
// CMoveFilesDlg: asked before a move operation moves a read-only file or
// folder: Move, Move all, Skip, Skip all or Cancel. It shows the item with
// its size, which for a folder is measured in the background meanwhile.
//
// Contract: main thread only; build on the stack, exec() blocks. The caller
// reads answer() afterwards: 10 move, 11 move all, 2 skip, 3 skip all, 12
// Cancel or the window's close button; Escape leaves -1, which the caller
// takes as "no". Enter answers Skip: the item stays. Destroying the dialog
// stops and waits for a size computation that is still running.
#include <QDialog>

#include "engine/AskFileInfo.h"
#include "ui_MoveFilesDlg.h"

class CMoveFilesDlg : public QDialog
{
    Q_OBJECT

public:
    CMoveFilesDlg(const QString& path, QWidget* parent);

    EnProcessingFileMode answer() const { return m_answer; }

    Ui_MoveFilesDlg ui;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onComputingCompleted(const QString& item, qint64 size, qint32 numFolders, qint32 numFiles);
    void onComputingDone();
    void onCancel();
    void onSkip();
    void onSkipAll();
    void onMove();
    void onMoveAll();

private:
    void answerWith(EnProcessingFileMode answer);

    qint64 m_totalSize = 0;
    EnProcessingFileMode m_answer = CFMD_NOT_INIT;
};
