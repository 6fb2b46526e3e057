#pragma once
// A progress receiver that cancels the operation at the compressor's first
// report. Called on the worker thread; never blocks.
#include "operations/ProgressEmiter.h"

class CAbortOnCoding : public IBaseProgressEmiter
{
public:
    void EmitSetCurrentCodingProgressDeltaSig(qint64, qint64) override { Abort(); }
};
