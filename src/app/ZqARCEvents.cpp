// Event handlers of the main window, its small slots, the gated slots of
// the extraction and delete commands, and what the window does once an
// operation it started has finished.
#include "app/ZqARC.h"
#include "app/FileOperation.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QWindow>

#include "browsing/ArchiveContentWidget.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/WalkerResult.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressDlgManager.h"
#include "app/ZqARCForm.h"

void ZqARC::ReportError(int code, const QString& path, const QString& reason) const
{
    // The password-required code means the password question was not
    // answered: the question was the user's message.
    if (CErrorHandler::ThrowsOn(code))
        return;
    CErrorHandler::GetInstance().ShowError(code, path, false, reason);
}

bool ZqARC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && m_stateAfterReshow
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        const Qt::WindowStates state = windowState() | m_stateAfterReshow;
        m_stateAfterReshow = Qt::WindowNoState;
        // Left and entered again: what the window itself believes may be
        // what the window manager has already dropped.
        setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        setWindowState(state);
    }
    // No context menu on the tool bars or the menu bar; the file list has
    // its own.
    if (watched != ui->ContextTable && event->type() == QEvent::ContextMenu)
        return true;
    if ((watched == m_statusLabel || watched == statusBar()) && event->type() == QEvent::Resize)
        FitStatusText();
    return QMainWindow::eventFilter(watched, event);
}

void ZqARC::focusInEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
    CheckFFA();
}

void ZqARC::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    StoreWindowPosition();
}

void ZqARC::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    StoreWindowPosition();
}

void ZqARC::closeEvent(QCloseEvent* event)
{
    if (!AskEditedFileAtClose())
        return event->ignore();
    // Progress windows stand apart from this one; the work they show runs
    // on, but none of them keeps the program open once its work is done.
    // The list stays: should the window be destroyed before their work
    // ends, its managers learn it then.
    for (const QPointer<CProgressDlgManager>& manager : qAsConst(m_startedWork))
        if (manager)
            manager->StarterClosed();
    event->accept();
}

void ZqARC::showEvent(QShowEvent* event)
{
    if (!m_reshowing)
        PlaceAmongInstances();
    QMainWindow::showEvent(event);
}

void ZqARC::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui->ContextTable) {
        RetranslateZqARCForm(*ui, this);
        if (isVisible()) {
            // Shown again in the new direction, where it was and as it was
            // (maximized stays maximized).
            const Qt::WindowStates state = windowState();
            m_reshowing = true;
            hide();
            setWindowState(state);
            show();
            m_reshowing = false;
            // A window manager forgets the state of a window that is hidden,
            // and may do so only after it was shown again (the hide and the
            // show reach it at once): the state is asked for again once the
            // window is back on screen.
            m_stateAfterReshow = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
            if (m_stateAfterReshow && windowHandle())
                windowHandle()->installEventFilter(this);
        }
        retranslate();
        SetupSideBar();
        // Texts made in the old language: the type texts and sizes of the
        // rows, the title the form set back.
        CZqFileIconProvider::GetFIP()->Retranslate();
        // The rows are made again in the order the user sorted them.
        ui->ContextTable->freezSorting();
        UpdateContextTable(QString(), false);
        UpdateWindowTitle();
        ShowDamageNotice();
        OnSellChange();
        // The card of the item the preview pane stands for (its captions,
        // date and size) is made again in the new language.
        if (currentPreviewInfo.type == PREVIEW_ITEM_INFO) {
            SetPreviewPageOutArc(currentPreviewInfo, currentPreviewInfo.failure);
            KeepPreviewPageWhole();
        }
    }
    QMainWindow::changeEvent(event);
}

void ZqARC::OnFocusChanged(QWidget* oldWgt, QWidget* newWgt)
{
    Q_UNUSED(oldWgt);
    if (newWgt && newWgt == ui->ContextTable && !m_editCheckRunning)
        CheckFFA();
}

void ZqARC::OnTabKeyPressed() {}

void ZqARC::OnHeaderClicked(int logicalIndex)
{
    Q_UNUSED(logicalIndex);
    ui->ContextTable->setSortingEnabled(true);
}

void ZqARC::OnDirectoryChanged(QString _path)
{
    Q_UNUSED(_path);
    RefreshCurrentView();
}

void ZqARC::OnShortcutToggleShowHidden()
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.SetShowHiddenFiles(!settings.DoShowHiddenFiles());
    OnAfterShowHiddenOption();
}

void ZqARC::OnAfterShowHiddenOption()
{
    SetWalkerShowsHidden(CZqArcSettings::instance().DoShowHiddenFiles());
    if (!IsArcView())
        UpdateContextTable(QString(), true);
}

void ZqARC::OnOptionsAccepted()
{
    OnAfterShowHiddenOption();
    UpdateToolBar();
}

// Every extraction slot acts only while the extract commands are enabled,
// whichever key, button or menu entry triggered it.
void ZqARC::ExtractSelectedSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractSelected(QString(), 2);
}

void ZqARC::ExtractAllSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractAll(QString(), QStringList(), false, false);
}

void ZqARC::ExtractHereSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractAll(CurrentDiskFolder(), QStringList(), false, false);
}

void ZqARC::ExtractToNewFolderSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractToNewFolder(QStringList());
}

void ZqARC::ExtractByNameSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractByName(QString(), QStringList());
}

void ZqARC::ExtractByNameToStandartFolderSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractByNameToStandartFolder();
}

void ZqARC::ExtractSelectedItemsFromArchiveSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractSelected(QString(), 1);
}

void ZqARC::ExtractSelectedAndShowOpenActionSlot()
{
    if (ui->actionExtractHere->isEnabled())
        ExtractSelected(QString(), 0);
}

void ZqARC::DeleteCurrentItem()
{
    DeleteCurrentItemHlp(false);
}

void ZqARC::DeleteCurrentItem_perm()
{
    if (ui->actionDelete->isEnabled())
        DeleteCurrentItemHlp(true);
}

void ZqARC::OnSizeRequested()
{
    OnSizeRequested(true);
}

void ZqARC::ReloadLocation(QString path, const QString& password, bool skipProtectionAlert, const QStringList& select)
{
    // The end of a change may arrive while the window still waits for
    // something else (its own navigation or extraction of an item, or an
    // archive opened meanwhile, whose open would refuse this one): the
    // re-read then waits for that to end instead of being lost, and the
    // list would keep showing the archive as it was.
    m_pendingReload = PendingReload{path, password, skipProtectionAlert, select, m_walkerMan.GetCurrentPath().FullPath()};
    m_hasPendingReload = true;
    RunDeferredNavigation();
}

void ZqARC::ReloadNow(PendingReload reload)
{
    const QString here = m_walkerMan.GetCurrentPath().FullPath();
    if (here != reload.from) {
        // The user went on meanwhile: elsewhere in the same archive that
        // place is read again, anywhere else it was listed when entered.
        const QString archive = IsArcView() ? GetFSPart(here, false) : QString();
        if (archive.isEmpty() || !IsPathAtOrBelow(reload.path, archive))
            return;
        reload.path = here;
        reload.select.clear();
    }
    if (!IsArcView()) {
        StartSetNewItem(reload.path, reload.select, reload.password, reload.skipProtectionAlert);
        return;
    }
    // The archive walker keeps an open archive open when asked for it
    // again: stepping out to the folder that holds it first makes the
    // archive be read anew, as it is on disk now.
    const int out = m_walkerMan.StartSetCurrentItem(CurrentDiskFolder(), QString(), false);
    const int back = StartSetNewItem(reload.path, reload.select, reload.password, reload.skipProtectionAlert);
    // An archive that can no longer be shown leaves the window on the
    // folder that holds it, listed as it is.
    if (out == Walk::kDone && back != Walk::kDone && back != Walk::kPending && !m_busy && !IsArcView())
        SetNewItemCommon(Walk::kDone);
}

QStringList ZqARC::ItemsMadeHere(const QStringList& results) const
{
    QStringList names;
    if (IsArcView())
        return names;
    const QString here = QDir::cleanPath(CurrentDiskFolder());
    for (const QString& path : results) {
        const QFileInfo info(path);
        if (QDir::cleanPath(info.absolutePath()) == here && !names.contains(info.fileName()))
            names << info.fileName();
    }
    return names;
}

void ZqARC::OnWorkFinished(CProgressDlgManager* manager)
{
    if (!manager)
        return;
    const QSharedPointer<CBaseWorker> worker = manager->CurrentWorker();
    const qint64 result = worker ? worker->m_result : qint64(Rc::kFailed);
    const int type = worker ? worker->m_type : -1;
    // Archiving, deleting and repacking write the archive they work on.
    const bool writes = type == WT_ARCHIVE || type == WT_DELETE || type == WT_REPACK;

    if (result == 0) {
        if (type >= WT_COPY && type <= WT_REPACK) {
            // A cut pastes once, but its paste dropped it when it started:
            // a cut stored now was made since, and stays for its own paste.
            UpdateActions();
        }
        if (manager->m_dlg.m_goToFiles) {
            if (worker && worker->IsWritingWorker())
                RefreshAB();
            const QStringList results = manager->m_resultList;
            const bool autoClose = manager->m_dlg.m_autoClose;
            manager->TryDelete();
            SelectItemsByPathList(results, autoClose);
        } else if (writes && IsArcView()) {
            // The archive changed under the listing: read it again.
            RefreshAB();
            const QString target = worker->GetTargetPath();
            const QString password = worker->GetPassword();
            // What a paste or a drop added to the folder on show is
            // selected there, as what lands in a disk folder is.
            const QStringList added = type == WT_REPACK ? worker->GetResultList(false) : QStringList();
            manager->TryDelete();
            ReloadLocation(target, password, true, added);
        } else {
            // What was just made in the folder on show (a pasted item, a
            // new archive) is selected, as an addition to an archive is.
            const QStringList made = type == WT_ARCHIVE || type == WT_COPY || type == WT_MOVE
                                         ? ItemsMadeHere(worker->GetResultList(false))
                                         : QStringList();
            manager->TryDelete();
            if (made.isEmpty())
                UpdateContextTable(QString(), true);
            else
                StartSetNewItem(CurrentDiskFolder(), made);
        }
    } else {
        manager->ReportFailure();
        if (writes && worker) {
            // The archive may have been partly rewritten.
            const QString password = worker->GetPassword();
            manager->TryDelete();
            const QString location = m_walkerMan.GetCurrentPath().FullPath();
            ReloadLocation(location, password, false);
        } else {
            manager->TryDelete();
            UpdateContextTable(QString(), true);
        }
    }
    setEnabled(true);
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}
