#ifndef ZQ_CONSOLE
#include "app/CmdProcessor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "app/QuestionDefaults.h"
#include "app/TerminationSignals.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "browsing/ZqFileIconProvider.h"
#include "dialogs/ArcDlg.h"
#include "dialogs/CreateFolderDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "engine/Arc.h"
#include "engine/UnarcMan.h"
#include "engine/UniqueArchivesCollector.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ArchiveWorker.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#include "web/MakerEndpoint.h"

namespace
{
// ShowError throws for a missing password instead of showing it; the
// command has ended either way.
void ShowErrorOnce(int code, const QString& path, const QString& reason = QString())
{
    try {
        CErrorHandler::GetInstance().ShowError(code, path, false, reason);
    } catch (...) {
    }
}

// The test dialog's words for a file that no reader opens.
QString NotAnArchiveText()
{
    return QCoreApplication::translate("CTestDlg", "File is not an archive or is broken.");
}

// The name that a "*" archive argument proposes: its last component, cut
// before that component's own last ".".
QString NameWithoutFolderAndExtension(const QString& argument)
{
    QString name = QDir::fromNativeSeparators(argument);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}
} // namespace

CCmdProcessor::CCmdProcessor() = default;

CCmdProcessor::~CCmdProcessor()
{
    m_password.fill(QLatin1Char('\0'));
    if (m_answersAll)
        QuestionDefaults::SetAnswerAll(false);
}

int CCmdProcessor::ProcessArguments(int argc, const char* const* argv)
{
    // A list file from a FIFO whose writer never comes is waited for until
    // the session ends the run (SIGTERM, SIGHUP).
    const SGuiCommand command = ParseGuiCommand(
        argc, argv, SListFileCancel{CTerminationSignals::WakeFd(), &CTerminationSignals::TakePending});
    if (command.listCancelled)
        return Rc::kCancelled;
    return Run(command);
}

int CCmdProcessor::ExtractFile(const QString& archive, const QString& destination)
{
    SGuiCommand c;
    c.result = 0;
    c.operation = 'x';
    c.archives << QFileInfo(archive).absoluteFilePath();
    c.destination = destination;
    return Run(c);
}

int CCmdProcessor::Failed(int code)
{
    // A cancelled question ends the command as quietly as a refused line.
    if (code != Rc::kFailed && code != Rc::kCancelled)
        m_exitCode = code;
    return code;
}

int CCmdProcessor::Run(const SGuiCommand& c)
{
    if (c.result != 0)
        return c.result;
    m_show = c.show;
    m_password = c.password;
    if (c.operation == 'x') {
        m_operation = 0;
        // "-f": every question of the extraction takes its default answer,
        // without a dialog, from the destination on.
        m_answersAll = c.silent;
        QuestionDefaults::SetAnswerAll(c.silent);
        bool namedFolders = false;
        m_destination = GetDstDir(c.destination, namedFolders, c.archives);
        if (m_destination.isEmpty())
            return Rc::kFailed;
        return ExtractArc(m_destination, c.archives, namedFolders, c.codec, c.password, c.silent);
    }

    m_operation = 1;
    QSharedPointer<IArc> writer;
    QString archivePath;
    const int settled = GetArcAndPath(writer, archivePath, c.archiveArgument, c.type);
    if (settled != 0)
        return Failed(settled);
    if (archivePath.isEmpty() || !writer)
        return Rc::kFailed;
    if (!c.password.isEmpty())
        writer->m_Emiter->m_password = c.password;
    return ArchiveItems(writer, archivePath, c.sources);
}

QString CCmdProcessor::GetDstDir(const QString& destination, bool& namedFolders, const QStringList& archives)
{
    namedFolders = false;
    const SDstRule rule = ClassifyDestination(destination, archives.value(0));
    switch (rule.rule) {
    case EDstRule::AskNewFolder:
        return ChooseFolder(rule.path, archives.value(0));
    case EDstRule::ChooseExisting: {
        // Answered by default: the folder the chooser would open in.
        if (QuestionDefaults::AnswerAll())
            return rule.path;
        const QString chosen = QFileDialog::getExistingDirectory(
            QApplication::activeWindow(), QCoreApplication::translate("CCmdProcessor", "Choose extraction directory"),
            rule.path, QFileDialog::ShowDirsOnly);
        return QDir::fromNativeSeparators(chosen);
    }
    case EDstRule::NamedFolders:
        namedFolders = true;
        return rule.path;
    case EDstRule::AsGiven:
        break;
    }
    return rule.path;
}

QString CCmdProcessor::ChooseFolder(const QString& base, const QString& archive)
{
    QString name, parent;
    SplitPath(name, parent, base);
    // Answered by default, the proposed name is kept.
    if (!QuestionDefaults::AnswerAll()) {
        CCreateFolderDlg dlg(name, false, QApplication::activeWindow());
        dlg.updateTitle(QFileInfo(archive).fileName());
        if (dlg.exec() != QDialog::Accepted)
            return QString();
    }
    const QString candidate = parent + QLatin1Char('/') + name;
    if (!PathTaken(candidate))
        return candidate;
    QString reason;
    if (QuestionDefaults::AnswerAll()) {
        // The question's default, Yes: into the folder, or a file of that
        // name to the trash, as the question does.
        if (QFileInfo(candidate).isDir() || MoveToTrash(candidate, &reason))
            return candidate;
    } else if (AskToExtractIntoExisting(candidate, nullptr, &reason)) {
        return candidate;
    }
    if (!reason.isEmpty())
        CErrorHandler::GetInstance().ShowError(Rc::kCannotCreateFolder, candidate, false, reason);
    return QString();
}

int CCmdProcessor::ExtractArc(const QString& destination, const QStringList& archives, bool namedFolders,
                              const QByteArray& codec, const QString& password, bool silent)
{
    // The files were named on purpose: one whose name is no archive name
    // (a numbered part of a tar, or "backup.dat") is still probed by its
    // content, and fails by name when no reader takes it.
    CUniqueArchivesCollector collector(CUniqueArchivesCollector::EOtherFiles::Keep);
    for (const QString& path : archives) {
        // A blank line of a list file names no archive.
        if (!path.isEmpty())
            collector.accumulate(path);
    }
    const QStringList unique = collector.uniqueArchives();
    // Only blank lines: a list that names nothing, refused like an empty one.
    if (unique.isEmpty())
        return Rc::kFailed;

    WorkersList workers;
    const char* codecName = codec.isEmpty() ? nullptr : codec.constData();
    QSet<QString> folderNames;
    for (const QString& archive : unique) {
        SendMakerUsageRequest(QStringLiteral("/builtin/stats/extract/null/null/") + StatisticsSuffix(archive));
        IUnarcPtr reader;
        // "-f" answers the question about an archive found partly
        // encrypted, as the console's "-f" does: its extraction goes on.
        const int declined = QuestionDefaults::DeclinedPasswords();
        int rc = CUnarcMan::instance().TryOpen(reader, archive, codecName, password, silent);
        // With "-f" nobody cancelled: the password question was answered
        // with none, and the archive did not open for want of the right one.
        if (rc == Rc::kCancelled && silent && QuestionDefaults::DeclinedPasswords() != declined)
            rc = Rc::kWrongPassword;
        if (rc != 0) {
            // A file that no reader took is named as no archive, not as a
            // failure of some processing.
            if (rc == Rc::kFailed && QFileInfo(archive).isFile())
                ShowErrorOnce(rc, archive, NotAnArchiveText());
            else
                ShowErrorOnce(rc, archive);
            // An archive that does not open is a failure of the run, also
            // when the user declined its password.
            m_exitCode = rc;
            return rc;
        }
        QString target = destination;
        if (namedFolders) {
            QString name =
                ResolveArchiveNameFolder(QApplication::activeWindow(), destination, archive, archives.size() == 1);
            if (name.isEmpty())
                return Rc::kCancelled;
            name = DistinctFolderName(name, destination, folderNames);
            target = destination.endsWith(QLatin1Char('/')) ? destination + name
                                                             : destination + QLatin1Char('/') + name;
        }
        workers.append(QSharedPointer<CBaseWorker>(new CExtractWorker(reader, target, nullptr)));
    }
    auto* manager = new CProgressDlgManager(workers, nullptr);
    // "-f": an item that cannot be extracted is left out without the
    // question, and named when the extraction has ended.
    if (silent)
        manager->m_dlg.SetSkipsUnasked(true);
    return Launch(manager, USE_CProgressDlgManager_INSTEAD::CST_EXTRACT);
}

int CCmdProcessor::GetArcAndPath(QSharedPointer<IArc>& writer, QString& archivePath, const QByteArray& argument,
                                 int type)
{
    writer.reset();
    archivePath.clear();
    if (argument.startsWith('*')) {
        // Only the name is proposed: the dialog starts in the current folder.
        const QString name = NameWithoutFolderAndExtension(QString::fromUtf8(argument.mid(1)));
        CArcDlg dialog(nullptr);
        dialog.setWindowIcon(QIcon(QLatin1String(CZqFileIconProvider::ResPathZqProgIcon)));
        dialog.SetDefaultFileName(name, IsFullPath(name));
        dialog.SetPIDX(type);
        if (dialog.exec() != QDialog::Accepted || dialog.TargetPath().isEmpty())
            return Rc::kFailed;
        writer = dialog.Writer();
        archivePath = QFileInfo(dialog.TargetPath()).absoluteFilePath();
        return 0;
    }
    archivePath = QString::fromUtf8(argument);
    NormalizeExtension(archivePath, type);
    bool replace = false;
    while (QFileInfo(archivePath).exists() || QFileInfo(archivePath).isSymLink()) {
        QString newPath;
        const AskResult answer = ::AskToReplaceArchive(archivePath, newPath, type, nullptr);
        if (answer == ASK_RESULT_CANCEL) {
            archivePath.clear();
            return Rc::kCancelled;
        }
        if (answer == ASK_RESULT_RENAME) {
            archivePath = QDir::fromNativeSeparators(newPath);
            continue;
        }
        // Replace. The old archive stays until the new one is complete: the
        // archiving worker writes beside it and renames at the end. Only a
        // target that a new file cannot take is refused here.
        const QFileInfo target(archivePath);
        const QFileInfo folder(target.absolutePath());
        if (!target.isFile() || !folder.isWritable()) {
            archivePath.clear();
            return Rc::kCannotDeleteTarget;
        }
        replace = true;
        break;
    }
    if (type == 1)
        writer.reset(new CArcZIP);
    else
        writer.reset(new CArcZq);
    writer->m_ReplaceTarget = replace;
    archivePath = QFileInfo(archivePath).absoluteFilePath();
    return 0;
}

int CCmdProcessor::ArchiveItems(const QSharedPointer<IArc>& writer, const QString& archivePath,
                                const QStringList& sources)
{
    m_exitCode = 0;
    WorkersList workers(QSharedPointer<CBaseWorker>(new CArchiveWorker(writer, archivePath, sources)));
    return Launch(new CProgressDlgManager(workers, nullptr), USE_CProgressDlgManager_INSTEAD::CST_ARCHIVE);
}

int CCmdProcessor::Launch(CProgressDlgManager* manager, int closeSetting)
{
    manager->m_dlg.SetCloseSetting(USE_CProgressDlgManager_INSTEAD::CLOSE_SETTINGS_TYPE(closeSetting));
    manager->m_quitOnDelete = true;
    connect(manager, &CProgressDlgManager::WorkFinishedSig, this, &CCmdProcessor::OnWorkFinished,
            Qt::QueuedConnection);
    const int launched = manager->LaunchProgress(false);
    if (launched != 0) {
        // Nothing runs, so nothing may quit the application on its behalf.
        manager->m_quitOnDelete = false;
        delete manager;
        // Nothing was done of what the command asked: never a success
        // (a cancel stays as quiet as a cancelled question).
        if (launched != Rc::kCancelled)
            m_exitCode = launched;
    }
    return launched;
}

void CCmdProcessor::OnWorkFinished(CProgressDlgManager* manager)
{
    const QSharedPointer<CBaseWorker> worker = manager->CurrentWorker();
    m_exitCode = worker ? worker->m_result : Rc::kFailed;
    // Items left out after their error was shown, by any archive of the
    // command: it did not do all it was asked to, which its status says
    // (the errors were shown).
    if (m_exitCode == 0 && worker && manager->m_dlg.FailuresOfRun(*worker) > 0) {
        m_exitCode = manager->m_dlg.FirstFailureOfRun(*worker);
        manager->TryDelete();
        return;
    }
    if (m_exitCode != 0) {
        manager->ReportFailure();
    } else {
        m_resultList = manager->m_resultList;
        if (m_operation == 0 && m_show)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_destination).absoluteFilePath()));
    }
    manager->TryDelete();
}
#endif
