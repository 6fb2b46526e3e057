#pragma once
// IBaseProgressEmiter: the progress and question channel of one operation,
// and its pause-and-cancel token (CBreaker).
//
// Contract:
// - Created on the main thread and held through QSharedPointer; the reader,
//   writer or worker that made it owns it.
// - The Emit* operations may be called from any thread; their signals reach
//   receivers on the main thread queued and carry values only.
// - The Ask* operations and EmitAskPassword block the calling worker thread
//   until the main thread has delivered an answer through one of the Bid*
//   operations. They must never be called on the main thread (they throw -1
//   there instead of dead-locking); LocalAskPassword is the main thread's
//   password question. Every question signal must be connected before the
//   worker can ask, or the worker waits for ever.
// - The Bid* operations run on the main thread: they store the answer under
//   the emitter's mutex, mark the question answered and wake the worker.
// - The answer fields below are read and written directly by readers,
//   writers and the open manager; a worker reads them after its question
//   returns. The password lives in memory only and is never logged.
// - The skipped-failure record is written by the worker thread and read by
//   the main thread once the worker has ended.
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QList>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

#include "engine/AskFileInfo.h"
#include "engine/Breaker.h"
#include "foundation/Throwex.h"

class IBaseProgressEmiter : public QObject, public CBreaker
{
    Q_OBJECT
public:
    explicit IBaseProgressEmiter(QObject* parent = nullptr);
    ~IBaseProgressEmiter() override;

    // Answers cancel (12) to the file questions and sets the token to abort.
    // Does not wake a worker that waits for an answer.
    void Abort() override;
    virtual void EmitSetOverallProgressSig(qint64 total);
    virtual void EmitSetCurrentProgressDeltaSig(qint64 delta);
    virtual void EmitSetCurrentProgressSig(qint64 done);
    virtual void EmitFileProcessingSig(const QString& path, bool isFolder);
    // A file taken up and the first bytes done of it, as the two signals
    // above in that order, from the calling thread like every report: how
    // they cross to the main thread is the receivers' choice (the console
    // takes a run of reports per wake-up, the graphical emitter holds file
    // names back).
    virtual void EmitFileProgressSig(const QString& path, bool isFolder, qint64 delta);
    // One report of EmitFilesProgressSig: a file or folder taken up and the
    // progress step after it.
    struct CFileStep
    {
        QString path;
        bool isFolder = false;
        qint64 delta = 0;
    };
    // Several such reports, in order, each as the two signals of
    // EmitFileProgressSig.
    virtual void EmitFilesProgressSig(const QVector<CFileStep>& steps);
    virtual void EmitSetOverallCodingProgressSig(qint64 total);
    // Output growth first, input growth second.
    virtual void EmitSetCurrentCodingProgressDeltaSig(qint64 outDelta, qint64 inDelta);
    virtual void EmitSetCurrentCodingProgressSig(qint64 outDone, qint64 inDone);
    // Called by the readers when an extraction starts; keeps the answers,
    // forgets TotalIsPacked.
    virtual void Reset();
    // The overall total and the progress of this extraction count bytes read
    // of the compressed file, not bytes unpacked: a stream that keeps no size
    // of its own (bzip2). Set by the reader before its first report; read by
    // the progress window, which then shows no unpacked size until the end.
    void SetTotalIsPacked(bool packed) { m_totalIsPacked = packed; }
    bool TotalIsPacked() const { return m_totalIsPacked; }
    // Forgets the password and every answer and sets the token to run.
    virtual void clear();

    // Blocking questions of a worker thread.
    void AskOverwrite(const CAskFileInfo& dst, const CAskFileInfo& src, int flags);
    void AskOverwriteReadOnly(const CAskFileInfo& dst);
    void AskDelete(const CAskFileInfo& dst);
    void AskDeleteReadOnly(const CAskFileInfo& dst);
    void AskMoveReadOnly(const CAskFileInfo& src, const QString& dstDirPath);
    // Also records the item's failure (see SkippedFailure), whatever the
    // answer but Retry.
    void AskSkip(const CAskFileInfo& dst, int mode);
    bool AskProtectionAlertConfirmation();
    // True when a non-empty password was given; sets the password-asked flag.
    bool EmitAskPassword(const QString& fileName, bool showWrong, const QString& inArcName);

    // The password question of the main thread: asks through the program's
    // password question (AskPassword) without any signal or lock.
    bool LocalAskPassword(const QString& fileName, bool showWrong, const QString& inArcName);

    // Answer delivery, main thread only.
    void BidOverwrite(const CBidFileInfo& answer);
    void BidOverwriteReadOnly(int answer);
    void BidDelete(int answer);
    void BidDeleteReadOnly(int answer);
    void BidMoveReadOnly(int answer);
    // 2, 3 or 13 (retry) become the skip answer; anything else cancels the
    // operation.
    void BidSkip(int answer);
    void BidPassword(const QString& password);
    // No password, for the entry asked about only: the entries still to come
    // that the password does not open are asked about again (an empty
    // BidPassword declines them all).
    void BidSkipEntryPassword();
    void BidProtectionAlert(bool goOn);

    // The failure of the first item a skip question was asked about (or
    // skipped without asking after "skip all") since the last clear() or
    // ForgetSkippedFailure(): -1 for an item without its own code, 0 when
    // none. A work that skipped every failing item still ends with 0; its
    // caller reads this to tell "nothing failed" from "everything failed".
    int SkippedFailure() const;
    // How many items failed and were left out (asked about or skipped
    // after "skip all") since the last clear() or ForgetSkippedFailure().
    int SkippedFailures() const;
    // `item` names the item left out (its path as the question showed it);
    // empty for a failure that names no item.
    void NoteSkippedFailure(int failure, const QString& item = QString());
    // The same for an item a question described: an archive's entry is
    // named by its path in the archive (never the file it was to be written
    // to), anything else by its full path. An item that failed although it
    // was written (CAskFileInfo::written) counts as a failure but is not
    // among the items left out: it is among the damaged items.
    void NoteSkippedFailure(const CAskFileInfo& item);
    // A failure of the archive as a whole (found damaged after every entry
    // that could be read was written): one failure, told by the work's own
    // failure note rather than by an item.
    void NoteArchiveFailure(int failure);
    bool ArchiveFailureNoted() const;
    void ForgetSkippedFailure();
    // The items left out, in order, as noted since the last clear() or
    // ForgetSkippedFailure(). Any thread.
    QStringList SkippedItems() const;
    // An item written all the same that the reader found damaged: its name
    // as SkippedItems gives it, and why (empty when the reader gave no
    // reason: then its failure's text).
    struct CDamagedItem
    {
        QString name;
        int failure = 0;
        QString reason;
    };
    // Those items, in order, noted as SkippedItems are. Any thread.
    QList<CDamagedItem> DamagedItems() const;
    // The items left out (SkippedItems) each with its failure and the
    // system's reason where the item's question had one, so that what
    // failed can be told with why after the run. Any thread.
    QList<CDamagedItem> LeftOutItems() const;

    bool m_passwordAsked = false;   // a password question was answered
    QString m_password;             // empty: none given
    bool m_passwordSkipsEntry = false; // the last password answer was BidSkipEntryPassword
    int m_overwriteAnswer = CFMD_NOT_INIT;
    int m_readOnlyAnswer = CFMD_NOT_INIT;
    int m_skipAnswer = CFMD_NOT_INIT;
    QString m_newName;              // the name chosen with Rename
    bool m_protectionAlertAnswer = false;

signals:
    void SetOverallProgressSig(verylong total);
    void SetCurrentProgressDeltaSig(verylong delta);
    void SetCurrentProgressSig(verylong done);
    void SetOverallCodingProgressSig(verylong total);
    void SetCurrentCodingProgressDeltaSig(verylong outDelta, verylong inDelta);
    void SetCurrentCodingProgressSig(verylong outDone, verylong inDone);
    void FileProcessingSig(QString path, bool isFolder);
    void PasswordSig(QString passwordFileName, bool showWrongMessage, QString _inarcname);
    void OverwriteSig(CAskFileInfo _dst, CAskFileInfo _src, int _flags);
    void OverwriteReadOnlySig(CAskFileInfo _dst);
    void DeleteSig(CAskFileInfo _dst);
    void DeleteReadOnlySig(CAskFileInfo _dst);
    void MoveReadOnlySig(CAskFileInfo _src, QString _dstDirPath);
    void SkipSig(CAskFileInfo _dst, int _mode);
    void ProtectionAlertSig();

private:
    template <class EmitQuestion> void AskAndWait(EmitQuestion emitQuestion);
    template <class StoreAnswer> void Deliver(StoreAnswer storeAnswer);
    void StoreReadOnlyAnswer(int answer);
    // One more failure; the first one's code is kept (SkippedFailure).
    void CountFailure(int failure);
    // Counts the failure and notes the item left out (when named) with it.
    void NoteLeftOut(int failure, const QString& item, const QString& reason);

    // Guards the round trip: held by the worker from before the question is
    // emitted until its wait releases it, and by the answering side while it
    // stores the answer and wakes.
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    bool m_answered = false; // the pending question has its answer
    std::atomic<bool> m_totalIsPacked{false};
    std::atomic<int> m_skippedFailure{0};
    std::atomic<int> m_skippedFailures{0};
    std::atomic<bool> m_archiveFailure{false};
    // Guards both lists of items.
    mutable QMutex m_skippedItemsMutex;
    QStringList m_skippedItems;
    QList<CDamagedItem> m_leftOutItems;
    QList<CDamagedItem> m_damagedItems;
};
