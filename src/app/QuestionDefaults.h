#pragma once
// ZqManager's "x -f": every question of the extraction takes its default
// answer at once, and no question dialog is shown. The window's question
// functions (QuestionFrontGui.cpp) and the command line's own steps ask
// here first. The defaults are those of the console's "-f": replace an
// existing file (all of them, read-only ones too), go on into an existing
// folder, keep a proposed folder name, go on with a partly encrypted
// archive, no password, no second try after a failed file operation.
//
// Contract: main thread only (the questions are asked there); nothing
// blocks or throws. The setting holds until it is set again.
#include "engine/AskFileInfo.h"

namespace QuestionDefaults
{
void SetAnswerAll(bool on);
bool AnswerAll();

// The replace question's default for the allowed answers `flags`
// (EnOverwriteMask bits, -1 for all): Replace all, else Replace, else Skip
// all, else Skip; Cancel when the mask offers none of them.
CBidFileInfo OverwriteAnswer(int flags);

// How often a password question was answered by its default (no password)
// since the program started: a caller tells a failed open that followed.
int DeclinedPasswords();
void NoteDeclinedPassword();
} // namespace QuestionDefaults
