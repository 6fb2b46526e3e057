// The main window's commands that later pieces fill: archive creation and
// extraction, item commands, folder sizes and menus. Each is declared and,
// where the form has its trigger, connected; until its piece arrives it does
// nothing.
#include "app/ZqARC.h"

void ZqARC::OpenArc() {}
void ZqARC::OnActionRun() {}
void ZqARC::CreateSeparateArchivesHandler() {}
void ZqARC::CreateArcBtnHandler() {}
void ZqARC::CreateArcDragHandler(QStringList) {}
void ZqARC::OnAddToArchive() {}

void ZqARC::RenameCurrentItem() {}
void ZqARC::DeleteCurrentItemHlp(bool) {}
void ZqARC::PropertiesOfCurrentItem() {}
void ZqARC::CreateFolderInCurrentItem() {}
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

void ZqARC::OnCtrlAndCharPressed(int) {}

void ZqARC::ExtractSelected(const QString&, int) {}
void ZqARC::ExtractAll(const QString&, const QStringList&, bool, bool) {}
void ZqARC::ExtractToNewFolder(const QStringList&) {}
void ZqARC::ExtractByName(const QString&, const QStringList&) {}
void ZqARC::ExtractByNameToStandartFolder() {}
