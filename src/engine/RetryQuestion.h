#pragma once
// CRetryQuestion: the texts of the open manager's question after a file
// operation failed (try again or give up), kept in one place so that the
// terminal prompt and the message box say the same. The texts are
// translated in the context of the manager that asks: the open manager's
// or the progress manager's.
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

    // Translation contexts of the two managers that ask.
    static constexpr const char* kOpenContext = "CUnarcMan";
    static constexpr const char* kProgressContext = "CProgressDlgManager";

    // "Can't read or write file".
    static QString Title(const char* context = kOpenContext);
    // The sentence chosen by the file operation (0 open, 1 seek, 2 read,
    // anything else write), ":\r\n" and the file name of `path` cut to
    // kNameLength characters; for an open of a file that exists but cannot
    // be opened for reading, "\r\n(" and the system's reason ")". With the
    // system's error number of the failure (a file that cannot be created,
    // CFileFactory::AskingSystemError), the whole path (cut to twice that
    // length) and that reason.
    static QString Message(const QString& path, int operation, const char* context = kOpenContext,
                           int systemError = 0);
    // "Abort" or "Retry".
    static QString ButtonText(Button button);
};
