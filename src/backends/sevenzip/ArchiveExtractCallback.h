#pragma once
// z7::CArchiveExtractCallback: extraction of the last archive of a link into
// a folder on disk.
//
// For each item it makes the target path with MakeExtractTarget (items whose
// path would leave the destination are refused and reported as failed; the
// item's own name is examined only when mkdir or the exclusive create finds
// it held, since a free name can be no link),
// strips the given leading folders from the item's path, creates missing
// folders, and creates a file whose name is free under that name at once
// (exclusively). Where something holds the name it asks about it and
// writes the file under a temporary name in the target's folder, renamed
// to its target (replacing the old file in one step) only once the plug-in
// reports the item as good; a failed item, a wrong password or a cancel
// leave nothing behind and never touch the file that was to be replaced. Good files get their
// modification time and the item's stored permissions; a file created under
// its own name is then written, timed and closed by a writer thread
// (engine/ExtractedFileWriter.h) while the next items are decoded, and a
// write that fails there fails that file, reported before the next item or
// by FinishPending; folder entries get
// theirs when the extraction ends (engine/ExtractedModes.h). Device, FIFO
// and socket items without data (one with data is a file), sparse files of
// pax archives (their map is in their extended header), a later item of a name this extraction already wrote,
// and a link item whose name a folder holds are reported as failed with
// their reason (engine/SkippedEntries.h); so is a file larger than the
// space left.
//
// In the plug-in's test mode (CArchiveLink::Extract with testMode) it hands
// out no stream and creates nothing: the plug-in decodes and checks each
// item and the outcomes are reported as an extraction's are, including the
// items an extraction leaves out by rule, which are no failures then.
//
// Link items (tar symbolic and hard links, 7z and ZIP items whose mode is a
// symbolic link) are created as links once the plug-in reports them good
// (engine/ExtractLinks.h): a symbolic link's text comes from the link
// property or from the item's data; a hard link to a file this extraction
// wrote, else the item is reported as failed.
//
// z7::IExtractCallbackUI is what this asks of the reader: progress, cancel,
// the replace, skip and password questions and the bookkeeping of created
// folders and written files.
//
// An item whose name is refused, whose file or folder cannot be created or
// whose data cannot be written fails alone: it is reported through
// ItemFailed (with the system's reason) and the extraction goes on when the
// reader skips it. So does a requested item that the plug-in passes over
// because it cannot reach its data (the start of the archive is missing, the
// item lies past a cut): with the plug-in's outcome as its reason
// (OperationFailureReason).
//
// Contract: lives for one extraction on the extracting thread's stack. The
// plug-in may call it from one of its decoder threads while the extraction
// call waits. Failures are results: E_ABORT when the reader cancels or does
// not skip a failed item; exceptions of the reader pass through (see
// CExtractCallback).
// After the plug-in has stopped because a password turned out wrong and the
// reader got a new one, RetryIndex() names the item to start again from;
// after it stopped to have the password tried on other items first,
// TryPasswordIndex() names the item whose failure raised the doubt (the
// item to start again from, too).
#include "backends/sevenzip/ArchiveLink.h"
#include "backends/sevenzip/ExtractCallback.h"
#include "backends/sevenzip/OutMemStream.h"
#include "backends/sevenzip/OutNewFileStream.h"
#include "backends/sevenzip/ZisofsOutStream.h"
#include "engine/ExtractedFileWriter.h"
#include "engine/ExtractTarget.h"
#include "engine/FolderSet.h"
#include "foundation/ResultCodes.h"
#include "foundation/RetryFile.h"

#include <functional>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace z7 {

class IExtractCallbackUI
{
public:
    // Answers of AskOverwrite.
    enum
    {
        kOverwriteYes = 0,
        kOverwriteYesToAll = 1,
        kOverwriteNo = 2,
        kOverwriteNoToAll = 3,
        kOverwriteRename = 4,
        kOverwriteCancel = 6
    };
    // SetOperationResult's request to extract the same item again (after a
    // new password).
    static constexpr HRESULT kRetryItem = static_cast<HRESULT>(0x80071237u);
    // SetOperationResult's request to stop and try the password on other
    // items first, then extract the same item again.
    static constexpr HRESULT kTryPasswordElsewhere = static_cast<HRESULT>(0x80071238u);

    virtual ~IExtractCallbackUI() = default;
    virtual HRESULT SetTotal(std::uint64_t total) = 0;
    virtual HRESULT SetCompleted(const std::uint64_t* completed) = 0;
    // A folder that this extraction has just created (it did not exist);
    // `inside`: inside a folder it created just before (IUnarc's
    // NoteCreatedFolderInside).
    virtual void FolderCreated(const QString& path, bool inside) = 0;
    // The folder of a folder entry, with the entry's POSIX mode (0: none),
    // to be applied when the extraction ends.
    virtual void FolderEntryMode(const QString& path, std::uint64_t mode) = 0;
    // Whether a file of `size` bytes fits the space left at `path`; `most`
    // gives the most bytes its stored data can decode to (-1 when not
    // known), called only where the space left is weighed against it.
    virtual bool EntryFits(const QString& path, qint64 size, const std::function<qint64()>& most) = 0;
    // The target of an item exists. `newTime` and `newSize` may be null.
    // `answer` gets one of the kOverwrite values; with kOverwriteRename,
    // `renamedPath` gets the path to write to instead.
    virtual HRESULT AskOverwrite(const QString& existingPath, const QString& itemPath, const FILETIME* newTime,
                                 const std::uint64_t* newSize, int& answer, QString& renamedPath) = 0;
    // The item about to be written: its path below the destination, whether
    // it is a folder, the file being written that a failure must remove
    // (empty for a folder, and for a file that a writer thread creates),
    // its size (-1: not known) and where it ends up on disk (empty for a
    // folder).
    virtual HRESULT PrepareOperation(const QString& path, bool isFolder, const QString& writingPath, qint64 size,
                                     const QString& target) = 0;
    virtual HRESULT MessageError(const QString& message) = 0;
    // The plug-in's outcome of the item of the last PrepareOperation: S_OK
    // goes on, kRetryItem extracts it again, kTryPasswordElsewhere stops to
    // try the password on other items, anything else stops. `encrypted`: the
    // item's data is encrypted (a data or CRC error may then be a wrong
    // password that passed the format's weak check, or that none checked).
    virtual HRESULT SetOperationResult(std::int32_t opResult, bool encrypted) = 0;
    // An item that could not be written (`path` below the destination):
    // `code` is the result code of the failure, `file` the file or folder on
    // disk that failed (empty: the item's name was refused) and
    // `systemError` the system's error number (0: none), or `reason` a
    // reason of the reader's own. S_OK goes on without it, anything else
    // stops.
    virtual HRESULT ItemFailed(const QString& path, bool isFolder, int code, const QString& file, int systemError,
                               const QString& reason) = 0;
    // An item that was written completely but that the archive names as
    // damaged, with `reason`: it is named as a failure of the run and kept.
    // S_OK goes on, anything else stops.
    virtual HRESULT ItemWrittenDamaged(const QString& path, bool isFolder, const QString& reason) = 0;
    // `itemPath` (below the destination) is the entry that needs the
    // password, for the question to name.
    virtual HRESULT CryptoGetTextPassword(const QString& itemPath, QString& password) = 0;
};

// The result code and the reason of an item's failed outcome: -3 (damaged)
// for missing, cut or damaged data, -1 for a method the plug-in lacks, -6
// for a wrong password.
int OperationFailureCode(std::int32_t opResult);
QString OperationFailureReason(std::int32_t opResult);

class CArchiveExtractCallback final : public IExtractHost
{
public:
    // HRESULT of an output file or folder that cannot be created; the same
    // number as the result code "Can't create target file.".
    static constexpr HRESULT kCannotCreate = Rc::kCannotCreateFile;

    // `destination` is absolute; `stripFolder` is the in-archive folder to
    // drop from the start of every item path (compared without regard to
    // letter case; empty for none; an item outside it fails the extraction).
    // `requested` (ascending) are the items the extraction asks for.
    CArchiveExtractCallback(const CArchiveLink& link, IExtractCallbackUI* ui, const QString& destination,
                            const QString& stripFolder, const QVector<std::uint32_t>& requested);
    ~CArchiveExtractCallback() override;
    CArchiveExtractCallback(const CArchiveExtractCallback&) = delete;
    CArchiveExtractCallback& operator=(const CArchiveExtractCallback&) = delete;

    // -1, or the item that a new password is to be tried on.
    qint64 RetryIndex() const { return m_retryIndex; }
    // The modification time (ms since the epoch) given to files of items
    // that carry no time of their own; 0 (the default) leaves them the time
    // they were written at.
    void SetTimeOfUntimedItems(qint64 ms) { m_untimedMs = ms; }
    // Items whose name the archive's own records contradict (a ZIP entry
    // whose local header names it otherwise): each is written under the
    // name it is listed by, as any other item, and once written named as
    // damaged with the reason given (ItemWrittenDamaged).
    void SetDamagedNames(const QHash<std::uint32_t, QString>& reasons) { m_damagedNames = reasons; }
    // Items left out unwritten as damaged, with the reason each is named
    // with (a ZIP entry whose data is another entry's).
    void SetLeftOutItems(const QHash<std::uint32_t, QString>& reasons) { m_leftOut = reasons; }
    // -1, or the item that failed in a way a wrong password would.
    qint64 TryPasswordIndex() const { return m_tryPasswordIndex; }
    // After the plug-in's extraction returned `hr`: waits for the files
    // still being finished, reports those that failed and notes the others
    // as written. Returns `hr` unless it was S_OK and a report ended the
    // extraction (the reader did not skip a failed file).
    HRESULT FinishPending(HRESULT hr);

    HRESULT SetTotal(std::uint64_t total) override;
    HRESULT SetCompleted(const std::uint64_t* completed) override;
    HRESULT GetStream(std::uint32_t index, CPtr<ISequentialOutStream>& stream, std::int32_t askMode) override;
    HRESULT PrepareOperation(std::int32_t askMode) override;
    HRESULT SetOperationResult(std::int32_t opResult) override;
    HRESULT CryptoGetTextPassword(QString& password) override;

    // The writer threads an extraction on the calling thread gets: one
    // beside the extracting thread where the process may run on two cores
    // (or one), two where it may run on more. Creating files is most of the
    // work they share; a second writer on two cores only makes three
    // threads contend for them and for the folders' locks.
    static int WriterThreads();

private:
    struct CItem
    {
        bool active = false;
        bool skipped = false;
        // Requested, but passed over by the plug-in: its outcome tells why.
        bool passedOver = false;
        std::uint32_t index = 0;
        bool isDir = false;
        bool encrypted = false;
        qint64 size = -1;
        QString relPath;     // below the destination, as shown to the user
        QString target;      // where a good file ends up
        QString tempPath;    // what is being written
        QSharedPointer<CRetryFile> file;
        std::shared_ptr<int> writeFailure; // the system's error of a failed write
        // A new file under its own name (created, or for the writer to
        // create): the stream that keeps its data for the writer thread.
        CPtr<COutNewFileStream> newFile;
        bool hasTime = false;
        FILETIME mtime{};
        std::uint64_t posixMode = 0;
        bool symlink = false;
        bool hardLink = false;
        QString linkText;              // from the link property
        CPtr<COutMemStream> linkData;  // the link text as the item's data
        QString hardLinkName;          // the in-archive path it names
        QString damagedName;           // why the archive contradicts its name; empty: it does not
        CPtr<CZisofsOutStream> zisofs; // decodes the data on its way to the file
        bool otherMethod = false;      // packed by a method not read here
    };

    // The stream that the current item's data goes through on its way to
    // `stream`: a decoder where the host found it stored in zisofs blocks
    // (CItemOverride), a stream that keeps nothing where it is packed by a
    // method not read here, else `stream` itself.
    CPtr<ISequentialOutStream> Decoded(CPtr<ISequentialOutStream> stream);
    // The CRC-32 and size of the current item's data as written, read back
    // from where it lies (kept for the writer, or the file, read in pieces);
    // false where a write failed or the file cannot be read back. Blocks
    // while it reads.
    bool WrittenDataSum(quint32& crc, qint64& size) const;
    // The data written of the current item is what the gzip file's last
    // trailer (its last 8 bytes) states: its CRC-32 and its size.
    bool TrailerChecks() const;
    // The item path below the stripped folders; false when it lies outside.
    bool StripPath(const QString& path, QString& rel) const;
    // The most bytes item `index`'s stored data can decode to, where its
    // method sets a bound (a ZIP entry stored or deflated); -1 otherwise.
    qint64 MostUnpacked(std::uint32_t index) const;
    // The item's path below the destination as shown to the user, and
    // whether it is a folder; false when its path cannot be read.
    bool ShownPath(std::uint32_t index, QString& rel, bool& isDir) const;
    // The path below the destination of the entry the password is asked for.
    QString PasswordItemPath() const;
    // Creates `folder` and the missing folders above it inside the
    // destination (or finds it there as a folder, or a link to one); false
    // when one cannot be created, with `failed` the folder and
    // `systemError` the system's reason (ENOTDIR where something else
    // holds the name). With `itemPath`, `folder` is the item's own folder
    // and its name was not examined yet: whatever holds it is examined
    // (MakeExtractTarget) before it is taken, and a refusal returns false
    // with `refused` set to its code and `refusal` to its reason.
    bool MakeFolders(const QString& folder, QString& failed, int& systemError, const QString& itemPath = QString(),
                     int* refused = nullptr, QString* refusal = nullptr);
    // Makes the missing levels of `folder` (below the destination) from the
    // destination down, calling `made` for each; false when that way did
    // not take all of it (MakeFolders then goes on its own way).
    bool MakeFoldersDown(const QString& folder, const std::function<void(const QString&, bool)>& made);
    // Reports the current item as failed and marks it skipped.
    HRESULT FailCurrent(int code, const QString& file, int systemError, const QString& reason = QString());
    // Closes and deletes what is being written for the current item.
    void DiscardCurrent();
    // Stamps, closes and renames onto its target the file that replaces
    // another (written under a temporary name).
    HRESULT FinishFile();
    // The current item's modification time for its file (0: leave it) and
    // its stored permissions (-1: leave them).
    qint64 CurrentModifiedMs() const;
    int CurrentPermissions() const;
    // Hands the current newly created file to the writer thread.
    void HandOverFile();
    // The outcomes of the files the writer finished (all of them, waiting,
    // with `wait`): written ones are noted, failed ones reported (with
    // `ask`; otherwise only left uncounted).
    HRESULT TakeFinishedFiles(bool wait, bool ask = true);
    // Waits until the writer has finished every file handed to it (the
    // outcomes wait for the next TakeFinishedFiles): before a name that one
    // of them may hold is looked at or taken.
    void WaitForWriter();
    // Creates the link item in place; false when it cannot be made, with
    // `reason` saying why where the entry itself is the cause (a hard link
    // naming a file that this extraction did not write inside the
    // destination).
    bool FinishLink(QString& reason);

    const CArchiveLink& m_link;
    IExtractCallbackUI* m_ui;
    QString m_destination;
    // The extraction's scope, taken on the thread that made this callback:
    // the library calls back on its own threads too (a large 7z is decoded
    // on several), and what those calls write counts in the same scope.
    CExtractTargetScope* m_scope = nullptr;
    QString m_stripFolder;
    QVector<std::uint32_t> m_requested;
    // The items can carry extended (pax) headers, which only tar has: the
    // other formats are not asked for the properties that tell of them (a
    // ZIP item's characteristics cost the plug-in a text built per item).
    bool m_paxHeaders = false;
    // One compressed stream (gzip, bzip2): bytes after its end are no part
    // of it.
    bool m_singleStream = false;
    // One gzip file, also one joined from a split set's parts.
    bool m_gzipFile = false;
    bool m_skipExisting = false;
    qint64 m_retryIndex = -1;
    qint64 m_untimedMs = 0;
    QHash<std::uint32_t, QString> m_damagedNames;
    QHash<std::uint32_t, QString> m_leftOut;
    qint64 m_tryPasswordIndex = -1;
    CItem m_item;
    // The shown paths of the files with the writer, by tag.
    QHash<quint64, QString> m_handedOver;
    quint64 m_nextTag = 0;
    // The folders this extraction created (mkdir): nothing but its own
    // items can hold a name in them.
    CFolderSet m_madeFolders;
    // Declared last: destroyed first, so that it drains while the rest of
    // this object still stands.
    CExtractedFileWriter m_writer{WriterThreads()};
};

} // namespace z7
