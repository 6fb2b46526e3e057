// Screens of the main window's own menus: the context menu of one folder,
// the context menu of one archive of pictures with its "Extract to" submenu
// open, and the menu an external drop of two files on a folder view shows.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QMenu>
#include <QTemporaryDir>

#include "ScreenRegistry.h"
#include "ScreensKit.h"
#include "app/DropMenu.h"
#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "support/ProgramReaders.h"

namespace
{
// A folder with "docs" (two files), "photos" and "photos.zip" (five
// pictures), alive for the whole run of the screens program.
QString Fixture()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        QDir().mkpath(dir.path() + "/photos");
        QStringList args{"-q", "-j", dir.path() + "/photos.zip"};
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) {
            QFile picture(dir.path() + "/photos/" + name);
            if (picture.open(QIODevice::WriteOnly))
                picture.write("jpeg");
            args << picture.fileName();
        }
        QDir().mkpath(dir.path() + "/docs");
        for (const char* name : {"/docs/notes.txt", "/docs/report.txt"}) {
            QFile file(dir.path() + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("n");
        }
        QProcess::execute(QStringLiteral("zip"), args);
    }
    return dir.path();
}

// A menu drawn as a plain widget inside `window`, at `pos`.
QMenu* Place(QMenu* menu, QWidget* window, const QPoint& pos)
{
    menu->setParent(window, Qt::Widget);
    menu->move(pos);
    menu->adjustSize();
    menu->show();
    return menu;
}

QWidget* ContextMenuScreen(int type, const QString& name, bool openSubmenu)
{
    ProgramReaders::Install();
    auto* holder = new QWidget;
    auto* window = new ZqARC(Fixture(), holder);
    QElapsedTimer clock;
    clock.start();
    Screens::WaitIdle(window);
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    window->hide();
    // The row is selected, so that the actions have the states the menu
    // shows them with.
    auto* list = window->findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    if (list)
        list->clearSelection();
    for (int row = 0; list && row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->text() == name)
            list->setRowSelect(row, 1, true);
    QCoreApplication::processEvents();

    QMenu* menu = Place(new QMenu, holder, QPoint(4, 4));
    window->FillContextMenuForTargetType(menu, type, true, name, 1);
    menu->adjustSize();
    int width = menu->width() + 8;
    int height = menu->height() + 8;
    if (openSubmenu) {
        for (QAction* action : menu->actions()) {
            if (!action->menu())
                continue;
            menu->setActiveAction(action);
            const QRect row = menu->actionGeometry(action);
            QMenu* sub = Place(action->menu(), holder, QPoint(menu->x() + menu->width() - 2, menu->y() + row.y()));
            width = sub->x() + sub->width() + 4;
            height = qMax(height, sub->y() + sub->height() + 4);
        }
    }
    holder->resize(width, height);
    QCoreApplication::processEvents();
    return holder;
}

const Screens::Registrar folderMenu("context-menu-folder",
                                    [] { return ContextMenuScreen(1, QStringLiteral("photos"), false); });
const Screens::Registrar archiveMenu("context-menu-archive",
                                     [] { return ContextMenuScreen(4, QStringLiteral("photos.zip"), true); });

const Screens::Registrar dropMenu("drop-menu", [] {
    auto* holder = new QWidget;
    QMenu* menu = Place(new QMenu, holder, QPoint(4, 4));
    FillUpDropMenu(*menu, {Fixture() + "/docs/notes.txt", Fixture() + "/docs/report.txt"});
    menu->adjustSize();
    holder->resize(menu->width() + 8, menu->height() + 8);
    QCoreApplication::processEvents();
    return holder;
});
} // namespace
