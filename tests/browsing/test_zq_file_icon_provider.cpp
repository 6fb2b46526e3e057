/*
 * Checks which icon and type text the provider gives for a path or an archive item, and how often
 * it has to ask the desktop for them. In most tests a fixture puts a recording source behind the
 * provider: GetInfo does the lookup, CurIcon, CurDescr and CurInfo then give its answer, and the
 * source's lists show what was asked. These three follow the latest lookup, so they must be read
 * before the next GetInfo. Icons painted for a test are compared by their pixels, while the
 * provider's own fixed icons are compared by cache key. The remaining tests use the real desktop
 * source for type texts, theme and fixed pictures.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <iterator>
#include <memory>

#include "browsing/FileTypeSource.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/PathStringTools.h"
#include "support/TestFiles.h"

namespace {

// A solid 32 x 32 icon: its colour tells which answer a lookup got.
QIcon Solid(QColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Two icons built separately have different cache keys even when they look the same, so they are
// compared as images. The conversion matters because QImage's comparison also takes the pixel
// format into account.
QImage Image(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Records every question the provider asks of the desktop and answers each
// name with a solid icon and "type of <name>".
class CountingSource : public CFileTypeSource
{
public:
    QStringList diskAsked;
    QStringList described;
    // While this is true, Describe leaves the icon null but still gives the text, like a desktop
    // that has no picture for a type. The question is recorded either way.
    bool noIcon = false;

    bool IsFolder(const QString& path) override
    {
        diskAsked << path;
        // Looks at the real disk, so a made-up path such as /nowhere/a.txt counts as a file.
        return QFileInfo(path).isDir();
    }
    CFileTypeAnswer Describe(const QString& path, bool folder) override
    {
        described << path;
        CFileTypeAnswer answer;
        if (!noIcon)
            answer.m_icon = Solid(folder ? Qt::yellow : Qt::red);
        answer.m_descr = QStringLiteral("type of ") + GetName(path);
        return answer;
    }
};

// The provider owns the source; the raw pointer only lets a test read the records and is valid as
// long as the provider lives. The order of the two members matters: they are initialised as
// declared, and the provider's initialiser reads the pointer.
struct Fixture
{
    CountingSource* source = new CountingSource;
    CZqFileIconProvider provider{std::unique_ptr<CFileTypeSource>(source)};
};

CItemDescrPtr ItemAtPath(const QString& path, quint32 attr)
{
    CItemDescrPtr item(new CItemDescr);
    item->m_Path.SetFullPath(path);
    // Replaces the whole attribute value, so a test has to pass each flag it relies on,
    // ITEM_ATTR_ARCHIVED included.
    item->m_Attr = attr;
    return item;
}

// The key keeps the letter case of the extension, and a name without an extension, or with only a
// leading dot, is its own key. Volume parts are skipped: set.7z.003 gives 7z and not 003, so the
// volumes of one archive share a key with the archive itself.
TEST(ZqFileIconProvider, KeysGroupFilesByExtension)
{
    const struct
    {
        const char* path;
        const char* key;
    } table[] = {
        {"", ""},
        {"/", "/"},
        {"/home/u/a.txt", "txt"},
        {"/home/u/c.TXT", "TXT"},
        {"/home/u/README", "README"},
        {"/home/u/.bashrc", ".bashrc"},
        {"/home/u/a.tar.gz", "gz"},
        {"/home/u/set.part2.rar", "rar"},   // a volume gives its archive's extension
        {"/home/u/set.7z.003", "7z"},
        {"docs/notes.md", "md"},            // an item inside an archive
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(CZqFileIconProvider::GetIdFromPath(QString::fromUtf8(row.path)), QString::fromUtf8(row.key));
    }
}

TEST(ZqFileIconProvider, OneLookupPerExtensionAndLetterCase)
{
    Fixture f;
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/a.txt"), false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "type of a.txt");
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/b.txt"), false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "type of a.txt");  // the shared entry
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/c.TXT"), false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "type of c.TXT");
    // b.txt is missing here because the entry made for a.txt under the key txt answered it. TXT is
    // a different key and cost a second question.
    EXPECT_EQ(f.source->described, QStringList({"/nowhere/a.txt", "/nowhere/c.TXT"}));

    // Individual lookups have an entry per path.
    f.provider.GetInfo(QStringLiteral("/nowhere/b.txt"), true);
    f.provider.GetInfo(QStringLiteral("/nowhere/b.txt"), true);
    // Two questions came from the shared lookups and one from the first individual call for b.txt.
    // The second individual call found that entry, so the count is 3 and not 4.
    EXPECT_EQ(f.source->described.size(), 3);
    EXPECT_EQ(f.provider.CurDescr(), "type of b.txt");
}

TEST(ZqFileIconProvider, ArchivesShowOurIconsByExtension)
{
    Fixture f;
    const QIcon& zq = f.provider.GetArcIconByIdx(0);
    // Index 0 is what the other indexes are compared with below, so the test stops here if it has
    // no picture.
    ASSERT_FALSE(zq.isNull());
    const struct
    {
        const char* name;
        int arcIndex;   // -1: the desktop's icon
    } table[] = {
        {"a.zq", 0},    {"a.zip", 1},  {"a.rar", 2},   {"a.7z", 3},    {"a.zipx", 4},
        {"a.gz", 5},    {"a.tgz", 5},  {"a.bz2", 6},   {"a.tar", 7},   {"a.arj", 8},
        {"a.deb", 9},   {"a.lzh", 10}, {"a.iso", 0},   {"a.cab", 0},   {"a.jar", 0},
        {"a.part1.rar", 2}, {"a.ZIP", -1}, {"a.txt", -1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const QString path = QStringLiteral("/nowhere/") + QLatin1String(row.name);
        // Asked individually so that each row has an entry of its own. With shared lookups
        // a.part1.rar would get the entry of a.rar, as both have the key rar, and the text check
        // would see "type of a.rar".
        ASSERT_EQ(f.provider.GetInfo(path, true), 0);
        // An archive's type text is still the desktop's.
        EXPECT_EQ(f.provider.CurDescr(), QStringLiteral("type of ") + QLatin1String(row.name));
        // a.ZIP belongs to this case: our icons are matched with the letter case of the extension,
        // so only the lower-case zip gets one.
        if (row.arcIndex < 0) {
            EXPECT_EQ(Image(f.provider.CurIcon()), Image(Solid(Qt::red)));
        } else {
            // Copies of a QIcon share its cache key, so equal keys show that this is the very icon
            // of that index and not just a similar picture.
            EXPECT_EQ(f.provider.CurIcon().cacheKey(), f.provider.GetArcIconByIdx(row.arcIndex).cacheKey());
            EXPECT_EQ(f.provider.GetArcIconByName(path).cacheKey(), f.provider.CurIcon().cacheKey());
        }
    }
    // Every type with a picture of its own has a different one.
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(Image(f.provider.GetArcIconByIdx(i)), Image(zq)) << i;
    // An index below 0 or above 10 gives the icon of index 0, so a caller gets a picture for a
    // type that has none of its own.
    for (int index : {-1, 11, 12, 13, 14, 1000})
        EXPECT_EQ(f.provider.GetArcIconByIdx(index).cacheKey(), zq.cacheKey()) << index;
}

TEST(ZqFileIconProvider, OverlaysSitInTheLowerLeftCorner)
{
    const QImage base = Image(Solid(Qt::red));
    const QImage arrow = Image(CZqFileIconProvider::GenerateIconWithArrow(Solid(Qt::red)));
    const QImage lock = Image(CZqFileIconProvider::GenerateIconWithLock(Solid(Qt::red)));
    const QImage arrowPicture = QImage(QString::fromLatin1(CZqFileIconProvider::PathToSymLinkArrow));
    // A picture that failed to load would have the size 0 x 0. The size also fixes the areas
    // compared below: in the lower left of 32 x 32 the overlay takes columns 0 to 11 and rows 20
    // to 31, since 32 - 12 = 20.
    ASSERT_EQ(arrowPicture.size(), QSize(12, 12));
    for (const QImage* image : {&arrow, &lock}) {
        ASSERT_EQ(image->size(), QSize(32, 32));
        // Above and right of the 12 x 12 corner the base is untouched.
        EXPECT_EQ(image->copy(0, 0, 32, 20), base.copy(0, 0, 32, 20));
        EXPECT_EQ(image->copy(12, 0, 20, 32), base.copy(12, 0, 20, 32));
        EXPECT_NE(image->copy(0, 20, 12, 12), base.copy(0, 20, 12, 12));
    }
    // Both overlays change the same corner, so the checks in the loop would also pass if the two
    // functions painted the same picture.
    EXPECT_NE(arrow, lock);

    // An icon without a picture gets the generic file picture underneath.
    const QImage file = Image(QIcon(QString::fromLatin1(CZqFileIconProvider::ResPathGenFileIcon)));
    const QImage onNothing = Image(CZqFileIconProvider::GenerateIconWithLock(QIcon()));
    ASSERT_FALSE(file.isNull());
    // Only the part to the right of the overlay can be compared, because the lock covers some of
    // the corner.
    EXPECT_EQ(onNothing.copy(12, 0, 20, 32), file.copy(12, 0, 20, 32));
}

TEST(ZqFileIconProvider, LinksGetTheArrowAndTheirOwnEntries)
{
    Fixture f;
    const QImage arrowed = Image(CZqFileIconProvider::GenerateIconWithArrow(Solid(Qt::red)));
    ASSERT_EQ(f.provider.GetInfo(ItemAtPath("/d/one.txt", ITEM_ATTR_SYMLINK), false, false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "Symbolic link to file");
    EXPECT_EQ(Image(f.provider.CurIcon()), arrowed);
    ASSERT_EQ(f.provider.GetInfo(ItemAtPath("/d/two.txt", ITEM_ATTR_SYMLINK), false, false), 0);
    // These lookups were not individual, yet both links reached the source: links do not share an
    // entry by extension as plain files do.
    EXPECT_EQ(f.source->described, QStringList({"/d/one.txt", "/d/two.txt"}));

    // A link to a folder is looked up, not answered with the plain folder.
    ASSERT_EQ(f.provider.GetInfo(ItemAtPath("/d/dir", ITEM_ATTR_SYMLINK | ITEM_ATTR_DIRECTORY), false, false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "Symbolic link to folder");
    // Yellow means that the source was told it is a folder. With no /d/dir on the disk this can
    // only come from the item's attribute, because IsFolder would answer false.
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(CZqFileIconProvider::GenerateIconWithArrow(Solid(Qt::yellow))));

    // A folder named like an archive is no archive.
    ASSERT_EQ(f.provider.GetInfo(ItemAtPath("/d/old.zip", ITEM_ATTR_SYMLINK | ITEM_ATTR_DIRECTORY), false, false), 0);
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(CZqFileIconProvider::GenerateIconWithArrow(Solid(Qt::yellow))));

    // The plain file of the same extension keeps its own entry.
    f.provider.GetInfo(ItemAtPath("/d/three.txt", 0), false, false);
    // If the links above had been stored under the key txt, this would show the text "Symbolic
    // link to file" and an icon with the arrow.
    EXPECT_EQ(f.provider.CurDescr(), "type of three.txt");
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(Solid(Qt::red)));
}

// The lock needs three things: the caller asks for it, ITEM_ATTR_ENCRYPTED is set and
// ITEM_ATTR_PARTLY_ENCRYPTED is not. An item with both flags therefore looks like a plain one.
TEST(ZqFileIconProvider, LockOnlyOnFullyEncryptedItemsWhenAsked)
{
    Fixture f;
    const qint64 folder = f.provider.m_folderInfo.m_icon.cacheKey();
    const qint64 lockedFolder = f.provider.m_lockedFolderInfo.m_icon.cacheKey();
    const struct
    {
        const char* name;
        quint32 attr;
        bool lock;
        qint64 icon;
    } table[] = {
        {"plain folder", ITEM_ATTR_DIRECTORY, true, folder},
        {"encrypted folder", ITEM_ATTR_DIRECTORY | ITEM_ATTR_ENCRYPTED, true, lockedFolder},
        {"partly encrypted folder", ITEM_ATTR_DIRECTORY | ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED, true,
         folder},
        {"encrypted folder, no lock asked", ITEM_ATTR_DIRECTORY | ITEM_ATTR_ENCRYPTED, false, folder},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // The row's name is only a label for failure messages; the path is the same in each row,
        // so the attributes and the lock argument alone make the difference.
        EXPECT_EQ(f.provider.GetInfo(ItemAtPath("sub/dir", row.attr | ITEM_ATTR_ARCHIVED), false, row.lock), 0);
        EXPECT_EQ(f.provider.CurIcon().cacheKey(), row.icon);
        EXPECT_EQ(f.provider.CurDescr(), "Folder");
    }
    // The folders were answered from the provider's fixed entries, without a question to the
    // desktop.
    EXPECT_TRUE(f.source->described.isEmpty());

    // A file: the lock over the desktop's icon, its text kept; the plain
    // entry of the extension stays plain.
    const QImage locked = Image(CZqFileIconProvider::GenerateIconWithLock(Solid(Qt::red)));
    ASSERT_EQ(f.provider.GetInfo(ItemAtPath("sub/a.doc", ITEM_ATTR_ENCRYPTED), false, true), 0);
    EXPECT_EQ(Image(f.provider.CurIcon()), locked);
    EXPECT_EQ(f.provider.CurDescr(), "type of a.doc");
    f.provider.GetInfo(ItemAtPath("sub/b.doc", ITEM_ATTR_ENCRYPTED), false, true);
    EXPECT_EQ(Image(f.provider.CurIcon()), locked);
    // Not fully encrypted, so this takes the plain entry of doc. That entry was already there,
    // because the locked icon for a.doc was built from it; hence the single question counted at
    // the end.
    f.provider.GetInfo(ItemAtPath("sub/c.doc", ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED), false, true);
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(Solid(Qt::red)));
    f.provider.GetInfo(ItemAtPath("sub/d.doc", ITEM_ATTR_ENCRYPTED), false, false);
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(Solid(Qt::red)));
    EXPECT_EQ(f.source->described.size(), 1);
}

TEST(ZqFileIconProvider, DotsAreFolders)
{
    Fixture f;
    CItemDescrPtr up(new CItemDescr);
    // The test sets no attributes itself: what Set2Dots puts into the item is enough for the
    // provider to answer with its fixed folder entry.
    up->Set2Dots(QStringLiteral("/home/u"));
    EXPECT_EQ(f.provider.GetInfo(up, false, false), 0);
    EXPECT_EQ(f.provider.CurIcon().cacheKey(), f.provider.m_folderInfo.m_icon.cacheKey());
    EXPECT_TRUE(f.source->described.isEmpty());
}

TEST(ZqFileIconProvider, FolderShortcutAndArchiveItemsTouchNoDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file where the paths below would lead if they were taken as on disk.
    TestFiles::Write(dir.filePath("docs"), "not a folder");
    // The current folder and TMPDIR belong to the whole process, so both are remembered here and
    // put back at the end for the tests that run after this one.
    const QString oldCurrent = QDir::currentPath();
    // The item paths below are relative. From inside this folder, a lookup that took "docs" as a
    // disk path would meet the file of that name and could answer "file" for an item that is a
    // folder.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList before = TestFiles::Tree(dir.path());
    // A temporary folder of this test's own, so that the temporary folders
    // of tests running beside it cannot come or go in the comparison.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // qgetenv gives an empty value both for an unset variable and for an empty one, so this flag
    // is needed to restore the right state.
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto ourTempFolders = [] {
        // QDir::temp() reads TMPDIR when it is called, so both listings look into the test's own
        // temporary folder as long as the variable is still set to it.
        return QDir::temp().entryList({QStringLiteral("Zq-*")}, QDir::AllEntries | QDir::Hidden);
    };
    const QStringList tempBefore = ourTempFolders();

    Fixture f;
    // docs is a file on the disk, yet the answer is the folder icon: in a shared lookup the
    // trailing slash alone decides. That is also why a place that does not exist gets an answer
    // below.
    EXPECT_EQ(f.provider.GetInfo(dir.filePath("docs") + "/", false), 0);
    EXPECT_EQ(f.provider.CurIcon().cacheKey(), f.provider.m_folderInfo.m_icon.cacheKey());
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/no/such/place/"), false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "Folder");

    // An in-archive item is known by its name: type from the extension.
    EXPECT_EQ(f.provider.GetInfo(ItemAtPath("docs/readme.txt", ITEM_ATTR_ARCHIVED), false, false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "type of readme.txt");
    EXPECT_EQ(f.provider.GetInfo(ItemAtPath("docs", ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY), false, false), 0);
    EXPECT_EQ(f.provider.CurDescr(), "Folder");
    // Covers the four lookups above, by path and by item: none of them asked whether something is
    // a folder on the disk.
    EXPECT_TRUE(f.source->diskAsked.isEmpty());

    // "/" itself is looked up, individual or not, and so is an individual "x/".
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/"), false), 0);
    // The name part of "/" is empty, so nothing follows the source's prefix.
    EXPECT_EQ(f.provider.CurDescr(), "type of ");
    EXPECT_EQ(f.source->diskAsked, QStringList({"/"}));
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/no/such/place/"), true), 0);
    // The slash does not shorten an individual lookup: the path went to the source, which makes
    // two questions with the one for "/".
    EXPECT_EQ(f.source->diskAsked.size(), 2);

    // With the desktop's own source, no file is made for a name either.
    CZqFileIconProvider desktop;
    EXPECT_EQ(desktop.GetInfo(ItemAtPath("inner/report.zip", ITEM_ATTR_ARCHIVED), false, false), 0);
    EXPECT_EQ(desktop.CurDescr(), "Zip archive");
    EXPECT_EQ(desktop.CurIcon().cacheKey(), desktop.GetArcIconByIdx(1).cacheKey());
    EXPECT_EQ(desktop.GetInfo(ItemAtPath("inner/notes.txt", ITEM_ATTR_ARCHIVED), false, false), 0);
    // Which picture this is depends on the desktop's theme, so the test only asks for one to be
    // there.
    EXPECT_FALSE(desktop.CurIcon().isNull());
    EXPECT_EQ(desktop.GetInfo(ItemAtPath("inner/no-extension", ITEM_ATTR_ARCHIVED), false, false), 0);
    EXPECT_EQ(desktop.CurDescr(), "File");
    EXPECT_EQ(TestFiles::Tree(dir.path()), before);
    EXPECT_EQ(ourTempFolders(), tempBefore);
    if (hadTemp)
        qputenv("TMPDIR", oldTemp);
    else
        qunsetenv("TMPDIR");
    // Has to come before the end of the test, where the destructor of dir deletes the folder that
    // is still the current one.
    QDir::setCurrent(oldCurrent);
}

TEST(ZqFileIconProvider, NoIconFallsBackUncached)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Fixture f;
    f.source->noIcon = true;
    // -1 tells the caller that the desktop had no icon. The current entry is then a fixed one, the
    // file or the folder entry depending on what the path is.
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/a.odd"), false), -1);
    // Compares addresses: the current entry is the fixed member itself and not a copy of it.
    EXPECT_EQ(&f.provider.CurInfo(), &f.provider.m_fileInfo);
    EXPECT_EQ(f.provider.CurDescr(), "File");
    EXPECT_EQ(f.provider.GetInfo(QFileInfo(dir.path()), true), -1);
    EXPECT_EQ(&f.provider.CurInfo(), &f.provider.m_folderInfo);

    // Misses are asked again; once the desktop knows, the answer is kept.
    f.source->noIcon = false;
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/b.odd"), false), 0);
    EXPECT_EQ(f.provider.GetInfo(QStringLiteral("/nowhere/c.odd"), false), 0);
    // a.odd, the folder and b.odd make three. b.odd was asked although a.odd has the same key,
    // because the miss was not stored; c.odd then used the entry of b.odd.
    EXPECT_EQ(f.source->described.size(), 3);

    // A locked miss answers -1 once, then comes from the locked cache.
    f.source->noIcon = true;
    EXPECT_EQ(f.provider.GetInfo(ItemAtPath("x.sealed", ITEM_ATTR_ENCRYPTED), false, true), -1);
    EXPECT_EQ(Image(f.provider.CurIcon()), Image(CZqFileIconProvider::GenerateIconWithLock(
                                                   f.provider.m_fileInfo.m_icon)));
    EXPECT_EQ(f.provider.GetInfo(ItemAtPath("y.sealed", ITEM_ATTR_ENCRYPTED), false, true), 0);
    // Only x.sealed added a question. Its locked icon, painted over the generic file picture, was
    // stored under the extension and answered y.sealed.
    EXPECT_EQ(f.source->described.size(), 4);
}

TEST(ZqFileIconProvider, ResetAsksTheDesktopAgainButKeepsLockedEntries)
{
    Fixture f;
    f.provider.GetInfo(QStringLiteral("/d/a.txt"), false);
    f.provider.GetInfo(ItemAtPath("/d/b.pdf", ITEM_ATTR_ENCRYPTED), false, true);
    ASSERT_EQ(f.source->described.size(), 2);
    f.provider.ResetIconCache();
    // A reset also ends the current lookup: the current entry is the fixed file entry again, so
    // code that wants an earlier answer must call GetInfo once more.
    EXPECT_EQ(&f.provider.CurInfo(), &f.provider.m_fileInfo);
    f.provider.GetInfo(QStringLiteral("/d/a.txt"), false);
    EXPECT_EQ(f.source->described.size(), 3);
    f.provider.GetInfo(ItemAtPath("/d/c.pdf", ITEM_ATTR_ENCRYPTED), false, true);
    // a.txt cost the third question after the reset. c.pdf cost none, because the locked entry
    // made for b.pdf outlived the reset.
    EXPECT_EQ(f.source->described.size(), 3);
}

TEST(ZqFileIconProvider, BigIconOfFilesAndFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestFiles::Write(dir.filePath("x.txt"), "x");
    ASSERT_TRUE(QDir().mkdir(dir.filePath("sub")));
    Fixture f;
    EXPECT_EQ(Image(f.provider.GetBigIcon(dir.filePath("x.txt"))), Image(Solid(Qt::red)));
    // The source would have answered yellow for a folder, so the matching key shows that big
    // folder icons come from the provider's fixed entry.
    EXPECT_EQ(f.provider.GetBigIcon(dir.filePath("sub")).cacheKey(), f.provider.m_folderInfo.m_icon.cacheKey());
    EXPECT_TRUE(f.provider.GetBigIcon(QString()).isNull());
}

TEST(DesktopFileTypeSource, TypesByNameAndThemeWhenThePlatformNamesNone)
{
    // Offscreen names no theme: the desktop's default one is set up.
    CDesktopFileTypeSource source;
    // The theme name and the search paths are settings of QIcon for the whole process. Building
    // the source is enough to set them; no Describe call is needed first.
    EXPECT_EQ(QIcon::themeName(), "Adwaita");
    EXPECT_TRUE(QIcon::themeSearchPaths().contains("/usr/share/icons"));
    const struct
    {
        const char* path;
        bool folder;
        const char* descr;
    } table[] = {
        {"/nowhere/report.pdf", false, "PDF document"},
        {"inner/a.ZIP", false, "Zip archive"},   // the type by name ignores letter case
        {"inner/notes.txt", false, "plain text document"},
        {"inner/blob.qqqzzz", false, ""},        // unknown: the provider says "File"
        {"inner/sub", true, ""},                 // folders: the provider says "Folder"
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.path);
        const CFileTypeAnswer answer = source.Describe(QLatin1String(row.path), row.folder);
        EXPECT_EQ(answer.m_descr, QLatin1String(row.descr));
        // The icon has to be there even where the text is empty, because the provider fills in a
        // missing text by itself but treats a missing icon as a miss.
        EXPECT_FALSE(answer.m_icon.pixmap(32, 32).isNull());
    }
    // The theme's own pictures, not our fallbacks.
    EXPECT_FALSE(QIcon::fromTheme("folder").isNull());
    // Both pictures must be installed on the machine that runs the test. Without them the icon
    // checks above could pass on fallback pictures alone.
    EXPECT_FALSE(QIcon::fromTheme("text-x-generic").isNull());
}

// Type texts from the desktop's database: names that share their last
// extension keep the types the desktop tells apart, whichever comes first,
// and our own archives are named even where the desktop does not know them.
TEST(ZqFileIconProvider, TypeTextsOfSharedExtensionsAndOfOurOwnFormat)
{
    const struct
    {
        const char* path;
        const char* descr;
    } table[] = {
        {"/nowhere/a.tar.gz", "Tar archive (gzip-compressed)"},
        {"/nowhere/NEWS.gz", "Gzip archive"},
        {"/nowhere/b.tar.gz", "Tar archive (gzip-compressed)"},
        {"/nowhere/changelog.Debian.gz", "Gzip archive"},
        {"/nowhere/x.zq", "Zq archive"},
        {"/nowhere/set.part0002.zq", "Zq archive"},
        {"/nowhere/blob.qqqzzz", "File"},
        {"/nowhere/a.7z.001", "7-zip archive"},
    };
    // If a.tar.gz and NEWS.gz shared one entry under gz, the first one asked would give its text
    // to the other. Going through the table both ways shows this whichever of them comes first.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "last row first" : "first row first");
        // Each pass needs a new provider, since entries kept from the first pass would hide the
        // effect of the order.
        CZqFileIconProvider provider{std::make_unique<CDesktopFileTypeSource>()};
        const int count = int(std::size(table));
        for (int i = 0; i < count; ++i) {
            const auto& row = table[reversed ? count - 1 - i : i];
            SCOPED_TRACE(row.path);
            provider.GetInfo(QString::fromLatin1(row.path), false);
            EXPECT_EQ(provider.CurDescr(), QLatin1String(row.descr));
        }
    }
}

TEST(ZqFileIconProvider, ProcessWideProviderHasTheFixedPictures)
{
    CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
    ASSERT_NE(fip, nullptr);
    EXPECT_EQ(fip, CZqFileIconProvider::GetFIP());
    // True only while nothing earlier in the process has looked something up through the shared
    // provider, because the current entry follows the latest lookup.
    EXPECT_EQ(&fip->CurInfo(), &fip->m_fileInfo);
    for (const QIcon* icon : std::initializer_list<const QIcon*>{&fip->m_progIcon, &fip->m_fileInfo.m_icon, &fip->m_folderInfo.m_icon,
                              &fip->m_lockedFolderInfo.m_icon, &fip->m_driveInfo.m_icon, &fip->m_computerInfo.m_icon})
        EXPECT_FALSE(icon->pixmap(32, 32).isNull());
    EXPECT_EQ(fip->m_driveInfo.m_descr, "Drive");
    EXPECT_EQ(fip->m_computerInfo.m_descr, "Computer");
    EXPECT_EQ(fip->m_fileInfo.m_descr, "File");
    // The same text as for a plain folder: the lock is shown by the icon alone.
    EXPECT_EQ(fip->m_lockedFolderInfo.m_descr, "Folder");
}

} // namespace
