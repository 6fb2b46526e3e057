#ifndef ZQ_CONSOLE
#pragma once
// CDeleteItemsHelper: deletes file-system paths on the calling thread,
// permanently or to the desktop trash, asking its questions directly with
// the delete question (no worker, no progress dialog). One object serves
// one batch: "Yes to all" and "Skip all" answers hold for every later path
// and nested entry of the batch.
//
// Contract:
// - GUI thread only (the questions are modal). Blocks on the file system and
//   the questions; never throws.
// - A folder goes with its contents, which are deleted first; a link goes as
//   a link, never entered. A folder that keeps an entry (skipped) is kept
//   without a question about it.
// - Read-only means that the owner may not write (a link never is); a
//   read-only item is deleted only after the read-only question.
// - A failed removal or trash move asks whether to skip it, skip all such
//   failures, or stop; Cancel stops the batch, and what was deleted before
//   stays deleted. A failed trash move never becomes a permanent deletion.
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "engine/AskFileInfo.h"

class CDeleteItemsHelper
{
public:
    CDeleteItemsHelper();
    virtual ~CDeleteItemsHelper();

    // Deletes the paths in order, to the trash when `toTrash`; stops at the
    // first Cancel or unanswered failure.
    void DeleteItems(const QStringList& paths, bool toTrash);
    // Deletes one path permanently: 0 stop, 1 kept or skipped, 2 deleted.
    int DeleteItemHlp(const QString& path);
    // The read-only check of one item: 6 (go on) for a writable item, else
    // the remembered or the newly given answer to the read-only question.
    EnProcessingFileMode CheckForDelete(const QFileInfo& info);

protected:
    // The trash move of one path (MoveToTrash); tests replace it. A
    // failure may leave its reason in m_trashFailure for the question.
    virtual bool MoveItemToTrash(const QString& path);
    QString m_trashFailure;

private:
    // The delete question about `path` in `mode`.
    EnProcessingFileMode Ask(const QString& path, EnDeleteDlgMode mode, const QString& reason = QString());
    // After a failed removal: 1 skip, 0 stop.
    int AskAfterFailure(const QString& path);

    int m_readOnlyAnswer = CFMD_NOT_INIT;
    bool m_skipAllFailures = false;
};
#endif
