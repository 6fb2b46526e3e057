#pragma once
// Names every source that a writer's collection left out (links the format
// cannot hold, the target archive itself, pipes and devices, names taken
// twice), each with its reason, through the skip question of the writer's
// progress emitter; a "skip all" answer given before names the rest quietly
// as skipped failures, so that the run's end says not everything was stored.
//
// Contract: called on the worker thread that drives `writer`, after its
// sources were collected and before it writes; blocks while a question is
// open. Returns 0 when every source was skipped, -9 when the user ended the
// run at one of them. Needs the writer's progress emitter.
#include <QList>

#include "engine/AskFileInfo.h"

class IArc;
class IBaseProgressEmiter;

int AskAboutLeftOutSources(IArc& writer);
// The same for the given items (name, folder, failure and reason filled).
int AskAboutLeftOut(IBaseProgressEmiter& emiter, const QList<CAskFileInfo>& leftOut);
