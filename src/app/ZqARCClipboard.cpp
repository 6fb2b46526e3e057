// Copy, cut and paste of the file list's rows: the window keeps the last
// copy or cut as one stored operation, publishes copies and cuts of files on
// disk as file URLs on the system clipboard, and turns files that another
// program put there into a stored copy.
#include "app/ZqARC.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "app/FileOperation.h"
#include "browsing/BaseWalker.h"
#include "engine/AFS.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "operations/ExtractWorker.h"
#include "operations/FileCopyMoveWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "ui_ZqARC.h"
#include "web/MakerEndpoint.h"

namespace
{
// The data this process last put on the clipboard. Platforms without a
// clipboard shared between programs (offscreen) own nothing in Qt's eyes;
// there the data itself tells whether it is still ours.
QPointer<QMimeData> s_published;
} // namespace

void ZqARC::CopyCurrentItem()
{
    QStringList items;
    FillFilesSelectionList(items);
    MakeFileOperation(items, FILE_COMMAND_COPY);
    if (!IsArcView())
        FillFileOperationClipboard(items);
}

void ZqARC::CutCurrentItem()
{
    QStringList items;
    FillFilesSelectionList(items);
    MakeFileOperation(items, FILE_COMMAND_CUT);
    if (!IsArcView())
        FillFileOperationClipboard(items);
}

void ZqARC::MakeFileOperation(const QStringList& items, int command)
{
    if (!items.isEmpty()) {
        const EFILE_COMMAND which = command == FILE_COMMAND_CUT ? FILE_COMMAND_CUT : FILE_COMMAND_COPY;
        const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
        const QSharedPointer<IUnarc> reader = walker && walker->IsArc() ? walker->GetUnarc() : QSharedPointer<IUnarc>();
        if (reader) {
            const QString password = reader->m_Emiter ? reader->m_Emiter->m_password : QString();
            m_fileOperation.reset(new CFileOperation(which, reader->m_ArcPath, items, password));
        } else {
            m_fileOperation.reset(new CFileOperation(which, items));
        }
    }
    UpdateActions();
}

void ZqARC::FillFileOperationClipboard(QStringList items)
{
    if (items.isEmpty())
        FillFilesSelectionList(items);
    if (items.isEmpty())
        return;
    QList<QUrl> urls;
    for (const QString& item : qAsConst(items))
        urls << QUrl::fromLocalFile(item);
    auto* data = new QMimeData;
    data->setUrls(urls);
    s_published = data;
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

bool ZqARC::IsOwnClipboard()
{
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard->ownsClipboard() ||
           (s_published && clipboard->mimeData(QClipboard::Clipboard) == s_published.data());
}

void ZqARC::OnClipboardChange()
{
    // The window's own copy and cut keep their command.
    if (IsOwnClipboard())
        return;
    TakeClipboardFiles();
}

void ZqARC::TakeClipboardFiles()
{
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data && data->hasUrls()) {
        // Files cut in another program paste here as a copy: their program
        // does the removing.
        QStringList items;
        for (const QUrl& url : data->urls()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty())
                items << path;
        }
        m_fileOperation.reset(new CFileOperation(FILE_COMMAND_COPY, items));
    } else {
        m_fileOperation.reset();
    }
    UpdateActions();
}

void ZqARC::LaunchWorkers(const WorkersList& workers, bool forceHide, bool autoClose, int closeSetting)
{
    if (workers.isEmpty())
        return;
    for (const QSharedPointer<CBaseWorker>& worker : workers)
        if (worker && RefusedBehindChange(worker->Engine()))
            return;
    // The progress window stands on its own: the manager goes only after it
    // has finished, which may be after this window has closed.
    auto* manager = new CProgressDlgManager(workers, nullptr);
    if (closeSetting != USE_CProgressDlgManager_INSTEAD::CST_NONE)
        manager->m_dlg.SetCloseSetting(USE_CProgressDlgManager_INSTEAD::CLOSE_SETTINGS_TYPE(closeSetting));
    if (forceHide)
        manager->m_dlg.SetForceHide(true);
    if (autoClose)
        manager->m_dlg.SetAutoClose(true);
    ConnectWorkerFinishedSignal(manager);
    if (manager->LaunchProgress(false) != 0)
        delete manager;
}

void ZqARC::CopyOrMoveFiles(const QStringList& items, const QString& target, int command, bool keepWindow)
{
    if (command != FILE_COMMAND_COPY && command != FILE_COMMAND_CUT)
        return;
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(new CFileCopyMoveWorker(items, target, command == FILE_COMMAND_CUT));
    LaunchWorkers(workers, false, !keepWindow);
}

QSharedPointer<IUnarc> ZqARC::OpenPasteSource(const CFileOperation& operation)
{
    IUnarcPtr reader;
    SendMakerUsageRequest(QStringLiteral("/builtin/stats/extract/null/null/") +
                          StatisticsSuffix(operation.m_archivePath));
    // A source that no longer opens (gone, or the password no longer fits)
    // extracts nothing, and the user is told why.
    const int opened =
        CUnarcMan::instance().TryOpen(reader, operation.m_archivePath, nullptr, operation.m_password, false);
    if (!reader && opened != Rc::kCancelled && opened != Rc::kPasswordRequired) {
        const QString reason = CErrorHandler::GetInstance().GetErrDescr(opened);
        ReportFailure(tr("The archive the items were copied from cannot be opened."),
                      reason.isEmpty() ? operation.m_archivePath : operation.m_archivePath + '\n' + reason);
    }
    return reader;
}

void ZqARC::PasteChosenItems()
{
    if (!m_fileOperation || m_fileOperation->m_items.isEmpty())
        return;
    if (IsArcView())
        return PasteIntoArchiveView(*m_fileOperation);
    const CFileOperation operation = *m_fileOperation;
    // Always this window's own folder: another window may have moved on.
    const QString destination = CurrentDiskFolder();
    WorkersList workers;

    if (operation.m_fromArchive) {
        const IUnarcPtr reader = OpenPasteSource(operation);
        if (reader) {
            QList<int> ids;
            for (const QString& item : operation.m_items) {
                const int id = reader->GetListID(item);
                if (id >= 0)
                    ids << id;
            }
            if (!ids.isEmpty())
                workers << QSharedPointer<CBaseWorker>(new CExtractWorker(reader, destination, &ids));
            else
                ReportFailure(tr("The copied items are no longer in the archive."), operation.m_archivePath);
        }
    } else {
        workers << QSharedPointer<CBaseWorker>(
            new CFileCopyMoveWorker(operation.m_items, destination, operation.m_command == FILE_COMMAND_CUT));
    }
    LaunchWorkers(workers, false, true);

    if (operation.m_command == FILE_COMMAND_CUT) {
        // The items have gone from where the cut found them: a second paste
        // has nothing to move.
        m_fileOperation.reset();
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        UpdateActions();
    }
}
