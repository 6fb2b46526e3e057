#pragma once
// Key hierarchy and AES-256-GCM service of one Zq archive.
//
// One manager serves one archive being written or one opening of an archive;
// the driver, the volume object and the filter share it through a shared
// pointer. From the password and the archive salt it derives the archive key
// (PBKDF2-HMAC-SHA256), from that one key per volume, and from each volume
// key a header key, a tail key and one key per block envelope (HMAC-SHA256).
// Derived keys are cached for the manager's life; cache and key material are
// held in wiping buffers and cleared when the manager goes.
//
// Threads: any thread may call any operation; the caches and the table of
// running encryptions are guarded by one mutex that is never held during key
// derivation or encryption. A running encryption (one key, one message) is
// used by one thread at a time: the single writer of the archive.
// Blocking: the archive key costs one PBKDF2 run; everything else is fast.
// Failures are returned as result codes; keying a cipher with a key shorter
// than 32 bytes throws -1 (Throwex). Passwords are taken as UTF-8 bytes and
// are never logged.
#include <QByteArray>
#include <QMutex>
#include <QSharedPointer>

#include <map>
#include <memory>

#include <cryptopp/secblock.h>

class CZqCryptoMan
{
public:
    // Key, salt and tag sizes of the format, in bytes.
    static const int KeySize = 32;
    static const int TagSize = 16;
    // PBKDF2 iteration count written into new archives.
    static const int DefaultIterations = 10000;
    // Largest iteration count accepted from an archive: more is damage (-3),
    // not seconds of work for every password try.
    static const int MaxIterations = 1000000;
    // Whether a PBKDF2 iteration count may be worked: 0; -1 below 1; -3
    // above MaxIterations. The one bound that both the header's reader and
    // the key's derivation hold a count to.
    static int CheckIterations(qint64 iterations);

    CZqCryptoMan();
    ~CZqCryptoMan();
    CZqCryptoMan(const CZqCryptoMan&) = delete;
    CZqCryptoMan& operator=(const CZqCryptoMan&) = delete;

    // out becomes KeySize bytes from a freshly seeded random pool.
    static void GenerateRandom(QByteArray& out);

    // Archive key from the password (UTF-8, NUL-terminated), the first 32
    // bytes of the salt and the iteration count. The key is cached by the salt
    // alone: one manager never serves two passwords. 0; -2 salt shorter than
    // 32 bytes; -1 no password (and not cached) or iterations below 1;
    // -3 iterations above MaxIterations.
    int GenerateArchiveKey(QByteArray& out, const char* password, const QByteArray& salt, int iterations);
    // Key of the 1-based volume number. 0; -2 short archive key; -1 number < 1.
    int GenerateVolumeKey(QByteArray& out, const QByteArray& archiveKey, int volumeNumber);
    // Keys of a volume's encrypted header and tail. 0; -2 short volume key.
    int GenerateHeadKey(QByteArray& out, const QByteArray& volumeKey);
    int GenerateTailKey(QByteArray& out, const QByteArray& volumeKey);
    // Key of the envelope whose marker byte lies at the absolute file offset
    // in its volume. 0; -2 short volume key; -1 negative offset.
    int GenerateBlockKey(QByteArray& out, const QByteArray& volumeKey, qint64 offset);

    // Appends the ciphertext of data (as long as data) to out, continuing the
    // message running under key (a new one when none runs). With final the
    // message ends and its 16-byte tag is appended too. 0 for length < 1
    // (nothing done), else 16.
    int Encrypt(QByteArray& out, const char* data, int length, const QByteArray& key, bool final);
    // Ends the message running under key and appends its tag; with erase the
    // key's encryptor is dropped. 16, or -1 when no message runs under key.
    int EncryptEnd(QByteArray& out, const QByteArray& key, bool erase);
    // data is ciphertext followed by its tag. The plaintext is produced in a
    // private buffer and appended to out only after the tag was verified.
    // 16 on success (0 when no plaintext was produced and final is false);
    // 0 for length < 1; -1 for a message shorter than its tag or a failed
    // check (out unchanged).
    int Decrypt(QByteArray& out, const char* data, int length, const QByteArray& key, bool final);

    // Overwrites the bytes of key (after detaching it from shared copies) and
    // empties it. Holders of key copies call it when they drop them.
    static void Wipe(QByteArray& key);

private:
    typedef CryptoPP::SecByteBlock Bytes;
    struct BytesLess
    {
        bool operator()(const Bytes& a, const Bytes& b) const;
    };
    typedef std::map<Bytes, Bytes, BytesLess> KeyMap;
    struct EncStruct;

    int Lookup(const KeyMap& map, const Bytes& id, QByteArray& out);
    void Store(KeyMap& map, const Bytes& id, const Bytes& key);
    int DeriveChild(KeyMap& map, QByteArray& out, const QByteArray& parent, const Bytes& message, const Bytes& id);

    QMutex m_mutex;
    KeyMap m_archiveKeys;
    KeyMap m_volumeKeys;
    KeyMap m_blockKeys;
    KeyMap m_headKeys;
    KeyMap m_tailKeys;
    std::map<Bytes, std::shared_ptr<EncStruct>, BytesLess> m_encryptors;
};

typedef QSharedPointer<CZqCryptoMan> CZqCryptoManPtr;
