#include "operations/FileCopyMoveWorker.h"

#include <cerrno>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/ItemDescr.h"
#include "foundation/FailureNote.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/TempFileBeside.h"
#include "operations/DelayedProgressEmiter.h"
#include "operations/GenerateNewName.h"

namespace
{
// One buffer serves every file of a run.
constexpr int kCopyBufferSize = 20971520;
constexpr int kPauseStepMs = 100;

QString Clean(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

// folder + part, where part starts with "/" (no doubled slash under "/").
QString Join(const QString& folder, const QString& part)
{
    return folder == QLatin1String("/") ? part : folder + part;
}

bool IsReadOnly(const QString& path)
{
    return !(MyGetFileAttributes(path).permissions & QFile::WriteUser);
}

// Makes a new link or special file at a free hidden name beside
// `destination` with `make` (which fails on a taken name, so nothing there
// is ever followed) and renames it onto the destination in one step: an
// existing destination is replaced only by a complete item.
bool PlaceBeside(const QString& destination, const std::function<int(const QByteArray&)>& make)
{
    const QString folder = GetPath(destination);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".zq-%1.tmp")
                                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        const QByteArray temp = QFile::encodeName(Join(folder, QLatin1Char('/') + name));
        if (make(temp) != 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (::rename(temp.constData(), QFile::encodeName(destination).constData()) == 0)
            return true;
        ::unlink(temp.constData());
        return false;
    }
    return false;
}

// The text a link holds, as it stands (a relative target stays relative).
bool ReadLinkText(const QString& path, QByteArray& text)
{
    QByteArray buffer(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            text = buffer.left(int(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Notes a folder that could not be made, with errno as mkpath left it.
bool MakeFolder(const QString& folder)
{
    errno = 0;
    if (QDir().mkpath(folder))
        return true;
    FailureNote::NoteErrno(folder, errno != 0 ? errno : EIO, Rc::kCannotCreateFolder);
    return false;
}

// Removes the temporary file of a copy unless it took its destination's place.
class CTempFileGuard
{
public:
    explicit CTempFileGuard(const QSharedPointer<CRetryFile>& file)
        : m_file(file)
        , m_path(file->fileName())
    {
    }
    ~CTempFileGuard()
    {
        if (m_committed)
            return;
        m_file->close();
        QFile::remove(m_path);
    }
    void Commit() { m_committed = true; }

private:
    QSharedPointer<CRetryFile> m_file;
    QString m_path;
    bool m_committed = false;
};
} // namespace

CFileCopyMoveWorker::CFileCopyMoveWorker(const QStringList& sources, const QString& targetFolder, bool move)
    : CBaseWorker(move ? WT_MOVE : WT_COPY)
    , m_emiter(QSharedPointer<CDelayedProgressEmiter>::create())
    , m_sources(sources)
    , m_sourceFolder(sources.isEmpty() ? QString() : GetPath(sources.first()))
    , m_targetFolder(targetFolder)
    , m_move(move)
{
    m_result = 0;
}

CFileCopyMoveWorker::~CFileCopyMoveWorker() = default;

CFailureNote CFileCopyMoveWorker::GetFailureNote() const
{
    return m_result == Rc::kCancelled ? CFailureNote() : m_failure;
}

void CFileCopyMoveWorker::Restore()
{
    m_runState = 0;
    m_emiter->SetState(CBreaker::BREAKER_RUN);
}

void CFileCopyMoveWorker::Abort()
{
    m_runState = 2;
}

void CFileCopyMoveWorker::SetPaused(bool paused)
{
    m_runState = paused ? 1 : 0;
}

IBaseProgressEmiter* CFileCopyMoveWorker::ProgressEmitter()
{
    return m_emiter.data();
}

void CFileCopyMoveWorker::SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter)
{
    m_emiter = emiter;
}

void CFileCopyMoveWorker::BidOverwriteReadOnly(EnProcessingFileMode answer)
{
    m_emiter->BidOverwriteReadOnly(answer);
}

void CFileCopyMoveWorker::BidOverwrite(const CBidFileInfo& answer)
{
    m_emiter->BidOverwrite(answer);
}

void CFileCopyMoveWorker::BidMoveReadOnly(EnProcessingFileMode answer)
{
    m_emiter->BidMoveReadOnly(answer);
}

QString CFileCopyMoveWorker::GetTargetPath() const
{
    return m_targetFolder;
}

QString CFileCopyMoveWorker::GetSourcePath() const
{
    return m_sourceFolder;
}

QStringList CFileCopyMoveWorker::GetResultList(bool) const
{
    return m_resultList;
}

void CFileCopyMoveWorker::SetQuestionsOn(bool on)
{
    m_questionsOn = on;
}

void CFileCopyMoveWorker::HandleError()
{
    // What was copied or moved before the failure stays where it is.
}

qint64 CFileCopyMoveWorker::GetTargetFreeSpace(const QString& folder) const
{
    return MyGetFreeSpace(folder);
}

bool CFileCopyMoveWorker::CheckRunState()
{
    while (m_runState.load() == 1)
        QThread::msleep(kPauseStepMs);
    // A cancel answered to a question, or a cancel of the worker that runs
    // this copy on its own emitter, ends the run as well.
    return m_runState.load() != 2 && m_emiter->GetState() != CBreaker::BREAKER_ABORT;
}

int CFileCopyMoveWorker::DeclinedMove() const
{
    return m_emiter->GetState() == CBreaker::BREAKER_ABORT ? Rc::kCancelled : Rc::kOk;
}

void CFileCopyMoveWorker::RunSafe()
{
    m_failure = CFailureNote();
    FailureNote::Clear();
    // Whatever ends the run, the note of its failure is kept for the report.
    struct NoteKeeper
    {
        CFailureNote& note;
        ~NoteKeeper() { note = FailureNote::Take(); }
    } keeper{m_failure};
    m_result = 0;
    m_resultList.clear();
    const QString target = Clean(m_targetFolder);
    if (target.isEmpty()) {
        // Entries are placed by joining their relative paths to the target.
        m_result = Rc::kCannotCreateFolder;
        return;
    }

    // Moving items into the folder that holds them changes nothing.
    if (m_move && !m_sourceFolder.isEmpty() && Clean(m_sourceFolder) == target) {
        m_resultList = m_sources;
        return;
    }

    m_emiter->EmitFileProcessingSig(
        QCoreApplication::translate("QObject", "Building files list", "IDS_FCMW_BUILDING_FILES_LIST"), false);
    QList<ProcessedEntryInfo> list;
    qint64 toCopy = 0;
    const qint64 total = ParseInputFilelist(list, toCopy);
    m_emiter->EmitSetOverallProgressSig(total);

    if (toCopy > 0) {
        const qint64 available = GetTargetFreeSpace(GetFSPart(target, true));
        if (available >= 0 && available <= toCopy) {
            m_result = Rc::kNoFreeSpace;
            return;
        }
    }

    m_buffer.resize(kCopyBufferSize);
    for (const ProcessedEntryInfo& entry : qAsConst(list)) {
        if (!CheckRunState()) {
            m_result = Rc::kCancelled;
            break;
        }
        const QString source = Join(entry.base, entry.sourcePart);
        const QString destination = Join(target, entry.destPart);
        if (entry.isFolder) {
            if (!MakeFolder(destination)) {
                m_result = Rc::kCannotCreateFolder;
                break;
            }
            MySetFileAttributes(destination, MyGetFileAttributes(source));
            m_resultList.append(destination);
            continue;
        }

        QString name, folder;
        SplitPath(name, folder, destination);
        if (!MakeFolder(folder)) {
            m_result = Rc::kCannotCreateFolder;
            break;
        }
        QString finalPath = destination;
        if (PathTaken(destination)) {
            if (Clean(entry.base) == target) {
                // A copy into the source's own folder.
                finalPath = Join(folder, QLatin1Char('/') + GenerateNewNameForPath(name, folder, QStringLiteral(" - Copy"), true));
            } else {
                QString newPath;
                bool skip = false;
                bool abort = false;
                MustSkipOrAbort(destination, source, newPath, skip, abort);
                if (abort) {
                    m_result = Rc::kCancelled;
                    break;
                }
                if (skip) {
                    m_emiter->EmitSetCurrentProgressDeltaSig(entry.size);
                    continue;
                }
                if (!newPath.isEmpty())
                    finalPath = newPath;
            }
        }
        m_emiter->EmitFileProcessingSig(finalPath, false);
        m_resultList.append(finalPath);
        const int rc = ProcessEntry(entry, finalPath, source);
        if (rc != 0) {
            m_result = rc;
            break;
        }
    }
    m_buffer.clear();
    m_buffer.squeeze();
    if (m_result != 0 || !m_move)
        return;

    // Folders emptied by the move go, contents before their folder; a folder
    // that still holds something (a skipped item) stays.
    for (const ProcessedEntryInfo& entry : qAsConst(list)) {
        if (entry.isFolder)
            QDir().rmdir(Join(entry.base, entry.sourcePart));
    }
    if (IsInsideZqTempFolder(m_sourceFolder))
        QDir().rmdir(m_sourceFolder);
}

qint64 CFileCopyMoveWorker::ParseInputFilelist(QList<ProcessedEntryInfo>& list, qint64& toCopy)
{
    const QString target = Clean(m_targetFolder);
    qint64 total = 0;
    for (const QString& source : m_sources) {
        // Every source is placed by its own name: its relative path starts
        // at its own folder, so a source from another folder cannot reach
        // above the target.
        const QString base = Clean(GetPath(source));
        if (m_move && base == target) {
            m_resultList.append(source); // already where it is to go
            continue;
        }
        const int first = list.size();
        addFileOrDirToList(Clean(source), base, list, total);

        const QFileInfo info(source);
        if (base == target && info.isDir() && !info.isSymLink()) {
            // A folder copied into its own folder: the whole copy gets a free name.
            const QString oldPart = QLatin1Char('/') + GetName(source);
            const QString newPart =
                QLatin1Char('/') + GenerateNewNameForPath(GetName(source), target, QStringLiteral(" - Copy"), true);
            for (int i = first; i < list.size(); ++i) {
                QString& part = list[i].destPart;
                if (part == oldPart || part.startsWith(oldPart + QLatin1Char('/')))
                    part = newPart + part.mid(oldPart.size());
            }
        }
    }

    // Bytes that will be written: what a move renames within one file
    // system, links and special files need no room.
    struct stat targetStat;
    const bool targetKnown = ::stat(QFile::encodeName(GetFSPart(target, true)).constData(), &targetStat) == 0;
    toCopy = 0;
    for (const ProcessedEntryInfo& entry : qAsConst(list)) {
        if (entry.isFolder || entry.isLink || entry.isSpecial)
            continue;
        if (m_move && targetKnown) {
            struct stat sourceStat;
            const QString source = Join(entry.base, entry.sourcePart);
            if (::lstat(QFile::encodeName(source).constData(), &sourceStat) == 0 && sourceStat.st_dev == targetStat.st_dev)
                continue;
        }
        toCopy += entry.size;
    }
    return total;
}

void CFileCopyMoveWorker::addFileOrDirToList(const QString& item, const QString& base,
                                             QList<ProcessedEntryInfo>& list, qint64& total) const
{
    ProcessedEntryInfo entry;
    entry.base = base;
    entry.sourcePart = QLatin1Char('/') + QDir(base).relativeFilePath(item);
    entry.destPart = entry.sourcePart;

    struct stat st;
    const bool known = ::lstat(QFile::encodeName(item).constData(), &st) == 0;
    if (known && (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode)) && !ReadableOrAsked(item))
        return;
    if (known && S_ISLNK(st.st_mode)) {
        entry.isLink = true;
        entry.size = QFileInfo(item).size(); // what it points to, 0 when dangling
    } else if (known && S_ISDIR(st.st_mode)) {
        const QFileInfoList children =
            QDir(item).entryInfoList(ProcessingFileSystemFilter, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& child : children)
            addFileOrDirToList(child.absoluteFilePath(), base, list, total);
        entry.isFolder = true;
    } else if (known && !S_ISREG(st.st_mode)) {
        entry.isSpecial = true;
    } else if (known) {
        entry.size = qint64(st.st_size);
    }
    total += entry.size;
    list.append(entry);
}

bool CFileCopyMoveWorker::SourceReadable(const QString& path) const
{
    return CanReadContent(path);
}

bool CFileCopyMoveWorker::ReadableOrAsked(const QString& item) const
{
    if (!m_askAboutUnreadable)
        return true;
    while (!SourceReadable(item)) {
        const int error = errno;
        CAskFileInfo asked;
        SplitPath(asked.name, asked.directory, item);
        asked.failure = Rc::kCannotReadFile;
        asked.reason = FailureNote::SystemReason(error);
        IBaseProgressEmiter& e = *m_emiter;
        if (e.m_skipAnswer == CFMD_SKIP_ALL) {
            e.NoteSkippedFailure(asked.failure, item);
            return false;
        }
        e.AskSkip(asked, SKIP_MODE_UNREADABLE_SOURCE);
        if (e.m_skipAnswer == CFMD_SKIP || e.m_skipAnswer == CFMD_SKIP_ALL)
            return false;
        if (e.m_skipAnswer != CFMD_RETRY) {
            e.Abort();
            Throwex(Rc::kCancelled);
        }
    }
    return true;
}

void CFileCopyMoveWorker::MustSkipOrAbort(const QString& destination, const QString& source, QString& newPath,
                                          bool& skip, bool& abort)
{
    newPath.clear();
    skip = false;
    abort = false;
    if (!m_questionsOn)
        return;

    const QString folder = GetPath(destination);
    const QString name = GetName(destination);
    IBaseProgressEmiter& e = *m_emiter;
    if (e.m_overwriteAnswer == CFMD_REPLACE_ALL) {
    } else if (e.m_overwriteAnswer == CFMD_SKIP_ALL) {
        skip = true;
    } else if (e.m_overwriteAnswer == CFMD_RENAME_ALL) {
        newPath = Join(folder, QLatin1Char('/') + GenerateNewNameForPath(name, folder, QStringLiteral(" "), false));
    } else {
        CAskFileInfo existing;
        existing.FromFilePath(destination);
        CAskFileInfo incoming;
        incoming.FromFilePath(source);
        e.AskOverwrite(existing, incoming, OWM_ALL);
        switch (e.m_overwriteAnswer) {
        case CFMD_SKIP:
        case CFMD_SKIP_ALL:
            skip = true;
            break;
        case CFMD_RENAME:
        case CFMD_RENAME_ALL: {
            const QString chosen = e.m_newName.isEmpty()
                                       ? GenerateNewNameForPath(name, folder, QStringLiteral(" "), false)
                                       : e.m_newName;
            newPath = Join(folder, QLatin1Char('/') + chosen);
            break;
        }
        case CFMD_CANCEL:
            abort = true;
            break;
        default:
            break;
        }
    }
    if (skip || abort || !newPath.isEmpty() || e.m_readOnlyAnswer == CFMD_REPLACE_ALL)
        return;

    CAskFileInfo existing;
    existing.FromFilePath(destination);
    if (!(existing.attributes & ITEM_ATTR_READONLY))
        return;
    if (e.m_readOnlyAnswer == CFMD_SKIP_ALL) {
        skip = true;
        return;
    }
    e.AskOverwriteReadOnly(existing);
    switch (e.m_readOnlyAnswer) {
    case CFMD_SKIP:
    case CFMD_SKIP_ALL:
        skip = true;
        break;
    case CFMD_CANCEL:
        abort = true;
        break;
    default:
        break;
    }
}

bool CFileCopyMoveWorker::AskMoveReadOnly(const QString& source, const QString& destination)
{
    IBaseProgressEmiter& e = *m_emiter;
    if (e.m_readOnlyAnswer == CFMD_MOVE_ALL)
        return true;
    if (e.m_readOnlyAnswer == CFMD_SKIP_ALL)
        return false;
    if (!m_questionsOn)
        return true;
    CAskFileInfo item;
    item.FromFilePath(source);
    e.AskMoveReadOnly(item, QFileInfo(destination).absolutePath());
    const int answer = e.m_readOnlyAnswer;
    if (answer == CFMD_CANCEL)
        e.Abort();
    return answer == CFMD_MOVE || answer == CFMD_MOVE_ALL;
}

int CFileCopyMoveWorker::ProcessEntry(const ProcessedEntryInfo& entry, const QString& destination,
                                      const QString& source)
{
    const QByteArray from = QFile::encodeName(source);
    if (m_move) {
        if (!entry.isLink && !entry.isSpecial && IsReadOnly(source) && !AskMoveReadOnly(source, destination))
            return DeclinedMove();
        const QByteArray into = QFile::encodeName(GetPath(destination));
        int error = 0;
        for (bool probed = false;; probed = true) {
            // One step: a replaced destination stays until the item takes its place.
            if (::rename(from.constData(), QFile::encodeName(destination).constData()) == 0) {
                m_emiter->EmitSetCurrentProgressDeltaSig(entry.size);
                return Rc::kOk;
            }
            error = errno;
            // A target folder that takes no new item gets the question a copy
            // gets there (the same file creation asks it), so that the user
            // can make it writable and try again.
            if (probed || error == EXDEV || ::access(into.constData(), W_OK | X_OK) == 0
                || !TargetTakesItemsNow(destination))
                break;
        }
        if (error != EXDEV) {
            // The target folder that refuses the item is named with it;
            // otherwise the item could not leave its own folder.
            const bool targetRefuses = error != EACCES || ::access(into.constData(), W_OK | X_OK) != 0;
            FailureNote::NoteErrno(targetRefuses ? destination : source, error, Rc::kCannotMoveFile);
            return Rc::kCannotMoveFile;
        }
        // Another file system: copy, then remove the source.
    }

    if (entry.isLink) {
        QByteArray text;
        if (!ReadLinkText(source, text)) {
            FailureNote::NoteErrno(source, errno, Rc::kCannotReadFile);
            return Rc::kCannotReadFile;
        }
        if (!PlaceBeside(destination, [&](const QByteArray& temp) { return ::symlink(text.constData(), temp.constData()); })) {
            FailureNote::NoteErrno(destination, errno, Rc::kCannotWriteFile);
            return Rc::kCannotWriteFile;
        }
        m_emiter->EmitSetCurrentProgressDeltaSig(entry.size);
    } else if (entry.isSpecial) {
        struct stat st;
        if (::lstat(from.constData(), &st) != 0
            || !PlaceBeside(destination, [&](const QByteArray& temp) { return ::mknod(temp.constData(), st.st_mode, st.st_rdev); })) {
            FailureNote::NoteErrno(destination, errno, Rc::kCannotWriteFile);
            return Rc::kCannotWriteFile;
        }
    } else {
        const int rc = CopyFile(destination, source);
        if (rc != 0)
            return rc;
    }
    if (m_move && ::unlink(from.constData()) != 0) {
        FailureNote::NoteErrno(source, errno, Rc::kCannotMoveFile);
        return Rc::kCannotMoveFile;
    }
    return Rc::kOk;
}

bool CFileCopyMoveWorker::TargetTakesItemsNow(const QString& destination)
{
    // A retry answered makes the file; Abort throws the cancel out of the run.
    int error = 0;
    QSharedPointer<CRetryFile> probe =
        CreateTempFileBeside(destination, QIODevice::WriteOnly, TempNameSource(), &error, true);
    if (!probe)
        return false;
    const QString name = probe->fileName();
    probe->close();
    QFile::remove(name);
    return true;
}

int CFileCopyMoveWorker::CopyFile(const QString& destination, const QString& source)
{
    // Read-only: a source is never opened for writing, so a read-only file
    // can be copied and moved like any other.
    QSharedPointer<CRetryFile> in = CFileFactory::GetInstance().GetNewFile(source);
    int error = 0;
    if (!in->OpenAsking(QIODevice::ReadOnly, error)) {
        FailureNote::NoteErrno(source, error, Rc::kCannotReadFile);
        return Rc::kCannotReadFile;
    }
    // The new file is made beside its destination: a folder that refuses it
    // is asked about by the destination's name and the system's reason,
    // where the program asks, so that the user can make room and retry.
    QSharedPointer<CRetryFile> out =
        CreateTempFileBeside(destination, QIODevice::WriteOnly, TempNameSource(), &error, true);
    if (!out) {
        FailureNote::NoteErrno(destination, error, Rc::kCannotWriteFile);
        return Rc::kCannotWriteFile;
    }
    CTempFileGuard guard(out);
    // Private while it fills: the source's own permissions come at the end.
    out->setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    for (;;) {
        errno = 0;
        const qint64 got = in->read(m_buffer.data(), m_buffer.size());
        if (got < 0) {
            FailureNote::NoteFileError(source, *in, errno, Rc::kCannotReadFile);
            return Rc::kCannotReadFile;
        }
        if (got == 0)
            break;
        errno = 0;
        if (out->write(m_buffer.constData(), got) != got) {
            FailureNote::NoteFileError(destination, *out, errno, Rc::kCannotWriteFile);
            return Rc::kCannotWriteFile;
        }
        m_emiter->EmitSetCurrentProgressDeltaSig(got);
        if (!CheckRunState())
            return Rc::kCancelled;
    }
    in->close();
    errno = 0;
    if (!out->flush()) {
        FailureNote::NoteFileError(destination, *out, errno, Rc::kCannotWriteFile);
        return Rc::kCannotWriteFile;
    }
    errno = 0;
    out->close();
    if (out->error() != QFileDevice::NoError) {
        FailureNote::NoteFileError(destination, *out, errno, Rc::kCannotWriteFile);
        return Rc::kCannotWriteFile;
    }
    const QString temp = out->fileName();
    MySetFileAttributes(temp, MyGetFileAttributes(source));
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(destination).constData()) != 0) {
        FailureNote::NoteErrno(destination, errno, Rc::kCannotWriteFile);
        return Rc::kCannotWriteFile;
    }
    guard.Commit();
    return Rc::kOk;
}
