// The start-up decision of ZqManager: which route a command line takes, with
// which argument count the main window opens, and the "/view" file check.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "app/GuiUsage.h"
#include "app/MyMain.h"
#include "app/StartupRoute.h"
#include "foundation/ErrorHandler.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
// One command line with the lookups it meets and the route expected for it. Route() uses only
// args, preferred and existing; the other fields are for the test to compare.
struct RouteCase
{
    const char* label;
    QStringList args; // after the program name
    // The preferred open action: 0 opens the main window, 4 asks, and 1, 2, 3 and 5 extract.
    int preferred;
    // The paths that the file lookup reports as present; any other path counts as missing, and the
    // disk is not touched.
    QSet<QString> existing;
    EStartRoute route;
    bool welcome;
    // Counts the program name too, so an archive with "/welcome" gives 3. The exception is "/view"
    // of a present file, where the option is dropped: "f /VIEW" gives 2, as if only the file had
    // been passed.
    int windowArgc;
    int exitStatus;
    // The first argument exactly as typed, even when it is an option or a command such as "x";
    // empty when there is none.
    QString file;
    // Compared only for ExtractFile, where it equals the preferred action; the other rows hold -1.
    int openAction;
};

// Puts the program name in front and answers the file lookup from c.existing, while the folder
// lookup says no to everything. With asked given, each path looked up is appended to it in order,
// repeats included.
SStartRoute Route(const RouteCase& c, QStringList* asked = nullptr)
{
    return RouteCommandLine(QStringList{QStringLiteral("ZqManager")} + c.args,
                            [&](const QString& f) {
                                if (asked)
                                    asked->append(f);
                                return c.existing.contains(f);
                            },
                            [](const QString&) { return false; }, c.preferred);
}
} // namespace

TEST(StartupRoute, CommandLinesTakeTheirRoutes)
{
    using R = EStartRoute;
    const QString zip = QStringLiteral("a.zip");
    // "/welcome" and "/view" are recognised in either case, but "download_update" only in lower
    // case: "Download_Update" is taken as a path, so those rows list it as existing and it follows
    // the preferred action. The row "f /view g" has four arguments with the program name and
    // becomes a Command, although the same file with "/view" alone would open in the window.
    const QList<RouteCase> cases = {
        {"no argument", {}, 0, {}, R::MainWindow, false, 1, 0, QString(), -1},
        {"no argument, ask", {}, 4, {}, R::MainWindow, false, 1, 0, QString(), -1},
        {"welcome alone", {"/welcome"}, 0, {}, R::MainWindow, true, 2, 0, "/welcome", -1},
        {"welcome in capitals", {"/WELCOME"}, 4, {}, R::MainWindow, true, 2, 0, "/WELCOME", -1},
        // The archive gets the open action; a window shows the last location
        // (welcome flag, unreduced count 3).
        {"archive then welcome", {zip, "/welcome"}, 0, {zip}, R::MainWindow, true, 3, 0, zip, -1},
        {"archive then welcome, extract", {zip, "/welcome"}, 1, {zip}, R::ExtractFile, true, 3, 0, zip, 1},
        // The file is always argv[1], here "/welcome" itself.
        {"welcome then archive", {"/welcome", zip}, 0, {}, R::MainWindow, true, 3, 0, "/welcome", -1},
        {"welcome then archive, ask", {"/welcome", zip}, 4, {}, R::AskOpenAction, true, 3, 0, "/welcome", -1},
        {"view of a present file", {"f", "/VIEW"}, 1, {"f"}, R::MainWindow, false, 2, 0, "f", -1},
        {"view of a missing file", {"f", "/view"}, 0, {}, R::MissingViewFile, false, 3, 1, "f", -1},
        // Four arguments: "/view" is nothing special.
        {"view with one more", {"f", "/view", "g"}, 0, {"f"}, R::Command, false, 4, 0, "f", -1},
        {"download update", {"download_update"}, 0, {}, R::DownloadUpdate, false, 2, 0, "download_update", -1},
        {"download update in other case", {"Download_Update"}, 0, {"Download_Update"}, R::MainWindow, false, 2, 0,
         "Download_Update", -1},
        {"download update, other case, ask", {"Download_Update"}, 4, {"Download_Update"}, R::AskOpenAction, false, 2,
         0, "Download_Update", -1},
        {"extract command with welcome", {"x", "a", "b", "/welcome"}, 0, {}, R::Command, true, 5, 0, "x", -1},
        {"extract command", {"x", "a", "b"}, 0, {}, R::Command, false, 4, 0, "x", -1},
        {"two arguments open", {zip, "out"}, 0, {zip}, R::MainWindow, false, 3, 0, zip, -1},
        {"open", {zip}, 0, {zip}, R::MainWindow, false, 2, 0, zip, -1},
        {"extract to named", {zip}, 1, {zip}, R::ExtractFile, false, 2, 0, zip, 1},
        {"extract to new", {zip}, 2, {zip}, R::ExtractFile, false, 2, 0, zip, 2},
        {"extract here", {zip}, 3, {zip}, R::ExtractFile, false, 2, 0, zip, 3},
        {"ask", {zip}, 4, {zip}, R::AskOpenAction, false, 2, 0, zip, -1},
        {"extract to existing", {zip}, 5, {zip}, R::ExtractFile, false, 2, 0, zip, 5},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.label);
        const SStartRoute r = Route(c);
        // Compared as int so that a failure prints plain numbers for the enum.
        EXPECT_EQ(int(c.route), int(r.route));
        EXPECT_EQ(c.welcome, r.welcome);
        EXPECT_EQ(c.windowArgc, r.windowArgc);
        EXPECT_EQ(c.exitStatus, r.exitStatus);
        EXPECT_EQ(c.file, r.file);
        // The action means something only when a file is to be extracted.
        if (c.route == R::ExtractFile) {
            EXPECT_EQ(c.openAction, r.openAction);
        }
    }
}

// A folder given where the open action would take an archive opens in the
// window, whatever the preferred action, with the counts that "view" keeps;
// only that argument is asked about.
TEST(StartupRoute, AFolderOpensInTheWindowInsteadOfTheOpenAction)
{
    // No such folder has to exist, since both lookups below are lambdas that say yes to this one
    // path.
    const QString folder = QStringLiteral("/home/u/photos");
    const struct
    {
        const char* label;
        QStringList args; // after the program name
        bool welcome;
        int windowArgc;
    } table[] = {
        {"folder", {folder}, false, 2},
        {"folder then welcome", {folder, "/welcome"}, true, 3},
        {"folder and one more", {folder, "out"}, false, 3},
    };
    for (const auto& row : table) {
        // Covers the asking action 4 and the extracting ones too: a folder must neither raise the
        // question nor be extracted.
        for (int preferred : {0, 1, 2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(row.label) + ", action " + std::to_string(preferred));
            QStringList asked;
            const SStartRoute r = RouteCommandLine(
                QStringList{QStringLiteral("ZqManager")} + row.args, [&](const QString& f) { return f == folder; },
                [&](const QString& f) {
                    asked << f;
                    return f == folder;
                },
                preferred);
            EXPECT_EQ(int(EStartRoute::MainWindow), int(r.route));
            EXPECT_EQ(row.welcome, r.welcome);
            EXPECT_EQ(row.windowArgc, r.windowArgc);
            EXPECT_EQ(folder, r.file);
            // Exactly one folder lookup, for the first argument; "/welcome" and "out" are not
            // asked about.
            EXPECT_EQ(QStringList{folder}, asked);
        }
    }
    // The window then opens on the folder itself when it is the only argument.
    EXPECT_EQ(folder, WindowStartPath({"ZqManager", folder}, 2, false));

    // No folder is looked up for routes that take no open action.
    QStringList asked;
    // Says yes to everything and records the path, so a route that consulted it would leave a
    // trace in the list.
    const auto isFolder = [&](const QString& f) {
        asked << f;
        return true;
    };
    // No file exists for these calls, so the "/view" line below ends as a missing view file, and
    // that too without a folder lookup.
    const auto none = [](const QString&) { return false; };
    RouteCommandLine({"ZqManager"}, none, isFolder, 4);
    // Four arguments with the program name make this a command, although its last argument is a
    // folder.
    RouteCommandLine({"ZqManager", "x", folder + ".zip", folder}, none, isFolder, 4);
    RouteCommandLine({"ZqManager", folder, "/view"}, none, isFolder, 4);
    EXPECT_TRUE(asked.isEmpty());
    // The name is recognised before any path check; taken as a path it would be reported missing,
    // because none finds no file.
    EXPECT_EQ(int(EStartRoute::DownloadUpdate), int(RouteCommandLine({"ZqManager", "download_update"}, none, isFolder, 4).route));
}

// Only the file of "/view" and the file the open action would take are
// looked up, each once; commands, the plain start, "download_update" and
// "/welcome" in the file's place look up nothing.
TEST(StartupRoute, OnlyTheViewFileAndTheOpenActionFileAreLookedUp)
{
    // Only the lookups are checked here. The expected fields of the cases are not compared, so
    // they say nothing about the route really taken.
    QStringList asked;
    Route({"view", {"dir/f", "/view"}, 0, {}, EStartRoute::MissingViewFile, false, 3, 1, "dir/f", -1}, &asked);
    // The "/view" file is looked up once even though it turns out to be missing.
    EXPECT_EQ(QStringList{"dir/f"}, asked);
    asked.clear();
    Route({"open", {"a.zip"}, 0, {}, EStartRoute::MainWindow, false, 2, 0, "a.zip", -1}, &asked);
    Route({"welcome", {"a.zip", "/welcome"}, 0, {}, EStartRoute::MainWindow, true, 3, 0, "a.zip", -1}, &asked);
    // Two calls with one lookup each, hence the same name twice; "/welcome" as the second argument
    // is not looked up.
    EXPECT_EQ((QStringList{"a.zip", "a.zip"}), asked);
    asked.clear();
    Route({"none", {}, 0, {}, EStartRoute::MainWindow, false, 1, 0, "", -1}, &asked);
    Route({"command", {"x", "a.zip", "out"}, 0, {}, EStartRoute::Command, false, 4, 0, "x", -1}, &asked);
    Route({"update", {"download_update"}, 0, {}, EStartRoute::DownloadUpdate, false, 2, 0, "", -1}, &asked);
    // Action 4 would ask about a file, yet "/welcome" standing in the file's place is not checked
    // for existence.
    Route({"welcome first", {"/welcome", "a.zip"}, 4, {}, EStartRoute::AskOpenAction, true, 3, 0, "", -1}, &asked);
    EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join(", "));
}

// A path given that does not exist is named as not found, whatever the
// preferred open action, never offered to the open-action question or
// opened in a window; a folder is not looked up for it.
TEST(StartupRoute, APathThatDoesNotExistIsNotFound)
{
    // "--HELP" and "Download_Update" differ only in case from words that have a meaning of their
    // own, so they fall through to being paths, and here no path exists.
    const struct
    {
        const char* label;
        QStringList args; // after the program name
        bool welcome;
    } table[] = {
        {"an archive", {"gone.zip"}, false},
        {"an option no route knows", {"--version"}, false},
        {"help in capitals", {"--HELP"}, false},
        {"with welcome", {"gone.zip", "/welcome"}, true},
        {"and one more", {"gone.zip", "out"}, false},
        {"update name in other case", {"Download_Update"}, false},
    };
    for (const auto& row : table) {
        for (int preferred : {0, 1, 2, 3, 4, 5}) {
            SCOPED_TRACE(std::string(row.label) + ", action " + std::to_string(preferred));
            // The folder lookup would answer yes and set this flag, so the test fails if a path
            // the file lookup has rejected still gets a second chance as a folder.
            bool folderAsked = false;
            const SStartRoute r = RouteCommandLine(
                QStringList{QStringLiteral("ZqManager")} + row.args, [](const QString&) { return false; },
                [&](const QString&) { return folderAsked = true; }, preferred);
            EXPECT_EQ(int(EStartRoute::MissingFile), int(r.route));
            // The same exit status as for a missing "/view" file.
            EXPECT_EQ(1, r.exitStatus);
            // The route keeps the path as typed; ReportMissingFile() makes it absolute only for
            // the message.
            EXPECT_EQ(row.args.first(), r.file);
            EXPECT_EQ(row.welcome, r.welcome);
            EXPECT_FALSE(folderAsked);
        }
    }
}

// What the open action or the window can take: a file, a folder, or a path
// through a file (inside an archive); not a path whose nearest existing part
// is a folder.
TEST(StartupRoute, APathThroughAnArchiveCanBeOpened)
{
    // PathCanBeOpened() takes no lookup functions, so this test needs real entries on the disk.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile archive(tmp.filePath("backup.zip"));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    // The archive stays empty: being a file is enough, and its content does not matter to the
    // answer.
    archive.close();
    EXPECT_TRUE(PathCanBeOpened(tmp.filePath("backup.zip")));
    EXPECT_TRUE(PathCanBeOpened(tmp.path()));
    EXPECT_TRUE(PathCanBeOpened(tmp.filePath("backup.zip/docs")));
    // Neither "docs/a.txt" nor "docs" exists on the disk. The nearest existing part is backup.zip,
    // a file, so the path may lead inside it.
    EXPECT_TRUE(PathCanBeOpened(tmp.filePath("backup.zip/docs/a.txt")));
    // Here the nearest existing part is the temporary folder, so nothing is left that could hold
    // the rest of the path; the same goes for "gone/docs" below.
    EXPECT_FALSE(PathCanBeOpened(tmp.filePath("gone.zip")));
    EXPECT_FALSE(PathCanBeOpened(tmp.filePath("gone/docs")));
    EXPECT_FALSE(PathCanBeOpened("--help-me"));
}

// The word must be the first argument and match exactly. What follows it is ignored, so "--help x
// a.zq out" still asks for the usage, while in "x --help out" it is just an argument of the
// command.
TEST(StartupRoute, OnlyHelpAsTheFirstArgumentAsksForTheUsage)
{
    const struct
    {
        QStringList args; // after the program name
        bool usage;
    } table[] = {
        {{"--help"}, true},         {{"--help", "x", "a.zq", "out"}, true}, {{"--help", "/welcome"}, true},
        {{}, false},                {{"a.zip", "--help"}, false},           {{"--HELP"}, false},
        {{"-help"}, false},         {{"x", "--help", "out"}, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(qPrintable(row.args.join(' ')));
        EXPECT_EQ(row.usage, AsksForUsage(QStringList{QStringLiteral("ZqManager")} + row.args));
    }
}

// The path is given relative, and the message must show it in full from the current folder.
TEST(StartupRoute, AMissingFileIsNamedWithItsWholePath)
{
    QStringList shown;
    // The hook takes the place of the error dialog, which would otherwise wait for a user, and
    // collects title and text. It refers to the local list, so the previous hook has to be back
    // before the test returns.
    auto previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
        [&](const QString& title, const QString& text, bool, bool, const QString&) {
            shown << title << text;
            return 0;
        });
    // The result is the exit status of the program, matching the 1 that the MissingFile route
    // carries.
    EXPECT_EQ(1, ReportMissingFile("gone dir/gone.zip"));
    CErrorHandler::GetInstance().SetShowErrorImplHook(previous);
    EXPECT_EQ((QStringList{"The file cannot be opened.",
                           "File or folder \"" + QDir::current().absoluteFilePath("gone dir/gone.zip") + "\" not found."}),
              shown);
}

// Every form the command line takes is in the usage text, with what it does.
TEST(StartupRoute, TheUsageTextNamesEveryRouteAndOption)
{
    const QString text = GuiUsageText();
    // Each form ends with a newline and is searched with two leading spaces, so it must fill a
    // whole indented line. Without that, plain "ZqManager" would be found inside "ZqManager
    // /welcome" and prove nothing.
    for (const char* form :
         {"ZqManager\n", "ZqManager /welcome\n", "ZqManager PATH\n", "ZqManager FILE /view\n",
          "ZqManager x [-enc=CODEPAGE] [-pass=PASSWORD] [-f] ARCHIVE|@LIST DESTINATION [-SHOW]\n",
          "ZqManager a [-tzq|-tzip] [-pass=PASSWORD] [-f] ARCHIVE SOURCE...|@LIST\n", "ZqManager --help\n"})
        EXPECT_TRUE(text.contains(QStringLiteral("  ") + form)) << form;
    EXPECT_TRUE(text.startsWith("Usage:\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("@LIST names a UTF-8 file")) << qPrintable(text);
}

TEST(StartupRoute, WindowStartPathKeepsBackslashesAndOpensTheLastLocationOtherwise)
{
    // A backslash is an ordinary character in a file name here, so it must not be turned into a
    // slash. The list has three entries, but the count passed separately decides, which is how a
    // reduced windowArgc takes effect.
    const QStringList argv{"ZqManager", "dir\\name.zip", "/welcome"};
    // With a count of 2 the first argument is the start path, made absolute from the current
    // folder; the third entry of the list is ignored.
    EXPECT_EQ(QDir::current().absoluteFilePath("dir\\name.zip"), WindowStartPath(argv, 2, false));
    EXPECT_EQ(QString("/abs/a\\b.zip"), WindowStartPath({"ZqManager", "/abs/a\\b.zip"}, 2, false));
    // An empty result stands for the last location. The welcome flag leads to it even with a count
    // of 2, and so does any other count tried here: 3 with the same list, and 1 without arguments.
    EXPECT_TRUE(WindowStartPath(argv, 2, true).isEmpty());
    EXPECT_TRUE(WindowStartPath(argv, 3, false).isEmpty());
    EXPECT_TRUE(WindowStartPath({"ZqManager"}, 1, false).isEmpty());
}

// Follows a recent archive whose file has vanished: one message, exit status 1, and only that
// entry leaves the list.
TEST(StartupRoute, AMissingViewFileIsReportedAndLeavesTheRecentList)
{
    // The test writes to the recent list, so it stops here rather than change the settings of the
    // user who runs it.
    ASSERT_TRUE(kSettingsIsolated);
    QTemporaryDir tmp;
    const QString kept = tmp.filePath("kept.zip");
    const QString gone = tmp.filePath("gone.zip");
    // Both files exist while they are added to the list; one is deleted only afterwards, like an
    // archive removed since it was last opened.
    for (const QString& path : {kept, gone}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
    }
    CZqArcSettings& settings = CZqArcSettings::instance();
    settings.AddArchiveToRecent(kept);
    settings.AddArchiveToRecent(gone);
    // Without this check the final one could pass merely because the entry had never been added.
    ASSERT_TRUE(settings.GetRecentArchiveList().contains(gone));
    ASSERT_TRUE(QFile::remove(gone));

    QStringList shown;
    // Collects the message instead of showing a dialog; the previous hook is put back as soon as
    // the call is done.
    auto previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
        [&](const QString& title, const QString& text, bool, bool, const QString&) {
            shown << title << text;
            return 0;
        });
    EXPECT_EQ(1, ReportMissingViewFile(gone));
    CErrorHandler::GetInstance().SetShowErrorImplHook(previous);

    EXPECT_EQ((QStringList{"The file cannot be opened.",
                           "This shortcut will no longer work properly and will be removed from recent archive list."}),
              shown);
    EXPECT_FALSE(settings.GetRecentArchiveList().contains(gone));
    // The entry whose file still exists must survive, so clearing the whole list would not pass.
    EXPECT_TRUE(settings.GetRecentArchiveList().contains(kept));
}

// The answer to the question is turned into a route from the one that asked, which carries over
// the file, the welcome flag and the window count.
TEST(StartupRoute, TheOpenActionAnswerChoosesTheRoute)
{
    // Action 4 with an existing file that is no folder is what leads to the question; the
    // assertion below makes sure of that starting point.
    const SStartRoute asked = RouteCommandLine({"ZqManager", "a.zip", "/welcome"}, [](const QString&) { return true; },
                                              [](const QString&) { return false; }, 4);
    ASSERT_EQ(int(asked.route), int(EStartRoute::AskOpenAction));
    const struct
    {
        // -1 cancels, 0 opens the window, and 1, 2, 3 and 5 extract with that same number as the
        // action. The asking action 4 is no answer to its own question and opens the window
        // instead of asking again.
        int choice;
        EStartRoute route;
        int openAction;
    } table[] = {
        {-1, EStartRoute::Cancelled, -1},   {0, EStartRoute::MainWindow, -1}, {1, EStartRoute::ExtractFile, 1},
        {2, EStartRoute::ExtractFile, 2},   {3, EStartRoute::ExtractFile, 3}, {5, EStartRoute::ExtractFile, 5},
        {4, EStartRoute::MainWindow, -1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.choice);
        const SStartRoute r = RouteOpenActionChoice(asked, row.choice);
        EXPECT_EQ(int(r.route), int(row.route));
        // Routes that extract nothing carry -1, so an action number appears only together with
        // ExtractFile.
        EXPECT_EQ(r.openAction, row.openAction);
        // What a main window or the extraction needs is kept.
        EXPECT_EQ(r.file, QString("a.zip"));
        EXPECT_TRUE(r.welcome);
        EXPECT_EQ(r.windowArgc, 3);
    }
}
