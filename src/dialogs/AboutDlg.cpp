#include "dialogs/AboutDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUrl>

#include "dialogs/DialogFit.h"
#include "web/MakerEndpoint.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    SetTexts();
}

void CAboutDlg::SetTexts()
{
    ui.label->setText(ui.label->text() + QLatin1Char(' ') + QCoreApplication::applicationVersion());

    // The link leads to the endpoint's home address and shows its host; with
    // no endpoint configured there is nowhere to lead, so nothing is shown.
    const QString home = MakerEndpointUrl(QStringLiteral("/"));
    if (!home.isEmpty()) {
        const QUrl url(home);
        ui.siteLinkLabel->setTextFormat(Qt::RichText);
        ui.siteLinkLabel->setText(tr("<a href=\"%1\">%2</a>")
                                      .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                           url.host().toHtmlEscaped()));
    }

    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SizeToContents(this);
    setFixedSize(size());
}

void CAboutDlg::changeEvent(QEvent* event)
{
    // The box lives as long as its main window: a language chosen while the
    // program runs reaches it at once, not after a restart.
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        SetTexts();
    }
    QDialog::changeEvent(event);
}

CAboutDlg::~CAboutDlg() = default;
