#include "backends/sevenzip/ArchiveExtractCallback.h"

#include "backends/sevenzip/ZisofsOutStream.h"
#include "backends/zip/ZipLayout.h"
#include "backends/sevenzip/OutFileStream.h"
#include "backends/sevenzip/ZisofsOutStream.h"
#include "engine/DamageReport.h"
#include "engine/ExtractLinks.h"
#include "engine/ExtractTarget.h"
#include "engine/ExtractedModes.h"
#include "engine/FolderDescent.h"
#include "engine/SkippedEntries.h"
#include "foundation/FileCrc32.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/TempFileBeside.h"
#include "foundation/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace z7 {

namespace {
const std::uint32_t kAttribDirectory = 0x10;

// A tar item whose extended header (its own name, a NUL in it for one)
// could not be read comes under the name of its plain header, which is
// another name: it is left out and named, never written there.
QString OwnNameUnreadReason()
{
    return QCoreApplication::translate(
            "ItemFailure", "its extended header cannot be read, so its own name is not known");
}

// A sparse file of a pax archive: its extended header holds the map of its
// data (the pax records the plug-in does not take come as the item's
// comment), and the item's data alone is not the file. It is left out and
// named, never written as its packed data under a made-up name.
bool IsPaxSparseFile(const CArchiveLink& link, std::uint32_t index)
{
    CPropVariant comment;
    return link.GetProperty(index, kpidComment, comment) == S_OK
           && comment.ToQString().contains(QLatin1String("GNU.sparse."));
}

QString PaxSparseFileReason()
{
    return QCoreApplication::translate("ItemFailure", "a sparse file of a pax archive is not extracted");
}
// Whether a tar header's type flag stands for what is extracted: a file
// (the old NUL, '0', '7' contiguous, GNU 'S' sparse), a link ('1', '2'), a
// device or FIFO ('3', '4', '6', left out by their own rule) or a folder
// ('5', GNU 'D'). Any other (a Solaris ACL 'A', a GNU volume label 'V' or
// continuation 'M', a vendor's own type) is no file: written as one, its
// data would stand in the place of the file it describes. -1: not known.
bool IsTarEntryType(int type)
{
    return type < 0 || type == 0 || (type >= '0' && type <= '7') || type == 'S' || type == 'D';
}

QString UnknownFileTypeReason(int type)
{
    const QString flag = type > 0x20 && type < 0x7F ? QStringLiteral("'%1'").arg(QChar(type))
                                                    : QStringLiteral("0x%1").arg(type, 2, 16, QLatin1Char('0'));
    return QCoreApplication::translate("ItemFailure", "unknown file type %1, not extracted").arg(flag);
}

const std::uint64_t kModeTypeMask = 0170000;
const std::uint64_t kModeRegular = 0100000;
// What a new file keeps in memory for the writer thread; past it the data
// goes to the file as it comes.
const qint64 kKeptForWriter = qint64(1) << 20;
} // namespace

int OperationFailureCode(std::int32_t opResult)
{
    switch (opResult) {
    case kOpResUnsupportedMethod:
        return Rc::kFailed;
    case kOpResWrongPassword:
        return Rc::kWrongPassword;
    default:
        return Rc::kDamaged;
    }
}

QString OperationFailureReason(std::int32_t opResult)
{
    switch (opResult) {
    case kOpResUnsupportedMethod:
        return QCoreApplication::translate("ItemFailure", "unsupported compression method");
    case kOpResDataError:
        return CDamageReport::DataErrorText();
    case kOpResCRCError:
        return CDamageReport::CrcErrorText();
    case kOpResUnavailable:
        return QCoreApplication::translate("ItemFailure", "its data is not in the archive");
    case kOpResUnexpectedEnd:
        return CDamageReport::UnexpectedEndOfDataText();
    case kOpResDataAfterEnd:
        return QCoreApplication::translate("ItemFailure", "data after the end of its data");
    case kOpResIsNotArc:
        return QCoreApplication::translate("ItemFailure", "its data is not what the archive says");
    case kOpResHeadersError:
        return CDamageReport::DamagedHeadersText();
    case kOpResWrongPassword:
        return QCoreApplication::translate("ItemFailure", "wrong password");
    default:
        return QCoreApplication::translate("ItemFailure", "error %1").arg(opResult);
    }
}

CArchiveExtractCallback::CArchiveExtractCallback(const CArchiveLink& link, IExtractCallbackUI* ui,
                                                 const QString& destination, const QString& stripFolder,
                                                 const QVector<std::uint32_t>& requested)
    : m_link(link)
    , m_ui(ui)
    , m_destination(QDir::cleanPath(destination))
    , m_scope(CExtractTargetScope::Current())
    , m_stripFolder(stripFolder)
    , m_requested(requested)
    , m_paxHeaders(link.GetFormatName() == QLatin1String("tar"))
    , m_singleStream(link.IsSingleStream())
    , m_gzipFile(link.IsGzipFile())
{
    while (m_stripFolder.endsWith(QLatin1Char('/')))
        m_stripFolder.chop(1);
}

CArchiveExtractCallback::~CArchiveExtractCallback()
{
    DiscardCurrent();
}

HRESULT CArchiveExtractCallback::SetTotal(std::uint64_t total)
{
    return m_ui->SetTotal(total);
}

HRESULT CArchiveExtractCallback::SetCompleted(const std::uint64_t* completed)
{
    return m_ui->SetCompleted(completed);
}

HRESULT CArchiveExtractCallback::CryptoGetTextPassword(QString& password)
{
    return m_ui->CryptoGetTextPassword(PasswordItemPath(), password);
}

QString CArchiveExtractCallback::PasswordItemPath() const
{
    if (m_item.active && !m_item.isDir && m_item.encrypted)
        return m_item.relPath;
    // The plug-in asks when it starts decoding a block, which may come
    // before the block's first file was handed out: the item prepared last
    // is then a folder or an item of another block. The entry that needs
    // the password is the next encrypted file to come.
    auto next = m_requested.constBegin();
    if (m_item.active || m_item.passedOver)
        next = std::upper_bound(m_requested.constBegin(), m_requested.constEnd(), m_item.index);
    for (; next != m_requested.constEnd(); ++next) {
        CPropVariant encrypted;
        m_link.GetProperty(*next, kpidEncrypted, encrypted);
        QString rel;
        bool isDir = false;
        if (encrypted.IsTrue() && ShownPath(*next, rel, isDir) && !isDir)
            return rel;
    }
    return m_item.relPath;
}

qint64 CArchiveExtractCallback::MostUnpacked(std::uint32_t index) const
{
    if (m_link.Count() != 1 || m_link.GetFormatName() != QLatin1String("zip"))
        return -1;
    CPropVariant packSize, method;
    std::uint64_t packed = 0;
    if (m_link.GetProperty(index, kpidPackSize, packSize) != S_OK || !packSize.ToUInt64(packed)
        || m_link.GetProperty(index, kpidMethod, method) != S_OK)
        return -1;
    // The method comes last, after an encryption's name ("ZipCrypto
    // Deflate"), by the plug-in's name for it.
    const QString name = method.ToQString().section(QLatin1Char(' '), -1).section(QLatin1Char(':'), 0, 0);
    const int zipMethod = name == QLatin1String("Store")     ? ZipLocal::kMethodStored
                          : name == QLatin1String("Deflate") ? ZipLocal::kMethodDeflated
                                                             : -1;
    return ZipLocal::MostUnpacked(zipMethod, packed);
}

bool CArchiveExtractCallback::StripPath(const QString& path, QString& rel) const
{
    if (m_stripFolder.isEmpty()) {
        rel = path;
        return true;
    }
    const int n = m_stripFolder.size();
    if (path.size() < n || QString::compare(path.left(n), m_stripFolder, Qt::CaseInsensitive) != 0)
        return false;
    if (path.size() == n) {
        rel.clear();
        return true;
    }
    if (path.at(n) != QLatin1Char('/'))
        return false;
    rel = path.mid(n + 1);
    return true;
}

bool CArchiveExtractCallback::ShownPath(std::uint32_t index, QString& rel, bool& isDir) const
{
    QString path;
    if (m_link.GetItemPath(index, path) != S_OK || !StripPath(path, rel))
        return false;
    CPropVariant dir, attrib;
    m_link.GetProperty(index, kpidIsDir, dir);
    m_link.GetProperty(index, kpidAttrib, attrib);
    std::uint64_t attributes = 0;
    attrib.ToUInt64(attributes);
    isDir = dir.IsTrue() || (attributes & kAttribDirectory) != 0;
    while (rel.endsWith(QLatin1Char('/')))
        rel.chop(1);
    return !rel.isEmpty();
}

bool CArchiveExtractCallback::MakeFoldersDown(const QString& folder,
                                              const std::function<void(const QString&, bool)>& made)
{
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    const QString base = scope ? scope->CleanedDestination(m_destination)
                               : QDir::cleanPath(QFileInfo(m_destination).absoluteFilePath());
    if (folder.size() <= base.size() + 1 || !folder.startsWith(base) || folder.at(base.size()) != QLatin1Char('/'))
        return false;
    if (!QFileInfo(base).isDir()) {
        QString failed;
        int systemError = 0;
        if (!MakeFolders(base, failed, systemError))
            return false;
    }
    return FolderDescent::MakeFoldersBelow(base, folder, made) == FolderDescent::kMade;
}

bool CArchiveExtractCallback::MakeFolders(const QString& folder, QString& failed, int& systemError,
                                          const QString& itemPath, int* refused, QString* refusal)
{
    // A folder this extraction made or already found (the folder of the
    // previous file, mostly) needs no look. A link to a folder found on the
    // way is taken again only as a folder on the way, which the item's path
    // check has just examined.
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    const bool unchecked = !itemPath.isEmpty();
    if (scope && (scope->IsKnownRealFolder(folder) || (!unchecked && scope->IsKnownFolder(folder))))
        return true;
    // The folder is made first and looked at only when that fails: a new
    // folder, the usual case, costs the one call. mkdir never follows a
    // link and fails on whatever holds the name.
    const QByteArray native = QFile::encodeName(folder);
    int error = 0;
    // A file that the writer is still to create may hold the name.
    WaitForWriter();
    const auto noteMade = [this, scope](const QString& path, bool first) {
        m_madeFolders.insert(path);
        m_ui->FolderCreated(path, !first);
        if (scope)
            scope->AddRealFolder(path);
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (::mkdir(native.constData(), 0777) == 0) {
            noteMade(folder, true);
            return true;
        }
        error = errno;
        if (attempt > 0 || (error != ENOENT && error != ENOTDIR))
            break;
        // Several levels are missing: they are made from the destination
        // down, each relative to the one above, where a chain of new folders
        // would cost a walk of the whole path per level. What that way does
        // not take (a link or a file on the way) goes the way below.
        if (error == ENOENT && attempt == 0 && MakeFoldersDown(folder, noteMade))
            return true;
        // A level above is missing (or is no folder, which the level
        // itself then reports).
        const QString up = GetPath(folder);
        if (up.isEmpty() || up == folder)
            break;
        if (!MakeFolders(up, failed, systemError))
            return false;
    }
    // Something holds the name (or the system refused). The item's own
    // name is examined now, as it would have been before the mkdir: a link
    // there must lead to a place inside the destination.
    if (unchecked) {
        QString checked;
        const int code = MakeExtractTarget(m_destination, itemPath, checked, refusal);
        if (code != 0) {
            if (refused)
                *refused = code;
            return false;
        }
    }
    // Only a folder, or a link to one, will do. Links on the way were
    // checked before.
    struct stat st;
    if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        if (scope)
            scope->AddKnownFolder(folder);
        return true;
    }
    failed = folder;
    systemError = error == EEXIST ? ENOTDIR : error;
    return false;
}

HRESULT CArchiveExtractCallback::FailCurrent(int code, const QString& file, int systemError, const QString& reason)
{
    m_item.skipped = true;
    return m_ui->ItemFailed(m_item.relPath, m_item.isDir, code, file, systemError, reason);
}

void CArchiveExtractCallback::DiscardCurrent()
{
    if (m_item.newFile) {
        // A file still to be created that grew past what is kept was
        // created by its stream.
        if (m_item.newFile->CloseFile())
            ::unlink(QFile::encodeName(m_item.target).constData());
        m_item.newFile = CPtr<COutNewFileStream>();
    }
    if (m_item.file) {
        m_item.file->close();
        m_item.file.reset();
    }
    if (!m_item.tempPath.isEmpty()) {
        QFile::remove(m_item.tempPath);
        m_item.tempPath.clear();
    }
}

HRESULT CArchiveExtractCallback::GetStream(std::uint32_t index, CPtr<ISequentialOutStream>& stream,
                                           std::int32_t askMode)
{
    const CExtractTargetScope::Lend scope(m_scope);
    DiscardCurrent();
    m_item = CItem();
    // A file the writer could not finish is reported before the next item
    // is taken up.
    const HRESULT finished = TakeFinishedFiles(false);
    if (finished != S_OK)
        return finished;
    m_item.index = index;
    // Items the plug-in only passes over are not reported, unless they were
    // asked for and it cannot reach them (their outcome then says why). It
    // tests (decodes without writing) the items of a damaged block, and
    // those results are reported like those of written items.
    if (askMode != kExtractModeExtract && askMode != kExtractModeTest) {
        if (std::binary_search(m_requested.constBegin(), m_requested.constEnd(), index)
            && ShownPath(index, m_item.relPath, m_item.isDir))
            m_item.passedOver = true;
        return S_OK;
    }
    m_item.active = true;

    QString path;
    HRESULT hr = m_link.GetItemPath(index, path);
    if (hr != S_OK)
        return hr;
    CPropVariant isDir, attrib, mtime, encrypted, size, symLink, hardLink;
    m_link.GetProperty(index, kpidIsDir, isDir);
    m_link.GetProperty(index, kpidAttrib, attrib);
    m_link.GetProperty(index, kpidMTime, mtime);
    m_link.GetProperty(index, kpidEncrypted, encrypted);
    m_link.GetProperty(index, kpidSize, size);
    m_link.GetProperty(index, kpidSymLink, symLink);
    m_link.GetProperty(index, kpidHardLink, hardLink);
    std::uint64_t attributes = 0;
    attrib.ToUInt64(attributes);
    m_item.isDir = isDir.IsTrue() || (attributes & kAttribDirectory) != 0;
    m_item.encrypted = encrypted.IsTrue();
    std::uint64_t itemSize = 0;
    if (size.ToUInt64(itemSize))
        m_item.size = qint64(itemSize);
    if (mtime.Type() == VT_FILETIME) {
        m_item.hasTime = true;
        m_item.mtime = mtime.Value().filetime;
    }
    m_item.posixMode = m_link.GetPosixMode(index);
    if (!m_item.isDir) {
        // tar names the link in a property; 7z and ZIP keep a symbolic
        // link's text as the data of an item whose mode says link.
        m_item.hardLinkName = hardLink.ToFileName();
        m_item.linkText = symLink.ToFileName();
        const CItemOverride* change = m_link.ItemOverride(index);
        if (change && !change->linkText.isEmpty())
            m_item.linkText = change->linkText;
        m_item.hardLink = !m_item.hardLinkName.isEmpty();
        m_item.symlink = !m_item.hardLink && (!m_item.linkText.isEmpty() || IsSymlinkMode(m_item.posixMode));
    }

    QString rel;
    if (!StripPath(path, rel))
        return E_FAIL;
    if (rel.isEmpty() || rel == QLatin1String("/") || (m_item.isDir && NamesDestinationItself(rel))) {
        // The stripped folder, or the destination, itself.
        m_item.skipped = true;
        return S_OK;
    }
    m_item.relPath = rel;
    while (m_item.relPath.endsWith(QLatin1Char('/')))
        m_item.relPath.chop(1);
    // A test gives the plug-in nowhere to write: it decodes and checks the
    // item and reports its outcome. What an extraction leaves out by rule
    // (devices, FIFOs, a name that comes again) is read as any item.
    const auto leftOut = m_leftOut.constFind(index);
    if (askMode == kExtractModeTest) {
        // What the open found damaged, and an extraction leaves out, a test
        // names alike, whatever its data would decode to.
        if (leftOut != m_leftOut.constEnd())
            return FailCurrent(Rc::kDamaged, QString(), 0, leftOut.value());
        m_item.damagedName = m_paxHeaders && m_link.PaxHeaderUnread(index) ? OwnNameUnreadReason()
                                                                          : m_damagedNames.value(index);
        // The plug-in reads stored bytes whole whatever they hold: zisofs
        // blocks are decoded here, and what they decode to is dropped.
        const CItemOverride* change = m_link.ItemOverride(index);
        if (change && (change->zisofs || change->otherMethod) && !m_item.isDir)
            stream = Decoded(CPtr<ISequentialOutStream>(new COutMemStream(0, true)));
        return S_OK;
    }
    const bool link = m_item.symlink || m_item.hardLink;
    if (!m_item.isDir && !link && SkippedEntry::IsSpecialFileEntry(m_item.posixMode, m_item.size))
        return FailCurrent(kCannotCreate, QString(), 0, SkippedEntry::SpecialFileReason());
    if (m_paxHeaders) {
        const int type = m_link.TarTypeFlag(index);
        if (!IsTarEntryType(type))
            return FailCurrent(m_item.isDir ? Rc::kCannotCreateFolder : kCannotCreate, QString(), 0,
                               UnknownFileTypeReason(type));
    }
    if (m_paxHeaders && m_link.PaxHeaderUnread(index))
        return FailCurrent(m_item.isDir ? Rc::kCannotCreateFolder : kCannotCreate, QString(), 0, OwnNameUnreadReason());
    if (m_paxHeaders && !m_item.isDir && !link && IsPaxSparseFile(m_link, index))
        return FailCurrent(kCannotCreate, QString(), 0, PaxSparseFileReason());
    if (leftOut != m_leftOut.constEnd())
        return FailCurrent(Rc::kDamaged, QString(), 0, leftOut.value());
    // Its data still checks out: it is written under the name it is listed
    // by, and named as damaged once it is.
    m_item.damagedName = m_damagedNames.value(index);

    // Every folder on the way is examined now; the item's own name only
    // where mkdir or the exclusive create below finds it held (a link item
    // replaces whatever holds its name and never writes through it).
    QString target, refusal;
    const int refused = MakeExtractLinkTarget(m_destination, rel, target, &refusal);
    if (refused != 0)
        return FailCurrent(refused, QString(), 0, refusal);
    while (target.size() > 1 && target.endsWith(QLatin1Char('/')))
        target.chop(1);
    m_item.target = target;

    QString failedFolder;
    int systemError = 0;
    if (m_item.isDir) {
        int refusedName = 0;
        if (!MakeFolders(target, failedFolder, systemError, rel, &refusedName, &refusal)) {
            if (refusedName != 0)
                return FailCurrent(refusedName, QString(), 0, refusal);
            const QString fileHeld = failedFolder == target ? QString() : SkippedEntry::FolderOnTheWayReason(failedFolder);
            if (!fileHeld.isEmpty())
                return FailCurrent(Rc::kCannotCreateFolder, QString(), 0, fileHeld);
            return FailCurrent(Rc::kCannotCreateFolder, failedFolder, systemError);
        }
        m_ui->FolderEntryMode(target, m_item.posixMode);
        return S_OK;
    }

    // The folder the file goes in, worked out once for the checks below.
    const QString targetFolder = GetPath(target);
    if (!MakeFolders(targetFolder, failedFolder, systemError)) {
        // Where an earlier entry's file holds a folder's name, this entry
        // is the one left out: it is named, not the file that is kept.
        const QString fileHeld = SkippedEntry::FolderOnTheWayReason(failedFolder);
        if (!fileHeld.isEmpty())
            return FailCurrent(kCannotCreate, QString(), 0, fileHeld);
        return FailCurrent(Rc::kCannotCreateFolder, failedFolder, systemError);
    }
    const auto most = [this] { return MostUnpacked(m_item.index); };
    if (!link && m_item.size > 0 && !m_ui->EntryFits(target, m_item.size, most))
        return FailCurrent(Rc::kNoFreeSpace, target, 0);
    // A file whose name is free is created under it at once, exclusively,
    // and written in place: a failure removes it, and nothing is lost.
    // Whatever holds the name (a file, a folder, a link that is never
    // followed) makes that open fail with EEXIST, and the replace question
    // follows. In a folder this extraction made, where only its own items
    // can hold a name, the writer thread creates the file (also
    // exclusively).
    bool replacing = false;
    CExtractTargetScope* const current = CExtractTargetScope::Current();
    const bool writtenName = current && current->IsWrittenFile(target);
    // A name that an earlier item or a file being finished may hold is
    // looked at only once the writer is done with what it has.
    if (link || writtenName)
        WaitForWriter();
    if (link) {
        replacing = PathTaken(target);
    } else if (m_item.size >= 0 && m_item.size <= kKeptForWriter && !writtenName
               && m_madeFolders.contains(targetFolder) && !m_madeFolders.contains(target)
               && !(current && current->IsExtractedFolder(target))) {
        m_item.newFile = new COutNewFileStream(-1, kKeptForWriter, target);
        stream = CPtr<ISequentialOutStream>(m_item.newFile.get());
        return S_OK;
    } else {
        const int fd = CreateExtractedFile(target);
        if (fd >= 0)
            m_item.newFile = new COutNewFileStream(fd, kKeptForWriter);
        else {
            systemError = errno != 0 ? errno : EIO;
            // Nothing holds the name: the system's reason is the answer
            // (a name too long, a folder without write access).
            if (systemError != EEXIST)
                return FailCurrent(kCannotCreate, target, systemError);
            // The name was not free: what holds it is examined as it would
            // have been before the create (a link there must lead inside).
            QString checked;
            const int refusedName = MakeExtractTarget(m_destination, rel, checked, &refusal);
            if (refusedName != 0)
                return FailCurrent(refusedName, QString(), 0, refusal);
            if (systemError != EEXIST)
                return FailCurrent(kCannotCreate, target, systemError);
            replacing = true;
        }
    }
    if (replacing) {
        const QString earlier = SkippedEntry::EarlierEntryReason(target, link);
        if (!earlier.isEmpty())
            return FailCurrent(kCannotCreate, target, 0, earlier);
        if (m_skipExisting) {
            m_item.skipped = true;
            return S_OK;
        }
        std::uint64_t newSize = 0;
        const bool hasSize = size.ToUInt64(newSize);
        int answer = -1;
        QString renamed;
        hr = m_ui->AskOverwrite(target, target, m_item.hasTime ? &m_item.mtime : nullptr, hasSize ? &newSize : nullptr,
                                answer, renamed);
        if (hr != S_OK)
            return hr;
        switch (answer) {
        case IExtractCallbackUI::kOverwriteYes:
        case IExtractCallbackUI::kOverwriteYesToAll:
            break;
        case IExtractCallbackUI::kOverwriteNoToAll:
            m_skipExisting = true;
            m_item.skipped = true;
            return S_OK;
        case IExtractCallbackUI::kOverwriteNo:
            m_item.skipped = true;
            return S_OK;
        case IExtractCallbackUI::kOverwriteRename: {
            if (renamed.isEmpty())
                return E_FAIL;
            m_item.target = renamed;
            const QString folder = GetPath(m_item.relPath);
            m_item.relPath = folder.isEmpty() ? GetName(renamed) : folder + QLatin1Char('/') + GetName(renamed);
            break;
        }
        case IExtractCallbackUI::kOverwriteCancel:
            return E_ABORT;
        default:
            return E_FAIL;
        }
    }

    if (link) {
        // Made in place once the item is good. The plug-in reports no
        // result for an item it got no stream for, so the item's data (a
        // symbolic link's text, where no property gives it) goes to memory.
        m_item.linkData = new COutMemStream(kMaxSymlinkText, true);
        stream = CPtr<ISequentialOutStream>(m_item.linkData.get());
        return S_OK;
    }

    if (!replacing) {
        m_item.tempPath = m_item.target;
        stream = Decoded(CPtr<ISequentialOutStream>(m_item.newFile.get()));
        return S_OK;
    }
    // A file that replaces another is written under a temporary name and
    // renamed at the end, so that the old one stays whole until then.
    m_item.file = CreateTempFileBeside(m_item.target, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                       TempNameSource(), &systemError);
    if (!m_item.file)
        return FailCurrent(kCannotCreate, m_item.target, systemError);
    m_item.tempPath = m_item.file->fileName();
    m_item.writeFailure = std::make_shared<int>(0);
    stream = Decoded(CPtr<ISequentialOutStream>(new COutFileStream(m_item.file, m_item.writeFailure)));
    return S_OK;
}

CPtr<ISequentialOutStream> CArchiveExtractCallback::Decoded(CPtr<ISequentialOutStream> stream)
{
    // Data that the image keeps in zisofs blocks is decoded on its way out;
    // data packed by another method is not written as if it were the file.
    const CItemOverride* change = m_link.ItemOverride(m_item.index);
    if (change && change->otherMethod) {
        m_item.otherMethod = true;
        return CPtr<ISequentialOutStream>(new COutMemStream(0, true));
    }
    if (!change || !change->zisofs)
        return stream;
    m_item.zisofs = new CZisofsOutStream(std::move(stream), change->size);
    return CPtr<ISequentialOutStream>(m_item.zisofs.get());
}

bool CArchiveExtractCallback::WrittenDataSum(quint32& crc, qint64& size) const
{
    // Read back only where the decoder failed: a sound extraction sums
    // nothing of its own. The data is where the stream put it, whole: kept
    // for the writer, or in the file it went through to as it came.
    QString path;
    if (m_item.newFile) {
        if (m_item.newFile->Failure() != 0)
            return false;
        if (!m_item.newFile->WentThrough()) {
            const QByteArray& kept = m_item.newFile->Kept();
            crc = quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(kept.constData()),
                                uInt(kept.size())));
            size = kept.size();
            return true;
        }
        path = m_item.target;
    } else if (m_item.file && m_item.writeFailure && *m_item.writeFailure == 0) {
        if (!m_item.file->flush())
            return false;
        path = m_item.tempPath;
    } else {
        return false;
    }
    return ComputeFileCrc32AndSize(path, crc, size);
}

bool CArchiveExtractCallback::TrailerChecks() const
{
    quint32 crc = 0;
    quint32 size = 0;
    quint32 writtenCrc = 0;
    qint64 written = 0;
    return m_gzipFile && m_link.LastGzipTrailer(crc, size) && WrittenDataSum(writtenCrc, written)
           && writtenCrc == crc && quint32(written) == size;
}

HRESULT CArchiveExtractCallback::PrepareOperation(std::int32_t askMode)
{
    const CExtractTargetScope::Lend scope(m_scope);
    if (!m_item.active || m_item.skipped || (askMode != kExtractModeExtract && askMode != kExtractModeTest))
        return S_OK;
    return m_ui->PrepareOperation(m_item.relPath, m_item.isDir, m_item.tempPath, m_item.size,
                                  m_item.isDir ? QString() : m_item.target);
}

qint64 CArchiveExtractCallback::CurrentModifiedMs() const
{
    if (!m_item.hasTime)
        return m_untimedMs;
    const quint64 ticks = (quint64(m_item.mtime.dwHighDateTime) << 32) | m_item.mtime.dwLowDateTime;
    return FileTimeToUnixSeconds(ticks) * 1000;
}

int CArchiveExtractCallback::CurrentPermissions() const
{
    // A link or special item's mode is not a regular file's permissions.
    const std::uint64_t type = m_item.posixMode & kModeTypeMask;
    return type == 0 || type == kModeRegular ? StoredPermissions(m_item.posixMode) : -1;
}

int CArchiveExtractCallback::WriterThreads()
{
    return UsableCores() > 2 ? 2 : 1;
}

void CArchiveExtractCallback::HandOverFile()
{
    CExtractedFileWriter::CFile file;
    file.fd = m_item.newFile->ReleaseFd();
    file.data = m_item.newFile->TakeKept();
    file.path = m_item.target;
    file.size = m_item.newFile->Size();
    file.modifiedMs = CurrentModifiedMs();
    file.permissions = CurrentPermissions();
    file.tag = ++m_nextTag;
    m_handedOver.insert(file.tag, m_item.relPath);
    // Written as far as the later items are concerned (an entry of the same
    // name, a folder through it); its bytes count once they are on disk.
    if (CExtractTargetScope* const scope = CExtractTargetScope::Current())
        scope->AddWrittenFile(m_item.target);
    m_item.newFile = CPtr<COutNewFileStream>();
    m_item.tempPath.clear();
    m_writer.Submit(std::move(file));
}

void CArchiveExtractCallback::WaitForWriter()
{
    m_writer.Wait();
}

HRESULT CArchiveExtractCallback::TakeFinishedFiles(bool wait, bool ask)
{
    if (m_writer.Pending() == 0)
        return S_OK;
    const QVector<CExtractedFileWriter::COutcome> outcomes = wait ? m_writer.Drain() : m_writer.Collect();
    HRESULT hr = S_OK;
    for (const CExtractedFileWriter::COutcome& outcome : outcomes) {
        const QString relPath = m_handedOver.take(outcome.tag);
        if (NoteFinishedFile(outcome) || !ask)
            continue;
        // Every failure is reported, also after one that ends the
        // extraction: each names a file that is not there.
        const int code = outcome.notCreated ? kCannotCreate : Rc::kCannotWriteFile;
        // A name held by what an earlier entry wrote through a link says so.
        const QString earlier = outcome.notCreated && outcome.systemError == EEXIST
                                    ? SkippedEntry::EarlierEntryReason(outcome.path, false)
                                    : QString();
        const HRESULT failed = earlier.isEmpty()
                                   ? m_ui->ItemFailed(relPath, false, code, outcome.path, outcome.systemError, QString())
                                   : m_ui->ItemFailed(relPath, false, code, outcome.path, 0, earlier);
        if (hr == S_OK)
            hr = failed;
    }
    return hr;
}

HRESULT CArchiveExtractCallback::FinishPending(HRESULT hr)
{
    const CExtractTargetScope::Lend scope(m_scope);
    DiscardCurrent();
    // After a cancel or a failure that ended the extraction nothing more is
    // asked: the files are only counted.
    const HRESULT finished = TakeFinishedFiles(true, hr == S_OK);
    return hr == S_OK ? finished : hr;
}

HRESULT CArchiveExtractCallback::FinishFile()
{
    // Time and mode through the descriptor still open: no second open.
    const int fd = m_item.file->handle();
    const qint64 ms = CurrentModifiedMs();
    if (ms != 0)
        ApiSetFileTime(fd, 0, 0, ms);
    const int permissions = CurrentPermissions();
    if (permissions >= 0)
        ::fchmod(fd, mode_t(permissions));
    m_item.file->close();
    m_item.file.reset();
    const QByteArray temp = QFile::encodeName(m_item.tempPath);
    // One step from the finished file to its name: a replaced file stays
    // whole until its successor is complete.
    if (::rename(temp.constData(), QFile::encodeName(m_item.target).constData()) != 0) {
        const int systemError = errno;
        QFile::remove(m_item.tempPath);
        m_item.tempPath.clear();
        return FailCurrent(kCannotCreate, m_item.target, systemError);
    }
    m_item.tempPath.clear();
    NoteExtractedFile(m_item.target);
    return S_OK;
}

bool CArchiveExtractCallback::FinishLink(QString& reason)
{
    if (m_item.symlink) {
        if (!m_item.linkText.isEmpty())
            return CreateExtractedSymlink(m_item.target, QFile::encodeName(m_item.linkText)) == 0;
        if (!m_item.linkData || m_item.linkData->Overflowed())
            return false;
        return CreateExtractedSymlink(m_item.target, m_item.linkData->Data()) == 0;
    }
    // The file it names, where this extraction put it.
    QString named = m_item.hardLinkName;
    while (named.startsWith(QLatin1String("./")))
        named.remove(0, 2);
    QString rel, source, refusal;
    if (!StripPath(named, rel) || rel.isEmpty()) {
        reason = QCoreApplication::translate("ItemFailure", "it links to \"%1\", which is outside what is extracted")
                     .arg(m_item.hardLinkName);
        return false;
    }
    if (MakeExtractTarget(m_destination, rel, source, &refusal) != 0) {
        reason = QCoreApplication::translate("ItemFailure", "it links to \"%1\": %2").arg(m_item.hardLinkName, refusal);
        return false;
    }
    const CExtractTargetScope* scope = CExtractTargetScope::Current();
    if (!scope || !scope->IsWrittenFile(source)) {
        reason = QCoreApplication::translate("ItemFailure", "it links to \"%1\", a file this extraction did not write")
                     .arg(m_item.hardLinkName);
        return false;
    }
    return CreateExtractedHardLink(m_item.target, source) == 0;
}

HRESULT CArchiveExtractCallback::SetOperationResult(std::int32_t opResult)
{
    const CExtractTargetScope::Lend scope(m_scope);
    if (m_item.passedOver && opResult != kOpResOK) {
        const HRESULT failed =
            FailCurrent(OperationFailureCode(opResult), QString(), 0, OperationFailureReason(opResult));
        m_item = CItem();
        return failed;
    }
    if (!m_item.active || m_item.skipped) {
        DiscardCurrent();
        m_item = CItem();
        return S_OK;
    }
    // Stored bytes that do not decode are as damaged as a block that fails
    // its check.
    if (opResult == kOpResOK && m_item.zisofs && !m_item.zisofs->Finished())
        opResult = kOpResDataError;
    if (opResult == kOpResOK && m_item.otherMethod)
        opResult = kOpResUnsupportedMethod;
    HRESULT hr = S_OK;
    // Bytes after the end of a gzip or bzip2 stream whose data decoded whole
    // and checked: the stream is written, and what follows it is named. They
    // may be a later member or stream whose header is damaged, so the run
    // does not end as done.
    if (m_singleStream && opResult == kOpResDataAfterEnd) {
        opResult = kOpResOK;
        m_item.damagedName = OperationFailureReason(kOpResDataAfterEnd);
    }
    // A gzip member's trailer states its data's CRC-32 and size: where the
    // decoder fails at the stream's end after giving data that both check
    // (those of the file's last member), the data is whole. It is written,
    // and the failure named.
    if ((opResult == kOpResDataError || opResult == kOpResUnexpectedEnd) && TrailerChecks()) {
        m_item.damagedName = OperationFailureReason(opResult);
        opResult = kOpResOK;
    }
    const int writeFailure = m_item.newFile ? m_item.newFile->Failure()
                             : m_item.writeFailure ? *m_item.writeFailure
                                                   : 0;
    if (opResult == kOpResOK && writeFailure != 0) {
        // The data was good but could not be written: the file fails, not
        // the archive.
        const int systemError = writeFailure;
        DiscardCurrent();
        hr = FailCurrent(Rc::kCannotWriteFile, m_item.target, systemError);
    } else if (opResult == kOpResOK) {
        if (m_item.newFile)
            HandOverFile();
        else if (m_item.file)
            hr = FinishFile();
        else if (m_item.linkData) {
            // A hard link's file may still be with the writer.
            hr = TakeFinishedFiles(true);
            QString reason;
            if (hr == S_OK && !FinishLink(reason))
                hr = FailCurrent(kCannotCreate, m_item.target, 0, reason);
        }
        if (hr == S_OK)
            hr = m_ui->SetOperationResult(opResult, m_item.encrypted);
        if (hr == S_OK && !m_item.damagedName.isEmpty())
            hr = m_ui->ItemWrittenDamaged(m_item.relPath, m_item.isDir, m_item.damagedName);
    } else {
        DiscardCurrent();
        hr = m_ui->SetOperationResult(opResult, m_item.encrypted);
        if (hr == IExtractCallbackUI::kRetryItem) {
            m_retryIndex = m_item.index;
            hr = E_ABORT;
        } else if (hr == IExtractCallbackUI::kTryPasswordElsewhere) {
            m_tryPasswordIndex = m_item.index;
            hr = E_ABORT;
        }
    }
    m_item = CItem();
    return hr;
}

} // namespace z7
