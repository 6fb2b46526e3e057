#pragma once
// Every test program of the update service keeps its settings apart and
// uses no proxy: the isolation runs once, before main, before the first
// settings object exists. Main thread.
#include "support/UpdateTestKit.h"

// True once the update settings were isolated.
inline const bool kUpdateSettingsIsolated = IsolateUpdateSettings();
