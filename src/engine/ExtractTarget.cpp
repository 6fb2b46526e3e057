#include "engine/ExtractTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

void NoteExtractedFile(const QString& path)
{
    if (CExtractTargetScope* scope = CExtractTargetScope::Current())
        scope->AddWrittenFile(path);
}

bool NamesDestinationItself(const QString& inArchivePath)
{
    const QStringList parts = inArchivePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part != QLatin1String("."))
            return false;
    return !inArchivePath.isEmpty();
}

namespace {

int MakeTarget(const QString& destination, const QString& inArchivePath, bool examineLast, QString& target)
{
    target.clear();
    if (inArchivePath.contains(QChar(0)) || destination.isEmpty())
        return Rc::kCannotCreateFile;

    int start = 0;
    while (start < inArchivePath.size() && inArchivePath.at(start) == QLatin1Char('/'))
        ++start;
    QString rest = inArchivePath.mid(start);
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    if (rest.isEmpty())
        return Rc::kCannotCreateFile;

    QStringList parts;
    const QStringList raw = rest.split(QLatin1Char('/'));
    for (const QString& part : raw) {
        if (part.isEmpty() || part == QLatin1String(".."))
            return Rc::kCannotCreateFile;
        if (part == QLatin1String("."))
            continue;
        parts.append(part);
    }
    if (parts.isEmpty())
        return Rc::kCannotCreateFile;

    const QString dest = CleanDestination(destination);
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    QString realDest;   // resolved lazily: only needed when a link is met
    QString current = dest;
    const int examined = examineLast ? parts.size() : parts.size() - 1;
    for (int i = 0; i < examined; ++i) {
        const QString& part = parts.at(i);
        current += (current.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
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
                scope->AddRealFolder(current);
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

    target = dest + (dest.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
             + parts.join(QLatin1Char('/'));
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
