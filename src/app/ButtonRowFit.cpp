/*
 * Adds up the widths that the visible widgets of a row ask for, compares the sum with the room
 * inside the watched widget, and turns the row's direction to match.
 */
#include "app/ButtonRowFit.h"

#include <QBoxLayout>
#include <QWidget>

CButtonRowFit::CButtonRowFit(QWidget* watched, QBoxLayout* row)
    : CLayoutPassWatch(watched), m_row(row)
{
}

void CButtonRowFit::Arrange()
{
    int needed = 0;
    int shown = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget* button = m_row->itemAt(i)->widget();
        // Spacers have no widget. isVisibleTo counts a button as shown even while the watched
        // widget itself is still hidden.
        if (!button || !button->isVisibleTo(m_watched))
            continue;
        needed += qMin(button->sizeHint().width(), button->maximumWidth());
        ++shown;
    }
    const QMargins margins = m_row->contentsMargins();
    // Three widgets of 80 with spacing 6 and side margins of 9 need 240 + 12 + 18 = 270.
    needed += qMax(0, shown - 1) * qMax(0, m_row->spacing()) + margins.left() + margins.right();
    // A row inside the widget's own layout has that layout's margins less.
    int room = m_watched->contentsRect().width();
    if (QLayout* outer = m_watched->layout(); outer && outer != m_row)
        room -= outer->contentsMargins().left() + outer->contentsMargins().right();
    const QBoxLayout::Direction direction =
        room < needed ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_row->direction() != direction)
        m_row->setDirection(direction);
}
