// Fuzz target: the catalog reader and every record decoder of the Zq format
// on arbitrary bytes. Any input must end in a result code: no crash, no read
// outside the input, no hang, no leak.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zqformat/ZqBinary.h"
#include "zqformat/ZqFixed.h"
#include "zqformat/ZqFlags.h"
#include "zqformat/ZqMemStream.h"
#include "zqformat/ZqVirtView.h"

namespace {

// The input stands for the decoded catalog chain of volume 1; a continuation
// lands at position + offset. Every other volume is missing.
class CFuzzStream : public IZqBaseR
{
public:
    CFuzzStream(const char* data, qint64 size) : m_data(data), m_size(size) {}

    qint64 read(char* dst, qint64 len) override
    {
        if (!dst || len <= 0)
            return 0;
        const qint64 n = qMin(len, m_size - m_pos);
        if (n <= 0)
            return 0;
        memcpy(dst, m_data + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 capacity() const override { return m_size - m_pos; }
    int close(char*, int) override { return 0; }

    int SeekTo(const CZqBasicPointer& p)
    {
        if (p.volume != 1)
            return -13;
        if (p.position < 0 || p.offset < 0 || p.position > m_size || p.offset > m_size - p.position)
            return -1;
        m_pos = p.position + p.offset;
        return 0;
    }

private:
    const char* m_data;
    qint64 m_size;
    qint64 m_pos = 0;
};

void ReadCatalog(const char* data, qint64 size, int limit)
{
    CFuzzStream in(data, size);
    CZqVirtView view;
    view.SetRecordLimit(limit);
    const qint64 r = view.DeSerializeHeaders(in, [&in](const CZqBasicPointer& p) { return in.SeekTo(p); });
    // Whatever was read must be usable: walk the links and write it back.
    for (const CZqVRDescPtr& h : view.GetHeaders())
    {
        for (CZqVRDescPtr p = h->m_parent; p; p = p->m_parent)
        {
        }
        (void)h->m_object->m_node->m_Item->m_Path.FullPath().size();
        char buf[64];
        (void)h->Serialize(buf, sizeof buf);
        (void)h->GetSerSize();
    }
    (void)r;
    view.clear();
}

// Decodes records of one kind back to back until one fails.
template <class T, class... Args>
void ReadAll(const char* data, qint64 size, Args... args)
{
    CZqMemR in(data, size);
    for (int guard = 0; guard < 4096; ++guard)
    {
        T rec(args...);
        if (rec.DeSerialize(in) <= 0)
            break;
        char buf[32];
        (void)rec.Serialize(buf, sizeof buf);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    const char* data = reinterpret_cast<const char*>(bytes);
    const qint64 size = qint64(len);

    ReadCatalog(data, size, -1);
    if (size > 0)
        ReadCatalog(data + 1, size - 1, bytes[0] % 8);

    // Memory forms start at every offset for the integer, whose decoder works
    // on raw pointers and sizes.
    for (qint64 at = 0; at <= size && at < 64; ++at)
    {
        CZqInt v;
        if (v.DeSerialize(data + at, size - at) > 0 && !v.IsNull())
        {
            char buf[CZqInt::MaxSerSize];
            CZqInt back;
            const qint64 n = v.Serialize(buf, sizeof buf);
            if (n <= 0 || back.DeSerialize(buf, n) != n || back.value() != v.value())
                __builtin_trap(); // a decoded value must survive a round trip
        }
    }

    ReadAll<CZqInt>(data, size);
    ReadAll<CZqText>(data, size);
    ReadAll<CZqBinary>(data, size);
    ReadAll<CZqFixed>(data, size, 4);
    ReadAll<CZqFlags>(data, size);
    ReadAll<CZqMultiMap>(data, size);
    ReadAll<CZqItemDescr>(data, size);
    ReadAll<CZqVirtPointer>(data, size);
    ReadAll<CZqFileHdr>(data, size);
    ReadAll<CZqDirHdr>(data, size);
    return 0;
}
