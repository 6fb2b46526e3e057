/*
 * Checks how a command template from the settings becomes a program, its arguments and a working
 * folder. The template is split into words before the placeholder is replaced inside each word, so
 * blanks, quotes or shell characters in a path cannot make new words. Two tests hand in a starter
 * that records the call in a Started and launches nothing, and one looks at the expansion alone.
 * The last test gives no starter, so a real script runs and reports through a file what it
 * received.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "app/ExternalCommand.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

namespace {

// Holds the latest call only; count tells whether there was any.
struct Started
{
    QString program;
    QStringList arguments;
    QString folder;
    int count = 0;
};

// The starter keeps a reference, so the Started must outlive it. It returns true as a successful
// launch would, which the callers pass on as their own result.
DetachedStarter Recorder(Started& started)
{
    return [&started](const QString& program, const QStringList& arguments, const QString& folder) {
        started.program = program;
        started.arguments = arguments;
        started.folder = folder;
        ++started.count;
        return true;
    };
}

// Whatever a file name holds, it reaches the program as one argument, the
// absolute path, and the command keeps its own words.
TEST(ExternalCommand, FileNameIsAlwaysOneAbsoluteArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // None of these files is created, so the command line must be built from the path alone.
    const QStringList names = {
        QStringLiteral("my file.txt"),      QStringLiteral("it's \"quoted\".txt"),
        QStringLiteral("$(touch x)"),       QStringLiteral("-rf"),
        QStringLiteral("a;b|c&d`e`.txt"),   QStringLiteral("  two  blanks  "),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Started started;
        // The path goes in relative to the current directory, so the absolute path expected below
        // shows that it was resolved on the way.
        const QString relative = QDir::current().relativeFilePath(folder + "/" + name);
        ASSERT_TRUE(StartFileCommand(QStringLiteral("edit --line 3 %file"), relative, folder, Recorder(started)));
        EXPECT_EQ(started.program, QStringLiteral("edit"));
        EXPECT_EQ(started.arguments,
                  (QStringList{QStringLiteral("--line"), QStringLiteral("3"), QFileInfo(folder + "/" + name).absoluteFilePath()}));
        // With a leading slash even the name "-rf" cannot be taken for an option.
        EXPECT_TRUE(started.arguments.last().startsWith('/'));
        EXPECT_EQ(started.folder, folder);
    }
}

TEST(ExternalCommand, PlaceholdersAreReplacedInsideEachWord)
{
    struct Case
    {
        const char* command;
        const char* placeholder;
        QStringList expected; // "@" stands for the path
    };
    const QString path = QStringLiteral("/tmp/with blank/x \"y\"");
    // Quotes group words and are then removed, in the template only: those in the path stay.
    // Placeholders match by case, so %DIR remains as written, and each occurrence in a word is
    // replaced. A blank template gives no words at all.
    const QList<Case> cases = {
        {"t --dir=\"%dir\"", "%dir", {"t", "--dir=@"}},
        {"t --dir=%dir", "%dir", {"t", "--dir=@"}},
        {"'my term' -e 'cd %dir'", "%dir", {"my term", "-e", "cd @"}},
        {"t %DIR %dir", "%dir", {"t", "%DIR", "@"}},
        {"t %dir:%dir", "%dir", {"t", "@:@"}},
        {"view", "%file", {"view"}},
        {"view %file", "%file", {"view", "@"}},
        {"", "%file", {}},
        {"   ", "%file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QStringList expected;
        // Iterates by value because replace() changes the word in place.
        for (QString word : c.expected)
            expected << word.replace(QStringLiteral("@"), path);
        EXPECT_EQ(ExpandCommandTemplate(QString::fromUtf8(c.command), QString::fromUtf8(c.placeholder), path),
                  expected);
    }
}

TEST(ExternalCommand, TerminalStartsInTheFolderAndEmptyCommandStartsNothing)
{
    Started started;
    EXPECT_TRUE(StartTerminalCommand(QStringLiteral("t --dir=\"%dir\""), QStringLiteral("/srv/a b"), Recorder(started)));
    EXPECT_EQ(started.program, QStringLiteral("t"));
    EXPECT_EQ(started.arguments, QStringList{QStringLiteral("--dir=/srv/a b")});
    EXPECT_EQ(started.folder, QStringLiteral("/srv/a b"));

    // With no program to start, both functions return false and must not reach the starter, hence
    // the count of 0.
    Started none;
    EXPECT_FALSE(StartFileCommand(QString(), QStringLiteral("/x"), QStringLiteral("/"), Recorder(none)));
    EXPECT_FALSE(StartTerminalCommand(QStringLiteral("  "), QStringLiteral("/"), Recorder(none)));
    EXPECT_EQ(none.count, 0);
}

// A real start: a script writes its arguments and its working folder; a
// name meant to run a shell command only ever arrives as text.
TEST(ExternalCommand, RealProgramGetsTheWordsWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("record args.sh"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // The script writes to a temporary name and renames it when complete, so the loop below, which
    // waits for out.txt to exist, cannot read half an output.
    TestFiles::Write(script, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$0.tmp\" && mv \"$0.tmp\" '" +
                                 out.toUtf8() + "'\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = dir.filePath(QStringLiteral("$(touch pwned) x.txt"));
    TestFiles::Write(name, "x");

    // The script's own name holds a blank, so the template has to quote it.
    ASSERT_TRUE(StartFileCommand("\"" + script + "\" %file", name, dir.path()));
    QElapsedTimer timer;
    timer.start();
    // The program runs detached and gives no handle to wait on, so its output file is polled.
    while (!QFileInfo::exists(out) && timer.elapsed() < CeilingMs(10000))
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(out));
    EXPECT_EQ(TestFiles::Read(out), dir.path().toUtf8() + "\n[" + name.toUtf8() + "]\n");
    // The script's working folder is dir, so a shell that ran the touch would have left the file
    // here.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pwned"))));
}

} // namespace
