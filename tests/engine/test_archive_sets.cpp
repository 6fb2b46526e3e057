// Nested-archive cache, unique archives collector and file-type vote.
#include <gtest/gtest.h>

#include <string>

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>

#include "engine/ArchiveCache.h"
#include "engine/FileTypeDetector.h"
#include "engine/UniqueArchivesCollector.h"
#include "foundation/PathStringTools.h"

namespace {

// The cache is one instance shared by the whole process, so it is emptied before and after each
// test; entries would otherwise carry over between tests.
class ArchiveCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        CArchiveCache::GetInstance().Clear();
    }
    void TearDown() override { CArchiveCache::GetInstance().Clear(); }

    QString Copy(const QString& name)
    {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when the method returns, so its contents and times are settled before
        // a test pushes the path.
        f.write("data");
        return path;
    }

    void Push(const QString& key, const QString& path)
    {
        CArchiveCache& cache = CArchiveCache::GetInstance();
        // Push is called with the cache's mutex held by the caller. The tests call lookup,
        // RemoveStartWith and Clear without taking it.
        QMutexLocker lock(&cache.m_Mutex);
        cache.Push(key, path);
    }

    QTemporaryDir tmp;
};

TEST_F(ArchiveCacheTest, ACopyIsUsedWhileItIsUnchanged)
{
    CArchiveCache& cache = CArchiveCache::GetInstance();
    const QString copy = Copy(QStringLiteral("inner.zip"));
    Push(QStringLiteral("/a.zq/inner.zip"), copy);
    EXPECT_EQ(cache[QStringLiteral("/a.zq/inner.zip")], copy);
    // An unknown key gives an empty string, the same answer as for a copy that has been dropped.
    EXPECT_EQ(cache[QStringLiteral("/a.zq/other")], QString());

    // Pushing a missing path changes nothing; pushing a present key replaces it.
    Push(QStringLiteral("/a.zq/inner.zip"), tmp.filePath(QStringLiteral("missing")));
    EXPECT_EQ(cache[QStringLiteral("/a.zq/inner.zip")], copy);
    const QString second = Copy(QStringLiteral("second"));
    Push(QStringLiteral("/a.zq/inner.zip"), second);
    EXPECT_EQ(cache[QStringLiteral("/a.zq/inner.zip")], second);
}

TEST_F(ArchiveCacheTest, ADeletedOrTouchedCopyIsDropped)
{
    CArchiveCache& cache = CArchiveCache::GetInstance();
    const QString deleted = Copy(QStringLiteral("deleted"));
    const QString touched = Copy(QStringLiteral("touched"));
    Push(QStringLiteral("k/deleted"), deleted);
    Push(QStringLiteral("k/touched"), touched);
    ASSERT_EQ(cache.m_Entries.size(), 2);

    ASSERT_TRUE(QFile::remove(deleted));
    EXPECT_EQ(cache[QStringLiteral("k/deleted")], QString());
    // The lookup itself removes the stale entry; there is no separate cleaning step. The second
    // lookup then takes the path of an unknown key.
    EXPECT_FALSE(cache.m_Entries.contains(QStringLiteral("k/deleted")));
    EXPECT_EQ(cache[QStringLiteral("k/deleted")], QString());

    QFile f(touched);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, so the size stays the same and only the modification time
    // differs. Moving it a full hour avoids depending on the clock's resolution.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(cache[QStringLiteral("k/touched")], QString());
    EXPECT_TRUE(cache.m_Entries.isEmpty());
}

TEST_F(ArchiveCacheTest, RemoveStartWithDropsOneArchivesEntries)
{
    CArchiveCache& cache = CArchiveCache::GetInstance();
    const QString copy = Copy(QStringLiteral("c"));
    for (const char* key : {"/d/a.zq/x", "/d/a.zq/y/z", "/d/a.zq", "/d/A.zq/x", "/d/a.zip/x", "/d/a.z"})
        Push(QString::fromLatin1(key), copy);
    // Both the key equal to the archive path and those below it go. "/d/A.zq/x" stays because case
    // counts, "/d/a.zip/x" because it is another name, and "/d/a.z" because it is shorter.
    cache.RemoveStartWith(QStringLiteral("/d/a.zq"));
    QStringList left = cache.m_Entries.keys();
    // The keys are compared without sorting them first, so the test expects sorted order: "A"
    // before "a", and "a.z" before "a.zip".
    EXPECT_EQ(left, (QStringList{"/d/A.zq/x", "/d/a.z", "/d/a.zip/x"}));

    cache.Clear();
    EXPECT_TRUE(cache.m_Entries.isEmpty());
}

TEST(UniqueArchivesCollector, VolumesOfOneSetFoldIntoTheFirstSeen)
{
    // The first path seen stands for its set, even when it is part 2. Case is ignored for the
    // ".partN" names, but the folder counts, and "a.rar" is not joined with "a.part1.rar". A name
    // that is no archive is dropped.
    struct Case {
        std::initializer_list<const char*> paths;
        QStringList kept;
    } cases[] = {
        {{"/d/a.part1.rar", "/d/a.part2.rar", "/d/a.part3.rar"}, {"/d/a.part1.rar"}},
        {{"/d/a.part2.rar", "/d/a.part1.rar"}, {"/d/a.part2.rar"}},
        {{"/d/A.part1.rar", "/d/a.part2.rar"}, {"/d/A.part1.rar"}},
        {{"/d/a.rar", "/d/a.part1.rar"}, {"/d/a.rar", "/d/a.part1.rar"}},
        {{"/d/a.zip", "/d/a.7z"}, {"/d/a.zip", "/d/a.7z"}},
        {{"/d/x.zip", "/e/x.zip"}, {"/d/x.zip", "/e/x.zip"}},
        {{"/d/a.7z.001", "/d/a.7z.002", "/d/b.part01.zq", "/d/b.part02.zq"}, {"/d/a.7z.001", "/d/b.part01.zq"}},
        {{"/d/notes.txt", "/d/y.zip"}, {"/d/y.zip"}},
        {{"p.part1.rar", "p.part2.rar"}, {"p.part1.rar"}},
    };
    for (const Case& c : cases) {
        CUniqueArchivesCollector collector;
        for (const char* p : c.paths)
            collector.accumulate(QString::fromLatin1(p));
        EXPECT_EQ(collector.uniqueArchives(), c.kept) << c.kept.join(' ').toStdString();
    }

    CUniqueArchivesCollector collector;
    // The return value says whether the name was accepted as an archive, not whether it was added:
    // part 2 gives true although it folds into part 1.
    EXPECT_FALSE(collector.accumulate(QStringLiteral("/d/readme")));
    EXPECT_TRUE(collector.accumulate(QStringLiteral("/d/a.part1.rar")));
    EXPECT_TRUE(collector.accumulate(QStringLiteral("/d/a.part2.rar"))); // archive name, not stored
    collector.clear();
    EXPECT_TRUE(collector.uniqueArchives().isEmpty());
}

// The command line's collector keeps what it is given: the numbered parts
// of one archive name fold into its first, each other file is kept once,
// in the order given (names are compared with their case, as archive names
// are).
TEST(UniqueArchivesCollector, KeepingOtherFilesFoldsNumberedPartsAndKeepsTheRest)
{
    CUniqueArchivesCollector collector(CUniqueArchivesCollector::EOtherFiles::Keep);
    // Of 14 paths 11 remain. "/d/t.tar.002", the second "backup.dat" and "/d/n.rar.002" fold away.
    // "whole.001" and "whole.002" both stay because "whole" is no archive name, and "a.zip" is not
    // joined with "a.zip.001".
    for (const char* p : {"/d/t.tar.001", "/d/t.tar.002", "/d/t.TAR.003", "/d/t.tgz.001", "/d/t.gz.001",
                          "/e/t.tar.002", "/d/backup.dat", "/d/backup.dat", "/d/n.rar.001", "/d/n.rar.002",
                          "/d/whole.001", "/d/whole.002", "/d/a.zip", "/d/a.zip.001"})
        EXPECT_TRUE(collector.accumulate(QString::fromLatin1(p))) << p;
    EXPECT_EQ(collector.uniqueArchives(),
              QStringList({"/d/t.tar.001", "/d/t.TAR.003", "/d/t.tgz.001", "/d/t.gz.001", "/e/t.tar.002", "/d/backup.dat",
                           "/d/n.rar.001", "/d/whole.001", "/d/whole.002", "/d/a.zip", "/d/a.zip.001"}));
}

TEST(PathRules, NumberedPartNames)
{
    // A numbered part needs a base name, an archive extension and digits. One digit is enough
    // ("x.iso.1"), so "t.TGZ.2" fails for its upper case; ".tar.001" has no base name, and "0x1"
    // is not all digits.
    const struct
    {
        const char* path;
        bool numbered;
        const char* setName;
        int type;
    } cases[] = {
        {"/d/t.tar.001", true, "t.tar", 7},  {"t.TGZ.2", false, "", -1},     {"n.rar.010", true, "n.rar", 2},
        {"x.iso.1", true, "x.iso", 11},      {"whole.001", false, "", -1},   {"t.tar.", false, "", -1},
        {"t.tar.0x1", false, "", -1},        {"/a.b/.tar.001", false, "", -1}, {"t.tgz.001", true, "t.tgz", 5},
    };
    for (const auto& c : cases) {
        QString setName;
        // A refused name is expected to end with an empty set name and type -1, the values set
        // here before the call.
        int type = -1;
        EXPECT_EQ(IsNumberedPartName(c.path, &setName, &type), c.numbered) << c.path;
        // The set name carries neither folder nor number: "/d/t.tar.001" gives "t.tar".
        EXPECT_EQ(setName, QString(c.setName)) << c.path;
        EXPECT_EQ(type, c.type) << c.path;
    }
}

TEST(FileTypeDetector, TypesOfNames)
{
    // Only the text after the last dot of the last path part counts, so "archive.tar.gz" is judged
    // by "gz" and the dot in "folder.d/file" is ignored. A backslash also separates folders, and
    // ".mkv" counts as an extension.
    struct Case {
        const wchar_t* name;
        int type;
    } cases[] = {
        {L"Report.PDF", FileTypeDetector::FT_DOCUMENTS},
        {L"archive.tar.gz", FileTypeDetector::FT_UNKNOWN},
        {L"folder.d/file", FileTypeDetector::FT_UNKNOWN},
        {L"dir\\song.mp3", FileTypeDetector::FT_MUSIC},
        {L".mkv", FileTypeDetector::FT_VIDEO},
        {L"photo.JpEg", FileTypeDetector::FT_PICTURES},
        {L"noext", FileTypeDetector::FT_UNKNOWN},
        {L"trailing.", FileTypeDetector::FT_UNKNOWN},
        {L"x.\u00c9PS", FileTypeDetector::FT_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTypeDetector::determineFilename(c.name), c.type) << std::string(c.name, c.name + wcslen(c.name));
}

TEST(FileTypeDetector, ThresholdDecidesAtFourFifths)
{
    struct Case {
        int pictures;
        int result;
    } cases[] = {{8, FileTypeDetector::FT_PICTURES}, {7, FileTypeDetector::FT_UNKNOWN}, {10, FileTypeDetector::FT_PICTURES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        // The query is told the total in advance; the threshold of 8 out of 10 follows from it.
        FileTypeDetector::Query q(10);
        for (int i = 0; i < 10; ++i)
            q.accumulate(i < c.pictures ? L"p.jpg" : L"d.txt");
        EXPECT_EQ(q.result(), c.result);
    }

    // Offered one by one, the vote ends when the leader reaches 8.
    FileTypeDetector::Query q(10);
    int offered = 0;
    while (q.accumulate(L"p.png"))
        ++offered;
    // accumulate returns true while more names are wanted. The call that decides returns false and
    // is not counted, so 7 counted calls plus that one make 8.
    EXPECT_EQ(offered + 1, 8);
    EXPECT_EQ(q.result(), FileTypeDetector::FT_PICTURES);

    // ...or when the leader can no longer reach 8.
    FileTypeDetector::Query open(10);
    EXPECT_TRUE(open.accumulate(L"a.doc"));
    EXPECT_TRUE(open.accumulate(L"b.png"));
    EXPECT_TRUE(open.accumulate(L"c.mp3"));
    // After three different types the leader has 1 and 7 names remain, so 8 is still possible.
    // After the fourth it is 1 + 6 = 7, and the vote ends.
    EXPECT_FALSE(open.accumulate(L"d.avi"));
    EXPECT_EQ(open.result(), FileTypeDetector::FT_UNKNOWN);

    EXPECT_EQ(FileTypeDetector::Query(0).result(), FileTypeDetector::FT_UNKNOWN);

    // Mostly names without a known extension decide "unknown" (0) too.
    FileTypeDetector::Query unknown(5);
    for (int i = 0; i < 5; ++i)
        unknown.accumulate(L"README");
    EXPECT_EQ(unknown.result(), FileTypeDetector::FT_UNKNOWN);

    // More names than announced never reopen the vote.
    FileTypeDetector::Query extra(1);
    // With one name announced the first decides and already returns false; the later picture does
    // not change the result.
    EXPECT_FALSE(extra.accumulate(L"a.doc"));
    EXPECT_FALSE(extra.accumulate(L"b.png"));
    EXPECT_EQ(extra.result(), FileTypeDetector::FT_DOCUMENTS);
}

TEST(FileTypeDetector, ThresholdRounding)
{
    const unsigned int totals[] = {1, 2, 3, 4, 5, 10, 100};
    // Four fifths of each total, rounded to the nearest whole number: 3 gives 2.4 and needs 2, 4
    // gives 3.2 and needs 3, 2 gives 1.6 and needs 2.
    const int needed[] = {1, 2, 2, 3, 4, 8, 80};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(totals[i]);
        // Each total is tried one vote short of the threshold and exactly on it, so an error of
        // one in the rounding shows up.
        for (int k : {needed[i] - 1, needed[i]}) {
            if (k == 0)
                continue; // a single other name would decide by itself
            FileTypeDetector::Query q(totals[i]);
            for (int n = 0; n < k; ++n)
                q.accumulate(L"m.wav");
            // The fillers take turns by n % 4, so none of them gathers enough votes to win when
            // the music files fall one short.
            const wchar_t* fillers[] = {L"d.rtf", L"v.mov", L"p.png", L"noext"};
            for (unsigned int n = k; n < totals[i]; ++n)
                q.accumulate(fillers[n % 4]);
            EXPECT_EQ(q.result(), k == needed[i] ? FileTypeDetector::FT_MUSIC : FileTypeDetector::FT_UNKNOWN) << k;
        }
    }
}

} // namespace
