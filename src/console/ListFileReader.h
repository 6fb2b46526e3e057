#pragma once
// Reads the whole of a list file ("@file" on the command line) whatever it
// is: a regular file, or a pipe, a FIFO or a terminal that has no size and
// ends only when its writer closes it (`find ... | zq a x.zq @/dev/stdin`).
//
// A FIFO that nobody has opened for writing yet would hold a plain open()
// for ever; it is opened without waiting instead, and the wait for its
// first bytes, like every later wait for more, ends on the signals that
// cancel a run (InterruptCancel.h). This relies on Linux's pipes: a FIFO
// opened for reading reports its end only after a writer has come and gone.
//
// Contract: main thread; blocks until the file ends, cannot be read, or a
// cancelling signal comes (Interrupt::Install must have run for signals to
// end the wait). Nothing throws.
#include <QByteArray>

struct SListFileRead
{
    enum Outcome
    {
        Read,      // `content` holds every byte of the file
        Failed,    // `error` holds the system's error number
        Cancelled  // a cancelling signal ended the wait
    };
    Outcome outcome = Failed;
    QByteArray content;
    int error = 0;
};

SListFileRead ReadListFile(const QByteArray& path);
