/*
 * Lets the user edit a proposed folder name and writes the result back through m_name, a reference
 * to the caller's string, which must therefore outlive the dialog. Only OkButtonClick() writes to
 * it, so any other way out leaves it unchanged.
 */
#include "dialogs/CreateFolderDlg.h"

#include "dialogs/DialogFit.h"
#include "dialogs/PlainTextLabels.h"
#include "foundation/PathStringTools.h"

CCreateFolderDlg::CCreateFolderDlg(QString& name, bool warning, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_name(name)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.labelHeader_2);
    ui.okButton->setFocus(Qt::OtherFocusReason);
    if (!m_name.isEmpty())
        ui.lineEdit->setText(m_name);
    ui.lineEdit->setFocus(Qt::OtherFocusReason);
    ui.lineEdit->selectAll();
    connect(ui.okButton, &QPushButton::clicked, this, &CCreateFolderDlg::OkButtonClick);
    // Connected after the proposal is set, so that setText() above does not trigger the name
    // check.
    connect(ui.lineEdit, &QLineEdit::textChanged, this, &CCreateFolderDlg::OnTextChanged);
    // Hidden before the size is measured, so no room is kept for it.
    if (!warning)
        ui.labelWarning->hide();
    updateTitle(QString());
    SizeToContents(this);
    setFixedSize(size());
}

void CCreateFolderDlg::updateTitle(const QString& text)
{
    const QString title = tr("Create new folder", "IDS_CREATE_NEW_FOLDER_TITLE");
    if (parent())
        setWindowTitle(title);
    else if (!text.isEmpty())
        setWindowTitle(QStringLiteral("%1 - %2").arg(text, title));
}

void CCreateFolderDlg::OnTextChanged(QString text)
{
    // Judges the same simplified form that OkButtonClick() stores: " a  b " is checked and saved
    // as "a b".
    ui.okButton->setEnabled(IsFileNameValid(text.simplified()));
}

void CCreateFolderDlg::OkButtonClick()
{
    m_name = ui.lineEdit->text().simplified();
    accept();
}
