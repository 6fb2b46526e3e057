// Fuzz target: block framing and the stored, LZMA and LZMA2 block readers.
// The input is a whole plain one-volume archive file; the checksum of every
// block is first made to match its payload (FuzzKit::FixZqChecksums), so that
// changes reach the decoders. The block reader then serves the stream from
// the catalog pointer and from a second place the input chooses, as far as
// it goes (FuzzKit::WalkZqStream).
// Any input must end in a result code: no crash, no read outside a block,
// no hang, no leak, no allocation beyond the bounds of the format.
#include <cstddef>
#include <cstdint>

#include "fuzzkit/FuzzKit.h"
#include "fuzzkit/ZqChecksumFix.h"
#include "fuzzkit/ZqStreamWalk.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqVolR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    FuzzKit::FixZqChecksums(data);
    const QString path = FuzzKit::Scratch() + "/blocks.zq";
    if (!FuzzKit::WriteFile(path, data))
        FuzzKit::Fail("cannot write the input");
    try
    {
        IBaseStorageRPtr volume(new CZqVolR(path, QString(), nullptr));
        CZqBlockRdr reader(volume);
        const CZqBasicPointer catalog = *volume->GetHeaderPtr();
        FuzzKit::WalkZqStream(reader, catalog);
        // A second chain start and offset chosen by the input's last bytes.
        if (len >= 4)
        {
            CZqBasicPointer p;
            p.volume = 1;
            p.position = (bytes[len - 4] << 8 | bytes[len - 3]) % qint64(len);
            p.offset = bytes[len - 2] << 8 | bytes[len - 1];
            FuzzKit::WalkZqStream(reader, p);
        }
    }
    catch (qint64)
    {
        // A volume the reader cannot open.
    }
    return 0;
}
