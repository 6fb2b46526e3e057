// Stored modes of extracted items less the umask, and folder modes applied
// at the end of an extraction to what is still that folder, never through a
// link that took its place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/ExtractedModes.h"

namespace
{

int ModeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// The umask as umask(2) gives it; the test's own thread is the only one
// that creates files meanwhile.
int UmaskNow()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return int(mask);
}

} // namespace

TEST(ExtractedModes, StoredPermissionsLoseTheSpecialBitsAndTheUmask)
{
    const int mask = UmaskNow();
    EXPECT_EQ(ProcessUmask(), mask);
    const struct
    {
        quint64 stored;
        int expected;
    } table[] = {
        {0, -1},                               // nothing stored: the system's rule
        {0100600, 0600 & ~mask},
        {0100777, 0777 & ~mask},
        {0100666, 0666 & ~mask},
        {041777, 0777 & ~mask},                // sticky folder
        {0104755, 0755 & ~mask},               // setuid
    };
    for (const auto& row : table)
        EXPECT_EQ(StoredPermissions(row.stored), row.expected) << std::oct << row.stored;
}

TEST(ExtractedModes, AFolderModeIsNeverAppliedThroughALinkInItsPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/d";
    const QString other = dir.path() + "/other";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(other).constData(), 0700));

    CFolderModes modes;
    modes.Note(folder, 040755);
    modes.Note(dir.path() + "/kept", 040500);
    // After the note the folder gives way to a link to another folder.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_EQ(0, ::symlink(QFile::encodeName(other).constData(), QFile::encodeName(folder).constData()));
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/kept"));
    modes.Apply();
    EXPECT_EQ(ModeOf(other), 0700);
    EXPECT_EQ(ModeOf(dir.path() + "/kept"), 0500 & ~UmaskNow());
    EXPECT_TRUE(modes.IsEmpty());
    ::chmod(QFile::encodeName(dir.path() + "/kept").constData(), 0700);
}
