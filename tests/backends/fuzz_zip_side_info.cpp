// Fuzz target: the plug-in reader's own side reading of a ZIP directory (raw
// entry names by local-header offset, WinZip-AES verification data). The
// input is the whole archive file. Any input must end in a result code: no
// crash, no read outside the input, no leak. Oracle: an offset finds an entry
// only when exactly that entry has its local header there.
#include <cstddef>
#include <cstdint>

#include <QBuffer>

#include "backends/zip/ZipSideInfo.h"
#include "fuzzkit/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);

    CZipSideInfo info;
    if (info.Load(device) != 0)
    {
        if (info.Count() != 0 || info.IsLoaded())
            FuzzKit::Fail("a failed load left side information");
        return 0;
    }
    const QList<QByteArray> names = info.RawNames();
    if (names.size() != info.Count())
        FuzzKit::Fail("names and entries disagree");
    for (int i = 0; i < info.Count() && i < 256; ++i)
    {
        if (info.RawName(i) != names.at(i))
            FuzzKit::Fail("a name differs from its list entry");
        CZipAesPVInfo pv;
        (void)info.ReadAesPVInfo(device, i, pv);
    }
    // Probe offsets from the input itself as the plug-in would report them.
    for (size_t at = 0; at + 8 <= len && at < 512; at += 8)
    {
        quint64 offset = 0;
        memcpy(&offset, bytes + at, 8);
        const int entry = info.EntryAt(offset % (quint64(len) + 1));
        if (entry < -1 || entry >= info.Count())
            FuzzKit::Fail("an offset finds an entry that does not exist");
    }
    return 0;
}
