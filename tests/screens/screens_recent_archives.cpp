// Screen of the recent-archives menu.
#include <QStringList>

#include "ScreenRegistry.h"
#include "browsing/RecentArcMenu.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"

namespace
{
// The "Recent archives" menu with three archives, newest first; one name
// holds an "&", shown as it is.
const Screens::Registrar recent("recent-archives-menu", [] {
    CZqArcSettings::instance().SetUserValue(QString::fromLatin1(Const::RecentArcs),
                                            QStringList{"/home/user/Documents/reports 2024.zip",
                                                        "/home/user/Downloads/Tom&Jerry.zq",
                                                        "/media/usb/photos.zip"});
    auto* menu = new CRecentArcMenu(QStringLiteral("Recent archives"));
    menu->RefreshRecentArcs();
    return menu;
});
} // namespace
