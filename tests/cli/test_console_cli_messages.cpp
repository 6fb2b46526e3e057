// What zq says when an archive cannot be read or its items cannot be
// written: every failure names the file it concerns (and the system's reason
// where there is one), damage is called damage, a numbered part of a split
// set is called one, and a destination that is a file is said once.
#include "cli/CliKit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "support/TestFiles.h"

using namespace cli;
using TestFiles::Read;

namespace
{
const QString kSplitSet = QStringLiteral("This archive consists of several parts, each in separate file.\n"
                                         "Cannot find some parts of the archive.\n"
                                         "Try to find missing files and extract again.\n");

class ConsoleCliMessages : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 1; i <= 4; ++i)
            Write(Path(QString("items/f%1.bin").arg(i)), Noise(3000, quint32(i)));
    }

    // "MESSAGE "PATH"": the message's line naming the archive.
    QString Named(const QString& message, const QString& archive) const
    {
        return message + " \"" + Path(archive) + "\"\n";
    }
};

// Archives whose signature is right and whose inside is damaged are called
// damaged, naming the file, for the listing and the extraction alike: a 7z
// whose header was changed, a ZIP whose end record counts other entries
// than its directory holds, an image whose root folder lies outside it.
TEST_F(ConsoleCliMessages, DamagedArchivesWithTheirSignatureAreNamedAsDamaged)
{
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "whole.7z", "items"}));
    ASSERT_TRUE(Tool(m_dir, "zip", {"-q", "-r", "whole.zip", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-o", "whole.iso", "items"}));

    QByteArray sevenZip = Read(Path("whole.7z"));
    sevenZip[sevenZip.size() - 10] = char(sevenZip.at(sevenZip.size() - 10) ^ 0xFF);
    TestFiles::Write(Path("header.7z"), sevenZip);

    QByteArray zip = Read(Path("whole.zip"));
    const int end = zip.lastIndexOf("PK\x05\x06");
    ASSERT_GT(end, 0);
    zip[end + 8] = 9;
    zip[end + 10] = 9;
    TestFiles::Write(Path("counts.zip"), zip);

    QByteArray iso = Read(Path("whole.iso"));
    const int root = 0x8000 + 156; // the root's record in the primary volume descriptor
    ASSERT_EQ(iso.mid(0x8001, 5), QByteArray("CD001"));
    iso.replace(root + 2, 8, QByteArray("\xff\xff\xff\x7f\x7f\xff\xff\xff", 8));
    TestFiles::Write(Path("root.iso"), iso);

    for (const char* archive : {"header.7z", "counts.zip", "root.iso"}) {
        for (const QStringList& args : {QStringList{"l", archive}, QStringList{"x", "-f", archive, "out"}}) {
            SCOPED_TRACE(qPrintable(args.join(' ')));
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains(Named(kDamaged, archive))) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("as an archive")) << qPrintable(r.out);
        }
    }
}

// A numbered part of a split set is called one, whatever the format inside
// and whether or not its other parts are at hand: zq reads no split set.
TEST_F(ConsoleCliMessages, NumberedPartsOfEveryFormatAreCalledPartsOfASplitSet)
{
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "-mx0", "-v5k", "set.7z", "items"}));
    ASSERT_TRUE(QFileInfo::exists(Path("set.7z.002")));
    ASSERT_TRUE(Tool(m_dir, "tar", {"-cf", "whole.tar", "items"}));
    const QByteArray tar = Read(Path("whole.tar"));
    TestFiles::Write(Path("set.tar.001"), tar.left(5000));
    TestFiles::Write(Path("set.tar.002"), tar.mid(5000));

    for (const char* part : {"set.7z.001", "set.tar.001"}) {
        for (const QStringList& args : {QStringList{"l", part}, QStringList{"x", "-f", part, "out"}}) {
            SCOPED_TRACE(qPrintable(args.join(' ')));
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains(kSplitSet)) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("as an archive")) << qPrintable(r.out);
            EXPECT_FALSE(QFileInfo::exists(Path("out/items")));
        }
    }
}

// A whole archive under the name of a numbered part is read like any other
// archive, whatever its format: only a part that cannot be read alone is
// called one part of a split set.
TEST_F(ConsoleCliMessages, AWholeArchiveUnderANumberedPartNameIsRead)
{
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "-bso0", "whole.7z", "items"}));
    ASSERT_TRUE(Tool(m_dir, "zip", {"-q", "-r", "whole.zip", "items"}));
    ASSERT_TRUE(Tool(m_dir, "tar", {"-cf", "whole.tar", "items"}));
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-r", "-o", "whole.iso", "-graft-points", "items/=items"}));
    const struct
    {
        const char* whole;
        const char* part;
    } cases[] = {
        {"whole.7z", "y.7z.001"},
        {"whole.zip", "x.zip.001"},
        {"whole.tar", "z.tar.001"},
        {"whole.iso", "w.iso.001"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::copy(Path(c.whole), Path(c.part)));
        const Result listed = Zq(m_dir, {"l", c.part});
        EXPECT_EQ(listed.status, 0) << c.part << "\n" << qPrintable(listed.out);
        EXPECT_TRUE(listed.out.contains("\nitems/f4.bin ")) << c.part << "\n" << qPrintable(listed.out);
        EXPECT_FALSE(listed.out.contains(kSplitSet)) << qPrintable(listed.out);

        const QString out = QString("out-") + c.part;
        const Result extracted = Zq(m_dir, {"x", "-f", c.part, out});
        EXPECT_EQ(extracted.status, 0) << c.part << "\n" << qPrintable(extracted.out);
        EXPECT_EQ(Read(Path(out + "/items/f2.bin")), Noise(3000, 2)) << c.part;
    }
}

// A damaged archive under the name of a numbered part is read as under its
// own name (what can be read listed and extracted, the damage named), not
// called one part of a split set: a tar whose first header is damaged (it
// opens only as mended) and one whose second is.
TEST_F(ConsoleCliMessages, ADamagedArchiveUnderANumberedPartNameIsReadAsUnderItsOwn)
{
    ASSERT_TRUE(Tool(m_dir, "tar", {"-cf", "whole.tar", "items/f1.bin", "items/f2.bin", "items/f3.bin"}));
    const QByteArray tar = Read(Path("whole.tar"));
    // f1.bin's header and its 3000 bytes in whole blocks come first.
    for (const int header : {0, 512 + 3072}) {
        SCOPED_TRACE(header);
        QByteArray damaged = tar;
        damaged[header + 148] = char(damaged.at(header + 148) ^ 1); // its checksum
        TestFiles::Write(Path("own.tar"), damaged);
        TestFiles::Write(Path("d.tar.001"), damaged);
        for (const char* command : {"l", "x"}) {
            const QStringList own = command == QLatin1String("l") ? QStringList{"l", "own.tar"}
                                                                   : QStringList{"x", "-f", "own.tar", "out-own"};
            const QStringList numbered = command == QLatin1String("l")
                                             ? QStringList{"l", "d.tar.001"}
                                             : QStringList{"x", "-f", "d.tar.001", "out-numbered"};
            const Result a = Zq(m_dir, own);
            const Result b = Zq(m_dir, numbered);
            EXPECT_EQ(b.status, a.status) << qPrintable(b.out);
            EXPECT_FALSE(b.out.contains(kSplitSet)) << qPrintable(b.out);
            EXPECT_EQ(QString(b.out).replace("d.tar.001", "own.tar").replace("out-numbered", "out-own"), a.out);
        }
        EXPECT_EQ(Read(Path("out-numbered/items/f3.bin")), Noise(3000, 3));
        QDir(Path("out-own")).removeRecursively();
        QDir(Path("out-numbered")).removeRecursively();
    }
}

// A Zq archive short of its tail, and one of a newer format version, are
// named with their messages.
TEST_F(ConsoleCliMessages, ZqArchivesThatCannotBeReadAreNamed)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "whole.zq", "items"}).status, 0);
    const QByteArray whole = Read(Path("whole.zq"));
    TestFiles::Write(Path("short.zq"), whole.left(whole.size() - 1));
    QByteArray newer = whole;
    const int version = newer.indexOf("v:0.4");
    ASSERT_GT(version, 0);
    newer[version + 4] = '5';
    TestFiles::Write(Path("newer.zq"), newer);

    const struct
    {
        const char* archive;
        QString expected;
    } cases[] = {
        {"short.zq", Named(kDamaged, "short.zq")},
        {"newer.zq", "Archive version isn't supported by this version of Zq. \"" + Path("newer.zq")
                         + "\"\n Try to update Zq.\n"},
    };
    for (const auto& c : cases) {
        for (const QStringList& args : {QStringList{"l", c.archive}, QStringList{"x", "-f", c.archive, "out"}}) {
            SCOPED_TRACE(qPrintable(args.join(' ')));
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains(c.expected)) << qPrintable(r.out);
        }
    }
}

// A destination that is a file (or has a file on its way) takes no item:
// said once, naming the destination and the reason, for a Zq and a ZIP.
TEST_F(ConsoleCliMessages, ADestinationThatIsAFileIsNamedOnce)
{
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "x.zq", "items"}).status, 0);
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-tzip", "x.zip", "items"}).status, 0);
    Write(Path("plain"), "not a folder");
    for (const char* archive : {"x.zq", "x.zip"}) {
        for (const char* destination : {"plain", "plain/below"}) {
            SCOPED_TRACE(QString("%1 into %2").arg(archive, destination).toStdString());
            const Result r = Zq(m_dir, {"x", "-f", archive, destination});
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_EQ(r.out, "Can't create target directory. \"" + Path(destination) + "\": Not a directory\n");
            EXPECT_EQ(Read(Path("plain")), QByteArray("not a folder"));
        }
    }
}

// bzip2 stores no size: its member is listed without one, not as 0 bytes.
TEST_F(ConsoleCliMessages, ABzip2MemberIsListedWithoutASize)
{
    Write(Path("data.txt"), QByteArray(1000, 'x'));
    ASSERT_TRUE(Tool(m_dir, "bzip2", {"-k", "data.txt"}));
    const Result r = Zq(m_dir, {"l", "data.txt.bz2"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("bytes")) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QRegularExpression("\ndata\\.txt +\\| +\\| "))) << qPrintable(r.out);
}
} // namespace
