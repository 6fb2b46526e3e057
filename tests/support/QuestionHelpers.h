#pragma once
// Small helpers around the scripted questions (support/ScriptedQuestions.h):
// counting what was asked and building replace answers. Main thread, like
// the scripted questions themselves; nothing blocks or throws.
#include <QString>

#include "engine/AskFileInfo.h"

namespace QuestionHelpers
{
// How many questions of `function` ("AskOverwriteFile", ...) were recorded.
int Questions(const QString& function);

// A replace answer with `mode` and, for a rename, the new name.
CBidFileInfo Answer(EnProcessingFileMode mode, const QString& newName = QString());
} // namespace QuestionHelpers
