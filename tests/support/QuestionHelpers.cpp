#include "support/QuestionHelpers.h"

#include "support/ScriptedQuestions.h"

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

CBidFileInfo Answer(EnProcessingFileMode mode, const QString& newName)
{
    CBidFileInfo answer;
    answer.overwrite = mode;
    answer.newName = newName;
    return answer;
}
} // namespace QuestionHelpers
