#include "zqformat/Serializable.h"

#include "foundation/Throwex.h"

qint64 ISerializable::Serialize(IZqBaseW&) const
{
    Throwex(-1);
}

qint64 ISerializable::DeSerialize(IZqBaseR&)
{
    Throwex(-1);
}

qint64 ISerializable::GetSerSize() const
{
    Throwex(-1);
}
