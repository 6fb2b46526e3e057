#include "backends/sevenzip/LzhNames.h"

#include <QTextCodec>

#include "foundation/ByteFields.h"

namespace {
const int kNameLengthAt = 21;
const int kNameAt = 22;
// The Unix area of a level-0 header after its name and data CRC: system
// "U", a version byte, time (4), mode (2), owner (2) and group (2).
const int kUnixAreaSize = 12;
const int kUnixModeInArea = 6;

// Extension header types.
const char kFileName = 0x01;
const char kFolderName = 0x02;
const char kFileName16 = 0x44;
const char kFolderName16 = 0x45;
const char kCodePage = 0x46;
const char kUnixMode = 0x50;

const quint32 kLinkType = 0120000;
const quint32 kTypeMask = 0170000;
const quint32 kUtf8CodePage = 65001;

QString FromUtf16(const QByteArray& data)
{
    QString text;
    for (int i = 0; i + 1 < data.size(); i += 2)
        text += QChar(ushort(ByteFields::Le16(data.constData() + i)));
    return text;
}

QTextCodec* CodecOf(quint32 codePage)
{
    if (codePage == kUtf8CodePage)
        return QTextCodec::codecForName("UTF-8");
    if (codePage == 932)
        return QTextCodec::codecForName("Shift_JIS");
    QTextCodec* codec = QTextCodec::codecForName("windows-" + QByteArray::number(codePage));
    return codec ? codec : QTextCodec::codecForName("IBM" + QByteArray::number(codePage));
}

// Bytes of a name in the header's code page, or UTF-8 where they are, or
// code page 932 where they are text of it. Bytes that are neither were
// written in neither: each is a character of its own (ISO 8859-1, as
// writers of the generic header store names), never a replacement
// character that would lose the name.
QString Decode(const QByteArray& bytes, quint32 codePage)
{
    if (QTextCodec* given = codePage ? CodecOf(codePage) : nullptr)
        return given->toUnicode(bytes);
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return utf8;
    QTextCodec::ConverterState cp932;
    const QString text = QTextCodec::codecForName("Shift_JIS")->toUnicode(bytes.constData(), bytes.size(), &cp932);
    if (cp932.invalidChars == 0 && cp932.remainingChars == 0 && !text.contains(QChar(QChar::ReplacementCharacter)))
        return text;
    return QString::fromLatin1(bytes);
}

// A folder extension's text: its parts end in 0xFF (0xFFFF in UTF-16).
QString FolderPath(QString folder, QChar separator)
{
    folder.replace(separator, QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

void CLzhNameFields::SetBase(const QByteArray& base, int level)
{
    if (base.size() <= kNameLengthAt)
        return;
    const int length = static_cast<unsigned char>(base.at(kNameLengthAt));
    m_Name = base.mid(kNameAt, length);
    const int area = kNameAt + length + 2;
    if (level == 0 && base.size() >= area + kUnixAreaSize && base.at(area) == 'U')
        m_Mode = ByteFields::Le16(base.constData() + area + kUnixModeInArea);
}

void CLzhNameFields::AddExtension(const QByteArray& extension)
{
    if (extension.isEmpty())
        return;
    const QByteArray data = extension.mid(1);
    switch (extension.at(0)) {
    case kFileName:
        m_Name = data;
        break;
    case kFolderName:
        m_Folder = data;
        break;
    case kFileName16:
        m_Name16 = FromUtf16(data);
        break;
    case kFolderName16:
        m_Folder16 = FromUtf16(data);
        break;
    case kCodePage:
        if (data.size() >= 4)
            m_CodePage = ByteFields::Le32(data.constData());
        break;
    case kUnixMode:
        if (data.size() >= 2)
            m_Mode = ByteFields::Le16(data.constData());
        break;
    default:
        break;
    }
}

CLzhName CLzhNameFields::Name() const
{
    // The folder's parts are decoded one by one: 0xFF is no character of
    // any code page.
    QString folder;
    if (!m_Folder16.isNull()) {
        folder = FolderPath(m_Folder16, QChar(0xFFFF));
    } else {
        for (const QByteArray& part : m_Folder.split('\xFF')) {
            if (!part.isEmpty())
                folder += Decode(part, m_CodePage) + QLatin1Char('/');
        }
    }
    QString path = folder + (m_Name16.isNull() ? Decode(m_Name, m_CodePage) : m_Name16);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    CLzhName name;
    name.mode = m_Mode;
    // A symbolic link keeps its text after "|" in its name.
    const int bar = path.indexOf(QLatin1Char('|'));
    if ((m_Mode & kTypeMask) == kLinkType && bar > 0 && bar + 1 < path.size()) {
        name.link = true;
        name.linkText = path.mid(bar + 1);
        path.truncate(bar);
    }
    name.path = path;
    return name;
}
