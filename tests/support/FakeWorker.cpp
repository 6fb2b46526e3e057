/*
 * Runs a test's body as the operation and passes control calls on to the worker's own emitter.
 * Abort, SetPaused and the Bid methods act on the emitter alone, so a body meets them when it next
 * goes through it, as HoldUntilReleased does with CheckCondition. The getters hand back fields the
 * test has set.
 */
#include "FakeWorker.h"

#include <QThread>

CFakeWorker::CFakeWorker(int type)
    : CBaseWorker(type)
    , emiter(new IBaseProgressEmiter)
{
}

CFakeWorker::~CFakeWorker()
{
    // The thread must end before the body and the emitter it uses are destroyed. This neither
    // releases nor aborts, so a held body has to be let go first.
    wait();
}

qint64 CFakeWorker::HoldUntilReleased(CFakeWorker& worker)
{
    worker.emiter->EmitSetOverallProgressSig(1000);
    worker.emiter->EmitSetCurrentProgressSig(100);
    while (!worker.released.load()) {
        worker.emiter->CheckCondition(true);
        QThread::msleep(5);
    }
    return 0;
}

void CFakeWorker::RunSafe()
{
    ++runs;
    m_result = body ? body(*this) : 0;
}

void CFakeWorker::HandleError()
{
}

void CFakeWorker::Restore()
{
    emiter->SetState(CBreaker::BREAKER_RUN);
}

void CFakeWorker::Abort()
{
    emiter->Abort();
}

void CFakeWorker::SetPaused(bool paused)
{
    emiter->SetState(paused ? CBreaker::BREAKER_PAUSED : CBreaker::BREAKER_RUN);
}

IBaseProgressEmiter* CFakeWorker::ProgressEmitter()
{
    return emiter.data();
}

void CFakeWorker::BidPassword(const QString& password)
{
    emiter->BidPassword(password);
}

void CFakeWorker::BidOverwriteReadOnly(EnProcessingFileMode answer)
{
    emiter->BidOverwriteReadOnly(answer);
}

void CFakeWorker::BidOverwrite(const CBidFileInfo& answer)
{
    emiter->BidOverwrite(answer);
}

void CFakeWorker::BidDelete(EnProcessingFileMode answer)
{
    emiter->BidDelete(answer);
}

void CFakeWorker::BidDeleteReadOnly(EnProcessingFileMode answer)
{
    emiter->BidDeleteReadOnly(answer);
}

void CFakeWorker::BidMoveReadOnly(EnProcessingFileMode answer)
{
    emiter->BidMoveReadOnly(answer);
}

void CFakeWorker::BidSkip(EnProcessingFileMode answer)
{
    emiter->BidSkip(answer);
}

QString CFakeWorker::GetTargetPath() const
{
    return target;
}

QString CFakeWorker::GetSourcePath() const
{
    return source;
}

QStringList CFakeWorker::GetResultList(bool) const
{
    return results;
}

bool CFakeWorker::KeptOutput() const
{
    return keptOutput;
}

CFailureNote CFakeWorker::GetFailureNote() const
{
    return failureNote;
}

bool CFakeWorker::Switch2Alter()
{
    // The counter holds the true answers given so far: with alternatives at 2 the calls answer
    // true, true, false, and switches stays at 2.
    if (switches.load() >= alternatives)
        return false;
    ++switches;
    return true;
}
