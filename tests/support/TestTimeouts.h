#pragma once
// Ceilings of the tests' waits. A test waits for the event it checks; its
// timeout only ends a wait that would otherwise never end, so it lies far
// above the expected time, and a slow or loaded machine raises all of them
// at once: ZQ_TEST_TIMEOUT_SCALE (a whole number from 1, default 3)
// multiplies every ceiling that passes through here. A wait that expects
// nothing to happen (a quiet period) is no ceiling and is not scaled.
//
// Contract: any thread; reads the environment once. PumpUntil runs the
// calling thread's events.
#include <functional>

// The factor of ZQ_TEST_TIMEOUT_SCALE; 3 when unset or not a whole number
// from 1 to 100.
int TimeoutScale();
// `ms` times the factor.
int CeilingMs(int ms);
// Runs the thread's events until done() holds: true then, false when `ms`
// passed first (the ceiling, taken as given).
bool PumpUntil(const std::function<bool()>& done, int ms = 20000);
