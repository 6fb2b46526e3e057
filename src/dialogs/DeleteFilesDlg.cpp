/*
 * Builds the delete, failure and read-only questions and turns the button pressed into an answer.
 * Each constructor fills the header, icon and item rows from a path, a list of paths or archive
 * nodes, then calls finish(), which adds the buttons for the mode and sizes the window. Where a
 * size has to be measured, a CDirectorySizeComputer reports by signals: the sizes add up in
 * m_totalSize, and the done signal puts the total on screen. The buttons end in answerWith(),
 * which stores m_answer before it closes the dialog.
 */
#include "dialogs/DeleteFilesDlg.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

#include <iterator>

#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/ItemInfoPanel.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/FileSystemTools.h"
#include "operations/DirectorySizeComputer.h"

namespace
{
// Shared by all dialogs and asked while the buttons are built, so a replacement must be in place
// before the dialog is constructed. It is never null, because SetTrashProbe() turns null into the
// default; showButtons() calls it unchecked.
CDeleteFilesDlg::TrashProbe g_trashProbe = &IsTrashAvailable;

// Question texts by kind: one file, one folder, several items. Each text
// with its identifier, as the translator looks it up.
struct HeaderText
{
    const char* source;
    const char* id;
};

struct HeaderTexts
{
    HeaderText file;
    HeaderText folder;
    HeaderText many;
};

// A row's position is the numeric value of its mode, since HeadersOf() indexes with int(mode): a
// new mode needs its row at the matching place. QT_TRANSLATE_NOOP3 only marks the strings for
// translation and leaves the pair of text and identifier, which is handed to tr() when a dialog is
// built.
const HeaderTexts kHeaders[] = {
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete selected file?", "IDS_DD_SURE_TO_DELETE_FILE"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete the selected folder?", "IDS_DD_DELETE_SEL_FOLDER"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete the selected items?", "IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS")},
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete selected file?", "IDS_DD_SURE_TO_DELETE_FILE"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete the selected folder?", "IDS_DD_DELETE_SEL_FOLDER"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Are you sure you want to delete the selected items?", "IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS")},
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to delete file.", "IDS_DD_UDELETE_FILE"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to delete folder.", "IDS_DD_UNDELETE_FOLDER"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to delete multiple items", "IDS_DD_UNABLE_TO_DELETE_MUL_TEMS")},
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to move file to the trash.", "IDS_DD_UNMOVE_TO_TRASH_FILE"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to move folder to the trash.", "IDS_UN_MOVE_TO_TRASH"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Unable to move multiple items to trash", "IDS_DD_UNABLE_TO_MOVE")},
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Selected file is read-only. \nAre you sure you want to delete this file?", "IDS_DD_FILE_IS_READ_ONLY"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Selected folder is read-only. \nAre you sure you want to delete this folder?", "IDS_DD_SURE_DELETE_FOLDER"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "The current items are read-only. \nAre you sure you want to delete the selected items?", "IDS_DD_READ_ONLY")},
    {QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Selected file is read-only. \nAre you sure you want to replace this file?", "IDS_DD_REPLACE_FILE"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "Selected folder is read-only. \nAre you sure you want to replace this folder?", "IDS_DD_SURE_REPLACE_FOLDER"),
     QT_TRANSLATE_NOOP3("CDeleteFilesDlg", "The current items are read-only. \nAre you sure you want to replace the selected items?", "IDS_DD_READ_REPLACE")},
};

const HeaderTexts& HeadersOf(EnDeleteDlgMode mode)
{
    const int index = int(mode);
    // With six rows, 5 picks the last one, while 6 or -1 falls back to row 1, the plain delete
    // question. showButtons() treats an unlisted mode in the same spirit, with Delete and Cancel.
    return kHeaders[index >= 0 && index < int(std::size(kHeaders)) ? index : 1];
}
} // namespace

void CDeleteFilesDlg::SetTrashProbe(TrashProbe probe)
{
    g_trashProbe = probe ? probe : &IsTrashAvailable;
}

CDeleteFilesDlg::CDeleteFilesDlg(const QString& path, EnDeleteDlgMode mode, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint), m_mode(mode)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);
    showFileIconForFile(path);
    detectWindowTitle(path);
    showInfo(path);
    finish();
}

CDeleteFilesDlg::CDeleteFilesDlg(const QStringList& paths, EnDeleteDlgMode mode, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint), m_mode(mode)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);
    setFirstRowBold(paths.size() == 1);
    // An empty path stands for "no single item". An empty list also takes this way and gets the
    // texts for several items, because only a size of exactly 1 counts as one.
    showFileIconForFile(paths.size() == 1 ? paths.first() : QString());
    detectWindowTitle(paths);
    showInfo(paths);
    finish();
}

CDeleteFilesDlg::CDeleteFilesDlg(const CTreeItemList& nodes, EnDeleteDlgMode mode, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint), m_mode(mode)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);
    // Guards each nodes.first() below: an empty list is handled like several items and its first
    // element is never read.
    const bool one = nodes.size() == 1;
    setFirstRowBold(one);
    ItemInfoPanel::ShowListedIcon(ui.labelIcon, one ? nodes.first()->GetItem() : CItemDescrPtr());
    const HeaderTexts& t = HeadersOf(m_mode);
    if (!one)
        ui.labelHeader->setText(tr(t.many.source, t.many.id));
    else if (nodes.first()->GetItem()->IsDir())
        ui.labelHeader->setText(tr(t.folder.source, t.folder.id));
    else
        ui.labelHeader->setText(tr(t.file.source, t.file.id));
    if (!one) {
        ItemInfoPanel::ShowManyListed(ItemInfoLabelsOf(ui), nodes);
        // The folder test above and the sizes here come from the archive's nodes, not from the
        // disk, where these items need not exist.
        startSizeComputer(nodes);
    } else if (ItemInfoPanel::ShowOneListed(ItemInfoLabelsOf(ui), *nodes.first()->GetItem())) {
        startSizeComputer(nodes);
    }
    finish();
}

void CDeleteFilesDlg::ShowReason(const QString& reason)
{
    if (reason.isEmpty())
        return;
    // Appends to the header already shown: "Unable to delete file." with the reason "Disk full"
    // gets a second line "(Disk full)". A second call would add another line. The window was sized
    // in finish(), so it has to be sized again for the longer text.
    ui.labelHeader->setText(ui.labelHeader->text() + QStringLiteral("\n(") + reason + QLatin1Char(')'));
    SizeToContents(this);
}

void CDeleteFilesDlg::setFirstRowBold(bool bold)
{
    // The first row is bold for one item and plain beside the counts.
    QFont font = ui.labelFirstValue->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    ui.labelFirstValue->setFont(font);
    ui.labelFirst->setFont(font);
}

// Each constructor calls this last, as the header text must be set before its width can be judged.
// The buttons and the wrapping must both be settled before SizeToContents() measures the layout.
void CDeleteFilesDlg::finish()
{
    showButtons();
    setWindowTitle(ProgramWindowTitle());
    WrapHeaderOnlyWhenLong(ui.labelHeader);
    SizeToContents(this);
}

void CDeleteFilesDlg::showFileIconForFile(const QString& path)
{
    ItemInfoPanel::ShowIcon(ui.labelIcon, path);
}

void CDeleteFilesDlg::detectWindowTitle(const QString& path)
{
    const HeaderTexts& t = HeadersOf(m_mode);
    // Reads the disk: a link to a folder counts as a folder, and a path that does not exist gets
    // the file text.
    const bool folder = QFileInfo(path).isDir();
    ui.labelHeader->setText(folder ? tr(t.folder.source, t.folder.id) : tr(t.file.source, t.file.id));
}

void CDeleteFilesDlg::detectWindowTitle(const QStringList& paths)
{
    if (paths.size() == 1) {
        detectWindowTitle(paths.first());
        return;
    }
    const HeaderTexts& t = HeadersOf(m_mode);
    ui.labelHeader->setText(tr(t.many.source, t.many.id));
}

void CDeleteFilesDlg::showInfo(const QString& path)
{
    // When ShowOne() returns false no computer is started, so onComputingDone() never runs and the
    // third row stays as the panel filled it.
    if (ItemInfoPanel::ShowOne(ItemInfoLabelsOf(ui), path))
        startSizeComputer({path});
}

void CDeleteFilesDlg::showInfo(const QStringList& paths)
{
    if (paths.size() == 1) {
        showInfo(paths.first());
        return;
    }
    ItemInfoPanel::ShowMany(ItemInfoLabelsOf(ui), paths);
    startSizeComputer(paths);
}

void CDeleteFilesDlg::startSizeComputer(const QStringList& paths)
{
    // Owned by the dialog: destroying the dialog stops and waits for it.
    auto* computer = new CDirectorySizeComputer(ItemInfoPanel::MeasuredPaths(paths), this);
    // The signal is overloaded for paths and archive items, so QOverload has to name the one
    // meant. As the dialog is the receiver, Qt runs the slot in the dialog's thread even if the
    // signal comes from another, and m_totalSize needs no lock.
    connect(computer, QOverload<QString, qint64, qint32, qint32>::of(&CDirectorySizeComputer::computingCompleted),
            this, &CDeleteFilesDlg::onComputingCompleted);
    connect(computer, &CDirectorySizeComputer::done, this, &CDeleteFilesDlg::onComputingDone);
}

void CDeleteFilesDlg::startSizeComputer(const CTreeItemList& nodes)
{
    auto* computer = new CDirectorySizeComputer(nodes, this);
    // Passing the dialog as context makes the lambda run in the dialog's thread and drops the
    // connection when the dialog is destroyed, so the captured pointer is not used after that.
    connect(computer, QOverload<CItemDescrPtr, qint64, qint32, qint32>::of(&CDirectorySizeComputer::computingCompleted),
            this, [this](const CItemDescrPtr&, qint64 size, qint32, qint32) { m_totalSize += size; });
    connect(computer, &CDirectorySizeComputer::done, this, &CDeleteFilesDlg::onComputingDone);
}

void CDeleteFilesDlg::onComputingCompleted(const QString&, qint64 size, qint32, qint32)
{
    m_totalSize += size;
}

// Reports are only summed until this point: sizes of 1000 and 500 show nothing by themselves, then
// SizeText(1500) is written once.
void CDeleteFilesDlg::onComputingDone()
{
    ui.labelThirdValue->setText(ItemInfoPanel::SizeText(m_totalSize));
}

// Needs m_buttonsGrid, which showButtons() creates before its first call. The dialog is the
// button's parent and deletes it.
QPushButton* CDeleteFilesDlg::addButton(const QString& text, int row, int column, void (CDeleteFilesDlg::*slot)())
{
    auto* button = new QPushButton(text, this);
    button->setMinimumHeight(25);
    m_buttonsGrid->addWidget(button, row, column);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void CDeleteFilesDlg::showButtons()
{
    m_buttonsGrid = new QGridLayout;
    m_buttonsGrid->setHorizontalSpacing(5);
    m_buttonsGrid->setVerticalSpacing(3);
    ui.buttonsLayout->setContentsMargins(0, 0, 0, 0);
    ui.buttonsLayout->setSpacing(0);
    ui.horizontalSpacer_2->changeSize(133, 1, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hands the grid, created without a parent, over to buttonsLayout, which owns it from here on.
    ui.buttonsLayout->addLayout(m_buttonsGrid);

    // The range test relies on the four kinds with a second row of buttons being neighbours in the
    // enum; a mode inserted between them would get the tall footer too.
    const bool twoRows = m_mode >= DDM_UNABLE_TO_DELETE && m_mode <= DDM_READONLY_REPLACE;
    m_buttonsGrid->setContentsMargins(9, 6, 10, twoRows ? 18 : 5);
    // Enter gives the answer the question is asked for: the delete the user
    // asked for (into the trash where there is one), Skip for an item that
    // failed, and Replace for a read-only file: the question comes only
    // after the user chose to replace that file.
    QPushButton* enter = nullptr;
    switch (m_mode) {
    case DDM_DELETE: {
        enter = addButton(tr("Delete", "IDS_DD_DELETE"), 0, 0, &CDeleteFilesDlg::onDelete);
        // Cancel takes the next free column: 2 when the trash button is there, 1 when it is not.
        int column = 1;
        if (g_trashProbe()) {
            enter = addButton(tr("Move to trash", "IDS_DD_MOVE_TO_TRASH"), 0, column++,
                              &CDeleteFilesDlg::onMoveToTrash);
            enter->setMinimumWidth(95);
        }
        addButton(tr("Cancel", "IDS_DD_CANCEL"), 0, column, &CDeleteFilesDlg::onCancel);
        break;
    }
    case DDM_DELETE_PERMANENTLY:
    default:
        enter = addButton(tr("Delete", "IDS_DD_DELETE"), 0, 0, &CDeleteFilesDlg::onDelete);
        addButton(tr("Cancel", "IDS_DD_CANCEL"), 0, 1, &CDeleteFilesDlg::onCancel);
        break;
    case DDM_UNABLE_TO_DELETE:
    case DDM_UNABLE_TO_TRASH:
        enter = addButton(tr("Skip"), 0, 0, &CDeleteFilesDlg::onSkip);
        addButton(tr("Cancel", "IDS_DD_CANCEL"), 0, 1, &CDeleteFilesDlg::onCancel);
        addButton(tr("Skip all"), 1, 0, &CDeleteFilesDlg::onSkipAll);
        break;
    case DDM_READONLY_DELETE:
    case DDM_READONLY_REPLACE: {
        const bool replace = m_mode == DDM_READONLY_REPLACE;
        // Both read-only kinds share onDelete() and onDeleteAll(); only the caption differs here,
        // and the slots look at m_mode to choose between the delete and the replace answers.
        QPushButton* yes = addButton(replace ? tr("Replace") : tr("Delete"), 0, 0, &CDeleteFilesDlg::onDelete);
        addButton(tr("Skip"), 0, 1, &CDeleteFilesDlg::onSkip);
        enter = yes;
        addButton(tr("Cancel", "IDS_DD_CANCEL"), 0, 2, &CDeleteFilesDlg::onCancel);
        addButton(replace ? tr("Replace all") : tr("Delete all"), 1, 0, &CDeleteFilesDlg::onDeleteAll);
        addButton(tr("Skip all"), 1, 1, &CDeleteFilesDlg::onSkipAll);
        break;
    }
    }
    // The second row needs a taller footer with its own background; the height limit is lifted so
    // that the layout can grow beyond 84 if the buttons ask for more.
    if (twoRows) {
        ui.frame_2->setMinimumHeight(84);
        ui.frame_2->setMaximumHeight(QWIDGETSIZE_MAX);
        ui.frame_2->setStyleSheet(
            QStringLiteral("QFrame { background-image:url(:/ZqARC/Resources/patt_footer_long.png); }"));
    }
    // Each branch of the switch, default included, has set enter by now.
    MakeEnterAnswer(enter);
}

// The answer is stored first, so that whoever reacts to done() already reads the right one.
// Callers need answer() rather than the result of exec(): Replace is 0, the same number exec()
// returns after Escape. Escape goes through reject() and not through here, which leaves m_answer
// at CFMD_NOT_INIT.
void CDeleteFilesDlg::answerWith(EnProcessingFileMode answer)
{
    m_answer = answer;
    done(answer);
}

void CDeleteFilesDlg::onCancel() { answerWith(CFMD_CANCEL); }
void CDeleteFilesDlg::onSkip() { answerWith(CFMD_SKIP); }
void CDeleteFilesDlg::onSkipAll() { answerWith(CFMD_SKIP_ALL); }
void CDeleteFilesDlg::onDelete() { answerWith(m_mode == DDM_READONLY_REPLACE ? CFMD_REPLACE : CFMD_YES); }
void CDeleteFilesDlg::onDeleteAll() { answerWith(m_mode == DDM_READONLY_REPLACE ? CFMD_REPLACE_ALL : CFMD_YES_ALL); }
void CDeleteFilesDlg::onMoveToTrash() { answerWith(CFMD_TRASH); }

// QDialog's own handler would go through reject() and leave m_answer unset; here closing the
// window counts as Cancel.
void CDeleteFilesDlg::closeEvent(QCloseEvent* event)
{
    m_answer = CFMD_CANCEL;
    done(CFMD_CANCEL);
    event->accept();
}
