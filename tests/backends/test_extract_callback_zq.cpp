// What the plug-in's extraction keeps per item and the threads it takes:
// the path reported for an item shares its text with the file written for
// it, and the writer threads follow the cores the process may run on.
#include <gtest/gtest.h>

#include <sched.h>

#include <QString>

#include "backends/sevenzip/ArchiveExtractCallback.h"
#include "backends/sevenzip/ExtractCallbackZq.h"

TEST(ExtractCallbackZq, AReportedPathSharesTheTextOfTheFileWrittenUnderIt)
{
    struct Case
    {
        const char* what;
        QString destination, path, target;
        QString shown;
        bool shared;
    };
    const Case cases[] = {
        {"a file written under its own name", "/d/out", "a/b.txt", "/d/out/a/b.txt", "/d/out/a/b.txt", true},
        {"a destination ending in a slash", "/d/out/", "a/b.txt", "/d/out/a/b.txt", "/d/out/a/b.txt", true},
        {"a file renamed on the replace question", "/d/out", "a/b.txt", "/d/out/a/b (2).txt", "/d/out/a/b.txt",
         false},
        {"a destination named otherwise than the file", "/d/./out", "a/b.txt", "/d/out/a/b.txt", "/d/./out/a/b.txt",
         false},
        {"another file of the same length", "/d/out", "b.txt", "/d/out/c.txt", "/d/out/b.txt", false},
        {"no file (a folder)", "/d/out", "a", QString(), "/d/out/a", false},
        {"the same length, another separator", "/d/out", "b.txt", "/d/outxb.txt", "/d/out/b.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy made here, so that sharing can only come from the call.
        const QString target = QString(c.target.constData(), c.target.size());
        const QString shown = CExtractCallbackZq::ShownPath(c.destination, c.path, target);
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(c.shared, shown.isSharedWith(target));
    }
}

TEST(ExtractCallbackZq, WriterThreadsFollowTheCoresTheProcessMayRunOn)
{
    cpu_set_t saved;
    ASSERT_EQ(0, sched_getaffinity(0, sizeof(saved), &saved));
    QVector<int> cores;
    for (int i = 0; i < CPU_SETSIZE && cores.size() < 3; ++i)
        if (CPU_ISSET(i, &saved))
            cores.append(i);
    const auto writersOn = [&](int count) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int i = 0; i < count; ++i)
            CPU_SET(cores.at(i), &set);
        EXPECT_EQ(0, sched_setaffinity(0, sizeof(set), &set));
        const int writers = z7::CArchiveExtractCallback::WriterThreads();
        EXPECT_EQ(0, sched_setaffinity(0, sizeof(saved), &saved));
        return writers;
    };
    EXPECT_EQ(1, writersOn(1));
    if (cores.size() >= 2) {
        EXPECT_EQ(1, writersOn(2)) << "two cores: one writer beside the extracting thread";
    }
    if (cores.size() >= 3) {
        EXPECT_EQ(2, writersOn(3));
    }
}
