// Where a ZIP directory lies by its end record, as every reader of a
// directory finds it: the last end record whose comment fits, else one
// whose comment length alone is damaged, else one whose signature alone
// is. The listing walk, which takes only sound archives, takes none but
// the first, and only where it is the last end signature and its comment
// ends the file.
#include <gtest/gtest.h>

#include <QBuffer>

#include "backends/zip/ZipDirectoryFind.h"
#include "backends/zip/ZipListingWalk.h"
#include "support/ZipFixtureWriter.h"

namespace
{

// A sound archive of two entries with `comment` after its end record.
QByteArray Archive(const QByteArray& comment = QByteArray())
{
    QByteArray bytes = CZipFixtureWriter::Build(
        {CZipFixtureWriter::Entry("a.txt", "alpha"), CZipFixtureWriter::Entry("b.txt", "beta")});
    const int end = bytes.size() - ZipEnd::kSize;
    bytes[end + ZipEnd::kCommentLengthOffset] = char(comment.size() & 0xFF);
    bytes[end + ZipEnd::kCommentLengthOffset + 1] = char(comment.size() >> 8);
    return bytes + comment;
}

bool Walks(QByteArray bytes)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return ZipListingWalk::Walk(device, [](const ZipListingWalk::CEntry&) {});
}

} // namespace

TEST(ZipDirectoryFind, TheEndRecordIsFoundAsItsTailTellsAndTheListingWalkTakesOnlyASoundOne)
{
    const int soundEnd = Archive().size() - ZipEnd::kSize;
    // An end signature in the comment whose own comment would run past the
    // file's end.
    QByteArray inComment(ZipEnd::kSize, '\0');
    inComment.replace(0, 4, QByteArray(ZipEnd::kSignatureBytes, 4));
    inComment[ZipEnd::kCommentLengthOffset] = char(0x40);
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool directoryEndsAt; // what the caller says of every record asked
        int at;               // -1: none found
        bool commentCut;
        bool signatureMended;
        bool last;
        bool walks;
    } cases[] = {
        {"sound", Archive(), false, soundEnd, false, false, true, true},
        {"with a comment", Archive("a comment"), false, soundEnd, false, false, true, true},
        {"bytes after the comment", Archive("a comment") + "more", false, soundEnd, false, false, true, false},
        {"an end signature in the comment", Archive(inComment), false, soundEnd, false, false, false, false},
        {"comment length damaged", Archive().replace(soundEnd + ZipEnd::kCommentLengthOffset, 1, "\x05"), true,
         soundEnd, true, false, true, false},
        {"comment length damaged, no directory before it", Archive().replace(
                                                               soundEnd + ZipEnd::kCommentLengthOffset, 1, "\x05"),
         false, -1, false, false, false, false},
        {"signature damaged", Archive().replace(soundEnd + 2, 1, "\x07"), true, soundEnd, false, true, true, false},
        {"signature damaged, no directory before it", Archive().replace(soundEnd + 2, 1, "\x07"), false, -1, false,
         false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZipDirectoryFind::CEndRecord found = ZipDirectoryFind::EndRecord(
            c.bytes.constData(), c.bytes.size(), [&c](int, const ZipEnd::CRecord&) { return c.directoryEndsAt; });
        EXPECT_EQ(found.at, c.at);
        if (found.Found()) {
            EXPECT_EQ(found.commentCut, c.commentCut);
            EXPECT_EQ(found.signatureMended, c.signatureMended);
            EXPECT_EQ(found.last, c.last);
            EXPECT_EQ(found.fields.directoryOffset + found.fields.directorySize, quint32(soundEnd));
        }
        EXPECT_EQ(Walks(c.bytes), c.walks);
    }
}

