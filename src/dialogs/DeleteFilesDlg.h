#pragma once
// CDeleteFilesDlg: the confirmation of a delete on disk and the read-only
// and failure questions around it, by kind (EnDeleteDlgMode): delete (with
// "Move to trash" where the desktop has a trash), delete permanently, skip
// after a failed delete or move to the trash, delete a read-only item, or
// replace a read-only target. It shows the item or items with their size,
// which for folders and lists is measured in the background meanwhile;
// items inside an archive are shown as their listing gives them.
//
// Contract: main thread only; build on the stack, exec() blocks. The caller
// reads answer() afterwards: 6 delete, 7 delete all, 8 move to the trash,
// 2 skip, 3 skip all, 12 Cancel or the window's close button; in the
// read-only replace kind Replace and Replace all answer 0 and 1. Escape
// leaves -1, which every caller takes as "no". Enter answers Cancel where
// the question is whether to delete at all, Skip in the kinds that offer
// it. Destroying the dialog stops
// and waits for a size computation that is still running.
#include <QDialog>
#include <QStringList>

#include "engine/AskFileInfo.h"
#include "engine/QTree.h"
#include "ui_DeleteFilesDlg.h"

class QPushButton;

class CDeleteFilesDlg : public QDialog
{
    Q_OBJECT

public:
    // Whether the desktop offers a trash; the file-system probe unless a
    // test has put another in place (null restores the probe).
    using TrashProbe = bool (*)();
    static void SetTrashProbe(TrashProbe probe);

    CDeleteFilesDlg(const QString& path, EnDeleteDlgMode mode, QWidget* parent);
    CDeleteFilesDlg(const QStringList& paths, EnDeleteDlgMode mode, QWidget* parent);
    // Items inside an archive, given by the reader's nodes: shown from their
    // listing records, folders measured from the sizes the archive lists.
    CDeleteFilesDlg(const CTreeItemList& nodes, EnDeleteDlgMode mode, QWidget* parent);

    EnProcessingFileMode answer() const { return m_answer; }
    // The system's reason under the header of a failure ("Unable to move
    // file to the trash."); nothing for an empty one.
    void ShowReason(const QString& reason);

    Ui_DeleteFilesDlg ui;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onComputingCompleted(const QString& item, qint64 size, qint32 numFolders, qint32 numFiles);
    void onComputingDone();
    void onCancel();
    void onSkip();
    void onSkipAll();
    void onDelete();
    void onDeleteAll();
    void onMoveToTrash();

private:
    void finish();
    void showFileIconForFile(const QString& path);
    void detectWindowTitle(const QString& path);
    void detectWindowTitle(const QStringList& paths);
    void showInfo(const QString& path);
    void showInfo(const QStringList& paths);
    void showButtons();
    QPushButton* addButton(const QString& text, int row, int column, void (CDeleteFilesDlg::*slot)());
    void startSizeComputer(const QStringList& paths);
    void startSizeComputer(const CTreeItemList& nodes);
    void setFirstRowBold(bool bold);
    void answerWith(EnProcessingFileMode answer);

    const EnDeleteDlgMode m_mode;
    qint64 m_totalSize = 0;
    EnProcessingFileMode m_answer = CFMD_NOT_INIT;
    QGridLayout* m_buttonsGrid = nullptr;
};
