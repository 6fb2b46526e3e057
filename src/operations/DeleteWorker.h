#pragma once
// CDeleteWorker: deletes items the user has already confirmed (operation
// type 4). File-system mode deletes files and folders on disk permanently,
// one by one with questions for read-only items and for failures, or moves
// them to the desktop trash (a failed trash move asks, and never becomes a
// delete). Archive mode deletes items of an open archive, in place through
// the archive's own writer when it can edit the archive directly, or by a
// rebuild (CArchiveRebuild): the archive is extracted into a private
// temporary folder, the items are deleted from that copy, and a new archive
// written from what remains takes the old archive's place (or, with a writer
// of another format, is saved at the given target path and the old archive
// kept).
//
// Contract (besides CBaseWorker's):
// - Results: 0; -9 cancelled (a Cancel, or any answer but Skip and Skip all,
//   to a question); -27 nothing left to archive; -16, -17, -1 the writer
//   took nothing; -5 the new archive did not take the old archive's place;
//   the reader's and writer's own codes (a disk that fills up among them:
//   nothing is refused beforehand for the size of what is written).
// - In-archive item paths are joined to the rebuild's copy only through the
//   extraction target rule (MakeExtractTarget): a name that would lead out
//   of the copy is skipped, so nothing outside it is ever deleted.
// - A folder that keeps a child (skipped, refused) is kept, without a
//   question about it. Links are deleted as links; their targets stay.
// - Items in the program's own temporary folders are deleted without the
//   delete question (read-only ones still get the read-only question).
// - The questions block the worker thread on the emitter until the main
//   thread answers through the Bid operations.
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "operations/BaseWorker.h"

class CArchiveRebuild;
class CZqWaitCursor;
class IArc;
class IUnarc;
class QWidget;

class CDeleteWorker : public CBaseWorker
{
public:
    // File-system mode: absolute paths, deleted permanently or to the trash.
    CDeleteWorker(const QStringList& paths, QWidget* parent, bool confirmed, bool toTrash);
    // Archive mode with a writer of another format: the result is a new
    // archive at `target` (the old archive is kept when that is another path).
    CDeleteWorker(const QStringList& items, QWidget* parent, bool confirmed, const QSharedPointer<IUnarc>& reader,
                  const QSharedPointer<IArc>& writer, const QString& target);
    // Archive mode with the reader's own writer (IUnarc::GetArc): the archive
    // is changed where it is.
    CDeleteWorker(const QStringList& items, QWidget* parent, bool confirmed, const QSharedPointer<IUnarc>& reader);
    ~CDeleteWorker() override;

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    void SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter) override;
    bool IsWritingWorker() const override;
    void BidPassword(const QString& password) override;
    void BidDelete(EnProcessingFileMode answer) override;
    void BidDeleteReadOnly(EnProcessingFileMode answer) override;
    void BidSkip(EnProcessingFileMode answer) override;
    // The target (or the result folder), "/" and the in-archive folder.
    QString GetTargetPath() const override;
    // The result folder alone; the flag is not used.
    QStringList GetResultList(bool flag) const override;
    QString GetPassword() const override;
    // After a failed rebuild or edit: the file and the system's reason where
    // a layer below noted them (a failed write under the archive's name).
    CFailureNote GetFailureNote() const override;
    bool DeleteToTrash() const override;
    const IUnarc* Engine() const override { return m_reader.data(); }

protected:
    void RunSafe() override;
    void HandleError() override;

private:
    // What DeleteItem did with an item.
    enum EnDeleteOutcome
    {
        DO_STOP = 0,    // cancelled: the run ends
        DO_KEPT = 1,    // skipped or declined: the item stays
        DO_DELETED = 2, // gone (or was never there)
    };

    // The busy cursor over `parent` while the worker lives (the graphical
    // program only; none without a parent).
    void ShowWaitCursor(QWidget* parent);
    void InitArchiveMode(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer);
    EnDeleteOutcome DeleteItem(const QString& path);
    // The delete check, then the read-only check: true when the item may go.
    bool AskDelete(const CAskFileInfo& item);
    bool AskDeleteHlp(const CAskFileInfo& item);
    bool AskDeleteReadOnly(const CAskFileInfo& item);
    // True: skip the failed item and go on.
    bool AskSkip(const CAskFileInfo& item, EnDeleteDlgMode mode);
    void DeleteOnDisk();
    void DeleteFileInArc();
    void MakeImplicit();
    void MakeExplicit();

    bool m_toTrash = false;
    bool m_confirmed = true;
    QStringList m_items;
    CZqWaitCursor* m_waitCursor = nullptr; // owned; graphical program only
    QString m_archivePath;
    QString m_targetPath;
    QSharedPointer<IUnarc> m_reader;
    QSharedPointer<IArc> m_writer;
    QSharedPointer<IBaseProgressEmiter> m_emiter;
    QString m_resultFolder;
    QString m_password;
    QString m_inArcFolder;
    QSharedPointer<CArchiveRebuild> m_rebuild; // the rebuild of this run, when there is one
};
