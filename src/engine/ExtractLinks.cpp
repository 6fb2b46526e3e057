#include "engine/ExtractLinks.h"

#include "engine/ExtractTarget.h"
#include "engine/ItemDescr.h"
#include "foundation/ResultCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kTempAttempts = 100;

QByteArray TempNameBeside(const QString& target)
{
    const QString name = QStringLiteral("%1/.zq-%2.link")
                             .arg(QFileInfo(target).path())
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return QFile::encodeName(name);
}

// Moves the new entry at `temp` to `target` in one step. rename() replaces
// a file or a link itself and fails on a folder, so no folder is ever
// replaced by a link.
int PlaceOver(const QByteArray& temp, const QString& target)
{
    if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temp.constData());
        return Rc::kCannotCreateFile;
    }
    // A rename between two names of one file (a hard link placed over a
    // link to the same file) succeeds and leaves both names: the temporary
    // one must go all the same.
    struct stat st;
    if (::lstat(temp.constData(), &st) == 0)
        ::unlink(temp.constData());
    return 0;
}

// A hard link in place is a file of this extraction that later hard links
// may name in turn.
int PlacedFile(int result, const QString& target)
{
    if (result == 0)
        NoteExtractedFile(target);
    return result;
}

bool IsRememberedFolder(const QString& target)
{
    const CExtractTargetScope* scope = CExtractTargetScope::Current();
    return scope && scope->IsKnownRealFolder(target);
}

bool CopyAll(int from, int to)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += w;
        }
    }
}

// A copy of `source` (a regular file, opened without following a link) at
// the new name `temp`, with its permissions and modification time.
bool CopyToNew(const QByteArray& source, const QByteArray& temp, int& error)
{
    const int from = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0) {
        error = errno;
        return false;
    }
    struct stat st;
    if (::fstat(from, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = EINVAL;
        ::close(from);
        return false;
    }
    const int to = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (to < 0) {
        error = errno;
        ::close(from);
        return false;
    }
    bool ok = CopyAll(from, to);
    if (ok) {
        ::fchmod(to, st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(to, times);
    }
    ok = ::close(to) == 0 && ok;
    ::close(from);
    if (!ok) {
        error = EIO;
        ::unlink(temp.constData());
    }
    return ok;
}

// A link's folder comes into being as a written file's does: a link may be
// the first entry of its folder, or of the whole extraction.
void MakeMissingFolder(const QString& target)
{
    const QString folder = QFileInfo(target).path();
    if (!QFileInfo(folder).exists())
        QDir().mkpath(folder);
}

} // namespace

bool IsSymlinkMode(quint64 mode)
{
    return (mode & S_IFMT) == S_IFLNK;
}

bool IsLinkItem(const CItemDescr& item)
{
    return !item.IsDir() && IsSymlinkMode(quint64(quint32(item.m_Mode)));
}

int CreateExtractedSymlink(const QString& target, const QByteArray& linkText)
{
    if (target.isEmpty() || linkText.isEmpty() || linkText.size() > kMaxSymlinkText || linkText.contains('\0'))
        return Rc::kCannotCreateFile;
    if (IsRememberedFolder(target))
        return Rc::kCannotCreateFile;
    MakeMissingFolder(target);
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        const QByteArray temp = TempNameBeside(target);
        // symlink() never follows or replaces what holds the name.
        if (::symlink(linkText.constData(), temp.constData()) == 0) {
            const int placed = PlaceOver(temp, target);
            CExtractTargetScope* const scope = CExtractTargetScope::Current();
            if (placed == 0 && scope)
                scope->AddPlacedLink(target);
            return placed;
        }
        if (errno != EEXIST)
            return Rc::kCannotCreateFile;
    }
    return Rc::kCannotCreateFile;
}

namespace {

// A hard link (`link`) or a copy at `target` of `source`, a file this
// extraction wrote.
int PlaceWrittenFile(const QString& target, const QString& source, bool link)
{
    const CExtractTargetScope* scope = CExtractTargetScope::Current();
    if (target.isEmpty() || source == target || !scope || !scope->IsWrittenFile(source))
        return Rc::kCannotCreateFile;
    if (IsRememberedFolder(target))
        return Rc::kCannotCreateFile;
    const QByteArray from = QFile::encodeName(source);
    struct stat st;
    if (::lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return Rc::kCannotCreateFile;
    MakeMissingFolder(target);
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        const QByteArray temp = TempNameBeside(target);
        if (link) {
            // Flags 0: a link at `source` would be linked itself, never followed.
            if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, temp.constData(), 0) == 0)
                return PlacedFile(PlaceOver(temp, target), target);
            if (errno == EEXIST)
                continue;
            // File systems without hard links (or across a mount inside the
            // destination) get a copy.
            if (errno != EXDEV && errno != EPERM && errno != EMLINK && errno != EOPNOTSUPP)
                return Rc::kCannotCreateFile;
        }
        int error = 0;
        if (CopyToNew(from, temp, error))
            return PlacedFile(PlaceOver(temp, target), target);
        if (error != EEXIST)
            return Rc::kCannotCreateFile;
    }
    return Rc::kCannotCreateFile;
}

} // namespace

int CreateExtractedHardLink(const QString& target, const QString& source)
{
    return PlaceWrittenFile(target, source, true);
}

int CreateExtractedCopy(const QString& target, const QString& source)
{
    return PlaceWrittenFile(target, source, false);
}
