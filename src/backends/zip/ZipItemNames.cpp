#include "backends/zip/ZipItemNames.h"

#include "backends/sevenzip/InStreamDevice.h"
#include "backends/zip/ZipLayout.h"
#include "backends/zip/ZipWTools.h"
#include "foundation/ByteFields.h"
#include "foundation/FileNameBytes.h"

#include <QTextCodec>

namespace {
// What one read of the stream takes: records lie one after another, so a
// window holds hundreds of them.
constexpr int kWindow = 1 << 16;
} // namespace

QString CZipItemNames::Decode(const char* bytes, int size, int host, const CRule& rule, const QString& unicodePath)
{
    // The whole name, a NUL in it included: a name cut at its NUL would be
    // another item's name, and the extraction refuses the NUL. A Unicode
    // Path field that still matches the stored name says what it is.
    const bool fileBytes = !rule.userChose && IsUnixFileNameBytes(host, bytes, size);
    QString name = !unicodePath.isNull()                  ? unicodePath
                   : fileBytes                            ? FileNameBytes::Decode(bytes, size)
                   : rule.codec && !rule.plainAscii ? rule.codec->toUnicode(bytes, size).normalized(QString::NormalizationForm_C)
                                                    : QString::fromLatin1(bytes, size);
    // A folder entry's name ends in "/"; its path does not.
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isNull())
        name = QLatin1String("");
    return name;
}

void CZipItemNames::Set(qint64 directoryAt, QVector<quint32> recordAt, QHash<int, QByteArray> localNames,
                        const CRule& rule)
{
    Clear();
    m_DirectoryAt = directoryAt;
    m_RecordAt = std::move(recordAt);
    m_LocalNames = std::move(localNames);
    m_Rule = rule;
}

void CZipItemNames::Clear()
{
    m_RecordAt = QVector<quint32>();
    m_LocalNames.clear();
    m_Rule = CRule();
    m_Window = QByteArray();
    m_WindowAt = -1;
}

int CZipItemNames::Name(z7::IInStream* stream, std::uint32_t item, QString& name)
{
    if (item >= std::uint32_t(m_RecordAt.size()) || m_RecordAt.at(int(item)) == kNone)
        return 0;
    const qint64 at = m_DirectoryAt + qint64(m_RecordAt.at(int(item)));
    const char* head = BytesAt(stream, at, ZipCentral::kSize);
    if (!head)
        return -1;
    int size = 0;
    ZipRecordNameBytes(head, size);
    // The name, and the extra field after it where the stream holds it
    // whole (a damaged length leaves the name as it is).
    const int withExtra = ZipRecordSize(head) - int(ByteFields::Le16(head + ZipCentral::kCommentLengthOffset));
    const char* whole = BytesAt(stream, at, withExtra);
    const char* record = whole ? whole : BytesAt(stream, at, ZipCentral::kSize + size);
    if (!record)
        return -1;
    const int host = int(uchar(record[ZipCentral::kHostOffset]));
    const char* bytes = ZipRecordNameBytes(record, size);
    const auto local = m_LocalNames.constFind(int(item));
    if (local != m_LocalNames.constEnd()) {
        bytes = local.value().constData();
        size = local.value().size();
    }
    QString unicodePath;
    if (whole)
        ZipRecordUnicodePath(record, record + withExtra, bytes, size, unicodePath);
    name = Decode(bytes, size, host, m_Rule, unicodePath);
    return 1;
}

const char* CZipItemNames::BytesAt(z7::IInStream* stream, qint64 at, int length)
{
    if (m_WindowAt < 0 || at < m_WindowAt || at + length > m_WindowAt + m_Window.size()) {
        m_Window = QByteArray();
        m_WindowAt = at;
        // The device puts the plug-in's position back when it goes.
        z7::CInStreamDevice device(stream);
        if (device.open(QIODevice::ReadOnly) && device.seek(at))
            m_Window = device.read(qMax(kWindow, length));
    }
    return at + length <= m_WindowAt + m_Window.size() ? m_Window.constData() + (at - m_WindowAt) : nullptr;
}
