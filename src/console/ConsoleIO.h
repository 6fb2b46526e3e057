#pragma once
// ConsoleIO: the terminal of the console archiver. Every message, errors
// included, goes to standard output as UTF-8 and is flushed at once; nothing
// goes to standard error. Long runs of rows (a listing) may be written
// unflushed: they share the one output stream, so whatever is printed or
// flushed later still comes after them. Answers are read from standard input one byte at a
// time, so that line answers and the silent password entry share one
// unbuffered source and never steal each other's bytes.
//
// Contract: main thread only (the prompts, the listing and the command code
// run there). Reads block until a byte arrives, the input ends or an
// interrupt has come (InterruptCancel.h); nothing throws. Tests replace both
// ends with SetTestEnds.
#include <QByteArray>
#include <QString>

#include <functional>

namespace ConsoleIO
{
// Called first thing in main, before anything opens a descriptor: a
// standard stream the caller closed (`<&-`, `>&-`) would otherwise have its
// number taken by the next file opened, an archive or an extracted file,
// which the prompts would then read as answers and the messages write into.
// Each closed one is held by a stand-in that reads as empty and refuses
// writes.
void HoldStandardStreams();
// Whether a write to standard output failed for another reason than its
// reader going away (a full device, an output closed by the caller): what
// the user was to read is lost.
bool OutputLost();

// Writes text without a line end and flushes.
void Write(const QString& text);
// Writes text and a line end and flushes.
void WriteLine(const QString& text = QString());
// Writes text and a line end without flushing; the next Write, WriteLine,
// Flush or read of an answer pushes it out.
void WriteLineUnflushed(const QString& text);
void Flush();

// A name as the console shows it: the control characters (C0 below 0x20,
// 0x7f and C1 0x80 to 0x9f) of an archive item or a file name would move the
// cursor, clear the screen or fake lines of output, and the bidi controls
// (U+202A to U+202E, U+2066 to U+2069) would reorder the text after them, so
// each is written as its C escape ("\r", "\n", "\t", "\a", "\b", "\v",
// "\f"), as "\x" and two hex digits ("\x1b", "\x9b") or as "\u" and four
// ("\u202e"). Every name the console prints goes through it; the files on
// disk keep their real names.
QString Printable(const QString& name);

// One line of standard input without its line end (a "\r" before it is
// dropped too), decoded from UTF-8. False at the end of input when nothing
// was read; a last line without a line end is still returned.
bool ReadLine(QString& line);

// Whether standard input is a terminal that someone can type answers on
// (tests: always).
bool InputIsTerminal();

// While an object of this class lives, a terminal on standard input has its
// line mode and echo switched off; the settings are put back when it goes,
// and also when a signal ends the process meanwhile (Ctrl-C at the password
// prompt). Made before the question is printed, so that nothing typed from
// then on can be echoed. Nothing happens when standard input is no terminal.
class CSilentTerminal
{
public:
    CSilentTerminal();
    ~CSilentTerminal();
    CSilentTerminal(const CSilentTerminal&) = delete;
    CSilentTerminal& operator=(const CSilentTerminal&) = delete;

private:
    bool m_active = false;
};

// One byte of standard input without echo (within a CSilentTerminal):
// 0..255, or -1 at the end of input (the terminal's end-of-input key too).
int ReadCharSilent();

// Test seam. `in(silent)` returns the next input byte or -1; `out` receives
// every written byte sequence. Empty functions restore the real ends.
using ByteSource = std::function<int(bool silent)>;
using ByteSink = std::function<void(const QByteArray&)>;
void SetTestEnds(ByteSource in, ByteSink out);
} // namespace ConsoleIO
