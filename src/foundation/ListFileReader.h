#pragma once
// Reads the whole of a list file ("@file" on the command line of zq and of
// ZqManager) whatever it is: a regular file, or a pipe, a FIFO or a terminal
// that has no size and ends only when its writer closes it
// (`find ... | zq a x.zq @/dev/stdin`).
//
// A FIFO that nobody has opened for writing yet would hold a plain open()
// for ever; it is opened without waiting instead, and the wait for its
// first bytes, like every later wait for more, ends when the caller's
// cancel hook says so (each program's signals that end a run). This relies
// on Linux's pipes: a FIFO opened for reading reports its end only after a
// writer has come and gone.
//
// Contract: any one thread at a time (the programs call it on the main
// thread, before any operation starts); blocks until the file ends, cannot
// be read, or the cancel hook ends the wait. Nothing throws.
#include <QByteArray>
#include <QStringList>

#include <functional>

struct SListFileRead
{
    enum Outcome
    {
        Read,      // `content` holds every byte of the file
        Failed,    // `error` holds the system's error number
        Cancelled  // the cancel hook ended the wait
    };
    Outcome outcome = Failed;
    QByteArray content;
    int error = 0;
};

// What ends a wait for more of the list. `wakeFd` becomes readable when the
// wait must end (-1: nothing wakes the wait); `requested` is asked before
// every wait and after every wake-up, and true ends the read as Cancelled
// (empty: never).
struct SListFileCancel
{
    int wakeFd = -1;
    std::function<bool()> requested;
};

SListFileRead ReadListFile(const QByteArray& path, const SListFileCancel& cancel = SListFileCancel());

// The lines of a list file's content, decoded as UTF-8 (a leading byte
// order mark dropped): split at line feeds, a carriage return before one
// dropped, nothing after the last line feed. Blank lines stay (as empty
// entries); callers that want none drop them.
QStringList ListFileLines(const QByteArray& content);
