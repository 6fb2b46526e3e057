#include "engine/ItemDescr.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/LocalTimeCache.h"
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

// --- CKeptPath ------------------------------------------------------------------

static_assert(sizeof(QString) == sizeof(quintptr), "a string is one pointer to its data");
static_assert(alignof(CPathLink) >= 2, "a link's address leaves its lowest bit free");

CKeptPath& CKeptPath::operator=(const CKeptPath& other)
{
    if (this != &other) {
        // The other's link or text is taken before this one's goes: the two
        // may share it.
        CKeptPath copy(other);
        Release();
        std::memcpy(m_Bytes, copy.m_Bytes, sizeof(m_Bytes));
        new (copy.m_Bytes) QString();
    }
    return *this;
}

const QString& CKeptPath::Text() const
{
    static const QString none;
    return IsLink() ? none : *reinterpret_cast<const QString*>(m_Bytes);
}

void CKeptPath::SetText(const QString& text)
{
    QString copy(text);
    Release();
    new (m_Bytes) QString(std::move(copy));
}

void CKeptPath::SetLink(const CPathLink::Ptr& link)
{
    if (!link) {
        SetText(QString());
        return;
    }
    link->ref.ref();
    Release();
    const quintptr word = reinterpret_cast<quintptr>(link.data()) | 1;
    std::memcpy(m_Bytes, &word, sizeof(word));
}

void CKeptPath::Release()
{
    if (IsLink()) {
        const CPathLink* link = Link();
        if (!link->ref.deref())
            delete link;
    } else {
        reinterpret_cast<QString*>(m_Bytes)->~QString();
    }
}

void CKeptPath::CopyFrom(const CKeptPath& other)
{
    if (other.IsLink()) {
        other.Link()->ref.ref();
        std::memcpy(m_Bytes, other.m_Bytes, sizeof(m_Bytes));
    } else {
        new (m_Bytes) QString(other.Text());
    }
}

// --- CPathStruct -----------------------------------------------------------------

QStringRef CPathStruct::Ext() const
{
    const QChar* name = m_Name.constData();
    int end = m_Name.size();
    while (end > 0 && name[end - 1] == QLatin1Char('/'))
        --end;
    // A name that holds a whole path (an item kept at the top under it)
    // has the extension of its last component.
    for (int at = end - 1; at >= 0 && name[at] != QLatin1Char('/'); --at) {
        if (name[at] == QLatin1Char('.'))
            return QStringRef(&m_Name, at + 1, end - at - 1);
    }
    return QStringRef();
}

QString CPathStruct::Dir() const
{
    const CPathLink* link = m_Kept.Link();
    if (!link)
        return m_Dir;
    return link->Up() ? link->Up()->Path() : QString();
}

void CPathStruct::SetDir(const QString& dir)
{
    if (IsLinked())
        m_Kept.SetText(FullPath());
    m_Dir = dir;
}

QString CPathStruct::FullPath() const
{
    if (IsLinked())
        return JoinWithSlash(Dir(), m_Name);
    const QString& kept = m_Kept.Text();
    if (!kept.isNull() || m_Name.isEmpty())
        return kept;
    return JoinWithSlash(m_Dir, m_Name);
}

void CPathStruct::SetLinked(const CPathLink::Ptr& up, const QString& name)
{
    m_Kept.SetLink(CPathLink::Ptr(new CPathLink(up, name)));
    m_Dir = QString();
    m_Name = name;
}

CPathLink::Ptr CPathStruct::LinkBelow() const
{
    if (const CPathLink* link = m_Kept.Link())
        return CPathLink::Ptr(link);
    const QString full = FullPath();
    return full.isEmpty() ? CPathLink::Ptr() : CPathLink::Ptr(new CPathLink(CPathLink::Ptr(), full));
}

void CPathStruct::DeriveFP()
{
    if (!IsLinked() && !m_Kept.Text().isNull() && !m_Name.isEmpty() && IsJoinOf(m_Kept.Text(), m_Dir, m_Name))
        m_Kept.SetText(QString());
}

void CPathStruct::SetDerived(const QString& dir, const QString& name)
{
    m_Kept.SetText(QString());
    m_Dir = dir;
    if (IsLastSlash(m_Dir) && !IsRoot(m_Dir))
        m_Dir.chop(1);
    m_Name = name;
}

void CPathStruct::SetFullPath(const QString& path)
{
    m_Kept.SetText(path);
    SplitPath(m_Name, m_Dir, m_Kept.Text());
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

void CPathStruct::SetFullPathIn(const QString& path, const QString& folder)
{
    m_Kept.SetText(path);
    if (!IsNameIn(path, folder)) {
        SplitPath(m_Name, m_Dir, m_Kept.Text());
        return;
    }
    m_Dir = folder;
    m_Name = path.mid(folder.size() + 1);
}

void CPathStruct::SetFileIn(const QString& path, const QString& folder)
{
    if (!IsNameIn(path, folder)) {
        m_Kept.SetText(path);
        SplitPath(m_Name, m_Dir, m_Kept.Text());
        DeriveFP();
        return;
    }
    // Folder, "/" and name are the path unless the folder ends in a
    // backslash (which joining takes for the separator).
    m_Kept.SetText(IsLastSlash(folder) ? path : QString());
    m_Dir = folder;
    m_Name = path.mid(folder.size() + 1);
}

void CPathStruct::ResetFP()
{
    if (m_Name.isEmpty())
        return;
    if (IsLinked())
        m_Dir = Dir();
    m_Kept.SetText(JoinWithSlash(m_Dir, m_Name));
}

void CPathStruct::SetPath(const QString& dir)
{
    // A linked path keeps no full path of its own.
    if (IsLinked())
        m_Kept.SetText(QString());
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

// A listing holds one record per item, each allocated together with its
// reference count (16 bytes more): at 72 bytes the two take one 96-byte
// block of the allocator, not 112.
static_assert(sizeof(CItemDescr) <= 72, "an item record grew past its allocation class");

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
    return InitFrom(absolute, own, &info, QString());
}

int CItemDescr::InitByEntry(const QString& absolute, const struct stat& entry, const QString& folder)
{
    return InitFrom(absolute, entry, nullptr, folder);
}

int CItemDescr::InitFrom(const QString& absolute, const struct stat& own, const QFileInfo* given,
                         const QString& folder)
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
    m_Path.SetFullPathIn(absolute, folder);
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
    m_Modified = LocalTimeFromMSecs(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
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
}

void CItemDescr::Set2Dots(const QString& dir)
{
    m_Path.m_Name = QStringLiteral("..");
    m_Path.SetPath(dir);
    m_Path.ResetFP();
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

void CItemDescr::SetInArcParent(const QString& folder, const CItemDescr& sibling)
{
    const CExtra* kept = sibling.m_Extra.constData();
    if (!m_Extra && kept && kept->created.isNull() && kept->lastRead.isNull() && kept->inArcParent == folder) {
        m_Extra = sibling.m_Extra; // copied apart when either one changes it
        return;
    }
    SetInArcParent(folder);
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
