/*
 * Removes a list of paths one after another, for good or to the trash, and is built only into the
 * graphical program. DeleteItems drives the batch, and for permanent deletion DeleteItemHlp works
 * through each folder from the inside out. Its result codes travel up the recursion: a stop ends
 * every level at once, while a kept entry makes each folder above it kept as well.
 */
#ifndef ZQ_CONSOLE
#include "operations/DeleteItemsHelper.h"

#include <QDir>
#include <QFile>

#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "operations/QuestionFront.h"

namespace
{
enum
{
    kStop = 0,
    kKept = 1,
    kDeleted = 2
};

bool IsSkip(int answer)
{
    return answer == CFMD_SKIP || answer == CFMD_SKIP_ALL;
}
} // namespace

CDeleteItemsHelper::CDeleteItemsHelper() = default;

CDeleteItemsHelper::~CDeleteItemsHelper() = default;

bool CDeleteItemsHelper::MoveItemToTrash(const QString& path)
{
    return MoveToTrash(path, &m_trashFailure);
}

EnProcessingFileMode CDeleteItemsHelper::Ask(const QString& path, EnDeleteDlgMode mode, const QString& reason)
{
    CAskFileInfo item;
    item.FromFilePath(path);
    item.reason = reason;
    if (item.name.isEmpty()) {
        // Gone or dangling: the question still names what it is about.
        item.name = GetName(path);
        item.directory = GetPath(path);
    }
    return AskDelete(item, mode, nullptr);
}

EnProcessingFileMode CDeleteItemsHelper::CheckForDelete(const QFileInfo& info)
{
    // Judged by the owner's write bit, as everywhere else in the program
    // (the system would let the superuser write anything); a link has no
    // permissions of its own, so a dangling one is never "read-only"; nor
    // is a path that is not there.
    if (info.isSymLink() || !info.exists() || (info.permissions() & QFileDevice::WriteOwner))
        return CFMD_YES;
    if (m_readOnlyAnswer != CFMD_NOT_INIT)
        return EnProcessingFileMode(m_readOnlyAnswer);
    const EnProcessingFileMode answer = Ask(info.absoluteFilePath(), DDM_READONLY_DELETE);
    // Only the two answers meant for all items are remembered. A plain yes, skip or cancel counts
    // for this item alone, and the next read-only one brings the question up again.
    if (answer == CFMD_SKIP_ALL || answer == CFMD_YES_ALL)
        m_readOnlyAnswer = answer;
    return answer;
}

int CDeleteItemsHelper::AskAfterFailure(const QString& path)
{
    if (m_skipAllFailures)
        return kKept;
    const EnProcessingFileMode answer = Ask(path, DDM_UNABLE_TO_DELETE);
    if (answer == CFMD_SKIP_ALL)
        m_skipAllFailures = true;
    // Any answer other than a skip ends the batch; the removal is not tried a second time.
    return IsSkip(answer) ? kKept : kStop;
}

int CDeleteItemsHelper::DeleteItemHlp(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so without the second test a link to a folder would be entered and
    // the contents of its target deleted.
    if (info.isDir() && !info.isSymLink()) {
        bool kept = false;
        const QFileInfoList entries = QDir(path).entryInfoList(ProcessingFileSystemFilter, QDir::DirsFirst);
        for (const QFileInfo& entry : entries) {
            const int rc = DeleteItemHlp(entry.absoluteFilePath());
            if (rc == kStop)
                return kStop;
            if (rc == kKept)
                kept = true;
        }
        // With a.txt skipped and b.txt deleted the folder is not empty, so rmdir would fail and
        // raise a pointless failure question.
        if (kept)
            return kKept;
        const EnProcessingFileMode answer = CheckForDelete(info);
        if (IsSkip(answer))
            return kKept;
        if (answer == CFMD_CANCEL)
            return kStop;
        if (QDir().rmdir(path))
            return kDeleted;
        return AskAfterFailure(path);
    }

    // exists() is false for a dangling link, hence the extra test. A path that is really gone
    // passes over this block, fails in the removal below and ends in the failure question.
    if (info.exists() || info.isSymLink()) {
        const EnProcessingFileMode answer = CheckForDelete(info);
        if (IsSkip(answer))
            return kKept;
        if (answer == CFMD_CANCEL)
            return kStop;
        TryMakeWritable(path);
    }
    if (QFile::remove(path))
        return kDeleted;
    return AskAfterFailure(path);
}

void CDeleteItemsHelper::DeleteItems(const QStringList& paths, bool toTrash)
{
    for (const QString& path : paths) {
        if (!toTrash) {
            if (DeleteItemHlp(path) == kStop)
                return;
            continue;
        }
        const EnProcessingFileMode answer = CheckForDelete(QFileInfo(path));
        if (IsSkip(answer))
            continue;
        if (answer == CFMD_CANCEL)
            return;
        // Cleared for each path, so that the question never shows the reason of an earlier
        // failure.
        m_trashFailure.clear();
        if (MoveItemToTrash(path) || m_skipAllFailures)
            continue;
        // Never a permanent deletion in its place: skip it or stop.
        const EnProcessingFileMode failure = Ask(path, DDM_UNABLE_TO_TRASH, m_trashFailure);
        if (failure == CFMD_SKIP_ALL)
            m_skipAllFailures = true;
        if (!IsSkip(failure))
            return;
    }
}
#endif
