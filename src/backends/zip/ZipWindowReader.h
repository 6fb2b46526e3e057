#pragma once
// CZipWindowReader: reads small pieces of an archive (local headers, their
// names) in ascending order through one window, so that pieces close
// together cost one read between them rather than a seek each.
//
// Contract: plain object on the reader's thread over a readable
// random-access device that outlives it; nothing thrown (a failed read
// gives fewer bytes).
#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

#include "backends/zip/ZipDescriptor.h"
#include "backends/zip/ZipLayout.h"

class CZipWindowReader
{
public:
    explicit CZipWindowReader(QIODevice& device)
        : m_device(device)
    {
    }

    // The bytes [at, at + length) of the file, in the window or with the
    // window moved to start at `at` (and to hold up to `ahead` bytes, the
    // pieces the caller reads next); `got` of them (fewer at the end).
    // Valid until the next call.
    const char* BytesAt(qint64 at, qint64 length, int& got, qint64 ahead = kWindow)
    {
        if (m_start < 0 || at < m_start || at + length > m_start + m_window.size()) {
            m_window.clear();
            m_start = at;
            if (m_device.seek(at))
                m_window = m_device.read(qMax(qMin(kWindow, ahead), length));
        }
        got = int(qBound(qint64(0), m_start + m_window.size() - at, length));
        return m_window.constData() + (at - m_start);
    }

    // The fixed part of the local header at `at` (its kHeaderSize bytes,
    // read as BytesAt reads them); null when it is not all there or lacks
    // the signature.
    const char* LocalHeader(qint64 at, qint64 ahead = kWindow)
    {
        int got = 0;
        const char* header = BytesAt(at, ZipLocal::kHeaderSize, got, ahead);
        return got == ZipLocal::kHeaderSize && memcmp(header, ZipLocal::kSignature, sizeof(ZipLocal::kSignature)) == 0
                   ? header
                   : nullptr;
    }

    // The name of the local header at `at`; null when there is no local
    // header there.
    QByteArray LocalName(qint64 at, qint64 ahead = kWindow)
    {
        const char* header = LocalHeader(at, ahead);
        if (!header)
            return QByteArray();
        const int length = ZipLocal::Le16(header + ZipLocal::kNameLengthOffset);
        int got = 0;
        const char* name = BytesAt(at + ZipLocal::kHeaderSize, length, got, ahead);
        return got == length ? QByteArray(name, length) : QByteArray();
    }

    static constexpr qint64 kWindow = 1 << 16;
    // Room for a local header's name, which most names fit.
    static constexpr qint64 kLikelyName = 512;

    // How far to read at the local header at `at` when the next piece to
    // read is the header at `next` (negative: none): entries far apart cost
    // a read of their header and a likely name each, not of a whole window;
    // a window holds the next header where it is near.
    static qint64 AheadTo(qint64 at, qint64 next)
    {
        const qint64 gap = next >= at ? next - at : -1;
        return gap >= 0 && gap <= kWindow - ZipLocal::kHeaderSize ? gap + ZipLocal::kHeaderSize
                                                                 : ZipLocal::kHeaderSize + kLikelyName;
    }

private:
    QIODevice& m_device;
    QByteArray m_window;
    qint64 m_start = -1;
};

namespace ZipLocal {
// Where a central record's CRC and sizes (`stored`, its 12 bytes) differ
// from those of its local header (`local`, the 30 bytes at `at`) while that
// header fits its data: the local header's 12 bytes, to be read in the
// record's place, so that the data is checked against what its own header
// says. Empty where the record stands: the fields agree, the header holds
// none, or the data does not end where the local size says (at the next
// header, the directory or a descriptor).
//
// An entry whose header defers them to a descriptor after its data: the
// 12 bytes of the descriptor (with its signature) right before `nextHeader`
// (the next local header or the directory), where its packed size is just
// the data up to it and the record's packed size is not.
inline QByteArray CrcAndSizesMend(CZipWindowReader& reader, qint64 at, const QByteArray& local,
                                  const QByteArray& stored, qint64 nextHeader = -1)
{
    const int kFieldsSize = 12;
    QByteArray own = local.mid(kCrcOffset, kFieldsSize);
    const bool described = (Le16(local.constData() + kFlagsOffset) & kFlagDataDescriptor) != 0;
    if (described) {
        const qint64 dataStart = DataStart(at, local.constData());
        const qint64 descriptor = nextHeader - kDescriptorSize;
        int got = 0;
        const char* bytes = descriptor >= dataStart
                                ? reader.BytesAt(descriptor, kDescriptorSize, got, kDescriptorSize + kHeaderSize)
                                : nullptr;
        // Read into the record's 32-bit fields, of the narrow form alone.
        ZipDescriptor::CFields d;
        if (stored.size() != kFieldsSize || got != kDescriptorSize
            || !ZipDescriptor::EndingAt(bytes, got, nextHeader, dataStart, false, ZipDescriptor::kSignedNarrow, d))
            return QByteArray();
        // Where the record's packed size leads to the descriptor, the two
        // differ only in what the data alone can tell apart: the record
        // stands.
        if (Le32(stored.constData() + 4) == quint32(descriptor - dataStart))
            return QByteArray();
        return QByteArray(bytes + 4, kFieldsSize);
    }
    if (stored.size() != kFieldsSize)
        return QByteArray();
    // The record stands where the two copies agree; a header that holds no
    // CRC and sizes at all has none to read in the record's place.
    quint64 central[ZipCopies::kFieldCount] = {};
    quint64 copy[ZipCopies::kFieldCount] = {};
    central[ZipCopies::kFlags] = copy[ZipCopies::kFlags] = quint64(Le16(local.constData() + kFlagsOffset));
    for (int k = ZipCopies::kCrc; k < ZipCopies::kFieldCount; ++k) {
        central[k] = Le32(stored.constData() + 4 * (k - ZipCopies::kCrc));
        copy[k] = Le32(own.constData() + 4 * (k - ZipCopies::kCrc));
    }
    if (ZipCopies::AllAgree(central, copy) || own == QByteArray(kFieldsSize, '\0'))
        return QByteArray();
    const quint32 packed = Le32(own.constData() + 4);
    if (packed != Le32(stored.constData() + 4)) {
        const qint64 dataEnd = DataStart(at, local.constData()) + qint64(packed);
        int got = 0;
        const char* next = reader.BytesAt(dataEnd, 4, got, kHeaderSize);
        if (got != 4
            || (std::memcmp(next, kSignature, 4) != 0 && std::memcmp(next, ZipCentral::kSignatureBytes, 4) != 0
                && !ZipDescriptor::Signed(next, got)))
            return QByteArray();
    }
    return own;
}
} // namespace ZipLocal
