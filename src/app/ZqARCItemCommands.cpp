// The commands that act on the file list's rows or on the window's location:
// new folder, rename, delete, properties, run, the external editor, viewer
// and terminal, the file browser and the file list's Ctrl keys. Everything
// that lands on disk lands in this window's own disk folder (another window
// may show another one), and external programs get argument lists, never a
// shell command line.
#include "app/ZqARC.h"

#include <cerrno>
#include <memory>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTableWidgetItem>

#include "app/ExternalCommand.h"
#include "app/RenameOnDisk.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/BaseWalker.h"
#include "browsing/SideBar.h"
#include "desktop/DesktopOpener.h"
#include "desktop/EmbeddedFileBrowserHelper.h"
#include "desktop/SystemContextMenu.h"
#include "dialogs/DeleteFilesDlg.h"
#include "dialogs/FilePropertiesWindow.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/Arc.h"
#include "engine/Unarc.h"
#include "foundation/FailureNote.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "operations/BaseWorker.h"
#include "operations/DeleteWorker.h"
#include "operations/QuestionFront.h"
#include "operations/RepackPlan.h"
#include "web/OptionsDlg.h"
#include "ui_ZqARC.h"

void ZqARC::FillFilesSelectionList(QStringList& list, const QTableWidgetItem* cell) const
{
    const CArchiveContentWidget* table = ui->ContextTable;
    const QList<int> rows = cell ? QList<int>{cell->row()} : table->selectedRows();
    for (int row : rows) {
        const CItemDescrPtr item = ListingItem(table->ListingPos(row));
        if (item && !item->IsDots())
            list << item->m_Path.FullPath();
    }
}

int ZqARC::CurrentSelectedListingIndex() const
{
    const CArchiveContentWidget* table = ui->ContextTable;
    const QTableWidgetItem* cell = table->currentItem();
    if (!cell || cell->tableWidget() != table || !cell->isSelected())
        return -1;
    const int index = GetUserData(cell);
    return ListingItem(index) ? index : -1;
}

void ZqARC::CreateFolderInCurrentItem()
{
    if (IsArcView())
        return;
    const QString folder = CurrentDiskFolder();
    QString name;
    bool warning = false;
    // A name that cannot be used brings the question back with its warning
    // until a folder is made or the user gives up. A folder that refuses
    // every name is named with the system's reason instead: another name
    // would fail the same way.
    while (AskToCreateFolder(name, warning, QString(), this)) {
        warning = true;
        if (name.isEmpty() || !IsFileNameValid(name))
            continue;
        errno = 0;
        if (::mkdir(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0777) == 0) {
            UpdateContextTable(name, true);
            return;
        }
        const int error = errno;
        if (error == EEXIST || error == ENAMETOOLONG || error == EINVAL)
            continue;
        ReportFailure(tr("Can't create folder \"%1\": the folder \"%2\" cannot be written.")
                          .arg(name, QDir::toNativeSeparators(folder)),
                      QStringLiteral("(") + FailureNote::SystemReason(error) + QLatin1Char(')'));
        return;
    }
}

void ZqARC::RenameCurrentItem()
{
    CArchiveContentWidget* table = ui->ContextTable;
    const QList<QTableWidgetItem*> cells = table->selectedItems();
    if (cells.isEmpty())
        return;
    const int row = cells.last()->row();
    table->clearSelection();
    table->setRowSelect(row, 1, true);
    table->tableEditItem(table->item(row, 0));
}

void ZqARC::EditingItemFinished(QTableWidgetItem* twi)
{
    if (!twi || twi->column() != 0 || twi->text().isEmpty())
        return;
    const CItemDescrPtr item = ListingItem(GetUserData(twi));
    if (!item)
        return;
    const QString oldName = item->m_Path.m_Name;
    const QString text = twi->text();
    if (text == oldName)
        return;
    if (IsArcView() || item->IsDots()) {
        // Items inside an archive, and the way up, are not renamed here.
        twi->setText(oldName);
        return;
    }
    QString folder = item->m_Path.Dir().isEmpty() ? CurrentDiskFolder() : item->m_Path.Dir();
    AddSlashIfNeed(folder);

    // The question shows the existing item's own icon, size and date.
    const ReplaceQuestion askReplace = [this](const QString& target) {
        return AskAboutExistsItem(QFileInfo(target).fileName(), false, true, this, nullptr, target)
               == ASK_RESULT_REPLACE;
    };
    const RenameOnDiskResult result = RenameOnDisk(folder, oldName, item->IsDir(), text, askReplace);
    switch (result.code) {
    case RenameOnDiskResult::Unchanged:
    case RenameOnDiskResult::Cancelled:
        twi->setText(oldName);
        return;
    case RenameOnDiskResult::Failed:
        twi->setText(oldName);
        ReportFailure(result.message, QStringLiteral("(") + result.reason + QLatin1Char(')'),
                      tr("Warning", "IDS_Zq_ARC_CLASS_WARNING"));
        break;
    case RenameOnDiskResult::Renamed:
        break;
    }
    UpdateContextTable(result.selectName, true);
    ui->ContextTable->setFocus();
}

QSharedPointer<IArc> ZqARC::AskConvertArchive(const QSharedPointer<IUnarc>& reader, QString& target)
{
    // Only the convert question, or where the archive cannot be changed in
    // its folder the way elsewhere, can come up: either way the archive is
    // written anew, so there is no encryption choice to make.
    const RepackPlan plan = PlanRepack(reader, RepackDialogs());
    target = plan.outputPath;
    return plan.writer;
}

void ZqARC::DeleteCurrentItemHlp(bool _perm)
{
    const bool isArc = IsArcView();
    const QSharedPointer<IUnarc> listedBy = isArc ? m_walkerMan.GetCurrentWalker()->GetUnarc() : nullptr;
    QStringList paths;
    // Items inside an archive are shown in the question as the reader lists
    // them; the disk knows nothing of them.
    CTreeItemList nodes;
    for (int row : ui->ContextTable->selectedRows()) {
        const CItemDescrPtr item = ListingItem(ui->ContextTable->ListingPos(row));
        if (!item || item->IsDots())
            continue;
        QString path = item->m_Path.FullPath();
        if (isArc && item->IsDir() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        paths << path;
        if (listedBy && item->m_Index >= 0)
            if (const CTreeItemPtr node = listedBy->GetItem(item->m_Index))
                nodes << node;
    }
    ui->ContextTable->resetSelectionMode();
    if (paths.isEmpty())
        return;

    EnProcessingFileMode answer = CFMD_NOT_INIT;
    {
        const EnDeleteDlgMode mode = (_perm || isArc) ? DDM_DELETE_PERMANENTLY : DDM_DELETE;
        std::unique_ptr<CDeleteFilesDlg> dialog(nodes.size() == paths.size() && isArc
                                                    ? new CDeleteFilesDlg(nodes, mode, this)
                                                    : new CDeleteFilesDlg(paths, mode, this));
        dialog->exec();
        answer = dialog->answer();
    }
    if (answer != CFMD_YES && answer != CFMD_YES_ALL && answer != CFMD_TRASH)
        return;

    WorkersList workers;
    if (!isArc) {
        // The paths are absolute: the worker never depends on a current
        // directory.
        workers << QSharedPointer<CBaseWorker>(
            new CDeleteWorker(paths, this, true, answer == CFMD_TRASH));
    } else {
        const QSharedPointer<IUnarc> reader = m_walkerMan.GetCurrentWalker()->GetUnarc();
        if (!reader)
            return;
        if (reader->GetArc() && CanChangeInPlace(reader->m_ArcPath)) {
            workers << QSharedPointer<CBaseWorker>(new CDeleteWorker(paths, this, true, reader));
        } else {
            QString target;
            const QSharedPointer<IArc> writer = AskConvertArchive(reader, target);
            if (!writer)
                return;
            workers << QSharedPointer<CBaseWorker>(new CDeleteWorker(paths, this, true, reader, writer, target));
        }
    }
    LaunchWorkers(workers, true, false);
}

void ZqARC::PropertiesOfCurrentItem()
{
    const int index = CurrentSelectedListingIndex();
    CItemDescrPtr item = ListingItem(index);
    const bool isArc = IsArcView();
    CTreeItemPtr node;
    if (isArc) {
        const QSharedPointer<IUnarc> reader = m_walkerMan.GetCurrentWalker()->GetUnarc();
        if (!reader)
            return;
        // Without a row: the archive's root.
        node = reader->GetItem(item ? item->m_Index : -1);
    } else {
        if (!item) {
            // Without a row: the folder shown.
            item = CItemDescrPtr::create();
            if (item->InitByPath(CurrentDiskFolder()) < 0)
                return;
        }
        node = CTreeItemPtr::create(item);
    }
    if (!node)
        return;
    auto* window = new CFilePropertiesWindow(node, isArc);
    window->show();
}

void ZqARC::OnActionRun()
{
    const int index = CurrentSelectedListingIndex();
    const CItemDescrPtr item = ListingItem(index);
    if (!item)
        return;
    if (IsArcView())
        StartFSProjection(index, OEA_OPEN, QString());
    else
        OpenWithDesktop(item->m_Path.FullPath());
}

void ZqARC::OpenWithDesktop(const QString& path)
{
    // The desktop's opener tells only by its exit status that it found no
    // application: it is heard out, and its message shown with the name.
    if (!CDesktopOpener::Open(path, this, [this](const QString& file, const QString& message) {
            ReportFailure(tr("No program could open the file."), file + QLatin1Char('\n') + message);
        }))
        ReportFailure(tr("No program could open the file."), path);
}

void ZqARC::BrowseInFileBrowser(const QStringList& files, const QString& folder)
{
    const auto failed = [this](const QString& shown, const QString& message) {
        ReportFailure(tr("The file browser could not be started."), shown + QLatin1Char('\n') + message);
    };
    if (EmbeddedFileBrowserHelper::BrowseSelectedFiles(files, folder, this, failed) != 0)
        ReportFailure(tr("The file browser could not be started."), folder);
}

void ZqARC::ReportFailure(const QString& what, const QString& detail, const QString& title)
{
    CZqMessageBox box(this, title.isEmpty() ? tr("Error") : title, what + QLatin1Char('\n') + detail, QMessageBox::Ok,
                      QMessageBox::Ok);
    box.ui.MiddleIconLabel->setPixmap(QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png")).pixmap(32, 32));
    box.exec();
}

void ZqARC::BrowseCurrentItems()
{
    QStringList paths;
    FillFilesSelectionList(paths);
    BrowseInFileBrowser(paths, CurrentDiskFolder());
}

bool ZqARC::ExecuteCommandLine(const QString& command)
{
    return StartCommandWords(ParseCommandString(command), CurrentDiskFolder());
}

void ZqARC::OnActionRunConsole()
{
    const QString command = CZqArcSettings::instance().GetTerminalPath();
    if (!StartTerminalCommand(command, CurrentDiskFolder()))
        ReportFailure(tr("The terminal could not be started."), command);
}

void ZqARC::OnActionExternalEdit()
{
    const QList<int> rows = ui->ContextTable->selectedRows();
    if (rows.isEmpty())
        return;
    const CItemDescrPtr item = ListingItem(ui->ContextTable->ListingPos(rows.first()));
    OpenInExternalEditor(IsArcView() || !item ? QString() : item->m_Path.FullPath());
}

void ZqARC::OnActionExternalView()
{
    const QList<int> rows = ui->ContextTable->selectedRows();
    if (rows.isEmpty())
        return;
    const CItemDescrPtr item = ListingItem(ui->ContextTable->ListingPos(rows.first()));
    OpenInExternalViewer(IsArcView() || !item ? QString() : item->m_Path.FullPath());
}

void ZqARC::OpenInExternalEditor(const QString& file)
{
    OpenInExternalProgram(file, true);
}

void ZqARC::OpenInExternalViewer(const QString& file)
{
    OpenInExternalProgram(file, false);
}

void ZqARC::OpenInExternalProgram(const QString& file, bool editor)
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    const QString command = editor ? settings.GetExternalEditorPath() : settings.GetExternalViewerPath();
    if (command.trimmed().isEmpty()) {
        const QString question =
            editor ? tr("External editor is missing. Would you like to set it up now?", "IDS_EXTERNAL_EDITOR_MISSING")
                   : tr("External viewer is missing. Would you like to set it up now?", "IDS_EXTERNAL_VIEWER_MISSING");
        if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes) {
            COptionsDlg options(*this, COptionsDlg::PageExpert);
            options.exec();
        }
        return;
    }
    if (!file.isEmpty()) {
        // Split first, then the file goes into its words: a name with blanks,
        // quotes or shell characters stays one argument.
        if (!StartFileCommand(command, file, CurrentDiskFolder()))
            ReportFailure(editor ? tr("The external editor could not be started.")
                                    : tr("The external viewer could not be started."),
                             command);
        return;
    }
    if (!IsArcView())
        return;
    const QList<int> rows = ui->ContextTable->selectedRows();
    if (rows.isEmpty())
        return;
    // The extracted file comes back here when the projection ends.
    StartFSProjection(ui->ContextTable->ListingPos(rows.first()), editor ? OEA_EDIT : OEA_VIEW, QString());
}

void ZqARC::OnActionSystemContextMenu()
{
    if (m_systemContextMenu)
        m_systemContextMenu->executeMenu(sender());
}

void ZqARC::OnCtrlAndCharPressed(int key)
{
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        ui->sideBar->clickOnItemByIndex(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_D:
    case Qt::Key_H:
    case Qt::Key_N:
        if (ui->actionExtractHere->isEnabled() && !IsArcView()) {
            QAction* action = key == Qt::Key_D   ? ui->actionExtractToName
                              : key == Qt::Key_H ? ui->actionExtractHere
                                                 : ui->actionExtractToNewFolder;
            action->trigger();
        }
        break;
    case Qt::Key_Enter:
        OnActionRun();
        break;
    default:
        break;
    }
}
