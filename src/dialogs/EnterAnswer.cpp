#include "dialogs/EnterAnswer.h"

#include <QMessageBox>
#include <QPushButton>

void MakeEnterAnswer(QPushButton* button)
{
    if (!button)
        return;
    // A message box keeps its own idea of the default button and would
    // otherwise choose one by the buttons' roles when it is shown.
    if (auto* box = qobject_cast<QMessageBox*>(button->window()))
        box->setDefaultButton(button);
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}
