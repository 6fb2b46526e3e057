#include "backends/sevenzip/ArMemberCheck.h"

#include <QByteArray>

#include "foundation/ByteFields.h"

namespace {
const QByteArray kMagic = QByteArrayLiteral("!<arch>\n");
const int kHeaderSize = 60;
const int kSizeAt = 48;
const int kSizeLength = 10;
const int kEndAt = 58;
const QByteArray kHeaderEnd = QByteArrayLiteral("`\n");
} // namespace

bool ArLastMemberCut(QIODevice& device)
{
    const qint64 size = device.size();
    QByteArray magic;
    if (!ByteFields::ReadAt(device, 0, kMagic.size(), magic) || magic != kMagic)
        return false;
    qint64 at = kMagic.size();
    while (size - at >= kHeaderSize) {
        QByteArray header;
        if (!ByteFields::ReadAt(device, at, kHeaderSize, header) || header.mid(kEndAt, kHeaderEnd.size()) != kHeaderEnd)
            return false;
        bool ok = false;
        const qint64 length = header.mid(kSizeAt, kSizeLength).trimmed().toLongLong(&ok, 10);
        if (!ok || length < 0)
            return false;
        if (length > size - at - kHeaderSize)
            return true;
        // Each member's data is padded to an even length.
        at += kHeaderSize + length + (length & 1);
    }
    return false;
}
