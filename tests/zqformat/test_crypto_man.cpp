// Key hierarchy and AES-256-GCM messages of encrypted Zq archives.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <QVector>

#include "MemStreams.h"
#include "ThrownCode.h"
#include "zqformat/ZqCryptoMan.h"

namespace {

// Bytes 0 to 31, the same on each call, so derived keys are reproducible. 32 bytes is the shortest
// salt the tests see accepted: one cut to 31 gives -2.
QByteArray TestSalt()
{
    QByteArray s;
    for (int i = 0; i < 32; ++i)
        s.append(char(i));
    return s;
}

// A key of 32 equal bytes, the length the cipher calls and the volume-key arguments are tested
// with. Keys with different fills stand for different keys.
QByteArray Key(char fill)
{
    return QByteArray(32, fill);
}

} // namespace

// The derivation chain and the message format are part of the archive format:
// these values were computed independently (PBKDF2 and HMAC from a standard
// library, AES-GCM from another implementation) and must never change.
TEST(ZqCryptoMan, KnownAnswersPinTheFormat)
{
    CZqCryptoMan cm;
    // The password has non-ASCII letters, so the expected archive key also depends on their UTF-8
    // bytes; in another encoding the chain below would give other values.
    const QByteArray password = QString::fromUtf8("pässwörd").toUtf8();
    QByteArray ak, vk, hk, tk, bk;
    ASSERT_EQ(cm.GenerateArchiveKey(ak, password.constData(), TestSalt(), 10000), 0);
    EXPECT_EQ(ak, Hex("8e9ec05f0a9dabeb9e5142b0afbceb5894b3231e4bb2ddeff726e07837245582"));
    // Each step feeds the next: the archive key and volume number 2 give the volume key, and that
    // key gives the head, tail and block keys. One wrong step changes everything derived from it.
    ASSERT_EQ(cm.GenerateVolumeKey(vk, ak, 2), 0);
    EXPECT_EQ(vk, Hex("50dde65cf68c23452c234c18da1a5206f2eecf1cb9d012ac1232d66a7878a678"));
    ASSERT_EQ(cm.GenerateHeadKey(hk, vk), 0);
    EXPECT_EQ(hk, Hex("6ce5887090accf4625b33f399c826d7fefa17a86d6343ebcc31e1d28dddf0961"));
    ASSERT_EQ(cm.GenerateTailKey(tk, vk), 0);
    EXPECT_EQ(tk, Hex("65ca9860c126da3f96d551ea1dddc40a371e0a36f1f7fff458bd69178578b287"));
    ASSERT_EQ(cm.GenerateBlockKey(bk, vk, 1048832), 0);
    EXPECT_EQ(bk, Hex("04c31d6401ddbe3971fbe33037f7febdef9ccbe0fac068ea3cecb7fe3b398551"));

    QByteArray sealed;
    // The return value is the tag's 16 bytes, not the output's size: 3 bytes of text become 19,
    // ciphertext first and tag last.
    EXPECT_EQ(cm.Encrypt(sealed, "abc", 3, bk, true), 16);
    EXPECT_EQ(sealed, Hex("4e5fe82d774487819142119dd04486f400c293"));

    QByteArray plain;
    // Decrypt returns 16 here as well, although it yields 3 bytes, so a caller takes the plaintext
    // length from the output array.
    EXPECT_EQ(cm.Decrypt(plain, sealed.constData(), sealed.size(), bk, true), 16);
    EXPECT_EQ(plain, QByteArray("abc"));
}

TEST(ZqCryptoMan, DerivationArgumentsAndCache)
{
    CZqCryptoMan cm;
    QByteArray ak, other, k;
    // This call fills the cache that the next two lookups depend on, so it has to come first.
    ASSERT_EQ(cm.GenerateArchiveKey(ak, "secret", TestSalt(), 1000), 0);
    ASSERT_EQ(ak.size(), 32);
    // A manager serves one password: the salt alone finds the cached key.
    EXPECT_EQ(cm.GenerateArchiveKey(other, "another", TestSalt(), 1000), 0);
    EXPECT_EQ(other, ak);
    // Only the first 32 bytes of a salt count.
    EXPECT_EQ(cm.GenerateArchiveKey(other, nullptr, TestSalt() + "tail", 1000), 0);
    EXPECT_EQ(other, ak);

    const QByteArray shortKey(31, 'k');
    QByteArray fresh = TestSalt();
    // The changed first byte makes this salt miss the cache. With TestSalt() the null and empty
    // passwords below would get the cached key and 0, as the call with nullptr above does.
    fresh[0] = 'x';
    struct Case {
        const char* what;
        std::function<int(QByteArray&)> call;
        int expected;
    };
    // Besides the codes for refused arguments, the table fixes the edges of the ranges: volume
    // numbers start at 1, while block offset 0 is valid.
    const QVector<Case> cases = {
        {"short salt", [&](QByteArray& o) { return cm.GenerateArchiveKey(o, "pw", TestSalt().left(31), 10); }, -2},
        {"null password", [&](QByteArray& o) { return cm.GenerateArchiveKey(o, nullptr, fresh, 10); }, -1},
        {"empty password", [&](QByteArray& o) { return cm.GenerateArchiveKey(o, "", fresh, 10); }, -1},
        {"no iterations", [&](QByteArray& o) { return cm.GenerateArchiveKey(o, "pw", fresh, 0); }, -1},
        {"absurd iterations", [&](QByteArray& o) { return cm.GenerateArchiveKey(o, "pw", fresh, CZqCryptoMan::MaxIterations + 1); }, -3},
        {"volume 0", [&](QByteArray& o) { return cm.GenerateVolumeKey(o, ak, 0); }, -1},
        {"short archive key", [&](QByteArray& o) { return cm.GenerateVolumeKey(o, shortKey, 1); }, -2},
        {"short volume key (head)", [&](QByteArray& o) { return cm.GenerateHeadKey(o, shortKey); }, -2},
        {"short volume key (tail)", [&](QByteArray& o) { return cm.GenerateTailKey(o, shortKey); }, -2},
        {"short volume key (block)", [&](QByteArray& o) { return cm.GenerateBlockKey(o, shortKey, 5); }, -2},
        {"negative offset", [&](QByteArray& o) { return cm.GenerateBlockKey(o, Key('v'), -1); }, -1},
        {"offset 0", [&](QByteArray& o) { return cm.GenerateBlockKey(o, Key('v'), 0); }, 0},
    };
    for (const Case& c : cases) {
        QByteArray out;
        EXPECT_EQ(c.call(out), c.expected) << c.what;
    }

    // Every derived key differs from its siblings.
    QByteArray v1, v2, h1, t1, b0, b1, b1again;
    ASSERT_EQ(cm.GenerateVolumeKey(v1, ak, 1), 0);
    ASSERT_EQ(cm.GenerateVolumeKey(v2, ak, 2), 0);
    ASSERT_EQ(cm.GenerateHeadKey(h1, v1), 0);
    ASSERT_EQ(cm.GenerateTailKey(t1, v1), 0);
    ASSERT_EQ(cm.GenerateBlockKey(b0, v1, 256), 0);
    // Same offset as b0 but under the other volume's key, so the comparison below shows that a
    // block key depends on its volume and not on the offset alone.
    ASSERT_EQ(cm.GenerateBlockKey(b1, v2, 256), 0);
    ASSERT_EQ(cm.GenerateBlockKey(b1again, v2, 256), 0);
    const QVector<QByteArray> all = {ak, v1, v2, h1, t1, b0, b1};
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << i << " " << j;
    // Deriving twice from the same key and offset must give the same bytes, or a reader could not
    // rebuild the writer's key.
    EXPECT_EQ(b1again, b1);
}

TEST(ZqCryptoMan, RandomSalt)
{
    QByteArray a, b;
    CZqCryptoMan::GenerateRandom(a);
    CZqCryptoMan::GenerateRandom(b);
    EXPECT_EQ(a.size(), 32);
    EXPECT_NE(a, b);
}

TEST(ZqCryptoMan, StreamedMessageEqualsOneShot)
{
    CZqCryptoMan cm;
    const QByteArray key = Key('k');
    const QByteArray data = QByteArray("The quick brown fox jumps over the lazy dog; ").repeated(3);

    QByteArray oneShot;
    EXPECT_EQ(cm.Encrypt(oneShot, data.constData(), data.size(), key, true), 16);
    ASSERT_EQ(oneShot.size(), data.size() + 16);

    // Odd piece sizes cross the cipher's 16-byte blocks.
    QByteArray streamed("prefix");
    cm.Encrypt(streamed, data.constData(), 7, key, false);
    cm.Encrypt(streamed, data.constData() + 7, 33, key, false);
    // The pieces are 7, 33 and 95 bytes of the 135, with cuts at 7 and 40, both inside a 16-byte
    // block. Passing false leaves the message open, so no tag is written until EncryptEnd.
    cm.Encrypt(streamed, data.constData() + 40, data.size() - 40, key, false);
    EXPECT_EQ(cm.EncryptEnd(streamed, key, true), 16);
    EXPECT_EQ(streamed, "prefix" + oneShot);

    // The erased encryptor is gone; a fresh message starts over.
    QByteArray none;
    EXPECT_EQ(cm.EncryptEnd(none, key, false), -1);
    EXPECT_TRUE(none.isEmpty());
    QByteArray again;
    cm.Encrypt(again, data.constData(), data.size(), key, true);
    EXPECT_EQ(again, oneShot);

    QByteArray nothing;
    // Empty input returns 0 and writes not even a tag, although the last argument asks to finish
    // the message.
    EXPECT_EQ(cm.Encrypt(nothing, data.constData(), 0, key, true), 0);
    EXPECT_TRUE(nothing.isEmpty());
    // A key of the wrong length is reported by a thrown code here, not by the return value.
    EXPECT_EQ(Thrown([&] { cm.Encrypt(nothing, "x", 1, QByteArray(16, 'k'), true); }), -1);
}

TEST(ZqCryptoMan, DecryptVerifiesBeforeServing)
{
    CZqCryptoMan cm;
    const QByteArray key = Key('k');
    const QByteArray data("sixteen bytes!!!and some more");
    QByteArray sealed;
    cm.Encrypt(sealed, data.constData(), data.size(), key, true);

    QByteArray out("keep");
    ASSERT_EQ(cm.Decrypt(out, sealed.constData(), sealed.size(), key, false), 16);
    EXPECT_EQ(out, "keep" + data);

    // Any changed byte, in the ciphertext or in the tag, and the wrong key are
    // refused and nothing reaches the output.
    for (int i = 0; i < sealed.size(); ++i) {
        QByteArray bad = sealed;
        // Flipping the lowest bit always changes the byte. The loop covers 45 positions: 29 of
        // ciphertext, then 16 of tag.
        bad[i] = char(bad[i] ^ 0x01);
        QByteArray o("keep");
        EXPECT_EQ(cm.Decrypt(o, bad.constData(), bad.size(), key, true), -1) << i;
        EXPECT_EQ(o, QByteArray("keep")) << i;
    }
    QByteArray o("keep");
    EXPECT_EQ(cm.Decrypt(o, sealed.constData(), sealed.size(), Key('K'), true), -1);
    // Without its last byte the message is still longer than a tag, so the length check can't
    // refuse it; the verification has to.
    EXPECT_EQ(cm.Decrypt(o, sealed.constData(), sealed.size() - 1, key, true), -1);
    EXPECT_EQ(o, QByteArray("keep"));

    // Lengths: nothing, shorter than a tag, a bare tag (empty message).
    EXPECT_EQ(cm.Decrypt(o, sealed.constData(), 0, key, true), 0);
    EXPECT_EQ(cm.Decrypt(o, sealed.constData(), 15, key, true), -1);
    const QByteArray other = Key('e');
    QByteArray scratch, bareTag;
    cm.Encrypt(scratch, "x", 1, other, true); // leaves the encryptor ready for the next message
    EXPECT_EQ(cm.EncryptEnd(bareTag, other, true), 16);
    ASSERT_EQ(bareTag.size(), 16);
    // The last argument decides the result for an empty message: 0 without it, 16 with it. Neither
    // call adds to the output.
    EXPECT_EQ(cm.Decrypt(o, bareTag.constData(), 16, other, false), 0);
    EXPECT_EQ(cm.Decrypt(o, bareTag.constData(), 16, other, true), 16);
    EXPECT_EQ(o, QByteArray("keep"));
}

TEST(ZqCryptoMan, SharedByThreads)
{
    CZqCryptoMan cm;
    QByteArray ak;
    ASSERT_EQ(cm.GenerateArchiveKey(ak, "pw", TestSalt(), 100), 0);
    QByteArray vk;
    ASSERT_EQ(cm.GenerateVolumeKey(vk, ak, 1), 0);
    QVector<QByteArray> expected;
    QVector<QByteArray> sealed;
    // Expected keys and messages are made on one thread before the workers start; afterwards the
    // workers only read these arrays.
    for (int off = 0; off < 64; ++off) {
        QByteArray bk;
        cm.GenerateBlockKey(bk, vk, off);
        expected.append(bk);
        QByteArray s;
        cm.Encrypt(s, "payload", 7, bk, true);
        sealed.append(s);
    }
    // Each worker counts mismatches in its own local variable and returns the sum, so the shared
    // counter is touched once per thread.
    auto worker = [&]() {
        int bad = 0;
        for (int round = 0; round < 20; ++round)
            for (int off = 0; off < 64; ++off) {
                // Both arrays are new in each pass because Decrypt appends; a reused plain would
                // hold "payloadpayload" the second time.
                QByteArray bk, plain;
                if (cm.GenerateBlockKey(bk, vk, off) != 0 || bk != expected[off])
                    ++bad;
                if (cm.Decrypt(plain, sealed[off].constData(), sealed[off].size(), bk, true) != 16 || plain != "payload")
                    ++bad;
            }
        return bad;
    };
    std::atomic<int> bad{0};
    std::vector<std::thread> runs;
    for (int i = 0; i < 4; ++i)
        runs.emplace_back([&] { bad += worker(); });
    // Joining comes before the counter is read and before the manager and arrays captured by
    // reference go out of scope.
    for (auto& t : runs)
        t.join();
    EXPECT_EQ(bad.load(), 0);
}
