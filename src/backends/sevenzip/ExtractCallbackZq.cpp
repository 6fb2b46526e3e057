#include "backends/sevenzip/ExtractCallbackZq.h"

#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "engine/Unarc.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "operations/ProgressEmiter.h"

CExtractCallbackZq::CExtractCallbackZq(IUnarc* reader)
    : m_reader(reader)
    , m_passwordDefined(!reader->m_Emiter->m_password.isEmpty())
    , m_password(reader->m_Emiter->m_password)
{
    m_sinceSent.start();
}

CExtractCallbackZq::~CExtractCallbackZq()
{
    SendHeldReport();
}

void CExtractCallbackZq::SendHeldReport()
{
    IBaseProgressEmiter& emiter = *m_reader->m_Emiter;
    if (m_heldSteps.size() == 1) {
        const IBaseProgressEmiter::CFileStep& step = m_heldSteps.first();
        emiter.EmitFileProgressSig(step.path, step.isFolder, step.delta);
    } else if (!m_heldSteps.isEmpty()) {
        emiter.EmitFilesProgressSig(m_heldSteps);
    }
    m_heldSteps.clear();
    m_sinceSent.start();
    if (m_heldPath.isEmpty())
        return;
    emiter.EmitFileProcessingSig(m_heldPath, m_heldIsFolder);
    m_heldPath.clear();
}

void CExtractCallbackZq::CheckBreak()
{
    m_reader->m_Emiter->CheckCondition(true);
}

z7::HRESULT CExtractCallbackZq::SetTotal(std::uint64_t total)
{
    SendHeldReport();
    CheckBreak();
    // A pass over the remaining items is part of the same extraction: the
    // whole stays the total, or the window would show less unpacked than
    // extracted and a full bar for the rest alone.
    if (m_hasTotal) {
        m_passOffset = qMax<qint64>(0, m_total - qint64(total));
        return z7::S_OK;
    }
    m_hasTotal = true;
    m_total = qint64(total);
    m_reader->m_Emiter->EmitSetOverallProgressSig(qint64(total));
    return z7::S_OK;
}

z7::HRESULT CExtractCallbackZq::SetCompleted(const std::uint64_t* completed)
{
    CheckBreak();
    if (!completed)
        return z7::S_OK;
    const qint64 done = m_passOffset + qint64(*completed);
    IBaseProgressEmiter& emiter = *m_reader->m_Emiter;
    if (!m_heldPath.isEmpty() && m_hasCompleted) {
        // As a step from the progress reported last, which is where every
        // receiver stands: the same value as the plug-in's own.
        const qint64 step = done - m_completed;
        m_heldSteps.append({m_heldPath, m_heldIsFolder, step});
        m_heldPath.clear();
        if (m_heldSteps.size() >= kMaxStepsHeld || m_sinceSent.elapsed() >= kHeldWindowMs)
            SendHeldReport();
    } else {
        SendHeldReport();
        emiter.EmitSetCurrentProgressSig(done);
    }
    m_hasCompleted = true;
    m_completed = done;
    return z7::S_OK;
}

void CExtractCallbackZq::FolderCreated(const QString& path, bool inside)
{
    if (inside)
        m_reader->NoteCreatedFolderInside(path);
    else
        m_reader->NoteCreatedFolder(path);
}

void CExtractCallbackZq::FolderEntryMode(const QString& path, std::uint64_t mode)
{
    m_reader->NoteFolderMode(path, mode);
}

bool CExtractCallbackZq::EntryFits(const QString& path, qint64 size, const std::function<qint64()>& most)
{
    return m_reader->EntryFits(path, size, IUnarc::IsWeighedSize(size) ? most() : -1);
}

z7::HRESULT CExtractCallbackZq::AskOverwrite(const QString& existingPath, const QString& itemPath,
                                             const z7::FILETIME* newTime, const std::uint64_t* newSize,
                                             int& answer, QString& renamedPath)
{
    CAskFileInfo existing;
    existing.FromFilePath(existingPath);
    CAskFileInfo incoming;
    SplitPath(incoming.name, incoming.directory, itemPath);
    // A size the archive does not keep (a bzip2 stream) is not shown as 0.
    incoming.size = newSize ? qint64(*newSize) : -1;
    if (newTime)
        incoming.modified = FromFileTime((quint64(newTime->dwHighDateTime) << 32) | newTime->dwLowDateTime);
    incoming.exists = false;

    SendHeldReport();
    IBaseProgressEmiter& emiter = *m_reader->m_Emiter;
    const bool write = m_reader->AskOverwrite(existing, incoming);
    const int given = emiter.m_overwriteAnswer;
    if (write) {
        if (!emiter.m_newName.isEmpty()) {
            answer = kOverwriteRename;
            renamedPath = existing.directory;
            AddSlashIfNeed(renamedPath);
            renamedPath += emiter.m_newName;
        } else {
            answer = given == CFMD_REPLACE_ALL ? kOverwriteYesToAll : kOverwriteYes;
        }
    } else if (given == CFMD_CANCEL) {
        answer = kOverwriteCancel;
    } else if (given == CFMD_SKIP_ALL) {
        answer = kOverwriteNoToAll;
    } else {
        // Skipped, also when the read-only question turned a replace down.
        answer = kOverwriteNo;
    }
    return z7::S_OK;
}

QString CExtractCallbackZq::ShownPath(const QString& destination, const QString& path, const QString& target)
{
    const bool slash = destination.endsWith(QLatin1Char('/'));
    const int size = destination.size() + (slash ? 0 : 1) + path.size();
    if (target.size() == size && target.endsWith(path) && target.startsWith(destination)
        && (slash || target.at(destination.size()) == QLatin1Char('/')))
        return target;
    QString shown;
    shown.reserve(size);
    shown += destination;
    AddSlashIfNeed(shown);
    shown += path;
    return shown;
}

z7::HRESULT CExtractCallbackZq::PrepareOperation(const QString& path, bool isFolder, const QString& writingPath,
                                                 qint64 size, const QString& target)
{
    m_currentPath = path;
    m_currentIsFolder = isFolder;
    // A test has no destination: the item is shown by its in-archive path.
    const QString shown = ShownPath(m_reader->m_DestDir, path, target);
    // A report still waiting for its progress goes first, on its own.
    if (!m_heldPath.isEmpty())
        SendHeldReport();
    m_reader->NoteFileProcessing(shown);
    if (isFolder || (size >= 0 && size <= kHeldReportSize)) {
        m_heldPath = shown;
        m_heldIsFolder = isFolder;
    } else {
        SendHeldReport();
        m_reader->m_Emiter->EmitFileProcessingSig(shown, isFolder);
    }
    // What a failed extraction must remove is the file being written, never
    // the target it is to replace.
    m_reader->m_CurrentOutFile = writingPath;
    CheckBreak();
    return z7::S_OK;
}

z7::HRESULT CExtractCallbackZq::MessageError(const QString&)
{
    // The extraction's result carries the failure.
    return z7::S_OK;
}

bool CExtractCallbackZq::AskNamingCurrentItem(const std::function<bool()>& ask, const QString& itemPath)
{
    // The question names the item by the file being extracted, not by its
    // temporary name.
    struct CRestore
    {
        IUnarc* reader;
        QString writing;
        ~CRestore() { reader->m_CurrentOutFile = writing; }
    } restore{m_reader, m_reader->m_CurrentOutFile};
    m_reader->m_CurrentOutFile = itemPath.isEmpty() ? m_currentPath : itemPath;
    return ask();
}

z7::HRESULT CExtractCallbackZq::CryptoGetTextPassword(const QString& itemPath, QString& password)
{
    SendHeldReport();
    if (!m_passwordDefined && !m_firstAskDone) {
        // Asked once before the first encrypted item; declined, the items
        // are tried without one and each fails alone (IUnarc::AskEntryPassword).
        m_firstAskDone = true;
        if (AskNamingCurrentItem([this] { return m_reader->AskFirstPassword(); }, itemPath)) {
            m_passwordDefined = true;
            m_passwordTried = false;
            m_password = m_reader->m_Emiter->m_password;
        }
    }
    CheckBreak();
    password = m_password;
    return z7::S_OK;
}

z7::HRESULT CExtractCallbackZq::AskSkipCurrent(bool written)
{
    CAskFileInfo info;
    info.written = written;
    SplitPath(info.name, info.directory, m_currentPath);
    // Named by its path as the archive gives it, as opening names it: a
    // folder whose (damaged) name ends in a backslash keeps the slash after
    // it, which joining folder and name again would drop.
    if (info.directory.endsWith(QLatin1Char('\\')))
        info.directory += QLatin1Char('/');
    info.entry = m_currentPath;
    while (info.entry.startsWith(QLatin1Char('/')))
        info.entry.remove(0, 1);
    info.attributes = m_currentIsFolder ? ITEM_ATTR_DIRECTORY : 0;
    info.size = 0;
    info.exists = false;
    return m_reader->AskSkip(info) ? z7::S_OK : z7::E_ABORT;
}

z7::HRESULT CExtractCallbackZq::SetOperationResult(std::int32_t opResult, bool encrypted)
{
    if (opResult == z7::kOpResOK) {
        // The item is complete under its own name: a later cancel must
        // leave it.
        m_reader->m_CurrentOutFile.clear();
        if (encrypted)
            m_reader->NotePasswordOpened(m_password);
        return z7::S_OK;
    }
    SendHeldReport();
    const bool dataFailed = opResult == z7::kOpResDataError || opResult == z7::kOpResCRCError;
    // An entry that failed its own password check has a wrong password. No
    // format read here has a check that settles it: a 7z block has none,
    // and ZIP's (ZipCrypto's one byte, WinZip AES's two) let a wrong
    // password through now and then. Data that then fails is a data or CRC
    // error, as damage is. A password that opens no item of the archive is
    // wrong for this one too; one that opens other items is taken as right
    // and the item named as damaged, with the wrong password as the other
    // cause that remains: asking again would loop on damage (an item with
    // a password of its own among items of another cannot be told from a
    // damaged one).
    const bool passwordFailed =
        encrypted && (opResult == z7::kOpResWrongPassword || dataFailed);
    if (passwordFailed) {
        // A silent check of a password stops at the first item it does not
        // open.
        if (m_reader->m_Probe)
            return z7::E_ABORT;
        if (dataFailed && !m_password.isEmpty()) {
            if (m_reader->PasswordOpened(m_password)) {
                m_reader->NoteItemFailure(Rc::kDamaged, QString(), 0,
                                          IUnarc::DamagedOrWrongPasswordReason(z7::OperationFailureReason(opResult)));
                return AskSkipCurrent();
            }
            if (!m_passwordTried) {
                // Once per password: the reader tries it on other items,
                // then this item comes again.
                m_passwordTried = true;
                return kTryPasswordElsewhere;
            }
        }
        // The password belongs to the entry: asked again for it, or the
        // entry is left out and the others go on.
        const QString failed = m_password;
        const QString reason = opResult == z7::kOpResWrongPassword ? IUnarc::VerifierMismatchReason() : QString();
        if (AskNamingCurrentItem([&] { return m_reader->AskEntryPassword(failed, Rc::kWrongPassword, reason); })) {
            m_passwordDefined = true;
            m_passwordTried = false;
            m_password = m_reader->m_Emiter->m_password;
            return kRetryItem;
        }
        return AskSkipCurrent();
    }
    // The question names the item with the plug-in's outcome as its reason.
    m_reader->NoteItemFailure(z7::OperationFailureCode(opResult), QString(), 0,
                              z7::OperationFailureReason(opResult));
    return AskSkipCurrent();
}

z7::HRESULT CExtractCallbackZq::ItemFailed(const QString& path, bool isFolder, int code, const QString& file,
                                           int systemError, const QString& reason)
{
    SendHeldReport();
    m_currentPath = path;
    m_currentIsFolder = isFolder;
    m_reader->NoteItemFailure(code, file, systemError, reason);
    return AskSkipCurrent();
}

z7::HRESULT CExtractCallbackZq::ItemWrittenDamaged(const QString& path, bool isFolder, const QString& reason)
{
    SendHeldReport();
    m_currentPath = path;
    m_currentIsFolder = isFolder;
    m_reader->NoteItemFailure(Rc::kDamaged, QString(), 0, reason);
    return AskSkipCurrent(true);
}
