#pragma once
// Included by every test file whose tests reach the settings store: the
// program's store moves to its own temporary folder before main, once for
// the whole program however many of its files include this (an inline
// variable is initialised once, also when no file names it). A test that
// depends on the move asserts kSettingsIsolated, to say so where it matters.
#include "support/IsolatedSettings.h"

inline const bool kSettingsIsolated = IsolateSettings();
