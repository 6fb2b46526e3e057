#pragma once
// ZqARC: the main window of ZqManager. It browses folders and archives
// through its own walker manager, shows the listing in its file list, keeps
// its actions, status line and title in step with the location and the
// selection, and shows what the operations it started have done.
//
// The class is split by concern: ZqARC.cpp (construction, wiring,
// destruction, first start), ZqARCEvents.cpp (event handlers, small slots,
// finished operations), ZqARCNavigation.cpp (navigation and its busy state),
// ZqARCViewState.cpp (actions, status line, title, list refills),
// ZqARCPlacement.cpp (geometry, placement among instances, side-bar places,
// temporary-folder clean-up, update checks), ZqARCPreview.cpp (the preview
// pane), ZqARCClipboard.cpp (copy, cut, paste), ZqARCDragDrop.cpp (drags
// out, drops in, the drop menu), ZqARCContextMenus.cpp (the file list's and
// the code-page label's menus), ZqARCArchiveCommands.cpp (open, create, add,
// test), ZqARCExtract.cpp (every extraction), ZqARCItemCommands.cpp (rename,
// delete, new folder, properties, external programs), ZqARCFolderSizes.cpp,
// ZqARCRepack.cpp (changes of the open archive, edited files saved back,
// pastes and drops into it) and ZqARCWebActions.cpp (help, options, pages,
// the welcome).
//
// Contract: GUI thread only. The constructor builds, wires and shows the
// window and navigates to the given location (the last one when empty); a
// failed signal connection throws -1 (Throwex) out of it. Navigation runs
// one request at a time per window: a request made while one runs is
// dropped and answered 1. The window's current disk folder is its own (the
// folder of its location on disk), never the process's. Every failure the
// user must know of goes through the error reporter; nothing else throws.
#include <QMainWindow>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "app/FolderSizeRequests.h"
#include "app/EditedFileRecord.h"
#include "app/TempFoldersCleanup.h"
#include "app/ZqInstancesPlacement.h"
#include "browsing/ArchiveContentWidgetDragEventCallback.h"
#include "browsing/FileSystemSmartWatcher.h"
#include "browsing/SideBarGroupItemDragEventCallback.h"
#include "browsing/WalkerMan.h"
#include "desktop/BackgroundThread.h"
#include "engine/ItemDescr.h"
#include "preview/PreviewManager.h"

#include <memory>

class CAboutDlg;
class CArcDlg;
class CTestDlg;
class IArc;
class CClickableLabel;
class CDirectorySizeComputer;
class CLocationStack;
class CMainWindowGeometry;
class CProgressDlgManager;
class CSideBarGroup;
class CSideBarGroupItem;
class CSideBarPlaces;
class CSystemContextMenu;
class IArc;
class IUnarc;
struct RepackQuestions;
class QFocusEvent;
class QIrAbstractBreadCrumbModel;
class QLabel;
class QMenu;
class QMimeData;
class QAction;
class WorkersList;
struct CFileOperation;
struct ContextMenuTarget;
class QShortcut;
class QTableWidgetItem;
class QWebView;
class Ui_ZqARCClass;

// What to do with the file of a projection once it is extracted.
enum EOnExtractAction
{
    OEA_NONE = -1,
    OEA_OPEN = 0,    // the desktop's default application
    OEA_VIEW = 1,    // the external viewer
    OEA_PREVIEW = 2, // the preview pane
    OEA_EDIT = 3     // the external editor
};

class ZqARC : public QMainWindow,
              public CArchiveContentWidgetDragEventCallback,
              public CSideBarGroupItemDragEventCallback
{
    Q_OBJECT

public:
    // An empty path opens the last location.
    ZqARC(const QString& path, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZqARC() override;

    // The location this window was asked to open at start.
    QString StartPath() const { return m_startPath; }

    // Clears the first-launch flag; with `welcome`, brings the window to the
    // front for the welcome page.
    void TryFirstLoadActions(bool welcome);
    // Shows the window normal, activates and raises it; true.
    bool setForeground();

    // Every signal connection of the window; true, or throws -1.
    bool ConnectAll();
    // The end of an operation this window started reaches OnWorkFinished;
    // its progress window ends with this window (see closeEvent).
    void ConnectWorkerFinishedSignal(CProgressDlgManager* manager);
    // While an operation started here waits for another one on the same
    // archive, the status line says so (EngineWaitText).
    void WatchEngineWait(CProgressDlgManager* manager);
    static QString EngineWaitText();
    // What a command that cannot wait for the archive's running operation
    // says (the status line) or shows (the preview pane).
    static QString BusyArchiveText();

    // "LastPath", or the home folder when none is stored.
    QString GetLastLocation() const;
    // Stores the current location as "LastPath" while it is a folder.
    void SetLastLocation(bool sync);
    // The listing index a file-list cell's row shows; -1 for none.
    int GetUserData(const QTableWidgetItem* cell) const;

    // Extracts listing row `index` of the shown archive for `action`;
    // 0 when nothing was started (busy, or the row is not in the listing).
    int StartFSProjection(int index, EOnExtractAction action, const QString& password);
    // Leaves a location whose folder on disk has gone (a removed drive):
    // says so in a modal box, then goes to the home folder. Does nothing
    // while that box is open, so the periodic check never stacks a second
    // box inside the first one's event loop.
    void ValidateCurrentPath();

    // Selection readers: distinct rows, and distinct listing indices.
    QList<int> GetSelectedRowIndexes() const;
    QList<int> GetSelectedCurrLstIndexes() const;

    void UpdateActions();
    void UpdateStatus(bool selectionOnly);
    void UpdateUI();
    void UpdateCombo();
    void UpdateContextTable(const QString& selectName, bool regenerate);
    void UpdateWindowTitle();
    void SetCPLabel(const char* codePage);
    void TerminatePreview();
    void RefreshPreview();
    void RefreshAB();
    void SetWaitCursor(bool on);
    void retranslate();
    // The status line's format in the interface language.
    static QString StatusFormat();

    // The folder on disk of this window's location: the listed folder, or
    // the folder that holds the open (outermost) archive.
    QString CurrentDiskFolder() const;
    // The names of those of `results` (paths an operation produced) that lie
    // directly in the folder on show; none in an archive view.
    QStringList ItemsMadeHere(const QStringList& results) const;
    // Shows the status line, and the damaged archive's notice before it, in
    // the room the status bar gives them.
    void FitStatusText();
    // The walker manager of this window.
    CWalkerMan& WalkerMan() { return m_walkerMan; }
    const CWalkerMan& WalkerMan() const { return m_walkerMan; }
    // A navigation or projection of this window runs.
    bool IsBusy() const { return m_busy; }
    // The shown location is the inside of an archive.
    bool IsArcView() const;
    // The preview pane runs (it is open wide enough to show something).
    bool IsPreviewRunning() const { return m_previewIsRunning; }

    // The status line's labels (placed into the status bar by the layout
    // set-up).
    QLabel* StatusTextLabel() const { return m_statusLabel; }
    CClickableLabel* CodePageLabel() const { return m_cpLabel; }

public slots:
    int StartSetNewItem(QString _Item, QStringList _SelNameList, QString _password, bool _SkipProtectionAlert);
    int StartSetNewItem(QString _Item, QStringList _SelNameList, QString _password);
    int StartSetNewItem(QString _Item, QStringList _SelNameList);
    int StartSetNewItem(QString _Item);
    int StartSetNewItem(int _idx);
    void BringWindowToFront();
    void UpdateToolBar();
    void OnFocusChanged(QWidget* oldWgt, QWidget* newWgt);
    void SelectItemByPath(QString itemPath, bool isArc);
    void SelectItemsByPathList(QStringList itemsPathList, bool wasAutoClose);
    void OpenRecentArc(QString recentArc);

protected slots:
    void OnOptionsAccepted();
    void OpenArc();
    void OnEditTextChanged(QString _txt);

    void ExtractSelectedSlot();
    void ExtractAllSlot();
    void ExtractHereSlot();
    void ExtractToNewFolderSlot();
    void ExtractByNameSlot();
    void ExtractByNameToStandartFolderSlot();
    void ExtractSelectedItemsFromArchiveSlot();
    void ExtractSelectedAndShowOpenActionSlot();

    void OnActionRun();
    void CreateSeparateArchivesHandler();
    void CreateArcBtnHandler();
    void CreateArcDragHandler(QStringList files);
    void OnAddToArchive();
    void OnCustomContextMenu(QPoint _pos);
    void OnSellChange();
    void ShowExtractToName();

    void OnCheckUpdatePassive();
    void OnCheckUpdate();

    void RenameCurrentItem();
    virtual void DeleteCurrentItemHlp(bool _perm);
    void DeleteCurrentItem();
    void DeleteCurrentItem_perm();
    void PropertiesOfCurrentItem();
    void CreateFolderInCurrentItem();
    void CopyCurrentItem();
    void CutCurrentItem();
    void PasteChosenItems();
    void RefreshCurrentView();
    void BrowseCurrentItems();
    void EditingItemFinished(QTableWidgetItem* twi);

    void OnSizeRequested(bool forAllSelectedAndFocused);
    void OnSizeRequested();
    void OnSizeComputingStarted(CItemDescrPtr item);
    void OnSizeComputingCompleted(CItemDescrPtr item, qint64 value);
    void OnDirectorySizeComputerDone();
    void OnHeaderClicked(int logicalIndex);

    void OnActionSendFeedback();
    void OnActionHelp();
    void OnActionOptions();
    void OnActionPolicy();
    // The entries that only open the maker's pages (feedback, licence) are
    // shown only while a maker endpoint is configured: without one they
    // could do nothing.
    void UpdateMakerPageActions();
    void OnActionSystemContextMenu();
    void OnActionRunConsole();
    void OnActionExternalEdit();
    void OnActionExternalView();
    void OnActionShowContent();
    void OnActionGoToRoot();

public slots:
    void OnWorkFinished(CProgressDlgManager* manager);

protected slots:
    void OnSideBarLinkClicked();
    void OnSplitterMoved();
    void RequestPreviewByItem(QTableWidgetItem* item);
    void OnPreviewUpdate(const PreviewInfo& info);
    void OnHidePreview();
    void OnShowPreview();
    void OnSwitchPreview();
    void OnPreviewLaunchClicked();
    void OnPreviewExtractMeClicked();
    void OnPreviewExtractClicked();
    void OnPreviewAutoExtractCheckBoxChanged(int state);
    void OnPreviewLinkClicked(QUrl url);
    void OnPreviewSelection();
    void OnPreviewAskPasswordHelpLinkClick();
    void OnPreviewShowSymbolClick(int state);
    void OnPreviewAskPassClick();
    void OnPreviewPdfAskPassClick();
    void OnPreviewPasswordEditChanged(QString text);
    void OnPreviewSmallImageMode();
    void OnSideBarDevicesRefresh();

    void OnWindowPositionStore();
    void OnDirectoryChanged(QString _path);
    void RestoreWindowPosition();
    void StoreWindowPosition();
    void OnTest();
    void OnZipEncodingCustomContextMenuRequested();

    void OnCtrlAndCharPressed(int key);
    void OnTabKeyPressed();
    void OnShortcutToggleShowHidden();

    void acwCallbackDragEnterEvent(QDragEnterEvent* event) override;
    void acwCallbackDragMoveEvent(QDragMoveEvent* event) override;
    void acwCallbackDragLeaveEvent(QDragLeaveEvent* event) override;
    void acwCallbackDropEvent(QDropEvent* event) override;
    void OnContentSelectionDrag();
    void OnClipboardChange();
    void sbgiCallbackDragEnterEvent(QDragEnterEvent* event, CSideBarGroupItem* item) override;
    void sbgiCallbackDragMoveEvent(QDragMoveEvent* event, CSideBarGroupItem* item) override;
    void sbgiCallbackDragLeaveEvent(QDragLeaveEvent* event, CSideBarGroupItem* item) override;
    void sbgiCallbackDropEvent(QDropEvent* event, CSideBarGroupItem* item) override;

    void OnPathSet(int _err);
    void OnProjectionFinished(int _err);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Archive commands the extraction slots lead to; the slots call them
    // only while actionExtractHere is enabled.
    virtual void ExtractSelected(const QString& destination, int mode);
    virtual void ExtractAll(const QString& destination, const QStringList& items, bool nameFolder,
                            bool autoClose);
    virtual void ExtractToNewFolder(const QStringList& items);
    virtual void ExtractByName(const QString& destination, const QStringList& items);
    virtual void ExtractByNameToStandartFolder();
    // Offers to save a file opened out of the archive and changed since.
    virtual void CheckFFA();

private:
    // Builds the form and what the view needs beyond it.
    void StartupSetupUI();
    // What the form leaves to the window: the standard keys, the tool bars'
    // held-down pictures, the previews' colours and the splitters.
    void SetupLayout();
    // Creates the walkers and goes to the start location.
    void StartupNavigate();
    // Sends the start's usage request for `location`.
    void SendStartStatistics(const QString& location);
    // Follows the show-hidden setting in folder listings.
    void OnAfterShowHiddenOption();
    // Shows a result code with a path (and the system's reason, where known)
    // through the error reporter (nothing for 0, positive codes and -9; the
    // password-required code is the password question's business and shows
    // nothing here).
    void ReportError(int code, const QString& path, const QString& reason = QString()) const;
    // `name`, cut to 50 characters and quoted, as the Extract-to entry.
    void ShowExtractToNameText(QString name);
    // Shows, in the status bar, whether the archive on show was found
    // damaged when it was read: its name, the reason and the damaged
    // entries, as the extraction of the whole archive names them.
    void ShowDamageNotice();
    // Goes to `path` with the archive it runs through read again from disk,
    // selecting `select` there. Never dropped: while a navigation of the
    // window or an open of the open manager runs, it waits for its end (the
    // latest request is kept), and it is given up only when the window has
    // left that archive meanwhile.
    void ReloadLocation(QString path, const QString& password, bool skipProtectionAlert,
                        const QStringList& select = QStringList());
    // Shows a finished navigation.
    void SetNewItemCommon(int code);
    // The busy state ends: a waiting re-read or a dropped result selection
    // runs again.
    void EndBusy();
    // A navigation now would be refused or fail: the window is busy, or the
    // open manager is (an archive opened by the preview or a probe).
    bool NavigationBlocked() const;
    // Runs a waiting re-read, else a dropped result selection, once nothing
    // blocks a navigation; posted by EndBusy and by the open manager's end.
    void ScheduleDeferredNavigation();
    void RunDeferredNavigation();
    // Names to select: the last component of each path.
    static QStringList LastComponents(const QStringList& paths);
    // Whether the first listing row is "." or "..".
    bool FirstRowIsDots() const;
    // The listing item at listing index `index`, null outside the listing.
    CItemDescrPtr ListingItem(int index) const;
    // Whether the archive view shows an archive opened out of another one.
    bool IsNestedArc() const;

    // Geometry, placement and side-bar places
    // (declared first, so destroyed last: the temporary folders go once the
    // walkers have let go of them).
    // Sets up the side bar's places and the remembered geometry; part of the
    // view set-up, before RestoreWindowPosition.
    void SetupPlacesAndGeometry();
    // Rebuilds both side-bar groups (set-up and language change).
    void SetupSideBar();
    // Navigates to a side-bar place and focuses the file list.
    void OpenPlace(const QString& place);
    // On show: moves off the windows of other instances and records the
    // position.
    void PlaceAmongInstances();
    CZqInstancesPlacement m_placement;
    CTempFoldersCleanup m_tempFoldersCleanup;
    // Children of the window.
    CMainWindowGeometry* m_geometry = nullptr;
    CSideBarPlaces* m_sideBarPlaces = nullptr;

    int m_followUpAction = OEA_NONE;
    QScopedPointer<Ui_ZqARCClass> ui;
    CAboutDlg* m_aboutDlg = nullptr;
    CSideBarGroup* m_devicesGroup = nullptr;
    CLocationStack* m_locationStack = nullptr;
    CClickableLabel* m_cpLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QShortcut* m_showHiddenShortcut = nullptr;
    QShortcut* m_rootShortcut = nullptr;
    QShortcut* m_permDeleteShortcut = nullptr;
    QWebView* m_previewWebView = nullptr;
    CWalkerMan m_walkerMan;
    // The address bar's view of this window's location.
    QScopedPointer<QIrAbstractBreadCrumbModel> m_breadCrumbModel;
    CItemDescrPtr m_lastPreviewedItem;
    CItemDescrPtr m_projectedItem;
    QTimer m_positionStoreTimer;
    CFileSystemSmartWatcher m_watcher;
    CSystemContextMenu* m_systemContextMenu = nullptr;
    // The status bar's line that says the open archive is damaged; hidden
    // for a sound one and outside archives.
    QLabel* m_damageLabel = nullptr;
    QString m_damageText; // the notice as composed, before it is fitted
    // The one archive the selection holds, whose folder name the Extract-to
    // menu proposes when it opens; empty for any other selection.
    QString m_extractToNameArchive;
    // Set while the window is hidden and shown again for a language change:
    // that show is no new window, so it keeps its place among the others.
    bool m_reshowing = false;
    // The maximized or full-screen state the window had before it was shown
    // again, asked of the window manager anew once the window is back on
    // screen; none when there is nothing to ask.
    Qt::WindowStates m_stateAfterReshow = Qt::WindowNoState;
    QString m_statusText; // the status line as composed, before it is fitted
    qint64 m_folderCount = 0;
    qint64 m_fileCount = 0;
    qint64 m_totalSize = 0;
    qint64 m_selectedCount = 0;
    qint64 m_selectedSize = 0;
    QString m_editedFile;
    QString m_editedFileFolder;
    QDateTime m_editedFileTime;
    bool m_editCheckRunning = false;
    QStringList m_pendingSelection;
    bool m_busy = false;
    // The "Path is not correct" box is open (ValidateCurrentPath).
    bool m_validatingPath = false;
    int m_lastPreviewWidth = -1;
    bool m_previewIsRunning = true;

    QString m_startPath;
    // A result selection dropped while busy, run again when the busy state
    // ends (only the latest is kept).
    bool m_hasDroppedSelection = false;
    QStringList m_droppedSelection;
    bool m_droppedSelectionFlag = false;
    // A re-read of the archive on show that waits for the window or the
    // open manager (ReloadLocation).
    struct PendingReload
    {
        QString path;
        QString password;
        bool skipProtectionAlert = false;
        QStringList select;
        // The location shown when the re-read was asked for.
        QString from;
    };
    // The re-read itself, with nothing blocking it.
    void ReloadNow(PendingReload reload);
    bool m_hasPendingReload = false;
    PendingReload m_pendingReload;
    bool m_deferredPosted = false;
    // Whether this window's extract menu entries are those of an archive
    // view (the shortcut owners switch with it).
    int m_extractKeysView = -1;

    // Preview pane (ZqARCPreview.cpp)
public:
    // The window's preview thread (also a child named "previewManager").
    PreviewManager* PreviewMan() const { return previewManager.get(); }

private:
    // Creates the preview thread and the HTML view and wires what the form
    // cannot: the results, "View as HTML" and the web view's signals.
    void SetupPreviewPane();
    // Stopping the preview: the thread drops its work, the password field
    // and the shown record are cleared.
    void StopPreviewPane();
    // A projection for the preview has extracted `file`: its own preview
    // is requested, with the shown archive as its archive.
    void PreviewExtracted(const QString& file);
    // The card of a file, folder or archive item; with `failure`, the card
    // of an archive item that could not be extracted, saying why.
    void SetPreviewPageOutArc(const PreviewInfo& info, const QString& failure = QString());
    // A preview's projection ended with `code`: the pane shows why while it
    // still stands for `item`; nothing is asked in a dialog. A stopped one
    // (-9) shows the item's card, and the row is previewed when chosen again.
    void ShowPreviewFailure(int code, const CItemDescrPtr& item, const QString& reason);
    // The current preview page keeps at least the height its layout needs.
    void KeepPreviewPageWhole();
    void SetPreviewPageContent(const PreviewInfo& info);
    void SetPreviewPageAskPassArchive(const PreviewInfo& info);
    void SetPreviewPageAskPassPdf(const PreviewInfo& info);
    // Opens the PDF in the picture view; a password it needs gets the PDF
    // password page, a wrong one a message box and the page again, any
    // other failure the card.
    void PreviewPdf(const PreviewInfo& info, const QString& password);
    void ClearPreviewPassword();

    std::unique_ptr<PreviewManager> previewManager;
    // The record the pane shows.
    PreviewInfo currentPreviewInfo;

    // Clipboard
public:
    // The stored copy or cut (null when there is none).
    const CFileOperation* FileOperation() const { return m_fileOperation.data(); }
    // Stores a new operation for `items` (`command`: 0 copy, 1 cut); an
    // empty list keeps the stored one. Ends with UpdateActions.
    void MakeFileOperation(const QStringList& items, int command);
    // Puts the file URLs of `items` (the selection when empty) on the system
    // clipboard; nothing when both are empty.
    void FillFileOperationClipboard(QStringList items);
    // This process owns the system clipboard.
    static bool IsOwnClipboard();
    // The files on the system clipboard become the stored operation, as a
    // copy (a cut elsewhere is removed by whoever cut it); other content
    // leaves none. Ends with UpdateActions.
    void TakeClipboardFiles();
    // One copy (0) or move (1) worker of `items` into `target`; unless
    // `keepWindow`, its progress window closes by itself.
    void CopyOrMoveFiles(const QStringList& items, const QString& target, int command, bool keepWindow);

private:
    // Runs the workers in order under one progress manager whose end reaches
    // OnWorkFinished; nothing for an empty list. `closeSetting` names the
    // stored "close when done" box its window shows (0 none, 1 extraction,
    // 2 archiving).
    void LaunchWorkers(const WorkersList& workers, bool forceHide, bool autoClose, int closeSetting = 0);
    QScopedPointer<CFileOperation> m_fileOperation;
    // The operations this window started that may still show a window.
    QList<QPointer<CProgressDlgManager>> m_startedWork;
    // Operations started here that wait for their archive's engine.
    int m_engineWaits = 0;
    // The running projection waits for its archive's engine.
    bool m_projectionWaits = false;
    // Another operation drives the engine of `reader`: the status line says
    // so (BusyArchiveText) and true is returned. A preview of it is stopped
    // first, as it is for every command.
    bool RefusedAsBusy(const QSharedPointer<IUnarc>& reader);
    // Work on the archive that a running or waiting change of it reads from
    // would run on the archive the change replaces: it is refused, the
    // status line saying so (BusyArchiveText), and true is returned.
    bool RefusedBehindChange(const IUnarc* reader);
    // A preview's extraction that runs gives way to the user's navigation or
    // next row: it is stopped, and its end handled before this returns.
    void StopRunningPreview();

    // Drag and drop
public:
    // Local paths of a drop's URLs: empty ones skipped, control characters
    // replaced, one trailing slash removed (roots kept).
    static QStringList DroppedPaths(const QMimeData* data);
    // An external drop on a folder view: moves in without a menu when every
    // path lies in one of this user's own Zq- folders, else the drop menu.
    void HlpSmartDnD(const QStringList& paths);
    // Carries out a drop-menu choice (a SmartModeAction) into this window's
    // disk folder; failures reach the user.
    void ExecuteDropMenuResult(int choice, const QStringList& paths);

private:
    void HlpInnerDrop(QDropEvent* event, const QStringList& paths);
    void HlpInarcDrop(const QStringList& paths);
    // Sets the action an external drag over an archive view is taken with:
    // a copy into the archive; false (the event untouched) when the drag
    // offers no copy.
    static bool TakeAsCopyIntoArchive(QDropEvent* event, const QStringList& paths);

    // Context menus
public:
    // The selection's target type, single flag, name and row count.
    ContextMenuTarget ClassifySelection() const;
    // Appends the file list's entries for a target type to `menu`.
    void FillContextMenuForTargetType(QMenu* menu, int type, bool single, const QString& name, int count);
    // Re-lists the open archive under the code page a code-page menu action
    // names; an action naming no codec (or none) changes nothing.
    void ApplyChosenCodePage(const QAction* chosen);

protected:
    // Shows a menu of this window modally at `globalPos` and returns the
    // chosen action (null when dismissed). Tests replace it.
    virtual QAction* RunMenu(QMenu& menu, const QPoint& globalPos);

private:
    // Type 4's extract entries for the archive `name`.
    void AddArchiveExtractEntries(QMenu* menu, const QString& name);

    // Archive creation (ZqARCArchiveCommands.cpp)
public:
    // One archive at `path` written by `writer` from `sources` (the selected
    // rows when null), under a progress window of its own. In an archive view
    // it adds to the open archive instead.
    void CreateArc(const QString& path, const QSharedPointer<IArc>& writer, const QStringList* sources);
    // The drop menu's archive entries (a SmartModeAction): a quick ZIP or Zq
    // archive of `paths` in this window's folder, or the new-archive dialog.
    void CreateArchivesFromDrop(int choice, const QStringList& paths);

protected:
    // Runs the new-archive dialog modally; its result. Tests replace it.
    virtual int RunNewArchiveDialog(CArcDlg& dialog);
    // The files to add to the open archive ("Choose files", starting in this
    // window's folder); empty when cancelled. Tests answer it.
    virtual QStringList ChooseFilesToAdd();
    // Runs the archive test dialog modally. Tests replace it.
    virtual void RunTestDialog(CTestDlg& dialog);

private:
    // The new-archive dialog proposing `name` in this window's folder; false
    // when the user did not start. `path` is then absolute.
    bool AskNewArchive(QString name, QString& path, QSharedPointer<IArc>& writer);

private:
    // Repack questions, edited files saved back, pastes and drops into the
    // open archive (ZqARCRepack.cpp)
public:
    // The writer for a change of `reader`'s archive after the window's
    // questions (convert a read-only format, the encryption choice, the
    // password); null when the user cancelled. `outputPath` receives the
    // archive to write: the archive itself, or a converted one beside it.
    QSharedPointer<IArc> AskAndGetRepackArc(const QSharedPointer<IUnarc>& reader, QString& outputPath);
    // `reader`'s password, checked; empty when the user cancelled.
    QString AskAndVerifyUnarcPass(const QSharedPointer<IUnarc>& reader);
    // The file opened out of the archive that may be saved back.
    const CEditedFileRecord& EditedFile() const { return m_editedRecord; }

protected:
    // The window's dialogs behind the repack questions. Tests replace it.
    virtual RepackQuestions RepackDialogs();

private:
    // Records the file a projection has just extracted for opening.
    void ArmEditedFile();
    // The save question for the changed file and, on Yes, its repack.
    // 1 when a repack was started, 0 when nothing is to be done, -1 when
    // the question was dismissed (Escape or the window's close button).
    int AskAndSaveEditedFile();
    // At close: false keeps the window open (the file is being saved, or
    // the question was dismissed).
    bool AskEditedFileAtClose();
    void OnEditedFileRepackFinished(CProgressDlgManager* manager);
    // A paste while the archive view is shown: into the current in-archive
    // folder.
    void PasteIntoArchiveView(const CFileOperation& operation);
    // Files from disk added to the current in-archive folder; with
    // `selectAdded` the window shows them selected once they are in.
    void AddFilesToOpenArchive(const QStringList& files, bool selectAdded);
    // The open archive's reader (null in a folder view) and the in-archive
    // folder shown.
    QSharedPointer<IUnarc> OpenReader() const;
    CEditedFileRecord m_editedRecord;
    bool m_closeAfterEditedRepack = false;

    // Keyboard poller: runs from the end of construction to destruction.
    CBackgroundThread m_keyboardPoller{this};

    // Extraction commands (ZqARCExtract.cpp)
public:
    // The selected rows (without "." and "..") as file URLs: in an archive
    // view `folder` + "/" + name, in a folder view the item's path. In an
    // archive view the items are first extracted into `folder`, the progress
    // window run modally (hidden unless showProgress); a cancelled or failed
    // extraction gives an empty list (a failure is reported). A call made
    // while another one extracts returns the URLs and extracts nothing.
    QList<QUrl> ExtractSelectedByDrag(const QString& folder, bool showProgress);

protected:
    // Whole archives, by `mode`: 0 asks in the open-action dialog, 1 asks
    // for an existing folder, 2 follows "PreferredExtractOpenAction" (4:
    // the dialog). Every question cancelled ends silently.
    virtual void ExtractArchivesOpenAction(const QStringList& paths, int mode);
    // Items (listing indices) of the open archive by `mode`, as above;
    // `archivePath` names the archive for the folder-name choices.
    virtual void ExtractArchiveItemsOpenAction(const QList<int>& indices, const QString& archivePath, int mode);
    // Whole archives into this window's disk folder.
    void ExtractHere(const QStringList& paths);
    // The folder dialog "Choose extraction directory", starting in this
    // window's disk folder; empty when cancelled. Tests answer it.
    virtual QString ChooseExtractionFolder();
    // Runs extraction workers in order under one progress manager whose end
    // reaches OnWorkFinished; nothing for an empty list. Tests record them.
    virtual void LaunchExtraction(const WorkersList& workers, bool autoClose);

private:
    // This window's disk folder + "/" + the open archive's file name; empty
    // outside an archive view.
    QString ShownArchiveNamePath() const;
    // The full paths of the selected rows in list order, without "." and
    // "..": the first volume of a set listed comes first.
    QStringList SelectedPathsInRowOrder() const;
    // Set while ExtractSelectedByDrag extracts.
    bool m_dragExtracting = false;

    // Item commands and folder sizes (ZqARCItemCommands.cpp, ZqARCFolderSizes.cpp)
public:
    // Appends the full path (in-archive path in an archive view) of every
    // selected row in list order, leaving out "." and ".."; with `cell`,
    // only that cell's row.
    void FillFilesSelectionList(QStringList& list, const QTableWidgetItem* cell = nullptr) const;
    // The editor (viewer) setting started on `file`; an empty file in an
    // archive view extracts the first selected item and comes back with it.
    // A missing setting asks whether to set it up; a program that does not
    // start is reported in a message box naming it.
    void OpenInExternalEditor(const QString& file);
    void OpenInExternalViewer(const QString& file);
    // Starts the command line's first word with the others as arguments in
    // this window's disk folder, without a shell; false when nothing started.
    bool ExecuteCommandLine(const QString& command);
    // Opens a file or folder with the desktop's default application; when
    // the desktop's opener fails (also later, by its exit status), a message
    // box names the file and gives the opener's message.
    void OpenWithDesktop(const QString& path);
    // Shows `folder` in the desktop's file browser; a failure of the
    // desktop's opener is reported with the folder.
    void BrowseInFileBrowser(const QStringList& files, const QString& folder);

private:
    // The archive a copy or cut came from, opened for a paste; null, after
    // telling the user why, when it no longer opens.
    QSharedPointer<IUnarc> OpenPasteSource(const CFileOperation& operation);
    // The message box of a failure that has no result code of its own (a
    // program or hand-over that did not start, a paste source that is
    // gone): `what` names the failure, `detail` the program or file (and
    // the reason); titled "Error" unless `title` says otherwise.
    void ReportFailure(const QString& what, const QString& detail, const QString& title = QString());
    void OpenInExternalProgram(const QString& file, bool editor);
    // The listing index of the file list's current cell when its row is
    // selected and lies in the listing; -1 otherwise.
    int CurrentSelectedListingIndex() const;
    // The writer and target for deleting inside an archive that cannot be
    // changed in place (the convert question); null when cancelled.
    QSharedPointer<IArc> AskConvertArchive(const QSharedPointer<IUnarc>& reader, QString& target);
    // The tree node whose size a listing index stands for; null for none.
    CTreeItemPtr SizeNode(int index) const;
    // A child of the window, as are its computers.
    CFolderSizeRequests m_folderSizes{this};

    // Web actions: the welcome dialog of the first start (modal; records the
    // version whose welcome was shown).
    void RunWelcomeDialog();
};
