#pragma once
// CFileCopyMoveWorker: copies (WT_COPY) or moves (WT_MOVE) files and folders
// on disk into one target folder. It first lists every file, link, special
// file and folder below the sources (contents before their folder), then
// handles that list in order, asking its replace, read-only replace and
// read-only move questions through its own emitter.
//
// How items travel:
// - A move renames (rename(2)), which keeps a replaced destination until the
//   moved item takes its place in one step; across file systems (EXDEV) it
//   copies and then removes the source. Any other failed rename is an error
//   (-24), and the destination stays as it was.
// - A file is copied into a new hidden file beside its destination, which
//   takes the destination's name only once it is complete, with the
//   source's permissions and time: a failed or cancelled copy leaves an
//   existing destination as it was. Sources are only ever read.
// - A link is recreated with its own target text (a relative link stays
//   relative) and never followed; FIFOs, sockets and devices are recreated
//   as such; folders are made with the source folder's permissions and time.
// - Copying into the sources' own folder gives each copy a free name with
//   " - Copy" (a folder renames its whole copied tree).
// - Before anything is written, the known free space of the target must
//   exceed the bytes that will be copied (items a move renames within one
//   file system need none): else -8.
//
// Contract (besides CBaseWorker's):
// - Results: 0; -8 not enough free space; -11 a source cannot be read; -12
//   a destination cannot be written or a link or special file not created;
//   -22 a folder cannot be created (or no target folder was given); -24 a
//   moved item could not be renamed or its source removed; -9 cancelled
//   (also a declined retry of a read, or of a new file that the target
//   folder refuses: that question names the destination, not the hidden
//   file). What was done before a failure stays done.
// - Pause and cancel act on the worker's own run state (SetPaused, Abort),
//   checked before every entry and after every buffer. An abort of the
//   emitter (a cancelled question, or the cancel of a worker that lent its
//   emitter with SetProgressEmiter) ends the run as well; Restore() sets
//   both back to run.
// - RunSafe is public so that a worker that runs a copy on its own thread
//   (already registered with the thread checker) can call it directly
//   instead of run(), which would unregister that thread when it ends.
// - SetQuestionsOn(false) replaces every existing destination without a
//   question; set it before the run.
#include <atomic>

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "operations/BaseWorker.h"

class CFileCopyMoveWorker : public CBaseWorker
{
public:
    // One entry of the flat list.
    struct ProcessedEntryInfo
    {
        QString base;        // the folder the source's relative path starts from
        QString sourcePart;  // "/" + path below base
        QString destPart;    // "/" + path below the target folder
        qint64 size = 0;     // 0 for folders; a link's is that of its target
        bool isFolder = false;
        bool isLink = false;
        bool isSpecial = false; // FIFO, socket or device
    };

    // `sources` are absolute paths; `move` selects WT_MOVE, else WT_COPY.
    CFileCopyMoveWorker(const QStringList& sources, const QString& targetFolder, bool move);
    ~CFileCopyMoveWorker() override;

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    void SetProgressEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter) override;
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override;
    void BidOverwrite(const CBidFileInfo& answer) override;
    void BidMoveReadOnly(EnProcessingFileMode answer) override;
    QString GetTargetPath() const override;
    // The folder of the first source; empty without sources.
    QString GetSourcePath() const override;
    // The paths created in the target folder (the flag is not used).
    QStringList GetResultList(bool flag) const override;

    // The file and the system's reason behind a failed run: the item's
    // destination when the target refuses it (a folder that cannot be
    // written, a file that cannot be replaced), its source when that cannot
    // be read or leave its folder; empty after a cancel.
    CFailureNote GetFailureNote() const override;

    void SetQuestionsOn(bool on);
    // On: a file or folder to copy that exists but cannot be read is asked
    // about while the list is built (the emitter's skip question in
    // SKIP_MODE_UNREADABLE_SOURCE): Retry looks again, skip and skip all
    // leave it out (noted among the emitter's skipped failures), cancel
    // throws -9. Off (the default): such a file fails its copy, and a folder
    // that cannot be listed is copied empty. Set it before the run.
    void SetAskAboutUnreadable(bool on) { m_askAboutUnreadable = on; }
    void RunSafe() override;

protected:
    void HandleError() override;
    // Free bytes on the file system of `folder`; negative when unknown (the
    // check is then skipped). Tests replace it.
    virtual qint64 GetTargetFreeSpace(const QString& folder) const;
    // Whether a file or folder to copy can be read now (errno set when
    // not); CanReadContent. Tests replace it.
    virtual bool SourceReadable(const QString& path) const;

private:
    // Builds the flat list; returns the total size, and in `toCopy` the
    // bytes that will be written (what a move renames counts nothing).
    qint64 ParseInputFilelist(QList<ProcessedEntryInfo>& list, qint64& toCopy);
    void addFileOrDirToList(const QString& item, const QString& base, QList<ProcessedEntryInfo>& list,
                            qint64& total) const;
    // With SetAskAboutUnreadable: whether `item` (a file or folder) is to be
    // listed after the question about it; throws -9 on cancel.
    bool ReadableOrAsked(const QString& item) const;
    // Replace questions for an existing destination; may set a new path,
    // skip or abort.
    void MustSkipOrAbort(const QString& destination, const QString& source, QString& newPath, bool& skip,
                         bool& abort);
    // Read-only move question; true when the move may go on.
    bool AskMoveReadOnly(const QString& source, const QString& destination);
    // Waits while paused; false when aborted.
    bool CheckRunState();
    // One file, link or special entry onto `destination`; a result code.
    int ProcessEntry(const ProcessedEntryInfo& entry, const QString& destination, const QString& source);
    int CopyFile(const QString& destination, const QString& source);
    // A new file can be made beside `destination` now, after the question a
    // refused file creation asks (Retry); false when it cannot.
    bool TargetTakesItemsNow(const QString& destination);
    // The result of a declined move question: -9 when cancelled, else 0.
    int DeclinedMove() const;

    QSharedPointer<IBaseProgressEmiter> m_emiter;
    QStringList m_sources;
    QString m_sourceFolder;
    QString m_targetFolder;
    bool m_move;
    std::atomic<int> m_runState{0}; // 0 run, 1 paused, 2 abort
    bool m_questionsOn = true;
    bool m_askAboutUnreadable = false;
    QStringList m_resultList;
    QByteArray m_buffer;
    CFailureNote m_failure;
};
