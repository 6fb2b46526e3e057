// The main window's commands that make archives: open an archive, create one
// from the selection or from dropped files through the new-archive dialog,
// one Zq archive per selected row, and the drop menu's quick archives.
//
// New archives always go into this window's own disk folder (another window
// may have moved the process's current folder elsewhere), and a file that
// already has the target's name is asked about first: nothing is replaced
// silently.
#include "app/ZqARC.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

#include "app/DefaultArchiveName.h"
#include "app/DropMenu.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "browsing/BaseWalker.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/TestDlg.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ArchiveWorker.h"
#include "operations/ProgressDlgManager.h"
#include "ui_ZqARC.h"

namespace
{
// `name` inside `folder` ("/" joins a root without doubling).
QString InFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}
} // namespace

void ZqARC::OpenArc()
{
    const QString path = GetOpenArcFileNameModal(this, CurrentDiskFolder());
    if (path.isEmpty())
        return;
    if (StartSetNewItem(path, QStringList(), QString(), false) == -1)
        ReportError(Rc::kDamaged, path);
}

void ZqARC::CreateArcBtnHandler()
{
    if (IsArcView()) {
        OnAddToArchive();
        return;
    }
    // The rows in list order: the first selected one names a single archive.
    QList<int> rows = GetSelectedRowIndexes();
    std::sort(rows.begin(), rows.end());
    QList<SelectedEntry> entries;
    for (int row : qAsConst(rows)) {
        const CItemDescrPtr item = ListingItem(GetUserData(ui->ContextTable->item(row, 0)));
        if (!item || item->IsDots())
            continue;
        entries << SelectedEntry{item->m_Path.Dir(), item->m_Path.m_Name, item->IsDir()};
    }
    if (entries.isEmpty())
        return;
    QString path;
    QSharedPointer<IArc> writer;
    if (AskNewArchive(DefaultArchiveName(entries), path, writer))
        CreateArc(path, writer, nullptr);
}

void ZqARC::CreateArcDragHandler(QStringList files)
{
    if (files.isEmpty())
        return;
    if (IsArcView()) {
        OnAddToArchive();
        return;
    }
    QString path;
    QSharedPointer<IArc> writer;
    if (AskNewArchive(GenerateArchiveName(files), path, writer))
        CreateArc(path, writer, &files);
}

bool ZqARC::AskNewArchive(QString name, QString& path, QSharedPointer<IArc>& writer)
{
    if (name.isEmpty())
        name = CArcDlg::tr("archive", "IDS_ARC_DLG");
    // Preset as a path, so that the dialog proposes this window's folder.
    CArcDlg dialog(this);
    dialog.SetDefaultFileName(InFolder(CurrentDiskFolder(), name), true);
    if (RunNewArchiveDialog(dialog) != QDialog::Accepted || !dialog.Writer() || dialog.TargetPath().isEmpty())
        return false;
    writer = dialog.Writer();
    // A ZIP target may still be relative: it belongs in this window's folder.
    path = QDir::cleanPath(QDir(CurrentDiskFolder()).absoluteFilePath(dialog.TargetPath()));
    return true;
}

int ZqARC::RunNewArchiveDialog(CArcDlg& dialog)
{
    return dialog.exec();
}

void ZqARC::CreateArc(const QString& path, const QSharedPointer<IArc>& writer, const QStringList* sources)
{
    if (IsArcView()) {
        OnAddToArchive();
        return;
    }
    if (!writer || path.isEmpty())
        return;
    QStringList items;
    if (sources)
        items = *sources;
    else
        FillFilesSelectionList(items);
    if (items.isEmpty())
        return;
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(new CArchiveWorker(writer, path, items));
    LaunchWorkers(workers, false, false, USE_CProgressDlgManager_INSTEAD::CST_ARCHIVE);
}

void ZqARC::CreateSeparateArchivesHandler()
{
    if (IsArcView())
        return;
    const QString folder = CurrentDiskFolder();
    WorkersList workers;
    for (int index : GetSelectedCurrLstIndexes()) {
        const CItemDescrPtr item = ListingItem(index);
        if (!item || item->IsDots())
            continue;
        QString target = InFolder(folder, item->m_Path.m_Name + QLatin1Char('.') + QLatin1String(PackExt[0]));
        // An existing file of that name is asked about (replace, rename or
        // cancel); Cancel ends the whole command: nothing is started.
        if (!ValidateArchivePath(target, 0, this))
            return;
        workers << QSharedPointer<CBaseWorker>(
            new CArchiveWorker(QSharedPointer<IArc>(new CArcZq), target, QStringList{item->m_Path.FullPath()}));
    }
    LaunchWorkers(workers, false, false, USE_CProgressDlgManager_INSTEAD::CST_ARCHIVE);
}

void ZqARC::CreateArchivesFromDrop(int choice, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (choice == SmartCreateCustom) {
        CreateArcDragHandler(paths);
        return;
    }
    if (choice != SmartCreateZip && choice != SmartCreateZq)
        return;
    const int format = choice == SmartCreateZip ? 1 : 0;
    QString name = GenerateArchiveName(paths);
    if (name.isEmpty())
        name = CArcDlg::tr("archive", "IDS_ARC_DLG");
    QString target = InFolder(CurrentDiskFolder(), name + QLatin1Char('.') + QLatin1String(PackExt[format]));
    if (!ValidateArchivePath(target, format, this))
        return;
    const QSharedPointer<IArc> writer(format == 1 ? static_cast<IArc*>(new CArcZIP) : new CArcZq);
    // An existing target was asked about: what stands there now is to be replaced.
    writer->m_ReplaceTarget = true;
    CreateArc(target, writer, &paths);
}

QStringList ZqARC::ChooseFilesToAdd()
{
    // The window's own folder, never the process's: another window may have
    // moved that elsewhere.
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Choose files", "IDS_ZqARCCLASS_CHOOSE_FILES"), CurrentDiskFolder());
    QStringList files;
    for (const QString& file : chosen)
        files << QDir::fromNativeSeparators(file);
    return files;
}

void ZqARC::OnAddToArchive()
{
    if (!IsArcView())
        return;
    const QStringList files = ChooseFilesToAdd();
    if (files.isEmpty())
        return;
    // Files the user picked are shown picked out once they are in.
    AddFilesToOpenArchive(files, true);
}

void ZqARC::RunTestDialog(CTestDlg& dialog)
{
    dialog.exec();
}

void ZqARC::OnTest()
{
    QScopedPointer<CTestDlg> dialog;
    if (IsArcView()) {
        const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
        const QSharedPointer<IUnarc> reader = walker ? walker->GetUnarc() : QSharedPointer<IUnarc>();
        // The test reads through the engine the running operation drives,
        // and cannot wait for it in its own modal window.
        if (!reader || RefusedAsBusy(reader))
            return;
        dialog.reset(new CTestDlg(reader, this));
    } else {
        const CItemDescrPtr item = ListingItem(CurrentSelectedListingIndex());
        if (!item)
            return;
        QString path;
        if (!item->IsDir() && IsArchiveName(item->m_Path.FullPath()))
            path = item->m_Path.FullPath();
        else
            path = GetOpenArcFileNameModal(this, CurrentDiskFolder());
        if (path.isEmpty())
            return;
        dialog.reset(new CTestDlg(path, path, this));
    }
    // A dialog that could not start its test has no result set: it closes
    // at once instead of showing nothing to do.
    if (dialog->result() != 0)
        RunTestDialog(*dialog);
    else
        dialog->close();
}
