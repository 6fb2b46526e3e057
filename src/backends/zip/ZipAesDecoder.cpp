/*
 * Turns a password into keys and decrypts an entry's data in place while authenticating it. Init
 * must succeed first; Decrypt then takes the data in order, in pieces of any length, since
 * counter, keystream position and HMAC carry over between calls. Verify comes once, after the last
 * piece.
 */
#include "backends/zip/ZipAesDecoder.h"

#include <cstring>

#include <cryptopp/pwdbased.h>

namespace {
constexpr unsigned kRounds = 1000;
}

bool CZipAesDecoder::Init(const QByteArray& password, int strength, const uchar* salt, const uchar* verifier)
{
    if (strength < 1 || strength > 3)
        return false;
    const size_t keyLength = size_t(8 * strength + 8);
    CryptoPP::byte derived[2 * 32 + 2];
    // Strength 1 gives 34 bytes: 0-15 AES key, 16-31 HMAC key, 32-33 verification value; strength
    // 3 fills all 66.
    const size_t derivedLength = 2 * keyLength + 2;
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA1> kdf;
    kdf.DeriveKey(derived, derivedLength, 0, reinterpret_cast<const CryptoPP::byte*>(password.constData()),
                  size_t(password.size()), salt, size_t(SaltLength(strength)), kRounds);
    // Two bytes let about one wrong password in 65,536 through, so only Verify settles it.
    const bool fits = derived[derivedLength - 2] == verifier[0] && derived[derivedLength - 1] == verifier[1];
    if (fits) {
        m_Aes.SetKey(derived, keyLength);
        m_Mac.SetKey(derived + keyLength, keyLength);
        std::memset(m_Counter, 0, sizeof(m_Counter));
        // Marks the keystream block as used up, so the first byte steps the counter to 1.
        m_Used = 16;
    }
    std::memset(derived, 0, sizeof(derived));
    return fits;
}

void CZipAesDecoder::Decrypt(char* data, qint64 length)
{
    uchar* bytes = reinterpret_cast<uchar*>(data);
    // Must precede the XOR, which overwrites the encrypted bytes the HMAC covers.
    m_Mac.Update(bytes, size_t(length));
    for (qint64 i = 0; i < length; ++i) {
        if (m_Used == 16) {
            // The counter is a little-endian number over the whole block.
            for (int k = 0; k < 16 && ++m_Counter[k] == 0; ++k) {
            }
            m_Aes.ProcessBlock(m_Counter, m_Stream);
            m_Used = 0;
        }
        bytes[i] ^= m_Stream[m_Used++];
    }
}

bool CZipAesDecoder::Verify(const uchar* mac)
{
    CryptoPP::byte digest[CryptoPP::SHA1::DIGESTSIZE];
    // Final also restarts the HMAC, so a second call would no longer cover the data.
    m_Mac.Final(digest);
    return std::memcmp(digest, mac, kMacLength) == 0;
}
