/*
 * Gives the stream forms and the size of a record throwing defaults, which a record overrides to
 * support them.
 */
#include "zqformat/Serializable.h"

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

qint64 ISerializable::Serialize(IZqBaseW&) const
{
    Throwex(Rc::kFailed);
}

qint64 ISerializable::DeSerialize(IZqBaseR&)
{
    Throwex(Rc::kFailed);
}

qint64 ISerializable::GetSerSize() const
{
    Throwex(Rc::kFailed);
}
