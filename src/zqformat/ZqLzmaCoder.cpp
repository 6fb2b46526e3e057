#include "zqformat/ZqLzmaCoder.h"

#include "backends/sevenzip/PluginLzmaEncoder.h"

#include <cstdlib>
#include <cstring>

namespace {

// Input handed to liblzma between two progress questions.
const qint64 kEncodePiece = 1 << 20;
const quint32 kMinDict = 4096;

// The compression levels 0..9: dictionary, normal (binary-tree match finder)
// or fast (hash-chain) search, fast bytes and match-finder cycles, literal
// context bits and position bits. The pack driver uses 5 (classic and smart),
// 6 (maximum) and 9 (ultra and the catalog). Each level takes the LZMA SDK's
// defaults for it, so that an archive's size and the work of its
// creation follow the level the user chose: fast search below 5, 32 fast
// bytes below 7 and 64 from there, cycles of 16 plus half the fast bytes
// (halved for fast search), three context bits and two position bits.
struct CLevel
{
    quint32 dictSize;
    bool normal;
    quint32 fastBytes;
    quint32 cycles;
    quint32 lc;
    quint32 pb;
};

const quint32 kKiB = 1u << 10;
const quint32 kMiB = 1u << 20;

const CLevel kLevels[10] = {
    {64 * kKiB, false, 32, 16, 3, 2}, {256 * kKiB, false, 32, 16, 3, 2}, {1 * kMiB, false, 32, 16, 3, 2},
    {4 * kMiB, false, 32, 16, 3, 2},  {8 * kMiB, false, 32, 16, 3, 2},   {16 * kMiB, true, 32, 32, 3, 2},
    {32 * kMiB, true, 32, 32, 3, 2},  {32 * kMiB, true, 64, 48, 3, 2},   {64 * kMiB, true, 64, 48, 3, 2},
    {64 * kMiB, true, 64, 48, 3, 2},
};

} // namespace

// --- CZqLzmaEncoder ---------------------------------------------------------

CZqLzmaEncoder::CZqLzmaEncoder()
    : m_strm(LZMA_STREAM_INIT)
{
    memset(&m_opt, 0, sizeof(m_opt));
}

CZqLzmaEncoder::~CZqLzmaEncoder()
{
    lzma_end(&m_strm);
}

qint64 CZqLzmaEncoder::DictSizeOfLevel(int level)
{
    return level < 0 || level > 9 ? 0 : qint64(kLevels[level].dictSize);
}

quint32 CZqLzmaEncoder::CappedDict(quint32 dict, qint64 cap, bool toPower)
{
    if (cap <= 0 || cap >= qint64(dict))
        return dict;
    const quint32 capped = quint32(qMax<qint64>(cap, kMinDict));
    if (!toPower)
        return capped;
    // The match finder's hash table is sized by the dictionary and doubles
    // where it passes a power of two; its binary tree takes eight bytes per
    // dictionary byte. A stream a little longer than a power of two (the
    // files' records make a stream of small files longer than their content)
    // loses only matches reaching further back than that power from its last
    // quarter, and keeps a table half the size: on 10,000 files of text that
    // is 5.5 MiB of a run's 58 for 0.03% of the archive.
    quint32 power = 1;
    while (power <= capped / 2)
        power *= 2;
    return capped - power <= power / 4 ? power : capped;
}

bool CZqLzmaEncoder::PluginAvailable()
{
    return z7::CPluginLzmaEncoder::Available();
}

int CZqLzmaEncoder::Init(int level, qint64 dictCap, int threads, Engine engine, const CZqLzmaTuning* tuning)
{
    m_ready = false;
    m_plugin.reset();
    if (level < 0 || level > 9)
        return -1;
    // Both encoders and every decoder take at most 4 context bits and 4
    // position bits; liblzma's also at most 4 of both context kinds together.
    if (tuning && (tuning->lc > 4 || tuning->pb > 4 || tuning->cycles == 0))
        return -1;
    // Every parameter is set here for the level rather than taken from
    // liblzma's presets, whose dictionaries differ (8 MiB at both 5 and 6).
    const CLevel& l = kLevels[level];
    if (lzma_lzma_preset(&m_opt, quint32(level)))
        return -1;
    m_opt.dict_size = l.dictSize;
    m_opt.lc = l.lc;
    m_opt.lp = 0;
    m_opt.pb = l.pb;
    m_opt.mode = l.normal ? LZMA_MODE_NORMAL : LZMA_MODE_FAST;
    m_opt.mf = l.normal ? LZMA_MF_BT4 : LZMA_MF_HC4;
    m_opt.nice_len = l.fastBytes;
    m_opt.depth = l.cycles;
    if (tuning) {
        m_opt.lc = tuning->lc;
        m_opt.pb = tuning->pb;
        m_opt.depth = tuning->cycles;
    }
    // A tuned stream (the list of contents) is small, so its tables are
    // too; it keeps its cap as its dictionary, and its bytes stay as they
    // were.
    m_opt.dict_size = CappedDict(m_opt.dict_size, dictCap, tuning == nullptr);
    if (engine == AnyEngine) {
        z7::CLzmaEncoderProps props;
        props.dictSize = m_opt.dict_size;
        props.lc = m_opt.lc;
        props.lp = m_opt.lp;
        props.pb = m_opt.pb;
        props.binaryTree = l.normal;
        props.fastBytes = m_opt.nice_len;
        props.cycles = m_opt.depth;
        // A second thread serves only the binary-tree match finder.
        props.threads = l.normal && threads >= 2 ? 2 : 1;
        m_plugin = z7::CPluginLzmaEncoder::Create(props);
    }
    m_ready = true;
    return 0;
}

int CZqLzmaEncoder::WriteProperties(char* out, qint64 room) const
{
    if (!m_ready || !out || room < PropsSize)
        return -1;
    lzma_filter f;
    f.id = LZMA_FILTER_LZMA1;
    f.options = const_cast<lzma_options_lzma*>(&m_opt);
    if (lzma_properties_encode(&f, reinterpret_cast<uint8_t*>(out)) != LZMA_OK)
        return -1;
    return PropsSize;
}

qint64 CZqLzmaEncoder::EncodeGrowing(const char* in, qint64 most, const MoreInput& more, char* out, qint64 room,
                                     ZqCoderProgressFunc progress, void* record)
{
    if (!m_ready || !m_plugin)
        return -1;
    return m_plugin->EncodeGrowing(in, most, more, out, room, progress, record);
}

qint64 CZqLzmaEncoder::Encode(const char* in, qint64 len, char* out, qint64 room, ZqCoderProgressFunc progress,
                              void* record)
{
    if (!m_ready || len < 0 || room < 0 || (len > 0 && !in) || !out)
        return -1;
    if (m_plugin)
        return m_plugin->Encode(in, len, out, room, progress, record);
    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1;
    filters[0].options = &m_opt;
    filters[1].id = LZMA_VLI_UNKNOWN;
    filters[1].options = nullptr;
    // A new raw encoder per stream: fresh state, and liblzma keeps its
    // buffers when the options stay the same.
    if (lzma_raw_encoder(&m_strm, filters) != LZMA_OK)
        return -1;
    // An output size of 0 tells the callback that a new coding run begins.
    if (progress && progress(record, 0, 0) != 0)
        return -1;

    m_strm.next_out = reinterpret_cast<uint8_t*>(out);
    m_strm.avail_out = size_t(room);
    qint64 done = 0;
    for (;;) {
        const qint64 n = qMin(kEncodePiece, len - done);
        m_strm.next_in = reinterpret_cast<const uint8_t*>(in) + done;
        m_strm.avail_in = size_t(n);
        const lzma_action action = (done + n == len) ? LZMA_FINISH : LZMA_RUN;
        for (;;) {
            const lzma_ret r = lzma_code(&m_strm, action);
            if (r == LZMA_STREAM_END)
                break;
            if (r != LZMA_OK)
                return -1;
            if (action == LZMA_RUN && m_strm.avail_in == 0)
                break;
            if (m_strm.avail_out == 0)
                return -1; // the stream does not fit into the room given
        }
        done += n;
        const qint64 made = room - qint64(m_strm.avail_out);
        if (progress && progress(record, quint64(done), quint64(made)) != 0)
            return -1;
        if (action == LZMA_FINISH)
            return made;
    }
}

// --- CZqLzmaDecoder ---------------------------------------------------------

CZqLzmaDecoder::CZqLzmaDecoder()
    : m_strm(LZMA_STREAM_INIT)
{
    m_filters[0].id = LZMA_VLI_UNKNOWN;
    m_filters[0].options = nullptr;
    m_filters[1].id = LZMA_VLI_UNKNOWN;
    m_filters[1].options = nullptr;
}

CZqLzmaDecoder::~CZqLzmaDecoder()
{
    lzma_end(&m_strm);
    free(m_options);
}

int CZqLzmaDecoder::Init(Kind kind, const char* props, int len)
{
    m_ready = false;
    m_restartPending = false;
    m_outFull = false;
    m_streamsEnded = 0;
    if (!props || len != PropsSize(kind))
        return -1;
    lzma_filter f;
    f.id = kind == Lzma1 ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA2;
    f.options = nullptr;
    if (lzma_properties_decode(&f, nullptr, reinterpret_cast<const uint8_t*>(props), size_t(len)) != LZMA_OK)
        return -1;
    // Keep our own zeroed copy of the few fields a raw decoder reads.
    lzma_options_lzma* decoded = static_cast<lzma_options_lzma*>(f.options);
    lzma_options_lzma* opt = static_cast<lzma_options_lzma*>(calloc(1, sizeof(lzma_options_lzma)));
    if (!opt) {
        free(decoded);
        return -1;
    }
    opt->dict_size = decoded->dict_size;
    opt->lc = decoded->lc;
    opt->lp = decoded->lp;
    opt->pb = decoded->pb;
    free(decoded);
    if (opt->dict_size > MaxDictSize) {
        free(opt);
        return -1;
    }
    free(m_options);
    m_options = opt;
    m_filters[0].id = f.id;
    m_filters[0].options = opt;
    return Restart();
}

int CZqLzmaDecoder::Restart()
{
    const uint8_t* nextIn = m_strm.next_in;
    const size_t availIn = m_strm.avail_in;
    uint8_t* nextOut = m_strm.next_out;
    const size_t availOut = m_strm.avail_out;
    if (lzma_raw_decoder(&m_strm, m_filters) != LZMA_OK) {
        m_ready = false;
        return -1;
    }
    m_strm.next_in = nextIn;
    m_strm.avail_in = availIn;
    m_strm.next_out = nextOut;
    m_strm.avail_out = availOut;
    m_ready = true;
    return 0;
}

int CZqLzmaDecoder::Decode(const char* in, qint64 inLen, char* out, qint64 outRoom, qint64& inUsed,
                           qint64& outMade)
{
    inUsed = 0;
    outMade = 0;
    m_outFull = false;
    if (!m_ready || inLen < 0 || outRoom < 0 || (inLen > 0 && !in) || (outRoom > 0 && !out))
        return -1;
    if (m_restartPending) {
        if (inLen == 0) {
            // No input: nothing can come out of a stream not yet begun.
            return 0;
        }
        m_restartPending = false;
        if (Restart() != 0)
            return -1;
    }
    m_strm.next_in = reinterpret_cast<const uint8_t*>(in);
    m_strm.avail_in = size_t(inLen);
    m_strm.next_out = reinterpret_cast<uint8_t*>(out);
    m_strm.avail_out = size_t(outRoom);

    int result = 0;
    while (m_strm.avail_out > 0) {
        const size_t inBefore = m_strm.avail_in;
        const size_t outBefore = m_strm.avail_out;
        const lzma_ret r = lzma_code(&m_strm, LZMA_RUN);
        if (r == LZMA_STREAM_END) {
            // The end marker: the next stream of the chain starts afresh.
            ++m_streamsEnded;
            if (m_strm.avail_in == 0) {
                // Nothing of the next stream is here yet, and perhaps none
                // follows (a catalog ends so): the state with its dictionary
                // goes now and is made again when more input comes.
                uint8_t* nextOut = m_strm.next_out;
                const size_t availOut = m_strm.avail_out;
                lzma_end(&m_strm);
                m_strm = LZMA_STREAM_INIT;
                // What was made is counted from the output fields below.
                m_strm.next_out = nextOut;
                m_strm.avail_out = availOut;
                m_restartPending = true;
                break;
            }
            if (Restart() != 0) {
                result = -1;
                break;
            }
            continue;
        }
        if (r == LZMA_BUF_ERROR && m_strm.avail_in == 0)
            break; // nothing left to do without more input
        if (r != LZMA_OK) {
            result = -1;
            break;
        }
        if (m_strm.avail_in == 0)
            break; // liblzma produced everything the input allows
        if (m_strm.avail_in == inBefore && m_strm.avail_out == outBefore) {
            result = -1; // input it cannot use although room remains
            break;
        }
    }
    inUsed = inLen - qint64(m_strm.avail_in);
    outMade = outRoom - qint64(m_strm.avail_out);
    m_outFull = outRoom > 0 && m_strm.avail_out == 0;
    m_strm.next_in = nullptr;
    m_strm.avail_in = 0;
    m_strm.next_out = nullptr;
    m_strm.avail_out = 0;
    return result;
}
