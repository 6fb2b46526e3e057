#pragma once
// The item descriptor shared by an item's catalog header and its body record
// in the data stream. Encoded as id, parent id, name, attributes; the size is
// written by the header and body records after the descriptor.
#include <QSharedPointer>
#include <QString>

#include "zqformat/ZqInt.h"
#include "zqformat/ZqMultiMap.h"
#include "zqformat/ZqText.h"

class CZqItemDescr : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    CZqItemDescr() { m_parentId.SetNull(); }

    // Makes the descriptor what a new one is, to be read again; its
    // attribute entries are kept to be read over (CZqMultiMap::Recycle).
    void Renew();

    // Folder on disk holding an item being written; not serialized.
    QString m_srcFolder;
    // Index in the writer's list of items.
    CZqInt m_id;
    // Id of the containing folder; NULL at the top of the archive.
    CZqInt m_parentId;
    // The item's own name, without any folder part, stored as given.
    CZqText m_name;
    CZqMultiMap m_attrs;
    // Size in bytes (0 for folders); written after the descriptor.
    CZqInt m_size;
    // Path of the containing folder inside the archive, filled by the catalog
    // when it reads; not serialized.
    QString m_inArcParent;

    // Each form: id, parent id, name, attributes; the first non-positive part
    // result, else the sum.
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    // Reads past a descriptor as DeSerialize reads it, with the same checks
    // and result, keeping nothing: the data stream's copy of a descriptor
    // that the catalog gave already.
    static qint64 Pass(IZqBaseR& in);
    qint64 GetSerSize() const override;
};

typedef QSharedPointer<CZqItemDescr> CZqItemDescrPtr;
