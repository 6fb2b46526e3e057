/*
 * Sets up the form with its default note; ShowCheckFailed may then replace the label's text before
 * the dialog is run.
 */
#ifndef ZQ_CONSOLE
#include "web/UpdateUnavailableDlg.h"

#include "dialogs/DialogFit.h"
#include "dialogs/WindowTitle.h"

CUpdateUnavailableDlg::CUpdateUnavailableDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    ui.setupUi(this);
    FillBandWithTitle(ui.label);
    setWindowTitle(ProgramWindowTitle());
}

void CUpdateUnavailableDlg::ShowCheckFailed(const QString& reason)
{
    // The label reads its text as rich text, so both parts are escaped: a reason holding "<b>"
    // shows those characters.
    ui.label->setTextFormat(Qt::RichText);
    ui.label->setText(QStringLiteral("<p>%1</p><p style=\"font-size: 10pt;\">%2</p>")
                          .arg(tr("The check for updates could not be made.").toHtmlEscaped(),
                               reason.toHtmlEscaped()));
}
#endif
