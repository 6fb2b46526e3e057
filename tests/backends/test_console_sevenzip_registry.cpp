// The console program carries the 7-Zip formats without arj, deb, lzh and
// split sets.
#include <gtest/gtest.h>

#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/Init7Z.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace z7;

TEST(ConsoleSevenZipRegistry, LeavesOutArjDebLzhAndSplit)
{
    ASSERT_EQ(0, Init7Z());
    CCodecs codecs;
    ASSERT_EQ(0, codecs.Load());
    QStringList names;
    for (const CArcInfo& info : codecs.Formats())
        names << info.name;
    EXPECT_EQ(QStringList({"7z", "zip", "gzip", "bzip2", "tar", "Iso", "Udf"}), names);

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile text(tmp.filePath("a.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) >> 3);
    text.write(bytes);
    text.close();
    ASSERT_EQ(0, QProcess::execute("ar", {"rc", tmp.filePath("x.deb"), tmp.filePath("a.txt")}));
    ASSERT_EQ(0, QProcess::execute("7z", {"a", "-bd", "-bso0", "-mx0", "-v1k", tmp.filePath("v.7z"), tmp.filePath("a.txt")}));
    ASSERT_TRUE(QFile::exists(tmp.filePath("v.7z.002")));
    {
        CArchiveLink link;
        EXPECT_EQ(S_FALSE, link.Open2(codecs, tmp.filePath("x.deb"), nullptr));
    }
    // Without the split format a numbered part is no archive the link opens:
    // refused like any other file, nothing thrown.
    {
        CArchiveLink link;
        EXPECT_EQ(S_FALSE, link.Open2(codecs, tmp.filePath("v.7z.001"), nullptr));
    }
    // The same bytes under an archive's own name are a 7z archive cut
    // short: damaged.
    ASSERT_TRUE(QFile::copy(tmp.filePath("v.7z.001"), tmp.filePath("cut.7z")));
    CArchiveLink link;
    try {
        link.Open2(codecs, tmp.filePath("cut.7z"), nullptr);
        ADD_FAILURE() << "no exception";
    } catch (long long code) {
        EXPECT_EQ(-3, code);
    }
}
