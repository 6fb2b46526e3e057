#pragma once
// The compiled-in pages of the web dialogs: where they live, how a page reads
// a neighbouring file, the script calls the program makes in them, and the
// addresses a page may hand to the desktop browser.
//
// Contract: GUI thread (the path functions read the current language of the
// localization manager); nothing throws, failures give empty texts or false.
#include <QString>
#include <QStringList>

// Root of every compiled-in page file; no page reads outside it.
inline constexpr const char kPageContentRoot[] = ":/ZqARC/Resources/content/";

// The language folder name of the pages: the current locale name, "en" when
// it is empty.
QString PageLanguage();

// The resource folder ":/ZqARC/Resources/content/1.5/linux/<language>".
QString PageFolder(const QString& language);

// Text of the file `url` relative to `folder` (a resource folder, ending in
// "/" or not), decoded as UTF-8. Climbing with "../" is allowed while the
// cleaned path stays under kPageContentRoot; absolute paths, addresses with
// a scheme, anything outside the root and unreadable files give "".
QString ReadPageFile(const QString& folder, const QString& url);

// "function(arg1, arg2);": the arguments joined as they are (callers quote).
QString JavaScriptCall(const QString& function, const QStringList& arguments);

// Opens an http or https address in the desktop browser; any other address
// is refused (false) and nothing is opened.
bool OpenWebAddressInBrowser(const QString& url);

// The maker's translation page; empty without a maker endpoint.
QString TranslationPageUrl();

// "true" or "false", as a script argument.
const QString& BoolToQString(bool value);
