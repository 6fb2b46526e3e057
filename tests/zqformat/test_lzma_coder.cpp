// The raw LZMA coders: chains of independent streams, decoding fed in pieces
// of any size, bounded properties and damaged input; the plug-in's encoder
// and liblzma's writing streams the same decoder reads.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRandomGenerator>

#include <QTemporaryDir>

#include "backends/sevenzip/Plugin.h"
#include "backends/sevenzip/PluginLzmaEncoder.h"
#include "zqformat/ZqLzmaCoder.h"
#include "support/Lzma2Stream.h"
#include "support/TestFiles.h"

namespace {

QByteArray RepeatingWords(int n)
{
    static const char* words[] = {"archive ", "volume ", "block ", "stream ", "catalog\n", "zq "};
    QByteArray b;
    for (int i = 0; b.size() < n; ++i)
        b += words[(i * 7 + i / 3) % 6];
    b.truncate(n);
    return b;
}

// Encodes each part as its own stream after the 5 property bytes.
QByteArray EncodeChain(const QList<QByteArray>& parts, int level, int threads = 1,
                       CZqLzmaEncoder::Engine engine = CZqLzmaEncoder::AnyEngine, bool* usedPlugin = nullptr)
{
    CZqLzmaEncoder enc;
    EXPECT_EQ(0, enc.Init(level, 1 << 20, threads, engine));
    if (usedPlugin)
        *usedPlugin = enc.UsesPlugin();
    QByteArray chain(CZqLzmaEncoder::PropsSize, '\0');
    EXPECT_EQ(5, enc.WriteProperties(chain.data(), chain.size()));
    for (const QByteArray& p : parts) {
        QByteArray out(p.size() + p.size() / 2 + 1024, '\0');
        const qint64 n = enc.Encode(p.constData(), p.size(), out.data(), out.size(), nullptr, nullptr);
        EXPECT_GT(n, 0);
        chain += out.left(int(n));
    }
    return chain;
}

// What the 5 property bytes of an LZMA1 chain say, as liblzma reads them.
bool DecodeLzmaProps(const char* props, lzma_options_lzma& opt)
{
    lzma_filter f;
    f.id = LZMA_FILTER_LZMA1;
    f.options = nullptr;
    if (lzma_properties_decode(&f, nullptr, reinterpret_cast<const uint8_t*>(props), 5) != LZMA_OK)
        return false;
    opt = *static_cast<lzma_options_lzma*>(f.options);
    free(f.options);
    return true;
}

// Decodes a chain whose property bytes come first, feeding the input in
// random pieces and taking the output in random pieces.
QByteArray DecodeRandomly(CZqLzmaDecoder::Kind kind, const QByteArray& chain, quint32 seed, int* streams = nullptr)
{
    QRandomGenerator rng(seed);
    CZqLzmaDecoder dec;
    const int ps = CZqLzmaDecoder::PropsSize(kind);
    EXPECT_EQ(0, dec.Init(kind, chain.constData(), ps));
    QByteArray result;
    int pos = ps;
    while (pos < chain.size() || dec.MayHaveMore()) {
        const int inLen = qMin(chain.size() - pos, int(rng.bounded(1, 700)));
        QByteArray out(int(rng.bounded(1, 3000)), '\0');
        qint64 used = 0, made = 0;
        EXPECT_EQ(0, dec.Decode(chain.constData() + pos, inLen, out.data(), out.size(), used, made));
        if (used == 0 && made == 0 && pos < chain.size() && !dec.MayHaveMore()) {
            ADD_FAILURE() << "no progress at " << pos;
            break;
        }
        pos += int(used);
        result += out.left(int(made));
    }
    if (streams)
        *streams = dec.StreamsEnded();
    return result;
}

} // namespace

TEST(LzmaCoder, TwoStreamChainDecodesUnderRandomSplits)
{
    const QByteArray a = RepeatingWords(70000);
    const QByteArray b = TestFiles::RandomBytes(30000, 7);
    for (int level : {5, 9}) {
        const QByteArray chain = EncodeChain({a, b}, level);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            int streams = 0;
            const QByteArray back = DecodeRandomly(CZqLzmaDecoder::Lzma1, chain, seed, &streams);
            ASSERT_EQ(a + b, back) << "level " << level << " seed " << seed;
            EXPECT_EQ(2, streams);
        }
    }
}

TEST(LzmaCoder, EmptyAndTinyStreamsInOneChain)
{
    const QByteArray chain = EncodeChain({QByteArray(), QByteArray("x"), QByteArray(), RepeatingWords(5000)}, 5);
    int streams = 0;
    EXPECT_EQ(QByteArray("x") + RepeatingWords(5000), DecodeRandomly(CZqLzmaDecoder::Lzma1, chain, 3, &streams));
    EXPECT_EQ(4, streams);
}

TEST(LzmaCoder, StreamsFedOneAtATimeDecodeAfterTheDecoderWentIdle)
{
    // Each call gets exactly one stream, so every stream ends with the
    // input given: the decoder lets its state go there and makes it again
    // for the next stream. A call without input in between makes nothing.
    const QList<QByteArray> parts = {RepeatingWords(70000), QByteArray(), TestFiles::RandomBytes(20000, 5),
                                     QByteArray("y")};
    CZqLzmaEncoder enc;
    ASSERT_EQ(0, enc.Init(5, 1 << 20));
    char props[CZqLzmaEncoder::PropsSize];
    ASSERT_EQ(5, enc.WriteProperties(props, sizeof(props)));
    QList<QByteArray> streams;
    for (const QByteArray& p : parts) {
        QByteArray out(p.size() + p.size() / 2 + 1024, '\0');
        const qint64 n = enc.Encode(p.constData(), p.size(), out.data(), out.size(), nullptr, nullptr);
        ASSERT_GT(n, 0);
        streams << out.left(int(n));
    }

    CZqLzmaDecoder dec;
    ASSERT_EQ(0, dec.Init(CZqLzmaDecoder::Lzma1, props, sizeof(props)));
    QByteArray result;
    QByteArray out(4096, '\0');
    qint64 used = 0, made = 0;
    for (const QByteArray& stream : streams) {
        int pos = 0;
        while (pos < stream.size() || dec.MayHaveMore()) {
            ASSERT_EQ(0, dec.Decode(stream.constData() + pos, stream.size() - pos, out.data(), out.size(), used, made));
            ASSERT_TRUE(used > 0 || made > 0 || dec.MayHaveMore());
            pos += int(used);
            result += out.left(int(made));
        }
        EXPECT_EQ(0, dec.Decode(nullptr, 0, out.data(), out.size(), used, made));
        EXPECT_EQ(0, made);
        EXPECT_FALSE(dec.MayHaveMore());
    }
    EXPECT_EQ(parts.join(), result);
    EXPECT_EQ(4, dec.StreamsEnded());

    // A stream that starts after the idle state is checked as any other: a
    // range coder must begin with a zero byte.
    const QByteArray bad(16, char(0xff));
    EXPECT_EQ(-1, dec.Decode(bad.constData(), bad.size(), out.data(), out.size(), used, made));
}

TEST(LzmaCoder, TwoStreamLzma2ChainDecodes)
{
    lzma_options_lzma opt;
    ASSERT_FALSE(lzma_lzma_preset(&opt, 6));
    opt.dict_size = 1 << 20;
    lzma_filter f = {LZMA_FILTER_LZMA2, &opt};
    uint8_t prop = 0;
    ASSERT_EQ(LZMA_OK, lzma_properties_encode(&f, &prop));
    const QByteArray a = RepeatingWords(90000), b = TestFiles::RandomBytes(40000, 11);
    const QByteArray chain = QByteArray(1, char(prop)) + Lzma2Stream(a, opt) + Lzma2Stream(b, opt);
    for (quint32 seed = 1; seed <= 10; ++seed) {
        int streams = 0;
        ASSERT_EQ(a + b, DecodeRandomly(CZqLzmaDecoder::Lzma2, chain, seed, &streams));
        EXPECT_EQ(2, streams);
    }
}

TEST(LzmaCoder, PropertiesAreCheckedAndBounded)
{
    CZqLzmaDecoder dec;
    // lc/lp/pb byte out of range.
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma1, "\xFF\x00\x00\x10\x00", 5));
    // A dictionary of 4 GiB - 1 is refused before anything is allocated.
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma1, "\x5D\xFF\xFF\xFF\xFF", 5));
    // 256 MiB: above the bound.
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma1, "\x5D\x00\x00\x00\x10", 5));
    // LZMA2 byte 40 announces 4 GiB - 1; 41 and above are invalid.
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma2, "\x28", 1));
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma2, "\x29", 1));
    // Wrong property count.
    EXPECT_EQ(-1, dec.Init(CZqLzmaDecoder::Lzma1, "\x5D\x00\x00", 3));
    // Usable ones.
    EXPECT_EQ(0, dec.Init(CZqLzmaDecoder::Lzma1, "\x5D\x00\x00\x10\x00", 5));
    EXPECT_EQ(0, dec.Init(CZqLzmaDecoder::Lzma2, "\x10", 1));
    // Decoding before a successful Init fails.
    CZqLzmaDecoder fresh;
    char out[16];
    qint64 used = 0, made = 0;
    EXPECT_EQ(-1, fresh.Decode("\x00", 1, out, sizeof(out), used, made));
}

TEST(LzmaCoder, TunedStreamsCarryTheirOwnPropertiesAndDecode)
{
    // A tuning changes the stream's context and position bits: the property
    // bytes must say so, or a reader decodes the stream with the wrong model.
    const QByteArray a = RepeatingWords(200000) + TestFiles::RandomBytes(3000, 7);
    struct Case
    {
        CZqLzmaTuning tuning;
        CZqLzmaEncoder::Engine engine;
    };
    const Case cases[] = {
        {{4, 0, 8}, CZqLzmaEncoder::AnyEngine},    {{4, 1, 24}, CZqLzmaEncoder::AnyEngine},
        {{0, 4, 1}, CZqLzmaEncoder::AnyEngine},    {{4, 0, 8}, CZqLzmaEncoder::LiblzmaOnly},
        {{3, 1, 48}, CZqLzmaEncoder::LiblzmaOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lc " << c.tuning.lc << " pb " << c.tuning.pb << " cycles " << c.tuning.cycles
                                        << " engine " << int(c.engine));
        CZqLzmaEncoder enc;
        ASSERT_EQ(0, enc.Init(9, 1 << 20, 1, c.engine, &c.tuning));
        char props[5];
        ASSERT_EQ(5, enc.WriteProperties(props, 5));
        lzma_options_lzma opt;
        ASSERT_TRUE(DecodeLzmaProps(props, opt));
        EXPECT_EQ(c.tuning.lc, opt.lc);
        EXPECT_EQ(0u, opt.lp);
        EXPECT_EQ(c.tuning.pb, opt.pb);
        QByteArray out(a.size() + 4096, '\0');
        const qint64 n = enc.Encode(a.constData(), a.size(), out.data(), out.size(), nullptr, nullptr);
        ASSERT_GT(n, 0);
        EXPECT_EQ(a, DecodeRandomly(CZqLzmaDecoder::Lzma1, QByteArray(props, 5) + out.left(int(n)), 3));
    }
    // Bits no decoder takes, and a search of no cycles, are refused.
    for (const CZqLzmaTuning& bad : {CZqLzmaTuning{5, 0, 8}, CZqLzmaTuning{4, 5, 8}, CZqLzmaTuning{4, 0, 0}}) {
        CZqLzmaEncoder enc;
        EXPECT_EQ(-1, enc.Init(9, 1 << 20, 1, CZqLzmaEncoder::AnyEngine, &bad));
    }
}

TEST(LzmaCoder, DamagedStreamFailsWithoutSpinning)
{
    QByteArray chain = EncodeChain({TestFiles::RandomBytes(20000, 5)}, 5);
    // The first byte of an LZMA stream must be 0.
    QByteArray bad = chain;
    bad[5] = char(0x7F);
    CZqLzmaDecoder dec;
    ASSERT_EQ(0, dec.Init(CZqLzmaDecoder::Lzma1, bad.constData(), 5));
    QByteArray out(1 << 16, '\0');
    qint64 used = 0, made = 0;
    EXPECT_EQ(-1, dec.Decode(bad.constData() + 5, bad.size() - 5, out.data(), out.size(), used, made));

    // Garbage in the middle: an error or wrong bytes, never a hang.
    for (int at : {40, 500, 5000, 15000}) {
        QByteArray flipped = chain;
        flipped[at] = char(flipped[at] ^ 0x55);
        CZqLzmaDecoder d2;
        ASSERT_EQ(0, d2.Init(CZqLzmaDecoder::Lzma1, flipped.constData(), 5));
        qint64 pos = 5;
        int rounds = 0;
        int r = 0;
        while (pos < flipped.size() && rounds++ < 1000) {
            r = d2.Decode(flipped.constData() + pos, flipped.size() - pos, out.data(), out.size(), used, made);
            if (r != 0 || (used == 0 && made == 0))
                break;
            pos += used;
        }
        EXPECT_LT(rounds, 1000);
    }
}

TEST(LzmaCoder, EncoderReportsOverflowAndCancel)
{
    CZqLzmaEncoder enc;
    EXPECT_EQ(-1, enc.Init(10, 0));
    ASSERT_EQ(0, enc.Init(5, 1 << 16));
    EXPECT_EQ(quint32(1 << 16), enc.DictSize());
    const QByteArray data = TestFiles::RandomBytes(10000, 2);
    QByteArray out(100, '\0');
    EXPECT_EQ(-1, enc.Encode(data.constData(), data.size(), out.data(), out.size(), nullptr, nullptr));

    struct Rec
    {
        QList<QPair<quint64, quint64>> calls;
        int stopAfter = -1;
    } rec;
    auto cb = [](void* r, unsigned long long in, unsigned long long outSize) -> int {
        Rec* rr = static_cast<Rec*>(r);
        rr->calls.append({in, outSize});
        return rr->stopAfter >= 0 && rr->calls.size() > rr->stopAfter ? 1 : 0;
    };
    const QByteArray big = TestFiles::RandomBytes(3 << 20, 4);
    out.resize(big.size() * 2);
    // A new run begins with an output size of 0, then input grows piece by piece.
    const qint64 n = enc.Encode(big.constData(), big.size(), out.data(), out.size(), cb, &rec);
    ASSERT_GT(n, 0);
    ASSERT_GE(rec.calls.size(), 3);
    EXPECT_EQ(0u, rec.calls.first().second);
    EXPECT_EQ(quint64(big.size()), rec.calls.last().first);
    EXPECT_EQ(quint64(n), rec.calls.last().second);
    // A cancel between pieces stops the encoder.
    rec.calls.clear();
    rec.stopAfter = 1;
    EXPECT_EQ(-1, enc.Encode(big.constData(), big.size(), out.data(), out.size(), cb, &rec));
    // The encoder is usable again afterwards.
    EXPECT_GT(enc.Encode(big.constData(), 1000, out.data(), out.size(), nullptr, nullptr), 0);
}

TEST(LzmaCoder, ACappedDictionaryJustAboveAPowerOfTwoTakesThatPower)
{
    const quint32 k16 = 16u << 20;
    const struct
    {
        quint32 dict;
        qint64 cap;
        quint32 expected;
    } cases[] = {
        {k16, 0, k16},
        {k16, qint64(k16) + 1, k16},
        {k16, k16, k16},
        {k16, 100, 4096},
        {k16, 65536, 65536},
        {k16, 65537, 65536},
        {k16, 81920, 65536},
        {k16, 81921, 81921},
        {k16, 2412937, 2u << 20},
        {k16, 3 << 20, 3u << 20},
        {k16, (8 << 20) + 5000, 8u << 20},
        {64u << 20, (2 << 20) + 1, 2u << 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CZqLzmaEncoder::CappedDict(c.dict, c.cap)) << c.dict << " capped at " << c.cap;
}

TEST(LzmaCoder, ATunedStreamKeepsItsCapAsItsDictionary)
{
    // The list of contents is coded with a tuning and sized to the byte:
    // its dictionary stays the cap, where an untuned stream's is lowered.
    const qint64 cap = (64 << 10) + 1000;
    const CZqLzmaTuning tuning;
    for (const CZqLzmaTuning* t : {&tuning, static_cast<const CZqLzmaTuning*>(nullptr)}) {
        CZqLzmaEncoder enc;
        ASSERT_EQ(0, enc.Init(9, cap, 1, CZqLzmaEncoder::AnyEngine, t));
        QByteArray props(CZqLzmaEncoder::PropsSize, '\0');
        ASSERT_EQ(5, enc.WriteProperties(props.data(), props.size()));
        lzma_options_lzma opt;
        ASSERT_TRUE(DecodeLzmaProps(props.constData(), opt));
        EXPECT_EQ(t ? quint32(cap) : quint32(64 << 10), opt.dict_size) << (t ? "tuned" : "untuned");
    }
}

TEST(LzmaCoder, AStreamLongerThanItsLoweredDictionaryDecodesWithIt)
{
    // The start comes again from further back than the 64 KiB the cap is
    // lowered to: an encoder reaching for it would make a stream that a
    // decoder with the named dictionary refuses.
    const QByteArray start = TestFiles::RandomBytes(70000, 7);
    const QByteArray data = start + start.left(8000) + RepeatingWords(2000);
    for (CZqLzmaEncoder::Engine engine : {CZqLzmaEncoder::AnyEngine, CZqLzmaEncoder::LiblzmaOnly}) {
        for (int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "engine " << int(engine) << " threads " << threads);
            CZqLzmaEncoder enc;
            ASSERT_EQ(0, enc.Init(5, data.size() + 1024, threads, engine));
            EXPECT_EQ(quint32(64 << 10), enc.DictSize());
            QByteArray chain(CZqLzmaEncoder::PropsSize, '\0');
            ASSERT_EQ(5, enc.WriteProperties(chain.data(), chain.size()));
            lzma_options_lzma opt;
            ASSERT_TRUE(DecodeLzmaProps(chain.constData(), opt));
            EXPECT_EQ(quint32(64 << 10), opt.dict_size);
            QByteArray out(data.size() * 2, '\0');
            const qint64 n = enc.Encode(data.constData(), data.size(), out.data(), out.size(), nullptr, nullptr);
            ASSERT_GT(n, 0);
            chain += out.left(int(n));
            EXPECT_EQ(data, DecodeRandomly(CZqLzmaDecoder::Lzma1, chain, 11));
        }
    }
}

// --- the plug-in's encoder ---------------------------------------------------

namespace {

bool PluginEncoderPresent()
{
    return z7::CPlugin::Instance().IsLoaded() && z7::CPluginLzmaEncoder::Available();
}

// Points the encoders at a plug-in loaded from an empty folder while alive.
class CNoPlugin
{
public:
    CNoPlugin() : m_plugin(z7::CPlugin::LoadFrom(QString(m_dir.path() + "/7z.so").toLocal8Bit().constData()))
    {
        z7::CPluginLzmaEncoder::UsePlugin(m_plugin.get());
    }
    ~CNoPlugin() { z7::CPluginLzmaEncoder::UsePlugin(nullptr); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<z7::CPlugin> m_plugin;
};

} // namespace

TEST(PluginLzma, ChainsOfEveryLevelAndThreadCountDecode)
{
    if (!PluginEncoderPresent())
        GTEST_SKIP() << "the archive plug-in has no LZMA encoder here";
    const QByteArray a = RepeatingWords(300000);
    const QByteArray b = TestFiles::RandomBytes(40000, 9);
    for (int level : {1, 5, 6, 9}) {
        for (int threads : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " threads " << threads);
            bool plugin = false;
            const QByteArray chain = EncodeChain({a, QByteArray(), b, QByteArray("z")}, level, threads,
                                                 CZqLzmaEncoder::AnyEngine, &plugin);
            EXPECT_TRUE(plugin);
            int streams = 0;
            EXPECT_EQ(a + b + "z", DecodeRandomly(CZqLzmaDecoder::Lzma1, chain, quint32(level * 10 + threads), &streams));
            EXPECT_EQ(4, streams);
            // Another encoder, not another format: the chain starts with the
            // same property bytes as liblzma's. The fast levels' hash-chain
            // search may find the very same matches; the binary-tree levels
            // differ.
            const QByteArray ours = EncodeChain({a, QByteArray(), b, QByteArray("z")}, level, 1,
                                                CZqLzmaEncoder::LiblzmaOnly, &plugin);
            EXPECT_FALSE(plugin);
            EXPECT_EQ(ours.left(5), chain.left(5));
            if (level >= 5) {
                EXPECT_NE(ours, chain);
            }
        }
    }
}

TEST(PluginLzma, PropertyBytesAgreeWithLiblzmasForTheLevelDictionaries)
{
    if (!PluginEncoderPresent())
        GTEST_SKIP() << "the archive plug-in has no LZMA encoder here";
    for (int level : {5, 6, 9}) {
        CZqLzmaEncoder ours;
        ASSERT_EQ(0, ours.Init(level, 0, 1, CZqLzmaEncoder::LiblzmaOnly));
        char expected[5];
        ASSERT_EQ(5, ours.WriteProperties(expected, 5));
        lzma_options_lzma opt;
        ASSERT_TRUE(DecodeLzmaProps(expected, opt));
        z7::CLzmaEncoderProps props;
        props.dictSize = ours.DictSize();
        props.lc = opt.lc;
        props.lp = opt.lp;
        props.pb = opt.pb;
        auto enc = z7::CPluginLzmaEncoder::Create(props);
        ASSERT_TRUE(enc);
        char got[5];
        ASSERT_EQ(5, enc->WriteProperties(got, 5));
        EXPECT_EQ(QByteArray(expected, 5), QByteArray(got, 5)) << "level " << level;
    }
}

TEST(PluginLzma, OverflowAndCancelMidStreamFailAndTheEncoderGoesOn)
{
    if (!PluginEncoderPresent())
        GTEST_SKIP() << "the archive plug-in has no LZMA encoder here";
    const QByteArray big = RepeatingWords(2 << 20) + TestFiles::RandomBytes(2 << 20, 4);
    for (int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "threads " << threads);
        CZqLzmaEncoder enc;
        ASSERT_EQ(0, enc.Init(5, 8 << 20, threads));
        ASSERT_TRUE(enc.UsesPlugin());
        QByteArray out(1000, '\0');
        EXPECT_EQ(-1, enc.Encode(big.constData(), big.size(), out.data(), out.size(), nullptr, nullptr));

        struct Rec
        {
            int calls = 0;
            int stopAt = -1;
            quint64 lastIn = 0;
        } rec;
        auto cb = [](void* r, unsigned long long in, unsigned long long) -> int {
            Rec* rr = static_cast<Rec*>(r);
            rr->lastIn = in;
            return ++rr->calls == rr->stopAt ? 1 : 0;
        };
        out.resize(big.size() * 2);
        const qint64 n = enc.Encode(big.constData(), big.size(), out.data(), out.size(), cb, &rec);
        ASSERT_GT(n, 0);
        EXPECT_GE(rec.calls, 4); // the start, the coder's own reports, the end
        EXPECT_EQ(quint64(big.size()), rec.lastIn);
        // Stopped while the coder runs: the stream is given up.
        const int total = rec.calls;
        rec = Rec();
        rec.stopAt = total / 2;
        EXPECT_EQ(-1, enc.Encode(big.constData(), big.size(), out.data(), out.size(), cb, &rec));
        EXPECT_EQ(rec.stopAt, rec.calls);
        EXPECT_LT(rec.lastIn, quint64(big.size()));
        // And the next stream is whole again.
        const qint64 m = enc.Encode(big.constData(), big.size(), out.data(), out.size(), nullptr, nullptr);
        ASSERT_GT(m, 0);
        char props[5];
        ASSERT_EQ(5, enc.WriteProperties(props, 5));
        EXPECT_EQ(big, DecodeRandomly(CZqLzmaDecoder::Lzma1, QByteArray(props, 5) + out.left(int(m)), 1));
    }
}

TEST(PluginLzma, WithoutThePluginLiblzmaEncodes)
{
    CNoPlugin none;
    EXPECT_FALSE(z7::CPluginLzmaEncoder::Available());
    const QByteArray a = RepeatingWords(100000);
    bool plugin = true;
    const QByteArray chain = EncodeChain({a, a}, 5, 2, CZqLzmaEncoder::AnyEngine, &plugin);
    EXPECT_FALSE(plugin);
    EXPECT_EQ(a + a, DecodeRandomly(CZqLzmaDecoder::Lzma1, chain, 5));
}

TEST(PluginLzma, TheAnnouncedEndOfAGrowingStreamNeverChangesItsBytes)
{
    if (!PluginEncoderPresent())
        GTEST_SKIP() << "the archive plug-in has no LZMA encoder here";
    // Past the first 2 MiB of the window, where the end's large page lies
    // beyond the one the stream starts in.
    const QByteArray input = RepeatingWords(1 << 20) + TestFiles::RandomBytes(1 << 20, 7) + RepeatingWords(300000);
    const qint64 len = input.size();
    for (int threads : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "threads " << threads);
        CZqLzmaEncoder enc;
        ASSERT_EQ(0, enc.Init(5, 2 << 20, threads));
        ASSERT_TRUE(enc.UsesPlugin());
        char props[5];
        ASSERT_EQ(5, enc.WriteProperties(props, 5));
        QByteArray whole(int(len * 2), '\0');
        const qint64 n = enc.Encode(input.constData(), len, whole.data(), whole.size(), nullptr, nullptr);
        ASSERT_GT(n, 0);
        whole.truncate(int(n));
        ASSERT_EQ(input, DecodeRandomly(CZqLzmaDecoder::Lzma1, QByteArray(props, 5) + whole, 2));
        // Not known, exact, the buffer's end a little after it, short of the
        // input (the advice lands inside the data), and far beyond it.
        for (qint64 most : {qint64(-1), len, len + 1024, len / 3, len * 4}) {
            SCOPED_TRACE(testing::Message() << "most " << most);
            const CZqLzmaEncoder::MoreInput more = [len](qint64 taken) { return qMin(len, taken + (64 << 10)); };
            QByteArray out(int(len * 2), '\0');
            const qint64 m = enc.EncodeGrowing(input.constData(), most, more, out.data(), out.size(), nullptr, nullptr);
            ASSERT_GT(m, 0);
            EXPECT_EQ(whole, out.left(int(m)));
        }
    }
}
