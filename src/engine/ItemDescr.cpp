#include "engine/ItemDescr.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"

namespace {

QString JoinWithSlash(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    // Built in one allocation of the exact size: every item of a listed
    // archive keeps such a path.
    if (IsLastSlash(dir))
        return dir % name;
    return dir % QLatin1Char('/') % name;
}

// Whether `full` is `dir` and `name` joined as JoinWithSlash joins them,
// without building the joined text.
bool IsJoinOf(const QString& full, const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return full == name;
    const int slash = IsLastSlash(dir) ? 0 : 1;
    return full.size() == dir.size() + slash + name.size() && full.startsWith(dir)
           && (slash == 0 || full.at(dir.size()) == QLatin1Char('/')) && full.endsWith(name);
}

} // namespace

CPathLink::CPathLink(const Ptr& up, const QString& name)
    : m_Up(up)
    , m_Name(name)
{
}

CPathLink::~CPathLink()
{
    Ptr next;
    next.swap(m_Up);
    // A link that only this chain holds gives up its own link before it
    // goes, so each one is freed at this depth of calls.
    while (next && next->ref.loadRelaxed() == 1) {
        Ptr above;
        above.swap(next->m_Up);
        next = above;
    }
}

QString CPathLink::Path() const
{
    // The last path built on this thread: a listing goes depth first, so the
    // next one asked for mostly lies just below it and only its last names
    // are added.
    static thread_local Ptr t_last;
    static thread_local QString t_lastPath;
    std::vector<const CPathLink*> chain;
    const CPathLink* link = this;
    for (; link && link != t_last.data(); link = link->m_Up.data())
        chain.push_back(link);
    const QString base = link ? t_lastPath : QString();
    if (chain.empty())
        return base;
    int size = base.size();
    for (const CPathLink* at : chain)
        size += at->m_Name.size() + 1;
    QString path(size, Qt::Uninitialized);
    QChar* const begin = path.data();
    std::memcpy(begin, base.constData(), size_t(base.size()) * sizeof(QChar));
    QChar* out = begin + base.size();
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        if (out != begin && out[-1] != QLatin1Char('/') && out[-1] != QLatin1Char('\\'))
            *out++ = QLatin1Char('/');
        const QString& name = (*at)->m_Name;
        std::memcpy(out, name.constData(), size_t(name.size()) * sizeof(QChar));
        out += name.size();
    }
    path.truncate(int(out - begin));
    t_last = Ptr(this);
    t_lastPath = path;
    return path;
}

QString CPathStruct::Dir() const
{
    if (!m_Link)
        return m_Dir;
    return m_Link->Up() ? m_Link->Up()->Path() : QString();
}

void CPathStruct::SetDir(const QString& dir)
{
    if (m_Link) {
        m_FullPath = FullPath();
        m_Link.reset();
    }
    m_Dir = dir;
}

QString CPathStruct::FullPath() const
{
    if (m_Link)
        return JoinWithSlash(Dir(), m_Name);
    if (!m_FullPath.isNull() || m_Name.isEmpty())
        return m_FullPath;
    return JoinWithSlash(m_Dir, m_Name);
}

void CPathStruct::SetLinked(const CPathLink::Ptr& up, const QString& name)
{
    m_Link = CPathLink::Ptr(new CPathLink(up, name));
    m_Dir = QString();
    m_FullPath = QString();
    m_Name = name;
    ResetExt();
}

CPathLink::Ptr CPathStruct::LinkBelow() const
{
    if (m_Link)
        return m_Link;
    const QString full = FullPath();
    return full.isEmpty() ? CPathLink::Ptr() : CPathLink::Ptr(new CPathLink(CPathLink::Ptr(), full));
}

void CPathStruct::DeriveFP()
{
    if (!m_Link && !m_FullPath.isNull() && !m_Name.isEmpty() && IsJoinOf(m_FullPath, m_Dir, m_Name))
        m_FullPath = QString();
}

void CPathStruct::SetDerived(const QString& dir, const QString& name)
{
    m_Link.reset();
    m_Dir = dir;
    if (IsLastSlash(m_Dir) && !IsRoot(m_Dir))
        m_Dir.chop(1);
    m_Name = name;
    m_FullPath = QString();
}

void CPathStruct::SetFullPath(const QString& path)
{
    m_Link.reset();
    m_FullPath = path;
    SplitPath(m_Name, m_Dir, path);
    ResetExt();
}

bool CPathStruct::IsNameIn(const QString& path, const QString& folder)
{
    // "/" and "//" as a folder are joined without a second slash, and a name
    // must follow the slash and hold none itself. Every item of a listing
    // asks this: the characters are compared in place.
    const int cut = folder.size();
    const int size = path.size();
    if (cut <= 0 || size <= cut + 1)
        return false;
    const QChar* p = path.constData();
    const QChar* f = folder.constData();
    const QChar slash(QLatin1Char('/'));
    if (f[cut - 1] == slash || p[cut] != slash || std::memcmp(p, f, size_t(cut) * sizeof(QChar)) != 0)
        return false;
    return std::find(p + cut + 1, p + size, slash) == p + size;
}

void CPathStruct::SetFullPathIn(const QString& path, const QString& folder, const QString& ext)
{
    m_Link.reset();
    if (!IsNameIn(path, folder)) {
        m_FullPath = path;
        SplitPath(m_Name, m_Dir, path);
        ResetExtAs(ext);
        return;
    }
    m_FullPath = path;
    m_Dir = folder;
    m_Name = path.mid(folder.size() + 1);
    ResetExtAs(ext);
}

void CPathStruct::SetFileIn(const QString& path, const QString& folder, const QString& ext)
{
    m_Link.reset();
    if (!IsNameIn(path, folder)) {
        m_FullPath = path;
        SplitPath(m_Name, m_Dir, path);
        ResetExtAs(ext);
        DeriveFP();
        return;
    }
    // Folder, "/" and name are the path unless the folder ends in a
    // backslash (which joining takes for the separator).
    m_FullPath = IsLastSlash(folder) ? path : QString();
    m_Dir = folder;
    m_Name = path.mid(folder.size() + 1);
    ResetExtAs(ext);
}

void CPathStruct::ResetExt()
{
    ResetExtAs(QString());
}

void CPathStruct::ResetExtAs(const QString& ext)
{
    const QChar* name = m_Name.constData();
    const int size = m_Name.size();
    int dot = size - 1;
    while (dot >= 0 && name[dot] != QLatin1Char('.'))
        --dot;
    const int length = size - dot - 1;
    if (dot < 0)
        m_Ext = QString();
    else if (!ext.isEmpty() && ext.size() == length
             && std::memcmp(name + dot + 1, ext.constData(), size_t(length) * sizeof(QChar)) == 0)
        m_Ext = ext;
    else
        m_Ext = m_Name.mid(dot + 1);
}

void CPathStruct::ResetFP()
{
    if (m_Name.isEmpty())
        return;
    if (m_Link) {
        m_Dir = Dir();
        m_Link.reset();
    }
    m_FullPath = JoinWithSlash(m_Dir, m_Name);
}

void CPathStruct::SetPath(const QString& dir)
{
    m_Link.reset();
    m_Dir = dir;
    if (m_Dir.isEmpty())
        return;
    if (IsLastSlash(m_Dir) && !IsRoot(m_Dir))
        m_Dir.chop(1);
    ResetFP();
}

void CPathStruct::Append(const QString& part)
{
    if (part.isEmpty())
        return;
    if (part == QLatin1String(".") || part == QLatin1String("..")) {
        const QString dir = Dir();
        if (!dir.isEmpty())
            SetFullPath(dir);
        return;
    }
    SetFullPath(JoinWithSlash(FullPath(), part));
}

bool CPathStruct::IsDots() const
{
    return m_Name == QLatin1String(".") || m_Name == QLatin1String("..");
}

CItemDescr::CItemDescr()
    : m_Index(-1)
    , m_Crc(0)
    , m_Attr(0)
    , m_Mode(0)
    , m_Size(0)
    , m_PackedSize(0)
{
}

int CItemDescr::InitByFI(const QFileInfo& info, const struct stat* entry)
{
    const QString absolute = info.absoluteFilePath();
    // Two looks at the file at most (the entry itself, and what a link
    // leads to), whatever the description needs: a tree of many small files
    // pays them for every entry.
    struct stat own;
    // A dangling link is still an entry on disk: it is described as a link.
    if (entry)
        own = *entry;
    else if (::lstat(QFile::encodeName(absolute).constData(), &own) != 0)
        return Rc::kFailed;
    return InitFrom(absolute, own, &info, QString(), QString());
}

int CItemDescr::InitByEntry(const QString& absolute, const struct stat& entry, const QString& folder,
                            const QString& ext)
{
    return InitFrom(absolute, entry, nullptr, folder, ext);
}

int CItemDescr::InitFrom(const QString& absolute, const struct stat& own, const QFileInfo* given,
                         const QString& folder, const QString& ext)
{
    const bool link = S_ISLNK(own.st_mode);
    struct stat st = own;
    if (link && ::stat(QFile::encodeName(absolute).constData(), &st) != 0) {
        const QFileInfo made = given ? QFileInfo() : QFileInfo(absolute);
        const QFileInfo& info = given ? *given : made;
        // Nothing behind the link: what the file information makes of it.
        m_Path.SetFullPath(absolute);
        if (info.isHidden())
            m_Attr |= ITEM_ATTR_HIDDEN;
        m_Attr |= ITEM_ATTR_SYMLINK;
        if (!(info.permissions() & QFileDevice::WriteOwner))
            m_Attr |= ITEM_ATTR_READONLY;
        m_Size = info.size();
        m_Mode = 0;
        m_Modified = info.lastModified();
        return 0;
    }
    m_Path.SetFullPathIn(absolute, folder, ext);
    // The file information's name; without one, what follows the clean
    // path's last slash, which is the same.
    const int start = absolute.lastIndexOf(QLatin1Char('/')) + 1;
    const bool dotted = given ? given->fileName().startsWith(QLatin1Char('.'))
                              : start < absolute.size() && absolute.at(start) == QLatin1Char('.');
    if (dotted)
        m_Attr |= ITEM_ATTR_HIDDEN;
    const bool dir = S_ISDIR(st.st_mode);
    if (dir)
        m_Attr |= ITEM_ATTR_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        m_Attr |= ITEM_ATTR_READONLY;
    if (link)
        m_Attr |= ITEM_ATTR_SYMLINK;
    if (!dir || link)
        m_Size = qint64(st.st_size);
    m_Mode = int(st.st_mode);
    // As the file information gives it: local time, to the millisecond.
    m_Modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    return 0;
}

int CItemDescr::InitByPath(const QString& path)
{
    return InitByFI(QFileInfo(path));
}

void CItemDescr::Set1Dot(const QString&)
{
    m_Path.m_Name = QStringLiteral(".");
    m_Path.ResetFP();
    m_Path.m_Ext.clear();
}

void CItemDescr::Set2Dots(const QString& dir)
{
    m_Path.m_Name = QStringLiteral("..");
    m_Path.SetPath(dir);
    m_Path.ResetFP();
    m_Path.m_Ext.clear();
}

bool CItemDescr::IsDots() const
{
    return m_Path.IsDots();
}

QString CItemDescr::GetPathSlash() const
{
    const QString dir = m_Path.Dir();
    if (dir.isEmpty() || IsLastSlash(dir))
        return dir;
    return dir + QLatin1Char('/');
}

QString CItemDescr::GetInarcFullPath() const
{
    return JoinWithSlash(InArcParent(), m_Path.m_Name);
}

CItemDescr::CExtra& CItemDescr::Extra()
{
    if (!m_Extra)
        m_Extra = new CExtra;
    return *m_Extra;
}

void CItemDescr::SetInArcParent(const QString& folder)
{
    if (m_Extra || !folder.isEmpty())
        Extra().inArcParent = folder;
}

void CItemDescr::SetCreated(const QDateTime& time)
{
    if (m_Extra || !time.isNull())
        Extra().created = time;
}

void CItemDescr::SetLastRead(const QDateTime& time)
{
    if (m_Extra || !time.isNull())
        Extra().lastRead = time;
}

void RegisterItemDescrMetaType()
{
    qRegisterMetaType<CItemDescrPtr>("CItemDescrPtr");
}
