/*
 * Pins the byte layout of file and folder header records, what an engine item gets from them, and
 * how body and pointer records behave. Writing goes through a record object that pairs a tag with
 * a shared header: tag, pointer, then id, parent id, name, attributes and, for a file, size. A
 * header's own DeSerialize starts after the tag and returns the bytes it used. SetIDesc turns the
 * descriptor into the item on the header's node, so the descriptor has to be filled first.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "MemStreams.h"
#include "zqformat/ZqItemRecords.h"
#include "zqformat/ZqVirtRecord.h"

namespace {

// Leaves the parent id, attributes and pointer at their defaults. The round trip below relies on
// the default parent being null, which is written as 01.
QSharedPointer<CZqFileHdr> FileHdr(const QString& name, qint64 id, qint64 size)
{
    QSharedPointer<CZqFileHdr> h(new CZqFileHdr);
    h->m_descr->m_id.SetValue(id);
    h->m_descr->m_name.SetText(name);
    h->m_descr->m_size.SetValue(size);
    return h;
}

} // namespace

TEST(ZqItemRecords, FileHeaderExampleWrittenAndReadBack)
{
    // Numbers are stored doubled, in groups of 7 bits with the lowest first, and a high bit means
    // more bytes follow. So 02 is 1, and 80 40 is 64 * 128 = 8192, halved to 4096. The name's 0a
    // is its length 5, the last 0a is the size 5, and 01 stands for a null parent and for no
    // attributes.
    const QByteArray expected = Hex("02" "028040 00" "00 01 0a612e747874 01" "0a");
    QSharedPointer<CZqFileHdr> h = FileHdr("a.txt", 0, 5);
    h->m_ptr.Set(CZqBasicPointer(1, 4096, 0));
    CZqVRDesc rec(ZQ_TAG_FILE_HDR, h);
    CMemW w;
    EXPECT_EQ(expected.size(), rec.Serialize(w));
    EXPECT_EQ(expected, w.bytes);
    EXPECT_EQ(expected.size(), rec.GetSerSize());
    char buf[64];
    EXPECT_EQ(expected.size(), rec.Serialize(buf, sizeof buf));
    EXPECT_EQ(expected, QByteArray(buf, expected.size()));

    // The tag is dropped because the header does not read it, hence a count one below the written
    // size.
    CMemR r(expected.mid(1));
    CZqFileHdr back;
    EXPECT_EQ(expected.size() - 1, back.DeSerialize(r));
    EXPECT_EQ(CZqBasicPointer(1, 4096, 0), back.m_ptr.ToBasic());
    EXPECT_EQ(0, back.m_descr->m_id.value());
    EXPECT_TRUE(back.m_descr->m_parentId.IsNull());
    EXPECT_EQ("a.txt", back.m_descr->m_name.text());
    EXPECT_EQ(5, back.m_descr->m_size.value());
    EXPECT_TRUE(back.m_descr->m_attrs.entries().isEmpty());
}

TEST(ZqItemRecords, FolderHeaderCarriesZeroPointerAndNoSize)
{
    const QByteArray expected = Hex("06" "000000" "00 01 0864 6f6373 01");
    QSharedPointer<CZqDirHdr> h(new CZqDirHdr);
    h->m_descr->m_name.SetText("docs");
    h->m_descr->m_size.SetValue(999); // never written for a folder
    CZqVRDesc rec(ZQ_TAG_DIR_HDR, h);
    CMemW w;
    EXPECT_EQ(expected.size(), rec.Serialize(w));
    EXPECT_EQ(expected, w.bytes);

    CMemR r(expected.mid(1));
    CZqDirHdr back;
    EXPECT_EQ(expected.size() - 1, back.DeSerialize(r));
    EXPECT_EQ("docs", back.m_descr->m_name.text());
    EXPECT_TRUE(back.m_ptr.ToBasic().IsNull());
}

TEST(ZqItemRecords, FolderWithEmptyNameGetsADistinctPlaceholder)
{
    const QRegularExpression re("^InvalidName-\\{[0-9a-f-]{36}\\}$");
    QString names[2];
    // Both rounds read the same bytes, so a placeholder built from the content or a constant would
    // fail the comparison after the loop.
    for (QString& name : names)
    {
        // The name is the third descriptor byte, 01, a null text. Three pointer bytes and four
        // descriptor bytes make the 7 expected below.
        CMemR r(Hex("000000" "00 01 01 01"));
        CZqDirHdr h;
        EXPECT_EQ(7, h.DeSerialize(r));
        name = h.m_descr->m_name.text();
        EXPECT_TRUE(re.match(name).hasMatch()) << name.toStdString();
    }
    EXPECT_NE(names[0], names[1]);
}

TEST(ZqItemRecords, CutOrDamagedHeadersFail)
{
    const char* fileCases[] = {
        "",
        "0280",             // cut pointer
        "028040 00",        // no descriptor
        "028040 00 00 01 0a6162", // cut name
        "028040 00 00 01 00 01",  // no size
        "028040 00 00 01 00 060201 0a", // attribute tag 3
    };
    for (const char* hex : fileCases)
    {
        SCOPED_TRACE(hex);
        CMemR r(Hex(hex));
        CZqFileHdr h;
        // Zero and negative results both count as failure, so callers must test for a result above
        // 0.
        EXPECT_LE(h.DeSerialize(r), 0);
    }
    // In order: nothing at all, a cut pointer, a name that announces 5 bytes but has 2, and
    // attribute tag 3.
    const char* dirCases[] = {"", "00", "000000 00 01 0a6162", "000000 00 01 00 060201"};
    for (const char* hex : dirCases)
    {
        SCOPED_TRACE(hex);
        CMemR r(Hex(hex));
        CZqDirHdr d;
        EXPECT_LE(d.DeSerialize(r), 0);
    }
}

TEST(ZqItemRecords, SetIDescFillsTheEngineItem)
{
    struct Case
    {
        bool dir;
        QString parent;
        QString name;
        qint64 mtime; // 0: no time entry
        int mode;     // 0: no permission entry
        // The parent and name joined by a slash, with no leading slash when the parent is empty.
        QString fullPath;
        QString ext;
        // The directory bit follows the record's type, as Tool.APP has it without any mode. The
        // bundle bit needs a folder and an app extension in either case: the file x.app does not
        // get it.
        quint32 attr;
        // The stored mode comes through whole, file type bits included: 0100755 stays 0100755, not
        // 0755.
        int itemMode;
    } cases[] = {
        {false, "", "archive.tar.gz", 0, 0, "archive.tar.gz", "gz", ITEM_ATTR_ARCHIVED, 0},
        {false, "docs", "README", 0, 0, "docs/README", "", ITEM_ATTR_ARCHIVED, 0},
        {true, "", "Tool.APP", 0, 0, "Tool.APP", "APP", ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY | ITEM_ATTR_BUNDLE, 0},
        {false, "", "x.app", 0, 0, "x.app", "app", ITEM_ATTR_ARCHIVED, 0},
        {false, "a/b", "run.sh", 1418000000000LL, 0100755, "a/b/run.sh", "sh", ITEM_ATTR_ARCHIVED, 0100755},
        {false, "", "notes.txt", 0, 0100600, "notes.txt", "txt", ITEM_ATTR_ARCHIVED, 0100600},
        {true, "docs", "sub", 0, 040700, "docs/sub", "", ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY, 040700},
        // A name carrying a slash or dots is kept as given; the extraction
        // target rule decides where it may go. Its extension is that of its
        // last part.
        {false, "", "../evil", 0, 0, "../evil", "", ITEM_ATTR_ARCHIVED, 0},
        {false, "", "../evil.sh", 0, 0, "../evil.sh", "sh", ITEM_ATTR_ARCHIVED, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        QSharedPointer<IDescrable> rec;
        if (c.dir)
            rec.reset(new CZqDirHdr);
        else
            rec.reset(new CZqFileHdr);
        rec->m_descr->m_name.SetText(c.name);
        rec->m_descr->m_inArcParent = c.parent;
        rec->m_descr->m_size.SetValue(c.dir ? 0 : 42);
        if (c.mtime)
            rec->m_descr->m_attrs.AddLMTime(c.mtime);
        if (c.mode)
            rec->m_descr->m_attrs.AddUnixPerm(c.mode);
        rec->m_node->m_Item->m_Attr = 0xFFFF; // replaced, not merged

        EXPECT_EQ(0, rec->SetIDesc());
        const CItemDescr& item = *rec->m_node->m_Item;
        EXPECT_EQ(c.fullPath, item.m_Path.FullPath());
        // The name is not split at its slashes: "../evil" stays whole here and the directory stays
        // empty.
        EXPECT_EQ(c.name, item.m_Path.m_Name);
        EXPECT_EQ(c.parent, item.m_Path.Dir());
        EXPECT_EQ(c.ext, item.m_Path.Ext().toString());
        EXPECT_EQ(c.attr, item.m_Attr);
        EXPECT_EQ(c.dir ? 0 : 42, item.m_Size);
        EXPECT_EQ(c.itemMode, item.m_Mode);
        if (c.mtime)
            EXPECT_EQ(c.mtime, item.m_Modified.toMSecsSinceEpoch());
        else
            EXPECT_TRUE(item.m_Modified.isNull());
    }
}

TEST(ZqItemRecords, NullSizeCountsAsZero)
{
    CZqFileHdr h;
    h.m_descr->m_name.SetText("f");
    // Null differs from a size of 0 in the descriptor, but the item has a plain number, so it must
    // become 0 and not the null marker.
    h.m_descr->m_size.SetNull();
    h.SetIDesc();
    EXPECT_EQ(0, h.m_node->m_Item->m_Size);
}

TEST(ZqItemRecords, BodiesShareTheHeaderDescriptorAndHaveNoOwnForms)
{
    QSharedPointer<CZqFileHdr> fh = FileHdr("a", 3, 1);
    CZqFileBody fb;
    EXPECT_EQ(0, fb.Init(*fh));
    // Compares the pointers, not the contents: body and header must hold the very same descriptor.
    EXPECT_EQ(fh->m_descr, fb.m_descr);
    CZqDirHdr dh;
    CZqDirBody db;
    EXPECT_EQ(0, db.Init(dh));
    EXPECT_EQ(dh.m_descr, db.m_descr);

    char buf[16];
    CMemW w;
    CMemR r(Hex("00"));
    // The thrown type matters: EXPECT_THROW matches as a catch clause does, so throwing a plain
    // int would fail here.
    EXPECT_THROW(fb.Serialize(buf, sizeof buf), long long);
    EXPECT_THROW(fb.DeSerialize(buf, sizeof buf), long long);
    EXPECT_THROW(fb.Serialize(w), long long);
    EXPECT_THROW(fb.DeSerialize(r), long long);
    EXPECT_THROW(db.Serialize(w), long long);
}

TEST(ZqItemRecords, PointerRecordAndNullParts)
{
    CZqVirtRecord<CZqVirtPointer> end(ZQ_TAG_POINTER, QSharedPointer<CZqVirtPointer>(new CZqVirtPointer));
    CMemW w;
    EXPECT_EQ(4, end.Serialize(w));
    EXPECT_EQ(Hex("00000000"), w.bytes);

    // There is no tag here, just the three parts. The two 01 bytes are nulls, which ToBasic turns
    // into 0. In d8 04 the groups give 88 + 4 * 128 = 600, halved to 300.
    CMemR r(Hex("01 01 d804"));
    CZqVirtPointer p;
    EXPECT_EQ(4, p.DeSerialize(r));
    EXPECT_EQ(CZqBasicPointer(0, 0, 300), p.ToBasic());
}
