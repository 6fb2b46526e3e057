#include "engine/Arc.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "operations/DelayedProgressEmiter.h"
#include "operations/GenerateNewName.h"

IArc::IArc()
    : m_Emiter(new CDelayedProgressEmiter)
{
}

IArc::~IArc() = default;

int IArc::OpenArcImpl(const QString&)
{
    Throwex(Rc::kFailed);
}

int IArc::DeleteFileInArc(const QString&)
{
    Throwex(Rc::kFailed);
}

void IArc::SetVolumeSize(qint64)
{
    Throwex(Rc::kFailed);
}

void IArc::SetMethod(EnCompressMethod)
{
}

QStringList IArc::GetResultList() const
{
    return QStringList();
}

void IArc::SetEmiter(const QSharedPointer<IBaseProgressEmiter>& emiter)
{
    m_Emiter = emiter;
}

bool IArc::DirectManipulationSupport() const
{
    return false;
}

bool IArc::IsMultiVolume() const
{
    return false;
}

int IArc::AddItem2Archive(const QString& source, const QString& inArcFolder)
{
    m_UnreadablePath.clear();
    // The archive may have come or gone since the last collection.
    m_ArcIdFor.clear();
    return AddItem2ArchiveHlp(GetFullPath(source), inArcFolder, CTreeItemPtr());
}

bool IArc::IsTheArchive(const QString& path)
{
    if (m_ArcPath.isEmpty())
        return false;
    struct stat st;
    if (m_ArcIdFor != m_ArcPath) {
        m_ArcIdFor = m_ArcPath;
        m_ArcExists = ::stat(QFile::encodeName(m_ArcPath).constData(), &st) == 0;
        m_ArcDev = m_ArcExists ? quint64(st.st_dev) : 0;
        m_ArcIno = m_ArcExists ? quint64(st.st_ino) : 0;
    }
    if (!m_ArcExists)
        return false;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && quint64(st.st_dev) == m_ArcDev
           && quint64(st.st_ino) == m_ArcIno;
}

int IArc::AddItem2ArchiveHlp(const QString& path, const QString& inArcParent, const CTreeItemPtr& parent)
{
    m_Emiter->CheckCondition(true);

    const QFileInfo info(path);
    CTreeItemPtr node(new CTreeItem);
    CItemDescr& item = *node->m_Item;
    // The description is the one look at the file taken here.
    const bool described = item.InitByFI(info) == 0;
    m_Emiter->EmitFileProcessingSig(path, described && item.IsDir());

    // A source that is not there is an error the user is told about; a
    // dangling link is still an entry, handled as a link below.
    if (!described)
        return Rc::kCannotReadFile;

    // The same file whatever the path says (links, relative parts); the
    // letter case counts as the file system counts it: /d/A.zq is another
    // file than /d/a.zq.
    if (IsTheArchive(path))
        return Rc::kArchiveIntoItself;

    item.m_Index = m_Items.size();
    item.SetInArcParent(inArcParent);

    if (item.m_Attr & ITEM_ATTR_SYMLINK) {
        // A link is stored as a link where the format can hold one, and
        // otherwise left out and named (m_SkippedLinks), never followed.
        if (!StoresLinks()) {
            m_SkippedLinks.append(path);
            return Rc::kLinksNotSupported;
        }
        const int rc = AsLinkItem(item, path);
        if (rc != 0)
            return rc;
        if (parent)
            CTreeItem::Link(node, parent);
        m_Items.append(node);
        return 0;
    }

    // A folder that cannot be listed would be stored empty and a file that
    // cannot be opened would end the writing half-way: both end collecting.
    if (!CanReadContent(path)) {
        FailureNote::NoteErrno(path, errno, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }

    if (parent)
        CTreeItem::Link(node, parent);
    m_Items.append(node);

    int result = 0;
    if (item.IsDir()) {
        // Sockets, pipes and devices are skipped; QDir lists them (and
        // dangling links) only with the System filter.
        const QFileInfoList entries = QDir(path).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name | QDir::IgnoreCase);
        const QString childParent = item.GetInarcFullPath();
        for (const QFileInfo& entry : entries) {
            if (!entry.isSymLink() && !entry.isDir() && !entry.isFile())
                continue;
            const int rc = AddItem2ArchiveHlp(entry.absoluteFilePath(), childParent, node);
            if (rc == Rc::kArchiveIntoItself)
                result = Rc::kArchiveIntoItself;
            else if (!m_UnreadablePath.isEmpty())
                return Rc::kCannotReadFile; // an entry that exists but cannot be read
        }
    }
    return result;
}

bool IArc::StoresLinks() const
{
    return false;
}

int IArc::AsLinkItem(CItemDescr& item, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        FailureNote::NoteErrno(path, errno != 0 ? errno : EINVAL, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }
    const QByteArray target = ReadLinkText(path);
    if (target.isNull()) {
        FailureNote::NoteErrno(path, errno, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }
    // The link itself, not what it points to: its own mode and time, and
    // its target text as its content.
    item.m_Attr &= ~quint32(ITEM_ATTR_DIRECTORY);
    item.m_Attr |= ITEM_ATTR_SYMLINK;
    item.m_Mode = int(st.st_mode);
    item.m_Size = target.size();
    item.m_Modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000
                                                     + qint64(st.st_mtim.tv_nsec) / 1000000);
    return 0;
}

QByteArray IArc::ReadLinkText(const QString& path)
{
    QByteArray buffer(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return QByteArray();
        if (n < buffer.size())
            return buffer.left(int(n));
        buffer.resize(buffer.size() * 2);
    }
}

bool IArc::AskOverwriteHelper(const CAskFileInfo& existing, const CAskFileInfo& incoming, int mask)
{
    m_Emiter->m_newName.clear();
    int answer = m_Emiter->m_overwriteAnswer;
    if (answer == CFMD_REPLACE_ALL || !existing.exists || (existing.attributes & ITEM_ATTR_DIRECTORY))
        return true;
    if (answer == CFMD_SKIP_ALL)
        return false;
    // Files the program placed in its own temporary folders are replaced
    // without asking.
    if (IsInsideZqTempFolder(existing.directory))
        return true;
    if (answer == CFMD_RENAME_ALL) {
        m_Emiter->m_newName = GenerateNewNameForPath(existing.name, existing.directory, QStringLiteral(" "), false);
        return true;
    }
    m_Emiter->AskOverwrite(existing, incoming, mask);
    answer = m_Emiter->m_overwriteAnswer;
    if (answer == CFMD_CANCEL) {
        m_Emiter->Abort();
        answer = m_Emiter->m_overwriteAnswer;
    }
    return answer == CFMD_REPLACE || answer == CFMD_REPLACE_ALL || answer == CFMD_RENAME
        || answer == CFMD_RENAME_ALL;
}

bool IArc::AskOverwriteReadOnly(const CAskFileInfo& existing)
{
    if (!existing.exists || !(existing.attributes & ITEM_ATTR_READONLY))
        return true;
    int answer = m_Emiter->m_readOnlyAnswer;
    if (answer == CFMD_SKIP_ALL)
        return false;
    if (answer == CFMD_REPLACE_ALL)
        return true;
    m_Emiter->AskOverwriteReadOnly(existing);
    answer = m_Emiter->m_readOnlyAnswer;
    if (answer == CFMD_SKIP || answer == CFMD_SKIP_ALL)
        return false;
    if (answer == CFMD_CANCEL) {
        m_Emiter->Abort();
        return false;
    }
    return true;
}

bool IArc::AskOverwrite(const CAskFileInfo& existing, const CAskFileInfo& incoming, int mask)
{
    if (!AskOverwriteHelper(existing, incoming, mask))
        return false;
    // Written under a new name: nothing is replaced.
    if (!m_Emiter->m_newName.isEmpty())
        return true;
    const bool replace = AskOverwriteReadOnly(existing);
    const int readOnly = m_Emiter->m_readOnlyAnswer;
    if (readOnly == CFMD_REPLACE || readOnly == CFMD_REPLACE_ALL)
        TryMakeWritable(existing.GetFullPath());
    return replace;
}
