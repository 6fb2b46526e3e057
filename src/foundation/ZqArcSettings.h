#pragma once
// CZqArcSettings: the one persistent configuration of both programs, over
// two settings objects (user scope and system scope) of organisation "Zq"
// and application "ZqManager".
//
// Contract:
// - instance() is the process-wide store, created on first use.
// - Every accessor may be called from any thread: the store serialises its
//   use of the settings objects. Values that are out of range read as their
//   default (see each getter). Setters do not sync, except SetLastLocation
//   with its flag, WriteWelcomeDlgVersion and the recent-list operations.
// - The recent list and its listener are used on the main thread only; the
//   listener is called after the list has been written and synced.
// - The store keeps no passwords: no key holds one.
// - Nothing here throws; a failing disk write shows up only as a value that
//   does not persist.
#include <QByteArray>
#include <QMutex>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class CRecentReportListener;

// Application name of the settings (and of the graphical program).
inline constexpr const wchar_t GProdName[] = L"ZqManager";
// Organisation name of the settings.
inline constexpr const wchar_t GFirmName[] = L"Zq";

// The main window's geometry.
struct ZqArcPositioning
{
    QPoint position;
    QSize size;
    bool maximized = false;
    QByteArray sideBarSplitter;
    QByteArray contentSplitter;
};

class CZqArcSettings
{
public:
    // What opening an archive from outside the program does.
    enum PREFERRED_OPEN_ACTION
    {
        POA_OPEN = 0,                 // open it in the program
        POA_EXTRACT_TO_NAMED = 1,     // into a folder beside it, named after it
        POA_EXTRACT_TO_NEW = 2,       // into a new folder whose name is asked
        POA_EXTRACT_HERE = 3,         // into the folder that holds it
        POA_ASK = 4,                  // ask each time
        POA_EXTRACT_TO_EXISTING = 5   // into an existing folder the user chooses
    };
    // Where the results of an operation are shown.
    enum SHOW_FILES_MODE
    {
        SFM_IN_PROGRAM = 0,
        SFM_IN_FILE_MANAGER = 1
    };

    static constexpr int kMaxRecent = 12;

    static CZqArcSettings& instance();

    // A store over two given files instead of the user's and the system's
    // configuration (tests).
    CZqArcSettings(const QString& userFile, const QString& systemFile);
    ~CZqArcSettings();

    bool GetExtartDlgCloseState();
    void SetExtartDlgCloseState(bool close);
    bool GetArchiveDlgCloseState();
    void SetArchiveDlgCloseState(bool close);
    int GetPreferredOpenAction();          // outside 0..5 reads as 4
    void SetPreferredOpenAction(int action);
    int GetPreferredExtractOpenAction();   // outside 0..5 reads as 4
    void SetPreferredExtractOpenAction(int action);
    int GetShowFilesMode();                // anything but 0 reads as 1
    void SetShowFilesMode(int mode);
    bool DoShowHiddenFiles();
    void SetShowHiddenFiles(bool show);
    QString GetLastLocation();
    void SetLastLocation(const QString& path, bool sync);
    bool IsFirstLoad();
    void SetFirstLoad(bool first);
    QString GetTerminalPath();
    void SetTerminalPath(const QString& path);
    QString GetExternalEditorPath();
    void SetExternalEditorPath(const QString& path);
    QString GetExternalViewerPath();
    void SetExternalViewerPath(const QString& path);
    void WriteWelcomeDlgVersion(const QString& version);
    bool DoShowSmallToolBar();
    bool GetSkipRootFolder();
    bool DoOpenTargetDirAfterExtract() { return false; }
    void SetOpenTargetDirAfterExtract(bool) {}

    // Keys of other parts of the program, with their defaults as read.
    bool GetSkipProtectionAlert();
    bool IsAutoUpdateEnabled();
    bool IsContextMenuIntegrationEnabled();
    bool IsSendStatsAgreed();
    // The system scope's value unless it is -1, else the user scope's (0).
    int GetChannelID();
    // The system scope's value unless it is "---", else the user scope's.
    QString GetUID();
    // Empty when no endpoint is configured.
    QString GetMakerEndpointHost();
    // Any other user-scope key (see SettingsKeys.h).
    QVariant GetUserValue(const QString& key, const QVariant& defaultValue = QVariant());
    void SetUserValue(const QString& key, const QVariant& value);
    QVariant GetSystemValue(const QString& key, const QVariant& defaultValue = QVariant());

    // True when the file manager that the context-menu integration targets
    // is installed; runs it, so it may take up to a minute.
    bool IsContextMenuIntegrationChangingEnabled();

    // Fills the record and returns true only when position, size and the
    // side-bar splitter are stored with their types; else leaves it alone.
    bool GetMainWindowPositioning(ZqArcPositioning& positioning);
    // A maximized window keeps the stored position and size of its last
    // normal state.
    void SetMainWindowPositioning(const ZqArcPositioning& positioning);

    // Oldest first, at most kMaxRecent entries.
    QStringList GetRecentArchiveList();
    // Adds the archive file that path names or runs through; paths in the
    // program's temporary folders and paths that lead to no file are skipped.
    void AddArchiveToRecent(const QString& path);
    void RemoveArchiveFromRecent(const QString& path);
    void SetRecentListener(CRecentReportListener* listener);

    // Writes pending changes to disk and takes in what other processes
    // wrote since.
    void Sync();

private:
    CZqArcSettings();
    CZqArcSettings(const CZqArcSettings&) = delete;
    CZqArcSettings& operator=(const CZqArcSettings&) = delete;

    QVariant User(const char* key, const QVariant& defaultValue = QVariant());
    void SetUser(const char* key, const QVariant& value, bool sync = false);
    int ClampedAction(const char* key);

    QSettings m_user;
    QSettings m_system;
    CRecentReportListener* m_recentListener = nullptr; // not owned
    QMutex m_mutex; // guards both settings objects
};
