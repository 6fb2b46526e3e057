#include "engine/ExtractTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVarLengthArray>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>

#include "foundation/ResultCodes.h"

namespace {

thread_local CExtractTargetScope* t_scope = nullptr;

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

CExtractTargetScope::CExtractTargetScope()
    : m_outer(t_scope)
{
    t_scope = this;
}

CExtractTargetScope::~CExtractTargetScope()
{
    t_scope = m_outer;
}

CExtractTargetScope* CExtractTargetScope::Current()
{
    return t_scope;
}

const QString& CExtractTargetScope::CleanedDestination(const QString& destination)
{
    if (m_cleanedDestination.isEmpty() || destination != m_destination) {
        m_destination = destination;
        m_cleanedDestination = CleanDestination(destination);
    }
    return m_cleanedDestination;
}

void NoteExtractedFile(const QString& path)
{
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (!scope)
        return;
    scope->AddWrittenFile(path);
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        scope->AddWrittenBytes(qint64(st.st_size));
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

int MakeTarget(const QString& destination, const QString& inArchivePath, bool examineLast, QString& target)
{
    target.clear();
    if (inArchivePath.contains(QChar(0)) || destination.isEmpty())
        return Rc::kCannotCreateFile;

    // Leading "/" characters and one trailing "/" go.
    const QChar* const text = inArchivePath.constData();
    int start = 0;
    int end = inArchivePath.size();
    while (start < end && text[start] == QLatin1Char('/'))
        ++start;
    if (end > start && text[end - 1] == QLatin1Char('/'))
        --end;
    if (end <= start)
        return Rc::kCannotCreateFile;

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
        if (length == 0)
            return Rc::kCannotCreateFile;
        if (length == 2 && text[i] == QLatin1Char('.') && text[i + 1] == QLatin1Char('.'))
            return Rc::kCannotCreateFile;
        if (!(length == 1 && text[i] == QLatin1Char('.'))) {
            if (!ends.isEmpty() || !destIsRoot)
                path.append(QLatin1Char('/'));
            path.append(text + i, length);
            ends.append(path.size());
        }
        i = j + 1;
    }
    if (ends.isEmpty())
        return Rc::kCannotCreateFile;

    QString realDest;   // resolved lazily: only needed when a link is met
    const int examined = examineLast ? ends.size() : ends.size() - 1;
    for (int i = 0; i < examined; ++i) {
        // Each folder on the way is the start of `path`, looked at in place
        // (copied only where it is kept).
        const QString current = QString::fromRawData(path.constData(), ends[i]);
        if (scope && scope->IsKnownRealFolder(current))
            continue;
        struct stat st;
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                break;   // nothing below exists: no link can be on the way
            return Rc::kCannotCreateFile;
        }
        if (S_ISDIR(st.st_mode)) {
            if (scope)
                scope->AddRealFolder(QString(current.constData(), current.size()));
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            if (realDest.isEmpty()) {
                realDest = RealPath(dest);
                if (realDest.isEmpty())
                    return Rc::kCannotCreateFile;
            }
            const QString resolved = RealPath(current);
            if (resolved.isEmpty() || !IsInside(realDest, resolved))
                return Rc::kCannotCreateFile;
        }
    }

    target = path;
    return 0;
}

} // namespace

int MakeExtractTarget(const QString& destination, const QString& inArchivePath, QString& target)
{
    return MakeTarget(destination, inArchivePath, true, target);
}

int MakeExtractLinkTarget(const QString& destination, const QString& inArchivePath, QString& target)
{
    return MakeTarget(destination, inArchivePath, false, target);
}
