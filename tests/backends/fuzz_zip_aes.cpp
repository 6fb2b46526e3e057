// Fuzz target: the WinZip-AES decryptor (AE-1 and AE-2) on arbitrary entry
// data. Input: strength byte, then salt, verification value, the encrypted
// data and the 10-byte authentication code, as they follow a local header.
// Any input must end in a result: no crash, no read outside the input.
// Oracle: decrypting the same data in one piece and in small steps gives the
// same bytes and the same verdict.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QByteArray>

#include "backends/zip/ZipAesDecoder.h"
#include "fuzzkit/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    if (len < 1)
        return 0;
    const int strength = bytes[0] % 4;
    const char* rest = reinterpret_cast<const char*>(bytes + 1);
    qint64 left = qint64(len) - 1;
    const int saltLength = CZipAesDecoder::SaltLength(strength);
    if (left < saltLength + 2 + CZipAesDecoder::kMacLength)
        return 0;
    const uchar* salt = reinterpret_cast<const uchar*>(rest);
    const uchar* verifier = salt + saltLength;
    const char* data = rest + saltLength + 2;
    const qint64 dataLength = left - saltLength - 2 - CZipAesDecoder::kMacLength;
    const uchar* mac = reinterpret_cast<const uchar*>(data + dataLength);

    // Most inputs fail the verification value; those that pass decrypt.
    CZipAesDecoder whole;
    if (!whole.Init(QByteArrayLiteral("pw"), strength, salt, verifier))
        return 0;
    QByteArray one(data, int(dataLength));
    whole.Decrypt(one.data(), one.size());
    const bool okWhole = whole.Verify(mac);

    CZipAesDecoder steps;
    if (!steps.Init(QByteArrayLiteral("pw"), strength, salt, verifier))
        FuzzKit::Fail("the same password fits once and not twice");
    QByteArray piecewise(data, int(dataLength));
    qint64 at = 0;
    for (qint64 step = 1; at < piecewise.size(); step = step % 37 + 1)
    {
        const qint64 n = qMin(step, qint64(piecewise.size()) - at);
        steps.Decrypt(piecewise.data() + at, n);
        at += n;
    }
    if (steps.Verify(mac) != okWhole || piecewise != one)
        FuzzKit::Fail("decrypting in pieces differs from decrypting at once");
    return 0;
}
