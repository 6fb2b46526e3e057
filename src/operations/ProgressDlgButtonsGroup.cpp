/*
 * Shows the focus by weight of font and passes a click on to a button. Both methods look the
 * widget up among the group's own buttons, so others are left alone.
 */
#ifndef ZQ_CONSOLE
#include "operations/ProgressDlgButtonsGroup.h"

#include <QAbstractButton>
#include <QEvent>

CProgressDlgButtonsGroup::CProgressDlgButtonsGroup(QObject* parent)
    : QButtonGroup(parent)
{
    // Plain buttons, not radio buttons: several may be released at once.
    setExclusive(false);
}

bool CProgressDlgButtonsGroup::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        for (QAbstractButton* button : buttons()) {
            if (button != watched)
                continue;
            // Changing a copy of the button's own font keeps its family and size.
            QFont font = button->font();
            font.setWeight(type == QEvent::FocusIn ? QFont::Bold : QFont::Normal);
            button->setFont(font);
        }
    }
    return QButtonGroup::eventFilter(watched, event);
}

void CProgressDlgButtonsGroup::click(QWidget* widget)
{
    for (QAbstractButton* button : buttons()) {
        if (button == widget) {
            // Returns right after the click, so the loop does not go on once its slots have run.
            button->click();
            return;
        }
    }
}
#endif
