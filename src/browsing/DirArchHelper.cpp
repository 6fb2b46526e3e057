/*
 * Builds the list of mounted file systems by joining udev's properties of the by-path devices with
 * the mount table, matched by device name. drives() calls readLinuxFilesystemDevices(), which
 * opens a UDevSession, has ReadDevice() describe the entries and then lets ReadMountPoints() fill
 * in where they are mounted. The sources sit in one process-wide CDriveSources, so a change
 * through setDriveSources() shows in the next reading. The remaining functions cut and join paths,
 * decode escapes and serve a special-folder map filled on first use.
 */
#include "browsing/DirArchHelper.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <dlfcn.h>
#include <sys/stat.h>

#include "browsing/ZqFileIconProvider.h"
#include "foundation/Tools.h"

QMap<int, QString> CDirArchHelper::m_specialFolderMap;
// Stays true once set, so a home folder that changes later is seen only after another init().
bool CDirArchHelper::m_initialized = false;

bool CUDevFunctions::Complete() const
{
    // ReadDevice() calls through these pointers without testing them, so one missing entry rules
    // out the whole table.
    return udev_new && udev_unref && udev_device_new_from_devnum && udev_device_get_properties_list_entry &&
           udev_list_entry_get_next && udev_list_entry_get_name && udev_list_entry_get_value && udev_device_unref;
}

namespace
{
CDriveSources& Sources()
{
    // Built on the first call and handed out by reference, so that setDriveSources() can overwrite
    // it in place.
    static CDriveSources sources;
    return sources;
}

// The system's libudev with one context, loaded on first use and kept for the
// life of the process; an attempt that fails is not repeated.
class LibUDevInitializer
{
public:
    static LibUDevInitializer& Instance()
    {
        static LibUDevInitializer libUDev;
        return libUDev;
    }

    // Null unless a context exists, so one test covers a missing library, a missing function and a
    // failed udev_new().
    const CUDevFunctions* Functions() const { return m_context ? &m_functions : nullptr; }
    void* Context() const { return m_context; }

    ~LibUDevInitializer()
    {
        // The context goes first: udev_unref() is code inside the library that dlclose() may
        // unmap.
        if (m_context)
            m_functions.udev_unref(m_context);
        if (m_handle)
            dlclose(m_handle);
    }

private:
    LibUDevInitializer()
    {
        // Only the versioned name is installed without the development files.
        for (const char* name : {"libudev.so", "libudev.so.1"}) {
            // RTLD_NOW makes an unresolvable library fail here and not at a later call; RTLD_LOCAL
            // keeps its symbols out of the lookups of other libraries.
            m_handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (m_handle)
                break;
        }
        if (!m_handle)
            return;
        bool ok = Resolve("udev_new", m_functions.udev_new) && Resolve("udev_unref", m_functions.udev_unref) &&
                  Resolve("udev_device_new_from_devnum", m_functions.udev_device_new_from_devnum) &&
                  Resolve("udev_device_get_properties_list_entry",
                          m_functions.udev_device_get_properties_list_entry) &&
                  Resolve("udev_list_entry_get_next", m_functions.udev_list_entry_get_next) &&
                  Resolve("udev_list_entry_get_name", m_functions.udev_list_entry_get_name) &&
                  Resolve("udev_list_entry_get_value", m_functions.udev_list_entry_get_value) &&
                  Resolve("udev_device_unref", m_functions.udev_device_unref);
        if (ok)
            m_context = m_functions.udev_new();
        // Reached with a null context both when a function is missing and when udev_new() failed.
        // Clearing the handle keeps the destructor from closing it a second time.
        if (!m_context) {
            dlclose(m_handle);
            m_handle = nullptr;
        }
    }

    template <typename F>
    bool Resolve(const char* name, F& function)
    {
        // Clears an older error, so that the test after dlsym() speaks of this lookup alone.
        dlerror();
        void* symbol = dlsym(m_handle, name);
        if (dlerror() != nullptr || !symbol)
            return false;
        function = reinterpret_cast<F>(symbol);
        return true;
    }

    void* m_handle = nullptr;
    void* m_context = nullptr;
    CUDevFunctions m_functions{};
};

// A udev context for one reading of the device list: the injected functions
// get a context of their own, the system library lends its lasting one.
class UDevSession
{
public:
    explicit UDevSession(const CUDevFunctions* injected)
    {
        if (injected) {
            // An incomplete table leaves the session without functions, which callers read as "no
            // udev"; it does not fall back to the system library.
            if (!injected->Complete())
                return;
            m_functions = injected;
            m_context = injected->udev_new();
            // Only a context made here is released by the destructor. The lasting one must survive
            // the session, as later readings use it again.
            m_owned = true;
        } else {
            const LibUDevInitializer& lib = LibUDevInitializer::Instance();
            m_functions = lib.Functions();
            m_context = lib.Context();
        }
    }
    ~UDevSession()
    {
        if (m_owned && m_context)
            m_functions->udev_unref(m_context);
    }
    // A copy would release an owned context twice.
    UDevSession(const UDevSession&) = delete;
    UDevSession& operator=(const UDevSession&) = delete;

    const CUDevFunctions* Functions() const { return m_context ? m_functions : nullptr; }
    void* Context() const { return m_context; }

private:
    const CUDevFunctions* m_functions = nullptr;
    void* m_context = nullptr;
    bool m_owned = false;
};

// The device node behind one by-path entry, as udev describes it; false when
// it is no device, udev does not know it or it holds no file system.
bool ReadDevice(const UDevSession& udev, const QString& path, CDirArchHelper::FilesystemDevice& out)
{
    struct stat st;
    // stat() follows the by-path link, so st_rdev below is the number of the device and not of the
    // link.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    char type;
    // Block and character devices are numbered separately, so udev needs the kind along with the
    // number.
    if (S_ISBLK(st.st_mode))
        type = 'b';
    else if (S_ISCHR(st.st_mode))
        type = 'c';
    else
        return false;
    const CUDevFunctions& f = *udev.Functions();
    void* device = f.udev_device_new_from_devnum(udev.Context(), type, st.st_rdev);
    if (!device)
        return false;
    // Stays false for a device without the usage property or with another usage, and the caller
    // then discards whatever was written to out.
    bool fileSystem = false;
    for (void* entry = f.udev_device_get_properties_list_entry(device); entry; entry = f.udev_list_entry_get_next(entry)) {
        const char* name = f.udev_list_entry_get_name(entry);
        const char* value = f.udev_list_entry_get_value(entry);
        // A property may come without a value; comparing or converting a null pointer must be
        // avoided.
        if (!name || !value)
            continue;
        const QByteArray key(name);
        if (key == "DEVNAME")
            out.deviceName = QString::fromLocal8Bit(value);
        else if (key == "ID_FS_USAGE")
            fileSystem = qstrcmp(value, "filesystem") == 0;
        else if (key == "ID_FS_LABEL_ENC")
            out.label = CDirArchHelper::decodeEscapes(QString::fromUtf8(value));
        else if (key == "UDISKS_PARTITION_SIZE")
            out.size = QByteArray(value).toULongLong();
    }
    // The names and values read in the loop belong to the device, so they had to be copied into
    // out before this release.
    f.udev_device_unref(device);
    return fileSystem;
}

// Mount points by device from a mountinfo file: the mount point is field 5,
// the device the source after the " - " separator and the type. A device on
// several lines keeps its last mount point.
void ReadMountPoints(const QString& mountFile, QList<CDirArchHelper::FilesystemDevice>& devices)
{
    QFile file(mountFile);
    // Without the file the mount points stay empty, and drives() then leaves all devices out.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString line;
    while (in.readLineInto(&line)) {
        // Blanks inside names are escaped, so a plain split is enough. The line "36 35 8:1 /
        // /mnt/a\040b rw shared:1 - ext4 /dev/sda1 rw" has its dash at index 7, so the source is
        // field index 9, /dev/sda1, and index 4 decodes to "/mnt/a b".
        const QStringList fields = line.split(QLatin1Char(' '));
        // The number of optional fields before the dash varies, so it is searched for, starting
        // behind the mount point.
        const int dash = fields.indexOf(QStringLiteral("-"), 5);
        if (dash < 0 || dash + 2 >= fields.size())
            continue;
        const QString& source = fields[dash + 2];
        for (CDirArchHelper::FilesystemDevice& device : devices) {
            if (device.deviceName == source) {
                device.mountPoint = CDirArchHelper::decodeEscapes(fields[4]);
                // Two by-path links can lead to one device. Only the first entry of that name gets
                // the mount point, so drives() lists the device once.
                break;
            }
        }
    }
}
} // namespace

void CDirArchHelper::init()
{
    const QString home = QDir::homePath();
    const QString sep = QDir::separator();
    m_specialFolderMap[Home] = home;
    m_specialFolderMap[Desktop] = home + sep + QStringLiteral("Desktop");
    m_specialFolderMap[Documents] = home + sep + QStringLiteral("Documents");
    m_specialFolderMap[Downloads] = home + sep + QStringLiteral("Downloads");
    m_specialFolderMap[Music] = home + sep + QStringLiteral("Music");
    m_specialFolderMap[Pictures] = home + sep + QStringLiteral("Pictures");
    m_specialFolderMap[Videos] = home + sep + QStringLiteral("Videos");
    m_initialized = true;
}

QString CDirArchHelper::specialFolder(SpecialFolder folder)
{
    if (!m_initialized)
        init();
    return m_specialFolderMap.value(folder);
}

QString CDirArchHelper::myComputer()
{
    return tr("Computer", "IDS_DIR_COMPUTER");
}

QString CDirArchHelper::driveLabel(const QString& path)
{
    return tr("File System (%1)", "IDS_DIR_FILE_SYSTEM").arg(path);
}

QStringList CDirArchHelper::splitPath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    const QChar sep = QDir::separator();
    QStringList parts = native.split(sep);
    // The root slash leaves an empty first part. It must be put back before the empty parts of
    // doubled or trailing slashes are removed; "/" alone splits into two empty parts and ends as
    // the single element "/".
    if (native.startsWith(sep))
        parts[0] = sep;
    parts.removeAll(QString());
    return parts;
}

QString CDirArchHelper::setupPath(const QStringList& elements, int n)
{
    if (elements.isEmpty())
        return QString();
    QString path = elements[0];
    // For n of 0 or less the loop does not run and the first element is returned alone.
    const int last = qMin(n, elements.size() - 1);
    for (int i = 1; i <= last; ++i)
        path += QDir::separator() + elements[i];
    return path;
}

QString CDirArchHelper::decodeEscapes(const QString& text)
{
    QString out = text;
    int at = 0;
    while (true) {
        const int slash = out.indexOf(QLatin1Char('\\'), at);
        // A single backslash at the very end is no escape and stays as it is.
        if (slash < 0 || slash == out.size() - 1)
            break;
        const QChar form = out[slash + 1];
        int start, length, base;
        if (form == QLatin1Char('x') || form == QLatin1Char('X')) {
            start = slash + 2, length = 2, base = 16;
        } else if (form == QLatin1Char('b') || form == QLatin1Char('B')) {
            start = slash + 2, length = 8, base = 2;
        } else {
            // Any other character after the backslash is taken as the first of three octal digits:
            // \040 is 32, a blank.
            start = slash + 1, length = 3, base = 8;
        }
        if (start + length > out.size()) {
            // Cut short: nothing after it is read.
            out.replace(slash, out.size() - slash, QChar(0));
            break;
        }
        bool ok = false;
        const uint code = out.midRef(start, length).toUInt(&ok, base);
        // Digits that do not fit the base are consumed too and give character 0.
        out.replace(slash, start + length - slash, QChar(ok ? ushort(code) : ushort(0)));
        // Steps over the decoded character, so a decoded backslash does not start a new escape:
        // \134040 becomes the four characters \040 and stays so.
        at = slash + 1;
    }
    return out;
}

QList<CDirArchHelper::FilesystemDevice> CDirArchHelper::readLinuxFilesystemDevices()
{
    QList<FilesystemDevice> devices;
    const CDriveSources sources = Sources();
    const QDir folder(sources.byPathFolder);
    // QDir::System also lets in bare device nodes and broken links; a broken link is dropped when
    // stat() fails in ReadDevice().
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    const UDevSession udev(sources.udev);
    if (!udev.Functions())
        return devices;
    for (const QString& entry : entries) {
        FilesystemDevice device;
        if (ReadDevice(udev, folder.absoluteFilePath(entry), device))
            devices << device;
    }
    // Runs after the loop because it matches the mount table against the device names collected
    // there.
    ReadMountPoints(sources.mountFile, devices);
    for (int i = 0; i < devices.size(); ++i) {
        if (devices[i].mountPoint == QLatin1String("/")) {
            // Swaps rather than shifts: the former first device takes the root's old place.
            devices.swapItemsAt(0, i);
            break;
        }
    }
    return devices;
}

QList<CDirArchHelper::Drive> CDirArchHelper::drives()
{
    QList<Drive> result;
    const QList<FilesystemDevice> devices = readLinuxFilesystemDevices();
    for (const FilesystemDevice& device : devices) {
        if (device.mountPoint.isEmpty())
            continue;
        Drive drive;
        drive.icon = CZqFileIconProvider::GetFIP()->m_driveInfo.m_icon;
        drive.path = device.mountPoint;
        drive.label = device.label;
        // udev's own label wins. Without one the root is named by its path and another device by
        // its size; if the size is unknown too, the label stays empty.
        if (drive.label.isEmpty()) {
            if (device.mountPoint == QLatin1String("/"))
                drive.label = driveLabel(device.mountPoint);
            else if (device.size != 0)
                drive.label = tr("%1 Filesystem").arg(GenerateSizeText(qint64(device.size)));
        }
        result << drive;
    }
    return result;
}

CDriveSources CDirArchHelper::driveSources()
{
    return Sources();
}

void CDirArchHelper::setDriveSources(const CDriveSources& sources)
{
    // The udev table is held by pointer and not copied, so it must stay alive for as long as it is
    // set here.
    Sources() = sources;
}
