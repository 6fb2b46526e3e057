/*
 * Fills a fixed-size message dialog in which only the action button, in HTML mode, sets the answer
 * to 2; every other way out leaves it at its initial 0.
 */
#include "dialogs/ErrorHandlerDlg.h"

#include "dialogs/DialogFit.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"

CErrorHandlerDlg::CErrorHandlerDlg(const QString& title, const QString& text, QWidget* parent, bool flag,
                                   bool htmlMode)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_htmlMode(htmlMode)
{
    Q_UNUSED(flag);
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader);
    ui.labelHeader->setText(title);
    SetBoundedText(ui.labelErrorMessage, text);
    if (m_htmlMode) {
        ui.buttonRepair->setText(tr("Show as HTML", "IDS_PD_HTML"));
    } else {
        // Without HTML mode the cancel button alone remains, under a new caption.
        ui.buttonRepair->hide();
        ui.buttonCancel->setText(QStringLiteral("OK"));
    }
    ui.buttonCancel->setFocus(Qt::OtherFocusReason);
    setWindowTitle(ProgramWindowTitle());
    // Measured only now, since the texts and the hidden button decide the size that is then fixed.
    adjustSize();
    FitToScreen(this);
    setFixedSize(size());
    connect(ui.buttonRepair, &QPushButton::clicked, this, &CErrorHandlerDlg::onButtonRepair);
}

CErrorHandlerDlg::~CErrorHandlerDlg() = default;

void CErrorHandlerDlg::onButtonRepair()
{
    if (m_htmlMode)
        m_answer = 2;
    accept();
}
