// Encrypted volume headers and tails: built for the writer, read back for the
// reader; no item count or catalog pointer in clear text.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVector>

#include "zqformat/ZqCryptoMan.h"
#include "zqformat/ZqVolCryptLayout.h"
#include "zqformat/ZqVolLayout.h"

namespace {

typedef CZqVolCryptLayout L;

// The writer's side of one archive: a random salt and the archive key derived from it, from which
// each volume key follows by number. Two objects with the same password still differ, because each
// draws its own salt.
struct Archive
{
    // The salt must be drawn before the key is derived, since the derivation takes it as input.
    // The checks are EXPECT and not ASSERT because a fatal assertion returns from the function,
    // which a constructor does not allow.
    Archive(const char* pw = "geheim", int iterations = 1000) : password(QString::fromUtf8(pw))
    {
        CZqCryptoMan::GenerateRandom(salt);
        const QByteArray utf8 = password.toUtf8();
        EXPECT_EQ(cm.GenerateArchiveKey(arcKey, utf8.constData(), salt, iterations), 0);
        this->iterations = iterations;
    }
    QByteArray VolKey(int number)
    {
        QByteArray k;
        EXPECT_EQ(cm.GenerateVolumeKey(k, arcKey, number), 0);
        return k;
    }
    // Volume numbers start at 1 here while the reader's index starts at 0, so the header of number
    // 3 is read with index 2. The item count is passed for later volumes too, though their headers
    // do not carry it.
    QByteArray Header(int number, int items)
    {
        return L::EncrHeader(cm, number == 1, salt, VolKey(number), number, iterations, items, 256);
    }
    QString password;
    CZqCryptoMan cm;
    QByteArray salt;
    QByteArray arcKey;
    int iterations = 0;
};

// As the reader sees a file: header, some data, tail.
QByteArray FileStart(const QByteArray& header)
{
    return header + QByteArray(300, 'd');
}

// Starts with empty keys on each call, so it suits the first volume. A later volume needs the keys
// that reading the first one filled in.
int Read(CZqCryptoMan& cm, const QString& pw, const QByteArray& bytes, int index, int* items = nullptr,
         QByteArray* header = nullptr)
{
    CZqEncrVolKeys keys;
    int count = -1;
    QByteArray h;
    const int r = L::ReadEncrHeader(cm, pw, bytes, index, keys, count, h);
    if (items)
        *items = count;
    if (header)
        *header = h;
    return r;
}

} // namespace

TEST(ZqVolCryptLayout, HeaderRoundTripWithoutClearItemCount)
{
    // Letters outside ASCII check that writer and reader turn the password into the same bytes;
    // the key is derived from its UTF-8 form.
    Archive a("pässwörd");
    const QByteArray h1 = a.Header(1, 12);
    const QByteArray h3 = a.Header(3, 12);
    for (const QByteArray& h : {h1, h3}) {
        ASSERT_EQ(h.size(), 256);
        EXPECT_EQ(uchar(h[255]), 0xFC);
        EXPECT_EQ(h.count(char(0xFC)), 1);
        // Base64 has no colon, so a hit could come only from a real item count key and not by
        // chance from the salt or the sealed text.
        EXPECT_EQ(h.indexOf("t:"), -1);
        EXPECT_EQ(h.indexOf("geheim"), -1);
    }
    // Ends with the sealed field's key, so its size is the offset where the sealed text starts.
    // The same offset holds for volume 3, as "zq:vs" and "n:3" are as long as "zq:as" and "n:1".
    const QByteArray clear1 = "zq:as v:0.4 a:" + a.salt.toBase64() + " n:1 e:1/1000 x:";
    EXPECT_TRUE(h1.startsWith(clear1)) << h1.constData();
    EXPECT_TRUE(h3.startsWith("zq:vs v:0.4 a:" + a.salt.toBase64() + " n:3 e:1/1000 x:"));
    // The sealed text of the first volume carries the item count.
    EXPECT_GT(h1.indexOf(' ', clear1.size()) - clear1.size(), h3.indexOf(' ', clear1.size()) - clear1.size());

    // A fresh manager, as when an archive is opened.
    CZqCryptoMan reader;
    CZqEncrVolKeys keys;
    int items = -1;
    QByteArray header;
    ASSERT_EQ(L::ReadEncrHeader(reader, a.password, FileStart(h1), 0, keys, items, header), 0);
    EXPECT_EQ(items, 12);
    EXPECT_EQ(header, h1);
    EXPECT_EQ(keys.salt, a.salt);
    EXPECT_EQ(keys.iterations, 1000);
    EXPECT_EQ(keys.arcKey, a.arcKey);
    EXPECT_EQ(keys.volKey, a.VolKey(1));
    // A later volume: the archive key is reused, the volume key is its own.
    items = -1;
    ASSERT_EQ(L::ReadEncrHeader(reader, a.password, FileStart(h3), 2, keys, items, header), 0);
    // Volume 3 was built with 12 items as well, yet the -1 set before the call is still there: a
    // later header yields no count.
    EXPECT_EQ(items, -1);
    EXPECT_EQ(keys.volKey, a.VolKey(3));
}

TEST(ZqVolCryptLayout, HeaderFailures)
{
    Archive a;
    const QByteArray h1 = a.Header(1, 5);
    const QByteArray h2 = a.Header(2, 5);
    // Same password but another random salt, so its second volume must be refused even though the
    // password is right.
    Archive other;
    const QByteArray foreign2 = other.Header(2, 5);
    // Replace the first byte of the sealed field's Base64 by another letter.
    QByteArray damaged = h1;
    // The key is found reliably because the Base64 of the salt before it holds no colon. The
    // swapped letter is still valid Base64, so the damage shows when the text is opened, with the
    // same -6 as a wrong password.
    const int x = damaged.indexOf("x:") + 2;
    damaged[x] = damaged[x] == 'A' ? 'B' : 'A';

    // Swaps the whole field up to the next space. The header may change length: "e:1/1000001"
    // makes it 259 bytes and "e:1" makes it 251, and the terminator moves along with the rest.
    auto withE = [&](const QByteArray& e) {
        QByteArray h = h1;
        const int at = h.indexOf("e:");
        const int end = h.indexOf(' ', at);
        h.replace(at, end - at, e);
        return h;
    };
    QByteArray noSealed = h1;
    noSealed.replace(noSealed.indexOf("x:"), 2, "y:");
    QByteArray emptySealed = h1;
    {
        // Blanks of the same length take the place of the sealed text, so the terminator stays at
        // byte 255 and nothing but the field's content is gone.
        const int at = emptySealed.indexOf("x:") + 2;
        const int end = emptySealed.indexOf(' ', at);
        emptySealed.replace(at, end - at, QByteArray(end - at, ' '));
    }

    struct Case {
        const char* what;
        QByteArray bytes;
        int index;
        const char* password;
        int expected;
    };
    // In these cases -6 means the derived key does not open the sealed text, -13 that a later
    // volume stands where the first belongs, -3 an iteration count that is too large, and -1 a
    // header that cannot be used. Zero iterations give -1, not -3. Cutting to 255 bytes drops
    // exactly the terminator.
    const QVector<Case> cases = {
        {"right", FileStart(h1), 0, "geheim", 0},
        {"wrong password", FileStart(h1), 0, "Geheim", -6},
        {"damaged sealed text", FileStart(damaged), 0, "geheim", -6},
        {"later volume taken for the first", FileStart(h2), 0, "geheim", -13},
        {"first volume header at another place", FileStart(h1), 1, "geheim", -1},
        {"foreign later volume", FileStart(foreign2), 1, "geheim", -1},
        {"too short", h1.left(22), 0, "geheim", -1},
        {"no terminator", h1.left(255), 0, "geheim", -1},
        {"no sealed field", FileStart(noSealed), 0, "geheim", -1},
        {"empty sealed field", FileStart(emptySealed), 0, "geheim", -1},
        {"absurd iteration count", FileStart(withE("e:1/1000001")), 0, "geheim", -3},
        {"overflowing iteration count", FileStart(withE("e:1/99999999999999999999999")), 0, "geheim", -3},
        {"zero iterations", FileStart(withE("e:1/0")), 0, "geheim", -1},
        {"no iteration count", FileStart(withE("e:1")), 0, "geheim", -1},
        {"other iteration count", FileStart(withE("e:1/1001")), 0, "geheim", -6},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so that no key derived for one password or iteration count
        // can serve the next.
        CZqCryptoMan cm;
        if (c.index > 0) {
            // Later volumes are read after the first proved the password.
            CZqEncrVolKeys keys;
            int n = 0;
            QByteArray h;
            ASSERT_EQ(L::ReadEncrHeader(cm, QString::fromUtf8(c.password), FileStart(h1), 0, keys, n, h), 0);
            EXPECT_EQ(L::ReadEncrHeader(cm, QString::fromUtf8(c.password), c.bytes, c.index, keys, n, h), c.expected)
                << c.what;
        } else {
            EXPECT_EQ(Read(cm, QString::fromUtf8(c.password), c.bytes, c.index), c.expected) << c.what;
        }
    }
}

TEST(ZqVolCryptLayout, FindArchIdAndIterations)
{
    QByteArray salt;
    const QByteArray b64 = QByteArray(32, 's').toBase64();
    EXPECT_EQ(L::FindArchID(("zq:as v:0.4 a:" + b64 + " n:1").constData(), 20 + b64.size(), salt), 0);
    EXPECT_EQ(salt, QByteArray(32, 's'));
    const QByteArray noSpace = "zq:as a:" + b64;
    EXPECT_EQ(L::FindArchID(noSpace.constData(), noSpace.size(), salt), -1);
    // Well-formed Base64 with its closing space, but it decodes to 16 bytes where the salt has 32.
    const QByteArray shortSalt = "zq:as a:" + QByteArray(16, 's').toBase64() + " ";
    EXPECT_EQ(L::FindArchID(shortSalt.constData(), shortSalt.size(), salt), -1);
    // 44 characters is the Base64 length of 32 bytes, so it is the characters and not the length
    // that must cause the refusal.
    const QByteArray notB64 = "zq:as a:" + QByteArray(44, '*') + " ";
    EXPECT_EQ(L::FindArchID(notB64.constData(), notB64.size(), salt), -1);

    struct Case {
        QByteArray text;
        int expected;
        int iterations;
    };
    // One million is the highest count accepted; one more gives -3. The number must be closed by a
    // space before the text ends, and a terminator in front of that space also makes the field
    // unusable.
    const QVector<Case> cases = {
        {"e:1/10000 x:", 0, 10000},
        {"e:1/1000000 ", 0, 1000000},
        {"e:1/1000001 ", -3, 0},
        {"e:1/10000", -1, 0},
        {"e:1/10000\xFC ", -1, 0},
        {"e:1/ ", -1, 0},
        {"n:1 x:1 ", -1, 0},
    };
    for (const Case& c : cases) {
        int it = 0;
        EXPECT_EQ(L::FindIterCnt(c.text.constData(), c.text.size(), it), c.expected) << c.text.constData();
        if (c.expected == 0) {
            EXPECT_EQ(it, c.iterations);
        }
    }
}

TEST(ZqVolCryptLayout, TailRoundTripWithoutClearCatalogPointer)
{
    Archive a;
    for (bool last : {true, false}) {
        const QByteArray vk = a.VolKey(2);
        const QByteArray t = L::EncrTail(a.cm, last, vk, 64);
        ASSERT_EQ(t.size(), 64);
        EXPECT_EQ(uchar(t[0]), 0x01);
        EXPECT_EQ(uchar(t[1]), 0xFC);
        EXPECT_EQ(t.mid(2, 2), QByteArray("x:"));
        // The 64 bytes are the NULL byte, the terminator, the two of the key, 44 left for the
        // sealed text (4 to 47), 11 blanks and the 5 of the end mark.
        EXPECT_EQ(t.mid(48, 11), QByteArray(11, ' '));
        EXPECT_EQ(t.right(5), QByteArray(last ? "zq:ae" : "zq:ve"));
        EXPECT_EQ(t.indexOf("c:"), -1);

        const QByteArray file = QByteArray(500, 'd') + t;
        CZqCryptoMan reader;
        QByteArray tail;
        ASSERT_EQ(L::ReadEncrTail(reader, vk, file, tail), 0);
        // One byte less than on disk: the leading 0x01 is dropped, so the text begins with the
        // terminator, as ParseCatPointer expects it.
        EXPECT_EQ(tail.size(), 63);
        // The literal is split because "c" is a hex digit and would otherwise be read as part of
        // the escape.
        EXPECT_TRUE(tail.startsWith("\xFC" "c:1/256/0 zq:"));
        EXPECT_TRUE(tail.endsWith(last ? "zq:ae" : "zq:ve"));
        CZqBasicPointer p;
        ASSERT_TRUE(CZqVolLayout::ParseCatPointer(tail, p));
        EXPECT_EQ(p, CZqBasicPointer(1, 256, 0));

        // Another volume's key, a changed byte, a cut file: refused.
        EXPECT_EQ(L::ReadEncrTail(reader, a.VolKey(1), file, tail), -1);
        QByteArray bad = file;
        bad[500 + 10] = bad[500 + 10] == 'A' ? 'B' : 'A';
        EXPECT_EQ(L::ReadEncrTail(reader, vk, bad, tail), -1);
        EXPECT_EQ(L::ReadEncrTail(reader, vk, file.right(14), tail), -1);
        QByteArray noNull = file;
        // The sealed text is intact here; the wrong byte in front of the terminator is enough for
        // a refusal.
        noNull[500] = 'q';
        EXPECT_EQ(L::ReadEncrTail(reader, vk, noNull, tail), -1);
    }
}
