#pragma once
// The encrypted header and tail of a volume of a password-protected Zq
// archive: building them for the volume writer and reading them for the
// volume reader. The file I/O stays with the volume objects; these functions
// take and give bytes.
//
// Encrypted header (size bytes): "zq:as" or "zq:vs", " v:0.4",
// " a:" + Base64 of the 32-byte salt, " n:" + volume number, " e:1/" +
// PBKDF2 iterations, " x:" + Base64 of the header text sealed with the
// volume's header key (the same fields, plus " t:" + item count in the first
// volume); spaces up to size - 1 and the terminator 0xFC. The item count is
// therefore never in clear text.
// Encrypted tail (size bytes): 0x01 0xFC, "x:" + Base64 of
// "c:1/256/0 zq:ae" (last volume) or "c:1/256/0 zq:ve" sealed with the
// volume's tail key, spaces, and the clear end marker in the last 5 bytes.
// The catalog pointer is never in clear text.
//
// Any thread (the crypto manager locks its caches). Input is untrusted: every
// parser stays inside its bytes and bounds the numbers it reads. Results are
// result codes, never thrown; passwords are used as UTF-8 bytes and never
// logged.
#include <QByteArray>
#include <QString>

class CZqCryptoMan;

// What reading an archive's encrypted headers learns; the salt and the
// archive key are filled by the first header read and reused for the others.
struct CZqEncrVolKeys
{
    QByteArray salt;
    QByteArray arcKey;
    QByteArray volKey;
    int iterations = 0;
    ~CZqEncrVolKeys();
};

class CZqVolCryptLayout
{
public:
    // Header of the volume with that 1-based number, sealed with the header
    // key of volKey. Empty when a key cannot be derived, sealing fails or the
    // text does not fit (a volume is never written without its header).
    static QByteArray EncrHeader(CZqCryptoMan& cm, bool first, const QByteArray& salt, const QByteArray& volKey,
                                 int volumeNumber, int iterations, int itemCount, int size);
    // Tail of a volume (last: "zq:ae", else "zq:ve"), sealed with the tail key
    // of volKey. Empty on failure, as for the header.
    static QByteArray EncrTail(CZqCryptoMan& cm, bool last, const QByteArray& volKey, int size);

    // The salt from "a:" before any 0xFC: Base64 up to the next space, which
    // must exist. 0, or -1 (no key, no space, not Base64, fewer than 32 bytes).
    static int FindArchID(const char* text, qint64 len, QByteArray& salt);
    // The PBKDF2 iteration count from "e:<version>/<count>" before any 0xFC
    // (a space must follow). 0; -1 when missing or not above 0; -3 when above
    // CZqCryptoMan::MaxIterations (damage, never minutes of work per try).
    static int FindIterCnt(const char* text, qint64 len, int& iterations);

    // Reads the encrypted header of volume `index` (0-based) from the first
    // bytes of its file. Derives the archive key on the first call (keys.salt
    // empty), then the volume key of index + 1 into keys.volKey, and opens the
    // sealed header text. On success: 0, header = the bytes up to and
    // including the first 0xFC, itemCount = the sealed "t:" value (left alone
    // when the volume has none).
    // Failures: -13 when volume 0 does not begin "zq:as" (a later volume was
    // taken for the first); -6 when the sealed text of volume 0 fails its
    // check (wrong password or damaged header); -3 for an absurd iteration
    // count; -1 for anything else, including a later volume whose sealed text
    // fails (the password was already proven by volume 0, so that volume is
    // damaged or foreign) and a header without sealed text (a password could
    // not be checked at all).
    static int ReadEncrHeader(CZqCryptoMan& cm, const QString& password, const QByteArray& bytes, int index,
                              CZqEncrVolKeys& keys, int& itemCount, QByteArray& header);
    // Reads the encrypted tail of a volume from the last bytes of its file
    // (keys.volKey must be that volume's key). On success 0 and tail = the
    // tail text from its 0xFC to the end, with the sealed field replaced by
    // its opened text padded with spaces, so the catalog pointer parses as in
    // a plain tail. -1 on any failure.
    static int ReadEncrTail(CZqCryptoMan& cm, const QByteArray& volKey, const QByteArray& bytes, QByteArray& tail);
};
