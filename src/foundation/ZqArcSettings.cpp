/*
 * Keeps the program's configuration in two QSettings objects and gives typed access to it. Most
 * getters and setters go through User and SetUser, which hold m_mutex for one access; operations
 * that touch several keys lock it themselves and use m_user directly. A changed value is visible
 * to later reads in this process at once, while SyncSeen brings it to disk and takes in outside
 * changes. Values are checked when read, not when stored, so a bad entry in the file falls back to
 * a default.
 */
#include "foundation/ZqArcSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <sys/stat.h>

#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/RecentReportListener.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Tools.h"

namespace
{
const QString& OrganisationName()
{
    static const QString name = QString::fromWCharArray(GFirmName);
    return name;
}

const QString& ApplicationName()
{
    static const QString name = QString::fromWCharArray(GProdName);
    return name;
}

// Runs the file manager's version query, as the desktop integration does.
bool IsFileManagerInstalled()
{
    // A program that is missing or exits with a non-zero code gives false.
    return RunProgram(QStringLiteral("nautilus"), {QStringLiteral("--version")}, 30000);
}

qint64 MSecs(const timespec& time)
{
    // Drops everything below a millisecond: 5 s and 1999999 ns give 5001.
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Writes what is pending and reads what other processes wrote. A settings
// object re-reads its file only when the file's size or modification time
// (in milliseconds) has changed, and the file clock may not move between
// two writes (it can advance in ticks of several milliseconds): a rewrite
// of the same size would go unseen by the other processes, which would then
// write their stale copy back over it. So a rewrite always moves the time on.
void SyncSeen(QSettings& settings)
{
    const QString file = settings.fileName();
    const QByteArray path = QFile::encodeName(file);
    struct stat before;
    // The state before the sync has to be taken first, as it is the only record of the time that
    // other processes may have seen. Without an earlier file there is no such time to move past.
    const bool existed = ::stat(path.constData(), &before) == 0;
    settings.sync();
    struct stat after;
    if (!existed || ::stat(path.constData(), &after) != 0)
        return;
    // A changed inode or device means that the file was replaced, which reveals a rewrite even
    // when size and time stayed the same.
    const bool rewritten = after.st_ino != before.st_ino || after.st_dev != before.st_dev
                           || after.st_size != before.st_size
                           || after.st_mtim.tv_sec != before.st_mtim.tv_sec
                           || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
    const qint64 previous = MSecs(before.st_mtim);
    // Compared in whole milliseconds: a file written at 1000.4 ms and again at 1000.9 ms counts as
    // 1000 both times, so its time is set to 1001. This also covers a clock that was set back.
    if (rewritten && MSecs(after.st_mtim) <= previous)
        QSetFileTime(file, previous + 1, FileTimeLastModification);
}
} // namespace

CZqArcSettings& CZqArcSettings::instance()
{
    // C++ creates a local static once even when several threads arrive together, and destroys it
    // at program exit.
    static CZqArcSettings store;
    return store;
}

// QSettings has fallbacks on by default, so a key missing from the user's application file is also
// looked up in the organisation-wide and system files before the caller's default applies.
CZqArcSettings::CZqArcSettings()
    : m_user(QSettings::NativeFormat, QSettings::UserScope, OrganisationName(), ApplicationName()),
      m_system(QSettings::NativeFormat, QSettings::SystemScope, OrganisationName(), ApplicationName())
{
}

CZqArcSettings::CZqArcSettings(const QString& userFile, const QString& systemFile)
    : m_user(userFile, QSettings::IniFormat), m_system(systemFile, QSettings::IniFormat)
{
}

// Members go in reverse order: the system-scope object first, then the
// user-scope one; each writes what is pending.
CZqArcSettings::~CZqArcSettings() = default;

QVariant CZqArcSettings::User(const char* key, const QVariant& defaultValue)
{
    // QMutex is not recursive by default: a method that already holds m_mutex must use m_user
    // directly, since calling User or SetUser would deadlock.
    QMutexLocker lock(&m_mutex);
    return m_user.value(QLatin1String(key), defaultValue);
}

void CZqArcSettings::SetUser(const char* key, const QVariant& value, bool sync)
{
    QMutexLocker lock(&m_mutex);
    m_user.setValue(QLatin1String(key), value);
    // Still under the lock, so no other thread can use the settings object between the change and
    // its writing.
    if (sync)
        SyncSeen(m_user);
}

void CZqArcSettings::Sync()
{
    QMutexLocker lock(&m_mutex);
    SyncSeen(m_user);
    SyncSeen(m_system);
}

bool CZqArcSettings::GetExtartDlgCloseState()
{
    // An INI file hands values back as text; toBool reads "false", "0" and empty text as false and
    // other text as true.
    return User(Const::ExtractDlgCloseState, false).toBool();
}

void CZqArcSettings::SetExtartDlgCloseState(bool close)
{
    SetUser(Const::ExtractDlgCloseState, close);
}

bool CZqArcSettings::GetArchiveDlgCloseState()
{
    return User(Const::ArchiveDlgCloseState, false).toBool();
}

void CZqArcSettings::SetArchiveDlgCloseState(bool close)
{
    SetUser(Const::ArchiveDlgCloseState, close);
}

int CZqArcSettings::ClampedAction(const char* key)
{
    bool ok = false;
    const int action = User(key, int(POA_ASK)).toInt(&ok);
    // ok is needed because a failed toInt gives 0, which would pass as POA_OPEN. A stored 9 or
    // "abc" thus reads as 4, while 5 stays 5. The range test relies on the actions being numbered
    // without gaps from POA_OPEN to POA_EXTRACT_TO_EXISTING.
    return ok && action >= POA_OPEN && action <= POA_EXTRACT_TO_EXISTING ? action : int(POA_ASK);
}

int CZqArcSettings::GetPreferredOpenAction()
{
    return ClampedAction(Const::PreferredOpenAction);
}

void CZqArcSettings::SetPreferredOpenAction(int action)
{
    // Stored unchecked; ClampedAction filters the value on reading.
    SetUser(Const::PreferredOpenAction, action);
}

int CZqArcSettings::GetPreferredExtractOpenAction()
{
    return ClampedAction(Const::PreferredExtractOpenAction);
}

void CZqArcSettings::SetPreferredExtractOpenAction(int action)
{
    SetUser(Const::PreferredExtractOpenAction, action);
}

int CZqArcSettings::GetShowFilesMode()
{
    bool ok = false;
    const int mode = User(Const::ShowFilesMode, int(SFM_IN_FILE_MANAGER)).toInt(&ok);
    // Without ok, unreadable text would convert to 0 and select SFM_IN_PROGRAM.
    return ok && mode == SFM_IN_PROGRAM ? int(SFM_IN_PROGRAM) : int(SFM_IN_FILE_MANAGER);
}

void CZqArcSettings::SetShowFilesMode(int mode)
{
    SetUser(Const::ShowFilesMode, mode);
}

bool CZqArcSettings::DoShowHiddenFiles()
{
    return User(Const::ShowHiddenFiles, false).toBool();
}

void CZqArcSettings::SetShowHiddenFiles(bool show)
{
    SetUser(Const::ShowHiddenFiles, show);
}

QString CZqArcSettings::GetLastLocation()
{
    return User(Const::LastLocationValName, QString()).toString();
}

void CZqArcSettings::SetLastLocation(const QString& path, bool sync)
{
    SetUser(Const::LastLocationValName, path, sync);
}

bool CZqArcSettings::IsFirstLoad()
{
    // A missing key counts as a first launch, until SetFirstLoad stores false.
    return User(Const::IsFirstLaunch, true).toBool();
}

void CZqArcSettings::SetFirstLoad(bool first)
{
    SetUser(Const::IsFirstLaunch, first);
}

QString CZqArcSettings::GetTerminalPath()
{
    // The default stands in only for a missing key; a stored empty text is returned as it is.
    return User(Const::TerminalPath, QStringLiteral("x-terminal-emulator")).toString();
}

void CZqArcSettings::SetTerminalPath(const QString& path)
{
    SetUser(Const::TerminalPath, path);
}

QString CZqArcSettings::GetExternalEditorPath()
{
    return User(Const::ExternalEditorPath, QString()).toString();
}

void CZqArcSettings::SetExternalEditorPath(const QString& path)
{
    SetUser(Const::ExternalEditorPath, path);
}

QString CZqArcSettings::GetExternalViewerPath()
{
    return User(Const::ExternalViewerPath, QString()).toString();
}

void CZqArcSettings::SetExternalViewerPath(const QString& path)
{
    SetUser(Const::ExternalViewerPath, path);
}

void CZqArcSettings::WriteWelcomeDlgVersion(const QString& version)
{
    SetUser(Const::WelcomeDlgVersion, version, true);
}

bool CZqArcSettings::DoShowSmallToolBar()
{
    return User(Const::ShowSmallToolBar, false).toBool();
}

bool CZqArcSettings::GetSkipRootFolder()
{
    return User(Const::SkipRootFolder, false).toBool();
}

bool CZqArcSettings::GetSkipProtectionAlert()
{
    return User(Const::SkipProtectionAlert, false).toBool();
}

bool CZqArcSettings::IsAutoUpdateEnabled()
{
    return User(Const::AutoUpdateEnabled, true).toBool();
}

bool CZqArcSettings::IsContextMenuIntegrationEnabled()
{
    return User(Const::EnableContextMenuIntegration, true).toBool();
}

bool CZqArcSettings::IsSendStatsAgreed()
{
    // Defaults to false, so without a stored value the user counts as not having agreed.
    return User(Const::SendStats, false).toBool();
}

int CZqArcSettings::GetChannelID()
{
    const int system = GetSystemValue(QLatin1String(Const::ChannelID), -1).toInt();
    // Only -1 passes the choice on to the user scope: a system value of 0 still wins over a user
    // value of 7.
    return system != -1 ? system : User(Const::ChannelID, 0).toInt();
}

QString CZqArcSettings::GetUID()
{
    const QString system = GetSystemValue(QLatin1String(Const::UID), QStringLiteral("---")).toString();
    // The marker, not emptiness, stands for a missing system value, so an empty text stored there
    // is returned.
    return system != QLatin1String("---") ? system : User(Const::UID, QString()).toString();
}

QString CZqArcSettings::GetMakerEndpointHost()
{
    // Trimming makes a value of blanks alone read as not configured.
    return User(Const::MakerEndpointHost, QString()).toString().trimmed();
}

QVariant CZqArcSettings::GetUserValue(const QString& key, const QVariant& defaultValue)
{
    QMutexLocker lock(&m_mutex);
    return m_user.value(key, defaultValue);
}

void CZqArcSettings::SetUserValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    // Stays pending here; a caller that needs it on disk at once calls Sync afterwards, as
    // InstallNewLocale does.
    m_user.setValue(key, value);
}

QVariant CZqArcSettings::GetSystemValue(const QString& key, const QVariant& defaultValue)
{
    QMutexLocker lock(&m_mutex);
    return m_system.value(key, defaultValue);
}

bool CZqArcSettings::IsContextMenuIntegrationChangingEnabled()
{
    return IsFileManagerInstalled();
}

bool CZqArcSettings::GetMainWindowPositioning(ZqArcPositioning& positioning)
{
    // One lock over all the reads keeps another thread from changing the record halfway.
    QMutexLocker lock(&m_mutex);
    const QVariant position = m_user.value(QLatin1String(Const::PositioningPosition));
    const QVariant size = m_user.value(QLatin1String(Const::PositioningSize));
    const QVariant sideBar = m_user.value(QLatin1String(Const::PositioningSideBarSplitter));
    // QSettings restores points, sizes and byte arrays with their types, so a missing key or plain
    // text fails here, before anything is assigned to the record.
    if (position.userType() != QMetaType::QPoint || size.userType() != QMetaType::QSize
        || sideBar.userType() != QMetaType::QByteArray)
        return false;
    positioning.position = position.toPoint();
    positioning.size = size.toSize();
    positioning.sideBarSplitter = sideBar.toByteArray();
    // Not part of the check above: a missing content splitter gives an empty array, and a missing
    // maximized flag gives false.
    positioning.contentSplitter = m_user.value(QLatin1String(Const::PositioningContentSplitter)).toByteArray();
    positioning.maximized = m_user.value(QLatin1String(Const::PositioningIsMaximized), false).toBool();
    return true;
}

void CZqArcSettings::SetMainWindowPositioning(const ZqArcPositioning& positioning)
{
    QMutexLocker lock(&m_mutex);
    // A window of 800x600 that is maximized and then saved keeps 800x600 stored, so it has a
    // normal size to return to.
    if (!positioning.maximized)
    {
        m_user.setValue(QLatin1String(Const::PositioningPosition), positioning.position);
        m_user.setValue(QLatin1String(Const::PositioningSize), positioning.size);
    }
    m_user.setValue(QLatin1String(Const::PositioningSideBarSplitter), positioning.sideBarSplitter);
    m_user.setValue(QLatin1String(Const::PositioningContentSplitter), positioning.contentSplitter);
    m_user.setValue(QLatin1String(Const::PositioningIsMaximized), positioning.maximized);
}

QStringList CZqArcSettings::GetRecentArchiveList()
{
    return User(Const::RecentArcs, QStringList()).toStringList();
}

void CZqArcSettings::AddArchiveToRecent(const QString& path)
{
    // For a path inside an archive the existing part is the archive file.
    const QString archive = GetFSPart(path, false);
    if (archive.isEmpty() || IsInsideZqTempFolder(archive))
        return;
    // Only an archive file belongs in the list: a missing archive leaves a
    // folder (at least "/") as the existing part.
    const QFileInfo info(archive);
    if (!info.exists() || info.isDir())
        return;
    {
        // The block ends the lock before the listener is called, so the listener can read the list
        // through this store without deadlock.
        QMutexLocker lock(&m_mutex);
        QStringList list = m_user.value(QLatin1String(Const::RecentArcs)).toStringList();
        // Removing before appending moves a known archive to the newest place instead of listing
        // it twice.
        list.removeOne(archive);
        list.append(archive);
        // A new archive on a full list makes 13 entries and drops the oldest; one already listed
        // leaves 12. The loop also shortens a longer list found in the file.
        while (list.size() > kMaxRecent)
            list.removeFirst();
        m_user.setValue(QLatin1String(Const::RecentArcs), list);
        SyncSeen(m_user);
    }
    if (m_recentListener)
        m_recentListener->OnRecentAdded(archive);
}

void CZqArcSettings::RemoveArchiveFromRecent(const QString& path)
{
    {
        QMutexLocker lock(&m_mutex);
        QStringList list = m_user.value(QLatin1String(Const::RecentArcs)).toStringList();
        // The path is compared as given, without GetFSPart, so it must match the listed entry
        // exactly. The listener is told even when nothing matched.
        list.removeOne(path);
        m_user.setValue(QLatin1String(Const::RecentArcs), list);
        SyncSeen(m_user);
    }
    if (m_recentListener)
        m_recentListener->OnRecentRemoved(path);
}

void CZqArcSettings::SetRecentListener(CRecentReportListener* listener)
{
    // Null switches the notifications off. The store does not own the listener, so it must be
    // unset before it is destroyed.
    m_recentListener = listener;
}
