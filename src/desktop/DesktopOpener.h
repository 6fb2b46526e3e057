#pragma once
// CDesktopOpener: opens a file or folder with the desktop's default
// application by running "xdg-open" with the absolute path as its only
// argument (an argument list, never a shell line), and tells the caller when
// the opener failed: it could not be started, it crashed, or it exited
// non-zero ("no method available", no application for the type).
//
// Contract: GUI thread. Open() never blocks: it returns once the opener was
// started, and the exit status arrives later through the event loop. The
// failure callback runs at most once, on the GUI thread, and only while
// `context` still exists; it gets the path as given and the opener's own
// message (the last non-empty line it wrote to its error output, not the
// lines of its search before it, or a text naming the exit code when it
// wrote none). Nothing is called on success. The opener
// (and an application it runs in the foreground) outlives the program: it
// is never killed, and its error output goes to a file, not to a pipe that
// would break when the program ends. Nothing throws.
#include <functional>

#include <QString>

class QObject;

class CDesktopOpener
{
public:
    CDesktopOpener() = delete;

    using FailureFn = std::function<void(const QString& path, const QString& message)>;

    // False (and the callback is not called) for an empty path; true when
    // the opener was handed the path, whatever its outcome.
    static bool Open(const QString& path, QObject* context, FailureFn onFailure);

    // Openers started and not yet ended (their outcome not yet heard), so
    // that a caller can tell when every report that will come has come.
    static int Running();
};
