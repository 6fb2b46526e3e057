#pragma once
// ConsoleIO: the terminal of the console archiver. Every message, errors
// included, goes to standard output as UTF-8 and is flushed at once; nothing
// goes to standard error. Answers are read from standard input one byte at a
// time, so that line answers and the silent password entry share one
// unbuffered source and never steal each other's bytes.
//
// Contract: main thread only (the prompts, the listing and the command code
// run there). Reads block until a byte arrives or the input ends; nothing
// throws. Tests replace both ends with SetTestEnds.
#include <QByteArray>
#include <QString>

#include <functional>

namespace ConsoleIO
{
// Writes text without a line end and flushes.
void Write(const QString& text);
// Writes text and a line end and flushes.
void WriteLine(const QString& text = QString());

// One line of standard input without its line end (a "\r" before it is
// dropped too), decoded from UTF-8. False at the end of input when nothing
// was read; a last line without a line end is still returned.
bool ReadLine(QString& line);

// One byte of standard input, read with the terminal's line mode and echo
// switched off when standard input is a terminal (the settings are restored
// before it returns). 0..255, or -1 at the end of input.
int ReadCharSilent();

// Test seam. `in(silent)` returns the next input byte or -1; `out` receives
// every written byte sequence. Empty functions restore the real ends.
using ByteSource = std::function<int(bool silent)>;
using ByteSink = std::function<void(const QByteArray&)>;
void SetTestEnds(ByteSource in, ByteSink out);
} // namespace ConsoleIO
