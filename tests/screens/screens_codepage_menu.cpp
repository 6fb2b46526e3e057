// Screen of the code-page menu of the status bar: the top menu with the
// "Cyrillic" group open beside it.
#include <QCoreApplication>
#include <QMenu>

#include "ScreenRegistry.h"
#include "dialogs/TextCodecMenuBuilder.h"

namespace
{
// Shows two popup menus as plain child widgets of one window, so a single picture holds both. The
// group is found by its text, set beside its own row, and the window is then sized around them.
const Screens::Registrar codepageMenu("codepage-menu", [] {
    auto* window = new QWidget;
    auto* menu = new QMenu(window);
    CTextCodecMenuBuilder::BuildMenu(*menu);
    // Replaces the popup window type, and has to precede show because changing the flags hides a
    // widget.
    menu->setWindowFlags(Qt::Widget);
    menu->move(4, 4);
    menu->adjustSize();
    menu->show();

    QMenu* cyrillic = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == QLatin1String("Cyrillic"))
            cyrillic = action->menu();
    int width = menu->width() + 8;
    if (cyrillic) {
        menu->setActiveAction(cyrillic->menuAction());
        cyrillic->setParent(window, Qt::Widget);
        const QRect row = menu->actionGeometry(cyrillic->menuAction());
        cyrillic->move(menu->x() + menu->width() - 2, menu->y() + row.y());
        cyrillic->adjustSize();
        cyrillic->show();
        // Marks the second entry; value gives null instead of failing if there are fewer.
        cyrillic->setActiveAction(cyrillic->actions().value(1));
        width = cyrillic->x() + cyrillic->width() + 4;
    }
    window->resize(width, menu->height() + 8);
    QCoreApplication::processEvents();
    return window;
});
} // namespace
