#include "backends/sevenzip/SplicedInStream.h"

#include <algorithm>
#include <cstring>

namespace z7 {

namespace {
const HRESULT kNegativeSeek = static_cast<HRESULT>(0x80070083u);
} // namespace

// The stream underneath may be the plug-in's own (a split set's joined
// parts).
Z7_FOREIGN_CALL CSplicedInStream::CSplicedInStream(IInStream* inner, QVector<CStreamPiece> pieces)
    : m_inner(inner)
    , m_pieces(std::move(pieces))
{
    m_ends.reserve(std::size_t(m_pieces.size()));
    for (CStreamPiece& piece : m_pieces) {
        if (!piece.bytes.isEmpty())
            piece.size = std::uint64_t(piece.bytes.size());
        m_size += piece.size;
        m_ends.push_back(m_size);
    }
}

HRESULT CSplicedInStream::QueryInterface(const GUID& iid, void** out)
{
    if (iid == IID_IUnknown || iid == IID_ISequentialInStream || iid == IID_IInStream)
        return Give(static_cast<IInStream*>(this), out);
    if (iid == IID_IStreamGetSize)
        return Give(static_cast<IStreamGetSize*>(this), out);
    *out = nullptr;
    return E_NOINTERFACE;
}

Z7_FOREIGN_CALL HRESULT CSplicedInStream::Read(void* data, std::uint32_t size, std::uint32_t* processed)
{
    if (processed)
        *processed = 0;
    // One piece per call: the plug-in reads on until it has what it asked
    // for. The piece is the first that ends past the position (pieces of
    // no bytes end where the one before them does, and are passed over).
    const auto end = std::upper_bound(m_ends.begin(), m_ends.end(), m_position);
    if (end == m_ends.end())
        return S_OK;
    const CStreamPiece& piece = m_pieces.at(int(end - m_ends.begin()));
    const std::uint64_t into = m_position - (*end - piece.size);
    const std::uint32_t want = std::uint32_t(qMin<std::uint64_t>(size, piece.size - into));
    std::uint32_t got = 0;
    if (!piece.bytes.isEmpty()) {
        std::memcpy(data, piece.bytes.constData() + into, want);
        got = want;
    } else if (!m_inner) {
        std::memset(data, 0, want);
        got = want;
    } else if (want > 0) {
        const HRESULT hr = m_inner->Seek(std::int64_t(piece.offset + into), kSeekSet, nullptr);
        if (hr != S_OK)
            return hr;
        const HRESULT read = m_inner->Read(data, want, &got);
        if (read != S_OK)
            return read;
    }
    m_position += got;
    if (processed)
        *processed = got;
    return S_OK;
}

HRESULT CSplicedInStream::Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* newPosition)
{
    std::int64_t base = 0;
    switch (origin) {
    case kSeekSet: base = 0; break;
    case kSeekCur: base = std::int64_t(m_position); break;
    case kSeekEnd: base = std::int64_t(m_size); break;
    default: return STG_E_INVALIDFUNCTION;
    }
    if (base + offset < 0)
        return kNegativeSeek;
    m_position = std::uint64_t(base + offset);
    if (newPosition)
        *newPosition = m_position;
    return S_OK;
}

HRESULT CSplicedInStream::GetSize(std::uint64_t* size)
{
    *size = m_size;
    return S_OK;
}

QVector<CStreamPiece> PatchedPieces(const QList<QPair<qint64, QByteArray>>& patches, qint64 size,
                                    const QList<QPair<qint64, qint64>>& leftOut)
{
    // A patch stands in for as many bytes as it holds; a range left out
    // stands in for its bytes with none.
    struct CChange
    {
        qint64 at;
        qint64 length;
        QByteArray bytes; // empty: left out
    };
    QVector<CChange> changes;
    for (const QPair<qint64, QByteArray>& patch : patches)
        changes.append({patch.first, patch.second.size(), patch.second});
    for (const QPair<qint64, qint64>& range : leftOut)
        changes.append({range.first, range.second, QByteArray()});
    if (changes.isEmpty() || size <= 0)
        return QVector<CStreamPiece>();
    std::stable_sort(changes.begin(), changes.end(), [](const CChange& a, const CChange& b) { return a.at < b.at; });
    QVector<CStreamPiece> pieces;
    qint64 at = 0;
    for (const CChange& change : qAsConst(changes)) {
        if (change.at < at || change.at + change.length > size)
            continue;
        pieces.append({std::uint64_t(at), std::uint64_t(change.at - at), QByteArray()});
        if (!change.bytes.isEmpty())
            pieces.append({std::uint64_t(change.at), std::uint64_t(change.length), change.bytes});
        at = change.at + change.length;
    }
    pieces.append({std::uint64_t(at), std::uint64_t(size - at), QByteArray()});
    return pieces;
}

} // namespace z7
