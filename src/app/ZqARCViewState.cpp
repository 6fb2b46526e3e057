// The visible state of the main window: enabled actions, the add and
// extract texts, the status line, the title, the code-page label, the
// address bar's drop-down, the tool bar in use and refills of the list.
#include "app/ZqARC.h"

#include <QStyle>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>

#include "app/ZqToolBar.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/ZqFileIconProvider.h"
#include "dialogs/ClickableLabel.h"
#include "dialogs/PlainTextLabels.h"
#include "engine/Unarc.h"
#include "engine/UniqueArchivesCollector.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "preview/ScrollImage.h"
#include "app/FileOperation.h"
#include "ui_ZqARC.h"

bool ZqARC::IsArcView() const
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    return walker && walker->IsArc();
}

bool ZqARC::IsNestedArc() const
{
    return IsArcView() && m_walkerMan.MultiLevelArchive();
}

QString ZqARC::CurrentDiskFolder() const
{
    return m_walkerMan.GetFSPath().FullPath();
}

CItemDescrPtr ZqARC::ListingItem(int index) const
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker || index < 0 || index >= walker->GetDescrList().size())
        return CItemDescrPtr();
    return walker->GetDescrList().at(index);
}

bool ZqARC::FirstRowIsDots() const
{
    const CItemDescrPtr first = ListingItem(0);
    return first && first->IsDots();
}

int ZqARC::GetUserData(const QTableWidgetItem* cell) const
{
    if (!cell)
        return -1;
    const QTableWidgetItem* first = ui->ContextTable->item(cell->row(), 0);
    if (!first)
        return -1;
    bool ok = false;
    const int index = first->data(Qt::UserRole).toInt(&ok);
    return ok ? index : -1;
}

QList<int> ZqARC::GetSelectedRowIndexes() const
{
    QSet<int> rows;
    for (const QTableWidgetItem* cell : ui->ContextTable->selectedItems())
        rows.insert(cell->row());
    return rows.values();
}

QList<int> ZqARC::GetSelectedCurrLstIndexes() const
{
    QSet<int> indexes;
    for (const QTableWidgetItem* cell : ui->ContextTable->selectedItems())
        indexes.insert(GetUserData(cell));
    return indexes.values();
}

void ZqARC::UpdateActions()
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker)
        return;
    const bool isArc = walker->IsArc();
    const bool nested = IsNestedArc();
    const bool canDelete = walker->FileDeletingSupport() && !nested;
    const bool canAdd = walker->FileAddSupport() && !nested;

    const QList<int> sel = GetSelectedCurrLstIndexes();
    bool allFolders = sel.size() >= 2;
    for (int index : sel) {
        const CItemDescrPtr item = ListingItem(index);
        if (!item || !item->IsDir() || item->IsDots()) {
            allFolders = false;
            break;
        }
    }

    ui->actionCreateFolder->setEnabled(!isArc);
    ui->actionRefresh->setEnabled(!isArc);
    ui->actionRun->setEnabled(!sel.isEmpty());

    if (sel.isEmpty()) {
        for (QAction* action : {ui->actionAddToSeparateArchives, ui->actionRename, ui->actionDelete,
                                ui->actionDelete_permanent, ui->actionCopy, ui->actionCut})
            action->setEnabled(false);
        for (QAction* action : {ui->actionAdd, ui->actionAddMenu, ui->actionAddSmall})
            action->setEnabled(canAdd && isArc);
    } else {
        // At a root the first row is a real entry; anywhere else it is the
        // "." or ".." row, which no command may act on. Only a folder view
        // stands at a root: an archive's first row is always its ".." row.
        const bool atRoot = !isArc && IsRoot(m_walkerMan.GetCurrentPath().FullPath());
        const QTableWidgetItem* first = ui->ContextTable->item(0, 0);
        bool usable = true;
        if (!first)
            usable = false;
        else if (!atRoot && walker->GetDescrList().size() <= 1)
            usable = false;
        else if (!atRoot && first->isSelected())
            usable = false;
        const bool deletable = usable && canDelete;

        ui->actionDelete->setEnabled(deletable);
        ui->actionDelete_permanent->setEnabled(deletable);
        for (QAction* action : {ui->actionAdd, ui->actionAddMenu, ui->actionAddSmall})
            action->setEnabled(isArc ? canAdd : usable);
        if (isArc) {
            ui->actionCut->setEnabled(false);
        } else {
            ui->actionAddToSeparateArchives->setEnabled(allFolders);
            ui->actionRename->setEnabled(usable);
            ui->actionCut->setEnabled(usable);
        }
        ui->actionCopy->setEnabled(usable);
    }

    // Into an archive too, while it can take new items (the repack question
    // covers the formats that cannot be written in place).
    ui->actionPaste->setEnabled(canAdd && m_fileOperation && !m_fileOperation->m_items.isEmpty());
    ui->actionShowInFileBrowser->setEnabled(!isArc);

    if (isArc) {
        ui->actionProperties->setEnabled(false);
    } else {
        const QTableWidgetItem* first = ui->ContextTable->item(0, 0);
        ui->actionProperties->setEnabled(!(first && first->isSelected() && FirstRowIsDots()));
    }

    CItemDescrPtr single;
    if (sel.size() == 1)
        single = ListingItem(sel.first());
    if (single && !single->IsDots()) {
        ui->actionOpenInExternalViewer->setEnabled(!single->IsDir());
        ui->actionOpenInExternalEditor->setEnabled(!single->IsDir() && canAdd);
    } else {
        ui->actionOpenInExternalViewer->setEnabled(false);
        ui->actionOpenInExternalEditor->setEnabled(false);
    }
}

void ZqARC::OnSellChange()
{
    const bool isArc = IsArcView();
    CUniqueArchivesCollector collector;
    const QList<int> rows = GetSelectedRowIndexes();
    bool extractable = !rows.isEmpty();
    for (int row : rows) {
        const CItemDescrPtr item = ListingItem(ui->ContextTable->ListingPos(row));
        bool passes = false;
        if (item) {
            if (isArc)
                passes = item->m_Path.m_Name != QLatin1String("..");
            else
                passes = !item->IsDir() && collector.accumulate(item->m_Path.FullPath());
        }
        if (!passes) {
            extractable = false;
            collector.clear();
            break;
        }
    }

    ui->actionExtarctSelectedItemsFromArchive->setVisible(isArc);
    ui->menuExtractTo->menuAction()->setVisible(!isArc);
    // Ctrl+Alt+E, Ctrl+H and Ctrl+D each belong to an entry of the hidden
    // Extract-to menu and to another action: only the entries of the menu
    // that is shown keep their keys, so each key has one handler.
    for (QAction* action : ui->menuExtractTo->actions())
        action->setVisible(!isArc);

    const QStringList archives = collector.uniqueArchives();
    // The folder name proposed for one archive avoids a file of that name
    // beside it; that look at the disk waits until the menu that shows the
    // name opens (ShowExtractToName).
    m_extractToNameArchive = archives.size() == 1 ? archives.first() : QString();
    if (archives.size() == 1) {
        ui->actionExtractMenu->setText(tr("Extract", "IDS_EXTRACT_ZqARCClass"));
        ShowExtractToNameText(ExtractFolderNameOf(GetName(archives.first())));
    } else if (archives.size() >= 2) {
        ui->actionExtractMenu->setText(tr("Extract %1 archives", "IDS_EXTRACT_ITEMS").arg(archives.size()));
        ui->actionExtractToName->setText(tr("Separate folders", "IDS_SEPARATE_FOLDERS_ZqARCCALSS"));
    } else {
        ui->actionExtractMenu->setText(QString());
        ui->actionExtractToName->setText(QString());
    }

    ui->menuExtractTo->setEnabled(extractable);
    for (QAction* action : {ui->actionExtractMenu, ui->actionExtarctSelectedItemsFromArchive, ui->actionExtract,
                            ui->actionExtractSmall, ui->actionExtractCustom, ui->actionExtractHere,
                            ui->actionExtractToNewFolder, ui->actionRepair})
        action->setEnabled(extractable);
    ui->actionExtractToName->setEnabled(extractable && !isArc);

    UpdateActions();
    UpdateStatus(true);
}

namespace
{
// The status text with the selection on one line and the totals on the
// next, split at its widest gap (the one between the two parts in every
// language); a text without such a gap stays on one line.
QString StatusInTwoLines(const QString& wide)
{
    int gapStart = -1;
    int gapLength = 0;
    for (int at = 0; at < wide.size();) {
        if (!wide.at(at).isSpace()) {
            ++at;
            continue;
        }
        int end = at;
        while (end < wide.size() && wide.at(end).isSpace())
            ++end;
        if (end - at > gapLength && at > 0 && end < wide.size()) {
            gapStart = at;
            gapLength = end - at;
        }
        at = end;
    }
    if (gapStart < 0)
        return wide.simplified();
    return wide.left(gapStart).simplified() + QLatin1Char('\n') + wide.mid(gapStart + gapLength).simplified();
}

// The size an item adds to the status bar's sums: what the list shows for
// it. A folder shows a size only once its contents were counted; until
// then it carries no size of its own, also when it is a link (the link's
// size is that of its target's folder entry, no bytes of any file).
qint64 ShownSize(const CItemDescr& item)
{
    return !item.IsDir() || (item.m_Attr & ITEM_ATTR_SIZE_COMPUTED) ? item.m_Size : 0;
}
} // namespace

void ZqARC::UpdateStatus(bool selectionOnly)
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker)
        return;
    const QList<QSharedPointer<CItemDescr> >& listing = walker->GetDescrList();
    if (!selectionOnly) {
        m_folderCount = m_fileCount = m_totalSize = 0;
        for (const QSharedPointer<CItemDescr>& item : listing) {
            if (!item || item->IsDots())
                continue;
            if (item->IsDir())
                ++m_folderCount;
            else
                ++m_fileCount;
            m_totalSize += ShownSize(*item);
        }
    }
    m_selectedCount = m_selectedSize = 0;
    for (int index : GetSelectedCurrLstIndexes()) {
        const CItemDescrPtr item = ListingItem(index);
        if (!item || item->IsDots())
            continue;
        ++m_selectedCount;
        m_selectedSize += ShownSize(*item);
    }
    m_statusText = StatusFormat().arg(GenerateSizeText(m_selectedSize, true, unsigned(-1), 1024))
                       .arg(m_selectedCount)
                       .arg(m_folderCount)
                       .arg(GenerateSizeText(m_totalSize, true, unsigned(-1), 1024))
                       .arg(m_fileCount);
    FitStatusText();
}

void ZqARC::ShowExtractToName()
{
    if (!m_extractToNameArchive.isEmpty())
        ShowExtractToNameText(
            ProposedExtractFolderName(GetPath(m_extractToNameArchive), GetName(m_extractToNameArchive)));
}

void ZqARC::ShowExtractToNameText(QString name)
{
    CutFileName(name, 50);
    ui->actionExtractToName->setText(QLatin1Char('"') + name + QLatin1Char('"'));
}

void ZqARC::ShowDamageNotice()
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    const QSharedPointer<IUnarc> reader = walker && walker->IsArc() ? walker->GetUnarc() : QSharedPointer<IUnarc>();
    if (!reader || !reader->FoundDamage()) {
        m_damageText.clear();
        m_damageLabel->clear();
        m_damageLabel->setToolTip(QString());
        m_damageLabel->hide();
        FitStatusText();
        return;
    }
    // The line names the archive by its file name (the title and the
    // address bar hold its folder); its tool tip by its whole path.
    const CErrorHandler& errors = CErrorHandler::GetInstance();
    const QString reason = reader->DamageReason();
    QString text = errors.NamedMessage(Rc::kDamaged, GetName(reader->m_ArcPath), reason);
    QString whole = errors.NamedMessage(Rc::kDamaged, reader->m_ArcPath, reason);
    QStringList entries;
    for (const CAskFileInfo& entry : reader->DamagedEntries()) {
        QString named = QLatin1Char('"') + entry.LeftOutName() + QLatin1Char('"');
        if (!entry.reason.isEmpty())
            named += QStringLiteral(" (") + entry.reason + QLatin1Char(')');
        entries << named;
    }
    if (!entries.isEmpty()) {
        const QString damaged = QLatin1Char(' ') + tr("Damaged entries: %1").arg(entries.join(QStringLiteral(", ")));
        text += damaged;
        whole += damaged;
    }
    m_damageText = text;
    m_damageLabel->setText(text);
    m_damageLabel->setToolTip(PlainToolTip(whole));
    m_damageLabel->show();
    FitStatusText();
}

void ZqARC::FitStatusText()
{
    if (!m_damageText.isEmpty()) {
        // The status text keeps the room it needs (with single blanks) and
        // the notice takes the rest, however little is left at least a
        // third of the line, cut short with its whole text in its tool tip.
        // Neither widens the window.
        const QFontMetrics noticeMetrics = m_damageLabel->fontMetrics();
        const int noticeMargins = m_damageLabel->width() - m_damageLabel->contentsRect().width();
        const int notice = noticeMetrics.horizontalAdvance(m_damageText) + noticeMargins + 1;
        int width = notice;
        if (statusBar()->isVisible()) {
            // The line is measured by the bar, whose width the window sets,
            // never by the labels, whose widths follow this fitting: less
            // the code page label and the size grip when they are there.
            const QStyle* style = statusBar()->style();
            const int gap = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 6;
            int line = statusBar()->contentsRect().width() - 2 * gap;
            if (m_cpLabel->isVisible())
                line -= m_cpLabel->width() + gap;
            if (statusBar()->isSizeGripEnabled())
                line -= style->pixelMetric(QStyle::PM_SizeGripSize) + gap;
            const int statusMargins = m_statusLabel->width() - m_statusLabel->contentsRect().width();
            const int status =
                m_statusLabel->fontMetrics().horizontalAdvance(m_statusText.simplified()) + statusMargins + 1;
            width = std::min(notice, std::max(line - status, line / 3));
        }
        m_damageLabel->setText(
            noticeMetrics.elidedText(m_damageText, Qt::ElideRight, std::max(width - noticeMargins, 0)));
    }
    // The wide spacing of the status text gives way to single blanks when
    // the window is too narrow for it, and where even those do not fit (a
    // longer language), the totals go to a line of their own: no figure is
    // cut off.
    const int room = m_statusLabel->contentsRect().width();
    const QFontMetrics metrics = m_statusLabel->fontMetrics();
    const bool fits = !m_statusLabel->isVisible() || metrics.horizontalAdvance(m_statusText) <= room;
    const QString single = m_statusText.simplified();
    QString shown = m_statusText;
    if (!fits)
        shown = metrics.horizontalAdvance(single) <= room ? single : StatusInTwoLines(m_statusText);
    m_statusLabel->setText(shown);
    m_statusLabel->setToolTip(fits ? QString() : single);
}

void ZqARC::UpdateUI()
{
    if (IsArcView()) {
        ui->actionAdd->setIconText(tr("Add", "IDS_ACTIONS_ADD"));
        ui->actionAddSmall->setIconText(tr("Add", "IDS_ACTIONS_ADD"));
        ui->actionAddMenu->setText(tr("&Add to archive", "IDS_ACTIONS_ADD_TO_ARC"));
    } else {
        ui->actionAdd->setIconText(tr("Create", "IDS_MAIN_TOOL_BAR_ADD_ICON"));
        ui->actionAddSmall->setIconText(tr("Create", "IDS_MAIN_TOOL_BAR_ADD_ICON"));
        ui->actionAddMenu->setText(tr("Cre&ate archive", "IDS_CREATE_ARCHIVE_MENU_BAR"));
    }
    UpdateCombo();
    UpdateActions();
    UpdateStatus(false);
}

void ZqARC::UpdateCombo()
{
    QComboBox* combo = ui->AdressBar->comboBox();
    if (!combo)
        return;
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
    const QString location = m_walkerMan.GetCurrentPath().FullPath();
    QIcon icon;
    if (IsArcView()) {
        icon = QIcon(QString::fromLatin1(CZqFileIconProvider::ResPathZqProgIcon));
    } else if (IsRoot(location)) {
        fip->GetInfo(location, false);
        icon = fip->CurIcon();
    } else {
        fip->GetInfo(location + QLatin1Char('/'), false);
        icon = fip->CurIcon();
    }
    combo->addItem(icon, location);
    for (const QFileInfo& drive : QDir::drives()) {
        fip->GetInfo(drive.absoluteFilePath(), false);
        combo->addItem(fip->CurIcon(), drive.absoluteFilePath());
    }
    combo->blockSignals(blocked);
}

void ZqARC::UpdateContextTable(const QString& selectName, bool regenerate)
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker)
        return;
    QStringList names;
    if (!selectName.isEmpty()) {
        names << selectName;
    } else {
        for (int index : GetSelectedCurrLstIndexes())
            if (const CItemDescrPtr item = ListingItem(index))
                names << item->m_Path.m_Name;
    }
    if (regenerate)
        m_walkerMan.GenerateDescrList();
    ui->ContextTable->SetItemDescrList(&walker->GetDescrList(), walker->IsArc(), walker->IsProtected(), names);
    ui->ContextTable->restoreSorting();
    UpdateUI();
}

void ZqARC::RefreshCurrentView()
{
    if (IsArcView())
        return;
    RefreshAB();
    UpdateContextTable(QString(), true);
    RefreshPreview();
}

void ZqARC::UpdateWindowTitle()
{
    QString title = QStringLiteral("Zq");
    if (IsArcView())
        title += QStringLiteral(" - ") + GetName(m_walkerMan.GetCurrentPath().FullPath());
    setWindowTitle(title);
}

void ZqARC::SetCPLabel(const char* codePage)
{
    static const QString format = tr("Codepage: %1", "IDS_Zq_ARC_CLASS_CODEPAGE");
    if (!codePage || !*codePage) {
        m_cpLabel->hide();
        return;
    }
    m_cpLabel->setText(format.arg(QString::fromLatin1(codePage)));
    m_cpLabel->show();
}

void ZqARC::UpdateToolBar()
{
    const bool small = CZqArcSettings::instance().DoShowSmallToolBar();
    ui->smallToolBar->setVisible(small);
    ui->mainToolBar->setVisible(!small);
}

void ZqARC::OnSplitterMoved()
{
    const QList<int> sizes = ui->previewSplitter->sizes();
    const int width = sizes.size() > 1 ? sizes.at(1) : 0;
    if (width < 1) {
        ui->actionSwitchPreview->setText(tr("Show preview", "IDS_SHOW_PREVIEW"));
        TerminatePreview();
        m_previewIsRunning = false;
    } else {
        m_lastPreviewWidth = width;
        if (!m_previewIsRunning) {
            ui->actionSwitchPreview->setText(tr("Hide preview", "IDS_HIDE_PREVIEW"));
            RefreshPreview();
            m_previewIsRunning = true;
        }
    }
    StoreWindowPosition();
}

void ZqARC::TerminatePreview()
{
    StopPreviewPane();
    ui->scrollPreviewImage->close();
    m_lastPreviewedItem.clear();
    m_projectedItem.clear();
    ui->previewStackedWidget->setCurrentWidget(ui->previewEmptyPage);
}

void ZqARC::RefreshPreview()
{
    RequestPreviewByItem(ui->ContextTable->currentItem());
}

void ZqARC::RefreshAB()
{
    ui->AdressBar->refresh();
    ui->AdressBar->setLocation(m_walkerMan.GetCurrentPath().FullPath(), false);
}

void ZqARC::SetWaitCursor(bool on)
{
    setCursor(on ? Qt::WaitCursor : Qt::ArrowCursor);
}

void ZqARC::BringWindowToFront()
{
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void ZqARC::retranslate()
{
    QHBoxLayout* strip = ui->horizontalLayout_11;
    strip->removeWidget(ui->frame_10);
    strip->removeWidget(ui->frame_13);
    const bool leftToRight = QLocale().textDirection() == Qt::LeftToRight;
    strip->insertWidget(0, leftToRight ? ui->frame_10 : ui->frame_13);
    strip->addWidget(leftToRight ? ui->frame_13 : ui->frame_10);
    RefreshAB();
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}
