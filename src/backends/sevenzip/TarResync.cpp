#include "backends/sevenzip/TarResync.h"

#include <QByteArray>

#include <cstring>

namespace {

const qint64 kBlock = 512;
const int kChecksumOffset = 148;
const int kChecksumSize = 8;
const int kSizeOffset = 124;
const int kSizeSize = 12;
const int kTypeOffset = 156;
const int kModeOffset = 100;
const int kMTimeOffset = 136;
const int kMagicOffset = 257;
// Old GNU sparse headers: a flag in the header, and in each extension block,
// says that one more block of the sparse map follows.
const int kGnuSparseExtendedOffset = 482;
const int kGnuSparseBlockExtendedOffset = 504;

// An octal field (NUL or space ended) or a base-256 one (first byte 0x80);
// -1 when it is neither.
qint64 NumberField(const char* field, int size)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(field);
    if (p[0] == 0x80) {
        qint64 value = 0;
        for (int i = 1; i < size; ++i) {
            if (value > (qint64(1) << 54))
                return -1;
            value = (value << 8) | p[i];
        }
        return value;
    }
    int i = 0;
    while (i < size && p[i] == ' ')
        ++i;
    qint64 value = 0;
    bool digits = false;
    for (; i < size && p[i] >= '0' && p[i] <= '7'; ++i) {
        if (value > (qint64(1) << 60))
            return -1;
        value = value * 8 + (p[i] - '0');
        digits = true;
    }
    if (i < size && p[i] != ' ' && p[i] != '\0')
        return -1;
    return digits ? value : 0;
}

bool ReadBlock(QIODevice& device, qint64 at, QByteArray& block)
{
    if (at + kBlock > device.size() || !device.seek(at))
        return false;
    block = device.read(kBlock);
    return block.size() == kBlock;
}

bool IsZeroBlock(const QByteArray& block)
{
    return block.count('\0') == block.size();
}

// Where the entry that starts with the sound header at `at` ends (the next
// header), or -1 when that is past the end of the device.
qint64 EntryEnd(QIODevice& device, qint64 at, const QByteArray& header)
{
    const char type = header.at(kTypeOffset);
    qint64 size = NumberField(header.constData() + kSizeOffset, kSizeSize);
    if (size < 0)
        return -1;
    // Links, devices, FIFOs and folders carry no data, whatever the size.
    if (type == '1' || type == '2' || type == '3' || type == '4' || type == '5' || type == '6')
        size = 0;
    qint64 next = at + kBlock;
    if (type == 'S' && header.at(kGnuSparseExtendedOffset) != '\0') {
        QByteArray extension;
        do {
            if (!ReadBlock(device, next, extension))
                return -1;
            next += kBlock;
        } while (extension.at(kGnuSparseBlockExtendedOffset) != '\0');
    }
    next += (size + kBlock - 1) / kBlock * kBlock;
    return next <= device.size() ? next : -1;
}

} // namespace

bool TarBlockLooksLikeHeader(const char* block)
{
    // The magic of a POSIX or GNU header, or the numeric fields of any
    // header (mode, size, modification time, checksum) where they belong:
    // one damaged field leaves the others.
    if (std::memcmp(block + kMagicOffset, "ustar", 5) == 0)
        return true;
    const int numeric[][2] = {{kModeOffset, 8}, {kSizeOffset, kSizeSize}, {kMTimeOffset, 12}, {kChecksumOffset, kChecksumSize}};
    int octal = 0;
    for (const auto& field : numeric) {
        const unsigned char first = static_cast<unsigned char>(block[field[0]]);
        if (NumberField(block + field[0], field[1]) >= 0 && ((first >= '0' && first <= '7') || first == ' ' || first == 0x80))
            ++octal;
    }
    return octal >= 3;
}

QVector<z7::CStreamPiece> TarPiecesPastDamagedStart(QIODevice& device)
{
    QByteArray first;
    if (!ReadBlock(device, 0, first) || IsZeroBlock(first) || TarHeaderChecksumIsRight(first.constData())
        || !TarBlockLooksLikeHeader(first.constData()))
        return QVector<z7::CStreamPiece>();
    return TarPiecesWithoutDamagedHeaders(device);
}

bool TarHeaderChecksumIsRight(const char* block)
{
    const qint64 stored = NumberField(block + kChecksumOffset, kChecksumSize);
    if (stored <= 0)
        return false;
    qint64 sum = 0;
    qint64 signedSum = 0;
    for (int i = 0; i < kBlock; ++i) {
        const bool inField = i >= kChecksumOffset && i < kChecksumOffset + kChecksumSize;
        sum += inField ? ' ' : static_cast<unsigned char>(block[i]);
        signedSum += inField ? ' ' : static_cast<signed char>(block[i]);
    }
    return stored == sum || stored == signedSum;
}

QVector<z7::CStreamPiece> TarPiecesWithoutDamagedHeaders(QIODevice& device, int* dropped)
{
    if (dropped)
        *dropped = 0;
    QVector<z7::CStreamPiece> pieces;
    const qint64 total = device.size();
    qint64 kept = 0; // start of the piece being kept
    qint64 at = 0;
    // Where the extended headers (long names, pax records) that belong to
    // the next plain header begin: they go with it when it is damaged, or
    // they would give their name to the next sound entry.
    qint64 entryStart = -1;
    QByteArray block;
    while (ReadBlock(device, at, block) && !IsZeroBlock(block)) {
        if (TarHeaderChecksumIsRight(block.constData())) {
            const qint64 next = EntryEnd(device, at, block);
            if (next < 0)
                break;
            const char type = block.at(kTypeOffset);
            const bool extended = type == 'x' || type == 'X' || type == 'L' || type == 'K';
            if (!extended)
                entryStart = -1;
            else if (entryStart < 0)
                entryStart = at;
            at = next;
            continue;
        }
        const qint64 dropFrom = entryStart >= kept ? entryStart : at;
        entryStart = -1;
        // A damaged extended header (a long name, pax records) belongs to the
        // entry whose sound header follows it: that entry would otherwise be
        // written under the short name of its plain header.
        const char damagedType = block.at(kTypeOffset);
        bool ownerFollows = damagedType == 'x' || damagedType == 'X' || damagedType == 'L' || damagedType == 'K';
        // A damaged header: the next block that is a sound header, if any.
        qint64 found = -1;
        for (qint64 probe = at + kBlock; ReadBlock(device, probe, block);) {
            if (!IsZeroBlock(block) && TarHeaderChecksumIsRight(block.constData())) {
                const char type = block.at(kTypeOffset);
                const bool extended = type == 'x' || type == 'X' || type == 'L' || type == 'K';
                if (!ownerFollows || extended) {
                    found = probe;
                    break;
                }
                // The owner of the damaged extended header goes with it.
                ownerFollows = false;
                probe = EntryEnd(device, probe, block);
                if (probe < 0)
                    break;
                continue;
            }
            probe += kBlock;
        }
        if (found < 0)
            break;
        if (dropFrom > kept)
            pieces.append({std::uint64_t(kept), std::uint64_t(dropFrom - kept), QByteArray()});
        if (dropped)
            ++*dropped;
        kept = found;
        at = found;
    }
    if (kept == 0)
        return QVector<z7::CStreamPiece>();
    pieces.append({std::uint64_t(kept), std::uint64_t(total - kept), QByteArray()});
    return pieces;
}
