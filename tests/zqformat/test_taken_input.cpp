// Giving back the pages of an input buffer that a coder has taken: only
// whole pages inside the part taken, and only once a step has gathered.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include "zqformat/ZqTakenInput.h"

namespace {

// The first byte at or after `from` that is not `value`; `len` when none.
qint64 FirstNotOf(const char* p, qint64 from, qint64 len, char value)
{
    for (qint64 i = from; i < len; ++i)
        if (p[i] != value)
            return i;
    return len;
}

} // namespace

TEST(TakenInput, GivesBackWholePagesInsideWhatWasTakenInSteps)
{
    const qint64 page = sysconf(_SC_PAGESIZE);
    const qint64 len = 4 * CZqTakenInput::Step;
    void* map = mmap(nullptr, size_t(len), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(MAP_FAILED, map);
    char* buffer = static_cast<char*>(map);
    // The buffer starts inside a page, as one from the allocator does.
    const qint64 lead = 100;
    char* input = buffer + lead;
    const qint64 inputLen = len - lead;
    memset(buffer, 'x', size_t(len));

    CZqTakenInput pages;
    pages.Reset(input);
    // Less than a step: nothing goes.
    pages.Taken(CZqTakenInput::Step - 1);
    EXPECT_EQ(0, pages.GivenBack());
    EXPECT_EQ(inputLen, FirstNotOf(input, 0, inputLen, 'x'));

    // A step and a half: the whole pages inside it read as zeros; the part
    // of the first page before the input and the page that holds the end of
    // what was taken keep their bytes.
    const qint64 taken = CZqTakenInput::Step + CZqTakenInput::Step / 2 + 7;
    pages.Taken(taken);
    EXPECT_EQ(taken, pages.GivenBack());
    const qint64 firstWhole = page - lead;
    const qint64 lastWhole = ((lead + taken) / page) * page - lead;
    EXPECT_EQ(lead, FirstNotOf(buffer, 0, lead, 'x'));
    EXPECT_EQ(firstWhole, FirstNotOf(input, 0, inputLen, 'x'));
    EXPECT_EQ(lastWhole, FirstNotOf(input, firstWhole, inputLen, '\0'));
    EXPECT_EQ(inputLen, FirstNotOf(input, lastWhole, inputLen, 'x'));

    // The next step starts where the last one ended.
    pages.Taken(taken + CZqTakenInput::Step / 2);
    EXPECT_EQ(taken, pages.GivenBack());
    pages.Taken(inputLen);
    EXPECT_EQ(inputLen, pages.GivenBack());
    const qint64 end = ((lead + inputLen) / page) * page - lead;
    EXPECT_EQ(end, FirstNotOf(input, firstWhole, inputLen, '\0'));

    // A buffer written again after it was given back holds what was written.
    pages.Reset(input);
    memset(input, 'y', size_t(inputLen));
    EXPECT_EQ(inputLen, FirstNotOf(input, 0, inputLen, 'y'));
    munmap(map, size_t(len));
}
