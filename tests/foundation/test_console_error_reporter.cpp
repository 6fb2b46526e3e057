// The console build of the error reporter prints the message on standard
// output and sends no usage request.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

#include "foundation/ErrorHandler.h"

namespace {

// Runs body with standard output (and optionally input) redirected to files;
// returns what was printed.
template <typename Body>
QByteArray RunRedirected(const QTemporaryDir& dir, const QByteArray& input, Body body)
{
    const QString outPath = dir.path() + "/out.txt";
    const QString inPath = dir.path() + "/in.txt";
    {
        QFile in(inPath);
        EXPECT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(input);
    }
    // Text gtest has already buffered belongs to the real output. The redirection swaps descriptor
    // 1 underneath stdio, so without this flush that text would land in the captured file.
    std::fflush(stdout);
    const int savedOut = ::dup(1);
    const int savedIn = ::dup(0);
    FILE* out = std::fopen(QFile::encodeName(outPath).constData(), "w");
    FILE* in = std::fopen(QFile::encodeName(inPath).constData(), "r");
    ::dup2(::fileno(out), 1);
    ::dup2(::fileno(in), 0);
    // A body that read to the end of its input leaves the end-of-file mark on stdin. It is cleared
    // here so that the new input is really read.
    std::clearerr(stdin);

    body();

    // Must come before descriptor 1 is put back: what the body printed may still sit in stdio's
    // buffer and would otherwise miss the file read below.
    std::fflush(stdout);
    ::dup2(savedOut, 1);
    ::dup2(savedIn, 0);
    ::close(savedOut);
    ::close(savedIn);
    std::fclose(out);
    std::fclose(in);
    std::clearerr(stdin);

    QFile result(outPath);
    EXPECT_TRUE(result.open(QIODevice::ReadOnly));
    return result.readAll();
}

TEST(ConsoleErrorReporter, PrintsTextWithoutTitleAndSendsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto& eh = CErrorHandler::GetInstance();
    int requests = 0;
    auto oldStats = eh.SetStatisticsHook([&](const QString&) { ++requests; });

    // The -13 text ends in a newline of its own, so its printed form ends in two. An empty string
    // means that nothing at all is printed.
    const struct
    {
        int code;
        const char* printed;
    } cases[] = {
        {-13,
         "This archive consists of several parts, each in separate file.\n"
         "Cannot find some parts of the archive.\n"
         "Try to find missing files and extract again.\n\n"},
        {-3, "Archive is damaged or broken.\n"},
        {-6, "Wrong password.\n"},
        {-19, ""},
        {-100, ""},
        {-9, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        int result = -1;
        const QByteArray printed = RunRedirected(dir, "", [&] { result = eh.ShowError(c.code, "/d/a.zq", false); });
        EXPECT_EQ(printed, QByteArray(c.printed)) << c.code;
        EXPECT_EQ(result, 0) << c.code;
    }
    EXPECT_EQ(requests, 0);

    // Called without the redirection, because an exception leaving the body would skip the lines
    // that restore the descriptors. The handler matches only a long long; an int thrown instead
    // would pass it by.
    try {
        eh.ShowError(-14, "/d/a.zq", false);
        ADD_FAILURE() << "-14 was not thrown";
    } catch (long long code) {
        EXPECT_EQ(code, -14);
    }
    eh.SetStatisticsHook(oldStats);
}

TEST(ConsoleErrorReporter, RepairPromptRepeatsUntilAnswered)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto& eh = CErrorHandler::GetInstance();
    // In the first case "x" is no answer, so the prompt comes again and "r" gives 1 after two
    // prompts. "maybe" is refused in the same way, and the second prompt then meets the end of the
    // input and gives 0.
    const struct
    {
        const char* input;
        int answer;
        int prompts;
    } cases[] = {{"x\nr\n", 1, 2}, {"C\n", 0, 1}, {"maybe\n", 0, 2}};  // end of input cancels
    for (const auto& c : cases) {
        int result = -1;
        // The last argument brings up the prompt: the test above passes false for the same -3 and
        // gets the message alone.
        const QByteArray printed = RunRedirected(dir, c.input, [&] { result = eh.ShowError(-3, "/d/a.zq", true); });
        EXPECT_EQ(result, c.answer) << c.input;
        EXPECT_EQ(printed.count("Repair(R), Cancel(C): "), c.prompts) << c.input;
        EXPECT_TRUE(printed.startsWith("Archive is damaged or broken.\n")) << c.input;
    }
}

}  // namespace
