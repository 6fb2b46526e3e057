/*
 * Replaces a label's horizontal alignment by the leading edge as an absolute side, so that QLabel
 * does not mirror it again.
 */
#include "dialogs/LabelDirection.h"

#include <QLabel>
#include <QStyle>

void AlignWithWindow(QLabel* label)
{
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    label->setAlignment(QStyle::visualAlignment(label->layoutDirection(), Qt::AlignLeft) | vertical);
}
