// Screens of the progress dialog: an extraction and an archiving run (both
// bars), paused, finished with the show-files button, and the retry
// question over the dialog.
#include <QPixmap>

#include "ScreenRegistry.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/RetryQuestion.h"
#include "foundation/ErrorHandler.h"
#include "operations/BaseProgressDlg.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeWorker.h"

using USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg;

namespace
{
// A dialog that shows a worker of the given type, as if it had run for a
// while: the worker itself has ended at once, so nothing is left running
// when the screen is deleted.
CBaseProgressDlg* Running(int type, int index = 0, int count = 1)
{
    auto* dlg = new CBaseProgressDlg(nullptr);
    dlg->SetDelayedCall([](int, std::function<void()>) {});
    dlg->StopTimer();
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(type));
    dlg->SetWorkerPosition(index, count);
    dlg->ConnectAndRunWorker(worker);
    worker->wait();
    const qint64 total = 734003200; // 700 MB
    dlg->OnSetOverallProgress(total);
    if (type == WT_ARCHIVE) {
        dlg->OnSetOverallCodingProgress(total);
        dlg->OnSetCurrentProgress(total * 42 / 100);
        dlg->OnSetCurrentCodingProgress(total * 23 / 100, total * 38 / 100);
    } else {
        dlg->OnSetCurrentProgress(total * 42 / 100);
    }
    dlg->OnCurrentFileChanged(QStringLiteral("/home/user/Pictures/holidays/2026/beach at sunset.jpg"), false);
    for (int tick = 0; tick < 100; ++tick) // 20 seconds
        dlg->OnTimer();
    dlg->StopTimer();
    return dlg;
}

const Screens::Registrar extract("progress-extract", [] { return Running(WT_EXTRACT); });

const Screens::Registrar archive("progress-archive", [] { return Running(WT_ARCHIVE, 1, 3); });

const Screens::Registrar paused("progress-paused", [] {
    CBaseProgressDlg* dlg = Running(WT_EXTRACT);
    dlg->OnStartPauseBtn();
    return dlg;
});

const Screens::Registrar finished("progress-finished", [] {
    CBaseProgressDlg* dlg = Running(WT_ARCHIVE);
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_ARCHIVE));
    dlg->OnAllWorkersCompletion(worker);
    return dlg;
});

// An extraction of a damaged archive: "completed with errors" and each
// failure counted, named: the archive found cut, an entry not written, one
// written that the archive names damaged.
const Screens::Registrar finishedErrors("progress-finished-errors", [] {
    CBaseProgressDlg* dlg = Running(WT_EXTRACT);
    QSharedPointer<CFakeWorker> worker(new CFakeWorker(WT_EXTRACT));
    worker->source = QStringLiteral("/home/user/backup.zip");
    worker->failureNote.path = worker->source;
    worker->failureNote.reason = QCoreApplication::translate("ItemFailure", "unexpected end of archive");
    worker->failureNote.message = -3;
    IBaseProgressEmiter& emiter = *worker->ProgressEmitter();
    emiter.NoteArchiveFailure(-3);
    emiter.NoteSkippedFailure(-3, QStringLiteral("docs/report.odt"));
    CAskFileInfo damaged;
    damaged.entry = QStringLiteral("photos/garden.jpg");
    damaged.failure = -3;
    damaged.reason = QCoreApplication::translate("ItemFailure", "damaged headers");
    damaged.written = true;
    emiter.NoteSkippedFailure(damaged);
    dlg->OnAllWorkersCompletion(worker);
    return dlg;
});

// The extraction-error question: the item and the system's reason.
const Screens::Registrar extractionError("progress-extraction-error", [] {
    CAskFileInfo item;
    item.directory = QStringLiteral("/home/user/read-only");
    item.name = QStringLiteral("docs");
    item.failure = -22;
    item.reason = QStringLiteral("Permission denied");
    return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"), CBaseProgressDlg::SkipQuestionText(item),
                             CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
});

// The same question for an item whose path runs to thousands of
// characters: the box stays on the screen with its start and end.
const Screens::Registrar extractionErrorLongName("progress-extraction-error-long-name", [] {
    CAskFileInfo item;
    item.directory = QStringLiteral("/home/user/Downloads/x");
    item.name = QStringLiteral("d/").repeated(8200) + QStringLiteral("f");
    item.failure = -22;
    item.reason = QStringLiteral("File name too long");
    return new CZqMessageBox(nullptr, QStringLiteral("Extraction error"), CBaseProgressDlg::SkipQuestionText(item),
                             CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
});

// A file to store that cannot be read: its path, the system's reason, and
// Retry besides the answers of an archiving error.
const Screens::Registrar unreadableSource("progress-unreadable-source", [] {
    return new CZqMessageBox(nullptr, CErrorHandler::GetInstance().GetErrDescr(-11),
                             QStringLiteral("/home/user/project/secrets.txt\n(Permission denied)"),
                             QMessageBox::Retry | CZqMessageBox::IgnoreAll | QMessageBox::Ignore | QMessageBox::Abort,
                             QMessageBox::Abort);
});

// The dialog with the retry question of a volume that cannot be read on top.
const Screens::Registrar retry("progress-retry-question", [] {
    auto* host = new QWidget;
    CBaseProgressDlg* dlg = Running(WT_EXTRACT);
    dlg->setWindowModality(Qt::NonModal);
    dlg->setParent(host, Qt::Widget);
    dlg->move(0, 0);
    dlg->show();
    auto* box = new CZqMessageBox(nullptr, CRetryQuestion::Title(),
                                  CRetryQuestion::Message(QStringLiteral("/media/usb/backup.part002.zq"), 2),
                                  QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    box->ui.MiddleIconLabel->setPixmap(QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png")).scaled(32, 32));
    box->setParent(host, Qt::Widget);
    box->adjustSize();
    const QSize size = dlg->sizeHint().expandedTo(dlg->size()).expandedTo(box->size() + QSize(40, 40));
    host->resize(size);
    dlg->resize(size);
    box->move((size.width() - box->width()) / 2, (size.height() - box->height()) / 2);
    box->show();
    box->raise();
    return host;
});
} // namespace
