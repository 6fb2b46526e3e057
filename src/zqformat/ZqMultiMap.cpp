#include "zqformat/ZqMultiMap.h"

#include "zqformat/ZqMemStream.h"

#include <cstring>

namespace {
const int kExecBits = 0x49;

// Reads tags up to the terminator; `value` reads each tag's value and gives
// its size, or 0 or less when it cannot. The bytes read, or -1.
template <class ReadValue>
qint64 ReadTagged(IZqBaseR& in, ReadValue value)
{
    qint64 consumed = 0;
    for (;;)
    {
        CZqInt tag;
        qint64 r = tag.DeSerialize(in);
        if (r <= 0)
            return -1;
        consumed += r;
        if (tag.IsNull())
            return consumed;
        r = value(tag);
        if (r <= 0)
            return -1;
        consumed += r;
    }
}
} // namespace

int CZqMMRecord::ValueIntegers(qint64 tag)
{
    switch (tag)
    {
    case TagLMTime:
        return 1;
    case TagUnixPerm:
    case TagWinAttr:
        return 2;
    default:
        return 0;
    }
}

qint64 CZqMMRecord::Serialize(IZqBaseW& out) const
{
    const int integers = m_tag.IsNull() ? 0 : ValueIntegers(m_tag.value());
    if (integers == 0)
        return -1;
    qint64 sum = m_tag.Serialize(out);
    if (sum <= 0)
        return sum;
    const CZqInt* const parts[] = {&m_first, &m_second};
    for (int i = 0; i < integers; ++i)
    {
        const qint64 r = parts[i]->Serialize(out);
        if (r <= 0)
            return r;
        sum += r;
    }
    return sum;
}

qint64 CZqMMRecord::DeSerialize(IZqBaseR& in)
{
    CZqInt tag;
    const qint64 r1 = tag.DeSerialize(in);
    if (r1 <= 0)
        return r1;
    const qint64 r2 = DeSerializeValue(tag, in);
    if (r2 <= 0)
        return r2;
    return r1 + r2;
}

qint64 CZqMMRecord::DeSerializeValue(const CZqInt& tag, IZqBaseR& in)
{
    const int integers = tag.IsNull() ? 0 : ValueIntegers(tag.value());
    if (integers == 0)
        return -1;
    CZqInt* const parts[] = {&m_first, &m_second};
    const qint64 r = CZqInt::DeSerializeEach(in, parts, integers);
    if (r <= 0)
        return r;
    m_tag = tag;
    return r;
}

qint64 CZqMMRecord::GetSerSize() const
{
    const int integers = m_tag.IsNull() ? 0 : ValueIntegers(m_tag.value());
    return m_tag.GetSerSize() + (integers > 0 ? m_first.GetSerSize() : 0) + (integers > 1 ? m_second.GetSerSize() : 0);
}

qint64 CZqMMRecord::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqMMRecord::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}

namespace {
// Writes v into p (room for its size) in exactly the bytes it was decoded
// from, padded with zero magnitude bits where that is longer than its
// minimal form. A value that has no encoding (-2^63) gets a 10-byte form
// that no reader accepts, so that writing the map fails as writing that
// integer does.
void EncodeAsRead(const CZqInt& v, char* p)
{
    const int minimal = v.IsNull() ? 1 : CZqInt::GetSerSize(v.value());
    const qint64 length = v.GetSerSize();
    if (v.SerializeAlign(p, length, int(length - minimal)) == length)
        return;
    memset(p, 0x80, size_t(length));
    p[0] = char(0x81);
    p[length - 1] = 0x02;
}

// True when every integer of the encoded list is in its minimal form (one
// byte, or a last byte with magnitude bits) and shorter than the longest,
// which may be out of range.
bool AllMinimal(const QByteArray& bytes)
{
    int length = 0;
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        ++length;
        if (b & 0x80)
            continue;
        if (length >= CZqInt::MaxSerSize || (length > 1 && (b & 0x7F) == 0))
            return false;
        length = 0;
    }
    return true;
}

// The length of the integer shown at p (n bytes) as
// CZqInt::DeSerializeShown gives it, without decoding its value where it
// ends within nine bytes: those hold at most 62 magnitude bits, so only a
// longer one can be out of range.
qint64 ShownLength(const char* p, qint64 n, CZqInt& scratch)
{
    const qint64 plain = qMin<qint64>(n, CZqInt::MaxSerSize - 1);
    for (qint64 i = 0; i < plain; ++i) {
        if (!(static_cast<unsigned char>(p[i]) & 0x80))
            return i + 1;
    }
    return scratch.DeSerializeShown(p, n);
}

// Scans an attribute list in the n bytes shown at p: the length up to and
// with its terminator (the entries' part in `entries`); 0 when the bytes
// end before the list does; minus the bytes up to and with the integer that
// is malformed or the tag outside the table.
qint64 ScanShown(const char* p, qint64 n, qint64& entries)
{
    qint64 at = 0;
    CZqInt field;
    for (;;) {
        qint64 r = field.DeSerializeShown(p + at, n - at);
        if (r <= 0)
            return r < 0 ? r - at : 0;
        at += r;
        if (field.IsNull()) {
            entries = at - r;
            return at;
        }
        const int integers = CZqMMRecord::ValueIntegers(field.value());
        if (integers == 0)
            return -at;
        for (int i = 0; i < integers; ++i) {
            r = ShownLength(p + at, n - at, field);
            if (r <= 0)
                return r < 0 ? r - at : 0;
            at += r;
        }
    }
}
} // namespace

qint64 CZqMMRecord::DecodeShown(const char* p, qint64 n)
{
    CZqInt tag;
    const qint64 r = tag.DeSerializeShown(p, n);
    if (r <= 0)
        return -1;
    const int integers = tag.IsNull() ? 0 : ValueIntegers(tag.value());
    if (integers == 0)
        return -1;
    qint64 at = r;
    CZqInt* const parts[] = {&m_first, &m_second};
    for (int i = 0; i < integers; ++i) {
        const qint64 v = parts[i]->DeSerializeShown(p + at, n - at);
        if (v <= 0)
            return -1;
        at += v;
    }
    m_tag = tag;
    return at;
}

template <class Visit>
void CZqMultiMap::ForEach(Visit visit) const
{
    const char* const p = m_bytes.constData();
    const qint64 n = m_bytes.size();
    for (qint64 at = 0; at < n;) {
        CZqMMRecord e;
        const qint64 r = e.DecodeShown(p + at, n - at);
        if (r <= 0 || !visit(e))
            return;
        at += r;
    }
}

void CZqMultiMap::AppendBytes(const char* p, int n)
{
    // A map written in memory gets room for exactly its entries; one read
    // over and over keeps the room it has (Recycle).
    if (m_bytes.capacity() - m_bytes.size() >= n) {
        m_bytes.append(p, n);
        return;
    }
    QByteArray joined(m_bytes.size() + n, Qt::Uninitialized);
    memcpy(joined.data(), m_bytes.constData(), size_t(m_bytes.size()));
    memcpy(joined.data() + m_bytes.size(), p, size_t(n));
    m_bytes = joined;
}

void CZqMultiMap::Append(const CZqMMRecord& entry)
{
    const int integers = CZqMMRecord::ValueIntegers(entry.tag().value());
    const CZqInt* const parts[] = {&entry.tag(), &entry.mask(), &entry.value()};
    qint64 length = 0;
    for (int i = 0; i <= integers; ++i)
        length += parts[i]->GetSerSize();
    char room[3 * CZqInt::MaxSerSize];
    QByteArray large;
    char* p = room;
    if (length > qint64(sizeof room)) {
        large.resize(int(length));
        p = large.data();
    }
    qint64 at = 0;
    for (int i = 0; i <= integers; ++i) {
        EncodeAsRead(*parts[i], p + at);
        at += parts[i]->GetSerSize();
    }
    AppendBytes(p, int(length));
}

QVector<CZqMMRecord> CZqMultiMap::entries() const
{
    QVector<CZqMMRecord> list;
    ForEach([&list](const CZqMMRecord& e) {
        list.append(e);
        return true;
    });
    return list;
}

int CZqMultiMap::AddLMTime(qint64 msecsSinceEpochUtc)
{
    Append(CZqMMRecord(CZqMMRecord::TagLMTime, msecsSinceEpochUtc));
    return 0;
}

int CZqMultiMap::AddUnixPerm(int mode)
{
    Append(CZqMMRecord(CZqMMRecord::TagUnixPerm, mode & kExecBits, mode));
    return 0;
}

qint64 CZqMultiMap::GetLMTime() const
{
    qint64 time = 0;
    ForEach([&time](const CZqMMRecord& e) {
        if (e.tag().value() != CZqMMRecord::TagLMTime)
            return true;
        time = e.time().IsNull() ? 0 : e.time().value();
        return false;
    });
    return time;
}

int CZqMultiMap::GetUnixExec() const
{
    int exec = 0;
    ForEach([&exec](const CZqMMRecord& e) {
        if (e.tag().value() != CZqMMRecord::TagUnixPerm || e.mask().IsNull())
            return true;
        const qint64 value = e.value().IsNull() ? 0 : e.value().value();
        if (value & e.mask().value() & kExecBits)
            exec = kExecBits;
        return exec == 0;
    });
    return exec;
}

int CZqMultiMap::GetUnixMode() const
{
    int mode = 0;
    ForEach([&mode](const CZqMMRecord& e) {
        if (e.tag().value() != CZqMMRecord::TagUnixPerm || e.value().IsNull())
            return true;
        mode = int(e.value().value() & 0xFFFFFFFF);
        return false;
    });
    return mode;
}

void CZqMultiMap::GetTimeAndMode(qint64& time, int& mode) const
{
    bool timeFound = false;
    bool modeFound = false;
    time = 0;
    mode = 0;
    ForEach([&](const CZqMMRecord& e) {
        if (!timeFound && e.tag().value() == CZqMMRecord::TagLMTime) {
            time = e.time().IsNull() ? 0 : e.time().value();
            timeFound = true;
        } else if (!modeFound && e.tag().value() == CZqMMRecord::TagUnixPerm && !e.value().IsNull()) {
            mode = int(e.value().value() & 0xFFFFFFFF);
            modeFound = true;
        }
        return !(timeFound && modeFound);
    });
}

qint64 CZqMultiMap::Serialize(IZqBaseW& out) const
{
    qint64 sum = 0;
    if (AllMinimal(m_bytes)) {
        // What the entries' own forms write, in one piece.
        if (!m_bytes.isEmpty()) {
            sum = out.write(m_bytes.constData(), m_bytes.size());
            if (sum <= 0)
                return -1;
        }
    } else {
        // Each entry in its minimal form, as the entries themselves write.
        const char* const p = m_bytes.constData();
        const qint64 n = m_bytes.size();
        for (qint64 at = 0; at < n;) {
            CZqMMRecord e;
            const qint64 length = e.DecodeShown(p + at, n - at);
            if (length <= 0)
                return -1;
            at += length;
            const qint64 r = e.Serialize(out);
            if (r <= 0)
                return -1;
            sum += r;
        }
    }
    const qint64 r = CZqInt::Null().Serialize(out);
    if (r <= 0)
        return -1;
    return sum + r;
}

void CZqMultiMap::Recycle()
{
    // Reserved room stays through a resize to 0.
    if (m_bytes.capacity() > 0)
        m_bytes.reserve(m_bytes.capacity());
    m_bytes.resize(0);
}

qint64 CZqMultiMap::DeSerialize(IZqBaseR& in)
{
    // A whole list that the stream shows is taken as it stands.
    qint64 avail = 0;
    if (const char* shown = in.peek(avail)) {
        qint64 entries = 0;
        const qint64 length = avail > 0 ? ScanShown(shown, avail, entries) : 0;
        if (length > 0) {
            if (entries > 0)
                AppendBytes(shown, int(entries));
            in.skip(length);
            return length;
        }
    }
    return ReadTagged(in, [this, &in](const CZqInt& tag) -> qint64 {
        CZqMMRecord e;
        const qint64 r = e.DeSerializeValue(tag, in);
        if (r <= 0)
            return -1;
        Append(e);
        return r;
    });
}

qint64 CZqMultiMap::Pass(IZqBaseR& in)
{
    // Passed where the stream shows the whole list; read otherwise.
    qint64 avail = 0;
    if (const char* shown = in.peek(avail)) {
        qint64 entries = 0;
        const qint64 length = avail > 0 ? ScanShown(shown, avail, entries) : 0;
        if (length != 0) {
            in.skip(length < 0 ? -length : length);
            return length < 0 ? -1 : length;
        }
        // The list goes on past the shown bytes: read from its start.
    }
    return ReadTagged(in, [&in](const CZqInt& tag) -> qint64 {
        const int integers = CZqMMRecord::ValueIntegers(tag.value());
        if (integers == 0)
            return -1;
        qint64 consumed = 0;
        for (int i = 0; i < integers; ++i)
        {
            CZqInt field;
            const qint64 r = field.DeSerialize(in);
            if (r <= 0)
                return -1;
            consumed += r;
        }
        return consumed;
    });
}

qint64 CZqMultiMap::GetSerSize() const
{
    return m_bytes.size() + 1;
}

qint64 CZqMultiMap::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqMultiMap::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
