#pragma once
// File names as the system holds them: bytes, which are UTF-8 text as a
// rule but need not be (names from old disks, from other systems' archives).
// Decode turns any bytes into a QString that Encode turns back into the very
// same bytes: valid UTF-8 reads as its text, and each byte that is not part
// of valid UTF-8 becomes one lone low surrogate U+DC80..U+DCFF (no valid
// UTF-8 text yields one, so the mapping is unambiguous). Text that holds no
// such surrogate encodes exactly as QString::toUtf8.
//
// InstallAsLocaleCodec makes this mapping the one behind QFile::encodeName,
// QFile::decodeName and QString::fromLocal8Bit/toLocal8Bit, so that every
// file Qt lists or opens keeps its name's bytes (Qt leaves out of a folder's
// listing every name that does not come back as the same bytes).
//
// Contract: pure functions, any thread. InstallAsLocaleCodec is called once
// on the main thread before the application object and any thread exist.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace FileNameBytes
{
QString Decode(const char* bytes, int size);
inline QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }
QByteArray Encode(QStringView text);
inline QByteArray Encode(const QString& text) { return Encode(QStringView(text)); }
// Encode(text).size(), counted without making the bytes where the text
// holds no surrogate (almost every name).
int EncodedSize(QStringView text);
// Encode(text) written into `out`, its size returned, where the text holds
// no surrogate and its bytes fit into `capacity`; else -1 (use Encode).
int EncodePlain(QStringView text, char* out, int capacity);
// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(const char* bytes, int size);
inline bool IsUtf8(const QByteArray& bytes) { return IsUtf8(bytes.constData(), bytes.size()); }
// Whether the text holds a byte that was not UTF-8 (a lone U+DC80..U+DCFF).
bool HoldsRawBytes(const QString& text);
void InstallAsLocaleCodec();
} // namespace FileNameBytes
