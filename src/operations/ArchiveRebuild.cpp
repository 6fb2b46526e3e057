#include "operations/ArchiveRebuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "engine/ArchiveCache.h"
#include "engine/ExtractTarget.h"
#include "engine/Unarc.h"
#include "foundation/ArchivePlacement.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/LeftOutSources.h"
#include "operations/ProgressEmiter.h"

namespace
{
bool IsZqVolumeName(const QString& path)
{
    QString base, folder;
    int digits = 0;
    bool multi = false;
    SplitPathZq(base, folder, digits, multi, path);
    return multi;
}
} // namespace

CArchiveRebuild::CArchiveRebuild(const QSharedPointer<IUnarc>& reader, const QSharedPointer<IArc>& writer)
    : m_reader(reader)
    , m_writer(writer)
    , m_archiveName(reader->m_ArcPath)
{
    FailureNote::Clear();
}

CArchiveRebuild::~CArchiveRebuild() = default;

void CArchiveRebuild::DropCachedProjections(const QString& archivePath)
{
    if (!archivePath.isEmpty() && !IsInsideZqTempFolder(archivePath))
        CArchiveCache::GetInstance().RemoveStartWith(archivePath);
}

void CArchiveRebuild::ResetWriter(IArc& writer)
{
    writer.m_AskBeforeReplace = true;
    writer.m_Items.clear();
    if (writer.m_Emiter)
        writer.m_Emiter->m_password.clear();
    writer.CloseArc();
}

void CArchiveRebuild::ReleaseReader()
{
    QThread* const owner = m_reader->OwnerThread();
    QCoreApplication* const application = QCoreApplication::instance();
    if (!owner || owner == QThread::currentThread() || !application) {
        m_reader->clear();
        return;
    }
    Q_ASSERT(owner == application->thread());
    // The owner reads the reader between its events: cleared inside one of
    // them, it never sees the reader half cleared.
    const QSharedPointer<IUnarc> reader = m_reader;
    QMetaObject::invokeMethod(application, [reader] { reader->clear(); }, Qt::BlockingQueuedConnection);
}

int CArchiveRebuild::ExtractCopy(const QString& folder)
{
    const int rc = m_reader->ExtractAll(folder);
    if (rc != 0)
        return rc;
    const int left = m_reader->m_Emiter ? m_reader->m_Emiter->SkippedFailures() : 0;
    if (left == 0 && !m_reader->FoundDamage())
        return 0;
    if (m_reader->PasswordOpenedNoEntry())
        return Rc::kWrongPassword;
    const QString reason =
        left == 1 ? QCoreApplication::translate("CArchiveRebuild", "1 entry could not be read, the archive was left as it was")
        : left > 1
            ? QCoreApplication::translate("CArchiveRebuild", "%1 entries could not be read, the archive was left as it was")
                  .arg(left)
            : QCoreApplication::translate("CArchiveRebuild", "the archive was left as it was");
    FailureNote::Note(m_reader->m_ArcPath, reason, Rc::kDamaged);
    return Rc::kDamaged;
}

QStringList CArchiveRebuild::TopLevelEntries(const QString& folder)
{
    QStringList entries;
    const QFileInfoList infos =
        QDir(folder).entryInfoList(ProcessingFileSystemFilter | QDir::NoSymLinks, QDir::NoSort);
    for (const QFileInfo& info : infos)
        entries.append(info.absoluteFilePath());
    return entries;
}

int CArchiveRebuild::ArchiveIt(const QStringList& paths, const QString& inArcFolder, const QString& targetPath,
                               bool nameLeftOut)
{
    m_writer->m_SkippedLinks.clear();
    m_writer->m_SkippedSources.clear();
    m_writer->m_SkippedUnreadable.clear();
#ifndef ZQ_CONSOLE
    // The user's own sources: one that cannot be read is asked about.
    m_writer->m_AskAboutUnreadable = nameLeftOut && m_writer->m_Emiter;
#endif
    bool sawItself = false;
    bool sawLink = false;
    for (const QString& path : paths) {
        const int rc = m_writer->AddItem2Archive(path, inArcFolder);
        if (rc == Rc::kArchiveIntoItself)
            sawItself = true;
        else if (rc == Rc::kLinksNotSupported)
            sawLink = true;
        else if (rc != 0)
            return rc;
    }
    ShowLeftOutByUserPaths();
    if (m_writer->m_Items.isEmpty() && !m_writer->m_SkippedUnreadable.isEmpty()) {
        // Everything given was left out at the unreadable-source question.
        const CSkippedSource& first = m_writer->m_SkippedUnreadable.first();
        FailureNote::Note(first.path, first.reason, first.failure);
        return first.failure;
    }
    if (m_writer->m_Items.isEmpty())
        return sawItself ? Rc::kArchiveIntoItself : sawLink ? Rc::kLinksNotSupported : Rc::kFailed;
    // What the user gave and was left out (the archive itself among the
    // sources, a link the format cannot hold) is named before the rest is
    // written.
    if (nameLeftOut && m_writer->m_Emiter && AskAboutLeftOutSources(*m_writer) != 0)
        return Rc::kCancelled;

    m_archiveName = targetPath;
    QDir().mkpath(GetPath(targetPath));
    m_writer->EndCollection();
    int result = m_writer->WriteItems2Arc();
    // Some writers finish their file only when closing it, so a failed close
    // is a failed archive.
    m_writer->m_AskBeforeReplace = true;
    m_writer->m_Items.clear();
    const int closed = m_writer->CloseArc();
    if (result == 0 && closed != 0)
        result = closed < 0 ? closed : Rc::kFailed;
    return result;
}

void CArchiveRebuild::KeepFolderTimes(const QString& copyFolder) const
{
    for (const CTreeItemPtr& node : qAsConst(m_reader->m_ItemList)) {
        const CItemDescr& item = *node->m_Item;
        if (!item.IsDir() || (item.m_Attr & ITEM_ATTR_IMPLICIT_DIR) || !item.m_Modified.isValid())
            continue;
        QString target;
        if (MakeExtractTarget(copyFolder, item.m_Path.FullPath(), target) != 0)
            continue;
        (void)SetFolderTime(target, item.m_Modified.toMSecsSinceEpoch());
    }
}

int CArchiveRebuild::WriteAndReplace(const QStringList& entries, QString& targetPath)
{
    const QString archivePath = m_reader->m_ArcPath;
    const bool oldMultiVolume = m_reader->IsMultiVolume();
    const QString target = QDir::cleanPath(QFileInfo(targetPath).absoluteFilePath());
    m_archiveName = target;
    QDir().mkpath(GetPath(target));
    m_placement.reset(new CArchivePlacement(target, m_writer->GetDefExt()));

    // The new archive keeps the old one's volume size and method.
    qint64 volumeSize = 0;
    if (oldMultiVolume)
        volumeSize = m_reader->GetVolumeSize();
    else if (IsZqVolumeName(target) && QFileInfo(archivePath).isFile())
        volumeSize = QFileInfo(archivePath).size();
    if (volumeSize > 0) {
        try {
            m_writer->SetVolumeSize(volumeSize);
        } catch (long long) {
            // A format without volumes writes one file.
        }
    }
    m_writer->SetMethod(m_reader->GetCompressionMethod());

    m_writer->m_ShownPath = target;
    int result = m_writer->CreateArcImpl(m_placement->WritePath());
    // Only the user's files added to the copy can be left out of it: the
    // old archive's own entries were written by a reader of its format.
    if (result == 0)
        result = ArchiveIt(entries, QString(), target, !m_copiedSources.isEmpty());
    if (result != 0)
        return result;

    QStringList written = m_writer->GetResultList();
    written.removeDuplicates();
    ReleaseReader();
    ResetWriter(*m_writer);
    TryMakeWritable(archivePath);

    // A volume set put in place of an old set takes the old volume names
    // (and their digit count); anything else takes the target's name.
    const bool keepOldNames = written.size() > 1 && oldMultiVolume && IsZqVolumeName(archivePath);
    const QString placeTarget = keepOldNames ? archivePath : target;
    m_replacing = true;
    if (m_placement->Place(written, placeTarget) != 0)
        return Rc::kCannotCreateArchive;
    const QStringList placed = m_placement->Placed();
    if (keepOldNames)
        targetPath = placed.first();
    if (!RemoveOldLeftovers(archivePath, oldMultiVolume, target, placed))
        return Rc::kCannotCreateArchive;
    return 0;
}

bool CArchiveRebuild::RemoveOldLeftovers(const QString& archivePath, bool oldMultiVolume, const QString& target,
                                         const QStringList& placed) const
{
    bool removed = true;
    if (oldMultiVolume && IsZqVolumeName(archivePath)) {
        for (int n = 1;; ++n) {
            const QString volume = CArchivePlacement::VolumePath(archivePath, n);
            if (!PathTaken(volume))
                break;
            if (!placed.contains(volume)) {
                TryMakeWritable(volume);
                removed = QFile::remove(volume) && removed;
            }
        }
        return removed;
    }
    // A conversion into another path keeps the old archive.
    const QString old = QDir::cleanPath(QFileInfo(archivePath).absoluteFilePath());
    if (!archivePath.isEmpty() && old == target && !placed.contains(old) && PathTaken(old))
        removed = QFile::remove(old);
    return removed;
}

void CArchiveRebuild::Discard()
{
    // A failure of the archive being written is reported under the name it
    // is known by, not the temporary one it was written under.
    m_failure = FailureNote::Take();
    if (m_failure.archive && !m_archiveName.isEmpty())
        m_failure.path = m_archiveName;
    else
        m_failure.path = UserPath(m_failure.path);
    const QStringList listed = m_writer->GetResultList();
    ResetWriter(*m_writer);
    if (m_placement && !m_replacing)
        m_placement->RemoveWritten(listed, false);
}

CFailureNote CArchiveRebuild::Failure() const
{
    return m_failure;
}

void CArchiveRebuild::NameSourcesCopiedInto(const QString& copyFolder, const QStringList& files)
{
    m_copiedSources.clear();
    for (const QString& file : files)
        m_copiedSources.append({QDir::cleanPath(copyFolder + QLatin1Char('/') + GetName(file)), QDir::cleanPath(file)});
}

QString CArchiveRebuild::UserPath(const QString& path) const
{
    for (const QPair<QString, QString>& copied : m_copiedSources) {
        if (path == copied.first)
            return copied.second;
        if (path.startsWith(copied.first + QLatin1Char('/')))
            return copied.second + path.mid(copied.first.size());
    }
    return path;
}

void CArchiveRebuild::ShowLeftOutByUserPaths()
{
    if (m_copiedSources.isEmpty())
        return;
    for (QString& link : m_writer->m_SkippedLinks)
        link = UserPath(link);
    for (CSkippedSource& source : m_writer->m_SkippedSources)
        source.path = UserPath(source.path);
    for (CSkippedSource& source : m_writer->m_SkippedUnreadable)
        source.path = UserPath(source.path);
}
