#pragma once
// CSpawner: the one place through which ZqManager starts another program or
// hands something to the desktop. With arguments the path is a program,
// started detached (found on the program search path when it holds no
// slash) with the arguments as a list, never through a shell. Without
// arguments the path is opened with the desktop's default application: a
// text starting "http://" or "https://" as that web address, anything else
// as a local file or folder.
//
// Contract: GUI thread; returns as soon as the program was started or the
// address handed over, never waits for the child and never sees its output
// or exit status. 0 when started or handed over, -1 otherwise (empty path,
// a program that cannot be started, a hand-over the desktop refused).
// Nothing throws.
#include <QString>
#include <QStringList>

class CSpawner
{
public:
    CSpawner() = delete;

    // `arguments` is split at blanks, empty parts dropped (no quoting: an
    // argument cannot hold a blank); blanks only count as no arguments.
    // `unused` has no effect.
    static int exec(const QString& path, const QString& arguments = QString(), int unused = 0);
};

// Does the work of CSpawner::exec with the arguments already split.
int NotWinHandler(const QString& path, const QStringList& arguments);
