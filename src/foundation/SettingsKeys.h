#pragma once
// Names of every key of the settings store, in one place.
namespace Const
{
// Keys with accessors of their own in CZqArcSettings.
inline constexpr const char* ExtractDlgCloseState = "ExtartDlgCloseState";
inline constexpr const char* ArchiveDlgCloseState = "ArchiveDlgCloseState";
inline constexpr const char* PreferredOpenAction = "PreferredOpenAction";
inline constexpr const char* PreferredExtractOpenAction = "PreferredExtractOpenAction";
inline constexpr const char* ShowFilesMode = "ShowFilesMode";
inline constexpr const char* ShowHiddenFiles = "ShowHiddenFiles";
inline constexpr const char* LastLocationValName = "LastPath";
inline constexpr const char* IsFirstLaunch = "IsFirstLaunch";
inline constexpr const char* TerminalPath = "TerminalPath";
inline constexpr const char* ExternalEditorPath = "ExternalEditorPath";
inline constexpr const char* ExternalViewerPath = "ExternalViewerPath";
inline constexpr const char* RecentArcs = "RecentArcs";
inline constexpr const char* WelcomeDlgVersion = "WelcomeDlgVersion";
inline constexpr const char* ShowSmallToolBar = "ShowSmallToolBar";
inline constexpr const char* SkipRootFolder = "SkipRootFolder";
inline constexpr const char* PositioningPosition = "Positioning/Position";
inline constexpr const char* PositioningSize = "Positioning/Size";
inline constexpr const char* PositioningSideBarSplitter = "Positioning/SideBarSplitter";
inline constexpr const char* PositioningContentSplitter = "Positioning/ContentSplitter";
inline constexpr const char* PositioningIsMaximized = "Positioning/IsMaximized";

// Keys that other parts of the program read and write through the store.
inline constexpr const char* SkipProtectionAlert = "SkipProtectionAlert";
inline constexpr const char* AutoUpdateEnabled = "AutoUpdateEnabled";
inline constexpr const char* EnableContextMenuIntegration = "EnableContextMenuIntegration";
inline constexpr const char* SendStats = "agreetoimprove";
inline constexpr const char* DontHideProgress = "DontHideProgress";
inline constexpr const char* LocaleISO = "LocaleISO";
inline constexpr const char* WindowsPlacements = "ZqWindowsPlacements";
inline constexpr const char* ChannelID = "ChannelID";
inline constexpr const char* UID = "UID";
inline constexpr const char* UpdateInfoVersion = "UpdateInfo/Version";
inline constexpr const char* UpdateInfoUrl = "UpdateInfo/Url";
inline constexpr const char* UpdateInfoFilePath = "UpdateInfo/FilePath";
inline constexpr const char* UpdateInfoCrc32 = "UpdateInfo/Crc32";
inline constexpr const char* UpdateInfoState = "UpdateInfo/State";
// Host (and optional port) of the maker's web endpoint; empty: no endpoint,
// so nothing is ever sent or fetched.
inline constexpr const char* MakerEndpointHost = "MakerEndpointHost";
// Milliseconds an update check or download may go without receiving a byte
// before it is given up; absent or not positive: 30 seconds.
inline constexpr const char* UpdateStallTimeout = "UpdateStallTimeout";
} // namespace Const
