#pragma once
// Small helpers around the scripted questions (support/ScriptedQuestions.h):
// counting what was asked and building replace answers. Main thread, like
// the scripted questions themselves; nothing blocks or throws.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "engine/AskFileInfo.h"

namespace QuestionHelpers
{
// How many questions of `function` ("AskOverwriteFile", ...) were recorded.
int Questions(const QString& function);

// The wrong-password hint of each password question recorded, in order.
QList<bool> PasswordHints();

// A replace answer with `mode` and, for a rename, the new name.
CBidFileInfo Answer(EnProcessingFileMode mode, const QString& newName = QString());

// Answers every retry question of the file factory with `answer` (1 retry,
// 0 give up) for as long as it lives, and notes the paths asked about. The
// question arrives on the main thread.
class RetryAnswers : public QObject
{
public:
    explicit RetryAnswers(int answer);
    QStringList asked;
};
} // namespace QuestionHelpers
