#pragma once
// Result codes, their messages and the error reporter.
//
// Every operation reports 0 for success or a negative result code from -1 to
// -28 (-9: cancelled, never shown). CErrorHandler turns a code into a title
// and a message and shows them: the graphical program first sends the error
// usage request and then shows the modal error dialog; the console program
// prints the message on standard output.
//
// Contract: GetErrDescr and GetErrDescrLarge may run on any thread.
// ShowError and ShowErrorImpl run on the main thread only and block while the
// dialog (or the console prompt) is open.
//
// ShowError(-14, ...) THROWS -14 as a `long long`: a password is required,
// and asking for it is the caller's business. Code reached from the Qt event
// loop (slots, event handlers) must never let it through, since an exception
// leaving a slot ends the program: check ThrowsOn(code) first and handle the
// password case there, or catch `long long` around the call.
#include <QString>

#include <functional>

#include "foundation/ResultCodes.h"

#ifndef ZQ_CONSOLE
class QWidget;
#endif

namespace ER {
// Message of result code c at index -c-1 (-1 .. -28); "" where a code has none.
extern const char* const ErrDescr[28];
// The three lines shown for missing volumes (-13).
extern const char* const ErrVolMissingDescr[3];
// Default title of the error dialog.
extern const char* const MBERRTitle;
// Title for a damaged archive (-3).
extern const char* const MBERRTitleDamaged;
// Title for a damaged archive (-3) that the user only opened.
extern const char* const MBERRTitleNotOpened;
} // namespace ER

// One of the texts above in the interface language ("" stays "").
QString ErrorText(const char* text);

// A path or name as it stands in a sentence shown to the user. In a
// right-to-left interface the sentence's direction would carry a path's
// slashes and punctuation to the wrong end ("/home/a.zip" read as
// "home/a.zip/"): there the path is held together between left-to-right
// marks. Elsewhere (and in the console) it is the path itself.
QString PathInSentence(const QString& path);

// Path of the error usage request on the maker's web endpoint (the endpoint
// setting supplies scheme and host): "/builtin/stats/show/error/", then
// "wrongpass" for -6 or "someerror" otherwise, "/", and the complete suffix
// of path (everything after the first "." of its file name), percent-encoded.
QString ErrorStatisticsPath(int code, const QString& path);
// The last segment of the usage requests that name a file: the complete
// suffix of path (everything after the first "." of its file name, "" when
// it has none), percent-encoded.
QString StatisticsSuffix(const QString& path);

class CErrorHandler
{
public:
    // Shows one message: (title, text, offer-repair flag, HTML mode, path) ->
    // the answer (2 = "show the file as HTML", 0 otherwise; the console's
    // repair prompt gives 1 for repair).
    using ShowErrorImplFn =
        std::function<int(const QString& title, const QString& text, bool flag, bool htmlMode, const QString& path)>;
    // Sends one usage request, given by its path on the maker's endpoint.
    using StatisticsFn = std::function<void(const QString& endpointPath)>;

    static CErrorHandler& GetInstance();

    // Message of a code; empty for codes without one (-9, -14, -15, -18,
    // -19, anything outside the table).
    QString GetErrDescr(int code) const;
    // The three missing-volume lines, each followed by "\n". code is unused.
    QString GetErrDescrLarge(int code = 0) const;
    // "Can't read file", followed by the system's reason in parentheses when
    // path cannot be opened for reading now ("(Permission denied)").
    QString ReadFailureText(const QString& path) const;

    // Presents a failed operation concerning path. 0, positive codes and -9
    // do nothing; -14 is thrown on (see above); every other code sends the
    // usage request (graphical program only) and, when it has a title and a
    // message, shows them; with a `reason` (the system's, for the file the
    // failure concerns) the text is the message, the path in double quotes
    // and ": " and the reason. Returns 2 only
    // for -21 when the user chose to see the file as HTML, else 0 (the
    // console's repair prompt may give 1). The graphical program's box
    // names the path for every code. `details` (what a run left out)
    // follows the text after an empty line.
    int ShowError(int code, const QString& path, bool flag = false, const QString& reason = QString(),
                  const QString& details = QString()) const;
    // The same for an archive that the user opened (to browse it) and that
    // could not be opened: a damaged one (-3) is titled "The archive cannot
    // be opened." over the message, the file in double quotes and, with a
    // reason, ": " and the reason, instead of naming an extraction.
    int ShowOpenError(int code, const QString& path, const QString& reason = QString()) const;
    // The message of `code`, the path in double quotes (when given) and,
    // with a reason, ": " and the reason; as a box names a file.
    QString NamedMessage(int code, const QString& path, const QString& reason) const;
    int ShowErrorImpl(const QString& title, const QString& text, bool flag, bool htmlMode, const QString& path) const;

    // True for the codes that ShowError throws on instead of showing.
    static bool ThrowsOn(int code) { return code == Rc::kPasswordRequired; }

    // Seams: the dialog of the graphical program installs itself as the
    // ShowErrorImpl hook (InstallErrorHandlerDlg(), dialogs/ErrorDialogHook.h,
    // called at start-up); tests replace both hooks to capture what would be
    // shown and sent. An empty function restores the built-in behaviour.
    // Each setter returns the previous function. Main thread only.
    ShowErrorImplFn SetShowErrorImplHook(ShowErrorImplFn hook);
    StatisticsFn SetStatisticsHook(StatisticsFn hook);

#ifndef ZQ_CONSOLE
    // The parent for the error dialog: the first top-level widget that is not
    // hidden, or null.
    static QWidget* DialogParent();
#endif

private:
    CErrorHandler() = default;
    CErrorHandler(const CErrorHandler&) = delete;
    CErrorHandler& operator=(const CErrorHandler&) = delete;

    void SendStatistics(int code, const QString& path) const;
    int Present(int code, const QString& path, bool flag, const QString& reason, bool opening,
                const QString& details) const;

    ShowErrorImplFn m_showErrorImpl;
    StatisticsFn m_statistics;
};
