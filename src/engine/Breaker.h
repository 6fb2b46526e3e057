#pragma once
// CBreaker: the pause-and-cancel token of a long operation.
//
// Contract: the main thread writes the state (pause, resume, Abort) and the
// worker polls it at its checkpoints with CheckCondition, without a lock.
// CheckCondition blocks while the state is "paused" (in steps of the pause
// interval, so a resume or an abort takes effect within one step) and throws
// the cancel code -9 (as `long long`, after setting the state back to run)
// when it finds "abort".
#include <atomic>

class CBreaker
{
public:
    enum State
    {
        BREAKER_RUN = 0,
        BREAKER_PAUSED = 1,
        BREAKER_ABORT = 2
    };

    CBreaker() = default;
    virtual ~CBreaker();

    // Sets the state to abort. The progress emitter also answers its pending
    // questions with cancel.
    virtual void Abort();

    // Returns at once while running; sleeps while paused; on abort throws -9
    // when throwOnAbort is true, else returns.
    void CheckCondition(bool throwOnAbort);

    int GetState() const { return m_state.load(); }
    void SetState(int state) { m_state.store(state); }
    int GetPauseInterval() const { return m_pauseInterval; }
    void SetPauseInterval(int ms) { m_pauseInterval = ms; }

private:
    CBreaker(const CBreaker&) = delete;
    CBreaker& operator=(const CBreaker&) = delete;

    std::atomic<int> m_state{BREAKER_RUN};
    int m_pauseInterval = 100; // milliseconds of one sleep while paused
};
