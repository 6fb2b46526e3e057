#pragma once
// Keeps a test program's settings store out of the real configuration: the
// store finds its files in a temporary folder of the program's own. Call
// IsolateSettings() before main (from a namespace-scope initialiser), so
// before the first settings object exists. Main thread only; never fails.
class QTemporaryDir;

// The folder that stands in for the configuration home; made on first use
// and removed when the program ends.
QTemporaryDir& IsolatedConfigHome();

// Points XDG_CONFIG_HOME at IsolatedConfigHome(); returns true.
bool IsolateSettings();
