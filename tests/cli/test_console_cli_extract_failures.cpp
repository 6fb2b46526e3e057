// Extraction that meets bad items: damaged ZIP archives, names that would
// lead out of the destination, and writes that the file system refuses. One
// bad item never costs the others: it is named with its reason, every other
// item is extracted, and the run ends with status 5 and without "Complete!".
#include "cli/CliKit.h"

#include <QFile>
#include <QRegularExpression>

#include "support/EncryptedDamageKit.h"
#include "support/TestFiles.h"
#include "support/TestTimeouts.h"

using namespace cli;
using TestFiles::Read;

namespace
{
bool Python(const QString& dir, const QString& script)
{
    return Tool(dir, "python3", {"-c", script});
}

int Count(const QString& text, const QString& part)
{
    return text.count(part);
}

// A central-directory record's start, by its order in the directory.
int CentralRecord(const QByteArray& zip, int nth)
{
    int at = -1;
    for (int i = 0; i <= nth; ++i) {
        at = zip.indexOf(QByteArray("PK\x01\x02", 4), at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}
} // namespace

// --- Damaged ZIP archives ------------------------------------------------------------

class DamagedZip : public ConsoleCli
{
protected:
    void SetUp() override
    {
        ConsoleCli::SetUp();
        for (int i = 1; i <= 4; ++i)
            Write(Path(QString("four/dir/f%1.txt").arg(i)), QByteArray("content of file ") + QByteArray::number(i));
        ASSERT_TRUE(Tool(Path("four"), "zip", {"-r", "-q", "../four.zip", "dir"}));
        m_zip = Read(Path("four.zip"));
        ASSERT_TRUE(m_zip.startsWith("PK\x03\x04"));
        // zip stores the folder first.
        ASSERT_EQ(m_zip.mid(30, 4), "dir/");
    }

    QByteArray m_zip;
};

// The compressed-size field of the first local header (the folder's) is
// wrong: the entries are still all in the central directory.
TEST_F(DamagedZip, AWrongLocalHeaderCostsNoEntry)
{
    QByteArray zip = m_zip;
    zip[18] = char(5);
    Write(Path("dmg.zip"), zip);

    Result r = Zq(m_dir, {"l", "dmg.zip"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(r.out.contains(QString("dir/f%1.txt ").arg(i))) << qPrintable(r.out);

    r = Zq(m_dir, {"x", "-f", "dmg.zip", "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    QMap<QString, QByteArray> expected{{"dir", "<dir>"}};
    for (int i = 1; i <= 4; ++i)
        expected.insert(QString("dir/f%1.txt").arg(i), QByteArray("content of file ") + QByteArray::number(i));
    EXPECT_EQ(Tree(Path("out")), expected);
}

// Zeroed bytes inside one central-directory record: the directory no
// longer holds together, and that is reported, never a partial success.
TEST_F(DamagedZip, ABrokenDirectoryRecordIsReportedAsDamage)
{
    QByteArray zip = m_zip;
    const int record = CentralRecord(zip, 2);
    ASSERT_GT(record, 0);
    for (int i = 10; i < 30; ++i)
        zip[record + i] = 0;
    Write(Path("dmg.zip"), zip);

    for (const QStringList& args : {QStringList{"l", "dmg.zip"}, QStringList{"x", "-f", "dmg.zip", "out"}}) {
        const Result r = Zq(m_dir, args);
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("Archive is damaged or broken.")) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
    }
}

// --- Damaged Zq archives ---------------------------------------------------------------

// A Zq archive without its own end (one byte short, one byte more) cannot
// be read, and is called damaged, not something that is no archive; data
// that does not check inside a block is damage too, named with its item.
TEST_F(ConsoleCli, ADamagedZqArchiveIsCalledDamaged)
{
    Write(Path("src/noise.bin"), Noise(20000, 9));
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "whole.zq", "src"}).status, 0);
    const QByteArray whole = Read(Path("whole.zq"));
    Write(Path("short.zq"), whole.left(whole.size() - 1));
    Write(Path("long.zq"), whole + "x");
    for (const char* archive : {"short.zq", "long.zq"}) {
        SCOPED_TRACE(archive);
        for (const QStringList& args : {QStringList{"l", archive}, QStringList{"x", "-f", archive, "out"}}) {
            const Result r = Zq(m_dir, args);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            EXPECT_TRUE(r.out.contains("Archive is damaged or broken.")) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("as an archive")) << qPrintable(r.out);
        }
    }

    QByteArray bytes = whole;
    const int at = bytes.size() / 2;
    bytes[at] = char(bytes.at(at) ^ 0x55);
    Write(Path("flipped.zq"), bytes);
    const Result r = Zq(m_dir, {"x", "-f", "flipped.zq", "out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\": Archive is damaged or broken. (its data does not decode or fails its check)\n"))
        << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("An error occurred")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Complete!"));
}

// An AES entry whose data or authentication code was damaged, with the
// password that opens the others, is damage: named, and the other entries
// are extracted. A wrong password still says so.
TEST_F(ConsoleCli, ADamagedAesEntryIsDamageNotAWrongPassword)
{
    Write(Path("items/a.txt"), "first file\n");
    Write(Path("items/b.bin"), Noise(3000, 4));
    Write(Path("items/c.txt"), "last file\n");
    ASSERT_TRUE(Tool(Path("items"), "7z", {"a", "-bd", "-tzip", "-mem=AES256", "-mx=0", "-pSECRET", "../aes.zip", "a.txt",
                                           "b.bin", "c.txt"}));
    const QByteArray whole = Read(Path("aes.zip"));
    const int name = whole.indexOf("b.bin");
    const int next = whole.indexOf("PK\x03\x04", name);
    ASSERT_GT(name, 0);
    ASSERT_GT(next, name + 3000);
    // A byte of the encrypted data, and one of the authentication code
    // that ends the entry.
    for (const int at : {name + 600, next - 3}) {
        SCOPED_TRACE(at - name);
        QByteArray bytes = whole;
        bytes[at] = char(bytes.at(at) ^ 0x5A);
        Write(Path("dmg.zip"), bytes);
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", "-pass=SECRET", "dmg.zip", "out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n\"b.bin\": Archive is damaged or broken.")) << qPrintable(r.out);
        // Damage, whose reason may only add that a wrong password of the
        // entry's own is not ruled out: never a wrong password.
        EXPECT_FALSE(r.out.contains("Wrong password")) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Cannot extract files from the encrypted archive")) << qPrintable(r.out);
        const QMap<QString, QByteArray> expected{{"a.txt", "first file\n"}, {"c.txt", "last file\n"}};
        EXPECT_EQ(Tree(Path("out")), expected);
    }
    const Result wrong = Zq(m_dir, {"x", "-f", "-pass=WRONG", "aes.zip", "out2"});
    EXPECT_EQ(wrong.status, 5) << qPrintable(wrong.out);
    EXPECT_TRUE(wrong.out.contains("wrong password")) << qPrintable(wrong.out);
}

// The whole class of encrypted damage: an entry of a 7z, ZipCrypto or
// WinZip AES archive whose data, salt, verifier or authentication code was
// damaged, with the password that opens the other entries (also where the
// damaged entry is the first one), is damage: it is named with its reason,
// every other entry is extracted and kept, and the run ends with status 5,
// whether the password was given or typed (and then asked once only). A
// password that opens nothing is still a wrong password, and the archive is
// named.
TEST_F(ConsoleCli, DamagedEncryptedEntriesFailAloneAsDamageOrTheirOwnWrongPassword)
{
    const QList<EncryptedDamageKit::Case> cases = EncryptedDamageKit::MakeCases(m_dir);
    ASSERT_FALSE(cases.isEmpty());
    const QString secret = EncryptedDamageKit::kPassword;
    struct Way
    {
        QStringList options;
        QByteArray typed;
    } ways[] = {{{"-f", "-pass=" + secret}, QByteArray()}, {{}, secret.toUtf8() + "\n" + secret.toUtf8() + "\n"}};
    int run = 0;
    for (const EncryptedDamageKit::Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.label));
        for (const Way& way : ways) {
            const QString out = Path(QString("out%1").arg(++run));
            const Result r = Zq(m_dir, QStringList{"x"} + way.options + QStringList{c.archive, out}, way.typed);
            EXPECT_EQ(r.status, 5) << qPrintable(r.out);
            // A damaged salt or verifier fails the entry's own password
            // check: a wrong password for that entry alone.
            const QString failure = c.checkFails ? "Wrong password" : "Archive is damaged or broken";
            const QRegularExpression named("\n\"" + c.damaged + "\": " + failure
                                           + "\\.(?: \\(([^)]*)\\))?\n");
            const QRegularExpressionMatch match = named.match(r.out);
            EXPECT_TRUE(match.hasMatch()) << qPrintable(r.out);
            EXPECT_TRUE(c.reasons.contains(match.captured(1))) << qPrintable(match.captured(1));
            // Asked again for that entry where its check failed; the same
            // password typed once more ends the questions.
            const int again = !way.typed.isEmpty() && c.asksAgain ? 1 : 0;
            EXPECT_EQ(Count(r.out, "Wrong password, try again"), again) << qPrintable(r.out);
            EXPECT_EQ(Count(r.out, "Wrong password"), again + (c.checkFails ? 1 : 0)) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("Cannot extract files from the encrypted archive")) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("password required")) << qPrintable(r.out);
            EXPECT_EQ(Count(r.out, "type password"), way.typed.isEmpty() ? 0 : 1) << qPrintable(r.out);
            EXPECT_FALSE(r.out.contains("Complete!"));
            EXPECT_EQ(Tree(out), EncryptedDamageKit::Expected(c));
        }
    }
    for (const QString archive : {"f4-data.7z", "f4-crypto-data.zip", "f4-aes-verifier.zip"}) {
        SCOPED_TRACE(qPrintable(archive));
        const QString out = Path(QString("wrong%1").arg(++run));
        const Result r = Zq(m_dir, {"x", "-f", "-pass=wrong", archive, out});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.endsWith("Cannot extract files from the encrypted archive, wrong password. \"" + Path(archive)
                                   + "\"\n"))
            << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("damaged")) << qPrintable(r.out);
        EXPECT_FALSE(QFileInfo::exists(out + "/f1"));
    }
}

// The Zq format's own encryption. A sealed header that fails its check with
// the right password is damage: the same keys open the sealed tail of the
// volume. A damaged block costs the items in it, the others are extracted.
// Neither is called a wrong password; a wrong password still is one.
TEST_F(ConsoleCli, DamagedEncryptedZqArchivesAreDamageNotAWrongPassword)
{
    Write(Path("z/a.bin"), Noise(2 * 1024 * 1024, 11));
    Write(Path("z/b.txt"), "second file\n");
    ASSERT_EQ(Zq(m_dir, {"a", "-f", "-pass=secret", "enc.zq", "z/a.bin", "z/b.txt"}).status, 0);
    const QByteArray whole = Read(Path("enc.zq"));
    const int sealed = whole.indexOf(" x:") + 10;
    ASSERT_GT(sealed, 10);
    QByteArray header = whole;
    header[sealed] = header.at(sealed) == 'A' ? 'B' : 'A';
    Write(Path("header.zq"), header);
    QByteArray block = whole;
    block[200000] = char(block.at(200000) ^ 0x5A);
    Write(Path("block.zq"), block);

    for (const QString command : {"l", "x"}) {
        SCOPED_TRACE(qPrintable(command));
        QStringList args = {command, "-f", "-pass=secret", "header.zq"};
        if (command == "x")
            args << Path("hout");
        Result r = Zq(m_dir, args);
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("Archive is damaged or broken.")) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("password")) << qPrintable(r.out);
        args[2] = "-pass=wrong";
        r = Zq(m_dir, args);
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("rong password")) << qPrintable(r.out);
    }

    const Result r = Zq(m_dir, {"x", "-f", "-pass=secret", "block.zq", "bout"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\n\"a.bin\": Archive is damaged or broken.")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("password")) << qPrintable(r.out);
    EXPECT_EQ(Tree(Path("bout")), (QMap<QString, QByteArray>{{"b.txt", "second file\n"}}));
}

// --- Refused names -------------------------------------------------------------------

// Names that would lead out of the destination, or that no folder can hold,
// are refused one by one among good items, in every format; a file that
// -f replaced before a refusal stays replaced.
TEST_F(ConsoleCli, RefusedNamesAreNamedAndLeftOutAndEverythingElseIsExtracted)
{
    const QString longName = QString(300, 'a') + "/z.txt";
    const QString entries = "['good1.txt', '../evil.txt', '..', '" + longName + "', 'sub/good2.txt']";
    ASSERT_TRUE(Python(m_dir, "import zipfile\n"
                              "with zipfile.ZipFile('bad.zip', 'w') as z:\n"
                              "    for n in " + entries + ": z.writestr(n, 'new ' + n[:9])\n"));
    ASSERT_TRUE(Python(m_dir, "import io, tarfile\n"
                              "with tarfile.open('bad.tar', 'w') as t:\n"
                              "    for n in " + entries + ":\n"
                              "        d = ('new ' + n[:9]).encode()\n"
                              "        i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"));
    // 7z keeps no such names from the disk: items are renamed inside.
    Write(Path("s7/good1.txt"), "new good1.txt");
    Write(Path("s7/evil.txt"), "new ../evil.");
    Write(Path("s7/dots.txt"), "new ..");
    Write(Path("s7/sub/good2.txt"), "new sub/good2");
    ASSERT_TRUE(Tool(Path("s7"), "7z", {"a", "-bd", "../bad.7z", "good1.txt", "evil.txt", "dots.txt", "sub"}));
    ASSERT_TRUE(Tool(m_dir, "7z", {"rn", "-bd", "bad.7z", "evil.txt", "../evil.txt", "dots.txt", ".."}));

    const struct
    {
        const char* archive;
        int refused;
    } rows[] = {{"bad.zip", 3}, {"bad.tar", 3}, {"bad.7z", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(Path("d")).removeRecursively();
        Write(Path("d/out/good1.txt"), "old");
        const Result r = Zq(m_dir, {"x", "-f", row.archive, "d/out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n\"../evil.txt\": Can't create target file. (its path leads outside the "
                                   "destination folder)\n"))
            << qPrintable(r.out);
        // Each refusal says why.
        EXPECT_EQ(Count(r.out, "\": Can't create target file. ("), row.refused) << qPrintable(r.out);
        EXPECT_EQ(Count(r.out, "\": Can't create target file.\n"), 0) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Archive is damaged")) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        const QMap<QString, QByteArray> expected{{"out", "<dir>"},
                                                 {"out/good1.txt", "new good1.txt"},
                                                 {"out/sub", "<dir>"},
                                                 {"out/sub/good2.txt", "new sub/good2"}};
        EXPECT_EQ(Tree(Path("d")), expected);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("evil.txt")));
}

// The names of a listing's rows, in order.
static QStringList ShownRowNames(const QString& listing)
{
    QStringList names;
    const QStringList lines = listing.split('\n');
    const int rule = lines.indexOf(QRegularExpression("^-+\\|.*"));
    for (int i = rule + 1; rule >= 0 && i < lines.size(); ++i) {
        const int bar = lines.at(i).indexOf(" |");
        if (bar < 0)
            break;
        names << lines.at(i).left(bar).trimmed();
    }
    return names;
}

// "a//b" and "c///d/e" in a tar or a ZIP are the files a/b and c/d/e: listed
// so and written there, as the other readers of such archives do.
TEST_F(ConsoleCli, DoubledSlashesNameTheSameFoldersAsSingleOnes)
{
    const QString entries = "[('a//b', b'ab'), ('c///d/e', b'cde'), ('x/y', b'xy')]";
    ASSERT_TRUE(Python(m_dir, "import io, tarfile, zipfile\n"
                              "with zipfile.ZipFile('dbl.zip', 'w') as z:\n"
                              "    for n, d in " + entries + ": z.writestr(n, d)\n"
                              "with tarfile.open('dbl.tar', 'w', format=tarfile.GNU_FORMAT) as t:\n"
                              "    for n, d in " + entries + ":\n"
                              "        i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"));
    for (const char* archive : {"dbl.zip", "dbl.tar"}) {
        SCOPED_TRACE(archive);
        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_EQ(listed.status, 0) << qPrintable(listed.out);
        EXPECT_EQ(ShownRowNames(listed.out), (QStringList{"a/", "a/b", "c/", "c/d/", "c/d/e", "x/", "x/y"}))
            << qPrintable(listed.out);
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", archive, "out"});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("Complete!")) << qPrintable(r.out);
        const QMap<QString, QByteArray> expected{{"a", "<dir>"},     {"a/b", "ab"}, {"c", "<dir>"}, {"c/d", "<dir>"},
                                                 {"c/d/e", "cde"}, {"x", "<dir>"}, {"x/y", "xy"}};
        EXPECT_EQ(Tree(Path("out")), expected);
    }
}

// A path longer than the system can write (3,000 folders deep here; a pax
// header of 200 KB holds 100,000) is one row of the listing, as it is one
// entry of the archive, and an extraction names it with the reason and
// writes everything else. Listing it used to make a folder, and a row, for
// each of its components, each holding a copy of the whole path.
TEST_F(ConsoleCli, APathTooLongToWriteIsOneRowAndIsNamedWhileTheRestIsExtracted)
{
    const QString deep = QString("d/").repeated(3000) + "f";
    const QString entries = "[('" + deep + "', b'deep'), ('plain.txt', b'plain')]";
    ASSERT_TRUE(Python(m_dir, "import io, tarfile, zipfile\n"
                              "with zipfile.ZipFile('deep.zip', 'w') as z:\n"
                              "    for n, d in " + entries + ": z.writestr(n, d)\n"
                              "with tarfile.open('deep.tar', 'w', format=tarfile.PAX_FORMAT) as t:\n"
                              "    for n, d in " + entries + ":\n"
                              "        i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"));
    for (const char* archive : {"deep.zip", "deep.tar"}) {
        SCOPED_TRACE(archive);
        const Result listed = Zq(m_dir, {"l", archive});
        EXPECT_EQ(listed.status, 0);
        // A name this long is followed by a blank and no bar: the rows are
        // compared by their starts (and without printing the name).
        const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
        const int rule = lines.indexOf(QRegularExpression("^-+\\|.*"));
        ASSERT_GE(rule, 0);
        ASSERT_EQ(lines.size(), rule + 3);
        EXPECT_TRUE(lines.at(rule + 1).startsWith(deep + " "));
        EXPECT_TRUE(lines.at(rule + 2).startsWith("plain.txt "));
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", archive, "out"});
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.out.contains("\n\"" + deep + "\": Can't create target file. (File name too long)\n"));
        EXPECT_FALSE(r.out.contains("Complete!"));
        const QMap<QString, QByteArray> expected{{"plain.txt", "plain"}};
        EXPECT_EQ(Tree(Path("out")), expected);
    }
}

// A 7z item's path longer than the 7z reader gives whole (over 16,384
// characters) still names the item: it is listed by its path, and an
// extraction names it and writes the rest. An item stored with no name at all
// (7z from a pipe, a gzip stream without a name) is still named after the
// archive. The long one used to be written under the archive's name too, with
// "Complete!".
TEST_F(ConsoleCli, A7zPathTooLongForTheReaderIsNamedAndANamelessItemIsNamedAfterTheArchive)
{
    const QString deep = QString("d/").repeated(8200) + "f";
    Write(Path("a.txt"), "plain");
    Write(Path("f"), "deep");
    Write(Path("g"), "zipped");
    ASSERT_TRUE(Tool(m_dir, "7z", {"a", "-bd", "long.7z", "a.txt", "f"}));
    ASSERT_TRUE(Tool(m_dir, "7z", {"rn", "-bd", "long.7z", "f", deep}));
    ASSERT_TRUE(Tool(m_dir, "gzip", {"-n", "g"}));
    ASSERT_TRUE(Python(m_dir, "import subprocess\n"
                              "subprocess.run(['7z', 'a', '-bd', '-si', 'piped.7z'], input=b'piped', check=True,"
                              " stdout=subprocess.DEVNULL)\n"));
    const struct
    {
        const char* archive;
        QStringList rows;
        int status;
        QString named;
        QMap<QString, QByteArray> written;
    } rows[] = {
        {"long.7z", {"a.txt", deep}, 5, deep, {{"a.txt", "plain"}}},
        {"piped.7z", {"piped"}, 0, QString(), {{"piped", "piped"}}},
        {"g.gz", {"g"}, 0, QString(), {{"g", "zipped"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        const Result listed = Zq(m_dir, {"l", row.archive});
        EXPECT_EQ(listed.status, 0);
        const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
        const int rule = lines.indexOf(QRegularExpression("^-+\\|.*"));
        ASSERT_GE(rule, 0);
        ASSERT_EQ(lines.size(), rule + 1 + row.rows.size());
        for (int i = 0; i < row.rows.size(); ++i)
            EXPECT_TRUE(lines.at(rule + 1 + i).startsWith(row.rows.at(i) + " ")) << i;
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", row.archive, "out"});
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.out.contains("Complete!"), row.status == 0);
        if (!row.named.isEmpty()) {
            EXPECT_TRUE(r.out.contains("\n\"" + row.named + "\": Can't create target file. (File name too long)\n"));
        }
        EXPECT_EQ(Tree(Path("out")), row.written);
    }
}

// Paths just below the system's limit are written whole, each folder made
// once. A link planted halfway down a chain is data: an entry behind it that
// leads out of the destination is named and left out, and one behind a link
// that stays inside is written where the link leads.
TEST_F(ConsoleCli, ChainsOfFoldersJustBelowThePathLimitAreWrittenAndNoLinkInThemLeadsOut)
{
    const QString outside = Path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString chain = "c/" + QString("d/").repeated(1500);
    const QString half = "c/" + QString("d/").repeated(700);
    const QString evil = half + "L/" + QString("e/").repeated(700) + "evil";
    const QString inside = half + "I/" + QString("e/").repeated(300) + "in";
    ASSERT_TRUE(Python(m_dir, "import io, tarfile, zipfile\n"
                              "files = [('" + chain + "f1', b'one'), ('b/" + QString("d/").repeated(1500) +
                              "g', b'three'), ('" + chain + "f2', b'two')]\n"
                              "links = [('" + half + "L', '" + outside + "'), ('" + half + "I', '.')]\n"
                              "after = [('" + evil + "', b'evil'), ('" + inside + "', b'in')]\n"
                              "with zipfile.ZipFile('chains.zip', 'w') as z:\n"
                              "    for n, d in files: z.writestr(n, d)\n"
                              "    for n, l in links:\n"
                              "        i = zipfile.ZipInfo(n); i.create_system = 3; i.external_attr = 0o120777 << 16\n"
                              "        z.writestr(i, l)\n"
                              "    for n, d in after: z.writestr(n, d)\n"
                              "with tarfile.open('chains.tar', 'w', format=tarfile.PAX_FORMAT) as t:\n"
                              "    for n, d in files: i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"
                              "    for n, l in links:\n"
                              "        i = tarfile.TarInfo(n); i.type = tarfile.SYMTYPE; i.linkname = l; t.addfile(i)\n"
                              "    for n, d in after: i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"));
    for (const char* archive : {"chains.zip", "chains.tar"}) {
        SCOPED_TRACE(archive);
        const QString out = Path(QString("out-") + archive);
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.out.contains("\n\"" + evil + "\": Can't create target file. (its path leads through a "
                                   "symbolic link out of the destination folder)\n"));
        EXPECT_EQ(r.out.count("Can't create"), 1);
        EXPECT_TRUE(TestFiles::Tree(outside).isEmpty()) << qPrintable(TestFiles::Tree(outside).join(','));
        EXPECT_EQ(Read(out + "/" + chain + "f1"), "one");
        EXPECT_EQ(Read(out + "/" + chain + "f2"), "two");
        EXPECT_EQ(Read(out + "/b/" + QString("d/").repeated(1500) + "g"), "three");
        // Through the link that stays inside: its own folder.
        EXPECT_EQ(Read(out + "/" + half + QString("e/").repeated(300) + "in"), "in");
        EXPECT_TRUE(QFileInfo(out + "/" + half + "I").isSymLink());
        // The chain's folders are real folders, each made once.
        EXPECT_FALSE(QFileInfo(out + "/" + chain).isSymLink());
        EXPECT_TRUE(QFileInfo(out + "/" + chain).isDir());
    }
}

// An archive made from inside its folder starts with the folder "./": that
// names the destination itself, which is no refused name and no failure.
TEST_F(ConsoleCli, TheFolderDotOfATarIsTheDestinationItself)
{
    ASSERT_TRUE(Tool(m_dir, "tar", {"cf", "dot.tar", "-C", "src", "."}));
    const Result r = Zq(m_dir, {"x", "-f", "dot.tar", "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("Complete!")) << qPrintable(r.out);
    EXPECT_EQ(Tree(Path("out")), Tree(Path("src")));
}

// A damaged item among good ones is named and left out; the others are
// extracted whole.
TEST_F(ConsoleCli, ADamagedItemCostsOnlyItself)
{
    Write(Path("items/a.txt"), "first file\n");
    Write(Path("items/b.bin"), Noise(4000, 3));
    Write(Path("items/c.txt"), "last file\n");
    ASSERT_TRUE(Tool(Path("items"), "7z", {"a", "-bd", "-mx=0", "-ms=off", "../one.7z", "a.txt", "b.bin", "c.txt"}));
    QByteArray bytes = Read(Path("one.7z"));
    const int at = bytes.indexOf(Noise(4000, 3).left(64));
    ASSERT_GT(at, 0);
    for (int i = 100; i < 164; ++i)
        bytes[at + i] = char(bytes[at + i] ^ 0x5A);
    Write(Path("bad.7z"), bytes);

    const Result r = Zq(m_dir, {"x", "-f", "bad.7z", "out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\n\"b.bin\": Archive is damaged or broken. (CRC error)\n")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Complete!"));
    const QMap<QString, QByteArray> expected{{"a.txt", "first file\n"}, {"c.txt", "last file\n"}};
    EXPECT_EQ(Tree(Path("out")), expected);
}

// --- Entries left out -----------------------------------------------------------------

// Entries no file can stand for, or whose name an earlier entry took, are
// named with their reason and left out; every other entry is extracted,
// and the status says that not everything was.
TEST_F(ConsoleCli, EntriesLeftOutAreNamedWithTheirReason)
{
    ASSERT_TRUE(Python(m_dir, "import io, tarfile\n"
                              "with tarfile.open('odd.tar', 'w') as t:\n"
                              "    def add(name, data=b'', **kw):\n"
                              "        i = tarfile.TarInfo(name); i.size = len(data)\n"
                              "        for k, v in kw.items(): setattr(i, k, v)\n"
                              "        t.addfile(i, io.BytesIO(data))\n"
                              "    add('a.txt', b'first')\n"
                              "    add('fifo', type=tarfile.FIFOTYPE)\n"
                              "    add('chr', type=tarfile.CHRTYPE, devmajor=1, devminor=3)\n"
                              "    add('blk', type=tarfile.BLKTYPE, devmajor=7, devminor=0)\n"
                              "    add('dup.txt', b'one')\n"
                              "    add('dup.txt', b'second copy')\n"
                              "    add('d', type=tarfile.DIRTYPE)\n"
                              "    add('d', type=tarfile.SYMTYPE, linkname='a.txt')\n"
                              "    add('z.txt', b'last')\n"));
    ASSERT_TRUE(Python(m_dir, "import warnings, zipfile\n"
                              "warnings.simplefilter('ignore')\n"
                              "with zipfile.ZipFile('odd.zip', 'w') as z:\n"
                              "    z.writestr('a.txt', 'first')\n"
                              "    z.writestr('dup.txt', 'one')\n"
                              "    z.writestr('dup.txt', 'second copy')\n"
                              "    z.writestr('d/', '')\n"
                              "    i = zipfile.ZipInfo('d'); i.create_system = 3; i.external_attr = 0o120777 << 16\n"
                              "    z.writestr(i, 'a.txt')\n"
                              "    z.writestr('bad#name.txt', 'cut')\n"
                              "    z.writestr('z.txt', 'last')\n"));
    // A NUL inside a stored name (Python cuts a name at its NUL, so it is
    // put in afterwards): the name is refused whole, never cut short.
    QByteArray zip = Read(Path("odd.zip"));
    ASSERT_EQ(zip.count("bad#name"), 2);
    Write(Path("odd.zip"), zip.replace("bad#name", QByteArray("bad\0name", 8)));
    const QString special = "\": Can't create target file. (devices and FIFOs are not extracted)\n";
    const QString duplicate = "/out/dup.txt\": Can't create target file. (an earlier item of the same name was "
                              "extracted and is kept)\n";
    const QString folderHeld = "/out/d\": Can't create target file. (a folder holds the name)\n";
    const struct
    {
        const char* archive;
        QStringList lines;
    } rows[] = {
        {"odd.tar", {"\"fifo" + special, "\"chr" + special, "\"blk" + special, duplicate, folderHeld}},
        {"odd.zip",
         {duplicate, folderHeld, "\n\"bad\\x00name.txt\": Can't create target file. (its name holds a NUL character)\n"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", row.archive, "out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        for (const QString& line : row.lines)
            EXPECT_EQ(Count(r.out, line), 1) << qPrintable(line) << "\n" << qPrintable(r.out);
        EXPECT_EQ(Count(r.out, ": Can't create target file."), row.lines.size()) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        // The first of two entries of a name is kept, as the listing shows it.
        const QMap<QString, QByteArray> expected{
            {"a.txt", "first"}, {"d", "<dir>"}, {"dup.txt", "one"}, {"z.txt", "last"}};
        EXPECT_EQ(Tree(Path("out")), expected);
        EXPECT_TRUE(Zq(m_dir, {"l", row.archive}).out.contains(Row("dup.txt", " 3 bytes").left(54)));
    }
}

// What archivers read from standard input or a pipe is stored with a FIFO's
// mode and real data: that data is written as a file. An entry of a special
// mode without data stays a FIFO or device that is named and left out.
TEST_F(ConsoleCli, EntriesReadFromAPipeAreFilesAndEmptySpecialEntriesAreLeftOut)
{
    ASSERT_TRUE(Tool(m_dir, "sh", {"-c", "printf piped | zip -q zip.zip - && printf piped | 7z a -bd -bso0 -si -tzip "
                                         "sz.zip && printf piped | 7z a -bd -bso0 -sipiped s.7z"}));
    ASSERT_TRUE(Python(m_dir, "import zipfile\n"
                              "with zipfile.ZipFile('fifo.zip', 'w') as z:\n"
                              "    i = zipfile.ZipInfo('fifo'); i.create_system = 3; i.external_attr = 0o10644 << 16\n"
                              "    z.writestr(i, '')\n"
                              "    z.writestr('z.txt', 'last')\n"));
    const struct
    {
        const char* archive;
        const char* name;
    } rows[] = {{"zip.zip", "-"}, {"sz.zip", "sz"}, {"s.7z", "piped"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.archive);
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", row.archive, "out"});
        EXPECT_EQ(r.status, 0) << qPrintable(r.out);
        EXPECT_EQ(Tree(Path("out")), (QMap<QString, QByteArray>{{row.name, "piped"}})) << qPrintable(r.out);
    }
    QDir(Path("out")).removeRecursively();
    const Result r = Zq(m_dir, {"x", "-f", "fifo.zip", "out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_EQ(Count(r.out, "\"fifo\": Can't create target file. (devices and FIFOs are not extracted)"), 1)
        << qPrintable(r.out);
    EXPECT_EQ(Tree(Path("out")), (QMap<QString, QByteArray>{{"z.txt", "last"}}));
}

// A sparse file of a pax archive keeps the map of its data in its extended
// header: written as its packed data it would be another file under a
// made-up name. It is named and left out; everything else is extracted. A
// sparse file of the GNU format comes out whole.
TEST_F(ConsoleCli, APaxSparseFileIsNamedAndLeftOut)
{
    QFile sparse(Path("sp/sparse.bin"));
    ASSERT_TRUE(QDir().mkpath(Path("sp")));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(3000000));
    ASSERT_TRUE(sparse.seek(1000000));
    ASSERT_EQ(sparse.write("hello"), 5);
    sparse.close();
    Write(Path("sp/plain.txt"), "plain");
    const QByteArray whole = Read(Path("sp/sparse.bin"));
    for (const char* version : {"0.0", "0.1", "1.0"}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(Tool(Path("sp"), "tar", {"--format=posix", "-S", QString("--sparse-version=") + version, "-cf",
                                            "../pax.tar", "sparse.bin", "plain.txt"}));
        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", "pax.tar", "out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        // Named by its own name, not by the stand-in it is stored under.
        EXPECT_EQ(Count(r.out, "\n\"sparse.bin\": Can't create target file. (a sparse file of a pax archive is not extracted)"),
                  1) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("GNUSparseFile")) << qPrintable(r.out);
        // Listed so too, with its own size.
        const Result listing = Zq(m_dir, {"l", "pax.tar"});
        EXPECT_EQ(listing.status, 0) << qPrintable(listing.out);
        EXPECT_TRUE(listing.out.contains(QRegularExpression("\nsparse\\.bin +\\| +2\\.86 MB +\\|"))) << qPrintable(listing.out);
        EXPECT_FALSE(listing.out.contains("GNUSparseFile")) << qPrintable(listing.out);
        const QMap<QString, QByteArray> files = FilesBelow(Path("out"));
        EXPECT_EQ(files, (QMap<QString, QByteArray>{{"plain.txt", "plain"}})) << qPrintable(r.out);
    }
    ASSERT_TRUE(Tool(Path("sp"), "tar", {"--format=gnu", "-S", "-cf", "../gnu.tar", "sparse.bin", "plain.txt"}));
    QDir(Path("out")).removeRecursively();
    const Result r = Zq(m_dir, {"x", "-f", "gnu.tar", "out"});
    EXPECT_EQ(r.status, 0) << qPrintable(r.out);
    EXPECT_EQ(Read(Path("out/sparse.bin")), whole);
    EXPECT_EQ(Read(Path("out/plain.txt")), "plain");
}

// A tar entry whose extended header names it with a NUL comes under the
// plain header's other name: it is named and left out, never written there.
TEST_F(ConsoleCli, ATarNameHoldingANulIsNamedAndLeftOut)
{
    ASSERT_TRUE(Python(m_dir, "import io, tarfile\n"
                              "def entry(name, data):\n"
                              "    i = tarfile.TarInfo(name); i.size = len(data)\n"
                              "    return i.tobuf(tarfile.USTAR_FORMAT) + data + bytes(-len(data) % 512)\n"
                              "rec = b' path=evil\\0name.txt\\n'\n"
                              "rec = str(len(rec) + 2).encode() + rec\n"
                              "pax = tarfile.TarInfo('PaxHeaders/x'); pax.type = tarfile.XHDTYPE; pax.size = len(rec)\n"
                              "with open('nul.tar', 'wb') as f:\n"
                              "    f.write(entry('good.txt', b'good'))\n"
                              "    f.write(pax.tobuf(tarfile.USTAR_FORMAT) + rec + bytes(-len(rec) % 512))\n"
                              "    f.write(entry('fallback.txt', b'payload'))\n"
                              "    f.write(entry('z.txt', b'last'))\n"
                              "    f.write(bytes(1024))\n"));
    const Result r = Zq(m_dir, {"x", "-f", "nul.tar", "out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\n\"fallback.txt\": Can't create target file. (its extended header cannot be read, so "
                               "its own name is not known)\n"))
        << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Complete!"));
    const QMap<QString, QByteArray> expected{{"good.txt", "good"}, {"z.txt", "last"}};
    EXPECT_EQ(Tree(Path("out")), expected);
}

// A folder entry and a file entry of one name, in either order, in ZIP and
// tar: both are listed, the first is extracted, and the one that cannot be
// made is named with its reason, never the one that was kept. The same in a
// folder the extraction makes (whose files a writer thread creates), and
// for two files of one name there.
TEST_F(ConsoleCli, AFileAndAFolderOfOneNameAreBothListedAndTheSecondIsNamed)
{
    // Entries as (name, content); None makes a folder entry.
    const QString entries[] = {
        "[('c/', None), ('c', b'file c'), ('other.txt', b'other')]",
        "[('a', b'file a'), ('a/b.txt', b'inside a'), ('z.txt', b'last')]",
        "[('d/first.txt', b'1'), ('d/c/', None), ('d/c', b'file c'), ('d/other.txt', b'other')]",
        "[('d/first.txt', b'1'), ('d/a', b'file a'), ('d/a/b.txt', b'inside a'), ('d/z.txt', b'last')]",
        "[('d/first.txt', b'1'), ('d/x.txt', b'first x'), ('d/x.txt', b'second x'), ('d/z.txt', b'last')]"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Python(m_dir, "import io, tarfile, zipfile\n"
                                  "entries = " + entries[i] + "\n"
                                  "with zipfile.ZipFile('n" + QString::number(i) + ".zip', 'w') as z:\n"
                                  "    for n, d in entries: z.writestr(n, d or b'')\n"
                                  "with tarfile.open('n" + QString::number(i) + ".tar', 'w') as t:\n"
                                  "    for n, d in entries:\n"
                                  "        f = tarfile.TarInfo(n.rstrip('/'))\n"
                                  "        if d is None: f.type = tarfile.DIRTYPE\n"
                                  "        else: f.size = len(d)\n"
                                  "        t.addfile(f, io.BytesIO(d or b''))\n"));
    }
    const QString folderFirst = "/out/c\": Can't create target file. (a folder holds the name)\n";
    const QString fileFirst = "\n\"a/b.txt\": Can't create target file. (its folder \"a\" is a file that an earlier "
                              "item was extracted to, which is kept)\n";
    const QString nestedFolderFirst = "/out/d/c\": Can't create target file. (a folder holds the name)\n";
    const QString nestedFileFirst = "\n\"d/a/b.txt\": Can't create target file. (its folder \"a\" is a file that an "
                                    "earlier item was extracted to, which is kept)\n";
    const QString duplicate =
        "/out/d/x.txt\": Can't create target file. (an earlier item of the same name was extracted and is kept)\n";
    const struct
    {
        const char* archive;
        QStringList rows;   // name column starts of rows the listing holds
        QString named;
        QMap<QString, QByteArray> extracted;
    } cases[] = {
        {"n0.zip", {"c/ ", "c  ", "other.txt "}, folderFirst, {{"c", "<dir>"}, {"other.txt", "other"}}},
        {"n0.tar", {"c/ ", "c  ", "other.txt "}, folderFirst, {{"c", "<dir>"}, {"other.txt", "other"}}},
        {"n1.zip", {"a  ", "a/b.txt ", "z.txt "}, fileFirst, {{"a", "file a"}, {"z.txt", "last"}}},
        {"n1.tar", {"a  ", "a/b.txt ", "z.txt "}, fileFirst, {{"a", "file a"}, {"z.txt", "last"}}},
        {"n2.zip", {"d/c/ ", "d/c  ", "d/other.txt "}, nestedFolderFirst,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/c", "<dir>"}, {"d/other.txt", "other"}}},
        {"n2.tar", {"d/c/ ", "d/c  ", "d/other.txt "}, nestedFolderFirst,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/c", "<dir>"}, {"d/other.txt", "other"}}},
        {"n3.zip", {"d/a  ", "d/a/b.txt ", "d/z.txt "}, nestedFileFirst,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/a", "file a"}, {"d/z.txt", "last"}}},
        {"n3.tar", {"d/a  ", "d/a/b.txt ", "d/z.txt "}, nestedFileFirst,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/a", "file a"}, {"d/z.txt", "last"}}},
        {"n4.zip", {"d/first.txt ", "d/z.txt "}, duplicate,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/x.txt", "first x"}, {"d/z.txt", "last"}}},
        {"n4.tar", {"d/first.txt ", "d/z.txt "}, duplicate,
         {{"d", "<dir>"}, {"d/first.txt", "1"}, {"d/x.txt", "first x"}, {"d/z.txt", "last"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const Result listed = Zq(m_dir, {"l", c.archive});
        EXPECT_EQ(listed.status, 0) << qPrintable(listed.out);
        for (const QString& row : c.rows)
            EXPECT_EQ(Count(listed.out, "\n" + row), 1) << qPrintable(row) << "\n" << qPrintable(listed.out);

        QDir(Path("out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", c.archive, "out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_EQ(Count(r.out, c.named), 1) << qPrintable(r.out);
        EXPECT_EQ(Count(r.out, "Can't create"), 1) << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        EXPECT_EQ(Tree(Path("out")), c.extracted);
    }
}

// A file of the destination holds the name of a folder the archive fills
// (its folder entry, two files in it): the folder is named once, with the
// system's reason, for the folder entry and every file below it alike; the
// rest is extracted and the file is left as it was. In each format the
// console reads, and in a Zq archive.
TEST_F(ConsoleCli, AFolderThatCannotBeMadeIsNamedOnceForEverythingBelowIt)
{
    Write(Path("items/a.txt"), "first");
    Write(Path("items/docs/m.txt"), "m");
    Write(Path("items/docs/n.txt"), "n");
    ASSERT_TRUE(Tool(Path("items"), "zip", {"-q", "-r", "../d.zip", "a.txt", "docs"}));
    ASSERT_TRUE(Tool(Path("items"), "tar", {"cf", "../d.tar", "a.txt", "docs"}));
    ASSERT_TRUE(Tool(Path("items"), "7z", {"a", "-bd", "-bso0", "../d.7z", "a.txt", "docs"}));
    ASSERT_EQ(Zq(Path("items"), {"a", "-f", "../d.zq", "a.txt", "docs"}).status, 0);
    for (const char* archive : {"d.zip", "d.tar", "d.7z", "d.zq"}) {
        SCOPED_TRACE(archive);
        const QString out = QString("out-") + archive;
        Write(Path(out + "/docs"), "a file of the user's");
        const Result r = Zq(m_dir, {"x", "-f", archive, out});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        EXPECT_EQ(Count(r.out, "\": "), 1) << qPrintable(r.out);
        EXPECT_TRUE(r.out.contains("\n\"" + Path(out + "/docs") + "\": Can't create target directory. (Not a directory)\n"))
            << qPrintable(r.out);
        EXPECT_FALSE(r.out.contains("Complete!"));
        const QMap<QString, QByteArray> expected{{"a.txt", "first"}, {"docs", "a file of the user's"}};
        EXPECT_EQ(Tree(Path(out)), expected);
    }
}

// --- Failed writes -------------------------------------------------------------------

// A small file system of its own; the tests are skipped where it cannot be
// mounted (not root, no tmpfs).
class SmallDisk : public ConsoleCli
{
protected:
    void TearDown() override
    {
        if (m_mounted)
            Tool(m_dir, "umount", {Path("disk")});
    }

    bool Mount(const QString& options)
    {
        QDir().mkpath(Path("disk"));
        m_mounted = Tool(m_dir, "mount", {"-t", "tmpfs", "-o", options, "tmpfs", Path("disk")});
        return m_mounted;
    }

    // The same items as a ZIP and as a Zq archive: `smalls` one-byte files
    // first (each takes a page of the file system), then `big` bytes.
    void MakeArchives(int smalls, int big)
    {
        for (int i = 0; i < smalls; ++i)
            Write(Path(QString("items/s%1.txt").arg(i, 3, 10, QLatin1Char('0'))), "x");
        Write(Path("items/zz_big.bin"), Noise(big, 7));
        ASSERT_TRUE(Tool(Path("items"), "sh", {"-c", "zip -q -0 ../set.zip s*.txt zz_big.bin"}));
        QStringList names = QDir(Path("items")).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(Zq(Path("items"), QStringList{"a", "-f", "../set.zq"} + names).status, 0);
    }

    // The output names at least one file with a failure `failures` matches
    // (a pattern); those files are gone from `out`, every other item is
    // there and whole, and the run is neither called damage nor complete.
    void CheckFailedFiles(const QString& output, const QString& failures, const QString& out)
    {
        QStringList failed;
        const QRegularExpression line("\n\"([^\"\n]+)\": (?:" + failures + ")\n");
        for (auto it = line.globalMatch(output); it.hasNext();)
            failed << QFileInfo(it.next().captured(1)).fileName();
        EXPECT_FALSE(failed.isEmpty()) << qPrintable(output);
        EXPECT_FALSE(output.contains("damaged")) << qPrintable(output);
        EXPECT_FALSE(output.contains("Complete!"));
        for (const QString& name : QDir(Path("items")).entryList(QDir::Files)) {
            if (failed.contains(name))
                EXPECT_FALSE(QFileInfo::exists(Path(out + "/" + name))) << qPrintable(name);
            else
                EXPECT_EQ(Read(Path(out + "/" + name)), Read(Path("items/" + name))) << qPrintable(name);
        }
    }

    bool m_mounted = false;
};

// The disk fills up: each file that cannot be written is named with the
// system's reason and removed; every other file is whole.
TEST_F(SmallDisk, AFullDiskFailsTheFilesThatCannotBeWritten)
{
    if (!Mount("size=2m"))
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    // Their bytes fit into the free space, their pages do not.
    MakeArchives(100, 1800000);
    for (const char* archive : {"set.zip", "set.zq"}) {
        SCOPED_TRACE(archive);
        QDir(Path("disk/out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", archive, "disk/out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        // A file is refused before it is written when the space left
        // cannot hold it, or fails when the disk fills up under it.
        CheckFailedFiles(r.out,
                         QRegularExpression::escape("Can't write file (No space left on device)") + "|"
                             + QRegularExpression::escape("Not enough free space on target disk."),
                         "disk/out");
    }
}

// No inode is left for the next file: each file that cannot be created is
// named, never a silent cancel.
TEST_F(SmallDisk, NoInodeLeftFailsEachFileThatCannotBeCreated)
{
    if (!Mount("size=2m,nr_inodes=8"))
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    MakeArchives(10, 10);
    for (const char* archive : {"set.zip", "set.zq"}) {
        SCOPED_TRACE(archive);
        QDir(Path("disk/out")).removeRecursively();
        const Result r = Zq(m_dir, {"x", "-f", archive, "disk/out"});
        EXPECT_EQ(r.status, 5) << qPrintable(r.out);
        CheckFailedFiles(r.out, QRegularExpression::escape("Can't create target file. (No space left on device)"),
                         "disk/out");
    }
}

// The sources' size is no measure of the archive's: 50 MB of zeros pack
// into a 20 MB file system. Sources that do not pack small enough fill the
// disk: the run fails, keeps the old archive and leaves nothing else.
TEST_F(SmallDisk, CreationIsWeighedByWhatItWritesNotByTheSources)
{
    if (!Mount("size=20m"))
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    Write(Path("zeros/z.bin"), QByteArray(50 * 1000 * 1000, '\0'));
    Write(Path("noise/n.bin"), Noise(24 * 1000 * 1000, 5));
    for (const QString& type : {QString("-tzq"), QString("-tzip")}) {
        SCOPED_TRACE(qPrintable(type));
        const QString archive = "disk/a." + type.mid(2);
        Write(Path(archive), "old archive");
        const Result fits = Zq(m_dir, {"a", "-f", type, Path(archive), Path("zeros")});
        EXPECT_EQ(fits.status, 0) << qPrintable(fits.out);
        EXPECT_FALSE(fits.out.contains("Not enough free space")) << qPrintable(fits.out);
        const Result back = Zq(m_dir, {"x", "-f", Path(archive), Path("back")});
        EXPECT_EQ(back.status, 0) << qPrintable(back.out);
        EXPECT_EQ(Read(Path("back/zeros/z.bin")).size(), 50 * 1000 * 1000);
        QDir(Path("back")).removeRecursively();

        const QByteArray before = Read(Path(archive));
        const Result full = Zq(m_dir, {"a", "-f", type, Path(archive), Path("noise")});
        EXPECT_EQ(full.status, 5) << qPrintable(full.out);
        EXPECT_EQ(Read(Path(archive)), before);
        EXPECT_EQ(QDir(Path("disk")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList(QFileInfo(archive).fileName()));
        QFile::remove(Path(archive));
    }
}

// An entry whose header claims more than the disk holds, and far more than
// the archive holds, is damage, not a want of room: it is named as damaged
// with the reason its data gives, and the good entries are extracted.
TEST_F(SmallDisk, AnEntryClaimingMoreThanTheDiskHoldsCostsOnlyItself)
{
    if (!Mount("size=2m"))
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    // A GNU tar header may claim any size (base-256); the data that follows
    // is short, as in a damaged archive.
    ASSERT_TRUE(Python(m_dir, "import io, tarfile\n"
                              "with tarfile.open('huge.tar', 'w', format=tarfile.GNU_FORMAT) as t:\n"
                              "    for n, d in (('a.txt', b'first'), ('b.txt', b'second')):\n"
                              "        i = tarfile.TarInfo(n); i.size = len(d); t.addfile(i, io.BytesIO(d))\n"
                              "    i = tarfile.TarInfo('huge.bin'); i.size = 1 << 40\n"
                              "    t.fileobj.write(i.tobuf(tarfile.GNU_FORMAT, 'utf-8', 'surrogateescape'))\n"
                              "    t.fileobj.write(b'x' * 4096)\n"));
    const Result r = Zq(m_dir, {"x", "-f", "huge.tar", "disk/out"});
    EXPECT_EQ(r.status, 5) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains("\n\"huge.bin\": " + kDamaged + " (")) << qPrintable(r.out);
    EXPECT_FALSE(r.out.contains("Not enough free space")) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(kDamaged + " \"" + Path("huge.tar") + "\"")) << qPrintable(r.out);
    const QMap<QString, QByteArray> expected{{"a.txt", "first"}, {"b.txt", "second"}};
    EXPECT_EQ(Tree(Path("disk/out")), expected);
}

// The file-size limit of the process: the file that crosses it is named
// with the system's reason.
TEST_F(SmallDisk, TheFileSizeLimitFailsTheFileThatCrossesIt)
{
    MakeArchives(2, 3000000);
    for (const char* archive : {"set.zip", "set.zq"}) {
        SCOPED_TRACE(archive);
        QDir(Path("out")).removeRecursively();
        // The limit (512 KiB or more, by the shell's unit) is set in the
        // child only; the signal is ignored, so the write fails instead.
        QProcess p;
        p.setWorkingDirectory(m_dir);
        p.setProcessEnvironment(ZqEnvironment());
        p.start("/bin/sh", {"-c", "ulimit -f 1024 && trap '' XFSZ && exec \"$0\" \"$@\"", kZq, "x", "-f", archive,
                            "out"});
        ASSERT_TRUE(p.waitForFinished(CeilingMs(120000)));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 5) << qPrintable(out);
        EXPECT_TRUE(out.contains("/out/zz_big.bin\": Can't write file (File too large)\n")) << qPrintable(out);
        CheckFailedFiles(out, QRegularExpression::escape("Can't write file (File too large)"), "out");
    }
}
