/*
 * Filters the recorded questions by function name, builds replace answers and replies to the file
 * factory's retry signal.
 */
#include "support/QuestionHelpers.h"

#include "support/ScriptedQuestions.h"
#include "foundation/FileFactory.h"

namespace QuestionHelpers
{
int Questions(const QString& function)
{
    int n = 0;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        if (q.function == function)
            ++n;
    return n;
}

QList<bool> PasswordHints()
{
    QList<bool> hints;
    for (const CAskedQuestion& q : ScriptedQuestions::Asked())
        if (q.function == "AskPassword")
            hints.append(q.flag);
    return hints;
}

CBidFileInfo Answer(EnProcessingFileMode mode, const QString& newName)
{
    CBidFileInfo answer;
    answer.overwrite = mode;
    answer.newName = newName;
    return answer;
}

RetryAnswers::RetryAnswers(int answer)
{
    // Passing this as the context ends the connection with the object. The answer travels back
    // through the reply reference, which the emitter reads after the slot has run.
    QObject::connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this,
                     [this, answer](QString path, int, int, int& reply) {
                         asked << path;
                         reply = answer;
                     });
}
} // namespace QuestionHelpers
