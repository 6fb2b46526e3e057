#include "backends/sevenzip/ArMemberCheck.h"

#include <QByteArray>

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
    if (!device.seek(0) || device.read(kMagic.size()) != kMagic)
        return false;
    qint64 at = kMagic.size();
    while (size - at >= kHeaderSize) {
        if (!device.seek(at))
            return false;
        const QByteArray header = device.read(kHeaderSize);
        if (header.size() != kHeaderSize || header.mid(kEndAt, kHeaderEnd.size()) != kHeaderEnd)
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
