#include "backends/zq/UnarcZq.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "backends/zq/ArcZq.h"
#include "engine/ExtractTarget.h"
#include "engine/ExtractedModes.h"
#include "engine/FolderDescent.h"
#include "engine/SkippedEntries.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/LocalTimeCache.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/TempFileBeside.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"
#include "zqformat/ZqChainPrefetch.h"

namespace {

// Removes the temporary file of an item unless it took its target's name:
// also when a cancel leaves ExtractCurrentFile by an exception.
class CTempFileGuard
{
public:
    explicit CTempFileGuard(const QSharedPointer<CRetryFile>& file)
        : m_file(file)
    {
    }
    ~CTempFileGuard()
    {
        if (!m_file)
            return;
        m_file->close();
        QFile::remove(m_file->fileName());
    }
    CTempFileGuard(const CTempFileGuard&) = delete;
    CTempFileGuard& operator=(const CTempFileGuard&) = delete;
    void Release() { m_file.reset(); }

private:
    QSharedPointer<CRetryFile> m_file;
};

// The unpack driver's -1 while it reads an item is data that does not
// decode or check (a failed read of the file is the retrying file's own
// question and code): the archive is damaged there.
int ContentResult(qint64 code)
{
    return code == Rc::kFailed ? Rc::kDamaged : int(code);
}

// What a file may keep in memory for the writer threads.
const qint64 kKeptForWriter = qint64(1) << 20;

// The most items a listing takes room for at once from an archive's count.
const int kReserveListed = 1 << 20;

QString JoinPath(const QString& folder, const QString& name)
{
    QString path = folder;
    AddSlashIfNeed(path);
    return path + name;
}

} // namespace

CUnarcZq::CUnarcZq()
    : m_ReadAheadThreads(CZqChainPrefetch::DefaultThreads())
{
}

CUnarcZq::~CUnarcZq()
{
    m_Unpack.CloseArchive();
}

// --- Virtual operations -------------------------------------------------------------

IUnarcPtr CUnarcZq::createSame() const
{
    return IUnarcPtr(new CUnarcZq);
}

qint64 CUnarcZq::GetAllItemsSize()
{
    if (m_ItemList.isEmpty())
        return m_Unpack.GetAllItemsSize();
    return IUnarc::GetAllItemsSize();
}

EnCompressMethod CUnarcZq::GetCompressionMethod() const
{
    return CM_SMART;
}

qint64 CUnarcZq::GetVolumeSize() const
{
    const IBaseStorageRPtr& storage = m_Unpack.GetStorage();
    return storage ? storage->GetVolSize() : -1;
}

bool CUnarcZq::IsMultiVolume() const
{
    const IBaseStorageRPtr& storage = m_Unpack.GetStorage();
    return storage && storage->IsMultiVolume();
}

QSharedPointer<IArc> CUnarcZq::GetArc() const
{
    return QSharedPointer<IArc>(new CArcZq);
}

bool CUnarcZq::FileDeletingSupport() const
{
    return true;
}

bool CUnarcZq::FileAddSupport() const
{
    return true;
}

int CUnarcZq::GetEncryptionStyle() const
{
    return m_EncryptionStyle;
}

const CDamageReport& CUnarcZq::Damage() const
{
    // Items whose folder is not in the catalog: their headers are damaged.
    // The count is that of the catalog read last, and goes with it.
    m_UnlinkedDamage.Clear();
    if (m_Unpack.GetUnlinkedItems() > 0) {
        m_UnlinkedDamage.SetDamaged(true);
        m_UnlinkedDamage.AddReason(CDamageReport::DamagedHeadersText());
    }
    return m_UnlinkedDamage;
}

int CUnarcZq::OpenArcImpl(const QString& path)
{
    m_SkipRootFolder = CZqArcSettings::instance().GetSkipRootFolder();
    const int r = m_Unpack.OpenArchive(path, m_Emiter->m_password);
    if (r == 0) {
        m_Opened = true;
        // Only an archive that is encrypted marks its items so; a password
        // left in the emitter does not make a plain archive encrypted.
        m_EncryptionStyle = m_Unpack.IsEncrypted() ? 2 : 0;
    }
    // A missing password is asked for like a wrong one.
    if (r == Rc::kPasswordRequired)
        return Rc::kWrongPassword;
    return r;
}

int CUnarcZq::CloseArcImpl()
{
    const int r = m_Unpack.CloseArchive();
    m_Opened = false;
    return r;
}

int CUnarcZq::GenerateAfsIdxList()
{
    if (m_ListingOnly) {
        // Room for the items the volume header counts, which comes from the
        // archive: trusted up to a bound only.
        const IBaseStorageRPtr& storage = m_Unpack.GetStorage();
        if (storage && storage->GetItemsCnt() > 0)
            m_Flat.reserve(qMin(storage->GetItemsCnt(), kReserveListed));
        const quint32 encrypted = m_EncryptionStyle != 0 ? ITEM_ATTR_ENCRYPTED : 0;
        const int r = m_Unpack.ListItems([this, encrypted](const CItemDescr& item) { m_Flat.Add(item, encrypted); });
        if (r != 0)
            m_Flat.clear();
        return r;
    }
    const int r = m_Unpack.GenerateItemList(m_ItemList);
    if (r != 0)
        return r;
    for (const CTreeItemPtr& node : qAsConst(m_ItemList)) {
        node->m_Item->m_PackedSize = 0;
        if (m_EncryptionStyle != 0)
            node->m_Item->m_Attr |= ITEM_ATTR_ENCRYPTED;
    }
    return 0;
}

// --- Extracting everything ---------------------------------------------------------

namespace {

// Orders items as their content lies in the data: folders (which have none)
// first, then files by volume, position and offset, ties as given. The
// catalog's order need not be the data's (a method may group files by
// kind); reading in data order never seeks back, so no chain read ahead is
// thrown away and decoded again.
// Each item's place is looked up once, not at every comparison; a catalog
// already in data order (as writers make it) is left as it is.
template <class Sequence, class IndexOf>
void SortByData(const CZqUnpack& unpack, Sequence& items, IndexOf indexOf)
{
    typedef std::tuple<bool, qint64, qint64, qint64> Key;
    std::vector<std::pair<Key, int> > keyed;
    keyed.reserve(size_t(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        const CZqBasicPointer p = unpack.GetItemPointer(indexOf(items.at(i)));
        keyed.emplace_back(std::make_tuple(!p.IsNull(), p.volume, p.position, p.offset), i);
    }
    auto byKey = [](const std::pair<Key, int>& a, const std::pair<Key, int>& b) { return a.first < b.first; };
    if (std::is_sorted(keyed.begin(), keyed.end(), byKey))
        return;
    std::stable_sort(keyed.begin(), keyed.end(), byKey);
    Sequence sorted;
    sorted.reserve(items.size());
    for (const std::pair<Key, int>& k : keyed)
        sorted.append(items.at(k.second));
    items.swap(sorted);
}

} // namespace

int CUnarcZq::ExtractAllImpl(const QString& destination)
{
    m_Emiter->Reset();
    m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);
    // Every item is read in catalog order, which is the order of the data:
    // the chains ahead are decoded on other threads meanwhile. Read-ahead
    // ends with the extraction however it ends (a cancel included), so no
    // decoding thread outlives it.
    struct CReadAhead
    {
        CZqUnpack& unpack;
        ~CReadAhead() { unpack.SetReadAhead(0); }
    } readAhead{m_Unpack};
    // Creating, writing and closing the files is most of the work on
    // archives of many small files: one writer thread takes it beside the
    // extracting one on two cores, two where there are more. However the
    // extraction ends, the writer has finished every file before it goes.
    CExtractedFileWriter writer(QThread::idealThreadCount() > 2 ? 2 : 1);
    struct CWriterInUse
    {
        CUnarcZq& reader;
        ~CWriterInUse()
        {
            reader.m_Writer = nullptr;
            reader.m_MadeFolders.clear();
        }
    } inUse{*this};
    m_Writer = &writer;
    m_MadeFolders.clear();
    int rc = 0;
    if (m_ItemList.isEmpty()) {
        rc = PureExtractAll(destination);
    } else {
        m_Unpack.SetReadAhead(m_ReadAheadThreads);
        rc = WalExtractAll(destination);
    }
    // After a cancel or a failure that ended the extraction, nothing more
    // is asked: the files are only counted.
    const int reported = ReportWrittenFiles(true, rc == 0);
    return rc != 0 ? rc : reported;
}

int CUnarcZq::TestAllImpl()
{
    struct CReadAhead
    {
        CZqUnpack& unpack;
        ~CReadAhead() { unpack.SetReadAhead(0); }
    } readAhead{m_Unpack};
    QVector<int> order;
    const int read = StartCatalogPass(order);
    if (read != 0)
        return ContentResult(read);
    for (const int i : qAsConst(order)) {
        m_Emiter->CheckCondition(true);
        const CTreeItemPtr node = m_Unpack.GetItemNode(i);
        if (!node || node->m_Item->IsDir())
            continue;
        m_CurItem = i;
        int rc = GotoContent(i);
        if (rc == 0) {
            m_Emiter->EmitFileProcessingSig(node->m_Item->m_Path.FullPath(), false);
            QByteArray& buffer = BufferFor(node->m_Item->m_Size);
            for (;;) {
                const qint64 got = m_Unpack.ReadItem(buffer.data(), buffer.size());
                if (got <= 0) {
                    rc = ContentResult(got);
                    break;
                }
                m_Emiter->EmitSetCurrentProgressDeltaSig(got);
                m_Emiter->CheckCondition(true);
            }
        }
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        if (rc != 0 && !GoOnAfterFailure(*node->m_Item, rc))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcZq::GotoContent(int index)
{
    const int rc = ContentResult(m_Unpack.GotoItem(index));
    const int shared = m_Unpack.SharedDataOf(index);
    if (shared >= 0) {
        const CTreeItemPtr other = m_Unpack.GetItemNode(shared);
        NoteItemFailure(Rc::kDamaged, QString(), 0,
                        CDamageReport::DataOfText(other ? other->m_Item->m_Path.FullPath() : QString()));
        return Rc::kDamaged;
    }
    return rc;
}

void CUnarcZq::WaitForWriter()
{
    if (m_Writer)
        m_Writer->Wait();
}

int CUnarcZq::ReportWrittenFiles(bool wait, bool ask)
{
    if (!m_Writer || m_Writer->Pending() == 0)
        return 0;
    const QVector<CExtractedFileWriter::COutcome> outcomes = wait ? m_Writer->Drain() : m_Writer->Collect();
    int result = 0;
    for (const CExtractedFileWriter::COutcome& outcome : outcomes) {
        // Each failed file is named; once a question ended the extraction
        // the others are only not counted.
        if (NoteFinishedFile(outcome) || result != 0 || !ask)
            continue;
        const int code = outcome.notCreated ? Rc::kCannotCreateFile : Rc::kCannotWriteFile;
        NoteItemFailure(code, outcome.path, outcome.systemError);
        const CTreeItemPtr node = m_Unpack.GetItemNode(int(outcome.tag) - 1);
        if (!node || !GoOnAfterFailure(*node->m_Item, code))
            result = Rc::kCancelled;
    }
    return result;
}

bool CUnarcZq::GoOnAfterFailure(const CItemDescr& item, int result)
{
    // An item is damaged only where its data does not decode or check: the
    // test and the extraction name it so alike, unless a reason more exact
    // (data that is another item's) was noted already.
    if (result == Rc::kDamaged && !ItemFailureNoted())
        NoteItemFailure(result, QString(), 0,
                        QCoreApplication::translate("ItemFailure", "its data does not decode or fails its check"));
    return AskSkip(CAskFileInfo(item), result);
}

int CUnarcZq::WalExtractAll(const QString& destination)
{
    m_Emiter->CheckCondition(true);
    m_RootOneFolder = IsRootOneFolder();
    CTreeItemList items = m_ItemList;
    SortByData(m_Unpack, items, [](const CTreeItemPtr& node) { return node->m_Item->m_Index; });
    // Folders come first: the first content decodes while they are made.
    for (const CTreeItemPtr& node : qAsConst(items))
        if (m_Unpack.PrepareItem(node->m_Item->m_Index))
            break;
    for (const CTreeItemPtr& node : qAsConst(items)) {
        m_CurItem = node->m_Item->m_Index;
        const int rc = ExtractAllHlp(destination, node);
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        if (rc != 0 && !GoOnAfterFailure(*node->m_Item, rc))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcZq::StartCatalogPass(QVector<int>& order)
{
    m_Emiter->CheckCondition(true);
    const int read = m_Unpack.ReadHeaders();
    if (read != 0)
        return read;
    m_Unpack.SetReadAhead(m_ReadAheadThreads);
    order.resize(m_Unpack.GetItemCount());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    SortByData(m_Unpack, order, [](int index) { return index; });
    for (const int i : qAsConst(order))
        if (m_Unpack.PrepareItem(i))
            break;
    return 0;
}

int CUnarcZq::PureExtractAll(const QString& destination)
{
    QVector<int> order;
    const int read = StartCatalogPass(order);
    if (read != 0)
        return read;
    m_RootOneFolder = m_Unpack.IsRootOneFolder();
    for (const int i : qAsConst(order)) {
        const CTreeItemPtr node = m_Unpack.GetItemNode(i);
        m_CurItem = i;
        int rc = GotoContent(i);
        if (rc == 0)
            rc = ExtractAllHlp(destination, node);
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        if (rc != 0 && !GoOnAfterFailure(*node->m_Item, rc))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcZq::ExtractAllHlp(const QString& destination, const CTreeItemPtr& node)
{
    m_Emiter->CheckCondition(true);
    if (!MakeFolder(destination))
        return Rc::kCannotCreateFolder;
    const CItemDescr& item = *node->m_Item;

    QString inArc = item.m_Path.FullPath();
    if (m_SkipRootFolder && m_RootOneFolder) {
        while (inArc.startsWith(QLatin1Char('/')))
            inArc.remove(0, 1);
        const int slash = inArc.indexOf(QLatin1Char('/'));
        // The root folder itself is not created.
        if (slash < 0)
            return 0;
        inArc = inArc.mid(slash + 1);
    }
    QString target;
    bool held = true;
    const int refused = MakeTarget(destination, inArc, item.IsDir(), target, held);
    if (refused != 0)
        return refused;

    if (item.IsDir()) {
        if (!MakeFolder(target))
            return Rc::kCannotCreateFolder;
        NoteFolderMode(target, quint32(item.m_Mode));
        return 0;
    }
    if (!MakeFolder(GetPath(target)))
        return Rc::kCannotCreateFolder;
    return ExtractCurrentFile(target, held);
}

int CUnarcZq::MakeTarget(const QString& destination, const QString& inArc, bool folder, QString& target, bool& held)
{
    QString refusal;
    int refused = 0;
    held = true;
    if (folder) {
        refused = MakeExtractTarget(destination, inArc, target, &refusal);
    } else {
        // A file is created under its name exclusively where nothing holds
        // it: only a name that is held is examined as a whole (the link
        // rule of engine/ExtractTarget.h), and the look that tells is the
        // only one a new file's name costs.
        refused = MakeExtractLinkTarget(destination, inArc, target, &refusal);
        if (refused == 0) {
            // In a folder this extraction made, only its own items can hold
            // a name, and they are known without a look.
            CExtractTargetScope* const scope = CExtractTargetScope::Current();
            // An earlier item of that name may still wait in the writer:
            // the look below sees the name held once the writer is done.
            if (scope && scope->IsWrittenFile(target))
                WaitForWriter();
            struct stat st;
            held = !(m_Writer && m_MadeFolders.contains(GetPath(target)) && !m_MadeFolders.contains(target)
                     && !(scope && (scope->IsWrittenFile(target) || scope->IsExtractedFolder(target))))
                   && (::lstat(QFile::encodeName(target).constData(), &st) == 0 || errno != ENOENT);
            if (held)
                refused = MakeExtractTarget(destination, inArc, target, &refusal);
        }
    }
    if (refused != 0)
        NoteItemFailure(refused, QString(), 0, refusal);
    return refused;
}

// --- Extracting chosen items -------------------------------------------------------

int CUnarcZq::ExtractItem(const QString& destination, int id)
{
    return ExtractTree(destination, id, [this](const QString& into, int item, QString& folder) {
        return ExtractOneItem(into, item, folder);
    });
}

int CUnarcZq::ExtractOneItem(const QString& destination, int id, QString& folder)
{
    m_Emiter->CheckCondition(true);
    const CTreeItemPtr node = id >= 0 ? GetItem(id) : CTreeItemPtr();
    if (!node)
        return Rc::kFailed;
    const CItemDescr& item = *node->m_Item;
    QString target, refusal;
    const int refused = MakeExtractTarget(destination, item.m_Path.m_Name, target, &refusal);
    if (refused != 0) {
        NoteItemFailure(refused, QString(), 0, refusal);
        return refused;
    }

    if (item.IsDir()) {
        if (!MakeFolder(target))
            return Rc::kCannotCreateFolder;
        NoteFolderMode(target, quint32(item.m_Mode));
        folder = target;
        return 0;
    }

    if (!MakeFolder(destination))
        return Rc::kCannotCreateFolder;
    m_CurItem = id;
    return ExtractCurrentFile(target);
}

// --- Files --------------------------------------------------------------------------

bool CUnarcZq::MakeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    // Every file asks for its folder: one look per folder and attempt.
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (scope && scope->IsKnownFolder(folder))
        return true;
    // A new folder in a known one: one mkdir. Whatever holds the name (a
    // link included, which mkdir does not follow) leaves it to the way below.
    const QString parent = GetPath(folder);
    // A file that the writer is still to create may hold the name: only a
    // name an earlier item was written under can be one.
    if (!scope || scope->IsWrittenFile(folder))
        WaitForWriter();
    if (scope && parent != folder && scope->IsKnownFolder(parent)
        && ::mkdir(QFile::encodeName(folder).constData(), 0777) == 0) {
        m_MadeFolders.insert(folder);
        NoteCreatedFolder(folder);
        scope->AddKnownFolder(folder);
        // Made here, so no link: files in it need not look at it again.
        if (folder.startsWith(QLatin1Char('/')) && QDir::cleanPath(folder) == folder)
            scope->AddRealFolder(folder);
        return true;
    }
    const QFileInfo info(folder);
    if (info.isDir()) {
        if (scope)
            scope->AddKnownFolder(folder);
        return true;
    }
    // Several levels are missing: they are made from the destination down,
    // each relative to the one above, where a chain of new folders would
    // cost a walk of the whole path per level. What that way does not take
    // (a link or a file on the way) goes the way below. Every level made is
    // recorded, so that a failed extraction can remove what it created.
    const QString base = QDir::cleanPath(m_DestDir);
    if (FolderDescent::MakeFoldersBelow(base, folder,
                                        [this](const QString& path, bool first) {
                                            m_MadeFolders.insert(path);
                                            if (first)
                                                NoteCreatedFolder(path);
                                            else
                                                NoteCreatedFolderInside(path);
                                        })
        == FolderDescent::kMade) {
        if (scope)
            scope->AddKnownFolder(folder);
        return true;
    }
    QStringList missing;
    QString level = folder;
    while (!level.isEmpty()) {
        const QFileInfo at(level);
        if (at.exists() || at.isSymLink())
            break;
        missing.prepend(level);
        const QString up = GetPath(level);
        if (up == level)
            break;
        level = up;
    }
    for (const QString& path : qAsConst(missing))
        CheckCreatedPath(path);
    for (const QString& path : qAsConst(missing)) {
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            NoteItemFailure(Rc::kCannotCreateFolder, path, errno);
            return false;
        }
        m_MadeFolders.insert(path);
    }
    if (!QFileInfo(folder).isDir()) {
        // No level was missing: what holds a name on the way is no folder
        // (a file, a link that leads nowhere). It is named, as a folder
        // that cannot be made is; a file this extraction wrote, as such.
        const QString blocker = missing.isEmpty() && !level.isEmpty() ? level : folder;
        const QString fileHeld = SkippedEntry::FolderOnTheWayReason(blocker);
        if (!fileHeld.isEmpty())
            NoteItemFailure(Rc::kCannotCreateFile, QString(), 0, fileHeld);
        else
            NoteItemFailure(Rc::kCannotCreateFolder, blocker, ENOTDIR);
        return false;
    }
    if (scope)
        scope->AddKnownFolder(folder);
    return true;
}

QByteArray& CUnarcZq::BufferFor(qint64 size)
{
    // Files are read in pieces of the buffer whatever their size: it grows
    // with the files met up to its full size, so that an archive of small
    // files does not hold (and, in large pages, touch) room for large ones.
    const int kLeast = 64 << 10;
    const int want = int(qBound<qint64>(kLeast, size, ExtractBufferSize));
    if (m_Buffer.size() < want)
        m_Buffer.resize(want);
    return m_Buffer;
}

int CUnarcZq::ExtractCurrentFile(const QString& target, bool held)
{
    // A file the writer could not finish is reported before the next item.
    const int reported = ReportWrittenFiles(false);
    if (reported != 0)
        return reported;
    const int rc = GotoContent(m_CurItem);
    if (rc != 0)
        return rc;
    const CItemDescr& item = *m_Unpack.GetItemNode(m_CurItem)->m_Item;
    QByteArray& buffer = BufferFor(item.m_Size);

    const QString earlier = SkippedEntry::EarlierEntryReason(target, false);
    if (!earlier.isEmpty()) {
        NoteItemFailure(Rc::kCannotCreateFile, target, 0, earlier);
        return Rc::kCannotCreateFile;
    }
    CAskFileInfo existing;
    if (held)
        existing.FromFilePath(target);
    const CAskFileInfo incoming(item);
    // A file the user keeps is left exactly as it is, time and mode too.
    if (!AskOverwrite(existing, incoming))
        return m_Emiter->m_overwriteAnswer == CFMD_CANCEL ? Rc::kCancelled : 0;

    const QString path = m_Emiter->m_newName.isEmpty() ? target : JoinPath(GetPath(target), m_Emiter->m_newName);
    if (!EntryFits(path, item.m_Size))
        return Rc::kNoFreeSpace;
    int systemError = 0;
    QSharedPointer<CRetryFile> file;
    // Where nothing holds the name, the file is created under it at once,
    // exclusively: whatever holds it after all (a dangling link, something
    // that appeared meanwhile) makes that open fail without being followed,
    // and the way below takes over.
    const bool direct = !existing.exists && path == target;
    if (direct && m_Writer && item.m_Size <= kKeptForWriter) {
        CExtractTargetScope* const scope = CExtractTargetScope::Current();
        const bool madeHere = m_MadeFolders.contains(GetPath(path)) && !m_MadeFolders.contains(path)
                              && !(scope && scope->IsExtractedFolder(path));
        int fd = -1;
        if (!madeHere) {
            fd = CreateExtractedFile(path);
        }
        // A name that turned out to be held takes the way below.
        if (madeHere || fd >= 0)
            return ExtractToWriter(item, path, fd);
    }
    if (direct) {
        file = CFileFactory::GetInstance().GetNewFile(path);
        if (!file->OpenOnce(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, systemError))
            file.reset();
    }
    // Otherwise the content goes to a new file beside the target and takes
    // the target's name in one rename once it is complete and stamped: a
    // damaged item or a cancel leaves the file it was to replace whole, and
    // a link in the target's place is replaced, never written through.
    const bool renamed = !file;
    if (renamed)
        file = CreateTempFileBeside(path, QIODevice::WriteOnly | QIODevice::Unbuffered, TempNameSource(), &systemError);
    if (!file) {
        NoteItemFailure(Rc::kCannotCreateFile, path, systemError);
        return Rc::kCannotCreateFile;
    }
    // Written straight through: the content comes in pieces of the
    // extraction buffer, and a buffer of the file's own would only add a
    // copy (and an allocation for each small file).
    CTempFileGuard guard(file);
    bool announced = BeginFileReport(item, path);
    // What a failed extraction removes is the file being written, never the
    // file it is to replace.
    m_CurrentOutFile = file->fileName();

    int result = 0;
    qint64 total = 0; // the new file's size: it was created empty
    for (;;) {
        const qint64 got = m_Unpack.ReadItem(buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            result = ContentResult(got);
            break;
        }
        errno = 0;
        const qint64 written = file->write(buffer.constData(), got);
        const int writeError = errno != 0 ? errno : EIO;
        StepFileReport(path, qMax<qint64>(written, 0), announced);
        if (written != got) {
            NoteItemFailure(Rc::kCannotWriteFile, path, writeError);
            result = Rc::kCannotWriteFile;
            break;
        }
        total += written;
    }
    EndFileReport(path, announced);
    if (result != 0)
        return result;
    // What the file's buffer still holds is written now: a failure there is
    // a failed write like any other.
    errno = 0;
    if (!file->flush()) {
        NoteItemFailure(Rc::kCannotWriteFile, path, errno != 0 ? errno : EIO);
        return Rc::kCannotWriteFile;
    }
    SetAttribs(*file, item);
    file->close();
    if (renamed && ::rename(QFile::encodeName(file->fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        NoteItemFailure(Rc::kCannotCreateFile, path, errno);
        return Rc::kCannotCreateFile;
    }
    guard.Release();
    m_CurrentOutFile.clear();
    NoteExtractedFile(path, total);
    return 0;
}

bool CUnarcZq::BeginFileReport(const CItemDescr& item, const QString& path)
{
    m_Emiter->CheckCondition(true);
    // A file that fits the buffer is reported with its bytes, in one report;
    // a larger one at once, so that its name shows while it is read.
    const bool announced = item.m_Size > ExtractBufferSize;
    if (announced)
        EmitFileProcessingSig(path, false);
    else
        NoteFileProcessing(path);
    return announced;
}

void CUnarcZq::StepFileReport(const QString& path, qint64 bytes, bool& announced)
{
    m_Emiter->CheckCondition(true);
    if (announced) {
        m_Emiter->EmitSetCurrentProgressDeltaSig(bytes);
    } else {
        m_Emiter->EmitFileProgressSig(path, false, bytes);
        announced = true;
    }
}

void CUnarcZq::EndFileReport(const QString& path, bool announced)
{
    // A file without content is reported by its name alone.
    if (!announced)
        m_Emiter->EmitFileProcessingSig(path, false);
}

int CUnarcZq::ExtractToWriter(const CItemDescr& item, const QString& path, int fd)
{
    // A file created here is removed again unless it reaches the writer,
    // also when a cancel leaves by an exception.
    struct CCreatedGuard
    {
        int fd;
        const QString& path;
        ~CCreatedGuard()
        {
            if (fd < 0)
                return;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
        }
    } created{fd, path};
    bool announced = BeginFileReport(item, path);
    if (fd >= 0)
        m_CurrentOutFile = path;
    QByteArray data;
    data.reserve(int(qMax<qint64>(item.m_Size, 0)));
    // Past what is kept (more than the catalog said) the data goes to the
    // file as it comes, as for a large file.
    bool through = false;
    int result = 0;
    qint64 total = 0;
    for (;;) {
        const qint64 got = m_Unpack.ReadItem(m_Buffer.data(), m_Buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            result = ContentResult(got);
            break;
        }
        total += got;
        if (!through && data.size() + got > kKeptForWriter) {
            if (created.fd < 0) {
                created.fd = CreateExtractedFile(path);
                if (created.fd < 0) {
                    NoteItemFailure(Rc::kCannotCreateFile, path, errno);
                    result = Rc::kCannotCreateFile;
                    break;
                }
                m_CurrentOutFile = path;
            }
            through = true;
        }
        if (through) {
            // What was kept goes first, once.
            int error = WriteWhole(created.fd, data.constData(), data.size());
            data.clear();
            if (error == 0)
                error = WriteWhole(created.fd, m_Buffer.constData(), got);
            if (error != 0) {
                NoteItemFailure(Rc::kCannotWriteFile, path, error);
                result = Rc::kCannotWriteFile;
                break;
            }
        } else {
            data.append(m_Buffer.constData(), int(got));
        }
        StepFileReport(path, got, announced);
    }
    EndFileReport(path, announced);
    if (result != 0)
        return result;

    CExtractedFileWriter::CFile file;
    file.fd = created.fd;
    file.size = total;
    file.data = std::move(data);
    file.path = path;
    if (item.m_Modified.isValid())
        file.modifiedMs = LocalTimeToMSecs(item.m_Modified);
    file.permissions = StoredPermissions(quint32(item.m_Mode));
    file.tag = quint64(m_CurItem) + 1;
    created.fd = -1;
    m_CurrentOutFile.clear();
    // Written as far as the later items are concerned; its bytes count once
    // they are on disk.
    if (CExtractTargetScope* const scope = CExtractTargetScope::Current())
        scope->AddWrittenFile(path);
    m_Writer->Submit(std::move(file));
    return 0;
}

int CUnarcZq::SetAttribs(CRetryFile& file, const CItemDescr& item)
{
    // Through the open descriptor of the file just written, after its last
    // write: only that file is ever stamped.
    const int fd = file.handle();
    if (fd < 0)
        return Rc::kFailed;
    if (item.m_Modified.isValid())
        ApiSetFileTime(fd, 0, 0, LocalTimeToMSecs(item.m_Modified));
    ApplyStoredPermissions(fd, quint32(item.m_Mode));
    return 0;
}
