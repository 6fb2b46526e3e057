#include "engine/SkippedEntries.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "foundation/PathStringTools.h"

#include "engine/ExtractTarget.h"

namespace SkippedEntry {

bool IsSpecialFileMode(quint64 mode)
{
    const mode_t type = mode_t(mode) & S_IFMT;
    return type == S_IFCHR || type == S_IFBLK || type == S_IFIFO || type == S_IFSOCK;
}

bool IsSpecialFileEntry(quint64 mode, qint64 size)
{
    return size <= 0 && IsSpecialFileMode(mode);
}

QString SpecialFileReason()
{
    return QCoreApplication::translate("ItemFailure", "devices and FIFOs are not extracted");
}

QString DuplicateReason()
{
    return QCoreApplication::translate("ItemFailure", "an earlier item of the same name was extracted and is kept");
}

QString FolderTakenReason()
{
    return QCoreApplication::translate("ItemFailure", "a folder holds the name");
}

QString FolderIsFileReason(const QString& folder)
{
    return QCoreApplication::translate(
               "ItemFailure", "its folder \"%1\" is a file that an earlier item was extracted to, which is kept")
        .arg(GetName(folder));
}

QString EarlierEntryReason(const QString& target, bool isLink)
{
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (scope && (scope->IsWrittenFile(target) || scope->WroteWhatHolds(target)))
        return DuplicateReason();
    if (scope && scope->IsExtractedFolder(target))
        return FolderTakenReason();
    struct stat st;
    if (isLink && ::lstat(QFile::encodeName(target).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FolderTakenReason();
    return QString();
}

QString FolderOnTheWayReason(const QString& folder)
{
    const CExtractTargetScope* scope = CExtractTargetScope::Current();
    if (scope && !folder.isEmpty() && scope->IsWrittenFile(QDir::cleanPath(folder)))
        return FolderIsFileReason(folder);
    return QString();
}

} // namespace SkippedEntry
