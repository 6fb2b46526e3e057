#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"

#include "foundation/LocalTimeCache.h"

#include <QFileInfo>
#include <QMutex>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace {

constexpr qint64 kMoveChunk = 1048576;

// Milliseconds since 1970 (possibly negative) as a timeval with 0 <= usec < 1e6.
timeval ToTimeval(qint64 ms)
{
    qint64 sec = ms / 1000;
    qint64 rest = ms % 1000;
    if (rest < 0) {
        rest += 1000;
        --sec;
    }
    timeval tv;
    tv.tv_sec = time_t(sec);
    tv.tv_usec = suseconds_t(rest * 1000);
    return tv;
}

// The same as a timespec; 0 (no time given) leaves that time as it is.
timespec ToTimespec(qint64 ms)
{
    timespec ts;
    if (ms == 0) {
        ts.tv_sec = 0;
        ts.tv_nsec = UTIME_OMIT;
        return ts;
    }
    const timeval tv = ToTimeval(ms);
    ts.tv_sec = tv.tv_sec;
    ts.tv_nsec = long(tv.tv_usec) * 1000;
    return ts;
}

// Moves one piece: 0 at the end of the file, -1 on failure, else the bytes moved.
qint64 MovePiece(QFile& file, QByteArray& buffer, qint64 from, qint64 to, qint64 size)
{
    if (!file.seek(from))
        return -1;
    const qint64 got = file.read(buffer.data(), size);
    if (got <= 0)
        return got;
    if (!file.seek(to))
        return -1;
    if (file.write(buffer.constData(), got) != got)
        return -1;
    return got;
}

// A link is never entered, whatever it points to.
bool IsRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

bool PathExistsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QDir::Filters WalkerFileSystemFilter = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;

void SetWalkerShowsHidden(bool show)
{
    WalkerFileSystemFilter.setFlag(QDir::Hidden, show);
}

int ApiSetFileTime(int descriptor, qint64 creation, qint64 access, qint64 modification)
{
    // A time not given is left exactly as it is, without reading it first.
    const qint64 modMs = creation != 0 ? creation : modification;
    const timespec times[2] = {ToTimespec(access), ToTimespec(modMs)};
    return ::futimens(descriptor, times) == 0 ? 0 : -1;
}

int SetFolderTime(const QString& path, qint64 modification)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const timespec times[2] = {ToTimespec(0), ToTimespec(modification)};
    const int result = ::futimens(fd, times) == 0 ? 0 : -1;
    ::close(fd);
    return result;
}

int QSetFileTime(const QString& path, qint64 milliseconds, int type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return -1;
    int result = -1;
    switch (type) {
    case FileTimeCreation:
        result = ApiSetFileTime(file.handle(), milliseconds, 0, 0);
        break;
    case FileTimeLastAccess:
        result = ApiSetFileTime(file.handle(), 0, milliseconds, 0);
        break;
    case FileTimeLastModification:
        result = ApiSetFileTime(file.handle(), 0, 0, milliseconds);
        break;
    default:
        break;
    }
    file.close();
    return result;
}

qint64 FileTimeToUnixSeconds(quint64 fileTime)
{
    // Signed whole seconds, so that times before 1970 and after 2106 keep
    // their value instead of wrapping.
    const quint64 step = 10000000;
    if (fileTime >= kFileTimeUnixEpoch)
        return qint64((fileTime - kFileTimeUnixEpoch) / step);
    return -qint64((kFileTimeUnixEpoch - fileTime + step - 1) / step);
}

QDateTime FromFileTime(quint64 fileTime)
{
    return LocalTimeFromMSecs(FileTimeToUnixSeconds(fileTime) * 1000);
}

quint64 ToFileTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    const qint64 epochMs = qint64(kFileTimeUnixEpoch / 10000);
    if (ms <= -epochMs)
        return 0;  // before 1601
    const quint64 sinceStart = quint64(ms + epochMs);
    if (sinceStart > std::numeric_limits<quint64>::max() / 10000)
        return std::numeric_limits<quint64>::max();
    return sinceStart * 10000;
}

FileAttributes MyGetFileAttributes(const QString& path)
{
    FileAttributes attributes;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return attributes;
    // From the mode bits themselves: QFile::permissions reports what the
    // calling user may do in the User bits (everything, for root), and
    // setPermissions would turn those into owner bits.
    const struct
    {
        mode_t mode;
        QFile::Permissions perms;
    } bits[] = {
        {S_IRUSR, QFile::ReadOwner | QFile::ReadUser}, {S_IWUSR, QFile::WriteOwner | QFile::WriteUser},
        {S_IXUSR, QFile::ExeOwner | QFile::ExeUser},   {S_IRGRP, QFile::ReadGroup},
        {S_IWGRP, QFile::WriteGroup},                  {S_IXGRP, QFile::ExeGroup},
        {S_IROTH, QFile::ReadOther},                   {S_IWOTH, QFile::WriteOther},
        {S_IXOTH, QFile::ExeOther},
    };
    for (const auto& b : bits) {
        if (st.st_mode & b.mode)
            attributes.permissions |= b.perms;
    }
    attributes.modificationTime = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return attributes;
}

bool MySetFileAttributes(const QString& path, const FileAttributes& attributes)
{
    if (!QFile::setPermissions(path, attributes.permissions))
        return false;
    // Set by path rather than through a writable handle, so that folders and
    // read-only files (which the permissions above may have just made) get
    // their time too.
    const timeval tv = ToTimeval(attributes.modificationTime);
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = tv.tv_sec;
    times[1].tv_nsec = long(tv.tv_usec) * 1000;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

qint64 MyGetFreeSpace(const QString& path)
{
    // statvfs fails on a path that cannot be examined just as stat would.
    const QByteArray native = QFile::encodeName(path);
    struct statvfs fs;
    if (::statvfs(native.constData(), &fs) != 0)
        return -1;
    // Both counts in fragment-size units: f_bavail counts f_frsize blocks.
    return qint64(fs.f_frsize) * qint64(fs.f_bavail);
}

QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QFileInfo parent(QFileInfo(absolute).absolutePath());
    const QString parentCanonical = parent.canonicalFilePath();
    if (parentCanonical.isEmpty() || absolute == QLatin1String("/"))
        return absolute;
    QString result = parentCanonical;
    AddSlashIfNeed(result);
    return result + QFileInfo(absolute).fileName();
}

namespace {

// The system temporary folder with a trailing "/", resolved once per process.
const QString& TempRoot()
{
    static const QString root = [] {
        QString r = ResolvedPath(QDir::tempPath());
        AddSlashIfNeed(r);
        return r;
    }();
    return root;
}

// Names of the "Zq-{uuid}" folders this process created: a folder of the
// same form made by anyone else is not ours, whatever its name says.
QMutex g_ownTempMutex;
QSet<QString> g_ownTempFolders;
// An open descriptor of each folder made here that still exists, holding a
// lock on it: a later run takes a folder whose lock it can get as one that
// its process left behind (RemoveDeadZqTempFolders).
QHash<QString, int> g_ownTempLocks;

// Whether `name` is exactly "Zq-" and a braced UUID, the form of the
// program's own temporary folders.
bool IsZqTempFolderName(const QString& name)
{
    const QString prefix = QString::fromLatin1(ZqTempDirPrefix);
    if (!name.startsWith(prefix))
        return false;
    const QString rest = name.mid(prefix.size());
    // {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
    if (rest.size() != 38 || rest.front() != QLatin1Char('{') || rest.back() != QLatin1Char('}'))
        return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = rest.at(i);
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        if (dash ? c != QLatin1Char('-') : !isxdigit(c.toLatin1()) || c.unicode() > 0x7F)
            return false;
    }
    return true;
}

// Closes the lock descriptors of folders made here that are gone now (a
// worker removed its scratch copy), so that a long run keeps no descriptor
// for each folder it ever made. Called with g_ownTempMutex held.
void PruneGoneTempLocks()
{
    for (auto it = g_ownTempLocks.begin(); it != g_ownTempLocks.end();) {
        struct stat st;
        if (::lstat(QFile::encodeName(TempRoot() + it.key()).constData(), &st) == 0) {
            ++it;
            continue;
        }
        ::close(it.value());
        it = g_ownTempLocks.erase(it);
    }
}

} // namespace

QString CreateZqTempFolder()
{
    const QString prefix = QString::fromLatin1(ZqTempDirPrefix);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString uuid = QUuid::createUuid().toString();
        const QString name = prefix + uuid;
        const QString path = TempRoot() + name;
        // Made under a name no clean-up looks at, locked, and only then
        // given its own name: a folder of that name is never without its
        // lock while this process lives. mkdir never follows a link and fails
        // on anything at the name, so the folder recorded is one this call
        // made; the rename never replaces anything.
        const QByteArray staging = QFile::encodeName(TempRoot() + QLatin1Char('.') + name);
        if (::mkdir(staging.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const int fd = ::open(staging.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0
            || ::renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                           RENAME_NOREPLACE)
                   != 0) {
            if (fd >= 0)
                ::close(fd);
            ::rmdir(staging.constData());
            continue;
        }
        QMutexLocker lock(&g_ownTempMutex);
        PruneGoneTempLocks();
        g_ownTempFolders.insert(name);
        g_ownTempLocks.insert(name, fd);
        return path;
    }
    return QString();
}

bool IsInsideZqTempFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString& root = TempRoot();
    const QString resolved = ResolvedPath(path);
    if (!resolved.startsWith(root))
        return false;
    const QString first = resolved.mid(root.size()).section(QLatin1Char('/'), 0, 0);
    {
        QMutexLocker lock(&g_ownTempMutex);
        if (first.isEmpty() || !g_ownTempFolders.contains(first))
            return false;
    }
    // Still the folder that was made: a real folder of this user, not a
    // link or anything else put in its place.
    struct stat st;
    return ::lstat(QFile::encodeName(root + first).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::geteuid();
}

QString GenerateTempPathString()
{
    return CreateZqTempFolder();
}

int RemoveDeadZqTempFolders()
{
    const QString& root = TempRoot();
    DIR* dir = ::opendir(QFile::encodeName(root).constData());
    if (!dir)
        return 0;
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (IsZqTempFolderName(name))
            names << name;
    }
    ::closedir(dir);

    int removed = 0;
    for (const QString& name : qAsConst(names)) {
        {
            QMutexLocker lock(&g_ownTempMutex);
            if (g_ownTempFolders.contains(name))
                continue;
        }
        const QString path = root + name;
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        // Only a real folder of this user: never a link, nor what it names.
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        // A living process holds the lock of each of its folders.
        const bool dead = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino
                          && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (dead && RecursiveRemoveDir(path))
            ++removed;
        ::close(fd);
    }
    return removed;
}

QStringList ZqTempFoldersMadeHere()
{
    QStringList paths;
    QMutexLocker lock(&g_ownTempMutex);
    for (const QString& name : g_ownTempFolders)
        paths << TempRoot() + name;
    paths.sort();
    return paths;
}

namespace {

// Makes the user's home trash (its files and info folders, private) when it
// is missing. Qt does not make the data folder itself, and without a home
// trash it takes the working folder for the trash and moves items there.
bool EnsureHomeTrash()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return false;
    const QString trash = QDir::cleanPath(data) + QStringLiteral("/Trash");
    for (const QString& folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        const QByteArray name = QFile::encodeName(folder);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

} // namespace

bool IsTrashAvailable()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return false;
    // Asked without making anything: the data folder, or the nearest folder
    // on its way that exists, must be a folder this user may write into.
    QString existing = QDir::cleanPath(data);
    while (!PathTaken(existing) && existing != QLatin1String("/"))
        existing = QFileInfo(existing).absolutePath();
    return QFileInfo(existing).isDir() && ::access(QFile::encodeName(existing).constData(), W_OK | X_OK) == 0;
}

bool MoveToTrash(const QString& path, QString* reason)
{
    errno = 0;
    if (path.isEmpty() || !IsTrashAvailable() || !EnsureHomeTrash()) {
        if (reason)
            *reason = FailureNote::SystemText(errno != 0 ? errno : EACCES);
        return false;
    }
    // Qt's own freedesktop trash: a rename into the trash of the item's file
    // system with its .trashinfo record; it never falls back to deleting.
    QFile item(path);
    if (item.moveToTrash())
        return true;
    if (reason)
        *reason = item.errorString();
    return false;
}

int TryMakeWritable(const QString& path)
{
    Q_UNUSED(path);
    return 0;
}

qint64 FileDataMove(QFile& file, qint64 destination, qint64 source, qint64 length)
{
    if (destination == source || length == 0)
        return 0;
    if (length < 0 || destination < 0 || source < 0)
        return -1;

    QByteArray buffer;
    buffer.resize(int(qMin(length, kMoveChunk)));
    qint64 moved = 0;

    const bool backward = length >= kMoveChunk && destination > source && destination <= source + length;
    if (!backward) {
        for (qint64 offset = 0; offset < length;) {
            const qint64 got =
                MovePiece(file, buffer, source + offset, destination + offset, qMin(kMoveChunk, length - offset));
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            moved += got;
            offset += got;
        }
        return moved;
    }

    // Backward, from the end of the range, so that no piece overwrites
    // source bytes that are still to be read.
    qint64 end = length;
    while (end >= kMoveChunk) {
        const qint64 got =
            MovePiece(file, buffer, source + end - kMoveChunk, destination + end - kMoveChunk, kMoveChunk);
        if (got < 0)
            return -1;
        if (got == 0)
            return moved;
        moved += got;
        end -= kMoveChunk;
    }
    if (end > 0) {
        const qint64 got = MovePiece(file, buffer, source, destination, end);
        if (got < 0)
            return -1;
        moved += got;
    }
    return moved;
}

bool RecursiveRemoveDir(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink()) {
        // The link goes; what it points to is never entered.
        TryMakeWritable(path);
        return QFile::remove(path);
    }
    if (!info.isDir())
        return false;
    // Folder after folder, each emptied before it goes, without recursion:
    // what an extraction made is as deep as its archive said.
    struct CFolder
    {
        QString path;
        QFileInfoList entries;
        int next;
    };
    std::vector<CFolder> open;
    auto enter = [&open](const QString& folder) {
        // A folder that its own mode closes (an extracted 0500 folder)
        // cannot give up its content: one the running user owns is opened
        // first.
        const QByteArray native = QFile::encodeName(folder);
        struct stat st;
        if (::lstat(native.constData(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0700) != 0700)
            ::chmod(native.constData(), (st.st_mode & 07777) | 0700);
        open.push_back({folder, QDir(folder).entryInfoList(ProcessingFileSystemFilter, QDir::DirsFirst), 0});
    };
    enter(path);
    while (!open.empty()) {
        CFolder& folder = open.back();
        if (folder.next == folder.entries.size()) {
            const QString done = folder.path;
            open.pop_back();
            if (!QDir().rmdir(done))
                return false;
            continue;
        }
        const QFileInfo entry = folder.entries.at(folder.next++);
        const QString entryPath = entry.absoluteFilePath();
        if (IsRealFolder(entry)) {
            enter(entryPath);
            continue;
        }
        TryMakeWritable(entryPath);
        if (!QFile::remove(entryPath))
            return false;
    }
    return true;
}

bool PathTaken(const QString& path)
{
    // One lstat answers both: an entry exists, or a link holds the name
    // whatever it points to.
    struct stat st;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool CanReadContent(const QString& path)
{
    // Asked of the system itself rather than of the permission bits, so that
    // the answer holds for the user running the program (its effective ids,
    // access lists). A folder can be read exactly when it can be listed. One
    // call, without opening what may be a pipe or a device.
    if (path.isEmpty())
        return false;
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) == 0;
}

bool ReadableByItsMode(const struct stat& st, unsigned euid)
{
    const mode_t allRead = S_IRUSR | S_IRGRP | S_IROTH;
    return S_ISREG(st.st_mode) && (st.st_mode & allRead) == allRead && unsigned(st.st_uid) == euid;
}

QString GetFSPart(const QString& path, bool onlyFolders)
{
    if (path.isEmpty())
        return QString();

    QString result;
    QStringList components;
    if (IsSambaPath(path)) {
        const int slash = path.indexOf(QLatin1Char('/'), 2);
        result = slash < 0 ? path : path.left(slash);
        if (slash >= 0)
            components = path.mid(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    } else {
        components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (IsFullPath(path))
            result = QStringLiteral("/");
    }

    QString current = result;
    for (const QString& component : components) {
        AddSlashIfNeed(current);
        current += component;
        const QFileInfo info(current);
        if (!info.exists() || (onlyFolders && !info.isDir()))
            break;
        result = current;
    }
    return result;
}

qint64 GetFSChildrenCnt(const QString& path)
{
    const QFileInfoList entries = QDir(path).entryInfoList(ProcessingFileSystemFilter, QDir::NoSort);
    qint64 count = entries.size();
    for (const QFileInfo& entry : entries) {
        if (IsRealFolder(entry))
            count += GetFSChildrenCnt(entry.absoluteFilePath());
    }
    return count;
}

qint64 GetFSChildrenSize(const QString& path, volatile int& stop)
{
    if (stop != 0)
        return 0;
    qint64 sum = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(ProcessingFileSystemFilter, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (stop != 0)
            break;
        if (IsRealFolder(entry))
            sum += GetFSChildrenSize(path + QLatin1Char('/') + entry.fileName(), stop);
        else
            sum += OwnEntrySize(entry);
        // A link to a folder counts with its own size: it is never entered.
    }
    return sum;
}

qint64 OwnEntrySize(const QFileInfo& info)
{
    if (!info.isSymLink())
        return info.size();
    struct stat st;
    if (::lstat(QFile::encodeName(info.filePath()).constData(), &st) != 0)
        return 0;
    return qint64(st.st_size);
}

int ReadOpenError(const QString& path)
{
    // Non-blocking, so that a FIFO does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    ::close(fd);
    return 0;
}

bool RenameZqMV(const QString& newPath, const QString& oldPath)
{
    QString oldBase, oldFolder, newBase, newFolder;
    int oldDigits = 0, newDigits = 0;
    bool oldMulti = false, newMulti = false;
    SplitPathZq(oldBase, oldFolder, oldDigits, oldMulti, oldPath);
    SplitPathZq(newBase, newFolder, newDigits, newMulti, newPath);

    bool result = false;
    for (int n = 1;; ++n) {
        const QString oldVolume = oldMulti ? GenZqVolPath(oldFolder, oldBase, oldDigits, n) : oldPath;
        if (!PathExistsOrIsLink(oldVolume))
            break;
        const QString newVolume = GenZqVolPath(newFolder, newBase, newDigits, n);
        // rename(2) replaces a volume of the new name in one step, so a set
        // put in place of another is never missing a volume under its name.
        result = ::rename(QFile::encodeName(oldVolume).constData(), QFile::encodeName(newVolume).constData()) == 0;
        if (!result)
            break;
    }
    return result;
}

bool RemoveZqMV(const QString& path)
{
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);

    bool result = false;
    for (int n = 1;; ++n) {
        const QString volume = GenZqVolPath(folder, base, digits, n);
        if (!PathExistsOrIsLink(volume))
            break;
        TryMakeWritable(volume);
        result = QFile::remove(volume);
        if (!result)
            break;
    }
    return result;
}
