#pragma once
// z7::CPluginLzmaEncoder: the plug-in's own LZMA encoder, reached through its
// codec interface (GetNumberOfMethods, GetMethodProperty, CreateEncoder). It
// can run its match finder on a second thread, which liblzma's LZMA1 encoder
// cannot. Each Encode makes one complete raw LZMA1 stream with end marker
// from fresh state, as liblzma's raw encoder does, so the streams of a chain
// stay independent and any LZMA1 decoder with the same properties reads them.
//
// Contract: Create returns null when the plug-in, its codec entries or its
// LZMA encoder are missing or refuse the properties; the caller then codes
// with liblzma. One encoder is used by one thread at a time; different
// encoders may run side by side. Nothing throws; failures are -1. The
// progress function is asked while coding; a nonzero answer stops the stream
// (-1).
#include "backends/sevenzip/Abi.h"
#include "backends/sevenzip/Com.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace z7 {

class CPlugin;

struct CLzmaEncoderProps
{
    std::uint32_t dictSize = 1u << 24;
    std::uint32_t lc = 3;
    std::uint32_t lp = 0;
    std::uint32_t pb = 2;
    bool binaryTree = true; // BT4 with the normal algorithm; HC4 with the fast one
    std::uint32_t fastBytes = 32;
    std::uint32_t cycles = 32;
    std::uint32_t threads = 1; // 2 runs the match finder on its own thread (binary tree only)
};

class CPluginLzmaEncoder
{
public:
    typedef int (*ProgressFunc)(void* record, unsigned long long inSize, unsigned long long outSize);

    // The plug-in whose encoder later Create calls use; null returns to the
    // process's own (CPlugin::Instance()). The plug-in must outlive them.
    static void UsePlugin(const CPlugin* plugin);
    // True when Create can make an encoder.
    static bool Available();
    static std::unique_ptr<CPluginLzmaEncoder> Create(const CLzmaEncoderProps& props);

    ~CPluginLzmaEncoder();
    CPluginLzmaEncoder(const CPluginLzmaEncoder&) = delete;
    CPluginLzmaEncoder& operator=(const CPluginLzmaEncoder&) = delete;

    // The 5 property bytes as the plug-in writes them to out (room bytes):
    // 5, or -1.
    int WriteProperties(char* out, qint64 room) const;

    // Encodes len bytes as one complete stream with end marker into out
    // (room bytes): the count written, or -1 when the encoder fails, the
    // stream does not fit, or progress asks to stop.
    qint64 Encode(const char* in, qint64 len, char* out, qint64 room, ProgressFunc progress, void* record);

    // Given the count of input bytes taken so far, waits until more are
    // there or the input is complete: the count there is now (the same
    // count: the input is complete), or -1 to stop.
    typedef std::function<qint64(qint64 taken)> MoreInput;
    // As Encode, over input that is still being written to `in`: the
    // encoder asks `more` whenever it has taken all that is there. `most` is
    // the most input there will be, -1 when not known; it only steers the
    // encoder's memory.
    qint64 EncodeGrowing(const char* in, qint64 most, const MoreInput& more, char* out, qint64 room,
                         ProgressFunc progress, void* record);

private:
    CPluginLzmaEncoder() = default;
    qint64 Run(const char* in, qint64 len, qint64 end, const MoreInput* more, char* out, qint64 room,
               ProgressFunc progress, void* record);

    CPtr<ICompressCoder> m_coder;
    char m_props[5] = {};
};

} // namespace z7
