// The folder-and-archive tree behind the address bar, over a walker manager
// with scripted walkers and a scripted archive reader: which nodes resolve
// on the way to a location inside an archive, what an archive off that way
// shows, and how paths on disk (doubled slashes, new folders, link loops)
// are looked up.
#include <gtest/gtest.h>
#include "support/RecordingTranslator.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include "browsing/BaseWalker.h"
#include "browsing/DirArchItemModel.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "engine/Unarc.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/TestFiles.h"

#include "TakingWalker.h"

namespace
{
// Entries x/y/f.txt, x/y/sub/g.txt and x/other.txt.
QSharedPointer<IUnarc> ListedReader(const QString& path)
{
    // The entries name files alone, yet the tests walk through x and x/y: GenerateAFS builds those
    // folders from the paths. It runs after OpenArc, and both must return 0.
    QSharedPointer<CFakeArchive> archive(new CFakeArchive);
    for (const char* name : {"x/y/f.txt", "x/y/sub/g.txt", "x/other.txt"}) {
        CFakeEntry entry;
        entry.path = QString::fromLatin1(name);
        entry.data = "data";
        archive->entries << entry;
    }
    QSharedPointer<IUnarc> reader(new CFakeUnarc(archive));
    reader->m_Emiter = QSharedPointer<IBaseProgressEmiter>::create();
    EXPECT_EQ(0, reader->OpenArc(path));
    EXPECT_EQ(0, reader->GenerateAFS());
    reader->m_ArcPath = path;
    return reader;
}

// The archives on disk hold dummy text, since their contents come from ListedReader. A test that
// needs a location inside an archive calls EnterArchive before it builds the model.
class DirArchItemModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The current directory belongs to the whole process, so it is noted here and put back in
        // TearDown.
        m_Cwd = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        // The temporary folder may lie behind a symbolic link. The model gives resolved paths for
        // links, so the expected paths must start from a resolved root.
        root = QDir(dir.path()).canonicalPath();
        fs = QSharedPointer<TakingWalker>::create(false);
        arc = QSharedPointer<TakingWalker>::create(true);
        man.push_defptr(fs);
        man.push_back(arc);
        TestFiles::Write(root + "/data/a.zip", "not read");
        TestFiles::Write(root + "/data/b.zip", "not read");
        TestFiles::Write(root + "/data/a.zipx", "not read");
        QDir().mkpath(root + "/data/folder");
    }
    void TearDown() override { QDir::setCurrent(m_Cwd); }

    // Opens the archive at `arcPath` and stands at its folder `inner`.
    void EnterArchive(const QString& arcPath, const QString& inner)
    {
        arc->reader = ListedReader(arcPath);
        CTreeItemPtr node = arc->reader->m_AFS.GetRoot();
        // Goes down one name at a time: "x/y" leads from the root to x and then to y. An empty
        // inner path gives no parts and stays at the root.
        for (const QString& part : inner.split('/', Qt::SkipEmptyParts))
            node = node->GetChildren().value(part);
        ASSERT_TRUE(node);
        // The tree's current folder and the walker's accepted location are set to the same place
        // before the manager is asked to go there, so both agree once the walk is done.
        arc->reader->m_AFS.SetCurrent(node);
        const QString location = inner.isEmpty() ? arcPath : arcPath + "/" + inner;
        arc->takes << location;
        ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(location, QString(), false));
        // Makes sure the archive walker became the current one. With the folder walker current,
        // archives would show no children.
        ASSERT_EQ(arc, man.GetCurrentWalker());
    }

    // Reads the rows in the model's own order, so comparing with a list checks the order as well
    // as the names.
    QStringList Names(CDirArchItemModel& model, const QModelIndex& parent)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(parent); ++row)
            names << model.fileName(model.index(row, 0, parent));
        return names;
    }

    QTemporaryDir dir;
    QString root;
    QSharedPointer<TakingWalker> fs, arc;
    CWalkerMan man;
    QString m_Cwd;
};

// Each slash is doubled, so /tmp/t/data is asked for as //tmp//t//data. Equal indexes mean that
// the same node was found and no second one was made for the other spelling.
TEST_F(DirArchItemModelTest, DoubledSlashesFindTheSameNode)
{
    CDirArchItemModel model(man);
    const QModelIndex data = model.index(root + "/data");
    ASSERT_TRUE(data.isValid());
    EXPECT_EQ(data, model.index(QString(root + "/data").replace("/", "//")));
    EXPECT_EQ(model.index("/"), model.index("//"));
    EXPECT_EQ("/", model.filePath(model.index("/")));
    EXPECT_FALSE(model.index(QString()).isValid());
    EXPECT_EQ(root + "/data", model.filePath(data));
    EXPECT_EQ("data", model.data(data).toString());
    EXPECT_EQ(root + "/data", model.data(data, CDirArchItemModel::FilePathRole).toString());
}

// The column headers are translated with their ids.
TEST_F(DirArchItemModelTest, HeadersAreTranslatedWithTheirIds)
{
    // While this translator is in place, a translated text comes back as [context|id]source. A
    // header fetched without its id would differ from the expected text, which a check of the
    // plain words could not show.
    CRecordingTranslator translator;
    CDirArchItemModel model(man);
    const char* const expected[] = {"[CDirArchItemModel|IDS_DIR_NAME]Name", "[CDirArchItemModel|IDS_DIR_SIZE]Size",
                                    "[CDirArchItemModel|IDS_DIR_OTHER]Type",
                                    "[CDirArchItemModel|IDS_DIR_DATE_MODIFIED]Date Modified"};
    for (int section = 0; section < 4; ++section)
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), QLatin1String(expected[section]));
}

TEST_F(DirArchItemModelTest, LocationInsideArchiveResolvesAndListsOnlyThere)
{
    EnterArchive(root + "/data/a.zip", "x/y");
    CDirArchItemModel model(man);
    const QModelIndex zip = model.index(root + "/data/a.zip");
    const QModelIndex x = model.index(root + "/data/a.zip/x");
    const QModelIndex y = model.index(root + "/data/a.zip/x/y");
    ASSERT_TRUE(zip.isValid());
    ASSERT_TRUE(x.isValid());
    ASSERT_TRUE(y.isValid());
    // Above the location each level shows just the next step towards it. Folder x also holds
    // other.txt, which stays out; y is the location itself and lists all it has.
    EXPECT_EQ(QStringList{"x"}, Names(model, zip));
    EXPECT_EQ(QStringList{"y"}, Names(model, x));
    EXPECT_EQ((QStringList{"f.txt", "sub"}), Names(model, y));
    EXPECT_EQ(root + "/data/a.zip/x/y", model.filePath(y));

    // Folders below the location resolve too and list their real contents.
    const QModelIndex sub = model.index(root + "/data/a.zip/x/y/sub");
    ASSERT_TRUE(sub.isValid());
    EXPECT_EQ(root + "/data/a.zip/x/y/sub", model.filePath(sub));
    EXPECT_EQ(QStringList{"g.txt"}, Names(model, sub));
    EXPECT_TRUE(model.isContainer(sub));
    EXPECT_FALSE(model.isContainer(model.index(root + "/data/a.zip/x/y/f.txt")));
    EXPECT_TRUE(model.doesContainSubcontainers(y));
    EXPECT_TRUE(model.doesContainSubcontainers(zip));
    // Not on the way: nothing resolves there.
    EXPECT_FALSE(model.index(root + "/data/a.zip/x/other.txt").isValid());
}

TEST_F(DirArchItemModelTest, ArchiveOffTheWayShowsOnePlaceholder)
{
    EnterArchive(root + "/data/a.zip", "x/y");
    CDirArchItemModel model(man);
    const QModelIndex b = model.index(root + "/data/b.zip");
    ASSERT_TRUE(b.isValid());
    EXPECT_TRUE(model.isContainer(b));
    EXPECT_EQ(QStringList{"TEST_NAME"}, Names(model, b));
    // A name that only begins with the archive's name is not below it.
    const QModelIndex zipx = model.index(root + "/data/a.zipx");
    ASSERT_TRUE(zipx.isValid());
    EXPECT_EQ(QStringList{"TEST_NAME"}, Names(model, zipx));
}

TEST_F(DirArchItemModelTest, ArchiveWithFolderWalkerCurrentHasNoChildren)
{
    CDirArchItemModel model(man);
    const QModelIndex zip = model.index(root + "/data/a.zip");
    ASSERT_TRUE(zip.isValid());
    EXPECT_TRUE(model.isContainer(zip));
    EXPECT_EQ(0, model.rowCount(zip));
    EXPECT_FALSE(model.hasChildren(zip));
    // The empty folder has no containers below it, while /data has a folder and archives.
    EXPECT_FALSE(model.doesContainSubcontainers(model.index(root + "/data/folder")));
    EXPECT_TRUE(model.doesContainSubcontainers(model.index(root + "/data")));
}

// The archive's own name is a prefix of the location's archive: a.zip must
// not take "y" as its child when the location is /data/a.zipx/y.
TEST_F(DirArchItemModelTest, PrefixOfTheLocationIsNotOnTheWay)
{
    EnterArchive(root + "/data/a.zipx", "x");
    CDirArchItemModel model(man);
    EXPECT_EQ(QStringList{"TEST_NAME"}, Names(model, model.index(root + "/data/a.zip")));
    EXPECT_EQ(QStringList{"x"}, Names(model, model.index(root + "/data/a.zipx")));
}

TEST_F(DirArchItemModelTest, FolderMadeAfterPopulationIsFound)
{
    CDirArchItemModel model(man);
    const QModelIndex data = model.index(root + "/data");
    // Counting the rows fills the node before the new folder exists, so the lookup below has to go
    // to the disk and add the missing row.
    const int before = model.rowCount(data);
    QDir().mkpath(root + "/data/late");
    const QModelIndex late = model.index(root + "/data/late");
    ASSERT_TRUE(late.isValid());
    EXPECT_EQ(before + 1, model.rowCount(data));
    EXPECT_EQ(root + "/data/late", model.filePath(late));
    EXPECT_FALSE(model.index(root + "/data/never").isValid());
    // A refresh lists the folder again.
    model.refresh(data);
    // The index is looked up anew, since a plain QModelIndex must not be relied on once the model
    // has changed. The count shows that the late folder is listed once and not twice.
    EXPECT_EQ(before + 1, model.rowCount(model.index(root + "/data")));
}

TEST_F(DirArchItemModelTest, LinkLoopGivesEmptyPath)
{
    // The two links point at each other, so neither leads to a real file. The third link leads to
    // a real folder, for comparison.
    ASSERT_TRUE(QFile::link(root + "/data/loop2", root + "/data/loop1"));
    ASSERT_TRUE(QFile::link(root + "/data/loop1", root + "/data/loop2"));
    ASSERT_TRUE(QFile::link(root + "/data/folder", root + "/data/to-folder"));
    CDirArchItemModel model(man);
    const QModelIndex data = model.index(root + "/data");
    QModelIndex loop, link;
    for (int row = 0; row < model.rowCount(data); ++row) {
        const QModelIndex child = model.index(row, 0, data);
        // The row is found by its display text, which is the link's own name. The fileName method
        // gives the target's name instead: "folder" for to-folder.
        const QString name = model.data(child).toString();
        if (name == "loop1")
            loop = child;
        if (name == "to-folder")
            link = child;
    }
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(root + "/data/folder", model.filePath(link));
    EXPECT_EQ("folder", model.fileName(link));
    if (loop.isValid()) { // a dangling link may be filtered out
        // A loop has no target to resolve to, so both path and name are empty.
        EXPECT_EQ(QString(), model.filePath(loop));
        EXPECT_EQ(QString(), model.fileName(loop));
    }
}

TEST_F(DirArchItemModelTest, ReadOnlyAnswers)
{
    CDirArchItemModel model(man);
    const QModelIndex data = model.index(root + "/data");
    EXPECT_EQ(Qt::NoItemFlags, model.flags(data));
    EXPECT_FALSE(model.dropMimeData(nullptr, Qt::CopyAction, 0, 0, data));
    EXPECT_FALSE(model.setData(data, "x"));
    EXPECT_EQ(4, model.columnCount());
    EXPECT_EQ("Date Modified", model.headerData(3, Qt::Horizontal).toString());
    EXPECT_EQ(QStringList{"text/uri-list"}, model.mimeTypes());
    // The two indexes are different columns of one row, so a single URL is expected. The caller
    // owns the returned object, hence the smart pointer.
    std::unique_ptr<QMimeData> mime(model.mimeData({data, model.index(data.row(), 1, data.parent())}));
    ASSERT_EQ(1, mime->urls().size());
    EXPECT_EQ(root + "/data", mime->urls().first().toLocalFile());
    // An invalid index still gets an icon, but its path is empty.
    EXPECT_FALSE(model.fileIcon(QModelIndex()).isNull());
    EXPECT_EQ(QString(), model.filePath(QModelIndex()));
}
} // namespace
