#pragma once
// A label shows a value whose letters run left to right (a file name, a
// size, a date) in a window that may run right to left. Left alone, a label
// aligns a plain text by the direction of its letters, so such a value sat
// at the left of its column under headings aligned at the right.
//
// Contract: main thread only (widgets); never throws.
class QLabel;

// Aligns `label`'s text at the leading edge of the label's layout direction
// (right in a right-to-left window), keeping its vertical alignment. The
// text itself keeps the order of its letters. Call after the label's
// direction is known (once its window is built, and again after a change
// of the interface's language).
void AlignWithWindow(QLabel* label);
