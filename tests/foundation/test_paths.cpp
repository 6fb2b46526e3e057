/*
 * Checks the string rules for paths and archive names against tables, one row for each input and
 * its expected answer. Most tests loop over a local table and put the input into the failure
 * message, so a failing row can be told from its neighbours. Output variables often start with a
 * wrong value, which catches a function that leaves one unset. The first volume lookup and the
 * unique names work in temporary folders of their own. The home folder test changes HOME for the
 * whole process and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/PathStringTools.h"

namespace {

// One path and its two halves; result is -1 when the path holds no name at all, as in "///", and 0
// otherwise.
struct SplitCase
{
    const char* path;
    const char* name;
    const char* folder;
    int result;
};

// SplitPath, GetName and GetPath must agree on each row. Slashes at the end are dropped before the
// cut, so "/a/b///" gives "b" in "/a". The folder loses its own closing slash except at the top,
// where "/x" gives "/", and a lone "a" has an empty folder.
TEST(PathRules, GetNameGetPathAndSplitPath)
{
    const SplitCase cases[] = {
        {"/", "", "", -1},
        {"///", "", "", -1},
        {"", "", "", -1},
        {"/x", "x", "/", 0},
        {"/a/b/", "b", "/a", 0},
        {"/a/b///", "b", "/a", 0},
        {"a/b", "b", "a", 0},
        {"a", "a", "", 0},
        {"//srv/share", "share", "//srv", 0},
        {"/home/u/.bashrc", ".bashrc", "/home/u", 0},
        {"/d/.cfg/", ".cfg", "/d", 0},
        {"a\\b", "a\\b", "", 0},  // only "/" separates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The rows with -1 expect two empty strings, so SplitPath must clear its outputs even when
        // it finds no name.
        QString name = "junk", folder = "junk";
        EXPECT_EQ(SplitPath(name, folder, c.path), c.result);
        EXPECT_EQ(name, QString(c.name));
        EXPECT_EQ(folder, QString(c.folder));
        EXPECT_EQ(GetName(c.path), QString(c.name));
        EXPECT_EQ(GetPath(c.path), QString(c.folder));
    }
}

TEST(PathRules, RootsSlashesAndFullPaths)
{
    struct
    {
        const char* path;
        // The flags stand in the order of the four checks below. A backslash counts for some of
        // them only: "a\\" ends in a slash and "\\\\srv\\share" is a root, yet neither is a full
        // path or a Samba one.
        bool root, lastSlash, full, samba;
    } cases[] = {
        {"/", true, true, true, false},
        {"///", true, true, true, true},
        {"", false, false, false, false},
        {"//", false, true, true, false},
        {"//srv", true, false, true, true},
        {"//srv/", true, true, true, true},
        {"//srv/share", true, false, true, true},
        {"//srv/share/", false, true, true, true},
        {"//srv/share/x", false, false, true, true},
        {"\\\\srv\\share", true, false, false, true},
        {"/a", false, false, true, false},
        {"a\\", false, true, false, false},
        {"rel/x", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsRoot(c.path), c.root);
        EXPECT_EQ(IsLastSlash(c.path), c.lastSlash);
        EXPECT_EQ(IsFullPath(c.path), c.full);
        EXPECT_EQ(IsSambaPath(c.path), c.samba);
    }

    // An empty path stays empty, since a slash added to it would turn "no folder" into the root. A
    // backslash at the end already counts as a slash, so nothing is added after it.
    const std::pair<const char*, const char*> slashes[] = {
        {"", ""}, {"/", "/"}, {"/a", "/a/"}, {"/a/", "/a/"}, {"a\\", "a\\"}, {"x", "x/"}};
    for (const auto& [in, out] : slashes) {
        QString p = in;
        AddSlashIfNeed(p);
        EXPECT_EQ(p, QString(out)) << in;
    }

    EXPECT_EQ(GetFullPath("/abs/x"), QString("/abs/x"));
    // A relative path is resolved against the current folder of the process, so the expected value
    // is worked out at run time.
    EXPECT_EQ(GetFullPath("rel/x"), QDir::current().absoluteFilePath("rel/x"));
}

// Only "~/" at the very start is expanded. A bare "~", "~user/" and a tilde further inside come
// back as typed, and a HOME that ends in a slash must not lead to a double one.
TEST(PathRules, ALeadingTildeSlashIsTheHomeFolder)
{
    const QByteArray previous = qgetenv("HOME");
    const struct
    {
        const char* home;
        const char* typed;
        const char* expanded;
    } table[] = {
        {"/home/u", "~/a.zq", "/home/u/a.zq"},
        {"/home/u", "~/", "/home/u/"},
        {"/home/u/", "~/a.zq", "/home/u/a.zq"},
        // A home of "/" gives "/a.zq", never "//a.zq", which is a network path.
        {"/", "~/a.zq", "/a.zq"},
        {"/home/u", "~", "~"},
        {"/home/u", "~user/a.zq", "~user/a.zq"},
        {"/home/u", "a/~/b.zq", "a/~/b.zq"},
        {"/home/u", "/abs/~/b.zq", "/abs/~/b.zq"},
    };
    for (const auto& row : table) {
        // HOME changes between rows, so the function has to read it at each call. A value kept
        // from the first row would give "/home/u/a.zq" where the row with "/" expects "/a.zq".
        qputenv("HOME", row.home);
        EXPECT_EQ(ExpandHomeFolder(row.typed), QString(row.expanded)) << row.home << " " << row.typed;
    }
    // The environment belongs to the whole process; without this, later tests would run with the
    // last row's HOME.
    qputenv("HOME", previous);
}

// A plain prefix test is not enough: "/t/a.zipx/y" starts with "/t/a.zip" but lies elsewhere, so
// the match must stop at a slash or at the end. A slash at the end of either argument changes
// nothing, letter case counts, and an empty folder contains nothing.
TEST(PathRules, AtOrBelowByWholeComponents)
{
    const struct
    {
        const char* path;
        const char* folder;
        bool below;
    } cases[] = {
        {"/t/a.zip", "/t/a.zip", true},
        {"/t/a.zip/", "/t/a.zip", true},
        {"/t/a.zip/y", "/t/a.zip", true},
        {"/t/a.zip/y/z", "/t/a.zip/", true},
        {"/t/a.zipx/y", "/t/a.zip", false},
        {"/t/a.zipx", "/t/a.zip", false},
        {"/t", "/t/a.zip", false},
        {"/anything", "/", true},
        {"relative", "/", false},
        {"/t/a.zip", "", false},
        {"", "/t", false},
        {"/T/a.zip/y", "/t/a.zip", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.below, IsPathAtOrBelow(c.path, c.folder)) << c.path << " in " << c.folder;
}

TEST(PathRules, ExtensionsAndNames)
{
    // Only the last dot counts, a leading dot starts no extension, and the case of the letters is
    // kept.
    const std::pair<const char*, const char*> ext[] = {
        {".bashrc", ""}, {"a.", ""}, {"a.tar.gz", "gz"}, {"noext", ""}, {"a.ZIP", "ZIP"}};
    for (const auto& [in, out] : ext)
        EXPECT_EQ(GetExtension(in), QString(out)) << in;

    const std::pair<const char*, const char*> removed[] = {
        {"/d/a.txt", "/d/a"}, {"/d.x/a", "/d.x/a"}, {".cfg", ".cfg"}, {"/d/.cfg", "/d/"}, {"a.tar.gz", "a.tar"}};
    for (const auto& [in, out] : removed)
        EXPECT_EQ(RemoveExtension(in), QString(out)) << in;

    struct
    {
        const char* name;
        // Passed as the last argument of SplitName. When false, the name is cut at its last dot
        // only; when true, volume marks go too and the extension comes out as the archive's:
        // "a.7z.003" gives "7z" and "a.r01" gives "rar". Letters after ".part" do not count, so
        // "a.department.zq" keeps its whole base.
        bool rule;
        const char* base;
        const char* ext;
    } splits[] = {
        {"a.txt", false, "a", "txt"},
        {".hidden", false, ".hidden", ""},
        {"a.part0002.zq", false, "a.part0002", "zq"},
        {"a.part0002.zq", true, "a", "zq"},
        {"a.7z.003", true, "a", "7z"},
        {"a.r01", true, "a", "rar"},
        {"x.PART1.ZQ", true, "x", "zq"},
        {"a.department.zq", true, "a.department", "zq"},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.name);
        QString base, e;
        EXPECT_EQ(SplitName(base, e, c.name, c.rule), 0);
        EXPECT_EQ(base, QString(c.base));
        EXPECT_EQ(e, QString(c.ext));
    }
    QString base = "x", e = "y";
    // Failure is told by -1 and also empties both outputs, which came in as "x" and "y".
    EXPECT_EQ(SplitName(base, e, "", true), -1);
    EXPECT_TRUE(base.isEmpty() && e.isEmpty());

    // These match SplitName with the rule on, but a path is accepted and its folder dropped. Just
    // one ordinary extension goes, so "photos.tar" keeps its ".tar".
    EXPECT_EQ(GetBaseName("a.part0002.zq"), QString("a"));
    EXPECT_EQ(GetBaseName("a.7z.003"), QString("a"));
    EXPECT_EQ(GetBaseName("a.r01"), QString("a"));
    EXPECT_EQ(GetBaseName("/d/photos.tar.gz"), QString("photos.tar"));
    // The folder an archive is extracted into by name: a compressed tar
    // loses ".tar" too, never taking the name of the tar beside it.
    const std::pair<const char*, const char*> folders[] = {
        {"/d/items.tar.bz2", "items"}, {"items.TAR.GZ", "items"}, {"items.tar", "items"},
        {"a.zip", "a"},                {"a.part0002.zq", "a"},    {".tar.gz", ".tar"}};
    // The ".tar" is found in either letter case, but is kept when nothing would remain: ".tar.gz"
    // loses ".gz" and stays ".tar", so the folder still has a name.
    for (const auto& [in, folder] : folders)
        EXPECT_EQ(GetExtractFolderName(in), QString(folder)) << in;

    const std::pair<const char*, bool> valid[] = {{"ok name.txt", true}, {"", false},     {".x", false},
                                                  {"a*b", false},        {"a\tb", false}, {"a%b", false},
                                                  {"a&b", false},        {"a/b", false},  {"a\\b", false},
                                                  {"ümlaut", true}};
    for (const auto& [in, ok] : valid)
        EXPECT_EQ(IsFileNameValid(QString::fromUtf8(in)), ok) << in;

    // Replacement is narrower than the check above: the tab and the character 1 become "_", while
    // "*" stays, so a replaced name can still be refused by IsFileNameValid. The character 1 is
    // added apart because "\x01c" would take the "c" as a hex digit.
    QString bad = QString("a\tb") + QChar(1) + "c*";
    ReplaceInvalidFileNameSymbols(bad);
    EXPECT_EQ(bad, QString("a_b_c*"));
}

// A numbered ending makes a volume only after a known archive extension: "a.zip.002" is one,
// "a.001" and "a.tar.001" are not. Letter case is ignored in volume names such as "x.PART1.ZQ" but
// matters in plain ones, where "x.ZIP" is no archive.
TEST(PathRules, ArchiveAndVolumeNames)
{
    struct
    {
        const char* path;
        bool archive;
        const char* base;
        // The same numbers as GetArcExtIdx returns, for instance 1 for zip and 6 for both "tbz2"
        // and "bzip2"; -1 stands for no archive.
        int type;
        bool split;
    } cases[] = {
        {"a.part0001.zq", true, "a", 0, true},
        {"/d/a.PART2.ZQ", true, "a", 0, true},
        {"x.PART1.ZQ", true, "x", 0, true},
        {"a.part3.rar", true, "a", 2, true},
        {"a.r00", true, "a", 2, true},
        {"a.R15", true, "a", 2, true},
        {"a.7z.001", true, "a", 3, true},
        {"a.zip.002", true, "a", 1, true},
        {"a.001", false, "", -1, false},
        {"a.tar.001", false, "", -1, false},
        {"x.ZIP", false, "", -1, false},
        {"x.zip", true, "x", 1, false},
        {"a.department.zq", true, "a.department", 0, false},
        {"a.zq", true, "a", 0, false},
        {"a.rar", true, "a", 2, false},
        {"a.tgz", true, "a", 5, false},
        {"a.tbz2", true, "a", 6, false},
        {"a.lha", true, "a", 10, false},
        {"a.txt", false, "", -1, false},
        {".zq", false, "", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A name that is no archive must still set all three outputs, to an empty base, -1 and
        // false, so none of these starting values may survive.
        QString base = "junk";
        int type = 99;
        bool split = true;
        EXPECT_EQ(IsArchiveName(c.path, &base, &type, &split), c.archive);
        EXPECT_EQ(base, QString(c.base));
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(split, c.split);
    }
    EXPECT_TRUE(IsArchiveName("a.zip"));  // outputs are optional

    // The extension only has to prefix-match "zq" or "rar".
    for (const char* name : {"a.part1.z", "a.part1.", "a.part.zq", "a.r"}) {
        QString base;
        int type = -1;
        EXPECT_TRUE(CheckSplitName(base, type, name)) << name;
        EXPECT_EQ(base, QString("a")) << name;
    }
    // On failure CheckSplitName resets the type but leaves the base alone, unlike IsArchiveName. A
    // caller has to look at the result before using the base.
    QString keep = "unchanged";
    int type = 5;
    EXPECT_FALSE(CheckSplitName(keep, type, "a.partition.zq"));
    EXPECT_EQ(type, -1);
    EXPECT_EQ(keep, QString("unchanged"));

    EXPECT_EQ(GetArcExtIdx("zip"), 1);
    EXPECT_EQ(GetArcExtIdx("ZIP"), -1);
    EXPECT_EQ(GetArcExtIdx("ar"), 8);
    EXPECT_EQ(GetArcExtIdx("bzip2"), 6);
    EXPECT_EQ(GetArcExtIdx("jar"), 13);
}

// Splits off the folder, the ".zq" ending and a ".partN" mark, and reports how many digits the
// number had, so "PART0003" gives 4. The mark must be ".part" followed by digits alone: ".part1x"
// and ".xpartx" stay in the base, with 0 digits.
TEST(PathRules, SplitPathZqAndVolumePaths)
{
    struct
    {
        const char* path;
        const char* base;
        const char* folder;
        int digits;
        bool multi;
    } cases[] = {
        {"/d/a.part01.zq", "a", "/d", 2, true},
        {"/d/a.PART0003.ZQ", "a", "/d", 4, true},
        {"/d/a.zip", "a.zip", "/d", 0, false},
        {"/d/a.zq", "a", "/d", 0, false},
        {"/d/a.department.zq", "a.department", "/d", 0, false},
        {"/d/a.xpartx.zq", "a.xpartx", "/d", 0, false},
        {"/d/a.part1x.zq", "a.part1x", "/d", 0, false},
        {"a.part7.zq", "a", "", 1, true},
        {"/x.part1.zq", "x", "/", 1, true},
        {"/d/.zq", ".zq", "/d", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QString base, folder;
        int digits = -1;
        // Starts as the opposite of the expected flag, and digits as -1, which no row expects, so
        // an output left unset fails its row.
        bool multi = !c.multi;
        EXPECT_EQ(SplitPathZq(base, folder, digits, multi, c.path), 0);
        EXPECT_EQ(base, QString(c.base));
        EXPECT_EQ(folder, QString(c.folder));
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(multi, c.multi);
    }

    // The third argument is the least number of digits, not a limit: 4 turns 12 into "0012", while
    // 1 leaves 123 whole. Volume 0 gives the name without a part mark, and an empty folder adds no
    // slash in front.
    EXPECT_EQ(GenZqVolPath("/d", "a", 4, 12), QString("/d/a.part0012.zq"));
    EXPECT_EQ(GenZqVolPath("/d/", "a", 0, 3), QString("/d/a.part3.zq"));
    EXPECT_EQ(GenZqVolPath("/d", "a", 1, 123), QString("/d/a.part123.zq"));
    EXPECT_EQ(GenZqVolPath("/d", "a", 4, 0), QString("/d/a.zq"));
    EXPECT_EQ(GenZqVolPath("", "a", 4, 0), QString("a.zq"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    QFile f(d + "/set.part001.zq");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The answer is volume 1 with the same count of digits, provided that file exists; otherwise
    // the given path comes back. The mark is written anew in lower case, so "PART007" also finds
    // "part001".
    EXPECT_EQ(GetZqFirstVolumePath(d + "/set.part007.zq"), d + "/set.part001.zq");
    EXPECT_EQ(GetZqFirstVolumePath(d + "/set.PART007.zq"), d + "/set.part001.zq");
    EXPECT_EQ(GetZqFirstVolumePath(d + "/set.part007.ZQ"), d + "/set.part007.ZQ");  // extension is case-sensitive
    EXPECT_EQ(GetZqFirstVolumePath(d + "/other.part02.zq"), d + "/other.part02.zq");  // volume 1 missing
    EXPECT_EQ(GetZqFirstVolumePath(d + "/set.zq"), d + "/set.zq");
}

TEST(PathRules, NormalizeExtension)
{
    struct
    {
        const char* in;
        // The wanted format, 0 for zq and 1 for zip. A different archive extension is replaced,
        // one that already fits keeps its letter case, and an ending such as ".tar" stays with the
        // new one added after it.
        int format;
        const char* out;
    } cases[] = {
        {"x.ZIP", 0, "x.zq"},   {"x.zq", 0, "x.zq"},         {"x", 1, "x.zip"},
        {"x.ZQ", 0, "x.ZQ"},    {"d.zip/x", 0, "d.zip/x.zq"}, {"x.zq", 1, "x.zip"},
        {"x.tar", 0, "x.tar.zq"},
    };
    for (const auto& c : cases) {
        QString p = c.in;
        NormalizeExtension(p, c.format);
        EXPECT_EQ(p, QString(c.out)) << c.in << " " << c.format;
    }
}

// One path lends its own name without the extension, several lend the name of their folder. Files
// directly under "/" have no folder name, so the first file's base "a" is used; an empty list
// gives "archive".
TEST(PathRules, GeneratedNames)
{
    EXPECT_EQ(GenerateArchiveName({"/d/photos.tar.gz"}), QString("photos.tar"));
    EXPECT_EQ(GenerateArchiveName({"/d/trip/a.jpg", "/d/trip/b.jpg"}), QString("trip"));
    EXPECT_EQ(GenerateArchiveName({"/a.jpg", "/b.jpg"}), QString("a"));
    EXPECT_EQ(GenerateArchiveName({"a.jpg", "b.jpg"}), QString(""));
    EXPECT_EQ(GenerateArchiveName({}), QString("archive"));
    EXPECT_EQ(GenerateArchiveName({".hidden"}), QString("archive"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty extension stands for "tmp". The path is only made up, not created on disk, so
    // creating the file is left to the caller.
    const QString p1 = GenerateUniqPath(dir.path(), "pre", "");
    EXPECT_TRUE(p1.startsWith(dir.path() + "/pre_")) << p1.toStdString();
    EXPECT_TRUE(p1.endsWith(".tmp"));
    EXPECT_FALSE(QFileInfo::exists(p1));
    const QString p2 = GenerateUniqPath(dir.path(), "pre", "zq");
    EXPECT_TRUE(p2.endsWith(".zq"));
}

}  // namespace
