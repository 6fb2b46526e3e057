/*
 * Holds the answer-all switch and the declined-password count, and turns a mask of allowed answers
 * into one overwrite answer. Both values are plain globals without a lock, hence the main-thread
 * rule.
 */
#include "app/QuestionDefaults.h"

namespace
{
bool g_answerAll = false;
int g_declinedPasswords = 0;
} // namespace

void QuestionDefaults::SetAnswerAll(bool on)
{
    g_answerAll = on;
}

bool QuestionDefaults::AnswerAll()
{
    return g_answerAll;
}

CBidFileInfo QuestionDefaults::OverwriteAnswer(int flags)
{
    // With -1 the first test already matches; 0 falls through to CFMD_CANCEL.
    CBidFileInfo answer;
    // An offered replace answer wins over a skip answer.
    if (flags & OWM_REPLACE_ALL)
        answer.overwrite = CFMD_REPLACE_ALL;
    else if (flags & OWM_REPLACE)
        answer.overwrite = CFMD_REPLACE;
    else if (flags & OWM_SKIP_ALL)
        answer.overwrite = CFMD_SKIP_ALL;
    else if (flags & OWM_SKIP)
        answer.overwrite = CFMD_SKIP;
    else
        answer.overwrite = CFMD_CANCEL;
    return answer;
}

int QuestionDefaults::DeclinedPasswords()
{
    return g_declinedPasswords;
}

void QuestionDefaults::NoteDeclinedPassword()
{
    ++g_declinedPasswords;
}
