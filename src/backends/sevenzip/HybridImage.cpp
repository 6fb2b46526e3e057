#include "backends/sevenzip/HybridImage.h"

#include <QByteArray>
#include <QStringList>

namespace {
const qint64 kSectorSize = 2048;
// The volume recognition sequence starts after the system area.
const qint64 kFirstDescriptor = 16;
// More descriptors than any sequence holds.
const int kMaxDescriptors = 64;
const int kIdentifierOffset = 1;
const int kIdentifierSize = 5;
// The bytes of a name that decode as no text come as U+DC80..U+DCFF.
const ushort kRawFirst = 0xDC80;
const ushort kRawLast = 0xDCFF;

bool IsUdfIdentifier(const QByteArray& id)
{
    return id == "NSR02" || id == "NSR03";
}

// Identifiers of the descriptors that a recognition sequence holds besides
// the UDF ones: ISO 9660 ones, the extended area's begin and end, a boot
// descriptor.
bool IsSequenceIdentifier(const QByteArray& id)
{
    return id == "CD001" || id == "CDW02" || id == "BEA01" || id == "TEA01" || id == "BOOT2" || IsUdfIdentifier(id);
}
} // namespace

bool HoldsUdfTree(QIODevice& device)
{
    for (int i = 0; i < kMaxDescriptors; ++i) {
        if (!device.seek((kFirstDescriptor + i) * kSectorSize + kIdentifierOffset))
            return false;
        const QByteArray id = device.read(kIdentifierSize);
        if (IsUdfIdentifier(id))
            return true;
        // The sequence ends at the first sector that is no descriptor of it.
        if (!IsSequenceIdentifier(id))
            return false;
    }
    return false;
}

bool UnlikelyIsoPath(const QString& path)
{
    for (const QChar c : path) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= kRawFirst && u <= kRawLast) || u == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

QString HybridPathKey(const QString& path)
{
    // A writer that put a code page's bytes in the ISO 9660 names gives the
    // UDF tree the same names as text: the bytes are taken as Latin-1.
    QString text = path;
    for (QChar& c : text) {
        const ushort u = c.unicode();
        if (u >= kRawFirst && u <= kRawLast)
            c = QChar(ushort(u - kRawFirst + 0x80));
    }
    QStringList names = text.toCaseFolded().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString& name : names) {
        const int version = name.lastIndexOf(QLatin1Char(';'));
        if (version >= 0) {
            bool digits = version + 1 < name.size();
            for (int i = version + 1; i < name.size(); ++i)
                digits = digits && name.at(i).isDigit();
            if (digits)
                name.truncate(version);
        }
        if (name.endsWith(QLatin1Char('.')))
            name.chop(1);
    }
    return names.join(QLatin1Char('/'));
}
