#include "backends/sevenzip/PluginLzmaEncoder.h"

#include "backends/sevenzip/Plugin.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace z7 {

namespace {

std::atomic<const CPlugin*> g_plugin{nullptr};

const CPlugin& ChosenPlugin()
{
    const CPlugin* p = g_plugin.load();
    return p ? *p : CPlugin::Instance();
}

bool HasCodecEntries(const CPlugin& plugin)
{
    return plugin.IsLoaded() && plugin.GetNumberOfMethods && plugin.GetMethodProperty && plugin.CreateEncoder;
}

// A property value of the plug-in, cleared by the same plug-in.
class CMethodValue
{
public:
    explicit CMethodValue(const CPlugin& plugin) : m_plugin(plugin) { std::memset(&m_value, 0, sizeof(m_value)); }
    ~CMethodValue() { Clear(); }
    CMethodValue(const CMethodValue&) = delete;
    CMethodValue& operator=(const CMethodValue&) = delete;

    PROPVARIANT* Receive()
    {
        Clear();
        return &m_value;
    }
    const PROPVARIANT& Value() const { return m_value; }

private:
    void Clear()
    {
        if (m_value.vt != VT_EMPTY)
            m_plugin.VariantClear(&m_value);
        std::memset(&m_value, 0, sizeof(m_value));
    }

    const CPlugin& m_plugin;
    PROPVARIANT m_value;
};

// The index of the plug-in's LZMA encoder among its methods; -1 if none.
int FindLzmaEncoder(const CPlugin& plugin)
{
    std::uint32_t count = 0;
    if (plugin.GetNumberOfMethods(&count) != S_OK)
        return -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        CMethodValue id(plugin);
        if (plugin.GetMethodProperty(i, kMethodID, id.Receive()) != S_OK || id.Value().vt != VT_UI8
            || id.Value().uhVal != kMethodIdLzma)
            continue;
        CMethodValue assigned(plugin);
        if (plugin.GetMethodProperty(i, kMethodEncoderIsAssigned, assigned.Receive()) == S_OK
            && assigned.Value().vt == VT_BOOL && assigned.Value().boolVal == 0)
            return -1;
        return int(i);
    }
    return -1;
}

// The encoder asks for large pages for its input window, which it fills
// from the start. A stream that ends inside the window leaves the last large
// page it reaches mostly unused, and that page costs its whole size however
// little of it holds data: up to 2 MiB of a small archive's peak. The part of
// `dest` (size bytes, about to be written) that shares a large page with the
// stream's last byte, `last` bytes in, takes ordinary pages instead. The
// advice changes no content; the pages before it keep their large pages,
// where the match finder's lookups gain from them.
void KeepLastLargePageSmall(void* dest, std::uint32_t size, qint64 last)
{
    const std::uintptr_t kLargePage = 2u << 20;
    static const std::uintptr_t kPage = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(dest);
    const std::uintptr_t large = (begin + std::uintptr_t(last)) & ~(kLargePage - 1);
    const std::uintptr_t from = qMax(large, (begin + kPage - 1) & ~(kPage - 1));
    const std::uintptr_t to = qMin(large + kLargePage, (begin + size) & ~(kPage - 1));
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_NOHUGEPAGE);
}

// The input buffer as a stream; one still being written asks for more when
// all that is there was read. `end` is the most input the stream will have
// (-1: not known).
class CMemInStream final : public CUnknownImpl<ISequentialInStream>
{
public:
    CMemInStream(const char* data, qint64 len, qint64 end, const CPluginLzmaEncoder::MoreInput* more)
        : m_data(data), m_left(len), m_end(end), m_more(more)
    {
    }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_ISequentialInStream)
            return Give(static_cast<ISequentialInStream*>(this), out);
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT Read(void* data, std::uint32_t size, std::uint32_t* processed) override
    {
        if (processed)
            *processed = 0;
        // The first time the room offered reaches the end of the stream.
        if (m_end > m_taken && m_end - m_taken <= qint64(size)) {
            KeepLastLargePageSmall(data, size, m_end - m_taken - 1);
            m_end = -1;
        }
        if (m_left == 0 && m_more && size > 0) {
            const qint64 there = (*m_more)(m_taken);
            if (there < m_taken)
                return E_ABORT;
            m_left = there - m_taken;
        }
        const std::uint32_t n = std::uint32_t(qMin<qint64>(size, m_left));
        if (n > 0)
            std::memcpy(data, m_data, n);
        m_data += n;
        m_left -= n;
        m_taken += n;
        if (processed)
            *processed = n;
        return S_OK;
    }

    qint64 Taken() const { return m_taken; }

private:
    ~CMemInStream() override = default;
    const char* m_data;
    qint64 m_left;
    qint64 m_end;
    qint64 m_taken = 0;
    const CPluginLzmaEncoder::MoreInput* m_more;
};

// The output room as a stream: a write past its end fails.
class CRoomOutStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    CRoomOutStream(char* out, qint64 room) : m_out(out), m_room(room) {}
    qint64 Made() const { return m_made; }

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_ISequentialOutStream)
            return Give(static_cast<ISequentialOutStream*>(this), out);
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override
    {
        if (processed)
            *processed = 0;
        if (m_made + qint64(size) > m_room)
            return E_FAIL;
        if (size > 0)
            std::memcpy(m_out + m_made, data, size);
        m_made += size;
        if (processed)
            *processed = size;
        return S_OK;
    }

private:
    ~CRoomOutStream() override = default;
    char* m_out;
    qint64 m_room;
    qint64 m_made = 0;
};

// Hands the coder's progress to the caller's function; a stop becomes
// E_ABORT.
class CRatioProgress final : public CUnknownImpl<ICompressProgressInfo>
{
public:
    CRatioProgress(CPluginLzmaEncoder::ProgressFunc func, void* record) : m_func(func), m_record(record) {}

    HRESULT QueryInterface(const GUID& iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_ICompressProgressInfo)
            return Give(static_cast<ICompressProgressInfo*>(this), out);
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT SetRatioInfo(const std::uint64_t* inSize, const std::uint64_t* outSize) override
    {
        if (inSize)
            m_in = *inSize;
        if (outSize)
            m_out = *outSize;
        try {
            return m_func(m_record, m_in, m_out) == 0 ? S_OK : E_ABORT;
        } catch (...) {
            return E_ABORT;
        }
    }

private:
    ~CRatioProgress() override = default;
    CPluginLzmaEncoder::ProgressFunc m_func;
    void* m_record;
    std::uint64_t m_in = 0;
    std::uint64_t m_out = 0;
};

PROPVARIANT UInt32Value(std::uint32_t v)
{
    PROPVARIANT p;
    std::memset(&p, 0, sizeof(p));
    p.vt = VT_UI4;
    p.ulVal = v;
    return p;
}

Z7_FOREIGN_CALL HRESULT SetProperties(const CPlugin& plugin, const CPtr<ICompressCoder>& coder,
                                      const CLzmaEncoderProps& props)
{
    CPtr<ICompressSetCoderProperties> setter = coder.Query<ICompressSetCoderProperties>(IID_ICompressSetCoderProperties);
    if (!setter)
        return E_NOINTERFACE;
    BSTR finder = plugin.SysAllocString(props.binaryTree ? L"BT4" : L"HC4");
    if (!finder)
        return E_OUTOFMEMORY;
    const PROPID ids[] = {kCoderDictionarySize, kCoderPosStateBits, kCoderLitContextBits, kCoderLitPosBits,
                          kCoderNumFastBytes, kCoderMatchFinder, kCoderMatchFinderCycles, kCoderAlgorithm,
                          kCoderNumThreads, kCoderEndMarker};
    PROPVARIANT values[10] = {UInt32Value(props.dictSize), UInt32Value(props.pb), UInt32Value(props.lc),
                              UInt32Value(props.lp), UInt32Value(props.fastBytes), UInt32Value(0),
                              UInt32Value(props.cycles), UInt32Value(props.binaryTree ? 1 : 0),
                              UInt32Value(qMax<std::uint32_t>(1, props.threads)), UInt32Value(0)};
    values[5].vt = VT_BSTR;
    values[5].bstrVal = finder;
    // The Zq block chains need the end marker: a reader finds where each
    // stream of a chain stops by it.
    values[9].vt = VT_BOOL;
    values[9].boolVal = VARIANT_TRUE;
    const HRESULT hr = setter->SetCoderProperties(ids, values, 10);
    plugin.SysFreeString(finder);
    return hr;
}

Z7_FOREIGN_CALL HRESULT ReadProperties(const CPtr<ICompressCoder>& coder, char* props)
{
    CPtr<ICompressWriteCoderProperties> writer =
        coder.Query<ICompressWriteCoderProperties>(IID_ICompressWriteCoderProperties);
    if (!writer)
        return E_NOINTERFACE;
    CPtr<CRoomOutStream> out(new CRoomOutStream(props, 5));
    const HRESULT hr = writer->WriteCoderProperties(out.get());
    if (hr != S_OK)
        return hr;
    return out->Made() == 5 ? S_OK : E_FAIL;
}

} // namespace

void CPluginLzmaEncoder::UsePlugin(const CPlugin* plugin)
{
    g_plugin.store(plugin);
}

bool CPluginLzmaEncoder::Available()
{
    const CPlugin& plugin = ChosenPlugin();
    return HasCodecEntries(plugin) && FindLzmaEncoder(plugin) >= 0;
}

Z7_FOREIGN_CALL std::unique_ptr<CPluginLzmaEncoder> CPluginLzmaEncoder::Create(const CLzmaEncoderProps& props)
{
    const CPlugin& plugin = ChosenPlugin();
    if (!HasCodecEntries(plugin))
        return nullptr;
    const int index = FindLzmaEncoder(plugin);
    if (index < 0)
        return nullptr;
    try {
        std::unique_ptr<CPluginLzmaEncoder> enc(new CPluginLzmaEncoder);
        if (plugin.CreateEncoder(std::uint32_t(index), &IID_ICompressCoder, enc->m_coder.ReceiveVoid()) != S_OK
            || !enc->m_coder)
            return nullptr;
        if (SetProperties(plugin, enc->m_coder, props) != S_OK)
            return nullptr;
        if (ReadProperties(enc->m_coder, enc->m_props) != S_OK)
            return nullptr;
        return enc;
    } catch (...) {
        return nullptr;
    }
}

CPluginLzmaEncoder::~CPluginLzmaEncoder() = default;

int CPluginLzmaEncoder::WriteProperties(char* out, qint64 room) const
{
    if (!out || room < 5)
        return -1;
    std::memcpy(out, m_props, 5);
    return 5;
}

qint64 CPluginLzmaEncoder::Encode(const char* in, qint64 len, char* out, qint64 room, ProgressFunc progress,
                                  void* record)
{
    if (len < 0 || (len > 0 && !in))
        return -1;
    return Run(in, len, len, nullptr, out, room, progress, record);
}

qint64 CPluginLzmaEncoder::EncodeGrowing(const char* in, qint64 most, const MoreInput& more, char* out,
                                         qint64 room, ProgressFunc progress, void* record)
{
    if (!in || !more)
        return -1;
    return Run(in, 0, most, &more, out, room, progress, record);
}

Z7_FOREIGN_CALL qint64 CPluginLzmaEncoder::Run(const char* in, qint64 len, qint64 end, const MoreInput* more,
                                               char* out, qint64 room, ProgressFunc progress, void* record)
{
    if (room < 0 || !out)
        return -1;
    try {
        CPtr<CMemInStream> input(new CMemInStream(in, len, end, more));
        CPtr<CRoomOutStream> output(new CRoomOutStream(out, room));
        CPtr<CRatioProgress> ratio;
        if (progress) {
            // An output size of 0 tells the callback that a new coding run
            // begins.
            if (progress(record, 0, 0) != 0)
                return -1;
            ratio = CPtr<CRatioProgress>(new CRatioProgress(progress, record));
        }
        if (m_coder->Code(input.get(), output.get(), nullptr, nullptr, ratio.get()) != S_OK)
            return -1;
        const qint64 made = output->Made();
        if (progress && progress(record, std::uint64_t(input->Taken()), std::uint64_t(made)) != 0)
            return -1;
        return made;
    } catch (...) {
        return -1;
    }
}

} // namespace z7
