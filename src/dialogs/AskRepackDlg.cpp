/*
 * Asks whether to convert an archive whose format cannot be edited. The constructor fills both
 * labels from the format name, ties each button to a slot and fixes the window at the size its
 * texts need. Each slot closes the dialog through done() with its own code, which exec() then
 * returns.
 */
#include "dialogs/AskRepackDlg.h"

#include "dialogs/DialogFit.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"

CAskRepackDlg::CAskRepackDlg(const QString& formatName, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    setTitle(formatName);
    setDescription(formatName);
    // Cancelled is 0, the value of QDialog::Rejected, so Escape, which ends in reject(), gives the
    // same code as the Cancel button.
    setResult(Cancelled);

    connect(ui.cancelButton, &QPushButton::clicked, this, &CAskRepackDlg::onCancel);
    connect(ui.asZqButton, &QPushButton::clicked, this, &CAskRepackDlg::onZq);
    connect(ui.asZipButton, &QPushButton::clicked, this, &CAskRepackDlg::onZip);

    // Must follow the texts, whose size is measured here; with the size fixed first, the window
    // could no longer adapt.
    SizeToContents(this);
    setFixedSize(size());
}

void CAskRepackDlg::setTitle(const QString& formatName)
{
    setWindowTitle(ProgramWindowTitle());
    // "tar" becomes "TAR" and "7Z" becomes "7z"; the empty test keeps at(0) inside the string.
    const bool digitFirst = !formatName.isEmpty() && formatName.at(0).isDigit();
    const QString name = digitFirst ? formatName.toLower() : formatName.toUpper();
    ui.TopLabel->setText(tr("Cannot edit %1 archive", "IDS_ASKREP_TITLE").arg(name));
}

void CAskRepackDlg::setDescription(const QString& formatName)
{
    if (formatName.compare(QLatin1String("rar"), Qt::CaseInsensitive) == 0) {
        ui.MiddleLabel->setText(tr("Rar archive cannot be modified or edited.\nThis is a legal restriction of rar "
                                   "license.\nUnfortunately there is nothing we can do about this.\n\nInstead you "
                                   "can convert this archive to .zq or .zip\nall changes will be saved in the new "
                                   "file.",
                                   "IDS_ASKREP_DESCRIPTION"));
        return;
    }
    // "TAR" gives "Tar" and "7Z" gives "7z"; an empty name stays empty.
    const QString name = formatName.left(1).toUpper() + formatName.mid(1).toLower();
    ui.MiddleLabel->setText(tr("%1 archive cannot be modified or edited.\n\nInstead you can convert this archive "
                               "to .zq or .zip\nall changes will be saved in the new file.",
                               "IDS_ASKREP_NOTRAR_DESCRIPTION")
                                .arg(name));
}

void CAskRepackDlg::onCancel()
{
    done(Cancelled);
}

void CAskRepackDlg::onZq()
{
    done(SaveAsZq);
}

void CAskRepackDlg::onZip()
{
    done(SaveAsZip);
}
