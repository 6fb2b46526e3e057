// The main window's web actions: help, settings, the maker's feedback and
// licence pages, and the welcome dialog of the first start. The pages of the
// maker open in the desktop's browser; with no endpoint configured their
// entries are hidden.
#include "app/ZqARC.h"

#include <QDesktopServices>
#include <QUrl>

#include "browsing/QIrBreadCrumbBar.h"
#include "foundation/ZqArcSettings.h"
#include "ui_ZqARC.h"
#include "web/HelpDlg.h"
#include "web/MakerEndpoint.h"
#include "web/OptionsDlg.h"
#include "web/UpdateChecker.h"
#include "web/WelcomeDlg.h"

namespace
{
// The version whose welcome pages this program shows.
constexpr const char* kWelcomeVersion = "1.5.86.4890";

void OpenMakerPage(const QString& path)
{
    const QString url = MakerEndpointUrl(path);
    if (!url.isEmpty())
        QDesktopServices::openUrl(QUrl(url));
}
} // namespace

void ZqARC::OnActionHelp()
{
    CHelpDlg dialog(*this, CHelpDlg::NoTopic);
    dialog.exec();
}

void ZqARC::OnActionOptions()
{
    {
        COptionsDlg dialog(*this, COptionsDlg::PageNone);
        dialog.exec();
    }
    // The dialog stores every change at once, so whatever it returned the
    // window follows the settings now in force.
    OnOptionsAccepted();
    ui->AdressBar->refresh();
}

void ZqARC::OnActionSendFeedback()
{
    OpenMakerPage(QStringLiteral("/support.jsp?build_id=") + QLatin1String(CUpdateChecker::kBuildId));
}

void ZqARC::OnActionPolicy()
{
    OpenMakerPage(QStringLiteral("/eula.jsp"));
}

void ZqARC::UpdateMakerPageActions()
{
    const bool endpoint = !MakerEndpointUrl(QStringLiteral("/")).isEmpty();
    for (QAction* action : {ui->actionSendFeedback, ui->actionSendFeedbackMenu, ui->actionSendFeedbackSmall,
                            ui->actionEULA_Privacy_Policy})
        action->setVisible(endpoint);
}

void ZqARC::RunWelcomeDialog()
{
    {
        CWelcomeDlg dialog(*this);
        dialog.exec();
    }
    CZqArcSettings::instance().WriteWelcomeDlgVersion(QLatin1String(kWelcomeVersion));
}
