#include "engine/MyGagProgress.h"

#include <QThread>

#include "operations/ProgressEmiter.h"

int GagProgress(void* record, unsigned long long inSize, unsigned long long outSize)
{
    CMyGagProgress* progress = static_cast<CMyGagProgress*>(record);
    if (!progress || !progress->emiter)
        return 0;
    IBaseProgressEmiter& emiter = *progress->emiter;

    const int state = emiter.GetState();
    if (state == CBreaker::BREAKER_PAUSED)
    {
        while (emiter.GetState() == CBreaker::BREAKER_PAUSED)
            QThread::msleep(static_cast<unsigned long>(emiter.GetPauseInterval()));
    }
    // An abort that arrives during the pause is seen at the next call; the
    // state stays abort so the writer's own checkpoint throws the cancel.
    if (state == CBreaker::BREAKER_ABORT)
        return -1;

    if (outSize == 0)
    {
        // A new coding run starts counting from zero.
        progress->lastInSize = 0;
        progress->lastOutSize = 0;
        return 0;
    }
    emiter.EmitSetCurrentCodingProgressDeltaSig(static_cast<qint64>(outSize - progress->lastOutSize),
                                                static_cast<qint64>(inSize - progress->lastInSize));
    progress->coded += static_cast<qint64>(inSize - progress->lastInSize);
    progress->lastInSize = inSize;
    progress->lastOutSize = outSize;
    progress->ReportWork();
    return 0;
}

void CMyGagProgress::ResetWork()
{
    handed = 0;
    coded = 0;
    shown = 0;
}

void CMyGagProgress::ReportWork()
{
    if (!countsWork || !emiter)
        return;
    const qint64 done = qMin(coded, handed);
    if (done > shown) {
        emiter->EmitSetCurrentProgressDeltaSig(done - shown);
        shown = done;
    }
}

void CMyGagProgress::CatchUpWork()
{
    coded = qMax(coded, handed);
    ReportWork();
}
