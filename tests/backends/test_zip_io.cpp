// The ZIP I/O bridge: the libzip source over the retrying file. Seeks,
// opening what is not there, creating over and adding to existing files, and
// failures of the retrying file that must end the libzip call with their
// result code instead of crossing libzip as exceptions.
#include <gtest/gtest.h>

#include <cstdio>

#include <QFile>
#include <QTemporaryDir>

#include "backends/zip/ZipIo.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/ScriptedQuestions.h"
#include "support/ZipFixtureWriter.h"
#include "support/ZipTestKit.h"

namespace
{
class ZipIo : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    QString Path(const QString& relative) const { return tmp.filePath(relative); }
    QTemporaryDir tmp;
};

TEST_F(ZipIo, SeeksAndAnUnknownOriginLeavesThePosition)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("data.bin"), "0123456789"));
    CZipArchiveIo io(Path("data.bin"));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = io.NewSource(false, &error);
    ASSERT_NE(nullptr, source);
    ASSERT_EQ(0, zip_source_open(source));

    struct Case
    {
        zip_int64_t offset;
        int whence;
        int result;
        zip_int64_t position;
    };
    const Case cases[] = {
        {4, SEEK_SET, 0, 4}, {2, SEEK_CUR, 0, 6}, {-3, SEEK_END, 0, 7}, {1, 7, -1, 7}, {-20, SEEK_SET, -1, 7},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.result, zip_source_seek(source, c.offset, c.whence)) << c.offset << "/" << c.whence;
        EXPECT_EQ(c.position, zip_source_tell(source));
    }
    char byte = 0;
    EXPECT_EQ(1, zip_source_read(source, &byte, 1));
    EXPECT_EQ('7', byte);
    zip_source_close(source);
    zip_source_free(source);
    zip_error_fini(&error);
}

TEST_F(ZipIo, OpeningWhatIsNoArchive)
{
    ASSERT_TRUE(ZipTestKit::WriteFile(Path("text.txt"), "no archive"));
    ASSERT_TRUE(QDir().mkpath(Path("folder.zip")));
    CZipReadImpl reader;
    EXPECT_NE(0, reader.Open(Path("missing.zip")));
    EXPECT_EQ(nullptr, reader.Handle());
    EXPECT_NE(0, reader.Open(Path("text.txt")));
    EXPECT_NE(0, reader.Open(Path("folder.zip")));
    CZipWriteImpl writer;
    EXPECT_NE(0, writer.Open(Path("missing.zip"), false));
    EXPECT_EQ(2, writer.m_Mode);
    EXPECT_FALSE(QFileInfo::exists(Path("missing.zip")));
}

TEST_F(ZipIo, CreatingReplacesAndAddingKeeps)
{
    const QString archive = Path("a.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("old.txt", "old")}));

    // Opened to add: the old entry stays.
    {
        CZipWriteImpl writer;
        ASSERT_EQ(0, writer.Open(archive, false));
        zip_source_t* data = zip_source_buffer(writer.Handle(), "new", 3, 0);
        ASSERT_GE(zip_file_add(writer.Handle(), "new.txt", data, 0), 0);
        ASSERT_EQ(0, writer.Commit());
    }
    {
        CZipReadImpl reader;
        ASSERT_EQ(0, reader.Open(archive));
        EXPECT_EQ(2, zip_get_num_entries(reader.Handle(), 0));
    }
    // Opened to create: the file is replaced by the new archive, but only
    // when the change is committed.
    const QByteArray before = ZipTestKit::ReadFile(archive);
    {
        CZipWriteImpl writer;
        ASSERT_EQ(0, writer.Open(archive, true));
        EXPECT_EQ(0, writer.m_Mode);
        zip_source_t* data = zip_source_buffer(writer.Handle(), "x", 1, 0);
        ASSERT_GE(zip_file_add(writer.Handle(), "only.txt", data, 0), 0);
        EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
        writer.Discard();
    }
    EXPECT_EQ(before, ZipTestKit::ReadFile(archive));
    {
        CZipWriteImpl writer;
        ASSERT_EQ(0, writer.Open(archive, true));
        zip_source_t* data = zip_source_buffer(writer.Handle(), "x", 1, 0);
        ASSERT_GE(zip_file_add(writer.Handle(), "only.txt", data, 0), 0);
        ASSERT_EQ(0, writer.Commit());
    }
    CZipReadImpl reader;
    ASSERT_EQ(0, reader.Open(archive));
    ASSERT_EQ(1, zip_get_num_entries(reader.Handle(), 0));
    EXPECT_STREQ("only.txt", zip_get_name(reader.Handle(), 0, 0));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QStringList() << "*.tmp", QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ZipIo, DeclinedRetryEndsTheCallWithItsCode)
{
    const QString archive = Path("a.zip");
    ASSERT_TRUE(CZipFixtureWriter::Write(archive, {CZipFixtureWriter::Entry("a.txt", "a")}));

    // On a worker the declined retry of a failing read is a cancel (-9)...
    CZipReadImpl impl;
    impl.Io().ReadFile()->SetFailureHook([](CRetryFile::Operation op) { return op == CRetryFile::OpRead; });
    const QSharedPointer<IBaseProgressEmiter> emiter(new IBaseProgressEmiter);
    EXPECT_EQ(-9, RunOnWorker(emiter, [&]() { return impl.Open(archive); }));
    EXPECT_EQ(nullptr, impl.Handle());
    // ...and on the main thread a failure (-1); nothing is thrown either way.
    EXPECT_EQ(-1, impl.Open(archive));
    impl.Io().ReadFile()->SetFailureHook(nullptr);
    EXPECT_EQ(0, impl.Open(archive));
}

} // namespace
