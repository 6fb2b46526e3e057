#include "engine/Breaker.h"

#include <QThread>

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

CBreaker::~CBreaker() = default;

void CBreaker::Abort()
{
    m_state.store(BREAKER_ABORT);
}

void CBreaker::CheckCondition(bool throwOnAbort)
{
    int state = m_state.load();
    while (state == BREAKER_PAUSED)
    {
        QThread::msleep(static_cast<unsigned long>(m_pauseInterval));
        state = m_state.load();
    }
    if (state == BREAKER_ABORT && throwOnAbort)
    {
        // Only an abort is turned back into run: a pause or resume that the
        // main thread wrote meanwhile stays as it is.
        int expected = BREAKER_ABORT;
        m_state.compare_exchange_strong(expected, BREAKER_RUN);
        Throwex(Rc::kCancelled);
    }
}
