#pragma once
// A tagged record: the tag, then the carried object. Records are written
// through it and read field by field by the catalog (it has no reading
// operation). Used as CZqVirtRecord<CZqVirtPointer> (the pointer record, tag
// 0) and, through CZqVRDesc, as CZqVirtRecord<IDescrable>.
#include <QSharedPointer>

#include "zqformat/ZqInt.h"
#include "zqformat/ZqItemRecords.h"
#include "zqformat/ZqMemStream.h"
#include "zqformat/ZqVirtPointer.h"

template <class T>
class CZqVirtRecord
{
public:
    CZqVirtRecord() = default;
    CZqVirtRecord(qint64 tag, const QSharedPointer<T>& object) : m_tag(tag), m_object(object) {}
    virtual ~CZqVirtRecord() = default;

    // The tag, then the object's memory form; the first non-positive part
    // result, else the sum.
    virtual qint64 Serialize(char* buf, qint64 size) const
    {
        CZqMemW w(buf, size);
        return Serialize(w);
    }
    // The tag, then the object's stream form: 0 when the tag cannot be
    // written, the object's result when that is not positive, else the sum.
    virtual qint64 Serialize(IZqBaseW& out) const
    {
        if (!m_object)
            return -1;
        qint64 r1 = m_tag.Serialize(out);
        if (r1 <= 0)
            return 0;
        qint64 r2 = m_object->Serialize(out);
        if (r2 <= 0)
            return r2;
        return r1 + r2;
    }
    virtual qint64 GetSerSize() const { return m_tag.GetSerSize() + (m_object ? m_object->GetSerSize() : 0); }

    CZqInt m_tag;
    QSharedPointer<T> m_object;
};

// A tagged item record with the link to the header of its containing folder
// (set by the catalog when it reads; null for top-level items and for every
// record being written).
class CZqVRDesc : public CZqVirtRecord<IDescrable>
{
public:
    CZqVRDesc() = default;
    CZqVRDesc(qint64 tag, const IDescrablePtr& object) : CZqVirtRecord<IDescrable>(tag, object) {}

    QSharedPointer<CZqVRDesc> m_parent;
};

typedef QSharedPointer<CZqVRDesc> CZqVRDescPtr;
