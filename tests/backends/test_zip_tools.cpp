// The ZIP central-directory tools: name matching, lookup, the WinZip-AES
// password check from salt and verifier (against archives other tools made),
// and deleting entries through the writer, after which the archive must
// still pass 7z's test.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "backends/zip/ArcZIP.h"
#include "backends/zip/ZipWTools.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"
#include "support/ZipEntryNames.h"

namespace
{
// Checks the central-directory helpers on archives held in memory and the entry deletion of the
// archive writer on files in a temporary folder. The in-memory archives are built by
// CZipFixtureWriter, patched at fixed header positions, loaded into a CZipCentralDir and then read
// record by record, so Load has to succeed before a record is used. The deletion tests run Delete
// on an archive, compare the names left in it and let 7z test the result where 7z is installed.
// Answers to questions come from the shared ScriptedQuestions queue, which the fixture resets
// before each test.
void ExpectArchiveTests(const QString& archive, const QString& password = QString())
{
    // Returns without marking the test as skipped: without 7z the caller goes on and rests on its
    // other checks.
    if (!ZipTestKit::HaveTool("7z"))
        return;
    const ZipTestKit::CToolResult r = ZipTestKit::RunTool("7z", {"t", "-p" + password, archive});
    EXPECT_EQ(0, r.exitCode) << r.output.constData();
}

// Deletes the given in-archive paths through a writer opened on the archive,
// on a worker thread, and closes it. The result of the first failing delete,
// else that of closing.
int Delete(const QString& archive, const QStringList& paths, const QString& storedPassword = QString())
{
    CArcZIP arc;
    // Set before the worker starts. With the default, an empty string, an encrypted entry makes
    // the writer ask for a password.
    arc.m_Emiter->m_password = storedPassword;
    return RunOnWorker(arc.m_Emiter, [&]() {
        int rc = arc.OpenArcImpl(archive);
        for (const QString& path : paths)
        {
            // rc starts as the result of opening, so a failed open skips every delete, and the
            // first failing delete ends the loop with its code kept.
            if (rc != 0)
                break;
            rc = arc.DeleteFileInArc(path);
        }
        // Closing is done after a failure too, but its code counts only if nothing failed before:
        // -9 from a delete stays -9 whatever closing returns, while 0 gives way to the closing
        // result.
        const int closed = arc.CloseArc();
        return rc != 0 ? rc : closed;
    });
}

// Gives each test a temporary folder of its own, which goes with the fixture object, and a
// question queue without answers left by an earlier test.
class ZipTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works with paths below
        // a folder that was not created.
        ASSERT_TRUE(tmp.isValid());
        ScriptedQuestions::Reset();
    }

    QString Path(const QString& relative) const { return tmp.filePath(relative); }

    // An archive written by our writer: dir/, dir/a.txt, dir/sub/, dir/sub/b.txt,
    // dir2/x.txt, Dir/y.txt, top.txt and last.txt (written last).
    QString OurArchive(const QString& password = QString())
    {
        const QString src = Path("src");
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // function returns a string.
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/dir/a.txt", ZipTestKit::Text(4000, "a")));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/dir/sub/b.txt", ZipTestKit::Text(3000, "b")));
        // dir2 and Dir are near misses of dir: a match that overlooked the slash or the letter
        // case would take their entries too. Having dir and Dir side by side needs a file system
        // that tells letter case apart.
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/dir2/x.txt", "x"));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/Dir/y.txt", "y"));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/top.txt", ZipTestKit::Text(2000, "top")));
        EXPECT_TRUE(ZipTestKit::WriteFile(src + "/zz/last.txt", "last"));
        const QString archive = Path("ours.zip");
        CArcZIP arc;
        arc.m_Emiter->m_password = password;
        const int rc = RunOnWorker(arc.m_Emiter, [&]() {
            int r = arc.CreateArcImpl(archive);
            // The order here becomes the order of the entries. zz/last.txt is added by its file
            // path, so it is stored as last.txt and brings no zz/ entry.
            for (const char* name : {"dir", "dir2", "Dir", "top.txt", "zz/last.txt"})
                if (r == 0)
                    r = arc.AddItem2Archive(src + "/" + name, QString());
            if (r == 0)
                r = arc.WriteItems2Arc();
            const int closed = arc.CloseArc();
            return r != 0 ? r : closed;
        });
        // The path is returned even if the write failed; the caller then stops at its own check of
        // the archive.
        EXPECT_EQ(0, rc);
        return archive;
    }

    QTemporaryDir tmp;
};

// Runs a table of stored and searched names through ZipStrCmp. Zero means a match; the sign of
// another result is not looked at.
TEST(ZipStrCmpTest, MatchingRules)
{
    struct Case
    {
        const char* stored;
        const char* searched;
        // False asks for the whole name, true for the searched text at the start of the stored
        // one.
        bool prefix;
        bool match;
    };
    // The slash at the end of a searched folder is what keeps its neighbours out: "dir2/x" against
    // "dir/" differs at the fourth character, "2" against "/".
    const Case cases[] = {
        {"dir/a.txt", "dir/a.txt", false, true},
        {"dir\\a.txt", "dir/a.txt", false, true},   // either slash
        {"dir/a.txt", "Dir/a.txt", false, false},   // letter case counts
        {"dir/a.txt", "dir/a.tx", false, false},    // exact length without prefix
        {"dir/a.txt", "dir/", true, true},
        {"dir/", "dir/", true, true},
        {"dir2/x", "dir/", true, false},
        {"dir", "dir/", true, false},               // shorter than the prefix
        {"dir/a", "dir\\", true, true},
    };
    for (const Case& c : cases)
    {
        // Lengths are passed beside the pointers because a name inside a directory record has no
        // terminating zero.
        const int rc = ZipStrCmp(c.stored, int(strlen(c.stored)), c.searched, int(strlen(c.searched)), c.prefix);
        EXPECT_EQ(c.match, rc == 0) << c.stored << " vs " << c.searched;
    }
}

TEST_F(ZipTools, FindFileFillsTheEntryAndReportsMissingNames)
{
    const QString archive = OurArchive();
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    ASSERT_EQ(0, dir.Load(file));

    zip_fileinfo2 info;
    int index = -1;
    // Searched with a backslash though stored with a slash. The index that comes back leads to the
    // record, whose own spelling the next check reads.
    ASSERT_EQ(0, ZipFindFile(info, dir, "dir\\a.txt", &index));
    EXPECT_EQ(ZipRecordName(dir.Record(index)), QByteArray("dir/a.txt"));
    EXPECT_EQ(4000u, info.uncompressed_size);
    EXPECT_GT(info.compressed_size, 0u);
    EXPECT_LT(info.compressed_size, 4000u);
    // The year is the full number, not counted from 1900, and DOS dates begin at 1980. Months run
    // from 0 to 11.
    EXPECT_GE(info.tmu_date.tm_year, 1980u);
    EXPECT_LE(info.tmu_date.tm_mon, 11u);
    EXPECT_NE(0u, info.external_fa >> 16) << "Unix mode";
    // 2 stands for a name that was not found, apart from the negative codes for a header that
    // cannot be read. The index argument may be left out.
    EXPECT_EQ(2, ZipFindFile(info, dir, "nothing.txt"));
    EXPECT_EQ(2, ZipFindFile(info, dir, "dir/A.txt"));
}

TEST_F(ZipTools, DirectoryLoadRejectsDamage)
{
    QBuffer empty;
    // Begins like a local file header but holds no end record, so there is nothing that leads to a
    // directory.
    empty.setData(QByteArray("PK\x03\x04 not really"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    EXPECT_EQ(-3, dir.Load(empty));

    // An end record that claims a directory beyond the file: where the
    // header at its offset leads right up to the end record, that is the
    // directory, read with its size mended (and the mend told); where no
    // header lies there, nothing is read.
    QByteArray bytes = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("a.txt", "a")});
    // Without an archive comment the end record is the last 22 bytes of the file.
    const int end = bytes.size() - 22;
    // The directory size is four bytes from position 12 of the end record, low byte first. Setting
    // three of them gives 0x00FFFFFF, about 16 MB, far beyond this file, yet not 0xFFFFFFFF, which
    // would point to Zip64.
    bytes[end + 12] = char(0xFF);
    bytes[end + 13] = char(0xFF);
    bytes[end + 14] = char(0xFF);
    QBuffer damaged;
    damaged.setData(bytes);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(0, dir.Load(damaged));
    EXPECT_TRUE(dir.SizeMended());
    EXPECT_EQ(1, dir.Records().size());

    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    // One changed byte of the signature means that no header lies at the directory offset any
    // more. The size is still the false one, so it cannot be mended this time.
    bytes[central] = 'X';
    QBuffer lost;
    lost.setData(bytes);
    ASSERT_TRUE(lost.open(QIODevice::ReadOnly));
    EXPECT_EQ(-3, dir.Load(lost));
}

TEST_F(ZipTools, Zip64FieldThatIsMissingGivesMinusTwo)
{
    // A header whose compressed size says "see the Zip64 field" without one.
    QByteArray bytes = CZipFixtureWriter::Build({CZipFixtureWriter::Entry("a.txt", "abc")});
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    // The compressed size fills bytes 20 to 23 of a central header; all four must be 0xFF to refer
    // to the Zip64 field.
    for (int i = 0; i < 4; ++i)
        bytes[central + 20 + i] = char(0xFF);
    QBuffer buffer;
    buffer.setData(bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    // Loading still succeeds: the missing field shows only when LoadMyHdr works out the sizes of
    // the entry.
    ASSERT_EQ(0, dir.Load(buffer));
    CMyFileHdr hdr;
    EXPECT_EQ(-2, LoadMyHdr(hdr, &buffer, dir.Record(0), dir.End(), false));
    zip_fileinfo2 info;
    // The name does match, so the lookup passes on the -2 of the header instead of the 2 for a
    // missing name.
    EXPECT_EQ(-2, ZipFindFile(info, dir, "a.txt"));
}

// Each entry's local bytes: header, name, extra field (a local Zip64 block
// of 20 bytes where the descriptor's sizes are 64-bit), data, descriptor.
TEST_F(ZipTools, LocalEntrySizeCountsEveryDataDescriptorForm)
{
    const struct
    {
        const char* name;
        const char* data;
        bool descriptor;
        bool signature;
        bool wide;
        // The sum of 30 fixed header bytes, name, Zip64 block, stored data and descriptor. A
        // descriptor has a 4-byte checksum and two sizes of 4 or 8 bytes, plus 4 bytes if signed:
        // 12 or 16 when narrow, 20 or 24 when wide.
        quint64 size;
    } cases[] = {
        {"sig.txt", "0123456789", true, true, false, 30 + 7 + 10 + 16},
        {"nosig.txt", "abc", true, false, false, 30 + 9 + 3 + 12},
        {"wide.txt", "wide sizes", true, true, true, 30 + 8 + 20 + 10 + 24},
        {"widenosig.txt", "wide", true, false, true, 30 + 13 + 20 + 4 + 20},
        {"plain.txt", "p", false, false, false, 30 + 9 + 1},
    };
    QList<CZipFixtureEntry> entries;
    for (const auto& c : cases) {
        CZipFixtureEntry e = CZipFixtureWriter::Entry(c.name, c.data);
        e.descriptor = c.descriptor;
        e.descriptorSignature = c.signature;
        e.wideDescriptor = c.wide;
        entries.append(e);
    }
    QBuffer buffer;
    buffer.setData(CZipFixtureWriter::Build(entries));
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    ASSERT_EQ(0, dir.Load(buffer));
    ASSERT_EQ(entries.size(), dir.Records().size());
    // The offset at which the next entry has to begin. sig.txt takes 63 bytes and nosig.txt 54, so
    // the third entry starts at 117; a descriptor counted wrongly shifts the sum and fails at the
    // following entry.
    quint64 next = 0;
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        CMyFileHdr hdr;
        // The last argument is true here, unlike in the other calls, and this is the test that
        // checks localEntrySize.
        ASSERT_EQ(0, LoadMyHdr(hdr, &buffer, dir.Record(i), dir.End(), true));
        EXPECT_EQ(cases[i].size, hdr.localEntrySize);
        // The entries follow one another exactly.
        EXPECT_EQ(next, hdr.localHeaderOffset);
        next = hdr.localHeaderOffset + hdr.localEntrySize;
    }
}

TEST_F(ZipTools, AesVerifierOfEveryStrengthFromAnotherTool)
{
    if (!ZipTestKit::HaveTool("7z"))
        GTEST_SKIP() << "7z not installed";
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("in/data.txt"), ZipTestKit::Text(10000)));
    const int strengths[] = {1, 2, 3};
    for (int strength : strengths)
    {
        const QString archive = Path(QString("aes%1.zip").arg(strength));
        // Strengths 1, 2 and 3 become AES128, AES192 and AES256, as 64 * 1 + 64 is 128.
        const QString method = QString("-mem=AES%1").arg(64 * strength + 64);
        // 7z takes only ASCII passwords for ZIP encryption.
        const ZipTestKit::CToolResult made =
            ZipTestKit::RunTool("7z", {"a", "-tzip", method, "-ppa$$", archive, "data.txt"}, Path("in"));
        ASSERT_EQ(0, made.exitCode) << made.output.constData();

        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CZipCentralDir dir;
        ASSERT_EQ(0, dir.Load(file));
        ASSERT_EQ(1, dir.Records().size());
        // 99 marks WinZip AES; the method that really packed the data is in the AES extra field.
        EXPECT_EQ(99, ZipRecordMethod(dir.Record(0)));
        CMyFileHdr hdr;
        ASSERT_EQ(0, LoadMyHdr(hdr, &file, dir.Record(0), dir.End(), false));
        CZipAesPVInfo info;
        // Success is 1 here, not 0 as with the loading calls above.
        ASSERT_EQ(1, ZipReadAesPVInfo(file, dir.Record(0), dir.End(), hdr, info));
        EXPECT_EQ(strength, info.strength);
        EXPECT_TRUE(VerifyPassByPVInfo("pa$$", strength, info.salt, info.verifier));
        EXPECT_FALSE(VerifyPassByPVInfo("pa$", strength, info.salt, info.verifier));
        // Strength 4 lies outside the range 1 to 3, so even the right password is refused.
        EXPECT_FALSE(VerifyPassByPVInfo("pa$$", 4, info.salt, info.verifier));
        EXPECT_TRUE(VerifyPass(file, dir.Record(0), dir.End(), hdr, "pa$$"));
        EXPECT_FALSE(VerifyPass(file, dir.Record(0), dir.End(), hdr, "wrong"));
    }
}

struct CDeleteCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* label;
    QStringList paths;
    // Names in directory order: deleting must not reorder the entries that stay.
    QStringList remaining;
};

class ZipDelete : public ZipTools, public ::testing::WithParamInterface<CDeleteCase>
{
};

TEST_P(ZipDelete, RemovesExactlyTheMatchingEntries)
{
    const QString archive = OurArchive();
    ASSERT_EQ((QStringList{"dir/", "dir/a.txt", "dir/sub/", "dir/sub/b.txt", "dir2/", "dir2/x.txt", "Dir/",
                           "Dir/y.txt", "top.txt", "last.txt"}),
              ZipEntryNames(archive));
    const QByteArray before = ZipTestKit::ReadFile(archive);
    // A name that matches nothing is no error: the "missing" case expects 0 as well.
    EXPECT_EQ(0, Delete(archive, GetParam().paths));
    EXPECT_EQ(GetParam().remaining, ZipEntryNames(archive));
    ExpectArchiveTests(archive);
    // The archive starts with ten entries, so ten remaining means that nothing was deleted, and
    // then the file must be the same byte for byte.
    if (GetParam().remaining.size() == 10)
    {
        EXPECT_EQ(before, ZipTestKit::ReadFile(archive)) << "nothing matched: the file is untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ZipDelete,
    ::testing::Values(
        CDeleteCase{"exact", {"top.txt"},
                    {"dir/", "dir/a.txt", "dir/sub/", "dir/sub/b.txt", "dir2/", "dir2/x.txt", "Dir/", "Dir/y.txt",
                     "last.txt"}},
        CDeleteCase{"folder", {"dir/"},
                    {"dir2/", "dir2/x.txt", "Dir/", "Dir/y.txt", "top.txt", "last.txt"}},
        CDeleteCase{"folderBackslash", {"dir\\"},
                    {"dir2/", "dir2/x.txt", "Dir/", "Dir/y.txt", "top.txt", "last.txt"}},
        CDeleteCase{"lastEntry", {"last.txt"},
                    {"dir/", "dir/a.txt", "dir/sub/", "dir/sub/b.txt", "dir2/", "dir2/x.txt", "Dir/", "Dir/y.txt",
                     "top.txt"}},
        CDeleteCase{"missing", {"nothing.txt"},
                    {"dir/", "dir/a.txt", "dir/sub/", "dir/sub/b.txt", "dir2/", "dir2/x.txt", "Dir/", "Dir/y.txt",
                     "top.txt", "last.txt"}},
        CDeleteCase{"several", {"dir/sub/", "Dir/y.txt", "last.txt"},
                    {"dir/", "dir/a.txt", "dir2/", "dir2/x.txt", "Dir/", "top.txt"}}),
    [](const ::testing::TestParamInfo<CDeleteCase>& info) { return info.param.label; });

TEST_F(ZipTools, DeletingEveryEntryLeavesAnEmptyArchive)
{
    const QString archive = OurArchive();
    // The paths cover all ten entries: four below dir/, two each below dir2/ and Dir/, and the two
    // single files.
    EXPECT_EQ(0, Delete(archive, {"dir/", "dir2/", "Dir/", "top.txt", "last.txt"}));
    EXPECT_EQ(QStringList(), ZipEntryNames(archive));
    ExpectArchiveTests(archive);
}

TEST_F(ZipTools, DuplicatesAndDataDescriptorsAreDeletedExactly)
{
    CZipFixtureEntry sig = CZipFixtureWriter::Entry("sig.txt", "0123456789");
    sig.descriptor = true;
    CZipFixtureEntry nosig = CZipFixtureWriter::Entry("nosig.txt", "abc");
    nosig.descriptor = true;
    nosig.descriptorSignature = false;
    const QString archive = Path("fixture.zip");
    // The two same.txt entries stand first and fifth, with both descriptor forms between them, so
    // removing them moves entries of every kind to new offsets.
    ASSERT_TRUE(CZipFixtureWriter::Write(
        archive, {CZipFixtureWriter::Entry("same.txt", "one"), sig, CZipFixtureWriter::Entry("keep.txt", "keep"),
                  nosig, CZipFixtureWriter::Entry("same.txt", "two"), CZipFixtureWriter::Entry("end.txt", "end")}));
    ExpectArchiveTests(archive);

    // One path removes both entries of that name, not just the first.
    EXPECT_EQ(0, Delete(archive, {"same.txt"}));
    EXPECT_EQ((QStringList{"sig.txt", "keep.txt", "nosig.txt", "end.txt"}), ZipEntryNames(archive));
    ExpectArchiveTests(archive);
    EXPECT_EQ(0, Delete(archive, {"sig.txt", "nosig.txt"}));
    EXPECT_EQ((QStringList{"keep.txt", "end.txt"}), ZipEntryNames(archive));
    ExpectArchiveTests(archive);

    // The remaining local headers start where the directory says.
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CZipCentralDir dir;
    ASSERT_EQ(0, dir.Load(file));
    const QByteArray bytes = file.readAll();
    for (int i = 0; i < dir.Records().size(); ++i)
    {
        CMyFileHdr hdr;
        ASSERT_EQ(0, LoadMyHdr(hdr, &file, dir.Record(i), dir.End(), false));
        EXPECT_EQ(QByteArray("PK\x03\x04", 4), bytes.mid(int(hdr.localHeaderOffset), 4));
    }
}

TEST_F(ZipTools, AesEntryIsDeletedOnlyWithItsPassword)
{
    const QString archive = OurArchive("right");
    ExpectArchiveTests(archive, "right");

    // The stored password fits: nothing is asked.
    EXPECT_EQ(0, Delete(archive, {"top.txt"}, "right"));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_FALSE(ZipEntryNames(archive).contains("top.txt"));

    // A wrong stored password: asked again with the wrong-password flag.
    ScriptedQuestions::PushPassword("still wrong");
    // Taken after "still wrong": the stored password fails, then the first answer, and the second
    // fits, which makes two questions.
    ScriptedQuestions::PushPassword("right");
    EXPECT_EQ(0, Delete(archive, {"dir/sub/"}, "wrong"));
    const QList<CAskedQuestion> asked = ScriptedQuestions::Asked();
    ASSERT_EQ(2, asked.size());
    EXPECT_TRUE(asked.at(0).flag);
    EXPECT_TRUE(asked.at(1).flag);
    EXPECT_EQ("ours.zip", asked.at(0).subject);
    EXPECT_FALSE(ZipEntryNames(archive).contains("dir/sub/b.txt"));
    ExpectArchiveTests(archive, "right");

    // No password given: -9, and the archive stays as it was.
    ScriptedQuestions::Reset();
    const QByteArray before = ZipTestKit::ReadFile(archive);
    // A null string plays the user who gives no password.
    ScriptedQuestions::PushPassword(QString());
    EXPECT_EQ(-9, Delete(archive, {"dir/"}));
    EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
}

TEST_F(ZipTools, MethodNinetyNineWithoutAesFieldIsRefusedUntouched)
{
    // libzip takes such an archive as inconsistent and does not open it for
    // changes: nothing is asked and nothing is changed.
    QByteArray bytes = CZipFixtureWriter::Build(
        {CZipFixtureWriter::Entry("odd.txt", "odd"), CZipFixtureWriter::Entry("keep.txt", "keep")});
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    // The method is at position 10 of the central header. The local header keeps its own method,
    // so the two now disagree, and no AES field explains the 99.
    bytes[central + 10] = char(99);
    const QString archive = Path("odd.zip");
    ASSERT_TRUE(ZipTestKit::WriteFile(archive, bytes));
    EXPECT_NE(0, Delete(archive, {"odd.txt"}));
    EXPECT_TRUE(ScriptedQuestions::Asked().isEmpty());
    EXPECT_EQ(bytes, ZipTestKit::ReadFile(archive));
}

} // namespace
