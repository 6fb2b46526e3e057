#pragma once
// CUnarc7Z: the archive reader for everything the 7-Zip plug-in reads for
// us: 7z, ZIP, tar, gzip, bzip2, iso, udf and (graphical program) arj, deb,
// lzh and numbered split sets, as registered by Init7Z.
//
// It opens the file through the binding's archive link (a split set through
// its first part, the archive inside it being the one listed), lists the
// plug-in's items into item records and extracts through the binding's
// extract callback: every target path comes from MakeExtractTarget, files
// are written under a temporary name and renamed only when good, and
// selecting items extracts exactly those items and what lies below them.
//
// For a ZIP archive the entry names come from our own reading of its central
// directory: they are decoded in the base's file-name code page (m_CodePage)
// when Qt knows it, else in the one detected once per open from all raw
// names, else in the locale's; listing writes the code page in use back into
// m_CodePage (empty when Qt knows no codec of the detected name: Latin-1).
// Listing and extraction use the same names. The same reading supplies the
// WinZip-AES salt and check value for VerifyPassword.
//
// The plug-in is loaded and its format table read by the first open (or
// signature look), not by the constructor: a run that never tries these
// formats never loads it.
//
// Contract: as IUnarc. Opening returns -1 when the plug-in or one of the
// registered formats is missing (Register7Z must have run). Used by one
// thread at a time; the plug-in may run threads of its own during an
// extraction. Results: 0; -1 when no registered format opens the file or
// its items cannot be read; -6 a wrong password; -9 a declined question or a
// cancel; -8 a full disk; -23 an output file that cannot be created; -13
// (thrown for a 7z archive) when a numbered part of a split set ends before
// its archive does; a thrown -3 when a 7z archive's end is missing; other
// codes thrown by the file layer or the cancel token pass through. Items
// the plug-in cannot extract (missing, cut or damaged data) fail one by one
// through the skip question, each with its reason.
#include "backends/sevenzip/ArMemberCheck.h"
#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/IsoScan.h"
#include "backends/sevenzip/Codecs.h"
#include "backends/sevenzip/TarResync.h"
#include "backends/zip/ZipItemNames.h"
#include "backends/zip/ZipPlan.h"
#include "backends/zip/ZipSideInfo.h"
#include "engine/Unarc.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class CSharedTexts;
class QTextCodec;

class CExtractCallbackZq;
class COpenCallbackZq;
struct CLzhHeaderCheck;

class CUnarc7Z : public IUnarc
{
public:
    CUnarc7Z();
    ~CUnarc7Z() override;

    IUnarcPtr createSame() const override;
    qint64 GetAllItemsSize() override;
    // The alternative reader for a file named *.zip (any letter case).
    const IUnarcPtr& GetAlterArc() const override;
    // A new ZIP writer for a ZIP archive opened as a file of its own (not
    // one inside a split set); null otherwise.
    QSharedPointer<IArc> GetArc() const override;
    bool FileDeletingSupport() const override;
    bool FileAddSupport() const override;
    int GetEncryptionStyle() const override;
    // True when the password fits the WinZip-AES check value of the first
    // "AES-256 Deflate" item (whose name goes to innerName); false for every
    // password when there is no such item. Reads nothing: the check value
    // was read while listing.
    bool VerifyPassword(const QString& password, QString* innerName) const override;
    int ExtractAllImpl(const QString& destination) override;
    int ExtractItemsImpl(const QString& destination, const QList<int>& ids) override;
    // The plug-in's own test of every item: it decodes and checks each one
    // and reports its outcome, and the host gives it nowhere to write.
    int TestAllImpl() override;
    int OpenArcImpl(const QString& path) override;
    int CloseArcImpl() override;
    // Not used: ExtractItemsImpl extracts selections itself. Throws -1.
    int ExtractItem(const QString& destination, int id) override;
    int GenerateAfsIdxList() override;

    // True when the whole content lies in one top folder (asks the plug-in
    // when nothing is listed yet).
    bool IsRootOneFolder();
    // The format name of the listed archive ("7z", "zip", ...); empty when
    // nothing is open.
    QString FormatName() const { return m_Link.GetFormatName(); }
    bool IsZip() const { return m_IsZip; }
    // The open ZIP archive is listed from its own directory, without the
    // plug-in (an archive that is only listed: OpenZipForWalk).
    bool ListedWithoutPlugIn() const { return !m_ZipWalkPath.isEmpty(); }
    // The archive opened damaged: the plug-in found its start or end
    // missing, a damaged header or damaged data while it opened it (its
    // error flags), or our own look at an iso image's directories found one
    // that does not start as it must, or a name that the image's UDF tree
    // shows to be damaged, or a UDF descriptor of it that fails its check.
    // The damage found that no entry's name carries (the report's reasons):
    // the damaged headers of a tar whose names cannot be read (by their
    // offset), an image's UDF descriptor that fails its check while its ISO
    // 9660 tree is read (by its offset), and an archive that ends before its
    // end ("unexpected end of archive"; a tar without its end-of-archive
    // blocks is one); then the parts of a ZIP set not at hand or not read
    // (its plan's, as the open found them).
    QString DamageReason() const override;
    // The tar entries whose damaged headers the reading found, by the names
    // that can be read (TarResync.h); and the listed entries the open found
    // damaged (FindEntryDamage), with the reasons the test and an
    // extraction name them.
    QList<CAskFileInfo> DamagedEntries() const override;
    bool MatchesSignature(const QByteArray& head) const override;
    qint64 MostExpansion() const override;

private:
    // One open of a file (OpenArcImpl): the path, the first open's
    // callback, the iso image's plan and what each step found for the
    // steps after it. Defined beside OpenArcImpl.
    struct COpenRun;
    // One step of the open: taken where `applies` holds, in the order of
    // its list, at most once; `run` gives 0 to go on, or the result the
    // open ends with (having closed what it opened). A step may open the
    // file again (each says how) and throws what the file layer threw.
    struct COpenStep
    {
        bool (*applies)(const CUnarc7Z&, const COpenRun&);
        int (*run)(CUnarc7Z&, COpenRun&);
    };
    // The fallbacks tried, in turn, while the plug-in takes the file for no
    // archive: an iso image over its plan's pieces, an ar archive with its
    // member headers mended, a tar without its damaged headers, a ZIP
    // archive with its directory mended, a set without its missing parts,
    // a set's last part alone. Each that opens the file sets `hr` S_OK.
    static const std::vector<COpenStep>& OpenFallbacks();
    // The steps once the plug-in opened the file: the plug-in's own report,
    // then each format's plan (the headers of ar, lzh and arj; a tar's
    // walk; an iso image's; ZIP's side information and mends), each
    // applying where the archive is of its format and the steps before
    // left what it mends.
    static const std::vector<COpenStep>& PlanSteps();
    // The plug-in's first open of the file: over the image's pieces where
    // its plan reads it mended from the start; a numbered set with a short
    // part again, up to that part, where it is no ZIP or 7z archive.
    void OpenFirst(COpenRun& run);
    // The result of an open that no fallback made: a damaged image, a
    // password wrong or declined, a lone part of a set, or no archive.
    int OpenFailure(const COpenRun& run) const;
    // Takes the password that opened the archive; the archive is open.
    void NoteOpened(COpenRun& run);
    // The plug-in's error flags into the report (an unexpected end, a
    // start missing, damage); a numbered part whose later parts are not at
    // hand and that no handler joined: closed, Rc::kMissingParts.
    int NoteOpenErrors(COpenRun& run);
    // Entries that follow one another with nothing that lists them (ar,
    // lzh, arj): where the plug-in stopped, and each format's own check.
    int CheckEntriesInTurn(COpenRun& run);
    // A ZIP directory that the plug-in opened its own way, where it lost a
    // header's signature or its headers share a local header: opened again
    // mended (OpenZipWithMendedDirectory). 0, or Rc::kFailed (closed).
    int MendZipDirectoryAfterOpen(const QString& path);
    // The last part of a set whose other parts the handler asked for and
    // that does not hold its entries itself: opened again with its end
    // record mended, else without the missing parts, else alone. 0, or
    // Rc::kMissingParts (closed).
    int ReadZipWithoutItsOtherParts(const QString& path);
    // A ZIP archive whose sound directory the plug-in could not follow:
    // closed, Rc::kFailed, for the ZIP reader; else damaged, 0.
    int LeaveUnfollowedZipToItsReader(const QString& path);
    // What the ZIP items' local headers show (ScanZipLocalHeaders) into
    // the plan (m_ZipPlan), and where they mend central records that the
    // plug-in refuses, the archive at `path` opened once more over those
    // mends (read as mended, damaged). Where the plug-in then lists another
    // number of items, the side information and the headers are read once
    // more for them, with nothing mended. Returns 0; throws Rc::kDamaged
    // where that open fails (the archive closed), and what the file layer
    // threw.
    int MendZipRecordsByLocalHeaders(const QString& path);
    // The plug-in opens the file at `path` over `pieces` (and the parts of
    // its set over `volumePieces`, by file name) through `callback` (null:
    // one of its own): true where it reads it as `format`; false where it
    // does not open it, or opens it as another format (the link then
    // closed). The reader is not closed either way (its state stands): a
    // try that another open may follow.
    bool OpenOverAs(const QString& path, const QString& format, const QVector<z7::CStreamPiece>& pieces,
                    const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces = {},
                    COpenCallbackZq* callback = nullptr);
    // The opened archive read again over `pieces` (`volumePieces`), through
    // `callback` (null: one of its own): 0 where the plug-in opens it, as
    // `format` where one is given; else Rc::kFailed with the archive closed.
    // The plan steps read the opened archive again through this (or, for a
    // try whose failure leaves the open as it was, OpenOverAs), so that
    // PlanSteps says how often and in what order the file is opened; an
    // image's UDF tree alone is opened by that format (OpenAs).
    int ReopenOrClose(const QString& path, const QString& format, const QVector<z7::CStreamPiece>& pieces,
                      const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces = {},
                      COpenCallbackZq* callback = nullptr);
    // 0 .. count-1.
    static QVector<std::uint32_t> AllItems(std::uint32_t count);
    // `prevFolder`: the folder of the item listed before, whose text the
    // new record shares where it has the same.
    CItemDescrPtr Hdr7Z2IDPtr(std::uint32_t index, const QString& prevFolder = QString());
    // 1: the item has the property; 0: it has none; -1: the plug-in failed.
    int GetUInt64Value(std::uint32_t index, z7::PROPID propId, std::uint64_t& value) const;
    // Extracts the plug-in's items `indices` (ascending) below `destination`,
    // dropping `stripFolder` from the front of their paths. `whole`: the
    // extraction of the whole archive, which also names the tar entries
    // whose damaged headers kept them out of the listing. With `test`, tests
    // them instead, writing nothing (`destination` is not used).
    int ExtractItemsHlp(const QString& destination, const QString& stripFolder,
                        const QVector<std::uint32_t>& indices, bool whole = false, bool test = false);
    // Names each damaged tar entry with a readable name through the skip
    // question, as an extraction names an entry that fails: S_OK goes on,
    // anything else ends the extraction.
    z7::HRESULT NameDamagedEntries(CExtractCallbackZq& ui, const QString& stripFolder);
    // The listed entries the open found damaged (the report's entries), which the
    // extraction and the test name one by one as they read them.
    QList<CAskFileInfo> ListedDamagedEntries() const;
    // The listed items' records: from the item list, or from the flat
    // listing of an archive that is only listed.
    int ListedRecords() const;
    CItemDescr ListedRecord(int index) const;
    // What the open can know of each item's damage without decoding its
    // data, gathered once into the report for the listing, the test and
    // the extraction alike: a ZIP entry's local header that names it
    // otherwise, is missing or contradicts its record, a record read as
    // mended or a recovered directory's unconfirmed entry, data that is
    // another entry's; an image's self-linked folder. The archive is then
    // damaged. A ZIP archive's are its plan's (ReportZipPlan), whose local
    // headers MendZipRecordsByLocalHeaders read; an lzh or ar archive's are
    // named where its walk of headers is handed over (CheckEntriesInTurn).
    void FindEntryDamage();
    // What the plug-in's listing of `count` items shows of the ZIP items
    // into the plan: those lost at the front of the file, folders that
    // hold data.
    void NoteZipListingFacts(std::uint32_t count);
    static int MapResult(z7::HRESULT hr);
    // The time (ms since the epoch) for extracted items without one of their
    // own; 0 where they keep the time they are written at.
    qint64 TimeOfUntimedItems() const;
    // The file is one compressed stream (gzip, bzip2), not an archive.
    bool IsSingleStream() const;
    // Reads the ZIP archive's central directory and finds the entry of each
    // of the plug-in's items. May throw what the file layer threw.
    void LoadZipSideInfo();
    // Asks the plug-in for its items' local header offsets when this open
    // has not yet.
    void ReadZipOffsets();
    // False when the plug-in's view of a ZIP archive is not that of its
    // central directory: it flags damaged headers, or lists another number
    // of entries than our own reading of the directory holds.
    bool ZipViewIsWhole() const;
    // The plug-in's error flags of the opened archive (0: none or unknown).
    std::uint64_t OpenErrorFlags() const;
    // Whether the plug-in lists a tar entry whose pax records it could not
    // read (under its plain header's name), or an item is a GNU sparse file:
    // the walk of the tar's headers (TarResync.h) is to read it, and tells
    // whether those records are damage.
    bool TarItemsAskWalk() const;
    // Our check of an lzh archive's headers, which the plug-in reads
    // unchecked (LzhHeaderCheck.h): damage, and the items it reaches. The
    // archive at `path` is opened again with the sizes it mends; where it
    // was opened mended already, `mendedAtOpen` is the check of the file as
    // it stands. 0, or the result code where that fails.
    int CheckLzhHeaders(const QString& path, const CLzhHeaderCheck* mendedAtOpen);
    // Opens the lzh archive at `path` with the sizes its check (`check`)
    // mends where the plug-in opened it as no archive; a file named as one
    // (.lzh, .lha) from its first header that reads (LzhArchiveStart) where
    // its first bytes are none. `hr` S_OK where that opened it; true where
    // it was opened mended or a damaged first header was passed over (the
    // archive is damaged).
    bool OpenLzhWithMendedHeaders(const QString& path, CLzhHeaderCheck& check, z7::HRESULT& hr);
    // Our walk of an ar archive's member headers (ArMemberCheck.h), `scan`
    // of the file at `path` of `size` bytes: the archive is opened again
    // with the headers it mends (unless `mendedAtOpen`), and each member
    // whose header was damaged is named, and a last member cut by the
    // file's end; 0, or the result code where that fails.
    int CheckArMembers(const QString& path, const CArScan& scan, qint64 size, bool mendedAtOpen);
    // The walk of the ar archive at `path`, and its size.
    CArScan ScanArFile(const QString& path, qint64& size) const;
    // The walk of the ar archive the open reads, made once per open
    // (`run.ar`, `run.arSize`) for both the fallback and the check.
    const CArScan& ArScanOf(COpenRun& run) const;
    // Opens the ar archive at `path` (`scan` of its `size` bytes) with its
    // damaged member headers mended where the plug-in opened it as no
    // archive; true and `hr` S_OK where that opened it.
    bool OpenArWithMendedHeaders(const QString& path, const CArScan& scan, qint64 size, z7::HRESULT& hr);
    // Reads the Unix fields of an arj archive's headers (times, modes, the
    // path of the item each hard link names) into the link's item
    // overrides where they are as many as the plug-in's items; an entry
    // split across the volumes of a set is named in the damage report.
    void ReadArjUnixFields();
    // A plain tar that the plug-in read only up to a damaged header (or a
    // zero block with more after it, or with pax records it could not take)
    // is opened again without the blocks of each damaged header and its
    // entry (TarResync.h), so that every entry with a sound header is
    // listed; the damaged ones are kept in the report. 0, or the failure
    // of that open (the archive is then closed).
    int ReopenTarPastDamagedHeaders(const QString& path);
    // Opens the file at `path`, which the plug-in took for no archive, as a
    // tar without its damaged headers (ScanTar: a damaged header before its
    // first entry, or in the extended headers before it): true, with `hr`
    // S_OK, when that opened as a tar; false, with the link closed and `hr`
    // as it was, for any other file.
    bool OpenTarWithoutDamagedHeaders(const QString& path, z7::HRESULT& hr);
    // An arj archive behind bytes that are no arj header (a self-extracting
    // archive's program, or bytes put in), in a file named as one: opened
    // over the file from its main header on, as arj reads it, with `hr`
    // S_OK; otherwise the link and `hr` are left as they were.
    void OpenArjPastItsFront(const QString& path, z7::HRESULT& hr);
    // Opens the file at `path`, which the plug-in took for no archive, as a
    // ZIP archive read with its directory mended (ZipDirectoryMends): `hr`
    // S_OK where that opened; as it was, with the link closed, for any
    // other file.
    void OpenZipWithMendedDirectory(const QString& path, z7::HRESULT& hr);
    // The last part of a set whose earlier parts are missing or cut, read
    // by itself (ZipLastPartAlone): hr S_OK where it opened so.
    void OpenZipLastPartAlone(const QString& path, z7::HRESULT& hr);
    // The last part of a set some of whose earlier parts are missing, read
    // with the parts at hand joined and the entries that lie on a missing
    // part led away (ZipSetWithoutParts): hr S_OK where it opened so.
    void OpenZipSetWithoutParts(const QString& path, z7::HRESULT& hr);
    // A joined set whose plug-in view stops at a local header that its
    // central record and data contradict: each such header, on an earlier
    // part or on the last, read as they say, in its own part, and its entry
    // named as mended. 0 or the open's failure.
    int OpenZipWithMendedPartHeaders(const QString& path);
    // Why an entry of another part than the last one read alone is left
    // out: that part cannot be opened or read. With `missingOnly`, empty
    // where the part is there.
    QString ZipPartAbsentReason(int disk, bool missingOnly = false) const;
    // The plan's items on the parts not read, and those parts, each with
    // why (ZipPartAbsentReason).
    void NoteZipAbsentItems();
    // Opens the ZIP archive at `path`, which has no directory (or one that
    // lost headers: `directoryDamaged`), again with the directory that a
    // walk of its local headers recovers (ZipRecoverDirectory), where that
    // finds no fewer entries than the plug-in lists: 0 (also where nothing
    // changed), or -1 with the archive closed where that open fails.
    int OpenZipWithRecoveredDirectory(const QString& path, bool directoryDamaged);
    // The rest of an iso image's plan (IsoScan.h) once the plug-in has
    // opened the file: `readMended`, it was given the image over the
    // plan's pieces, which leaves the image damaged; where it opened the
    // image as it is by its ISO 9660 tree, it is given the image once more
    // over the pieces that mend that tree, where any. Then, where the ISO
    // 9660 tree is open, the plan's second step: the Rock Ridge overrides
    // and clashing names of that listing, and the choice of the UDF tree
    // (ReadIsoByUdfTreeWhereBetter). 0, or the failure of an open (the
    // archive is then closed); rethrows what the file layer threw.
    int ReadIsoAsPlanned(const QString& path, const CIsoPlan& iso, bool readMended, COpenCallbackZq& callback);
    // An iso image opened by its ISO 9660 tree that also holds a UDF tree
    // (HybridImage.h) is opened again by the UDF tree where the UDF tree is
    // whole (its descriptors' checks pass: the report holds no damaged
    // header; it opens sound; it leads to no folder twice: not `udfLooped`)
    // and the ISO 9660 tree is damaged (FoundDamage) or gives other files
    // than the UDF tree (names, folders, sizes); an image found damaged
    // stays damaged. So opened, it takes the links of `rockRidge` by their
    // paths (RockRidgeLinks), naming the empty files a link may hide. 0, or
    // the failure of that open (the archive is then closed).
    int ReadIsoByUdfTreeWhereBetter(const QString& path, const CRockRidgeTree& rockRidge, bool udfLooped);
    // Opens the ZIP archive of the split set at `path`, whose records the
    // plug-in does not all follow, again with the records read as their
    // local headers and data say (ZipRecordMends), where any is: 0 (also
    // where nothing changed), or -1 with the archive closed where that open
    // fails. The items so read are named as damaged.
    int OpenZipWithMendedRecords(const QString& path);
    // Opens the ZIP archive at `path` again as `pieces` lay it out (and the
    // parts of its set as `volumePieces` lay them out, by file name), read
    // as mended and damaged: 0, or Rc::kFailed with the archive closed where
    // that open fails or reads no ZIP archive.
    int ReopenZipMended(const QString& path, const QVector<z7::CStreamPiece>& pieces,
                        const QHash<QString, QVector<z7::CStreamPiece>>& volumePieces = {});
    // A ZIP archive of a split set that the handler began at a later local
    // header, with damage, is read again with that header's signature
    // hidden, and kept so where the directory then puts its start before
    // the stream (the plan's directory patches). Returns 0, or Rc::kFailed
    // (closed) when the archive no longer opens at all.
    int ReopenSetZipAtItsStart(const QString& path, COpenCallbackZq& callback);
    // The ZIP archive is read from a stream the link can mend (Open2's
    // pieces): a file of its own, or the stream a split set's parts join to.
    bool ZipStreamMendable() const;
    // The archive is read from the stream the split handler joined a
    // numbered set's parts to.
    bool JoinedSet() const;
    // A joined numbered set (not a ZIP archive) with a part of another
    // length than the set's (bytes put in or taken out there), or read up
    // to a missing part before one at hand: those parts, each with why
    // ("cannot read/open an archive part"); empty otherwise.
    QStringList SetPartsLost() const;
    // A joined set of an archive without a directory (not ZIP or 7z): a
    // part of another length than the set's is damage of the set. A ZIP or
    // 7z archive places its entries by its directory and checks them.
    bool PartLengthsChecked() const;
    // A tar that a numbered set joins to, walked (`entries`, where they lie
    // in the joined stream, in the order the plug-in lists them): the
    // entries with bytes on a part of another length than the set's are
    // named, and still written. Bytes were put in or taken out somewhere
    // in that part, and tar keeps no check of an entry's data.
    void NameTarEntriesOnOddParts(const QVector<CTarEntrySpan>& entries);
    // How many bytes before the file's first one the plug-in reckons the
    // archive starts (bytes lost at its front, found by its whole end
    // record); 0 when it starts in the file.
    quint64 BytesMissingAtStart() const;
    // Item `index`'s local header and data lie in the stream the archive
    // is read from: so for every item but those on the other parts of a set
    // that the handler joined itself (and those whose record is not known
    // there), whose offsets count within their own part.
    bool ZipItemInStream(std::uint32_t index) const;
    // The file of part `disk` of a set that the plug-in joined itself,
    // other than its last; empty when there is none.
    QString ZipPartPath(int disk) const;
    // Whether the ZIP reader opens the archive at `path` (it follows a
    // central directory whose entries lie elsewhere than it says).
    bool ZipReaderOpens(const QString& path) const;
    // What the local headers of the ZIP items among `indices` show.
    struct CZipHeaderFindings
    {
        // The headers were read (a whole directory, its side information
        // held); else nothing below is found.
        bool headersRead = false;
        // The items whose local header names them otherwise than the
        // central directory does (the name it gives), and those whose local
        // header is missing or contradicts its record beyond mending.
        QHash<std::uint32_t, QByteArray> localNames;
        QSet<std::uint32_t> unread;
        // Where the archive may still be mended: the bytes that read a
        // central record's CRC and sizes as a local header that fits its
        // data says, and the items so read.
        QList<QPair<qint64, QByteArray>> mends;
        QSet<std::uint32_t> mended;
    };
    // Reads the headers; opens nothing. May throw what the file layer threw.
    CZipHeaderFindings ScanZipLocalHeaders(const QVector<std::uint32_t>& indices);
    // The local names of the items among `indices` (with a directory
    // entry; the side information held) that differ from their central
    // names, by item. The local headers are read in the order they lie in,
    // through a window of the file, so that entries close together cost
    // one read between them rather than a seek each.
    // With `mends`, also where a central record's CRC and sizes lie, with
    // the local header's in their place, for each item whose local header
    // contradicts its central record while it fits its own data, and in
    // `mended` those items. `unread` gets the items whose local header is
    // missing or cut, or (with `mends`) contradicts its central record
    // where nothing mends the two: the plug-in refuses their headers.
    QHash<int, QByteArray> ZipLocalNamesThatDiffer(const QVector<std::uint32_t>& indices,
                                                   QList<QPair<qint64, QByteArray>>* mends = nullptr,
                                                   QSet<std::uint32_t>* mended = nullptr,
                                                   QSet<std::uint32_t>* unread = nullptr);
    // Finds the ZIP items whose data lies inside another item's (several
    // central records at one local header, or one that starts inside the
    // data of the one before): the plan's overlaps.
    void FindZipOverlaps();
    // Chooses the code page of the ZIP names as described above, and has
    // the link read each listed item's name from its central record in it
    // (m_ZipNames, until the listing ends); returns the name of the codec used (empty for
    // Latin-1), or a null array when the names stay the plug-in's.
    QByteArray ApplyZipCodePage();
    // The code page the names are decoded in, as described above, from
    // the user's choice and `detect` (which names the archive's own; called
    // once per open): `rule` filled; returns the codec (null: Latin-1).
    QTextCodec* ChooseZipCodePage(const std::function<QByteArray()>& detect, CZipItemNames::CRule& rule);
    // A ZIP archive that is only listed, where ZipListingWalk lists it as
    // the plug-in would: true, with the archive open for ListWalkedZip and
    // the plug-in never asked.
    bool OpenZipForWalk(const QString& path);
    // Lists the archive OpenZipForWalk took into the flat listing: 0, or
    // Rc::kFailed where the file no longer reads as it did.
    int ListWalkedZip();
    // Adds `item`, listed as item number m_ListedItems, to the listing.
    void AddListed(const CItemDescrPtr& item, CSharedTexts& folders, QString& prevFolder);
    // Reads the check value of the verification item. May throw.
    void LoadPVInfo();
    // The side information is let go after use and read again when a later
    // listing or password check needs it: true when it is there (reading it
    // again may throw what the file layer threw).
    bool HoldZipSideInfo();
    void LetGoZipSideInfo();

    // Loads the format table once (the plug-in with it): false when the
    // plug-in or a registered format is missing.
    bool LoadCodecs();

    z7::CCodecs m_Codecs;
    bool m_CodecsLoaded = false;
    z7::CArchiveLink m_Link;
    bool m_IsZip = false;
    // What the open found damaged is in the base's m_Damage, an entry's by
    // the plug-in's item number: the archive's mark (the plug-in's error
    // flags, a mend read); the end missing as the plug-in found it; a ZIP
    // archive that lost bytes at its front; where the walk of an archive
    // without a directory stopped at a header it could not read, with more
    // of the file after it, or where an image read by its ISO 9660 tree
    // holds a UDF descriptor that fails its own check (HybridImage.h); the
    // damaged headers of a tar read without them (TarResync.h); and each
    // damaged item (FindEntryDamage, CheckLzhHeaders, CheckArMembers),
    // `written` where its data is still written, an item whose data is
    // another's by that item.
    // The damage the open found of item `index` (false: none), with the
    // reason it is named with: an item whose data is another's by that
    // one's listed path.
    bool EntryDamage(std::uint32_t index, CDamageReport::CEntry& damage) const;
    // The last archive of the link is a tar (whose pax sparse files are
    // listed under their own names).
    bool m_IsTar = false;
    std::uint32_t m_VerifyItem = 0xFFFFFFFFu;
    // Items listed by the last listing: item id i is the plug-in's item i
    // for every i below it (the listing takes the plug-in's items in order).
    int m_ListedItems = 0;

    // The ZIP archive is listed by ZipListingWalk (OpenZipForWalk), from
    // this file, without the plug-in.
    QString m_ZipWalkPath;
    // What the walk saw: how many entries, how many of their names choose
    // the code page, and whether any of those is more than plain ASCII text.
    int m_ZipWalkEntries = 0;
    int m_ZipWalkCodePageNames = 0;
    bool m_ZipWalkPlainNames = true;

    CZipSideInfo m_ZipInfo;
    bool m_ZipInfoLetGo = false; // read and let go: read again when needed
    // The names of the items while they are listed (ApplyZipCodePage).
    CZipItemNames m_ZipNames;
    QVector<int> m_ZipEntry;   // for each plug-in item its entry in m_ZipInfo, or -1
    // For each plug-in item the offset of its local header (~0: none), as
    // the plug-in reported it: read with the side information, and let go
    // with it.
    QVector<quint64> m_ZipOffsets;
    // The ZIP archive's plan for this open (ZipPlan.h): the patches the
    // link reads it over, whether it is read as mended, the parts of a set
    // not read, and what was found of each item; named in the report by
    // FindEntryDamage.
    CZipPlan m_ZipPlan;
    // An iso image's folders whose records are damaged, as its plan gives
    // them for the tree the plug-in reads (IsoScan.h): named in the report
    // by the paths listed (FindEntryDamage), a looped UDF folder listed as
    // the folder it is.
    CIsoFolderDamage m_IsoFolders;
    bool m_CodePageDetected = false;
    // The code page last taken without the user choosing one: m_CodePage
    // still holding it is no choice of the user's.
    QByteArray m_AutoCodePage;
    QByteArray m_DetectedCP;   // what uchardet named (empty: nothing)
    bool m_HasPVInfo = false;
    CZipAesPVInfo m_PVInfo;
};
