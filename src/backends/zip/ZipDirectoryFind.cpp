#include "backends/zip/ZipDirectoryFind.h"

#include "backends/zip/ZipWTools.h"

#include <QByteArray>

#include <cstring>

namespace ZipDirectoryFind {

namespace {

using ZipLocal::Le32;

// The end record at `p` (its kSize bytes), read as though its signature
// were whole: also the one found where a damaged signature stands.
ZipEnd::CRecord AsMended(const char* p)
{
    char bytes[ZipEnd::kSize];
    std::memcpy(bytes, p, sizeof(bytes));
    std::memcpy(bytes, ZipEnd::kSignatureBytes, sizeof(ZipEnd::kSignatureBytes));
    ZipEnd::CRecord record;
    ZipEnd::Parse(bytes, sizeof(bytes), record);
    return record;
}

} // namespace

CEndRecord EndRecord(const char* tail, int length, const DirectoryEndsAt& directoryEndsAt)
{
    CEndRecord found;
    CEndRecord cut;
    bool later = false;
    for (int at = length - ZipEnd::kSize; at >= 0; --at) {
        ZipEnd::CRecord candidate;
        if (!ZipEnd::Parse(tail + at, length - at, candidate))
            continue;
        if (at + ZipEnd::kSize + candidate.commentLength <= length) {
            found.at = at;
            found.fields = candidate;
            found.last = !later;
            return found;
        }
        if (!cut.Found() && directoryEndsAt(at, candidate)) {
            cut.at = at;
            cut.fields = candidate;
            cut.commentCut = true;
            cut.last = !later;
        }
        later = true;
    }
    if (cut.Found())
        return cut;
    // No end record at all: one whose signature alone is damaged, without
    // a comment, still ends the file, right after a Zip64 locator or after
    // the directory it gives.
    const int at = length - ZipEnd::kSize;
    if (at < 0)
        return found;
    const ZipEnd::CRecord candidate = AsMended(tail + at);
    if (candidate.commentLength == 0
        && ((at >= ZipLocator64::kSize && Le32(tail + at - ZipLocator64::kSize) == ZipLocator64::kSignature)
            || directoryEndsAt(at, candidate))) {
        found.at = at;
        found.fields = candidate;
        found.signatureMended = true;
        found.last = true;
    }
    return found;
}

qint64 RunEndingAt(QIODevice& file, qint64 end, QHash<qint64, qint64>& next)
{
    const qint64 largestRecord = ZipCentral::kSize + 3 * 0xFFFF;
    const qint64 piece = qint64(1) << 20;
    const qint64 floor = qMax<qint64>(0, end - kMaxCentralDirSize);
    qint64 earliest = -1;
    QByteArray bytes;
    for (qint64 pieceEnd = end; pieceEnd > floor; pieceEnd -= piece) {
        if (pieceEnd + largestRecord <= (earliest < 0 ? end : earliest))
            break;
        const qint64 from = qMax(floor, pieceEnd - piece);
        // A header's fixed part may run past the piece.
        const qint64 to = qMin(end, pieceEnd + ZipCentral::kSize - 1);
        bytes.resize(int(to - from));
        if (!file.seek(from) || file.read(bytes.data(), to - from) != to - from)
            return -1;
        for (qint64 at = qMin(pieceEnd, end - ZipCentral::kSize + 1) - 1; at >= from; --at) {
            const char* record = bytes.constData() + (at - from);
            if (Le32(record) != ZipCentral::kSignature)
                continue;
            const qint64 after = at + ZipCentral::RecordSize(record);
            if (after == end || next.contains(after)) {
                next.insert(at, after);
                earliest = at;
            }
        }
    }
    return earliest;
}

bool CountsHeaders(quint64 stated, quint64 found)
{
    return found == stated || (stated <= 0xFFFF && (found & 0xFFFF) == stated);
}

} // namespace ZipDirectoryFind
