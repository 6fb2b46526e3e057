#include "backends/rar/UnarcRAR.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "backends/rar/RarScanner.h"
#include "engine/ExtractLinks.h"
#include "engine/ExtractTarget.h"
#include "engine/SkippedEntries.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/TempFileBeside.h"
#include "foundation/Throwex.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"

namespace
{
// Longest archive path (UTF-8 bytes) the reader opens.
constexpr int kMaxPathBytes = 4095;
// Folders that only exist in the tree: the archive does not list them.
constexpr quint32 kImplicitFolder = ITEM_ATTR_IMPLICIT_DIR | ITEM_ATTR_ARCHIVED | ITEM_ATTR_DIRECTORY;

// The in-archive folder of a path ("" at the top).
QString InArchiveFolder(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash);
}
} // namespace

CUnarcRAR::CUnarcRAR() = default;

CUnarcRAR::~CUnarcRAR() = default;

IUnarcPtr CUnarcRAR::createSame() const
{
    return IUnarcPtr(new CUnarcRAR);
}

int CUnarcRAR::GetEncryptionStyle() const
{
    return m_EncryptionStyle;
}

QString CUnarcRAR::FirstPartPath(const QString& path)
{
    int at = 0;
    int digits = 0;
    if (!CRarScanner::PartNumber(path, false, at, digits))
        return path;
    return path.left(at) + QString(digits - 1, QChar('0')) + QLatin1Char('1') + path.mid(at + digits);
}

// --- Open, close, list ------------------------------------------------------

int CUnarcRAR::OpenArcImpl(const QString& path)
{
    m_SkipRootFolder = CZqArcSettings::instance().GetSkipRootFolder();
    m_VolumeMissing = false;
    m_Damage.Clear();
    m_Handle.reset();
    m_Opened = false;

    const QString first = FirstPartPath(path);
    if (first.toUtf8().size() > kMaxPathBytes)
        return QFileInfo::exists(first) ? Rc::kFailed : Rc::kMissingParts;

    std::unique_ptr<CRarArchive> handle(new CRarArchive(this));
    switch (handle->Open(first))
    {
    case RAR_OK:
        ReportWalk(handle->Scanner());
        m_Handle = std::move(handle);
        m_Opened = true;
        return 0;
    case RAR_OPEN_ERROR:
        return QFileInfo::exists(first) ? Rc::kFailed : Rc::kMissingParts;
    case RAR_UNKNOWN_FORMAT:
        return Rc::kFailed; // not this format: the next reader may try
    case RAR_BAD_ARCHIVE:
        return Rc::kDamaged;
    case RAR_ENCRYPTED:
        return Rc::kRarNoDecryption;
    default:
        return Rc::kFailed;
    }
}

void CUnarcRAR::ReportWalk(const CRarScanner& scan)
{
    const bool missing = scan.End() == CRarScanner::END_MISSING_PART;
    if (!scan.Damaged() && !missing)
        return;
    // The walk ended at damage, where the archive ends too early or
    // otherwise, or stepped over it; or a part it needs is not there.
    QString reason = scan.WasCut() ? CDamageReport::UnexpectedEndOfDataText() : CDamageReport::DamagedHeadersText();
    if (scan.Damaged())
        m_Damage.AddReason(reason);
    if (missing) {
        reason = CDamageReport::PartNotOpenText(QFileInfo(scan.MissingPath()).fileName());
        m_Damage.AddReason(reason);
    }
    m_Damage.SetDamaged(true);
    // Entries whose header was read but some of whose pieces were not
    // found are left out of the listing: they are named here.
    QVector<CDamageReport::CSpot> spots;
    for (const CRarEntry& entry : scan.Entries()) {
        if (entry.complete)
            continue;
        CDamageReport::CSpot spot;
        spot.offset = entry.headerOffset;
        spot.name = entry.header.name;
        spot.reason = reason;
        spots << spot;
    }
    m_Damage.SetSpots(spots);
}

int CUnarcRAR::CloseArcImpl()
{
    m_Handle.reset();
    m_IdList.clear();
    m_Opened = false;
    return 0;
}

int CUnarcRAR::ReOpenArc()
{
    m_Handle.reset();
    return OpenArc(m_ArcPath);
}

int CUnarcRAR::MyReadHeader(CRarHeader& header)
{
    // The layer reports an entry stored across parts once, so the walk
    // needs no name comparison of its own.
    return m_Handle->ReadHeader(header);
}

int CUnarcRAR::GenerateAfsIdxList()
{
    m_ItemList.clear();
    m_IdList.clear();
    m_EncryptionStyle = 0;
    if (!m_Handle)
        return Rc::kFailed;
    CObjCallOnExit0<CUnarcRAR> reopen(this, &CUnarcRAR::ReOpenArc);

    CRarHeader header;
    int rc;
    while ((rc = MyReadHeader(header)) == RAR_OK)
    {
        CTreeItemPtr node(new CTreeItem);
        RarHeaderToItemDesc(header, *node->m_Item);
        node->m_Item->m_Index = m_ItemList.size();
        if (header.flags & RAR_HDR_ENCRYPTED)
            m_EncryptionStyle = 2;
        CRarID id;
        id.arcPath = m_ArcPath;
        id.position = m_ItemList.size();
        m_ItemList.append(node);
        m_IdList.append(id);
        m_Handle->SkipEntry();
    }
    // Damage or a missing part after the entries listed keeps them:
    // FoundDamage tells.
    if (rc == RAR_END_OF_ARCHIVE || ((rc == RAR_BAD_DATA || rc == RAR_OPEN_ERROR) && m_Damage.Damaged()))
        return 0;
    return ConvertRarError(rc);
}

qint64 CUnarcRAR::GetAllItemsSize()
{
    if (!m_ItemList.isEmpty())
        return IUnarc::GetAllItemsSize();
    if (!m_Handle)
        return 0;
    CObjCallOnExit0<CUnarcRAR> reopen(this, &CUnarcRAR::ReOpenArc);
    qint64 total = 0;
    CRarHeader header;
    while (MyReadHeader(header) == RAR_OK)
    {
        total += header.unpSize;
        m_Handle->SkipEntry();
    }
    return total;
}

bool CUnarcRAR::IsRootOneFolder()
{
    if (!m_ItemList.isEmpty())
        return IUnarc::IsRootOneFolder();
    if (!m_Handle)
        return false;
    CObjCallOnExit0<CUnarcRAR> reopen(this, &CUnarcRAR::ReOpenArc);
    // One top name for everything, and that name is not a file: entries at
    // the top other than the folder itself would be lost by skipping it.
    QString top;
    bool any = false;
    CRarHeader header;
    while (MyReadHeader(header) == RAR_OK)
    {
        m_Handle->SkipEntry();
        const int slash = header.name.indexOf('/');
        const QString first = slash < 0 ? header.name : header.name.left(slash);
        if (any && first != top)
            return false;
        if (slash < 0 && !(header.flags & RAR_HDR_DIRECTORY))
            return false;
        top = first;
        any = true;
    }
    return any;
}

// --- Conversions ------------------------------------------------------------

int CUnarcRAR::ConvertRarError(int code) const
{
    if (code < 0)
        return code; // already a result code of our own
    switch (code)
    {
    case RAR_OK:
    case RAR_END_OF_ARCHIVE:
        return 0;
    case RAR_OPEN_ERROR:
        return m_VolumeMissing ? Rc::kMissingParts : Rc::kDamaged;
    case RAR_CREATE_ERROR:
        return Rc::kCannotCreateFile;
    case RAR_WRITE_ERROR:
        return Rc::kNoFreeSpace;
    case RAR_STOPPED:
        return Rc::kCancelled;
    case RAR_ENCRYPTED:
        return Rc::kRarNoDecryption;
    case RAR_BAD_DATA:
    case RAR_BAD_ARCHIVE:
        return Rc::kDamaged;
    default:
        return Rc::kFailed;
    }
}

void CUnarcRAR::RarHeaderToItemDesc(const CRarHeader& header, CItemDescr& item)
{
    item.m_Path.SetFullPath(header.name);
    quint32 attributes = ITEM_ATTR_ARCHIVED;
    if (header.flags & RAR_HDR_DIRECTORY)
        attributes |= ITEM_ATTR_DIRECTORY;
    if (header.flags & RAR_HDR_ENCRYPTED)
        attributes |= ITEM_ATTR_ENCRYPTED;
    // DOS-style attributes only: a Unix host stores a POSIX mode there.
    if (header.hostOs < RAR_HOST_UNIX)
        attributes |= header.attributes & 0xFFFF;
    item.m_Attr = attributes;
    item.m_PackedSize = header.packSize;
    item.m_Size = header.unpSize;
    item.m_Crc = header.crc;
    item.m_Modified = CRarScanner::DateTimeFromDos(header.dosTime);
    if (!(attributes & ITEM_ATTR_DIRECTORY))
        item.m_Path.DeriveFP();
}

CAskFileInfo CUnarcRAR::FromRarHdr(const CRarHeader& header)
{
    CAskFileInfo info;
    SplitPath(info.name, info.directory, header.name);
    info.modified = CRarScanner::DateTimeFromDos(header.dosTime);
    info.size = header.unpSize;
    // As in the item record: a POSIX mode is no set of DOS bits (its
    // group-write bit would read as "folder").
    quint64 attributes = header.hostOs < RAR_HOST_UNIX ? (header.attributes & 0xFFFF) : 0;
    if (header.flags & RAR_HDR_DIRECTORY)
        attributes |= ITEM_ATTR_DIRECTORY;
    info.attributes = attributes;
    info.exists = false;
    return info;
}

// --- Events of the layer ----------------------------------------------------

bool CUnarcRAR::OnVolume(const QString&, bool missing)
{
    if (missing)
    {
        m_VolumeMissing = true;
        return false;
    }
    return true;
}

void CUnarcRAR::OnData(qint64 bytes)
{
    m_Emiter->CheckCondition(true);
    m_Emiter->EmitSetCurrentProgressDeltaSig(bytes);
}

// --- Extraction -------------------------------------------------------------

int CUnarcRAR::ExtractItem(const QString&, int)
{
    Throwex(Rc::kFailed);
}

void CUnarcRAR::NoteFolders(const QString& folder)
{
    QStringList missing;
    const QString below = m_DestDir.endsWith('/') ? m_DestDir : m_DestDir + QLatin1Char('/');
    for (QString p = folder; p.startsWith(below) && p.size() > below.size(); p = GetPath(p))
    {
        const QFileInfo info(p);
        if (info.exists() || info.isSymLink())
            break;
        missing.prepend(p);
    }
    for (const QString& p : qAsConst(missing))
        CheckCreatedPath(p);
}

int CUnarcRAR::RarProcessFileHlp(const QString& target, bool directory)
{
    NoteFolders(directory ? target : GetPath(target));
    EmitFileProcessingSig(target, directory);
    if (directory)
        return m_Handle->ExtractEntry(target);
    if (m_FirstFileDone)
    {
        // A link that holds the name is replaced, never written through.
        if (QFileInfo(target).isSymLink() && !QFile::remove(target))
            return Rc::kCannotCreateFile;
        return m_Handle->ExtractEntry(target);
    }

    // The first file goes to a free name beside the target and replaces it
    // only when it is complete: a failure on it never costs an existing file.
    m_FirstFileDone = true;
    // The temporary file is created exclusively under a name nobody can
    // predict; the library's writer then opens that file of ours again.
    QSharedPointer<CRetryFile> created = CreateTempFileBeside(target);
    if (!created)
        return Rc::kCannotCreateFile;
    const QString temp = created->fileName();
    created->close();
    created.reset();
    m_CurrentOutFile = temp; // a break now leaves the existing target alone
    const int rc = m_Handle->ExtractEntry(temp);
    if (rc != RAR_OK)
    {
        QFile::remove(temp);
        return rc;
    }
    const QFileInfo info(target);
    if (info.isDir() && !info.isSymLink())
    {
        QFile::remove(temp);
        return Rc::kCannotCreateFile;
    }
    if (info.exists() || info.isSymLink())
    {
        TryMakeWritable(target);
        QFile::remove(target);
    }
    if (!QFile::rename(temp, target))
    {
        QFile::remove(temp);
        return Rc::kCannotCreateFile;
    }
    m_CurrentOutFile = target;
    return RAR_OK;
}

int CUnarcRAR::WriteLink(const QString& target)
{
    NoteFolders(GetPath(target));
    EmitFileProcessingSig(target, false);
    QByteArray text;
    const int rc = m_Handle->ReadLinkText(text);
    if (rc != RAR_OK)
        return rc;
    return CreateExtractedSymlink(target, text);
}

int CUnarcRAR::WriteHardLink(const QString& target, const CRarHeader& header)
{
    m_Handle->SkipEntry();
    NoteFolders(GetPath(target));
    EmitFileProcessingSig(target, false);
    // Only a file this extraction wrote, under whatever name it went to.
    const QString source = m_WrittenByName.value(header.redirectionTarget);
    if (source.isEmpty())
    {
        NoteItemFailure(Rc::kCannotCreateFile, target, 0,
                        QCoreApplication::translate("ItemFailure", "it links to \"%1\", a file this extraction did not write")
                            .arg(header.redirectionTarget));
        return Rc::kCannotCreateFile;
    }
    return header.redirection == RAR_REDIR_FILE_COPY ? CreateExtractedCopy(target, source)
                                                     : CreateExtractedHardLink(target, source);
}

bool CUnarcRAR::AskInvalidHeader()
{
    CAskFileInfo info;
    info.name = QStringLiteral("%INVALID_HEADER%");
    return AskSkip(info);
}

CUnarcRAR::HeaderStep CUnarcRAR::NextExtractHeader(CRarHeader& header, int& code)
{
    m_Emiter->CheckCondition(true);
    const int rc = MyReadHeader(header);
    if (rc == RAR_END_OF_ARCHIVE)
        return HeaderStep::Stop;
    // The end of what the walk read, at damage or at a part that is not
    // there: what came before stays written, and the run reports the
    // damage with the part's name.
    if ((rc == RAR_BAD_DATA || rc == RAR_OPEN_ERROR) && m_Damage.Damaged())
        return HeaderStep::Stop;
    if (rc == RAR_OPEN_ERROR)
    {
        code = rc; // a missing part: nothing after it can be read
        return HeaderStep::Stop;
    }
    if (rc != RAR_OK)
    {
        if (!AskInvalidHeader())
        {
            code = RAR_STOPPED;
            return HeaderStep::Stop;
        }
        m_Handle->SkipEntry();
        return HeaderStep::Skipped;
    }
    return HeaderStep::Entry;
}

bool CUnarcRAR::HeaderEncrypted(int position) const
{
    const QList<CRarEntry>& entries = m_Handle->Scanner().Entries();
    return position >= 0 && position < entries.size() && (entries[position].header.flags & RAR_HDR_ENCRYPTED);
}

void CUnarcRAR::BeginExtraction()
{
    m_FirstFileDone = false;
    m_WrittenByName.clear();
    m_SeenTargets.clear();
    m_Emiter->Reset();
}

int CUnarcRAR::ExtractEntries(const QString& destination, const QList<int>* chosen,
                              const std::function<bool(QString&)>& place)
{
    CObjCallOnExit0<CUnarcRAR> reopen(this, &CUnarcRAR::ReOpenArc);
    int code = RAR_OK;
    int position = 0;
    int next = 0;
    while (!chosen || next < chosen->size())
    {
        CRarHeader header;
        const HeaderStep step = NextExtractHeader(header, code);
        if (step == HeaderStep::Stop)
            break;
        if (step == HeaderStep::Skipped)
            continue;
        const int here = position++;
        if (chosen)
        {
            if (here != chosen->at(next))
            {
                m_Handle->SkipEntry();
                continue;
            }
            ++next;
        }
        if (HeaderEncrypted(here))
        {
            if (LeaveOutEncrypted(header))
                continue;
            code = RAR_STOPPED;
            break;
        }
        QString name = header.name;
        if (!place(name))
        {
            m_Handle->SkipEntry();
            continue;
        }
        const int rc = WriteEntry(destination, name, header);
        if (rc != RAR_OK)
        {
            code = rc;
            break;
        }
    }
    return ConvertRarError(code);
}

int CUnarcRAR::ExtractAllImpl(const QString& destination)
{
    BeginExtraction();
    CheckCreatedPath(destination);
    m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);
    if (!m_Handle)
        return Rc::kFailed;
    const bool oneFolder = m_SkipRootFolder && IsRootOneFolder();
    if (!m_Handle)
        return Rc::kFailed;
    const int rc = ExtractEntries(destination, nullptr, [oneFolder](QString& name) {
        if (!oneFolder)
            return true;
        const int slash = name.indexOf('/');
        if (slash < 0)
            return false; // the top folder itself
        name = name.mid(slash + 1);
        return true;
    });
    return rc != 0 ? rc : NameLostEntries();
}

int CUnarcRAR::NameLostEntries()
{
    // The entries the walk found but could not read whole are failures of
    // the run, each named with its reason.
    for (const CAskFileInfo& lost : m_Damage.UnlistedEntries())
    {
        NoteItemFailure(Rc::kDamaged, QString(), 0, lost.reason);
        if (!AskSkip(lost, Rc::kDamaged))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcRAR::TestAllImpl()
{
    if (!m_Handle)
        return Rc::kFailed;
    CObjCallOnExit0<CUnarcRAR> reopen(this, &CUnarcRAR::ReOpenArc);
    int code = RAR_OK;
    for (;;)
    {
        m_Emiter->CheckCondition(true);
        CRarHeader header;
        const int read = MyReadHeader(header);
        if (read == RAR_END_OF_ARCHIVE)
            break;
        if (read == RAR_OPEN_ERROR && !m_Damage.Damaged())
        {
            code = read; // a missing part: nothing after it can be read
            break;
        }
        if (read != RAR_OK)
        {
            // Damage between entries, or a part that is not there, names
            // no entry; what follows it is out of reach.
            CAskFileInfo info;
            const QString reason = DamageReason();
            NoteItemFailure(Rc::kDamaged, QString(), 0, reason.isEmpty() ? CDamageReport::DamagedHeadersText() : reason);
            if (!AskSkip(info, Rc::kDamaged))
                return Rc::kCancelled;
            break;
        }
        const bool directory = header.flags & RAR_HDR_DIRECTORY;
        if (!directory)
            m_Emiter->EmitFileProcessingSig(header.name, false);
        int rc = RAR_OK;
        if (CRarArchive::IsHardLinkEntry(header))
        {
            m_Handle->SkipEntry();
        }
        else if (CRarArchive::IsLinkEntry(header))
        {
            QByteArray text;
            rc = m_Handle->ReadLinkText(text);
        }
        else
        {
            rc = m_Handle->TestEntry();
        }
        if (rc == RAR_OK)
            continue;
        const int result = ConvertRarError(rc);
        if (result == Rc::kCancelled)
            return Rc::kCancelled;
        NoteItemFailure(result, QString(), 0, m_Handle->ErrorText());
        if (!AskSkip(FromRarHdr(header), result))
            return Rc::kCancelled;
    }
    return code != RAR_OK ? ConvertRarError(code) : NameLostEntries();
}

int CUnarcRAR::ExtractItemsImpl(const QString& destination, const QList<int>& ids)
{
    BeginExtraction();
    if (ids.isEmpty())
        return 0;
    CheckCreatedPath(destination);

    CTreeItemList items;
    QString baseFolder;
    bool haveBase = false;
    for (int id : ids)
    {
        if (id < 0 || id >= m_ItemList.size())
            continue;
        const CTreeItemPtr& node = m_ItemList.at(id);
        if (!haveBase)
        {
            baseFolder = InArchiveFolder(node->m_Item->m_Path.FullPath());
            haveBase = true;
        }
        items.append(node);
        node->GetSubItemsList(items);
    }
    m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);

    QList<int> positions;
    for (const CTreeItemPtr& node : qAsConst(items))
    {
        const CItemDescr& item = *node->m_Item;
        if ((item.m_Attr & kImplicitFolder) == kImplicitFolder)
            continue;
        if (item.m_Index >= 0 && item.m_Index < m_IdList.size())
            positions.append(m_IdList.at(item.m_Index).position);
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.isEmpty())
        return 0;
    if (!m_Handle)
        return Rc::kFailed;
    const QString prefix = baseFolder.isEmpty() ? QString() : baseFolder + QLatin1Char('/');
    return ExtractEntries(destination, &positions, [&prefix](QString& name) {
        if (!prefix.isEmpty() && name.startsWith(prefix))
            name = name.mid(prefix.size());
        return true;
    });
}

bool CUnarcRAR::LeaveOutEncrypted(const CRarHeader& header)
{
    // Its data cannot be read here; the entries around it can.
    m_Handle->SkipEntry();
    NoteItemFailure(Rc::kRarNoDecryption);
    return AskSkip(FromRarHdr(header), Rc::kRarNoDecryption);
}

int CUnarcRAR::WriteEntry(const QString& destination, const QString& name, const CRarHeader& header)
{
    const bool directory = header.flags & RAR_HDR_DIRECTORY;
    const bool hardLink = CRarArchive::IsHardLinkEntry(header);
    const bool link = hardLink || CRarArchive::IsLinkEntry(header);
    QString target;
    QString earlier; // why the entry is left out
    int rc = link ? MakeExtractLinkTarget(destination, name, target, &earlier)
                  : MakeExtractTarget(destination, name, target, &earlier);
    if (rc == 0 && !directory)
    {
        earlier = m_SeenTargets.contains(target) ? SkippedEntry::DuplicateReason()
                                                 : SkippedEntry::EarlierEntryReason(target, link);
        m_SeenTargets.insert(target);
        if (!link && SkippedEntry::IsSpecialFileMode(RarPosixMode(header)))
            earlier = SkippedEntry::SpecialFileReason();
    }
    if (!earlier.isEmpty())
    {
        NoteItemFailure(Rc::kCannotCreateFile, target, 0, earlier);
        rc = Rc::kCannotCreateFile;
    }
    if (rc == 0)
    {
        CAskFileInfo existing;
        existing.FromFilePath(target);
        CAskFileInfo incoming = FromRarHdr(header);
        incoming.name = GetName(target);
        incoming.directory = GetPath(target);
        if (!AskOverwrite(existing, incoming))
        {
            m_Handle->SkipEntry();
            return RAR_OK;
        }
        if (!m_Emiter->m_newName.isEmpty())
        {
            // The new name is a plain name in the target's folder.
            QString renamed;
            rc = MakeExtractTarget(GetPath(target), m_Emiter->m_newName, renamed);
            if (rc == 0 && GetPath(renamed) != GetPath(target))
                rc = Rc::kCannotCreateFile;
            target = renamed;
        }
    }
    if (rc != 0)
        m_Handle->SkipEntry();
    else if (hardLink)
        rc = WriteHardLink(target, header);
    else if (link)
        rc = WriteLink(target);
    else
        rc = RarProcessFileHlp(target, directory);
    if (rc == RAR_OK)
    {
        if (directory)
            NoteFolderMode(target, RarPosixMode(header));
        // What a later hard link or copy of the archive may name.
        if (hardLink)
            m_WrittenByName.insert(header.name, target);
        if (!link && !directory)
        {
            m_WrittenByName.insert(header.name, target);
            NoteExtractedFile(target);
        }
        return RAR_OK;
    }

    // Decryption, a cancel and a declined password end the extraction; any
    // other failure is the user's to skip.
    const int result = ConvertRarError(rc);
    if (rc == RAR_ENCRYPTED || result == Rc::kCancelled || result == Rc::kWrongPassword)
        return rc;
    // A file or folder that cannot be created or written is no damage of
    // the archive: the skip question names it with the system's reason.
    if (rc == RAR_CREATE_ERROR)
        NoteItemFailure(directory ? Rc::kCannotCreateFolder : Rc::kCannotCreateFile, target, m_Handle->SystemError());
    else if (rc == RAR_WRITE_ERROR)
        NoteItemFailure(Rc::kCannotWriteFile, target, m_Handle->SystemError());
    else if (!m_Handle->ErrorText().isEmpty())
        // Named with the reason the test gives for it.
        NoteItemFailure(result, QString(), 0, m_Handle->ErrorText());
    if (AskSkip(FromRarHdr(header), result))
        return RAR_OK;
    return RAR_STOPPED;
}
