// Kept apart from the rest of the emitter: it is the emitter's only use of
// the program's question functions, so a program or test that never asks the
// main thread for a password links the emitter without defining them.
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"

bool IBaseProgressEmiter::LocalAskPassword(const QString& fileName, bool showWrong, const QString& inArcName)
{
    Q_UNUSED(inArcName); // the main thread's question does not name the item
    QString answer;
    if (!::AskPassword(answer, showWrong, fileName, QString(), nullptr))
        answer.clear();
    m_password = answer;
    m_passwordAsked = true;
    return !m_password.isEmpty();
}
