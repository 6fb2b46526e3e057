/*
 * Edits the last splitter size in place; Hide saves it in lastWidth and Show reads it back.
 */
#include "preview/PreviewPaneWidth.h"

namespace PreviewPaneWidth
{
bool IsCollapsed(const QList<int>& sizes)
{
    return sizes.isEmpty() || sizes.last() < 1;
}

bool Show(QList<int>& sizes, int& lastWidth)
{
    if (sizes.isEmpty() || sizes.last() >= 1)
        return false;
    if (lastWidth <= 0)
        lastWidth = kDefaultWidth;
    sizes.last() = lastWidth;
    return true;
}

bool Hide(QList<int>& sizes, int& lastWidth)
{
    if (sizes.isEmpty() || sizes.last() <= 0)
        return false;
    lastWidth = sizes.last();
    sizes.last() = 0;
    return true;
}

bool Switch(QList<int>& sizes, int& lastWidth)
{
    if (sizes.isEmpty())
        return false;
    // With lastWidth 0, {600, 0} becomes {600, 150}; the next call gives {600, 0} and lastWidth
    // 150.
    return sizes.last() <= 0 ? Show(sizes, lastWidth) : Hide(sizes, lastWidth);
}
} // namespace PreviewPaneWidth
