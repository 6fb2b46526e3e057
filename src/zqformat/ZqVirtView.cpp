#include "zqformat/ZqVirtView.h"

#include <QHash>
#include <limits>

#include "foundation/LocalTimeCache.h"
#include "foundation/ResultCodes.h"
#include "zqformat/ZqBlockRdr.h"

namespace
{
// The most ids reserved ahead from the record limit, which comes from the
// archive and is not trusted beyond this.
const int kReserveIds = 1 << 20;
} // namespace

CZqVirtView::CZqVirtView()
{
    ResetEndRecord();
}

void CZqVirtView::ResetEndRecord()
{
    m_end.m_tag = CZqInt(ZQ_TAG_POINTER);
    m_end.m_object.reset(new CZqVirtPointer(CZqBasicPointer(0, 0, 0)));
}

void CZqVirtView::clear()
{
    m_baseFolder.clear();
    m_headers.clear();
    ResetEndRecord();
    m_totalSize = 0;
    m_dataStreamSize = 0;
    m_recordLimit = -1;
    m_releaseDescriptors = false;
    m_sink = HeaderSink();
    m_keepFileNodes = true;
    m_sunkNodes.clear();
    m_sunkNodes.squeeze();
    m_followed.clear();
}

IDescrablePtr CZqVirtView::FabBuilder(qint64 tag)
{
    switch (tag)
    {
    // One allocation for the record and its reference count: a catalog
    // holds one header per item.
    case ZQ_TAG_FILE_HDR:
        return QSharedPointer<CZqFileHdr>::create(QString());
    case ZQ_TAG_FILE_BODY:
        return QSharedPointer<CZqFileBody>::create(QString());
    case ZQ_TAG_DIR_HDR:
        return QSharedPointer<CZqDirHdr>::create(QString());
    case ZQ_TAG_DIR_BODY:
        return QSharedPointer<CZqDirBody>::create(QString());
    default:
        return IDescrablePtr();
    }
}

int CZqVirtView::AddItem(const CTreeItemPtr& node)
{
    const CItemDescr& item = *node->m_Item;
    // Each record in one allocation with its reference count.
    CZqItemDescrPtr d = CZqItemDescrPtr::create();
    d->m_id.SetValue(item.m_Index);
    const CTreeItemPtr parent = node->GetParent();
    // A parent that belongs to no item list (a writer's bare root) leaves the
    // item at the top.
    if (parent && parent->m_Item->m_Index >= 0)
        d->m_parentId.SetValue(parent->m_Item->m_Index);
    d->m_srcFolder = item.m_Path.Dir();
    d->m_name.SetText(item.m_Path.m_Name);
    d->m_size.SetValue(item.m_Size);

    // An unknown time is written as 0, which readers take as "no time".
    d->m_attrs.AddLMTime(item.m_Modified.isValid() ? LocalTimeToMSecs(item.m_Modified) : 0);
    if (item.m_Mode != 0)
        d->m_attrs.AddUnixPerm(item.m_Mode);

    m_totalSize += item.m_Size;
    if (!(item.m_Attr & ITEM_ATTR_DIRECTORY)) {
        const qint64 size = qMax<qint64>(0, item.m_Size);
        m_dataStreamSize += 1 + d->GetSerSize() + CZqInt::GetSerSize(size) + size + 1;
    }

    // The header shares the descriptor and the item's node: a catalog of
    // many items makes nothing else for each.
    IDescrablePtr hdr;
    qint64 hdrTag;
    if (item.m_Attr & ITEM_ATTR_DIRECTORY)
    {
        hdr = QSharedPointer<CZqDirHdr>::create(d, node);
        hdrTag = ZQ_TAG_DIR_HDR;
    }
    else
    {
        hdr = QSharedPointer<CZqFileHdr>::create(d, node);
        hdrTag = ZQ_TAG_FILE_HDR;
    }
    m_headers.append(CZqVRDescPtr::create(hdrTag, hdr));
    return 0;
}

QList<CZqVRDescPtr> CZqVirtView::GetBodies() const
{
    QList<CZqVRDescPtr> bodies;
    bodies.reserve(m_headers.size());
    for (const CZqVRDescPtr& rec : m_headers)
    {
        const qint64 tag = rec->m_tag.value() == ZQ_TAG_DIR_HDR ? ZQ_TAG_DIR_BODY : ZQ_TAG_FILE_BODY;
        IDescrablePtr body = FabBuilder(tag);
        body->m_descr = rec->m_object->m_descr;
        bodies.append(CZqVRDescPtr::create(tag, body));
    }
    return bodies;
}

int CZqVirtView::ProcessHeaderPointer(IZqBaseR& in, const Seeker& seek)
{
    CZqVirtPointer ptr;
    if (ptr.DeSerialize(in) <= 0)
        return -1;
    if (ptr.m_volume.IsNull() || ptr.m_volume.value() == 0)
        return 0;
    const CZqBasicPointer target = ptr.ToBasic();
    // The stream is deterministic: coming back to a continuation already
    // followed would repeat the same records forever.
    if (!m_followed.insert(std::make_tuple(target.volume, target.position, target.offset)).second)
        return -1;
    if (!seek)
        return -1;
    const int r = seek(target);
    if (r == 0)
        return 1;
    return r < 0 ? r : Rc::kFailed;
}

qint64 CZqVirtView::DeSerializeHeaders(CZqBlockRdr& rdr)
{
    return DeSerializeHeaders(rdr, [&rdr](const CZqBasicPointer& p) {
        if (rdr.seek(p))
            return 0;
        const int status = rdr.GetVolStatus();
        return status < 0 ? status : Rc::kFailed;
    });
}

qint64 CZqVirtView::DeSerializeHeaders(IZqBaseR& in, const Seeker& seek)
{
    m_headers.clear();
    m_followed.clear();
    qint64 sum = 0;
    const int limit = m_recordLimit > 0 ? m_recordLimit : std::numeric_limits<int>::max();
    int count = 0;
    qint64 result = 0;

    // Each header is linked as soon as it is read (its parent can only be
    // an earlier one), so that its descriptor can be let go at once when
    // the reader asks for it. A read that fails inside a record leaves no
    // header linked; a path that grows too long fails the read only after
    // the records were read, as a failure met on the way takes precedence.
    m_sunkNodes.clear();
    CParentIndex earlier(!m_sink, &m_sunkNodes);
    if (limit < std::numeric_limits<int>::max())
    {
        if (m_sink)
            m_sunkNodes.reserve(qMin(limit, kReserveIds));
        else
            earlier.denseNodes.reserve(qMin(limit, kReserveIds));
    }
    bool tooLong = false;
    auto failed = [this](qint64 code) {
        UnlinkAll();
        return code;
    };

    // With a sink, every header of a kind is read into one record.
    IDescrablePtr sinkFile;
    IDescrablePtr sinkDir;

    for (;;)
    {
        CZqInt tagField;
        const qint64 r = tagField.DeSerialize(in);
        if (r <= 0)
        {
            result = r;
            break;
        }
        if (tagField.IsNull())
        {
            result = sum;
            break;
        }
        sum += r;

        const qint64 tag = tagField.value();
        if (tag == ZQ_TAG_POINTER)
        {
            const int p = ProcessHeaderPointer(in, seek);
            if (p == 0)
            {
                result = sum;
                break;
            }
            if (p < 0)
                return failed(p);
            // A continuation is not an item: it does not count against the
            // record limit, so the items after it are still read.
            continue;
        }
        if (tag != ZQ_TAG_FILE_HDR && tag != ZQ_TAG_DIR_HDR)
            return failed(-1);

        IDescrablePtr hdr;
        if (m_sink)
        {
            IDescrablePtr& kept = tag == ZQ_TAG_FILE_HDR ? sinkFile : sinkDir;
            if (kept)
                kept->Renew();
            else
                kept = FabBuilder(tag);
            hdr = kept;
        }
        else
        {
            hdr = FabBuilder(tag);
        }
        const qint64 h = hdr->DeSerialize(in);
        if (h <= 0)
            return failed(h);
        hdr->m_descr->m_srcFolder = m_baseFolder;
        CZqVRDescPtr rec;
        if (!m_sink)
        {
            rec = CZqVRDescPtr::create(tag, hdr);
            rec->m_tag = tagField;
            m_headers.append(rec);
        }
        if (!tooLong)
        {
            bool top = true;
            if (!LinkHeader(*hdr, rec, earlier, &top))
                tooLong = true;
            else if (m_sink)
            {
                // A file is never a parent: without its node, it is found
                // as no folder, as a file is.
                m_sunkNodes.append(m_keepFileNodes || hdr->IsDir() ? hdr->m_node : CTreeItemPtr());
                m_sink(*hdr, top);
            }
        }

        if (++count >= limit)
        {
            result = sum;
            break;
        }
    }

    // A record limit above the real count reserved too much room.
    m_sunkNodes.squeeze();
    if (tooLong)
        return -1;
    return result;
}

CTreeItemList CZqVirtView::TakeNodes()
{
    CTreeItemList nodes;
    nodes.swap(m_sunkNodes);
    return nodes;
}

void CZqVirtView::UnlinkAll()
{
    for (const CZqVRDescPtr& rec : qAsConst(m_headers))
    {
        rec->m_parent.reset();
        IDescrable& hdr = *rec->m_object;
        hdr.m_node->m_Parent.clear();
        hdr.m_node->m_Item = CItemDescrPtr::create();
        if (hdr.m_descr)
            hdr.m_descr->m_inArcParent.clear();
    }
}

bool CZqVirtView::LinkHeader(IDescrable& hdr, const CZqVRDescPtr& rec, CParentIndex& earlier, bool* top)
{
    if (!hdr.m_descr)
        return true; // filled when it was read
    CZqItemDescr& d = *hdr.m_descr;
    if (!d.m_parentId.IsNull())
    {
        const CParentRef parent = earlier.Find(d.m_parentId.value());
        // Only a folder holds items: an id that names a file is as damaged
        // as one that names nothing.
        if (parent.node && parent.node->m_Item->IsDir())
        {
            if (rec)
                rec->m_parent = parent.rec;
            hdr.m_node->m_Parent = parent.node;
            // A folder's path is built from its links on each call: the
            // items of one folder, mostly listed together, share one text.
            if (parent.node != earlier.lastParent) {
                earlier.lastParent = parent.node;
                earlier.lastParentPath = parent.node->m_Item->m_Path.FullPath();
            }
            d.m_inArcParent = earlier.lastParentPath;
            if (top)
                *top = false;
        }
    }
    if (d.m_inArcParent.size() + d.m_name.text().size() + 1 > MaxPathChars)
        return false;
    hdr.SetIDesc();
    // With a sink the header itself is not kept: only its node can be a
    // parent.
    earlier.Insert(d.m_id.IsNull() ? 0 : d.m_id.value(), CParentRef{rec, hdr.m_node});
    if (m_releaseDescriptors && rec)
        hdr.m_descr.reset();
    return true;
}

CZqVirtView::CParentRef CZqVirtView::CParentIndex::Find(qint64 id) const
{
    if (byPosition)
        return CParentRef{CZqVRDescPtr(), id >= 0 && id < positional ? byPosition->at(int(id)) : CTreeItemPtr()};
    if (id >= 0 && id < denseNodes.size())
        return CParentRef{keepRecords ? denseRecords.at(int(id)) : CZqVRDescPtr(), denseNodes.at(int(id))};
    return sparse.value(id);
}

void CZqVirtView::CParentIndex::Insert(qint64 id, const CParentRef& ref)
{
    if (byPosition)
    {
        if (id == positional && positional == byPosition->size() && positional < std::numeric_limits<int>::max())
        {
            ++positional;
            return;
        }
        // The first id that is not its position: from here on the index
        // holds the nodes itself, starting with those found so far.
        denseNodes = byPosition->mid(0, positional);
        byPosition = nullptr;
    }
    // Writers number items 0, 1, 2, ... in catalog order: those ids fill a
    // plain array. Any other id goes to the table; ids in the table are
    // never below the array's size, so each id has one place.
    if (id >= 0 && id < denseNodes.size())
    {
        denseNodes[int(id)] = ref.node;
        if (keepRecords)
            denseRecords[int(id)] = ref.rec;
    }
    else if (id == denseNodes.size() && id < std::numeric_limits<int>::max())
    {
        if (!sparse.isEmpty())
            sparse.remove(id);
        denseNodes.append(ref.node);
        if (keepRecords)
            denseRecords.append(ref.rec);
    }
    else
    {
        sparse.insert(id, ref);
    }
}

int CZqVirtView::ProcessParents()
{
    // Ids seen so far; a later header with the same id replaces an earlier
    // one. Looking parents up only among earlier headers keeps every link
    // pointing backwards, so a damaged catalog cannot make a cycle.
    CParentIndex earlier(true, nullptr);
    int result = 0;
    for (const CZqVRDescPtr& rec : qAsConst(m_headers))
    {
        if (!LinkHeader(*rec->m_object, rec, earlier, nullptr))
        {
            result = -1;
            break;
        }
    }
    return result;
}
