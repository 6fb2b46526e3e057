// Fuzz target: the Zq reader's extraction to disk: names, folders, modes,
// times and the files written under temporary names. The input is one
// archive, or a volume set cut at every FuzzKit::kPartMark and named
// "a.part0001.zq", "a.part0002.zq", ...; the reader opens it (the password
// question is answered "pw"), lists it and extracts everything on a worker
// thread, the skip question answered "skip all". A one-part input is run as
// it is and, when that changes it, once more with every block checksum made
// to match (FuzzKit::FixZqChecksums).
// Any input must end in a result code: no crash, no hang, no leak.
// Oracles: nothing outside the destination changes (the parts and the
// neighbour folder "out" stay as they were); nothing extracted carries the
// set-user-id, set-group-id or sticky bit.
#include <cstddef>
#include <cstdint>

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

#include "backends/zq/UnarcZq.h"
#include "foundation/PathStringTools.h"
#include "fuzzkit/FuzzKit.h"
#include "fuzzkit/ZqChecksumFix.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/IsolatedSettings.h"
#include "support/ScriptedQuestions.h"

namespace {

QString VolumeName(const QString& dir, int index)
{
    return GenZqVolPath(dir, QStringLiteral("a"), 4, index + 1);
}

void Extract(const QString& root, const QString& first)
{
    const QString dest = root + "/dest";
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    const QStringList outside = FuzzKit::TreeListing(root, "dest");

    ScriptedQuestions::Reset();
    ScriptedQuestions::PushPassword(QStringLiteral("pw"));
    ResetFakeSkipAnswers();
    PushFakeSkipAnswer(CFMD_SKIP_ALL);
    CUnarcZq reader;
    reader.SetReadAheadThreads(0);
    (void)RunOnWorker(reader.m_Emiter, [&]() {
        int r = reader.OpenArc(first);
        if (r == 0)
            r = reader.GenerateAFS();
        if (r == 0)
        {
            (void)reader.GetAllItemsSize();
            r = reader.ExtractAll(dest);
        }
        reader.CloseArc();
        return r;
    });

    if (FuzzKit::TreeListing(root, "dest") != outside)
        FuzzKit::Fail("the extraction changed something outside the destination");
    QDirIterator it(dest, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        struct stat st;
        if (lstat(it.next().toLocal8Bit().constData(), &st) == 0 && (st.st_mode & (S_ISUID | S_ISGID | S_ISVTX)))
            FuzzKit::Fail("an extracted entry with the set-id or sticky bit");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    static const bool isolated = IsolateSettings();
    (void)isolated;
    const QString root = FuzzKit::FreshDir("zqx");
    QDir().mkpath(root + "/out");
    FuzzKit::WriteFile(root + "/out/keep", "keep");
    const QList<QByteArray> parts = FuzzKit::SplitParts(reinterpret_cast<const char*>(bytes), len);
    const QStringList paths = FuzzKit::WriteParts(root, parts, "a.zq", VolumeName);
    Extract(root, paths.first());
    if (parts.size() == 1)
    {
        QByteArray fixed = parts.first();
        if (FuzzKit::FixZqChecksums(fixed))
        {
            if (!FuzzKit::WriteFile(paths.first(), fixed))
                FuzzKit::Fail("cannot write the input");
            Extract(root, paths.first());
        }
    }
    return 0;
}
