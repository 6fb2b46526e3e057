#pragma once
// The open attribute list that ends every item record: tagged entries, each a
// CZqInt tag and a value whose type the tag selects, closed by a NULL integer.
//   tag 0: modification time, CZqInt, ms since 1970-01-01 UTC
//   tag 1: Unix permissions, CZqFlags (mask: mode & 0x49, value: the mode)
//   tag 2: Windows attributes, CZqFlags (kept when read, never written)
// Any other tag is a format error when reading.
#include <QSharedPointer>
#include <QVector>

#include "zqformat/ZqInt.h"

class CZqMMRecord : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    enum Tag
    {
        TagLMTime = 0,
        TagUnixPerm = 1,
        TagWinAttr = 2
    };

    CZqMMRecord() = default;
    CZqMMRecord(qint64 tag, QSharedPointer<ISerializable> value) : m_tag(tag), m_value(value) {}

    // A new value object for the tag (CZqInt for 0, CZqFlags for 1 and 2);
    // null for any other tag.
    static QSharedPointer<ISerializable> FabBuilder(qint64 tag);
    // How many integers that value is made of (1 for tag 0, 2 for 1 and 2);
    // 0 for any other tag.
    static int ValueIntegers(qint64 tag);

    const CZqInt& tag() const { return m_tag; }
    CZqInt& tag() { return m_tag; }
    const QSharedPointer<ISerializable>& value() const { return m_value; }
    void SetValue(QSharedPointer<ISerializable> v) { m_value = v; }

    // The tag, then the value; the first non-positive part result, else the
    // sum. Reading reads into the existing value object (-1 when there is
    // none).
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    qint64 Serialize(IZqBaseW& out) const override;
    qint64 DeSerialize(IZqBaseR& in) override;
    qint64 GetSerSize() const override;

private:
    CZqInt m_tag;
    QSharedPointer<ISerializable> m_value;
};

typedef QSharedPointer<CZqMMRecord> CZqMMRecordPtr;

class CZqMultiMap : public ISerializable
{
public:
    using ISerializable::DeSerialize;
    using ISerializable::Serialize;

    const QVector<CZqMMRecordPtr>& entries() const { return m_list; }

    // Appends a tag-0 entry. Returns 0.
    int AddLMTime(qint64 msecsSinceEpochUtc);
    // Appends a tag-1 entry with mask = mode & 0x49 and value = mode.
    // Returns 0.
    int AddUnixPerm(int mode);
    // The time of the first tag-0 entry; 0 when there is none or it is NULL.
    qint64 GetLMTime() const;
    // 0x49 when some tag-1 entry has a non-NULL mask and value & mask & 0x49
    // is not zero (a NULL value counting as 0); else 0.
    int GetUnixExec() const;
    // The whole POSIX mode of the first tag-1 entry with a value; 0 when
    // there is none.
    int GetUnixMode() const;

    // Empties the list, keeping its entries to be read over by the next
    // DeSerialize (an entry is taken again for the same tag in the same
    // place), so that a map read item after item allocates nothing. Only for
    // a map whose entries nobody else holds.
    void Recycle();

    // Every entry, then the NULL terminator. The sum, or -1 when any write
    // fails.
    qint64 Serialize(IZqBaseW& out) const override;
    // Appends the entries read up to the terminator (which is not added).
    // The bytes consumed, or -1 for a tag outside the table, a failed read,
    // or a stream that ends before the terminator; entries read before the
    // failure stay.
    qint64 DeSerialize(IZqBaseR& in) override;
    // Reads past an attribute list as DeSerialize reads it, with the same
    // checks and result, keeping nothing.
    static qint64 Pass(IZqBaseR& in);
    qint64 Serialize(char* buf, qint64 size) const override;
    qint64 DeSerialize(const char* buf, qint64 size) override;
    // The entries' sizes plus 1 for the terminator.
    qint64 GetSerSize() const override;

private:
    // A vector, not a list: a list would hold each shared pointer in an
    // allocation of its own, and a catalog keeps a map for every item.
    QVector<CZqMMRecordPtr> m_list;
    // Entries of the list before Recycle, to be read over; the first
    // m_spareTaken of them were taken already.
    QVector<CZqMMRecordPtr> m_spare;
    int m_spareTaken = 0;
};
