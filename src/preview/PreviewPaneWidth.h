#pragma once
// The preview pane's width rules, applied to the sizes of the splitter whose
// last widget is the pane. A width of 0 or less means the pane is collapsed
// (the preview is off). Hiding remembers the width; showing restores it, or
// gives the pane kDefaultWidth when no width is known.
//
// Contract: any thread (plain values). Each function changes `sizes` and
// `lastWidth` in place and returns true when the sizes changed, so that the
// caller applies them to the splitter and runs its splitter-moved handling;
// false (nothing changed) when there was nothing to do or `sizes` is empty.
#include <QList>

namespace PreviewPaneWidth
{
constexpr int kDefaultWidth = 150;

bool IsCollapsed(const QList<int>& sizes);
bool Show(QList<int>& sizes, int& lastWidth);
bool Hide(QList<int>& sizes, int& lastWidth);
// Show when collapsed, else hide.
bool Switch(QList<int>& sizes, int& lastWidth);
} // namespace PreviewPaneWidth
