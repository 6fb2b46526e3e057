// Screens of the browsing pieces: the file-type icons and the side bar.
#include <QGridLayout>
#include <QLabel>

#include "ScreenRegistry.h"
#include "browsing/DirArchHelper.h"
#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/Tools.h"

namespace
{
// The icons the file list shows for typical names: folders, documents,
// every archive type, a link and encrypted items, and the fixed entries.
const Screens::Registrar fileIcons("file-icons", [] {
    // The provider is one shared object that keeps the result of its last lookup, so the loop
    // below must read the icon and description before it asks about the next item.
    CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
    const struct
    {
        const char* path;
        quint32 attr;
    } items[] = {
        {"Documents", ITEM_ATTR_DIRECTORY},
        {"notes.txt", 0},
        {"report.pdf", 0},
        {"photo.jpg", 0},
        {"song.mp3", 0},
        {"main.cpp", 0},
        {"README", 0},
        {"backup.zq", 0},
        {"files.zip", 0},
        {"old.rar", 0},
        {"set.7z", 0},
        {"big.zipx", 0},
        {"log.gz", 0},
        {"dump.bz2", 0},
        {"src.tar", 0},
        {"legacy.arj", 0},
        {"tool.deb", 0},
        {"retro.lzh", 0},
        {"disk.iso", 0},
        {"latest.txt", ITEM_ATTR_SYMLINK},
        {"secret.doc", ITEM_ATTR_ENCRYPTED},
        {"Private", ITEM_ATTR_DIRECTORY | ITEM_ATTR_ENCRYPTED},
    };
    auto* window = new QWidget;
    window->setWindowTitle(QStringLiteral("File-type icons"));
    auto* grid = new QGridLayout(window);
    grid->setHorizontalSpacing(16);
    const int columns = 3;
    int cell = 0;
    // Captures by reference, which is fine because it is called only while this function runs;
    // each call moves the running cell number on by one.
    const auto add = [&](const QIcon& icon, const QString& name, const QString& type) {
        auto* picture = new QLabel(window);
        picture->setPixmap(icon.pixmap(32, 32));
        // The label shows rich text, so both strings are escaped to appear literally. Passing them
        // to one arg call also keeps a percent sign in a name from being taken as a place marker.
        auto* text = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(name.toHtmlEscaped(), type.toHtmlEscaped()),
                                window);
        // An entry takes two grid columns, picture then text. Cell 4, for example, lands in row 1,
        // columns 2 and 3. The 22 items and two fixed entries fill eight rows of three.
        grid->addWidget(picture, cell / columns, (cell % columns) * 2);
        grid->addWidget(text, cell / columns, (cell % columns) * 2 + 1);
        ++cell;
    };
    for (const auto& row : items) {
        CItemDescrPtr item(new CItemDescr);
        item->m_Path.SetFullPath(QStringLiteral("inner/") + QLatin1String(row.path));
        // The archived flag is added to every row, so an entry listed with 0, such as notes.txt,
        // still carries that one attribute.
        item->m_Attr = row.attr | ITEM_ATTR_ARCHIVED;
        fip->GetInfo(item, false, true);
        add(fip->CurIcon(), QLatin1String(row.path), fip->CurDescr());
    }
    // The fixed entries need no lookup: their icons and descriptions are read straight from the
    // provider's fields.
    add(fip->m_driveInfo.m_icon, QStringLiteral("/"), fip->m_driveInfo.m_descr);
    add(fip->m_computerInfo.m_icon, QStringLiteral("Computer"), fip->m_computerInfo.m_descr);
    return window;
});

// The places side bar as the main window fills it, with Ctrl held: the
// first nine entries across both groups show their numbers.
const Screens::Registrar sideBarNumbers("side-bar-numbers", [] {
    CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
    auto* bar = new CSideBar;
    bar->setObjectName(QStringLiteral("sideBar"));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setWidgetResizable(true);
    auto* contents = new QWidget;
    // The name must match the selector in the style sheet below, which keeps the background image
    // on this widget and off its children.
    contents->setObjectName(QStringLiteral("sideBarContents"));
    contents->setStyleSheet(
        QStringLiteral("QWidget#sideBarContents { background-image: url(:/ZqARC/Resources/patt_body.png); }"));
    bar->setWidget(contents);
    bar->setupUI();

    CSideBarGroup* computer = bar->addGroup(QStringLiteral("Computer"));
    const QIcon folder = fip->m_folderInfo.m_icon;
    // Seven entries here and four under Devices make eleven, so the nine numbers reach the second
    // device and the last two entries go without.
    for (const char* name : {"user", "Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos"})
        bar->addGroupItem(computer, folder, QLatin1String(name), QString());
    CSideBarGroup* devices = bar->addGroup(QStringLiteral("Devices"));
    const QIcon drive = fip->m_driveInfo.m_icon;
    bar->addGroupItem(devices, drive, CDirArchHelper::driveLabel(QStringLiteral("/")), QStringLiteral("/"));
    bar->addGroupItem(devices, drive, QStringLiteral("Holiday photos"), QStringLiteral("/media/user/Holiday photos"));
    // The cast comes before the shift because 16 << 30 is 17179869184 and does not fit a 32-bit
    // int.
    bar->addGroupItem(devices, drive,
                      QStringLiteral("%1 Filesystem").arg(GenerateSizeText(qint64(16) << 30)),
                      QStringLiteral("/media/user/disk"));
    bar->addGroupItem(devices, drive, QStringLiteral("Backup"), QStringLiteral("/mnt/backup"));
    bar->showToolTips();
    bar->changeSelectionTo(2);
    bar->resize(230, 420);
    return bar;
});
} // namespace
