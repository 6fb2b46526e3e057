/*
 * Shows the changed file and its archive and turns the user's choice into a QMessageBox button
 * value as the result of exec(). The two buttons are made in code and end the dialog through
 * done(). Escape and closing the window take paths of their own, because QDialog would answer both
 * with 0 instead of Cancel.
 */
#include "dialogs/RepackDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/LabelDirection.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/PathStringTools.h"

CRepackDlg::CRepackDlg(QWidget* parent, const QString& filePath, const QString& archivePath)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);

    QIcon icon = CZqFileIconProvider::GetFIP()->GetBigIcon(filePath);
    // A file without an icon of its own gets the general file picture, so the label is not left
    // blank.
    if (icon.isNull())
        icon = QIcon(QLatin1String(CZqFileIconProvider::ResPathGenFileIcon));
    ui.labelIcon->setPixmap(icon.pixmap(64, 64));

    ui.labelHeader->setText(tr("File in the archive has been changed.", "IDS_RD_WARNING"));
    ui.labelFirst->setText(tr("File name:"));
    ui.labelFirstValue->setText(GetName(filePath));
    ui.labelSecond->setText(tr("Archive name:", "IDS_RD_ARCNAME"));
    ui.labelSecondValue->setText(GetName(archivePath));
    // File names stand at the edge their captions start at, also in a
    // right-to-left dialog.
    AlignWithWindow(ui.labelFirstValue);
    AlignWithWindow(ui.labelSecondValue);
    ui.labelThird->setText(tr("Would you like to save the edited file to the archive?", "IDS_RD_REQUEST"));

    auto* yes = new QPushButton(tr("Yes"), this);
    auto* no = new QPushButton(tr("No"), this);
    for (QPushButton* button : {yes, no}) {
        button->setMinimumHeight(25);
        ui.buttonsLayout->addWidget(button);
    }
    connect(yes, &QPushButton::clicked, this, &CRepackDlg::OnYesClicked);
    connect(no, &QPushButton::clicked, this, &CRepackDlg::OnNoClicked);
    // No would leave the user's edit out of the archive, where it is lost
    // once the temporary copy goes; Yes keeps it. Escape asks again later.
    MakeEnterAnswer(yes);

    setWindowTitle(ProgramWindowTitle());
    WrapHeaderOnlyWhenLong(ui.labelHeader);
    // Runs after the texts and both buttons are in place, so that the size can take them in.
    SizeToContents(this);
}

void CRepackDlg::OnYesClicked()
{
    // This value is neither Accepted nor Rejected, so done() emits finished() but not accepted()
    // or rejected(); callers must compare the result of exec().
    done(QMessageBox::Yes);
}

void CRepackDlg::OnNoClicked()
{
    done(QMessageBox::No);
}

void CRepackDlg::keyPressEvent(QKeyEvent* event)
{
    // Caught before QDialog sees it, whose own handling calls reject() and would return 0.
    if (event->key() == Qt::Key_Escape) {
        done(QMessageBox::Cancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CRepackDlg::closeEvent(QCloseEvent* event)
{
    // exec() starts with result 0, so 0 here means that no answer was given; a stored Yes or No is
    // kept. The base handler is not called, since its reject() would set the result to 0 again.
    if (result() == 0)
        setResult(QMessageBox::Cancel);
    event->accept();
}
