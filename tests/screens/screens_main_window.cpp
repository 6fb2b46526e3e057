// The main window as it starts today: its frame, menu and title; and the
// window's form alone with each of its two tool bars, a short listing and
// the side bar's places.
#include <QMainWindow>

#include "ScreenRegistry.h"
#include "app/ZqARC.h"
#include "app/ZqARCForm.h"
#include "browsing/SideBar.h"

namespace
{
const Screens::Registrar shell("main-window-shell", [] { return new ZqARC(QString()); });

// A bare window that holds the form, showing one tool bar as the main
// window does after start-up.
class FormWindow : public QMainWindow
{
public:
    explicit FormWindow(bool smallBar)
    {
        ui.setupUi(this);
        ui.menuBar->setNativeMenuBar(false);
        ui.smallToolBar->backgroundPicture = QStringLiteral(":/ZqARC/Resources/patt_top_45px.png");
        (smallBar ? ui.mainToolBar : ui.smallToolBar)->hide();
        ui.statusBar->showMessage(QStringLiteral("4 items"));

        ui.sideBar->setupUI();
        CSideBarGroup* places = ui.sideBar->addGroup(QStringLiteral("Computer"));
        for (const char* place : {"user", "Desktop", "Documents", "Downloads"})
            ui.sideBar->addGroupItem(places, QIcon(QStringLiteral(":/ZqARC/Resources/folder.png")),
                                     QLatin1String(place), QString());

        const struct
        {
            const char* name;
            quint32 attr;
            qint64 size;
        } rows[] = {{"..", ITEM_ATTR_DIRECTORY, 0},
                    {"photos", ITEM_ATTR_DIRECTORY, 0},
                    {"notes.txt", 0, 1834},
                    {"report.pdf", 0, 245760},
                    {"backup.zip", 0, 1048576}};
        for (const auto& row : rows) {
            CItemDescrPtr item(new CItemDescr);
            item->m_Path.SetFullPath(QStringLiteral("/home/user/") + QLatin1String(row.name));
            item->m_Attr = row.attr;
            item->m_Size = row.size;
            item->m_Modified = QDateTime(QDate(2024, 5, 1), QTime(10, 30));
            m_listing << item;
        }
        ui.ContextTable->SetItemDescrList(&m_listing, false, false, {});
        // As the window lays itself out after start-up: nothing is loading,
        // and the preview pane takes the smaller part.
        ui.lblLoading->hide();
        ui.previewSplitter->setSizes({560, 220});
        ui.splitter->setSizes({160, 760});
        resize(922, 536);
    }

    Ui_ZqARCClass ui;

private:
    QList<QSharedPointer<CItemDescr> > m_listing;
};

const Screens::Registrar form("main-form", [] { return new FormWindow(false); });
const Screens::Registrar formSmallBar("main-form-small-bar", [] { return new FormWindow(true); });
} // namespace
