// Changes of the open archive from the main window: which writer writes and
// where (the repack questions), the file opened out of the archive and
// saved back when it has changed, and pastes and drops into the archive
// view. Archives of a format we cannot write are converted beside the old
// one; every change writes a new archive and renames it into place, so a
// failure leaves the archive as it was.
#include "app/ZqARC.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "app/FileOperation.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "browsing/BaseWalker.h"
#include "dialogs/ArchiveQuestionDialogs.h"
#include "dialogs/AskRepackDlg.h"
#include "dialogs/PasswordDlg.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/RepackDlg.h"
#include "dialogs/RepackProtectedDlg.h"
#include "engine/AFS.h"
#include "engine/Arc.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ArchiveWorker.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "operations/RepackPlan.h"
#include "operations/RepackWorker.h"
#include "web/MakerEndpoint.h"

namespace
{
constexpr int kFormatZq = 0;
constexpr int kFormatZip = 1;

QString InArcFolder(const QSharedPointer<IUnarc>& reader)
{
    return reader ? reader->m_AFS.GetCurrDir() : QString();
}
} // namespace

QSharedPointer<IUnarc> ZqARC::OpenReader() const
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    return walker && walker->IsArc() ? walker->GetUnarc() : QSharedPointer<IUnarc>();
}

namespace
{
// Files can go into the archive shown: its format takes additions (after
// conversion for read-only ones) and it is no temporary copy of an archive
// inside another one, where the change would be lost.
bool TakesFiles(const CWalkerMan& walkers)
{
    const QSharedPointer<CBaseWalker>& walker = walkers.GetCurrentWalker();
    return walker && walker->IsArc() && walker->FileAddSupport() && !walkers.MultiLevelArchive();
}
} // namespace

RepackQuestions ZqARC::RepackDialogs()
{
    RepackQuestions questions;
    questions.askConvert = [this](const QString& extension) {
        CAskRepackDlg dialog(extension, this);
        return dialog.exec();
    };
    questions.askProtection = [this](bool useOldOffered, RepackProtectionAnswer& answer) {
        CRepackProtectedDlg dialog(useOldOffered, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        answer.mode = dialog.GetPassMode();
        answer.password = dialog.GetPass();
        answer.typedHidden = dialog.NeedCheckPass();
        return true;
    };
    questions.confirmPassword = [this](const QString& password) {
        CPasswordVerifyDlg dialog(password, this);
        return dialog.exec() == QDialog::Accepted;
    };
    questions.askPassword = [this](const QString& archiveName, bool retry, const QString& innerName) {
        CPasswordDlg dialog(this, archiveName, retry, innerName);
        return dialog.exec() == QDialog::Accepted ? dialog.password : QString();
    };
    questions.validateNewPath = [this](QString& path, int formatIndex) {
        return ValidateArchivePath(path, formatIndex, this);
    };
    questions.askSaveElsewhere = [this](const QString& archive, const QString& folder, const QString& reason) {
        return GuiQuestions::AskSaveArchiveElsewhere(archive, folder, reason, this);
    };
    questions.askChosenPlaceRefused = [this](const QString& path, const QString& folder, const QString& reason) {
        return GuiQuestions::AskChosenPlaceRefused(path, folder, reason, this);
    };
    questions.chooseNewPath = [this](const QString& proposal, int formatIndex) {
        const QString extension = QString::fromLatin1(PackExt[formatIndex]);
        // Replacing an existing file is asked once, by the path check that
        // follows.
        QString chosen = QFileDialog::getSaveFileName(
            this, tr("Save the new archive as"), proposal,
            extension.toUpper() + QStringLiteral(" (*.") + extension + QLatin1Char(')'), nullptr,
            QFileDialog::DontConfirmOverwrite);
        chosen = QDir::fromNativeSeparators(chosen);
        if (!chosen.isEmpty())
            NormalizeExtension(chosen, formatIndex);
        return chosen;
    };
    return questions;
}

QSharedPointer<IArc> ZqARC::AskAndGetRepackArc(const QSharedPointer<IUnarc>& reader, QString& outputPath)
{
    outputPath.clear();
    if (!reader)
        return QSharedPointer<IArc>();
    const RepackPlan plan = PlanRepack(reader, RepackDialogs());
    if (plan.writer)
        outputPath = plan.outputPath;
    return plan.writer;
}

QString ZqARC::AskAndVerifyUnarcPass(const QSharedPointer<IUnarc>& reader)
{
    if (!reader)
        return QString();
    return AskAndVerifyArchivePassword(reader, RepackDialogs());
}

void ZqARC::ArmEditedFile()
{
    const QSharedPointer<IUnarc> reader = OpenReader();
    if (!reader || m_editedFile.isEmpty())
        return;
    m_editedRecord.Arm(reader->m_ArcPath, m_editedFileFolder, m_editedFile, m_walkerMan.MultiLevelArchive());
}

void ZqARC::CheckFFA()
{
    if (m_editCheckRunning)
        return;
    m_editCheckRunning = true;
    AskAndSaveEditedFile();
    m_editCheckRunning = false;
}

int ZqARC::AskAndSaveEditedFile()
{
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    const QSharedPointer<IUnarc> reader = OpenReader();
    // Asked again once the change of the archive that runs has ended.
    if (reader && CProgressDlgManager::EngineBeingChanged(reader.data()))
        return 0;
    const bool acceptsAdditions = reader && walker->FileAddSupport();
    const CEditedFileRecord::Decision decision =
        m_editedRecord.Decide(reader ? reader->m_ArcPath : QString(), acceptsAdditions, m_walkerMan.MultiLevelArchive());
    if (decision != CEditedFileRecord::Decision::Ask)
        return 0;

    const QString file = m_editedRecord.FilePath();
    const int answer = CRepackDlg(this, file, reader->m_ArcPath).exec();
    if (answer == QMessageBox::Cancel) {
        m_editedRecord.Postponed();
        return -1;
    }
    if (answer != QMessageBox::Yes) {
        m_editedRecord.Answered(false);
        return 0;
    }
    m_editedRecord.Answered(true);
    QString target;
    const QSharedPointer<IArc> writer = AskAndGetRepackArc(reader, target);
    if (!writer) {
        m_editedRecord.Answered(false);
        return 0;
    }
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(
        new CRepackWorker(reader, writer, target, QStringList{file}, m_editedRecord.InArcFolder(), false));
    auto* manager = new CProgressDlgManager(workers, nullptr);
    manager->m_dlg.SetForceHide(true);
    // Connected before the window's finished handler, so the record learns
    // the outcome while the manager still holds its worker.
    connect(manager, &CProgressDlgManager::WorkFinishedSig, this, &ZqARC::OnEditedFileRepackFinished,
            Qt::QueuedConnection);
    ConnectWorkerFinishedSignal(manager);
    if (manager->LaunchProgress(false) != 0) {
        m_editedRecord.RepackFinished(false);
        manager->TryDelete();
        return 0;
    }
    return 1;
}

void ZqARC::OnEditedFileRepackFinished(CProgressDlgManager* manager)
{
    const QSharedPointer<CBaseWorker> worker = manager ? manager->CurrentWorker() : QSharedPointer<CBaseWorker>();
    const qint64 result = worker ? worker->m_result : qint64(Rc::kFailed);
    m_editedRecord.RepackFinished(result == 0);
    if (result == 0) {
        if (m_closeAfterEditedRepack)
            QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    m_closeAfterEditedRepack = false;
    const QString kept = m_editedRecord.FailedPath();
    if (kept.isEmpty())
        return;
    // Also after a cancel (a refused retry ends that way): the changes are
    // not in the archive, and the user must know where they are. After the
    // operation's own error message.
    QTimer::singleShot(0, this, [kept] {
        CErrorHandler::GetInstance().ShowErrorImpl(
            ErrorText(ER::MBERRTitle),
            QCoreApplication::translate("ZqARC",
                                        "The changed file was not saved into the archive. Your changes are kept "
                                        "in \"%1\"; you will be asked again when you return to this window.",
                                        "IDS_EDITED_FILE_NOT_SAVED")
                .arg(kept),
            false, false, kept);
    });
}

bool ZqARC::AskEditedFileAtClose()
{
    if (!m_editedRecord.NeedsAnswerAtClose())
        return true;
    m_editCheckRunning = true;
    const int outcome = AskAndSaveEditedFile();
    m_editCheckRunning = false;
    if (outcome == 1) {
        // The window closes once the file is in the archive.
        m_closeAfterEditedRepack = true;
        return false;
    }
    return outcome == 0;
}

void ZqARC::PasteIntoArchiveView(const CFileOperation& operation)
{
    const QSharedPointer<IUnarc> reader = OpenReader();
    if (!reader || operation.m_items.isEmpty() || !TakesFiles(m_walkerMan) || RefusedBehindChange(reader.data()))
        return;
    const QString inArcFolder = InArcFolder(reader);
    WorkersList workers;
    QStringList files;
    if (operation.m_fromArchive) {
        QSharedPointer<IUnarc> source;
        if (operation.m_archivePath == reader->m_ArcPath) {
            // Pasted where the items came from: nothing to do.
            if (inArcFolder == GetPath(operation.m_items.first()))
                return;
            source = reader;
        } else {
            source = OpenPasteSource(operation);
        }
        if (!source)
            return;
        const QString scratch = GenerateTempPathString();
        if (scratch.isEmpty()) {
            ReportError(Rc::kCannotCreateFile, QDir::tempPath());
            return;
        }
        QList<int> ids;
        for (const QString& item : operation.m_items) {
            const int id = source->GetListID(item);
            if (id < 0)
                continue;
            ids << id;
            files << scratch + QLatin1Char('/') + GetName(item);
        }
        if (ids.isEmpty())
            return;
        workers << QSharedPointer<CBaseWorker>(new CExtractWorker(source, scratch, &ids));
    } else {
        files = operation.m_items;
    }
    QString target;
    const QSharedPointer<IArc> writer = AskAndGetRepackArc(reader, target);
    if (!writer)
        return;
    workers << QSharedPointer<CBaseWorker>(new CRepackWorker(reader, writer, target, files, inArcFolder, false));
    LaunchWorkers(workers, true, false);
    if (operation.m_command == FILE_COMMAND_CUT) {
        // A cut pastes once; the items stay where they were.
        m_fileOperation.reset();
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        UpdateActions();
    }
}

void ZqARC::AddFilesToOpenArchive(const QStringList& files, bool selectAdded)
{
    const QSharedPointer<IUnarc> reader = OpenReader();
    if (!reader || files.isEmpty() || !TakesFiles(m_walkerMan) || RefusedBehindChange(reader.data()))
        return;
    QString target;
    const QSharedPointer<IArc> writer = AskAndGetRepackArc(reader, target);
    if (!writer)
        return;
    WorkersList workers;
    workers << QSharedPointer<CBaseWorker>(
        new CRepackWorker(reader, writer, target, files, InArcFolder(reader), false));
    LaunchWorkers(workers, true, selectAdded);
}

void ZqARC::HlpInarcDrop(const QStringList& paths)
{
    AddFilesToOpenArchive(paths, false);
}
