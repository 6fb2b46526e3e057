/*
 * Asks whether an existing folder or file may be extracted into or replaced, and returns the
 * answer as a QMessageBox flag. AskToExtractIntoExisting() builds the dialog, has
 * ShowExistingItem() add the icon, size and date, runs it, and on Yes moves a file to the trash.
 * Escape and the window's close button are handled here as well as the buttons, because QDialog's
 * own reject() gives 0, which is none of the three flags.
 */
#include "dialogs/ItemExistsDlg.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/ItemInfoPanel.h"
#include "dialogs/LabelDirection.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/FileSystemTools.h"
#include "foundation/Tools.h"

CItemExistsDlg::CItemExistsDlg(const QString& name, int mode, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.lblTitle);
    // The form's accept()/reject() connections run first; these slots run
    // last on the same click, so their flag is the result.
    connect(ui.btnYes, &QPushButton::clicked, this, &CItemExistsDlg::onbtnYesClicked);
    connect(ui.btnNo, &QPushButton::clicked, this, &CItemExistsDlg::onbtnNoClicked);
    connect(ui.btnCancel, &QPushButton::clicked, this, &CItemExistsDlg::onbtnCancelClicked);

    QString shown = name;
    CutFileName(shown, 50);
    ui.labelFolderName->setText(shown);
    // A name runs left to right; in a right-to-left dialog it still stands
    // at the edge the question's lines start at.
    AlignWithWindow(ui.labelFolderName);
    ui.lblArchiveTypeIcon->setPixmap(provider->m_folderInfo.m_icon.pixmap(32, 32));

    // The two bits are tested separately: mode 6 shows Rename with the item texts, mode 1 has
    // neither bit and keeps the form's own texts without Rename.
    ui.btnNo->setVisible(mode & IED_RENAME);
    if (mode & IED_ITEM_TEXTS) {
        ui.label_1->setText(tr("Item already exists.", "IED_ITEM_EXISTS"));
        ui.label_2->setText(tr("Replace existing item?", "IED_QUESTION_REPLACE"));
    }
    // Enter neither replaces the item nor extracts over it.
    MakeEnterAnswer(ui.btnCancel);
    setWindowTitle(ProgramWindowTitle());
}

void CItemExistsDlg::setExistItemIcon(const QIcon& icon)
{
    ui.lblArchiveTypeIcon->setPixmap(icon.pixmap(32, 32));
}

void CItemExistsDlg::ShowExistingItem(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a link whose target is gone needs the second test to be shown.
    // With nothing at the path the dialog keeps its folder picture and gets no details line.
    if (!info.exists() && !info.isSymLink())
        return;
    setExistItemIcon(CZqFileIconProvider::GetFIP()->GetBigIcon(path));
    QStringList parts;
    if (!info.isDir())
        parts << ItemInfoPanel::SizeText(info.size());
    // The interface language decides the format, not the system's.
    parts << QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    // Made on the first call and reused by later ones, which only change its text. It goes
    // directly below the name.
    if (!m_details) {
        m_details = new QLabel(this);
        m_details->setObjectName(QStringLiteral("lblItemDetails"));
        m_details->setFont(ui.label_1->font());
        const int at = ui.verticalLayout_2->indexOf(ui.labelFolderName);
        ui.verticalLayout_2->insertWidget(at + 1, m_details);
    }
    m_details->setText(parts.join(QStringLiteral(", ")));
    AlignWithWindow(m_details);
}

bool AskToExtractIntoExisting(const QString& path, QWidget* parent, QString* reason)
{
    const QFileInfo info(path);
    const bool isFolder = info.isDir();
    // Neither mode has the Rename bit, so the user can choose just Yes or Cancel.
    CItemExistsDlg question(info.fileName(), isFolder ? 1 : int(CItemExistsDlg::IED_ITEM_TEXTS), parent);
    question.ShowExistingItem(path);
    if (question.exec() != QMessageBox::Yes)
        return false;
    // A folder stays where it is and `reason` is left untouched; only a file is moved.
    return isFolder || MoveToTrash(path, reason);
}

void CItemExistsDlg::onbtnYesClicked() { done(QMessageBox::Yes); }
void CItemExistsDlg::onbtnNoClicked() { done(QMessageBox::No); }
void CItemExistsDlg::onbtnCancelClicked() { done(QMessageBox::Cancel); }

void CItemExistsDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Escape into reject() and a result of 0.
    if (event->key() == Qt::Key_Escape) {
        done(QMessageBox::Cancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CItemExistsDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window answers Cancel; a plain reject would give 0.
    if (result() == 0)
        setResult(QMessageBox::Cancel);
    // The event is not passed to QDialog::closeEvent(), whose reject() would set the result back
    // to 0.
    event->accept();
}
