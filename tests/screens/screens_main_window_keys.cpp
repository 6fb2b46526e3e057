// Screens of the main window's keys and held buttons: its three menus side
// by side with the keys of their entries (a file selected and a copy
// stored, so that Copy, Cut and Paste are enabled), and the window at the
// moment its Create button has opened the new-archive dialog, the button
// still held down.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "ScreenRegistry.h"
#include "ScreensKit.h"
#include "app/ZqARC.h"
#include "browsing/ArchiveContentWidget.h"
#include "dialogs/ArcDlg.h"
#include "support/ProgramReaders.h"

namespace
{
// A folder with a subfolder and two documents, alive for the run.
QString Fixture()
{
    static QTemporaryDir dir;
    static bool made = false;
    const QString root = dir.path() + QStringLiteral("/Letters");
    if (!made) {
        made = true;
        QDir().mkpath(root + QStringLiteral("/Sent"));
        for (const char* name : {"/invitation.txt", "/thanks.txt"}) {
            QFile file(root + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(900, 'l'));
        }
    }
    ProgramReaders::Install();
    return root;
}

// Selects the row named `name` as the user's click does.
void SelectRow(ZqARC* window, const QString& name)
{
    auto* list = window->findChild<CArchiveContentWidget*>(QStringLiteral("ContextTable"));
    if (!list)
        return;
    list->clearSelection();
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->item(row, 0) && list->item(row, 0)->text() == name) {
            list->setCurrentCell(row, 0);
            list->setRowSelect(row, 1, true);
        }
    }
    QCoreApplication::processEvents();
}

const Screens::Registrar menus("main-menus-keys", [] {
    auto* holder = new QWidget;
    auto* window = new ZqARC(Fixture(), holder);
    Screens::WaitIdle(window);
    window->hide();
    SelectRow(window, QStringLiteral("thanks.txt"));
    if (auto* copy = window->findChild<QAction*>(QStringLiteral("actionCopy")))
        copy->trigger();
    int x = 4;
    int height = 0;
    for (const char* name : {"menu_File", "menu_Commands", "menu_Help"}) {
        auto* menu = window->findChild<QMenu*>(QLatin1String(name));
        if (!menu)
            continue;
        menu->setParent(holder, Qt::Widget);
        menu->move(x, 4);
        menu->adjustSize();
        menu->show();
        x += menu->width() + 8;
        height = qMax(height, menu->height());
    }
    holder->resize(x, height + 8);
    QCoreApplication::processEvents();
    return holder;
});

// Takes the picture of the window, with the dialog drawn over its middle,
// at the moment the dialog would run.
class PressedWindow : public ZqARC
{
public:
    using ZqARC::ZqARC;

    QPixmap shot;

protected:
    int RunNewArchiveDialog(CArcDlg& dialog) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        shot = grab();
        dialog.adjustSize();
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            std::fprintf(stderr, "the new-archive dialog was not exposed\n");
        QCoreApplication::processEvents();
        const QPixmap box = dialog.grab();
        dialog.hide();
        QPainter painter(&shot);
        const QPoint at((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2);
        painter.drawPixmap(at, box);
        painter.setPen(Qt::darkGray);
        painter.drawRect(QRect(at, box.size()).adjusted(-1, -1, 0, 0));
        return QDialog::Rejected;
    }
};

const Screens::Registrar pressed("main-toolbar-pressed-dialog", [] {
    auto* window = new PressedWindow(Fixture());
    window->resize(922, 536);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "the main window was not exposed\n");
    Screens::WaitIdle(window);
    SelectRow(window, QStringLiteral("invitation.txt"));
    if (auto* add = window->findChild<QToolButton*>(QStringLiteral("actionAdd")))
        QTest::mouseClick(add, Qt::LeftButton);
    auto* label = new QLabel;
    label->setPixmap(window->shot);
    label->resize(window->shot.size());
    delete window;
    return label;
});
} // namespace
