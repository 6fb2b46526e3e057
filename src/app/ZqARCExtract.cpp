// The main window's extraction commands: whole archives chosen in a folder
// view or the archive that is shown, chosen items of the shown archive, the
// extraction behind a drag out of an archive, and the preview pane's Extract
// buttons. Each works out its destination (asking where the mode or the
// preferred extract action says so) and hands its workers to a progress
// manager; only the drag waits for the end.
#include "app/ZqARC.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

#include "browsing/BaseWalker.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/OpenActionDlg.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "engine/UniqueArchivesCollector.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "ui_ZqARC.h"
#include "web/MakerEndpoint.h"

namespace
{
// The preferred extract action that means "ask in the open-action dialog".
constexpr int kAskInDialog = 4;

QString JoinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void SendExtractUsage(const QString& archive)
{
    SendMakerUsageRequest(QStringLiteral("/builtin/stats/extract/null/null/") + StatisticsSuffix(archive));
}

// Clears a flag when the scope ends.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};
} // namespace

QString ZqARC::ShownArchiveNamePath() const
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker || !walker->IsArc() || !walker->GetUnarc())
        return QString();
    return JoinPath(CurrentDiskFolder(), QFileInfo(walker->GetUnarc()->m_ArcPath).fileName());
}

QStringList ZqARC::SelectedPathsInRowOrder() const
{
    QList<int> rows = GetSelectedRowIndexes();
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : rows) {
        const CItemDescrPtr item = ListingItem(GetUserData(ui->ContextTable->item(row, 0)));
        if (item && !item->IsDots())
            paths << item->m_Path.FullPath();
    }
    return paths;
}

QString ZqARC::ChooseExtractionFolder()
{
    // The window's own folder, never the process's: another window may have
    // moved that elsewhere.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Choose extraction directory", "IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR"), CurrentDiskFolder(),
        QFileDialog::ShowDirsOnly);
    return QDir::fromNativeSeparators(chosen);
}

void ZqARC::LaunchExtraction(const WorkersList& workers, bool autoClose)
{
    LaunchWorkers(workers, false, autoClose, USE_CProgressDlgManager_INSTEAD::CST_EXTRACT);
}

void ZqARC::ExtractAll(const QString& destination, const QStringList& items, bool nameFolder, bool autoClose)
{
    QString target = destination.isEmpty() ? ChooseExtractionFolder() : destination;
    if (target.isEmpty())
        return;

    WorkersList workers;
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (walker && walker->IsArc()) {
        // The archive that is shown is extracted whole; the list and the
        // selection do not count.
        const QSharedPointer<IUnarc> reader = walker->GetUnarc();
        if (!reader)
            return;
        const QString archive = ShownArchiveNamePath();
        SendExtractUsage(archive);
        if (nameFolder)
            target = JoinPath(target, ProposedExtractFolderName(target, GetName(archive)));
        workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, target, nullptr));
        LaunchExtraction(workers, autoClose);
        return;
    }

    CUniqueArchivesCollector collector;
    for (const QString& path : items.isEmpty() ? SelectedPathsInRowOrder() : items)
        collector.accumulate(path);
    const QStringList archives = collector.uniqueArchives();
    QSet<QString> folderNames;
    for (const QString& archive : archives) {
        SendExtractUsage(archive);
        IUnarcPtr reader;
        const int rc = CUnarcMan::instance().TryOpen(reader, archive, nullptr, QString(), false);
        if (rc != 0 || !reader) {
            // One archive that does not open stops them all: nothing is
            // extracted half of a choice.
            ReportError(rc != 0 ? rc : Rc::kDamaged, archive);
            return;
        }
        QString workerTarget = target;
        if (nameFolder) {
            const QString name = ResolveArchiveNameFolder(this, target, archive, archives.size() == 1);
            if (name.isEmpty())
                return;
            workerTarget = JoinPath(target, DistinctFolderName(name, target, folderNames));
        }
        workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, workerTarget, nullptr));
    }
    if (!workers.isEmpty())
        LaunchExtraction(workers, autoClose);
}

void ZqARC::ExtractByName(const QString& destination, const QStringList& items)
{
    ExtractAll(destination.isEmpty() ? CurrentDiskFolder() : destination, items, true, false);
}

void ZqARC::ExtractByNameToStandartFolder()
{
    // The context menu stores the special folder it offers as the action's
    // data.
    const QVariant data = ui->actionExtractToNameInStdf->data();
    if (data.userType() != QMetaType::QString || data.toString().isEmpty())
        return;
    ExtractByName(data.toString(), QStringList());
}

void ZqARC::ExtractHere(const QStringList& paths)
{
    ExtractAll(CurrentDiskFolder(), paths, false, false);
}

void ZqARC::ExtractToNewFolder(const QStringList& items)
{
    const QString newFolder = tr("New Folder", "IDS_ZqARCCLASS_NEW_FOLDER");
    QString proposal = newFolder;
    if (items.size() == 1) {
        proposal = items.first();
    } else if (items.isEmpty()) {
        QList<int> rows = GetSelectedRowIndexes();
        std::sort(rows.begin(), rows.end());
        if (rows.size() == 1) {
            const CItemDescrPtr item = ListingItem(GetUserData(ui->ContextTable->item(rows.first(), 0)));
            if (item)
                proposal = item->m_Path.m_Name;
        }
    }
    QString name = FreeFolderName(CurrentDiskFolder(), GetBaseName(GetName(proposal)));

    CCreateFolderDlg dialog(name, false, this);
    if (items.size() == 1)
        dialog.updateTitle(QFileInfo(items.first()).fileName());
    if (dialog.exec() != QDialog::Accepted || name.isEmpty())
        return;

    const QString target = JoinPath(CurrentDiskFolder(), name);
    if (PathTaken(target)) {
        QString reason;
        if (!AskToExtractIntoExisting(target, this, &reason)) {
            if (!reason.isEmpty())
                ReportError(Rc::kCannotCreateFolder, target, reason);
            return;
        }
    }
    ExtractAll(target, items, false, false);
}

void ZqARC::ExtractArchivesOpenAction(const QStringList& paths, int mode)
{
    if (mode == 1) {
        ExtractAll(QString(), paths, false, false);
        return;
    }
    int choice = CZqArcSettings::instance().GetPreferredExtractOpenAction();
    if (mode != 2 || choice == kAskInDialog) {
        QStringList targets;
        for (const QString& path : paths)
            targets << JoinPath(CurrentDiskFolder(), ProposedExtractFolderName(CurrentDiskFolder(), GetName(path)));
        COpenActionDlg dialog(targets, mode == 2, this, paths.value(0));
        if (dialog.exec() != QDialog::Accepted)
            return;
        choice = dialog.Action();
    }
    switch (choice) {
    case COpenActionDlg::ExtractToNamedFolder:
        ExtractByName(QString(), paths);
        break;
    case COpenActionDlg::ExtractToNewFolder:
        ExtractToNewFolder(paths);
        break;
    case COpenActionDlg::ExtractHere:
        ExtractHere(paths);
        break;
    case COpenActionDlg::ExtractToExistingFolder:
        ExtractAll(QString(), paths, false, false);
        break;
    default:
        // Viewing in the manager (0) extracts nothing.
        break;
    }
}

void ZqARC::ExtractArchiveItemsOpenAction(const QList<int>& indices, const QString& archivePath, int mode)
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    const QSharedPointer<IUnarc> reader = walker && walker->IsArc() ? walker->GetUnarc() : QSharedPointer<IUnarc>();
    if (!reader || indices.isEmpty())
        return;
    // Mapped before any question: the listing may change while one is open.
    const QList<int> ids = m_walkerMan.DescrListIdx2AfsIdx(indices);
    if (ids.isEmpty())
        return;

    QString destination;
    if (mode == 1) {
        destination = ChooseExtractionFolder();
    } else {
        int choice = CZqArcSettings::instance().GetPreferredExtractOpenAction();
        if (mode != 2 || choice == kAskInDialog) {
            const bool offerAlways = mode == 2;
            int folders = 0;
            QString header;
            for (int index : indices) {
                const CItemDescrPtr item = ListingItem(index);
                if (item && item->IsDir())
                    ++folders;
                if (item && header.isEmpty())
                    header = item->m_Path.m_Name;
            }
            QScopedPointer<COpenActionDlg> dialog(
                indices.size() == 1
                    ? new COpenActionDlg(header, archivePath, offerAlways, this)
                    : new COpenActionDlg(folders, int(indices.size()) - folders, archivePath, offerAlways, this));
            if (dialog->exec() != QDialog::Accepted)
                return;
            choice = dialog->Action();
        }
        switch (choice) {
        case COpenActionDlg::ExtractToNamedFolder:
            destination = ResolveArchiveNameFolder(this, GetPath(archivePath), GetName(archivePath), true);
            break;
        case COpenActionDlg::ExtractToNewFolder:
            destination = ResolveArchiveNameNewFolder(this, GetPath(archivePath), GetName(archivePath), true);
            break;
        case COpenActionDlg::ExtractHere:
            destination = CurrentDiskFolder();
            break;
        case COpenActionDlg::ExtractToExistingFolder:
            destination = ChooseExtractionFolder();
            break;
        default:
            return;
        }
    }
    if (destination.isEmpty())
        return;

    SendExtractUsage(archivePath);
    // A folder name chosen for the archive lies in this window's folder.
    if (!IsFullPath(destination))
        destination = JoinPath(CurrentDiskFolder(), destination);
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, destination, &ids));
    LaunchExtraction(workers, false);
}

void ZqARC::ExtractSelected(const QString& destination, int mode)
{
    Q_UNUSED(destination);
    if (!IsArcView()) {
        ExtractArchivesOpenAction(SelectedPathsInRowOrder(), mode);
        return;
    }
    const QString archive = ShownArchiveNamePath();
    QList<int> indices;
    for (int index : GetSelectedCurrLstIndexes()) {
        const CItemDescrPtr item = ListingItem(index);
        if (!item)
            continue;
        // The "." row stands for the archive itself: all of it is extracted.
        if (item->m_Path.m_Name == QLatin1String(".")) {
            ExtractArchivesOpenAction(QStringList{archive}, mode);
            return;
        }
        if (!item->IsDots())
            indices << index;
    }
    std::sort(indices.begin(), indices.end());
    ExtractArchiveItemsOpenAction(indices, archive, mode);
}

QList<QUrl> ZqARC::ExtractSelectedByDrag(const QString& folder, bool showProgress)
{
    const bool inArchive = IsArcView();
    QList<QUrl> urls;
    QList<int> indices;
    QList<int> rows = GetSelectedRowIndexes();
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const int index = GetUserData(ui->ContextTable->item(row, 0));
        const CItemDescrPtr item = ListingItem(index);
        if (!item || item->IsDots())
            continue;
        indices << index;
        urls << QUrl::fromLocalFile(inArchive ? JoinPath(folder, item->m_Path.m_Name) : item->m_Path.FullPath());
    }
    // A second request while the extraction runs (the drop target asking
    // again from inside the progress loop) gets the URLs only.
    if (!inArchive || m_dragExtracting || indices.isEmpty())
        return urls;

    const QSharedPointer<IUnarc> reader = m_walkerMan.GetCurrentWalker()->GetUnarc();
    const QList<int> ids = m_walkerMan.DescrListIdx2AfsIdx(indices);
    if (!reader || ids.isEmpty() || RefusedBehindChange(reader.data()))
        return QList<QUrl>();

    FlagScope extracting(m_dragExtracting);
    SendExtractUsage(ShownArchiveNamePath());
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, folder, &ids));
    // The drop target waits for the data: the extraction runs to its end
    // before the URLs are given, and no longer. A window that stays to name
    // the entries left out waits for the user on its own; the drop does not
    // wait for his Close. The manager stands on its own and goes once its
    // window has finished.
    auto* manager = new CProgressDlgManager(workers, nullptr);
    if (!showProgress) {
        manager->m_dlg.SetForceHide(true);
        // Another program waits for the data, and only so long: a question
        // left up would let it give the drop up. The entries that fail are
        // left out and named by the finished window.
        manager->m_dlg.SetSkipsUnasked(true);
    }
    WatchEngineWait(manager);
    QEventLoop loop;
    qint64 result = Rc::kFailed;
    bool accepted = false;
    connect(manager, &CProgressDlgManager::WorkEndedSig, &loop, [&](CProgressDlgManager* done) {
        const QSharedPointer<CBaseWorker> worker = done->CurrentWorker();
        result = worker ? worker->m_result : qint64(Rc::kFailed);
        accepted = done->WaitsForUser() || done->m_dlg.result() == 1;
        loop.quit();
    });
    const bool launched = manager->LaunchProgress(false) == 0;
    if (launched)
        loop.exec();
    if (result != 0 && launched)
        manager->ReportFailure(ShownArchiveNamePath());
    else if (result != 0)
        ReportError(int(result == Rc::kFailed ? Rc::kDamaged : result), ShownArchiveNamePath());
    if (manager->WaitsForUser()) {
        // Closed with this window, as the window's other work is.
        m_startedWork.removeAll(nullptr);
        m_startedWork << manager;
    }
    manager->DeleteWhenFinished();
    if (result != 0 || !accepted) {
        urls.clear();
    } else {
        // An entry that failed was not written: the drop target gets what is
        // there, not a name it cannot read.
        urls.erase(std::remove_if(urls.begin(), urls.end(),
                                  [](const QUrl& url) {
                                      const QFileInfo info(url.toLocalFile());
                                      return !info.exists() && !info.isSymLink();
                                  }),
                   urls.end());
    }
    return urls;
}

void ZqARC::OnPreviewExtractMeClicked()
{
    if (!previewManager)
        return;
    // Copies: a dialog's event loop may bring a new record or listing.
    const PreviewInfo info = previewManager->getCurrentPreviewInfo();
    const CItemDescrPtr item = info.item;
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!item || !walker)
        return;
    const QString archivePath = JoinPath(m_walkerMan.GetFSPath().FullPath(), GetName(info.archivePath));
    const QList<CItemDescrPtr> listing = walker->GetDescrList();
    for (int index = 0; index < listing.size(); ++index) {
        // The very item the pane shows, not one of the same name.
        if (listing.at(index) == item)
            ExtractArchiveItemsOpenAction(QList<int>{index}, archivePath, 2);
    }
}

void ZqARC::OnPreviewExtractClicked()
{
    if (!previewManager)
        return;
    const PreviewInfo info = previewManager->getCurrentPreviewInfo();
    if (!info.archivePath.isEmpty()) {
        OnPreviewExtractMeClicked();
        return;
    }
    if (!info.targetPath.isEmpty())
        ExtractArchivesOpenAction(QStringList{info.targetPath}, 2);
}
