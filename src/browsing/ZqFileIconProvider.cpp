/*
 * Works out the icon and type text for a path or a listed item and remembers them. The GetInfo()
 * overloads settle the simple cases with fixed entries and send the rest through GetInfoHlp() or
 * GetInfoHlpLock(), which consult a cache before GetInfoQt() asks the file type source. The answer
 * is not returned but left in m_curInfo, which points at a fixed entry or into a cache, so it
 * holds until the next lookup or cache reset.
 */
#include "browsing/ZqFileIconProvider.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include "app/ZqResources.h"
#include "browsing/FileTypeSource.h"
#include "foundation/PathStringTools.h"

// QT_TRANSLATE_NOOP merely marks these texts for the translation tools. Descr() translates them
// when they are used, with the same context name; if the two names differ, the texts stay
// untranslated.
const char* const CZqFileIconProvider::DefSymLinkFileDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Symbolic link to file");
const char* const CZqFileIconProvider::DefSymLinkFolderDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Symbolic link to folder");
const char* const CZqFileIconProvider::DefFileDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "File");
const char* const CZqFileIconProvider::DefFolderDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Folder");
const char* const CZqFileIconProvider::DefZqArchiveDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Zq archive");
const char* const CZqFileIconProvider::DefDriveDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Drive");
const char* const CZqFileIconProvider::DefComputerDescr = QT_TRANSLATE_NOOP("CZqFileIconProvider", "Computer");
const char* const CZqFileIconProvider::ResPathGenFileIcon = ":/ZqARC/Resources/file.png";
const char* const CZqFileIconProvider::ResPathZqProgIcon = ":/ZqARC/Resources/zq_prog.ico";
const char* const CZqFileIconProvider::PathToSymLinkArrow = ":/ZqARC/Resources/sl_arrow.png";
const char* const CZqFileIconProvider::PathToLock = ":/ZqARC/Resources/small_lock.png";

namespace
{
// An icon with an overlay consists of one picture of at most this size; the other sizes of its
// base are lost.
constexpr int OverlayBaseSize = 32;

// A type text of the provider's own, in the interface language.
QString Descr(const char* text)
{
    return QCoreApplication::translate("CZqFileIconProvider", text);
}

// Archive pictures by type index; the last three types have none of their own.
const char* const ArcIconPaths[CZqFileIconProvider::ArcIconCount] = {
    ":/ZqARC/Resources/icons_png/ZqIcon.png",  ":/ZqARC/Resources/icons_png/ZIPIcon.png",
    ":/ZqARC/Resources/icons_png/RARIcon.png", ":/ZqARC/Resources/icons_png/7ZIcon.png",
    ":/ZqARC/Resources/icons_png/ZIPXIcon.png", ":/ZqARC/Resources/icons_png/GZIcon.png",
    ":/ZqARC/Resources/icons_png/BZ2Icon.png", ":/ZqARC/Resources/icons_png/TARIcon.png",
    ":/ZqARC/Resources/icons_png/ARJIcon.png", ":/ZqARC/Resources/icons_png/DEBIcon.png",
    ":/ZqARC/Resources/icons_png/LZHIcon.png", nullptr, nullptr, nullptr,
};

QIcon WithOverlay(const QIcon& base, const char* overlayPath)
{
    const QPixmap overlay{QLatin1String(overlayPath)};
    // QIcon may give a smaller pixmap than asked for, which is why the overlay is placed by the
    // real width: a 16 pixel base and an 8 pixel overlay give y = 8.
    QPixmap pixmap = base.pixmap(OverlayBaseSize, OverlayBaseSize, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull())
        pixmap = QIcon(QLatin1String(CZqFileIconProvider::ResPathGenFileIcon))
                     .pixmap(OverlayBaseSize, OverlayBaseSize, QIcon::Normal, QIcon::Off);
    if (pixmap.isNull())
        return QIcon();
    {
        // Lower left corner of a square base.
        QPainter painter(&pixmap);
        painter.drawPixmap(0, pixmap.width() - overlay.width(), overlay);
    }
    // The painter's block is closed by now; painting on the pixmap has to end before it is copied
    // into the icon.
    return QIcon(pixmap);
}

// The fixed pictures need the program's resources before the first entry.
QIcon ResourceIcon(const char* path)
{
    InitZqResources();
    return QIcon(QLatin1String(path));
}

// A Zq archive or one of its volumes ("a.zq", "a.part0002.zq").
bool IsZqName(const QString& path)
{
    QString base, ext;
    SplitName(base, ext, GetName(path), true);
    // Relies on Zq being type 0, which is also its place in ArcIconPaths.
    return GetArcExtIdx(ext) == 0;
}

QIcon ThemeFolderIcon()
{
    // Registers the resources itself because members are initialised in the order of their
    // declaration, not of the constructor's list, so this may be the first to need them.
    InitZqResources();
    return CDesktopFileTypeSource::ThemeIcon(QStringLiteral("folder"), QStringLiteral(":/ZqARC/Resources/folder.png"));
}
} // namespace

CZqFileIconProvider* CZqFileIconProvider::GetFIP()
{
    // Built on the first call. The constructor creates pixmaps, so that call has to come after the
    // QGuiApplication exists.
    static CZqFileIconProvider provider;
    return &provider;
}

// Without a given source the desktop's is used. The drive and computer icons do not register the
// resources here, so a member that does must stay declared before them. m_curInfo starts at the
// generic file entry, so it can be read before any lookup.
CZqFileIconProvider::CZqFileIconProvider(std::unique_ptr<CFileTypeSource> source)
    : m_lockedFolderInfo{GenerateIconWithLock(ThemeFolderIcon()), Descr(DefFolderDescr)},
      m_fileInfo{ResourceIcon(ResPathGenFileIcon), Descr(DefFileDescr)},
      m_folderInfo{ThemeFolderIcon(), Descr(DefFolderDescr)},
      m_driveInfo{CDesktopFileTypeSource::ThemeIcon(QStringLiteral("drive-harddisk"),
                                                    QStringLiteral(":/ZqARC/Resources/drive.png")),
                  Descr(DefDriveDescr)},
      m_computerInfo{CDesktopFileTypeSource::ThemeIcon(QStringLiteral("computer"),
                                                       QStringLiteral(":/ZqARC/Resources/computer.png")),
                     Descr(DefComputerDescr)},
      m_progIcon(ResourceIcon(ResPathZqProgIcon)),
      m_source(source ? std::move(source) : std::make_unique<CDesktopFileTypeSource>()),
      m_curInfo(&m_fileInfo)
{
    m_arcIcons.resize(ArcIconCount);
    for (int i = 0; i < ArcIconCount; ++i) {
        // A type without a picture keeps a null icon, for which GetArcIconByIdx() gives the Zq
        // one.
        if (ArcIconPaths[i])
            m_arcIcons[i] = QIcon(QLatin1String(ArcIconPaths[i]));
    }
}

CZqFileIconProvider::~CZqFileIconProvider() = default;

// Gives the key under which similar files share a cache entry: the extension, or the whole name
// when there is none, so files called README share one. A root stands for itself.
QString CZqFileIconProvider::GetIdFromPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (IsRoot(path))
        return path;
    QString base, ext;
    SplitName(base, ext, GetName(path), true);
    return ext.isEmpty() ? base : ext;
}

const QIcon& CZqFileIconProvider::GetArcIconByIdx(int index) const
{
    // An index out of range and a type without a picture both end at entry 0, so the caller gets a
    // valid reference.
    if (index < 0 || index >= m_arcIcons.size() || m_arcIcons[index].isNull())
        return m_arcIcons[0];
    return m_arcIcons[index];
}

const QIcon& CZqFileIconProvider::GetArcIconByName(const QString& path) const
{
    QString base, ext;
    SplitName(base, ext, GetName(path), true);
    return GetArcIconByIdx(GetArcExtIdx(ext));
}

QIcon CZqFileIconProvider::GenerateIconWithArrow(const QIcon& icon)
{
    return WithOverlay(icon, PathToSymLinkArrow);
}

QIcon CZqFileIconProvider::GenerateIconWithLock(const QIcon& icon)
{
    return WithOverlay(icon, PathToLock);
}

// Asks the source first, then lets the program's own knowledge override or complete the answer. It
// fails only when no icon was found, and then leaves out untouched. An empty type text is no
// failure: a generic one takes its place.
int CZqFileIconProvider::GetInfoQt(const QString& fullPath, bool folder, CFileIconInfo& out)
{
    CFileTypeAnswer answer = m_source->Describe(fullPath, folder);
    // A folder named like an archive is still a folder.
    if (!folder && IsArchiveName(fullPath))
        answer.m_icon = GetArcIconByName(fullPath);
    if (answer.m_icon.isNull())
        return -1;
    // The desktop learns of our own format only when it was installed; the
    // program knows it anyway.
    if (!folder && answer.m_descr.isEmpty() && IsZqName(fullPath))
        answer.m_descr = Descr(DefZqArchiveDescr);
    out.m_icon = answer.m_icon;
    out.m_descr = !answer.m_descr.isEmpty() ? answer.m_descr
                                            : Descr(folder ? DefFolderDescr : DefFileDescr);
    return 0;
}

QString CZqFileIconProvider::CacheKey(const QString& fullPath, bool individual) const
{
    if (individual)
        return fullPath;
    // Names that share their last extension may still be of different types
    // ("a.tar.gz" and "notes.gz"): the suffix the desktop tells the type by
    // keys them apart.
    const QString key = GetIdFromPath(fullPath);
    const QString suffix = m_source->TypeSuffix(fullPath);
    // For "a.tar.gz" the key is "gz" and the suffix "tar.gz", which is longer and ends in ".gz",
    // so the suffix becomes the key. For "notes.gz" a suffix "gz" is no longer than the key, which
    // stays.
    if (suffix.size() > key.size() && suffix.endsWith(QLatin1Char('.') + key))
        return suffix;
    return key;
}

// The arrow and the special text become part of the cached entry. A caller that passes them must
// therefore also ask for an individual key, or other files of the same type would show them too.
int CZqFileIconProvider::GetInfoHlp(const QString& fullPath, Kind kind, bool individual, bool arrow,
                                    const QString* descr)
{
    if (fullPath.isEmpty())
        return -1;
    const QString key = CacheKey(fullPath, individual);
    const auto cached = m_iconCache.constFind(key);
    // A hit ignores kind, arrow and descr: the entry stays as the first lookup made it until the
    // cache is reset.
    if (cached != m_iconCache.constEnd()) {
        m_curInfo = &cached.value();
        return 0;
    }
    // The source is asked for the kind after a cache miss, and just when the caller did not know
    // it.
    const bool folder = kind == Kind::Unknown ? m_source->IsFolder(fullPath) : kind == Kind::Folder;
    CFileIconInfo info;
    if (GetInfoQt(fullPath, folder, info) != 0) {
        // Not cached: the desktop may know the type next time.
        m_curInfo = folder ? &m_folderInfo : &m_fileInfo;
        return -1;
    }
    if (arrow)
        info.m_icon = GenerateIconWithArrow(info.m_icon);
    if (descr)
        info.m_descr = *descr;
    // Points at the stored copy; info itself is gone when the method returns.
    m_curInfo = &m_iconCache.insert(key, info).value();
    return 0;
}

// Adds the lock to whatever GetInfoHlp() leaves in m_curInfo. The locked result goes into a cache
// of its own under the same key, so the same type still shows without a lock where none is wanted.
int CZqFileIconProvider::GetInfoHlpLock(const QString& fullPath, Kind kind, bool individual, bool arrow,
                                        const QString* descr)
{
    if (fullPath.isEmpty())
        return -1;
    const QString key = CacheKey(fullPath, individual);
    const auto cached = m_lockedIconCache.constFind(key);
    if (cached != m_lockedIconCache.constEnd()) {
        m_curInfo = &cached.value();
        return 0;
    }
    const int result = GetInfoHlp(fullPath, kind, individual, arrow, descr);
    // A copy, so the plain entry that m_curInfo points at keeps its unlocked icon.
    const CFileIconInfo locked{GenerateIconWithLock(m_curInfo->m_icon), m_curInfo->m_descr};
    m_curInfo = &m_lockedIconCache.insert(key, locked).value();
    return result;
}

int CZqFileIconProvider::GetInfo(const QFileInfo& info, bool individual)
{
    const QString fullPath = info.absoluteFilePath();
    if (fullPath.isEmpty())
        return -1;
    const bool folder = m_source->IsFolder(fullPath);
    // Ordinary folders share one entry and skip the cache. A root is looked up, since it may have
    // an icon of its own.
    if (!individual && folder && !IsRoot(fullPath)) {
        m_curInfo = &m_folderInfo;
        return 0;
    }
    return GetInfoHlp(fullPath, folder ? Kind::Folder : Kind::File, individual, false, nullptr);
}

int CZqFileIconProvider::GetInfo(const QString& path, bool individual)
{
    // The trailing slash alone marks a folder here: "docs/" is answered at once, while for "docs"
    // the source may have to be asked.
    if (!individual && !IsRoot(path) && path.endsWith(QLatin1Char('/'))) {
        m_curInfo = &m_folderInfo;
        return 0;
    }
    return GetInfoHlp(path, Kind::Unknown, individual, false, nullptr);
}

int CZqFileIconProvider::GetInfo(const CItemDescrPtr& item, bool individual, bool lock)
{
    // m_curInfo is not touched, so after this -1 it still holds the previous answer.
    if (!item)
        return -1;
    const bool folder = item->IsDir();
    bool arrow = false;
    QString linkDescr;
    // A link needs its own key because arrow and link text are stored with the entry.
    if (item->m_Attr & ITEM_ATTR_SYMLINK) {
        individual = true;
        arrow = true;
        linkDescr = Descr(folder ? DefSymLinkFolderDescr : DefSymLinkFileDescr);
    }
    // Keeps a bundle that is a folder from getting the shared folder entry below; it is looked up
    // by its full path instead.
    if (item->m_Attr & ITEM_ATTR_BUNDLE)
        individual = true;
    const QString& name = item->m_Path.m_Name;
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        m_curInfo = &m_folderInfo;
        return 0;
    }
    // The lock needs both the caller's wish and a fully encrypted item; a partly encrypted one is
    // shown without it.
    const bool locked = lock && IsFullyEncrypted(item->m_Attr);
    if (folder && !individual) {
        m_curInfo = locked ? &m_lockedFolderInfo : &m_folderInfo;
        return 0;
    }
    const Kind kind = folder ? Kind::Folder : Kind::File;
    // Points at a local, which is enough because the text is copied into the cache entry during
    // the call.
    const QString* descr = arrow ? &linkDescr : nullptr;
    const QString& fullPath = item->m_Path.FullPath();
    return locked ? GetInfoHlpLock(fullPath, kind, individual, arrow, descr)
                  : GetInfoHlp(fullPath, kind, individual, arrow, descr);
}

QIcon CZqFileIconProvider::GetBigIcon(const QString& path)
{
    // Nothing is looked up for no path; the last lookup's icon is not its answer.
    if (path.isEmpty())
        return QIcon();
    // The result code can be ignored: for a path that is not empty, m_curInfo is set even when the
    // lookup fails, then to a generic entry.
    GetInfo(QFileInfo(path), false);
    return m_curInfo->m_icon;
}

// Type texts are stored already translated, so after a language change the fixed entries are
// refilled and both caches dropped. The fixed icons stay as they are.
void CZqFileIconProvider::Retranslate()
{
    m_lockedFolderInfo.m_descr = Descr(DefFolderDescr);
    m_fileInfo.m_descr = Descr(DefFileDescr);
    m_folderInfo.m_descr = Descr(DefFolderDescr);
    m_driveInfo.m_descr = Descr(DefDriveDescr);
    m_computerInfo.m_descr = Descr(DefComputerDescr);
    // Must come before the locked cache is cleared: it moves m_curInfo to a fixed entry, and
    // m_curInfo may point into that cache as well.
    ResetIconCache();
    m_lockedIconCache.clear();
}

// Drops the plain cache so that icons are asked for again. Afterwards m_curInfo is the generic
// file entry, so a caller has to repeat its lookup before reading it.
void CZqFileIconProvider::ResetIconCache()
{
    // The current entry may live in the plain cache.
    m_curInfo = &m_fileInfo;
    m_iconCache.clear();
}
