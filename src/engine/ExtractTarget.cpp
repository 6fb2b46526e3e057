#include "engine/ExtractTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVarLengthArray>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/FolderDescent.h"
#include "foundation/FailureNote.h"
#include "foundation/ResultCodes.h"

namespace {

thread_local CExtractTargetScope* t_scope = nullptr;

// Bytes of a path the system takes, its terminating NUL included.
const int kPathLimit = PATH_MAX;

// The destination as an absolute, cleaned path without a trailing "/".
QString CleanDestination(const QString& destination)
{
    QString dest = destination.startsWith(QLatin1Char('/')) ? destination
                                                           : QFileInfo(destination).absoluteFilePath();
    return QDir::cleanPath(dest);
}

// The real path of an existing file system object, or an empty string.
QString RealPath(const QString& path)
{
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return QString();
    QString result = QFile::decodeName(QByteArray(resolved));
    std::free(resolved);
    return result;
}

bool IsInside(const QString& folder, const QString& path)
{
    if (path == folder)
        return true;
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

CExtractTargetScope::CExtractTargetScope(const CCompactPaths* reported)
    : m_outer(t_scope)
{
    t_scope = this;
    m_writtenFiles.ShareWith(reported);
}

CExtractTargetScope::~CExtractTargetScope()
{
    t_scope = m_outer;
    for (const int fd : qAsConst(m_heldFolders))
        ::close(fd);
    if (m_destinationHandle >= 0)
        ::close(m_destinationHandle);
}

bool CExtractTargetScope::HoldFolder(const QString& path, int fd)
{
    // Each held handle is a descriptor of the process: far fewer than it
    // may have, whatever an archive holds.
    const int kMostHeld = 256;
    if (m_heldFolders.size() >= kMostHeld) {
        ::close(fd);
        return false;
    }
    const auto held = m_heldFolders.constFind(path);
    if (held != m_heldFolders.constEnd()) {
        ::close(fd);
        return true;
    }
    m_heldFolders.insert(path, fd);
    return true;
}

int CExtractTargetScope::DestinationHandle(const QString& destination)
{
    if (m_destinationHandle >= 0 && destination == m_handleDestination)
        return m_destinationHandle;
    if (m_destinationHandle >= 0)
        ::close(m_destinationHandle);
    m_handleDestination = destination;
    // The destination is the caller's own choice: a link there is followed.
    m_destinationHandle = ::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_destinationHandle < 0 && errno == ENOENT && QDir().mkpath(destination))
        m_destinationHandle = ::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_destinationHandle;
}

CExtractTargetScope* CExtractTargetScope::Current()
{
    return t_scope;
}

CExtractTargetScope::Lend::Lend(CExtractTargetScope* scope)
{
    if (t_scope || !scope)
        return;
    t_scope = scope;
    m_lent = true;
}

CExtractTargetScope::Lend::~Lend()
{
    if (m_lent)
        t_scope = nullptr;
}

void CExtractTargetScope::AddExtractedFolder(const QString& path)
{
    m_extractedFolders.insert(QDir::cleanPath(path));
}

bool CExtractTargetScope::IsExtractedFolder(const QString& path) const
{
    return !m_extractedFolders.isEmpty() && m_extractedFolders.contains(QDir::cleanPath(path));
}

void CExtractTargetScope::AddWrittenFile(const QString& path)
{
    // Each file's target was made below the destination asked about last.
    if (!m_writtenFiles.everInserted() && !m_writtenFiles.HasBase())
        m_writtenFiles.SetBase(m_cleanedDestination);
    m_writtenFiles.insert(path);
    if (m_indexed)
        m_unindexed.append(path);
}

void CExtractTargetScope::AddPlacedLink(const QString& path)
{
    m_linksMet = true;
    m_placedLinks.insert(path);
    if (m_indexed)
        m_unindexed.append(path);
}

namespace {

bool IdentityOf(const QString& path, QPair<quint64, quint64>& id)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    id = qMakePair(quint64(st.st_dev), quint64(st.st_ino));
    return true;
}

} // namespace

bool CExtractTargetScope::WroteWhatHolds(const QString& target)
{
    if (!m_linksMet)
        return false;
    QPair<quint64, quint64> held;
    if (!IdentityOf(target, held))
        return false;
    if (!m_indexed) {
        m_indexed = true;
        m_writtenFiles.ForEach([this](const QString& path) { m_unindexed.append(path); });
        for (const QString& path : qAsConst(m_placedLinks))
            m_unindexed.append(path);
    }
    // Each name is looked at once, when it is on disk; one removed since
    // (its writing failed) is dropped.
    QStringList waiting;
    for (const QString& path : qAsConst(m_unindexed)) {
        if (!m_writtenFiles.contains(path) && !m_placedLinks.contains(path))
            continue;
        QPair<quint64, quint64> id;
        if (IdentityOf(path, id))
            m_ids.insert(id);
        else
            waiting.append(path);
    }
    m_unindexed.swap(waiting);
    return m_ids.contains(held);
}

const QString& CExtractTargetScope::CleanedDestination(const QString& destination)
{
    if (m_cleanedDestination.isEmpty() || destination != m_destination) {
        m_destination = destination;
        m_cleanedDestination = CleanDestination(destination);
    }
    return m_cleanedDestination;
}

void NoteExtractedFile(const QString& path, qint64 size)
{
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (!scope)
        return;
    scope->AddWrittenFile(path);
    if (size >= 0) {
        scope->AddWrittenBytes(size);
        return;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        scope->AddWrittenBytes(qint64(st.st_size));
}

bool IsPathTooLongToWrite(const QString& path)
{
    // A character takes three bytes at most in the file system's encoding.
    if (path.size() < kPathLimit / 3)
        return false;
    return path.size() >= kPathLimit || QFile::encodeName(path).size() >= kPathLimit;
}

bool IsPathTooLongToWrite(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return IsPathTooLongToWrite(name);
    const int size = folder.size() + 1 + name.size();
    if (size < kPathLimit / 3)
        return false;
    if (size >= kPathLimit)
        return true;
    return QFile::encodeName(folder).size() + 1 + QFile::encodeName(name).size() >= kPathLimit;
}

bool NamesDestinationItself(const QString& inArchivePath)
{
    // Every component between the "/" characters is exactly ".".
    const int size = inArchivePath.size();
    for (int i = 0; i < size; ++i) {
        if (inArchivePath.at(i) == QLatin1Char('/'))
            continue;
        if (inArchivePath.at(i) != QLatin1Char('.') || (i + 1 < size && inArchivePath.at(i + 1) != QLatin1Char('/')))
            return false;
    }
    return size > 0;
}

namespace {

// Refuses the path: -23, with the reason when the caller asked for one.
int Refuse(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return Rc::kCannotCreateFile;
}

QString SystemReason(int error)
{
    return FailureNote::SystemText(error);
}

// The path of `name` in the folder held open as `fd`.
QString HandlePath(int fd, const QString& name)
{
    return QStringLiteral("/proc/self/fd/%1/").arg(fd) + name;
}

// The target of `path` (the destination `dest`, "/" and the cleaned names
// ending at `ends`) reached through a handle of the folder that holds it;
// see MakeExtractTarget.
int HandleTarget(CExtractTargetScope& scope, const QString& dest, const QString& path,
                 const QVarLengthArray<int, 32>& ends, bool examineLast, QString& target, QString* reason)
{
    const int folderEnd = ends.size() > 1 ? ends[ends.size() - 2] : dest.size();
    const QString folder = path.left(folderEnd);
    const QString name = path.mid(folderEnd + 1);
    int fd = scope.HeldFolder(folder);
    if (fd < 0) {
        const int destFd = scope.DestinationHandle(dest);
        if (destFd < 0)
            return Refuse(reason, SystemReason(errno));
        const FolderDescent::SOpenedFolder opened = FolderDescent::OpenFolderBelow(destFd, dest, folder);
        switch (opened.status) {
        case FolderDescent::kOpened:
            break;
        case FolderDescent::kLeadsOutside:
            return Refuse(reason, ExtractRefusal::LinkLeadsOutside());
        case FolderDescent::kDangling:
            return Refuse(reason, ExtractRefusal::DanglingLink());
        case FolderDescent::kFailed:
            return Refuse(reason, SystemReason(opened.error));
        }
        if (opened.linkMet)
            scope.NoteLinkMet();
        fd = opened.fd;
        if (!scope.HoldFolder(folder, fd))
            return Refuse(reason, SystemReason(ENAMETOOLONG));
    }
    if (examineLast) {
        // What holds the name is written through only when it is no link,
        // or a link to something inside the destination.
        const QByteArray last = QFile::encodeName(name);
        struct stat st;
        if (::fstatat(fd, last.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            const int followed = ::openat(fd, last.constData(), O_PATH | O_CLOEXEC);
            if (followed < 0)
                return Refuse(reason, errno == ENOENT ? ExtractRefusal::DanglingLink() : SystemReason(errno));
            struct stat what;
            bool inside = false;
            if (::fstat(followed, &what) == 0 && S_ISDIR(what.st_mode)) {
                inside = FolderDescent::IsFolderAtOrBelow(followed, scope.DestinationHandle(dest));
            } else {
                const QString resolved = RealPath(HandlePath(followed, QString()).chopped(1));
                const int error = errno;
                const QString realDest = RealPath(dest);
                if (resolved.isEmpty() || realDest.isEmpty()) {
                    ::close(followed);
                    return Refuse(reason, SystemReason(resolved.isEmpty() ? error : errno));
                }
                inside = IsInside(realDest, resolved);
            }
            ::close(followed);
            if (!inside)
                return Refuse(reason, ExtractRefusal::LinkLeadsOutside());
            scope.NoteLinkMet();
        }
    }
    target = HandlePath(fd, name);
    return 0;
}

int MakeTarget(const QString& destination, const QString& inArchivePath, bool examineLast, QString& target,
               QString* reason)
{
    target.clear();
    if (reason)
        reason->clear();
    if (inArchivePath.contains(QChar(0)))
        return Refuse(reason, ExtractRefusal::NulInName());
    if (destination.isEmpty())
        return Refuse(reason, ExtractRefusal::EmptyName());

    // Leading "/" characters and one trailing "/" go.
    const QChar* const text = inArchivePath.constData();
    int start = 0;
    int end = inArchivePath.size();
    while (start < end && text[start] == QLatin1Char('/'))
        ++start;
    if (end > start && text[end - 1] == QLatin1Char('/'))
        --end;
    if (end <= start)
        return Refuse(reason, ExtractRefusal::EmptyName());

    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    const QString dest = scope ? scope->CleanedDestination(destination) : CleanDestination(destination);
    const bool destIsRoot = dest.endsWith(QLatin1Char('/'));

    // The cleaned path is built in one buffer; `ends` marks where each
    // component ends in it.
    QString path;
    path.reserve(dest.size() + 1 + (end - start));
    path.append(dest);
    QVarLengthArray<int, 32> ends;
    for (int i = start; i <= end;) {
        int j = i;
        while (j < end && text[j] != QLatin1Char('/'))
            ++j;
        const int length = j - i;
        if (length == 0) {
            // "a//b" is "a/b".
            i = j + 1;
            continue;
        }
        if (length == 2 && text[i] == QLatin1Char('.') && text[i + 1] == QLatin1Char('.'))
            return Refuse(reason, ExtractRefusal::LeadsOutside());
        if (!(length == 1 && text[i] == QLatin1Char('.'))) {
            if (!ends.isEmpty() || !destIsRoot)
                path.append(QLatin1Char('/'));
            path.append(text + i, length);
            ends.append(path.size());
        }
        i = j + 1;
    }
    if (ends.isEmpty())
        return Refuse(reason, ExtractRefusal::EmptyName());
    // A path the system cannot take is refused before any of it is looked
    // at: looking at each of its folders would cost its length once per
    // folder.
    if (IsPathTooLongToWrite(path)) {
        // What the system takes below the destination is written there
        // through a handle of its folder.
        const int below = destIsRoot ? dest.size() : dest.size() + 1;
        if (!scope || destIsRoot || IsPathTooLongToWrite(QString::fromRawData(path.constData() + below, path.size() - below)))
            return Refuse(reason, SystemReason(ENAMETOOLONG));
        return HandleTarget(*scope, dest, path, ends, examineLast, target, reason);
    }

    QString realDest;   // resolved lazily: only needed when a link is met
    const int examined = examineLast ? ends.size() : ends.size() - 1;
    // The folders on the way that lie on the last way found real need no
    // look: nothing changed them since (see the scope). The rest of the way
    // starts below them, so a path one level below the one before (a chain
    // of folder entries) costs one look and no walk down its whole way.
    int first = 0;
    if (scope && examined > 0) {
        const QString& way = scope->LastRealWay();
        const int limit = qMin(way.size(), ends[examined - 1]);
        const QChar* const pathText = path.constData();
        const int common = int(std::mismatch(pathText, pathText + limit, way.constData()).first - pathText);
        while (first < examined && ends[first] <= common
               && (ends[first] == way.size() || way.at(ends[first]) == QLatin1Char('/')))
            ++first;
        if (first == examined) {
            target = path;
            return 0;
        }
    }
    bool realWay = true; // every component so far is a real folder
    int realEnd = first > 0 ? ends[first - 1] : 0; // where the real way found ends
    for (int i = first; i < examined; ++i) {
        // Each folder on the way is the start of `path`, looked at in place
        // (copied only where it is kept).
        const QString current = QString::fromRawData(path.constData(), ends[i]);
        if (scope && scope->IsKnownRealFolder(current)) {
            if (realWay)
                realEnd = ends[i];
            continue;
        }
        struct stat st;
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR) {
                realWay = false;
                break;   // nothing below exists: no link can be on the way
            }
            return Refuse(reason, SystemReason(error));
        }
        if (S_ISDIR(st.st_mode)) {
            if (scope)
                scope->AddRealFolder(QString(current.constData(), current.size()));
            if (realWay)
                realEnd = ends[i];
            continue;
        }
        realWay = false;
        if (S_ISLNK(st.st_mode)) {
            if (realDest.isEmpty()) {
                realDest = RealPath(dest);
                if (realDest.isEmpty())
                    return Refuse(reason, SystemReason(errno));
            }
            const QString resolved = RealPath(current);
            if (resolved.isEmpty())
                return Refuse(reason, ExtractRefusal::DanglingLink());
            if (!IsInside(realDest, resolved))
                return Refuse(reason, ExtractRefusal::LinkLeadsOutside());
            if (scope)
                scope->NoteLinkMet();
        }
    }

    // The way found real from the top, also where it ends at a name that is
    // still free, when it goes further than the way it started from.
    if (scope && realEnd > (first > 0 ? ends[first - 1] : 0))
        scope->SetLastRealWay(QString(path.constData(), realEnd));
    target = path;
    return 0;
}

} // namespace

int MakeExtractTarget(const QString& destination, const QString& inArchivePath, QString& target, QString* reason)
{
    return MakeTarget(destination, inArchivePath, true, target, reason);
}

int MakeExtractLinkTarget(const QString& destination, const QString& inArchivePath, QString& target,
                          QString* reason)
{
    return MakeTarget(destination, inArchivePath, false, target, reason);
}

namespace ExtractRefusal {

QString NulInName()
{
    return QCoreApplication::translate("ItemFailure", "its name holds a NUL character");
}

QString EmptyName()
{
    return QCoreApplication::translate("ItemFailure", "its path holds an empty name");
}

QString LeadsOutside()
{
    return QCoreApplication::translate("ItemFailure", "its path leads outside the destination folder");
}

QString LinkLeadsOutside()
{
    return QCoreApplication::translate(
            "ItemFailure", "its path leads through a symbolic link out of the destination folder");
}

QString DanglingLink()
{
    return QCoreApplication::translate(
            "ItemFailure", "its path leads through a symbolic link whose target does not exist");
}

} // namespace ExtractRefusal
