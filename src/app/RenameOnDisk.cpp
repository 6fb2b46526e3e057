/*
 * Turns typed text into a rename, a move, a replacement after a question, or a failure with its
 * reason. RenameOnDisk first sorts out texts that change nothing or name no file, then looks at
 * the target to choose between rename(2) and QFile::rename. The result starts as Unchanged with
 * the old name selected, so an early return needs to set only what differs.
 */
#include "app/RenameOnDisk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"

namespace {

// The path with its folder resolved (links, "." and "..") but its last
// component kept as written: a link named like another item is still a
// different item.
QString ItemIdentity(const QString& path)
{
    const QFileInfo info(path);
    // For "/d/a.txt" and "/d/../d/a.txt" both folders resolve to "/d", so the identities are
    // equal. Resolving the last component too would make a link and its target look like one item.
    return QDir(ResolvedPath(info.absolutePath())).filePath(info.fileName());
}

} // namespace

QString CannotRenameText(const QString& oldName, const QString& newText)
{
    return QCoreApplication::translate("ZqARC", "Can't rename <", "IDS_Zq_ARC_CLASS_CANNOTRENAME") + oldName +
           QCoreApplication::translate("ZqARC", "> to <", "IDS_Zq_ARC_CLASS_TO") + newText +
           QCoreApplication::translate("ZqARC", ">.");
}

RenameOnDiskResult RenameOnDisk(const QString& folder, const QString& name, bool isFolder, const QString& text,
                                const ReplaceQuestion& askReplace)
{
    RenameOnDiskResult result;
    result.selectName = name;
    if (text.isEmpty() || text == name)
        return result;

    QString base = folder;
    AddSlashIfNeed(base);
    const QString source = base + name;
    const QString target = base + text;
    const QFileInfo targetInfo(target);
    // A name without a last component ("sub/") cannot be a file name.
    if (targetInfo.fileName().isEmpty()) {
        result.code = RenameOnDiskResult::Failed;
        result.message = CannotRenameText(name, text);
        result.reason = FailureNote::SystemText(EINVAL);
        return result;
    }
    if (ItemIdentity(source) == ItemIdentity(target))
        return result;

    const bool moves = text.contains(QLatin1Char('/'));
    // exists() follows links and is false for a dangling one; isSymLink() makes such a name count
    // as taken.
    const bool targetExists = targetInfo.exists() || targetInfo.isSymLink();
    bool renamed = false;
    // Stays EEXIST when neither branch below runs, as for a taken name typed without "/"; the
    // failure then reads as an existing file.
    int error = EEXIST;
    QString failure;
    if (moves && targetExists && !isFolder && !targetInfo.isDir()) {
        // A missing callback counts as a no.
        if (!askReplace || !askReplace(targetInfo.absoluteFilePath())) {
            result.code = RenameOnDiskResult::Cancelled;
            return result;
        }
        // One step: the old target stays until the new one takes its name.
        renamed = std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
        // Read at once, before another call can change errno.
        error = errno;
    } else if (!targetExists) {
        QFile item(source);
        // QFile::rename does not overwrite, so a target that appears after the check above makes
        // this fail and is not lost.
        renamed = item.rename(target);
        failure = item.errorString();
    }
    if (!renamed) {
        result.code = RenameOnDiskResult::Failed;
        result.message = CannotRenameText(name, text);
        result.reason = failure.isEmpty() ? FailureNote::SystemText(error) : failure;
        return result;
    }
    result.code = RenameOnDiskResult::Renamed;
    result.selectName = text;
    return result;
}
