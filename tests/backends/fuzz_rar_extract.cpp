// Fuzz target: the RAR data path behind the header walk. The reader opens
// the archive (one part, or a set cut at every FuzzKit::kPartMark and named
// "a.part1.rar", "a.part2.rar", ... as in fuzz_rar_scanner), lists it and
// extracts everything on a worker thread: the decompression library's data
// sessions over the parts, the output files, symbolic-link and hard-link
// entries. The skip question is answered "skip all", so that a damaged entry
// does not end the walk; any other question cancels.
// Any input must end in a result code: no crash, no hang, no leak.
// Oracle: nothing outside the destination changes (the parts and the
// neighbour folder "out" stay as they were).
#include <cstddef>
#include <cstdint>

#include <QDir>

#include "backends/rar/UnarcRAR.h"
#include "fuzzkit/FuzzKit.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettings.h"
#include "support/RarFixtureWriter.h"
#include "support/ScriptedQuestions.h"

namespace {

QString PartName(const QString& dir, int index)
{
    return CRarFixtureWriter::PartPath(dir + "/a.rar", index + 1, 1);
}

int Extract(const QString& first, const QString& dest)
{
    ScriptedQuestions::Reset();
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    CUnarcRAR reader;
    reader.m_Emiter->m_protectionAlertAnswer = true;
    return RunOnWorker(reader.m_Emiter, [&]() {
        int r = reader.OpenArc(first);
        if (r == 0)
            r = reader.GenerateAFS();
        if (r == 0)
        {
            (void)reader.GetAllItemsSize();
            (void)reader.IsRootOneFolder();
            r = reader.ExtractAll(dest);
        }
        reader.CloseArc();
        return r;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    static const bool isolated = IsolateSettings();
    (void)isolated;
    const QString root = FuzzKit::FreshDir("rarx");
    const QString dest = root + "/dest";
    QDir().mkpath(dest);
    QDir().mkpath(root + "/out");
    FuzzKit::WriteFile(root + "/out/keep", "keep");
    const QStringList paths = FuzzKit::WriteParts(
        root, FuzzKit::SplitParts(reinterpret_cast<const char*>(bytes), len), "a.rar", PartName);

    const QStringList outside = FuzzKit::TreeListing(root, "dest");
    (void)Extract(paths.first(), dest);
    if (FuzzKit::TreeListing(root, "dest") != outside)
        FuzzKit::Fail("the extraction changed something outside the destination");
    return 0;
}
