// The content judge of the Zq writer: what does not shrink is stored, what
// shrinks is compressed, whatever the file is called.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "support/TestFiles.h"
#include "zqformat/ZqStoreProbe.h"

namespace {

QByteArray Text(int n)
{
    QByteArray b;
    for (int i = 0; b.size() < n; ++i)
        b += "line " + QByteArray::number(i * 7919 % 1000) + " of a log that repeats its words\n";
    b.truncate(n);
    return b;
}

// Random bytes from a small alphabet: high entropy per symbol, but LZMA
// still halves them.
QByteArray FewSymbols(int n, int symbols)
{
    QRandomGenerator rng(7);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(rng.bounded(symbols));
    return b;
}

} // namespace

TEST(ZqStoreProbe, JudgesBuffersByWhetherTheyShrink)
{
    const int n = CZqStoreProbe::SampleSize;
    QByteArray randomThenZeros = TestFiles::RandomBytes(n / 2, 3);
    randomThenZeros += QByteArray(n / 2, '\0');
    // Random data repeated: every byte value equally likely, yet it halves.
    const QByteArray half = TestFiles::RandomBytes(n / 2, 4);
    struct Case
    {
        const char* what;
        QByteArray data;
        bool incompressible;
    } cases[] = {
        {"random", TestFiles::RandomBytes(n, 1), true},
        {"random, small", TestFiles::RandomBytes(4096, 2), true},
        {"text", Text(n), false},
        {"zeros", QByteArray(n, '\0'), false},
        {"random then zeros", randomThenZeros, false},
        {"random twice", half + half, false},
        {"sixteen symbols", FewSymbols(n, 16), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.incompressible, CZqStoreProbe::IsIncompressible(c.data.constData(), c.data.size())) << c.what;
}

TEST(ZqStoreProbe, SamplesTheStartAndTheMiddleOfLargeEnoughFiles)
{
    QTemporaryDir dir;
    const qint64 min = CZqStoreProbe::MinSize;
    const int sample = CZqStoreProbe::SampleSize;
    const QByteArray random = TestFiles::RandomBytes(int(4 * min), 5);
    struct Case
    {
        const char* name;
        QByteArray data;
        bool incompressible;
    } cases[] = {
        {"random.txt", random, true},
        {"just-too-small", random.left(int(min) - 1), false},
        {"exactly-min", random.left(int(min)), true},
        {"text-first", Text(sample) + random, false},
        // Random at the start, text from the middle on.
        {"text-in-the-middle", random.left(int(2 * min)) + Text(int(2 * min)), false},
    };
    for (const Case& c : cases) {
        const QString path = dir.path() + "/" + c.name;
        TestFiles::Write(path, c.data);
        EXPECT_EQ(c.incompressible, CZqStoreProbe::IsIncompressible(path, c.data.size())) << c.name;
    }
    EXPECT_FALSE(CZqStoreProbe::IsIncompressible(dir.path() + "/missing", 4 * min));
}
