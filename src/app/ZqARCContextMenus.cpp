// The main window's two menus of its own: the file list's context menu,
// built from the window's actions for the kind of selection, and the
// code-page menu behind the status line's code-page label.
#include "app/ZqARC.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "app/ContextMenuTarget.h"
#include "browsing/BaseWalker.h"
#include "browsing/DirArchHelper.h"
#include "browsing/ZqFileIconProvider.h"
#include "desktop/SystemContextMenu.h"
#include "dialogs/TextCodecMenuBuilder.h"
#include "engine/FileTypeDetector.h"
#include "engine/QTree.h"
#include "engine/Unarc.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"
#include "ui_ZqARC.h"

namespace
{
// Longest archive base name an extract entry shows.
constexpr int kMaxEntryName = 50;
} // namespace

// Both menus of this part are shown through here. The call blocks until the menu closes and
// returns the picked action, or null when the menu is dismissed. The file list's menu ignores the
// result, because its actions carry their own handlers; the code-page menu depends on it.
QAction* ZqARC::RunMenu(QMenu& menu, const QPoint& globalPos)
{
    return menu.exec(globalPos);
}

// Describes each selected row by name, folder flag and bundle flag, and leaves the choice of menu
// type to ClassifyContextMenuTarget. It changes nothing in the window.
ContextMenuTarget ZqARC::ClassifySelection() const
{
    // Sorted so that the rows are described from top to bottom of the list, whatever order the
    // selection reports them in.
    QList<int> rows = GetSelectedRowIndexes();
    std::sort(rows.begin(), rows.end());
    QList<ContextMenuRow> described;
    for (int row : rows) {
        ContextMenuRow one;
        const CItemDescrPtr item = ListingItem(GetUserData(ui->ContextTable->item(row, 0)));
        one.hasItem = !item.isNull();
        if (item) {
            one.name = item->m_Path.m_Name;
            one.isFolder = item->IsDir();
            one.isBundle = (item->m_Attr & ITEM_ATTR_BUNDLE) != 0;
        }
        // A row without a listing item is still appended, with hasItem false, so the classifier
        // receives as many entries as there are selected rows.
        described << one;
    }
    return ClassifyContextMenuTarget(described);
}

// Builds a fresh menu for each request: the window's own entries first, then, for files on disk,
// the system's entries as a submenu. The actions belong to the window and outlive the menu, so
// their texts and data persist from one opening to the next.
void ZqARC::OnCustomContextMenu(QPoint _pos)
{
    const ContextMenuTarget target = ClassifySelection();
    std::unique_ptr<QMenu> menu(new QMenu);
    FillContextMenuForTargetType(menu.get(), target.type, target.single, target.name, target.count);

    // Rows inside an archive have no path on disk that the system's menu could work on, so the
    // submenu is built for disk folders only.
    if (!IsArcView()) {
        QStringList files;
        for (int index : GetSelectedCurrLstIndexes())
            if (const CItemDescrPtr item = ListingItem(index))
                files << item->m_Path.FullPath();
        // The system menu object is held in a member because its entries call a slot of this
        // window while the menu is open. Deleting the old one first is harmless when the member is
        // null.
        delete m_systemContextMenu;
        m_systemContextMenu = CSystemContextMenu::create(files, this);
        if (m_systemContextMenu && !m_systemContextMenu->isEmpty()) {
            menu->addSeparator();
            QMenu* system = menu->addMenu(tr("&System menu", "IDS_Zq_ARC_SYSTEM_MENU"));
            m_systemContextMenu->fillUpMenu(system, this, SLOT(OnActionSystemContextMenu()));
        }
    }

    RunMenu(*menu, ui->ContextTable->viewport()->mapToGlobal(_pos));
    // Only now, after RunMenu has returned, can the object go: until then its entries may still be
    // chosen. The null keeps the next opening from deleting it twice.
    delete m_systemContextMenu;
    m_systemContextMenu = nullptr;
}

// Fills the menu for one of the types 1 to 6, or the default for any other value. The walker
// decides what is possible: inside an archive, adding and deleting depend on canAdd and canDelete,
// while on disk the delete entry needs no such support.
void ZqARC::FillContextMenuForTargetType(QMenu* menu, int type, bool single, const QString& name, int count)
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    const bool inside = walker && walker->IsArc();
    // Inside an archive, adding and deleting need the location to lie in the
    // open reader's own file: an archive opened out of another one is a
    // temporary copy that nothing writes back.
    bool inOwnFile = true;
    if (inside) {
        const QSharedPointer<IUnarc> reader = walker->GetUnarc();
        // A prefix test: with the reader on /d/a.zq, the location /d/a.zq/docs passes. For
        // /d/a.zq/b.zq opened through a copy at /tmp/b.zq it fails, and so it does without a
        // reader.
        inOwnFile = reader && m_walkerMan.GetCurrentPath().FullPath().startsWith(reader->m_ArcPath, Qt::CaseSensitive);
    }
    // On disk inOwnFile stays true, so the walker's own support decides alone. Without a walker
    // both flags are false.
    const bool canAdd = walker && walker->FileAddSupport() && inOwnFile;
    const bool canDelete = walker && walker->FileDeletingSupport() && inOwnFile;
    QAction* mainAction = inside ? ui->actionExtractMenu : ui->actionAddMenu;
    const bool dots = name == QLatin1String("..");

    // The entries of type 4 look the archive up by name in the current disk folder and offer cut
    // and rename unconditionally. Neither fits a row inside an archive, which therefore gets the
    // menu of type 2.
    if (inside && type == 4)
        type = 2;
    // Inside an archive the main action is extracting, so adding needs an entry of its own. On
    // disk the main action already is the add action.
    if (inside && canAdd) {
        menu->addAction(ui->actionAddMenu);
        menu->addSeparator();
    }

    switch (type) {
    case 1:
        menu->addAction(mainAction);
        // Separate archives are offered from two rows up; for a single row the command would make
        // just one archive, as the main action can.
        if (inside)
            menu->addAction(ui->actionExtarctSelectedItemsFromArchive);
        else if (count > 1)
            menu->addAction(ui->actionAddToSeparateArchives);
        menu->addSeparator();
        menu->addAction(ui->actionCopy);
        if (!inside)
            menu->addAction(ui->actionCut);
        if (canAdd)
            menu->addAction(ui->actionPaste);
        if (canAdd || !inside) {
            menu->addSeparator();
            if (!inside && single)
                menu->addAction(ui->actionRename);
        }
        if (canDelete || !inside) {
            menu->addAction(ui->actionDelete);
            if (!inside) {
                menu->addSeparator();
                if (single)
                    menu->addAction(ui->actionShowInFileBrowser);
            }
        }
        // The ".." row leads to the parent folder, so no size is offered for it.
        if (!dots)
            menu->addAction(ui->actionCalculateFolderSize);
        if (!inside)
            menu->addAction(ui->actionProperties);
        break;
    case 2:
        menu->addAction(mainAction);
        if (inside)
            menu->addAction(ui->actionExtarctSelectedItemsFromArchive);
        if (single)
            menu->addAction(ui->actionRun);
        menu->addSeparator();
        menu->addAction(ui->actionCopy);
        if (!inside)
            menu->addAction(ui->actionCut);
        if (canAdd)
            menu->addAction(ui->actionPaste);
        if (canAdd || !inside) {
            menu->addSeparator();
            if (!inside && single)
                menu->addAction(ui->actionRename);
        }
        if (canDelete || !inside)
            menu->addAction(ui->actionDelete);
        if (!inside) {
            menu->addSeparator();
            if (single)
                menu->addAction(ui->actionShowInFileBrowser);
            menu->addAction(ui->actionProperties);
        }
        break;
    // Unlike types 1 and 2, this menu has no entry that depends on a single row: no run, rename or
    // show in file browser.
    case 3:
        menu->addAction(mainAction);
        if (inside)
            menu->addAction(ui->actionExtarctSelectedItemsFromArchive);
        menu->addSeparator();
        menu->addAction(ui->actionCopy);
        if (!inside)
            menu->addAction(ui->actionCut);
        if (canAdd)
            menu->addAction(ui->actionPaste);
        if (!inside)
            menu->addSeparator();
        if (canDelete || !inside)
            menu->addAction(ui->actionDelete);
        if (!inside) {
            menu->addSeparator();
            menu->addAction(ui->actionProperties);
        }
        break;
    // Reached only outside archives, since type 4 was changed to 2 above for the inside case;
    // hence no checks of `inside` here.
    case 4:
        if (!name.isEmpty())
            AddArchiveExtractEntries(menu, name);
        menu->addSeparator();
        menu->addAction(ui->actionTest);
        menu->addAction(ui->actionAddMenu);
        menu->addSeparator();
        menu->addAction(ui->actionRun);
        menu->addSeparator();
        for (QAction* action : {ui->actionCopy, ui->actionCut, ui->actionPaste})
            menu->addAction(action);
        menu->addSeparator();
        menu->addAction(ui->actionRename);
        menu->addAction(ui->actionDelete);
        menu->addSeparator();
        menu->addAction(ui->actionShowInFileBrowser);
        menu->addAction(ui->actionProperties);
        break;
    case 5: {
        if (!inside) {
            // AddArchiveExtractEntries puts an archive's name into the text of this same action,
            // so the text has to be set again here or the last archive's name would still show.
            ui->actionContextExtractToName->setText(
                tr("Extract to separate folders", "IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS"));
            menu->addAction(ui->actionContextExtractToName);
        }
        // Passing a submenu to addMenu does not hand over ownership; the parent given here is what
        // destroys it together with the menu.
        QMenu* extractTo = new QMenu(tr("Extract to", "IDS_EXTRACT_TO_ZqARCCLASS"), menu);
        for (QAction* action : {ui->actionExtractHere, ui->actionExtractToNewFolder, ui->actionExtractToCustomFolder})
            extractTo->addAction(action);
        menu->addMenu(extractTo);
        menu->addSeparator();
        menu->addAction(ui->actionAddMenu);
        menu->addSeparator();
        for (QAction* action : {ui->actionCopy, ui->actionCut, ui->actionPaste})
            menu->addAction(action);
        menu->addSeparator();
        menu->addAction(ui->actionDelete);
        menu->addSeparator();
        menu->addAction(ui->actionShowInFileBrowser);
        menu->addAction(ui->actionProperties);
        break;
    }
    case 6:
        menu->addAction(mainAction);
        menu->addSeparator();
        for (QAction* action : {ui->actionCopy, ui->actionCut, ui->actionPaste})
            menu->addAction(action);
        menu->addSeparator();
        if (single)
            menu->addAction(ui->actionRename);
        if (!inside)
            menu->addAction(ui->actionDelete);
        menu->addSeparator();
        if (single) {
            menu->addAction(ui->actionShowInFileBrowser);
            menu->addAction(ui->actionShowContent);
        }
        if (!dots)
            menu->addAction(ui->actionCalculateFolderSize);
        menu->addAction(ui->actionProperties);
        break;
    // Any type outside 1 to 6 lands here. The menu offers paste and folder creation but no copy,
    // cut, rename or delete.
    default:
        menu->addAction(ui->actionShowInFileBrowser);
        menu->addSeparator();
        menu->addAction(ui->actionPaste);
        menu->addAction(ui->actionCreateFolder);
        menu->addSeparator();
        menu->addAction(ui->actionProperties);
        break;
    }
}

// Adds the direct "Extract to" entry and a submenu of other destinations for the archive `name` in
// the current disk folder. When the archive can be listed, its file names decide whether a
// standard folder such as Music is proposed as well.
void ZqARC::AddArchiveExtractEntries(QMenu* menu, const QString& name)
{
    QString base = ProposedExtractFolderName(CurrentDiskFolder(), name);
    // The shortened name goes into entry texts only; the path stored with the standard-folder
    // action does not contain it.
    CutFileName(base, kMaxEntryName);
    const QString extractTo = tr("Extract to", "IDS_EXTRACT_TO_ZqARCCALSS");
    ui->actionContextExtractToName->setText(extractTo + QStringLiteral(" \"%1\"").arg(base));
    menu->addAction(ui->actionContextExtractToName);

    QMenu* sub = new QMenu(extractTo, menu);
    sub->addAction(ui->actionExtractHere);

    // The archive is looked at without any question: one that needs a
    // password to be listed gets no standard-folder entry.
    const QString path = QFileInfo(QDir(CurrentDiskFolder()), name).absoluteFilePath();
    QSharedPointer<IUnarc> reader;
    if (m_walkerMan.IsOpenableArchive(path, true, &reader) && reader) {
        // The query needs the number of files before it sees the first name, hence two passes.
        // Both skip null nodes and folders, so the count matches the names that can be fed in.
        unsigned int files = 0;
        for (const CTreeItemPtr& node : reader->m_ItemList)
            if (node && !node->GetItem()->IsDir())
                ++files;
        FileTypeDetector::Query query(files);
        for (const CTreeItemPtr& node : reader->m_ItemList) {
            if (!node || node->GetItem()->IsDir())
                continue;
            // A false return ends the pass early; result() is then read from the names seen so
            // far.
            if (!query.accumulate(node->GetItem()->m_Path.m_Name.toStdWString()))
                break;
        }
        // Minus one means no standard folder. Any result other than 1 to 4 leaves it so, and the
        // block below adds no entry.
        CDirArchHelper::SpecialFolder folder = CDirArchHelper::SpecialFolder(-1);
        switch (query.result()) {
        case 1: folder = CDirArchHelper::Documents; break;
        case 2: folder = CDirArchHelper::Pictures; break;
        case 3: folder = CDirArchHelper::Music; break;
        case 4: folder = CDirArchHelper::Videos; break;
        default: break;
        }
        if (int(folder) >= 0) {
            const QString folderPath = CDirArchHelper::specialFolder(folder);
            // Both values are filled in by one arg call, so a "%1" within the folder name is not
            // replaced by the archive's name. A folder path ending in Music and the base "live"
            // give "Music/live".
            ui->actionExtractToNameInStdf->setText(
                QStringLiteral("\"%1/%2\"").arg(QFileInfo(folderPath).fileName(), base));
            CZqFileIconProvider* icons = CZqFileIconProvider::GetFIP();
            icons->GetInfo(QFileInfo(folderPath), true);
            ui->actionExtractToNameInStdf->setIcon(icons->CurIcon());
            // The text shows just the last part of the folder's path, so the full path travels as
            // the action's data. It is renewed whenever the entry is offered, because the action
            // is reused.
            ui->actionExtractToNameInStdf->setData(folderPath);
            sub->addSeparator();
            sub->addAction(ui->actionExtractToNameInStdf);
            sub->addSeparator();
        }
    }
    sub->addAction(ui->actionExtractToNewFolder);
    sub->addAction(ui->actionExtractToCustomFolder);
    menu->addMenu(sub);
}

void ZqARC::OnZipEncodingCustomContextMenuRequested()
{
    QMenu menu;
    CTextCodecMenuBuilder::BuildMenu(menu);
    // The chosen action is evaluated while the local menu still exists; keeping the pointer beyond
    // this method would be unsafe for actions the menu owns.
    ApplyChosenCodePage(RunMenu(menu, QCursor::pos()));
}

// Switches the open archive's reader to the chosen code page and refreshes the view from it. An
// empty codec name, a location outside an archive or a missing reader ends it before anything
// changes, label included.
void ZqARC::ApplyChosenCodePage(const QAction* chosen)
{
    const QByteArray codePage = CTextCodecMenuBuilder::ChosenCodecName(chosen);
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (codePage.isEmpty() || !walker || !walker->IsArc())
        return;
    const QSharedPointer<IUnarc> reader = walker->GetUnarc();
    if (!reader)
        return;
    // The order matters from here on: the code page must be set before the reader rebuilds its
    // tree, the description list is generated from that tree, and the table receives the list
    // last.
    reader->m_CodePage = codePage;
    // A tree that cannot be rebuilt leaves the listing as the reader now
    // has it.
    reader->GenerateAFSExceptionProtected();
    m_walkerMan.GenerateDescrList();
    ui->ContextTable->SetItemDescrList(&walker->GetDescrList(), walker->IsArc(), false, QStringList());
    // The name as the user chose it; the reader may keep the codec's own
    // name for it.
    SetCPLabel(codePage.constData());
}
