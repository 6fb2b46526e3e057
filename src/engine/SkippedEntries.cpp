#include "engine/SkippedEntries.h"

#include <sys/stat.h>

#include <QFile>

#include "engine/ExtractTarget.h"

namespace SkippedEntry {

bool IsSpecialFileMode(quint64 mode)
{
    const mode_t type = mode_t(mode) & S_IFMT;
    return type == S_IFCHR || type == S_IFBLK || type == S_IFIFO || type == S_IFSOCK;
}

QString SpecialFileReason()
{
    return QStringLiteral("devices and FIFOs are not extracted");
}

QString DuplicateReason()
{
    return QStringLiteral("an earlier item of the same name was extracted and is kept");
}

QString FolderTakenReason()
{
    return QStringLiteral("a folder holds the name");
}

QString EarlierEntryReason(const QString& target, bool isLink)
{
    const CExtractTargetScope* scope = CExtractTargetScope::Current();
    if (scope && scope->IsWrittenFile(target))
        return DuplicateReason();
    struct stat st;
    if (isLink && ::lstat(QFile::encodeName(target).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return FolderTakenReason();
    return QString();
}

} // namespace SkippedEntry
