#pragma once
// Keeps a test program's settings store out of the real configuration: the
// store finds its files in a temporary folder of the program's own. Call
// IsolateSettings() before main, so before the first settings object exists:
// a test file includes support/IsolatedSettingsAtStart.h for that. Main
// thread only; never fails.
#include <QString>

class QTemporaryDir;

// The folder that stands in for the configuration home; made on first use
// and removed when the program ends.
QTemporaryDir& IsolatedConfigHome();

// Points XDG_CONFIG_HOME at IsolatedConfigHome(); returns true.
bool IsolateSettings();

// Whether `path` is the program's settings store, or the lock or the
// temporary file it is saved through: every run writes them.
bool IsSettingsStoreFile(const QString& path);
