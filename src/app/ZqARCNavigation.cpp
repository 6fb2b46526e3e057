// Navigation of the main window: going to a location, stepping into rows,
// projections of archive items, and the busy state that serialises them.
#include "app/ZqARC.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStatusBar>

#include <utility>

#include "browsing/ArchiveContentWidget.h"
#include "browsing/ArcWalker.h"
#include "browsing/LocationStack.h"
#include "browsing/WalkerResult.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "dialogs/ErrorHandlerDlg.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "operations/DirectorySizeComputer.h"
#include "operations/ProgressDlgManager.h"
#include "ui_ZqARC.h"

namespace
{
// The path of the archive the window shows, empty in a folder view.
QString OpenArchivePath(const CWalkerMan& walkers)
{
    const QSharedPointer<CBaseWalker>& walker = walkers.GetCurrentWalker();
    if (!walker || !walker->IsArc())
        return QString();
    const QSharedPointer<IUnarc> reader = walker->GetUnarc();
    return reader ? reader->m_ArcPath : QString();
}
} // namespace

QStringList ZqARC::LastComponents(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << GetName(path);
    return names;
}

void ZqARC::StopRunningPreview()
{
    if (!m_busy || m_followUpAction != OEA_PREVIEW)
        return;
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (!walker || !walker->IsArc())
        return;
    CProgressDlgManager::StopWorkGivingWay(walker->GetUnarc().data());
    // The stopped projection's end passes the walker and its manager as
    // queued calls, one hop each: they are delivered now, so that the
    // command finds the window free.
    for (int hop = 0; hop < 4 && m_busy; ++hop)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int ZqARC::StartSetNewItem(QString _Item, QStringList _SelNameList, QString _password, bool _SkipProtectionAlert)
{
    StopRunningPreview();
    // A second navigation while one runs is dropped; the caller is told
    // nothing changed.
    if (m_busy) {
        if (sender() == m_locationStack)
            m_locationStack->cancelMove();
        return Walk::kUnchanged;
    }
    m_busy = true;
    SetWaitCursor(true);
    m_pendingSelection.clear();

    const QString current = m_walkerMan.GetCurrentPath().FullPath();
    if (!_SelNameList.isEmpty()) {
        m_pendingSelection = LastComponents(_SelNameList);
    } else if (_Item.size() < current.size() && IsPathAtOrBelow(current, _Item)) {
        // Going up selects the entry one came from.
        m_pendingSelection << GetName(current);
    }

    const bool archiveName = IsArchiveName(_Item);
    int result = m_walkerMan.StartSetCurrentItem(_Item, _password, _SkipProtectionAlert);
    if (result >= 0 && archiveName)
        CZqArcSettings::instance().AddArchiveToRecent(_Item);
    if (result != Walk::kPending) {
        OnPathSet(result);
        if (result == Rc::kWrongPassword && archiveName)
            SelectItemByPath(_Item, true);
    }
    return result;
}

int ZqARC::StartSetNewItem(QString _Item, QStringList _SelNameList, QString _password)
{
    return StartSetNewItem(_Item, _SelNameList, _password, false);
}

int ZqARC::StartSetNewItem(QString _Item, QStringList _SelNameList)
{
    return StartSetNewItem(_Item, _SelNameList, QString(), false);
}

int ZqARC::StartSetNewItem(QString _Item)
{
    return StartSetNewItem(_Item, QStringList(), QString(), false);
}

int ZqARC::StartSetNewItem(int _idx)
{
    StopRunningPreview();
    if (m_busy)
        return Walk::kUnchanged;
    m_busy = true;
    SetWaitCursor(true);
    m_pendingSelection.clear();
    // Row 0 is the "." or ".." row, which leads out of the current folder.
    if (_idx == 0)
        m_pendingSelection << GetName(m_walkerMan.GetCurrentPath().FullPath());
    const int result = m_walkerMan.StartSetCurrentItem(_idx);
    if (result != Walk::kPending)
        OnPathSet(result);
    return result;
}

void ZqARC::OnPathSet(int _err)
{
    QString target = m_walkerMan.GetProjectionFullPath();
    if (target.isEmpty())
        target = m_walkerMan.GetRequestedPath();
    target = GetFullPath(target);

    SetNewItemCommon(_err);

    if (_err == Walk::kNotMine && QFileInfo::exists(target)) {
        const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
        if (walker && walker->IsArc()) {
            m_editedFile = m_walkerMan.GetProjectionFullPath();
            m_editedFileFolder = m_walkerMan.GetProjectionRelatedPath();
            m_editedFileTime = QFileInfo(target).lastModified();
            ArmEditedFile();
        }
        // An archive name that no reader accepted is not handed on.
        if (!IsArchiveName(target))
            OpenWithDesktop(target);
    }
    SetWaitCursor(false);
    // A navigation only opens: what could not be shown is told as such,
    // not as a failed extraction. The password-required code means the
    // question was not answered, which was the user's message.
    if (_err != Walk::kNotMine && !CErrorHandler::ThrowsOn(_err))
        CErrorHandler::GetInstance().ShowOpenError(_err, target);
    if (_err != Walk::kDone)
        m_locationStack->cancelMove();
    EndBusy();
}

void ZqARC::SetNewItemCommon(int code)
{
    if (code == Walk::kDone) {
        // Sizes of the folder left are abandoned.
        m_folderSizes.Reset();

        const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
        ui->ContextTable->SetItemDescrList(&walker->GetDescrList(), walker->IsArc(), walker->IsProtected(),
                                           m_pendingSelection);
        m_watcher.ClearWatchList();
        const QString folder = CurrentDiskFolder();
        if (!folder.isEmpty())
            m_watcher.Watcher().addPath(folder);
        if (walker->IsArc() && walker->GetUnarc())
            SetCPLabel(walker->GetUnarc()->m_CodePage.constData());
        else
            SetCPLabel(nullptr);
        ShowDamageNotice();
        UpdateUI();
        SetLastLocation(false);
        UpdateWindowTitle();
        ui->ContextTable->restoreSorting();
        m_locationStack->pushLocation(m_walkerMan.GetCurrentPath().FullPath(), false);
    }
    // After an error the address bar returns to the location still shown.
    ui->AdressBar->setLocation(m_walkerMan.GetCurrentPath().FullPath(), false);
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}

int ZqARC::StartFSProjection(int index, EOnExtractAction action, const QString& password)
{
    StopRunningPreview();
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    if (m_busy || !walker || index < 0 || index >= walker->GetDescrList().size())
        return 0;
    if (walker->IsArc() && RefusedBehindChange(walker->GetUnarc().data()))
        return 0;
    m_busy = true;
    SetWaitCursor(true);
    m_followUpAction = action;
    m_projectedItem = walker->GetDescrList().at(index);
    // The extraction waits its turn behind the archive's running operation.
    const bool waits = walker->IsArc() && CProgressDlgManager::EngineInUse(walker->GetUnarc().data());
    // A preview's failure is shown in the pane, not asked about.
    const int result = m_walkerMan.StartFSProjection(index, password, action == OEA_PREVIEW);
    if (result == Walk::kPending && waits) {
        m_projectionWaits = true;
        statusBar()->showMessage(EngineWaitText());
    }
    if (result != Walk::kPending) {
        // Nothing runs that would end the busy state later.
        m_followUpAction = OEA_NONE;
        m_projectedItem.clear();
        SetWaitCursor(false);
        EndBusy();
    }
    return result;
}

void ZqARC::OnProjectionFinished(int _err)
{
    // A password typed for one item's preview never serves the next one.
    ClearPreviewPassword();
    if (std::exchange(m_projectionWaits, false) && m_engineWaits == 0)
        statusBar()->clearMessage();
    const QString file = m_walkerMan.GetProjectionFullPath();
    const QString folder = m_walkerMan.GetProjectionRelatedPath();
    if (_err < 0) {
        const bool preview = m_followUpAction == OEA_PREVIEW;
        m_followUpAction = OEA_NONE;
        if (preview)
            ShowPreviewFailure(_err, m_projectedItem, m_walkerMan.ProjectionFailureText());
        else if (_err != Walk::kNotMine)
            ReportError(_err, OpenArchivePath(m_walkerMan));
    } else {
        if (QFileInfo::exists(file)) {
            m_editedFile = file;
            m_editedFileFolder = folder;
            m_editedFileTime = QFileInfo(file).lastModified();
            ArmEditedFile();
        }
        switch (m_followUpAction) {
        case OEA_NONE:
        case OEA_OPEN:
            OpenWithDesktop(file);
            break;
        case OEA_PREVIEW:
            PreviewExtracted(file);
            break;
        case OEA_VIEW:
            OpenInExternalViewer(file);
            break;
        case OEA_EDIT:
            OpenInExternalEditor(file);
            break;
        }
        m_followUpAction = OEA_NONE;
    }
    SetWaitCursor(false);
    m_projectedItem.clear();
    EndBusy();
}

void ZqARC::EndBusy()
{
    m_busy = false;
    ScheduleDeferredNavigation();
}

bool ZqARC::NavigationBlocked() const
{
    return m_busy || CUnarcMan::instance().IsBusy();
}

void ZqARC::ScheduleDeferredNavigation()
{
    if (m_deferredPosted || (!m_hasPendingReload && !m_hasDroppedSelection))
        return;
    // After the running navigation has been shown.
    m_deferredPosted = true;
    QMetaObject::invokeMethod(this, [this]() { RunDeferredNavigation(); }, Qt::QueuedConnection);
}

void ZqARC::RunDeferredNavigation()
{
    m_deferredPosted = false;
    // Posted again by the end of what blocks it now.
    if (NavigationBlocked())
        return;
    if (m_hasPendingReload) {
        const PendingReload reload = m_pendingReload;
        m_hasPendingReload = false;
        m_pendingReload = PendingReload();
        ReloadNow(reload);
        // A result selection dropped meanwhile runs after this re-read.
        if (m_busy)
            return;
    }
    if (m_hasDroppedSelection) {
        m_hasDroppedSelection = false;
        const QStringList paths = m_droppedSelection;
        m_droppedSelection.clear();
        SelectItemsByPathList(paths, m_droppedSelectionFlag);
    }
}

void ZqARC::OnEditTextChanged(QString _txt)
{
    if (_txt.size() > 3 && _txt.endsWith(QLatin1Char('/')))
        _txt.chop(1);
    // Letter case counts: a sibling whose name differs only in case is
    // another folder.
    if (_txt != m_walkerMan.GetCurrentPath().FullPath())
        StartSetNewItem(_txt);
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}

void ZqARC::OpenRecentArc(QString recentArc)
{
    if (QFileInfo::exists(recentArc)) {
        StartSetNewItem(recentArc);
        return;
    }
    // The file is named with the system's reason: it may have been moved,
    // renamed or deleted, or a folder on its way may be out of reach.
    struct stat st;
    const int error = ::stat(QFile::encodeName(recentArc).constData(), &st) != 0 && errno != 0 ? errno : ENOENT;
    const QString named = QLatin1Char('"') + QDir::toNativeSeparators(recentArc) + QStringLiteral("\": ")
                          + FailureNote::SystemText(error) + QLatin1Char('\n');
    CErrorHandlerDlg dlg(tr("The file cannot be opened."),
                         named + tr("This shortcut will no longer work properly and will be removed from recent archive list."),
                         this, false, false);
    dlg.exec();
    CZqArcSettings::instance().RemoveArchiveFromRecent(recentArc);
}

void ZqARC::SelectItemsByPathList(QStringList itemsPathList, bool wasAutoClose)
{
    if (itemsPathList.isEmpty())
        return;
    if (NavigationBlocked()) {
        // Shown as soon as the running navigation or open ends.
        m_hasDroppedSelection = true;
        m_droppedSelection = itemsPathList;
        m_droppedSelectionFlag = wasAutoClose;
        return;
    }
    if (!wasAutoClose && CZqArcSettings::instance().GetShowFilesMode() == 1) {
        const QString first = itemsPathList.first();
        const QString diskPart = GetFSPart(first, false);
        const bool onDisk = diskPart == first || diskPart == QDir::cleanPath(first);
        // The desktop file browser shows the results, or the archive they
        // lie in; results inside an archive are also selected here.
        BrowseInFileBrowser(onDisk ? itemsPathList : QStringList{diskPart}, QFileInfo(diskPart).absolutePath());
        if (onDisk)
            return;
    }
    ui->ContextTable->clearSelection();
    const QString folder = GetPath(itemsPathList.first());
    // Results inside the archive on show were just written into it: the
    // archive is read again, not looked up in what was read before.
    const QString archive = IsArcView() ? GetFSPart(m_walkerMan.GetCurrentPath().FullPath(), false) : QString();
    if (!archive.isEmpty() && IsPathAtOrBelow(folder, archive))
        ReloadLocation(folder, QString(), wasAutoClose, itemsPathList);
    else
        StartSetNewItem(folder, itemsPathList, QString(), wasAutoClose);
}

void ZqARC::SelectItemByPath(QString itemPath, bool isArc)
{
    if (ui->ContextTable->isExtendedSelection())
        return;
    if (isArc) {
        QString name;
        QString folder;
        SplitPath(name, folder, itemPath);
        StartSetNewItem(folder, QStringList{name});
    } else {
        StartSetNewItem(itemPath, QStringList{QStringLiteral("..")});
    }
}

void ZqARC::OnActionGoToRoot()
{
    StartSetNewItem(QStringLiteral("/"));
}

void ZqARC::OnActionShowContent()
{
    const int index = GetUserData(ui->ContextTable->currentItem());
    if (index >= 0)
        StartSetNewItem(index);
}

void ZqARC::ValidateCurrentPath()
{
    const QString location = m_walkerMan.GetCurrentPath().FullPath();
    // The drive refresh calls again every second, also from inside the box's
    // own event loop; only the first call asks.
    if (location.isEmpty() || m_busy || m_validatingPath)
        return;
    // The folder on disk the window stands on (or whose archive it shows)
    // has gone, as a removed drive's folders do.
    const QString folder = CurrentDiskFolder();
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return;
    CZqMessageBox box(this, tr("Path is not correct"), location, QMessageBox::Ok, QMessageBox::Ok);
    box.ui.MiddleIconLabel->setPixmap(
        QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    {
        const QScopedValueRollback<bool> asking(m_validatingPath, true);
        box.exec();
    }
    StartSetNewItem(QDir::homePath());
}
