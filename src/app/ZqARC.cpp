/*
 * Brings up a main window, wires it to the rest of the program and takes it down again. The
 * constructor makes the helper objects, has StartupSetupUI build the widgets and ConnectAll join
 * signals to slots, and only then lets StartupNavigate open the first location through the walkers
 * in m_walkerMan. Path changes come back to the window as queued signals. Work started from the
 * window is tracked in m_startedWork and m_engineWaits, and the status line tells of waits and
 * refusals. The destructor ends the poller thread and detaches the window from objects that may
 * outlive it.
 */
#include "app/ZqARC.h"
#include "app/FileOperation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include "browsing/ArchiveContentWidget.h"
#include "browsing/ArcWalker.h"
#include "browsing/BreadCrumbDirArchModel.h"
#include "browsing/FSWalker.h"
#include "browsing/LocationStack.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/RecentArcMenu.h"
#include "browsing/SideBar.h"
#include "browsing/WalkerResult.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ClickableLabel.h"
#include "dialogs/PlainTextLabels.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "operations/DirectorySizeComputer.h"
#include "operations/ProgressDlgManager.h"
#include "preview/ScrollImage.h"
#include "ui_ZqARC.h"
#include "web/HttpSenderManager.h"
#include "web/MakerEndpoint.h"

namespace
{
// A connection that cannot be made is a programming error the window
// cannot live with.
void Require(const QMetaObject::Connection& connection)
{
    // A Connection converts to false when connect() could not join the pair, for instance for a
    // null sender; Qt itself would only log a warning and go on.
    if (!connection)
        Throwex(Rc::kFailed);
}

// How long a command refused as busy says so in the status line.
constexpr int kBusyMessageMs = 8000;
} // namespace

// The numbers, not the positions, bind the arguments, so a translation may reorder them. The text
// with its runs of spaces and the second argument are the key Qt looks the translation up by: a
// change to either needs the translation files changed too.
QString ZqARC::StatusFormat()
{
    return tr("Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files",
              "IDS_STATUS_BAR_STR");
}

// The order of the steps matters: StartupSetupUI places the labels and the model made here,
// ConnectAll needs both the form's widgets and the shortcuts, and StartupNavigate sets off signals
// that ConnectAll must already have joined. Objects given this window as parent are deleted by Qt
// with it.
ZqARC::ZqARC(const QString& path, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), ui(new Ui_ZqARCClass), m_startPath(path)
{
    m_followUpAction = OEA_NONE;
    m_aboutDlg = new CAboutDlg(this);
    m_locationStack = new CLocationStack(this);
    m_cpLabel = new CClickableLabel(this);
    m_cpLabel->setObjectName(QStringLiteral("codePageLabel"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusTextLabel"));
    m_damageLabel = new QLabel(this);
    m_damageLabel->setObjectName(QStringLiteral("damageNoticeLabel"));
    m_showHiddenShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Period), this);
    // With this context the key acts whenever the window is the active one, whichever of its child
    // widgets has the focus.
    m_showHiddenShortcut->setContext(Qt::WindowShortcut);
    m_rootShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backslash), this);
    m_rootShortcut->setContext(Qt::WindowShortcut);
    m_permDeleteShortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete), this);
    m_permDeleteShortcut->setContext(Qt::WindowShortcut);
    // Made before StartupSetupUI, which hands it to the address bar; StartupNavigate pushes the
    // walkers into m_walkerMan only later.
    m_breadCrumbModel.reset(new CBreadCrumbDirArchModel(m_walkerMan));

    // Qt has to know the type before it can store a value of it as the argument of a queued
    // signal.
    qRegisterMetaType<CItemDescrPtr>("CItemDescrPtr");

    StartupSetupUI();

    // The window filters its own events too. StartupSetupUI has put the same filter on the status
    // label and the status bar, so eventFilter must tell by the object whose event it got.
    installEventFilter(this);
    ui->ContextTable->setDragCallback(this);

    ConnectAll();
    // Files copied before this window opened (in another program or in
    // another window of this one) can be pasted here at once.
    TakeClipboardFiles();

    // "password_help" is no address but a token that linkActivated passes to the slot. QLabel
    // emits that signal only while its openExternalLinks is off.
    ui->previewLabelHelpPasswordLinkAskPass->setText(
        QStringLiteral("<a href=\"password_help\">%1</a>").arg(tr("Where can I get the password?", "IDS_PD_WHERE_I_CAN_GET")));
    Require(connect(ui->previewLabelHelpPasswordLinkAskPass, &QLabel::linkActivated, this,
                    &ZqARC::OnPreviewAskPasswordHelpLinkClick));

    StartupNavigate();

    // The window is the timer's context object, so the check is dropped if the window is destroyed
    // within the 500 ms. It runs from the event loop, after the constructor has returned.
    QTimer::singleShot(500, this, &ZqARC::OnCheckUpdatePassive);
    Require(connect(&m_keyboardPoller, &CBackgroundThread::PressCtrlSig, ui->sideBar, &CSideBar::showToolTips));
    Require(connect(&m_keyboardPoller, &CBackgroundThread::ReleaseCtrlSig, ui->sideBar, &CSideBar::hideToolTips));
    // Started after the two connections above, so that no key signal is emitted before the side
    // bar listens. The destructor has to stop the thread again.
    m_keyboardPoller.start(QThread::InheritPriority);
    RefreshPreview();
}

ZqARC::~ZqARC()
{
    // The widget's own destruction moves the focus; by then this is no
    // longer a ZqARC and must not hear of it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->disconnect(this);
    // stop() asks and wait() blocks until the thread has really ended. Both are needed: the poller
    // is a member, destroyed right after this body, and Qt aborts the program when a QThread is
    // destroyed while it runs.
    m_keyboardPoller.stop();
    m_keyboardPoller.wait();
    // Work still running outlives this window; its manager, which would
    // have told this window of the end, then goes by itself.
    for (const QPointer<CProgressDlgManager>& manager : qAsConst(m_startedWork))
        if (manager)
            manager->StarterGone();
    // This process's temporary folders go with its last window
    // (m_tempFoldersCleanup, destroyed after the walkers).
    CZqArcSettings::instance().SetRecentListener(nullptr);
    // The address bar outlives the members: it lets go of their model now.
    ui->AdressBar->setModel(nullptr);
    m_positionStoreTimer.stop();
    // ConnectAll joined the signals of this object to slots of the window; the reset is done here,
    // while the window and its widgets are still whole.
    m_folderSizes.Reset();
}

// Builds the widgets and the status line and restores the geometry. setupUi comes first, since
// everything after it reaches through ui. Nothing here navigates: the walkers are not pushed yet.
void ZqARC::StartupSetupUI()
{
    ui->setupUi(this);
    // Names of entries and files fill the preview pane and the status bar.
    ui->previewLabelHelpPasswordLinkAskPass->setTextFormat(Qt::RichText);
    ShowLabelsAsPlainText(this);
    SetupPreviewPane();
    SetupLayout();
    // The menu stays in the window, where its shortcuts (Alt+F4) act.
    ui->menuBar->setNativeMenuBar(false);
    // The form's 26 pixels are the least height: scripts with taller lines
    // (Thai) need more, and a bar held at 26 hid every menu behind its
    // extension arrow.
    ui->menuBar->setMaximumHeight(QWIDGETSIZE_MAX);
    // Stretch 1 gives this label the spare width. Qt hides widgets added this way while a
    // showMessage text is up, as in RefusedAsBusy, whereas the code page label, added as a
    // permanent widget, stays visible.
    statusBar()->addWidget(m_statusLabel, 1);
    m_statusLabel->installEventFilter(this);
    statusBar()->installEventFilter(this);
    // The line takes the room it is given; it never widens the window.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A damaged archive's notice shares the line with the status text: it
    // takes the room its text needs, its text cut short where both are
    // fitted (FitStatusText), and it never widens the window.
    statusBar()->insertWidget(0, m_damageLabel, 0);
    m_damageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A minimum of 0 counts as unset, and the layout would then hold the label at the width of its
    // text. 1 is the smallest value that lets it shrink.
    m_damageLabel->setMinimumWidth(1);
    m_damageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_damageLabel->hide();
    statusBar()->addPermanentWidget(m_cpLabel);
    m_cpLabel->hide();
    m_cpLabel->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->AdressBar->setModel(m_breadCrumbModel.data());
    UpdateToolBar();
    SetupPlacesAndGeometry();
    RestoreWindowPosition();
    // Handles the events the set-up has posted, before the focus is given. ConnectAll has not run
    // yet, so nothing handled here can reach a slot through its connections.
    QCoreApplication::processEvents();
    ui->ContextTable->setFocus(Qt::OtherFocusReason);
}

// Opens the start location in two steps: first the folder part, with the location's name as the
// selection, then the location itself. The widgets are hidden behind the loading label only during
// the first step.
void ZqARC::StartupNavigate()
{
    // SetLastLocation stores a path only while the current walker is the first of the list, so the
    // order in which walkers are added here decides which locations are remembered.
    m_walkerMan.push_defptr(QSharedPointer<CBaseWalker>(new CFSWalker));
    m_walkerMan.push_back(QSharedPointer<CBaseWalker>(new CArcWalker));

    setVisible(true);
    setFocus(Qt::OtherFocusReason);
    // Armed before any navigation; SendStartStatistics reads and clears it at the end, and sends
    // nothing if it has been cleared in between.
    setNeedToSendOpenZqStat(true);

    ui->previewSplitter->hide();
    ui->ContextTable->hide();
    ui->AdressBar->hide();
    ui->lblLoading->show();

    // A path given to the constructor wins. Without one GetLastLocation answers with the stored
    // location or the home folder, and "." is used only if that is empty too.
    QString location = m_startPath.isEmpty() ? GetLastLocation() : m_startPath;
    if (location.isEmpty())
        location = QStringLiteral(".");
    // The folder and the name are both cut from this string, so a relative path such as "." is
    // resolved first.
    location = GetFullPath(location);
    QString folder = GetFSPart(location, true);
    if (folder.isEmpty())
        folder = QDir::currentPath();
    const QString name = GetName(location);
    QStringList selection;
    // With an empty name the selection stays an empty list, instead of asking for an entry that
    // has no name.
    if (!name.isEmpty())
        selection << name;

    // The result is not looked at: only the second call, for the location itself, decides whether
    // an error is shown.
    StartSetNewItem(folder, selection, QString(), false);

    ui->lblLoading->hide();
    ui->previewSplitter->show();
    ui->ContextTable->show();
    ui->AdressBar->show();
    retranslate();
    OnSellChange();

    // Both conditions are needed for the message. kNotMine alone could be a location that does not
    // claim to be an archive, and with any other result no damage is reported here, whatever the
    // name.
    const int result = StartSetNewItem(location, QStringList(), QString(), false);
    if (result == Walk::kNotMine && IsArchiveName(location))
        CErrorHandler::GetInstance().ShowError(Rc::kDamaged, location, false);

    // The listener is set only after the first navigation, so the menu is refreshed once by hand
    // to take in what was recorded before. The destructor takes the listener away again.
    CZqArcSettings::instance().SetRecentListener(ui->menuRecentArchives);
    ui->menuRecentArchives->RefreshRecentArcs();

    SendStartStatistics(location);
}

// Sends one request for the start of the window, with the kind of location as the last part of its
// path: the suffix StatisticsSuffix gives for a file, or "null" for a folder, a missing path or an
// empty suffix.
void ZqARC::SendStartStatistics(const QString& location)
{
    const QFileInfo info(location);
    QString suffix;
    if (info.isFile())
        suffix = StatisticsSuffix(location);
    if (!needToSendOpenZqStat())
        return;
    // Cleared before the address is made, so an empty address uses up the attempt as well and a
    // later call sends nothing.
    setNeedToSendOpenZqStat(false);
    const QString url = MakerEndpointUrl(QStringLiteral("/builtin/stats/show/main/ok/") +
                                         (suffix.isEmpty() ? QStringLiteral("null") : suffix));
    if (!url.isEmpty())
        CHttpSenderManager::instance()->sendRequest(url);
}

// To be called once per window: Qt accepts the same connection twice, and each click would then
// run its slot twice. A connection that fails is handled by Require, so the result is true on the
// only return.
bool ZqARC::ConnectAll()
{
    // Queued, so OnPathSet and OnProjectionFinished run from the event loop, after the call that
    // changed the path has returned, and not in the middle of the walkers' work.
    Require(connect(&m_walkerMan, &CWalkerMan::SigPathSet, this, &ZqARC::OnPathSet, Qt::QueuedConnection));
    Require(connect(&m_walkerMan, &CWalkerMan::SigProjectionFinished, this, &ZqARC::OnProjectionFinished,
                    Qt::QueuedConnection));

    // Takes only slots without parameters; the checked state that triggered carries is dropped.
    // Slots with overloads are connected by hand below, with a cast that names the one meant.
    const auto onTrigger = [this](QAction* action, void (ZqARC::*slot)()) {
        Require(connect(action, &QAction::triggered, this, slot));
    };
    // One command can have several separate QAction objects. Joining one of them does not join the
    // others, so a new variant of a command needs its own line.
    onTrigger(ui->actionOpen, &ZqARC::OpenArc);
    onTrigger(ui->actionOpenMenu, &ZqARC::OpenArc);
    onTrigger(ui->actionOpenSmall, &ZqARC::OpenArc);
    onTrigger(ui->actionExtract, &ZqARC::ExtractSelectedSlot);
    onTrigger(ui->actionExtractSmall, &ZqARC::ExtractSelectedSlot);
    onTrigger(ui->actionExtractToCustomFolder, &ZqARC::ExtractAllSlot);
    onTrigger(ui->actionExtractHere, &ZqARC::ExtractHereSlot);
    onTrigger(ui->actionExtractToNewFolder, &ZqARC::ExtractToNewFolderSlot);
    onTrigger(ui->actionExtractToName, &ZqARC::ExtractByNameSlot);
    // Runs each time the submenu is about to open, so what it shows can be brought up to date just
    // before it appears.
    Require(connect(ui->menuExtractTo, &QMenu::aboutToShow, this, &ZqARC::ShowExtractToName));
    onTrigger(ui->actionExtractToNameInStdf, &ZqARC::ExtractByNameToStandartFolderSlot);
    onTrigger(ui->actionExtarctSelectedItemsFromArchive, &ZqARC::ExtractSelectedItemsFromArchiveSlot);
    onTrigger(ui->actionExtractMenu, &ZqARC::ExtractSelectedAndShowOpenActionSlot);
    onTrigger(ui->actionAdd, &ZqARC::CreateArcBtnHandler);
    onTrigger(ui->actionAddMenu, &ZqARC::CreateArcBtnHandler);
    onTrigger(ui->actionAddSmall, &ZqARC::CreateArcBtnHandler);
    onTrigger(ui->actionAddToSeparateArchives, &ZqARC::CreateSeparateArchivesHandler);
    onTrigger(ui->actionRun, &ZqARC::OnActionRun);
    onTrigger(ui->actionRename, &ZqARC::RenameCurrentItem);

    CArchiveContentWidget* list = ui->ContextTable;
    Require(connect(list, &CArchiveContentWidget::itemEdited, this, &ZqARC::EditingItemFinished));

    onTrigger(ui->actionDelete, &ZqARC::DeleteCurrentItem);
    onTrigger(ui->actionProperties, &ZqARC::PropertiesOfCurrentItem);
    onTrigger(ui->actionCopy, &ZqARC::CopyCurrentItem);
    onTrigger(ui->actionCut, &ZqARC::CutCurrentItem);
    onTrigger(ui->actionPaste, &ZqARC::PasteChosenItems);
    onTrigger(ui->actionRefresh, &ZqARC::RefreshCurrentView);
    onTrigger(ui->actionShowInFileBrowser, &ZqARC::BrowseCurrentItems);
    onTrigger(ui->actionCreateFolder, &ZqARC::CreateFolderInCurrentItem);
    onTrigger(ui->actionTest, &ZqARC::OnTest);
    // The cast chooses the overload without a parameter. The bool overload would also fit
    // triggered, and would get the action's checked state as its argument; that one serves the
    // list's sizeRequested below.
    Require(connect(ui->actionCalculateFolderSize, &QAction::triggered, this,
                    static_cast<void (ZqARC::*)()>(&ZqARC::OnSizeRequested)));
    Require(connect(ui->actionAbout_Zq_Manager, &QAction::triggered, m_aboutDlg, &QDialog::exec));
    onTrigger(ui->actionEULA_Privacy_Policy, &ZqARC::OnActionPolicy);
    onTrigger(ui->actionOptions, &ZqARC::OnActionOptions);
    onTrigger(ui->actionCheck_for_update, &ZqARC::OnCheckUpdate);
    onTrigger(ui->actionSendFeedback, &ZqARC::OnActionSendFeedback);
    onTrigger(ui->actionSendFeedbackMenu, &ZqARC::OnActionSendFeedback);
    onTrigger(ui->actionSendFeedbackSmall, &ZqARC::OnActionSendFeedback);
    UpdateMakerPageActions();
    onTrigger(ui->actionRunConsole, &ZqARC::OnActionRunConsole);
    onTrigger(ui->actionOpenInExternalEditor, &ZqARC::OnActionExternalEdit);
    onTrigger(ui->actionOpenInExternalViewer, &ZqARC::OnActionExternalView);
    onTrigger(ui->actionHelp, &ZqARC::OnActionHelp);
    onTrigger(ui->actionHelpMenu, &ZqARC::OnActionHelp);
    onTrigger(ui->actionHelpSmall, &ZqARC::OnActionHelp);
    onTrigger(ui->actionShowContent, &ZqARC::OnActionShowContent);

    Require(connect(list, &QWidget::customContextMenuRequested, this, &ZqARC::OnCustomContextMenu));
    Require(connect(list, &QTableWidget::itemSelectionChanged, this, &ZqARC::OnSellChange));
    Require(connect(list, &CArchiveContentWidget::sizeRequested, this,
                    static_cast<void (ZqARC::*)(bool)>(&ZqARC::OnSizeRequested)));
    // Goes through the button instead of the location stack: click() does nothing on a disabled
    // button, so the key obeys the same state as the mouse.
    Require(connect(list, &CArchiveContentWidget::backPressed, ui->BackButton, &QAbstractButton::click));
    Require(connect(list, &CArchiveContentWidget::frontPressed, m_locationStack,
                    &CLocationStack::moveToNextLocation));
    Require(connect(list, &CArchiveContentWidget::itemDescrSelected, this,
                    static_cast<int (ZqARC::*)(int)>(&ZqARC::StartSetNewItem)));
    Require(connect(list, &CArchiveContentWidget::ctrlAndCharPressed, this, &ZqARC::OnCtrlAndCharPressed));
    Require(connect(&m_folderSizes, &CFolderSizeRequests::started, this, &ZqARC::OnSizeComputingStarted));
    Require(connect(&m_folderSizes, &CFolderSizeRequests::completed, this, &ZqARC::OnSizeComputingCompleted));
    Require(connect(list, &CArchiveContentWidget::tabKeyPressed, this, &ZqARC::OnTabKeyPressed));
    Require(connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, &ZqARC::OnHeaderClicked));
    // The way back runs in two hops: the button moves the stack, and the stack's movedToLocation
    // then starts the navigation by path. A step forward ends in the same signal.
    Require(connect(ui->BackButton, &QAbstractButton::clicked, m_locationStack, &CLocationStack::moveToPrevLocation));
    Require(connect(m_locationStack, &CLocationStack::movedToLocation, this,
                    static_cast<int (ZqARC::*)(QString)>(&ZqARC::StartSetNewItem)));
    // Queued, so the address bar has finished its own handling before the navigation changes the
    // path it shows.
    Require(connect(ui->AdressBar, &QIrBreadCrumbBar::locationChanged, this, &ZqARC::OnEditTextChanged,
                    Qt::QueuedConnection));
    Require(connect(ui->splitter, &QSplitter::splitterMoved, this, &ZqARC::OnSplitterMoved));
    Require(connect(ui->previewSplitter, &QSplitter::splitterMoved, this, &ZqARC::OnSplitterMoved));
    // The preview manager's updatePreview reaches OnPreviewUpdate, and the
    // preview buttons their slots, once the preview pane exists.
    Require(connect(list, &CArchiveContentWidget::currentItemChanged, this, &ZqARC::RequestPreviewByItem));
    Require(connect(ui->hidePreviewLabel, &CClickableLabel::clicked, this, &ZqARC::OnHidePreview));
    onTrigger(ui->actionSwitchPreview, &ZqARC::OnSwitchPreview);
    Require(connect(ui->btnPreviewLaunch, &QAbstractButton::clicked, this, &ZqARC::OnPreviewLaunchClicked));
    Require(connect(ui->btnPreviewExtract, &QAbstractButton::clicked, this, &ZqARC::OnPreviewExtractClicked));
    Require(connect(ui->btnExtractPreviewText, &QAbstractButton::clicked, this, &ZqARC::OnPreviewExtractMeClicked));
    Require(connect(ui->btnExtractPreviewImage, &QAbstractButton::clicked, this, &ZqARC::OnPreviewExtractMeClicked));
    Require(connect(ui->btnExtractPreviewHtml, &QAbstractButton::clicked, this, &ZqARC::OnPreviewExtractMeClicked));
    Require(connect(ui->checkBoxPreviewAuto, &QCheckBox::stateChanged, this,
                    &ZqARC::OnPreviewAutoExtractCheckBoxChanged));
    Require(connect(ui->checkBoxPreviewSymbolsShowPass, &QCheckBox::stateChanged, this,
                    &ZqARC::OnPreviewShowSymbolClick));
    Require(connect(ui->previewEditAskPass, &QLineEdit::textChanged, this, &ZqARC::OnPreviewPasswordEditChanged));
    // sliderMoved reports a drag even where the slider does not track its value; valueChanged
    // covers keys, the wheel and setValue. A tracked drag sends both, so setPage can get the same
    // page twice.
    Require(connect(ui->previewImagePageScroll, &QAbstractSlider::sliderMoved, ui->scrollPreviewImage,
                    &CScrollImage::setPage));
    Require(connect(ui->previewImagePageScroll, &QAbstractSlider::valueChanged, ui->scrollPreviewImage,
                    &CScrollImage::setPage));
    Require(connect(ui->scrollPreviewImage, &CScrollImage::bigImageModeSig, ui->previewImagePageScroll,
                    &QWidget::hide));
    Require(connect(ui->scrollPreviewImage, &CScrollImage::smallImageModeSig, this, &ZqARC::OnPreviewSmallImageMode));
    // Closes a circle that ends by itself: for page 3, setValue(3) emits valueChanged(3), which
    // calls setPage(3); if that reports page 3 again, setValue(3) finds the value unchanged and
    // emits nothing.
    Require(connect(ui->scrollPreviewImage, &CScrollImage::pageChanged, ui->previewImagePageScroll,
                    &QAbstractSlider::setValue));
    Require(connect(&m_watcher, &CFileSystemSmartWatcher::directoryChanged, this, &ZqARC::OnDirectoryChanged));
    // The signal comes only because StartupSetupUI gave the label the custom context menu policy.
    // A plain click leads to the same slot, so both buttons open the same choice.
    Require(connect(m_cpLabel, &QWidget::customContextMenuRequested, this,
                    &ZqARC::OnZipEncodingCustomContextMenuRequested));
    Require(connect(m_cpLabel, &CClickableLabel::clicked, this, &ZqARC::OnZipEncodingCustomContextMenuRequested));
    Require(connect(m_showHiddenShortcut, &QShortcut::activated, this, &ZqARC::OnShortcutToggleShowHidden));
    Require(connect(m_rootShortcut, &QShortcut::activated, this, &ZqARC::OnActionGoToRoot));
    Require(connect(m_permDeleteShortcut, &QShortcut::activated, this, &ZqARC::DeleteCurrentItem_perm));
    Require(connect(ui->menuRecentArchives, &CRecentArcMenu::recentClicked, this, &ZqARC::OpenRecentArc));
    Require(connect(list, &CArchiveContentWidget::contentSelectionDrag, this, &ZqARC::OnContentSelectionDrag));
    Require(connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ZqARC::OnClipboardChange));
    // A re-read or a result selection that an archive opened elsewhere held
    // up runs once that open is over.
    Require(connect(&CUnarcMan::instance(), &CUnarcMan::OpenEnded, this, &ZqARC::ScheduleDeferredNavigation));
    return true;
}

// Call it for each manager before its launch. The manager joins the list that the destructor walks
// to tell running work that its starter is gone.
void ZqARC::ConnectWorkerFinishedSignal(CProgressDlgManager* manager)
{
    // The entries are QPointers, which turn null when their manager is deleted; clearing them out
    // here keeps the list from growing with each operation.
    m_startedWork.removeAll(nullptr);
    m_startedWork << manager;
    Require(connect(manager, &CProgressDlgManager::WorkFinishedSig, this, &ZqARC::OnWorkFinished,
                    Qt::QueuedConnection));
    WatchEngineWait(manager);
}

QString ZqARC::EngineWaitText()
{
    return tr("Waiting for another operation on this archive to end");
}

QString ZqARC::BusyArchiveText()
{
    return tr("Another operation is using this archive");
}

// True means the caller must give the command up; the user has been told in the status line.
bool ZqARC::RefusedAsBusy(const QSharedPointer<IUnarc>& reader)
{
    // Comes before the test, so that work which yields to a command is stopped first and only what
    // still holds the engine counts as busy.
    CProgressDlgManager::StopWorkGivingWay(reader.data());
    if (!CProgressDlgManager::EngineInUse(reader.data()))
        return false;
    statusBar()->showMessage(BusyArchiveText(), kBusyMessageMs);
    return true;
}

// The milder test beside RefusedAsBusy: it refuses only while the archive is being changed, and it
// stops no other work.
bool ZqARC::RefusedBehindChange(const IUnarc* reader)
{
    if (!CProgressDlgManager::EngineBeingChanged(reader))
        return false;
    statusBar()->showMessage(BusyArchiveText(), kBusyMessageMs);
    return true;
}

void ZqARC::WatchEngineWait(CProgressDlgManager* manager)
{
    // Connected before the launch, which tells at once when it waits.
    Require(connect(manager, &CProgressDlgManager::WaitingForEngineSig, this, [this] {
        // Shown without a time limit, unlike the busy message with its 8000 ms, because the length
        // of the wait is not known; the last WaitEndedSig clears it.
        ++m_engineWaits;
        statusBar()->showMessage(EngineWaitText());
    }));
    Require(connect(manager, &CProgressDlgManager::WaitEndedSig, this, [this] {
        // Counts over all managers of the window. With two waiting the count is 2; the first end
        // leaves 1 and the text stays, the second gives 0 and clears it. An end without a counted
        // start would give -1, which is set back to 0.
        if (--m_engineWaits <= 0) {
            m_engineWaits = 0;
            statusBar()->clearMessage();
        }
    }));
}

QString ZqARC::GetLastLocation() const
{
    const QString last = CZqArcSettings::instance().GetLastLocation();
    return last.isEmpty() ? QDir::homePath() : last;
}

// Remembers the current path only while the first walker is the current one; otherwise the setting
// keeps its earlier value. The test for an empty list must stand before first(), which may not be
// called on an empty list.
void ZqARC::SetLastLocation(bool sync)
{
    const QSharedPointer<CBaseWalker>& current = m_walkerMan.GetCurrentWalker();
    if (current && !m_walkerMan.GetWalkers().isEmpty() && current == m_walkerMan.GetWalkers().first())
        CZqArcSettings::instance().SetLastLocation(m_walkerMan.GetCurrentPath().FullPath(), sync);
}

void ZqARC::TryFirstLoadActions(bool welcome)
{
    CZqArcSettings& settings = CZqArcSettings::instance();
    // The mark is cleared and synced before the welcome dialog, so a run that ends while the
    // dialog is open does not leave the next one as a first load. The dialog itself depends on the
    // welcome flag alone.
    if (settings.IsFirstLoad()) {
        settings.SetFirstLoad(false);
        settings.Sync();
    }
    if (welcome) {
        setForeground();
        RunWelcomeDialog();
    }
}

// Takes the minimized bit out of the state, then asks for activation and raises the window. The
// result is always true: it does not tell whether the window system granted the focus.
bool ZqARC::setForeground()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    showNormal();
    activateWindow();
    raise();
    return true;
}
