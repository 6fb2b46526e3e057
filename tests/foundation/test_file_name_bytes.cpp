// File names as bytes: any bytes come back from the text they decode to, valid
// UTF-8 reads as its text, and the locale codec that the programs install
// makes Qt's own file calls keep such names.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include "foundation/FileNameBytes.h"

namespace {

TEST(FileNameBytes, AnyBytesComeBackAndUtf8ReadsAsText)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool utf8;
    } rows[] = {
        {"ascii", "plain.txt", true},
        {"utf-8", "caf\xc3\xa9 \xf0\x9f\x98\x80", true},
        {"each sequence length's ends", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf", true},
        {"latin-1", "caf\xe9.txt", false},
        {"lone continuation", "a\x80z", false},
        {"cut sequence at the end", "abc\xc3", false},
        {"overlong slash", "a\xc0\xaf" "b", false},
        {"encoded surrogate", "\xed\xb2\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"mixed", "ok-\xc3\xa9-\xff-\xf0\x9f\x98\x80-\xfe", false},
        {"empty", "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FileNameBytes::IsUtf8(row.bytes), row.utf8);
        const QString text = FileNameBytes::Decode(row.bytes);
        EXPECT_EQ(FileNameBytes::Encode(text), row.bytes);
        EXPECT_EQ(FileNameBytes::EncodedSize(text), row.bytes.size());
        // Written in place where the text is plain UTF-8 and fits, to the
        // last byte of the room.
        char room[64];
        const int capacity = row.bytes.size();
        const int written = FileNameBytes::EncodePlain(text, room, capacity);
        const bool plain = row.utf8 && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        EXPECT_EQ(written, plain ? row.bytes.size() : -1);
        if (plain) {
            EXPECT_EQ(QByteArray(room, written), row.bytes);
            if (capacity > 0) {
                EXPECT_EQ(FileNameBytes::EncodePlain(text, room, capacity - 1), -1);
            }
        }
        EXPECT_EQ(FileNameBytes::HoldsRawBytes(text), !row.utf8);
        if (row.utf8) {
            EXPECT_EQ(text, QString::fromUtf8(row.bytes));
            EXPECT_EQ(FileNameBytes::Encode(text), text.toUtf8());
        }
    }
    // A text no name decodes to is counted as it is encoded.
    for (const QString& odd : {QString(QChar(0xD800)), QString("a") + QChar(0xDBFF) + "b", QString(QChar(0xDFFF))})
        EXPECT_EQ(FileNameBytes::EncodedSize(odd), FileNameBytes::Encode(odd).size());
    // Each byte that is not UTF-8 is one character of its own.
    EXPECT_EQ(FileNameBytes::Decode(QByteArray("a\xff")), QString("a") + QChar(0xDCFF));
    // A real character beyond the basic plane is no raw byte, though its
    // second half lies in the same range.
    EXPECT_FALSE(FileNameBytes::HoldsRawBytes(QString::fromUtf8("\xf0\x9f\x98\x80")));
}

TEST(FileNameBytes, QtFileCallsKeepTheNamesBytes)
{
    // The test programs install the codec as both programs do.
    ASSERT_EQ(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8 file names"));
    // Asking for UTF-8 still gives Qt's own codec.
    EXPECT_EQ(QTextCodec::codecForName("UTF-8")->name(), QByteArray("UTF-8"));

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QByteArray raw = QFile::encodeName(tmp.path()) + "/caf\xe9.txt";
    const QString name = QFile::decodeName(raw);
    EXPECT_EQ(QFile::encodeName(name), raw);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    EXPECT_TRUE(QFileInfo::exists(name));
    EXPECT_EQ(QFileInfo(name).size(), 1);
    // A folder's listing, which checks every name through a converter with
    // a state, holds it under the same bytes, and a recursive removal reaches it.
    const QStringList listed = QDir(tmp.path()).entryList(QDir::Files);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(QFile::encodeName(listed.first()), QByteArray("caf\xe9.txt"));
    const QString folder = tmp.path() + "/sub";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(name, folder + "/" + listed.first()));
    EXPECT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFile::remove(name));
}

} // namespace
