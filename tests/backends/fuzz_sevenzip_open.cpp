// Fuzz target: the open chain of the 7-Zip reader with our streams and
// callbacks: the format choice, our check of a cut 7z archive's start
// header, split sets through the volume callback, our own side reading of a
// ZIP directory with its code-page detection, and the listing. The input is
// cut into parts at every FuzzKit::kPartMark; one part is written as "a.arc"
// (so that the format comes from the signature), several as "a.arc.001",
// "a.arc.002", ... (a split set, opened through its first part).
// Any input must end in a result code or a thrown result code: no crash, no
// hang, no leak.
#include <cstddef>
#include <cstdint>

#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/Init7Z.h"
#include "backends/sevenzip/Unarc7Z.h"
#include "fuzzkit/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    static const bool ready = [] {
        if (Init7Z() != 0)
            FuzzKit::Fail("the 7-Zip plug-in cannot be loaded");
        // Split sets as the graphical program opens them.
        z7::CCodecs::RegisterArc(QStringLiteral("Split"));
        return true;
    }();
    (void)ready;

    const QString dir = FuzzKit::FreshDir("7z");
    const QList<QByteArray> parts = FuzzKit::SplitParts(reinterpret_cast<const char*>(bytes), len);
    QString first;
    for (int i = 0; i < parts.size(); ++i)
    {
        const QString path = parts.size() == 1 ? dir + "/a.arc" : QString("%1/a.arc.%2").arg(dir).arg(i + 1, 3, 10, QChar('0'));
        if (!FuzzKit::WriteFile(path, parts.at(i)))
            FuzzKit::Fail("cannot write a part");
        if (i == 0)
            first = path;
    }

    try
    {
        CUnarc7Z reader;
        if (reader.OpenArc(first) == 0 && reader.GenerateAFS() == 0)
        {
            (void)reader.GetAllItemsSize();
            (void)reader.VerifyPassword(QStringLiteral("pw"), nullptr);
            (void)reader.IsRootOneFolder();
        }
        reader.CloseArc();
    }
    catch (qint64)
    {
        // A result code thrown by the open chain (-13 for a cut 7z).
    }
    return 0;
}
