// Fuzz target: the RAR header walk (container versions 4 and 5), over one
// archive or a set of parts. The input is cut into parts at every
// FuzzKit::kPartMark; one part is written as "a.rar", several as
// "a.part1.rar", "a.part2.rar", ...
// Any input must end in a result code: no crash, no read outside a part, no
// hang, no leak. Oracle: every entry found lies in the parts that exist.
#include <cstddef>
#include <cstdint>

#include "backends/rar/RarScanner.h"
#include "fuzzkit/FuzzKit.h"
#include "support/RarFixtureWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    const QString dir = FuzzKit::FreshDir("rar");
    const QList<QByteArray> parts = FuzzKit::SplitParts(reinterpret_cast<const char*>(bytes), len);
    QString first;
    qint64 total = 0;
    for (int i = 0; i < parts.size(); ++i)
    {
        const QString path = parts.size() == 1 ? dir + "/a.rar" : CRarFixtureWriter::PartPath(dir + "/a.rar", i + 1, 1);
        if (!FuzzKit::WriteFile(path, parts.at(i)))
            FuzzKit::Fail("cannot write a part");
        if (i == 0)
            first = path;
        total += parts.at(i).size();
    }

    CRarScanner scanner;
    if (scanner.Scan(first) != RAR_OK)
        return 0;
    if (scanner.End() == CRarScanner::END_MISSING_PART)
        (void)scanner.RetryMissingPart();
    const int partCount = scanner.Parts().size();
    if (partCount > parts.size())
        FuzzKit::Fail("more parts walked than exist");
    for (const CRarEntry& e : scanner.Entries())
    {
        if (e.firstPart < 0 || e.firstPart > e.lastPart || e.lastPart >= partCount)
            FuzzKit::Fail("an entry in a part that was not walked");
        if (e.headerOffset < 0 || e.headerOffset >= total)
            FuzzKit::Fail("an entry header outside the parts");
        (void)e.header.name.size();
    }
    return 0;
}
