// zq-bench-floor ARCHIVE
//
// How far a Zq archive lies from the floor its format allows for the same
// items. The format keeps each file's record twice: in the catalog (item
// records) and before the file's content in the data stream (body records).
// The floor is what those two plain streams take when each is coded as one
// raw LZMA1 stream at liblzma's strongest settings, plus the parts of the file
// that are not coded streams (volume header and tail, block framing, property
// bytes, filler), as this archive has them. It is a floor by those settings,
// not a proof: another coder may code a stream smaller still, which is why the
// writer's own coder is shown on the same streams beside it. Nor does it
// store: content the writer stored because it does not shrink can leave the
// archive below the floor.
//
// The plain streams are read back through the engine's Zq reader: the catalog
// by the catalog reader over a block reader, the data stream body by body from
// the first file's data pointer on, checked against the catalog's files and
// read to its end. The coded bytes are the payloads of the archive's blocks,
// read and checked by the format's block reader, less their property bytes.
// Prints labelled lines; not installed. Exit status 0 when the archive was
// measured, 1 otherwise (with the file and the reason). Takes one plain
// volume, as `zq a` writes it without a volume size or a password.
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

#include <lzma.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"
#include "zqformat/ZqBinary.h"
#include "zqformat/ZqBlockFrame.h"
#include "zqformat/ZqBlockR.h"
#include "zqformat/ZqBlockRdr.h"
#include "zqformat/ZqItemDescr.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqPack.h"
#include "zqformat/ZqUnpack.h"
#include "zqformat/ZqVirtView.h"

namespace {

// A reader over the block reader that keeps a copy of every byte it hands
// out, in whichever buffer is current: the plain stream as the format reader
// consumed it.
class CTapR : public IZqBaseR
{
public:
    explicit CTapR(CZqBlockRdr& reader) : m_reader(reader) {}

    void SetSink(QByteArray* sink) { m_sink = sink; }

    qint64 read(char* dst, qint64 len) override
    {
        const qint64 n = m_reader.read(dst, len);
        if (n > 0 && m_sink)
            m_sink->append(dst, int(n));
        return n;
    }
    qint64 capacity() const override { return m_reader.capacity(); }
    int close(char* data, int len) override { return m_reader.close(data, len); }

private:
    CZqBlockRdr& m_reader;
    QByteArray* m_sink = nullptr;
};

// One block as it lies in the file: the block reader's own reading and
// checksum check of the payload, without decoding it.
class CFrameR : public CZqBlockR
{
public:
    CFrameR(qint64 type, const IBaseStorageRPtr& storage) : CZqBlockR(type, storage)
    {
        ReadChecked(m_payload);
    }
    const QByteArray& payload() const { return m_payload; }

    qint64 read(char* dst, qint64 len) override
    {
        Q_UNUSED(dst);
        Q_UNUSED(len);
        return -1;
    }
    bool seek(qint64 offset) override
    {
        Q_UNUSED(offset);
        return false;
    }

private:
    QByteArray m_payload;
};

// What the blocks of one stream (catalog or data) take in the file.
struct CCoded
{
    qint64 blocks = 0;
    qint64 chains = 0;
    qint64 coded = 0;   // the coded streams' bytes
    qint64 props = 0;   // property bytes at the chains' starts
    qint64 framing = 0; // type, length, end byte and checksum of each block
    quint32 dictMin = std::numeric_limits<quint32>::max();
    quint32 dictMax = 0;
};

struct CFileRef
{
    CZqBasicPointer ptr;
    qint64 id = 0;
};

bool PointerLess(const CFileRef& a, const CFileRef& b)
{
    if (a.ptr.volume != b.ptr.volume)
        return a.ptr.volume < b.ptr.volume;
    if (a.ptr.position != b.ptr.position)
        return a.ptr.position < b.ptr.position;
    return a.ptr.offset < b.ptr.offset;
}

int Fail(const QString& path, const char* reason)
{
    std::fprintf(stderr, "zq-bench-floor: %s: %s\n", qPrintable(path), reason);
    return 1;
}

// The stream coded as one raw LZMA1 stream (with end marker) at liblzma's
// strongest settings and a dictionary that holds all of it: its size, or -1.
qint64 FloorOf(const QByteArray& plain)
{
    lzma_options_lzma opt;
    if (lzma_lzma_preset(&opt, 9 | LZMA_PRESET_EXTREME))
        return -1;
    opt.dict_size = std::max<quint32>(LZMA_DICT_SIZE_MIN, quint32(plain.size()));
    opt.nice_len = 273;
    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1;
    filters[0].options = &opt;
    filters[1].id = LZMA_VLI_UNKNOWN;
    filters[1].options = nullptr;
    QByteArray out(plain.size() + plain.size() / 8 + 4096, '\0');
    size_t outPos = 0;
    if (lzma_raw_buffer_encode(filters, nullptr, reinterpret_cast<const uint8_t*>(plain.constData()),
                               size_t(plain.size()), reinterpret_cast<uint8_t*>(out.data()), &outPos,
                               size_t(out.size())) != LZMA_OK)
        return -1;
    return qint64(outPos);
}

// The stream coded as one stream by the writer's own coder at an LZMA level
// (its dictionary lowered to the stream's size, as the writer does for a
// stream that fits one buffer), through the plug-in's encoder or liblzma: its
// size, or -1 (also when that engine is not at hand).
qint64 WriterCoderOf(const QByteArray& plain, int level, CZqLzmaEncoder::Engine engine)
{
    CZqLzmaEncoder encoder;
    if (encoder.Init(level, plain.size(), 1, engine) != 0
        || (engine == CZqLzmaEncoder::AnyEngine && !encoder.UsesPlugin()))
        return -1;
    QByteArray out(plain.size() + plain.size() / 8 + 4096, '\0');
    return encoder.Encode(plain.constData(), plain.size(), out.data(), out.size(), nullptr, nullptr);
}

// "level 5 plug-in A, liblzma B; level 9 ...": the writer's levels for data
// (Smart) and catalog.
QString WriterCoderText(const QByteArray& plain)
{
    QStringList parts;
    for (const int level : {int(CL_LZMA5), int(CL_LZMA9)}) {
        const qint64 plugin = WriterCoderOf(plain, level, CZqLzmaEncoder::AnyEngine);
        const qint64 liblzma = WriterCoderOf(plain, level, CZqLzmaEncoder::LiblzmaOnly);
        parts.append(QStringLiteral("level %1 plug-in %2, liblzma %3")
                         .arg(level)
                         .arg(plugin < 0 ? QStringLiteral("-") : QString::number(plugin))
                         .arg(liblzma < 0 ? QStringLiteral("-") : QString::number(liblzma)));
    }
    return parts.join(QStringLiteral("; "));
}

// Walks the blocks of volume 1's data area from its start to the tail and
// sums them up by stream: the chain that begins at the catalog's position is
// the catalog, every other chain is data. Filler bytes (zeros the writer
// leaves between catalog and data) are counted apart. False when a block
// cannot be read.
bool WalkBlocks(const IBaseStorageRPtr& storage, qint64 catalogPos, CCoded& catalog, CCoded& data, qint64& filler,
                qint64& areaStart, qint64& areaEnd)
{
    if (storage->Switch2Volume(0) != 0 || !storage->data_seek(0))
        return false;
    areaStart = storage->pos();
    CCoded* current = nullptr;
    for (;;) {
        const qint64 at = storage->pos();
        CZqInt type;
        if (type.DeSerialize(*storage) <= 0)
            return false;
        if (type.IsNull()) {
            areaEnd = at;
            return true;
        }
        const qint64 t = type.value();
        if (t == 0) {
            ++filler;
            continue;
        }
        int props = 0;
        if (t == CZqBlockFrame::Stored || t == CZqBlockFrame::LzmaStart || t == CZqBlockFrame::Lzma2Start) {
            current = at == catalogPos ? &catalog : &data;
            ++current->chains;
            if (t != CZqBlockFrame::Stored)
                props = CZqLzmaDecoder::PropsSize(t == CZqBlockFrame::LzmaStart ? CZqLzmaDecoder::Lzma1
                                                                                : CZqLzmaDecoder::Lzma2);
        } else if (t != CZqBlockFrame::LzmaNext && t != CZqBlockFrame::Lzma2Next) {
            return false;
        }
        if (!current)
            return false;
        QByteArray payload;
        try {
            CFrameR block(t, storage);
            payload = block.payload();
        } catch (...) {
            return false;
        }
        if (payload.size() < props)
            return false;
        if (t == CZqBlockFrame::LzmaStart) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(payload.constData());
            const quint32 dict = quint32(p[1]) | (quint32(p[2]) << 8) | (quint32(p[3]) << 16) | (quint32(p[4]) << 24);
            current->dictMin = std::min(current->dictMin, dict);
            current->dictMax = std::max(current->dictMax, dict);
        }
        ++current->blocks;
        current->props += props;
        current->coded += payload.size() - props;
        current->framing += storage->pos() - at - payload.size();
    }
}

QString DictText(const CCoded& c)
{
    if (c.dictMax == 0)
        return QStringLiteral("none");
    if (c.dictMin == c.dictMax)
        return QString::number(c.dictMax);
    return QStringLiteral("%1..%2").arg(c.dictMin).arg(c.dictMax);
}

double Ratio(qint64 a, qint64 b)
{
    return b > 0 ? double(a) / double(b) : 0.0;
}

// Measures the archive and prints the lines: 0, or 1 after naming the
// failure.
int Measure(const QString& path)
{
    const qint64 archiveBytes = QFileInfo(path).size();

    CZqUnpack unpack;
    const int opened = unpack.OpenArchive(path, QString());
    if (opened == Rc::kPasswordRequired)
        return Fail(path, "encrypted: the floor is measured on a plain archive");
    if (opened != 0) {
        std::fprintf(stderr, "zq-bench-floor: %s: cannot be read as a Zq archive (result %d)\n", qPrintable(path),
                     opened);
        return 1;
    }
    const IBaseStorageRPtr storage = unpack.GetStorage();
    if (storage->IsMultiVolume())
        return Fail(path, "the floor is measured on an archive of one volume");
    const CZqBasicPointer* catalogPtr = storage->GetHeaderPtr();
    if (!catalogPtr || catalogPtr->volume != 1)
        return Fail(path, "the catalog pointer does not name volume 1");

    // The catalog: every item record and the end record, as the catalog
    // reader takes them.
    QByteArray catalogPlain;
    CZqVirtView catalog;
    catalog.SetRecordLimit(storage->GetItemsCnt());
    {
        CZqBlockRdr reader(storage);
        CTapR tap(reader);
        auto seek = [&reader](const CZqBasicPointer& p) { return reader.seek(p) ? 0 : -1; };
        if (seek(*catalogPtr) != 0)
            return Fail(path, "the catalog cannot be reached");
        tap.SetSink(&catalogPlain);
        if (catalog.DeSerializeHeaders(tap, seek) <= 0)
            return Fail(path, "the catalog cannot be read");
    }
    QVector<CFileRef> files;
    qint64 items = 0;
    for (const CZqVRDescPtr& rec : catalog.GetHeaders()) {
        ++items;
        if (rec->m_object->IsDir())
            continue;
        CFileRef ref;
        ref.ptr = rec->m_object->m_ptr.ToBasic();
        ref.id = rec->m_object->m_descr->m_id.value();
        files.append(ref);
    }
    catalog.clear();
    std::sort(files.begin(), files.end(), PointerLess);

    // The data stream, read on from the first file's body record: each body
    // record (tag, descriptor, content length) and the end byte go to the
    // records, the content to the content, the whole in stream order to the
    // data stream. The bodies must follow one another in the catalog's files
    // and fill the stream to its end.
    QByteArray dataPlain;
    QByteArray content;
    QByteArray records;
    if (!files.isEmpty()) {
        CZqBlockRdr reader(storage);
        CTapR tap(reader);
        tap.SetSink(&dataPlain);
        if (!reader.seek(files.first().ptr))
            return Fail(path, "the data stream cannot be reached");
        QByteArray chunk;
        for (const CFileRef& file : qAsConst(files)) {
            qint64 start = dataPlain.size();
            CZqInt tag;
            CZqItemDescr body;
            CZqInt length;
            if (tag.DeSerialize(tap) <= 0 || tag.value() != ZQ_TAG_FILE_BODY || body.DeSerialize(tap) <= 0
                || body.m_id.value() != file.id || length.DeSerialize(tap) <= 0 || length.IsNull())
                return Fail(path, "a body record does not follow the one before it in the data stream");
            // The content: the first chunk's length is the size; further
            // chunks until the zero length of the end byte.
            bool first = true;
            while (first || length.value() != 0) {
                if (length.value() < 0 || length.value() > CZqBinary::MaxBytes)
                    return Fail(path, "a body has a damaged content length");
                records.append(dataPlain.constData() + start, int(dataPlain.size() - start));
                chunk.resize(int(length.value()));
                if (length.value() > 0 && tap.read(chunk.data(), length.value()) != length.value())
                    return Fail(path, "a file's content cannot be read");
                content.append(chunk);
                start = dataPlain.size();
                if (length.DeSerialize(tap) <= 0 || length.IsNull())
                    return Fail(path, "a body has no end byte");
                first = false;
            }
            records.append(dataPlain.constData() + start, int(dataPlain.size() - start));
        }
        tap.SetSink(nullptr);
        char more = 0;
        if (reader.read(&more, 1) == 1)
            return Fail(path, "the data stream goes on after the last body");
    }

    CCoded catalogCoded;
    CCoded dataCoded;
    qint64 filler = 0;
    qint64 areaStart = 0;
    qint64 areaEnd = 0;
    if (!WalkBlocks(storage, catalogPtr->position, catalogCoded, dataCoded, filler, areaStart, areaEnd))
        return Fail(path, "a block of the data area cannot be read");
    unpack.CloseArchive();

    const qint64 dataFloor = FloorOf(dataPlain);
    const qint64 catalogFloor = FloorOf(catalogPlain);
    const qint64 contentFloor = FloorOf(content);
    const qint64 recordsFloor = FloorOf(records);
    if (dataFloor < 0 || catalogFloor < 0 || contentFloor < 0 || recordsFloor < 0)
        return Fail(path, "liblzma refused to code a stream");

    const qint64 codedInArchive = dataCoded.coded + catalogCoded.coded;
    const qint64 fixed = archiveBytes - codedInArchive;
    const qint64 outside = archiveBytes - (areaEnd - areaStart);
    const qint64 framing = dataCoded.framing + catalogCoded.framing;
    const qint64 props = dataCoded.props + catalogCoded.props;
    if (outside + framing + props + filler != fixed)
        return Fail(path, "the blocks, filler, header and tail do not add up to the file");
    const qint64 floor = dataFloor + catalogFloor + fixed;
    const qint64 distance = archiveBytes - floor;

    std::printf("archive: %s\n", qPrintable(path));
    std::printf("archive bytes: %lld (%lld items, %d files)\n", static_cast<long long>(archiveBytes),
                static_cast<long long>(items), files.size());
    std::printf("plain data stream: %lld bytes = content %lld + body records %lld\n",
                static_cast<long long>(dataPlain.size()), static_cast<long long>(content.size()),
                static_cast<long long>(records.size()));
    std::printf("plain catalog: %lld bytes (item records and end record)\n",
                static_cast<long long>(catalogPlain.size()));
    std::printf("coded in the archive: data %lld (%lld chains, %lld blocks, dictionary %s), catalog %lld "
                "(%lld chains, %lld blocks, dictionary %s)\n",
                static_cast<long long>(dataCoded.coded), static_cast<long long>(dataCoded.chains),
                static_cast<long long>(dataCoded.blocks), qPrintable(DictText(dataCoded)),
                static_cast<long long>(catalogCoded.coded), static_cast<long long>(catalogCoded.chains),
                static_cast<long long>(catalogCoded.blocks), qPrintable(DictText(catalogCoded)));
    std::printf("fixed part: %lld = archive bytes - coded streams; of it volume header and tail %lld, "
                "block framing %lld, property bytes %lld, filler %lld\n",
                static_cast<long long>(fixed), static_cast<long long>(outside),
                static_cast<long long>(framing), static_cast<long long>(props), static_cast<long long>(filler));
    std::printf("floor coding: one raw LZMA1 stream per plain stream, liblzma preset 9e, nice_len 273, "
                "dictionary the stream's size\n");
    std::printf("floor: %lld = data %lld + catalog %lld + fixed part %lld\n", static_cast<long long>(floor),
                static_cast<long long>(dataFloor), static_cast<long long>(catalogFloor),
                static_cast<long long>(fixed));
    std::printf("distance: %lld bytes (data %lld, catalog %lld); archive / floor %.4f\n",
                static_cast<long long>(distance), static_cast<long long>(dataCoded.coded - dataFloor),
                static_cast<long long>(catalogCoded.coded - catalogFloor), Ratio(archiveBytes, floor));
    std::printf("data stream coded apart at the floor's settings: content %lld, body records %lld\n",
                static_cast<long long>(contentFloor), static_cast<long long>(recordsFloor));
    std::printf("data stream as one stream by the writer's coder: %s\n", qPrintable(WriterCoderText(dataPlain)));
    std::printf("catalog as one stream by the writer's coder: %s\n", qPrintable(WriterCoderText(catalogPlain)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CThreadChecker::GetInstance();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zq-bench-floor ARCHIVE\n");
        return 1;
    }
    const QString path = QFileInfo(args.at(1)).absoluteFilePath();
    // The format's readers throw their result codes from deep inside.
    try {
        return Measure(path);
    } catch (long long code) {
        std::fprintf(stderr, "zq-bench-floor: %s: damaged or unreadable data (result %lld)\n", qPrintable(path),
                     code);
    } catch (...) {
        std::fprintf(stderr, "zq-bench-floor: %s: unexpected failure while reading\n", qPrintable(path));
    }
    return 1;
}
