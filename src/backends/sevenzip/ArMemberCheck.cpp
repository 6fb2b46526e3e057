#include "backends/sevenzip/ArMemberCheck.h"

#include "backends/sevenzip/MemberDataEnd.h"
#include "foundation/ByteFields.h"

namespace {
const QByteArray kMagic = QByteArrayLiteral("!<arch>\n");
const int kHeaderSize = 60;
const int kNameLength = 16;
const QByteArray kHeaderEnd = QByteArrayLiteral("`\n");
const int kEndAt = 58;
// The numeric fields: where each begins, its length, and its base.
struct CField
{
    int at;
    int length;
    int base;
};
const CField kDate{16, 12, 10};
const CField kOwner{28, 6, 10};
const CField kGroup{34, 6, 10};
const CField kMode{40, 8, 8};
const CField kSize{48, 10, 10};
const CField kNumeric[] = {kDate, kOwner, kGroup, kMode, kSize};
// The Unix mode of a regular file, and the permission bits of a mode.
const std::uint32_t kFileType = 0100000;
const std::uint64_t kPermissions = 07777;
// How much of the file the search for the next header reads at a time.
const qint64 kSearchWindow = qint64(1) << 20;
// The latest time the plug-in reads in a header: it refuses the archive
// where one is later (a 32-bit count of seconds, which ends in 2106; the
// field holds up to 12 digits).
const qint64 kLatestTimeRead = 0xFFFFFFFFLL;

// Digits of the field's base, then spaces (an empty field, all spaces, is
// a zero).
bool FieldIsNumber(const QByteArray& header, const CField& f)
{
    int i = 0;
    for (; i < f.length; ++i) {
        const char c = header.at(f.at + i);
        if (c < '0' || c >= char('0' + f.base))
            break;
    }
    for (; i < f.length; ++i)
        if (header.at(f.at + i) != ' ')
            return false;
    return true;
}

// The size field, or -1 where it is no number.
qint64 SizeOf(const QByteArray& header)
{
    if (!FieldIsNumber(header, kSize))
        return -1;
    return header.mid(kSize.at, kSize.length).trimmed().toLongLong();
}

// Whether the 60 bytes are laid out as a member header.
bool LaidOut(const QByteArray& header)
{
    if (header.size() != kHeaderSize || header.mid(kEndAt) != kHeaderEnd)
        return false;
    for (const CField& f : kNumeric)
        if (!FieldIsNumber(header, f))
            return false;
    return SizeOf(header) >= 0 && header.mid(kSize.at, kSize.length).trimmed().size() > 0;
}

bool IsDebMemberName(const QByteArray& header)
{
    const QByteArray name = header.left(kNameLength);
    return name.startsWith("debian-binary") || name.startsWith("control.tar") || name.startsWith("data.tar")
           || name.startsWith("_gpg");
}

// A deb's version member and control archive always have its data archive
// after them.
bool IsDebMemberBeforeData(const QByteArray& header)
{
    const QByteArray name = header.left(kNameLength);
    return name.startsWith("debian-binary") || name.startsWith("control.tar");
}

// Whether the 60 bytes are laid out as a member header whatever one field
// or the end bytes say: a header damaged itself, not member data.
bool LooksLikeHeader(const QByteArray& header)
{
    if (header.size() != kHeaderSize)
        return false;
    int parts = header.mid(kEndAt) == kHeaderEnd ? 1 : 0;
    for (const CField& f : kNumeric)
        parts += FieldIsNumber(header, f) ? 1 : 0;
    return parts >= 5;
}

// Whether a member header, sound or damaged, stands at `at`, or the file
// ends there (also inside that header: a cut). In a deb, whose members'
// names the format gives, a header that begins with one is a header
// whatever its other fields say (overwritten, or moved by bytes put in or
// taken out).
bool HeaderOrEndAt(QIODevice& device, qint64 at, bool deb)
{
    if (at <= device.size() && device.size() - at < kHeaderSize)
        return true;
    QByteArray header;
    return ByteFields::ReadAt(device, at, kHeaderSize, header)
           && (LooksLikeHeader(header) || (deb && IsDebMemberName(header)));
}

// The next even offset from `from` where a member header stands; -1: none.
qint64 NextHeader(QIODevice& device, qint64 from, bool deb)
{
    const qint64 size = device.size();
    for (qint64 window = from; window + kHeaderSize <= size; window += kSearchWindow) {
        QByteArray bytes;
        const qint64 length = qMin(kSearchWindow + kHeaderSize, size - window);
        if (!ByteFields::ReadAt(device, window, int(length), bytes))
            return -1;
        for (int end = bytes.indexOf(kHeaderEnd, kEndAt); end >= 0; end = bytes.indexOf(kHeaderEnd, end + 1)) {
            const qint64 at = window + end - kEndAt;
            if (end - kEndAt >= kSearchWindow)
                break;
            if (at % 2 == 0 && LaidOut(bytes.mid(end - kEndAt, kHeaderSize))
                && (!deb || IsDebMemberName(bytes.mid(end - kEndAt, kHeaderSize))))
                return at;
        }
    }
    return -1;
}

// Whether the bytes from `from` up to `to` are all zeros (a failed read:
// no).
bool AllZeros(QIODevice& device, qint64 from, qint64 to)
{
    for (qint64 at = from; at < to; at += kSearchWindow) {
        QByteArray bytes;
        if (!ByteFields::ReadAt(device, at, qMin(kSearchWindow, to - at), bytes) || bytes.count('\0') != bytes.size())
            return false;
    }
    return true;
}

// Where the member's name ends in the name field: at its first space (or
// NUL, which no name holds), the field being the name padded with spaces;
// a GNU name, which may hold spaces, at the "/" that closes it. The names
// of the tables ("/", "//", "/<offset>") and a BSD long name ("#1/<length>")
// are read to their first space.
int NameEnd(const QByteArray& field)
{
    const int slash = field.indexOf('/');
    if (slash > 0 && !field.startsWith("#1/"))
        return slash + 1;
    int end = 0;
    while (end < field.size() && field.at(end) != ' ' && field.at(end) != '\0')
        ++end;
    return end;
}

// Blanks what follows the member's name in its field where that is
// anything but the spaces that pad it: a damaged byte, which ar itself
// reads as no part of the name. Whether it did.
bool MendName(QByteArray& header)
{
    const QByteArray field = header.left(kNameLength);
    const int end = NameEnd(field);
    if (field.mid(end).count(' ') == kNameLength - end)
        return false;
    header.replace(end, kNameLength - end, QByteArray(kNameLength - end, ' '));
    return true;
}

// The header as the plug-in reads it, of `length` bytes of data: the
// numeric fields that are no numbers blank, the end bytes in place.
QByteArray Mended(QByteArray header, qint64 length)
{
    for (const CField& f : kNumeric)
        if (!FieldIsNumber(header, f))
            header.replace(f.at, f.length, QByteArray(f.length, ' '));
    header.replace(kSize.at, kSize.length, QByteArray::number(length).leftJustified(kSize.length, ' '));
    header.replace(kEndAt, kHeaderEnd.size(), kHeaderEnd);
    return header;
}
} // namespace

CArScan ScanAr(QIODevice& device)
{
    CArScan scan;
    const qint64 size = device.size();
    QByteArray magic;
    if (!ByteFields::ReadAt(device, 0, kMagic.size(), magic) || magic != kMagic)
        return scan;
    scan.isAr = true;
    qint64 at = kMagic.size();
    bool deb = false;
    while (size - at >= kHeaderSize) {
        QByteArray header;
        if (!ByteFields::ReadAt(device, at, kHeaderSize, header))
            break;
        // The header the plug-in reads has its name's padding blanked where
        // something else stands in it, and a time later than it reads
        // blank: that time, right in the format, is the member's own and
        // given beside its item.
        const bool nameDamaged = MendName(header);
        bool timeBlanked = false;
        if (FieldIsNumber(header, kDate)) {
            const qint64 time = header.mid(kDate.at, kDate.length).trimmed().toLongLong();
            timeBlanked = time > kLatestTimeRead;
            if (timeBlanked) {
                scan.laterTimes << qMakePair(scan.damaged.size(), time);
                header.replace(kDate.at, kDate.length, QByteArray(kDate.length, ' '));
            }
        }
        // Notes the member: whether its header is damaged (also where its
        // name is), and the header the plug-in reads: mended to frame
        // `mendedLength` bytes of data, or (-1) as it stands where its name
        // or time was changed.
        const auto note = [&](bool damaged, qint64 mendedLength) {
            scan.damaged << (damaged || nameDamaged);
            if (mendedLength >= 0)
                scan.mends << qMakePair(at, Mended(header, mendedLength));
            else if (nameDamaged || timeBlanked)
                scan.mends << qMakePair(at, header);
        };
        if (at == kMagic.size())
            scan.deb = deb = header.startsWith("debian-binary ") || header.startsWith("debian-binary/");
        const qint64 length = SizeOf(header);
        const qint64 next = length >= 0 ? at + kHeaderSize + length + (length & 1) : -1;
        const bool laidOut = LaidOut(header);
        // An odd length's padding may be missing after the last member.
        if (next >= 0 && (HeaderOrEndAt(device, next, deb) || (next == size + 1 && (length & 1) == 1))) {
            // Its size leads to the next header: only another field or the
            // end bytes can be damaged.
            note(!laidOut, laidOut ? -1 : length);
            at = next;
            continue;
        }
        // The size leads nowhere, or is no number: the member's data runs
        // up to the next header the format places, or to the file's end.
        const qint64 resume = NextHeader(device, at + kHeaderSize, deb);
        if (resume < 0 && laidOut && next > size) {
            // A sound header whose data the file's end cuts (or whose size
            // says more than the file holds, which nothing tells from a
            // cut): its member is read as far as the file goes.
            note(false, size - at - kHeaderSize);
            scan.lastMemberCut = true;
            break;
        }
        if (resume < 0 && laidOut && deb && IsDebMemberBeforeData(header) && next >= 0 && next < size) {
            // Not the last member: its size is no cut, and what lies where
            // it leads is the next member's damaged header.
            note(false, -1);
            at = next;
            continue;
        }
        const qint64 end = resume >= 0 ? resume : size;
        // The size leads to bytes that are no header, short of the next
        // header (or of the file's end): either the size is damaged and the
        // member runs on to that header, or bytes were put in after a member
        // whose size is right. The framing cannot tell which; the member's
        // data can where it ends by its own framing. Where it ends within
        // the size, the size holds: the member is what it frames, and the
        // bytes after it belong to no member. Either way the member is named.
        qint64 runsTo = end;
        if (length >= 0 && next < end) {
            const qint64 sizeEnd = at + kHeaderSize + length;
            const CMemberDataEnd own = MemberDataEnd(device, at + kHeaderSize, end);
            // A compressed stream that ends one byte short of the header
            // is followed by the byte that pads its odd length.
            if (own.exact && own.end > sizeEnd && end - own.end == 1)
                runsTo = own.end;
            // A tar may be padded with zeros after its end: zeros up to the
            // header may be its own, and are not passed over.
            if (own.end >= 0 && own.end <= sizeEnd && (own.exact || !AllZeros(device, sizeEnd, end))) {
                scan.bytesAfter << scan.damaged.size();
                note(true, laidOut ? -1 : length);
                scan.leftOut << qMakePair(next, end - next);
                if (resume < 0)
                    break;
                at = resume;
                continue;
            }
        }
        note(true, runsTo - at - kHeaderSize);
        if (resume < 0)
            break;
        at = resume;
    }
    return scan;
}

std::uint32_t ArMemberMode(std::uint64_t stored)
{
    return kFileType | std::uint32_t(stored & kPermissions);
}
