#include "zqformat/ZqPack.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QVector>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Tools.h"
#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqEncoderPool.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqEncrFilter.h"
#include "zqformat/ZqInt.h"
#include "zqformat/ZqLZMABlockW.h"
#include "zqformat/ZqMemStream.h"
#include "zqformat/ZqMemVolW.h"
#include "zqformat/ZqChunkPlan.h"
#include "zqformat/ZqVolW.h"

namespace {

const qint64 kNoLimit = std::numeric_limits<qint64>::max();
const qint64 kMiB = 1 << 20;
// Catalogs of records up to this size are coded with a shallow search
// (CZqPack::CatalogTuning).
const qint64 kCatalogShallow = kMiB;
// Filler between the catalog and the data that is never worth another
// coding of the catalog.
const qint64 kFillerKept = 256;
// How far above the size the catalog took in one room the next room is
// tried, at least and as a share of that size. When only the value of the
// data pointers' position changes, not their length, the coded size stays
// the same to a byte in about half the rooms and moves by up to 1% in the
// others (either way: 135,458 to 137,411 bytes over 24 rooms of a catalog of
// 20,000 small files). Each byte of margin can be a byte of filler in the
// archive: a 256th of the catalog made archives up to 2.4 KB larger than a
// search that tried more rooms; a 1024th keeps them within a few hundred
// bytes of it, at two or three codings.
const qint64 kRoomMargin = 64;
const qint64 kRoomMarginShare = 1024;
// Catalogs of records from this size on (some 3,500 small files) have their
// first room set from a coding of a sample of them (PredictCodedCatalog).
// Below it a catalog costs little to code, and a sample of it is too short
// to tell its size: predictions were 6-13% off.
const qint64 kPredictFrom = 128 << 10;
// The sample: runs of consecutive records spread evenly over the catalog
// (the first at its start, the last at its end), coded once with runs that
// hold a sixteenth of the records together and once with runs twice as long:
// three sixteenths of a coding of the whole. Fewer, longer runs miss more of
// a catalog whose parts differ; more, shorter ones are mostly warm-up.
const int kSampleRuns = 8;
const qint64 kSampleShare = 8;
// The predicted room gets a 64th of itself on top, and a first coding that
// fits with filler up to a 16th of the coded catalog is kept. On trees of
// small files the prediction came out 1% below to 4% above the coded size
// (up to 6% of filler then, up to 0.7% of the archive), and a coding more
// costs a twentieth of the run's work there. Catalogs whose parts differ
// or repeat one another, and the odd catalog whose whole coding takes far
// more than its sample's rate (15% more on one tree of 12,000 small files),
// go on to the search.
const qint64 kFirstRoomShare = 64;
const qint64 kFirstFillerShare = 16;
// Rooms coded at most before the search settles for the smallest that fit,
// and where the codings hold up the archive's end (CRoomSearch), once one
// fit: a catalog of 10,000 files beside large ones otherwise took four.
const int kRoomSteps = 6;
const int kRoomCodingsWithFit = 3;

qint64 SatAdd(qint64 a, qint64 b)
{
    return a > kNoLimit - b ? kNoLimit : a + b;
}

// One try of the catalog in a room: its plain records, the writer that codes
// them into memory, and what came out.
struct CCatalogTry
{
    qint64 room = 0;
    QByteArray plain;
    QSharedPointer<CZqMemVolW> volume;
    QSharedPointer<CZqBlockW> writer;
    qint64 end = -1; // where the coded catalog ends; -1 when it failed
    QByteArray bytes;
};

// Codes the try's records through its writer; whatever the writer throws
// ends the try as failed. The writer and the records are released here.
void CodeTry(CCatalogTry& t, qint64 reserved) noexcept
{
    try {
        const qint64 length = t.plain.size();
        if (t.writer->write(t.plain.constData(), length) == length && t.writer->GetEncdSize() <= reserved
            && t.writer->close(nullptr, 0) >= 0)
            t.end = t.volume->data_pos();
    } catch (...) {
        t.end = -1;
    }
    t.writer.reset();
    t.plain = QByteArray();
    if (t.end >= 0) {
        t.bytes = t.volume->takeBytes();
        if (t.bytes.size() != t.end)
            t.end = -1;
    }
    t.volume.reset();
}

// The layout of volume 1 that the catalog's blocks are framed for
// (CZqMemVolW): taken from the real storage on the thread that writes it.
struct CVolumeLayout
{
    qint64 header = 0;
    qint64 tail = 0;
    qint64 theor = 0;
    qint64 nextTheor = 0;

    static CVolumeLayout Of(const IBaseStorageW& s)
    {
        CVolumeLayout l;
        const int v = s.GetCurVolNum();
        l.header = s.CalcHeaderSize(v);
        l.tail = s.CalcTailSize();
        l.theor = s.GetTheorCapacity(v);
        l.nextTheor = s.GetTheorCapacity(v + 1);
        return l;
    }
    bool operator==(const CVolumeLayout& o) const
    {
        return header == o.header && tail == o.tail && theor == o.theor && nextTheor == o.nextTheor;
    }
};

// The catalog's records with their data pointers left out: the bytes
// between the pointers, and per pointer where it goes and its value with the
// data behind the whole reserve. Made on the worker thread from the shared
// header records; any thread builds the plain catalog of a room from it.
struct CCatalogTemplate
{
    struct CSlot
    {
        int at; // where the pointer goes in `fixed`
        CZqBasicPointer ptr;
    };
    QByteArray fixed;
    std::vector<CSlot> pointerSlots;

    // About the size of a plain catalog built from it.
    qint64 PlainSize() const { return qint64(fixed.size()) + qint64(pointerSlots.size()) * 5; }

    // The catalog of `view` (a header record is its tag, its pointer, then
    // the rest), with pointerOf(i) in header i's place. False when a record
    // cannot be serialised.
    bool Make(const CZqVirtView& view, const std::function<CZqBasicPointer(int)>& pointerOf)
    {
        const QList<CZqVRDescPtr>& headers = view.GetHeaders();
        const CZqVirtRecord<CZqVirtPointer>& endRec = view.GetEndRecord();
        // Each record's size is asked once, here: on a catalog of many items
        // that is a noticeable part of the work before the data stream.
        fixed = QByteArray();
        pointerSlots.clear();
        pointerSlots.reserve(size_t(headers.size()));
        QByteArray scratch;
        for (int i = 0; i < headers.size(); ++i) {
            const CZqVRDesc& rec = *headers.at(i);
            const qint64 size = rec.GetSerSize();
            if (!rec.m_object || size <= 0 || qint64(fixed.size()) + size > std::numeric_limits<int>::max())
                return false;
            scratch.resize(int(size));
            CZqMemW out(scratch.data(), scratch.size());
            if (rec.Serialize(out) != size)
                return false;
            const int tagLen = int(rec.m_tag.GetSerSize());
            const int ptrLen = int(rec.m_object->m_ptr.GetSerSize());
            if (tagLen + ptrLen > size)
                return false;
            fixed.append(scratch.constData(), tagLen);
            pointerSlots.push_back(CSlot{fixed.size(), pointerOf(i)});
            fixed.append(scratch.constData() + tagLen + ptrLen, int(size) - tagLen - ptrLen);
        }
        const qint64 endSize = endRec.GetSerSize();
        if (qint64(fixed.size()) + endSize > std::numeric_limits<int>::max())
            return false;
        scratch.resize(int(endSize));
        CZqMemW out(scratch.data(), scratch.size());
        if (endRec.Serialize(out) != endSize)
            return false;
        fixed.append(scratch);
        return true;
    }

    // The plain catalog with the pointers into volume 1 moved `shift` bytes
    // towards the start of the file. False when it cannot be built.
    bool Build(qint64 shift, QByteArray& plain) const
    {
        const qint64 bound = qint64(fixed.size()) + qint64(pointerSlots.size()) * 3 * CZqInt::MaxSerSize;
        if (bound > std::numeric_limits<int>::max())
            return false;
        plain = QByteArray(int(bound), Qt::Uninitialized);
        CZqMemW out(plain.data(), plain.size());
        int from = 0;
        CZqVirtPointer ptr;
        for (const CSlot& slot : pointerSlots) {
            if (out.write(fixed.constData() + from, slot.at - from) != slot.at - from)
                return false;
            CZqBasicPointer p = slot.ptr;
            if (p.volume == 1)
                p.position -= shift;
            ptr.Set(p);
            if (ptr.Serialize(out) <= 0)
                return false;
            from = slot.at;
        }
        if (out.write(fixed.constData() + from, fixed.size() - from) != fixed.size() - from)
            return false;
        plain.truncate(int(out.written()));
        return true;
    }
};

QSharedPointer<CZqBlockW> HeaderBlock(const IBaseStorageWPtr& storage, qint64 input, int perStream)
{
    const CZqLzmaTuning tuning = CZqPack::CatalogTuning(input);
    return QSharedPointer<CZqBlockW>(new CZqLZMABlockW(storage, CZqPack::CatalogPayload,
                                                       int(CZqPack::CatalogBufferFor(input)), CL_LZMA9, 1, perStream,
                                                       &tuning));
}

// The coded size of `plain` (the catalog's records for a room) from two
// codings of a sample of it with the catalog's own tuning: the bytes the
// longer sample took, and at the rate that its longer runs added, the rest.
// A sample misses the records far behind it that the whole coding can
// refer to, so the prediction rather comes out high: by up to 4% on trees
// of small files, and by 9-13% on trees whose parts differ or repeat one
// another. -1 when a sample cannot be coded. Throws what making a writer
// throws.
qint64 PredictCodedCatalog(const QByteArray& plain, const CVolumeLayout& layout)
{
    const qint64 total = plain.size();
    const qint64 run = total / (kSampleShare * kSampleRuns);
    if (run < 2)
        return -1;
    const CZqLzmaTuning tuning = CZqPack::CatalogTuning(total);
    // The coded size of the first `length` bytes of each run.
    auto code = [&](qint64 length) -> qint64 {
        QByteArray sample;
        sample.reserve(int(length * kSampleRuns));
        for (int i = 0; i < kSampleRuns; ++i)
            sample.append(plain.constData() + (total - run) * i / (kSampleRuns - 1), int(length));
        QSharedPointer<CZqMemVolW> volume(
            new CZqMemVolW(layout.header, layout.tail, kNoLimit, layout.theor, layout.nextTheor));
        CZqLZMABlockW writer(volume, CZqPack::CatalogPayload, int(CZqPack::CatalogBufferFor(sample.size())), CL_LZMA9,
                             1, 1, &tuning);
        if (writer.write(sample.constData(), sample.size()) != sample.size() || writer.close(nullptr, 0) < 0)
            return -1;
        return volume->data_pos();
    };
    const qint64 shorter = code(run / 2);
    const qint64 longer = code(run);
    const qint64 added = (run - run / 2) * kSampleRuns;
    if (shorter <= 0 || longer <= shorter)
        return -1;
    const qint64 rest = total - run * kSampleRuns;
    return longer + qint64(double(longer - shorter) * double(rest) / double(added));
}

// What the search for the catalog's room works with; nothing in it is
// shared with the worker thread.
struct CRoomSearch
{
    qint64 reserved = 0;
    CVolumeLayout layout;
    // Threads of each try's coder.
    int perStream = 1;
    // Set: the search ends (as failed) before its next try.
    const std::atomic<bool>* stop = nullptr;
    // Set where every coding holds up the archive's end (its data is not one
    // chain, so no search ran beside it): after kRoomCodingsWithFit codings a
    // room that fit with filler within four times what is kept wins.
    bool settleSooner = false;
};

// The room found and the catalog coded for it.
struct CRoomFit
{
    qint64 room = -1;
    QByteArray bytes;
    // Codings of the catalog it took.
    int codings = 0;
};

// A room whose catalog fits it with little filler. The catalog's coded size
// depends on the data pointers it holds, and they depend on where the data
// starts, right behind the room. A coding of the catalog takes about a
// twentieth of the archive's whole work on a tree of small files, and all
// but the one written are thrown away. So rooms are coded one at a time, as
// few as it takes. The size moves by only a little when the pointers'
// position changes its value but keeps its length (kRoomMargin), and by up
// to a byte a file when it changes its length. A guess of the coded size (catalogs of records
// compress about five times) gives the pointers' length. A large catalog's
// first room is its predicted size (PredictCodedCatalog), and its first
// coding is kept when it fits that room with filler within
// kFirstFillerShare: in the usual case that is the only coding. Otherwise,
// and for a small catalog from the guess on, each next room is the size the
// last coding took plus the margin. That fits at the second coding in the
// usual case, with filler below the margin. Filler above twice the margin is
// worth another coding; each room that the catalog outgrew doubles the margin
// of the next, so that a catalog whose size swings widely still fits soon.
// After kRoomSteps codings the smallest room that fit wins, and the whole
// reserve when none did. The prediction and the steps depend on nothing but
// the catalog and the archive's kind (CRoomSearch::settleSooner), so the
// early search and the one after the data find the same room. False on
// failure or when stopped. Throws what making a writer throws.
bool SearchRoom(const CCatalogTemplate& tpl, const CRoomSearch& s, CRoomFit& fit)
{
    auto stopped = [&s]() { return s.stop && s.stop->load(std::memory_order_relaxed); };
    // Codes the catalog for room into t; false when it could not be built.
    auto code = [&](CCatalogTry& t, qint64 room) {
        t = CCatalogTry();
        t.room = room;
        if (!tpl.Build(s.reserved - room, t.plain))
            return false;
        t.volume.reset(new CZqMemVolW(s.layout.header, s.layout.tail, s.reserved, s.layout.theor, s.layout.nextTheor));
        t.writer = HeaderBlock(t.volume, t.plain.size(), s.perStream);
        ++fit.codings;
        CodeTry(t, s.reserved);
        return true;
    };

    fit.codings = 0;
    CCatalogTry best;
    CCatalogTry t;
    qint64 room = qBound<qint64>(1, qint64(tpl.PlainSize()) / 5, s.reserved);
    bool predicted = false;
    if (tpl.PlainSize() >= kPredictFrom) {
        // The sample is taken from the records built for the guess, so that
        // their pointers are as long as those of the room predicted.
        QByteArray plain;
        if (stopped() || !tpl.Build(s.reserved - room, plain))
            return false;
        const qint64 size = PredictCodedCatalog(plain, s.layout);
        if (size > 0) {
            room = qBound<qint64>(1, size + size / kFirstRoomShare, s.reserved);
            predicted = true;
        }
    }
    int misses = 0;
    for (int step = 0; step < kRoomSteps; ++step) {
        if (stopped() || !code(t, room))
            return false;
        if (t.end < 0)
            return false;
        const bool fits = t.end <= t.room;
        const qint64 margin = qMax(kRoomMargin, t.end / kRoomMarginShare);
        if (fits && (best.end < 0 || t.room < best.room))
            best = t;
        const qint64 kept = qMax(kFillerKept, 2 * margin);
        if (fits && t.room - t.end <= kept)
            break;
        // Filler up to kFirstFillerShare costs less than another coding.
        if (fits && step == 0 && predicted && t.room - t.end <= t.end / kFirstFillerShare)
            break;
        if (s.settleSooner && best.end >= 0 && fit.codings >= kRoomCodingsWithFit
            && best.room - best.end <= 4 * kept)
            break;
        // The first room is a guess: only rooms set from a coded size count
        // as outgrown. After a fit, the next room is as tight as the margin
        // allows.
        if (!fits && step > 0)
            ++misses;
        const qint64 next = qMin(s.reserved, t.end + (fits ? margin : margin << qMin(misses, 3)));
        // A room tried already gives what it gave.
        if (next == room || (best.end >= 0 && next >= best.room))
            break;
        room = next;
    }
    if (best.end < 0) {
        if (stopped() || !code(best, s.reserved) || best.end < 0 || best.end > best.room)
            return false;
    }
    fit.room = best.room;
    fit.bytes = best.bytes;
    return true;
}

} // namespace

// The search started by WriteHeader: its own copy of the catalog's bytes
// with the pointers predicted, its settings, and what it found. The thread
// writes `fit` and `done`; the worker reads them only after joining it.
struct CZqPack::CEarlyCatalog
{
    CCatalogTemplate tpl;
    CRoomSearch search;
    std::atomic<bool> stop{false};
    bool done = false;
    CRoomFit fit;
    // The digest of the plain catalog that was coded for the room found.
    // The template goes once the search ends: the data stream is written
    // meanwhile, and the template is about as large as the catalog again.
    QByteArray searchedDigest;
    std::thread thread;

    static QByteArray Digest(const QByteArray& plain)
    {
        return QCryptographicHash::hash(plain, QCryptographicHash::Sha256);
    }

    void Run() noexcept
    {
        try {
            done = SearchRoom(tpl, search, fit);
            QByteArray searched;
            if (done && tpl.Build(search.reserved - fit.room, searched))
                searchedDigest = Digest(searched);
            else
                done = false;
        } catch (...) {
            done = false;
        }
        tpl = CCatalogTemplate();
    }
    void Join()
    {
        if (thread.joinable())
            thread.join();
    }
    ~CEarlyCatalog()
    {
        stop = true;
        Join();
    }
};

CZqPack::CZqPack()
    : m_volSize(kNoLimit)
{
}

CZqPack::~CZqPack()
{
    StopEarlyCatalog();
    m_crypto.reset();
    m_catalog.clear();
    m_block.reset();
    m_storage.reset();
}

int CZqPack::CreateArchive(const QString& path)
{
    m_path = path;
    return 0;
}

void CZqPack::SetVolumeSize(qint64 size)
{
    m_volSize = size > 0 ? size : kNoLimit;
}

int CZqPack::AddItem(const CTreeItemPtr& item)
{
    if (!item)
        return -1;
    return m_catalog.AddItem(item);
}

qint64 CZqPack::CatalogBufferFor(qint64 input)
{
    // The catalog is coded alone, after the data. Its buffer, and with it the
    // encoder's dictionary and match-finder tables, is no larger than the
    // catalog: a catalog is tried in several rooms, and each try would
    // otherwise set up and clear tables for 2 MiB.
    return qBound<qint64>(kMinCatalogBuffer, input + 1, CatalogBuffer);
}

CZqLzmaTuning CZqPack::CatalogTuning(qint64 input)
{
    // The catalog is a run of item records: integers and names of varying
    // length in a fixed order, where the byte before says more about the
    // next one than where it lies. Four literal context bits and fewer
    // position bits code them smaller than the level's three and two. Up to
    // a megabyte of records (some 25,000 items), a match finder of 8 cycles
    // instead of 48 loses nothing and takes three fifths to nine tenths of
    // the work, which counts twice: each catalog is coded at least twice.
    // Larger catalogs hold long runs of records alike: there 8 cycles lose
    // up to 3%, and the coded size swings by up to 5% with the data
    // pointers' value (each swing can cost SearchRoom a coding more), while
    // 24 cycles keep it below the level's own size and within half a
    // percent.
    CZqLzmaTuning t;
    if (input <= kCatalogShallow) {
        t.lc = 4;
        t.pb = 0;
        t.cycles = 8;
    } else {
        t.lc = 4;
        t.pb = 1;
        t.cycles = 24;
    }
    return t;
}

QSharedPointer<CZqBlockW> CZqPack::CreateHeaderBlock(const IBaseStorageWPtr& storage, qint64 input) const
{
    return HeaderBlock(storage, input, CZqEncoderPool::ThreadsPerStream(1, UsableCores()));
}

CZqChunkPlan CZqPack::DataPlan() const
{
    CZqChunkPlan::CInput in;
    in.level = int(m_level);
    in.method = m_method;
    // What the LZMA streams take in: content and the files' body
    // records. Sizing by content alone would leave the last records
    // of a small archive to a stream of their own.
    in.total = m_catalog.GetDataStreamSize();
    in.packed = m_packedStream >= 0 ? m_packedStream : in.total;
    in.threads = m_threads;
    in.pieceCap = m_pieceCap;
    in.cores = UsableCores();
    in.budget = CZqEncoderPool::MemoryBudget();
    in.plugin = CZqLzmaEncoder::PluginAvailable();
    return CZqChunkPlan::For(in);
}

int CZqPack::NewBlock()
{
    try {
        QSharedPointer<CZqBlockW> writer;
        if (m_level == CL_STORE) {
            writer.reset(new CZqPlainBlockW(m_storage, PlainPayload));
        } else {
            const CZqChunkPlan plan = DataPlan();
            // A small smart archive's blocks are sized to its stream too.
            const qint64 total = m_catalog.GetDataStreamSize();
            qint64 payload = LzmaPayload;
            if (m_method == 1 && total < LzmaPayload)
                payload = total + 1024;
            // The streams of a chain are independent: its pieces are encoded
            // on as many threads as the plan gives.
            CZqLZMABlockW* lzma =
                new CZqLZMABlockW(m_storage, int(payload), int(plan.buffer), int(m_level), plan.threads, plan.perStream);
            writer.reset(lzma);
            // Each stream its own chain, so that readers can decode chains
            // side by side.
            lzma->SetChainPerStream(true);
        }
        // The items written so far get their pointers before their writer
        // goes.
        if (ResolvePending() != 0)
            return -1;
        writer->SetIProgress(m_progress);
        m_block = writer;
        return 0;
    } catch (long long code) {
        return code < 0 ? int(code) : Rc::kFailed;
    } catch (...) {
        return -1;
    }
}

qint64 CZqPack::CalculateApproximateHeaderSize(const CZqBlockW& catalogWriter) const
{
    return CatalogRoomFor(catalogWriter, m_volSize);
}

qint64 CZqPack::CatalogRoomFor(const CZqBlockW& catalogWriter, qint64 volSize) const
{
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();

    // Data pointers never point further than the data stream.
    const qint64 stream = m_catalog.GetDataStreamSize();
    // Each record's size is asked once: the bound of the pointers needs the
    // records' total, and the catalog's size that total again.
    qint64 plainRecords = 0;
    qint64 files = 0;
    for (const CZqVRDescPtr& rec : headers) {
        plainRecords = SatAdd(plainRecords, rec->GetSerSize());
        if (!rec->m_object->IsDir())
            ++files;
    }

    // Bounds of the three parts of a file's data pointer. The stream on
    // disk is at most a few times the plain stream (block framing, LZMA's
    // expansion of incompressible data, the catalog room itself).
    const qint64 plainTotal = SatAdd(SatAdd(stream, plainRecords), 16 * kMiB);
    const qint64 onDisk = plainTotal > kNoLimit / 4 ? kNoLimit : 4 * plainTotal;
    const qint64 offsetBound = SatAdd(stream, PlainPayload);
    qint64 positionBound = SatAdd(onDisk, HeaderSize);
    qint64 volumeBound = 1;
    if (volSize != kNoLimit) {
        positionBound = qMin(positionBound, volSize);
        // Blocks use a volume's data area up to a few bytes; half of it is a
        // safe floor even for tiny volumes.
        const qint64 later = m_storage ? volSize - m_storage->CalcHeaderSize(1) - m_storage->CalcTailSize() : 0;
        const qint64 perVolume = qMax<qint64>(1, later / 2);
        volumeBound = SatAdd(onDisk / perVolume, 2);
    }
    const qint64 pointerGrowth = CZqInt::GetSerSize(volumeBound) + CZqInt::GetSerSize(positionBound)
                                 + CZqInt::GetSerSize(offsetBound) - 3;

    // The catalog as written: every header record (a file's pointer at its
    // largest), then the end record.
    const qint64 growth = pointerGrowth > 0 && files > kNoLimit / pointerGrowth ? kNoLimit : files * pointerGrowth;
    qint64 sum = SatAdd(plainRecords, growth);
    sum = SatAdd(sum, m_catalog.GetEndRecord().GetSerSize());
    sum = SatAdd(sum, 2 + CZqInt::GetSerSize(m_storage ? m_storage->CalcHeaderSize(0) : HeaderSize) + 2);

    // LZMA does not shrink every catalog (long random names barely
    // compress): the room is an upper bound of the encoded size, never an
    // expected ratio below 1. Incompressible input grows by well under 1/16,
    // plus the property bytes and each stream's end marker and flush.
    const qint64 streams = sum / (CatalogBuffer / 16) + 4;
    qint64 encoded = SatAdd(SatAdd(sum, sum / 16), 5 + 64 * streams);
    const double coef = catalogWriter.ConvertionalCoef(headers.size());
    if (coef > 1.0)
        encoded = qMax(encoded, qint64(double(sum) * coef));

    // Framing of the blocks that carry it: full blocks, then a short one.
    qint64 payload = catalogWriter.GetFullPayload();
    if (payload <= 0 || payload > CatalogPayload)
        payload = CatalogPayload;
    const qint64 blocks = encoded / payload + 2;
    const qint64 perBlock = catalogWriter.plain_overhead(int(payload)) + catalogWriter.encr_overhead(int(payload));
    return SatAdd(encoded, blocks * perBlock + 64);
}

qint64 CZqPack::SmallestVolumeSize(const CZqBlockW& catalogWriter) const
{
    // A whole number of KiB, as the size is typed, and never below the
    // smallest size the archive dialog takes. The room grows by a few bytes
    // a file as the volume size's pointers get longer: a few rounds settle.
    const qint64 kib = 1024;
    const qint64 overhead = m_storage->CalcHeaderSize(0) + m_storage->CalcTailSize();
    auto needed = [&](qint64 size) {
        const qint64 need = SatAdd(CatalogRoomFor(catalogWriter, size), overhead);
        return qMax<qint64>(kMinVolumeSize, need > kNoLimit - kib ? kNoLimit : (need + kib - 1) / kib * kib);
    };
    qint64 size = needed(m_volSize);
    for (int round = 0; round < 16; ++round) {
        const qint64 need = needed(size);
        if (need <= size)
            break;
        size = need;
    }
    return size;
}

QString CZqPack::VolumeTooSmallReason(qint64 smallest)
{
    // The list of the items is read from volume 1 alone, so a larger volume
    // size is the only way out; the number is one the size field takes.
    return QCoreApplication::translate("CZqPack",
                                       "the volume size is too small for the list of the archive's contents, which "
                                       "must fit into the first volume: choose a volume size of at least %1 KB")
        .arg((smallest + 1023) / 1024);
}

void CZqPack::NoteVolumeTooSmall(const CZqBlockW& catalogWriter) const
{
    FailureNote::Note(m_shownPath.isEmpty() ? m_path : m_shownPath,
                      VolumeTooSmallReason(SmallestVolumeSize(catalogWriter)), Rc::kCannotCreateArchive, true);
}

int CZqPack::WriteHeader()
{
    StopEarlyCatalog();
    m_usedEarly = false;
    m_catalogCodings = 0;
    QSharedPointer<CZqBlockW> catalogWriter;
    try {
        const int count = m_catalog.GetHeaders().size();
        if (!m_password.isEmpty()) {
            m_crypto.reset(new CZqCryptoMan);
            m_storage.reset(new CZqEncrFilter(m_password, m_path, m_crypto, count, m_volSize, PartWidth, HeaderSize,
                                              TailSize, m_shownPath));
        } else {
            m_storage.reset(new CZqVolW(m_path, count, m_volSize, PartWidth, HeaderSize, TailSize, false, QString(),
                                        QSharedPointer<CZqCryptoMan>(), m_shownPath));
        }
        m_path = m_storage->GetCurrentFullPath();
        catalogWriter = CreateHeaderBlock(m_storage, CatalogBuffer);
    } catch (long long code) {
        return code < 0 ? int(code) : Rc::kFailed;
    } catch (...) {
        return -1;
    }

    m_reserved = CalculateApproximateHeaderSize(*catalogWriter);
    // The catalog room lies in volume 1's data area, after its header.
    if (m_reserved > m_storage->GetTheorCapacity(0)) {
        NoteVolumeTooSmall(*catalogWriter);
        return -1;
    }
    if (!catalogWriter->data_seek(quint64(m_reserved)))
        return -1;
    m_storage->SetCurVolCapDelta(-m_reserved);
    catalogWriter.reset();

    const int r = NewBlock();
    if (r == 0)
        StartEarlyCatalog();
    return r;
}

int CZqPack::CreateDir(int index)
{
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    if (index < 0 || index >= headers.size())
        return -1;
    m_curItem = index;
    m_curPtr = CZqBasicPointer(0, 0, 0);
    headers.at(index)->m_object->m_ptr.Set(m_curPtr);
    return 0;
}

int CZqPack::CreateItem(int index)
{
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    if (!m_block || index < 0 || index >= headers.size())
        return -1;
    m_curPtr = m_block->GenerateCurrentPointer();
    m_curItem = index;
    const IDescrablePtr& hdr = headers.at(index)->m_object;
    hdr->m_ptr.Set(m_curPtr);
    if (m_block->DefersPointers())
        m_pending.append(qMakePair(index, m_block->InputOffset()));

    // Tag, descriptor and size; the content and the end byte that follow
    // complete the size as a one-chunk binary.
    // A usual record is made on the stack: every file writes one.
    const CZqItemDescr& d = *hdr->m_descr;
    const qint64 bound = 1 + d.GetSerSize() + 2 * CZqInt::MaxSerSize;
    char onStack[1024];
    QByteArray onHeap;
    char* record = onStack;
    if (bound > qint64(sizeof(onStack))) {
        if (bound > std::numeric_limits<int>::max())
            return -1;
        onHeap = QByteArray(int(bound), '\0');
        record = onHeap.data();
    }
    CZqMemW out(record, bound);
    if (CZqInt(ZQ_TAG_FILE_BODY).Serialize(out) <= 0 || d.Serialize(out) <= 0 || d.m_size.Serialize(out) <= 0)
        return -1;
    return WriteAll(record, out.written());
}

qint64 CZqPack::WriteItem(const char* data, qint64 length)
{
    if (!m_block)
        return -1;
    try {
        return m_block->write(data, length);
    } catch (long long code) {
        return code < 0 ? code : Rc::kFailed;
    }
}

int CZqPack::CloseItem()
{
    const char end = 0x00;
    return WriteAll(&end, 1);
}

int CZqPack::WriteAll(const char* data, qint64 length)
{
    if (!m_block)
        return -1;
    qint64 done = 0;
    int idle = 0;
    while (done < length) {
        const qint64 at = m_storage->pos();
        qint64 w;
        try {
            w = m_block->write(data + done, length - done);
        } catch (long long code) {
            return code < 0 ? int(code) : Rc::kFailed;
        }
        if (w < 0)
            return int(w);
        done += w;
        if (done == length)
            break;
        // Only a full volume may take less; the rest goes into the next one.
        if (m_storage->GetErrorCode() != Rc::kVolumeFull || !m_switcher)
            return -1;
        // A fresh volume that takes nothing would switch for ever; one that
        // was filled with waiting compressed data moved on.
        idle = w == 0 && m_storage->pos() == at ? idle + 1 : 0;
        if (idle > 2)
            return -1;
        const int r = m_switcher();
        if (r != 0)
            return r < 0 ? r : Rc::kFailed;
    }
    return 0;
}

int CZqPack::ResolvePending()
{
    if (m_pending.isEmpty())
        return 0;
    if (!m_block)
        return -1;
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    for (const QPair<int, qint64>& item : qAsConst(m_pending)) {
        CZqBasicPointer p;
        if (item.first < 0 || item.first >= headers.size() || !m_block->ResolvePointer(item.second, p))
            return -1;
        headers.at(item.first)->m_object->m_ptr.Set(p);
    }
    m_pending.clear();
    return 0;
}

int CZqPack::Flush()
{
    if (!m_block)
        return 0;
    try {
        const int r = m_block->close(nullptr, 0);
        return r < 0 ? r : 0;
    } catch (long long code) {
        return code < 0 ? int(code) : Rc::kFailed;
    }
}

int CZqPack::ChangeCompressLvl(EnCompressLevel level)
{
    if (level == m_level && m_block)
        return m_block->reinit();
    m_level = level;
    if (!m_storage)
        return 0;
    return NewBlock();
}

qint64 CZqPack::BlockCapacity() const
{
    return m_block ? m_block->capacity() : 0;
}

int CZqPack::SerializeCatalog(QByteArray& plain) const
{
    // The records are serialised into one buffer first: the coder is then
    // sized to them and takes them in one piece.
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    const CZqVirtRecord<CZqVirtPointer>& endRec = m_catalog.GetEndRecord();
    qint64 bound = qint64(endRec.GetSerSize()) + CZqInt::MaxSerSize;
    for (const CZqVRDescPtr& rec : headers)
        bound += qint64(rec->GetSerSize()) + CZqInt::MaxSerSize;
    if (bound > std::numeric_limits<int>::max())
        return -1;
    plain = QByteArray(int(bound), Qt::Uninitialized);
    CZqMemW out(plain.data(), plain.size());
    for (const CZqVRDescPtr& rec : headers) {
        if (rec->Serialize(out) <= 0)
            return -1;
    }
    if (endRec.Serialize(out) <= 0)
        return -1;
    plain.truncate(int(out.written()));
    return 0;
}

int CZqPack::WriteCatalog(qint64& end)
{
    if (!m_storage->data_seek(0))
        return -1;
    QByteArray plain;
    if (SerializeCatalog(plain) != 0)
        return -1;
    const qint64 plainLen = plain.size();
    QSharedPointer<CZqBlockW> catalogWriter = CreateHeaderBlock(m_storage, plainLen);
    ++m_catalogCodings;
    // The catalog must not run past its room into the data.
    m_storage->SetCurVolCap(m_reserved);
    if (catalogWriter->write(plain.constData(), plainLen) != plainLen)
        return -1;
    if (catalogWriter->GetEncdSize() > m_reserved)
        return -1;
    if (catalogWriter->close(nullptr, 0) < 0)
        return -1;
    end = m_storage->data_pos();
    return end >= 0 && end <= m_reserved ? 0 : -1;
}

void CZqPack::SetDataPointers(const QVector<CZqBasicPointer>& pointers, qint64 shift)
{
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    for (int i = 0; i < headers.size() && i < pointers.size(); ++i) {
        CZqBasicPointer p = pointers.at(i);
        if (p.volume == 1)
            p.position -= shift;
        headers.at(i)->m_object->m_ptr.Set(p);
    }
}

bool CZqPack::OneChainArchive() const
{
    if (!m_password.isEmpty() || m_volSize != kNoLimit || m_level == CL_STORE || !m_storage
        || m_storage->IsEncrypted() || m_volCount != 1)
        return false;
    // Files written stored after a change of level go through another writer.
    const qint64 total = m_catalog.GetDataStreamSize();
    if (total <= 0 || (m_packedStream >= 0 && m_packedStream != total))
        return false;
    // One piece: the writer's buffer takes the whole stream with room to
    // spare, so it is never flushed before the end and holds one stream.
    return total < DataPlan().buffer;
}

void CZqPack::StartEarlyCatalog()
{
    if (!m_earlyAllowed || !OneChainArchive())
        return;
    try {
        std::unique_ptr<CEarlyCatalog> early(new CEarlyCatalog);
        // The chain's first block starts where the data writer stands now;
        // each file's body record begins at the sum of the records and
        // contents written before it (tag, descriptor, size, content, end
        // byte). Folders keep 0, 0, 0.
        const CZqBasicPointer chain(m_storage->GetCurVolNum() + 1, m_storage->pos(), 0);
        const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
        const qint64 tagLen = CZqInt(ZQ_TAG_FILE_BODY).GetSerSize();
        std::vector<CZqBasicPointer> predicted;
        predicted.reserve(size_t(headers.size()));
        qint64 input = 0;
        for (const CZqVRDescPtr& rec : headers) {
            const IDescrable& hdr = *rec->m_object;
            if (hdr.IsDir()) {
                predicted.push_back(CZqBasicPointer(0, 0, 0));
                continue;
            }
            predicted.push_back(CZqBasicPointer(chain.volume, chain.position, input));
            const CZqItemDescr& d = *hdr.m_descr;
            input += tagLen + d.GetSerSize() + d.m_size.GetSerSize() + qMax<qint64>(0, d.m_size.value()) + 1;
        }
        if (!early->tpl.Make(m_catalog, [&predicted](int i) { return predicted[size_t(i)]; }))
            return;
        // The data stream's encoder holds two cores meanwhile (its match
        // finder is the bound): the catalog's coder takes one thread, which
        // also costs the least time of all cores together.
        CRoomSearch& s = early->search;
        s.reserved = m_reserved;
        s.layout = CVolumeLayout::Of(*m_storage);
        s.perStream = 1;
        s.stop = &early->stop;
        CEarlyCatalog* e = early.get();
        early->thread = std::thread([e]() { e->Run(); });
        m_early = std::move(early);
    } catch (...) {
        // No thread or no memory for it: WriteTail searches as usual.
    }
}

void CZqPack::StopEarlyCatalog()
{
    // Its destructor stops it between tries and waits.
    m_early.reset();
}

qint64 CZqPack::FitCatalog()
{
    const QList<CZqVRDescPtr>& headers = m_catalog.GetHeaders();
    QVector<CZqBasicPointer> pointers;
    pointers.reserve(headers.size());
    for (const CZqVRDescPtr& rec : headers)
        pointers.append(rec->m_object->m_ptr.ToBasic());
    CCatalogTemplate tpl;
    if (!tpl.Make(m_catalog, [&pointers](int i) { return pointers.at(i); }))
        return -1;
    const CVolumeLayout layout = CVolumeLayout::Of(*m_storage);

    // The early search's room and coding hold when it coded this very
    // catalog: the same plain records for that room (every pointer as
    // predicted) in a volume of the same layout. The search is
    // deterministic, so searching again would find the same.
    CRoomFit fit;
    m_usedEarly = false;
    if (m_early) {
        m_early->Join();
        if (m_early->done && m_early->search.layout == layout) {
            const qint64 shift = m_reserved - m_early->fit.room;
            QByteArray actual;
            // The search's room is the one for the reserve it started with.
            if (m_reserved == m_early->search.reserved && tpl.Build(shift, actual)
                && CEarlyCatalog::Digest(actual) == m_early->searchedDigest) {
                fit = m_early->fit;
                m_usedEarly = true;
            }
        }
        // The early search's codings were made whether they are used or not.
        m_catalogCodings += m_early->fit.codings;
        m_early.reset();
    }
    if (!m_usedEarly) {
        CRoomSearch s;
        s.reserved = m_reserved;
        s.layout = layout;
        s.perStream = CZqEncoderPool::ThreadsPerStream(1, UsableCores());
        // The same for an archive whether or not its early search ran, so
        // that both searches find the same room.
        s.settleSooner = !OneChainArchive();
        const bool found = SearchRoom(tpl, s, fit);
        m_catalogCodings += fit.codings;
        if (!found)
            return -1;
    }

    // The headers keep the pointers the catalog was written with.
    SetDataPointers(pointers, m_reserved - fit.room);
    if (!m_storage->data_seek(0))
        return -1;
    m_storage->SetCurVolCap(m_reserved);
    if (m_storage->write(fit.bytes.constData(), fit.bytes.size()) != fit.bytes.size())
        return -1;
    return fit.room;
}

int CZqPack::CompactCatalogRoom(qint64 catalogEnd)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return -1;
    // The room after the catalog's end holds zeros, whatever the file held
    // there before.
    const QByteArray zeros(int(qMax<qint64>(0, m_room - catalogEnd)), '\0');
    if (!file.seek(HeaderSize + catalogEnd) || file.write(zeros) != zeros.size())
        return -1;
    if (m_room >= m_reserved)
        return 0;
    const qint64 from = HeaderSize + m_reserved;
    const qint64 to = HeaderSize + m_room;
    const qint64 length = file.size() - from;
    if (length < 0 || FileDataMove(file, to, from, length) != length)
        return -1;
    return file.resize(to + length) ? 0 : -1;
}

int CZqPack::WriteTail()
{
    // Whichever way this ends, no early search runs on.
    struct CStopEarly
    {
        CZqPack& pack;
        ~CStopEarly() { pack.StopEarlyCatalog(); }
    } stopEarly{*this};
    if (!m_storage)
        return -1;
    try {
        if (m_block) {
            const int r = m_block->close(nullptr, 0);
            if (r < 0)
                return r;
            if (ResolvePending() != 0)
                return -1;
            m_block.reset();
        }
        int r = m_storage->close(nullptr, 0);
        if (r < 0)
            return r;
        if (m_storage->Switch2Volume(0) != 0)
            return -1;

        // A single plain volume does not keep the unused reserve: the data
        // moves up behind the catalog once the catalog's size is known. A
        // set of volumes keeps it (volume 1 stays the size chosen, which
        // rebuilds take as the set's volume size), and so does an encrypted
        // archive, whose block keys depend on where each block lies.
        const bool compact = m_volCount == 1 && m_storage->GetVolCount() == 1 && !m_storage->IsEncrypted();
        int result = 0;
        qint64 catalogEnd = 0;
        m_room = m_reserved;
        if (compact) {
            m_room = FitCatalog();
            if (m_room < 0)
                result = -1;
            else
                catalogEnd = m_storage->data_pos();
        } else {
            result = WriteCatalog(catalogEnd);
        }
        r = m_storage->close(nullptr, 0);
        if (r < 0)
            return -1;
        if (result == 0 && compact && CompactCatalogRoom(catalogEnd) != 0)
            result = -1;
        return result;
    } catch (long long code) {
        return code < 0 ? int(code) : Rc::kFailed;
    } catch (...) {
        return -1;
    }
}

int CZqPack::CloseArchive()
{
    StopEarlyCatalog();
    m_block.reset();
    m_storage.reset();
    m_catalog.clear();
    m_pending.clear();
    m_packedStream = -1;
    m_curItem = -1;
    m_curPtr = CZqBasicPointer();
    return 0;
}
