// The extraction half of IUnarc: the driver, the file questions and the
// bookkeeping that lets a failed extraction remove what it left behind.
#include "engine/Unarc.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include "engine/ExtractLinks.h"
#include "engine/ExtractTarget.h"
#include "foundation/FailureNote.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/GenerateNewName.h"
#include "operations/ProgressEmiter.h"

namespace {

// Files from this size on are weighed against the space left before they
// are written.
constexpr qint64 kWeighedFileSize = 1 << 20;

// The mask of the replace question: no replacing a folder with a file.
constexpr int kFolderTargetMask = OWM_SKIP | OWM_SKIP_ALL | OWM_RENAME | OWM_RENAME_ALL | OWM_FOLDER;   // 124

QString AbsoluteDestination(const QString& destination)
{
    return IsFullPath(destination) ? destination : QFileInfo(destination).absoluteFilePath();
}

bool IsDirInfo(const CAskFileInfo& info)
{
    return (info.attributes & ITEM_ATTR_DIRECTORY) != 0;
}

} // namespace

qint64 IUnarc::GetDestinationFreeSpace(const QString& folder) const
{
    // Usually the folder exists (readers ask for the folder of each file
    // they are about to write): one look. A destination that does not exist
    // yet is created on the file system of its nearest existing folder.
    const qint64 direct = MyGetFreeSpace(folder);
    if (direct >= 0)
        return direct;
    const QString existing = GetFSPart(folder, true);
    if (existing.isEmpty())
        return -1;
    return MyGetFreeSpace(existing);
}

qint64 IUnarc::MostExpansion() const
{
    // No method that a reader decodes makes more than about 46 million bytes
    // of one (bzip2's runs, the most; deflate about a thousand).
    return IsMultiVolume() ? 0 : qint64(1) << 26;
}

bool IUnarc::SizeBeyondArchive(qint64 size, qint64 most) const
{
    if (most < 0) {
        const qint64 expansion = MostExpansion();
        const qint64 bytes = QFileInfo(m_ArcPath).size();
        if (expansion <= 0 || bytes <= 0)
            return false;
        most = bytes > std::numeric_limits<qint64>::max() / expansion ? std::numeric_limits<qint64>::max()
                                                                       : bytes * expansion;
    }
    return size > most;
}

bool IUnarc::IsWeighedSize(qint64 size)
{
    return size >= kWeighedFileSize;
}

bool IUnarc::EntryFits(const QString& path, qint64 size, qint64 most)
{
    // Small files are not weighed (two system calls each, for archives of
    // many thousands): a full disk fails their write, which costs little.
    if (!IsWeighedSize(size))
        return true;
    const qint64 freeSpace = GetDestinationFreeSpace(GetPath(path));
    if (freeSpace < 0 || freeSpace >= size)
        return true;
    // A size the archive cannot hold is damage, not a want of room: the
    // entry is read, and the check of its data names it as a test of the
    // archive does. A disk that does fill fails the write with -8 all the
    // same.
    if (SizeBeyondArchive(size, most))
        return true;
    NoteItemFailure(Rc::kNoFreeSpace, path);
    return false;
}

void IUnarc::ResetAnswers()
{
    m_Emiter->m_overwriteAnswer = CFMD_NOT_INIT;
    m_Emiter->m_readOnlyAnswer = CFMD_NOT_INIT;
    m_Emiter->m_skipAnswer = CFMD_NOT_INIT;
    m_Emiter->m_newName.clear();
    m_EntriesOpenedByPassword = 0;
    m_EntriesLeftForPassword = 0;
    m_EntryPasswordDeclined = false;
    m_FirstEntrySkipped = false;
    m_FailedFolders.clear();
    m_TooLongFolder.clear();
}

int IUnarc::Finished(int result)
{
    // A cancel answered to the question about the last item reaches no
    // further poll of the cancel token; it still ends as cancelled.
    if (result == 0 && m_Emiter->GetState() == CBreaker::BREAKER_ABORT) {
        m_Emiter->SetState(CBreaker::BREAKER_RUN);
        return Rc::kCancelled;
    }
    return result;
}

int IUnarc::ExtractAll(const QString& destination)
{
    const QString dest = AbsoluteDestination(destination);
    // The bookkeeping is reset before anything can fail, so that the
    // clean-up after a failure never touches an earlier extraction's files.
    InitEItemsList(dest);
    ResetAnswers();
    // No space check up front: the sizes an archive claims are no measure of
    // what fits (a damaged header may claim a terabyte). Each file is
    // checked against the space left when it is about to be written
    // (EntryFits), and a full disk fails only the files it stops.
    m_ExtractTotal = GetAllItemsSize();
    return ExtractWithPasswordLoop(dest, [&] { return ExtractAllImpl(dest); });
}

int IUnarc::ExtractItems(const QString& destination, const QList<int>& ids)
{
    const QString dest = AbsoluteDestination(destination);
    InitEItemsList(dest);
    ResetAnswers();

    m_ExtractTotal = 0;
    for (int id : ids) {
        if (id < 0 || id >= m_ItemList.size())
            continue;
        const CTreeItemPtr& node = m_ItemList.at(id);
        m_ExtractTotal += node->m_Item->m_Size + m_AFS.GetChildrenSize(node);
    }

    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    return ExtractWithPasswordLoop(dest, [&] { return ExtractItemsImpl(dest, sorted); });
}

int IUnarc::ExtractWithPasswordLoop(const QString& destination, const std::function<int()>& attempt)
{
    m_ExtractedSize = 0;
    for (;;) {
        int rc;
        m_FolderModes.Clear();
        {
            // The folders an attempt checks on its way are checked once per
            // attempt; the clean-up below may remove them. The files it
            // writes are known by the paths it reports, a list that only
            // grows until the attempt ends.
            CExtractTargetScope scope(&m_ExtractedItems);
            try {
                rc = attempt();
            } catch (...) {
                // A cancel may come as the cancel token's exception rather
                // than as a result: the extraction ends the same way.
                ForgetPasswordIfItOpenedNone();
                throw;
            }
            // An attempt that the password ends wrote nothing that stays.
            m_ExtractedSize = scope.WrittenBytes();
            // Folders get their own modes last: one stored as 0500 would
            // have refused what went into it. Within the scope, whose
            // folder handles name the folders of the longest paths.
            if (rc != Rc::kWrongPassword)
                m_FolderModes.Apply();
        }
        if (rc != Rc::kWrongPassword) {
            ForgetPasswordIfItOpenedNone();
            return Finished(rc);
        }
        m_FolderModes.Clear();
        ClearOnBreak();
        InitEItemsList(destination);
        if (!AskPassword(m_Emiter->m_passwordAsked))
            return Rc::kCancelled;
    }
}

bool IUnarc::ForgetPasswordIfItOpenedNone()
{
    if (!PasswordOpenedNoEntry())
        return false;
    m_Emiter->m_password.clear();
    return true;
}

int IUnarc::ExtractItemsImpl(const QString& destination, const QList<int>& ids)
{
    m_Emiter->Reset();
    m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);

    int result = 0;
    for (int id : ids) {
        if (id < 0 || id >= m_ItemList.size())
            continue;
        // An item whose name would lead out of the destination is refused
        // here already, whatever the reader would make of it.
        // A link item replaces what holds its own name, so only the folders
        // on its way are examined.
        const CItemDescr& item = *m_ItemList.at(id)->m_Item;
        QString target, refusal;
        int rc = IsLinkItem(item) ? MakeExtractLinkTarget(destination, item.m_Path.FullPath(), target, &refusal)
                                  : MakeExtractTarget(destination, item.m_Path.FullPath(), target, &refusal);
        if (rc != 0)
            NoteItemFailure(rc, QString(), 0, refusal);
        else
            rc = ExtractItem(destination, id);
        if (rc == 0) {
            result = 0;
            continue;
        }
        // A cancelled item cancels the whole selection.
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        const CAskFileInfo info(*m_ItemList.at(id)->m_Item);
        if (!AskSkip(info, rc))
            return Rc::kCancelled;
        result = 0;
    }
    return result;
}

int IUnarc::ExtractTree(const QString& destination, int id, const ExtractOne& one)
{
    QString folder;
    const int first = one(destination, id, folder);
    const CTreeItemPtr top = GetItem(id);
    if (first != 0 || folder.isEmpty() || !top || top->m_Children.isEmpty())
        return first;
    // The folders being extracted, each with its children still to come (a
    // copy: the list stays as it was whatever the extraction meets).
    struct CLevel
    {
        QString folder;
        QVector<CTreeItemPtr> children;
        int next;
    };
    std::vector<CLevel> levels;
    auto enter = [&levels](const QString& path, const CTreeItemPtr& node) {
        CLevel level{path, {}, 0};
        level.children.reserve(node->m_Children.size());
        for (const CTreeItemPtr& child : node->m_Children)
            level.children.append(child);
        levels.push_back(std::move(level));
    };
    enter(folder, top);
    while (!levels.empty()) {
        CLevel& level = levels.back();
        if (level.next == level.children.size()) {
            levels.pop_back();
            continue;
        }
        const CTreeItemPtr child = level.children.at(level.next++);
        QString made;
        const int rc = one(level.folder, child->m_Item->m_Index, made);
        if (rc == 0) {
            if (!made.isEmpty() && !child->m_Children.isEmpty())
                enter(made, child);
            continue;
        }
        if (rc == Rc::kCancelled || !AskSkip(CAskFileInfo(*child->m_Item), rc))
            return Rc::kCancelled;
    }
    return 0;
}

// --- Questions ----------------------------------------------------------------

bool IUnarc::AskOverwriteHelper(const CAskFileInfo& existing, const CAskFileInfo& incoming)
{
    m_Emiter->m_newName.clear();
    const int answer = m_Emiter->m_overwriteAnswer;
    if (answer == CFMD_REPLACE_ALL)
        return true;
    if (IsDirInfo(existing) && IsDirInfo(incoming))
        return true; // folders merge
    // "Skip all" keeps every target that exists as it is; an item whose
    // target does not exist yet is written as ever (and the answer stands
    // for the targets still to come).
    if (answer == CFMD_SKIP_ALL)
        return !existing.exists;

    // Silent replace: files the program put into its own temporary folders,
    // and an empty target that is not clearly older than the incoming item.
    const bool inTemp = IsInsideZqTempFolder(existing.directory);
    const bool emptyAndRecent = existing.size == 0 && existing.modified.secsTo(incoming.modified) <= 59;
    if (inTemp || emptyAndRecent) {
        // A standing "rename all" stays for the items still to come.
        if (answer != CFMD_RENAME_ALL)
            m_Emiter->m_overwriteAnswer = CFMD_REPLACE;
        return true;
    }
    if (answer == CFMD_RENAME_ALL) {
        m_Emiter->m_newName = GenerateNewNameForPath(existing.name, existing.directory, QStringLiteral(" "), false);
        return true;
    }
    if (!existing.exists) {
        m_Emiter->m_overwriteAnswer = CFMD_REPLACE;
        return true;
    }

    m_Emiter->AskOverwrite(existing, incoming, IsDirInfo(existing) ? kFolderTargetMask : OWM_ALL);
    const int given = m_Emiter->m_overwriteAnswer;
    if (given == CFMD_CANCEL) {
        // Cancelled before this item was written: the file last written is
        // complete and the clean-up must leave it.
        m_CurrentOutFile.clear();
        m_Emiter->Abort();
    }
    switch (given) {
    case CFMD_REPLACE:
    case CFMD_REPLACE_ALL:
        return true;
    case CFMD_RENAME:
    case CFMD_RENAME_ALL:
        // A rename without a name would write over the target after all.
        if (m_Emiter->m_newName.isEmpty())
            m_Emiter->m_newName = GenerateNewNameForPath(existing.name, existing.directory, QStringLiteral(" "), false);
        return true;
    default:
        return false;
    }
}

bool IUnarc::AskOverwrite(const CAskFileInfo& existing, const CAskFileInfo& incoming)
{
    if (m_Emiter->m_overwriteAnswer == CFMD_CANCEL)
        return false;
    if (!AskOverwriteHelper(existing, incoming))
        return false;
    if (!m_Emiter->m_newName.isEmpty())
        return true;
    const bool result = AskOverwriteReadOnly(existing);
    const int readOnly = m_Emiter->m_readOnlyAnswer;
    if (readOnly == CFMD_REPLACE || readOnly == CFMD_REPLACE_ALL)
        TryMakeWritable(existing.GetFullPath());
    return result;
}

bool IUnarc::AskOverwriteReadOnly(const CAskFileInfo& existing)
{
    if (m_Emiter->m_readOnlyAnswer == CFMD_CANCEL)
        return false;
    if (!existing.exists || !(existing.attributes & ITEM_ATTR_READONLY))
        return true;
    if (m_Emiter->m_readOnlyAnswer == CFMD_SKIP_ALL)
        return false;
    if (m_Emiter->m_readOnlyAnswer == CFMD_REPLACE_ALL)
        return true;

    m_Emiter->AskOverwriteReadOnly(existing);
    const int given = m_Emiter->m_readOnlyAnswer;
    if (given == CFMD_CANCEL) {
        m_CurrentOutFile.clear();
        m_Emiter->Abort();
        return false;
    }
    return given != CFMD_SKIP && given != CFMD_SKIP_ALL;
}

void IUnarc::NoteItemFailure(int code, const QString& path, int systemError, const QString& reason)
{
    m_FailureNote.code = code;
    m_FailureNote.path = path;
    m_FailureNote.systemError = systemError;
    m_FailureNote.reason = reason;
}

bool IUnarc::AskSkip(const CAskFileInfo& item, int result)
{
    CAskFileInfo asked = item;
    asked.failure = result;
    // The entry stays what is left out, whatever file the note names.
    asked.entry = item.LeftOutName();
    if (m_FailureNote.code != 0) {
        asked.failure = m_FailureNote.code;
        if (!m_FailureNote.path.isEmpty())
            SplitPath(asked.name, asked.directory, m_FailureNote.path);
        if (m_FailureNote.systemError != 0)
            asked.reason = FailureNote::SystemText(m_FailureNote.systemError);
        if (!m_FailureNote.reason.isEmpty())
            asked.reason = m_FailureNote.reason;
    }
    m_FailureNote = CFailureNote();

    // A test names every entry that fails and goes on; it asks nothing, and
    // the cancel token is left alone.
    if (m_Testing) {
        if (asked.failure != Rc::kCancelled) {
            CTestFailure found;
            found.code = asked.failure != 0 ? asked.failure : Rc::kDamaged;
            found.entry = asked.LeftOutName();
            QString root = m_DestDir;
            AddSlashIfNeed(root);
            if (!root.isEmpty() && found.entry.startsWith(root))
                found.entry = found.entry.mid(root.size());
            while (found.entry.startsWith(QLatin1Char('/')))
                found.entry.remove(0, 1);
            found.reason = asked.reason;
            found.written = asked.written;
            m_TestFailures.append(found);
        }
        return asked.failure != Rc::kCancelled;
    }

    // A folder that cannot be made fails every entry below it, each for the
    // same reason: it is named once, and the entries below it go with it.
    if (asked.failure == Rc::kCannotCreateFolder) {
        const QString folder = asked.GetFullPath() + QLatin1Char('\n') + asked.reason;
        if (m_FailedFolders.contains(folder))
            return m_Emiter->m_skipAnswer != CFMD_CANCEL;
        m_FailedFolders.insert(folder);
    }

    // Below a folder whose path is too long to write, every entry's path is
    // too long as well: the folder is named, and the entries below it go
    // with it (each named by its whole path, a deep chain of folders would
    // cost the square of its depth).
    if (asked.failure == Rc::kCannotCreateFile && asked.reason == FailureNote::SystemReason(ENAMETOOLONG)) {
        const QString& entry = asked.entry;
        const int above = m_TooLongFolder.size();
        if (above > 0 && entry.size() > above && entry.at(above) == QLatin1Char('/') && entry.startsWith(m_TooLongFolder))
            return m_Emiter->m_skipAnswer != CFMD_CANCEL;
        if (asked.attributes & ITEM_ATTR_DIRECTORY)
            m_TooLongFolder = entry;
    }

    // A cancel stays a cancel: the extraction ends instead of going on. An
    // earlier answer still leaves the item's own failure on record.
    if (m_Emiter->m_skipAnswer == CFMD_CANCEL) {
        if (asked.failure != Rc::kCancelled)
            m_Emiter->NoteSkippedFailure(asked);
        return false;
    }
    if (m_Emiter->m_skipAnswer == CFMD_SKIP_ALL) {
        m_Emiter->NoteSkippedFailure(asked);
        return true;
    }
    m_Emiter->AskSkip(asked, SKIP_MODE_EXTRACTION_ERROR);
    const int given = m_Emiter->m_skipAnswer;
    if (given == CFMD_CANCEL) {
        m_Emiter->Abort();
        return false;
    }
    return given == CFMD_SKIP || given == CFMD_SKIP_ALL;
}

// --- Bookkeeping ----------------------------------------------------------------

void IUnarc::CheckCreatedPath(const QString& path)
{
    const QFileInfo info(path);
    // A dangling link "exists" for the purpose of this test: it is not ours.
    if (info.exists() || info.isSymLink())
        return;
    NoteCreatedFolder(path);
}

void IUnarc::NoteCreatedFolder(const QString& path)
{
    m_CreatedDirs.append(GetFullPath(path));
    m_ExtractedItems.Append(path);
    if (CExtractTargetScope* scope = CExtractTargetScope::Current())
        scope->AddExtractedFolder(path);
}

void IUnarc::NoteCreatedFolderInside(const QString& path)
{
    if (CExtractTargetScope* scope = CExtractTargetScope::Current())
        scope->AddExtractedFolder(path);
}

void IUnarc::NoteFolderMode(const QString& path, quint64 storedMode)
{
    m_FolderModes.Note(path, storedMode);
    if (CExtractTargetScope* scope = CExtractTargetScope::Current())
        scope->AddExtractedFolder(path);
}

void IUnarc::EmitFileProcessingSig(const QString& path, bool flag)
{
    NoteFileProcessing(path);
    m_Emiter->EmitFileProcessingSig(path, flag);
}

void IUnarc::NoteFileProcessing(const QString& path)
{
    m_CurrentOutFile = path;
    m_ExtractedItems.Append(path);
}

void IUnarc::InitEItemsList(const QString& destination)
{
    m_FailureNote = CFailureNote();
    m_CreatedDirs.clear();
    m_CurrentOutFile.clear();
    if (IsFullPath(destination)) {
        m_DestDir = destination;
    } else {
        m_DestDir = QDir::currentPath();
        AddSlashIfNeed(m_DestDir);
        m_DestDir += destination;
    }
    m_ExtractedItems.clear();
    m_ExtractedItems.SetBase(m_DestDir);
    m_ExtractedList.clear();
}

void IUnarc::ClearEItemsList()
{
    m_CreatedDirs.clear();
    m_CurrentOutFile.clear();
    m_DestDir.clear();
    m_ExtractedItems.clear();
    m_ExtractedItems.SetBase(QString());
    m_ExtractedList.clear();
}

QStringList& IUnarc::GetEItemsList(bool sort)
{
    m_ExtractedList.reserve(m_ExtractedList.size() + m_ExtractedItems.size());
    for (int i = 0; i < m_ExtractedItems.size(); ++i)
        m_ExtractedList.append(m_ExtractedItems.At(i));
    m_ExtractedItems.clear();
    if (sort)
        std::sort(m_ExtractedList.begin(), m_ExtractedList.end(), &IUnarc::mysort);
    return m_ExtractedList;
}

void IUnarc::ClearOnBreak()
{
    const int answer = m_Emiter->m_overwriteAnswer;
    if (answer == CFMD_SKIP || answer == CFMD_SKIP_ALL)
        return;

    // The file being written when the extraction stopped; also after a
    // cancel, which leaves it partly written. A cancel given to a replace
    // question has already dropped the name (that file was complete).
    if (!m_CurrentOutFile.isEmpty()) {
        QString path = m_CurrentOutFile;
        if (!IsFullPath(path)) {
            path = m_DestDir;
            AddSlashIfNeed(path);
            path += m_CurrentOutFile;
        }
        const QFileInfo info(path);
        if (info.isSymLink() || info.isFile()) {
            TryMakeWritable(path);
            QFile::remove(path);
        }
    }

    std::sort(m_CreatedDirs.begin(), m_CreatedDirs.end(), &IUnarc::mysort);
    for (const QString& dir : qAsConst(m_CreatedDirs))
        RecursiveRemoveDir(dir);
}
