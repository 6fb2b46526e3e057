#pragma once
// A scripted operation worker for tests of the progress managers and the
// progress dialog: its body runs on the worker thread and returns the result
// code; it has an emitter of its own, answers every question through it, and
// can be held running until the test releases it.
//
// Thread use: configure before the worker starts; the counters and the
// release flag may be read and written from any thread.
#include <atomic>
#include <functional>

#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "operations/BaseWorker.h"
#include "operations/ProgressEmiter.h"

class CFakeWorker : public CBaseWorker
{
public:
    explicit CFakeWorker(int type = WT_EXTRACT);
    ~CFakeWorker() override;

    // Runs on the worker thread; its return value becomes m_result. No body
    // succeeds at once.
    std::function<qint64(CFakeWorker&)> body;
    QString target;
    QString source;
    QStringList results;
    // Switch2Alter answers true this many times.
    int alternatives = 0;
    // What KeptOutput and GetFailureNote answer.
    bool keptOutput = false;
    CFailureNote failureNote;
    // What Engine answers: the archive engine the worker claims to drive.
    const IUnarc* engine = nullptr;

    std::atomic<int> runs{0};
    std::atomic<int> switches{0};
    std::atomic<bool> released{false};

    // A body that reports progress and then waits, polling the cancel token,
    // until released (then 0) or cancelled (throws -9).
    static qint64 HoldUntilReleased(CFakeWorker& worker);

    void Restore() override;
    void Abort() override;
    void SetPaused(bool paused) override;
    IBaseProgressEmiter* ProgressEmitter() override;
    void BidPassword(const QString& password) override;
    void BidOverwriteReadOnly(EnProcessingFileMode answer) override;
    void BidOverwrite(const CBidFileInfo& answer) override;
    void BidDelete(EnProcessingFileMode answer) override;
    void BidDeleteReadOnly(EnProcessingFileMode answer) override;
    void BidMoveReadOnly(EnProcessingFileMode answer) override;
    void BidSkip(EnProcessingFileMode answer) override;
    QString GetTargetPath() const override;
    QString GetSourcePath() const override;
    QStringList GetResultList(bool flag) const override;
    bool Switch2Alter() override;
    bool KeptOutput() const override;
    CFailureNote GetFailureNote() const override;
    const IUnarc* Engine() const override { return engine; }

    QSharedPointer<IBaseProgressEmiter> emiter;

protected:
    void RunSafe() override;
    void HandleError() override;
};
