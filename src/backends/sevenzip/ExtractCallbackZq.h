#pragma once
// CExtractCallbackZq: what the 7-Zip reader answers while the plug-in
// extracts: progress and the cancel check through the reader's emitter, the
// replace, read-only and skip questions of the reader base, the password
// (asked again after a wrong one), and the bookkeeping that lets a failed
// extraction remove what it created.
//
// A folder or a file of up to kHeldReportSize bytes is reported (the
// current-file signal) together with the progress that follows it
// (IBaseProgressEmiter::EmitFileProgressSig), and such reports go out
// together (EmitFilesProgressSig) once kHeldWindowMs have passed since the
// last ones or kMaxStepsHeld are waiting: many small files then wake the
// main thread at most every kHeldWindowMs instead of once or twice each; a
// report waits that long at most, or until the next item begins where that
// comes later. A larger
// file is reported at once, so that its name shows while it is decoded. Any
// question, failure, plain progress report or the end of the extraction
// sends the waiting reports first, so the signals keep their order.
//
// Contract: lives for one extraction and is called on the extracting thread
// (or one of the plug-in's decoder threads while that thread waits). The
// questions block until the main thread answers. The cancel check throws -9
// (the binding carries it past the plug-in to the reader's caller).
//
// A password belongs to an item. An encrypted item that fails its own
// password check (a ZIP entry's check byte or AES verifier), or a 7z item
// whose encrypted block does not decode while its password opens no other
// item of the archive (tried on other items first, once per password:
// kTryPasswordElsewhere), has a wrong password: it is asked for again for
// that item (kRetryItem), or the item is left out as a wrong password and
// the extraction goes on (IUnarc::AskEntryPassword). An item that passed
// its check and then fails is damaged, and so is a 7z item whose password
// opens other items (IUnarc::PasswordOpened): named with the plug-in's
// reason.
#include "backends/sevenzip/ArchiveExtractCallback.h"

#include <functional>

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include "operations/ProgressEmiter.h"

class IUnarc;

class CExtractCallbackZq : public z7::IExtractCallbackUI
{
public:
    // Starts with the password the reader's emitter holds, if any.
    explicit CExtractCallbackZq(IUnarc* reader);
    // Sends the reports still held.
    ~CExtractCallbackZq() override;

    static constexpr qint64 kHeldReportSize = 1 << 20;
    static constexpr int kMaxStepsHeld = 256;
    static constexpr qint64 kHeldWindowMs = 20;

    z7::HRESULT SetTotal(std::uint64_t total) override;
    z7::HRESULT SetCompleted(const std::uint64_t* completed) override;
    void FolderCreated(const QString& path, bool inside) override;
    void FolderEntryMode(const QString& path, std::uint64_t mode) override;
    bool EntryFits(const QString& path, qint64 size, const std::function<qint64()>& most) override;
    z7::HRESULT AskOverwrite(const QString& existingPath, const QString& itemPath, const z7::FILETIME* newTime,
                             const std::uint64_t* newSize, int& answer, QString& renamedPath) override;
    z7::HRESULT PrepareOperation(const QString& path, bool isFolder, const QString& writingPath, qint64 size,
                                 const QString& target) override;
    z7::HRESULT MessageError(const QString& message) override;
    z7::HRESULT SetOperationResult(std::int32_t opResult, bool encrypted) override;
    z7::HRESULT ItemFailed(const QString& path, bool isFolder, int code, const QString& file, int systemError,
                           const QString& reason) override;
    z7::HRESULT ItemWrittenDamaged(const QString& path, bool isFolder, const QString& reason) override;
    z7::HRESULT CryptoGetTextPassword(const QString& itemPath, QString& password) override;

    // The password given to the plug-in (empty: none yet).
    const QString& Password() const { return m_password; }
    // Sends the held reports, if any: those with their progress, then the
    // last one on its own.
    void SendHeldReport();
    // An item as reported: `path` (below the destination) after
    // `destination` and one "/". Where the item's file on disk (`target`)
    // is that same path, its text is shared, not copied: the reader keeps
    // every reported path until the run ends, and the extraction its
    // written files'.
    static QString ShownPath(const QString& destination, const QString& path, const QString& target);

private:
    void CheckBreak();
    // Runs a password question of the reader, naming `itemPath` (below the
    // destination; empty: the item prepared last).
    bool AskNamingCurrentItem(const std::function<bool()>& ask, const QString& itemPath = QString());
    // The skip question about the current item: S_OK goes on, E_ABORT stops.
    // `written`: the item was written all the same and is not left out.
    z7::HRESULT AskSkipCurrent(bool written = false);

    IUnarc* m_reader;
    bool m_passwordDefined;
    bool m_passwordTried = false; // m_password was tried on other items
    bool m_firstAskDone = false;  // the question before the first item was asked
    QString m_password;
    QString m_currentPath;   // below the destination
    bool m_currentIsFolder = false;
    QString m_heldPath;      // a file report waiting for its progress
    bool m_heldIsFolder = false;
    QVector<IBaseProgressEmiter::CFileStep> m_heldSteps; // reports with their progress, not sent yet
    QElapsedTimer m_sinceSent;  // since the held reports last went out
    bool m_hasCompleted = false;  // m_completed was reported
    qint64 m_completed = 0;       // the last progress reported
    // The first pass's total; a later pass (the items from one given a new
    // password on) counts only its own items, from 0, and its progress is
    // reported after what the passes before it covered (m_passOffset).
    bool m_hasTotal = false;
    qint64 m_total = 0;
    qint64 m_passOffset = 0;
};
