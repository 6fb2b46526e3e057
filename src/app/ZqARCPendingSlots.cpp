// The main window's commands that later pieces fill: archive creation and
// extraction, item commands, clipboard, drag and drop, folder sizes and
// menus. Each is declared and, where the form has its trigger, connected;
// until its piece arrives it does nothing.
#include "app/ZqARC.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

void ZqARC::OpenArc() {}
void ZqARC::OnActionRun() {}
void ZqARC::CreateSeparateArchivesHandler() {}
void ZqARC::CreateArcBtnHandler() {}
void ZqARC::CreateArcDragHandler(QStringList) {}
void ZqARC::OnAddToArchive() {}
void ZqARC::OnCustomContextMenu(QPoint) {}

void ZqARC::RenameCurrentItem() {}
void ZqARC::DeleteCurrentItemHlp(bool) {}
void ZqARC::PropertiesOfCurrentItem() {}
void ZqARC::CreateFolderInCurrentItem() {}
void ZqARC::CopyCurrentItem() {}
void ZqARC::CutCurrentItem() {}
void ZqARC::PasteChosenItems() {}
void ZqARC::BrowseCurrentItems() {}
void ZqARC::EditingItemFinished(QTableWidgetItem*) {}

void ZqARC::OnSizeRequested(bool) {}
void ZqARC::OnSizeComputingStarted(CItemDescrPtr) {}
void ZqARC::OnSizeComputingCompleted(CItemDescrPtr, qint64) {}
void ZqARC::OnDirectorySizeComputerDone() {}

void ZqARC::OnActionSendFeedback() {}
void ZqARC::OnActionHelp() {}
void ZqARC::OnActionOptions() {}
void ZqARC::OnActionPolicy() {}
void ZqARC::OnActionSystemContextMenu() {}
void ZqARC::OnActionRunConsole() {}
void ZqARC::OnActionExternalEdit() {}
void ZqARC::OnActionExternalView() {}


void ZqARC::OnTest() {}
void ZqARC::OnZipEncodingCustomContextMenuRequested() {}

void ZqARC::OnCtrlAndCharPressed(int) {}

void ZqARC::acwCallbackDragEnterEvent(QDragEnterEvent*) {}
void ZqARC::acwCallbackDragMoveEvent(QDragMoveEvent*) {}
void ZqARC::acwCallbackDragLeaveEvent(QDragLeaveEvent*) {}
void ZqARC::acwCallbackDropEvent(QDropEvent*) {}
void ZqARC::OnContentSelectionDrag() {}
void ZqARC::OnClipboardChange() {}
void ZqARC::sbgiCallbackDragEnterEvent(QDragEnterEvent*, CSideBarGroupItem*) {}
void ZqARC::sbgiCallbackDragMoveEvent(QDragMoveEvent*, CSideBarGroupItem*) {}
void ZqARC::sbgiCallbackDragLeaveEvent(QDragLeaveEvent*, CSideBarGroupItem*) {}
void ZqARC::sbgiCallbackDropEvent(QDropEvent*, CSideBarGroupItem*) {}

void ZqARC::ExtractSelected(const QString&, int) {}
void ZqARC::ExtractAll(const QString&, const QStringList&, bool, bool) {}
void ZqARC::ExtractToNewFolder(const QStringList&) {}
void ZqARC::ExtractByName(const QString&, const QStringList&) {}
void ZqARC::ExtractByNameToStandartFolder() {}
void ZqARC::CheckFFA() {}
