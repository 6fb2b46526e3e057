#pragma once
// z7::CArchiveLink: the chain of archives opened for one archive file. The
// file is opened by the first registered format that claims it; when that
// archive names a main sub-file that it can hand out as a seekable stream
// (a split set holds one 7z, zip, ... archive), the sub-file is opened in turn
// and joins the chain. The last archive of the chain is the one that is
// listed and extracted.
//
// Formats are tried in this order: those whose extension the file name has,
// then those whose signature the file starts with, then the remaining
// registered ones.
//
// Contract: used by one thread at a time; Open2 and the plug-in calls made
// through GetArchive() block while the plug-in works. Open2 returns S_OK,
// S_FALSE when no registered format claims the file, or the plug-in's
// failure; for a 7z archive whose end is missing it throws the result code
// -13 when the file is a numbered part of a split set (its later parts are
// missing) and -3 for any other file (it was cut short), and it rethrows
// whatever a callback threw while the plug-in opened the file.
#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/Com.h"
#include "backends/sevenzip/ExtractCallback.h"
#include "backends/sevenzip/OpenCallback.h"
#include "backends/sevenzip/SplicedInStream.h"

#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

namespace z7 {

// What the host read of an item from the archive itself where the handler
// gives it short, as stored or otherwise than the archive holds it. Empty
// fields (and those not `has...`): the handler's.
struct CItemOverride
{
    // Its whole path (GetItemPath).
    QString path;
    // A symbolic link's text (kpidSymLink).
    QString linkText;
    // The item is a symbolic link that the handler takes for a folder: it
    // is no folder (kpidIsDir, and the folder bit of the handler's
    // kpidAttrib), and `linkText` is its text even where empty.
    bool symLink = false;
    // Data stored in zisofs blocks: the size it decodes to (kpidSize).
    bool zisofs = false;
    std::uint64_t size = 0;
    // Data packed by a method that is not read here.
    bool otherMethod = false;
    // The Unix mode (kpidPosixAttrib).
    bool hasMode = false;
    std::uint32_t mode = 0;
    // The attributes (kpidAttrib).
    bool hasAttributes = false;
    std::uint32_t attributes = 0;
    // The time, as a FILETIME (kpidMTime).
    bool hasTime = false;
    std::uint64_t time = 0;
    // The path of the item a hard link names (kpidHardLink).
    QString hardLink;
};

class CArchiveLink
{
public:
    CArchiveLink();
    ~CArchiveLink();
    CArchiveLink(const CArchiveLink&) = delete;
    CArchiveLink& operator=(const CArchiveLink&) = delete;

    // With `pieces`, the file is opened as the stream they make of it
    // (CSplicedInStream): an archive that we mended. `volumePieces` do the
    // same for the sibling volumes a handler asks for, by file name.
    HRESULT Open2(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui,
                  const QVector<CStreamPiece>& pieces = QVector<CStreamPiece>(),
                  const QHash<QString, QVector<CStreamPiece>>& volumePieces = {});
    // Opens the file as the format named `format` alone, whichever format
    // would claim it first (an image that holds two trees read by the
    // other one): S_FALSE when that format does not open it, or is not
    // registered. Otherwise as Open2.
    HRESULT OpenAs(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui, const QString& format);
    // Closes every archive of the chain, the last first.
    void Close();

    bool IsOpen() const { return !m_levels.isEmpty(); }
    int Count() const { return m_levels.size(); }
    // The last archive of the chain; null when nothing is open.
    IInArchive* GetArchive() const { return m_levels.isEmpty() ? nullptr : m_levels.last().archive.get(); }
    // The format name of the last archive ("7z", "zip", ...); empty when
    // nothing is open.
    QString GetFormatName() const;
    QString GetFormatName(int level) const;

    // The path of item `index` of the last archive, with "/" separators. An
    // item that has no path (a gzip member without a stored name) is named
    // after the archive: its name without the extension, plus ".tar" for
    // extensions such as "tgz". The item's override path (SetItemOverrides),
    // else a path that the host's source gives, takes the place of the
    // plug-in's. Where the plug-in's path is empty, the
    // handler's raw path is the path.
    HRESULT GetItemPath(std::uint32_t index, QString& path) const;
    // Where the host's paths come from where they are read on demand (ZIP
    // names decoded in the code page of its choice, a listed item's path
    // once its record keeps it), asked on the thread that asks for the
    // path, after the item's override: 1 with the path, 0 where the
    // plug-in's path stands, -1 where the host cannot read it (GetItemPath
    // then fails).
    void SetItemPathSource(std::function<int(std::uint32_t, QString&)> source) { m_pathSource = std::move(source); }

    // What the host read itself of items of the last archive (CItemOverride),
    // by index, one table for every format: GetItemPath and GetProperty
    // give it in place of the handler's (a property only where the handler
    // answers; a zisofs size always). Set on the thread that opened it,
    // before items are read; forgotten when the chain is closed.
    void SetItemOverrides(QHash<std::uint32_t, CItemOverride> overrides) { m_overrides = std::move(overrides); }
    // Item `index`'s override; null where it has none.
    const CItemOverride* ItemOverride(std::uint32_t index) const
    {
        const auto it = m_overrides.constFind(index);
        return it == m_overrides.constEnd() ? nullptr : &it.value();
    }

    // The stream that the last archive was opened from; null when nothing is
    // open. Reading it moves the position that the plug-in left there: put
    // it back afterwards.
    IInStream* GetStream() const;

    // A property of the last archive as a whole (kpidErrorFlags, ...).
    HRESULT GetArchiveProperty(PROPID propId, CPropVariant& value) const;
    // What the handlers found wrong while they opened the chain: the
    // kpidErrorFlags of every archive of it together (0: nothing, or
    // nothing open), with kErrorFlagsUnexpectedEnd also where an archive
    // says it is larger (kpidPhySize) than the stream that holds it.
    std::uint64_t ErrorFlags() const;
    // Where the last archive ends (kpidPhySize) when bytes other than zeros
    // follow it in its stream; -1 when nothing but zeros does (or the
    // handler does not tell its size).
    qint64 DataAfterEnd() const;
    // The volumes that the handler of archive `level` of the chain opened
    // itself, through the open callback, beside the stream it was given
    // (a ZIP set's "name.z01", ... beside its last part "name.zip"), and the
    // names it asked for and found no file of. A handler that joins a set
    // itself is given its last part: the level's stream holds that part
    // alone. 0 and none for a level that is not open.
    int VolumesJoined(int level) const
    {
        return level >= 0 && level < m_levels.size() ? m_levels[level].volumesJoined : 0;
    }
    QStringList VolumesMissing(int level) const
    {
        return level >= 0 && level < m_levels.size() ? m_levels[level].volumesMissing : QStringList();
    }
    // The parts of a numbered set joined by archive `level` whose length
    // is not the set's (COpenCallback::VolumesOddLength), where they lie in
    // the stream the set joins to; none for a level that is not open.
    QVector<CPartSpan> VolumesOddLength(int level) const
    {
        return level >= 0 && level < m_levels.size() ? m_levels[level].volumesOddLength : QVector<CPartSpan>();
    }
    // The file opened has the name of a numbered part of a split set
    // ("name.001", "name.zip.002").
    bool IsNumberedPartFile() const { return m_numberedFile; }
    // The file that a split set joins to is named as an archive of a format
    // read here (name.7z, name.zip) and opened as none: it is listed as a
    // file of its own, and the set is damaged.
    bool InnerArchiveUnopened() const { return m_innerUnopened; }

    // The file is one compressed stream (gzip, bzip2) opened alone, not an
    // archive of entries.
    bool IsSingleStream() const;
    // The file is one gzip file, opened alone or joined from the parts of a
    // split set.
    bool IsGzipFile() const;
    // What the last 8 bytes of the stream that the last archive was opened
    // from state as a gzip member's trailer: the CRC-32 and the size (mod
    // 2^32) of the member's data. False when they cannot be read.
    bool LastGzipTrailer(quint32& crc, quint32& size) const;

    // The last archive's item count and item properties.
    HRESULT GetNumberOfItems(std::uint32_t& count) const;
    HRESULT GetProperty(std::uint32_t index, PROPID propId, CPropVariant& value) const;
    // Item `index` of a tar archive has an extended (pax) header that the
    // plug-in could not read: it comes under its plain header's name, which
    // is not its own.
    bool PaxHeaderUnread(std::uint32_t index) const;
    // The type flag of the header of item `index` of a tar archive (0 to
    // 255); -1 where the plug-in does not tell it.
    int TarTypeFlag(std::uint32_t index) const;
    // The POSIX mode of item `index`: its mode property, or, where the
    // format keeps the mode in the attributes instead (7z archives made on
    // Unix: flag 0x8000, the mode in the high 16 bits), taken from there;
    // 0 when the item has neither.
    std::uint64_t GetPosixMode(std::uint32_t index) const;
    // The same where the caller has read the item's attributes already:
    // `attributes` null when the item has none.
    std::uint64_t GetPosixMode(std::uint32_t index, const std::uint64_t* attributes) const;

    // Extracts (or tests) the given items of the last archive in ascending
    // order through `host`. Returns the plug-in's result; rethrows what the
    // host threw while the plug-in ran. An empty list extracts nothing.
    HRESULT Extract(const QVector<std::uint32_t>& sortedIndices, IExtractHost* host, bool testMode = false);

    // Where callbacks keep an exception for the host to rethrow after a
    // plug-in call on this link's archives has returned.
    const std::shared_ptr<CExceptionSlot>& Slot() const { return m_slot; }

private:
    struct CLevel
    {
        CPtr<IInArchive> archive;
        CPtr<IInStream> stream;
        int format = -1;
        QString name;
        int volumesJoined = 0;
        QStringList volumesMissing;
        QVector<CPartSpan> volumesOddLength;
    };
    // The level's archive size as its handler tells it and the size of its
    // stream; false when either is unknown.
    bool Sizes(const CLevel& level, std::uint64_t& archive, std::uint64_t& stream) const;

    // Open2 and OpenAs: `onlyFormat` is the one format the file itself may
    // open as; -1: any.
    HRESULT OpenChain(const CCodecs& codecs, const QString& path, IOpenCallbackUI* ui,
                      const QVector<CStreamPiece>& pieces, const QHash<QString, QVector<CStreamPiece>>& volumePieces,
                      int onlyFormat);
    // Some format other than a split set's has the extension of `name`.
    bool ClaimedByName(const QString& name) const;
    // Opens `stream` as one of the formats, or as `onlyFormat` alone where
    // that is not -1; S_FALSE when none claims it.
    HRESULT OpenLevel(IInStream* stream, const QString& name, COpenCallback* callback, CLevel& level,
                      int onlyFormat = -1);
    HRESULT TryFormat(int format, IInStream* stream, COpenCallback* callback, CLevel& level);
    // True when `stream` starts like a 7z archive whose directory lies past
    // its end (a first part without the others, or a cut download).
    bool IsCut7z(IInStream* stream, const QByteArray& head);
    QString DefaultItemName(const CLevel& level) const;
    // The path of item `index` as the handler keeps it raw, where its
    // archive offers raw properties; empty where it does not or the item has
    // no path.
    QString RawItemPath(IInArchive* archive, std::uint32_t index) const;
    // A raw text property that is zero-terminated UTF-16; empty for anything
    // else.
    QString RawItemText(IArchiveGetRawProps* raw, std::uint32_t index, PROPID propId) const;

    CCodecs m_codecs;
    QList<CLevel> m_levels;
    bool m_numberedFile = false;
    bool m_innerUnopened = false;
    std::function<int(std::uint32_t, QString&)> m_pathSource;
    QHash<std::uint32_t, CItemOverride> m_overrides;
    std::shared_ptr<CExceptionSlot> m_slot;
};

} // namespace z7
