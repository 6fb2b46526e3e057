/*
 * Asks how to treat a read-only item and, for a folder, shows its size once it has been measured.
 * A CDirectorySizeComputer reports sizes that add up in m_totalSize, and its done signal puts the
 * sum in the size row. The button slots go through answerWith(), which keeps the answer for
 * answer() and ends exec().
 */
#include "dialogs/MoveFilesDlg.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/ItemInfoPanel.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "operations/DirectorySizeComputer.h"

CMoveFilesDlg::CMoveFilesDlg(const QString& path, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);
    ItemInfoPanel::ShowIcon(ui.labelIcon, path);
    ui.labelHeader->setText(
        QFileInfo(path).isDir()
            ? tr("Selected folder is read-only. \nAre you sure you want to move this folder?", "IDS_DD_SURE_MOVE_FOLDER")
            : tr("Selected file is read-only. \nAre you sure you want to move this file?", "IDS_DD_MOVE_FILE"));
    // ShowOne() is true for a folder only; a file's size already stands in its row, so nothing is
    // computed.
    if (ItemInfoPanel::ShowOne(ItemInfoLabelsOf(ui), path)) {
        // Owned by the dialog: destroying the dialog stops and waits for it.
        auto* computer = new CDirectorySizeComputer(ItemInfoPanel::MeasuredPaths({path}), this);
        // The signal is overloaded, so its signature has to be named.
        connect(computer,
                QOverload<QString, qint64, qint32, qint32>::of(&CDirectorySizeComputer::computingCompleted), this,
                &CMoveFilesDlg::onComputingCompleted);
        connect(computer, &CDirectorySizeComputer::done, this, &CMoveFilesDlg::onComputingDone);
    }

    connect(ui.moveAllButton, &QPushButton::clicked, this, &CMoveFilesDlg::onMoveAll);
    connect(ui.moveButton, &QPushButton::clicked, this, &CMoveFilesDlg::onMove);
    connect(ui.skipAllButton, &QPushButton::clicked, this, &CMoveFilesDlg::onSkipAll);
    connect(ui.skipButton, &QPushButton::clicked, this, &CMoveFilesDlg::onSkip);
    connect(ui.cancelButton, &QPushButton::clicked, this, &CMoveFilesDlg::onCancel);
    // Enter gives the move the user asked for; nothing is lost by it.
    MakeEnterAnswer(ui.moveButton);

    setWindowTitle(ProgramWindowTitle());
    // The window is sized last, once the texts are in place and the header's wrapping is settled.
    WrapHeaderOnlyWhenLong(ui.labelHeader);
    SizeToContents(this);
}

void CMoveFilesDlg::onComputingCompleted(const QString&, qint64 size, qint32, qint32)
{
    // Sums without touching the label, which keeps "Computing..." until the whole measurement is
    // done.
    m_totalSize += size;
}

void CMoveFilesDlg::onComputingDone()
{
    ui.labelThirdValue->setText(ItemInfoPanel::SizeText(m_totalSize));
}

void CMoveFilesDlg::answerWith(EnProcessingFileMode answer)
{
    // Stored before done() lets exec() return, so the caller finds it in answer().
    m_answer = answer;
    done(answer);
}

void CMoveFilesDlg::onCancel() { answerWith(CFMD_CANCEL); }
void CMoveFilesDlg::onSkip() { answerWith(CFMD_SKIP); }
void CMoveFilesDlg::onSkipAll() { answerWith(CFMD_SKIP_ALL); }
void CMoveFilesDlg::onMove() { answerWith(CFMD_MOVE); }
void CMoveFilesDlg::onMoveAll() { answerWith(CFMD_MOVE_ALL); }

void CMoveFilesDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window passes through no button slot, so the answer is set here too.
    m_answer = CFMD_CANCEL;
    done(CFMD_CANCEL);
    event->accept();
}
