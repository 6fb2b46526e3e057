#pragma once
// CMyGagProgress and GagProgress: the progress callback that the Zq writer
// hands to its compressor. The compressor calls it as it consumes input and
// produces output, on the thread that compresses.
//
// Contract: GagProgress waits while the operation is paused, returns -1 when
// it is cancelled (the compressor must then stop) and otherwise reports the
// growth of output and input since its last call through the emitter's
// coding-progress signal and returns 0. With countsWork set, the input the
// compressor has finished is also the work done (the current progress),
// never more than the writer has handed to it (`handed`); the writer calls
// CatchUpWork once everything handed is compressed. It never throws.
#include <QSharedPointer>
#include <QtGlobal>

class IBaseProgressEmiter;

typedef int (*GagProgressFunc)(void* record, unsigned long long inSize, unsigned long long outSize);

int GagProgress(void* record, unsigned long long inSize, unsigned long long outSize);

struct CMyGagProgress
{
    // First member, so the record can stand for the compressor's progress
    // interface.
    GagProgressFunc Progress = &GagProgress;
    quint64 lastInSize = 0;
    quint64 lastOutSize = 0;
    QSharedPointer<IBaseProgressEmiter> emiter;

    bool countsWork = false;
    qint64 handed = 0; // input bytes the writer gave the compressor
    qint64 coded = 0;  // input bytes the compressor finished
    qint64 shown = 0;  // work done reported so far

    // Starts counting the work of a new archive.
    void ResetWork();
    // Reports everything handed as done.
    void CatchUpWork();
    // Reports min(coded, handed) as done.
    void ReportWork();
};
