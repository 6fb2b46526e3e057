#include "app/ZqARC.h"

#include <QCoreApplication>

#include "foundation/ZqArcSettings.h"
#include "ui_ZqARC.h"

ZqARC::ZqARC(const QString& path, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), ui(new Ui_ZqARCClass), m_startPath(path)
{
    StartupSetupUI();
}

ZqARC::~ZqARC()
{
    // The widget's own destruction moves the focus; by then this is no
    // longer a ZqARC and must not hear of it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->disconnect(this);
}

void ZqARC::StartupSetupUI()
{
    ui->setupUi(this);
    // The menu stays in the window, where its shortcuts (Alt+F4) act.
    ui->menuBar->setNativeMenuBar(false);
}

void ZqARC::TryFirstLoadActions(bool welcome)
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    if (settings.IsFirstLoad()) {
        settings.SetFirstLoad(false);
        settings.Sync();
    }
    if (welcome) {
        raise();
        activateWindow();
        // The welcome page itself, and recording its version as seen, come
        // with the welcome dialog.
    }
}

void ZqARC::OnFocusChanged(QWidget*, QWidget*)
{
    // Nothing watches the focus yet: the check of files edited outside the
    // program hooks in here.
}
