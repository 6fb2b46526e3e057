#include "engine/Arc.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <dirent.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include "foundation/FailureNote.h"
#include "foundation/FileNameBytes.h"
#include "foundation/FileSystemTools.h"
#include "foundation/LocalTimeCache.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/NonRegularFile.h"
#include "foundation/Throwex.h"
#include "operations/DelayedProgressEmiter.h"
#include "operations/GenerateNewName.h"

IArc::IArc()
    : m_Emiter(new CDelayedProgressEmiter)
    , m_User(unsigned(::geteuid()))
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
    m_User = unsigned(::geteuid());
    m_FoldersOnTheWay.clear();
    return AddItem2ArchiveHlp(GetFullPath(source), inArcFolder, CTreeItemPtr());
}

bool IArc::IsTheArchive(const QString& path, const struct stat* own)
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
    // What the caller already knows of a file that is no link is its own
    // identity; a link is followed to what it names.
    if (own && !S_ISLNK(own->st_mode))
        return quint64(own->st_dev) == m_ArcDev && quint64(own->st_ino) == m_ArcIno;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && quint64(st.st_dev) == m_ArcDev
           && quint64(st.st_ino) == m_ArcIno;
}

namespace {

QString ErrnoReason(int error)
{
    return FailureNote::SystemText(error);
}

bool SameFile(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    struct stat sa;
    struct stat sb;
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 && ::lstat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

void IArc::LeaveOut(const QString& path, int failure, const QString& reason)
{
    m_SkippedSources.append({path, failure, reason});
}

bool IArc::ListFolder(const QString& path, QStringList& names)
{
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return false;
    // The names as the system holds them: one that is not UTF-8 keeps its
    // bytes (FileNameBytes), where a Qt listing would leave it out.
    std::vector<std::pair<QString, QString>> sorted;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        QString text = FileNameBytes::Decode(name, int(std::strlen(name)));
        sorted.emplace_back(text.toLower(), std::move(text));
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        errno = error;
        return false;
    }
    std::sort(sorted.begin(), sorted.end());
    names.clear();
    names.reserve(int(sorted.size()));
    for (auto& pair : sorted)
        names.append(std::move(pair.second));
    return true;
}

int IArc::AddItem2ArchiveHlp(const QString& path, const QString& inArcParent, const CTreeItemPtr& parent,
                              const QString& folder)
{
    m_Emiter->CheckCondition(true);

    // The entry itself, never what a link names: its kind decides all below.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        m_Emiter->EmitFileProcessingSig(path, false);
        // A source that is not there is an error the user is told about; an
        // entry that went away since its folder was listed is nothing to store.
        if (error == ENOENT || error == ENOTDIR)
            return Rc::kCannotReadFile;
        // There but out of reach by its path (one past the system's path
        // length, a folder that cannot be searched).
        if (parent) {
            LeaveOut(path, Rc::kCannotReadFile, ErrnoReason(error));
            return Rc::kCannotReadFile;
        }
        FailureNote::NoteErrno(path, error, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }
    const bool isDir = S_ISDIR(st.st_mode);
    m_Emiter->EmitFileProcessingSig(path, isDir);

    // The same file whatever the path says (links, relative parts); the
    // letter case counts as the file system counts it: /d/A.zq is another
    // file than /d/a.zq.
    if (IsTheArchive(path, &st)) {
        LeaveOut(path, Rc::kArchiveIntoItself, QString());
        return Rc::kArchiveIntoItself;
    }

    // Opening a pipe, a device or a socket could block or never end; none
    // of them has contents to store. Given on its own it cannot be read;
    // inside a folder it is left out and named, like a link the format
    // cannot hold.
    if (!isDir && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        const QString reason = SpecialFileKind(unsigned(st.st_mode));
        if (parent) {
            LeaveOut(path, Rc::kCannotReadFile, reason);
            return Rc::kCannotReadFile;
        }
        FailureNote::Note(path, reason, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }

    // A folder mounted inside itself leads back to a folder above it, and
    // so on as deep as a path reaches: it is left out, and named.
    const QPair<quint64, quint64> folderId(quint64(st.st_dev), quint64(st.st_ino));
    if (isDir && m_FoldersOnTheWay.contains(folderId)) {
        LeaveOut(path, Rc::kCannotReadFile, QCoreApplication::translate("ItemFailure", "self-linked directory"));
        return Rc::kCannotReadFile;
    }

    CTreeItemPtr node(new CTreeItem);
    CItemDescr& item = *node->m_Item;
    // Described from the look taken above, not a second one. Below a
    // collected folder the clean path is that folder's and the name (which
    // is neither "." nor ".." and holds no slash): a tree of many small
    // files is spared the file information's work for each.
    if (folder.isEmpty()) {
        if (item.InitByFI(QFileInfo(path), &st) != 0)
            return Rc::kFailed;
    } else {
        const QStringRef name = path.midRef(path.lastIndexOf(QLatin1Char('/')) + 1);
        QString absolute = IsLastSlash(folder) ? QString(folder % name) : QString(folder % QLatin1Char('/') % name);
        if (absolute == path)
            absolute = path;
        if (item.InitByEntry(absolute, st, folder) != 0)
            return Rc::kFailed;
    }
    item.m_Index = m_Items.size();
    if (m_Items.isEmpty())
        item.SetInArcParent(inArcParent);
    else
        item.SetInArcParent(inArcParent, *m_Items.last()->m_Item);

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
        if (!TakeName(node, path))
            return 0;
        if (parent)
            CTreeItem::Link(node, parent);
        m_Items.append(node);
        return 0;
    }

    // A folder that cannot be listed would be stored empty and a file that
    // cannot be opened would end the writing half-way: both end collecting.
    // Where the user is asked, such a source may be tried again or left out
    // and named instead.
    QStringList names;
    while (isDir ? !ListFolder(path, names) : !SourceReadable(path, st)) {
        const int error = errno;
        if (m_AskAboutUnreadable) {
            if (RetryUnreadable(path, error))
                continue;
            return 0;
        }
        FailureNote::NoteErrno(path, error, Rc::kCannotReadFile);
        m_UnreadablePath = path;
        return Rc::kCannotReadFile;
    }

    // A name met before (a source given twice, or given inside another one
    // and on its own under the same in-archive folder) is stored once: a
    // folder gathers what both hold, the same file is taken once, and another
    // file under a taken name is left out and named.
    CTreeItemPtr holder = node;
    if (!TakeName(node, path)) {
        const CTreeItemPtr& taken = m_Items.at(m_InArcNames.value(item.GetInarcFullPath()));
        if (!isDir || !taken->m_Item->IsDir())
            return 0;
        holder = taken;
    } else {
        if (parent)
            CTreeItem::Link(node, parent);
        m_Items.append(node);
    }

    int result = 0;
    if (isDir) {
        const QString childParent = holder->m_Item->GetInarcFullPath();
        const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        const QString own = item.m_Path.FullPath();
        m_FoldersOnTheWay.insert(folderId);
        for (const QString& name : qAsConst(names)) {
            const int rc = AddItem2ArchiveHlp(prefix + name, childParent, holder, own);
            if (rc == Rc::kArchiveIntoItself)
                result = Rc::kArchiveIntoItself;
            else if (!m_UnreadablePath.isEmpty()) {
                m_FoldersOnTheWay.remove(folderId);
                return Rc::kCannotReadFile; // an entry that exists but cannot be read
            }
        }
        m_FoldersOnTheWay.remove(folderId);
    }
    return result;
}

bool IArc::SourceReadable(const QString& path, const struct stat& entry)
{
    // A tree of many small files would otherwise pay a second look at each;
    // a file whose mode leaves a doubt is asked of the system.
    return ReadableByItsMode(entry, m_User) || CanReadContent(path);
}

bool IArc::RetryUnreadable(const QString& path, int systemError)
{
    CAskFileInfo item;
    SplitPath(item.name, item.directory, path);
    item.failure = Rc::kCannotReadFile;
    item.reason = ErrnoReason(systemError);
    if (m_Emiter->m_skipAnswer != CFMD_SKIP_ALL) {
        m_Emiter->AskSkip(item, SKIP_MODE_UNREADABLE_SOURCE);
        const int answer = m_Emiter->m_skipAnswer;
        if (answer == CFMD_RETRY)
            return true;
        if (answer != CFMD_SKIP && answer != CFMD_SKIP_ALL) {
            m_Emiter->Abort();
            Throwex(Rc::kCancelled);
        }
    } else {
        m_Emiter->NoteSkippedFailure(item.failure, path);
    }
    m_SkippedUnreadable.append({path, item.failure, item.reason});
    return false;
}

bool IArc::TakeName(const CTreeItemPtr& node, const QString& path)
{
    const CItemDescr& item = *node->m_Item;
    const QString name = item.GetInarcFullPath();
    // The map may name an item of an earlier collection that the caller has
    // cleared: only an item still in the list at that place counts.
    const auto found = m_InArcNames.constFind(name);
    if (found != m_InArcNames.constEnd() && found.value() < m_Items.size()) {
        const CItemDescr& taken = *m_Items.at(found.value())->m_Item;
        if (taken.GetInarcFullPath() == name) {
            const QString takenPath = taken.m_Path.FullPath();
            const bool bothFolders = item.IsDir() && taken.IsDir();
            if (!bothFolders && !SameFile(takenPath, path))
                LeaveOut(path, Rc::kFailed, QCoreApplication::translate(
                        "ItemFailure", "\"%1\" is stored under the same name").arg(takenPath));
            return false;
        }
    }
    m_InArcNames.insert(name, item.m_Index);
    return true;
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
    item.m_Modified = LocalTimeFromMSecs(qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000);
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
