#include "backends/zip/UnarcZIP.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QTextCodec>

#include <uchardet/uchardet.h>

#include "foundation/FileNameBytes.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zip/ZipHeaderMends.h"
#include "backends/zip/ZipOverlaps.h"
#include "backends/zip/ZipTimes.h"
#include "backends/zip/ZipWindowReader.h"
#include "engine/ExtractLinks.h"
#include "engine/ExtractTarget.h"
#include "engine/ExtractedModes.h"
#include "engine/FolderDescent.h"
#include "engine/SkippedEntries.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/LocalTimeCache.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"

namespace {

constexpr qint64 kChunk = 1048576;
// ExtractCurrentFileOnce's request to try the entry again (a new password).
constexpr int kRetryEntry = 1;
// Entries a password is tried on before it is taken as opening none.
constexpr int kProbeEntries = 8;
// Names are fed to the charset detector in blocks of this size.
constexpr int kNameBlock = 512;

// Whether none of the eight bytes of `word` is above 127, `a` or `b`.
bool HasNoneOf(quint64 word, uchar a, uchar b)
{
    const quint64 kOnes = 0x0101010101010101ULL;
    const quint64 kHighBits = kOnes * 0x80;
    // Some byte of x is zero exactly when this finds a high bit: a borrow
    // can only mark bytes above a zero byte.
    const auto hasZero = [&](quint64 x) { return ((x - kOnes) & ~x & kHighBits) != 0; };
    return (word & kHighBits) == 0 && !hasZero(word ^ (kOnes * a)) && !hasZero(word ^ (kOnes * b));
}

QByteArray UpToNul(const QByteArray& raw)
{
    const int nul = raw.indexOf('\0');
    return nul < 0 ? raw : raw.left(nul);
}

} // namespace

CUnarcZIP::CUnarcZIP() = default;

CUnarcZIP::~CUnarcZIP()
{
    m_Impl.Close();
}

IUnarcPtr CUnarcZIP::createSame() const
{
    return IUnarcPtr(new CUnarcZIP);
}

QSharedPointer<IArc> CUnarcZIP::GetArc() const
{
    return QSharedPointer<IArc>(new CArcZIP);
}

bool CUnarcZIP::FileDeletingSupport() const
{
    return true;
}

bool CUnarcZIP::FileAddSupport() const
{
    return true;
}

// --- Open and list ------------------------------------------------------------------

int CUnarcZIP::OpenArcImpl(const QString& path)
{
    m_SkipRootFolder = CZqArcSettings::instance().GetSkipRootFolder();
    m_Impl.Io().SetPatches({});
    m_Impl.Io().SetTail(-1, QByteArray());
    m_Damage.Clear();
    int rc = m_Impl.Open(path);
    // Only a file libzip read and refused may be an archive whose directory
    // reads as written once mended.
    if (rc != 0 && ((rc != Rc::kDamaged && rc != Rc::kFailed) || !QFileInfo(path).isFile()))
        return rc == Rc::kCancelled || rc == Rc::kDamaged ? rc : Rc::kFailed;
    // Our own reading of the directory supplies what libzip keeps to itself
    // (the WinZip-AES fields); without it those entries go through libzip.
    m_Dir.Clear();
    QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    CZipOverlaps overlaps;
    QList<QPair<qint64, QByteArray>> mends;
    // The directory is read mended (ZipDirectoryMends) or recovered from
    // the local headers (ZipRecoverDirectory): the archive is damaged,
    // though no entry need be.
    bool directoryMended = false;
    // Entries whose central CRC and sizes are read as their local header
    // says (FindCrcAndSizesMends).
    QSet<int> mended;
    CZipRecovered recovered;
    if (file->open(QIODevice::ReadOnly)) {
        if (m_Dir.Load(*file) != 0) {
            // No directory (cut before it): the entries a walk of their
            // local headers finds are read with a directory of them.
            m_Dir.Clear();
            if (rc != 0)
                recovered = ZipRecoverDirectory(*file, m_Emiter->m_password.toUtf8());
        } else {
            // A directory header whose signature alone is damaged, or an
            // end record that puts the directory on another disk while
            // every entry lies in this file where its record says: the
            // archive is read as written.
            mends = ZipDirectoryMends(*file, m_Dir);
            directoryMended = !mends.isEmpty();
            m_Dir.ApplyPatches(mends);
            // The records too, also where libzip refused the directory as
            // it stands: a record it refuses (an extra field whose blocks
            // no longer chain) may be one its local header mends.
            overlaps = FindOverlaps(*file);
            mends << FindCrcAndSizesMends(*file, overlaps, mended);
            // A damaged name read as its local header gives it no longer
            // differs from that header's.
            m_Dir.ApplyPatches(mends);
            for (int entry : qAsConst(mended))
                if (overlaps.localNames.value(entry) == ZipRecordName(m_Dir.Record(entry)))
                    overlaps.localNames.remove(entry);
        }
        file->close();
    }
    ReportOverlaps(overlaps);
    if (recovered.count > 0) {
        m_Impl.Io().SetPatches(recovered.patches);
        m_Impl.Io().SetTail(recovered.end, recovered.tail);
        rc = m_Impl.Open(path);
        if (rc != 0) {
            m_Impl.Io().SetPatches({});
            m_Impl.Io().SetTail(-1, QByteArray());
            return rc == Rc::kCancelled || rc == Rc::kDamaged ? rc : Rc::kFailed;
        }
        // Entries read as mended, and those whose data no stored CRC
        // confirms (which are named so, the first reason giving way).
        for (int entry : recovered.mended)
            m_Damage.SetEntry(entry, CDamageReport::DamagedHeadersText(), true);
        for (int entry : recovered.unconfirmed)
            m_Damage.SetEntry(entry, CDamageReport::UnexpectedEndText(), true);
        m_Damage.SetDamaged(true);
        m_Opened = true;
        return 0;
    }
    const bool refused = rc != 0;
    if (refused && mends.isEmpty())
        return rc;
    if (!mends.isEmpty()) {
        // libzip reads those records as their local headers say, so the
        // data is checked against what its own header says: written where
        // it checks, named with its failure where not.
        m_Impl.Io().SetPatches(mends);
        rc = m_Impl.Open(path);
        if (rc != 0) {
            m_Impl.Io().SetPatches({});
            return rc == Rc::kCancelled || rc == Rc::kDamaged ? rc : Rc::kFailed;
        }
    }
    // Each entry so read is named as damaged once read, also where its data
    // checks (its local name, its data another's, saying more).
    for (int entry : qAsConst(mended))
        if (!m_Damage.FindEntry(entry))
            m_Damage.SetEntry(entry, CDamageReport::DamagedHeadersText(), true);
    m_Damage.SetDamaged(directoryMended || refused);
    m_Opened = true;
    return 0;
}

int CUnarcZIP::CloseArcImpl()
{
    m_Impl.Close();
    m_Impl.Io().SetPatches({});
    m_Impl.Io().SetTail(-1, QByteArray());
    m_Damage.Clear();
    m_Dir.Clear();
    m_Positions.clear();
    m_Opened = false;
    m_ProbeFailedFor.clear();
    return 0;
}

CZipOverlaps CUnarcZIP::FindOverlaps(QIODevice& file) const
{
    // Central record i is libzip's entry i.
    QVector<CZipEntrySpan> spans(m_Dir.Records().size());
    for (int i = 0; i < spans.size(); ++i) {
        CMyFileHdr hdr;
        if (LoadMyHdr(hdr, nullptr, m_Dir.Record(i), m_Dir.End(), false) != 0)
            continue;
        spans[i].offset = hdr.localHeaderOffset;
        spans[i].packed = hdr.compressedSize;
        spans[i].name = ZipRecordName(m_Dir.Record(i));
    }
    // The plug-in's reading names every entry whose local header names it
    // otherwise; where this reader stands in for it, this one does.
    return FindZipOverlaps(file, spans, true);
}

void CUnarcZIP::ReportOverlaps(const CZipOverlaps& overlaps)
{
    // An entry without a local header says the most, then one whose data is
    // another's, then the name its local header gives.
    for (auto it = overlaps.localNames.constBegin(); it != overlaps.localNames.constEnd(); ++it)
        m_Damage.SetEntry(it.key(), ZipLocalNameReason(it.value()), true);
    for (auto it = overlaps.overlaps.constBegin(); it != overlaps.overlaps.constEnd(); ++it)
        m_Damage.SetDataOf(it.key(), it.value());
    for (int entry : overlaps.unread)
        m_Damage.SetEntry(entry, CDamageReport::DamagedHeadersText(), false);
}

QList<QPair<qint64, QByteArray>> CUnarcZIP::FindCrcAndSizesMends(QIODevice& file, const CZipOverlaps& overlaps,
                                                               QSet<int>& mended)
{
    // An entry whose data is another's is not read.
    QSet<int> overlapping;
    for (auto it = overlaps.overlaps.constBegin(); it != overlaps.overlaps.constEnd(); ++it)
        overlapping.insert(it.key());
    return ZipRecordMends(file, m_Dir, overlapping, mended, m_Emiter->m_password.toUtf8());
}

int CUnarcZIP::HostSystem(zip_uint64_t index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_Impl.Handle(), index, 0, &system, &attributes) != 0)
        return -1;
    return int(system);
}

QByteArray CUnarcZIP::RawName(zip_uint64_t index) const
{
    const char* name = zip_get_name(m_Impl.Handle(), index, ZIP_FL_ENC_RAW);
    return name ? QByteArray(name) : QByteArray();
}

QString CUnarcZIP::DecodeName(const QByteArray& raw) const
{
    const QByteArray bytes = UpToNul(raw);
    if (!m_Codec)
        return QString::fromLatin1(bytes);
    return m_Codec->toUnicode(bytes).normalized(QString::NormalizationForm_C);
}

bool CUnarcZIP::UserChoseCodePage() const
{
    return !m_CodePage.isEmpty() && m_CodePage != m_AutoCodePage;
}

QString CUnarcZIP::EntryName(zip_uint64_t index, const QByteArray& raw) const
{
    // The user's code page wins also for the names that are file names' own
    // bytes; a Unicode Path field that still matches the name says what it is.
    const QByteArray bytes = UpToNul(raw);
    // libzip hides the field and, where it checks out, gives its name in
    // place of the stored one: the field is read from the directory, and
    // checked against the name the record stores, the record being the
    // entry's (its name is libzip's, stored or taken from the field).
    QString unicodePath;
    if (m_Dir.IsLoaded() && index < zip_uint64_t(m_Dir.Records().size())) {
        const char* record = m_Dir.Record(int(index));
        int size = 0;
        const char* stored = ZipRecordNameBytes(record, size);
        if (ZipRecordUnicodePath(record, m_Dir.End(), stored, size, unicodePath)
            && (QByteArray::fromRawData(stored, size) == bytes || unicodePath.toUtf8() == bytes))
            return unicodePath;
    }
    if (!UserChoseCodePage() && IsUnixFileNameBytes(HostSystem(index), bytes.constData(), bytes.size()))
        return FileNameBytes::Decode(bytes);
    return DecodeName(raw);
}

QByteArray CUnarcZIP::DetectCodePage(const QList<QByteArray>& rawNames)
{
    QVector<CNameBytes> names;
    names.reserve(rawNames.size());
    for (const QByteArray& raw : rawNames) {
        CNameBytes name;
        name.bytes = raw.constData();
        name.size = raw.size();
        names.append(name);
    }
    return DetectCodePage(names);
}

QByteArray CUnarcZIP::DetectCodePage(const QVector<CNameBytes>& rawNames)
{
    // A name's bytes up to its first NUL.
    const auto upToNul = [](const CNameBytes& raw) {
        const void* nul = raw.size > 0 ? std::memchr(raw.bytes, '\0', size_t(raw.size)) : nullptr;
        return nul ? int(static_cast<const char*>(nul) - raw.bytes) : qMax(raw.size, 0);
    };
    // UTF-8 when some name has bytes above 127 and every name is valid UTF-8:
    // legacy code-page text almost never is, while the charset detector takes
    // a few short UTF-8 names for a single-byte code page.
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    bool nonAscii = false;
    bool allUtf8 = true;
    // Seven-bit names can still be text of a code page that switches by
    // escapes (ISO-2022, HZ): the detector looks for those.
    bool escapes = false;
    for (const CNameBytes& raw : rawNames) {
        const int size = upToNul(raw);
        bool ascii = true;
        bool escaped = false;
        for (int i = 0; i < size; ++i) {
            // Eight bytes at a time while they hold no byte above 127 and
            // neither ESC nor "~".
            quint64 word = 0;
            while (size - i >= int(sizeof(word))) {
                std::memcpy(&word, raw.bytes + i, sizeof(word));
                if (!HasNoneOf(word, 0x1b, '~'))
                    break;
                i += int(sizeof(word));
            }
            if (i >= size)
                break;
            const uchar c = uchar(raw.bytes[i]);
            if (c >= 0x80) {
                ascii = false;
                break;
            }
            if (c == 0x1b || (c == '~' && i + 1 < size && raw.bytes[i + 1] == '{'))
                escaped = true;
        }
        if (ascii) {
            escapes = escapes || escaped;
            continue;
        }
        nonAscii = true;
        QTextCodec::ConverterState state;
        utf8->toUnicode(raw.bytes, size, &state);
        if (state.invalidChars != 0 || state.remainingChars != 0) {
            allUtf8 = false;
            break;
        }
    }
    if (nonAscii && allUtf8)
        return QByteArray("UTF-8");
    // Plain ASCII names (the usual archive) are what the detector calls
    // them, without handing it a block for every name.
    if (!nonAscii && !escapes && !rawNames.isEmpty())
        return QByteArray("ASCII");

    uchardet_t detector = uchardet_new();
    if (!detector)
        return QByteArray();
    QByteArray block(kNameBlock, '\0');
    for (const CNameBytes& raw : rawNames) {
        // Each name goes in as one zero-filled block (a longer name whole).
        const int size = upToNul(raw);
        if (size >= kNameBlock) {
            uchardet_handle_data(detector, raw.bytes, size_t(size));
            continue;
        }
        block.fill('\0');
        if (size > 0)
            std::memcpy(block.data(), raw.bytes, size_t(size));
        uchardet_handle_data(detector, block.constData(), size_t(block.size()));
    }
    uchardet_data_end(detector);
    const char* charset = uchardet_get_charset(detector);
    const QByteArray result = charset ? QByteArray(charset) : QByteArray();
    uchardet_delete(detector);
    return result;
}

int CUnarcZIP::GenerateAfsIdxList()
{
    m_ItemList.clear();
    m_Positions.clear();
    zip_t* zip = m_Impl.Handle();
    if (!zip)
        return Rc::kFailed;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0)
        return Rc::kFailed;

    if (m_DetectedCP.isEmpty()) {
        QList<QByteArray> names;
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
            if (!name)
                return Rc::kFailed;
            // File names' own bytes say nothing of the code page of the rest.
            if (!IsUnixFileNameBytes(HostSystem(zip_uint64_t(i)), name, int(std::strlen(name))))
                names.append(QByteArray(name));
        }
        m_DetectedCP = DetectCodePage(names);
    }
    const bool userChose = UserChoseCodePage();

    const bool keep = m_Codec && QString::fromLatin1(m_Codec->name()).compare(QString::fromLatin1(m_CodePage),
                                                                              Qt::CaseInsensitive) == 0;
    if (!keep) {
        QTextCodec* codec = nullptr;
        if (!m_CodePage.isEmpty())
            codec = QTextCodec::codecForName(m_CodePage);
        if (!codec && !m_DetectedCP.isEmpty())
            codec = QTextCodec::codecForName(m_DetectedCP);
        if (!codec)
            codec = QTextCodec::codecForLocale();
        m_Codec = codec;
    }
    m_CodePage = m_Codec->name();
    m_AutoCodePage = userChose ? QByteArray() : m_CodePage;

    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!raw)
            return Rc::kFailed;
        const QString name = EntryName(zip_uint64_t(i), QByteArray(raw));
        if (name.isEmpty())
            continue;
        CTreeItemPtr node(new CTreeItem);
        node->m_Item->m_Index = m_ItemList.size();
        Zfi2Idescr(*node->m_Item, zip_uint64_t(i), name);
        m_Positions.append(CZipID(i));
        m_ItemList.append(node);
    }
    return 0;
}

void CUnarcZIP::Zfi2Idescr(CItemDescr& item, zip_uint64_t index, const QString& name)
{
    zip_t* zip = m_Impl.Handle();
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(zip, index, 0, &st);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);

    item.m_Attr = (attributes & 0xFFFFu) | ITEM_ATTR_ARCHIVED;
    QString path = name;
    if (IsLastSlash(path)) {
        // The folder is marked as one; its path is kept without the slash so
        // that it names the same folder as its entries' paths do.
        item.m_Attr |= ITEM_ATTR_DIRECTORY;
        path.chop(1);
        item.m_Path.SetFullPath(path);
        if (item.m_Path.Ext().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
            item.m_Attr |= ITEM_ATTR_BUNDLE;
    } else {
        item.m_Path.SetFullPath(path);
        item.m_Path.DeriveFP();
    }
    // A POSIX mode only where the entry was made on a Unix host: other
    // hosts leave anything in those bits.
    item.m_Mode = system == ZIP_OPSYS_UNIX ? int(attributes >> 16) : 0;
    item.m_Size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
    item.m_PackedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
    item.m_Crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
    qint64 seconds = 0;
    if (ZipEntryTime(zip, index, seconds))
        item.m_Modified = LocalTimeFromMSecs(seconds * 1000);
}

qint64 CUnarcZIP::GetAllItemsSize()
{
    if (!m_ItemList.isEmpty())
        return IUnarc::GetAllItemsSize();
    zip_t* zip = m_Impl.Handle();
    if (!zip)
        return 0;
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            total += qint64(st.size);
    }
    return total;
}

bool CUnarcZIP::IsRootItem(const QString& name) const
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('/') || name.at(i) == QLatin1Char('\\')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return true;
    if (first == 0 && last == 0)
        return true;
    return last == name.size() - 1;
}

bool CUnarcZIP::IsRootOneFolderScan()
{
    if (!m_ItemList.isEmpty())
        return IsRootOneFolder();
    zip_t* zip = m_Impl.Handle();
    if (!zip)
        return false;
    int roots = 0;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = EntryName(zip_uint64_t(i), RawName(zip_uint64_t(i)));
        if (name.isEmpty() || !IsRootItem(name))
            continue;
        if (++roots > 1)
            return false;
    }
    return roots == 1;
}

// --- Extraction ---------------------------------------------------------------------

bool CUnarcZIP::MakeFolders(const QString& destination, const QString& folder)
{
    // The folder of the previous file usually holds this one too: a folder
    // this extraction made or found to be a real folder needs no look.
    CExtractTargetScope* const scope = CExtractTargetScope::Current();
    if (scope && scope->IsKnownRealFolder(folder))
        return true;
    if (!QFileInfo(destination).isDir()) {
        CheckCreatedPath(destination);
        if (!QDir().mkpath(destination)) {
            NoteItemFailure(Rc::kCannotCreateFolder, destination, errno);
            return false;
        }
    }
    // The missing levels are made from the destination down, each relative
    // to the one above, where a chain of new folders would cost a walk of
    // the whole path per level. What that way does not take (a link or a
    // file on the way) goes the way below.
    const QString base = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    if (FolderDescent::MakeFoldersBelow(base, folder,
                                        [this, scope](const QString& path, bool first) {
                                            if (first)
                                                NoteCreatedFolder(path);
                                            else
                                                NoteCreatedFolderInside(path);
                                            if (scope)
                                                scope->AddRealFolder(path);
                                        })
        == FolderDescent::kMade)
        return true;
    QStringList chain;
    for (QString p = folder; p.size() > destination.size(); p = GetPath(p))
        chain.prepend(p);
    for (const QString& path : qAsConst(chain)) {
        if (QFileInfo(path).isDir())
            continue;
        CheckCreatedPath(path);
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            NoteItemFailure(Rc::kCannotCreateFolder, path, errno);
            return false;
        }
        // Made here, so a folder and no link.
        if (scope)
            scope->AddRealFolder(path);
    }
    return true;
}

void CUnarcZIP::SetTimeAndMode(CRetryFile& output, const CItemDescr& item, qint64 mtimeMs)
{
    // Through the descriptor still open: no second open of the file.
    if (!output.isOpen())
        return;
    if (mtimeMs != 0)
        ApiSetFileTime(output.handle(), 0, 0, mtimeMs);
    ApplyStoredPermissions(output.handle(), quint32(item.m_Mode));
}

int CUnarcZIP::TryOpenFile(zip_uint64_t index, CZipEntryReader& entry, QByteArray& chunk)
{
    for (;;) {
        const QString password = m_Emiter->m_password;
        int rc = entry.Open(index, password.toUtf8());
        if (rc == 0) {
            const qint64 n = ReadChunk(entry, chunk);
            if (n >= 0)
                return 0;
            rc = int(n);
        }
        chunk.clear();
        const QString reason = entry.FailureReason();
        const bool encrypted = entry.Encrypted();
        entry.Close();
        // The entry's own check (the ZipCrypto check byte, the AES
        // verifier) failing says the password is wrong for it; data that
        // fails after the check passed may be either. Either way it is this
        // entry's failure alone.
        if (rc == Rc::kDamaged && encrypted) {
            rc = EncryptedDataFailed(index, reason);
            if (rc == kRetryEntry)
                continue;
            return rc;
        }
        if (rc != Rc::kWrongPassword) {
            if (rc == Rc::kDamaged && !reason.isEmpty())
                NoteItemFailure(Rc::kDamaged, QString(), 0, reason);
            return rc;
        }
        if (!AskEntryPassword(password, Rc::kWrongPassword, reason))
            return Rc::kWrongPassword;
    }
}

int CUnarcZIP::ReadOutcome(int rc, qint64 read, const CItemDescr& item, zip_uint64_t index, bool encrypted,
                           QString reason)
{
    // Every byte the entry announces must have arrived.
    if (rc == 0 && read != item.m_Size) {
        rc = Rc::kDamaged;
        reason = QCoreApplication::translate("ItemFailure", "%1 bytes read where the archive says %2")
                     .arg(read)
                     .arg(item.m_Size);
    }
    // Data that fails after the entry's own password check passed: a wrong
    // password where the password opens nothing, damage (or a wrong
    // password) where it opened other entries.
    if (rc == Rc::kDamaged && encrypted)
        return EncryptedDataFailed(index, reason);
    if (rc == Rc::kDamaged && !reason.isEmpty())
        NoteItemFailure(rc, QString(), 0, reason);
    return rc;
}

int CUnarcZIP::EncryptedDataFailed(zip_uint64_t index, const QString& reason)
{
    const QString password = m_Emiter->m_password;
    if (!password.isEmpty() && (PasswordOpened(password) || PasswordOpensAnotherEntry(index, password))) {
        NoteItemFailure(Rc::kDamaged, QString(), 0, DamagedOrWrongPasswordReason(reason));
        return Rc::kDamaged;
    }
    return AskEntryPassword(password, Rc::kWrongPassword) ? kRetryEntry : Rc::kWrongPassword;
}

bool CUnarcZIP::PasswordOpensAnotherEntry(zip_uint64_t except, const QString& password)
{
    if (!m_ProbeFailedFor.isEmpty() && m_ProbeFailedFor == password)
        return false;
    zip_t* zip = m_Impl.Handle();
    const zip_int64_t count = zip ? zip_get_num_entries(zip, 0) : 0;
    QVector<QPair<zip_uint64_t, zip_uint64_t>> sized; // size, index
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An empty entry proves nothing: there is no data to check.
        if (zip_uint64_t(i) == except || zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0
            || !(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE
            || !(st.valid & ZIP_STAT_SIZE) || st.size == 0)
            continue;
        sized.append(qMakePair(st.size, zip_uint64_t(i)));
    }
    std::sort(sized.begin(), sized.end());
    const QByteArray key = password.toUtf8();
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    for (int k = 0; k < sized.size() && k < kProbeEntries; ++k) {
        CZipEntryReader entry(zip, m_Impl.Io(), m_Dir);
        if (entry.Open(sized.at(k).second, key) != 0)
            continue;
        qint64 n = 0;
        do {
            m_Emiter->CheckCondition(true);
            n = entry.Read(buffer.data(), kChunk);
        } while (n > 0);
        if (n == 0) {
            NotePasswordOpened(password);
            return true;
        }
    }
    m_ProbeFailedFor = password;
    return false;
}

int CUnarcZIP::ExtractCurrentFile(const QString& target, const CItemDescr& item, zip_uint64_t index)
{
    return ReadCurrentEntry(item, index, [&]() { return ExtractCurrentFileOnce(target, item, index); });
}

int CUnarcZIP::TestCurrentFile(const CItemDescr& item, zip_uint64_t index)
{
    return ReadCurrentEntry(item, index, [&]() { return TestCurrentFileOnce(item, index); });
}

int CUnarcZIP::ReadCurrentEntry(const CItemDescr& item, zip_uint64_t index, const std::function<int()>& once)
{
    // An entry without a local header has no data to read; one whose data
    // is another's is not read a second time.
    const CDamageReport::CEntry* found = m_Damage.FindEntry(qint64(index));
    if (found && !found->written) {
        NoteItemFailure(Rc::kDamaged, QString(), 0, EntryReason(*found));
        return Rc::kDamaged;
    }
    int rc = kRetryEntry;
    while (rc == kRetryEntry)
        rc = once();
    // Written for a local header that names another: its data checks out,
    // its name does not. Or read as its local header says, where its
    // central record does not: its data checks out, its record does not.
    const QString damaged = WrittenDamageReason(index);
    if (rc == 0 && !damaged.isEmpty()) {
        NoteItemFailure(Rc::kDamaged, QString(), 0, damaged);
        CAskFileInfo info(item);
        info.written = true;
        if (!AskSkip(info, Rc::kDamaged))
            return Rc::kCancelled;
    }
    return rc;
}

int CUnarcZIP::NameDamagedFolder(const CItemDescr& item, zip_uint64_t index)
{
    // A folder has no data to read: only its headers can be damaged.
    return ReadCurrentEntry(item, index, [] { return 0; });
}

QString CUnarcZIP::WrittenDamageReason(zip_uint64_t index) const
{
    const CDamageReport::CEntry* found = m_Damage.FindEntry(qint64(index));
    return found && found->written ? found->reason : QString();
}

QString CUnarcZIP::EntryReason(const CDamageReport::CEntry& found) const
{
    QString written;
    if (found.dataOf >= 0)
        written = EntryName(zip_uint64_t(found.dataOf), RawName(zip_uint64_t(found.dataOf)));
    return CDamageReport::EntryReason(found, written);
}

QList<CAskFileInfo> CUnarcZIP::DamagedEntries() const
{
    QList<CAskFileInfo> entries;
    for (int i = 0; i < m_Positions.size() && i < m_ItemList.size() && m_Damage.HasEntries(); ++i) {
        const CDamageReport::CEntry* found = m_Damage.FindEntry(qint64(m_Positions.at(i)));
        if (!found)
            continue;
        CAskFileInfo entry(*m_ItemList.at(i)->m_Item);
        entry.failure = Rc::kDamaged;
        entry.written = found->written;
        entry.reason = EntryReason(*found);
        if (!entry.reason.isEmpty())
            entries.append(entry);
    }
    return entries;
}

qint64 CUnarcZIP::MostUnpacked(zip_uint64_t index) const
{
    // Methods not bounded here are weighed by the whole archive.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_Impl.Handle(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_COMP_SIZE)
        || !(st.valid & ZIP_STAT_COMP_METHOD))
        return -1;
    return ZipLocal::MostUnpacked(int(st.comp_method), st.comp_size);
}

int CUnarcZIP::ExtractCurrentFileOnce(const QString& target, const CItemDescr& item, zip_uint64_t index)
{
    CZipEntryReader entry(m_Impl.Handle(), m_Impl.Io(), m_Dir);
    // One buffer for all files: its 1 MiB is allocated once per reader.
    QByteArray& chunk = m_Chunk;
    int rc = TryOpenFile(index, entry, chunk);
    if (rc != 0)
        return rc;
    const bool encrypted = entry.Encrypted();

    if (m_Emiter->m_overwriteAnswer == CFMD_CANCEL)
        return 0;
    const quint64 mode = quint32(item.m_Mode);
    QString leftOut = SkippedEntry::EarlierEntryReason(target, IsSymlinkMode(mode));
    if (SkippedEntry::IsSpecialFileEntry(mode, item.m_Size))
        leftOut = SkippedEntry::SpecialFileReason();
    if (!leftOut.isEmpty()) {
        entry.Close();
        NoteItemFailure(Rc::kCannotCreateFile, target, 0, leftOut);
        return Rc::kCannotCreateFile;
    }
    CAskFileInfo existing;
    existing.FromFilePath(target);
    CAskFileInfo incoming;
    incoming.name = item.m_Path.m_Name;
    incoming.directory = item.m_Path.Dir();
    incoming.size = item.m_Size;
    incoming.modified = item.m_Modified;
    if (!AskOverwrite(existing, incoming))
        return 0; // left as it is
    QString out = target;
    if (!m_Emiter->m_newName.isEmpty())
        out = GetPath(target) + QLatin1Char('/') + m_Emiter->m_newName;
    if (IsSymlinkMode(quint64(quint32(item.m_Mode))))
        return ExtractLink(out, item, entry, chunk);
    // A link that holds the name is replaced, never written through; so is
    // a file that its own stored mode (0444) closed to writing.
    const QFileInfo held(out);
    if ((held.isSymLink() || (held.isFile() && !(held.permissions() & QFileDevice::WriteOwner)))
        && !QFile::remove(out))
        return Rc::kCannotCreateFile;

    const qint64 freeSpace = GetDestinationFreeSpace(GetPath(out));
    if (freeSpace >= 0 && freeSpace <= item.m_Size && !SizeBeyondArchive(item.m_Size, MostUnpacked(index)))
        return Rc::kNoFreeSpace;

    QSharedPointer<CRetryFile> output = CFileFactory::GetInstance().GetNewFile(out);
    int systemError = 0;
    if (!output->OpenOnce(QIODevice::WriteOnly | QIODevice::Truncate, systemError)) {
        NoteItemFailure(Rc::kCannotCreateFile, out, systemError);
        return Rc::kCannotCreateFile;
    }
    m_Emiter->CheckCondition(true);
    EmitFileProcessingSig(out, false);

    qint64 written = 0;
    rc = PassEntryData(entry, chunk, written, [&](const QByteArray& bytes) {
        errno = 0;
        if (output->write(bytes) == bytes.size())
            return 0;
        NoteItemFailure(Rc::kCannotWriteFile, out, errno != 0 ? errno : EIO);
        return int(Rc::kCannotWriteFile);
    });
    errno = 0;
    if (!output->flush() && rc == 0) {
        NoteItemFailure(Rc::kCannotWriteFile, out, errno != 0 ? errno : EIO);
        rc = Rc::kCannotWriteFile;
    }
    const QString reason = entry.FailureReason();
    entry.Close();
    rc = ReadOutcome(rc, written, item, index, encrypted, reason);
    if (rc != 0) {
        output->close();
        // A damaged or partial entry leaves no file behind.
        QFile::remove(out);
        return rc;
    }
    // The entry's own time, in seconds since 1970, without a round trip
    // through a local QDateTime.
    qint64 seconds = 0;
    const bool hasTime = ZipEntryTime(m_Impl.Handle(), index, seconds);
    SetTimeAndMode(*output, item, hasTime ? seconds * 1000 : 0);
    output->close();
    NoteExtractedFile(out);
    if (encrypted)
        NotePasswordOpened(m_Emiter->m_password);
    return 0;
}

int CUnarcZIP::TestCurrentFileOnce(const CItemDescr& item, zip_uint64_t index)
{
    CZipEntryReader entry(m_Impl.Handle(), m_Impl.Io(), m_Dir);
    QByteArray& chunk = m_Chunk;
    int rc = TryOpenFile(index, entry, chunk);
    if (rc != 0)
        return rc;
    const bool encrypted = entry.Encrypted();
    m_Emiter->EmitFileProcessingSig(item.m_Path.FullPath(), false);
    qint64 read = 0;
    rc = PassEntryData(entry, chunk, read, [](const QByteArray&) { return 0; });
    const QString reason = entry.FailureReason();
    entry.Close();
    rc = ReadOutcome(rc, read, item, index, encrypted, reason);
    if (rc == 0 && encrypted)
        NotePasswordOpened(m_Emiter->m_password);
    return rc;
}

qint64 CUnarcZIP::ReadChunk(CZipEntryReader& entry, QByteArray& chunk)
{
    chunk.resize(int(kChunk));
    const qint64 n = entry.Read(chunk.data(), kChunk);
    if (n >= 0)
        chunk.resize(int(n));
    return n;
}

int CUnarcZIP::PassEntryData(CZipEntryReader& entry, QByteArray& chunk, qint64& passed,
                             const std::function<int(const QByteArray&)>& take)
{
    while (!chunk.isEmpty()) {
        const int rc = take(chunk);
        if (rc != 0)
            return rc;
        passed += chunk.size();
        m_Emiter->EmitSetCurrentProgressDeltaSig(chunk.size());
        m_Emiter->CheckCondition(true);
        const qint64 n = ReadChunk(entry, chunk);
        if (n < 0)
            return int(n);
    }
    return 0;
}

int CUnarcZIP::TestAllImpl()
{
    zip_t* zip = m_Impl.Handle();
    if (!zip)
        return Rc::kFailed;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        m_Emiter->CheckCondition(true);
        const zip_uint64_t index = zip_uint64_t(i);
        const QString name = EntryName(index, RawName(index));
        if (name.isEmpty())
            continue;
        CItemDescr item;
        Zfi2Idescr(item, index, name);
        const int rc = item.IsDir() ? NameDamagedFolder(item, index) : TestCurrentFile(item, index);
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        if (rc != 0 && !AskSkip(CAskFileInfo(item), rc))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcZIP::ExtractLink(const QString& out, const CItemDescr& item, CZipEntryReader& entry, QByteArray& chunk)
{
    // The entry's data is the link's text; the first chunk holds all of a
    // text that a link can have.
    QByteArray text = chunk;
    int rc = 0;
    if (text.size() > kMaxSymlinkText || text.size() != item.m_Size)
        rc = Rc::kCannotCreateFile;
    if (rc == 0) {
        char extra = 0;
        const qint64 n = entry.Read(&extra, 1);
        if (n != 0)
            rc = n < 0 ? int(n) : Rc::kCannotCreateFile;
    }
    entry.Close();
    if (rc != 0)
        return rc;
    m_Emiter->CheckCondition(true);
    EmitFileProcessingSig(out, false);
    return CreateExtractedSymlink(out, text);
}

int CUnarcZIP::ExtractAllImpl(const QString& destination)
{
    m_Emiter->Reset();
    m_Emiter->EmitSetOverallProgressSig(m_ExtractTotal);
    zip_t* zip = m_Impl.Handle();
    if (!zip)
        return Rc::kFailed;
    const bool skipRoot = m_SkipRootFolder && IsRootOneFolderScan();

    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        m_Emiter->CheckCondition(true);
        const zip_uint64_t index = zip_uint64_t(i);
        const QString name = EntryName(index, RawName(index));
        if (name.isEmpty())
            continue;
        QString inArc = name;
        if (skipRoot) {
            const int slash = name.indexOf(QLatin1Char('/'), name.startsWith(QLatin1Char('/')) ? 1 : 0);
            if (slash >= 0)
                inArc = name.mid(slash + 1);
            if (inArc.isEmpty())
                continue; // the top-level folder itself
        }

        CItemDescr item;
        Zfi2Idescr(item, index, name);
        QString target, refusal;
        int rc = IsLinkItem(item) ? MakeExtractLinkTarget(destination, inArc, target, &refusal)
                                  : MakeExtractTarget(destination, inArc, target, &refusal);
        if (rc != 0)
            NoteItemFailure(rc, QString(), 0, refusal);
        if (rc == 0) {
            // A folder by its DOS attribute or by its trailing slash.
            const QString folder = item.IsDir() ? target : GetPath(target);
            if (!MakeFolders(destination, folder)) {
                rc = Rc::kCannotCreateFolder;
            } else if (item.IsDir()) {
                NoteFolderMode(target, quint32(item.m_Mode));
                rc = NameDamagedFolder(item, index);
            }
            else
                rc = ExtractCurrentFile(target, item, index);
            if (rc == 0)
                continue;
        }
        if (rc == Rc::kCancelled)
            return Rc::kCancelled;
        if (!AskSkip(CAskFileInfo(item), rc))
            return Rc::kCancelled;
    }
    return 0;
}

int CUnarcZIP::ExtractItem(const QString& destination, int id)
{
    return ExtractTree(destination, id, [this](const QString& into, int item, QString& folder) {
        return ExtractOneItem(into, item, folder);
    });
}

int CUnarcZIP::ExtractOneItem(const QString& destination, int id, QString& folder)
{
    m_Emiter->CheckCondition(true);
    const CTreeItemPtr node = GetItem(id);
    if (!node || id < 0)
        return Rc::kFailed;
    const CItemDescr& item = *node->m_Item;
    QString target, refusal;
    const int refused = IsLinkItem(item) ? MakeExtractLinkTarget(destination, item.m_Path.m_Name, target, &refusal)
                                         : MakeExtractTarget(destination, item.m_Path.m_Name, target, &refusal);
    if (refused != 0) {
        NoteItemFailure(refused, QString(), 0, refusal);
        return refused;
    }

    if (item.IsDir()) {
        if (!MakeFolders(destination, target))
            return Rc::kCannotCreateFolder;
        NoteFolderMode(target, quint32(item.m_Mode));
        folder = target;
        return id < m_Positions.size() ? NameDamagedFolder(item, m_Positions.at(id)) : 0;
    }

    if (!MakeFolders(destination, destination))
        return Rc::kCannotCreateFolder;
    if (id >= m_Positions.size())
        return Rc::kFailed;
    return ExtractCurrentFile(target, item, m_Positions.at(id));
}
