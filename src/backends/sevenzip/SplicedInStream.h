#pragma once
// z7::CSplicedInStream: a seekable stream made of pieces of another stream,
// for the plug-in to open an archive as we have mended it: a tar without the
// blocks of a damaged header and its entry, an iso image with one volume
// descriptor hidden, a ZIP archive (also the one a split set's parts join
// to) with its directory mended or recovered. Each piece is a range of the stream underneath or a few
// bytes of our own that stand in for a range of it. Without a stream
// underneath (a part of a set that is not at hand) it is made of its own
// bytes alone, and a piece without bytes reads as zeros.
//
// Contract: as the stream underneath (one thread at a time); its position
// belongs to this stream while the plug-in reads through it. Read and Seek
// return the failure of the stream underneath; nothing is thrown.
#include "backends/sevenzip/Com.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVector>

#include <vector>

namespace z7 {

struct CStreamPiece
{
    std::uint64_t offset = 0; // where it starts in the stream underneath
    std::uint64_t size = 0;
    QByteArray bytes;         // non-empty: these bytes (size of them) in its place
};

// The pieces of a stream of `size` bytes as the plug-in is to read it: the
// stream with the bytes of each patch (where, what) in their place and each
// range of `leftOut` (where, how many) skipped; empty when there is nothing
// to change. Changes that overlap an earlier one or reach past the end are
// not made.
QVector<CStreamPiece> PatchedPieces(const QList<QPair<qint64, QByteArray>>& patches, qint64 size,
                                    const QList<QPair<qint64, qint64>>& leftOut = {});

class CSplicedInStream final : public CUnknownImpl<IInStream, IStreamGetSize>
{
public:
    CSplicedInStream(IInStream* inner, QVector<CStreamPiece> pieces);

    HRESULT QueryInterface(const GUID& iid, void** out) override;
    HRESULT Read(void* data, std::uint32_t size, std::uint32_t* processed) override;
    HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition) override;
    HRESULT GetSize(std::uint64_t* size) override;

private:
    ~CSplicedInStream() override = default;

    CPtr<IInStream> m_inner;
    QVector<CStreamPiece> m_pieces;
    // Where each piece ends in this stream, so that a read finds its piece
    // by a search, not a walk: a mended directory may hold a patch per entry.
    std::vector<std::uint64_t> m_ends;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
};

} // namespace z7
