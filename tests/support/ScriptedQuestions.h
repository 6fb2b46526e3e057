#pragma once
// Scripted answers to the program's questions (operations/QuestionFront.h)
// for tests: a test pushes the answers it wants, the code under test asks,
// and the test reads back what was asked. An unexpected question (its queue
// is empty) gets the cancelling answer: 12, ASK_RESULT_CANCEL, false or no
// password. Every question, answered or not, is recorded.
//
// Use from the main thread (where the questions are asked); the queues are
// guarded by a mutex all the same.
#include <QList>
#include <QString>

#include "engine/AskFileInfo.h"

struct CAskedQuestion
{
    QString function; // "AskOverwriteFile", "AskDelete", ...
    QString subject;  // path, name or archive the question is about
    int mode = -1;    // mask, delete mode or operation where the question has one
    bool flag = false; // showWrong, renameOffered or previousFailed
    QString detail;    // the entry a password is asked for; the incoming size of a replace
};

namespace ScriptedQuestions
{
void PushOverwrite(const CBidFileInfo& answer);
void PushDelete(EnProcessingFileMode answer);
void PushOverwriteReadOnly(EnProcessingFileMode answer);
void PushMove(EnProcessingFileMode answer);
// An empty text declines the password question.
void PushPassword(const QString& password);
void PushReplaceArchive(AskResult answer, const QString& newPath = QString());
void PushExistsItem(AskResult answer);
// A name accepts the new-folder question with that name; declined = false.
void PushCreateFolder(bool accepted, const QString& name = QString());
void PushProtectionAlert(bool goOn);
void PushRetry(bool retry);

QList<CAskedQuestion> Asked();
// Number of answers pushed but not used yet, over all queues.
int Pending();
// Empties every queue and the record.
void Reset();

// Returns 0. Referenced below so that every test including this header links
// the scripted definitions, even when the test itself pushes nothing: the
// library's references to the question functions are resolved only after the
// test support library has been scanned.
int Anchor();
} // namespace ScriptedQuestions

namespace
{
[[maybe_unused]] const int kScriptedQuestionsLinked = ScriptedQuestions::Anchor();
}
