/*
 * Writes and reads the descriptor's four serialized parts in one fixed order and adds up their
 * lengths. The memory forms run the stream forms over a memory stream. Reading, writing, skipping
 * and sizing each spell out the order, so a change to it has to be made in all four.
 */
#include "zqformat/ZqItemDescr.h"

#include "zqformat/ZqMemStream.h"

void CZqItemDescr::Renew()
{
    m_srcFolder.clear();
    // Assigning a new integer also drops the decoded length, which SetValue would keep and
    // GetSerSize would then report.
    m_id = CZqInt();
    m_parentId = CZqInt();
    // A plain new integer is 0, which is a valid id, so the top of the archive has to be marked
    // NULL.
    m_parentId.SetNull();
    m_name.SetText(QString());
    m_attrs.Recycle();
    m_size = CZqInt();
    m_inArcParent.clear();
}

namespace {
// Adds a part's result to the sum: false (the sum now that result) when it
// is not positive.
bool AddPart(qint64 r, qint64& sum)
{
    if (r <= 0) {
        sum = r;
        return false;
    }
    sum += r;
    return true;
}
} // namespace

qint64 CZqItemDescr::Serialize(IZqBaseW& out) const
{
    qint64 sum = 0;
    // The && chain stops at the first failed part, and sum then holds that part's result instead
    // of the bytes already written.
    if (AddPart(m_id.Serialize(out), sum) && AddPart(m_parentId.Serialize(out), sum) &&
        AddPart(m_name.Serialize(out), sum))
        AddPart(m_attrs.Serialize(out), sum);
    return sum;
}

qint64 CZqItemDescr::DeSerialize(IZqBaseR& in)
{
    CZqInt* const ids[] = {&m_id, &m_parentId};
    qint64 sum = CZqInt::DeSerializeEach(in, ids, 2);
    if (sum <= 0)
        return sum;
    if (AddPart(m_name.DeSerialize(in), sum))
        AddPart(m_attrs.DeSerialize(in), sum);
    return sum;
}

qint64 CZqItemDescr::Pass(IZqBaseR& in)
{
    // The ids are still decoded, into locals, because their lengths are known only from their
    // bytes.
    CZqInt id, parentId;
    CZqInt* const ids[] = {&id, &parentId};
    const qint64 r1 = CZqInt::DeSerializeEach(in, ids, 2);
    if (r1 <= 0)
        return r1;
    const qint64 r3 = CZqText::Pass(in);
    if (r3 <= 0)
        return r3;
    const qint64 r4 = CZqMultiMap::Pass(in);
    if (r4 <= 0)
        return r4;
    return r1 + r3 + r4;
}

qint64 CZqItemDescr::GetSerSize() const
{
    return m_id.GetSerSize() + m_parentId.GetSerSize() + m_name.GetSerSize() + m_attrs.GetSerSize();
}

qint64 CZqItemDescr::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqItemDescr::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}
