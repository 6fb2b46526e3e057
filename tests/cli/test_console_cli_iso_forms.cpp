// Sound iso images in forms beyond the plain ones, each written as the
// image holds it or named: Rock Ridge names and link texts that run on into
// a continuation area, files kept in zisofs blocks, and Rock Ridge links in
// an image that also holds Joliet names. Over images of genisoimage and
// xorriso. The links of an image that also holds a UDF tree.
#include "cli/CliKit.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

#include <unistd.h>

#include "support/TestFiles.h"

using namespace cli;

namespace iso_forms
{
quint32 ByteLe32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

// The text of the symbolic link at `path`; empty for none.
QByteArray LinkText(const QString& path)
{
    char text[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return size < 0 ? QByteArray() : QByteArray(text, int(size));
}

struct Maker
{
    const char* name;
    QString program;
    QStringList args; // the image is "m.iso"
};

const QList<Maker>& RockRidgeMakers()
{
    static const QList<Maker> makers{
        {"genisoimage", "genisoimage", {"-quiet", "-R", "-o", "m.iso", "rr"}},
        {"xorriso", "xorriso", {"-outdev", "m.iso", "-map", "rr", "/"}},
    };
    return makers;
}

class ConsoleCliIsoForms : public ConsoleCli
{
};

// Names of 151, 152 and 153 letters that differ only in their last ones,
// and a link to each: the part of a name past the room beside its record
// runs on in a continuation area, and so does a link's text. Every file is
// written under its whole name, every link is made to its whole target.
TEST_F(ConsoleCliIsoForms, RockRidgeNamesAndLinksThatRunOnAreReadWhole)
{
    QMap<QString, QByteArray> files;
    for (const int length : {151, 152, 153}) {
        const QString name = QString(length - 3, QChar('n')) + QString::number(length);
        files.insert(name, QByteArray("file ") + QByteArray::number(length) + "\n");
        Write(Path("rr/" + name), files.value(name));
        ASSERT_TRUE(QFile::link(name, Path(QString("rr/l%1").arg(length))));
    }
    for (const Maker& maker : RockRidgeMakers()) {
        SCOPED_TRACE(maker.name);
        QFile::remove(Path("m.iso"));
        ASSERT_TRUE(Tool(m_dir, maker.program, maker.args));
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_EQ(FilesBelow(Path("out")).size(), 6) << qPrintable(x.out);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            EXPECT_EQ(TestFiles::Read(Path("out/" + it.key())), it.value());
            const QString link = Path("out/l" + it.key().right(3));
            EXPECT_EQ(LinkText(link), it.key().toUtf8());
            EXPECT_EQ(TestFiles::Read(link), it.value());
        }
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_EQ(listing.status, 0) << qPrintable(listing.out);
    }
}

// Files kept in zisofs blocks (by mkzftree and genisoimage, and by
// xorriso's own filter): text that packs, a file of zeros (whose blocks
// are stored as no bytes at all), a file of several blocks, an empty one.
// Each is written as it was before it was packed; one whose blocks no
// longer decode is named, and the run ends as damaged.
TEST_F(ConsoleCliIsoForms, ZisofsFilesAreDecoded)
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "line " + QByteArray::number(i) + " of a text that packs well\n";
    QMap<QString, QByteArray> sources;
    sources.insert("text.txt", text);
    sources.insert("zeros.bin", QByteArray(200000, '\0'));
    sources.insert("sub/small.txt", "small\n");
    sources.insert("empty.txt", QByteArray());
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it)
        Write(Path("plain/" + it.key()), it.value());
    ASSERT_TRUE(Tool(m_dir, "mkzftree", {"plain", "packed"}));
    ASSERT_NE(TestFiles::Read(Path("packed/text.txt")), text);

    const QList<Maker> makers{
        {"genisoimage", "genisoimage", {"-quiet", "-R", "-z", "-o", "m.iso", "packed"}},
        {"xorriso", "xorriso", {"-outdev", "m.iso", "-map", "plain", "/", "-set_filter_r", "--zisofs", "/", "--"}},
    };
    for (const Maker& maker : makers) {
        SCOPED_TRACE(maker.name);
        QFile::remove(Path("m.iso"));
        ASSERT_TRUE(Tool(m_dir, maker.program, maker.args));
        const QByteArray image = TestFiles::Read(Path("m.iso"));
        ASSERT_GE(image.count("ZF\x10\x01pz"), 2) << "the image keeps no file in zisofs blocks";
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_TRUE(FilesBelow(Path("out")) == sources) << qPrintable(x.out);
        const Result listing = Zq(m_dir, {"l", "m.iso"});
        EXPECT_TRUE(listing.out.contains("195 KB")) << qPrintable(listing.out);

        // A byte of the packed text's first block.
        const QByteArray magic("\x37\xE4\x53\x96\xC9\xDB\xD6\x07", 8);
        int at = image.indexOf(magic);
        while (at >= 0 && ByteLe32(image, at + 8) != quint32(text.size()))
            at = image.indexOf(magic, at + 1);
        ASSERT_GE(at, 0);
        QByteArray damaged = image;
        const int firstBlock = int(ByteLe32(image, at + 16));
        damaged[at + firstBlock + 40] = char(damaged.at(at + firstBlock + 40) ^ 0x55);
        TestFiles::Write(Path("m.iso"), damaged);
        QDir(Path("out")).removeRecursively();
        const Result bad = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(bad.status, 5) << qPrintable(bad.out);
        EXPECT_TRUE(bad.out.contains("\"text.txt\": " + kDamaged)) << qPrintable(bad.out);
        EXPECT_FALSE(QFile::exists(Path("out/text.txt")));
        EXPECT_EQ(TestFiles::Read(Path("out/zeros.bin")), sources.value("zeros.bin"));

        // Every "ZF" entry naming a method other than zisofs' own: no file
        // is written as its packed bytes, each is named.
        QByteArray other = image;
        for (int zf = other.indexOf("ZF\x10\x01pz"); zf >= 0; zf = other.indexOf("ZF\x10\x01pz", zf + 1))
            other.replace(zf + 4, 2, "qz");
        TestFiles::Write(Path("m.iso"), other);
        QDir(Path("out")).removeRecursively();
        const Result unknown = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(unknown.status, 5) << qPrintable(unknown.out);
        EXPECT_TRUE(unknown.out.contains("\"text.txt\": ")) << qPrintable(unknown.out);
        EXPECT_TRUE(unknown.out.contains("unsupported compression method")) << qPrintable(unknown.out);
        EXPECT_FALSE(QFile::exists(Path("out/text.txt")));
        EXPECT_FALSE(QFile::exists(Path("out/zeros.bin")));
        EXPECT_EQ(TestFiles::Read(Path("out/sub/small.txt")), "small\n");
    }
}

// A Rock Ridge image that also holds Joliet names: its links are made, as
// they are in an image without Joliet names, and its files keep their
// Rock Ridge modes.
TEST_F(ConsoleCliIsoForms, RockRidgeLinksBesideJolietNamesAreMade)
{
    Write(Path("rl/d/t.txt"), "target\n");
    Write(Path("rl/run.sh"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(Path("rl/run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::link("d/t.txt", Path("rl/short")));
    for (const QStringList& options : {QStringList{"-R", "-J"}, QStringList{"-R"}}) {
        SCOPED_TRACE(qPrintable(options.join(' ')));
        QFile::remove(Path("m.iso"));
        ASSERT_TRUE(Tool(m_dir, "genisoimage", QStringList{"-quiet"} + options + QStringList{"-o", "m.iso", "rl"}));
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_EQ(LinkText(Path("out/short")), "d/t.txt") << qPrintable(x.out);
        EXPECT_EQ(TestFiles::Read(Path("out/short")), "target\n");
        EXPECT_EQ(TestFiles::Read(Path("out/d/t.txt")), "target\n");
        EXPECT_TRUE(QFileInfo(Path("out/run.sh")).isExecutable());
    }
}
// A hybrid image of genisoimage -udf -R: its UDF tree keeps each symbolic
// link as an empty file and no modes, the Rock Ridge tree keeps both. A
// name longer than the room beside its record (read whole from its
// continuation), or one that the UDF tree keeps cut, leaves the two trees
// giving the same files: the Rock Ridge tree is read, links made, modes
// kept. Where the trees differ (one bit of
// a Rock Ridge name), the checked UDF tree is read and each link still
// taken from the Rock Ridge tree; a link whose own Rock Ridge name differs
// cannot be told from an empty file, and is named.
TEST_F(ConsoleCliIsoForms, LinksOfAHybridImageAreMadeOrNamed)
{
    if (QStandardPaths::findExecutable("genisoimage").isEmpty())
        GTEST_SKIP() << "genisoimage is not installed";
    const QString longName = QString(200, QChar('l'));
    Write(Path("hy/short"), "target\n");
    Write(Path("hy/" + longName), "long\n");
    Write(Path("hy/d/run.sh"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(Path("hy/d/run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::link("short", Path("hy/ln")));
    ASSERT_TRUE(QFile::link("../short", Path("hy/d/up")));
    ASSERT_EQ(::link(QFile::encodeName(Path("hy/short")).constData(), QFile::encodeName(Path("hy/hard")).constData()),
              0);
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-R", "-o", "h.iso", "hy"}));
    const QByteArray iso = TestFiles::Read(Path("h.iso"));
    const struct
    {
        const char* label;
        QByteArray name; // a Rock Ridge name entry to damage; empty: none
        int status;      // -1: 0 or 5, as "Complete!" says
        bool linkMade;   // "ln" is made
    } cases[] = {
        {"as made", QByteArray(), 0, true},
        {"a file's name damaged", QByteArray("NM\x0a\x01\0short", 10), -1, true},
        {"the link's name damaged", QByteArray("NM\x07\x01\0ln", 7), 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QByteArray bytes = iso;
        if (!c.name.isEmpty()) {
            const int at = bytes.indexOf(c.name);
            ASSERT_GT(at, 0);
            bytes[at + c.name.size() - 1] = char(bytes.at(at + c.name.size() - 1) ^ 0x01);
        }
        TestFiles::Write(Path("m.iso"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "m.iso", "out"});
        if (c.status >= 0) {
            EXPECT_EQ(x.status, c.status) << qPrintable(x.out);
        } else {
            EXPECT_TRUE(x.status == 0 || x.status == 5) << qPrintable(x.out);
        }
        EXPECT_EQ(x.out.contains("Complete!"), x.status == 0) << qPrintable(x.out);
        EXPECT_EQ(LinkText(Path("out/d/up")), "../short") << qPrintable(x.out);
        EXPECT_EQ(TestFiles::Read(Path("out/hard")), "target\n");
        EXPECT_EQ(TestFiles::Read(Path("out/" + longName)), "long\n");
        if (c.linkMade) {
            EXPECT_EQ(LinkText(Path("out/ln")), "short") << qPrintable(x.out);
        } else {
            EXPECT_TRUE(x.out.contains("\"ln\"")) << qPrintable(x.out);
            EXPECT_TRUE(QFileInfo::exists(Path("out/ln")));
        }
        if (c.name.isEmpty()) {
            EXPECT_TRUE(QFileInfo(Path("out/d/run.sh")).isExecutable());
        }
    }
    // With Joliet names beside them, genisoimage keeps the UDF names as
    // short as the long Joliet ones: the UDF tree then gives the long name
    // cut, the Rock Ridge tree whole, and the two still give the same
    // files.
    ASSERT_TRUE(Tool(m_dir, "genisoimage", {"-quiet", "-udf", "-R", "-J", "-joliet-long", "-o", "j.iso", "hy"}));
    QDir(Path("out")).removeRecursively();
    const Result x = Zq(m_dir, {"x", "-f", "j.iso", "out"});
    EXPECT_EQ(x.status, 0) << qPrintable(x.out);
    EXPECT_EQ(LinkText(Path("out/ln")), "short") << qPrintable(x.out);
    EXPECT_EQ(LinkText(Path("out/d/up")), "../short");
    EXPECT_EQ(TestFiles::Read(Path("out/" + longName)), "long\n");
    EXPECT_TRUE(QFileInfo(Path("out/d/run.sh")).isExecutable());
}
} // namespace iso_forms
