/*
 * Derives an archive's keys step by step and seals or opens messages with AES-GCM under them.
 * PBKDF2 turns password and salt into the archive key, and HMAC-SHA256 keyed with each parent
 * gives the volume key and, from that, the head, tail and block keys. Each derivation first looks
 * in its own map and stores what it had to compute. One mutex guards the maps, but not the
 * derivation or cipher work. Encryption keeps a state per key between calls, so a message may come
 * in pieces; decryption takes a whole message with its tag and keeps nothing.
 */
#include "zqformat/ZqCryptoMan.h"

#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

#include <algorithm>
#include <cstring>

#include <QMutexLocker>

#include <cryptopp/aes.h>
#include <cryptopp/gcm.h>
#include <cryptopp/hmac.h>
#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/pwdbased.h>
#include <cryptopp/sha.h>

namespace {

using CryptoPP::byte;

// Format constants of the encryption layer.
//
// The GCM nonce is one fixed 12-byte value. That is sound because every key
// of the hierarchy seals at most one message that reaches an archive: a block
// key depends on the volume and the file offset of its envelope, header and
// tail keys on the volume. Changing any of these bytes makes every existing
// encrypted archive unreadable.
const byte kNonce[12] = {0x5A, 0x71, 0x2D, 0x67, 0x63, 0x6D, 0x2D, 0x6E, 0x6F, 0x6E, 0x63, 0x65}; // "Zq-gcm-nonce"
const int kNonceSize = sizeof(kNonce);
// One-byte HMAC messages that derive a volume's header and tail keys from the
// volume key; they differ so that the two keys differ.
const byte kHeadLabel = 0x48; // 'H'
const byte kTailLabel = 0x54; // 'T'

// Does not check that bytes holds n bytes: callers test the size first or pass the array's own
// size.
CryptoPP::SecByteBlock Prefix(const QByteArray& bytes, int n)
{
    return CryptoPP::SecByteBlock(reinterpret_cast<const byte*>(bytes.constData()), size_t(n));
}

// The callers' first part always has KeySize bytes, so ids under one parent cannot collide:
// numbers 1 and 12 give ids of KeySize + 1 and KeySize + 2 bytes.
CryptoPP::SecByteBlock Concat(const CryptoPP::SecByteBlock& a, const QByteArray& b)
{
    CryptoPP::SecByteBlock r(a.size() + size_t(b.size()));
    std::memcpy(r.data(), a.data(), a.size());
    if (!b.isEmpty())
        std::memcpy(r.data() + a.size(), b.constData(), size_t(b.size()));
    return r;
}

void CopyOut(QByteArray& out, const CryptoPP::SecByteBlock& key)
{
    // Reuse out's own buffer when it has one, so that an older key in it is
    // overwritten rather than left behind in freed memory.
    out.resize(int(key.size()));
    std::memcpy(out.data(), key.data(), key.size());
}

} // namespace

// The GCM state of one key, holding a message in progress between calls of Encrypt. The key must
// have at least KeySize bytes.
struct CZqCryptoMan::EncStruct
{
    CryptoPP::GCM<CryptoPP::AES>::Encryption gcm;

    explicit EncStruct(const Bytes& key) { gcm.SetKeyWithIV(key.data(), KeySize, kNonce, kNonceSize); }
    // Ready for the next message under the same key.
    void Restart() { gcm.Resynchronize(kNonce, kNonceSize); }
};

// A strict order by unsigned bytes, as std::map needs; when one id begins the other, the shorter
// comes first, so ids of different length are never equal.
bool CZqCryptoMan::BytesLess::operator()(const Bytes& a, const Bytes& b) const
{
    const size_t n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    return c != 0 ? c < 0 : a.size() < b.size();
}

CZqCryptoMan::CZqCryptoMan() = default;

CZqCryptoMan::~CZqCryptoMan()
{
    // The maps' wiping buffers overwrite every key as they go.
    QMutexLocker lock(&m_mutex);
    m_encryptors.clear();
    m_archiveKeys.clear();
    m_volumeKeys.clear();
    m_blockKeys.clear();
    m_headKeys.clear();
    m_tailKeys.clear();
}

void CZqCryptoMan::GenerateRandom(QByteArray& out)
{
    CryptoPP::AutoSeededRandomPool pool(false, 32);
    Bytes r(KeySize);
    pool.GenerateBlock(r.data(), r.size());
    CopyOut(out, r);
}

// Overwrites this array's own bytes only: data() detaches from a shared buffer, so each copy of a
// key needs its own Wipe.
void CZqCryptoMan::Wipe(QByteArray& key)
{
    if (!key.isEmpty())
        CryptoPP::SecureWipeBuffer(reinterpret_cast<byte*>(key.data()), size_t(key.size()));
    key.clear();
}

// Copies the key while the lock is held, so the caller never refers into the map. A miss gives -1
// and leaves out as it was.
int CZqCryptoMan::Lookup(const KeyMap& map, const Bytes& id, QByteArray& out)
{
    QMutexLocker lock(&m_mutex);
    const auto it = map.find(id);
    if (it == map.end())
        return -1;
    CopyOut(out, it->second);
    return 0;
}

void CZqCryptoMan::Store(KeyMap& map, const Bytes& id, const Bytes& key)
{
    QMutexLocker lock(&m_mutex);
    map[id] = key;
}

// The child key is the HMAC of message under the parent's first KeySize bytes. Final writes the
// full 32-byte digest, so KeySize must not be smaller. On failure nothing is stored and out is
// unchanged.
int CZqCryptoMan::DeriveChild(KeyMap& map, QByteArray& out, const QByteArray& parent, const Bytes& message, const Bytes& id)
{
    Bytes key(KeySize);
    try {
        CryptoPP::HMAC<CryptoPP::SHA256> mac(reinterpret_cast<const byte*>(parent.constData()), KeySize);
        mac.Update(message.data(), message.size());
        mac.Final(key.data());
    } catch (const CryptoPP::Exception&) {
        return -1;
    }
    Store(map, id, key);
    CopyOut(out, key);
    return 0;
}

// PBKDF2's time grows in step with the count, so a count above the maximum is refused as damaged
// data before any work; zero and negative counts give -1.
int CZqCryptoMan::CheckIterations(qint64 iterations)
{
    if (iterations < 1)
        return -1;
    return iterations > MaxIterations ? int(Rc::kDamaged) : 0;
}

int CZqCryptoMan::GenerateArchiveKey(QByteArray& out, const char* password, const QByteArray& salt, int iterations)
{
    if (salt.size() < KeySize)
        return Rc::kException;
    // Only the salt's first KeySize bytes count, both as id and as PBKDF2 salt. On a hit neither
    // password nor iterations is looked at, so a later call may pass a null password.
    const Bytes id = Prefix(salt, KeySize);
    if (Lookup(m_archiveKeys, id, out) == 0)
        return 0;
    if (!password || !*password)
        return -1;
    const int checked = CheckIterations(iterations);
    if (checked != 0)
        return checked;
    Bytes key(KeySize);
    try {
        CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA256> kdf;
        // The zero before the password is a purpose byte that PBKDF2 ignores; the last zero sets
        // no time target, so the iteration count alone decides the work.
        kdf.DeriveKey(key.data(), key.size(), 0, reinterpret_cast<const byte*>(password), std::strlen(password),
                      id.data(), id.size(), unsigned(iterations), 0);
    } catch (const CryptoPP::Exception&) {
        return -1;
    }
    Store(m_archiveKeys, id, key);
    CopyOut(out, key);
    return 0;
}

int CZqCryptoMan::GenerateVolumeKey(QByteArray& out, const QByteArray& archiveKey, int volumeNumber)
{
    if (archiveKey.size() < KeySize)
        return Rc::kException;
    // The number enters both the id and the HMAC message as decimal text: volume 12 is the two
    // bytes "12". Another form would give other keys.
    const QByteArray number = QByteArray::number(volumeNumber);
    const Bytes id = Concat(Prefix(archiveKey, KeySize), number);
    if (Lookup(m_volumeKeys, id, out) == 0)
        return 0;
    if (volumeNumber < 1)
        return -1;
    return DeriveChild(m_volumeKeys, out, archiveKey, Prefix(number, number.size()), id);
}

int CZqCryptoMan::GenerateHeadKey(QByteArray& out, const QByteArray& volumeKey)
{
    if (volumeKey.size() < KeySize)
        return Rc::kException;
    // The volume key alone is enough as id, because head and tail keys have separate maps.
    const Bytes id = Prefix(volumeKey, KeySize);
    if (Lookup(m_headKeys, id, out) == 0)
        return 0;
    return DeriveChild(m_headKeys, out, volumeKey, Bytes(&kHeadLabel, 1), id);
}

int CZqCryptoMan::GenerateTailKey(QByteArray& out, const QByteArray& volumeKey)
{
    if (volumeKey.size() < KeySize)
        return Rc::kException;
    const Bytes id = Prefix(volumeKey, KeySize);
    if (Lookup(m_tailKeys, id, out) == 0)
        return 0;
    return DeriveChild(m_tailKeys, out, volumeKey, Bytes(&kTailLabel, 1), id);
}

int CZqCryptoMan::GenerateBlockKey(QByteArray& out, const QByteArray& volumeKey, qint64 offset)
{
    if (volumeKey.size() < KeySize)
        return Rc::kException;
    const QByteArray number = QByteArray::number(offset);
    const Bytes id = Concat(Prefix(volumeKey, KeySize), number);
    if (Lookup(m_blockKeys, id, out) == 0)
        return 0;
    // Offset 0 is valid here, while volume numbers start at 1.
    if (offset < 0)
        return -1;
    return DeriveChild(m_blockKeys, out, volumeKey, Prefix(number, number.size()), id);
}

// Appends ciphertext to out, and the tag too when final is set. Success returns TagSize even when
// no tag was written, so the result is not the number of bytes added. An empty piece does nothing,
// final or not; a message without a last piece is closed by EncryptEnd.
int CZqCryptoMan::Encrypt(QByteArray& out, const char* data, int length, const QByteArray& key, bool final)
{
    if (length < 1)
        return 0;
    if (key.size() < KeySize)
        Throwex(Rc::kFailed);
    const Bytes id = Prefix(key, KeySize);
    // Shared ownership keeps the state alive if EncryptEnd erases its map entry meanwhile. The
    // cipher runs outside the lock, so pieces under one key must come one at a time, in order.
    std::shared_ptr<EncStruct> enc;
    {
        QMutexLocker lock(&m_mutex);
        auto& slot = m_encryptors[id];
        if (!slot)
            slot = std::make_shared<EncStruct>(id);
        enc = slot;
    }
    const int old = out.size();
    try {
        out.resize(old + length + (final ? TagSize : 0));
        // Taken after the resize, which may move the buffer. With 10 bytes already in out and 100
        // to encrypt, ciphertext starts at 10 and the tag at 110.
        byte* dst = reinterpret_cast<byte*>(out.data()) + old;
        enc->gcm.ProcessData(dst, reinterpret_cast<const byte*>(data), size_t(length));
        if (final) {
            enc->gcm.TruncatedFinal(dst + length, TagSize);
            enc->Restart();
        }
    } catch (const CryptoPP::Exception&) {
        // Drops the partial output, so out holds what it held before the call.
        out.resize(old);
        Throwex(Rc::kFailed);
    }
    return TagSize;
}

int CZqCryptoMan::EncryptEnd(QByteArray& out, const QByteArray& key, bool erase)
{
    if (key.size() < KeySize)
        return -1;
    const Bytes id = Prefix(key, KeySize);
    std::shared_ptr<EncStruct> enc;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_encryptors.find(id);
        if (it == m_encryptors.end())
            return -1;
        enc = it->second;
        // Only the map entry goes; enc still owns the state that the tag below comes from. Without
        // erase the state stays for the next message under this key.
        if (erase)
            m_encryptors.erase(it);
    }
    const int old = out.size();
    try {
        out.resize(old + TagSize);
        enc->gcm.TruncatedFinal(reinterpret_cast<byte*>(out.data()) + old, TagSize);
        enc->Restart();
    } catch (const CryptoPP::Exception&) {
        out.resize(old);
        Throwex(Rc::kFailed);
    }
    return TagSize;
}

// Takes ciphertext followed by its tag and appends the plaintext to out. A short input or a tag
// that does not match gives -1 with out unchanged; a short key throws.
int CZqCryptoMan::Decrypt(QByteArray& out, const char* data, int length, const QByteArray& key, bool final)
{
    if (length < 1)
        return 0;
    if (length < TagSize)
        return -1;
    if (key.size() < KeySize)
        Throwex(Rc::kFailed);
    // An input of TagSize + 100 bytes holds 100 of ciphertext. One of just TagSize gives n = 0,
    // and its tag is still checked.
    const int n = length - TagSize;
    // The plaintext stays in this private, wiping buffer until the tag has
    // been checked: nothing unverified ever reaches the caller.
    Bytes plain(size_t(n > 0 ? n : 1));
    bool ok = false;
    try {
        CryptoPP::GCM<CryptoPP::AES>::Decryption gcm;
        gcm.SetKeyWithIV(reinterpret_cast<const byte*>(key.constData()), KeySize, kNonce, kNonceSize);
        const byte* cipher = reinterpret_cast<const byte*>(data);
        // No associated data is passed, matching Encrypt, which feeds none; a change on one side
        // only would make every tag fail.
        ok = gcm.DecryptAndVerify(plain.data(), cipher + n, TagSize, kNonce, kNonceSize, nullptr, 0, cipher, size_t(n));
    } catch (const CryptoPP::Exception&) {
        ok = false;
    }
    if (!ok)
        return -1;
    out.append(reinterpret_cast<const char*>(plain.data()), n);
    // 0 here means a verified message without content when final is not set; with final it gives
    // TagSize.
    return (final || n > 0) ? TagSize : 0;
}
