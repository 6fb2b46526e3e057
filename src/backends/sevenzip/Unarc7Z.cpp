#include "backends/sevenzip/Unarc7Z.h"

#include "foundation/FileNameBytes.h"
#include "backends/DeflateBound.h"
#include "backends/sevenzip/ArMemberCheck.h"
#include "backends/sevenzip/ArchiveExtractCallback.h"
#include "backends/sevenzip/ArjUnixFields.h"
#include "backends/sevenzip/ExtractCallbackZq.h"
#include "backends/sevenzip/HybridImage.h"
#include "backends/sevenzip/InStreamDevice.h"
#include "backends/sevenzip/IsoScan.h"
#include "backends/sevenzip/LzhHeaderCheck.h"
#include "backends/sevenzip/LzhNames.h"
#include "backends/sevenzip/OpenCallbackZq.h"
#include "backends/sevenzip/PasswordProbe.h"
#include "backends/sevenzip/PaxSparseInfo.h"
#include "backends/sevenzip/RockRidgeTree.h"
#include "backends/sevenzip/TarResync.h"
#include "backends/zip/ArcZIP.h"
#include "backends/zip/UnarcZIP.h"
#include "backends/zip/ZipDirectoryFind.h"
#include "backends/zip/ZipHeaderMends.h"
#include "backends/zip/ZipIo.h"
#include "backends/zip/ZipListingWalk.h"
#include "backends/zip/ZipOverlaps.h"
#include "backends/zip/ZipWindowReader.h"
#include "engine/SharedTexts.h"
#include "foundation/ByteFields.h"
#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"
#include "foundation/ZqArcSettings.h"
#include "operations/ProgressEmiter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextCodec>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The method text of WinZip-AES items whose password can be checked before
// extraction; the plug-in adds the level (":Maximum") when it knows it.
const QString kZipSupportedEncMethod = QStringLiteral("AES-256 Deflate");
const std::uint64_t kAttribDirectory = 0x10;
// The attribute bit that says the high 16 bits hold a Unix mode.
const quint32 kAttribUnixExtension = 0x8000;
// The most items reserved ahead from the plug-in's count, which comes from
// the archive and is not trusted beyond this.
const std::uint32_t kReserveItems = 1u << 20;
// Distinct folder texts shared by one listing.
const int kSharedFolders = 4096;
// What the plug-in reports for a full disk besides E_DISK_FULL.
const z7::HRESULT kDiskFullError = 112;
// Error flags of an archive that opened damaged: its readable items are
// listed and extracted, and the run still ends as damaged. Data after the
// archive's end, or features and methods the plug-in lacks, leave the
// archive itself whole (an item that cannot be decoded fails on its own).
const std::uint64_t kDamageFlags = z7::kErrorFlagsIsNotArc | z7::kErrorFlagsHeadersError
                                   | z7::kErrorFlagsUnavailableStart | z7::kErrorFlagsUnexpectedEnd
                                   | z7::kErrorFlagsDataError | z7::kErrorFlagsCrcError;

bool IsImageFormat(const QString& format)
{
    return format == QLatin1String("Iso") || format == QLatin1String("Udf");
}

// The plan of the file at `path` read as an iso image (IsoScan.h): empty
// for a file that does not open.
CIsoPlan ScanIsoFile(const QString& path)
{
    const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    return file->open(QIODevice::ReadOnly) ? ScanIsoImage(*file) : CIsoPlan();
}

bool IsSupportedEncMethod(const QString& method)
{
    return method == kZipSupportedEncMethod || method.startsWith(kZipSupportedEncMethod + QLatin1Char(':'));
}
// The file of part `disk` of a set named after its last part, "name.zip":
// "name.z01" holds disk 0, "name.z02" disk 1, and so on.
QString ZipPartFile(const QString& lastPart, int disk)
{
    const QFileInfo last(lastPart);
    QString suffix = QString::number(disk + 1);
    if (suffix.size() < 2)
        suffix.prepend(QLatin1Char('0'));
    return last.dir().filePath(last.completeBaseName() + QStringLiteral(".z") + suffix);
}

// A stretch of a directory joined from the parts of a set: from `at` in
// the joined bytes on (to the next stretch), the bytes from `offset` in
// part `disk`.
struct CJoinedStretch
{
    qint64 at;
    int disk;
    qint64 offset;
};

// The records of a directory that lie whole on the last part `file` of a
// set, up to its end record at `endAt`, as a directory of their own: the
// part with its end record saying so (the mended bytes in `endMend`); empty
// where no run of records on this part ends there.
QByteArray ZipDirectoryOnLastPart(QIODevice& file, qint64 endAt, int lastDisk, QVector<CJoinedStretch>& stretches,
                                  CZipPatch& endMend)
{
    QByteArray bytes;
    if (!ByteFields::ReadAt(file, 0, file.size(), bytes))
        return QByteArray();
    QBuffer part(&bytes);
    QHash<qint64, qint64> next;
    qint64 from = part.open(QIODevice::ReadOnly) ? ZipDirectoryFind::RunEndingAt(part, endAt, next) : -1;
    if (from < 0)
        return QByteArray();
    int count = 0;
    for (qint64 at = from; at != endAt; at = next.value(at))
        ++count;
    // The end record counts no more than 65535 of them: the run's last ones.
    for (; count > 0xFFFF; --count)
        from = next.value(from);
    char* e = bytes.data() + endAt;
    qToLittleEndian<quint16>(quint16(lastDisk), e + ZipEnd::kDirectoryDiskOffset);
    qToLittleEndian<quint16>(quint16(count), e + ZipEnd::kCountOnDiskOffset);
    qToLittleEndian<quint16>(quint16(count), e + ZipEnd::kCountOffset);
    qToLittleEndian<quint32>(quint32(endAt - from), e + ZipEnd::kDirectorySizeOffset);
    qToLittleEndian<quint32>(quint32(from), e + ZipEnd::kDirectoryOffsetOffset);
    // Its signature too, which may be the damage it was found by.
    std::memcpy(e, ZipEnd::kSignatureBytes, sizeof(ZipEnd::kSignatureBytes));
    endMend = qMakePair(endAt, bytes.mid(int(endAt), ZipEnd::kCommentLengthOffset));
    stretches = {{0, lastDisk, 0}};
    return bytes;
}

// The directory of a set whose last part `path` holds only its end (the
// directory starts on an earlier part), joined from every part it runs
// over with the end record after it, whose directory offset then reads 0;
// `stretches` says where each stretch came from. Where a part it runs
// over is missing, its records on the last part alone are the directory:
// the last part with its end record mended to give just them, which
// `endMend` holds (the entries the missing records named are lost). The
// end record is found as in one file (ZipDirectoryFind::EndRecord), the
// directory that ends right before it being the one joined over the
// parts: an end record whose signature alone was damaged is read with it
// mended, which `endMend` then holds. Empty where it starts on the last
// part or the joined bytes are not the size its end record gives.
QByteArray ZipDirectoryAcrossParts(const QString& path, QVector<CJoinedStretch>& stretches, CZipPatch& endMend)
{
    stretches.clear();
    endMend = CZipPatch();
    const QSharedPointer<CRetryFile> last = CFileFactory::GetInstance().GetNewFile(path);
    if (!last->open(QIODevice::ReadOnly) || last->size() < ZipEnd::kSize)
        return QByteArray();
    const qint64 size = last->size();
    const qint64 tailLength = qMin<qint64>(size, ZipEnd::kLargestTail);
    QByteArray tail;
    if (!ByteFields::ReadAt(*last, size - tailLength, tailLength, tail))
        return QByteArray();
    // Whether the directory an end record gives ends right where it starts:
    // from its offset on the part it starts on, over every part after it
    // whole, it runs to the record on the last part, and a header's
    // signature lies where it starts. Where a part it runs over is not at
    // hand, a run of records on the last part ends there. Each part's size
    // is read once (-1: not at hand), and the run walked for the first
    // signature asked (the last one in the part) alone: a tail full of
    // signatures costs no walk each.
    QHash<int, qint64> partSizes;
    bool walked = false;
    const auto directoryEndsAt = [&](int at, const ZipEnd::CRecord& fields) {
        const qint64 endAt = size - tailLength + at;
        if (fields.directoryDisk > fields.disk)
            return false;
        qint64 runs = endAt - qint64(fields.directoryOffset);
        for (int disk = fields.directoryDisk; disk < fields.disk; ++disk) {
            if (!partSizes.contains(disk)) {
                const QFileInfo part(ZipPartFile(path, disk));
                partSizes.insert(disk, part.isFile() ? part.size() : -1);
            }
            if (partSizes.value(disk) < 0) {
                QHash<qint64, qint64> next;
                const bool first = !walked;
                walked = true;
                return first && ZipDirectoryFind::RunEndingAt(*last, endAt, next) >= 0;
            }
            runs += partSizes.value(disk);
        }
        QByteArray signature;
        const QSharedPointer<CRetryFile> start = CFileFactory::GetInstance().GetNewFile(
            fields.directoryDisk == fields.disk ? path : ZipPartFile(path, fields.directoryDisk));
        return runs == qint64(fields.directorySize) && start->open(QIODevice::ReadOnly)
               && ByteFields::ReadAt(*start, fields.directoryOffset, 4, signature)
               && ByteFields::Le32(signature.constData()) == ZipCentral::kSignature;
    };
    const ZipDirectoryFind::CEndRecord found =
        ZipDirectoryFind::EndRecord(tail.constData(), int(tailLength), directoryEndsAt);
    // Bytes after the end record are no set's.
    if (!found.Found()
        || (!found.commentCut && found.at + ZipEnd::kSize + found.fields.commentLength != tail.size()))
        return QByteArray();
    const int end = found.at;
    const ZipEnd::CRecord& record = found.fields;
    const char* e = tail.constData() + end;
    const int lastDisk = record.disk;
    const int dirDisk = record.directoryDisk;
    const qint64 dirSize = record.directorySize;
    const qint64 dirOffset = record.directoryOffset;
    const qint64 endAt = size - tailLength + end;
    // Zip64 records are not joined.
    if (dirDisk >= lastDisk || lastDisk == 0xFFFF || dirOffset == ZipLocal::kInZip64 || endAt > dirSize
        || (end >= ZipLocator64::kSize && ByteFields::Le32(e - ZipLocator64::kSize) == ZipLocator64::kSignature)
        || dirSize > (qint64(1) << 26))
        return QByteArray();
    QByteArray joined;
    for (int disk = dirDisk; disk < lastDisk; ++disk) {
        const QSharedPointer<CRetryFile> part = CFileFactory::GetInstance().GetNewFile(ZipPartFile(path, disk));
        const qint64 from = disk == dirDisk ? dirOffset : 0;
        QByteArray bytes;
        if (!QFileInfo(ZipPartFile(path, disk)).isFile())
            return ZipDirectoryOnLastPart(*last, endAt, lastDisk, stretches, endMend);
        if (!part->open(QIODevice::ReadOnly) || part->size() < from || joined.size() + part->size() - from > dirSize
            || !ByteFields::ReadAt(*part, from, part->size() - from, bytes))
            return QByteArray();
        stretches.append({joined.size(), disk, from});
        joined += bytes;
    }
    QByteArray rest;
    if (joined.size() + endAt != dirSize || !ByteFields::ReadAt(*last, 0, size, rest))
        return QByteArray();
    stretches.append({joined.size(), lastDisk, 0});
    const int endInJoined = joined.size() + int(endAt);
    joined += rest;
    std::memset(joined.data() + endInJoined + ZipEnd::kDirectoryOffsetOffset, 0, 4);
    if (found.signatureMended) {
        std::memcpy(joined.data() + endInJoined, ZipEnd::kSignatureBytes, sizeof(ZipEnd::kSignatureBytes));
        endMend = qMakePair(endAt, QByteArray(ZipEnd::kSignatureBytes, sizeof(ZipEnd::kSignatureBytes)));
    }
    return joined;
}

// The sizes of the parts of a set named after its last part that lie
// beside it, as far as they run unbroken. Empty for a file without them.
QList<qint64> ZipSetPartSizesBeside(const QString& path)
{
    QList<qint64> sizes;
    if (QFileInfo(path).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0)
        return sizes;
    for (QFileInfo part(ZipPartFile(path, 0)); sizes.size() < 0xFFFE && part.isFile();
         part = QFileInfo(ZipPartFile(path, sizes.size())))
        sizes << part.size();
    return sizes;
}

// How many parts of a set named after its last part lie beside it, as far
// as they run unbroken, and the last part itself. 1 for a file without
// them.
int ZipSetPartsBeside(const QString& path)
{
    return ZipSetPartSizesBeside(path).size() + 1;
}

// The attributes a walked ZIP entry lists with, as the plug-in gives them:
// its DOS attributes, and on Unix the mark that the mode follows them.
quint32 ZipListingAttributes(const ZipListingWalk::CEntry& entry)
{
    const quint32 dos = entry.externalAttributes & 0xFFFF;
    return entry.host == 3 ? dos | kAttribUnixExtension : dos;
}

// The damaged headers a walk of a tar found, as the damage report holds
// them: by the names that could be read, else by their offsets.
QVector<CDamageReport::CSpot> TarSpots(const QVector<CTarDamage>& damage)
{
    QVector<CDamageReport::CSpot> spots;
    spots.reserve(damage.size());
    for (const CTarDamage& found : damage)
        spots.append({found.offset, found.name, found.reason, found.written});
    return spots;
}

// An item of an arj archive made on Unix: its time is a Unix time, its
// mode the Unix one, and a hard link names the item it links to (`link`).
// False for an item made elsewhere, whose fields the handler reads.
bool ArjOverride(const CArjUnixFields& fields, const QString& link, z7::CItemOverride& change)
{
    if (!fields.unixHost)
        return false;
    const quint32 mode = fields.mode | (fields.folder ? 0040000u : 0100000u);
    change.hasTime = true;
    change.time = kFileTimeUnixEpoch + quint64(fields.modified) * 10000000ull;
    change.hasMode = true;
    change.mode = mode;
    change.hasAttributes = true;
    change.attributes =
        (mode << 16) | kAttribUnixExtension | (fields.folder ? std::uint32_t(kAttribDirectory) : 0u);
    change.hardLink = link;
    return true;
}

// An lzh item as its header gives it: its name, and a symbolic link
// (stored as a folder entry) as the link its header says. False where the
// header adds nothing to the handler's.
bool LzhOverride(const CLzhName& name, z7::CItemOverride& change)
{
    change.path = name.path;
    if (name.link) {
        change.symLink = true;
        change.linkText = name.linkText;
        change.hasMode = true;
        change.mode = name.mode;
    }
    return !change.path.isEmpty() || change.symLink;
}

} // namespace

CUnarc7Z::CUnarc7Z()
{
    // Once listed, an item's path is its record's: the link keeps no copy.
    // Before, a ZIP item's name is read from its central record.
    m_Link.SetItemPathSource([this](std::uint32_t index, QString& path) {
        if (index < std::uint32_t(m_ListedItems) && index < std::uint32_t(m_ItemList.size())) {
            const CItemDescr& item = *m_ItemList.at(int(index))->m_Item;
            if (item.m_Index == int(index)) {
                path = item.m_Path.FullPath();
                return 1;
            }
        }
        return m_ZipNames.IsSet() ? m_ZipNames.Name(m_Link.GetStream(), index, path) : 0;
    });
}

CUnarc7Z::~CUnarc7Z()
{
    CloseArc();
}

IUnarcPtr CUnarc7Z::createSame() const
{
    QSharedPointer<CUnarc7Z> reader(new CUnarc7Z);
    reader->m_Codecs = m_Codecs;
    reader->m_CodecsLoaded = m_CodecsLoaded;
    if (m_AlterArc)
        reader->m_AlterArc = m_AlterArc->createSame();
    return reader;
}

// 1: the property is there; 0: the item has none; -1: the plug-in failed.
int CUnarc7Z::GetUInt64Value(std::uint32_t index, z7::PROPID propId, std::uint64_t& value) const
{
    z7::CPropVariant prop;
    if (m_Link.GetProperty(index, propId, prop) != z7::S_OK)
        return -1;
    if (prop.IsEmpty())
        return 0;
    return prop.ToUInt64(value) ? 1 : -1;
}

qint64 CUnarc7Z::GetAllItemsSize()
{
    if (!m_ItemList.isEmpty())
        return IUnarc::GetAllItemsSize();
    std::uint32_t count = 0;
    const z7::HRESULT hr = m_Link.GetNumberOfItems(count);
    if (hr != z7::S_OK)
        return qint64(hr);
    qint64 total = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t size = 0;
        if (GetUInt64Value(i, z7::kpidSize, size) == 1)
            total += qint64(size);
    }
    return total;
}

const IUnarcPtr& CUnarc7Z::GetAlterArc() const
{
    static const IUnarcPtr none;
    return m_ArcPath.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) ? m_AlterArc : none;
}

QSharedPointer<IArc> CUnarc7Z::GetArc() const
{
    // A ZIP archive inside a split set is no file that the writer could
    // change: it is repacked like the formats we cannot write.
    if (!m_IsZip || m_Link.Count() != 1)
        return QSharedPointer<IArc>();
    return QSharedPointer<IArc>(new CArcZIP);
}

bool CUnarc7Z::FileDeletingSupport() const
{
    return true;
}

bool CUnarc7Z::FileAddSupport() const
{
    return true;
}

bool CUnarc7Z::LoadCodecs()
{
    if (!m_CodecsLoaded)
        m_CodecsLoaded = m_Codecs.Load() == 0;
    return m_CodecsLoaded;
}

bool CUnarc7Z::MatchesSignature(const QByteArray& head) const
{
    // A shared prototype is asked too: it reads the table for this look
    // without changing itself.
    z7::CCodecs read;
    if (!m_CodecsLoaded && read.Load() != 0)
        return false;
    for (const z7::CArcInfo& format : (m_CodecsLoaded ? m_Codecs : read).Formats()) {
        if (format.MatchesSignature(head))
            return true;
    }
    return false;
}

int CUnarc7Z::GetEncryptionStyle() const
{
    return m_IsZip ? m_EncryptionStyle : 0;
}

bool CUnarc7Z::VerifyPassword(const QString& password, QString* innerName) const
{
    if (m_VerifyItem == 0xFFFFFFFFu || !m_HasPVInfo)
        return false;
    if (innerName && m_VerifyItem < std::uint32_t(m_ItemList.size())) {
        QString path = m_ItemList.at(int(m_VerifyItem))->m_Item->m_Path.FullPath();
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        *innerName = GetName(path);
    }
    // Passwords are UTF-8 bytes, as the writer and the plug-in take them.
    return VerifyPassByPVInfo(password.toUtf8(), m_PVInfo.strength, m_PVInfo.salt, m_PVInfo.verifier);
}

int CUnarc7Z::ExtractItem(const QString&, int)
{
    Throwex(Rc::kFailed);
}

// One open of a file: what the steps of OpenArcImpl hand on to one another.
struct CUnarc7Z::COpenRun
{
    COpenRun(const QString& file, CUnarc7Z& reader) : path(file), callback(&reader) {}

    const QString path;
    // The first open's callback, which asks for a password where the
    // archive needs one; the image's mended reading goes through it too.
    COpenCallbackZq callback;
    // An iso image's damage, read from its bytes before the plug-in is
    // given them (IsoScan.h): the pieces it is read over, the folders the
    // report names. Every other file's plan is empty.
    CIsoPlan iso;
    // The plug-in's answer to the last open tried.
    z7::HRESULT hr = z7::E_FAIL;
    // The image was opened over the plan's pieces.
    bool isoReadMended = false;
    // The fallback that opened the file: an ar archive with its damaged
    // member headers mended, a tar without its damaged headers.
    bool arMendedAtOpen = false;
    // The walk of an lzh archive's headers where the fallback opened it
    // mended: the plug-in's view no longer shows the damage it mended.
    bool lzhMendedAtOpen = false;
    CLzhHeaderCheck lzh;
    bool tarMended = false;
    // A numbered part that ends before its archive does, read joined with
    // the parts at hand.
    bool partsMissing = false;
    // The walk of an ar archive's member headers, made once (ArScanOf).
    bool arScanned = false;
    CArScan ar;
    qint64 arSize = -1;
};

int CUnarc7Z::OpenArcImpl(const QString& path)
{
    // Without the plug-in (or one of its registered formats) no file is an
    // archive of this reader's, and the next reader is tried.
    if (!LoadCodecs())
        return Rc::kFailed;
    m_SkipRootFolder = CZqArcSettings::instance().GetSkipRootFolder();
    COpenRun run(path, *this);
    run.iso = ScanIsoFile(path);
    m_IsoFolders = run.iso.image.folders;
    m_ZipPlan.directoryPatches.clear();
    // An archive that is only listed, and is a plain ZIP archive, is read
    // without the plug-in's entries, which would be most of the listing's
    // memory.
    if (m_ListingOnly && run.iso.image.pieces.isEmpty() && !run.iso.image.damaged && OpenZipForWalk(path))
        return 0;
    OpenFirst(run);
    // Where the plug-in takes the file for no archive: each fallback in
    // turn, once, until one opens it.
    for (const COpenStep& step : OpenFallbacks())
        if (run.hr != z7::S_OK && step.applies(*this, run))
            step.run(*this, run);
    if (run.hr != z7::S_OK)
        return OpenFailure(run);
    NoteOpened(run);
    // The opened archive's plan: each step that applies to it, in turn,
    // once; a step that ends the open gives its result.
    for (const COpenStep& step : PlanSteps()) {
        if (!step.applies(*this, run))
            continue;
        const int result = step.run(*this, run);
        if (result != 0)
            return result;
    }
    FindEntryDamage();
    return 0;
}

void CUnarc7Z::OpenFirst(COpenRun& run)
{
    run.hr = run.iso.readMendedFirst ? m_Link.Open2(m_Codecs, run.path, &run.callback, run.iso.image.pieces)
                                     : m_Link.Open2(m_Codecs, run.path, &run.callback);
    run.isoReadMended = run.iso.readMendedFirst && run.hr == z7::S_OK;
}

const std::vector<CUnarc7Z::COpenStep>& CUnarc7Z::OpenFallbacks()
{
    // None but the image's own is for a file whose directory asked for a
    // password, nor for an image whose own look found it damaged.
    static const auto mayMend = [](const CUnarc7Z&, const COpenRun& run) {
        return !run.callback.Open_WasPasswordAsked() && !run.iso.image.damaged;
    };
    static const std::vector<COpenStep> steps{
        // An iso image whose Joliet tree or a root record is damaged may
        // not open at all: it is read as mended (its sound primary tree in
        // place of the Joliet one, its root a folder again).
        {[](const CUnarc7Z&, const COpenRun& run) {
             return !run.iso.readMendedFirst && !run.callback.Open_WasPasswordAsked()
                    && !run.iso.image.pieces.isEmpty();
         },
         [](CUnarc7Z& r, COpenRun& run) {
             run.hr = r.m_Link.Open2(r.m_Codecs, run.path, &run.callback, run.iso.image.pieces);
             run.isoReadMended = run.hr == z7::S_OK;
             return 0;
         }},
        // An ar archive whose first member header is damaged: read with its
        // damaged headers mended.
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             const CArScan& scan = r.ArScanOf(run);
             run.arMendedAtOpen = r.OpenArWithMendedHeaders(run.path, scan, run.arSize, run.hr);
             return 0;
         }},
        // An lzh archive that the plug-in refuses for a damaged size in a
        // header (of its chain of extension headers, or a packed size):
        // read with the sizes mended; one whose first header does not read,
        // or that has bytes before it, from its first header that does.
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             run.lzhMendedAtOpen = r.OpenLzhWithMendedHeaders(run.path, run.lzh, run.hr);
             return 0;
         }},
        // A tar with a damaged header before its first entry (or one that
        // opens without entries): read without its damaged headers.
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             run.tarMended = r.OpenTarWithoutDamagedHeaders(run.path, run.hr);
             return 0;
         }},
        // A file named as an arj archive whose first bytes are no arj
        // header: read from its main header on (ArjArchiveStart).
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             r.OpenArjPastItsFront(run.path, run.hr);
             return 0;
         }},
        // A ZIP archive whose end record puts its directory on another
        // disk, while every entry lies in this file where its record says,
        // or one of whose directory headers lost its signature alone: read
        // as written (ZipDirectoryMends).
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             r.OpenZipWithMendedDirectory(run.path, run.hr);
             return 0;
         }},
        // The last part of a set some of whose earlier parts are missing.
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             r.OpenZipSetWithoutParts(run.path, run.hr);
             return 0;
         }},
        // The last part of a set read by itself.
        {mayMend,
         [](CUnarc7Z& r, COpenRun& run) {
             r.OpenZipLastPartAlone(run.path, run.hr);
             return 0;
         }},
    };
    return steps;
}

int CUnarc7Z::OpenFailure(const COpenRun& run) const
{
    // An iso image whose only sound-looking part is its descriptors:
    // damaged, not some other kind of file.
    if (run.iso.image.damaged)
        return Rc::kDamaged;
    // A silent probe asks nobody: an archive whose directory needs a
    // password it was not given is a sound archive that needs one, as
    // with a wrong password, not one the user declined to open.
    if (run.callback.Open_WasPasswordAsked())
        return run.callback.Open_WasPasswordDefined() || m_Probe ? Rc::kWrongPassword : Rc::kCancelled;
    // A numbered part that does not open by itself is one part of a
    // split set (whose other parts are missing, or not joined where no
    // handler reads split sets), whatever the format inside.
    return m_Link.IsNumberedPartFile() ? Rc::kMissingParts : Rc::kFailed;
}

void CUnarc7Z::NoteOpened(COpenRun& run)
{
    QString password;
    run.callback.Open_GetPasswordIfAny(password);
    if (!password.isEmpty())
        m_Emiter->m_password = password;
    // An encrypted directory that the password opened proves it.
    if (run.callback.Open_WasPasswordAsked())
        NotePasswordOpened(password);
    m_Opened = true;
    m_IsZip = m_Link.GetFormatName() == QLatin1String("zip");
}

const std::vector<CUnarc7Z::COpenStep>& CUnarc7Z::PlanSteps()
{
    static const auto always = [](const CUnarc7Z&, const COpenRun&) { return true; };
    static const auto zip = [](const CUnarc7Z& r, const COpenRun&) { return r.m_IsZip; };
    // Each step that reads the file again says so ("reopens"): through
    // ReopenOrClose, or OpenOverAs for a try that another open follows.
    static const std::vector<COpenStep> steps{
        // A ZIP archive of a split set that the handler began at a later
        // local header. Reopens: a try with that header hidden, else once
        // as the handler began it.
        {zip, [](CUnarc7Z& r, COpenRun& run) { return r.ReopenSetZipAtItsStart(run.path, run.callback); }},
        // The plug-in's own report of the archive it opened.
        {always, [](CUnarc7Z& r, COpenRun& run) { return r.NoteOpenErrors(run); }},
        // Entries that follow one another with nothing that lists them.
        // Reopens: once over the lzh sizes or ar headers mended, where any.
        {[](const CUnarc7Z& r, const COpenRun&) {
             const QString format = r.m_Link.GetFormatName();
             return r.m_Link.Count() == 1
                    && (format == QLatin1String("Ar") || format == QLatin1String("Lzh")
                        || format == QLatin1String("Arj"));
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.CheckEntriesInTurn(run); }},
        // A tar that the plug-in read only up to a damaged header, or whose
        // walk is to lay out what it reads; a tar that a numbered set's parts
        // join to is walked the same way. Reopens: once without the damaged
        // headers, where the walk found any.
        {[](const CUnarc7Z& r, const COpenRun& run) {
             return !run.tarMended && (r.m_Link.Count() == 1 || (r.m_Link.Count() == 2 && r.JoinedSet()))
                    && r.m_Link.GetFormatName() == QLatin1String("tar")
                    && (r.m_Damage.Damaged() || r.TarItemsAskWalk() || r.m_Link.DataAfterEnd() >= 0);
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.ReopenTarPastDamagedHeaders(run.path); }},
        // The rest of an iso image's plan. Reopens: once over the pieces
        // that mend the ISO 9660 tree, where any; once by the UDF tree,
        // where that is better.
        {[](const CUnarc7Z& r, const COpenRun& run) {
             return run.isoReadMended || (r.m_Link.Count() == 1 && r.m_Link.GetFormatName() == QLatin1String("Iso"));
         },
         [](CUnarc7Z& r, COpenRun& run) {
             return r.ReadIsoAsPlanned(run.path, run.iso, run.isoReadMended, run.callback);
         }},
        // The plug-in's own report of what it found wrong in an image's
        // tree, given with no error flag and no entry to name: a tree nested
        // deeper than it follows (it stops there, and what lies below is
        // lost), or a record whose field held in both byte orders differs
        // between them where our look at the trees reads none (a volume
        // sequence number). The image is damaged as far as a reader goes.
        {[](const CUnarc7Z& r, const COpenRun&) {
             return r.m_Link.Count() == 1 && IsImageFormat(r.m_Link.GetFormatName());
         },
         [](CUnarc7Z& r, COpenRun&) {
             z7::CPropVariant error;
             r.m_Damage.MarkDamaged(r.m_Link.GetArchiveProperty(z7::kpidError, error) == z7::S_OK
                                    && !error.ToQString().isEmpty());
             return 0;
         }},
        // ZIP: the side information (our own reading of the directory),
        // then the mends of what the plug-in does not read as written, each
        // a fallback where the ones before left the archive unmended.
        {zip, [](CUnarc7Z& r, COpenRun&) {
             r.m_ZipOffsets.clear();
             r.LoadZipSideInfo();
             r.NoteZipAbsentItems();
             return 0;
         }},
        // Reopens: once over the directory mended, where it needs it.
        {zip, [](CUnarc7Z& r, COpenRun& run) { return r.MendZipDirectoryAfterOpen(run.path); }},
        // Reopens: tries in turn with the end record mended, without the
        // missing parts, the last part alone; at most three.
        {[](const CUnarc7Z& r, const COpenRun&) {
             return r.m_IsZip && r.m_Link.Count() == 1 && !r.m_Link.VolumesMissing(0).isEmpty();
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.ReadZipWithoutItsOtherParts(run.path); }},
        // An archive without a directory (cut before it; the plug-in finds
        // it damaged), or whose directory lost headers (one overwritten):
        // the entries are read as a walk of their local headers finds them,
        // with a directory of them after the bytes kept, where the walk
        // finds no fewer than the plug-in lists. The plug-in's own walk
        // takes an entry whose descriptor the damaged directory follows
        // for one with data after its end. A directory read mended that
        // still lost headers is no list to follow either: the walk reads its
        // entries, those mends kept. Reopens: once over the recovered
        // directory.
        {[](const CUnarc7Z& r, const COpenRun&) {
             return r.m_IsZip && r.ZipStreamMendable() && !r.m_ZipInfo.IsWhole()
                    && (r.m_Damage.Damaged() || r.m_Damage.UnexpectedEnd());
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.OpenZipWithRecoveredDirectory(run.path, r.m_ZipInfo.IsLoaded()); }},
        // A directory that lost headers, or whose end record no longer says
        // where and how large it is, is damaged.
        {zip, [](CUnarc7Z& r, COpenRun&) {
             r.m_ZipPlan.directoryDamaged = r.m_ZipInfo.IsLoaded() && !r.m_ZipInfo.IsWhole();
             return 0;
         }},
        // The ZIP reader reads no split set: the records that their local
        // headers and data correct are mended here. Reopens: once over
        // those records, where any.
        {[](const CUnarc7Z& r, const COpenRun&) {
             return r.m_IsZip && !r.ZipViewIsWhole() && r.m_ZipInfo.IsWhole() && r.m_Link.Count() > 1
                    && r.ZipStreamMendable();
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.OpenZipWithMendedRecords(run.path); }},
        // A set that the plug-in joined itself, none of it read as mended
        // yet. Reopens: once over its parts' local headers mended, where any.
        {[](const CUnarc7Z& r, const COpenRun&) {
             return r.m_IsZip && !r.ZipViewIsWhole() && r.m_Link.VolumesJoined(0) > 0
                    && r.m_ZipPlan.directoryPatches.isEmpty() && !r.m_ZipPlan.readMended;
         },
         [](CUnarc7Z& r, COpenRun& run) { return r.OpenZipWithMendedPartHeaders(run.path); }},
        {[](const CUnarc7Z& r, const COpenRun&) { return r.m_IsZip && !r.ZipViewIsWhole(); },
         [](CUnarc7Z& r, COpenRun& run) { return r.LeaveUnfollowedZipToItsReader(run.path); }},
        // Entries whose data is another's.
        {zip, [](CUnarc7Z& r, COpenRun&) {
             r.FindZipOverlaps();
             return 0;
         }},
        // A set read joined up to its missing parts that holds no entry.
        {[](const CUnarc7Z& r, const COpenRun& run) { return r.m_IsZip && run.partsMissing; },
         [](CUnarc7Z& r, COpenRun&) {
             std::uint32_t count = 0;
             if (r.m_Link.GetNumberOfItems(count) == z7::S_OK && count > 0)
                 return 0;
             r.CloseArcImpl();
             return int(Rc::kMissingParts);
         }},
        // What the local headers show. Reopens: once over the records they
        // mend, where any.
        {zip, [](CUnarc7Z& r, COpenRun& run) { return r.MendZipRecordsByLocalHeaders(run.path); }},
    };
    return steps;
}

int CUnarc7Z::NoteOpenErrors(COpenRun& run)
{
    // A tar that ends without its end-of-archive blocks is cut, wherever
    // the cut lies: one cut right after an entry cannot be told from the
    // end of a whole archive by anything else.
    const std::uint64_t flags = m_Link.ErrorFlags();
    // A numbered part that ends before its archive does is one part of a
    // split set whose later parts are not at hand (or not read, where no
    // handler joins them): not an archive of its own. Where the handler
    // joined the parts at hand, the archive is read as one cut where they
    // end: the entries of a ZIP archive are found by their local headers,
    // those of any other archive as they follow one another, and the parts
    // not at hand are named.
    run.partsMissing = (flags & z7::kErrorFlagsUnexpectedEnd) != 0 && m_Link.IsNumberedPartFile();
    if (run.partsMissing && !(m_IsZip ? m_Link.Count() > 1 && ZipStreamMendable() : JoinedSet())) {
        CloseArcImpl();
        return Rc::kMissingParts;
    }
    // A ZIP archive that lost bytes at its front: the plug-in finds its
    // whole end record and reckons its start before the file's first byte.
    // The end it then also calls unexpected is that of the archive as it
    // reckons it, reaching before the file; the archive's end is whole.
    m_Damage.SetStartMissing(m_IsZip && (flags & z7::kErrorFlagsUnavailableStart) != 0 && BytesMissingAtStart() > 0);
    m_Damage.SetUnexpectedEnd((flags & z7::kErrorFlagsUnexpectedEnd) != 0 && !m_Damage.StartMissing());
    // A tar read mended is damaged where its walk found damage, not where
    // it only laid out what the plug-in reads otherwise.
    m_Damage.SetDamaged((run.tarMended && !m_Damage.Spots().isEmpty()) || (flags & kDamageFlags) != 0
                        || m_Link.InnerArchiveUnopened());
    // A set with a part that lost bytes or gained some, or read up to a
    // gap, is damaged, also where nothing else is found wrong.
    m_Damage.MarkDamaged(!SetPartsLost().isEmpty());
    return 0;
}

int CUnarc7Z::CheckEntriesInTurn(COpenRun& run)
{
    // The handler ends the archive at the first header it cannot read, and
    // what follows it are entries lost, not an appendix.
    const QString format = m_Link.GetFormatName();
    m_Damage.SetHeadersDamagedAt(m_Link.DataAfterEnd());
    m_Damage.MarkDamaged(m_Damage.HeadersDamagedAt() >= 0);
    if (format == QLatin1String("Lzh")) {
        const int checked = CheckLzhHeaders(run.path, run.lzhMendedAtOpen ? &run.lzh : nullptr);
        if (checked != 0)
            return checked;
    }
    if (format == QLatin1String("Ar")) {
        const CArScan& scan = ArScanOf(run);
        const int checked = CheckArMembers(run.path, scan, run.arSize, run.arMendedAtOpen);
        if (checked != 0)
            return checked;
    }
    if (format == QLatin1String("Arj"))
        ReadArjUnixFields();
    return 0;
}

int CUnarc7Z::MendZipDirectoryAfterOpen(const QString& path)
{
    // The plug-in opens a directory that lost a header's signature, or
    // whose headers share a local header, its own way, which need not be
    // as written: it reads it mended.
    bool mend = false;
    if (m_ZipPlan.directoryPatches.isEmpty() && ZipStreamMendable() && m_ZipInfo.IsLoaded()) {
        z7::CInStreamDevice device(m_Link.GetStream());
        mend = device.open(QIODevice::ReadOnly)
               && (!ZipDirectoryMends(device, m_ZipInfo.Directory()).isEmpty()
                   || !ZipSetEndRecordMend(device, m_ZipInfo.Directory(), ZipSetPartSizesBeside(path)).isEmpty());
    }
    m_Link.Slot()->RethrowIfAny();
    if (!mend)
        return 0;
    z7::HRESULT mended = z7::E_FAIL;
    OpenZipWithMendedDirectory(path, mended);
    if (mended != z7::S_OK) {
        CloseArcImpl();
        return Rc::kFailed;
    }
    m_ZipOffsets.clear();
    LoadZipSideInfo();
    return 0;
}

int CUnarc7Z::ReadZipWithoutItsOtherParts(const QString& path)
{
    // The last part of a set whose other parts are not at hand (the
    // handler asked for them), where its directory or entries are not all
    // where its end record and directory put them. Where they all are, the
    // file is an archive of its own whose disk numbers are damaged.
    bool inThisFile = false;
    if (m_ZipInfo.IsLoaded()) {
        z7::CInStreamDevice device(m_Link.GetStream());
        inThisFile = device.open(QIODevice::ReadOnly) && m_ZipInfo.Directory().LocalHeadersWhereRecordsSay(device);
    }
    m_Link.Slot()->RethrowIfAny();
    if (inThisFile)
        return 0;
    // Where its end record's disk numbers are damaged, the handler asked
    // for parts that the set never had.
    CloseArcImpl();
    z7::HRESULT mended = z7::E_FAIL;
    OpenZipWithMendedDirectory(path, mended);
    if (mended != z7::S_OK || !m_Link.VolumesMissing(0).isEmpty()) {
        // The entries on the parts at hand are still read.
        CloseArcImpl();
        mended = z7::E_FAIL;
        OpenZipSetWithoutParts(path, mended);
        if (mended != z7::S_OK) {
            CloseArcImpl();
            OpenZipLastPartAlone(path, mended);
        }
        if (mended != z7::S_OK) {
            CloseArcImpl();
            return Rc::kMissingParts;
        }
    }
    m_Opened = true;
    m_IsZip = true;
    m_ZipOffsets.clear();
    LoadZipSideInfo();
    NoteZipAbsentItems();
    return 0;
}

int CUnarc7Z::LeaveUnfollowedZipToItsReader(const QString& path)
{
    // The central directory is the list of entries. When the plug-in could
    // not follow a sound one (it then lists what it finds entry by entry,
    // and stops at the first damaged one), the archive is left to the ZIP
    // reader, which lists every entry of the directory and reports each one
    // that cannot be read. A directory that cannot be trusted is no list to
    // follow: the entries the plug-in found by their local headers stand, as
    // they do for a set that the plug-in joined itself: the ZIP reader reads
    // no set.
    const bool joined = m_Link.VolumesJoined(0) > 0;
    if (!joined && (m_ZipInfo.IsWhole() || (!m_ZipInfo.IsLoaded() && ZipReaderOpens(path)))) {
        CloseArcImpl();
        return Rc::kFailed;
    }
    m_ZipPlan.unfollowed = true;
    return 0;
}

int CUnarc7Z::MendZipRecordsByLocalHeaders(const QString& path)
{
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return 0;
    CZipHeaderFindings found = ScanZipLocalHeaders(AllItems(count));
    if (!found.mends.isEmpty()) {
        // A central record whose CRC or sizes its local header contradicts
        // while that header fits its data: the plug-in refuses the entry as
        // one with damaged headers. Read as its local header says, the data
        // is checked against it and written where it checks out; the
        // archive stays damaged.
        qint64 size = -1;
        {
            z7::CInStreamDevice device(m_Link.GetStream());
            if (device.open(QIODevice::ReadOnly))
                size = device.size();
        }
        m_Link.Slot()->RethrowIfAny();
        const QVector<z7::CStreamPiece> pieces = z7::PatchedPieces(m_ZipPlan.directoryPatches + found.mends, size);
        if (!pieces.isEmpty() && ReopenOrClose(path, QString(), pieces) != 0)
            Throwex(Rc::kDamaged);
        m_ZipPlan.readMended = true;
        m_ZipPlan.mended = found.mended;
        // Records mended by their local headers may have the plug-in follow
        // a directory it gave up before: the entries it lists now are
        // looked at once more, as they are (the archive is mended no
        // further).
        std::uint32_t relisted = 0;
        if (m_Link.GetNumberOfItems(relisted) == z7::S_OK && relisted != count) {
            // The items mended, by their records.
            const QSet<int> mendedEntries = m_ZipPlan.MendedEntries(m_ZipEntry);
            m_ZipOffsets.clear();
            LoadZipSideInfo();
            m_ZipPlan.mended.clear();
            m_ZipPlan.MarkMendedEntries(mendedEntries, m_ZipEntry);
            NoteZipAbsentItems();
            FindZipOverlaps();
            count = relisted;
            found = ScanZipLocalHeaders(AllItems(count));
        }
    }
    // What the headers show of the items listed now is the plan's.
    m_ZipPlan.headersLooked = count;
    m_ZipPlan.headersRead = found.headersRead;
    m_ZipPlan.localNames = found.localNames;
    m_ZipPlan.unread = found.unread;
    return 0;
}

QVector<std::uint32_t> CUnarc7Z::AllItems(std::uint32_t count)
{
    QVector<std::uint32_t> all(static_cast<int>(count));
    for (std::uint32_t i = 0; i < count; ++i)
        all[int(i)] = i;
    return all;
}

void CUnarc7Z::FindEntryDamage()
{
    // The report holds no entry yet but those that the walks of headers in
    // turn named (CheckEntriesInTurn), formats none of the rules below is for.
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return;
    // The ZIP plan's items, each by the first of its facts (ZipPlan.h).
    if (m_IsZip) {
        NoteZipListingFacts(count);
        ReportZipPlan(m_ZipPlan, m_Damage);
    }
    // An image's folders whose records are damaged (IsoScan.h).
    ReportIsoFolders(m_IsoFolders, m_Link, m_Damage);
}

void CUnarc7Z::NoteZipListingFacts(std::uint32_t count)
{
    // An archive that lost bytes at its front (the plug-in finds where
    // it started, before the file): the entries whose local headers lay
    // in them have nothing in the file to read.
    m_ZipPlan.lostAtFront.clear();
    const quint64 missing = BytesMissingAtStart();
    if ((m_Link.ErrorFlags() & z7::kErrorFlagsUnavailableStart) != 0 && missing > 0) {
        ReadZipOffsets();
        for (int i = 0; i < m_ZipOffsets.size(); ++i)
            if (m_ZipOffsets.at(i) < missing)
                m_ZipPlan.lostAtFront.insert(std::uint32_t(i), z7::OperationFailureReason(z7::kOpResUnavailable));
    }
    // A record whose Unix mode calls it a folder while it holds data.
    m_ZipPlan.folderWithData.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t size = 0;
        std::uint64_t mode = 0;
        if (GetUInt64Value(i, z7::kpidPosixAttrib, mode) == 1 && (mode & 0170000) == 0040000
            && GetUInt64Value(i, z7::kpidSize, size) == 1 && size > 0)
            m_ZipPlan.folderWithData.insert(i);
    }
}

bool CUnarc7Z::OpenOverAs(const QString& path, const QString& format, const QVector<z7::CStreamPiece>& pieces,
                          const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces, COpenCallbackZq* callback)
{
    COpenCallbackZq own(this);
    if (m_Link.Open2(m_Codecs, path, callback ? callback : &own, pieces, volumePieces) != z7::S_OK)
        return false;
    if (m_Link.GetFormatName() != format) {
        m_Link.Close();
        return false;
    }
    return true;
}

int CUnarc7Z::ReopenOrClose(const QString& path, const QString& format, const QVector<z7::CStreamPiece>& pieces,
                            const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces, COpenCallbackZq* callback)
{
    COpenCallbackZq own(this);
    if (m_Link.Open2(m_Codecs, path, callback ? callback : &own, pieces, volumePieces) != z7::S_OK
        || (!format.isEmpty() && m_Link.GetFormatName() != format)) {
        CloseArcImpl();
        return Rc::kFailed;
    }
    return 0;
}

int CUnarc7Z::ReadIsoAsPlanned(const QString& path, const CIsoPlan& iso, bool readMended, COpenCallbackZq& callback)
{
    const auto isoTreeOpen = [this] {
        return m_Link.Count() == 1 && m_Link.GetFormatName() == QLatin1String("Iso");
    };
    if (readMended) {
        m_Damage.MarkDamaged();
    } else if (isoTreeOpen()) {
        // The plug-in opened the image as it is, by its ISO 9660 tree (its
        // error flags of that open are taken already): it is given the
        // image once more, over the pieces that mend that tree, where any.
        // It lists the Joliet tree where there is one (the sound primary
        // tree lists every file), and nothing under a root that is no
        // folder.
        m_Damage.MarkDamaged(iso.isoTree.damaged);
        m_IsoFolders = iso.isoTree.folders;
        if (!iso.isoTree.pieces.isEmpty() && ReopenOrClose(path, QString(), iso.isoTree.pieces, {}, &callback) != 0)
            return Rc::kFailed;
    }
    if (!isoTreeOpen())
        return 0;
    // The plan's second step, bounded to this one pass: the overrides are
    // by the plug-in's item numbers, which only its listing of the image as
    // it was given it (mended or not) tells.
    CIsoListingPlan listing;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            listing = PlanIsoListing(device, m_Link);
    }
    m_Link.Slot()->RethrowIfAny();
    m_Link.SetItemOverrides(listing.overrides);
    m_Damage.MarkDamaged(listing.listingUnmatched);
    m_Damage.SetHeadersDamagedAt(listing.udfDamagedAt);
    if (listing.udfTree) {
        const int udf = ReadIsoByUdfTreeWhereBetter(path, listing.rockRidge, iso.udfLooped);
        if (udf != 0)
            return udf;
    }
    // A name that clashed cannot be trusted: its file is written under the
    // name it took, and named.
    if (isoTreeOpen()) {
        for (const std::uint32_t i : qAsConst(listing.clashed))
            m_Damage.SetEntry(i, CDamageReport::DamagedHeadersText(), true);
    }
    return 0;
}

int CUnarc7Z::ReadIsoByUdfTreeWhereBetter(const QString& path, const CRockRidgeTree& rockRidge, bool udfLooped)
{
    // Where the two trees differ, the one whose descriptors carry checks
    // is taken, if it is whole itself: its descriptors' checks pass, it
    // lists the files, and it leads to no folder twice (read by it, the
    // plug-in would follow that folder once per way down). Where they give
    // the same files, the ISO 9660 tree is read: its Rock Ridge entries
    // keep links and modes that the UDF tree lacks.
    if (m_Damage.HeadersDamagedAt() >= 0 || udfLooped) {
        m_Damage.MarkDamaged();
        return 0;
    }
    COpenCallbackZq callback(this);
    z7::CArchiveLink udf;
    std::uint32_t udfCount = 0;
    if (udf.OpenAs(m_Codecs, path, &callback, QStringLiteral("Udf")) != z7::S_OK
        || (udf.ErrorFlags() & kDamageFlags) != 0 || udf.GetNumberOfItems(udfCount) != z7::S_OK || udfCount == 0)
        return 0;
    if (!m_Damage.Damaged() && SameFilesInBothTrees(m_Link, udf))
        return 0;
    udf.Close();
    if (m_Link.OpenAs(m_Codecs, path, &callback, QStringLiteral("Udf")) != z7::S_OK) {
        CloseArcImpl();
        return Rc::kFailed;
    }
    // An image whose ISO 9660 tree our look found damaged stays damaged;
    // one whose trees only differ is read whole by the checked one. The
    // links that only the Rock Ridge tree keeps are taken from it; one that
    // the trees name apart cannot be told from an empty file, which is
    // named.
    m_IsoFolders = CIsoFolderDamage();
    QList<std::uint32_t> unread;
    m_Link.SetItemOverrides(RockRidgeLinks(rockRidge, m_Link, unread));
    for (const std::uint32_t i : qAsConst(unread))
        m_Damage.SetEntry(i, CDamageReport::DamagedHeadersText(), true);
    return 0;
}

int CUnarc7Z::ReopenTarPastDamagedHeaders(const QString& path)
{
    CTarScan scan;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            scan = ScanTar(device);
    }
    m_Link.Slot()->RethrowIfAny();
    if (scan.pieces.isEmpty()) {
        // Where the plug-in found damage, the archive stays damaged; bytes
        // after a sound tar's end are none, but a header overwritten with
        // zeros, with no sound one after it, is.
        m_Damage.SetSpots(TarSpots(scan.damage));
        m_Damage.MarkDamaged(!m_Damage.Spots().isEmpty());
        NameTarEntriesOnOddParts(scan.entries);
        return 0;
    }
    // The same file again, as the plug-in would read it without the damaged
    // headers; it stays a damaged archive.
    if (ReopenOrClose(path, QStringLiteral("tar"), scan.pieces) != 0)
        return Rc::kFailed;
    m_Damage.SetSpots(TarSpots(scan.damage));
    // Its end as read without the damaged headers (the first reading may
    // have stopped at one).
    const std::uint64_t flags = m_Link.ErrorFlags();
    m_Damage.SetUnexpectedEnd((flags & z7::kErrorFlagsUnexpectedEnd) != 0);
    m_Damage.SetDamaged(!m_Damage.Spots().isEmpty() || (flags & kDamageFlags) != 0 || !SetPartsLost().isEmpty());
    NameTarEntriesOnOddParts(scan.entries);
    return 0;
}

void CUnarc7Z::NameTarEntriesOnOddParts(const QVector<CTarEntrySpan>& entries)
{
    const QVector<z7::CPartSpan> odd = JoinedSet() ? m_Link.VolumesOddLength(0) : QVector<z7::CPartSpan>();
    std::uint32_t count = 0;
    if (odd.isEmpty() || m_Link.GetNumberOfItems(count) != z7::S_OK)
        return;
    // Where the walk's entries are not the plug-in's, none can be told
    // apart: every entry is named.
    const bool matched = int(count) == entries.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (m_Damage.FindEntry(i))
            continue;
        for (const z7::CPartSpan& part : odd) {
            const CTarEntrySpan* entry = matched ? &entries.at(int(i)) : nullptr;
            if (!entry || (entry->begin < part.end && entry->end > part.begin)) {
                m_Damage.SetEntry(i, CDamageReport::PartNotReadText(part.name), true);
                break;
            }
        }
    }
}

int CUnarc7Z::CheckLzhHeaders(const QString& path, const CLzhHeaderCheck* mendedAtOpen)
{
    CLzhHeaderCheck check;
    qint64 size = -1;
    if (mendedAtOpen) {
        check = *mendedAtOpen;
    } else {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly)) {
            check = ::CheckLzhHeaders(device);
            size = device.size();
        }
    }
    m_Link.Slot()->RethrowIfAny();
    if (mendedAtOpen) {
        m_Damage.MarkDamaged();
    } else if (!check.sizeMends.isEmpty() || !check.bytesLeftOut.isEmpty()) {
        // The plug-in goes from header to header by the packed sizes and
        // the chains of extension headers: with the damaged ones mended it
        // finds the entries after them.
        if (ReopenOrClose(path, QString(), z7::PatchedPieces(check.sizeMends, size, check.bytesLeftOut)) != 0)
            return Rc::kFailed;
        m_Damage.SetHeadersDamagedAt(m_Link.DataAfterEnd());
        m_Damage.SetUnexpectedEnd((m_Link.ErrorFlags() & z7::kErrorFlagsUnexpectedEnd) != 0);
        m_Damage.MarkDamaged();
    }
    std::uint32_t count = 0;
    const bool matched = m_Link.GetNumberOfItems(count) == z7::S_OK && int(count) == check.sound.size();
    if (matched && check.names.size() == check.sound.size()) {
        QHash<std::uint32_t, z7::CItemOverride> overrides;
        for (int i = 0; i < check.names.size(); ++i) {
            z7::CItemOverride change;
            if (LzhOverride(check.names.at(i), change))
                overrides.insert(std::uint32_t(i), change);
        }
        m_Link.SetItemOverrides(std::move(overrides));
    }
    for (int i = 0; i < check.sound.size(); ++i) {
        if (check.sound.at(i))
            continue;
        m_Damage.MarkDamaged();
        // The item of the header is written as the header says, and named;
        // one whose name a sound header also gives is left out.
        if (matched)
            m_Damage.SetEntry(i, CDamageReport::DamagedHeadersText(),
                              !(i < check.leftOut.size() && check.leftOut.at(i)));
    }
    if (check.cut) {
        m_Damage.SetUnexpectedEnd(true);
        m_Damage.MarkDamaged();
    }
    return 0;
}

bool CUnarc7Z::OpenLzhWithMendedHeaders(const QString& path, CLzhHeaderCheck& check, z7::HRESULT& hr)
{
    const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    const auto openFrom = [&](qint64 start) {
        check = ::CheckLzhHeaders(*file, start);
        QList<QPair<qint64, qint64>> leftOut = check.bytesLeftOut;
        if (start > 0)
            leftOut.prepend(qMakePair(qint64(0), start));
        const QVector<z7::CStreamPiece> pieces = z7::PatchedPieces(check.sizeMends, file->size(), leftOut);
        return !pieces.isEmpty() && OpenOverAs(path, QStringLiteral("Lzh"), pieces);
    };
    QByteArray method;
    // A file that begins with an lzh header (its method "-l??-").
    if (ByteFields::ReadAt(*file, 2, 5, method) && method.startsWith("-l") && method.endsWith('-') && openFrom(0)) {
        hr = z7::S_OK;
        return true;
    }
    // A file named as an lzh archive whose first header does not read, or
    // that has bytes before it: read from the first header that does.
    if (!path.endsWith(QLatin1String(".lzh"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".lha"), Qt::CaseInsensitive))
        return false;
    const CLzhArchiveStart start = LzhArchiveStart(*file);
    if (start.at <= 0 || !openFrom(start.at))
        return false;
    hr = z7::S_OK;
    // The entry of the header that does not read is lost: named where its
    // header still gives the name, else where it stood.
    if (start.headerLost)
        m_Damage.SetSpots({{0, start.lostName, CDamageReport::DamagedHeadersText(), false}});
    // A program before the archive loses nothing: the headers are checked
    // as the plug-in reads them, unless some were mended.
    return start.headerLost || !check.sizeMends.isEmpty() || !check.bytesLeftOut.isEmpty();
}

CArScan CUnarc7Z::ScanArFile(const QString& path, qint64& size) const
{
    CArScan scan;
    const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
    if (file->open(QIODevice::ReadOnly)) {
        scan = ScanAr(*file);
        size = file->size();
    }
    return scan;
}

const CArScan& CUnarc7Z::ArScanOf(COpenRun& run) const
{
    if (!run.arScanned) {
        run.ar = ScanArFile(run.path, run.arSize);
        run.arScanned = true;
    }
    return run.ar;
}

bool CUnarc7Z::OpenArWithMendedHeaders(const QString& path, const CArScan& scan, qint64 size, z7::HRESULT& hr)
{
    if (!scan.isAr || (scan.mends.isEmpty() && scan.leftOut.isEmpty())
        || !OpenOverAs(path, QStringLiteral("Ar"), z7::PatchedPieces(scan.mends, size, scan.leftOut)))
        return false;
    hr = z7::S_OK;
    return true;
}

int CUnarc7Z::CheckArMembers(const QString& path, const CArScan& scan, qint64 size, bool mendedAtOpen)
{
    const bool changed = !scan.mends.isEmpty() || !scan.leftOut.isEmpty();
    // A header given without a time later than the plug-in reads is no
    // damaged one.
    const bool damaged = scan.damaged.contains(true) || !scan.leftOut.isEmpty();
    if (changed && mendedAtOpen) {
        m_Damage.MarkDamaged(damaged);
    } else if (changed) {
        // The plug-in goes from header to header by the sizes: with the
        // damaged headers mended, and the bytes that belong to no member
        // left out, it finds the members after them.
        if (ReopenOrClose(path, QString(), z7::PatchedPieces(scan.mends, size, scan.leftOut)) != 0)
            return Rc::kFailed;
        m_Damage.SetHeadersDamagedAt(m_Link.DataAfterEnd());
        m_Damage.SetUnexpectedEnd((m_Link.ErrorFlags() & z7::kErrorFlagsUnexpectedEnd) != 0);
        m_Damage.MarkDamaged(damaged || m_Damage.HeadersDamagedAt() >= 0 || m_Damage.UnexpectedEnd());
    }
    std::uint32_t count = 0;
    const bool listed = m_Link.GetNumberOfItems(count) == z7::S_OK;
    // A package's version member, where the plug-in lists it as a package,
    // stands before the first item it lists.
    const int hidden = listed && scan.deb && int(count) == scan.damaged.size() - 1 ? 1 : 0;
    const bool matched = listed && int(count) == scan.damaged.size() - hidden;
    for (int i = 0; i < scan.damaged.size(); ++i) {
        if (!scan.damaged.at(i))
            continue;
        m_Damage.MarkDamaged();
        // The member is written as its mended header frames it, and named.
        if (matched && i >= hidden)
            m_Damage.SetEntry(i - hidden,
                              scan.bytesAfter.contains(i) ? z7::OperationFailureReason(z7::kOpResDataAfterEnd)
                                                          : CDamageReport::DamagedHeadersText(),
                              true);
    }
    // The last member, read as far as the file goes, ends before its end:
    // the last one listed, named as such whatever was noted of its header.
    if (scan.lastMemberCut) {
        m_Damage.SetUnexpectedEnd(true);
        m_Damage.MarkDamaged();
        if (listed && count > 0)
            m_Damage.SetEntry(count - 1, CDamageReport::UnexpectedEndText(), true);
    }
    // Each member is a file, whatever type its mode field holds.
    QHash<std::uint32_t, z7::CItemOverride> overrides;
    for (std::uint32_t i = 0; listed && i < count; ++i) {
        std::uint64_t mode = 0;
        if (GetUInt64Value(i, z7::kpidPosixAttrib, mode) != 1 || mode == 0)
            continue;
        z7::CItemOverride change;
        change.hasMode = true;
        change.mode = ArMemberMode(mode);
        overrides.insert(i, change);
    }
    // A time later than the plug-in reads, which it was given without.
    for (const QPair<int, qint64>& later : scan.laterTimes) {
        if (!matched || later.first < hidden)
            continue;
        z7::CItemOverride& change = overrides[std::uint32_t(later.first - hidden)];
        change.hasTime = true;
        change.time = kFileTimeUnixEpoch + quint64(later.second) * 10000000ull;
    }
    m_Link.SetItemOverrides(std::move(overrides));
    return 0;
}

void CUnarc7Z::ReadArjUnixFields()
{
    CArjHeaders headers;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            headers = ReadArjHeaders(device);
    }
    m_Link.Slot()->RethrowIfAny();
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK || int(count) != headers.entries.size())
        return;
    // A hard link names an item before it by its stored name; one that
    // names none keeps that name, and its extraction is named as failing.
    QHash<std::uint32_t, QString> links;
    QHash<QByteArray, std::uint32_t> seen;
    for (int i = 0; i < headers.entries.size(); ++i) {
        const CArjUnixFields& fields = headers.entries.at(i);
        if (!fields.hardLinkTo.isEmpty()) {
            const auto target = seen.constFind(fields.hardLinkTo);
            QString path;
            if (target == seen.constEnd() || m_Link.GetItemPath(*target, path) != z7::S_OK)
                path = QString::fromUtf8(fields.hardLinkTo);
            links.insert(std::uint32_t(i), path);
        }
        seen.insert(fields.name, std::uint32_t(i));
        // The plug-in reads one volume of a set: an entry split across
        // volumes is written as far as this one holds it, and named.
        if (fields.otherVolume) {
            m_Damage.SetEntry(i, CDamageReport::UnopenedPartText(), true);
        }
    }
    QHash<std::uint32_t, z7::CItemOverride> overrides;
    for (int i = 0; i < headers.entries.size(); ++i) {
        z7::CItemOverride change;
        if (ArjOverride(headers.entries.at(i), links.value(std::uint32_t(i)), change))
            overrides.insert(std::uint32_t(i), change);
    }
    m_Link.SetItemOverrides(std::move(overrides));
}

bool CUnarc7Z::TarItemsAskWalk() const
{
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return false;
    for (std::uint32_t index = 0; index < count; ++index) {
        if (m_Link.PaxHeaderUnread(index) || m_Link.TarTypeFlag(index) == 'S')
            return true;
    }
    return false;
}

void CUnarc7Z::OpenZipWithMendedDirectory(const QString& path, z7::HRESULT& hr)
{
    QList<CZipPatch> patches;
    qint64 size = -1;
    // The last part of a set whose end record lost its disk numbers: the
    // parts beside it tell them.
    const QList<qint64> parts = ZipSetPartSizesBeside(path);
    const auto mendsOf = [&patches, &size, &parts](QIODevice& stream) {
        CZipCentralDir dir;
        if (stream.open(QIODevice::ReadOnly) && dir.Load(stream) == 0) {
            patches = ZipDirectoryMends(stream, dir);
            patches << ZipSetEndRecordMend(stream, dir, parts);
            size = stream.size();
        }
    };
    if (m_Link.IsOpen() && m_Link.GetFormatName() == QLatin1String("zip") && ZipStreamMendable()) {
        // The archive as the link reads it: a split set's joined parts.
        z7::CInStreamDevice device(m_Link.GetStream());
        mendsOf(device);
        m_Link.Slot()->RethrowIfAny();
    } else {
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
        mendsOf(*file);
    }
    // A set whose directory starts on an earlier part, every part at hand,
    // and whose end record lost its signature: the directory joined over
    // the parts finds that record, and the handler joins them once the
    // signature is back.
    if (patches.isEmpty() && !parts.isEmpty()) {
        QVector<CJoinedStretch> stretches;
        CZipPatch endMend;
        const QByteArray joined = ZipDirectoryAcrossParts(path, stretches, endMend);
        if (!joined.isEmpty() && stretches.size() > 1 && stretches.last().disk == parts.size()
            && !endMend.second.isEmpty()) {
            patches = {endMend};
            size = QFileInfo(path).size();
        }
    }
    if (patches.isEmpty() || !OpenOverAs(path, QStringLiteral("zip"), z7::PatchedPieces(patches, size)))
        return;
    m_ZipPlan.directoryPatches = patches;
    hr = z7::S_OK;
}

int CUnarc7Z::OpenZipWithMendedPartHeaders(const QString& path)
{
    if (!m_ZipInfo.IsWhole())
        return 0;
    const CZipCentralDir& dir = m_ZipInfo.Directory();
    // The stream is the set's last part: its own local headers are as
    // liable to damage as those of the parts before it.
    const int lastDisk = m_Link.VolumesJoined(0);
    const auto partPath = [&](int disk) { return disk == lastDisk ? path : ZipPartPath(disk); };
    // The local headers of each part, in file order: the next one bounds
    // an entry's data.
    QMap<int, QVector<QPair<qint64, int>>> headers;
    for (int i = 0; i < dir.Records().size(); ++i) {
        CMyFileHdr hdr;
        const char* r = dir.Record(i);
        if (r + ZipCentral::kSize > dir.End() || LoadMyHdr(hdr, nullptr, r, dir.End(), false) != 0
            || hdr.localHeaderOffset > quint64(INT64_MAX))
            continue;
        const int disk = m_ZipInfo.DiskStart(i);
        if (!partPath(disk).isEmpty())
            headers[disk].append(qMakePair(qint64(hdr.localHeaderOffset), i));
    }
    const QByteArray password = m_Emiter->m_password.toUtf8();
    QHash<QString, QVector<z7::CStreamPiece>> volumePieces;
    QVector<z7::CStreamPiece> lastPieces;
    QSet<int> mendedEntries;
    for (auto part = headers.begin(); part != headers.end(); ++part) {
        const bool last = part.key() == lastDisk;
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(partPath(part.key()));
        if (!file->open(QIODevice::ReadOnly))
            continue;
        QVector<QPair<qint64, int>>& list = part.value();
        std::sort(list.begin(), list.end());
        CZipWindowReader reader(*file);
        QList<CZipPatch> patches;
        for (int h = 0; h < list.size(); ++h) {
            const qint64 at = list.at(h).first;
            const int i = list.at(h).second;
            // The last part's entries end where its directory begins.
            const qint64 end = last && dir.Offset() > at ? dir.Offset() : file->size();
            const qint64 next = h + 1 < list.size() ? list.at(h + 1).first : end;
            const char* header = reader.LocalHeader(at, CZipWindowReader::AheadTo(at, next));
            if (!header)
                continue;
            const QByteArray local(header, int(ZipLocal::kHeaderSize));
            const QList<CZipPatch> mend =
                ZipConfirmedRecordMend(reader, at, local, dir.Record(i), dir.End(), dir.RecordAt(i), next, password);
            // Only the local header, in this part, is taken as mended: the
            // record lies in another file.
            bool localOnly = !mend.isEmpty();
            for (const CZipPatch& patch : mend)
                localOnly = localOnly && patch.first >= at && patch.first + patch.second.size() <= at + ZipLocal::kHeaderSize;
            if (localOnly) {
                patches << mend;
                mendedEntries.insert(i);
            }
        }
        if (patches.isEmpty())
            continue;
        if (last)
            lastPieces = z7::PatchedPieces(patches, file->size());
        else
            volumePieces.insert(QFileInfo(partPath(part.key())).fileName(), z7::PatchedPieces(patches, file->size()));
    }
    if (volumePieces.isEmpty() && lastPieces.isEmpty())
        return 0;
    if (ReopenZipMended(path, lastPieces, volumePieces) != 0)
        return Rc::kFailed;
    // Each entry read by a header put right is named, so that the run
    // that ends as damaged says where.
    m_ZipPlan.MarkMendedEntries(mendedEntries, m_ZipEntry);
    return 0;
}

void CUnarc7Z::OpenZipLastPartAlone(const QString& path, z7::HRESULT& hr)
{
    QList<CZipPatch> patches;
    QHash<int, int> elsewhere;
    int last = 0;
    qint64 size = -1;
    {
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
        CZipCentralDir dir;
        if (file->open(QIODevice::ReadOnly) && dir.Load(*file) == 0) {
            patches = ZipLastPartAlone(*file, dir, elsewhere, last);
            size = file->size();
        }
    }
    if (patches.isEmpty() || !OpenOverAs(path, QStringLiteral("zip"), z7::PatchedPieces(patches, size)))
        return;
    if (m_Link.VolumesJoined(0) > 0 || !m_Link.VolumesMissing(0).isEmpty()) {
        m_Link.Close();
        return;
    }
    m_ZipPlan.directoryPatches = patches;
    m_ZipPlan.elsewhere = elsewhere;
    m_ZipPlan.lastPart = last;
    // Read as mended, and mended no further: the records led away from
    // the entries of the other parts have no local header to mend by.
    m_ZipPlan.readMended = true;
    hr = z7::S_OK;
}

void CUnarc7Z::OpenZipSetWithoutParts(const QString& path, z7::HRESULT& hr)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0)
        return;
    const auto missing = [&path](int disk) { return !QFileInfo(ZipPartFile(path, disk)).isFile(); };
    QList<CZipPatch> patches;
    QHash<int, int> elsewhere;
    QHash<int, QList<qint64>> headersAtHand;
    int last = 0;
    qint64 size = -1;
    {
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
        CZipCentralDir dir;
        if (file->open(QIODevice::ReadOnly) && dir.Load(*file) == 0) {
            patches = ZipSetWithoutParts(*file, dir, missing, elsewhere, last, headersAtHand);
            size = file->size();
        }
    }
    // A directory that runs over parts into the last one is read joined
    // from them; its patches then fall on the parts where its bytes lie.
    QVector<CJoinedStretch> stretches;
    const auto placeOf = [&stretches](qint64 at) {
        int k = stretches.size() - 1;
        while (k > 0 && stretches.at(k).at > at)
            --k;
        return qMakePair(stretches.at(k).disk, stretches.at(k).offset + at - stretches.at(k).at);
    };
    QByteArray joined;
    CZipPatch endMend;
    if (patches.isEmpty()) {
        joined = ZipDirectoryAcrossParts(path, stretches, endMend);
        QBuffer buffer(&joined);
        CZipCentralDir dir;
        if (!joined.isEmpty() && buffer.open(QIODevice::ReadOnly) && dir.Load(buffer) == 0)
            patches = ZipSetWithoutParts(buffer, dir, missing, elsewhere, last, headersAtHand, placeOf);
        size = QFileInfo(path).size();
        for (const CZipPatch& patch : qAsConst(patches))
            joined.replace(int(patch.first), patch.second.size(), patch.second);
    }
    if (patches.isEmpty())
        return;
    QHash<int, QList<CZipPatch>> patchesOf;
    if (stretches.isEmpty())
        patchesOf[last] = patches;
    if (!endMend.second.isEmpty())
        patchesOf[last].append(endMend);
    for (const CZipPatch& patch : qAsConst(patches)) {
        // Byte by byte, as a field may run over the end of a part.
        for (int b = 0; !stretches.isEmpty() && b < patch.second.size(); ++b) {
            const QPair<int, qint64> at = placeOf(patch.first + b);
            QList<CZipPatch>& list = patchesOf[at.first];
            if (!list.isEmpty() && list.last().first + list.last().second.size() == at.second)
                list.last().second += patch.second.at(b);
            else
                list.append(qMakePair(at.second, QByteArray(1, patch.second.at(b))));
        }
    }
    // The missing parts are stood in for by zeros as long as a part at
    // hand (a writer of sets makes them all one size): nothing of them is
    // read, as every entry on them is led away, but the parts after them
    // are then read where the set puts them.
    qint64 partSize = 0;
    for (int disk = 0; partSize == 0 && disk < last; ++disk)
        if (!missing(disk))
            partSize = QFileInfo(ZipPartFile(path, disk)).size();
    QHash<QString, QVector<z7::CStreamPiece>> parts;
    for (int disk = 0; disk < last; ++disk)
        if (missing(disk))
            parts.insert(QFileInfo(ZipPartFile(path, disk)).fileName(),
                         {z7::CStreamPiece{0, std::uint64_t(qMax<qint64>(partSize, 4)), QByteArray()}});
    // The local headers of the entries led away, on the parts at hand:
    // hidden, or the handler would take the first one for an entry that
    // its directory does not list.
    for (auto it = headersAtHand.constBegin(); it != headersAtHand.constEnd(); ++it)
        for (qint64 at : it.value())
            patchesOf[it.key()].append(qMakePair(at, QByteArray(4, '\0')));
    for (auto it = patchesOf.constBegin(); it != patchesOf.constEnd(); ++it) {
        const QFileInfo part(ZipPartFile(path, it.key()));
        if (it.key() != last)
            parts.insert(part.fileName(), z7::PatchedPieces(it.value(), part.size()));
    }
    if (!OpenOverAs(path, QStringLiteral("zip"), z7::PatchedPieces(patchesOf.value(last), size), parts))
        return;
    if (!m_Link.VolumesMissing(0).isEmpty()) {
        m_Link.Close();
        return;
    }
    m_ZipPlan.directoryPatches = patches;
    m_ZipPlan.joinedDirectory = joined;
    m_ZipPlan.elsewhere = elsewhere;
    m_ZipPlan.lastPart = last;
    // Read as mended, and mended no further: the records led away from
    // the entries of the missing parts have no local header to mend by.
    m_ZipPlan.readMended = true;
    hr = z7::S_OK;
}

void CUnarc7Z::NoteZipAbsentItems()
{
    m_ZipPlan.absent.clear();
    m_ZipPlan.partsNotRead.clear();
    if (m_ZipPlan.elsewhere.isEmpty())
        return;
    // The parts not at hand, and those holding entries that were not read.
    QSet<int> parts;
    for (int disk : qAsConst(m_ZipPlan.elsewhere))
        parts.insert(disk);
    for (int disk = 0; disk < m_ZipPlan.lastPart; ++disk)
        if (parts.contains(disk) || !ZipPartAbsentReason(disk, true).isEmpty())
            m_ZipPlan.partsNotRead << ZipPartAbsentReason(disk);
    // A directory joined from the parts it runs over is not in the link's
    // stream: the items are matched to its records here alone.
    QVector<int> entries = m_ZipEntry;
    if (entries.isEmpty() && !m_ZipPlan.joinedDirectory.isEmpty()) {
        CZipSideInfo joinedInfo;
        QBuffer joined(&m_ZipPlan.joinedDirectory);
        ReadZipOffsets();
        if (joined.open(QIODevice::ReadOnly) && joinedInfo.Load(joined) == 0)
            entries = joinedInfo.EntriesAt(m_ZipOffsets);
    }
    for (int item = 0; item < entries.size(); ++item) {
        const auto disk = m_ZipPlan.elsewhere.constFind(entries.at(item));
        if (disk != m_ZipPlan.elsewhere.constEnd())
            m_ZipPlan.absent.insert(std::uint32_t(item), ZipPartAbsentReason(disk.value()));
    }
}

QString CUnarc7Z::ZipPartAbsentReason(int disk, bool missingOnly) const
{
    const QFileInfo part(ZipPartFile(m_ArcPath, disk));
    const QString name = part.fileName();
    const bool there = part.isFile();
    if (missingOnly && there)
        return QString();
    return there ? CDamageReport::PartNotReadText(name) : CDamageReport::PartNotOpenText(name);
}

int CUnarc7Z::OpenZipWithRecoveredDirectory(const QString& path, bool directoryDamaged)
{
    CZipRecovered recovered;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            recovered = ZipRecoverDirectory(device, m_Emiter->m_password.toUtf8(),
                                            directoryDamaged ? &m_ZipInfo.Directory() : nullptr);
    }
    m_Link.Slot()->RethrowIfAny();
    std::uint32_t listed = 0;
    if (m_Link.GetNumberOfItems(listed) != z7::S_OK)
        return 0;
    if (recovered.count == 0 || recovered.count < int(listed)) {
        // The plug-in's listing stands. Where the walk read entries from
        // the start of the file and then stopped, the entries that start
        // where it stopped or after it are the ones it could not read to
        // their end: they are named as the cut's, with those whose data no
        // stored CRC confirms (the walk lists them in the order they lie
        // in). A walk that found nothing tells nothing of them (the file
        // may have lost bytes at its front), nor does one that stopped
        // before a damaged directory, which no cut need have lost.
        if (recovered.count > 0 && !directoryDamaged) {
            ReadZipOffsets();
            for (int entry : recovered.unconfirmed)
                m_ZipPlan.unconfirmed.insert(std::uint32_t(entry));
            for (int i = 0; i < m_ZipOffsets.size(); ++i)
                if (m_ZipOffsets.at(i) != ~quint64(0) && m_ZipOffsets.at(i) >= quint64(recovered.end))
                    m_ZipPlan.unconfirmed.insert(std::uint32_t(i));
        }
        return 0;
    }
    QVector<z7::CStreamPiece> pieces = z7::PatchedPieces(m_ZipPlan.directoryPatches + recovered.patches, recovered.end);
    if (pieces.isEmpty())
        pieces.append({0, std::uint64_t(recovered.end), QByteArray()});
    pieces.append({std::uint64_t(recovered.end), std::uint64_t(recovered.tail.size()), recovered.tail});
    if (ReopenZipMended(path, pieces) != 0)
        return Rc::kFailed;
    for (int entry : recovered.unconfirmed)
        m_ZipPlan.unconfirmed.insert(std::uint32_t(entry));
    for (int entry : recovered.mended)
        m_ZipPlan.mended.insert(std::uint32_t(entry));
    return 0;
}

int CUnarc7Z::ReopenZipMended(const QString& path, const QVector<z7::CStreamPiece>& pieces,
                              const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces)
{
    if (ReopenOrClose(path, QStringLiteral("zip"), pieces, volumePieces) != 0)
        return Rc::kFailed;
    // Read as mended, and mended no further.
    m_ZipPlan.readMended = true;
    m_ZipOffsets.clear();
    LoadZipSideInfo();
    return 0;
}

int CUnarc7Z::OpenZipWithMendedRecords(const QString& path)
{
    QList<CZipPatch> mends;
    QSet<int> mendedEntries;
    qint64 size = -1;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly)) {
            // With the password the reader holds, as the ZIP reader reads
            // them: an encrypted entry's data, decrypted, confirms a copy.
            mends = ZipRecordMends(device, m_ZipInfo.Directory(), QSet<int>(), mendedEntries,
                                   m_Emiter->m_password.toUtf8());
            size = device.size();
        }
    }
    m_Link.Slot()->RethrowIfAny();
    if (mends.isEmpty())
        return 0;
    if (ReopenZipMended(path, z7::PatchedPieces(m_ZipPlan.directoryPatches + mends, size)) != 0)
        return Rc::kFailed;
    m_ZipPlan.MarkMendedEntries(mendedEntries, m_ZipEntry);
    return 0;
}

int CUnarc7Z::ReopenSetZipAtItsStart(const QString& path, COpenCallbackZq& callback)
{
    // A ZIP archive that a split set joins to begins at the set's first
    // byte. Where the handler took a later local header for its start and
    // could not read on from there, that header is one of an entry cut
    // short with its part (the first part lost bytes): read with that
    // signature hidden, the end record and directory say where the
    // entries lie, before the stream for those in the bytes lost. The
    // later start stands where that reading finds no such archive.
    z7::CPropVariant base;
    std::uint64_t start = 0;
    if (!m_ZipPlan.directoryPatches.isEmpty() || m_Link.Count() != 2 || m_Link.GetFormatName(0) != QLatin1String("Split")
        || (m_Link.ErrorFlags() & (z7::kErrorFlagsHeadersError | z7::kErrorFlagsUnexpectedEnd)) == 0
        || m_Link.GetArchiveProperty(z7::kpidOffset, base) != z7::S_OK || !base.ToUInt64(start) || qint64(start) <= 0)
        return 0;
    qint64 size = -1;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            size = device.size();
    }
    m_Link.Slot()->RethrowIfAny();
    if (qint64(start) + 4 > size)
        return 0;
    const QList<QPair<qint64, QByteArray>> patches{{qint64(start), QByteArray(4, '\0')}};
    z7::CPropVariant found;
    std::uint64_t offset = 0;
    if (OpenOverAs(path, QStringLiteral("zip"), z7::PatchedPieces(patches, size), {}, &callback)
        && m_Link.Count() == 2 && (m_Link.ErrorFlags() & z7::kErrorFlagsUnavailableStart) != 0
        && m_Link.GetArchiveProperty(z7::kpidOffset, found) == z7::S_OK && found.ToUInt64(offset)
        && qint64(offset) < 0) {
        m_ZipPlan.directoryPatches = patches;
        return 0;
    }
    // The later start stands: the set read again as the handler began it.
    return ReopenOrClose(path, QStringLiteral("zip"), {}, {}, &callback);
}

bool CUnarc7Z::JoinedSet() const
{
    return m_Link.Count() > 1 && m_Link.GetFormatName(0) == QLatin1String("Split");
}

bool CUnarc7Z::PartLengthsChecked() const
{
    const QString inner = m_Link.GetFormatName(1);
    return JoinedSet() && inner != QLatin1String("zip") && inner != QLatin1String("7z");
}

QStringList CUnarc7Z::SetPartsLost() const
{
    QStringList lost;
    if (m_IsZip || !JoinedSet())
        return lost;
    const QString folder = QFileInfo(m_ArcPath).absolutePath();
    for (const z7::CPartSpan& part : PartLengthsChecked() ? m_Link.VolumesOddLength(0) : QVector<z7::CPartSpan>())
        lost << CDamageReport::PartNotReadText(part.name);
    // A missing last part cannot be told from a cut one: only a part
    // missing before one at hand is named.
    for (const QString& part : m_Link.VolumesMissing(0))
        if (QFileInfo(NumberedPartNeighbour(QDir(folder).filePath(part), 1)).isFile())
            lost << CDamageReport::PartNotOpenText(part);
    return lost;
}

bool CUnarc7Z::ZipStreamMendable() const
{
    // A set whose parts the handler joined itself is read from its last
    // part alone, while its headers' offsets count within their own part:
    // what lies at those offsets in that stream is not theirs to mend by.
    return (m_Link.Count() == 1 && m_Link.VolumesJoined(0) == 0)
           || (m_Link.Count() == 2 && m_Link.GetFormatName(0) == QLatin1String("Split"));
}

quint64 CUnarc7Z::BytesMissingAtStart() const
{
    z7::CPropVariant base;
    std::uint64_t start = 0;
    if (m_Link.GetArchiveProperty(z7::kpidOffset, base) != z7::S_OK || !base.ToUInt64(start) || qint64(start) >= 0)
        return 0;
    return quint64(-qint64(start));
}

bool CUnarc7Z::ZipItemInStream(std::uint32_t index) const
{
    const int joined = m_Link.Count() == 1 ? m_Link.VolumesJoined(0) : 0;
    if (joined == 0)
        return true;
    // The stream is the set's last part, the disk after the ones joined.
    const int entry = index < std::uint32_t(m_ZipEntry.size()) ? m_ZipEntry.at(int(index)) : -1;
    return entry >= 0 && m_ZipInfo.DiskStart(entry) == joined;
}

bool CUnarc7Z::ZipReaderOpens(const QString& path) const
{
    // Where a directory our own reading cannot find is found by the ZIP
    // reader (its entries lie at other offsets than it says: bytes missing
    // at the front), the reader follows it.
    CZipReadImpl zip;
    return zip.Open(path) == 0;
}

bool CUnarc7Z::OpenTarWithoutDamagedHeaders(const QString& path, z7::HRESULT& hr)
{
    CTarScan scan;
    {
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
        // A file named as a tar is one from its first sound header on,
        // whatever bytes come before it.
        const bool namedTar = path.endsWith(QLatin1String(".tar"), Qt::CaseInsensitive);
        if (file->open(QIODevice::ReadOnly))
            scan = ScanTar(*file, namedTar);
    }
    if (!scan.isTar || scan.pieces.isEmpty() || !OpenOverAs(path, QStringLiteral("tar"), scan.pieces))
        return false;
    m_Damage.SetSpots(TarSpots(scan.damage));
    hr = z7::S_OK;
    return true;
}

void CUnarc7Z::OpenArjPastItsFront(const QString& path, z7::HRESULT& hr)
{
    if (!path.endsWith(QLatin1String(".arj"), Qt::CaseInsensitive))
        return;
    qint64 start = -1;
    qint64 size = 0;
    {
        const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
        if (file->open(QIODevice::ReadOnly)) {
            start = ArjArchiveStart(*file);
            size = file->size();
        }
    }
    if (start > 0 && OpenOverAs(path, QStringLiteral("Arj"), {{std::uint64_t(start), std::uint64_t(size - start), {}}}))
        hr = z7::S_OK;
}

QString CUnarc7Z::DamageReason() const
{
    // The parts of a set lost (a ZIP set's are its plan's, in the report).
    return m_Damage.Reason(SetPartsLost());
}

std::uint64_t CUnarc7Z::OpenErrorFlags() const
{
    z7::CPropVariant flags;
    std::uint64_t errors = 0;
    if (m_Link.GetArchiveProperty(z7::kpidErrorFlags, flags) == z7::S_OK && flags.ToUInt64(errors))
        return errors;
    return 0;
}

bool CUnarc7Z::ZipViewIsWhole() const
{
    if ((OpenErrorFlags() & z7::kErrorFlagsHeadersError) != 0)
        return false;
    if (!m_ZipInfo.IsLoaded())
        return true;
    std::uint32_t count = 0;
    return m_Link.GetNumberOfItems(count) == z7::S_OK && int(count) == m_ZipInfo.Count();
}

void CUnarc7Z::LoadZipSideInfo()
{
    m_ZipInfo.Clear();
    m_ZipEntry.clear();
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            m_ZipInfo.Load(device);
    }
    // A declined retry while reading ends the open like any other read.
    m_Link.Slot()->RethrowIfAny();
    if (!m_ZipInfo.IsLoaded())
        return;
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return;
    ReadZipOffsets();
    if (m_ZipOffsets.size() != int(count))
        return;
    m_ZipEntry = m_ZipInfo.EntriesAt(m_ZipOffsets);
    // The plug-in counts its items' offsets from where it takes the archive
    // to start. Where that lies past bytes it took for a prefix (a first
    // local header whose damage hides it), the records may still count
    // theirs from the file's start, and an item would take the record of
    // the entry whose place it holds in the other count. Where more records
    // find a local header of their name at their offset than at it moved
    // past the prefix, the items' offsets are counted from the file's start
    // as well.
    z7::CPropVariant base;
    std::uint64_t start = 0;
    if (m_Link.GetArchiveProperty(z7::kpidOffset, base) != z7::S_OK || !base.ToUInt64(start) || qint64(start) <= 0)
        return;
    const int kRecordsLookedAt = 64;
    bool fromFileStart = false;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        fromFileStart = device.open(QIODevice::ReadOnly)
                        && m_ZipInfo.Directory().LocalHeadersNamedAt(device, 0, kRecordsLookedAt)
                               > m_ZipInfo.Directory().LocalHeadersNamedAt(device, qint64(start), kRecordsLookedAt);
    }
    m_Link.Slot()->RethrowIfAny();
    if (!fromFileStart)
        return;
    for (quint64& offset : m_ZipOffsets)
        if (offset != ~quint64(0))
            offset += start;
    m_ZipEntry = m_ZipInfo.EntriesAt(m_ZipOffsets);
}

void CUnarc7Z::ReadZipOffsets()
{
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK || (!m_ZipOffsets.isEmpty() && m_ZipOffsets.size() == int(count)))
        return;
    // An item without an offset has one that no entry has.
    m_ZipOffsets.fill(~quint64(0), int(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t offset = 0;
        if (GetUInt64Value(i, z7::kpidOffset, offset) == 1)
            m_ZipOffsets[int(i)] = offset;
    }
}

bool CUnarc7Z::HoldZipSideInfo()
{
    if (m_ZipInfo.IsLoaded())
        return true;
    if (!m_ZipInfoLetGo)
        return false;
    m_ZipInfoLetGo = false;
    LoadZipSideInfo();
    return m_ZipInfo.IsLoaded();
}

void CUnarc7Z::LetGoZipSideInfo()
{
    if (!m_ZipInfo.IsLoaded())
        return;
    m_ZipInfo.Clear();
    // The offsets only find the entries again: they are asked for again
    // with the directory, not kept beside a large listing.
    m_ZipOffsets = QVector<quint64>();
    m_ZipInfoLetGo = true;
}

QTextCodec* CUnarc7Z::ChooseZipCodePage(const std::function<QByteArray()>& detect, CZipItemNames::CRule& rule)
{
    // The user's code page, when Qt knows it, wins over the detected one,
    // also for the names that are file names' own bytes.
    const bool userChose = !m_CodePage.isEmpty() && m_CodePage != m_AutoCodePage;
    if (!m_CodePageDetected) {
        m_DetectedCP = detect();
        m_CodePageDetected = true;
    }
    QTextCodec* chosen = m_CodePage.isEmpty() ? nullptr : QTextCodec::codecForName(m_CodePage);
    if (!chosen)
        chosen = m_DetectedCP.isEmpty() ? QTextCodec::codecForLocale() : QTextCodec::codecForName(m_DetectedCP);
    m_AutoCodePage = userChose || !chosen ? QByteArray() : chosen->name();

    rule = CZipItemNames::CRule();
    rule.codec = chosen;
    // Names found to be plain ASCII read alike in every code page that
    // holds it: Latin-1 gives them without a converter for every name.
    rule.plainAscii = m_DetectedCP == "ASCII" && chosen && chosen == QTextCodec::codecForName(m_DetectedCP);
    rule.userChose = userChose;
    return chosen;
}

QByteArray CUnarc7Z::ApplyZipCodePage()
{
    if (!HoldZipSideInfo())
        return QByteArray();
    CZipItemNames::CRule rule;
    QTextCodec* chosen = ChooseZipCodePage(
        [this]() {
            // File names' own bytes say nothing of the code page of the rest.
            QVector<CUnarcZIP::CNameBytes> names;
            names.reserve(m_ZipInfo.Count());
            for (int i = 0; i < m_ZipInfo.Count(); ++i) {
                CUnarcZIP::CNameBytes name;
                name.bytes = m_ZipInfo.RawNameBytes(i, name.size);
                if (!IsUnixFileNameBytes(m_ZipInfo.HostSystem(i), name.bytes, name.size))
                    names.append(name);
            }
            return CUnarcZIP::DetectCodePage(names);
        },
        rule);

    // Where the directory cannot be trusted, an entry's local header names
    // it.
    QHash<int, QByteArray> localNames;
    if (!m_ZipInfo.IsWhole()) {
        QVector<std::uint32_t> all(m_ZipEntry.size());
        for (int i = 0; i < all.size(); ++i)
            all[i] = std::uint32_t(i);
        localNames = ZipLocalNamesThatDiffer(all);
    }

    // The listing reads each name from its record when it takes the item:
    // only where the records lie is kept of the directory.
    QVector<quint32> recordAt(m_ZipEntry.size(), CZipItemNames::kNone);
    const QList<int>& records = m_ZipInfo.Directory().Records();
    for (int i = 0; i < m_ZipEntry.size(); ++i) {
        if (m_ZipEntry.at(i) >= 0)
            recordAt[i] = quint32(records.at(m_ZipEntry.at(i)));
    }
    m_ZipNames.Set(m_ZipInfo.DirectoryOffset(), std::move(recordAt), std::move(localNames), rule);
    // The directory's bytes are not needed while the items are listed (a
    // large archive's directory is as large as its listing): they are read
    // again for the next listing or a password check.
    LetGoZipSideInfo();
    return chosen ? chosen->name() : QByteArray("");
}

void CUnarc7Z::LoadPVInfo()
{
    m_HasPVInfo = false;
    if (m_VerifyItem >= std::uint32_t(m_ZipEntry.size()) || m_ZipEntry.at(int(m_VerifyItem)) < 0)
        return;
    if (!HoldZipSideInfo() || m_VerifyItem >= std::uint32_t(m_ZipEntry.size()) || m_ZipEntry.at(int(m_VerifyItem)) < 0)
        return;
    // An entry on another part of a set is checked by extraction instead.
    if (ZipItemInStream(m_VerifyItem)) {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            m_HasPVInfo = m_ZipInfo.ReadAesPVInfo(device, m_ZipEntry.at(int(m_VerifyItem)), m_PVInfo) == 1;
    }
    LetGoZipSideInfo();
    m_Link.Slot()->RethrowIfAny();
}

int CUnarc7Z::CloseArcImpl()
{
    if (m_Opened) {
        m_Link.Close();
        m_ListedItems = 0;
        m_Opened = false;
    }
    m_IsZip = false;
    m_ZipWalkPath.clear();
    m_Damage.Clear();
    m_VerifyItem = 0xFFFFFFFFu;
    m_ZipInfo.Clear();
    m_ZipInfoLetGo = false;
    m_ZipNames.Clear();
    m_ZipEntry.clear();
    m_ZipOffsets.clear();
    m_ZipPlan.Clear();
    m_IsoFolders = CIsoFolderDamage();
    m_CodePageDetected = false;
    m_DetectedCP.clear();
    m_HasPVInfo = false;
    return 0;
}

void CUnarc7Z::AddListed(const CItemDescrPtr& item, CSharedTexts& folders, QString& prevFolder)
{
    // A text that shares the previous item's copy is shared already.
    QString folder = item->m_Path.Dir();
    if (!folder.isSharedWith(prevFolder)) {
        folders.Share(folder);
        item->m_Path.SetDir(folder);
    }
    prevFolder = folder;
    item->m_Index = int(m_ListedItems);
    if (m_ListingOnly)
        m_Flat.Add(*item);
    else
        m_ItemList.append(CTreeItemPtr::create(item));
    ++m_ListedItems;
}

bool CUnarc7Z::OpenZipForWalk(const QString& path)
{
    // A file of another name may be read as another format first, and the
    // parts of a set beside it are read with it.
    if (QFileInfo(path).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0
        || ZipSetPartsBeside(path) != 1)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An image's descriptor inside the archive's bytes could make it one.
    const qint64 kImageSignatureAt = 0x8001;
    if (file.seek(kImageSignatureAt) && file.read(5) == "CD001")
        return false;
    int entries = 0;
    int names = 0;
    bool plain = true;
    const bool walked = ZipListingWalk::Walk(file, [&entries, &names, &plain](const ZipListingWalk::CEntry& entry) {
        ++entries;
        if (IsUnixFileNameBytes(entry.host, entry.name, entry.nameSize))
            return;
        ++names;
        // Anything but seven-bit text without the escapes of a code page
        // that switches by them has the detector look at every name.
        for (int i = 0; plain && i < entry.nameSize; ++i) {
            const uchar c = uchar(entry.name[i]);
            if (c >= 0x80 || c == 0 || c == 0x1b || (c == '~' && i + 1 < entry.nameSize && entry.name[i + 1] == '{'))
                plain = false;
        }
    });
    if (!walked)
        return false;
    m_ZipWalkPath = path;
    m_ZipWalkEntries = entries;
    m_ZipWalkCodePageNames = names;
    m_ZipWalkPlainNames = plain;
    m_IsZip = true;
    return true;
}

int CUnarc7Z::ListWalkedZip()
{
    QFile file(m_ZipWalkPath);
    if (!file.open(QIODevice::ReadOnly))
        return Rc::kFailed;
    CZipItemNames::CRule rule;
    QTextCodec* chosen = ChooseZipCodePage(
        [&]() {
            if (m_ZipWalkPlainNames)
                return m_ZipWalkCodePageNames > 0 ? QByteArray("ASCII") : CUnarcZIP::DetectCodePage(QList<QByteArray>());
            QList<QByteArray> names;
            names.reserve(m_ZipWalkCodePageNames);
            ZipListingWalk::Walk(file, [&names](const ZipListingWalk::CEntry& entry) {
                if (!IsUnixFileNameBytes(entry.host, entry.name, entry.nameSize))
                    names.append(QByteArray(entry.name, entry.nameSize));
            });
            return CUnarcZIP::DetectCodePage(names);
        },
        rule);

    m_ItemList.clear();
    m_ListedItems = 0;
    m_EncryptionStyle = 0;
    m_VerifyItem = 0xFFFFFFFFu;
    m_HasPVInfo = false;
    m_Flat.reserve(qMin(m_ZipWalkEntries, int(kReserveItems)));
    CSharedTexts folders(kSharedFolders);
    QString prevFolder;
    const bool listed = ZipListingWalk::Walk(file, [&](const ZipListingWalk::CEntry& entry) {
        const CItemDescrPtr item = CItemDescrPtr::create();
        const QString path = CZipItemNames::Decode(entry.name, entry.nameSize, entry.host, rule);
        item->m_Size = qint64(entry.size);
        item->m_PackedSize = qint64(entry.packedSize);
        item->m_Crc = entry.crc;
        item->m_Modified = entry.modified;
        quint32 attr = ITEM_ATTR_ARCHIVED | ZipListingAttributes(entry);
        item->m_Mode = entry.host == 3 ? int(entry.externalAttributes >> 16) : 0;
        if (entry.dir) {
            attr |= ITEM_ATTR_DIRECTORY;
            item->m_Path.SetFullPathIn(path, prevFolder);
            if (item->m_Path.Ext().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
                attr |= ITEM_ATTR_BUNDLE;
        } else {
            item->m_Path.SetFileIn(path, prevFolder);
        }
        if (entry.encrypted) {
            attr |= ITEM_ATTR_ENCRYPTED;
            m_EncryptionStyle = 2;
        }
        item->m_Attr = attr;
        AddListed(item, folders, prevFolder);
    });
    if (!listed) {
        m_Flat.clear();
        m_ListedItems = 0;
        return Rc::kFailed;
    }
    m_CodePage = chosen ? chosen->name() : QByteArray("");
    return 0;
}

int CUnarc7Z::GenerateAfsIdxList()
{
    if (!m_ZipWalkPath.isEmpty())
        return ListWalkedZip();
    // Names are decoded afresh at every listing, so a code page that the
    // user chose after the open applies.
    const QByteArray codePage = m_IsZip ? ApplyZipCodePage() : QByteArray();
    m_IsTar = m_Link.GetFormatName() == QLatin1String("tar");
    // A listing only: the items go into the flat listing, side by side
    // without a record, node or name text of their own each, beside the
    // plug-in's own entries.
    const int result = [&]() {
        std::uint32_t count = 0;
        if (m_Link.GetNumberOfItems(count) != z7::S_OK)
            return Rc::kFailed;
        m_ItemList.clear();
        m_ListedItems = 0;
        m_EncryptionStyle = 0;
        m_VerifyItem = 0xFFFFFFFFu;
        m_HasPVInfo = false;
        if (m_ListingOnly)
            m_Flat.reserve(int(qMin<std::uint32_t>(count, kReserveItems)));
        else
            m_ItemList.reserve(int(qMin<std::uint32_t>(count, kReserveItems)));
        // Items of one folder repeat its text: each record shares one copy
        // of it.
        CSharedTexts folders(kSharedFolders);
        QString prevFolder;
        for (std::uint32_t i = 0; i < count; ++i) {
            const CItemDescrPtr item = Hdr7Z2IDPtr(i, prevFolder);
            if (!item)
                return Rc::kFailed;
            AddListed(item, folders, prevFolder);
        }
        return 0;
    }();
    // Every path is now the listing's.
    m_ZipNames.Clear();
    // A name whose record could not be read again failed the listing: the
    // file layer's own failure is the one to report.
    if (result != 0)
        m_Link.Slot()->RethrowIfAny();
    if (!codePage.isNull())
        m_CodePage = codePage;
    if (result == 0 && m_IsZip)
        LoadPVInfo();
    // Nothing of an archive that is only listed is read again: the
    // plug-in's entries go before the listing is placed and printed.
    if (m_ListingOnly && result == 0)
        m_Link.Close();
    return result;
}

CItemDescrPtr CUnarc7Z::Hdr7Z2IDPtr(std::uint32_t index, const QString& prevFolder)
{
    QString path;
    if (m_Link.GetItemPath(index, path) != z7::S_OK)
        return CItemDescrPtr();
    // The record and its reference count in one allocation: an archive
    // lists many of them.
    const CItemDescrPtr item = CItemDescrPtr::create();

    std::uint64_t value = 0;
    int got = GetUInt64Value(index, z7::kpidSize, value);
    if (got < 0)
        return CItemDescrPtr();
    item->m_Size = got ? qint64(value) : 0;
    // A sparse file of a pax archive is stored under a stand-in name with
    // its data packed: its own name and size are in its extended header.
    CPaxSparseInfo sparse;
    z7::CPropVariant comment;
    if (m_IsTar && m_Link.GetProperty(index, z7::kpidComment, comment) == z7::S_OK && comment.Type() == z7::VT_BSTR
        && ReadPaxSparseInfo(comment.ToQString(), sparse)) {
        if (!sparse.name.isEmpty())
            path = sparse.name;
        if (sparse.size >= 0) {
            item->m_Size = sparse.size;
            got = 1;
        }
    }
    item->m_PackedSize = 0;
    if (m_IsZip && GetUInt64Value(index, z7::kpidPackSize, value) == 1)
        item->m_PackedSize = qint64(value);

    quint32 attr = ITEM_ATTR_ARCHIVED;
    std::uint64_t attributes = 0;
    const bool hasAttributes = GetUInt64Value(index, z7::kpidAttrib, attributes) == 1;
    if (hasAttributes)
        attr |= quint32(attributes & 0xFFFF);
    // Not every format keeps DOS attributes (tar does not): the folder flag
    // is the plug-in's own answer.
    z7::CPropVariant isDir;
    if (m_Link.GetProperty(index, z7::kpidIsDir, isDir) == z7::S_OK && isDir.IsTrue())
        attr |= ITEM_ATTR_DIRECTORY;
    // A UDF folder left out for leading back up the tree is read as the
    // tree's smallest file (FindUdfLoops): it lists as the folder it is,
    // without that file's size.
    const bool loopedUdfFolder = !m_IsoFolders.looped.isEmpty() && m_Link.GetFormatName() == QLatin1String("Udf")
                                 && m_IsoFolders.looped.contains(path, Qt::CaseInsensitive);
    if (loopedUdfFolder) {
        attr |= ITEM_ATTR_DIRECTORY;
        item->m_Size = 0;
        item->m_PackedSize = 0;
    }

    item->m_Mode = int(quint32(m_Link.GetPosixMode(index, hasAttributes ? &attributes : nullptr)));
    item->m_Crc = !loopedUdfFolder && GetUInt64Value(index, z7::kpidCRC, value) == 1 ? quint32(value) : 0;
    // A folder keeps its full path (its items share it as their folder
    // text); a file's is joined from folder and name when asked for.
    if (attr & ITEM_ATTR_DIRECTORY)
        item->m_Path.SetFullPathIn(path, prevFolder);
    else
        item->m_Path.SetFileIn(path, prevFolder);
    if ((attr & ITEM_ATTR_DIRECTORY) && item->m_Path.Ext().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
        attr |= ITEM_ATTR_BUNDLE;

    z7::CPropVariant mtime;
    if (m_Link.GetProperty(index, z7::kpidMTime, mtime) == z7::S_OK && mtime.Type() == z7::VT_FILETIME) {
        const z7::FILETIME& ft = mtime.Value().filetime;
        item->m_Modified = FromFileTime((quint64(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
    } else if (const qint64 untimed = TimeOfUntimedItems()) {
        // Listed with the time its extraction gives it.
        item->m_Modified = QDateTime::fromMSecsSinceEpoch(untimed);
    }

    z7::CPropVariant encrypted;
    if (m_Link.GetProperty(index, z7::kpidEncrypted, encrypted) == z7::S_OK && encrypted.IsTrue()) {
        attr |= ITEM_ATTR_ENCRYPTED;
        z7::CPropVariant method;
        const bool aes = m_IsZip && m_Link.GetProperty(index, z7::kpidMethod, method) == z7::S_OK
                         && IsSupportedEncMethod(method.ToQString());
        if (aes) {
            if (m_EncryptionStyle != 1) {
                m_EncryptionStyle = 1;
                m_VerifyItem = index;
            }
        } else if (m_EncryptionStyle == 0) {
            m_EncryptionStyle = 2;
        }
    }
    // A format that stores no size (bzip2) gives none for its file: it is
    // unknown, not 0 bytes.
    if (got == 0 && !(attr & ITEM_ATTR_DIRECTORY))
        attr |= ITEM_ATTR_SIZE_UNKNOWN;
    item->m_Attr = attr;
    return item;
}

bool CUnarc7Z::IsRootOneFolder()
{
    if (!m_ItemList.isEmpty())
        return IUnarc::IsRootOneFolder();
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return true;
    int folders = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t attrib = 0;
        z7::CPropVariant isDir;
        const bool dir = (GetUInt64Value(i, z7::kpidAttrib, attrib) == 1 && (attrib & kAttribDirectory))
                         || (m_Link.GetProperty(i, z7::kpidIsDir, isDir) == z7::S_OK && isDir.IsTrue());
        QString path;
        if (!dir || m_Link.GetItemPath(i, path) != z7::S_OK || path.contains(QLatin1Char('/')))
            continue;
        if (++folders > 1)
            return false;
    }
    return folders == 1;
}

int CUnarc7Z::ExtractAllImpl(const QString& destination)
{
    QString stripFolder;
    qint64 leftOut = -1;
    if (m_SkipRootFolder && IsRootOneFolder() && m_AFS.m_Root && !m_AFS.m_Root->m_Children.isEmpty()) {
        const CItemDescrPtr& top = m_AFS.m_Root->m_Children.first()->m_Item;
        stripFolder = top->m_Path.FullPath();
        if (top->m_Index >= 0 && top->m_Index < m_ListedItems)
            leftOut = top->m_Index;
    }
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return Rc::kFailed;
    QVector<std::uint32_t> indices;
    indices.reserve(int(count));
    for (std::uint32_t i = 0; i < count; ++i)
        if (qint64(i) != leftOut)
            indices << i;
    return ExtractItemsHlp(destination, stripFolder, indices, true);
}

int CUnarc7Z::ExtractItemsImpl(const QString& destination, const QList<int>& ids)
{
    // Exactly the chosen items and what lies below them: the plug-in's
    // indices of every listed (not implicit) item among them.
    QSet<std::uint32_t> chosen;
    for (int id : ids) {
        const CTreeItemPtr node = GetItem(id);
        if (!node || id < 0)
            continue;
        CTreeItemList nodes;
        nodes << node;
        node->GetSubItemsList(nodes);
        for (const CTreeItemPtr& n : qAsConst(nodes)) {
            const CItemDescr& item = *n->m_Item;
            if ((item.m_Attr & ITEM_ATTR_IMPLICIT_DIR) == 0 && item.m_Index >= 0 && item.m_Index < m_ListedItems)
                chosen.insert(std::uint32_t(item.m_Index));
        }
    }
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return Rc::kFailed;
    // A selection of everything is the whole archive (with the top-folder
    // rule of a full extraction).
    if (count > 0 && chosen.size() == int(count))
        return ExtractAllImpl(destination);

    QVector<std::uint32_t> indices;
    indices.reserve(chosen.size());
    for (std::uint32_t index : qAsConst(chosen))
        indices << index;
    std::sort(indices.begin(), indices.end());

    QString stripFolder;
    for (int id : ids) {
        const CTreeItemPtr node = GetItem(id);
        if (node && id >= 0) {
            stripFolder = node->m_Item->m_Path.Dir();
            break;
        }
    }
    return ExtractItemsHlp(destination, stripFolder, indices);
}

int CUnarc7Z::TestAllImpl()
{
    std::uint32_t count = 0;
    if (m_Link.GetNumberOfItems(count) != z7::S_OK)
        return Rc::kFailed;
    QVector<std::uint32_t> indices;
    indices.reserve(int(count));
    for (std::uint32_t i = 0; i < count; ++i)
        indices << i;
    return ExtractItemsHlp(QString(), QString(), indices, true, true);
}

int CUnarc7Z::ExtractItemsHlp(const QString& destination, const QString& stripFolder,
                              const QVector<std::uint32_t>& indices, bool whole, bool test)
{
    CExtractCallbackZq ui(this);
    m_Emiter->Reset();
    if (!test) {
        CheckCreatedPath(destination);
        QDir().mkpath(destination);
    }
    if (indices.isEmpty())
        return 0;
    // A single compressed stream (gzip, bzip2) is measured by what is read
    // of the compressed file, as the plug-in counts it: the work to do is
    // that file's size, not the size of what it unpacks to, which bzip2
    // does not keep at all.
    std::uint64_t unused = 0;
    if (IsSingleStream() || (m_Link.Count() == 1 && GetUInt64Value(0, z7::kpidSize, unused) == 0)) {
        const qint64 packed = QFileInfo(m_ArcPath).size();
        if (packed > 0) {
            m_Emiter->SetTotalIsPacked(true);
            m_Emiter->EmitSetOverallProgressSig(packed);
        }
    }

    // A failed extraction forgets its password, also one that a cancel ends
    // by the cancel token's exception.
    struct CForgetPassword
    {
        IBaseProgressEmiter& emiter;
        bool keep;
        ~CForgetPassword()
        {
            if (!keep)
                emiter.m_password.clear();
        }
    } forget{*m_Emiter, false};

    // After a wrong password the plug-in has stopped at the item it failed
    // on; with the new password given for that item the extraction goes on
    // from it. An anti-item marks what an update of the archive deleted: it
    // has nothing to write, and written it would be an empty file in place
    // of the user's.
    QVector<std::uint32_t> todo;
    todo.reserve(indices.size());
    for (std::uint32_t index : indices) {
        z7::CPropVariant anti;
        if (m_Link.GetProperty(index, z7::kpidIsAnti, anti) != z7::S_OK || !anti.IsTrue())
            todo << index;
    }
    if (todo.isEmpty())
        return 0;
    z7::HRESULT hr = z7::S_OK;
    const qint64 untimed = TimeOfUntimedItems();
    // What the open found of each item: written and named as damaged, or
    // left out.
    QHash<std::uint32_t, QString> damagedNames;
    QHash<std::uint32_t, QString> leftOut;
    if (m_Damage.HasEntries()) {
        for (std::uint32_t index : indices) {
            CDamageReport::CEntry found;
            if (EntryDamage(index, found))
                (found.written ? damagedNames : leftOut).insert(index, found.reason);
        }
    }
    for (;;) {
        z7::CArchiveExtractCallback host(m_Link, &ui, destination, stripFolder, todo);
        host.SetTimeOfUntimedItems(untimed);
        host.SetDamagedNames(damagedNames);
        host.SetLeftOutItems(leftOut);
        hr = host.FinishPending(m_Link.Extract(todo, &host, test));
        qint64 retry = host.RetryIndex();
        const qint64 doubted = host.TryPasswordIndex();
        if (doubted >= 0) {
            // An encrypted item failed as a wrong password would: when the password
            // opens other items the item is taken as damaged, which the
            // callback says when it comes again.
            z7::CPasswordProbe probe(ui.Password(), [this] { m_Emiter->CheckCondition(true); });
            if (probe.Opens(m_Link, z7::CPasswordProbe::Candidates(m_Link, std::uint32_t(doubted))))
                NotePasswordOpened(ui.Password());
            retry = doubted;
        }
        if (retry < 0)
            break;
        const int from = todo.indexOf(std::uint32_t(retry));
        if (from < 0)
            break;
        todo = todo.mid(from);
    }
    if (hr == z7::S_OK && whole)
        hr = NameDamagedEntries(ui, stripFolder);
    const int result = MapResult(hr);
    forget.keep = result == 0;
    return result;
}

QList<CAskFileInfo> CUnarc7Z::DamagedEntries() const
{
    return m_Damage.UnlistedEntries() + ListedDamagedEntries();
}

int CUnarc7Z::ListedRecords() const
{
    return m_Flat.isEmpty() ? m_ItemList.size() : m_Flat.listed();
}

CItemDescr CUnarc7Z::ListedRecord(int index) const
{
    return m_Flat.isEmpty() ? *m_ItemList.at(index)->m_Item : m_Flat.Record(index);
}

QList<CAskFileInfo> CUnarc7Z::ListedDamagedEntries() const
{
    QList<CAskFileInfo> entries;
    for (int i = 0; i < m_ListedItems && i < ListedRecords() && m_Damage.HasEntries(); ++i) {
        CDamageReport::CEntry found;
        if (EntryDamage(std::uint32_t(i), found))
            entries.append(CDamageReport::ListedEntry(CAskFileInfo(ListedRecord(i)), found));
    }
    return entries;
}

bool CUnarc7Z::EntryDamage(std::uint32_t index, CDamageReport::CEntry& damage) const
{
    const CDamageReport::CEntry* found = m_Damage.FindEntry(index);
    if (!found)
        return false;
    damage = *found;
    QString path;
    if (found->dataOf >= 0 && found->dataOf < m_ListedItems && found->dataOf < ListedRecords())
        path = ListedRecord(int(found->dataOf)).m_Path.FullPath();
    damage.reason = CDamageReport::EntryReason(*found, path);
    return true;
}

z7::HRESULT CUnarc7Z::NameDamagedEntries(CExtractCallbackZq& ui, const QString& stripFolder)
{
    QString strip = stripFolder;
    if (!strip.isEmpty() && !strip.endsWith(QLatin1Char('/')))
        strip += QLatin1Char('/');
    for (const CAskFileInfo& damaged : m_Damage.UnlistedEntries()) {
        QString name = damaged.GetFullPath();
        if (!strip.isEmpty() && name.startsWith(strip))
            name = name.mid(strip.size());
        const z7::HRESULT hr = damaged.written ? ui.ItemWrittenDamaged(name, false, damaged.reason)
                                               : ui.ItemFailed(name, false, damaged.failure, QString(), 0, damaged.reason);
        if (hr != z7::S_OK)
            return hr;
    }
    return z7::S_OK;
}

QHash<int, QByteArray> CUnarc7Z::ZipLocalNamesThatDiffer(const QVector<std::uint32_t>& indices,
                                                         QList<QPair<qint64, QByteArray>>* mends,
                                                         QSet<std::uint32_t>* mended,
                                                         QSet<std::uint32_t>* unread)
{
    ReadZipOffsets();
    // The headers by the part they lie on (-1: the stream the archive is
    // read from), each part's in the order of their offsets.
    QMap<int, QVector<QPair<std::uint64_t, std::uint32_t>>> headers;
    for (std::uint32_t index : indices) {
        if (index < std::uint32_t(m_ZipEntry.size()) && m_ZipEntry.at(int(index)) >= 0
            && index < std::uint32_t(m_ZipOffsets.size())) {
            const std::uint64_t offset = m_ZipOffsets.at(int(index));
            const int part = ZipItemInStream(index) ? -1 : m_ZipInfo.DiskStart(m_ZipEntry.at(int(index)));
            if (offset <= std::uint64_t(INT64_MAX))
                headers[part].append(qMakePair(offset, index));
        }
    }

    QHash<int, QByteArray> names;
    const QByteArray password = m_Emiter->m_password.toUtf8();
    // `later`: the bytes the parts after this one hold (-1: the stream the
    // archive is read from, which holds what follows).
    const auto readHeaders = [&](QIODevice& device, QVector<QPair<std::uint64_t, std::uint32_t>>& onPart,
                                 bool inStream, qint64 later) {
        if (!std::is_sorted(onPart.constBegin(), onPart.constEnd()))
            std::sort(onPart.begin(), onPart.end());
        CZipWindowReader reader(device);
        for (int h = 0; h < onPart.size(); ++h) {
            const auto& header = onPart.at(h);
            const qint64 nextHeader = h + 1 < onPart.size() ? qint64(onPart.at(h + 1).first)
                                      : inStream            ? m_ZipInfo.DirectoryOffset()
                                                            : -1;
            const int index = int(header.second);
            const int entry = m_ZipEntry.at(index);
            // A local header that is not there fails the entry when its
            // data is read.
            const qint64 at = qint64(header.first);
            const qint64 ahead = CZipWindowReader::AheadTo(at, nextHeader);
            const char* read = reader.LocalHeader(at, ahead);
            if (!read) {
                if (unread)
                    unread->insert(header.second);
                continue;
            }
            const QByteArray local(read, int(ZipLocal::kHeaderSize));
            const int length = ZipLocal::Le16(local.constData() + ZipLocal::kNameLengthOffset);
            int got = 0;
            const char* name = reader.BytesAt(at + ZipLocal::kHeaderSize, length, got, ahead);
            // A header whose name and extra field run into the next header
            // (or the directory) cannot be read either.
            if (got != length || (nextHeader > at && ZipLocal::DataStart(at, local.constData()) > nextHeader)) {
                if (unread)
                    unread->insert(header.second);
                continue;
            }
            // An entry of an earlier part whose header (its extra field
            // included) runs past the part's end, or whose data the parts
            // from its own on cannot hold: a part was cut, and the plug-in
            // fails the entry when it reads it.
            const quint32 packed = ZipLocal::Le32(m_ZipInfo.Directory().Record(entry) + ZipCentral::kPackedOffset);
            const qint64 dataStart = ZipLocal::DataStart(at, local.constData());
            if (later >= 0
                && (dataStart > device.size()
                    || (packed != ZipLocal::kInZip64 && device.size() - dataStart + later < qint64(packed)))) {
                if (unread)
                    unread->insert(header.second);
                continue;
            }
            int size = 0;
            const char* central = m_ZipInfo.RawNameBytes(entry, size);
            const QByteArray own(name, length);
            if (central && !ZipCopies::SameName(QByteArray::fromRawData(central, size), own))
                names.insert(index, own);
            // Where the two copies disagree, the record is read as the
            // entry's data and local header say; where nothing mends them,
            // the entry's headers are damaged.
            const bool mend = mends && inStream;
            bool unmended = false;
            const QList<CZipPatch> patches = ZipRecordMend(reader, m_ZipInfo.Directory(), entry, at, local, nextHeader,
                                                           mend && ZipStreamMendable(), CZipDisagreement::Refused,
                                                           password, &unmended);
            if (mend) {
                if (unmended && unread)
                    unread->insert(header.second);
                // A damaged name read as its local header gives it: the
                // entry is listed by that name, and named as mended.
                const qint64 nameAt = m_ZipInfo.Directory().RecordAt(entry) + ZipCentral::kSize;
                for (const CZipPatch& patch : patches)
                    if (patch.first == nameAt)
                        names.remove(index);
                *mends << patches;
                if (mended && !patches.isEmpty())
                    mended->insert(header.second);
            } else if (unread && (unmended || !patches.isEmpty())) {
                // Where nothing is mended (an entry of a set the plug-in
                // joined, or an archive read as mended already), a header
                // and record that disagree fail the entry when the plug-in
                // reads it, so it is named from the open on.
                unread->insert(header.second);
            }
        }
    };
    for (auto part = headers.begin(); part != headers.end(); ++part) {
        if (part.key() < 0) {
            z7::CInStreamDevice device(m_Link.GetStream());
            if (device.open(QIODevice::ReadOnly))
                readHeaders(device, part.value(), true, -1);
            m_Link.Slot()->RethrowIfAny();
        } else {
            // An entry on another part of a set that the plug-in joined
            // itself: its header is read in that part, where its offset
            // counts.
            // A record that puts its entry on a part the set does not have
            // leads nowhere: the entry cannot be read.
            const QString path = ZipPartPath(part.key());
            if (path.isEmpty()) {
                if (unread)
                    for (const auto& header : qAsConst(part.value()))
                        unread->insert(header.second);
                continue;
            }
            qint64 later = QFileInfo(m_ArcPath).size();
            for (int disk = part.key() + 1; disk < m_Link.VolumesJoined(0); ++disk)
                later += QFileInfo(ZipPartPath(disk)).size();
            const QSharedPointer<CRetryFile> file = CFileFactory::GetInstance().GetNewFile(path);
            if (file->open(QIODevice::ReadOnly))
                readHeaders(*file, part.value(), false, later);
        }
    }
    return names;
}

QString CUnarc7Z::ZipPartPath(int disk) const
{
    // The parts the plug-in asked for.
    if (disk < 0 || disk >= m_Link.VolumesJoined(0))
        return QString();
    const QString path = ZipPartFile(m_ArcPath, disk);
    return QFileInfo(path).isFile() ? path : QString();
}

CUnarc7Z::CZipHeaderFindings CUnarc7Z::ScanZipLocalHeaders(const QVector<std::uint32_t>& indices)
{
    CZipHeaderFindings found;
    // A directory that cannot be trusted gave way to the local names when
    // the entries were listed.
    if (!HoldZipSideInfo() || !m_ZipInfo.IsWhole())
        return found;
    found.headersRead = true;
    // An archive read as mended is mended no further. Of a set that the
    // plug-in joined itself, the entries of the stream (its last part) are
    // mended as those of a one-file archive: their offsets count in it.
    const bool joinedSet = m_Link.Count() == 1 && m_Link.VolumesJoined(0) > 0;
    const bool mayMend = !m_ZipPlan.readMended && (ZipStreamMendable() || joinedSet);
    const QHash<int, QByteArray> local = ZipLocalNamesThatDiffer(indices, mayMend ? &found.mends : nullptr,
                                                                 mayMend ? &found.mended : nullptr, &found.unread);
    for (auto it = local.constBegin(); it != local.constEnd(); ++it)
        found.localNames.insert(std::uint32_t(it.key()), it.value());
    return found;
}

void CUnarc7Z::FindZipOverlaps()
{
    m_ZipPlan.overlaps.clear();
    m_ZipPlan.overlapOwnerNames.clear();
    ReadZipOffsets();
    // Names matter where items share a local header, and where a local
    // header may not be the item's own (one whose data seems to reach over
    // the next item's): the directory's bytes are used without a copy.
    QVector<quint64> sorted = m_ZipOffsets;
    std::sort(sorted.begin(), sorted.end());
    const auto shared = [&sorted](quint64 offset) {
        const auto first = std::lower_bound(sorted.constBegin(), sorted.constEnd(), offset);
        return first != sorted.constEnd() && first + 1 != sorted.constEnd() && *(first + 1) == offset;
    };
    QVector<CZipEntrySpan> spans(m_ZipOffsets.size());
    for (int i = 0; i < spans.size(); ++i) {
        CZipEntrySpan& span = spans[i];
        if (!ZipItemInStream(std::uint32_t(i)) || m_ZipPlan.absent.contains(std::uint32_t(i)))
            continue;
        span.offset = m_ZipOffsets.at(i);
        std::uint64_t packed = 0;
        if (GetUInt64Value(std::uint32_t(i), z7::kpidPackSize, packed) == 1)
            span.packed = packed;
        int size = 0;
        const char* raw = i < m_ZipEntry.size() ? m_ZipInfo.RawNameBytes(m_ZipEntry.at(i), size) : nullptr;
        QString path;
        if (raw)
            span.name = QByteArray::fromRawData(raw, size);
        else if (shared(span.offset) && m_Link.GetItemPath(std::uint32_t(i), path) == z7::S_OK)
            span.name = path.toUtf8();
    }
    CZipOverlaps found;
    {
        z7::CInStreamDevice device(m_Link.GetStream());
        if (device.open(QIODevice::ReadOnly))
            found = ::FindZipOverlaps(device, spans);
    }
    m_Link.Slot()->RethrowIfAny();
    for (auto it = found.overlaps.constBegin(); it != found.overlaps.constEnd(); ++it)
        m_ZipPlan.overlaps.insert(std::uint32_t(it.key()), std::uint32_t(it.value()));
    for (auto it = found.localNames.constBegin(); it != found.localNames.constEnd(); ++it)
        m_ZipPlan.overlapOwnerNames.insert(std::uint32_t(it.key()), it.value());
}

bool CUnarc7Z::IsSingleStream() const
{
    return m_Link.IsSingleStream();
}

qint64 CUnarc7Z::MostExpansion() const
{
    // Parts that the handler joins make more than the file opened holds.
    if (m_Link.Count() == 2 && m_Link.GetFormatName(0) == QLatin1String("Split"))
        return 0;
    for (int level = 0; level < m_Link.Count(); ++level)
        if (m_Link.VolumesJoined(level) > 0)
            return 0;
    // Formats that keep each entry's bytes as they are hold no entry larger
    // than themselves.
    static const QStringList kStoredAsIs{QStringLiteral("tar"), QStringLiteral("Iso"), QStringLiteral("Udf"),
                                         QStringLiteral("Ar"), QStringLiteral("Cpio")};
    if (m_Link.Count() == 1 && kStoredAsIs.contains(m_Link.GetFormatName(), Qt::CaseInsensitive))
        return 1;
    // A gzip file is deflate streams; the one byte more covers what each
    // stream may make beyond its bytes' share.
    if (m_Link.Count() == 1 && m_Link.GetFormatName() == QLatin1String("gzip"))
        return DeflateBound::kMostPerByte + 1;
    return IUnarc::MostExpansion();
}

qint64 CUnarc7Z::TimeOfUntimedItems() const
{
    // A gzip member without a stored time, and a bzip2 stream (the format
    // keeps none), is the content of the compressed file itself: it gets
    // that file's time, as the formats' own tools give it, not the time it
    // is written at (which a rebuilt archive would keep as the item's).
    if (!IsSingleStream())
        return 0;
    const QDateTime time = QFileInfo(m_ArcPath).lastModified();
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

int CUnarc7Z::MapResult(z7::HRESULT hr)
{
    if (hr == z7::S_OK)
        return 0;
    if (hr == z7::E_ABORT)
        return Rc::kCancelled;
    if (hr == z7::CArchiveExtractCallback::kCannotCreate)
        return Rc::kCannotCreateFile;
    if (hr == z7::E_DISK_FULL || hr == kDiskFullError)
        return Rc::kNoFreeSpace;
    // A password that an item refused is that item's failure (the callback
    // names it and goes on); what stops the plug-in here is no password.
    return Rc::kFailed;
}
