/*
 * Checks escape decoding, path splitting, fixed home folders and the list of mounted drives. The
 * drive tests replace three sources at once: a folder of device links, a table of udev functions
 * and a mountinfo file. Links lead to real character devices, whose numbers pick made-up property
 * lists out of a fake udev, and the device names in those lists are then matched with the mount
 * lines. The fake functions reach their data through one global pointer, which the fixture sets
 * before a test and clears after it. Links, properties and mounts have to be in place before the
 * device list is read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

#include "browsing/DirArchHelper.h"
#include "foundation/Tools.h"
#include "support/TestFiles.h"

namespace {

// --- A fake udev: devices by character-device number -------------------------
struct FakeProperty
{
    const char* name;   // null ends a device's list
    const char* value;
};

struct FakeUdev
{
    // Lookups hand out pointers to the lists in this map. A std::map does not move its elements
    // when others are added, so those pointers stay good while the entry itself is left alone.
    std::map<dev_t, std::vector<FakeProperty>> devices;
    int contexts = 0;       // made and not yet released
    int openDevices = 0;    // made and not yet released
    // Holds the type and number of each lookup, failed ones included, in the order they were made.
    std::vector<std::pair<char, dev_t>> asked;
    bool refuseContext = false;
};

// The function table holds plain function pointers that carry no state of their own, so the fakes
// find the current test's data here.
FakeUdev* g_udev = nullptr;
// Its address serves as the context handle. It just has to be non-null, and its value is not read.
int g_token = 0;

// A refused context is not counted, so a caller that still released one would drive the counter to
// -1 and fail the check in TearDown.
void* FakeNew()
{
    if (g_udev->refuseContext)
        return nullptr;
    ++g_udev->contexts;
    return &g_token;
}
void* FakeUnref(void*)
{
    --g_udev->contexts;
    return nullptr;
}
// The request is noted before it is judged, so a lookup with a wrong type still shows up in the
// test. A type other than 'c' or an unlisted number gives null, as for a device udev does not
// know, and leaves the open count alone.
void* FakeFromDevnum(void*, char type, dev_t number)
{
    g_udev->asked.push_back({type, number});
    const auto it = g_udev->devices.find(number);
    if (type != 'c' || it == g_udev->devices.end())
        return nullptr;
    ++g_udev->openDevices;
    return &it->second;
}
// The entry handle is a pointer straight into the device's vector. Calling front() needs at least
// one element, which Device() provides by appending the null terminator, so a device without
// properties gives null here.
void* FakeFirst(void* device)
{
    auto* properties = static_cast<std::vector<FakeProperty>*>(device);
    return properties->front().name ? properties->data() : nullptr;
}
// Steps to the next array element, which works because a vector is contiguous. The element with a
// null name ends the walk, so the pointer stays inside the list.
void* FakeNext(void* entry)
{
    auto* next = static_cast<FakeProperty*>(entry) + 1;
    return next->name ? next : nullptr;
}
const char* FakeName(void* entry)
{
    return static_cast<FakeProperty*>(entry)->name;
}
const char* FakeValue(void* entry)
{
    return static_cast<FakeProperty*>(entry)->value;
}
// Just lowers the count, because the property list belongs to the map. A device released twice
// shows as a negative count at the end of the test.
void* FakeDeviceUnref(void*)
{
    --g_udev->openDevices;
    return nullptr;
}

// Filled by position, so the order here has to follow the order of the members in CUDevFunctions.
const CUDevFunctions kFakeFunctions = {FakeNew,  FakeUnref, FakeFromDevnum, FakeFirst,
                                       FakeNext, FakeName,  FakeValue,      FakeDeviceUnref};

// The device list read from a by-path folder of links, the fake udev and a
// mountinfo file, all in a temporary folder; the sources are put back after.
class DriveFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakeUdev udev;
    // Read while the fixture is being built, before SetUp installs the temporary sources, so it
    // holds what was in force earlier.
    CDriveSources saved = CDirArchHelper::driveSources();
    CDriveSources sources;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g_udev = &udev;
        ASSERT_TRUE(QDir().mkpath(dir.filePath("by-path")));
        sources.byPathFolder = dir.filePath("by-path");
        sources.mountFile = dir.filePath("mountinfo");
        sources.udev = &kFakeFunctions;
        CDirArchHelper::setDriveSources(sources);
    }
    // The sources go back first, so that later tests no longer reach this fixture's table. Both
    // counters must be zero by then: each context and device handed out was released exactly once.
    // The global pointer is cleared because the object it points to dies with the fixture.
    void TearDown() override
    {
        CDirArchHelper::setDriveSources(saved);
        EXPECT_EQ(udev.contexts, 0);
        EXPECT_EQ(udev.openDevices, 0);
        g_udev = nullptr;
    }

    // QFile::link takes the target first and the link's name second. The target need not exist, so
    // a dangling link can be made too.
    void Link(const char* name, const char* target)
    {
        ASSERT_TRUE(QFile::link(QLatin1String(target), dir.filePath("by-path/") + QLatin1String(name)));
    }
    // Takes st_rdev, the number of the device the node stands for. The st_dev field would give the
    // file system that holds the node instead.
    static dev_t Number(const char* node)
    {
        struct stat st;
        EXPECT_EQ(::stat(node, &st), 0) << node;
        return st.st_rdev;
    }
    // Ties properties to the number of a node that exists on the machine. The DEVNAME among them
    // may be another, made-up name, so disks such as /dev/sdb1 need not be present. The terminator
    // that FakeFirst and FakeNext stop at is added here.
    void Device(const char* node, std::vector<FakeProperty> properties)
    {
        properties.push_back({nullptr, nullptr});
        udev.devices[Number(node)] = properties;
    }
    void Mounts(const QByteArray& text) { TestFiles::Write(sources.mountFile, text); }
};

// Hex takes two digits, octal three and binary eight: \x41 is 65, "A", while \040 and \b00100000
// are both 32, a space. An escape that is cut short or has wrong digits is swallowed and yields
// one null character, whereas a lone backslash at the end stays. Decoding is a single pass: \x5c
// gives a backslash, and the "x41" after it remains plain text.
TEST(DirArchHelper, DecodesEscapesWithoutReadingPastTheEnd)
{
    const struct
    {
        const char* name;
        QString text;
        QString decoded;
    } table[] = {
        {"hex", QStringLiteral("My\\x20Disk"), QStringLiteral("My Disk")},
        {"hex upper X", QStringLiteral("a\\X41b"), QStringLiteral("aAb")},
        {"octal", QStringLiteral("/media/My\\040Disk"), QStringLiteral("/media/My Disk")},
        {"binary", QStringLiteral("a\\b00100000b"), QStringLiteral("a b")},
        {"two escapes", QStringLiteral("\\x41\\x42"), QStringLiteral("AB")},
        {"an escaped backslash is not read again", QStringLiteral("\\x5cx41"), QStringLiteral("\\x41")},
        {"trailing backslash", QStringLiteral("abc\\"), QStringLiteral("abc\\")},
        {"truncated hex", QStringLiteral("abc\\x4"), QStringLiteral("abc") + QChar(0)},
        {"truncated binary", QStringLiteral("\\b0010"), QString(QChar(0))},
        {"truncated octal", QStringLiteral("x\\04"), QStringLiteral("x") + QChar(0)},
        {"not a number", QStringLiteral("a\\xzzb"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
        {"nothing to decode", QStringLiteral("plain"), QStringLiteral("plain")},
        {"empty", QString(), QString()},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CDirArchHelper::decodeEscapes(row.text), row.decoded);
    }
}

// A leading slash becomes an element of its own, while repeated and trailing slashes add nothing,
// so "//home//user/" splits just like "/home/user".
TEST(DirArchHelper, SplitsAndJoinsPaths)
{
    const struct
    {
        const char* path;
        QStringList elements;
    } table[] = {
        {"/home/user", {"/", "home", "user"}},
        {"/", {"/"}},
        {"a/b", {"a", "b"}},
        {"//home//user/", {"/", "home", "user"}},
        {"", {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(CDirArchHelper::splitPath(QLatin1String(row.path)), row.elements);
    }
    // Joining puts a slash between the elements from the first up to the given index. Since the
    // root element is itself a slash, "/" and "home" give "//home", and the doubled slash is
    // expected. An index past the end stops at the last element, so 9 gives the same as 2, and an
    // empty list gives an empty path.
    const QStringList elements = {"/", "home", "user"};
    EXPECT_EQ(CDirArchHelper::setupPath({}, 0), "");
    EXPECT_EQ(CDirArchHelper::setupPath(elements, 0), "/");
    EXPECT_EQ(CDirArchHelper::setupPath(elements, 1), "//home");
    EXPECT_EQ(CDirArchHelper::setupPath(elements, 2), "//home/user");
    EXPECT_EQ(CDirArchHelper::setupPath(elements, 9), "//home/user");
    EXPECT_EQ(CDirArchHelper::setupPath({"a", "b"}, 1), "a/b");
}

// The folder names are expected in English directly under the home folder. The value 7 is cast in
// to stand for none of the folders asked for above and must give an empty string.
TEST(DirArchHelper, SpecialFoldersUnderHome)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Home), home);
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Desktop), home + "/Desktop");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Documents), home + "/Documents");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Downloads), home + "/Downloads");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Music), home + "/Music");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Pictures), home + "/Pictures");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::Videos), home + "/Videos");
    EXPECT_EQ(CDirArchHelper::specialFolder(CDirArchHelper::SpecialFolder(7)), "");
    EXPECT_EQ(CDirArchHelper::myComputer(), "Computer");
    EXPECT_EQ(CDirArchHelper::driveLabel("/"), "File System (/)");
}

TEST_F(DriveFixture, DrivesFromByPathUdevAndMountinfo)
{
    // Two link names lead to one node, so the same device is read twice. The counts further down
    // require both entries to be kept but just one of them to be mounted.
    Link("pci-0000:00:1f.2-ata-2-part1", "/dev/null");   // a partition listed twice
    Link("pci-0000:00:1f.2-ata-2.0-part1", "/dev/null");
    Link("pci-0000:00:1f.2-ata-1-part1", "/dev/zero");    // the root, unlabelled
    Link("usb-0:1.2:1.0-scsi-0:0:0:0-part1", "/dev/full"); // unlabelled, sized
    Link("usb-0:1.3:1.0-scsi-0:0:0:0-part1", "/dev/random"); // unlabelled, no size
    Link("pci-0000:00:1f.2-ata-3", "/dev/urandom");       // no file system
    Link("pci-0000:00:1f.2-ata-4", "/dev/ptmx");          // unknown to udev
    Link("gone", "/no/such/device");
    TestFiles::Write(dir.filePath("by-path/notes"), "not a device");
    Device("/dev/null", {{"DEVNAME", "/dev/sdb1"},
                         {"ID_FS_USAGE", "filesystem"},
                         {"ID_FS_LABEL_ENC", "My\\x20Disk"},
                         {"UDISKS_PARTITION_SIZE", "4096"}});
    // DEVNAME comes after the usage here and before it elsewhere, so the result must not depend on
    // the order of the properties.
    Device("/dev/zero", {{"ID_FS_USAGE", "filesystem"}, {"DEVNAME", "/dev/sda1"}});
    // 1073741824 is 1024 * 1024 * 1024 bytes. With no label given, this size is what the drive's
    // shown name is made from.
    Device("/dev/full", {{"DEVNAME", "/dev/sdc1"}, {"ID_FS_USAGE", "filesystem"},
                         {"UDISKS_PARTITION_SIZE", "1073741824"}});
    Device("/dev/random", {{"DEVNAME", "/dev/sdd1"}, {"ID_FS_USAGE", "filesystem"}});
    // Has a mount line below as well, so it is the usage "raid" that must keep it out of the list.
    Device("/dev/urandom", {{"DEVNAME", "/dev/sde"}, {"ID_FS_USAGE", "raid"}});
    // In mountinfo the mount point is the fifth field and the source device follows the file
    // system type after the lone dash. Optional fields such as shared:5 may stand before the dash
    // or be absent, so fixed positions do not work there. The device sdb1 has two lines, and the
    // later one, with its escaped space, must win.
    Mounts("26 1 0:24 / /proc rw,nosuid - proc proc rw\n"
           "30 29 8:17 / /media/old rw,relatime shared:5 - ext4 /dev/sdb1 rw\n"
           "31 29 8:17 / /media/My\\040Disk rw,relatime shared:6 - ext4 /dev/sdb1 rw\n"
           "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
           "40 29 8:33 / /media/big rw - vfat /dev/sdc1 rw\n"
           "41 29 8:49 / /mnt/small rw - ext2 /dev/sdd1 rw\n"
           "42 29 8:65 / /mnt/raid rw - ext4 /dev/sde rw\n"
           "malformed line\n");

    const QList<CDirArchHelper::FilesystemDevice> devices = CDirArchHelper::readLinuxFilesystemDevices();
    // The five are sdb1 twice, sda1, sdc1 and sdd1. The raid member, the node unknown to udev, the
    // dangling link and the plain file drop out.
    ASSERT_EQ(devices.size(), 5);
    // The root must come first although neither its link nor its mount line does.
    EXPECT_EQ(devices[0].deviceName, "/dev/sda1");
    EXPECT_EQ(devices[0].mountPoint, "/");
    // No order is promised after the root, so the two sdb1 entries are counted rather than looked
    // up by position.
    int sdb1 = 0, sdb1Mounted = 0;
    for (const auto& device : devices) {
        if (device.deviceName != "/dev/sdb1")
            continue;
        ++sdb1;
        EXPECT_EQ(device.label, "My Disk");
        EXPECT_EQ(device.size, 4096u);
        if (!device.mountPoint.isEmpty()) {
            ++sdb1Mounted;
            EXPECT_EQ(device.mountPoint, "/media/My Disk");  // the last of its lines
        }
    }
    EXPECT_EQ(sdb1, 2);
    EXPECT_EQ(sdb1Mounted, 1);
    for (const auto& asked : udev.asked)
        EXPECT_EQ(asked.first, 'c');

    // Unmounted entries are left out here, so the second sdb1 goes and five devices become four
    // drives.
    const QList<CDirArchHelper::Drive> drives = CDirArchHelper::drives();
    QStringList shown;
    for (const auto& drive : drives) {
        shown << drive.label + " @ " + drive.path;
        EXPECT_FALSE(drive.icon.isNull());
    }
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], "File System (/) @ /");
    // The root's place has been checked by now. The others are sorted because their order is not
    // fixed.
    shown.removeFirst();
    shown.sort();
    // The first text starts with a space because a drive with neither label nor size has an empty
    // label.
    EXPECT_EQ(shown, QStringList({" @ /mnt/small", GenerateSizeText(1073741824) + " Filesystem @ /media/big",
                                  "My Disk @ /media/My Disk"}));
}

TEST_F(DriveFixture, NoUdevNoFolderOrNoMountsGiveNoDrives)
{
    Link("a", "/dev/null");
    Device("/dev/null", {{"DEVNAME", "/dev/sdb1"}, {"ID_FS_USAGE", "filesystem"}});
    Mounts("30 29 8:17 / /media/x rw - ext4 /dev/sdb1 rw\n");
    // Shows that the setup does yield a drive, so each empty list below comes from the one thing
    // changed in that step.
    ASSERT_EQ(CDirArchHelper::drives().size(), 1);

    // A library without one of its functions.
    CUDevFunctions partial = kFakeFunctions;
    // One missing function must make the whole library count as absent. The sources hold just a
    // pointer to this table, so it has to live for as long as they are in use.
    partial.udev_list_entry_get_value = nullptr;
    CDriveSources changed = sources;
    changed.udev = &partial;
    CDirArchHelper::setDriveSources(changed);
    EXPECT_TRUE(CDirArchHelper::readLinuxFilesystemDevices().isEmpty());
    EXPECT_TRUE(CDirArchHelper::drives().isEmpty());

    // No context.
    CDirArchHelper::setDriveSources(sources);
    udev.refuseContext = true;
    EXPECT_TRUE(CDirArchHelper::drives().isEmpty());
    udev.refuseContext = false;

    // No by-path folder.
    changed = sources;
    changed.byPathFolder = dir.filePath("absent");
    CDirArchHelper::setDriveSources(changed);
    EXPECT_TRUE(CDirArchHelper::drives().isEmpty());

    // No mount file: the device is there, unmounted.
    changed = sources;
    changed.mountFile = dir.filePath("absent");
    CDirArchHelper::setDriveSources(changed);
    const auto devices = CDirArchHelper::readLinuxFilesystemDevices();
    // The device list keeps an unmounted device with an empty mount point, while drives() leaves
    // it out.
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].mountPoint, "");
    EXPECT_TRUE(CDirArchHelper::drives().isEmpty());
}

// Runs without the fixture and so reads the machine's own sources. An empty list passes too.
TEST(DirArchHelper, SystemSourcesGiveAListWithoutFailing)
{
    // Whatever this machine has (often no by-path folder or no libudev):
    // mounted drives only, each with a mount point.
    for (const auto& drive : CDirArchHelper::drives())
        EXPECT_FALSE(drive.path.isEmpty());
}

} // namespace
