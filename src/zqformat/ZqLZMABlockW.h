#pragma once
// The LZMA block writer of the Zq format. Bytes written are collected in an
// input buffer of B bytes; full buffers are compressed, piece by piece, each
// piece into one complete raw LZMA stream with end marker and fresh encoder
// state; the compressed bytes of a chain (the 5 property bytes once, then the
// streams back to back) are cut into blocks: a start block (type 2), then
// continuation blocks (type 3). A chain stays open across close; reinit
// starts a new one.
//
// Contract as for every block writer (ZqBlockW.h): one worker thread; write
// returns the bytes taken (fewer when the volume is full, error code -19) or
// a negative result code; close returns 0, -19 or a negative code. The
// progress record set with SetIProgress is asked between pieces of input; a
// nonzero answer (cancel) makes the call fail with -1.
//
// With more than one encoder thread the input is collected in pieces of B
// bytes (up to one piece per thread); each full piece is encoded at once on
// its own thread while the next fills, and the outputs are appended in piece
// order, so the chain has the same form as with one thread. The worker
// thread (the caller of write and close) waits for the oldest piece only
// when it needs its room, and while it waits it reports the summed progress
// through the progress record, which may pause it or cancel everything
// (-1). Encoder threads never touch the progress record. A failed piece
// fails the call (-1), and the writer refuses all later calls.
//
// With one encoder thread, a chain per stream and the plug-in's encoder, a
// stream that starts with nothing encoded waiting (the first, as a rule)
// starts coding on a thread of its own with its first bytes and reads the
// input buffer as the worker fills it; the worker waits for it when
// the buffer is full or at close, reporting progress as above. A writer
// destroyed meanwhile stops and joins that thread.
//
// With SetChainPerStream every stream starts a chain of its own (a start
// block with the property bytes) instead of following the previous one in
// its chain. Each chain then decodes without the ones before it, so a reader
// can find independent work from the block types alone and decode chains
// side by side; every reader follows the stream from chain to chain as it
// does at any start block. The price is 5 property bytes and one short block
// per stream. A chain's first block is known only once the streams before it
// are written out, so such a writer defers pointers (ZqBlockW.h).
#include <QByteArray>

#include <deque>
#include <memory>
#include <vector>

#include "zqformat/ZqBlockW.h"
#include "zqformat/ZqEncoderPool.h"
#include "zqformat/ZqLzmaCoder.h"
#include "zqformat/ZqTakenInput.h"

class CZqLZMABlockW : public CZqBlockW
{
public:
    // Input buffer of inputBufferSize bytes (which also caps the dictionary),
    // encoded buffer of 1.5 times that, LZMA level 0..9. Throws -1 when the
    // level is refused. threads > 1 encodes pieces of inputBufferSize bytes
    // on that many threads; 1 encodes on the caller's thread.
    // threadsPerStream 2 gives each stream's encoder a second thread where
    // the encoder can use one (CZqLzmaEncoder::Init); a tuning replaces some
    // of the level's parameters for every stream of every chain.
    CZqLZMABlockW(const IBaseStorageWPtr& storage, int requestedPayload, int inputBufferSize, int level,
                  int threads = 1, int threadsPerStream = 1, const CZqLzmaTuning* tuning = nullptr);
    ~CZqLZMABlockW() override;

    qint64 write(const char* data, qint64 len) override;
    // Room in the input buffer.
    qint64 capacity() const override;
    int close(const char* data, int len) override;
    double ConvertionalCoef(int items) const override;
    // A new chain; refused (-1) while anything written is still pending.
    int reinit() override;
    bool data_seek(quint64 off) override;
    // The chain's first block and the bytes taken since the chain began.
    CZqBasicPointer GenerateCurrentPointer() const override;
    // Encoded bytes waiting to be written.
    int GetEncdSize() const override;
    void SetIProgress(CMyGagProgress* progress) override;
    // Every stream starts a new chain; before the first write.
    void SetChainPerStream(bool on) { m_chainPerStream = on; }
    bool DefersPointers() const override { return m_chainPerStream; }
    qint64 InputOffset() const override { return m_taken; }
    // Only once everything written is out (after close); false before.
    bool ResolvePointer(qint64 input, CZqBasicPointer& out) const override;

    int level() const { return m_level; }
    quint32 DictSize() const { return m_enc.DictSize(); }
    int threads() const { return m_threads; }
    int threadsPerStream() const { return m_streamThreads; }
    // True when the streams are coded by the plug-in's encoder.
    bool UsesPlugin() const;
    // How each piece is encoded with threads > 1 (tests inject failures);
    // before the first write.
    void SetPieceEncoder(const CZqEncoderPool::PieceEncoder& encoder);

private:
    struct CSlot
    {
        std::unique_ptr<char[]> input;
        std::unique_ptr<char[]> output;
        qint64 outputRoom = 0;
        bool busy = false;
        qint64 inputStart = 0; // where the piece begins in the writer's input
        CZqEncoderPool::CPiece piece;
    };

    // One encoder thread: a stream that starts coding on a thread of its own
    // as soon as its first bytes are written, reading the input buffer while
    // the writer still fills it (the plug-in's encoder only).
    struct CEarly;
    // Starts such a stream where it can (the first stream of a chain per
    // stream, nothing encoded waiting): 0, also when it cannot.
    int StartEarly();
    // Tells the stream's thread how much of the buffer is there.
    void PublishEarly();
    // Gives back the pages of the input buffer that the stream's coder has
    // taken, in steps; worker thread.
    void ReleaseTaken();
    // Ends the stream's input at the fill, waits for its thread (reporting
    // progress meanwhile) and takes its output. 0, or -1 (failure, cancel).
    int FinishEarly();
    // Stops the stream's thread and waits for it.
    void StopEarly();
    static int EarlyProgress(void* record, unsigned long long inSize, unsigned long long outSize);

    int InitOwnEncoder();
    // The property bytes lead the chain's first block. 0, or -1.
    int PutProperties();
    qint64 WriteParallel(const char* data, qint64 len);
    int CloseParallel();
    // A free slot becomes the one being filled: 0; 1 when none is free
    // (the oldest piece must be collected first); -1 when out of memory.
    int TakeSlot();
    // Hands the slot being filled to the encoder threads. 0, or -1.
    int SubmitCurrent();
    // Waits for the oldest piece, reporting progress meanwhile, and appends
    // its output to the encoded buffer. 0, or -1 (failure or cancel).
    int CollectOldest();
    // Stops and waits for every piece in flight and drops them; the writer
    // refuses all later calls.
    void Abandon();
    // The summed progress of all pieces to the progress record: its answer.
    int ReportProgress();

    // Compresses the input buffer, writing full blocks when the encoded
    // buffer runs full. The input consumed, or -1.
    qint64 FillEncdBuf();
    // Writes encoded bytes as blocks: only full blocks while more than one
    // full payload waits, or (final) everything. The bytes written, or -1.
    qint64 FlushEncdBuf(bool final);

    // Where a stream begins in the encoded buffer (enc) and in the writer's
    // input (input); its chain starts there.
    struct CMark
    {
        qint64 enc;
        qint64 input;
    };
    // A chain written: where it begins in the input and its first block.
    struct CChain
    {
        qint64 input;
        qint64 volume;
        qint64 position;
    };
    // Records the start of a new stream about to be appended at the end of
    // the encoded buffer, and puts its property bytes there. 0, or -1.
    int StartStream(qint64 input);

    bool m_chainPerStream = false;
    qint64 m_taken = 0;       // every byte taken by write
    qint64 m_streamInput = 0; // input handed to the encoder (one thread)
    qint64 m_submitted = 0;   // input handed to the encoder threads
    std::deque<CMark> m_marks;
    std::vector<CChain> m_chains;

    int m_encBufSize;
    CZqLzmaEncoder m_enc;
    QByteArray m_encoded;
    int m_encodedLen = 0;
    CZqBasicPointer m_chain;
    int m_level;
    bool m_tuned;
    CZqLzmaTuning m_tuning;
    CMyGagProgress* m_progress = nullptr;

    // Parallel encoding (threads > 1): m_fill counts the bytes of the slot
    // being filled (m_cur, -1 for none yet).
    int m_threads;
    int m_streamThreads;
    std::vector<std::unique_ptr<CSlot> > m_slots;
    std::deque<int> m_inFlight; // slots in piece order
    int m_cur = -1;
    quint64 m_doneIn = 0;
    quint64 m_doneOut = 0;
    bool m_runStarted = false;
    bool m_broken = false;
    std::unique_ptr<CEarly> m_early;
    // Declared last: destroyed (stopped and joined) before the slots.
    std::unique_ptr<CZqEncoderPool> m_pool;
};
