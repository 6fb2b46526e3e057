#include "backends/sevenzip/ArchiveLink.h"

#include "backends/sevenzip/InFileStream.h"
#include "backends/sevenzip/InStreamDevice.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Throwex.h"

#include <QFileInfo>
#include <QtEndian>

#include <zlib.h>

#include <climits>
#include <cstring>

namespace z7 {

namespace {
// Of a handler's warnings, those that tell of damage; the rest (data after
// the end, a feature it lacks) leave the archive whole.
const std::uint64_t kWarningDamageFlags = kErrorFlagsHeadersError | kErrorFlagsUnexpectedEnd
                                          | kErrorFlagsDataError | kErrorFlagsCrcError;
// How much of a stream's start is read to match signatures: enough for the
// iso and udf descriptors at 32 KiB.
const int kHeadSize = 1 << 16;
// How far into a file a handler may look for its archive's start (a ZIP
// archive behind a self-extractor stub).
const std::uint64_t kMaxCheckStartPosition = std::uint64_t(1) << 22;

const unsigned char k7zSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
const int k7zStartHeaderSize = 32;

std::uint64_t ReadLE(const char* p, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

Z7_FOREIGN_CALL QByteArray ReadHead(IInStream* stream)
{
    QByteArray head(kHeadSize, Qt::Uninitialized);
    int got = 0;
    if (stream->Seek(0, kSeekSet, nullptr) != S_OK)
        return QByteArray();
    while (got < kHeadSize) {
        std::uint32_t n = 0;
        if (stream->Read(head.data() + got, std::uint32_t(kHeadSize - got), &n) != S_OK || n == 0)
            break;
        got += int(n);
    }
    head.truncate(got);
    return head;
}

QString Suffix(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// The folder bit of an item's attributes.
const std::uint64_t kAttribFolder = 0x10;

void PutUInt32(CPropVariant& value, std::uint32_t number)
{
    PROPVARIANT* v = value.Receive();
    v->vt = VT_UI4;
    v->ulVal = number;
}

void PutString(CPropVariant& value, const QString& text)
{
    PROPVARIANT* v = value.Receive();
    v->bstrVal = AllocBstr(text);
    v->vt = v->bstrVal ? VT_BSTR : VT_EMPTY;
}

// The property `propId` of an item as `change` has it, in place of the
// handler's `value`; `value` stays where `change` leaves it to the handler.
void Amend(const CItemOverride& change, PROPID propId, CPropVariant& value)
{
    PROPVARIANT* v = nullptr;
    std::uint64_t attributes = 0;
    switch (propId) {
    case kpidIsDir:
        if (change.symLink) {
            v = value.Receive();
            v->vt = VT_BOOL;
            v->boolVal = 0;
        }
        break;
    case kpidSymLink:
        if (change.symLink || !change.linkText.isEmpty())
            PutString(value, change.linkText);
        break;
    case kpidPosixAttrib:
        if (change.hasMode)
            PutUInt32(value, change.mode);
        break;
    case kpidAttrib:
        if (change.hasAttributes)
            PutUInt32(value, change.attributes);
        else if (change.symLink && value.ToUInt64(attributes))
            PutUInt32(value, std::uint32_t(attributes & ~std::uint64_t(kAttribFolder)));
        break;
    case kpidMTime:
        if (change.hasTime) {
            v = value.Receive();
            v->vt = VT_FILETIME;
            v->filetime.dwLowDateTime = std::uint32_t(change.time);
            v->filetime.dwHighDateTime = std::uint32_t(change.time >> 32);
        }
        break;
    case kpidHardLink:
        if (!change.hardLink.isEmpty())
            PutString(value, change.hardLink);
        break;
    default:
        break;
    }
}

} // namespace

CArchiveLink::CArchiveLink()
    : m_slot(std::make_shared<CExceptionSlot>())
{
}

CArchiveLink::~CArchiveLink()
{
    Close();
}

Z7_FOREIGN_CALL void CArchiveLink::Close()
{
    while (!m_levels.isEmpty()) {
        CLevel level = m_levels.takeLast();
        if (level.archive)
            level.archive->Close();
    }
    m_innerUnopened = false;
    m_overrides.clear();
    m_slot->Clear();
}

IInStream* CArchiveLink::GetStream() const
{
    return m_levels.isEmpty() ? nullptr : m_levels.last().stream.get();
}

QString CArchiveLink::GetFormatName() const
{
    return m_levels.isEmpty() ? QString() : GetFormatName(m_levels.size() - 1);
}

QString CArchiveLink::GetFormatName(int level) const
{
    if (level < 0 || level >= m_levels.size())
        return QString();
    const int format = m_levels[level].format;
    return format >= 0 && format < m_codecs.Formats().size() ? m_codecs.Formats()[format].name : QString();
}

HRESULT CArchiveLink::Open2(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui,
                            const QVector<CStreamPiece>& pieces,
                            const QHash<QString, QVector<CStreamPiece>>& volumePieces)
{
    return OpenChain(codecs, path, ui, pieces, volumePieces, -1);
}

HRESULT CArchiveLink::OpenAs(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui, const QString& format)
{
    const int index = codecs.FindFormat(format);
    if (index < 0) {
        Close();
        return S_FALSE;
    }
    return OpenChain(codecs, path, ui, {}, {}, index);
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::OpenChain(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui,
                                                const QVector<CStreamPiece>& pieces,
                                                const QHash<QString, QVector<CStreamPiece>>& volumePieces,
                                                int onlyFormat)
{
    Close();
    m_codecs = codecs;
    try {
        const QFileInfo info(path);
        CPtr<CInFileStream> file(new CInFileStream(m_slot));
        if (!file->Open(path)) {
            m_slot->RethrowIfAny();
            return E_FAIL;
        }
        CPtr<COpenCallback> callback(new COpenCallback(ui, info.absolutePath(), m_slot));
        callback->SetSubArchiveName(info.fileName());
        callback->SetVolumePieces(volumePieces);
        m_numberedFile = NumberedPartDot(info.fileName()) >= 0;

        // The pieces mend the archive that is listed: for a split set the
        // stream its parts join to, for any other file the file. Whether a
        // numbered file is a part is the split handler's to say alone: the
        // file's own format would open it unmended only to be closed again.
        CLevel first;
        HRESULT hr = S_OK;
        bool piecesApplied = pieces.isEmpty();
        const int split = m_codecs.FindFormat(QStringLiteral("Split"));
        if (!piecesApplied && m_numberedFile && split >= 0) {
            hr = OpenLevel(file.get(), info.fileName(), callback.get(), first, split);
            if (hr != S_OK && hr != S_FALSE)
                return hr;
        }
        if (!first.archive) {
            CPtr<IInStream> opened(file.get());
            if (!piecesApplied)
                opened = CPtr<IInStream>(new CSplicedInStream(file.get(), pieces));
            piecesApplied = true;
            hr = OpenLevel(opened.get(), info.fileName(), callback.get(), first, onlyFormat);
            if (hr != S_OK)
                return hr;
        }
        m_levels << first;

        for (;;) {
            IInArchive* archive = m_levels.last().archive.get();
            CPropVariant mainProp;
            std::uint64_t mainIndex = 0;
            if (archive->GetArchiveProperty(kpidMainSubfile, mainProp.Receive()) != S_OK
                || mainProp.Type() != VT_UI4 || !mainProp.ToUInt64(mainIndex))
                break;
            std::uint32_t count = 0;
            if (archive->GetNumberOfItems(&count) != S_OK || mainIndex >= count)
                break;
            CPtr<IInArchiveGetStream> getStream = CPtr<IInArchive>(archive).Query<IInArchiveGetStream>(IID_IInArchiveGetStream);
            if (!getStream)
                break;
            CPtr<ISequentialInStream> subSeq;
            hr = getStream->GetStream(std::uint32_t(mainIndex), subSeq.Receive());
            m_slot->RethrowIfAny();
            if (hr != S_OK || !subSeq)
                break;
            CPtr<IInStream> sub = subSeq.Query<IInStream>(IID_IInStream);
            if (!sub)
                break;
            if (!piecesApplied) {
                sub = CPtr<IInStream>(new CSplicedInStream(sub.get(), pieces));
                piecesApplied = true;
            }
            QString subPath;
            if (GetItemPath(std::uint32_t(mainIndex), subPath) != S_OK)
                break;
            const QString subName = subPath.mid(subPath.lastIndexOf(QLatin1Char('/')) + 1);
            callback->SetSubArchiveName(subName);

            CLevel level;
            hr = OpenLevel(sub.get(), subName, callback.get(), level);
            if (hr == S_FALSE) {
                // The file a split set joins to is listed as it is; when its
                // name says it is an archive that is read here and it opens
                // as none, it is a damaged archive, not some other file.
                m_innerUnopened = GetFormatName() == QLatin1String("Split") && ClaimedByName(subName);
                break;
            }
            if (hr != S_OK) {
                Close();
                return hr;
            }
            m_levels << level;
        }
        return S_OK;
    } catch (...) {
        Close();
        throw;
    }
}

bool CArchiveLink::ClaimedByName(const QString& name) const
{
    const QString ext = Suffix(name);
    if (ext.isEmpty())
        return false;
    for (const CArcInfo& format : m_codecs.Formats())
        if (format.name != QLatin1String("Split") && format.FindExtension(ext) >= 0)
            return true;
    return false;
}

HRESULT CArchiveLink::OpenLevel(IInStream* stream, const QString& name, COpenCallback* callback, CLevel& level,
                                int onlyFormat)
{
    const QByteArray head = ReadHead(stream);
    m_slot->RethrowIfAny();
    const QString ext = Suffix(name);
    const QList<CArcInfo>& formats = m_codecs.Formats();

    QList<int> order;
    if (onlyFormat >= 0) {
        order << onlyFormat;
    } else {
        if (!ext.isEmpty())
            for (int i = 0; i < formats.size(); ++i)
                if (formats[i].FindExtension(ext) >= 0)
                    order << i;
        for (int i = 0; i < formats.size(); ++i)
            if (!order.contains(i) && formats[i].MatchesSignature(head))
                order << i;
        for (int i = 0; i < formats.size(); ++i)
            if (!order.contains(i))
                order << i;
    }

    for (int format : order) {
        if (formats[format].name == QLatin1String("7z") && IsCut7z(stream, head)) {
            // Without a handler for split sets, a numbered part is no archive
            // this link can open: refused like any other file (the reader
            // calls it one part of a split set).
            if (m_levels.isEmpty() && NumberedPartDot(name) >= 0 && m_codecs.FindFormat(QStringLiteral("Split")) < 0)
                continue;
            // A numbered part (or the archive inside a set opened through
            // one) lacks the set's later parts; any other file was cut short.
            Throwex(m_numberedFile ? Rc::kMissingParts : Rc::kDamaged);
        }
        level.name = name;
        const HRESULT hr = TryFormat(format, stream, callback, level);
        if (hr != S_FALSE)
            return hr;
    }
    return S_FALSE;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::TryFormat(int format, IInStream* stream, COpenCallback* callback, CLevel& level)
{
    const CArcInfo& info = m_codecs.Formats()[format];
    CPtr<IInArchive> archive;
    const HRESULT created = CPlugin::Instance().CreateObject(&info.classId, &IID_IInArchive, archive.ReceiveVoid());
    if (created != S_OK || !archive)
        return S_FALSE;
    if (stream->Seek(0, kSeekSet, nullptr) != S_OK) {
        m_slot->RethrowIfAny();
        return E_FAIL;
    }
    callback->ForgetVolumes();
    const HRESULT hr = archive->Open(stream, &kMaxCheckStartPosition, callback);
    if (hr == S_OK) {
        level.archive = archive;
        level.stream = stream;
        level.format = format;
        level.volumesJoined = callback->VolumesGiven();
        level.volumesMissing = callback->VolumesMissing();
        level.volumesOddLength = callback->VolumesOddLength();
        return S_OK;
    }
    archive->Close();
    m_slot->RethrowIfAny();
    return hr;
}

// A 7z archive keeps its directory at the end: when the start header is
// intact but points past the end of the file, the rest of the archive is
// missing (a first part opened without the others, or a cut download).
Z7_FOREIGN_CALL bool CArchiveLink::IsCut7z(IInStream* stream, const QByteArray& head)
{
    if (head.size() < k7zStartHeaderSize || std::memcmp(head.constData(), k7zSignature, sizeof(k7zSignature)) != 0)
        return false;
    const char* p = head.constData();
    const std::uint32_t storedCrc = std::uint32_t(ReadLE(p + 8, 4));
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(p + 12), 20);
    if (storedCrc != std::uint32_t(crc))
        return false;
    const std::int64_t nextOffset = std::int64_t(ReadLE(p + 12, 8));
    const std::uint64_t nextSize = ReadLE(p + 20, 8);
    if (nextSize == 0 || nextSize >= (std::uint64_t(1) << 32) || nextOffset < 0)
        return false;
    std::uint64_t length = 0;
    if (stream->Seek(0, kSeekEnd, &length) != S_OK) {
        m_slot->RethrowIfAny();
        return false;
    }
    return std::uint64_t(nextOffset) > length || k7zStartHeaderSize + std::uint64_t(nextOffset) + nextSize > length;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::GetItemPath(std::uint32_t index, QString& path) const
{
    path.clear();
    IInArchive* archive = GetArchive();
    if (!archive)
        return E_FAIL;
    const CItemOverride* change = ItemOverride(index);
    if (change && !change->path.isEmpty()) {
        path = change->path;
        return S_OK;
    }
    const int own = m_pathSource ? m_pathSource(index, path) : 0;
    if (own < 0)
        return E_FAIL;
    if (own == 0) {
        CPropVariant prop;
        const HRESULT hr = archive->GetProperty(index, kpidPath, prop.Receive());
        m_slot->RethrowIfAny();
        if (hr != S_OK)
            return hr;
        if (prop.Type() == VT_BSTR)
            path = prop.ToFileName();
        else if (!prop.IsEmpty())
            return E_FAIL;
        // A handler gives no path where the item has none (a stream stored
        // without a name) but also where the path is longer than it will
        // give whole; its raw name tells the two apart.
        if (path.isEmpty())
            path = RawItemPath(archive, index);
    }
    if (path.isEmpty())
        path = DefaultItemName(m_levels.last());
    return S_OK;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::GetNumberOfItems(std::uint32_t& count) const
{
    count = 0;
    IInArchive* archive = GetArchive();
    if (!archive)
        return E_FAIL;
    const HRESULT hr = archive->GetNumberOfItems(&count);
    m_slot->RethrowIfAny();
    return hr;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::GetArchiveProperty(PROPID propId, CPropVariant& value) const
{
    IInArchive* archive = GetArchive();
    if (!archive)
        return E_FAIL;
    const HRESULT hr = archive->GetArchiveProperty(propId, value.Receive());
    m_slot->RethrowIfAny();
    return hr;
}

Z7_FOREIGN_CALL std::uint64_t CArchiveLink::ErrorFlags() const
{
    std::uint64_t all = 0;
    for (const CLevel& level : m_levels) {
        // A handler that went on past a header it could not take (a tar
        // name longer than it keeps) says so among its warnings only, and
        // lists the entry under another name.
        for (const PROPID id : {kpidErrorFlags, kpidWarningFlags}) {
            CPropVariant flags;
            std::uint64_t value = 0;
            const HRESULT hr = level.archive->GetArchiveProperty(id, flags.Receive());
            m_slot->RethrowIfAny();
            if (hr == S_OK && flags.ToUInt64(value))
                all |= id == kpidErrorFlags ? value : value & kWarningDamageFlags;
        }
        // A handler that reads entry after entry (ar, lzh) lists what it
        // found before a cut without a word of its own; only its size
        // tells that the rest is missing.
        std::uint64_t archive = 0;
        std::uint64_t stream = 0;
        if (Sizes(level, archive, stream) && archive > stream)
            all |= kErrorFlagsUnexpectedEnd;
    }
    return all;
}

Z7_FOREIGN_CALL bool CArchiveLink::Sizes(const CLevel& level, std::uint64_t& archive, std::uint64_t& stream) const
{
    // A split set's size is that of all its parts, its stream the first.
    if (level.format < 0 || level.format >= m_codecs.Formats().size()
        || m_codecs.Formats()[level.format].name == QLatin1String("Split"))
        return false;
    CPropVariant size;
    const HRESULT hr = level.archive->GetArchiveProperty(kpidPhySize, size.Receive());
    m_slot->RethrowIfAny();
    if (hr != S_OK || !size.ToUInt64(archive) || !level.stream)
        return false;
    std::uint64_t position = 0;
    const bool known = level.stream->Seek(0, kSeekCur, &position) == S_OK
                       && level.stream->Seek(0, kSeekEnd, &stream) == S_OK;
    level.stream->Seek(std::int64_t(position), kSeekSet, nullptr);
    m_slot->RethrowIfAny();
    return known;
}

Z7_FOREIGN_CALL qint64 CArchiveLink::DataAfterEnd() const
{
    std::uint64_t archive = 0;
    std::uint64_t stream = 0;
    if (m_levels.isEmpty() || !Sizes(m_levels.last(), archive, stream) || archive >= stream)
        return -1;
    IInStream* const in = m_levels.last().stream.get();
    std::uint64_t position = 0;
    qint64 found = -1;
    if (in->Seek(0, kSeekCur, &position) == S_OK && in->Seek(std::int64_t(archive), kSeekSet, nullptr) == S_OK) {
        // Zeros pad many archives to a block; the first other byte ends the look.
        char buffer[4096];
        for (std::uint32_t got = 0; found < 0 && in->Read(buffer, sizeof buffer, &got) == S_OK && got > 0;) {
            for (std::uint32_t i = 0; i < got; ++i)
                if (buffer[i] != 0) {
                    found = qint64(archive);
                    break;
                }
        }
        in->Seek(std::int64_t(position), kSeekSet, nullptr);
    }
    m_slot->RethrowIfAny();
    return found;
}

bool CArchiveLink::IsSingleStream() const
{
    const QString format = GetFormatName();
    return Count() == 1 && (format == QLatin1String("gzip") || format == QLatin1String("bzip2"));
}

bool CArchiveLink::IsGzipFile() const
{
    return GetFormatName() == QLatin1String("gzip")
           && (Count() == 1 || (Count() == 2 && GetFormatName(0) == QLatin1String("Split")));
}

bool CArchiveLink::LastGzipTrailer(quint32& crc, quint32& size) const
{
    CInStreamDevice device(GetStream());
    if (!device.open(QIODevice::ReadOnly) || device.size() < 8 || !device.seek(device.size() - 8))
        return false;
    const QByteArray trailer = device.read(8);
    if (trailer.size() != 8)
        return false;
    crc = qFromLittleEndian<quint32>(trailer.constData());
    size = qFromLittleEndian<quint32>(trailer.constData() + 4);
    return true;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::GetProperty(std::uint32_t index, PROPID propId, CPropVariant& value) const
{
    IInArchive* archive = GetArchive();
    if (!archive)
        return E_FAIL;
    const CItemOverride* change = ItemOverride(index);
    if (change && change->zisofs && propId == kpidSize) {
        PROPVARIANT* size = value.Receive();
        size->vt = VT_UI8;
        size->uhVal = change->size;
        return S_OK;
    }
    const HRESULT hr = archive->GetProperty(index, propId, value.Receive());
    m_slot->RethrowIfAny();
    if (hr == S_OK && change)
        Amend(*change, propId, value);
    return hr;
}

bool CArchiveLink::PaxHeaderUnread(std::uint32_t index) const
{
    CPropVariant characts;
    return GetProperty(index, kpidCharacts, characts) == S_OK
           && characts.ToQString().split(QLatin1Char(' ')).contains(QLatin1String(kCharactsPaxError));
}

int CArchiveLink::TarTypeFlag(std::uint32_t index) const
{
    CPropVariant characts;
    if (GetProperty(index, kpidCharacts, characts) != S_OK)
        return -1;
    const QString word = characts.ToQString().section(QLatin1Char(' '), 0, 0);
    if (word.size() == 1 && word.at(0).unicode() < 0x80)
        return word.at(0).unicode();
    bool ok = false;
    const int code = word.size() == 4 && word.startsWith(QLatin1Char('[')) && word.endsWith(QLatin1Char(']'))
                             ? word.mid(1, 2).toInt(&ok, 16)
                             : -1;
    return ok ? code : -1;
}

std::uint64_t CArchiveLink::GetPosixMode(std::uint32_t index) const
{
    const std::uint64_t kUnixExtension = 0x8000;
    std::uint64_t mode = 0;
    CPropVariant posix;
    if (GetProperty(index, kpidPosixAttrib, posix) == S_OK && posix.ToUInt64(mode))
        return mode;
    CPropVariant attrib;
    std::uint64_t attributes = 0;
    if (GetProperty(index, kpidAttrib, attrib) == S_OK && attrib.ToUInt64(attributes)
        && (attributes & kUnixExtension) != 0)
        return (attributes >> 16) & 0xFFFF;
    return 0;
}

std::uint64_t CArchiveLink::GetPosixMode(std::uint32_t index, const std::uint64_t* attributes) const
{
    const std::uint64_t kUnixExtension = 0x8000;
    std::uint64_t mode = 0;
    CPropVariant posix;
    if (GetProperty(index, kpidPosixAttrib, posix) == S_OK && posix.ToUInt64(mode))
        return mode;
    if (attributes && (*attributes & kUnixExtension) != 0)
        return (*attributes >> 16) & 0xFFFF;
    return 0;
}

Z7_FOREIGN_CALL HRESULT CArchiveLink::Extract(const QVector<std::uint32_t>& sortedIndices, IExtractHost* host, bool testMode)
{
    IInArchive* archive = GetArchive();
    if (!archive)
        return E_FAIL;
    if (sortedIndices.isEmpty())
        return S_OK;
    m_slot->Clear();
    CPtr<CExtractCallback> callback(new CExtractCallback(host, m_slot));
    const HRESULT hr = archive->Extract(sortedIndices.constData(), std::uint32_t(sortedIndices.size()),
                                        testMode ? 1 : 0, callback.get());
    m_slot->RethrowIfAny();
    return hr;
}

Z7_FOREIGN_CALL QString CArchiveLink::RawItemText(IArchiveGetRawProps* raw, std::uint32_t index, PROPID propId) const
{
    const void* data = nullptr;
    std::uint32_t size = 0;
    std::uint32_t type = 0;
    const HRESULT hr = raw->GetRawProp(index, propId, &data, &size, &type);
    m_slot->RethrowIfAny();
    const int units = int(size / 2);
    if (hr != S_OK || !data || size % 2 != 0 || units < 1 || size > std::uint32_t(INT_MAX))
        return QString();
    char16_t last = 0;
    std::memcpy(&last, static_cast<const char*>(data) + size - 2, 2);
    if (last != 0)
        return QString();
    // The handler's buffer need not be aligned for 16-bit reads: copied
    // byte-wise, and without the byte-order-mark handling of fromUtf16.
    QString name(units - 1, Qt::Uninitialized);
    std::memcpy(name.data(), data, std::size_t(units - 1) * 2);
    return name;
}

Z7_FOREIGN_CALL QString CArchiveLink::RawItemPath(IInArchive* archive, std::uint32_t index) const
{
    const CPtr<IArchiveGetRawProps> raw = CPtr<IInArchive>(archive).Query<IArchiveGetRawProps>(IID_IArchiveGetRawProps);
    if (!raw)
        return QString();
    // A path too long for the handler to give as a property it still keeps
    // raw, whole; an item stored without a name has none there either.
    return HostFileName(RawItemText(raw.get(), index, kpidPath));
}

QString CArchiveLink::DefaultItemName(const CLevel& level) const
{
    const QString ext = Suffix(level.name);
    if (ext.isEmpty() || ext.size() + 1 >= level.name.size())
        return level.name;
    const QString base = level.name.left(level.name.size() - ext.size() - 1);
    if (level.format >= 0 && level.format < m_codecs.Formats().size()) {
        const CArcInfo& info = m_codecs.Formats()[level.format];
        const int i = info.FindExtension(ext);
        if (i >= 0 && i < info.addExts.size())
            return base + info.addExts[i];
    }
    return base;
}

} // namespace z7
