/*
 * Builds the header and tail texts of a volume from short key:value fields and reads single fields
 * back out of such texts. Both builders pad with spaces to an exact byte size and return an empty
 * array when the text does not fit, so a caller must test for that before writing. The parsers
 * keep no state. Their numbers go through ReadDigits, which caps a long run, or ToNumber, which
 * turns unreadable text into 0.
 */
#include "zqformat/ZqVolLayout.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the run of decimal digits at text[i..len). The value is capped at
// `cap` + 1 so that an absurdly long run cannot overflow; `end` is the index
// after the run.
qint64 ReadDigits(const char* text, qint64 len, qint64 i, qint64 cap, qint64& end)
{
    qint64 v = 0;
    while (i < len && IsDigit(text[i])) {
        // Past the cap v stops growing but i moves on, so end still lands after the whole run.
        // With cap 1000, "12345" stops at 1234 and returns 1001, which callers see as too large.
        if (v <= cap)
            v = v * 10 + (text[i] - '0');
        ++i;
    }
    end = i;
    return v > cap ? cap + 1 : v;
}

// A decimal 64-bit number; text that is not one reads as 0.
qint64 ToNumber(const QByteArray& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QByteArray Field(const char* key, const QByteArray& value)
{
    return QByteArray(key) + ':' + value;
}

} // namespace

QByteArray CZqVolLayout::PlainHeader(bool first, const QByteArray& archiveId, int volumeNumber, int itemCount,
                                     int size)
{
    QByteArray text = Field(ZqVol::ZqSig, first ? ZqVol::ZqArcStart : ZqVol::ZqVolStart);
    text += ' ' + Field(ZqVol::ZqVerName, ZqVol::ZqCurrSchemaVer);
    text += ' ' + Field(ZqVol::ZqArcIdName, archiveId.toBase64());
    text += ' ' + Field(ZqVol::ZqVolNumName, QByteArray::number(volumeNumber));
    if (first)
        text += ' ' + Field(ZqVol::ZqFileCntName, QByteArray::number(itemCount));
    // One byte is kept for the terminator and at least one for a space: with size 256 a text of
    // 254 bytes fits and one of 255 is refused.
    if (size < 1 || text.size() >= size - 1)
        return QByteArray();
    text.append(QByteArray(size - 1 - text.size(), ' '));
    text.append(char(ZqVol::Terminator));
    return text;
}

QByteArray CZqVolLayout::PlainTail(bool last, int size)
{
    const QByteArray marker = Field(ZqVol::ZqSig, last ? ZqVol::ZqArcEnd : ZqVol::ZqVolEnd);
    QByteArray body = Field(ZqVol::ZqCatPtrName, ZqVol::CatalogPointerStr) + ' ';
    // The 2 stands for the two lead bytes. With size 64 the body has 10 bytes and the marker 5, so
    // 47 spaces go between them and the marker ends on the last byte.
    if (body.size() + marker.size() >= size - 2)
        return QByteArray();
    body.append(QByteArray(size - 2 - marker.size() - body.size(), ' '));
    QByteArray tail;
    tail.append(char(ZqVol::TailStart));
    tail.append(char(ZqVol::Terminator));
    tail += body + marker;
    return tail;
}

bool CZqVolLayout::CheckHeader(const char* text, qint64 len)
{
    return text && len >= 2 && text[0] == 'z' && text[1] == 'q';
}

bool CZqVolLayout::CheckTail(const char* text, qint64 len)
{
    return text && len >= 5 && text[len - 5] == 'z' && text[len - 4] == 'q';
}

qint64 CZqVolLayout::FindKey(const char* text, qint64 len, char key)
{
    if (!text)
        return -1;
    for (qint64 i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Tested before the colon, so nothing behind the header text can pass for a field. The
        // Base64 id cannot either, as its alphabet has no colon.
        if (c == ZqVol::Terminator)
            return -1;
        if (c == ':' && i > 0 && text[i - 1] == key)
            return i;
    }
    return -1;
}

int CZqVolLayout::FindItemsCnt(const char* text, qint64 len, int& count)
{
    const qint64 colon = FindKey(text, len, ZqVol::ZqFileCntName[0]);
    if (colon < 0)
        return -1;
    qint64 end = 0;
    const qint64 v = ReadDigits(text, len, colon + 1, 0x7FFFFFFF, end);
    // Missing digits read as 0 and are refused like a real zero; count is left as it was.
    if (v <= 0 || v > 0x7FFFFFFF)
        return -1;
    count = int(v);
    return 0;
}

bool CZqVolLayout::ParseCatPointer(const QByteArray& tail, CZqBasicPointer& out)
{
    const QByteArray key = QByteArray(ZqVol::ZqCatPtrName) + ':';
    const int start = tail.indexOf(key);
    if (start < 0)
        return false;
    const int first = start + key.size();
    const int slash1 = tail.indexOf('/', first);
    if (slash1 < 0)
        return false;
    const int slash2 = tail.indexOf('/', slash1 + 1);
    if (slash2 < 0)
        return false;
    const int after = slash2 + 1;
    if (after >= tail.size())
        return false;
    qint64 offset = 0;
    if (IsDigit(tail[after])) {
        int i = after;
        while (i < tail.size() && IsDigit(tail[i]))
            ++i;
        if (i >= tail.size())
            return false; // the digits must end before the text does
        offset = ToNumber(tail.mid(after, i - after));
    }
    // out is written only after every check has passed, so a failed parse leaves the caller's
    // pointer unchanged. "c:1/256/0 " gives volume 1, position 256, offset 0.
    out.volume = ToNumber(tail.mid(first, slash1 - first));
    out.position = ToNumber(tail.mid(slash1 + 1, slash2 - slash1 - 1));
    out.offset = offset;
    return true;
}

bool CZqVolLayout::CheckVer(const QByteArray& header)
{
    const QByteArray key = QByteArray(ZqVol::ZqVerName) + ':';
    const int at = header.indexOf(key);
    if (at < 0)
        return false;
    const char* text = header.constData();
    const qint64 len = header.size();
    qint64 end = 0;
    const qint64 major = ReadDigits(text, len, at + key.size(), 1000, end);
    if (major != 0)
        return false;
    if (end < len && text[end] == '.') {
        // The minor is compared as a whole number, so "0.10" reads as 10, while in "0.4.1" the run
        // stops at the second dot with 4.
        const qint64 minor = ReadDigits(text, len, end + 1, 1000, end);
        return minor <= 4;
    }
    return true;
}
