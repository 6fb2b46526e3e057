// The main window's places: the special folders of "Computer", the drives
// of "Devices" kept in step with a drive list the test changes, clicks, and
// the one refresh chain across rebuilds of the groups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include "app/SideBarPlaces.h"
#include "browsing/DirArchHelper.h"
#include "browsing/SideBar.h"
#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"
#include "support/LoopbackHttpServer.h"

namespace
{
using Drive = CDirArchHelper::Drive;

// The icon stays null; the tests compare only labels and paths.
Drive MakeDrive(const QString& label, const QString& path)
{
    return Drive{QIcon(), label, path};
}

// A side bar in a window, its places over a drive list the test sets.
struct Places
{
    QWidget window;
    // The window is the parent and deletes the bar, so there is no delete here. It is declared
    // before the bar, because this initializer already needs it.
    CSideBar* bar = new CSideBar(&window);
    QList<Drive> drives;
    QString location = QStringLiteral("/home/user");
    bool dragging = false;
    // Counts the reads of the drive list, which lets a test see how often the places were
    // refreshed.
    int driveReads = 0;
    // Declared last, so that the fields its hooks read are set up before it and outlive it, as
    // does the window with the bar.
    CSideBarPlaces places;

    // The hooks capture this and read the fields at each call, so a test changes drives, dragging
    // or location by plain assignment and the next refresh sees it. The object must stay where it
    // was built.
    Places()
        : places(bar, CSideBarPlaces::Hooks{[this] {
                                               ++driveReads;
                                               return drives;
                                           },
                                           [this] { return dragging; }, [this] { return location; }, nullptr})
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        bar->setWidget(new QWidget);
        bar->setWidgetResizable(true);
        bar->setupUI();
        window.resize(200, 500);
    }

    // "label=place" per entry of a group.
    static QStringList Entries(const CSideBarGroup* group)
    {
        QStringList entries;
        for (const CSideBarGroupItem* item : group->items())
            entries << item->m_text + "=" + item->m_data.toString();
        return entries;
    }
};

// "Computer" and "Devices" in another language.
class Translator : public QTranslator
{
public:
    // Matches on the disambiguation, not on the English source text, so rewording the source does
    // not break it. A null string for anything else tells Qt to fall back to another translator or
    // the source text.
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (QLatin1String(context) != QLatin1String("ZqARC"))
            return QString();
        if (QLatin1String(disambiguation) == QLatin1String("IDS_Zq_ARC_CLASS_COMPUTER"))
            return QStringLiteral("Rechner");
        if (QLatin1String(disambiguation) == QLatin1String("IDS_Zq_ARC_CLASS_DEVICES"))
            return QStringLiteral("Geräte");
        Q_UNUSED(source);
        return QString();
    }
    // No translation file is loaded, so the base class would report itself as empty, and
    // installTranslator() would then fail and send no language change event.
    bool isEmpty() const override { return false; }
};
} // namespace

// HOME points at a temporary home holding three of the special folders, so the expected list does
// not depend on the account that runs the test.
TEST(SideBarPlaces, ComputerShowsTheSpecialFoldersThatExist)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath("alice");
    for (const char* folder : {"Desktop", "Documents", "Pictures"})
        ASSERT_TRUE(QDir().mkpath(home + "/" + folder));
    // The environment belongs to the whole process, so the old value is kept for the end of the
    // test. init() runs after each change of HOME so that the helper works from the current value.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    CDirArchHelper::init();

    Places p;
    p.places.Setup();
    ASSERT_EQ(2, p.bar->groups().size());
    EXPECT_EQ("Computer", p.bar->groups()[0]->title());
    EXPECT_EQ("Devices", p.bar->groups()[1]->title());
    EXPECT_EQ(p.places.Devices(), p.bar->groups()[1]);
    // The home folder itself comes first, labelled with its own name: a home of ".../alice" gives
    // "alice=.../alice", followed by the folders in it.
    EXPECT_EQ(QStringList({"alice=" + home, "Desktop=" + home + "/Desktop", "Documents=" + home + "/Documents",
                           "Pictures=" + home + "/Pictures"}),
              Places::Entries(p.bar->groups()[0]))
        << "no entry for the missing Downloads, Music and Videos";
    for (const CSideBarGroupItem* item : p.bar->groups()[0]->items())
        EXPECT_TRUE(item->acceptDrops());

    qputenv("HOME", oldHome);
    CDirArchHelper::init();
}

// The steps run in order on one object, each starting from the entries the step before left
// behind, so moving or removing a row changes what the following rows test.
TEST(SideBarPlaces, DevicesFollowTheDriveList)
{
    Places p;
    p.location = "/media/usb/docs";
    p.drives = {MakeDrive("File System (/)", "/"), MakeDrive("USB", "/media/usb")};
    p.places.Setup();
    // The spies are attached after Setup(), so they see only what the later refreshes emit.
    QSignalSpy again(&p.places, &CSideBarPlaces::ShowLocationAgain);
    QSignalSpy refreshBar(&p.places, &CSideBarPlaces::RefreshAddressBar);
    EXPECT_EQ(QStringList({"File System (/)=/", "USB=/media/usb"}), Places::Entries(p.places.Devices()));

    const struct
    {
        const char* what;
        QList<Drive> drives;
        // During a drag the shorter drive list leaves the three entries alone. The next row passes
        // the same list without a drag, and only then do the two drives go.
        bool dragging;
        QStringList entries;
        // Expected ShowLocationAgain signals: one when "USB" becomes "Stick", because the location
        // /media/usb/docs lies on that drive, and none when "CD" becomes "DVD".
        int showAgain;
        // Expected RefreshAddressBar signals. Entries going away give one signal for the whole
        // refresh, not one per drive: three drives down to one still counts 1. Added drives give
        // none.
        int refreshed;
    } steps[] = {
        {"unchanged", {MakeDrive("File System (/)", "/"), MakeDrive("USB", "/media/usb")}, false,
         {"File System (/)=/", "USB=/media/usb"}, 0, 0},
        {"a drive mounted", {MakeDrive("File System (/)", "/"), MakeDrive("USB", "/media/usb"), MakeDrive("CD", "/media/cd")},
         false, {"File System (/)=/", "USB=/media/usb", "CD=/media/cd"}, 0, 0},
        {"the location's drive relabelled", {MakeDrive("File System (/)", "/"), MakeDrive("Stick", "/media/usb"), MakeDrive("CD", "/media/cd")},
         false, {"File System (/)=/", "Stick=/media/usb", "CD=/media/cd"}, 1, 0},
        {"another drive relabelled", {MakeDrive("File System (/)", "/"), MakeDrive("Stick", "/media/usb"), MakeDrive("DVD", "/media/cd")},
         false, {"File System (/)=/", "Stick=/media/usb", "DVD=/media/cd"}, 0, 0},
        {"nothing changes during our own drag", {MakeDrive("File System (/)", "/")}, true,
         {"File System (/)=/", "Stick=/media/usb", "DVD=/media/cd"}, 0, 0},
        {"two drives unmounted", {MakeDrive("File System (/)", "/")}, false, {"File System (/)=/"}, 0, 1},
        {"the same mount point twice", {MakeDrive("File System (/)", "/"), MakeDrive("Again", "/")}, false,
         {"File System (/)=/", "Again=/"}, 0, 0},
        {"no drives at all", {}, false, {}, 0, 1},
    };
    for (const auto& step : steps) {
        again.clear();
        refreshBar.clear();
        p.drives = step.drives;
        p.dragging = step.dragging;
        // Called directly instead of waiting for the timer, so each step is exactly one refresh.
        p.places.OnSideBarDevicesRefresh();
        EXPECT_EQ(step.entries, Places::Entries(p.places.Devices())) << step.what;
        EXPECT_EQ(step.showAgain, again.count()) << step.what;
        EXPECT_EQ(step.refreshed, refreshBar.count()) << step.what;
    }

    // A location on a floppy is not refreshed.
    p.drives = {MakeDrive("A", "/a")};
    // The table ends with no drives, so one is put in first. Taking it out again is a removal,
    // which gave one signal in the table; here the location "A:/x" has to suppress it.
    p.places.OnSideBarDevicesRefresh();
    p.location = "A:/x";
    p.drives = {};
    refreshBar.clear();
    p.places.OnSideBarDevicesRefresh();
    EXPECT_EQ(0, refreshBar.count());
}

TEST(SideBarPlaces, AClickedEntryReportsItsPlace)
{
    Places p;
    p.drives = {MakeDrive("USB", "/media/usb")};
    p.places.Setup();
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    QSignalSpy clicked(&p.places, &CSideBarPlaces::PlaceClicked);
    // value(0) yields a null pointer for an empty list, so a missing entry fails the assertion
    // below instead of reading out of bounds.
    CSideBarGroupItem* item = p.places.Devices()->items().value(0);
    ASSERT_NE(nullptr, item);
    EXPECT_TRUE(item->acceptDrops());
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
    ASSERT_EQ(1, clicked.count());
    // The signal carries the place of the entry, not its label "USB".
    EXPECT_EQ("/media/usb", clicked.at(0).at(0).toString());
}

// Each Setup() reads the drives once, so the count is 2 before any timed refresh. From there the
// count shows how many refresh chains are running.
TEST(SideBarPlaces, ALanguageChangeRebuildsTheGroupsAndKeepsOneRefreshChain)
{
    Places p;
    p.drives = {MakeDrive("USB", "/media/usb")};
    p.places.Setup();
    EXPECT_EQ(1, p.driveReads);

    Translator translator;
    QCoreApplication::installTranslator(&translator);
    p.places.Setup();
    // The translator is needed only while Setup() builds the groups; the titles checked below keep
    // the text they were built with.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(2, p.driveReads);
    // Still two groups: the second Setup() replaces the old ones instead of adding to them.
    ASSERT_EQ(2, p.bar->groups().size());
    EXPECT_EQ("Rechner", p.bar->groups()[0]->title());
    EXPECT_EQ(QString::fromUtf8("Geräte"), p.bar->groups()[1]->title());
    EXPECT_EQ(QStringList({"USB=/media/usb"}), Places::Entries(p.places.Devices()));

    // One chain: one read per interval, not two.
    ASSERT_TRUE(PumpEventsUntil([&] { return p.driveReads >= 3; }, 5 * CSideBarPlaces::RefreshIntervalMs));
    // The two Setup() calls follow each other closely, so a chain left over from the first would
    // fire near the other one and bring the count to 4 within this half interval.
    PumpEvents(CSideBarPlaces::RefreshIntervalMs / 2);
    EXPECT_EQ(3, p.driveReads);
    ASSERT_TRUE(PumpEventsUntil([&] { return p.driveReads >= 4; }, 5 * CSideBarPlaces::RefreshIntervalMs));
    // A second round shows that the chain goes on after a timed refresh, still with a single read.
    PumpEvents(CSideBarPlaces::RefreshIntervalMs / 2);
    EXPECT_EQ(4, p.driveReads);
}
