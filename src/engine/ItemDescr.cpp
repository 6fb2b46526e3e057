#include "engine/ItemDescr.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

bool IsSlash(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool EndsWithSlash(const QString& path)
{
    return !path.isEmpty() && IsSlash(path.at(path.size() - 1));
}

bool IsNetworkPath(const QString& path)
{
    return path.size() >= 3 && IsSlash(path.at(0)) && IsSlash(path.at(1));
}

bool IsRootPath(const QString& path)
{
    if (IsNetworkPath(path))
        return path.mid(2).count(QLatin1Char('/')) <= 1;
    return path == QLatin1String("/");
}

// Name and parent folder of a path: trailing "/" ignored, "/" as the folder of
// an item directly under the root, both empty for an empty or all-slash path.
void SplitNameAndFolder(QString& name, QString& folder, const QString& path)
{
    name.clear();
    folder.clear();
    int end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    if (end == 0)
        return;
    const QString trimmed = path.left(end);
    const int slash = trimmed.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        name = trimmed;
        return;
    }
    name = trimmed.mid(slash + 1);
    folder = trimmed.left(slash);
    if (folder.isEmpty() && path.startsWith(QLatin1Char('/')) && !IsNetworkPath(path))
        folder = QStringLiteral("/");
}

QString JoinWithSlash(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    if (EndsWithSlash(dir))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

} // namespace

void CPathStruct::SetFullPath(const QString& path)
{
    m_FullPath = path;
    SplitNameAndFolder(m_Name, m_Dir, path);
    // A name without a dot has no extension; ".bashrc" has "bashrc".
    const int dot = m_Name.lastIndexOf(QLatin1Char('.'));
    m_Ext = dot < 0 ? QString() : m_Name.mid(dot + 1);
}

void CPathStruct::ResetFP()
{
    if (m_Name.isEmpty())
        return;
    m_FullPath = JoinWithSlash(m_Dir, m_Name);
}

void CPathStruct::SetPath(const QString& dir)
{
    m_Dir = dir;
    if (m_Dir.isEmpty())
        return;
    if (EndsWithSlash(m_Dir) && !IsRootPath(m_Dir))
        m_Dir.chop(1);
    ResetFP();
}

void CPathStruct::Append(const QString& part)
{
    if (part.isEmpty())
        return;
    if (part == QLatin1String(".") || part == QLatin1String("..")) {
        if (!m_Dir.isEmpty())
            SetFullPath(m_Dir);
        return;
    }
    SetFullPath(JoinWithSlash(m_FullPath, part));
}

bool CPathStruct::IsDots() const
{
    return m_Name == QLatin1String(".") || m_Name == QLatin1String("..");
}

CItemDescr::CItemDescr()
    : m_Index(-1)
    , m_Attr(0)
    , m_Mode(0)
    , m_Size(0)
    , m_PackedSize(0)
    , m_Crc(0)
{
}

int CItemDescr::InitByFI(const QFileInfo& info)
{
    // A dangling link is still an entry on disk: it is described as a link.
    if (!info.exists() && !info.isSymLink())
        return -1;
    const QString absolute = info.absoluteFilePath();
    m_Path.SetFullPath(absolute);
    if (info.isHidden())
        m_Attr |= ITEM_ATTR_HIDDEN;
    if (info.isDir())
        m_Attr |= ITEM_ATTR_DIRECTORY;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        m_Attr |= ITEM_ATTR_READONLY;
    if (info.isSymLink())
        m_Attr |= ITEM_ATTR_SYMLINK;
    if (!info.isDir() || info.isSymLink())
        m_Size = info.size();
    struct stat st;
    m_Mode = ::stat(absolute.toUtf8().constData(), &st) == 0 ? int(st.st_mode) : 0;
    m_Modified = info.lastModified();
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
    if (m_Path.m_Dir.isEmpty() || EndsWithSlash(m_Path.m_Dir))
        return m_Path.m_Dir;
    return m_Path.m_Dir + QLatin1Char('/');
}

QString CItemDescr::GetInarcFullPath() const
{
    return JoinWithSlash(m_InArcParent, m_Path.m_Name);
}
