#pragma once
// Runs a worker on its own thread as the progress dialog would: Restore(),
// start(), and the main thread's event loop answers the questions of the
// worker's emitter through the worker's Bid operations (replace, read-only
// replace, delete, read-only delete and password from ScriptedQuestions;
// skip from `skipAnswer`, cancel by default) until the thread has finished.
//
// Returns the worker's result; -100 when the worker did not end within
// `timeoutMs` (the thread is then left to finish on its own).
#include <QtGlobal>

#include "engine/AskFileInfo.h"

class CBaseWorker;

qint64 RunWorkerThread(CBaseWorker& worker, EnProcessingFileMode skipAnswer = CFMD_CANCEL, int timeoutMs = 60000);
