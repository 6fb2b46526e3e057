#pragma once
// CDirArchHelper: the user's special folders, the mounted file systems the
// side bar's "Devices" group shows, and the cutting of a path into the
// address bar's elements.
//
// Drives come from three sources, each replaceable for tests through
// CDriveSources: the device links of /dev/disk/by-path, the properties udev
// keeps for each device (libudev, loaded at run time by name, never linked),
// and the mount points of /proc/self/mountinfo. Nothing is cached between
// calls but the special-folder map and the loaded library.
//
// Contract: static functions for the GUI thread (drives() runs once a
// second); they block only on reading those small system files and never
// throw. A missing library, folder or mount file gives fewer drives (none),
// never an error.
#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// The eight libudev functions the device list needs, with the library's
// handles kept opaque.
struct CUDevFunctions
{
    void* (*udev_new)();
    void* (*udev_unref)(void* udev);
    void* (*udev_device_new_from_devnum)(void* udev, char type, dev_t devnum);
    void* (*udev_device_get_properties_list_entry)(void* device);
    void* (*udev_list_entry_get_next)(void* entry);
    const char* (*udev_list_entry_get_name)(void* entry);
    const char* (*udev_list_entry_get_value)(void* entry);
    void* (*udev_device_unref)(void* device);

    // Every function is there.
    bool Complete() const;
};

// Where the device list is read from.
struct CDriveSources
{
    QString byPathFolder = QStringLiteral("/dev/disk/by-path");
    QString mountFile = QStringLiteral("/proc/self/mountinfo");
    // Null: the system's libudev. A table with a missing function: no udev.
    const CUDevFunctions* udev = nullptr;
};

class CDirArchHelper
{
    Q_DECLARE_TR_FUNCTIONS(CDirArchHelper)

public:
    enum SpecialFolder
    {
        Home = 0,
        Desktop = 1,
        Documents = 2,
        Downloads = 3,
        Music = 4,
        Pictures = 5,
        Videos = 6,
    };

    // One mounted file system as the side bar shows it.
    struct Drive
    {
        QIcon icon;     // the icon provider's drive icon
        QString label;
        QString path;   // the mount point
    };

    // One file-system device: udev's DEVNAME, its decoded label, its decoded
    // mount point ("" when not mounted) and its partition size (0: unknown).
    struct FilesystemDevice
    {
        QString deviceName;
        QString label;
        QString mountPoint;
        quint64 size = 0;
    };

    // Home, or home + "/" + the folder's fixed English name; "" for a value
    // beyond Videos. Nothing checks that the folder exists.
    static QString specialFolder(SpecialFolder folder);
    static void init();

    // "Computer": the name of the place above all roots.
    static QString myComputer();
    // "File System (%1)" with the path.
    static QString driveLabel(const QString& path);

    // "/home/user" gives "/", "home", "user"; "a/b" gives "a", "b".
    static QStringList splitPath(const QString& path);
    // Elements 0 to n joined by "/" ("/" stays whole, so "//home" follows);
    // "" for no elements; n is capped at the last element.
    static QString setupPath(const QStringList& elements, int n);

    // The mounted file systems, the root's first.
    static QList<Drive> drives();
    // Every udev file-system device under the by-path folder, with its mount point.
    static QList<FilesystemDevice> readLinuxFilesystemDevices();

    // Replaces udev's and the mount table's escapes (\xHH, \bBBBBBBBB, \OOO)
    // by the characters they name; an escape cut short by the end of the text
    // gives character 0 and ends the text.
    static QString decodeEscapes(const QString& text);

    // The sources the device list reads (tests point them at fixtures).
    static CDriveSources driveSources();
    static void setDriveSources(const CDriveSources& sources);

private:
    static QMap<int, QString> m_specialFolderMap;
    static bool m_initialized;
};
