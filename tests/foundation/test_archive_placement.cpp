// Where a new archive is written before it takes its name: a free, hidden
// name beside the target, so that a folder shown meanwhile does not list it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/ArchivePlacement.h"
#include "support/TestFiles.h"

namespace {

TEST(ArchivePlacement, WritesUnderAHiddenNameAndPlacesOnTheTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"notes.zq", "report.zip"}) {
        SCOPED_TRACE(name);
        const QString target = dir.filePath(name);
        CArchivePlacement placement(target, QString());
        const QFileInfo written(placement.WritePath());
        EXPECT_EQ(QFileInfo(target).absolutePath(), written.absolutePath());
        EXPECT_TRUE(written.fileName().startsWith('.')) << qPrintable(written.fileName());
        EXPECT_EQ(QFileInfo(target).suffix(), written.suffix());
        EXPECT_FALSE(written.exists());
        TestFiles::Write(placement.WritePath(), "archive");
        ASSERT_EQ(0, placement.Place({placement.WritePath()}));
        EXPECT_EQ(QByteArray("archive"), TestFiles::Read(target));
        EXPECT_FALSE(QFileInfo::exists(placement.WritePath()));
    }
}

} // namespace
