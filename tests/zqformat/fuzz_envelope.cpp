// Fuzz target: the envelopes of an encrypted Zq archive (marker, length,
// sealed block, end byte) and the decrypting storage that opens them. The
// input is a whole one-volume archive file sealed with the password "pw"; the
// block reader serves its stream through the decrypting storage from the
// catalog pointer on (FuzzKit::WalkZqStream).
// Any input must end in a result code (returned or thrown): no crash, no
// read outside an envelope, no hang, no leak, no allocation beyond the
// envelope bound.
#include <cstddef>
#include <cstdint>

#include "fuzzkit/FuzzKit.h"
#include "fuzzkit/ZqStreamWalk.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqDecrFilter.h"
#include "zqformat/ZqVolR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    // One manager per process: its key cache saves the key derivation of
    // every input with a salt seen before.
    static const CZqCryptoManPtr crypto(new CZqCryptoMan);
    const QString path = FuzzKit::Scratch() + "/sealed.zq";
    if (!FuzzKit::WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes), int(len))))
        FuzzKit::Fail("cannot write the input");
    try
    {
        IBaseStorageRPtr volume(new CZqVolR(path, QStringLiteral("pw"), crypto));
        IBaseStorageRPtr filter(new CZqDecrFilter(volume, crypto));
        CZqBlockRdr reader(filter);
        FuzzKit::WalkZqStream(reader, *filter->GetHeaderPtr());
    }
    catch (qint64)
    {
        // A volume the reader cannot open (or a wrong password).
    }
    return 0;
}
