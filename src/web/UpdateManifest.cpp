/*
 * Turns the body of an update answer into a manifest or refuses it whole. ReadSignedManifest cuts
 * the body at its last signature line, splits the bytes before it into four lines in fixed order,
 * checks the signature over exactly those bytes and only then interprets the values. The output is
 * blanked first and filled last, so a refused answer leaves no half-read values behind. The key is
 * an argument, and CompiledUpdatePublicKey decodes the one set at build time.
 */
#include "web/UpdateManifest.h"

#include <QList>

#include <crypto++/xed25519.h>

#ifndef ZQ_UPDATE_PUBLIC_KEY
#define ZQ_UPDATE_PUBLIC_KEY ""
#endif

namespace
{
// The value of line `line` when it is "key=value"; false otherwise.
bool Value(const QByteArray& line, const char* key, QByteArray& value)
{
    const QByteArray prefix = QByteArray(key) + '=';
    if (!line.startsWith(prefix))
        return false;
    // The rest of the line is taken as it is, further "=" signs included: "name=a=b" gives "a=b".
    value = line.mid(prefix.size());
    return true;
}

bool IsDecimal(const QByteArray& text)
{
    // At most 18 digits keeps the number below 10^18, well inside a qint64, so the later
    // toLongLong cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsDottedVersion(const QByteArray& text)
{
    // Only length and characters are checked, not the layout: "1..5" passes and Str2Ver reads it
    // as 1.0.5.0. Dots alone pass too and are refused later as an all-zero version.
    if (text.isEmpty() || text.size() > 47)
        return false;
    for (const char c : text)
        if ((c < '0' || c > '9') && c != '.')
            return false;
    return true;
}

bool SignatureHolds(const QByteArray& signedBytes, const QByteArray& signature, const QByteArray& publicKey)
{
    // The verifier's constructor gets a bare pointer and reads a full key from it, so a shorter
    // key has to be turned away before it is built.
    if (publicKey.size() != int(CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH) ||
        signature.size() != int(CryptoPP::ed25519Verifier::SIGNATURE_LENGTH))
        return false;
    try {
        CryptoPP::ed25519Verifier verifier(reinterpret_cast<const CryptoPP::byte*>(publicKey.constData()));
        return verifier.VerifyMessage(reinterpret_cast<const CryptoPP::byte*>(signedBytes.constData()),
                                      size_t(signedBytes.size()),
                                      reinterpret_cast<const CryptoPP::byte*>(signature.constData()),
                                      size_t(signature.size()));
    } catch (const CryptoPP::Exception&) {
        return false;
    }
}
} // namespace

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool ReadSignedManifest(const QByteArray& body, const QByteArray& publicKey, SUpdateManifest& manifest)
{
    manifest = SUpdateManifest();
    // A manifest is a few short lines; anything large is not one.
    if (body.size() > 4096 || !body.endsWith('\n'))
        return false;
    const int sigAt = body.lastIndexOf("\nsig=");
    if (sigAt < 0)
        return false;
    // The + 1 keeps the line end before "sig=" inside the signed bytes; without it a correct
    // signature would not verify.
    const QByteArray signedBytes = body.left(sigAt + 1);
    const QList<QByteArray> lines = signedBytes.split('\n');
    // Four lines and the empty rest after the last line end.
    if (lines.size() != 5 || !lines[4].isEmpty())
        return false;
    QByteArray version, size, sha, name;
    if (!Value(lines[0], "version", version) || !Value(lines[1], "size", size) ||
        !Value(lines[2], "sha256", sha) || !Value(lines[3], "name", name))
        return false;
    // Skips the five characters of "\nsig=", then drops the final line end, which the check at the
    // top guarantees.
    QByteArray sigText = body.mid(sigAt + 5);
    sigText.chop(1);
    const QByteArray::FromBase64Result signature =
        QByteArray::fromBase64Encoding(sigText, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // The signature has to be the last line, so a line end inside its text, meaning more lines
    // follow, is refused.
    if (!signature || sigText.contains('\n') || !SignatureHolds(signedBytes, signature.decoded, publicKey))
        return false;

    SUpdateManifest read;
    if (!IsDottedVersion(version))
        return false;
    SUpdateInfo::Str2Ver(read.version, version);
    if (!read.version.major && !read.version.minor && !read.version.build && !read.version.revision)
        return false;
    if (!IsDecimal(size))
        return false;
    read.size = size.toLongLong();
    read.sha256 = QString::fromLatin1(sha);
    read.name = QString::fromUtf8(name);
    if (read.size <= 0 || !SUpdateInfo::IsSha256Hex(read.sha256) || !IsPlainFileName(read.name) ||
        read.name.endsWith(QLatin1String(".part")))
        return false;
    manifest = read;
    return true;
}

QByteArray CompiledUpdatePublicKey()
{
    const QByteArray::FromBase64Result key = QByteArray::fromBase64Encoding(
        QByteArray(ZQ_UPDATE_PUBLIC_KEY), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Text that does not decode, or decodes to another length, counts as no key, and
    // SignatureHolds then refuses every signature.
    if (!key || key.decoded.size() != int(CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH))
        return QByteArray();
    return key.decoded;
}
