#pragma once
// CZipAesDecoder: decryption and authentication of the data of one
// WinZip-AES entry (AE-1 and AE-2): the keys come from PBKDF2-HMAC-SHA1
// (1000 rounds) over the password and the entry's salt, the data is AES in
// counter mode with a little-endian block counter starting at 1, and the
// stored 10-byte code is the start of HMAC-SHA1 over the encrypted data.
//
// Contract: plain object of one thread; nothing thrown. Password bytes are
// UTF-8 and are not kept.
#include <QByteArray>

#include <cryptopp/aes.h>
#include <cryptopp/hmac.h>
#include <cryptopp/sha.h>

class CZipAesDecoder
{
public:
    // Length of the authentication code after the data.
    static constexpr int kMacLength = 10;
    static int SaltLength(int strength) { return 4 * strength + 4; }

    // Derives the keys; false when the strength is not 1, 2 or 3 or the
    // password does not yield the verification value.
    bool Init(const QByteArray& password, int strength, const uchar* salt, const uchar* verifier);
    // Decrypts `length` bytes in place (after adding them to the code).
    void Decrypt(char* data, qint64 length);
    // True when the stored code matches all data decrypted so far.
    bool Verify(const uchar* mac);

private:
    CryptoPP::AES::Encryption m_Aes;
    CryptoPP::HMAC<CryptoPP::SHA1> m_Mac;
    uchar m_Counter[16] = {};
    uchar m_Stream[16] = {};
    int m_Used = 16; // bytes of m_Stream used
};
