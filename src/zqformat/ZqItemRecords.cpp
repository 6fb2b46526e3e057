/*
 * Ties an item's descriptor to the tree node that shows it, and reads and writes the catalog
 * headers built on that descriptor. A header is the pointer, then the descriptor, then for files
 * the size. After a header is read, SetIDesc turns the descriptor into the node's path,
 * attributes, size, time and mode. A body takes over its header's descriptor through Init, so both
 * work on the same object.
 */
#include "zqformat/ZqItemRecords.h"

#include <QDateTime>
#include <QUuid>

#include "foundation/LocalTimeCache.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "zqformat/ZqMemStream.h"

IDescrable::IDescrable(const QString& srcFolder)
    : m_descr(CZqItemDescrPtr::create())
    , m_node(CTreeItemPtr::create())
{
    if (!srcFolder.isEmpty())
        m_descr->m_srcFolder = srcFolder;
}

IDescrable::IDescrable(const CZqItemDescrPtr& descr, const CTreeItemPtr& node)
    : m_descr(descr)
    , m_node(node)
{
}

// The node is replaced, so whoever holds the old one keeps its data. The descriptor is cleared in
// place, so the change reaches everyone who shares it, including a body set up from this header.
void IDescrable::Renew()
{
    m_node = CTreeItemPtr::create();
    m_ptr = CZqVirtPointer();
    if (m_descr)
        m_descr->Renew();
    else
        m_descr = CZqItemDescrPtr::create();
}

// Needs the descriptor read, its m_inArcParent filled and the node hung below its parent, since a
// folder's path builds on the parent node's path.
int IDescrable::SetIDesc()
{
    CItemDescr& item = *m_node->m_Item;
    const QString name = m_descr->m_name.text();

    if (IsDir()) {
        // A folder keeps its path as a link below its folder's: each folder
        // of a deep chain keeping its whole path as text would cost the
        // square of the depth, and a catalog names each folder in a few
        // bytes.
        const CTreeItemPtr up = m_node->GetParent();
        const QString& dir = m_descr->m_inArcParent;
        // With a parent node, the folder links below that node's path. Without one, a non-empty
        // parent path becomes a single link holding the whole text, and an empty one gives no
        // link, which puts the folder at the top.
        item.m_Path.SetLinked(up            ? up->m_Item->m_Path.LinkBelow()
                              : dir.isEmpty() ? CPathLink::Ptr()
                                              : CPathLink::Ptr(new CPathLink(CPathLink::Ptr(), dir)),
                              name);
    } else {
        item.m_Path.SetDerived(m_descr->m_inArcParent, name);
    }

    item.m_Attr = IsDir() ? (ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY) : ITEM_ATTR_ARCHIVED;
    // A NULL size is shown as 0.
    item.m_Size = m_descr->m_size.IsNull() ? 0 : m_descr->m_size.value();

    qint64 mtime = 0;
    int mode = 0;
    m_descr->m_attrs.GetTimeAndMode(mtime, mode);
    // A time of 0 counts as not stored and leaves m_Modified as it was; the mode below is treated
    // alike.
    if (mtime != 0)
        item.m_Modified = LocalTimeFromMSecs(mtime);

    // The whole stored mode: extraction gives the item its permissions.
    if (mode != 0)
        item.m_Mode = mode;

    // Has to come after the path and m_Attr are set: it reads the extension from the one and adds
    // a bit to the other. A folder named Tool.APP matches too, while a file of that name does not.
    if (IsDir() && item.m_Path.Ext().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
        item.m_Attr |= ITEM_ATTR_BUNDLE;
    return 0;
}

// File header

qint64 CZqFileHdr::Serialize(IZqBaseW& out) const
{
    qint64 r1 = m_ptr.Serialize(out);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_descr->Serialize(out);
    if (r2 <= 0)
        return r2;
    // The size is not part of the descriptor's own encoding, so it is written here, and GetSerSize
    // has to add it separately.
    qint64 r3 = m_descr->m_size.Serialize(out);
    if (r3 <= 0)
        return r3;
    return r1 + r2 + r3;
}

qint64 CZqFileHdr::DeSerialize(IZqBaseR& in)
{
    qint64 r1 = m_ptr.DeSerialize(in);
    // On failure the stream stays where the failed part left it, and the parts read before keep
    // their new values.
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_descr->DeSerialize(in);
    if (r2 <= 0)
        return r2;
    qint64 r3 = m_descr->m_size.DeSerialize(in);
    if (r3 <= 0)
        return r3;
    return r1 + r2 + r3;
}

qint64 CZqFileHdr::GetSerSize() const
{
    return m_ptr.GetSerSize() + m_descr->GetSerSize() + m_descr->m_size.GetSerSize();
}

qint64 CZqFileHdr::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqFileHdr::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}

// Folder header

qint64 CZqDirHdr::Serialize(IZqBaseW& out) const
{
    qint64 r1 = m_ptr.Serialize(out);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_descr->Serialize(out);
    if (r2 <= 0)
        return r2;
    return r1 + r2;
}

qint64 CZqDirHdr::DeSerialize(IZqBaseR& in)
{
    qint64 r1 = m_ptr.DeSerialize(in);
    if (r1 <= 0)
        return r1;
    qint64 r2 = m_descr->DeSerialize(in);
    // Runs before r2 is checked, so the folder has a name even when its descriptor failed to read.
    // The fresh UUID keeps several nameless folders apart. The replacement is longer than the
    // empty name read, but the returned count still covers only the bytes consumed.
    if (m_descr->m_name.text().isEmpty())
        m_descr->m_name.SetText(QStringLiteral("InvalidName-%2").arg(QUuid::createUuid().toString()));
    if (r2 <= 0)
        return r2;
    return r1 + r2;
}

qint64 CZqDirHdr::GetSerSize() const
{
    return m_ptr.GetSerSize() + m_descr->GetSerSize();
}

qint64 CZqDirHdr::Serialize(char* buf, qint64 size) const
{
    CZqMemW w(buf, size);
    return Serialize(w);
}

qint64 CZqDirHdr::DeSerialize(const char* buf, qint64 size)
{
    CZqMemR r(buf, size);
    return DeSerialize(r);
}

// Bodies

int CZqFileBody::Init(const CZqFileHdr& hdr)
{
    // Shares the descriptor instead of copying it, so later changes to the header's descriptor
    // show in the body.
    m_descr = hdr.m_descr;
    return 0;
}

qint64 CZqFileBody::Serialize(char*, qint64) const
{
    // A body has no memory form; calling one throws instead of returning a negative count.
    Throwex(Rc::kFailed);
}

qint64 CZqFileBody::DeSerialize(const char*, qint64)
{
    Throwex(Rc::kFailed);
}

int CZqDirBody::Init(const CZqDirHdr& hdr)
{
    m_descr = hdr.m_descr;
    return 0;
}

qint64 CZqDirBody::Serialize(char*, qint64) const
{
    Throwex(Rc::kFailed);
}

qint64 CZqDirBody::DeSerialize(const char*, qint64)
{
    Throwex(Rc::kFailed);
}
