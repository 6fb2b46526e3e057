// Sound tar, gzip and bzip2 files in forms beyond the writers' defaults:
// old GNU sparse files whose chunks are of any length and offset, pax
// records of binary values, tar entries of a type that is no file (a
// Solaris ACL), and a gzip or bzip2 stream followed by bytes that are no
// part of it. GNU tar, gzip and bzip2 are the oracle; where none of the
// installed tools writes the form, the test writes the bytes itself.
#include "cli/CliKit.h"

#include <QFile>
#include <QFileInfo>

#include "support/TestFiles.h"

using namespace cli;
using TestFiles::Read;

namespace
{
bool TarFormsPython(const QString& dir, const QString& script)
{
    return Tool(dir, "python3", {"-c", script});
}

// Python that writes tar blocks: hdr() a header (ustar, or old GNU with a
// sparse map), pad() data to whole blocks, rec() one pax record.
const char* const kTarBlocks =
        "def num(v, n): return b'%0*o\\0' % (n - 1, v)\n"
        "def hdr(name, size, typ=b'0', magic=b'ustar\\x0000', sparse=None, real=0):\n"
        "    h = bytearray(512)\n"
        "    def put(o, b): h[o:o + len(b)] = b\n"
        "    put(0, name); put(100, b'0000644\\0'); put(108, b'0000000\\0'); put(116, b'0000000\\0')\n"
        "    put(124, num(size, 12)); put(136, num(1700000000, 12)); put(148, b' ' * 8); h[156] = typ[0]\n"
        "    put(257, magic)\n"
        "    ext = b''\n"
        "    if sparse is not None:\n"
        "        for i, (o, n) in enumerate(sparse[:4]): put(386 + 24 * i, num(o, 12) + num(n, 12))\n"
        "        rest = sparse[4:]\n"
        "        h[482] = 1 if rest else 0\n"
        "        put(483, num(real, 12))\n"
        "        while rest:\n"
        "            e = bytearray(512)\n"
        "            for i, (o, n) in enumerate(rest[:21]): e[24 * i:24 * i + 24] = num(o, 12) + num(n, 12)\n"
        "            rest = rest[21:]\n"
        "            e[504] = 1 if rest else 0\n"
        "            ext += bytes(e)\n"
        "    put(148, b'%06o\\0 ' % sum(h))\n"
        "    return bytes(h) + ext\n"
        "def pad(b): return b + bytes(-len(b) % 512)\n"
        "def rec(k, v):\n"
        "    body = b' ' + k + b'=' + v + b'\\n'\n"
        "    n = len(body) + 1\n"
        "    while len(str(n)) + len(body) != n: n = len(str(n)) + len(body)\n"
        "    return str(n).encode() + body\n"
        "def entry(name, data, records=b''):\n"
        "    x = hdr(b'PaxHeaders/' + name, len(records), b'x') + pad(records) if records else b''\n"
        "    return x + hdr(name, len(data)) + pad(data)\n";

// Runs `command` in `dir` through the shell, whatever it exits with.
void TarFormsShell(const QString& dir, const QString& command)
{
    Tool(dir, "sh", {"-c", command + "; true"});
}
} // namespace

// An old GNU sparse file (its map in the header, continued in extension
// blocks past four chunks) is written as GNU tar writes it, whatever the
// chunks' lengths and offsets: writers of the format before GNU tar 1.14
// made chunks of any length, each padded to whole blocks, which GNU tar
// reads block by block. The files GNU tar itself makes in the GNU and old
// GNU formats come out whole too.
TEST_F(ConsoleCli, OldGnuSparseFilesAreWrittenAsGnuTarWritesThem)
{
    const struct
    {
        const char* what;
        int chunks;
        int step;   // between the chunks' offsets
        int length; // of the first chunk; each next one 37 bytes longer
    } rows[] = {
        {"one chunk shorter than a block", 1, 0, 100},
        {"four chunks, the map in the header alone", 4, 10000, 100},
        {"five chunks, one extension block", 5, 10240, 700},
        {"thirty chunks, two extension blocks", 30, 9000, 1},
        {"chunks at offsets within blocks", 6, 700, 300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString script = QString(kTarBlocks)
                               + QString("chunks = [(%1 + i * %2, %3 + i * 37) for i in range(%4)]\n")
                                         .arg(row.step ? 1000 : 0)
                                         .arg(row.step)
                                         .arg(row.length)
                                         .arg(row.chunks)
                               + "real = chunks[-1][0] + chunks[-1][1]\n"
                                 "content = bytearray(real)\n"
                                 "stored = b''\n"
                                 "for k, (o, n) in enumerate(chunks):\n"
                                 "    content[o:o + n] = bytes([65 + k % 26]) * n\n"
                                 "    stored += pad(bytes([65 + k % 26]) * n)\n"
                                 "t = hdr(b'sparse.bin', len(stored), b'S', b'ustar  \\0', chunks, real) + stored\n"
                                 "t += hdr(b'after.txt', 6) + pad(b'after\\n') + bytes(1024)\n"
                                 "open('old.tar', 'wb').write(t)\n"
                                 "open('sparse.expected', 'wb').write(bytes(content))\n";
        ASSERT_TRUE(TarFormsPython(m_dir, script));
        QDir(Path("peer")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Path("peer")));
        ASSERT_TRUE(Tool(Path("peer"), "tar", {"-xf", "../old.tar"}));
        ASSERT_EQ(Read(Path("peer/sparse.bin")), Read(Path("sparse.expected")));

        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "old.tar", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.endsWith("Complete!\n")) << qPrintable(x.out);
        EXPECT_EQ(Tree(Path("out")), Tree(Path("peer")));
        const Result listing = Zq(m_dir, {"l", "old.tar"});
        EXPECT_EQ(listing.status, 0) << qPrintable(listing.out);
    }

    // What GNU tar writes today, in both formats of the old map.
    ASSERT_TRUE(TarFormsPython(m_dir, "import os\n"
                                      "os.makedirs('sp', exist_ok=True)\n"
                                      "def mk(name, chunks, size):\n"
                                      "    with open('sp/' + name, 'wb') as f:\n"
                                      "        for o, n, c in chunks: f.seek(o); f.write(bytes([c]) * n)\n"
                                      "        f.truncate(size)\n"
                                      "mk('s30', [(i * 65536, 4096, 65 + i % 26) for i in range(30)], 30 * 65536)\n"
                                      "mk('tail', [(0, 5000, 65), (200000, 3000, 66)], 203000)\n"
                                      "mk('holes', [], 1 << 20)\n"));
    for (const char* format : {"--format=gnu", "--format=oldgnu"}) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(Tool(Path("sp"), "tar", {"--sparse", format, "-cf", "../gnu.tar", "s30", "tail", "holes"}));
        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "gnu.tar", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_EQ(Tree(Path("out")), Tree(Path("sp")));
    }
}

// A pax record is read by its length, whatever its value holds: an
// extended attribute of binary bytes (NULs, line ends, "=", bytes that are
// no UTF-8) costs nothing, and every entry is written under its own name,
// as GNU tar writes it. So is a pax header that holds nothing but such an
// attribute (GNU tar writes one for a file of whole-second times where it
// is told to leave out access and change times), or no record at all.
TEST_F(ConsoleCli, PaxRecordsOfBinaryValuesAreReadByTheirLength)
{
    const char* const withTime = "rec(b'SCHILY.xattr.security.ima', v) + rec(b'mtime', b'1700000000.5')"
                                 " + rec(b'SCHILY.xattr.user.x', v)";
    const struct
    {
        const char* what;
        const char* value;   // Python bytes
        const char* records; // b.bin's pax records, of `v`
    } rows[] = {
        {"a signature of 265 bytes", "bytes([3, 2, 4, 0]) + bytes(range(256)) + bytes(5)", withTime},
        {"NULs, line ends and equals signs", "b'\\0=\\n\\0a=b\\n\\0'", withTime},
        {"bytes that are no UTF-8", "b'\\xff\\xfe\\x80'", withTime},
        {"a binary attribute alone", "b'a\\0b'", "rec(b'SCHILY.xattr.user.x', v)"},
        {"no record", "b''", "b''"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(TarFormsPython(
                m_dir, QString(kTarBlocks)
                               + "v = " + row.value + "\n"
                               + "r = " + row.records + "\n"
                               + "t = entry(b'a.txt', b'first\\n')\n"
                                 "t += hdr(b'PaxHeaders/b.bin', len(r), b'x') + pad(r)\n"
                                 "t += entry(b'b.bin', b'second\\n')\n"
                                 "t += entry(b'c.txt', b'third\\n') + bytes(1024)\n"
                                 "open('x.tar', 'wb').write(t)\n"));
        QDir(Path("peer")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Path("peer")));
        ASSERT_TRUE(Tool(Path("peer"), "tar", {"-xf", "../x.tar"}));
        const QMap<QString, QByteArray> expected{{"a.txt", "first\n"}, {"b.bin", "second\n"}, {"c.txt", "third\n"}};
        ASSERT_EQ(Tree(Path("peer")), expected);

        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", "x.tar", "out"});
        EXPECT_EQ(x.status, 0) << qPrintable(x.out);
        EXPECT_TRUE(x.out.endsWith("Complete!\n")) << qPrintable(x.out);
        EXPECT_EQ(Tree(Path("out")), expected);
        const Result listing = Zq(m_dir, {"l", "x.tar"});
        EXPECT_EQ(listing.status, 0) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains("\nb.bin ")) << qPrintable(listing.out);
    }
}

// A tar entry of a type that is no file, a link, a device or a folder (a
// Solaris ACL, 'A', stored before the entry it describes under its name; a
// volume label, 'V'; a vendor's own type) is not written as a file: it is
// left out and named as an unknown file type, and the run ends as not
// done. The entries it describes are written as they are.
TEST_F(ConsoleCli, TarEntriesOfNoFileTypeAreLeftOutAndNamed)
{
    ASSERT_TRUE(TarFormsPython(m_dir, "import io, tarfile\n"
                                      "acl = b'user::rw-,group::r--,mask:r--,other:r--\\0' * 2\n"
                                      "t = tarfile.open('acl.tar', 'w', format=tarfile.USTAR_FORMAT)\n"
                                      "def add(name, typ, data=b''):\n"
                                      "    i = tarfile.TarInfo(name); i.type = typ; i.size = len(data)\n"
                                      "    i.mode = 0o755 if typ == tarfile.DIRTYPE else 0o644\n"
                                      "    t.addfile(i, io.BytesIO(data))\n"
                                      "add('label', b'V', b'')\n"
                                      "add('file1', b'A', acl); add('file1', tarfile.REGTYPE)\n"
                                      "add('dir1', b'A', acl); add('dir1', tarfile.DIRTYPE)\n"
                                      "add('dir1/in.txt', b'A', acl); add('dir1/in.txt', tarfile.REGTYPE, b'hi\\n')\n"
                                      "add('vendor', b'Q', b'not a file')\n"
                                      "t.close()\n"));
    const Result x = Zq(m_dir, {"x", "-f", "acl.tar", "out"});
    EXPECT_EQ(x.status, 5) << qPrintable(x.out);
    EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
    const struct
    {
        const char* name;
        const char* type;
    } named[] = {{"label", "'V'"}, {"file1", "'A'"}, {"dir1", "'A'"}, {"dir1/in.txt", "'A'"}, {"vendor", "'Q'"}};
    for (const auto& entry : named)
        EXPECT_EQ(x.out.count(QString("\n\"%1\": Can't create target file. (unknown file type %2, not extracted)\n")
                                      .arg(entry.name, entry.type)),
                  1)
            << entry.name << "\n" << qPrintable(x.out);
    const QMap<QString, QByteArray> expected{{"file1", ""}, {"dir1", "<dir>"}, {"dir1/in.txt", "hi\n"}};
    EXPECT_EQ(Tree(Path("out")), expected) << qPrintable(x.out);
}

// A gzip or bzip2 stream followed by bytes that are no part of it (no
// further member or stream) is sound and checks: it is written, as gzip
// and bunzip2 write it with a warning, and the bytes after it are named.
// The run does not end as done: those bytes may be a member whose header
// is damaged. A tar inside such a .tar.gz is written and reads whole.
TEST_F(ConsoleCli, AStreamFollowedByBytesOfNoPartIsWrittenAndTheBytesNamed)
{
    Write(Path("in/data.bin"), Noise(70000, 9));
    ASSERT_TRUE(Tool(Path("in"), "tar", {"-cf", "../t.tar", "data.bin"}));
    const struct
    {
        const char* what;
        const char* archive;
        const char* make;    // from the folder of the test
        const char* written; // the file the stream unpacks to (gzip keeps a name)
        const char* peer;    // the peer's decompressor
    } rows[] = {
        {"gzip, text after it", "d.gz", "gzip -c in/data.bin > d.gz && printf 'not gzip\\n' >> d.gz", "data.bin",
         "gzip -dc"},
        {"gzip, binary after it", "b.gz", "gzip -nc in/data.bin > b.gz && head -c 600 t.tar >> b.gz", "b", "gzip -dc"},
        {"bzip2, text after it", "d.bz2", "bzip2 -c in/data.bin > d.bz2 && printf 'not bzip2\\n' >> d.bz2", "d",
         "bzip2 -dc"},
        {"a tar in gzip", "t.tar.gz", "gzip -c t.tar > t.tar.gz && printf 'trailing' >> t.tar.gz", "t.tar", "gzip -dc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(Tool(m_dir, "sh", {"-c", row.make}));
        // gzip warns and exits 2; bunzip2 warns and exits 0.
        TarFormsShell(m_dir, QString("%1 %2 > peer.out").arg(row.peer, row.archive));
        const QByteArray peer = Read(Path("peer.out"));
        ASSERT_FALSE(peer.isEmpty());

        QDir(Path("out")).removeRecursively();
        const Result x = Zq(m_dir, {"x", "-f", row.archive, "out"});
        EXPECT_EQ(x.status, 5) << qPrintable(x.out);
        EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
        EXPECT_TRUE(x.out.contains(QString("\n\"%1\": %2 (data after the end of its data)\n").arg(row.written, kDamaged)))
            << qPrintable(x.out);
        EXPECT_EQ(Read(Path("out/") + row.written), peer);
    }
    const Result inner = Zq(m_dir, {"x", "-f", "out/t.tar", "inner"});
    EXPECT_EQ(inner.status, 0) << qPrintable(inner.out);
    EXPECT_EQ(Read(Path("inner/data.bin")), Read(Path("in/data.bin")));
}

// A gzip member's trailer states the CRC-32 and size of its data. Where the
// decoder fails at the stream's very end after giving data that both check,
// the data is whole: it is written and named with the failure (the run does
// not end as done). Where the data does not check, nothing is written. The
// data is checked where it was written: kept for the writer (a small file),
// in the new file (one larger than what is kept), or in the file that is to
// replace an existing one.
TEST_F(ConsoleCli, AGzipStreamDamagedOnlyAfterItsDataIsWrittenWhereTheTrailerChecksIt)
{
    const struct
    {
        const char* where;
        int lines;     // of the tar's one file
        bool replacing;
    } places[] = {
        {"kept for the writer", 3000, false},
        {"written through to the file", 90000, false},
        {"replacing a file", 3000, true},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        QDir(Path("in")).removeRecursively();
        Write(Path("in/list.txt"), QByteArray("line of the list\n").repeated(place.lines));
        QFile::remove(Path("t.tar"));
        ASSERT_TRUE(Tool(Path("in"), "tar", {"-cf", "../t.tar", "list.txt"}));
        // The deflate stream ends in an empty block that closes the data and
        // an empty final block (03 00) just before the 8 bytes of the trailer.
        ASSERT_TRUE(TarFormsPython(m_dir, "import zlib, struct\n"
                                          "d = open('t.tar', 'rb').read()\n"
                                          "c = zlib.compressobj(9, zlib.DEFLATED, -15)\n"
                                          "z = c.compress(d) + c.flush(zlib.Z_SYNC_FLUSH) + c.flush(zlib.Z_FINISH)\n"
                                          "assert z.endswith(b'\\x00\\x00\\xff\\xff\\x03\\x00')\n"
                                          "open('t.tar.gz', 'wb').write(b'\\x1f\\x8b\\x08' + bytes(6) + b'\\x03' + z\n"
                                          "    + struct.pack('<II', zlib.crc32(d), len(d)))\n"));
        const QByteArray gz = Read(Path("t.tar.gz"));
        ASSERT_GT(gz.size(), 100);
        const struct
        {
            const char* what;
            int at;      // the byte flipped
            char mask;   // its bits flipped
            bool written;
        } rows[] = {
            // The last block no longer says it is the last: the decoder reads
            // the trailer as a further block and fails, after all of the data.
            {"final flag cleared", gz.size() - 10, 0x01, true},
            // Bits of the data: what it decodes to does not check.
            {"data changed", gz.size() / 2, 0x10, false},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            QByteArray damaged = gz;
            damaged[row.at] = char(damaged.at(row.at) ^ row.mask);
            Write(Path("d.tar.gz"), damaged);
            QDir(Path("out")).removeRecursively();
            if (place.replacing)
                Write(Path("out/d.tar"), "the file before");
            const Result x = Zq(m_dir, {"x", "-f", "d.tar.gz", "out"});
            EXPECT_EQ(x.status, 5) << qPrintable(x.out);
            EXPECT_FALSE(x.out.contains("Complete!")) << qPrintable(x.out);
            EXPECT_TRUE(x.out.contains(QString("\n\"d.tar\": %1 (").arg(kDamaged))) << qPrintable(x.out);
            const QByteArray left = row.written ? Read(Path("t.tar"))
                                    : place.replacing ? QByteArray("the file before")
                                                      : QByteArray();
            EXPECT_EQ(QFileInfo::exists(Path("out/d.tar")), !left.isEmpty()) << qPrintable(x.out);
            if (!left.isEmpty()) {
                EXPECT_EQ(Read(Path("out/d.tar")), left);
            }
            EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden).size(), left.isEmpty() ? 0 : 1)
                << "a temporary file left behind";
        }
    }
}
