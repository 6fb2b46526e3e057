// The RAR fixtures that the reader tests build on, read straight through
// libarchive: whatever the fixture writer produces must be an archive that
// the library itself accepts, with the names, kinds, sizes and bytes given.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <QTemporaryDir>

#include "support/RarFixtureWriter.h"

namespace
{
// One entry as libarchive reported it. The data stays empty for folders, for entries marked
// encrypted and when ReadAll was told not to read data, so an empty data field alone does not mean
// an empty file.
struct ReadEntry
{
    QString name;
    bool dir = false;
    qint64 size = 0;
    bool encrypted = false;
    QByteArray data;
    qint64 mtime = 0;
};

// A walk that failed still hands back the entries read before the failure; a complete walk has end
// at ARCHIVE_EOF and no error text.
struct ReadResult
{
    QList<ReadEntry> entries;
    int end = ARCHIVE_OK;   // the result that ended the walk
    QString error;
};

// libarchive turns stored names into text by the character type of the
// thread; without a locale in the environment that is ASCII, and a name that
// is not would read as none at all.
class CUtf8Thread
{
public:
    // newlocale gives 0 where the system has no C.UTF-8 locale; the thread then keeps its own
    // locale, and the destructor has nothing to undo.
    CUtf8Thread()
        : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0)))
        , m_before(m_utf8 ? uselocale(m_utf8) : locale_t(0))
    {
    }
    ~CUtf8Thread()
    {
        // The old locale goes back first: a locale must not be freed while the thread still uses
        // it.
        if (m_utf8) {
            uselocale(m_before);
            freelocale(m_utf8);
        }
    }
    CUtf8Thread(const CUtf8Thread&) = delete;
    CUtf8Thread& operator=(const CUtf8Thread&) = delete;

private:
    locale_t m_utf8;
    locale_t m_before;
};

// Reads the given part files as one archive, in list order, and returns what it found instead of
// asserting, so that tests can also expect a failure.
ReadResult ReadAll(const QStringList& paths, bool withData)
{
    const CUtf8Thread utf8;
    ReadResult r;
    archive* a = archive_read_new();
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    // Owns the UTF-8 bytes that the pointers in list refer to, so it has to outlive the open call.
    QList<QByteArray> names;
    for (const QString& p : paths)
        names.append(p.toUtf8());
    std::vector<const char*> list;
    for (const QByteArray& n : names)
        list.push_back(n.constData());
    // libarchive takes no count: a null pointer ends the list.
    list.push_back(nullptr);
    if (archive_read_open_filenames(a, list.data(), 10240) != ARCHIVE_OK)
    {
        // Any result but ARCHIVE_OK from opening counts as fatal here. The text is copied out
        // before the free, as it belongs to the archive handle.
        r.end = ARCHIVE_FATAL;
        r.error = QString::fromUtf8(archive_error_string(a));
        archive_read_free(a);
        return r;
    }
    for (;;)
    {
        archive_entry* e = nullptr;
        const int rc = archive_read_next_header(a, &e);
        if (rc == ARCHIVE_EOF)
        {
            r.end = ARCHIVE_EOF;
            break;
        }
        // ARCHIVE_WARN lies above ARCHIVE_FAILED and ARCHIVE_FATAL, so an entry that comes with a
        // mere warning is kept, while a worse result ends the walk.
        if (rc < ARCHIVE_WARN)
        {
            r.end = rc;
            r.error = QString::fromUtf8(archive_error_string(a));
            break;
        }
        ReadEntry x;
        x.name = QString::fromUtf8(archive_entry_pathname_utf8(e));
        x.dir = archive_entry_filetype(e) == AE_IFDIR;
        x.size = archive_entry_size(e);
        x.encrypted = archive_entry_is_data_encrypted(e);
        x.mtime = archive_entry_mtime(e);
        if (withData && !x.encrypted && !x.dir)
        {
            const void* buf = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            int d;
            // The buffer belongs to the library until the next call, so each block is copied.
            // Blocks are joined end to end without regard to offset, which fits entries without
            // holes.
            while ((d = archive_read_data_block(a, &buf, &size, &offset)) == ARCHIVE_OK)
                x.data.append(static_cast<const char*>(buf), int(size));
            // A sound entry ends its data with ARCHIVE_EOF. With another result, a warning
            // included, the entry is kept with the bytes read so far and the walk ends.
            if (d != ARCHIVE_EOF)
            {
                r.end = d;
                r.error = QString::fromUtf8(archive_error_string(a));
                r.entries.append(x);
                break;
            }
        }
        r.entries.append(x);
    }
    archive_read_free(a);
    return r;
}

// Bytes that can be worked out again from size and seed: seed 1 begins 13, 20, 27. The pattern
// repeats after 256 bytes.
QByteArray FixtureBytes(int size, int seed)
{
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b.append(char((i * 7 + seed * 13) & 0xFF));
    return b;
}

// Tests rely on the order and the sizes: index 2 is the file that gets encrypted, and the data
// adds up to 10 + 3000 + 0 + 500 = 3510 bytes.
QList<CRarFixtureEntry> SampleEntries()
{
    QList<CRarFixtureEntry> list;
    CRarFixtureEntry dir;
    dir.name = "top";
    dir.directory = true;
    list.append(dir);
    CRarFixtureEntry a;
    a.name = "top/a.txt";
    a.data = "hello, rar";
    list.append(a);
    CRarFixtureEntry b;
    b.name = "top/sub/b.bin";
    b.data = FixtureBytes(3000, 1);
    list.append(b);
    CRarFixtureEntry empty;
    empty.name = "top/empty";
    list.append(empty);
    CRarFixtureEntry u;
    u.name = QString::fromUtf8("top/\xc3\xa4rger \xe2\x82\xac.txt");
    u.data = FixtureBytes(500, 2);
    list.append(u);
    return list;
}

class RarFixture : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P(RarFixture, SingleArchiveReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto entries = SampleEntries();
    CRarFixtureOptions o;
    o.version = GetParam();
    const QStringList paths = CRarFixtureWriter::Write(dir.filePath("one.rar"), entries, o);
    ASSERT_EQ(paths.size(), 1);

    const ReadResult r = ReadAll(paths, true);
    EXPECT_EQ(r.end, ARCHIVE_EOF) << r.error.toStdString();
    ASSERT_EQ(r.entries.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(entries[i].name.toStdString());
        EXPECT_EQ(r.entries[i].name, entries[i].name);
        EXPECT_EQ(r.entries[i].dir, entries[i].directory);
        EXPECT_FALSE(r.entries[i].encrypted);
        if (!entries[i].directory)
        {
            EXPECT_EQ(r.entries[i].size, entries[i].data.size());
            EXPECT_EQ(r.entries[i].data, entries[i].data);
        }
        EXPECT_EQ(r.entries[i].mtime, CRarFixtureWriter::DefaultTime().toSecsSinceEpoch());
    }
}

TEST_P(RarFixture, PartsReadBackWithContinuedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto entries = SampleEntries();
    for (int digits : {1, 2})
    {
        CRarFixtureOptions o;
        o.version = GetParam();
        // The 3510 data bytes fill two parts and leave 710 for a third. b.bin starts at byte 10
        // and ends at 3010, past the second border at 2800.
        o.partDataSize = 1400; // b.bin spans three parts
        o.partDigits = digits;
        const QStringList paths = CRarFixtureWriter::Write(dir.filePath(QString("set%1.rar").arg(digits)), entries, o);
        ASSERT_EQ(paths.size(), 3);
        EXPECT_TRUE(paths[1].endsWith(digits == 1 ? ".part2.rar" : ".part02.rar"));

        // Walked twice: without data the library must skip over part borders itself, with data it
        // must join the pieces. An equal count in both shows that a continued file is listed once.
        const ReadResult listed = ReadAll(paths, false);
        EXPECT_EQ(listed.end, ARCHIVE_EOF) << listed.error.toStdString();
        const ReadResult r = ReadAll(paths, true);
        EXPECT_EQ(r.end, ARCHIVE_EOF) << r.error.toStdString();
        for (const ReadResult* x : {&listed, &r})
        {
            ASSERT_EQ(x->entries.size(), entries.size());
            for (int i = 0; i < entries.size(); ++i)
                EXPECT_EQ(x->entries[i].name, entries[i].name);
        }
        for (int i = 0; i < entries.size(); ++i)
            EXPECT_EQ(r.entries[i].data, entries[i].directory ? QByteArray() : entries[i].data) << i;
    }
}

TEST_P(RarFixture, EncryptionMarksAreWhereTheLibraryLooks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto entries = SampleEntries();
    entries[2].encrypted = true;
    CRarFixtureOptions o;
    o.version = GetParam();
    const ReadResult r = ReadAll(CRarFixtureWriter::Write(dir.filePath("enc.rar"), entries, o), false);
    // The entries around the encrypted one stay readable; version 4 marks it
    // (the library does not look at the version 5 encryption record).
    EXPECT_EQ(r.end, ARCHIVE_EOF) << r.error.toStdString();
    ASSERT_EQ(r.entries.size(), entries.size());
    EXPECT_EQ(r.entries[2].size, entries[2].data.size());
    if (GetParam() == 4)
    {
        EXPECT_TRUE(r.entries[2].encrypted);
    }

    o.encryptedHeaders = true;
    const ReadResult h = ReadAll(CRarFixtureWriter::Write(dir.filePath("henc.rar"), entries, o), false);
    // ReadAll reports a failed open as fatal too, so this holds whether the library gives up at
    // opening or at the first header.
    EXPECT_EQ(h.end, ARCHIVE_FATAL);
    EXPECT_TRUE(h.entries.isEmpty());
}

TEST_P(RarFixture, HostSystemsAndUnixModes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<CRarFixtureEntry> entries;
    CRarFixtureEntry d;
    d.name = "bin";
    d.directory = true;
    // The code for a Unix host differs: 3 in version 4, 1 in version 5.
    d.hostOs = GetParam() == 4 ? 3 : 1;
    entries.append(d);
    CRarFixtureEntry f;
    f.name = "bin/tool";
    f.data = "#!/bin/sh\n";
    f.hostOs = d.hostOs;
    f.attributes = 0100755;
    entries.append(f);
    CRarFixtureOptions o;
    o.version = GetParam();
    const ReadResult r = ReadAll(CRarFixtureWriter::Write(dir.filePath("unix.rar"), entries, o), true);
    EXPECT_EQ(r.end, ARCHIVE_EOF) << r.error.toStdString();
    ASSERT_EQ(r.entries.size(), 2);
    EXPECT_TRUE(r.entries[0].dir);
    EXPECT_EQ(r.entries[1].data, f.data);
}

INSTANTIATE_TEST_SUITE_P(Versions, RarFixture, ::testing::Values(4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return "Rar" + std::to_string(i.param); });
