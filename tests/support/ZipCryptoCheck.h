#pragma once
// Whether a password passes the one-byte check of a traditionally encrypted
// (ZipCrypto) ZIP entry. A wrong password passes it one time in 256, and
// the entry's data then fails as damage would: tests that give a wrong
// password make their archive again until it fails every entry's check, so
// that they never depend on the random bytes the zip tool chose.
//
// Contract: test code, any thread; pure functions over the archive's bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace ZipCryptoCheck
{
inline quint32 Crc32Byte(quint32 crc, uchar b)
{
    crc ^= b;
    for (int k = 0; k < 8; ++k)
        crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    return crc;
}

// Where the local header of the ZIP entry `name` starts, or -1.
inline int LocalHeader(const QByteArray& zip, const QString& name)
{
    for (int at = zip.indexOf("PK\x03\x04"); at >= 0 && at + 30 <= zip.size(); at = zip.indexOf("PK\x03\x04", at + 4)) {
        const uchar* h = reinterpret_cast<const uchar*>(zip.constData() + at);
        if (zip.mid(at + 30, qFromLittleEndian<quint16>(h + 26)) == name.toUtf8())
            return at;
    }
    return -1;
}

// Where the data of the ZIP entry `name` starts (after its local header), or -1.
inline int DataOffset(const QByteArray& zip, const QString& name)
{
    const int at = LocalHeader(zip, name);
    if (at < 0)
        return -1;
    const uchar* h = reinterpret_cast<const uchar*>(zip.constData() + at);
    return at + 30 + qFromLittleEndian<quint16>(h + 26) + qFromLittleEndian<quint16>(h + 28);
}

// True when `password` passes the check of the entry whose local header
// starts at `at` (or the entry is not encrypted: nothing tells it is wrong).
inline bool PassesAt(const QByteArray& zip, int at, const QByteArray& password)
{
    if (at < 0 || at + 30 > zip.size())
        return true;
    const uchar* h = reinterpret_cast<const uchar*>(zip.constData() + at);
    const quint16 flags = qFromLittleEndian<quint16>(h + 6);
    const int data = at + 30 + qFromLittleEndian<quint16>(h + 26) + qFromLittleEndian<quint16>(h + 28);
    if (!(flags & 1) || data + 12 > zip.size())
        return true;
    quint32 k0 = 0x12345678u, k1 = 0x23456789u, k2 = 0x34567890u;
    auto update = [&](uchar plain) {
        k0 = Crc32Byte(k0, plain);
        k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1;
        k2 = Crc32Byte(k2, uchar(k1 >> 24));
    };
    for (const char c : password)
        update(uchar(c));
    uchar last = 0;
    for (int i = 0; i < 12; ++i) {
        const quint32 temp = (k2 | 2) & 0xFFFF;
        last = uchar(uchar(zip.at(data + i)) ^ uchar((temp * (temp ^ 1)) >> 8));
        update(last);
    }
    // Readers compare with the high byte of the CRC, or of the time when the
    // sizes follow the data: either match lets it through.
    return last == h[17] || last == h[11];
}

// True when `password` passes the check of the entry `name` (or the entry
// is not found or not encrypted).
inline bool Passes(const QByteArray& zip, const QString& name, const QByteArray& password)
{
    return PassesAt(zip, LocalHeader(zip, name), password);
}

// True when `password` passes the check of any encrypted entry of `zip`.
inline bool PassesAnyEntry(const QByteArray& zip, const QByteArray& password)
{
    for (int at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4)) {
        const uchar* h = reinterpret_cast<const uchar*>(zip.constData() + at);
        if (at + 30 <= zip.size() && (qFromLittleEndian<quint16>(h + 6) & 1) && PassesAt(zip, at, password))
            return true;
    }
    return false;
}

// True when one of `wrong` (other than `password`) passes the check of one
// of the entries `names` that `password` encrypts.
inline bool AWrongPasswordPasses(const QByteArray& zip, const QStringList& names, const QString& password,
                                 const QStringList& wrong)
{
    if (password.isEmpty())
        return false;
    for (const QString& name : names)
        for (const QString& other : wrong)
            if (other != password && Passes(zip, name, other.toUtf8()))
                return true;
    return false;
}
} // namespace ZipCryptoCheck
