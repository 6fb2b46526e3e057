#pragma once
// IUnarc: the abstract archive reader (CUnarcZq, CUnarc7Z, CUnarcRAR,
// CUnarcZIP). The base holds the archive path, the in-archive tree and the
// item list, the progress emitter through which the reader reports and asks,
// and the bookkeeping of a running extraction. It drives what every format
// shares: the first-volume rule, the password loop, the partly-encrypted
// alert, the item lookups, the extraction driver with the replace,
// read-only and skip questions, and the clean-up after a failed or cancelled
// extraction.
//
// Contract:
// - Held as IUnarcPtr. Used by one thread at a time (the open manager's probe
//   thread while probing, then the worker, walker or command that owns it);
//   no lock of its own. The window's reader is the exception: its thread
//   lists the reader's tree while a worker reads the archive, so only that
//   thread (OwnerThread) may clear it.
// - Calling order: OpenArc, GenerateAFS, then lookups and extractions in any
//   order, CloseArc or clear at the end.
// - Questions: with the probe flag set nothing is asked. The password and
//   the partly-encrypted alert are asked directly on the main thread (through
//   the program's question functions); on any other thread, and for the
//   file questions of an extraction always, a question travels through the
//   emitter and blocks the calling thread until the main thread has answered
//   (extractions run on worker threads; the emitter refuses its blocking
//   questions on the main thread with -1).
// - Failures are result codes. 64-bit codes thrown by a concrete reader (-9
//   from the cancel token, for one) pass through OpenArc, GenerateAFS,
//   ExtractAll and ExtractItems to the caller; GenerateAFSExceptionProtected
//   turns every exception into -2.
// - Concrete readers turn in-archive paths into disk paths only through
//   MakeExtractTarget (engine/ExtractTarget.h; MakeExtractLinkTarget for a
//   link entry, made by engine/ExtractLinks.h) and treat a refused item as a
//   failed one; they never write through an existing link; they call
//   CheckCreatedPath before creating a folder, AskOverwrite before writing
//   over a path that may exist,
//   EmitFileProcessingSig just before writing a file, AskSkip after an item
//   failed (with its result code, and after NoteItemFailure when a file or
//   folder on disk failed, so that the question names it with the system's
//   reason; on false they end with -9), poll the emitter's cancel token
//   between items. An entry whose own password check fails (or that needs
//   a password none was given for) goes through AskEntryPassword: tried
//   again with a new password, or left out as a wrong password (-6) while
//   the others are extracted. An entry that passed its check and then fails
//   is damaged (-3, with its reason); where a format has no check of its
//   own, a password that opened another item of the archive is no wrong
//   password (PasswordOpened). A failed item is a failure of that item
//   only: the others are still extracted, and nothing written is removed.
#include <functional>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "engine/AFS.h"
#include "engine/Arc.h"
#include "engine/AskFileInfo.h"
#include "engine/CompactPaths.h"
#include "engine/DamageReport.h"
#include "engine/ExtractedModes.h"
#include "engine/FlatListing.h"
#include "engine/ItemDescr.h"
#include "engine/QTree.h"

class IBaseProgressEmiter;
class IUnarc;
class QThread;
typedef QSharedPointer<IUnarc> IUnarcPtr;

class IUnarc
{
public:
    IUnarc();
    virtual ~IUnarc();

    // --- Virtual operations -------------------------------------------------
    // A new, unopened reader of the same class (with a new clone of the
    // alternative reader when this one has one).
    virtual IUnarcPtr createSame() const = 0;
    // Byte total of the archive's items; the base sums everything below the
    // current folder of the in-archive tree.
    virtual qint64 GetAllItemsSize();
    virtual EnCompressMethod GetCompressionMethod() const; // base: CM_SMART
    virtual qint64 GetVolumeSize() const;                  // base: -1
    virtual bool IsMultiVolume() const;                    // base: false
    virtual const IUnarcPtr& GetAlterArc() const;
    // A writer that can change this archive in place; base: null.
    virtual QSharedPointer<IArc> GetArc() const;
    virtual bool FileDeletingSupport() const;              // base: false
    virtual bool FileAddSupport() const;                   // base: false
    // The three views of the damage report (Damage()) that the reader
    // filled while it opened and listed the archive.
    // True when the open archive is damaged although its readable entries
    // can be extracted (a ZIP archive cut before its end records): an
    // extraction that took every readable entry still ends as a damaged
    // archive, keeping what it extracted. Base: the report's Damaged.
    virtual bool FoundDamage() const;
    // What FoundDamage found, where the reader can say more than that the
    // archive is damaged and no entry's name carries it ("unexpected end of
    // archive"); empty when it cannot. Base: the report's Reason.
    virtual QString DamageReason() const;
    // The entries FoundDamage found damaged that the listing leaves out (or
    // lists although they are damaged), each named as an extraction of the
    // whole archive names it: the skip question's record, with its failure
    // and reason. Base: the report's UnlistedEntries.
    virtual QList<CAskFileInfo> DamagedEntries() const;
    // What the reading of the open archive found damaged. Base: m_Damage.
    virtual const CDamageReport& Damage() const;
    // True when `head`, the first bytes of a file (up to 64 KiB), carries
    // the signature of a format this reader reads: a file that begins so
    // and that no reader opens is a damaged archive. Base: false.
    virtual bool MatchesSignature(const QByteArray& head) const;
    // 0 none, 1 "AES-256 Deflate" ZIP items, 2 other encrypted items; base: 0.
    virtual int GetEncryptionStyle() const;
    // True when the password opens the encrypted items; innerName (when not
    // null) may receive the name of the item tested. The base throws -1
    // (long long): call it only on readers that supply it.
    virtual bool VerifyPassword(const QString& password, QString* innerName) const;
    // Extracts every item into the absolute destination; a result code.
    virtual int ExtractAllImpl(const QString& destination) = 0;
    // Extracts the given items (ascending ids); the base loops over
    // ExtractItem, refuses an item whose name would lead out of the
    // destination (MakeExtractTarget) as a failed item, and asks the skip
    // question after a failed item; a cancelled item ends it with -9.
    virtual int ExtractItemsImpl(const QString& destination, const QList<int>& ids);
    // Opens the archive file: 0, -6 when the password is missing or wrong, or
    // another result code.
    virtual int OpenArcImpl(const QString& path) = 0;
    virtual int CloseArcImpl() = 0;
    // Extracts one item (a folder with everything below it); a result code.
    virtual int ExtractItem(const QString& destination, int id) = 0;
    // Reads the archive's directory into the item list: 0, -6 (directory
    // encrypted, password missing or wrong), -1 (directory unreadable) or
    // another result code.
    virtual int GenerateAfsIdxList() = 0;
    // Free space for an extraction into `folder` (the nearest existing folder
    // on its way is examined); negative when unknown. Tests replace it.
    virtual qint64 GetDestinationFreeSpace(const QString& folder) const;
    // Whether a file of `size` bytes about to be written at `path` fits the
    // space left there (unknown space, and files below 1 MiB, pass); when
    // not, the failure (-8, the path) is noted for the skip question. A size
    // the archive cannot hold (SizeBeyondArchive) passes too: it is damage,
    // which reading the entry names. `most`: the most bytes the entry's
    // stored data can decode to; negative when the reader cannot tell.
    bool EntryFits(const QString& path, qint64 size, qint64 most = -1);
    // Whether EntryFits weighs a file of `size` bytes against the space left
    // (and so looks at `most`): a reader may leave `most` unworked otherwise.
    static bool IsWeighedSize(qint64 size);
    // True when `size`, an entry's declared size, is more than its stored
    // data (`most`, as above) or, without that, the whole archive file can
    // decode to (its bytes times MostExpansion).
    bool SizeBeyondArchive(qint64 size, qint64 most) const;
    // The most bytes one byte of the archive can decode to under any method
    // its format uses; 0 when unknown (a set of volumes). Base: a bound
    // above every method that any reader decodes.
    virtual qint64 MostExpansion() const;

    // --- Open and list ------------------------------------------------------
    // Opens the archive: a later numbered volume of a split 7z or zip set
    // (set.7z.003) opens from its first volume when that file exists; -6
    // from the reader asks for the password and tries again. Returns 0, -9
    // when the password question was declined, or the reader's result.
    int OpenArc(const QString& path);
    int CloseArc();
    // Lists the open archive into the item list and the in-archive tree,
    // asking for the password again after -6; -9 when declined or when the
    // partly-encrypted alert is refused (the archive is then closed, unless
    // it had been listed before). Listing a listed archive again keeps the
    // current folder when it still exists.
    int GenerateAFS();
    int GenerateAFSExceptionProtected();
    // Asks for the archive password (`showWrong` words it for a wrong
    // previous one); true when a non-empty password is now in the emitter.
    bool AskPassword(bool showWrong);
    // A password is wrong only when it opens nothing of the archive. Once
    // it has opened an encrypted item (its data decrypted and checked) or
    // the archive's encrypted directory, an encrypted item that fails with
    // it is damaged: named with its reason and left out while the rest is
    // extracted, never a reason to ask for the password again or to remove
    // what was written. Opening the archive anew forgets it.
    void NotePasswordOpened(const QString& password);
    bool PasswordOpened(const QString& password) const;
    // The reason given for an item whose password check fails with a
    // password that opened other items.
    static QString VerifierMismatchReason();
    // The reason given for an encrypted item whose data failed (`failure`:
    // "data error", "CRC error"; may be empty) where nothing but a weak
    // check stood before it (ZipCrypto's one byte, WinZip AES's two, none
    // at all in a 7z archive) and the password opened other items: most
    // likely damage, but a password of the item's own is not ruled out.
    static QString DamagedOrWrongPasswordReason(const QString& failure);
    // A password belongs to an entry. The reader calls this when an
    // encrypted entry failed with `failed` (empty: no password was known)
    // in a way that its password may be the cause: its own password check
    // failed, or (a format without such a check) its data did not decode.
    // The password is asked for again for that entry (the question names
    // it), unless the question was declined before in this extraction or
    // every failed entry is to be skipped; an answer that leaves out this
    // entry alone (BidSkipEntryPassword) is no decline. True when a password other than
    // `failed` is now in the emitter: the reader tries the entry again with
    // it. False when the entry is left out: `failure` (a wrong password, or
    // damage where the password is known to open other entries) with
    // `reason` is noted for the skip question that the reader asks next, the
    // emitter keeps `failed` for the entries still to come, and the
    // extraction goes on. Never removes anything. Extracting thread; blocks
    // while the question is open.
    bool AskEntryPassword(const QString& failed, int failure = -6, const QString& reason = QString());
    // The question before the first encrypted entry of an extraction when
    // no password is known (a reader that needs the password before it
    // meets an entry's check): true when one is now in the emitter; a
    // decline counts as the declined entry question above.
    bool AskFirstPassword();
    // After an extraction: true when entries were left out for their
    // password and the password opened no encrypted entry (nor did a new
    // one): the archive's password is wrong, although the plain entries
    // were extracted and stay.
    bool PasswordOpenedNoEntry() const;
    bool AskProtectionAlertConfirmation();

    // --- Lookups ------------------------------------------------------------
    // The tree node of an item id; the root for -1; null otherwise.
    CTreeItemPtr GetItem(int id) const;
    // Id of the item at an in-archive path ("" and "/" give the root, -1);
    // -1 when there is none.
    int GetListID(const QString& inArcPath) const;
    // Resolves a path as far as it exists (from the root when it starts with
    // "/", else from the current folder): id of the deepest item found and
    // the unresolved rest. False when not even the first part exists.
    bool GetListID2(int& id, QString& rest, const QString& inArcPath) const;
    bool IsRootOneFolder() const;
    // Closes the archive and resets the reader for reuse. A reader with an
    // owner thread is cleared on that thread only (asserted in debug
    // builds).
    void clear();
    // The thread whose code reads the reader at any time, and so the only
    // one that may clear it: the window's, for the reader whose tree it
    // lists while workers extract from or rebuild its archive. Null (the
    // default): the reader is used by one thread at a time.
    void SetOwnerThread(QThread* thread) { m_OwnerThread = thread; }
    QThread* OwnerThread() const { return m_OwnerThread; }

    // --- Extraction driver --------------------------------------------------
    // Extracts everything / the given items with everything below them into
    // `destination`. -6 from the reader cleans up, asks for the password and
    // starts again (-9 when declined); otherwise the reader's result. The
    // folder entries' modes are applied at the end (also after a failure).
    int ExtractAll(const QString& destination);
    int ExtractItems(const QString& destination, const QList<int>& ids);

    // --- Test -----------------------------------------------------------------
    // The engine's test of an archive (the one entry point for it): every
    // entry's data is read through the format's own checks (CRC, Adler-32,
    // authentication, sizes) and thrown away. Nothing is written anywhere,
    // so a test needs no room on disk, and no file question is asked.
    // Entries that an extraction leaves out by rule (devices, FIFOs,
    // sockets, links, a name that comes again) are read like any other and
    // are no damage. Every entry that fails is named in `failures` (when
    // not null), in archive order, with its result code and reason; the
    // test goes on after it. The password questions work as in an
    // extraction: the archive's password is asked again after a wrong one,
    // and an entry whose own check refuses the password asks for it again
    // (declined: the entry is listed with -6). Progress goes out through the
    // emitter as for an extraction (SetOverallProgressSig with the bytes to
    // read, then the current-progress signals), in-archive paths in the
    // file signals.
    // Returns 0 when every entry was read whole; -3 when any entry failed
    // (`failures` says which and why); -6 when entries were left out for
    // their password and the password opened none; -9 when cancelled
    // through the emitter's cancel token or when the archive's password
    // question was declined; or the reader's code for a failure of the
    // whole archive (a missing volume, unreadable headers), with the
    // entries that failed before it in `failures`. Worker thread (its
    // questions travel through the emitter and block until the main thread
    // answers them, as an extraction's do); blocks for as long as the data
    // takes to read; throws nothing. Works on an opened reader whether or
    // not it was listed.
    struct CTestFailure
    {
        int code = 0;
        QString entry;  // in-archive path of the failing entry; empty: none named
        QString reason; // the reader's or the system's reason; may be empty
        // The entry's data was read whole and checks out; the archive names
        // it damaged all the same (its records contradict each other).
        bool written = false;
    };
    int TestAll(QList<CTestFailure>* failures = nullptr);
    // The reader's own part of TestAll: reads every entry's data as above
    // and reports each failed entry through AskSkip (which records it while
    // TestAll runs and answers "go on"). The base has no way to read data
    // and returns -1.
    virtual int TestAllImpl();

    // ExtractItem of a reader that extracts a folder item by item: extracts
    // the item `id` into `destination` with `one` and, when it is a folder,
    // everything below it, folder after folder without recursion (an archive
    // sets how deep its folders go). `one` extracts a single item (its id,
    // into the given folder) and returns its result code; for a folder it
    // makes the folder and sets the last argument to its path on disk. An
    // item below that fails asks the skip question (AskSkip); a cancel, or
    // declining to go on, ends it with -9. Returns the first item's code,
    // else 0.
    typedef std::function<int(const QString& destination, int id, QString& folder)> ExtractOne;
    int ExtractTree(const QString& destination, int id, const ExtractOne& one);

    // File questions of the concrete readers. True: write the item (to the
    // emitter's new name, in the target's folder, when that is not empty).
    bool AskOverwrite(const CAskFileInfo& existing, const CAskFileInfo& incoming);
    bool AskOverwriteHelper(const CAskFileInfo& existing, const CAskFileInfo& incoming);
    bool AskOverwriteReadOnly(const CAskFileInfo& existing);
    // True: go on without the failed item. False: end the extraction with -9.
    // The question carries the failure noted for the item (NoteItemFailure),
    // which is then forgotten, or else `result`, the item's result code
    // (0: not known).
    bool AskSkip(const CAskFileInfo& item, int result = 0);
    // Notes why the item being extracted failed, for the skip question that
    // follows: the result code, the file on disk concerned (empty: the item
    // is named by its own path) and the system's error number (0: none), or
    // in its place a reason of the reader's own (engine/SkippedEntries.h).
    // A later note replaces an earlier one.
    void NoteItemFailure(int code, const QString& path = QString(), int systemError = 0,
                         const QString& reason = QString());
    // Whether the current item has a failure noted that the next skip
    // question will tell.
    bool ItemFailureNoted() const { return m_FailureNote.code != 0; }
    // Called before creating a folder; remembers folders the extraction made.
    void CheckCreatedPath(const QString& path);
    // The folder of a folder entry gets the entry's stored permissions once
    // the extraction attempt has ended (engine/ExtractedModes.h).
    // Both remember the folder as one the extraction made (engine/ExtractTarget.h).
    void NoteFolderMode(const QString& path, quint64 storedMode);
    // Remembers a folder the extraction has just made itself.
    void NoteCreatedFolder(const QString& path);
    // The same for a folder made inside a folder this extraction made just
    // before (a chain of new folders): only the outer one is listed as made
    // and removed after a failure, which takes the inner ones with it.
    void NoteCreatedFolderInside(const QString& path);
    // Called just before writing a file.
    void EmitFileProcessingSig(const QString& path, bool flag);
    // The bookkeeping of EmitFileProcessingSig without the signal, for a
    // reader that reports the file with its first bytes
    // (IBaseProgressEmiter::EmitFileProgressSig).
    void NoteFileProcessing(const QString& path);

    void InitEItemsList(const QString& destination);
    void ClearEItemsList();
    // Paths written by the extraction, in order (longest first when sorted).
    QStringList& GetEItemsList(bool sort);
    // Removes what a failed or cancelled extraction left: the file being
    // written (unless it was skipped) and the folders it created, deepest
    // first. Failures are ignored.
    void ClearOnBreak();

    // Longest path first; equal lengths ascending, ignoring letter case.
    static bool mysort(const QString& a, const QString& b);

    // --- Fields -------------------------------------------------------------
    QString m_ArcPath;                 // the file that is open (after the first-volume rule)
    bool m_Opened = false;             // set by the concrete reader's OpenArcImpl
    // What the concrete reader's open and listing found damaged.
    CDamageReport m_Damage;
    bool m_Listed = false;             // GenerateAFS succeeded since the last clear()
    CAFS m_AFS;                        // the browsable tree
    CTreeItemList m_ItemList;          // one node per item; position = item id
    QSharedPointer<IBaseProgressEmiter> m_Emiter;
    bool m_SkipRootFolder = false;     // from "SkipRootFolder"; read by concrete readers
    bool m_Probe = false;              // silent probe: no question of any kind
    // Set before GenerateAFS by an owner that lists the archive and reads no
    // entry's data (the console's listing): once its items are listed, a
    // reader may let go of what only reading their data needs, and it may
    // list them into m_Flat instead of the item list (GenerateAFS then
    // builds no tree: the owner walks m_Flat).
    bool m_ListingOnly = false;
    // The items of a listing only, where the reader listed them so; empty
    // otherwise.
    CFlatListing m_Flat;
    QStringList m_CreatedDirs;         // absolute folders the extraction created
    QString m_CurrentOutFile;          // file being written
    QString m_DestDir;                 // absolute destination of the extraction
    // Paths written and folders made, in order: kept compact while the
    // extraction runs (an archive of small files has many), given whole by
    // GetEItemsList.
    CCompactPaths m_ExtractedItems;
    QStringList m_ExtractedList;
    QByteArray m_CodePage;             // text codec for item names; empty: none chosen
    IUnarcPtr m_AlterArc;              // another reader for the same archive
    qint64 m_ExtractTotal = 0;         // bytes the extraction is to write
    qint64 m_ExtractedSize = 0;        // bytes of the files the last extraction wrote completely
    bool m_HasUnencrypted = true;      // some item is not fully encrypted
    int m_EncryptionStyle = 0;         // 0 none, 1 AES-256 Deflate ZIP items, 2 others

private:
    struct CFailureNote
    {
        int code = 0;
        QString path;
        int systemError = 0;
        QString reason;
    };
    CFailureNote m_FailureNote;        // why the current item failed
    QByteArray m_OpenedPasswordDigest; // SHA-256 of the password that opened an item; empty: none
    int m_EntriesOpenedByPassword = 0; // encrypted entries the running extraction opened
    int m_EntriesLeftForPassword = 0;  // entries it left out for their password
    bool m_EntryPasswordDeclined = false; // the per-entry password question was declined
    bool m_FirstEntrySkipped = false;     // the first question left out its entry: not asked about twice
    QSet<QString> m_FailedFolders;     // folders the running extraction could not make, with the reason
    QString m_TooLongFolder;           // the last folder entry whose path was too long to write
    CFolderModes m_FolderModes;        // folder entries of the running attempt
    bool m_Testing = false;            // TestAll runs: failures are recorded, not asked
    QList<CTestFailure> m_TestFailures; // the failures TestAll met, in order
    QThread* m_OwnerThread = nullptr;  // see SetOwnerThread

private:
    IUnarc(const IUnarc&) = delete;
    IUnarc& operator=(const IUnarc&) = delete;

    void ResetAnswers();
    // The result of an extraction, -9 when it was cancelled after the
    // reader's last poll of the cancel token.
    int Finished(int result);
    // Runs an extraction attempt until it ends other than with a wrong
    // password (-6): then what it wrote is removed and the password asked
    // again; declining gives -9.
    int ExtractWithPasswordLoop(const QString& destination, const std::function<int()>& attempt);
    // After a test or an extraction, however it ended (a cancel thrown by
    // the cancel token too): a password that opened no entry
    // (PasswordOpenedNoEntry) is not offered to the next one, which asks
    // again. True when that was so.
    bool ForgetPasswordIfItOpenedNone();
    static bool OnMainThread();
};
