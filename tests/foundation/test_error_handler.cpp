/*
 * Checks what the error reporter tells the user and which usage request it sends for an error
 * code, without opening a dialog or using the network. The reporter is a single shared object with
 * two replaceable hooks, one for the dialog and one for the request. A Capture object takes over
 * both for its lifetime, records what reaches them and puts the earlier hooks back when it goes
 * out of scope. The tests make a fresh one per case, call the reporter and compare the records
 * with a table. The last test needs no hooks: it lays out a sentence holding a path and measures
 * where its characters are drawn.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <climits>

#include "foundation/ErrorHandler.h"

namespace {

struct Shown
{
    // Capture fills these by position, so their order matters. It differs from the order of the
    // hook's arguments, where the path comes last.
    QString title, text, path;
    bool flag = false, html = false;
};

// Replaces both seams of the reporter for one test and records what passes.
class Capture
{
public:
    // The answer is what the reporter gets back from each dialog, as if the user had pressed that
    // button. Both hooks hold a pointer to this object, so it has to stay where it is until the
    // destructor has taken them out.
    explicit Capture(int answer = 0)
    {
        auto& eh = CErrorHandler::GetInstance();
        m_oldImpl = eh.SetShowErrorImplHook(
            [this, answer](const QString& title, const QString& text, bool flag, bool html, const QString& path) {
                shown.push_back({title, text, path, flag, html});
                return answer;
            });
        m_oldStats = eh.SetStatisticsHook([this](const QString& endpointPath) { urls << endpointPath; });
    }
    // The reporter outlives the test. Hooks left in place would write into a destroyed object at
    // the next error.
    ~Capture()
    {
        auto& eh = CErrorHandler::GetInstance();
        eh.SetShowErrorImplHook(m_oldImpl);
        eh.SetStatisticsHook(m_oldStats);
    }
    std::vector<Shown> shown;
    QStringList urls;

private:
    CErrorHandler::ShowErrorImplFn m_oldImpl;
    CErrorHandler::StatisticsFn m_oldStats;
};

// A macro and not a constant, because the compiler joins only neighbouring literals: the variants
// below append the quoted file name to it.
#define ZQ_VOL_MISSING                                                      \
    "This archive consists of several parts, each in separate file.\n" \
    "Cannot find some parts of the archive.\n"                         \
    "Try to find missing files and extract again.\n"
const char* const kVolMissing = ZQ_VOL_MISSING;

// The window's box names the set it looked for.
const char* const kVolMissingA = ZQ_VOL_MISSING "\"/d/a.zip\"";
const char* const kVolMissingTar = ZQ_VOL_MISSING "\"/d/a.tar\"";

TEST(ErrorHandler, EveryCodeHasItsMessageAndTitle)
{
    // A null text stands for the usual form, the message followed by the quoted path: -4 is
    // expected as File too big. "/d/a.zip". Only rows that differ from it spell their text out.
    // Codes without a message are listed too, among them the two ends of the int range, so that an
    // unknown code is known to give an empty description and no dialog.
    struct
    {
        int code;
        const char* message;
        const char* title;  // nullptr: no dialog
        const char* text;
    } table[] = {
        {-1, "An error occurred during processing.", "Error!", nullptr},
        {-2, "An exception occurred during processing.", "Error!", nullptr},
        // A damaged archive is named: the box may come for one of several.
        {-3, "Archive is damaged or broken.", "Cannot extract files from archive.",
         "Archive is damaged or broken. \"/d/a.zip\""},
        {-4, "File too big.", "Error!", nullptr},
        {-5, "Can't create archive file.", "Error!", nullptr},
        {-6, "Wrong password.", "Error!", nullptr},
        {-7, "Can't create file - access denied.", "Error!", nullptr},
        {-8, "Not enough free space on target disk.", "Error!", nullptr},
        {-9, "", nullptr, nullptr},
        {-10, "Archive version isn't supported by this version of Zq.\n Try to update Zq.", "Error!", nullptr},
        // The system's reason follows the name when the file cannot be
        // opened now.
        {-11, "Can't read file", "Error!", "Can't read file \"/d/a.zip\": No such file or directory"},
        {-12, "Can't write file", "Error!", nullptr},
        {-13, "Missing archive parts.", "Missing archive parts.", kVolMissingA},
        {-14, "", nullptr, nullptr},
        {-15, "", nullptr, nullptr},
        {-16, "Can't pack archive to itself.", "Error!", nullptr},
        {-17, "This version does not support archiving of links.", "Error!", nullptr},
        {-18, "", nullptr, nullptr},
        {-19, "", nullptr, nullptr},
        {-20, "The file is empty. It might have been downloaded incorrectly.", "Error!", nullptr},
        {-21,
         "The file looks like an HTML document instead of being an archive. It might have been downloaded "
         "incorrectly.",
         "Error!", nullptr},
        {-22, "Can't create target directory.", "Error!", nullptr},
        {-23, "Can't create target file.", "Error!", nullptr},
        {-24, "Can't move target file.", "Error!", nullptr},
        {-25, "Broken alias target.", "Error!", nullptr},
        {-26, "Can't delete target.", "Error!", nullptr},
        {-27, "Can't create empty archive.", "Error!", nullptr},
        {0, "", nullptr, nullptr},
        {1, "", nullptr, nullptr},
        {-28, "Can't extract encrypted RAR archive: RAR decryption isn't supported.", "Error!", nullptr},
        {-29, "", nullptr, nullptr},
        {-100, "", nullptr, nullptr},
        {INT_MIN, "", nullptr, nullptr},
        {INT_MAX, "", nullptr, nullptr},
    };
    auto& eh = CErrorHandler::GetInstance();
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        // The description is compared before the throwing codes are left out, so -14 is still
        // checked for its empty message. Its ShowError call would end the whole loop with an
        // exception.
        EXPECT_EQ(eh.GetErrDescr(row.code), QString(row.message));
        if (CErrorHandler::ThrowsOn(row.code))
            continue;
        Capture cap;
        // The -11 row counts on there being no file at this path: its expected text ends with the
        // system's reason for a missing file.
        EXPECT_EQ(eh.ShowError(row.code, "/d/a.zip", false), 0);
        if (!row.title) {
            EXPECT_TRUE(cap.shown.empty());
            continue;
        }
        ASSERT_EQ(cap.shown.size(), 1u);
        EXPECT_EQ(cap.shown[0].title, QString(row.title));
        // Every box names the file it concerns.
        EXPECT_EQ(cap.shown[0].text, row.text ? QString(row.text) : QString(row.message) + " \"/d/a.zip\"");
        EXPECT_EQ(cap.shown[0].html, row.code == -21);
        EXPECT_EQ(cap.shown[0].path, QString("/d/a.zip"));
    }
    // For -13 the short description serves as the dialog's title, while the dialog's text is built
    // on this longer one.
    EXPECT_EQ(eh.GetErrDescrLarge(), QString(kVolMissing));
}

// An archive the user opened and that cannot be opened is told so, named
// and with the reason, never as an extraction that failed; every other code
// reads as ShowError has it.
TEST(ErrorHandler, AnArchiveTheUserOpenedIsToldAsNotOpened)
{
    // Only -3 gets the title about opening; -6 and -13 keep the titles they have in ShowError. An
    // empty reason adds nothing after the name, not even the colon, as the first two rows show.
    struct
    {
        int code;
        const char* reason;
        const char* title;
        const char* text;
    } table[] = {
        {-3, "", "The archive cannot be opened.", "Archive is damaged or broken. \"/d/a.tar\""},
        {-3, "Unexpected end of data", "The archive cannot be opened.",
         "Archive is damaged or broken. \"/d/a.tar\": Unexpected end of data"},
        {-6, "", "Error!", "Wrong password. \"/d/a.tar\""},
        {-13, "", "Missing archive parts.", kVolMissingTar},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        Capture cap;
        EXPECT_EQ(CErrorHandler::GetInstance().ShowOpenError(row.code, "/d/a.tar", row.reason), 0);
        ASSERT_EQ(cap.shown.size(), 1u);
        EXPECT_EQ(cap.shown[0].title, QString(row.title));
        EXPECT_EQ(cap.shown[0].text, QString(row.text));
        // Comparing the whole list also proves that exactly one request was sent. Its last part is
        // the suffix of the path, and only -6 is reported as wrongpass here.
        EXPECT_EQ(cap.urls, QStringList{"/builtin/stats/show/error/" + QString(row.code == -6 ? "wrongpass" : "someerror") + "/tar"});
    }
}

// A reason given with the failure follows the message and the file's name
// (none for no path); a read failure then takes it instead of asking the
// file system again.
TEST(ErrorHandler, GivenReasonFollowsTheMessageAndTheName)
{
    // The -11 row uses a path that does not exist, so asking the file system would give "No such
    // file or directory". Finding "File too large" instead shows that the given reason wins. With
    // an empty path the quotes go as well, and the colon follows the message directly.
    struct
    {
        int code;
        const char* path;
        const char* text;
    } table[] = {
        {-12, "/no/such/a.zq", "Can't write file \"/no/such/a.zq\": File too large"},
        {-11, "/no/such/a.zq", "Can't read file \"/no/such/a.zq\": File too large"},
        {-5, "/no/such/a.zq", "Can't create archive file. \"/no/such/a.zq\": File too large"},
        {-12, "", "Can't write file: File too large"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        Capture cap;
        EXPECT_EQ(CErrorHandler::GetInstance().ShowError(row.code, row.path, false, "File too large"), 0);
        ASSERT_EQ(cap.shown.size(), 1u);
        EXPECT_EQ(cap.shown[0].text, QString(row.text));
        EXPECT_EQ(cap.shown[0].path, QString(row.path));
    }
}

TEST(ErrorHandler, SuccessCancelAndPositiveCodesShowAndSendNothing)
{
    // Unlike the silent codes tested further down, these send no request either: 0 is success, 5
    // stands for the positive codes and -9 for a cancel.
    for (int code : {0, 5, -9}) {
        Capture cap;
        EXPECT_EQ(CErrorHandler::GetInstance().ShowError(code, "/d/a.zip", false), 0) << code;
        EXPECT_TRUE(cap.shown.empty()) << code;
        EXPECT_TRUE(cap.urls.isEmpty()) << code;
    }
}

TEST(ErrorHandler, PasswordRequiredIsThrownOn)
{
    // Installed although nothing should reach it, so that the checks at the end can show that the
    // exception came before any dialog or request.
    Capture cap;
    EXPECT_TRUE(CErrorHandler::ThrowsOn(-14));
    EXPECT_FALSE(CErrorHandler::ThrowsOn(-6));
    try {
        CErrorHandler::GetInstance().ShowError(-14, "/d/a.zq", false);
        // Without this line the test would pass even if ShowError simply returned.
        ADD_FAILURE() << "-14 was not thrown";
    } catch (long long code) {
        EXPECT_EQ(code, -14);
    }
    EXPECT_TRUE(cap.shown.empty());
    EXPECT_TRUE(cap.urls.isEmpty());
}

TEST(ErrorHandler, SilentCodesStillSendTheRequest)
{
    // No dialog does not mean no request: these codes have an empty title in the table above but
    // are still counted, under the general name someerror.
    for (int code : {-15, -19, -100}) {
        Capture cap;
        EXPECT_EQ(CErrorHandler::GetInstance().ShowError(code, "/d/a.zq", false), 0) << code;
        EXPECT_TRUE(cap.shown.empty()) << code;
        EXPECT_EQ(cap.urls, QStringList{"/builtin/stats/show/error/someerror/zq"}) << code;
    }
}

TEST(ErrorHandler, WrongPasswordRequestCarriesTheCompleteSuffix)
{
    Capture cap;
    // The suffix runs from the first dot of the file name, so backup.tar.gz gives tar.gz and not
    // gz.
    EXPECT_EQ(CErrorHandler::GetInstance().ShowError(-6, "/home/u/backup.tar.gz", false), 0);
    EXPECT_EQ(cap.urls, QStringList{"/builtin/stats/show/error/wrongpass/tar.gz"});
    ASSERT_EQ(cap.shown.size(), 1u);
    EXPECT_EQ(cap.shown[0].title, QString("Error!"));
    EXPECT_EQ(cap.shown[0].text, QString("Wrong password. \"/home/u/backup.tar.gz\""));
    EXPECT_FALSE(cap.shown[0].html);
}

TEST(ErrorHandler, OnlyHtmlModeCanAnswerTwo)
{
    // Every dialog answers 2, so the results below differ only by what ShowError does with that
    // answer: it hands it on for the HTML message of -21 and turns it into 0 for the other two
    // codes.
    Capture cap(2);
    auto& eh = CErrorHandler::GetInstance();
    EXPECT_EQ(eh.ShowError(-21, "/d/page.zip", false), 2);
    EXPECT_EQ(eh.ShowError(-1, "/d/page.zip", false), 0);
    EXPECT_EQ(eh.ShowError(-3, "/d/page.zip", true), 0);
    ASSERT_EQ(cap.shown.size(), 3u);
    EXPECT_TRUE(cap.shown[0].html);
    EXPECT_FALSE(cap.shown[1].html);
    EXPECT_TRUE(cap.shown[2].flag);  // passed through, though it changes nothing here
}

TEST(ErrorHandler, StatisticsPathIsPercentEncoded)
{
    // Only the file name counts: in "/d.x/a.7z" the dot of the folder is ignored, and in the row
    // ending in "%f/g" the name is just "g", which has no suffix. The next row has "&" in place of
    // that slash, so everything after the first dot belongs to the suffix and is encoded. Letters
    // outside ASCII are encoded byte by byte from UTF-8, so one letter becomes %C3%BC. Without a
    // suffix the path still ends in its slash.
    const struct
    {
        int code;
        const char* path;
        const char* endpointPath;
    } cases[] = {
        {-6, "/d/a.tar.gz", "/builtin/stats/show/error/wrongpass/tar.gz"},
        {-1, "/d/noext", "/builtin/stats/show/error/someerror/"},
        {-1, "", "/builtin/stats/show/error/someerror/"},
        {-3, "/d.x/a.7z", "/builtin/stats/show/error/someerror/7z"},
        {-1, "/d/a.b c#d?e%f/g", "/builtin/stats/show/error/someerror/"},
        {-1, "/d/a.b c#d?e%f&g", "/builtin/stats/show/error/someerror/b%20c%23d%3Fe%25f%26g"},
        {-1, "/d/a.x/../y", "/builtin/stats/show/error/someerror/"},
        {-1, "/d/x.\xc3\xbc", "/builtin/stats/show/error/someerror/%C3%BC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorStatisticsPath(c.code, QString::fromUtf8(c.path)), QString(c.endpointPath)) << c.path;
}

}  // namespace

// A message that names a file, laid out in the interface's direction: the
// path reads in its own order, its leading "/" before its first name, also
// in a right-to-left sentence (where it would otherwise end up after the
// last name); a left-to-right interface gets the plain path.
TEST(ErrorHandler, ANamedPathKeepsItsOrderInARightToLeftInterface)
{
    const QString path = QStringLiteral("/home/user/holiday.zip");
    // The direction belongs to the whole application, so it is remembered for the tests that run
    // later. Laying out text with a QFont also needs a QGuiApplication to exist already.
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QGuiApplication::setLayoutDirection(direction);
        // An Arabic sentence, as the translated message reads.
        const QString text = QString::fromUtf8("\xd9\x83\xd9\x84\xd9\x85\xd8\xa9 \xd9\x85\xd8\xb1\xd9\x88\xd8\xb1.")
            + QStringLiteral(" \"") + PathInSentence(path) + QLatin1Char('"');
        // The plain path is demanded only here. For right to left the returned text may differ
        // from it, and just the drawn order is checked.
        if (direction == Qt::LeftToRight) {
            EXPECT_EQ(PathInSentence(path), path);
        }
        QTextLayout layout(text, QFont());
        QTextOption option;
        // The paragraph's direction has to be set before the layout begins, since it decides how
        // the Arabic words and the Latin path are ordered on the line.
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        ASSERT_TRUE(line.isValid());
        // Both positions are searched for in the finished text and not computed from lengths, so
        // they hold even if PathInSentence puts something before the path. The sentence itself has
        // no slash, so the first one found is the path's.
        const int slash = text.indexOf(path.at(0));
        const int zip = text.indexOf(QStringLiteral(".zip"));
        // Leading edges: the slash's lies left of "h"'s, and ".zip" ends the path on the right.
        EXPECT_LT(line.cursorToX(slash), line.cursorToX(slash + 1));
        // cursorToX turns a position in the string into a place on the line. Growing values from
        // the slash to the "h" to ".zip" mean that the path is drawn from left to right in both
        // directions.
        EXPECT_LT(line.cursorToX(slash + 1), line.cursorToX(zip));
    }
    QGuiApplication::setLayoutDirection(before);
    // With an empty reason the named message is the description and the quoted path, with no colon
    // after it.
    EXPECT_EQ(CErrorHandler::GetInstance().NamedMessage(-6, path, QString()),
              CErrorHandler::GetInstance().GetErrDescr(-6) + QStringLiteral(" \"") + path + QLatin1Char('"'));
}
