/*
 * Builds catalog byte streams in memory and checks how CZqVirtView turns them into linked item
 * trees, and how it turns items back into records. The helpers File, AttrFile, Dir and Pointer
 * each serialize one record, and the tests join these with kEnd into a stream. Read runs the
 * reader over it with a seeker that follows continuation pointers inside the same stream, and
 * Paths flattens the result for comparison. Tests of the two variant modes, released descriptors
 * and a header sink, read the same bytes a second time in the default mode and take that result as
 * the reference. Limits, sinks and modes are set on the view before the read they should affect.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "CatalogRecords.h"
#include "MemStreams.h"
#include "zqformat/ZqFlags.h"
#include "zqformat/ZqVirtView.h"

namespace {

// A top-level file header "f<id>" without attributes, pointer 1/0/0.
QByteArray File(int id, int parent = -1)
{
    // The id doubles as the size and is part of the name, so a record mixed up with another shows
    // in several fields at once.
    CZqFileHdr h;
    h.m_ptr.Set(CZqBasicPointer(1, 0, 0));
    h.m_descr->m_id.SetValue(id);
    // A negative parent leaves the field unset, which is how a top-level item is written; 0 cannot
    // serve for that because it is a usual id.
    if (parent >= 0)
        h.m_descr->m_parentId.SetValue(parent);
    h.m_descr->m_name.SetText(QString("f%1").arg(id));
    h.m_descr->m_size.SetValue(id);
    CMemW w;
    CZqVRDesc(ZQ_TAG_FILE_HDR, QSharedPointer<CZqFileHdr>(new CZqFileHdr(h))).Serialize(w);
    return w.bytes;
}

// A file header "g<id>" with the attributes given (none where 0).
QByteArray AttrFile(int id, int parent, qint64 msecs, int mode)
{
    CZqFileHdr h;
    // The offset repeats the id, so that two headers from this helper carry different pointers and
    // a pointer left over from an earlier record is noticed.
    h.m_ptr.Set(CZqBasicPointer(1, 7, id));
    h.m_descr->m_id.SetValue(id);
    if (parent >= 0)
        h.m_descr->m_parentId.SetValue(parent);
    // The mode goes into the name in decimal: 0100755 becomes 33261, hence names such as
    // "g0.t33261" in the expected paths.
    h.m_descr->m_name.SetText(QString("g%1.t%2").arg(id).arg(mode));
    h.m_descr->m_size.SetValue(100 + id);
    // A zero means that no entry is added at all, which differs on the wire from an entry with the
    // value 0.
    if (msecs != 0)
        h.m_descr->m_attrs.AddLMTime(msecs);
    if (mode != 0)
        h.m_descr->m_attrs.AddUnixPerm(mode);
    CMemW w;
    CZqVRDesc(ZQ_TAG_FILE_HDR, QSharedPointer<CZqFileHdr>(new CZqFileHdr(h))).Serialize(w);
    return w.bytes;
}

QByteArray Dir(int id, const QString& name, int parent = -1)
{
    // The pointer and the size stay as constructed; the tests that use this helper look at ids,
    // names and parents.
    QSharedPointer<CZqDirHdr> h(new CZqDirHdr);
    h->m_descr->m_id.SetValue(id);
    if (parent >= 0)
        h->m_descr->m_parentId.SetValue(parent);
    h->m_descr->m_name.SetText(name);
    CMemW w;
    CZqVRDesc(ZQ_TAG_DIR_HDR, h).Serialize(w);
    return w.bytes;
}

// Makes a continuation record. It has the same tag as the end record; a volume that is not NULL
// makes the reader go on elsewhere instead of stopping.
QByteArray Pointer(qint64 vol, qint64 pos, qint64 off)
{
    CZqVirtRecord<CZqVirtPointer> r(ZQ_TAG_POINTER,
                                    QSharedPointer<CZqVirtPointer>(new CZqVirtPointer(CZqBasicPointer(vol, pos, off))));
    CMemW w;
    r.Serialize(w);
    return w.bytes;
}

// Returns the reader's own result: the number of records read, with the end record counted, or a
// negative value on failure. The seeker moves the very stream being read, so the reader goes on
// from the new place after it returns.
qint64 Read(CZqVirtView& v, CSeekMemR& in)
{
    return v.DeSerializeHeaders(in, [&in](const CZqBasicPointer& p) { return in.SeekTo(p); });
}

// Takes the paths from the nodes and not from the descriptors. It therefore also works after
// descriptors were released, and a header that was never linked shows up as an empty string.
QStringList Paths(const CZqVirtView& v)
{
    QStringList out;
    for (const CZqVRDescPtr& h : v.GetHeaders())
        out << h->m_object->m_node->m_Item->m_Path.FullPath();
    return out;
}

} // namespace

TEST(ZqVirtView, ExampleCatalogReadsBackIntoItems)
{
    CSeekMemR in(kDocs + kATxt + kEnd);
    CZqVirtView v;
    // Two headers and the end record make 3.
    EXPECT_EQ(3, Read(v, in));
    ASSERT_EQ(2, v.GetHeaders().size());
    const CZqVRDescPtr docs = v.GetHeaders()[0];
    const CZqVRDescPtr file = v.GetHeaders()[1];

    const CItemDescr& d = *docs->m_object->m_node->m_Item;
    EXPECT_EQ("docs", d.m_Path.FullPath());
    EXPECT_EQ(ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY, d.m_Attr);
    EXPECT_FALSE(docs->m_parent);

    const CItemDescr& f = *file->m_object->m_node->m_Item;
    EXPECT_EQ("docs/a.txt", f.m_Path.FullPath());
    EXPECT_EQ("txt", f.m_Path.Ext().toString());
    EXPECT_EQ(5, f.m_Size);
    EXPECT_EQ(ITEM_ATTR_ARCHIVED, f.m_Attr);
    // The parent is recorded twice, as a link between headers and as a link between nodes, and the
    // two have to agree.
    EXPECT_EQ(docs, file->m_parent);
    EXPECT_EQ(docs->m_object->m_node, file->m_object->m_node->GetParent());
    EXPECT_EQ(CZqBasicPointer(1, 4096, 0), file->m_object->m_ptr.ToBasic());
    // The nodes come without children.
    EXPECT_TRUE(docs->m_object->m_node->GetChildren().isEmpty());
}

TEST(ZqVirtView, WritingTheExampleGivesItsBytes)
{
    CTreeItemPtr docs(new CTreeItem);
    docs->m_Item->m_Index = 0;
    docs->m_Item->m_Path.SetFullPath("/src/docs");
    docs->m_Item->m_Attr = ITEM_ATTR_DIRECTORY;
    CTreeItemPtr a(new CTreeItem);
    a->m_Item->m_Index = 1;
    a->m_Item->m_Path.SetFullPath("/src/docs/a.txt");
    a->m_Item->m_Size = 5;
    a->m_Item->m_Modified = QDateTime::fromMSecsSinceEpoch(1418000000000LL, Qt::UTC);
    a->m_Item->m_Mode = 0100755;
    // The link is what gives the file's record its parent id, 0, taken from the folder's m_Index.
    // It is made before the file is added.
    CTreeItem::Link(a, docs);

    CZqVirtView v;
    EXPECT_EQ(0, v.AddItem(docs));
    EXPECT_EQ(0, v.AddItem(a));
    ASSERT_EQ(2, v.GetHeaders().size());
    ASSERT_EQ(2, v.GetBodies().size());
    // A folder gets header tag 3 and body tag 4, a file 1 and 2. Headers and bodies have the same
    // order, so one index finds both records of an item.
    EXPECT_EQ(3, v.GetHeaders()[0]->m_tag.value());
    EXPECT_EQ(4, v.GetBodies()[0]->m_tag.value());
    EXPECT_EQ(1, v.GetHeaders()[1]->m_tag.value());
    EXPECT_EQ(2, v.GetBodies()[1]->m_tag.value());
    // Header and body point to one descriptor object, so a change made through either is seen by
    // both.
    EXPECT_EQ(v.GetHeaders()[1]->m_object->m_descr, v.GetBodies()[1]->m_object->m_descr);
    EXPECT_EQ("/src/docs", v.GetHeaders()[1]->m_object->m_descr->m_srcFolder);
    EXPECT_EQ(5, v.GetTotalSize());

    // The pack driver sets the file's pointer, then writes headers and end.
    v.GetHeaders()[1]->m_object->m_ptr.Set(CZqBasicPointer(1, 4096, 0));
    CMemW w;
    for (const CZqVRDescPtr& h : v.GetHeaders())
        ASSERT_GT(h->Serialize(w), 0);
    ASSERT_EQ(4, v.GetEndRecord().Serialize(w));
    // The folder has no time (written as 0) and no mode; the file has both.
    const QByteArray expected = Hex("06 000000 00 01 08646f6373 0000 01") +
                                Hex("02 028040 00 02 00 0a612e747874 00809097f6c452 029201da8704 01 0a") + kEnd;
    // Integers are stored doubled, with the low bit for sign or NULL, in groups of seven bits,
    // lowest first. Tag 3 is 06, and position 4096 becomes 8192, bytes 80 40. A text begins with
    // its length, so "a.txt" starts with 0a. A lone 01 is NULL: it stands for the folder's missing
    // parent and also closes the list of attributes. The source folder "/src/docs" is not in the
    // bytes.
    EXPECT_EQ(expected, w.bytes);
}

TEST(ZqVirtView, AddedRecordSharesTheItemsTextsAndNode)
{
    // A catalog being written holds a record per item beside the item
    // itself: the record keeps no second copy of the name or the folder.
    CTreeItemPtr n(new CTreeItem);
    n->m_Item->m_Index = 0;
    n->m_Item->m_Path.SetFullPath("/src/docs/a.txt");
    n->m_Item->m_Modified = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    n->m_Item->m_Mode = 0100644;
    CZqVirtView v;
    ASSERT_EQ(0, v.AddItem(n));
    const IDescrable& hdr = *v.GetHeaders()[0]->m_object;
    EXPECT_EQ(n, hdr.m_node);
    const CZqItemDescr& d = *hdr.m_descr;
    // isSharedWith is true only when both strings use the same buffer. Comparing the texts would
    // also pass for a copy and so miss the extra memory.
    EXPECT_TRUE(d.m_name.text().isSharedWith(n->m_Item->m_Path.m_Name));
    EXPECT_TRUE(d.m_srcFolder.isSharedWith(n->m_Item->m_Path.Dir()));
    EXPECT_EQ(2, d.m_attrs.entries().size());
}

// An unset mode adds no entry, whereas an unset time is still written as 0, as the folder in the
// example above shows. The id comes from m_Index, and an item without a parent node gets a NULL
// parent id.
TEST(ZqVirtView, AddItemWithoutModeWritesOnlyTheTime)
{
    CTreeItemPtr n(new CTreeItem);
    n->m_Item->m_Index = 7;
    n->m_Item->m_Path.SetFullPath("x");
    n->m_Item->m_Modified = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    CZqVirtView v;
    v.AddItem(n);
    const CZqItemDescrPtr d = v.GetHeaders()[0]->m_object->m_descr;
    ASSERT_EQ(1, d->m_attrs.entries().size());
    EXPECT_EQ(1000, d->m_attrs.GetLMTime());
    EXPECT_EQ(7, d->m_id.value());
    EXPECT_TRUE(d->m_parentId.IsNull());
}

TEST(ZqVirtView, CatalogShapes)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // -1 stands for no limit; the same value is what clear() restores.
        int limit;
        // The end record counts but a NULL tag does not: the empty catalog gives 1, while two
        // headers followed by a NULL tag give 2.
        qint64 result;
        // Headers completed before a failure stay in the list, so a cut second header still leaves
        // 1. The huge tag is 2 to the power of 49; its low 32 bits are zero, so narrowing it to 32
        // bits would turn it into tag 0 and have it read as a pointer.
        int headers;
    } cases[] = {
        {"empty catalog", kEnd, -1, 1, 0},
        {"NULL tag instead of end record", kDocs + kATxt + Hex("01"), -1, 2, 2},
        {"record limit 2 of 3", File(0) + File(1) + File(2) + kEnd, 2, 2, 2},
        {"record limit above count", File(0) + kEnd, 5, 2, 1},
        {"file body tag", kDocs + Hex("04") + kEnd, -1, -1, 1},
        {"folder body tag", Hex("08") + kEnd, -1, -1, 0},
        {"tag 5", Hex("0a") + kEnd, -1, -1, 0},
        {"negative tag", Hex("03") + kEnd, -1, -1, 0},
        {"huge tag", Hex("8080808080808002") + kEnd, -1, -1, 0},
        {"cut header", kDocs + kATxt.left(8), -1, -1, 1},
        {"ends before end record", kDocs + kATxt, -1, -1, 2},
        {"cut end pointer", kDocs + Hex("0002"), -1, -1, 1},
        {"nothing at all", QByteArray(), -1, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSeekMemR in(c.bytes);
        CZqVirtView v;
        // Set before reading, since the limit is checked while the records come in.
        v.SetRecordLimit(c.limit);
        EXPECT_EQ(c.result, Read(v, in));
        EXPECT_EQ(c.headers, v.GetHeaders().size());
    }
}

TEST(ZqVirtView, RecordLimitStopsBeforeTheNextRecord)
{
    const QByteArray two = File(0) + File(1);
    CSeekMemR in(two + File(2) + kEnd);
    CZqVirtView v;
    v.SetRecordLimit(2);
    EXPECT_EQ(2, Read(v, in));
    // The limit has to be checked before the next tag is read. Checking it afterwards would give
    // the same count but leave the stream one byte into the third record.
    EXPECT_EQ(two.size(), in.pos);
}

TEST(ZqVirtView, LinkedOnlyWhenTheStreamEndsEarly)
{
    // A failed header leaves the headers unlinked; a failed tag read links.
    CSeekMemR cutHeader(kDocs + kATxt.left(8));
    // Both reads return -1, so the return value alone does not tell whether the headers that were
    // kept have paths.
    CZqVirtView v1;
    Read(v1, cutHeader);
    EXPECT_TRUE(v1.GetHeaders()[0]->m_object->m_node->m_Item->m_Path.FullPath().isEmpty());

    CSeekMemR cutTag(kDocs + kATxt);
    CZqVirtView v2;
    Read(v2, cutTag);
    EXPECT_EQ(QStringList({"docs", "docs/a.txt"}), Paths(v2));
}

TEST(ZqVirtView, ContinuationKeepsTheLastItemsUnderTheRecordLimit)
{
    // Item 0, then a pointer to where items 1 and 2 follow; the header's
    // item count (3) is the record limit. The pointer reaches the rest
    // through both its position and its offset, past four junk bytes.
    const QByteArray rest = File(1, 0) + File(2, 0) + kEnd;
    // The size is taken from a pointer with offset 0, although the real offset is filled in later.
    // This works as long as both offsets encode to one byte: 9 bytes of folder, 4 of pointer and 4
    // of junk give 17, so the offset is 15 and position 2 plus 15 leads to 17. The assertion below
    // guards this.
    const qint64 restAt = Dir(0, "d").size() + Pointer(1, 2, 0).size() + 4;
    const QByteArray bytes = Dir(0, "d") + Pointer(1, 2, restAt - 2) + Hex("ffffffff") + rest;
    ASSERT_EQ(restAt, bytes.size() - rest.size());

    CSeekMemR in(bytes);
    CZqVirtView v;
    // The limit applies to headers, not to pointers. If the continuation used up one of the three,
    // the read would stop after "d/f1" and lose the last item.
    v.SetRecordLimit(3);
    EXPECT_GT(Read(v, in), 0);
    EXPECT_EQ(1, in.seeks);
    EXPECT_EQ(QStringList({"d", "d/f1", "d/f2"}), Paths(v));
}

TEST(ZqVirtView, ContinuationFailures)
{
    // A missing volume gives -13 and stays distinct from the general -1. The circle case has a
    // 4-byte pointer to position 5, one filler byte at position 4, and at 5 a pointer back to 0;
    // without a check the reader would go round forever. With a NULL volume the other two fields
    // have no effect, and the record still counts, which makes 2.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        qint64 result;
    } cases[] = {
        {"missing volume", File(0) + Pointer(2, 0, 0), -13},
        {"unreachable position", File(0) + Pointer(1, 1000, 0), -1},
        {"pointer to itself", File(0) + Pointer(1, File(0).size(), 0), -1},
        {"circle through two pointers", Pointer(1, 5, 0) + Hex("00") + Pointer(1, 0, 0), -1},
        {"NULL volume ends the catalog", File(0) + Hex("00 01 05 05"), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSeekMemR in(c.bytes);
        CZqVirtView v;
        EXPECT_EQ(c.result, Read(v, in));
    }
    // Without a way to follow it, a continuation is a failure.
    CSeekMemR in(File(0) + Pointer(1, 0, 0));
    CZqVirtView v;
    EXPECT_EQ(-1, v.DeSerializeHeaders(in, CZqVirtView::Seeker()));
}

TEST(ZqVirtView, ParentLinking)
{
    // A parent is looked up among the headers before the item, and the item's own id becomes known
    // only after that lookup. This explains most cases: an item naming itself finds nothing, and
    // of two folders naming each other the first stays on top while the second goes below it.
    // Files do not qualify as parents. An item whose parent is not found is kept at the top level,
    // not rejected.
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QStringList paths;
    } cases[] = {
        {"nested folders", Dir(0, "a") + Dir(1, "b", 0) + File(2, 1) + kEnd, {"a", "a/b", "a/b/f2"}},
        {"later duplicate id wins", Dir(0, "x") + Dir(0, "y") + File(1, 0) + kEnd, {"x", "y", "y/f1"}},
        {"unknown parent: top level", File(0, 9) + kEnd, {"f0"}},
        {"child before parent: top level", File(1, 0) + Dir(0, "d") + kEnd, {"f1", "d"}},
        {"own id as parent", Dir(4, "s", 4) + kEnd, {"s"}},
        {"a file as parent: top level", File(0) + File(1, 0) + kEnd, {"f0", "f1"}},
        {"two folders naming each other", Dir(0, "p", 1) + Dir(1, "q", 0) + kEnd, {"p", "p/q"}},
        {"NULL id counts as 0", Hex("06 000000 01 01 0271 01") + File(1, 0) + kEnd, {"q", "q/f1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSeekMemR in(c.bytes);
        CZqVirtView v;
        EXPECT_GT(Read(v, in), 0);
        EXPECT_EQ(c.paths, Paths(v));
        // Every parent link points to an earlier header.
        for (int i = 0; i < v.GetHeaders().size(); ++i)
        {
            // The position is compared because links that lead only backwards cannot form a loop,
            // so walking up from an item comes to an end.
            const CZqVRDescPtr p = v.GetHeaders()[i]->m_parent;
            if (p)
            {
                EXPECT_LT(v.GetHeaders().indexOf(p), i);
            }
        }
    }
}

TEST(ZqVirtView, OverlongNestingIsDamage)
{
    QByteArray bytes;
    const QString name(4000, QChar('n'));
    // Each folder lies in the one before it; for the first, i - 1 is -1 and means no parent. The
    // deepest path would have 20 names of 4000 characters and 19 separators, 80019 characters in
    // all.
    for (int i = 0; i < 20; ++i)
        bytes += Dir(i, name, i - 1);
    CSeekMemR in(bytes + kEnd);
    CZqVirtView v;
    // The records are complete and end properly, so the failure comes from building the paths and
    // must still reach the caller through the result.
    EXPECT_EQ(-1, Read(v, in));
}

TEST(ZqVirtView, ReadingReplacesEarlierContentAndClearResets)
{
    CZqVirtView v;
    // The base folder survives a read, unlike the headers, and becomes the source folder of the
    // descriptors that are read. clear() drops it together with the record limit.
    v.SetBaseFolder("/base");
    CSeekMemR first(kDocs + kATxt + kEnd);
    Read(v, first);
    CSeekMemR second(File(0) + kEnd);
    EXPECT_GT(Read(v, second), 0);
    ASSERT_EQ(1, v.GetHeaders().size());
    EXPECT_EQ("/base", v.GetHeaders()[0]->m_object->m_descr->m_srcFolder);

    v.SetRecordLimit(4);
    v.clear();
    EXPECT_TRUE(v.GetHeaders().isEmpty());
    EXPECT_TRUE(v.GetBaseFolder().isEmpty());
    EXPECT_EQ(-1, v.GetRecordLimit());
    EXPECT_EQ(0, v.GetTotalSize());
    CMemW w;
    // The end record has to be usable after clear(), with its four bytes unchanged.
    EXPECT_EQ(4, v.GetEndRecord().Serialize(w));
    EXPECT_EQ(kEnd, w.bytes);
}

TEST(ZqVirtView, FabBuilderKnowsTheFourRecordTags)
{
    EXPECT_TRUE(CZqVirtView::FabBuilder(1).dynamicCast<CZqFileHdr>());
    EXPECT_TRUE(CZqVirtView::FabBuilder(2).dynamicCast<CZqFileBody>());
    EXPECT_TRUE(CZqVirtView::FabBuilder(3).dynamicCast<CZqDirHdr>());
    EXPECT_TRUE(CZqVirtView::FabBuilder(4).dynamicCast<CZqDirBody>());
    // The last value has 1 in its low 32 bits. A builder that narrowed the tag to 32 bits would
    // take it for a file header.
    for (qint64 t : {qint64(0), qint64(5), qint64(-1), qint64(1) << 32 | 1})
        EXPECT_FALSE(CZqVirtView::FabBuilder(t));
}

TEST(ZqVirtView, ReleasedDescriptorsLeaveTheSameItemsAndLinks)
{
    const QByteArray bytes = Dir(0, "a") + Dir(1, "b", 0) + File(2, 1) + File(3, 0) + kEnd;
    CSeekMemR keepIn(bytes);
    CZqVirtView keep;
    const qint64 kept = Read(keep, keepIn);

    CSeekMemR releaseIn(bytes);
    CZqVirtView release;
    // In this mode the descriptor is dropped once its item is filled, so whoever reads the headers
    // later has to use the node's item; m_descr is null.
    release.SetReleaseDescriptors(true);
    EXPECT_EQ(kept, Read(release, releaseIn));
    EXPECT_EQ(QStringList({"a", "a/b", "a/b/f2", "a/f3"}), Paths(release));
    EXPECT_EQ(Paths(keep), Paths(release));
    const QList<CZqVRDescPtr>& h = release.GetHeaders();
    ASSERT_EQ(4, h.size());
    for (int i = 0; i < h.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(h[i]->m_object->m_descr);
        // The reference view must still have its descriptors, which shows that dropping them
        // depends on the mode and is not the default.
        EXPECT_TRUE(keep.GetHeaders()[i]->m_object->m_descr);
        const CItemDescr& r = *h[i]->m_object->m_node->m_Item;
        const CItemDescr& k = *keep.GetHeaders()[i]->m_object->m_node->m_Item;
        EXPECT_EQ(k.m_Size, r.m_Size);
        EXPECT_EQ(k.m_Attr, r.m_Attr);
        EXPECT_EQ(k.m_Path.Dir(), r.m_Path.Dir());
        EXPECT_EQ(k.m_Path.m_Name, r.m_Path.m_Name);
    }
    // Links between headers and links between nodes must both hold without the descriptors, where
    // the parent ids were stored.
    EXPECT_EQ(h[1], h[2]->m_parent);
    EXPECT_EQ(h[0], h[3]->m_parent);
    EXPECT_EQ(h[1]->m_object->m_node, h[2]->m_object->m_node->GetParent());
    // Linking again leaves the filled headers alone.
    EXPECT_EQ(0, release.ProcessParents());
    EXPECT_EQ(Paths(keep), Paths(release));
}

// A failure inside a record, at an unknown tag or at a continuation skips linking, unlike a stream
// that ends where a tag should be. The two headers read before it stay in the list with empty
// paths and no parents. Releasing descriptors must not fill items any earlier than the default
// mode does.
TEST(ZqVirtView, FailuresInsideARecordLeaveNoHeaderLinkedInEitherMode)
{
    for (bool releaseDescriptors : {false, true})
    {
        SCOPED_TRACE(releaseDescriptors);
        const QByteArray cases[] = {
            Dir(0, "d") + File(1, 0) + kATxt.left(8),          // cut header
            Dir(0, "d") + File(1, 0) + Hex("0a") + kEnd,       // tag 5
            Dir(0, "d") + File(1, 0) + Pointer(1, 1000, 0),   // unreachable continuation
        };
        for (const QByteArray& bytes : cases)
        {
            CSeekMemR in(bytes);
            CZqVirtView v;
            v.SetReleaseDescriptors(releaseDescriptors);
            EXPECT_LT(Read(v, in), 0);
            ASSERT_EQ(2, v.GetHeaders().size());
            for (const CZqVRDescPtr& h : v.GetHeaders())
            {
                EXPECT_TRUE(h->m_object->m_node->m_Item->m_Path.FullPath().isEmpty());
                EXPECT_FALSE(h->m_object->m_node->HasParent());
                EXPECT_FALSE(h->m_parent);
            }
        }
    }
}

TEST(ZqVirtView, HeaderSinkReceivesFilledHeadersAndKeepsNone)
{
    // Item 1 repeats id 0: the later header replaces the earlier one as a
    // parent. Item 3 names a parent that does not exist, item 7 a file:
    // top-level items.
    const QByteArray bytes = Dir(0, "x") + Dir(0, "y") + File(1, 0) + File(3, 9) + File(7, 1) + kEnd;
    CSeekMemR keepIn(bytes);
    CZqVirtView keep;
    const qint64 kept = Read(keep, keepIn);

    // The sink takes what it needs while it runs: the header is read over
    // by the next one of its kind.
    struct Got
    {
        // Keeping the node is fine because each header gets a node of its own; the pointer and the
        // flags have to be copied out of the header.
        CTreeItemPtr node;
        CZqBasicPointer ptr;
        bool dir;
        bool top;
    };
    QList<Got> got;
    CSeekMemR in(bytes);
    CZqVirtView v;
    // The second argument is true when no parent was found, which covers an unknown parent id and
    // a file named as parent as well as an item without one.
    v.SetHeaderSink([&got](const IDescrable& hdr, bool top) {
        got.append({hdr.m_node, hdr.m_ptr.ToBasic(), hdr.IsDir(), top});
    });
    EXPECT_EQ(kept, Read(v, in));
    // With a sink set, the view keeps no headers, so the sink is the only place to get them from.
    EXPECT_TRUE(v.GetHeaders().isEmpty());
    ASSERT_EQ(5, got.size());
    QStringList paths;
    for (int i = 0; i < got.size(); ++i)
    {
        paths << got[i].node->m_Item->m_Path.FullPath();
        const CItemDescr& k = *keep.GetHeaders()[i]->m_object->m_node->m_Item;
        const CItemDescr& s = *got[i].node->m_Item;
        EXPECT_EQ(k.m_Path.m_Name, s.m_Path.m_Name);
        EXPECT_EQ(k.m_Path.Ext().toString(), s.m_Path.Ext().toString());
        EXPECT_EQ(k.m_Attr, s.m_Attr);
        EXPECT_EQ(k.m_Size, s.m_Size);
        EXPECT_EQ(k.m_Modified, s.m_Modified);
        EXPECT_EQ(k.m_Mode, s.m_Mode);
        EXPECT_EQ(keep.GetHeaders()[i]->m_object->IsDir(), got[i].dir);
    }
    EXPECT_EQ(Paths(keep), paths);
    EXPECT_EQ(QStringList({"x", "y", "y/f1", "f3", "f7"}), paths);
    EXPECT_EQ((QList<bool>{true, true, false, true, true}),
              (QList<bool>{got[0].top, got[1].top, got[2].top, got[3].top, got[4].top}));
    // The file names parent 0, which both folders use; the node must be under the second.
    EXPECT_EQ(got[1].node, got[2].node->GetParent());
    EXPECT_EQ(CZqBasicPointer(1, 0, 0), got[2].ptr);
}

TEST(ZqVirtView, HeaderSinkItemsAreThoseOfNewRecordsWhateverCameBefore)
{
    // Headers read into the same record one after another: attributes,
    // sizes and parents of one item never show in the next.
    const qint64 t = 1797242774067;
    const QByteArray bytes = AttrFile(0, -1, t, 0100755) + AttrFile(1, -1, 0, 0) + Dir(2, "d")
                             + AttrFile(3, 2, t + 5, 0) + AttrFile(4, -1, 0, 0100600) + Dir(5, "e", 2)
                             + AttrFile(6, 5, t, 0100644) + AttrFile(7, -1, 0, 0) + kEnd;
    CSeekMemR keepIn(bytes);
    CZqVirtView keep;
    const qint64 kept = Read(keep, keepIn);
    ASSERT_GT(kept, 0);

    QList<CTreeItemPtr> nodes;
    QList<CZqBasicPointer> ptrs;
    CSeekMemR in(bytes);
    CZqVirtView v;
    v.SetHeaderSink([&](const IDescrable& hdr, bool) {
        nodes.append(hdr.m_node);
        ptrs.append(hdr.m_ptr.ToBasic());
    });
    EXPECT_EQ(kept, Read(v, in));
    ASSERT_EQ(keep.GetHeaders().size(), nodes.size());
    for (int i = 0; i < nodes.size(); ++i)
    {
        SCOPED_TRACE(i);
        const IDescrable& k = *keep.GetHeaders()[i]->m_object;
        const CItemDescr& want = *k.m_node->m_Item;
        const CItemDescr& got = *nodes[i]->m_Item;
        EXPECT_EQ(want.m_Path.FullPath(), got.m_Path.FullPath());
        EXPECT_EQ(want.m_Path.Dir(), got.m_Path.Dir());
        EXPECT_EQ(want.m_Path.Ext().toString(), got.m_Path.Ext().toString());
        EXPECT_EQ(want.m_Attr, got.m_Attr);
        EXPECT_EQ(want.m_Size, got.m_Size);
        // Validity is compared separately, so that a missing time and a time of 0 are told apart
        // with a clear message.
        EXPECT_EQ(want.m_Modified.isValid(), got.m_Modified.isValid());
        EXPECT_EQ(want.m_Modified, got.m_Modified);
        EXPECT_EQ(want.m_Mode, got.m_Mode);
        EXPECT_EQ(k.m_ptr.ToBasic(), ptrs[i]);
    }
    EXPECT_EQ(QStringList({"g0.t33261", "g1.t0", "d", "d/g3.t0", "g4.t33152", "d/e", "d/e/g6.t33188", "g7.t0"}),
              Paths(keep));
}

TEST(ZqVirtView, HeaderSinkLinksAsTheKeptListDoesWhateverTheIds)
{
    // A reader with a sink finds parents among the nodes it collected while
    // the ids follow the headers' positions, and in an index of its own
    // from the first id that does not: the links are those of the kept list.
    const QByteArray cases[] = {
        Dir(0, "a") + Dir(1, "b", 0) + File(2, 1) + File(3, 0),
        Dir(0, "a") + Dir(1, "b", 0) + Dir(1, "c", 0) + File(3, 1) + File(4, 0),
        Dir(0, "a") + Dir(1, "b", 0) + Dir(7, "s", 1) + File(3, 7) + File(4, 1) + Dir(2, "t") + File(5, 2),
        Dir(0, "a") + File(1, 0) + Dir(2, "b", 0) + Dir(0, "n") + File(4, 0) + File(5, 2),
        Dir(3, "x") + Dir(0, "y", 3) + File(1, 0) + File(2, 3),
    };
    for (const QByteArray& body : cases) {
        const QByteArray bytes = body + kEnd;
        // In the second list id 1 occurs twice, and the file naming it belongs under "c". In the
        // third, position 2 holds "s" with id 7 while id 2 is "t" further on, so a lookup by
        // position would put the last file under "s". In the fourth, id 0 is taken over by "n"
        // after three headers that matched their positions. The fifth departs from the positions
        // at its first header.
        CSeekMemR keepIn(bytes);
        CZqVirtView keep;
        const qint64 kept = Read(keep, keepIn);
        SCOPED_TRACE(Paths(keep).join(QLatin1Char(',')).toStdString());

        QList<CTreeItemPtr> sunk;
        CSeekMemR in(bytes);
        CZqVirtView v;
        v.SetHeaderSink([&sunk](const IDescrable& hdr, bool) { sunk.append(hdr.m_node); });
        EXPECT_EQ(kept, Read(v, in));
        // Taking the nodes empties the view's list, so a second call gets nothing. They are in
        // header order and are the same objects that the sink received.
        const CTreeItemList nodes = v.TakeNodes();
        EXPECT_TRUE(v.TakeNodes().isEmpty());
        ASSERT_EQ(keep.GetHeaders().size(), nodes.size());
        ASSERT_EQ(sunk.size(), nodes.size());
        for (int i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sunk[i], nodes[i]);
            const CTreeItemPtr& k = keep.GetHeaders()[i]->m_object->m_node;
            EXPECT_EQ(k->m_Item->m_Path.FullPath(), nodes[i]->m_Item->m_Path.FullPath());
            // The two views build separate nodes, so a parent cannot be compared by pointer across
            // them. Its position in the kept list is used instead; a header without a parent gives
            // -1 and stands for a null parent node.
            const int keptParent = keep.GetHeaders().indexOf(keep.GetHeaders()[i]->m_parent);
            EXPECT_EQ(keptParent < 0 ? CTreeItemPtr() : nodes[keptParent], nodes[i]->GetParent());
        }
    }
}
