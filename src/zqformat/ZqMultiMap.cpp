#include "zqformat/ZqMultiMap.h"

#include <typeinfo>

#include "zqformat/ZqFlags.h"
#include "zqformat/ZqMemStream.h"

namespace {
const int kExecBits = 0x49;

// The value as a T, or null. Values are made by FabBuilder, AddLMTime and
// AddUnixPerm as exactly a T: that is checked first, without the cost of a
// dynamic_cast, which only answers for any other value.
template <class T>
const T* ValueAs(const QSharedPointer<ISerializable>& value)
{
    const ISerializable* const v = value.data();
    if (!v)
        return nullptr;
    if (typeid(*v) == typeid(T))
        return static_cast<const T*>(v);
    return dynamic_cast<const T*>(v);
}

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

QSharedPointer<ISerializable> CZqMMRecord::FabBuilder(qint64 tag)
{
    switch (tag)
    {
    // One allocation for the object and its reference count: a catalog
    // reads one or two of these per item.
    case TagLMTime:
        return QSharedPointer<CZqInt>::create();
    case TagUnixPerm:
    case TagWinAttr:
        return QSharedPointer<CZqFlags>::create();
    default:
        return QSharedPointer<ISerializable>();
    }
}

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
    if (!m_value)
        return -1;
    qint64 r1 = m_tag.Serialize(out);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_value->Serialize(out);
    if (r2 <= 0)
        return r2;
    return r1 + r2;
}

qint64 CZqMMRecord::DeSerialize(IZqBaseR& in)
{
    if (!m_value)
        return -1;
    qint64 r1 = m_tag.DeSerialize(in);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_value->DeSerialize(in);
    if (r2 <= 0)
        return r2;
    return r1 + r2;
}

qint64 CZqMMRecord::GetSerSize() const
{
    return m_tag.GetSerSize() + (m_value ? m_value->GetSerSize() : 0);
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
    // Record and value each in one allocation with its reference count:
    // every item about to be stored carries these.
    m_list.append(CZqMMRecordPtr::create(CZqMMRecord::TagLMTime, QSharedPointer<CZqInt>::create(msecsSinceEpochUtc)));
    return 0;
}

int CZqMultiMap::AddUnixPerm(int mode)
{
    m_list.append(CZqMMRecordPtr::create(CZqMMRecord::TagUnixPerm, QSharedPointer<CZqFlags>::create(mode & kExecBits, mode)));
    return 0;
}

qint64 CZqMultiMap::GetLMTime() const
{
    for (const CZqMMRecordPtr& e : m_list)
    {
        if (e->tag().IsNull() || e->tag().value() != CZqMMRecord::TagLMTime)
            continue;
        const CZqInt* t = ValueAs<CZqInt>(e->value());
        return (t && !t->IsNull()) ? t->value() : 0;
    }
    return 0;
}

int CZqMultiMap::GetUnixExec() const
{
    for (const CZqMMRecordPtr& e : m_list)
    {
        if (e->tag().IsNull() || e->tag().value() != CZqMMRecord::TagUnixPerm)
            continue;
        const CZqFlags* f = ValueAs<CZqFlags>(e->value());
        if (!f || f->mask().IsNull())
            continue;
        const qint64 value = f->value().IsNull() ? 0 : f->value().value();
        if (value & f->mask().value() & kExecBits)
            return kExecBits;
    }
    return 0;
}

int CZqMultiMap::GetUnixMode() const
{
    for (const CZqMMRecordPtr& e : m_list)
    {
        if (e->tag().IsNull() || e->tag().value() != CZqMMRecord::TagUnixPerm)
            continue;
        const CZqFlags* f = ValueAs<CZqFlags>(e->value());
        if (f && !f->value().IsNull())
            return int(f->value().value() & 0xFFFFFFFF);
    }
    return 0;
}

qint64 CZqMultiMap::Serialize(IZqBaseW& out) const
{
    qint64 sum = 0;
    for (const CZqMMRecordPtr& e : m_list)
    {
        qint64 r = e->Serialize(out);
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
    // The spare list may still hold entries that the list took from it: the
    // list's own copies go, the entries stay with the spare list.
    m_spare.swap(m_list);
    m_list.clear();
    m_spareTaken = 0;
}

qint64 CZqMultiMap::DeSerialize(IZqBaseR& in)
{
    return ReadTagged(in, [this, &in](const CZqInt& tag) -> qint64 {
        CZqMMRecordPtr e;
        if (m_spareTaken < m_spare.size()) {
            // Entries are taken in order: one whose tag differs (so may hold
            // another kind of value) is passed over for good.
            const CZqMMRecordPtr& spare = m_spare.at(m_spareTaken++);
            if (!spare->tag().IsNull() && spare->tag().value() == tag.value() && spare->value())
                e = spare;
        }
        if (!e) {
            QSharedPointer<ISerializable> value = CZqMMRecord::FabBuilder(tag.value());
            if (!value)
                return -1;
            e = CZqMMRecordPtr::create();
            e->SetValue(value);
        }
        const qint64 r = e->value()->DeSerialize(in);
        if (r <= 0)
            return -1;
        e->tag() = tag;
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
    for (const CZqMMRecordPtr& e : m_list)
        sum += e->GetSerSize();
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
