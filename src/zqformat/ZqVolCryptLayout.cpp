/*
 * Turns volume numbers and keys into the header and tail bytes of an encrypted volume, and such
 * bytes back into readable text. Reading follows a chain of keys: password, salt and iteration
 * count give the archive key, this and the volume number give the volume key, and from that come
 * separate keys for header and tail. ReadEncrHeader has to run before ReadEncrTail for the same
 * volume, as it leaves the volume key in CZqEncrVolKeys. The building functions start from a
 * volume key already made.
 */
#include "zqformat/ZqVolCryptLayout.h"

#include "foundation/ResultCodes.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqVolLayout.h"

namespace {

QByteArray Field(const char* key, const QByteArray& value)
{
    return QByteArray(key) + ':' + value;
}

// End of the header text: the first 0xFC, or len when there is none.
qint64 HeaderEnd(const char* text, qint64 len)
{
    // The cast matters where char is signed: the byte 0xFC would read as -4 there and not match
    // the terminator.
    for (qint64 i = 0; i < len; ++i)
        if (static_cast<unsigned char>(text[i]) == ZqVol::Terminator)
            return i;
    return len;
}

// Strict decoding: without the abort flag Qt skips characters outside the alphabet, and a damaged
// field would decode to other bytes instead of failing. On failure out keeps its old value.
bool DecodeBase64(const QByteArray& text, QByteArray& out)
{
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    out = r.decoded;
    return true;
}

// Seals text under key as one message: ciphertext and tag.
bool Seal(CZqCryptoMan& cm, const QByteArray& text, const QByteArray& key, QByteArray& out)
{
    out.clear();
    try {
        // The crypto manager may throw a long long; it becomes false here, so callers still reach
        // the lines that wipe their keys.
        return cm.Encrypt(out, text.constData(), text.size(), key, true) == CZqCryptoMan::TagSize;
    } catch (long long) {
        return false;
    }
}

// Counterpart of Seal. The text in out counts only when this returns true, that is, when the final
// call reported a whole tag.
bool Open(CZqCryptoMan& cm, const QByteArray& sealed, const QByteArray& key, QByteArray& out)
{
    out.clear();
    try {
        return cm.Decrypt(out, sealed.constData(), sealed.size(), key, true) == CZqCryptoMan::TagSize;
    } catch (long long) {
        return false;
    }
}

} // namespace

// The salt is left as it is, since it stands in clear in each volume's header; only the keys are
// secret.
CZqEncrVolKeys::~CZqEncrVolKeys()
{
    CZqCryptoMan::Wipe(arcKey);
    CZqCryptoMan::Wipe(volKey);
}

QByteArray CZqVolCryptLayout::EncrHeader(CZqCryptoMan& cm, bool first, const QByteArray& salt,
                                         const QByteArray& volKey, int volumeNumber, int iterations, int itemCount,
                                         int size)
{
    QByteArray clear = Field(ZqVol::ZqSig, first ? ZqVol::ZqArcStart : ZqVol::ZqVolStart);
    clear += ' ' + Field(ZqVol::ZqVerName, ZqVol::ZqCurrSchemaVer);
    clear += ' ' + Field(ZqVol::ZqArcIdName, salt.toBase64());
    clear += ' ' + Field(ZqVol::ZqVolNumName, QByteArray::number(volumeNumber));
    clear += ' ' + Field(ZqVol::ZqEcryptionFlag, QByteArray(ZqVol::ZqCurrEncrVer) + '/' + QByteArray::number(iterations));
    QByteArray sealedText = clear;
    if (first)
        sealedText += ' ' + Field(ZqVol::ZqFileCntName, QByteArray::number(itemCount));

    QByteArray headKey, sealed;
    const bool ok = cm.GenerateHeadKey(headKey, volKey) == 0 && Seal(cm, sealedText, headKey, sealed);
    // Wiped before the result is looked at, so the key is cleared on the failing path too.
    CZqCryptoMan::Wipe(headKey);
    if (!ok)
        return QByteArray();
    QByteArray text = clear + ' ' + Field(ZqVol::ZqEcrHeader, sealed.toBase64());
    if (size < 1 || text.size() >= size - 1)
        return QByteArray();
    // With size 512 and 400 bytes of text, 111 spaces fill up to index 510 and the terminator
    // takes index 511. The check above keeps room for at least one space.
    text.append(QByteArray(size - 1 - text.size(), ' '));
    text.append(char(ZqVol::Terminator));
    return text;
}

QByteArray CZqVolCryptLayout::EncrTail(CZqCryptoMan& cm, bool last, const QByteArray& volKey, int size)
{
    const QByteArray marker = Field(ZqVol::ZqSig, last ? ZqVol::ZqArcEnd : ZqVol::ZqVolEnd);
    const QByteArray sealedText = Field(ZqVol::ZqCatPtrName, ZqVol::CatalogPointerStr) + ' ' + marker;
    QByteArray tailKey, sealed;
    const bool ok = cm.GenerateTailKey(tailKey, volKey) == 0 && Seal(cm, sealedText, tailKey, sealed);
    CZqCryptoMan::Wipe(tailKey);
    if (!ok)
        return QByteArray();
    QByteArray body = sealed.toBase64();
    // Four bytes go to 0x01, 0xFC and "x:". For size 256 and a 5-byte marker, 247 remain for
    // Base64 and spaces; the strict bound keeps at least one space, which ReadEncrTail needs to
    // find the end of the Base64.
    if (body.size() + marker.size() >= size - 4)
        return QByteArray();
    body.append(QByteArray(size - 4 - marker.size() - body.size(), ' '));
    QByteArray tail;
    tail.append(char(ZqVol::TailStart));
    tail.append(char(ZqVol::Terminator));
    tail += Field(ZqVol::ZqEcrHeader, body) + marker;
    return tail;
}

int CZqVolCryptLayout::FindArchID(const char* text, qint64 len, QByteArray& salt)
{
    const qint64 colon = CZqVolLayout::FindKey(text, len, ZqVol::ZqArcIdName[0]);
    if (colon < 0)
        return -1;
    const qint64 end = HeaderEnd(text, len);
    qint64 i = colon + 1;
    while (i < end && text[i] != ' ')
        ++i;
    if (i >= end)
        return -1;
    QByteArray decoded;
    if (!DecodeBase64(QByteArray(text + colon + 1, int(i - colon - 1)), decoded) ||
        decoded.size() < CZqCryptoMan::KeySize)
        return -1;
    salt = decoded;
    return 0;
}

int CZqVolCryptLayout::FindIterCnt(const char* text, qint64 len, int& iterations)
{
    const qint64 colon = CZqVolLayout::FindKey(text, len, ZqVol::ZqEcryptionFlag[0]);
    if (colon < 0)
        return -1;
    const qint64 end = HeaderEnd(text, len);
    // The count belongs to this field only: a "/" after the field's closing
    // space lies in another field (Base64 text has them).
    qint64 slash = colon + 1;
    while (slash < end && text[slash] != '/' && text[slash] != ' ')
        ++slash;
    if (slash >= end || text[slash] != '/')
        return -1;
    qint64 i = slash + 1;
    qint64 value = 0;
    // Without a digit the value stays 0, which CheckIterations refuses. Once the value reaches
    // MaxIterations + 1 it stays there however many digits follow, and is refused as well.
    while (i < end && text[i] >= '0' && text[i] <= '9') {
        // Any count past the bound is as absurd as the next one: the
        // digits of a longer one would overflow.
        value = qMin<qint64>(value * 10 + (text[i] - '0'), qint64(CZqCryptoMan::MaxIterations) + 1);
        ++i;
    }
    // A closing space has to come before the 0xFC, so a count cut short by the end of the bytes is
    // not taken for a smaller one.
    qint64 space = i;
    while (space < end && text[space] != ' ')
        ++space;
    if (space >= end)
        return -1;
    const int checked = CZqCryptoMan::CheckIterations(value);
    if (checked != 0)
        return checked;
    iterations = int(value);
    return 0;
}

int CZqVolCryptLayout::ReadEncrHeader(CZqCryptoMan& cm, const QString& password, const QByteArray& bytes, int index,
                                      CZqEncrVolKeys& keys, int& itemCount, QByteArray& header)
{
    const char* text = bytes.constData();
    const qint64 len = bytes.size();
    if (len < ZqVol::MinHeaderRead)
        return -1;
    if (index == 0 && !bytes.startsWith(QByteArray(ZqVol::ZqSig) + ':' + ZqVol::ZqArcStart))
        return Rc::kMissingParts;

    // Deriving the archive key is the slow step, so it is done once; for later volumes the salt
    // and count in their own headers are not read.
    if (keys.salt.isEmpty()) {
        QByteArray salt;
        int iterations = 0;
        if (FindArchID(text, len, salt) != 0)
            return -1;
        const int r = FindIterCnt(text, len, iterations);
        if (r != 0)
            return r;
        QByteArray pw = password.toUtf8();
        QByteArray arcKey;
        const int k = cm.GenerateArchiveKey(arcKey, pw.constData(), salt, iterations);
        CZqCryptoMan::Wipe(pw);
        // The count was held to its bound where it was read.
        if (k != 0)
            return Rc::kFailed;
        // Stored only after the derivation succeeded, but before the password is proven below:
        // another try with a different password needs a keys object whose salt is empty.
        keys.salt = salt;
        keys.iterations = iterations;
        keys.arcKey.swap(arcKey);
    }
    QByteArray headKey;
    if (cm.GenerateVolumeKey(keys.volKey, keys.arcKey, index + 1) != 0 || cm.GenerateHeadKey(headKey, keys.volKey) != 0)
        return -1;

    // The sealed text: after "x:", up to the next space or 0xFC.
    const qint64 colon = CZqVolLayout::FindKey(text, len, ZqVol::ZqEcrHeader[0]);
    // When the key is missing, colon is -1 and the loop does not run; the test after it then
    // returns before the text is used.
    qint64 i = colon + 1;
    while (colon >= 0 && i < len && text[i] != ' ' && static_cast<unsigned char>(text[i]) != ZqVol::Terminator)
        ++i;
    QByteArray sealed;
    if (colon < 0 || i >= len || !DecodeBase64(QByteArray(text + colon + 1, int(i - colon - 1)), sealed) ||
        sealed.isEmpty()) {
        CZqCryptoMan::Wipe(headKey);
        return -1;
    }
    QByteArray opened;
    const bool ok = Open(cm, sealed, headKey, opened);
    CZqCryptoMan::Wipe(headKey);
    if (!ok)
        return index == 0 ? Rc::kWrongPassword : Rc::kFailed;
    // A separate variable keeps the caller's itemCount unchanged for volumes without a sealed
    // count.
    int count = 0;
    if (CZqVolLayout::FindItemsCnt(opened.constData(), opened.size(), count) == 0)
        itemCount = count;

    // The clear layout is checked last, so a wrong password is reported as such first. itemCount
    // may already be set when this returns -1.
    const qint64 end = HeaderEnd(text, len);
    if (end >= len || !CZqVolLayout::CheckHeader(text, end))
        return -1;
    header = bytes.left(int(end + 1));
    return 0;
}

int CZqVolCryptLayout::ReadEncrTail(CZqCryptoMan& cm, const QByteArray& volKey, const QByteArray& bytes,
                                    QByteArray& tail)
{
    const int len = bytes.size();
    if (len < 15)
        return -1;
    // Base64, spaces and the end marker contain no 0xFC, so the last one starts the tail even if
    // volume data before it holds the same byte.
    const int fc = bytes.lastIndexOf(char(ZqVol::Terminator));
    if (fc < 1 || static_cast<unsigned char>(bytes[fc - 1]) != ZqVol::TailStart ||
        !CZqVolLayout::CheckTail(bytes.constData(), len))
        return -1;

    // "x:" after the 0xFC, its Base64 up to the next space.
    int x = -1;
    for (int i = fc + 1; i + 1 < len; ++i)
        if (bytes[i] == ZqVol::ZqEcrHeader[0] && bytes[i + 1] == ':') {
            x = i;
            break;
        }
    if (x < 0)
        return -1;
    const int from = x + 2;
    const int space = bytes.indexOf(' ', from);
    if (space < 0)
        return -1;
    QByteArray sealed;
    if (!DecodeBase64(bytes.mid(from, space - from), sealed) || sealed.isEmpty())
        return -1;

    QByteArray tailKey, opened;
    const bool ok = cm.GenerateTailKey(tailKey, volKey) == 0 && Open(cm, sealed, tailKey, opened);
    CZqCryptoMan::Wipe(tailKey);
    if (!ok)
        return -1;
    // Covers "x:" and its Base64. Opened text longer than this would lengthen the tail and shift
    // the end marker, so it is refused.
    const int fieldLen = space - x;
    if (opened.size() > fieldLen)
        return -1;
    // The length from the 0xFC on stays the same: in a field of 46 bytes, 15 bytes of opened text
    // are followed by 31 spaces. The 0x01 before the 0xFC is dropped.
    tail = bytes.mid(fc, x - fc) + opened + QByteArray(fieldLen - opened.size(), ' ') + bytes.mid(space);
    return 0;
}
