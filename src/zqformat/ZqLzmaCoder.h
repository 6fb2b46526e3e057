#pragma once
// Raw LZMA coders of the Zq block streams.
//
// CZqLzmaEncoder turns one buffer into one complete raw LZMA1 stream with an
// end marker; every call starts from fresh encoder state, so the streams of a
// chain are independent and can be written back to back after the chain's 5
// property bytes. It codes with the archive plug-in's LZMA encoder when the
// plug-in offers one (its match finder can take a second thread) and with
// liblzma otherwise; both write the same kind of stream, which the decoder
// reads alike, and the property bytes are always liblzma's encoding of the
// same parameters. CZqLzmaDecoder decodes such a chain (or an LZMA2 chain with
// its 1 property byte): it stops exactly at each end marker and starts the
// next stream with fresh state, and it can be fed in pieces of any size.
//
// Contract: one thread at a time (the worker that packs or unpacks); calls
// block while coding; failures are returned as -1, nothing is thrown. The
// encoder codes in pieces and asks the progress callback between them; a
// nonzero answer stops it (-1).
#include <QByteArray>
#include <QtGlobal>

#include <lzma.h>

#include <functional>
#include <memory>

namespace z7 {
class CPluginLzmaEncoder;
}

// The compressor's progress callback: record, input and output bytes of the
// current coding run. 0 lets the coder go on; anything else stops it.
typedef int (*ZqCoderProgressFunc)(void* record, unsigned long long inSize, unsigned long long outSize);

// Parameters that replace those of a level for input whose layout the caller
// knows (the catalog's item records): literal context bits (lc, at most 4),
// position bits (pb, at most 4) and the match finder's cycles.
struct CZqLzmaTuning
{
    quint32 lc = 3;
    quint32 pb = 2;
    quint32 cycles = 48;
};

class CZqLzmaEncoder
{
public:
    // Bytes of the LZMA1 property block.
    static const int PropsSize = 5;

    CZqLzmaEncoder();
    ~CZqLzmaEncoder();
    CZqLzmaEncoder(const CZqLzmaEncoder&) = delete;
    CZqLzmaEncoder& operator=(const CZqLzmaEncoder&) = delete;

    enum Engine
    {
        AnyEngine,  // the plug-in's encoder when present, else liblzma
        LiblzmaOnly
    };

    // Takes the parameters of level (0..9; dictionaries: 5 16 MiB, 6 32 MiB,
    // 9 64 MiB) and lowers the dictionary to dictCap when dictCap is positive
    // and smaller (CappedDict). threads 2 lets the plug-in's encoder
    // run its match finder on a second thread (levels 5..9 only; liblzma
    // always codes on one). A tuning replaces
    // the level's literal context bits, position bits and cycles. 0, or -1
    // for an unknown level or a tuning out of range.
    int Init(int level, qint64 dictCap, int threads = 1, Engine engine = AnyEngine,
             const CZqLzmaTuning* tuning = nullptr);
    // True when Init can code with the plug-in's encoder.
    static bool PluginAvailable();
    // True when Encode codes with the plug-in's encoder.
    bool UsesPlugin() const { return m_plugin != nullptr; }
    quint32 DictSize() const { return m_opt.dict_size; }
    // The dictionary of a level as Init takes it without a cap; 0 for an
    // unknown level.
    static qint64 DictSizeOfLevel(int level);
    // The dictionary Init takes for `dict` under a positive cap: dict when
    // the cap is not smaller; else the cap (at least 4096), with `toPower`
    // lowered to the power of two below it when it exceeds that by a
    // quarter or less. Init lowers untuned streams only.
    static quint32 CappedDict(quint32 dict, qint64 cap, bool toPower = true);

    // Writes the 5 property bytes to out (room bytes). 5, or -1.
    int WriteProperties(char* out, qint64 room) const;

    // Encodes len bytes as one complete stream with end marker to out (room
    // bytes). The count written; -1 when the encoder fails, the output does
    // not fit into room, or the progress callback asks to stop.
    qint64 Encode(const char* in, qint64 len, char* out, qint64 room, ZqCoderProgressFunc progress,
                  void* record);
    // Given the count of input bytes taken so far, waits for more: the count
    // there now (the same count when the input is complete), or -1 to stop.
    typedef std::function<qint64(qint64 taken)> MoreInput;
    // As Encode, over a buffer that another thread is still filling; the
    // encoder asks `more` whenever it has taken all that is there; `most`
    // is the most input there will be (-1: not known), which only steers the
    // encoder's memory. The plug-in's encoder only (UsesPlugin); -1
    // otherwise.
    qint64 EncodeGrowing(const char* in, qint64 most, const MoreInput& more, char* out, qint64 room,
                         ZqCoderProgressFunc progress, void* record);

private:
    lzma_stream m_strm;
    lzma_options_lzma m_opt;
    std::unique_ptr<z7::CPluginLzmaEncoder> m_plugin;
    bool m_ready = false;
};

class CZqLzmaDecoder
{
public:
    enum Kind
    {
        Lzma1,
        Lzma2
    };

    // Largest dictionary a chain may announce. Every writer of the format
    // stays at or below 64 MiB; a larger value comes from a damaged archive
    // and must not drive an allocation.
    static const quint32 MaxDictSize = 128u << 20;

    CZqLzmaDecoder();
    ~CZqLzmaDecoder();
    CZqLzmaDecoder(const CZqLzmaDecoder&) = delete;
    CZqLzmaDecoder& operator=(const CZqLzmaDecoder&) = delete;

    // Bytes of the property block of a kind: 5 for LZMA1, 1 for LZMA2.
    static int PropsSize(Kind kind) { return kind == Lzma1 ? 5 : 1; }

    // Reads the property bytes and prepares the first stream. 0, or -1 when
    // the properties are malformed or announce a dictionary above the bound.
    int Init(Kind kind, const char* props, int len);

    // Decodes from in (inLen bytes) to out (outRoom bytes). inUsed and
    // outMade tell what was consumed and produced. A stream that ends with
    // its end marker is followed by fresh state for the next stream of the
    // chain (made when its first input comes: between streams the decoder
    // holds no dictionary). 0, or -1 on damaged data. Input that the decoder cannot use
    // while output room remains is damage, so a call never spins.
    int Decode(const char* in, qint64 inLen, char* out, qint64 outRoom, qint64& inUsed, qint64& outMade);

    // True when the latest Decode filled its output: decoded bytes may still
    // wait inside the decoder even with no input left.
    bool MayHaveMore() const { return m_outFull; }
    // Streams finished with their end marker so far.
    int StreamsEnded() const { return m_streamsEnded; }

private:
    int Restart();

    lzma_stream m_strm;
    lzma_filter m_filters[2];
    void* m_options = nullptr; // the decoded filter options (malloc'd by liblzma)
    bool m_ready = false;
    bool m_outFull = false;
    // A stream ended with the input: the state was let go and the next
    // Decode with input makes it again.
    bool m_restartPending = false;
    int m_streamsEnded = 0;
};
