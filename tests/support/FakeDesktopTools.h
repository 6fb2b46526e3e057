#pragma once
// Fake "xdg-mime", "xdg-open" and "nautilus" first on PATH for the life of the object,
// so that the desktop integration can be tested without a desktop. Each run
// appends one line to the log: the program name and every argument in
// brackets, e.g. "xdg-mime [default] [zq.desktop] [application/x-zq]".
// "xdg-mime default E M" records M=E; "xdg-mime query default M" prints the
// entry recorded for M and a line feed (or the bytes given by SetQueryOutput)
// and exits with the code given by SetQueryExit (0 by default).
// "xdg-open" writes the message given by SetOpenFailure to its error output
// and exits with that code (0 and nothing by default).
//
// Main thread; changes the process environment (PATH, KDE_FULL_SESSION
// unset) and restores it on destruction. A folder that cannot be made is a
// fatal test failure.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FakeDesktopTools
{
public:
    FakeDesktopTools();
    ~FakeDesktopTools();

    QStringList Log() const;
    void ClearLog();
    // Records the default application of a MIME type, as "default" would.
    void SetDefault(const QString& mime, const QString& entry);
    void SetQueryOutput(const QByteArray& bytes);
    void SetQueryExit(int code);
    void SetOpenFailure(int code, const QByteArray& message);
    // The single arguments "xdg-open" was run with, in order.
    QStringList Opened() const;
    // Leaves only the folder of the fakes on PATH, without "nautilus".
    void RemoveNautilus();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QByteArray m_oldKde;
    bool m_hadKde = false;
};
