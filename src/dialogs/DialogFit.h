#pragma once
// Keeps dialogs that show outside texts (file names, paths, system messages)
// on the screen. A name of hundreds of characters has no space at which a
// label could wrap it, so it would widen its dialog beyond the screen and
// push the buttons off it.
//
// Contract: main thread only (widgets); never throws.
#include <QString>

class QLabel;
class QWidget;

// Whether a label of `format` shows `text` as markup (Qt::AutoText: when
// the text looks like it).
bool IsShownAsRichText(const QString& text, Qt::TextFormat format);

// `text` with a zero-width break opportunity (U+200B) after every
// kBreakableRun characters of a run without white space, so that a
// word-wrapping label can wrap it. Text shown as rich text (see
// IsShownAsRichText) keeps its tags and entities whole; a text without such
// runs comes back unchanged.
QString BreakableText(const QString& text, Qt::TextFormat format = Qt::AutoText);
inline constexpr int kBreakableRun = 40;

// `text` with every line longer than kLongLine characters shown as its
// first and last kLongLine / 2 characters with an ellipsis (U+2026) between
// them, so that a name of thousands of characters cannot make its box
// taller than the screen while its start and end stay in sight. Text shown
// as rich text keeps its tags and entities whole; a text without such lines
// comes back unchanged.
QString BoundedText(const QString& text, Qt::TextFormat format = Qt::AutoText);
inline constexpr int kLongLine = 400;

// Shows `text` on a word-wrapping `label` in its bounded, breakable form,
// as the label's text format shows it. When that left part of it out,
// Ctrl+C in the label's window copies the whole text as shown, so that a
// long name can still be read in full elsewhere.
void SetBoundedText(QLabel* label, const QString& text);

// Narrows a top-level widget that is wider than the available area of its
// screen to that width, and gives it the height that its word-wrapping
// labels need at its width (at most the area's height). For a dialog that
// fixes its size at what its texts need: call after its texts are set and
// adjustSize(), before the size is fixed.
void FitToScreen(QWidget* window);

// Gives a top-level widget the whole size its layout asks for, and the
// height its word-wrapping labels need at that width, within the available
// area of its screen. In place of adjustSize(), which caps a window at two
// thirds of the screen's width and so cut buttons and lines of longer
// translations short on a small screen.
void SizeToContents(QWidget* window);

// Lets a word-wrapping title take the whole width of the band it is laid
// out in (its parent widget), so that it wraps only where the band is full.
// A word-wrapping label asks for far less than one line of a short text,
// and the spacer beside it would take the rest of the band. The title, and
// every row of the band's layout that holds it, stretch; the spacers in
// those rows give up their room. Call once after the form is built.
void FillBandWithTitle(QLabel* title);

// A question header stays on one line while that line fits in three
// quarters of the screen, in any language: a language without blanks
// between its words would otherwise wrap anywhere and leave its last
// characters alone on a line. A longer header wraps, and its band (its
// parent widget) may then grow taller than the form made it. Call after
// its text is set, before the dialog is sized.
void WrapHeaderOnlyWhenLong(QLabel* header);

// Keeps a top-level window at least as tall as its layout needs at its
// width: lines that a long caption or value wraps need more room than the
// form's height or a size hint guessed before the width was known, and a
// text set later (a count, a result) may need more again. The window grows
// after every layout pass and when shown, never beyond its maximum height,
// and never shrinks. Call once after the form is built.
void KeepTallEnough(QWidget* window);
