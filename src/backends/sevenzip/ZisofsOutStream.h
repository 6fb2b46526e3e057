#pragma once
// z7::CZisofsOutStream: takes the stored bytes of a file kept in zisofs
// blocks, as the plug-in hands them out, and writes what they decode to on
// to the stream it was given.
//
// The stored file: a 16-byte header (the magic 37 E4 53 96 C9 DB D6 07, the
// decoded size as 32 bits little-endian, the header's size in 4-byte
// units, the log2 of the block size, two reserved bytes), then one 32-bit
// pointer more than there are blocks, each an offset from the file's
// start: block n is the zlib stream from pointer n to pointer n + 1, and a
// block of no bytes stands for a block of zeros. Every block decodes to
// the block size, the last to what is left.
//
// Contract: used by one thread at a time (the plug-in's). Write takes
// every byte and fails only where the stream written to fails; a file that
// does not decode, or decodes to another size than `size` (what the
// image's entry says), makes Finished() false and nothing more is written.
// Memory: at most the pointer table or one block of stored bytes, each
// bounded by the block size and the decoded size.
#include "backends/sevenzip/Com.h"

#include <QByteArray>
#include <QVector>

namespace z7 {

class CZisofsOutStream final : public CUnknownImpl<ISequentialOutStream>
{
public:
    CZisofsOutStream(CPtr<ISequentialOutStream> out, std::uint64_t size);

    // Every block was decoded and written, `size` bytes in all.
    bool Finished() const { return !m_failed && m_block >= 0 && m_block == m_pointers.size() - 1; }

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Write(const void* data, std::uint32_t size, std::uint32_t* processed) override;

private:
    ~CZisofsOutStream() override = default;

    // Takes what the buffered bytes hold: the header, the table, blocks.
    HRESULT Take();
    HRESULT Put(const char* data, qint64 size);

    CPtr<ISequentialOutStream> m_out;
    std::uint64_t m_size;
    QByteArray m_buffer;
    qint64 m_bufferAt = 0; // the file offset of m_buffer's first byte
    int m_headerSize = 0;
    qint64 m_blockSize = 0;
    QVector<quint32> m_pointers;
    int m_block = -1;      // blocks written; -1 before the table is read
    std::uint64_t m_written = 0;
    bool m_failed = false;
};

} // namespace z7
