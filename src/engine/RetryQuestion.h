#pragma once
// CRetryQuestion: the texts of the open manager's question after a file
// operation failed during an open (try again or give up), kept in one place
// so that the terminal prompt and the message box say the same. The texts
// are translated in the open manager's context.
//
// Contract: plain functions of the texts; any thread; nothing throws.
#include <QString>

class CRetryQuestion
{
public:
    // The answers, in the order the buttons are shown; Retry is the default.
    enum Button
    {
        Abort = 0,
        Retry = 1
    };
    static constexpr Button kDefault = Retry;
    // Names are cut to this many characters (head, "...", tail).
    static constexpr int kNameLength = 50;

    // "Can't read or write file".
    static QString Title();
    // The sentence chosen by the file operation (0 open, 1 seek, 2 read,
    // anything else write), ":\r\n" and the file name of `path` cut to
    // kNameLength characters.
    static QString Message(const QString& path, int operation);
    // "Abort" or "Retry".
    static QString ButtonText(Button button);
};
