// The address bar over the breadcrumb model of folders and archives: which
// crumbs and menus a location gives (through an archive, for a typed path
// that does not exist, above all roots), and what the bar reports for a
// crumb click, a menu entry, a typed path and a shown-only location.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "browsing/BaseWalker.h"
#include "browsing/BreadCrumbDirArchModel.h"
#include "browsing/DirArchHelper.h"
#include "browsing/QIrBreadCrumbBar.h"
#include "browsing/WalkerMan.h"
#include "browsing/WalkerResult.h"
#include "browsing/ZqFileIconProvider.h"
#include "engine/Unarc.h"
#include "operations/ProgressEmiter.h"
#include "support/FakeUnarc.h"
#include "support/TestFiles.h"

#include "TakingWalker.h"

namespace
{
// What a test compares of a menu entry: its label and the location kept in the action's data.
struct MenuEntry
{
    QString text;
    QString path;
};

QList<MenuEntry> Entries(QMenu* menu)
{
    QList<MenuEntry> entries;
    for (QAction* action : menu->actions())
        entries << MenuEntry{action->text(), action->data().toString()};
    return entries;
}

class BreadCrumbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept so that TearDown can put it back: the current directory belongs to the whole
        // process and would carry over into other tests.
        m_Cwd = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        // Paths are compared as text. The temporary folder may be reached through a symbolic link,
        // so its resolved path is used throughout.
        root = QDir(dir.path()).canonicalPath();
        fs = QSharedPointer<TakingWalker>::create(false);
        arc = QSharedPointer<TakingWalker>::create(true);
        // The folder walker goes in as the default one and the archive walker after it. Both are
        // registered before the model is made from the manager.
        man.push_defptr(fs);
        man.push_back(arc);
        TestFiles::Write(root + "/data/a.zip", "not read");
        TestFiles::Write(root + "/data/b.zip", "not read");
        TestFiles::Write(root + "/data/plain.txt", "text");
        QDir().mkpath(root + "/data/folder");
        model.reset(new CBreadCrumbDirArchModel(man));
    }
    void TearDown() override { QDir::setCurrent(m_Cwd); }

    // Stands inside a.zip at x/y (entries x/y/f.txt and x/z/g.txt).
    void EnterArchive()
    {
        QSharedPointer<CFakeArchive> archive(new CFakeArchive);
        // Only files are entered. The folders x, y and z come from their paths when the tree is
        // generated.
        for (const char* name : {"x/y/f.txt", "x/z/g.txt"}) {
            CFakeEntry entry;
            entry.path = QString::fromLatin1(name);
            entry.data = "data";
            archive->entries << entry;
        }
        arc->reader.reset(new CFakeUnarc(archive));
        arc->reader->m_Emiter = QSharedPointer<IBaseProgressEmiter>::create();
        const QString zip = root + "/data/a.zip";
        ASSERT_EQ(0, arc->reader->OpenArc(zip));
        ASSERT_EQ(0, arc->reader->GenerateAFS());
        CTreeItemPtr y = arc->reader->m_AFS.GetRoot()->GetChildren().value("x")->GetChildren().value("y");
        ASSERT_TRUE(y);
        arc->reader->m_AFS.SetCurrent(y);
        // Makes the archive walker accept exactly this location, so that the manager's request
        // below is done at once.
        arc->takes << zip + "/x/y";
        ASSERT_EQ(Walk::kDone, man.StartSetCurrentItem(zip + "/x/y", QString(), false));
    }

    // Cleans the crumb's path before comparing, so a trailing slash makes no difference. The
    // pointer goes into the given list and is valid only while that list lives; null means that no
    // crumb has the path.
    const QIrBreadCrumbModelNode* Crumb(const QList<QIrBreadCrumbModelNode>& crumbs, const QString& path)
    {
        for (const QIrBreadCrumbModelNode& crumb : crumbs) {
            if (QDir::cleanPath(crumb.path()) == path)
                return &crumb;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    QString root;
    QSharedPointer<TakingWalker> fs, arc;
    CWalkerMan man;
    // Declared after the manager it is built from, so it is destroyed first.
    std::unique_ptr<CBreadCrumbDirArchModel> model;
    QString m_Cwd;
};

TEST_F(BreadCrumbTest, RootIsOneDriveCrumb)
{
    const QList<QIrBreadCrumbModelNode> crumbs = model->splitPath("/");
    ASSERT_EQ(1, crumbs.size());
    EXPECT_EQ(QIrBreadCrumbModelNode::Root, crumbs[0].type());
    EXPECT_EQ(CDirArchHelper::driveLabel("/"), model->label(crumbs[0]));
    // The root keeps its slash, while other paths lose the trailing and doubled ones.
    EXPECT_EQ("/", model->cleanPath("//"));
    EXPECT_EQ(root + "/data", model->cleanPath(root + "//data/"));
}

TEST_F(BreadCrumbTest, GlobalMenuOffersTheRoot)
{
    const QList<QIrBreadCrumbModelNode> crumbs = model->splitPath(CDirArchHelper::myComputer());
    ASSERT_EQ(1, crumbs.size());
    EXPECT_EQ(QIrBreadCrumbModelNode::Global, crumbs[0].type());
    EXPECT_EQ(CDirArchHelper::myComputer(), model->label(crumbs[0]));
    // Built without a parent, so the test owns the menu and deletes it.
    std::unique_ptr<QMenu> menu(model->buildMenu(crumbs[0], nullptr));
    ASSERT_TRUE(menu);
    const QList<MenuEntry> entries = Entries(menu.get());
    ASSERT_EQ(1, entries.size());
    EXPECT_EQ(CDirArchHelper::driveLabel("/"), entries[0].text);
    EXPECT_EQ("/", entries[0].path);
}

TEST_F(BreadCrumbTest, CrumbsThroughAnArchiveOfferOnlyTheWayOn)
{
    EnterArchive();
    const QString location = root + "/data/a.zip/x/y";
    const QList<QIrBreadCrumbModelNode> crumbs = model->splitPath(location);
    // One crumb for each part of the path, with the parts inside the archive counted like folders.
    ASSERT_EQ(CDirArchHelper::splitPath(location).size(), crumbs.size());
    EXPECT_EQ(location, QDir::cleanPath(crumbs.last().path()));
    EXPECT_EQ("y", model->label(crumbs.last()));
    // y holds just a file, so there is nothing further to offer and it is a leaf.
    EXPECT_EQ(QIrBreadCrumbModelNode::Leaf, crumbs.last().type());

    const QIrBreadCrumbModelNode* zip = Crumb(crumbs, root + "/data/a.zip");
    ASSERT_TRUE(zip);
    EXPECT_EQ(QIrBreadCrumbModelNode::Container, zip->type());
    std::unique_ptr<QMenu> zipMenu(model->buildMenu(*zip, nullptr));
    ASSERT_TRUE(zipMenu);
    const QList<MenuEntry> zipEntries = Entries(zipMenu.get());
    // The archive's own menu lists what lies at its top: one folder, x, with a path that runs on
    // through the archive file.
    ASSERT_EQ(1, zipEntries.size());
    EXPECT_EQ("x", zipEntries[0].text);
    EXPECT_EQ(root + "/data/a.zip/x", zipEntries[0].path);

    // Only containers: the folder and both archives, not the text file.
    std::unique_ptr<QMenu> dataMenu(model->buildMenu(*Crumb(crumbs, root + "/data"), nullptr));
    QStringList texts;
    for (const MenuEntry& entry : Entries(dataMenu.get()))
        texts << entry.text;
    // Sorted here because this test is about which entries appear, not about their order.
    texts.sort();
    EXPECT_EQ((QStringList{"a.zip", "b.zip", "folder"}), texts);

    std::unique_ptr<QMimeData> mime(model->mimeData(*zip));
    ASSERT_TRUE(mime);
    // A crumb gives its location as a file URL, here the archive file itself.
    EXPECT_EQ(root + "/data/a.zip", mime->urls().value(0).toLocalFile());
}

TEST_F(BreadCrumbTest, TypedMissingPathSplitsWithoutMenus)
{
    // The temporary folder exists and the two parts after it do not, so the checks below are on
    // these two crumbs.
    const QString typed = root + "/nope/deeper";
    const QList<QIrBreadCrumbModelNode> crumbs = model->splitPath(typed);
    ASSERT_EQ(CDirArchHelper::splitPath(typed).size(), crumbs.size());
    EXPECT_EQ(QIrBreadCrumbModelNode::Leaf, crumbs.last().type());
    for (const QString& missing : {root + "/nope", typed}) {
        const QIrBreadCrumbModelNode* crumb = Crumb(crumbs, missing);
        ASSERT_TRUE(crumb) << missing.toStdString();
        // A missing place still gets its crumb, but neither a menu nor anything to drag.
        EXPECT_EQ(nullptr, model->buildMenu(*crumb, nullptr)) << missing.toStdString();
        EXPECT_EQ(nullptr, model->mimeData(*crumb));
    }
}

// One size and one pixel format, so that comparing two icons compares their pixels and not the
// icon objects.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(BreadCrumbTest, EveryArchiveCrumbShowsItsArchivePicture)
{
    const CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
    const QImage computer = Picture(provider->m_computerInfo.m_icon);
    // The folder is read first; the later archives are not in it yet.
    const QList<QIrBreadCrumbModelNode> first = model->splitPath(root + "/data/a.zip");
    ASSERT_TRUE(Crumb(first, root + "/data/a.zip"));
    // The picture is thrown away: asking for it makes the folder be read before the other archives
    // are written.
    model->icon(*Crumb(first, root + "/data/a.zip"));
    for (const char* name : {"keep.zip", "keep.zq", "keep 1.zq"})
        TestFiles::Write(root + "/data/" + name, "not read");
    for (const char* name : {"a.zip", "keep.zip", "keep.zq", "keep 1.zq"}) {
        SCOPED_TRACE(name);
        const QString path = root + "/data/" + name;
        // Held in a variable because `crumb` points into it.
        const QList<QIrBreadCrumbModelNode> crumbs = model->splitPath(path);
        const QIrBreadCrumbModelNode* crumb = Crumb(crumbs, path);
        ASSERT_TRUE(crumb);
        const QImage shown = Picture(model->icon(*crumb));
        // Two checks: the crumb must not show the computer picture, and it must show the one that
        // belongs to the archive's name.
        EXPECT_TRUE(computer != shown);
        EXPECT_TRUE(Picture(provider->GetArcIconByName(path)) == shown);
    }
    // The place above all roots keeps the computer picture.
    const QList<QIrBreadCrumbModelNode> global = model->splitPath(CDirArchHelper::myComputer());
    EXPECT_TRUE(computer == Picture(model->icon(global.value(0))));
}

// Adds a shown bar on top of the model. The bar is a member of the derived class, so it is
// destroyed before the model it uses.
class BreadCrumbBarTest : public BreadCrumbTest
{
protected:
    void SetUp() override
    {
        // Must come first, as it creates the model that the bar is given.
        BreadCrumbTest::SetUp();
        bar.setModel(model.get());
        // Wide enough for all crumbs of a temporary path, with free space left at the right end
        // for the click that starts editing.
        bar.resize(2000, 30);
        bar.show();
    }
    QIrBreadCrumbBar bar;
};

TEST_F(BreadCrumbBarTest, CrumbClickReportsItsLocationOnce)
{
    QSignalSpy spy(&bar, &QIrBreadCrumbBar::locationChanged);
    // The false keeps this call silent: the bar shows the location, cleaned of doubled slashes,
    // without reporting it. The spy is already listening to prove that.
    bar.setLocation(root + "//data//folder", false);
    EXPECT_EQ(0, spy.count());
    EXPECT_EQ(root + "/data/folder", bar.location());
    QToolButton* data = nullptr;
    // Goes through all crumbs and keeps the last one called "data", so a folder of that name
    // higher up in the temporary path is not taken instead.
    for (QToolButton* crumb : bar.crumbButtons()) {
        if (crumb->text() == "data")
            data = crumb;
    }
    ASSERT_TRUE(data);
    QTest::mouseClick(data, Qt::LeftButton);
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(root + "/data", spy.at(0).at(0).toString());
    // The bar itself has moved to the clicked place, without a call to setLocation.
    EXPECT_EQ(root + "/data", bar.location());
}

TEST_F(BreadCrumbBarTest, MenuEntryReportsItsLocationOnce)
{
    bar.setLocation(root + "/data", false);
    QSignalSpy spy(&bar, &QIrBreadCrumbBar::locationChanged);
    // The arrow after "data" lists its containers.
    ASSERT_FALSE(bar.arrowButtons().isEmpty());
    QTest::mouseClick(bar.arrowButtons().last(), Qt::LeftButton);
    QMenu* menu = bar.openMenu();
    ASSERT_TRUE(menu);
    QAction* folder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == "folder")
            folder = action;
    }
    ASSERT_TRUE(folder);
    // Triggers the action directly, so the test does not depend on where the menu opened.
    folder->trigger();
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(root + "/data/folder", spy.at(0).at(0).toString());
}

TEST_F(BreadCrumbBarTest, TypedPathWithReturnReportsOnceAndEscapeReturns)
{
    bar.setLocation(root, false);
    QSignalSpy spy(&bar, &QIrBreadCrumbBar::locationChanged);
    // Free space at the right end of the bar.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() - 5, bar.height() / 2));
    ASSERT_TRUE(bar.isEditing());
    // Editing starts with the current location as text.
    EXPECT_EQ(root, bar.comboBox()->lineEdit()->text());
    QTest::keyClick(bar.comboBox()->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isEditing());
    // Escape closes the editor without a report, so the single one counted further down belongs to
    // Return.
    EXPECT_EQ(0, spy.count());

    bar.startEditing();
    // Typed with doubled and tripled slashes; the report has to give the cleaned path.
    bar.comboBox()->lineEdit()->setText(root + "//data///a.zip");
    QTest::keyClick(bar.comboBox()->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(bar.isEditing());
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(root + "/data/a.zip", spy.at(0).at(0).toString());
}

TEST_F(BreadCrumbBarTest, LeadingCrumbsThatDoNotFitHide)
{
    bar.setLocation(root + "/data/folder", false);
    bar.resize(120, 30);
    // Fetched once and used after both resizes: the buttons stay the same and are merely shown or
    // hidden.
    const QList<QToolButton*> crumbs = bar.crumbButtons();
    ASSERT_GE(crumbs.size(), 3);
    // When space runs out, the last crumb stays, as it names the current place, and the leading
    // ones give way.
    EXPECT_TRUE(crumbs.last()->isVisible());
    EXPECT_FALSE(crumbs.first()->isVisible());
    bar.resize(3000, 30);
    // Widening the bar has to bring the hidden crumbs back without a new location being set.
    EXPECT_TRUE(crumbs.first()->isVisible());
}
} // namespace
