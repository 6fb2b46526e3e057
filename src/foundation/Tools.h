#pragma once
// Size, duration and text utilities: the texts the user sees for sizes and
// remaining times, shortened file names, parsing of typed volume sizes and of
// command lines, the ZIP password check, a thread sleep, the cores the
// process may use and running a helper program.
//
// Contract: every function may run on any thread, takes no locks and never
// throws; MSleep and RunProgram block the calling thread. The
// archive-opened statistics flag is meant for the main thread.
#include <QString>
#include <QStringList>

// "%1 %2" of a size and a translated unit (bytes, KB .. PB) in steps of base.
// decimals == unsigned(-1) chooses 0 for bytes, else 2 below 10, 1 below 100,
// 0 above. A size of 0 without showZero gives the empty text.
QString GenerateSizeText(qint64 size, bool showZero = true, unsigned decimals = unsigned(-1), unsigned base = 1024);

// Remaining time: "hh:mm:ss" below a day, else "> N day(s)/month(s)/year(s)"
// counted in 30-day months and 360-day years.
QString ConvertMSecsToString(const quint64& milliseconds);

// Shortens text in place to its first n/2-1 characters, "..." and its last
// n/2-2 characters when it is longer than n.
void CutFileName(QString& text, int n);

// A typed volume size: digits, optional blanks and an optional unit KB, MB,
// GB or TB (any case). Bytes; 0 when there are no digits; -1 when the text is
// malformed or the value does not fit a signed 64-bit count.
qint64 VolString2Size(const QString& text);

// Splits a command line at blanks; single and double quotes group and are
// dropped; empty arguments are left out.
QStringList ParseCommandString(const QString& command);

// True when every character lies in 32..126 (the empty password included).
bool IsValidZipPass(const QString& password);

void MSleep(unsigned long ms);

// The cores this process may run on: its CPU affinity (taskset, cgroup
// cpusets), which the machine's core count ignores. At least 1.
int UsableCores();

// Runs program with arguments (no shell) and waits up to timeoutMs for it to
// start and again for it to end; one that does not end in time is killed.
// True only when it ended normally with exit code 0.
bool RunProgram(const QString& program, const QStringList& arguments, int timeoutMs);

// Whether the archive-opened usage request is still to be sent (false at start).
bool needToSendOpenZqStat();
void setNeedToSendOpenZqStat(bool need);
