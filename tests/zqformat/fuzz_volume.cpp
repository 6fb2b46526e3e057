// Fuzz target: the header and tail of a Zq volume, plain and sealed. The
// input is a whole one-volume archive file: its texts go through the layout
// parsers, then the file is opened by the volume reader without a password
// and with the password "pw" (sealed header and tail).
// Any input must end in a result code (returned or thrown): no crash, no
// read outside the input, no hang, no leak.
#include <cstddef>
#include <cstdint>

#include "fuzzkit/FuzzKit.h"
#include "zqformat/ZqBasicPointer.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqVolCryptLayout.h"
#include "zqformat/ZqVolLayout.h"
#include "zqformat/ZqVolR.h"

namespace {

void Parse(const QByteArray& text)
{
    const char* p = text.constData();
    const qint64 n = text.size();
    (void)CZqVolLayout::CheckHeader(p, n);
    (void)CZqVolLayout::CheckTail(p, n);
    for (char key : {'t', 'n', 'a', 'v', 'e', 'x', 'c'})
        (void)CZqVolLayout::FindKey(p, n, key);
    int count = 0;
    (void)CZqVolLayout::FindItemsCnt(p, n, count);
    CZqBasicPointer ptr;
    (void)CZqVolLayout::ParseCatPointer(text, ptr);
    (void)CZqVolLayout::CheckVer(text);
    QByteArray salt;
    (void)CZqVolCryptLayout::FindArchID(p, n, salt);
    int iterations = 0;
    (void)CZqVolCryptLayout::FindIterCnt(p, n, iterations);
}

void Open(const QString& path, const QString& password, const CZqCryptoManPtr& crypto)
{
    try
    {
        CZqVolR volume(path, password, crypto);
        (void)volume.CheckVer();
        (void)volume.GetItemsCnt();
        (void)volume.ParseCatPointer();
        char buf[512];
        (void)volume.read(buf, sizeof buf);
        (void)volume.Switch2Volume(0);
        (void)volume.Switch2Volume(1);
    }
    catch (qint64)
    {
        // The reader's result code for a volume it cannot open.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    // One manager per process: its key cache is keyed by salt and serves
    // only the one password.
    static const CZqCryptoManPtr crypto(new CZqCryptoMan);
    const QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    Parse(data.left(ZqVol::ScanWindow));
    Parse(data.right(ZqVol::TailSize));

    const QString path = FuzzKit::Scratch() + "/volume.zq";
    if (!FuzzKit::WriteFile(path, data))
        FuzzKit::Fail("cannot write the input");
    Open(path, QString(), nullptr);
    Open(path, QStringLiteral("pw"), crypto);
    return 0;
}
