#include "zqformat/ZqMultiMap.h"

#include "zqformat/ZqMemStream.h"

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

int CZqMultiMap::AddLMTime(qint64 msecsSinceEpochUtc)
{
    // Room for the permissions that follow the time of nearly every item
    // written, in one allocation.
    if (m_list.isEmpty())
        m_list.reserve(2);
    m_list.append(CZqMMRecord(CZqMMRecord::TagLMTime, msecsSinceEpochUtc));
    return 0;
}

int CZqMultiMap::AddUnixPerm(int mode)
{
    m_list.append(CZqMMRecord(CZqMMRecord::TagUnixPerm, mode & kExecBits, mode));
    return 0;
}

qint64 CZqMultiMap::GetLMTime() const
{
    for (const CZqMMRecord& e : m_list)
    {
        if (e.tag().IsNull() || e.tag().value() != CZqMMRecord::TagLMTime)
            continue;
        return e.time().IsNull() ? 0 : e.time().value();
    }
    return 0;
}

int CZqMultiMap::GetUnixExec() const
{
    for (const CZqMMRecord& e : m_list)
    {
        if (e.tag().IsNull() || e.tag().value() != CZqMMRecord::TagUnixPerm)
            continue;
        if (e.mask().IsNull())
            continue;
        const qint64 value = e.value().IsNull() ? 0 : e.value().value();
        if (value & e.mask().value() & kExecBits)
            return kExecBits;
    }
    return 0;
}

int CZqMultiMap::GetUnixMode() const
{
    for (const CZqMMRecord& e : m_list)
    {
        if (e.tag().IsNull() || e.tag().value() != CZqMMRecord::TagUnixPerm)
            continue;
        if (!e.value().IsNull())
            return int(e.value().value() & 0xFFFFFFFF);
    }
    return 0;
}

qint64 CZqMultiMap::Serialize(IZqBaseW& out) const
{
    qint64 sum = 0;
    for (const CZqMMRecord& e : m_list)
    {
        qint64 r = e.Serialize(out);
        if (r <= 0)
            return -1;
        sum += r;
    }
    qint64 r = CZqInt::Null().Serialize(out);
    if (r <= 0)
        return -1;
    return sum + r;
}

void CZqMultiMap::Recycle()
{
    // Shrinking keeps the vector's room.
    m_list.resize(0);
}

qint64 CZqMultiMap::DeSerialize(IZqBaseR& in)
{
    return ReadTagged(in, [this, &in](const CZqInt& tag) -> qint64 {
        CZqMMRecord e;
        const qint64 r = e.DeSerializeValue(tag, in);
        if (r <= 0)
            return -1;
        m_list.append(e);
        return r;
    });
}

qint64 CZqMultiMap::Pass(IZqBaseR& in)
{
    // Passed where the stream shows the whole list; read otherwise.
    qint64 avail = 0;
    if (const char* shown = in.peek(avail)) {
        qint64 at = 0;
        CZqInt field;
        // The next integer of the list: true when decoded, false when the
        // shown bytes end first; `bad` when it is malformed.
        bool bad = false;
        auto next = [&]() {
            const qint64 r = field.DeSerializeShown(shown + at, avail - at);
            at += r < 0 ? -r : r;
            bad = r < 0;
            return r != 0;
        };
        while (next() && !bad) {
            if (field.IsNull()) {
                in.skip(at);
                return at;
            }
            const int integers = CZqMMRecord::ValueIntegers(field.value());
            if (integers == 0) {
                in.skip(at);
                return -1;
            }
            int i = 0;
            while (i < integers && next() && !bad)
                ++i;
            if (bad || i < integers)
                break;
        }
        if (bad) {
            in.skip(at);
            return -1;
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
    qint64 sum = 1;
    for (const CZqMMRecord& e : m_list)
        sum += e.GetSerSize();
    return sum;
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
