/*
 * Builds the password question, with one look for a first attempt and another after a wrong
 * password. The constructor settles the label formats first, then the texts, the connections and
 * last the fixed size. From then on every edit by the user switches OK on or off, and a click on
 * OK copies the field into the public member that the caller reads after exec().
 */
#include "dialogs/PasswordDlg.h"

#include <QPixmap>

#include "dialogs/PlainTextLabels.h"
#include "foundation/ErrorHandler.h"
#include "foundation/Tools.h"
#include "web/HelpDlg.h"
#include "web/MakerEndpoint.h"

namespace
{
// Limit handed to CutFileName for the two name labels; the window title is built from the uncut
// name.
constexpr int kNameLength = 50;
} // namespace

CPasswordDlg::CPasswordDlg(QWidget* parent, const QString& archiveName, bool wrongPassword,
                           const QString& inArchiveName)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    // A password question while the first main window opens its first
    // location takes the place of that window's start-up request.
    if (needToSendOpenZqStat() && !wrongPassword) {
        // Cleared here so that the next password dialog does not send this request again.
        setNeedToSendOpenZqStat(false);
        SendMakerUsageRequest(QStringLiteral("/builtin/stats/show/main/passrequired/") + StatisticsSuffix(archiveName));
    }

    const QString link =
        QStringLiteral("<a href=\"password_help\">%1</a>").arg(tr("Where can I get the password?", "IDS_PD_WHERE_I_CAN_GET"));
    const QString titleWord = tr("Password required", "IDS_PD_PASSWORD_REQUIRED");
    QString shownName = archiveName;
    CutFileName(shownName, kNameLength);

    ui.setupUi(this);
    // Must come before the next call, which turns labels still on Qt::AutoText into plain text.
    // Otherwise the link would show as literal tags and could not be clicked.
    ui.lblHelpPasswordLink->setTextFormat(Qt::RichText);
    ShowLabelsAsPlainText(this);

    setWindowTitle(QStringLiteral("%1 - %2").arg(titleWord, archiveName));

    if (wrongPassword) {
        ui.lblZqIcon->setPixmap(
            QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(ui.lblZqIcon->size()));
        ui.lblAction->setText(tr("Wrong password, try again", "IDS_PD_WRONG_PASSWORD"));
        SendMakerUsageRequest(QStringLiteral("/builtin/stats/show/error/wrongpass/") + StatisticsSuffix(archiveName));
    } else {
        ui.lblAction->setText(tr("Archive is password protected!", "IDS_PD_PASSWORD_PROTECTED"));
    }

    ui.lblHelpPasswordLink->setText(link);
    ui.FileNameLabel->setText(tr("Archive name: ", "IDS_PD_FILENAME") + shownName);
    if (!inArchiveName.isEmpty()) {
        QString shownItem = inArchiveName;
        CutFileName(shownItem, kNameLength);
        ui.InarchiveName->setText(tr("File name: ", "IDS_PD_INARCNAME") + shownItem);
    } else {
        // A hidden label takes no room in the layout, so this has to happen before the size is
        // fixed below.
        ui.InarchiveName->hide();
    }

    ui.lineEdit->setEchoMode(QLineEdit::Password);
    ui.lineEdit->setFocus(Qt::OtherFocusReason);

    connect(ui.okButton, &QPushButton::clicked, this, &CPasswordDlg::OkButtonClick);
    connect(ui.cancelButton, &QPushButton::clicked, this, &CPasswordDlg::CancelButtonClick);
    connect(ui.showPassCheckBox, &QCheckBox::stateChanged, this, &CPasswordDlg::CheckBoxClick);
    connect(ui.lblHelpPasswordLink, &QLabel::linkActivated, this, &CPasswordDlg::OnHelpLinkClick);
    // textEdited reports the user's typing only; filling the field with setText() would not enable
    // OK.
    connect(ui.lineEdit, &QLineEdit::textEdited, this, &CPasswordDlg::OnEditPass);

    // The size its contents ask for; adjustSize() would cap the width at a
    // share of the screen and cut the longer lines on small screens.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    // The field starts empty and no edit has been reported yet, so the first state is set by hand.
    ui.okButton->setEnabled(false);
}

void CPasswordDlg::OkButtonClick()
{
    password = ui.lineEdit->text();
}

void CPasswordDlg::CancelButtonClick()
{
    // The form's reject() ends the dialog.
}

// A partly checked box matches neither case and leaves the echo mode as it is.
void CPasswordDlg::CheckBoxClick(int curentState)
{
    if (curentState == Qt::Unchecked)
        ui.lineEdit->setEchoMode(QLineEdit::Password);
    else if (curentState == Qt::Checked)
        ui.lineEdit->setEchoMode(QLineEdit::Normal);
}

void CPasswordDlg::OnHelpLinkClick()
{
    // The question stays open behind the help, whatever the help does.
    CHelpDlg help(*this, CHelpDlg::PasswordTopic);
    help.exec();
}

void CPasswordDlg::OnEditPass(QString newPass)
{
    ui.okButton->setEnabled(!newPass.isEmpty());
}
