#include "console/CmdProcessor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <cstdlib>

#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "console/ConsoleIO.h"
#include "console/ConsoleListing.h"
#include "console/InterruptCancel.h"
#include "console/OnDemandLibrary.h"
#include "console/ProgressConsoleWriter.h"
#include "console/TerminalPrompts.h"
#include "engine/Arc.h"
#include "engine/UnarcMan.h"
#include "engine/UniqueArchivesCollector.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ListFileReader.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/NonRegularFile.h"
#include "operations/ArchiveWorker.h"
#include "operations/ExtractWorker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"

namespace
{
constexpr int kFormatZq = 0;
constexpr int kFormatZip = 1;
constexpr unsigned long kGraceAfterSecondInterruptMs = 2000;

bool StartsWithNoCase(const QByteArray& text, const char* prefix)
{
    const QByteArray p(prefix);
    return text.size() >= p.size() && text.left(p.size()).toLower() == p;
}

bool EqualsNoCase(const QByteArray& text, const char* word)
{
    return text.toLower() == QByteArray(word);
}

// The options extraction and archiving share: "-pass=" and "-f". False when
// text is neither.
bool ParseSharedOption(const QByteArray& text, QString& password, bool& silent)
{
    if (StartsWithNoCase(text, "-pass="))
        password = QString::fromUtf8(text.mid(6));
    else if (EqualsNoCase(text, "-f"))
        silent = true;
    else
        return false;
    return true;
}

// Said of a file that no reader opens, or that has no archive name at all.
void ShowCannotOpen(const QString& path)
{
    ConsoleIO::WriteLine(QStringLiteral("Can't open \"") + ConsoleIO::Printable(path) + QStringLiteral("\" as an archive."));
}

// A result code's message naming the file or folder it concerns: the path
// follows the message's first line, and for a file that cannot be read the
// system's reason follows the path. The three lines of a split set's
// message stand alone (they name no part), as does a code without a message.
void ShowWithPath(int code, const QString& path)
{
    const CErrorHandler& errors = CErrorHandler::GetInstance();
    QString text = errors.GetErrDescr(code);
    if (code == Rc::kMissingParts || text.isEmpty() || path.isEmpty()) {
        try {
            errors.ShowError(code, path, false);
        } catch (...) {
        }
        return;
    }
    QString named = QStringLiteral(" \"") + ConsoleIO::Printable(path) + QLatin1Char('"');
    const QString reason = code == Rc::kCannotReadFile ? ReadFailureReason(path) : QString();
    if (!reason.isEmpty())
        named += QStringLiteral(": ") + reason;
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    text.insert(lineEnd < 0 ? text.size() : lineEnd, named);
    errors.ShowErrorImpl(QString(), text, false, false, path);
}

// A failure's message, the file it concerns and the system's reason: the
// note's own message where it has one, else the result code's.
void ShowNote(int code, const CFailureNote& note)
{
    const CErrorHandler& errors = CErrorHandler::GetInstance();
    QString text = note.message != 0 ? errors.GetErrDescr(note.message) : QString();
    if (text.isEmpty())
        text = errors.GetErrDescr(code);
    QString line = text + QStringLiteral(" \"") + ConsoleIO::Printable(note.path) + QLatin1Char('"');
    if (!note.reason.isEmpty())
        line += QStringLiteral(": ") + ConsoleIO::Printable(note.reason);
    ConsoleIO::WriteLine(line);
}

// A pipe, a device or a socket given as the archive holds no archive and
// takes none: it is named with its kind before its name or its contents
// are looked at (opening a pipe could wait for ever), with the message of
// `code`. False when `path` names no such file.
bool ShowIfSpecialFile(int code, const QString& path)
{
    CFailureNote note;
    note.path = path;
    note.reason = SpecialFileKind(path);
    if (note.reason.isEmpty())
        return false;
    ShowNote(code, note);
    return true;
}

bool AnySpecialFile(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (ShowIfSpecialFile(Rc::kCannotReadFile, path))
            return true;
    }
    return false;
}

// Settles the name a new archive is written under, given on the command
// line or typed as a new name: it takes the format's extension, and the
// file written is named when that is not the one given. A pipe, a device
// or a socket is never replaced by an archive, nor is one written beside it
// under its name and an extension: false, with the file named.
bool TakeArchiveName(QString& path, int format)
{
    const QString given = path;
    if (ShowIfSpecialFile(Rc::kCannotCreateArchive, QFileInfo(given).absoluteFilePath()))
        return false;
    NormalizeExtension(path, format);
    if (path != given)
        ConsoleIO::WriteLine(QStringLiteral("Archive \"") + ConsoleIO::Printable(QFileInfo(given).absoluteFilePath())
                             + QStringLiteral("\" is written as \"")
                             + ConsoleIO::Printable(QFileInfo(path).absoluteFilePath()) + QLatin1Char('"'));
    return true;
}

// How many of the files the extractions took up are still on disk once
// they have cleaned up after a cancel: a cancelled extraction removes the
// file it was writing and every folder it made, with what it wrote there;
// the files it wrote completely into folders that were there before stay.
int KeptFiles(const WorkersList& workers)
{
    int kept = 0;
    for (const QSharedPointer<CBaseWorker>& worker : workers) {
        if (!worker || worker->m_type != WT_EXTRACT)
            continue;
        QString root = worker->GetTargetPath();
        AddSlashIfNeed(root);
        for (const QString& item : worker->GetResultList(false)) {
            const QFileInfo info(IsFullPath(item) ? item : root + item);
            if (info.isSymLink() || info.isFile())
                ++kept;
        }
    }
    return kept;
}

// The path with the part of its file name from the first "." on in lower
// case, so that ARCHIVE.ZIP or DATA.PART1.RAR are recognised as archive names.
QString WithLowerSuffix(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.indexOf(QLatin1Char('.'), slash + 1);
    if (dot < 0)
        return path;
    return path.left(dot) + path.mid(dot).toLower();
}
} // namespace

// --- Exit statuses and texts ------------------------------------------------------

int ExitStatus(int code)
{
    switch (code) {
    case EC_OK:
        return 0;
    case EC_WRONG_ARGS:
    case EC_UNKNOWN_OPTION:
    case EC_ENCRYPTED_ZIP:
        return 1;
    case EC_NOT_FOUND:
        return 2;
    case EC_FOLDER_NOT_FOUND:
        return 3;
    case EC_CANCELLED:
        return 4;
    default:
        return 5;
    }
}

QString ExitText(int code, bool withArguments, const QString& archive)
{
    // The archive is named as the other failure lines name their files.
    const QString named =
        archive.isEmpty() ? QString() : QStringLiteral(" \"") + ConsoleIO::Printable(archive) + QLatin1Char('"');
    switch (code) {
    case EC_WRONG_ARGS: {
        QString text;
        if (withArguments)
            text += QStringLiteral("Wrong parameters!\n");
        text += QStringLiteral("Extract: zq x <options> <archive path> <extract path>\n"
                               "Create:  zq a <options> <archive path> <target path>\n"
                               "Listing: zq l <options> <archive path>");
        return text;
    }
    case EC_ENCRYPTED_ZIP:
        return QStringLiteral("Cannot create encrypted zip archive");
    case EC_PASSWORD_REQUIRED:
        return QStringLiteral("Cannot extract files from the encrypted archive, password required.") + named;
    case EC_WRONG_PASSWORD:
        return QStringLiteral("Cannot extract files from the encrypted archive, wrong password.") + named;
    default:
        return QString();
    }
}

// --- Command line ------------------------------------------------------------------

CCmdProcessor::CCmdProcessor()
    : m_endLoop([](int result) { QCoreApplication::exit(result); })
{
    auto* interrupts = new CInterruptNotifier(this);
    connect(interrupts, &CInterruptNotifier::InterruptSig, this, &CCmdProcessor::OnInterrupt);
}

CCmdProcessor::~CCmdProcessor()
{
    m_password.fill(QLatin1Char('\0'));
}

int CCmdProcessor::ProcessArguments(int argc, const char* const* argv)
{
    return ProcessArguments_Console(argc, argv);
}

bool CCmdProcessor::ParseUnarcOption(const char* arg, QByteArray& codePage, QString& password, bool& silent,
                                     bool& unknown)
{
    const QByteArray text(arg);
    if (!text.startsWith('-'))
        return false;
    if (StartsWithNoCase(text, "-enc="))
        codePage = text.mid(5);
    else if (!ParseSharedOption(text, password, silent))
        unknown = true;
    return true;
}

bool CCmdProcessor::ParseArcOption(const char* arg, int& format, QString& password, bool& silent, bool& unknown)
{
    const QByteArray text(arg);
    if (!text.startsWith('-'))
        return false;
    if (EqualsNoCase(text, "-tzq"))
        format = kFormatZq;
    else if (EqualsNoCase(text, "-tzip"))
        format = kFormatZip;
    else if (!ParseSharedOption(text, password, silent))
        unknown = true;
    return true;
}

int CCmdProcessor::ProcessArguments_Console(int argc, const char* const* argv)
{
    if (argc < 3)
        return EC_WRONG_ARGS;
    const QByteArray command(argv[1]);
    if (command.size() != 1)
        return EC_WRONG_ARGS;
    const char letter = char(QChar::toLower(uint(uchar(command.at(0)))));
    if (letter != 'x' && letter != 'l' && letter != 'a')
        return EC_WRONG_ARGS;

    QByteArray codePage;
    QString password;
    bool silent = false;
    bool unknown = false;
    int format = kFormatZq;
    int i = 2;
    for (; i < argc; ++i) {
        const bool option = letter == 'a' ? ParseArcOption(argv[i], format, password, silent, unknown)
                                          : ParseUnarcOption(argv[i], codePage, password, silent, unknown);
        if (!option)
            break;
        if (unknown) {
            ConsoleIO::WriteLine(QStringLiteral("Unknown parameter: ")
                                 + ConsoleIO::Printable(QString::fromLocal8Bit(argv[i])));
            return EC_UNKNOWN_OPTION;
        }
    }
    if (i >= argc)
        return EC_WRONG_ARGS;
    // A code page that no codec knows would decode no name: named, as an
    // unknown option is.
    if (!codePage.isEmpty() && !QTextCodec::codecForName(codePage)) {
        ConsoleIO::WriteLine(QStringLiteral("Unknown code page: ") + ConsoleIO::Printable(QString::fromLocal8Bit(codePage)));
        return EC_UNKNOWN_OPTION;
    }
    m_password = password;
    const char* codePageArg = codePage.isEmpty() ? nullptr : codePage.constData();

    if (letter == 'x' || letter == 'l') {
        if (argc != (letter == 'x' ? i + 2 : i + 1))
            return EC_WRONG_ARGS;
        QStringList archives;
        const int rc = GetFileList(archives, i + 1, argv, i, true);
        if (rc != 0)
            return rc;
        if (archives.isEmpty())
            return EC_WRONG_ARGS;
        setSilentConsole(silent);

        if (letter == 'l')
            return ListArc(archives, codePageArg, password);

        m_dstDir = QFile::decodeName(argv[i + 1]);
        if (m_dstDir.isEmpty())
            return EC_WRONG_ARGS;
        bool perArchiveFolder = false;
        GetDstDir(m_dstDir, perArchiveFolder, archives);
        const int result = ExtractArc(m_dstDir, archives, perArchiveFolder, codePageArg, password);
        if (result == Rc::kPasswordRequired)
            return PasswordRequiredCode();
        return EngineResultToExitCode(result);
    }

    // a: the archive path at i, the sources after it.
    if (argc < i + 2)
        return EC_WRONG_ARGS;
    // An empty archive path names no file (it would become a hidden ".zq").
    if (argv[i][0] == '\0')
        return EC_WRONG_ARGS;
    if (!password.isEmpty() && format == kFormatZip)
        return EC_ENCRYPTED_ZIP;
    QStringList sources;
    const int rc = GetFileList(sources, argc, argv, i + 1, false);
    if (rc != 0)
        return rc;
    if (sources.isEmpty())
        return EC_WRONG_ARGS;
    // Before anything is asked or written: a ZIP cannot be written without
    // its library.
    if (format == kFormatZip && !LoadZipLibrary())
        return EC_FAILED;
    setSilentConsole(silent);

    QSharedPointer<IArc> writer;
    QString archivePath;
    const int settled = GetArcAndPath(writer, archivePath, QByteArray(argv[i]), format);
    if (settled != 0)
        return EngineResultToExitCode(settled);
    if (!password.isEmpty())
        writer->m_Emiter->m_password = password;
    return EngineResultToExitCode(ArchiveItems(writer, archivePath, sources, password));
}

int CCmdProcessor::GetFileList(QStringList& list, int end, const char* const* argv, int first, bool archivePaths)
{
    list.clear();
    QStringList given;
    if (argv[first][0] == '@') {
        const QString listPath = QFile::decodeName(argv[first] + 1);
        // "@" alone names no list file: wrong use.
        if (listPath.isEmpty())
            return EC_WRONG_ARGS;
        // Read to its end, not by its size: a pipe has none.
        const SListFileRead read =
            ReadListFile(QByteArray(argv[first] + 1), SListFileCancel{Interrupt::WakeFd(), &Interrupt::Requested});
        if (read.outcome == SListFileRead::Cancelled)
            return EC_CANCELLED;
        if (read.outcome == SListFileRead::Failed) {
            // An empty list: wrong use, but the reason is the list file.
            const QString absolute = QFileInfo(listPath).absoluteFilePath();
            ConsoleIO::WriteLine(QStringLiteral("List file \"") + ConsoleIO::Printable(absolute)
                                 + QStringLiteral("\" could not be read: ") + FailureNote::SystemText(read.error));
            return 0;
        }
        for (const QString& line : ListFileLines(read.content)) {
            // A blank line names nothing (it would stand for the working folder).
            if (!line.isEmpty())
                given.append(line);
        }
    } else {
        for (int k = first; k < end; ++k) {
            // An empty argument names no file: wrong use, not a missing one.
            if (argv[k][0] == '\0')
                return EC_WRONG_ARGS;
            given.append(QFile::decodeName(argv[k]));
        }
    }

    for (const QString& path : qAsConst(given)) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const int rc = CheckFileOrFolderExistence(absolute, archivePaths);
        if (rc != 0)
            return rc;
        list.append(absolute);
    }
    return 0;
}

int CCmdProcessor::CheckFileOrFolderExistence(const QString& path, bool archivePath)
{
    const QFileInfo info(path);
    // A link is a source in its own right, whether or not its target exists.
    if (info.exists() || (!archivePath && info.isSymLink()))
        return 0;
    const QString folder = info.absolutePath();
    if (QFileInfo::exists(folder)) {
        ConsoleIO::WriteLine((archivePath ? QStringLiteral("Archive") : QStringLiteral("File or folder"))
                             + QStringLiteral(" \"") + ConsoleIO::Printable(path) + QStringLiteral("\" not found"));
        return EC_NOT_FOUND;
    }
    ConsoleIO::WriteLine(QStringLiteral("Path \"") + ConsoleIO::Printable(folder) + QStringLiteral("\" not found"));
    return EC_FOLDER_NOT_FOUND;
}

void CCmdProcessor::GetDstDir(QString& destination, bool& perArchiveFolder, const QStringList&)
{
    destination = QFileInfo(destination).absoluteFilePath();
    perArchiveFolder = false;
}

int CCmdProcessor::ConvertErrorToExitCode(int result, ExitCode defaultCode)
{
    switch (result) {
    case Rc::kCancelled:
        return EC_CANCELLED;
    case 0:
        return defaultCode;
    case Rc::kCannotReadFile:
        return EC_NOT_FOUND;
    default:
        return EC_FAILED;
    }
}

int CCmdProcessor::EngineResultToExitCode(int result)
{
    switch (result) {
    case Rc::kCannotReadFile:
        return EC_NOT_FOUND;
    case Rc::kCancelled:
        return EC_CANCELLED;
    case 0:
        return EC_RUNNING;
    default:
        return EC_FAILED;
    }
}

int CCmdProcessor::PasswordRequiredCode() const
{
    if (!isSilentConsole())
        return EC_CANCELLED;
    return m_password.isEmpty() ? EC_PASSWORD_REQUIRED : EC_WRONG_PASSWORD;
}

int CCmdProcessor::PasswordResult(int result)
{
    // The readers end a declined password question with a cancel; in silent
    // mode the decline was ours, and the archive simply needs a password.
    if ((result == Rc::kCancelled && silentPasswordRefused()) || (result == Rc::kWrongPassword && isSilentConsole()))
        return Rc::kPasswordRequired;
    return result;
}

bool CCmdProcessor::AllArchiveNames(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString name = WithLowerSuffix(path);
        // A numbered part ("name.tar.001") is opened like any archive: a
        // whole archive under such a name is read, and the readers call a
        // part that cannot be read alone one part of a split set.
        if (!IsArchiveName(name) && !IsNumberedPartName(name)) {
            ShowCannotOpen(path);
            return false;
        }
    }
    return true;
}

int CCmdProcessor::OpenArchive(IUnarcPtr& reader, const QString& path, const char* codePage,
                               const QString& password, bool listingOnly)
{
    resetSilentPasswordRefusal();
    noteGivenPassword(!password.isEmpty());
    int rc = PasswordResult(CUnarcMan::instance().TryOpen(reader, path, codePage, password, false, listingOnly));
    if (Interrupt::Requested())
        return Rc::kCancelled;
    // A file that cannot be read ends the open like a declined retry: say
    // what it was instead of ending as if cancelled.
    if (rc == Rc::kCancelled && !CanReadContent(path)) {
        ShowWithPath(Rc::kCannotReadFile, path);
        return Rc::kCannotReadFile;
    }
    if (rc == Rc::kPasswordRequired)
        m_passwordArchive = path;
    if (rc == Rc::kFailed)
        ShowCannotOpen(path); // the path exists: no reader took the file
    else if (rc != 0 && rc != Rc::kPasswordRequired && rc != Rc::kCancelled)
        ShowWithPath(rc, path);
    return rc;
}

QStringList CCmdProcessor::UniqueArchives(const QStringList& paths)
{
    CUniqueArchivesCollector collector;
    QStringList unique;
    for (const QString& path : paths) {
        const QString name = WithLowerSuffix(path);
        const int held = collector.uniqueArchives().size();
        if (collector.accumulate(name)) {
            if (collector.uniqueArchives().size() > held)
                unique.append(path);
        } else if (IsNumberedPartName(name) && !unique.contains(path)) {
            // A numbered part of a format without split-set names of its
            // own: each file given is opened on its own.
            unique.append(path);
        }
    }
    return unique;
}

// --- Extraction ---------------------------------------------------------------------

int CCmdProcessor::ExtractArc(const QString& destination, const QStringList& archives, bool perArchiveFolder,
                              const char* codePage, const QString& password)
{
    if (AnySpecialFile(archives))
        return Rc::kCannotReadFile;
    if (!AllArchiveNames(archives))
        return Rc::kFailed;
    WorkersList workers;
    for (const QString& path : UniqueArchives(archives)) {
        QString target = destination;
        if (perArchiveFolder) {
            const QString folder = ResolveArchiveNameFolder(nullptr, destination, path, true);
            if (folder.isEmpty())
                return Rc::kCancelled;
            target = destination + QLatin1Char('/') + folder;
        }

        IUnarcPtr reader;
        const int rc = OpenArchive(reader, path, codePage, password);
        if (rc != 0)
            return rc;
        workers.append(QSharedPointer<CBaseWorker>(new CExtractWorker(reader, target, nullptr)));
    }

    return LaunchWorkers(workers);
}

// --- Archiving ------------------------------------------------------------------------

int CCmdProcessor::GetArcAndPath(QSharedPointer<IArc>& writer, QString& archivePath, const QByteArray& argument,
                                 int format)
{
    writer.reset();
    archivePath = QFile::decodeName(argument);
    if (!TakeArchiveName(archivePath, format)) {
        archivePath.clear();
        return Rc::kCannotReadFile;
    }

    bool replace = false;
    while (QFileInfo(archivePath).exists() || QFileInfo(archivePath).isSymLink()) {
        if (ShowIfSpecialFile(Rc::kCannotCreateArchive, QFileInfo(archivePath).absoluteFilePath())) {
            archivePath.clear();
            return Rc::kCannotReadFile;
        }
        QString newPath;
        const AskResult answer = ::AskToReplaceArchive(archivePath, newPath, format, nullptr);
        if (answer == ASK_RESULT_CANCEL) {
            archivePath.clear();
            return Rc::kCancelled;
        }
        if (answer == ASK_RESULT_RENAME) {
            // The typed name is held to the same rule as the given one.
            archivePath = newPath;
            if (!TakeArchiveName(archivePath, format)) {
                archivePath.clear();
                return Rc::kCannotReadFile;
            }
            continue;
        }
        // Replace. The old archive stays until the new one is complete: the
        // archiving worker writes under a temporary name and renames it onto
        // this one at the end. Only a folder cannot be replaced by a file.
        if (QFileInfo(archivePath).isDir()) {
            ConsoleIO::WriteLine(QStringLiteral("Can't replace \"") + ConsoleIO::Printable(archivePath) + QLatin1Char('"'));
            archivePath.clear();
            return Rc::kCannotDeleteTarget;
        }
        replace = true;
        break;
    }

    if (format == kFormatZip)
        writer.reset(new CArcZIP);
    else
        writer.reset(new CArcZq);
    writer->m_ReplaceTarget = replace;
    // Every report reaches the console: a plain emitter, not a throttled one.
    writer->SetEmiter(QSharedPointer<IBaseProgressEmiter>(new IBaseProgressEmiter));
    archivePath = QFileInfo(archivePath).absoluteFilePath();
    return 0;
}

int CCmdProcessor::ArchiveItems(const QSharedPointer<IArc>& writer, const QString& archivePath,
                                const QStringList& sources, const QString&)
{
    m_exitCode = 0;
    return LaunchWorkers(WorkersList(QSharedPointer<CBaseWorker>(new CArchiveWorker(writer, archivePath, sources))));
}

int CCmdProcessor::LaunchWorkers(const WorkersList& workers)
{
    resetSilentPasswordRefusal();
    auto* manager = new CProgressConsoleManager(workers, nullptr);
    connect(manager, &CProgressConsoleManager::WorkFinishedSig, this, &CCmdProcessor::OnWorkFinished,
            Qt::QueuedConnection);
    const int launched = manager->LaunchProgress(false);
    if (launched != 0)
        delete manager;
    else
        m_running = manager;
    return launched;
}

void CCmdProcessor::OnWorkFinished(CProgressDlgManager* manager)
{
    const QSharedPointer<CBaseWorker> worker = manager->CurrentWorker();
    m_exitCode = worker ? worker->m_result : Rc::kFailed;
    int code = int(m_exitCode);

    if (code == 0 && manager->Writer().SkippedItems() > 0) {
        // Every other item was written; the items left out have been named
        // with their reasons already. The run still failed (exit status 5).
        // An archive that lost items to damage is named as damaged at the
        // end, as one whose reading stopped at the damage is, so that the
        // last line never leaves a damaged archive unsaid.
        for (const QString& archive : manager->Writer().DamagedArchives())
            ShowWithPath(Rc::kDamaged, archive);
        manager->deleteLater();
        m_endLoop(Rc::kFailed);
        return;
    }
    if (code != 0) {
        code = PasswordResult(code);
        if (code == Rc::kCancelled && worker && worker->m_type == WT_EXTRACT) {
            // What a cancel leaves is no guess: said in one line.
            const int kept = KeptFiles(manager->Workers());
            ConsoleIO::WriteLine(QStringLiteral("Cancelled: %1 %2 kept.")
                                     .arg(kept)
                                     .arg(kept == 1 ? QStringLiteral("file") : QStringLiteral("files")));
        }
        if (code == Rc::kPasswordRequired && worker)
            m_passwordArchive = worker->GetSourcePath();
        if (code == Rc::kFailed && worker && worker->m_type == WT_EXTRACT)
            code = Rc::kDamaged;
        // A password that is still missing at the end is reported by its
        // exit status, like one missing when the archive was opened.
        if (!CErrorHandler::ThrowsOn(code)) {
            QString path = worker ? worker->GetSourcePath() : QString();
            if (path.isEmpty() && worker)
                path = worker->GetTargetPath();
            if (QFileInfo(path).isDir())
                path.clear();
            const QString failed = worker ? worker->GetFailedPath() : QString();
            const CFailureNote note = worker ? worker->GetFailureNote() : CFailureNote();
            if (!note.IsEmpty()) {
                // Which file, and the system's reason.
                ShowNote(code, note);
            } else if (!failed.isEmpty() && !CErrorHandler::GetInstance().GetErrDescr(code).isEmpty()) {
                // The message alone would not say which of many sources it was.
                ShowWithPath(code, failed);
            } else {
                ShowWithPath(code, path);
            }
        }
    } else {
        m_resultList.clear();
    }

    manager->deleteLater();
    m_running.clear();
    m_endLoop(code);
}

void CCmdProcessor::OnInterrupt()
{
    if (m_running)
        m_running->Cancel();
    if (Interrupt::Count() < 2)
        return;
    // Asked again: the clean-up gets a short while to finish, then zq ends
    // whatever the worker is doing. Nothing is left to clean up while an
    // archive is being opened.
    if (m_running && m_running->WaitForCurrent(kGraceAfterSecondInterruptMs))
        return; // its end comes through the event loop as usual
    ConsoleIO::Flush();
    std::_Exit(ExitStatus(EC_CANCELLED));
}

// --- Listing ----------------------------------------------------------------------------

int CCmdProcessor::ListArc(const QStringList& archives, const char* codePage, const QString& password)
{
    if (AnySpecialFile(archives))
        return EC_NOT_FOUND;
    if (!AllArchiveNames(archives))
        return EC_FAILED;
    for (const QString& path : UniqueArchives(archives)) {
        if (!QFileInfo::exists(path))
            return EC_NOT_FOUND;

        IUnarcPtr reader;
        // The listing reads no entry's data.
        const int rc = OpenArchive(reader, path, codePage, password, true);
        if (rc == Rc::kPasswordRequired && isSilentConsole() && !password.isEmpty()) {
            // The given password did not open it: say so, not that one is
            // missing.
            ShowWithPath(Rc::kWrongPassword, path);
            return EC_FAILED;
        }
        if (rc == Rc::kPasswordRequired && isSilentConsole()) {
            // A listing extracts nothing: its own words, naming the archive.
            ConsoleIO::WriteLine(QStringLiteral("Cannot list the encrypted archive, password required. \"")
                                 + ConsoleIO::Printable(path) + QLatin1Char('"'));
            m_passwordArchive.clear();
            return EC_FAILED;
        }
        if (rc == Rc::kPasswordRequired)
            return EC_CANCELLED;
        if (rc != 0) {
            switch (rc) {
            case Rc::kCannotReadFile:
                return EC_NOT_FOUND;
            case Rc::kCancelled:
                return EC_CANCELLED;
            default:
                return EC_FAILED;
            }
        }

        printArchiveHeader(path);
        if (reader->m_Flat.isEmpty())
            printArchiveListing(reader->m_AFS.GetRoot(), &reader->m_AFS);
        else
            printArchiveListing(reader->m_Flat);
        const bool damaged = reader->FoundDamage();
        CFailureNote damage;
        damage.path = path;
        damage.reason = damaged ? reader->DamageReason() : QString();
        // Each damaged entry the reading found is named as the extraction
        // names it.
        const QList<CAskFileInfo> entries = damaged ? reader->DamagedEntries() : QList<CAskFileInfo>();
        reader->CloseArc();
        for (const CAskFileInfo& entry : entries)
            ConsoleIO::WriteLine(CProgressConsoleWriter::FailedItemText(entry));
        if (damaged) {
            // What could be read is listed; the archive is still damaged,
            // and the listing may lack items it holds.
            if (damage.reason.isEmpty())
                ShowWithPath(Rc::kDamaged, path);
            else
                ShowNote(Rc::kDamaged, damage);
            return EC_FAILED;
        }
    }
    return EC_OK;
}
