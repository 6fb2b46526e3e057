// The settings store: defaults and the values that read as defaults, the
// recent-archives list, the window geometry and the two scopes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/ScriptedQuestions.h"
#include "foundation/FileSystemTools.h"
#include "foundation/RecentReportListener.h"
#include "foundation/SettingsKeys.h"
#include "foundation/ZqArcSettings.h"
#include "support/IsolatedSettingsAtStart.h"

namespace
{
// Two INI paths inside one temporary folder. dir has to stay the first member, because the two
// path initialisers call it, and its destructor removes the files at the end of the test. Neither
// file exists until something writes it.
struct Store
{
    QTemporaryDir dir;
    QString userFile = dir.filePath("user.conf");
    QString systemFile = dir.filePath("system.conf");

    // Writes raw values as another program (or an older version) left them.
    void Raw(const QString& key, const QVariant& value, bool system = false)
    {
        // The local QSettings writes its change out when it is destroyed, so the file is complete
        // once Raw returns. Callers use Raw before they construct the store that is to read the
        // value.
        QSettings raw(system ? systemFile : userFile, QSettings::IniFormat);
        raw.setValue(key, value);
    }
};

// Keeps the reported paths in the order of the calls, repeats included, so comparing a whole list
// checks the number, the order and the spelling of the notifications at once.
struct RecordingListener : CRecentReportListener
{
    QStringList added, removed;
    void OnRecentAdded(const QString& path) override { added << path; }
    void OnRecentRemoved(const QString& path) override { removed << path; }
};

// Makes the parent folders and an empty file, then hands the path back so that a call can stand
// inside an expression. Opening with WriteOnly empties a file that is already there.
QString MakeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}
} // namespace

TEST(ZqArcSettings, DefaultsOfAFreshStore)
{
    Store s;
    // Both paths name files that do not exist yet, so each getter below has to answer with its
    // built-in default.
    CZqArcSettings store(s.userFile, s.systemFile);
    EXPECT_FALSE(store.GetExtartDlgCloseState());
    EXPECT_FALSE(store.GetArchiveDlgCloseState());
    EXPECT_EQ(store.GetPreferredOpenAction(), 4);
    EXPECT_EQ(store.GetPreferredExtractOpenAction(), 4);
    EXPECT_EQ(store.GetShowFilesMode(), 1);
    EXPECT_FALSE(store.DoShowHiddenFiles());
    EXPECT_TRUE(store.GetLastLocation().isEmpty());
    EXPECT_TRUE(store.IsFirstLoad());
    EXPECT_EQ(store.GetTerminalPath(), "x-terminal-emulator");
    EXPECT_TRUE(store.GetExternalEditorPath().isEmpty());
    EXPECT_TRUE(store.GetExternalViewerPath().isEmpty());
    EXPECT_TRUE(store.GetRecentArchiveList().isEmpty());
    EXPECT_FALSE(store.DoShowSmallToolBar());
    EXPECT_FALSE(store.GetSkipRootFolder());
    EXPECT_FALSE(store.GetSkipProtectionAlert());
    EXPECT_TRUE(store.IsAutoUpdateEnabled());
    EXPECT_TRUE(store.IsContextMenuIntegrationEnabled());
    EXPECT_FALSE(store.IsSendStatsAgreed());
    EXPECT_TRUE(store.GetMakerEndpointHost().isEmpty()) << "no endpoint unless one is configured";
    EXPECT_EQ(store.GetChannelID(), 0);
    EXPECT_TRUE(store.GetUID().isEmpty());
    EXPECT_FALSE(store.DoOpenTargetDirAfterExtract());
}

TEST(ZqArcSettings, StoredValuesOutOfRangeReadAsDefaults)
{
    // Each row stores one value and gives what the getter must return. For the open action, 0 and
    // 5 are accepted as stored, while -1, 9 and the text "open" all read as the default 4. For the
    // files mode, 0 is kept and -3 and 7 read as 1. A stored 0 therefore has to be told apart from
    // text that is no number.
    const struct
    {
        const char* key;
        QVariant stored;
        int expected;
    } cases[] = {
        {Const::PreferredOpenAction, 9, 4},
        {Const::PreferredOpenAction, -1, 4},
        {Const::PreferredOpenAction, "open", 4},
        {Const::PreferredOpenAction, 0, 0},
        {Const::PreferredOpenAction, 5, 5},
        {Const::PreferredExtractOpenAction, 6, 4},
        {Const::PreferredExtractOpenAction, 3, 3},
        {Const::ShowFilesMode, 7, 1},
        {Const::ShowFilesMode, -3, 1},
        {Const::ShowFilesMode, 0, 0},
    };
    for (const auto& c : cases)
    {
        // A new folder for each row keeps the value of one case from being read by the next.
        Store s;
        s.Raw(c.key, c.stored);
        CZqArcSettings store(s.userFile, s.systemFile);
        // Wrapping the key in QByteArray compares the text and not the pointers. The last branch
        // takes whatever key is left, so a row with a new key needs its own branch here, or it
        // would be read through the extract getter.
        const int read = QByteArray(c.key) == Const::PreferredOpenAction ? store.GetPreferredOpenAction()
                         : QByteArray(c.key) == Const::ShowFilesMode   ? store.GetShowFilesMode()
                                                                       : store.GetPreferredExtractOpenAction();
        EXPECT_EQ(read, c.expected) << c.key << " stored as " << c.stored.toString().toStdString();
    }
}

TEST(ZqArcSettings, RecentListKeepsTwelveNewestLast)
{
    Store s;
    QTemporaryDir files;
    CZqArcSettings store(s.userFile, s.systemFile);
    RecordingListener listener;
    store.SetRecentListener(&listener);

    QStringList paths;
    // Thirteen files are one more than the list holds. They are really created, because the store
    // does not add a path that leads to no file.
    for (int i = 0; i < 13; ++i)
        paths << MakeFile(files.filePath(QString("a%1.zip").arg(i)));
    for (const QString& p : paths)
        store.AddArchiveToRecent(p);
    // mid(1) leaves a1.zip to a12.zip, in the order they were added.
    EXPECT_EQ(store.GetRecentArchiveList(), paths.mid(1)) << "the oldest is dropped";
    // The listener hears of all thirteen additions. Dropping a0.zip is not reported as a removal,
    // which the check of listener.removed at the end of the test confirms.
    EXPECT_EQ(listener.added, paths);

    // a5.zip is still listed, so it moves and nothing is dropped: the list becomes a1 to a4, a6 to
    // a12, then a5, still twelve entries.
    store.AddArchiveToRecent(paths[5]);
    QStringList expected = paths.mid(1);
    expected.removeOne(paths[5]);
    expected << paths[5];
    EXPECT_EQ(store.GetRecentArchiveList(), expected) << "a repeated archive moves to the end, once";

    // The list reached the disk at once.
    QSettings raw(s.userFile, QSettings::IniFormat);
    EXPECT_EQ(raw.value(Const::RecentArcs).toStringList(), expected);

    store.RemoveArchiveFromRecent(paths[7]);
    // Removing a path that is not listed leaves the list as it was, yet the listener is still
    // told.
    store.RemoveArchiveFromRecent("/not/listed.zip");
    expected.removeOne(paths[7]);
    EXPECT_EQ(store.GetRecentArchiveList(), expected);
    EXPECT_EQ(listener.removed, (QStringList{paths[7], "/not/listed.zip"}));
}

TEST(ZqArcSettings, RecentListSkipsTemporaryAndMissingPaths)
{
    Store s;
    QTemporaryDir files;
    CZqArcSettings store(s.userFile, s.systemFile);
    RecordingListener listener;
    store.SetRecentListener(&listener);

    const QString tempFolder = CreateZqTempFolder();
    ASSERT_FALSE(tempFolder.isEmpty());
    // The file exists, so the store can only be refusing it for where it lies.
    const QString inTemp = MakeFile(tempFolder + "/projected.zip");
    const QString archive = MakeFile(files.filePath("d/a.zip"));

    store.AddArchiveToRecent(inTemp);
    // Three ways to be missing: the folder d exists but the file does not, the folder itself is
    // missing, and nothing of the path exists below the root. None of them has a file further up
    // the path that could be recorded instead.
    store.AddArchiveToRecent(files.filePath("d/missing.zip"));
    store.AddArchiveToRecent(files.filePath("nothing/here.zip"));
    store.AddArchiveToRecent("/definitely/not/there.zip");
    EXPECT_TRUE(store.GetRecentArchiveList().isEmpty());
    EXPECT_TRUE(listener.added.isEmpty());

    // A look-alike folder name is not the program's temporary folder.
    const QString lookAlike = MakeFile(QDir::tempPath() + "/Zq-notes-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "/b.zip");
    store.AddArchiveToRecent(lookAlike);

    // This path continues below a regular file, as for an entry inside an archive. The store
    // records the archive itself, and the listener receives that shortened path too.
    store.AddArchiveToRecent(archive + "/inner/x.txt");
    EXPECT_EQ(store.GetRecentArchiveList(), (QStringList{lookAlike, archive}));
    EXPECT_EQ(listener.added, (QStringList{lookAlike, archive}));
    // Both folders lie outside the files directory, so its destructor would not remove them.
    QDir(tempFolder).removeRecursively();
    QDir(QFileInfo(lookAlike).absolutePath()).removeRecursively();
}

TEST(ZqArcSettings, OverlongStoredRecentListIsCutToTwelve)
{
    Store s;
    QTemporaryDir files;
    QStringList stored;
    for (int i = 0; i < 20; ++i)
        stored << QString("/old/%1.zip").arg(i);
    s.Raw(Const::RecentArcs, stored);
    CZqArcSettings store(s.userFile, s.systemFile);
    const QString fresh = MakeFile(files.filePath("new.zq"));
    // The twenty stored entries and the new one make 21, and the nine oldest go: /old/0.zip to
    // /old/8.zip. What stays is 9 to 19, eleven entries, plus the new file. The stored paths name
    // no real files, so entries already listed are not dropped for being missing.
    store.AddArchiveToRecent(fresh);
    const QStringList list = store.GetRecentArchiveList();
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list.last(), fresh);
    EXPECT_EQ(list.first(), "/old/9.zip");
}

TEST(ZqArcSettings, WindowPositioning)
{
    Store s;
    CZqArcSettings store(s.userFile, s.systemFile);
    ZqArcPositioning record;
    // A recognisable value, so that a failed read which still wrote to the record would show.
    record.position = QPoint(7, 8);
    EXPECT_FALSE(store.GetMainWindowPositioning(record));
    EXPECT_EQ(record.position, QPoint(7, 8)) << "a fresh store leaves the record alone";

    ZqArcPositioning normal;
    normal.position = QPoint(10, 20);
    normal.size = QSize(800, 600);
    // The length is given because the first byte is zero and would otherwise end the string: two
    // control bytes and four letters make 6.
    normal.sideBarSplitter = QByteArray("\x00\x01side", 6);
    normal.contentSplitter = "content";
    store.SetMainWindowPositioning(normal);

    ZqArcPositioning maximized = normal;
    maximized.maximized = true;
    maximized.position = QPoint(0, 0);
    maximized.size = QSize(1920, 1080);
    maximized.sideBarSplitter = "side2";
    // Saving a maximized window updates the flag and the splitters but not the position and size,
    // so the 800 by 600 geometry saved before remains available for restoring the window.
    store.SetMainWindowPositioning(maximized);
    store.Sync();

    // A second store over the same files, so the values come from what was saved and not from the
    // first object's members.
    CZqArcSettings reread(s.userFile, s.systemFile);
    ZqArcPositioning read;
    ASSERT_TRUE(reread.GetMainWindowPositioning(read));
    EXPECT_EQ(read.position, QPoint(10, 20)) << "a maximized window keeps the normal position";
    EXPECT_EQ(read.size, QSize(800, 600));
    EXPECT_TRUE(read.maximized);
    EXPECT_EQ(read.sideBarSplitter, QByteArray("side2"));
    EXPECT_EQ(read.contentSplitter, QByteArray("content"));
}

TEST(ZqArcSettings, PositioningNeedsTypedValues)
{
    Store s;
    s.Raw(Const::PositioningPosition, QPoint(1, 2));
    s.Raw(Const::PositioningSize, QSize(3, 4));
    // Position and size have their proper types, but this splitter is text and the other one is
    // not stored at all. The read must then report false instead of handing out a half-filled
    // record.
    s.Raw(Const::PositioningSideBarSplitter, "plain text");
    CZqArcSettings store(s.userFile, s.systemFile);
    ZqArcPositioning record;
    EXPECT_FALSE(store.GetMainWindowPositioning(record));
}

TEST(ZqArcSettings, SystemScopeWinsUnlessUnset)
{
    Store s;
    s.Raw(Const::ChannelID, 3);
    s.Raw(Const::UID, "user-uid");
    {
        // The inner block ends this store before the system file is written, so the store below is
        // constructed with both files in place.
        CZqArcSettings store(s.userFile, s.systemFile);
        EXPECT_EQ(store.GetChannelID(), 3);
        EXPECT_EQ(store.GetUID(), "user-uid");
    }
    // The user values 3 and "user-uid" stay in their file; the system values only take precedence
    // over them.
    s.Raw(Const::ChannelID, 9, true);
    s.Raw(Const::UID, "system-uid", true);
    CZqArcSettings store(s.userFile, s.systemFile);
    EXPECT_EQ(store.GetChannelID(), 9);
    EXPECT_EQ(store.GetUID(), "system-uid");
}

TEST(ZqArcSettings, ImmediateSyncOperationsReachTheDisk)
{
    Store s;
    CZqArcSettings store(s.userFile, s.systemFile);
    // The second argument asks for the write to happen at once; WriteWelcomeDlgVersion does so
    // without being asked. Sync is not called here.
    store.SetLastLocation("/home/u/docs", true);
    store.WriteWelcomeDlgVersion("1.5");
    // Read as plain bytes, since another QSettings in this process could answer from shared memory
    // and hide a value that never reached the disk.
    QFile file(s.userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("LastPath=/home/u/docs"));
    EXPECT_TRUE(text.contains("WelcomeDlgVersion=1.5"));
}

// Other processes re-read the file only when its size or time (in
// milliseconds) has changed; the file clock may not have moved since the
// last write, so a rewrite must move it on itself.
TEST(ZqArcSettings, EveryRewriteMovesTheFileTimeOn)
{
    Store s;
    CZqArcSettings store(s.userFile, s.systemFile);
    const QByteArray path = QFile::encodeName(s.userFile);
    struct stat st;
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "a setter that syncs" : "Sync");
        // Puts "/a" in the file first, so that "/b" is a real change in both passes.
        store.SetLastLocation("/a", true);
        // As though the last write had come in the clock's current tick.
        const long long last = (QDateTime::currentMSecsSinceEpoch() / 1000 + 5) * 1000 + 123;
        // The file time is set about five seconds ahead, at 123 ms past a whole second, and the
        // access time is left alone. A rewrite stamped with the plain clock would land before it,
        // so the check below passes only if the store moves the time past the old one.
        const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(last / 1000), 123000000}};
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.constData(), times, 0));
        if (immediate) {
            store.SetLastLocation("/b", true);
        } else {
            store.SetUserValue(QLatin1String(Const::LastLocationValName), "/b");
            store.Sync();
        }
        ASSERT_EQ(0, ::stat(path.constData(), &st));
        EXPECT_GT(st.st_mtim.tv_sec * 1000LL + st.st_mtim.tv_nsec / 1000000, last);
        EXPECT_EQ(store.GetLastLocation(), "/b");
    }
    // Nothing written: the time stays.
    const timespec before = st.st_mtim;
    // The last pass has already synced and st still holds its time. With no change pending, Sync
    // must not touch the file, or other processes would re-read it for nothing.
    store.Sync();
    ASSERT_EQ(0, ::stat(path.constData(), &st));
    EXPECT_EQ(before.tv_sec, st.st_mtim.tv_sec);
    EXPECT_EQ(before.tv_nsec, st.st_mtim.tv_nsec);
}

TEST(ZqArcSettings, ProcessStoreUsesOrganisationZqAndApplicationZqManager)
{
    // instance() uses the per-user configuration, so the test stops here, before writing, unless
    // that has been redirected.
    ASSERT_TRUE(kSettingsIsolated);
    CZqArcSettings& store = CZqArcSettings::instance();
    store.SetFirstLoad(false);
    store.Sync();
    EXPECT_TRUE(QFileInfo::exists(IsolatedConfigHome().filePath("Zq/ZqManager.conf")));
    EXPECT_FALSE(store.IsFirstLoad());
}
