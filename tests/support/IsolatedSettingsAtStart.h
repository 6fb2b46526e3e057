#pragma once
// Included by every test file whose tests reach the settings store: the
// program's store moves to its own temporary folder before main, once for
// the whole program however many of its files include this. A test that
// depends on it asserts kSettingsIsolated, so that the initialiser is kept
// and a program that lost it fails instead of writing the real settings.
#include "support/IsolatedSettings.h"

inline const bool kSettingsIsolated = IsolateSettings();
