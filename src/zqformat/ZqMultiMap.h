#pragma once
// The open attribute list that ends every item record: tagged entries, each a
// CZqInt tag and a value whose type the tag selects, closed by a NULL integer.
//   tag 0: modification time, CZqInt, ms since 1970-01-01 UTC
//   tag 1: Unix permissions, CZqFlags (mask: mode & 0x49, value: the mode)
//   tag 2: Windows attributes, CZqFlags (kept when read, never written)
// Any other tag is a format error when reading. Entries and the map have the
// record operations of ISerializable without a table pointer, as every item
// record holds a map.
#include <QByteArray>
#include <QVector>

#include "zqformat/ZqInt.h"

// One attribute: its tag and the integers of its value, as the map decodes
// them from the bytes it holds.
class CZqMMRecord
{
public:
    enum Tag
    {
        TagLMTime = 0,
        TagUnixPerm = 1,
        TagWinAttr = 2
    };

    CZqMMRecord() = default;
    // A time entry (tag 0).
    CZqMMRecord(qint64 tag, qint64 time) : m_tag(tag), m_first(time) {}
    // A mask/value entry (tags 1 and 2).
    CZqMMRecord(qint64 tag, qint64 mask, qint64 value) : m_tag(tag), m_first(mask), m_second(value) {}

    // How many integers a tag's value is made of (1 for tag 0, 2 for 1 and 2);
    // 0 for any other tag.
    static int ValueIntegers(qint64 tag);

    const CZqInt& tag() const { return m_tag; }
    // The value's integers: the time of tag 0; the mask and the value of
    // tags 1 and 2 (the second is unused for tag 0).
    const CZqInt& time() const { return m_first; }
    const CZqInt& mask() const { return m_first; }
    const CZqInt& value() const { return m_second; }

    // The tag, then the value; the first non-positive part result, else the
    // sum; -1 for a tag outside the table. Reading takes the value's kind
    // from the tag it reads.
    qint64 Serialize(char* buf, qint64 size) const;
    qint64 DeSerialize(const char* buf, qint64 size);
    qint64 Serialize(IZqBaseW& out) const;
    qint64 DeSerialize(IZqBaseR& in);
    // Reads the value of a tag already read; its length, or -1.
    qint64 DeSerializeValue(const CZqInt& tag, IZqBaseR& in);
    // Decodes an entry from the n bytes at p (tag and value); its length,
    // or -1 when they end first, are malformed or the tag is not known.
    qint64 DecodeShown(const char* p, qint64 n);
    qint64 GetSerSize() const;

private:
    CZqInt m_tag;
    CZqInt m_first;
    CZqInt m_second;
};

class CZqMultiMap
{
public:
    // The entries, decoded from the bytes the map holds on each call.
    QVector<CZqMMRecord> entries() const;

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
    // GetLMTime and GetUnixMode in one pass over the entries.
    void GetTimeAndMode(qint64& time, int& mode) const;

    // Empties the list, keeping its room for the next DeSerialize, so that a
    // map read item after item allocates nothing.
    void Recycle();

    // Every entry, then the NULL terminator. The sum, or -1 when any write
    // fails.
    qint64 Serialize(IZqBaseW& out) const;
    // Appends the entries read up to the terminator (which is not added).
    // The bytes consumed, or -1 for a tag outside the table, a failed read,
    // or a stream that ends before the terminator; entries read before the
    // failure stay.
    qint64 DeSerialize(IZqBaseR& in);
    // Reads past an attribute list as DeSerialize reads it, with the same
    // checks and result, keeping nothing.
    static qint64 Pass(IZqBaseR& in);
    qint64 Serialize(char* buf, qint64 size) const;
    qint64 DeSerialize(const char* buf, qint64 size);
    // The entries' sizes plus 1 for the terminator.
    qint64 GetSerSize() const;

private:
    // Calls visit(entry) for each entry in order until it returns false.
    template <class Visit>
    void ForEach(Visit visit) const;
    void Append(const CZqMMRecord& entry);
    void AppendBytes(const char* p, int n);

    // The entries in their encoded form, without the terminator: a catalog
    // keeps a map for every item it writes, and the bytes of a time and the
    // permissions take a fraction of the decoded entries' room. Each integer
    // is held as long as it was read (padded, where its input was, so that
    // it decodes to the same value and size); written in memory, minimal.
    QByteArray m_bytes;
};
