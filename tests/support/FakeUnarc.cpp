/*
 * Serves a listing and file contents from a CFakeArchive in memory, and runs work on a second
 * thread with its questions answered. GenerateAfsIdxList turns each entry into a node whose
 * m_Index points back into the entries; extracting and testing follow that index to the scripted
 * content or failure, so the archive has to be listed first. When a single item fails, AskSkip
 * decides whether the rest goes on. RunOnWorker answers skip questions from a process-wide queue
 * that a test fills beforehand.
 */
#include "FakeUnarc.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include "engine/ExtractTarget.h"
#include "foundation/PathStringTools.h"
#include "foundation/ThreadChecker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"

namespace
{
// One instance serves every reader in the process, so answers and counts left by one test reach
// the next unless ResetFakeSkipAnswers is called. The mutex guards all three fields.
struct SkipScript
{
    QMutex mutex;
    QList<int> answers;
    int asked = 0;
    QList<CAskFileInfo> items;
};

SkipScript& Skips()
{
    static SkipScript script;
    return script;
}

int TakeSkipAnswer(const CAskFileInfo& item)
{
    QMutexLocker lock(&Skips().mutex);
    ++Skips().asked;
    Skips().items.append(item);
    // Answers are used up in the order they were pushed. With none left the answer is cancel, so
    // an unexpected question ends the work instead of waiting; it is still counted and its item
    // kept.
    return Skips().answers.isEmpty() ? int(CFMD_CANCEL) : Skips().answers.takeFirst();
}
} // namespace

void PushFakeSkipAnswer(int answer)
{
    QMutexLocker lock(&Skips().mutex);
    Skips().answers.append(answer);
}

int FakeSkipQuestionsAsked()
{
    QMutexLocker lock(&Skips().mutex);
    return Skips().asked;
}

void ResetFakeSkipAnswers()
{
    QMutexLocker lock(&Skips().mutex);
    Skips().answers.clear();
    Skips().asked = 0;
    Skips().items.clear();
}

QList<CAskFileInfo> FakeSkipQuestionItems()
{
    QMutexLocker lock(&Skips().mutex);
    return Skips().items;
}

CFakeUnarc::CFakeUnarc(const QSharedPointer<CFakeArchive>& archive)
    : m_Archive(archive)
{
}

CFakeUnarc::~CFakeUnarc() = default;

IUnarcPtr MakeFakeReader(const QSharedPointer<CFakeArchive>& archive)
{
    return IUnarcPtr(new CFakeUnarc(archive));
}

IUnarcPtr CFakeUnarc::createSame() const
{
    {
        QMutexLocker lock(&m_Archive->mutex);
        ++m_Archive->clones;
    }
    // The new reader shares the archive, and so its script and counters, but gets nothing of this
    // reader's open state or item list.
    return MakeFakeReader(m_Archive);
}

int CFakeUnarc::GetEncryptionStyle() const
{
    return m_Archive->encryptionStyle;
}

bool CFakeUnarc::PasswordRight() const
{
    // An empty password in the script means that none is needed.
    return m_Archive->password.isEmpty() || m_Emiter->m_password == m_Archive->password;
}

int CFakeUnarc::OpenArcImpl(const QString& path)
{
    {
        QMutexLocker lock(&m_Archive->mutex);
        m_Archive->openedPaths.append(path);
    }
    // Called after the lock is released: the callback may then take the archive's mutex itself,
    // which would deadlock while it is held here.
    if (m_Archive->onOpen)
        m_Archive->onOpen();
    // An archive with an encrypted directory opens with any password; the mismatch shows up as -6
    // when it is listed, extracted or tested. Otherwise a wrong password is reported here and
    // hides openResult.
    if (!m_Archive->directoryEncrypted && !PasswordRight())
        return -6;
    m_EncryptionStyle = m_Archive->encryptionStyle;
    m_Opened = m_Archive->openResult == 0;
    return m_Archive->openResult;
}

int CFakeUnarc::CloseArcImpl()
{
    QMutexLocker lock(&m_Archive->mutex);
    ++m_Archive->closes;
    return 0;
}

int CFakeUnarc::GenerateAfsIdxList()
{
    {
        QMutexLocker lock(&m_Archive->mutex);
        ++m_Archive->lists;
    }
    if (m_Archive->onList)
        m_Archive->onList();
    if (m_Archive->directoryEncrypted && !PasswordRight())
        return -6;
    if (m_Archive->listResult != 0)
        return m_Archive->listResult;
    for (int i = 0; i < m_Archive->entries.size(); ++i) {
        const CFakeEntry& entry = m_Archive->entries.at(i);
        CTreeItemPtr node(new CTreeItem);
        CItemDescr& item = *node->m_Item;
        item.m_Index = i;
        item.m_Path.SetFullPath(entry.path);
        item.m_Attr = ITEM_ATTR_ARCHIVED | (entry.dir ? ITEM_ATTR_DIRECTORY : 0u)
                      | (entry.encrypted ? ITEM_ATTR_ENCRYPTED : 0u);
        // A size of zero or more in the script overrides the real length: size 5000 with 3 bytes
        // of data lists 5000 but writes 3. The fixed date used when none is given keeps results
        // the same from run to run.
        item.m_Size = entry.size >= 0 ? entry.size : entry.data.size();
        item.m_Modified = entry.modified.isNull() ? QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC) : entry.modified;
        m_ItemList.append(node);
    }
    return 0;
}

qint64 CFakeUnarc::GetDestinationFreeSpace(const QString& folder) const
{
    // Only -2 asks the real file system; every other value is returned as it is.
    if (m_Archive->freeSpace == -2)
        return IUnarc::GetDestinationFreeSpace(folder);
    return m_Archive->freeSpace;
}

// Collects the folders from the deepest up, then makes them from the top down, since mkdir makes
// one level at a time. For destination /d and folder /d/a/b the chain is /d, /d/a, /d/a/b. The
// loop compares lengths only, so the folder must lie under the destination. The parent of the
// destination must already exist.
bool CFakeUnarc::MakeFolders(const QString& destination, const QString& folder)
{
    QStringList chain;
    for (QString p = folder; p.size() > destination.size(); p = GetPath(p))
        chain.prepend(p);
    chain.prepend(destination);
    for (const QString& path : chain) {
        if (QFileInfo(path).isDir())
            continue;
        CheckCreatedPath(path);
        if (!QDir().mkdir(path))
            return false;
    }
    return true;
}

int CFakeUnarc::ExtractNode(const QString& destination, const CTreeItemPtr& node)
{
    const CItemDescr& item = *node->m_Item;
    CFakeEntry entry;
    if (item.m_Index >= 0 && item.m_Index < m_Archive->entries.size())
        entry = m_Archive->entries.at(item.m_Index);
    else
        entry.dir = true; // a folder the archive does not list
    // A scripted failure comes before any work on disk, so it leaves neither folder nor file.
    if (entry.failResult != 0)
        return entry.failResult;

    QString target = destination + "/" + item.m_Path.FullPath();
    // A naive archive keeps the plainly joined path; otherwise a path that MakeExtractTarget
    // refuses ends here, before a folder is made.
    if (!m_Archive->naive) {
        const int refused = MakeExtractTarget(destination, item.m_Path.FullPath(), target);
        if (refused != 0)
            return refused;
    }
    if (item.IsDir())
        return MakeFolders(destination, target) ? 0 : -22;
    if (!MakeFolders(destination, GetPath(target)))
        return -22;

    CAskFileInfo existing;
    existing.FromFilePath(target);
    const CAskFileInfo incoming(item);
    // A declined overwrite counts as success, so the callers do not ask about skipping it as well.
    if (!AskOverwrite(existing, incoming))
        return 0; // left out
    const QString out = m_Emiter->m_newName.isEmpty() ? target : GetPath(target) + "/" + m_Emiter->m_newName;
    // The check gets the listed size, not the length of the data, so a test can claim a large file
    // without holding one.
    if (!EntryFits(out, item.m_Size))
        return -8;
    EmitFileProcessingSig(out, false);

    const QFileInfo outInfo(out);
    // A link whose target is gone is not a file, so links are tested for separately. Removing the
    // link first makes the bytes go into a new file instead of through it into its target.
    if (outInfo.isFile() || outInfo.isSymLink())
        QFile::remove(out);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return -23;
    qint64 written = 0;
    const qint64 total = entry.data.size();
    // The body runs once even for an empty entry, so a cancel scripted at 0 bytes still happens.
    // The chunk must be above zero or the loop never ends.
    do {
        qint64 n = qMin<qint64>(m_Archive->chunk, total - written);
        // Cuts the piece so that the cancel falls on the exact byte: with 10 bytes, chunk 4 and
        // abortAfter 6, the pieces are 4 and 2. A negative value never cancels, nor does one
        // beyond the end of the data.
        if (entry.abortAfter >= written && entry.abortAfter < written + n)
            n = entry.abortAfter - written;
        if (n > 0 && file.write(entry.data.constData() + written, n) != n)
            return -12;
        written += n;
        if (entry.abortAfter >= 0 && written >= entry.abortAfter) {
            file.flush();
            m_Emiter->Abort(); // the user cancels while this file is written
        }
        m_Emiter->CheckCondition(true);
    } while (written < total);
    file.setFileTime(item.m_Modified, QFileDevice::FileModificationTime);
    file.close();
    return 0;
}

int CFakeUnarc::ExtractAllImpl(const QString& destination)
{
    m_Emiter->Reset();
    if (m_Archive->directoryEncrypted && !PasswordRight())
        return -6;
    MakeFolders(destination, destination);
    for (const CTreeItemPtr& node : qAsConst(m_ItemList)) {
        m_Emiter->CheckCondition(true);
        const int rc = ExtractNode(destination, node);
        // A failed item ends the run with -9 only if the skip is declined; otherwise its own code
        // is dropped and the next item follows.
        if (rc != 0 && !AskSkip(CAskFileInfo(*node->m_Item)))
            return -9;
    }
    return 0;
}

int CFakeUnarc::TestAllImpl()
{
    if (m_Archive->directoryEncrypted && !PasswordRight())
        return -6;
    // Nothing is read or compared: an entry is bad when its failResult is set. Its name and
    // progress are sent before the failure is raised, and folders are passed over.
    for (const CTreeItemPtr& node : qAsConst(m_ItemList)) {
        m_Emiter->CheckCondition(true);
        const CItemDescr& item = *node->m_Item;
        if (item.IsDir() || item.m_Index < 0 || item.m_Index >= m_Archive->entries.size())
            continue;
        const CFakeEntry& entry = m_Archive->entries.at(item.m_Index);
        m_Emiter->EmitFileProcessingSig(item.m_Path.FullPath(), false);
        m_Emiter->EmitSetCurrentProgressDeltaSig(entry.data.size());
        if (entry.failResult != 0 && !AskSkip(CAskFileInfo(item), entry.failResult))
            return -9;
    }
    return 0;
}

int CFakeUnarc::ExtractItem(const QString& destination, int id)
{
    {
        QMutexLocker lock(&m_Archive->mutex);
        m_Archive->extractedIds.append(id);
    }
    // A scripted result replaces the extraction altogether, so even a 0 here writes nothing. The
    // id has been recorded by then.
    if (m_Archive->itemResults.contains(id))
        return m_Archive->itemResults.value(id);
    const CTreeItemPtr node = GetItem(id);
    if (!node)
        return -1;
    // A failure of the requested item itself is returned with its own code and no question; only
    // the items below it go through AskSkip.
    const int rc = ExtractNode(destination, node);
    if (rc != 0)
        return rc;
    CTreeItemList below;
    node->GetSubItemsList(below);
    for (const CTreeItemPtr& sub : qAsConst(below)) {
        m_Emiter->CheckCondition(true);
        if (ExtractNode(destination, sub) != 0 && !AskSkip(CAskFileInfo(*sub->m_Item)))
            return -9;
    }
    return 0;
}

// Runs the work on a new thread while the caller's event loop stays alive to answer its questions.
// The emitter's signals are bound to an object living in the calling thread, so a signal sent by
// the worker is queued and handled here, which is why its argument types are registered first.
// That object dies on return and takes the connections with it, so the same emitter can be used
// for another run without double answers.
int RunOnWorker(const QSharedPointer<IBaseProgressEmiter>& emiter, const std::function<int()>& work)
{
    RegisterQuestionMetaTypes();
    IBaseProgressEmiter* e = emiter.data();
    QObject context;
    QObject::connect(e, &IBaseProgressEmiter::OverwriteSig, &context,
                     [e](CAskFileInfo dst, CAskFileInfo src, int flags) {
                         e->BidOverwrite(::AskOverwriteFile(dst, src, nullptr, flags));
                     });
    QObject::connect(e, &IBaseProgressEmiter::OverwriteReadOnlySig, &context, [e](CAskFileInfo dst) {
        e->BidOverwriteReadOnly(::AskOverwriteReadOnly(dst.GetFullPath(), nullptr));
    });
    QObject::connect(e, &IBaseProgressEmiter::SkipSig, &context,
                     [e](CAskFileInfo item, int) { e->BidSkip(TakeSkipAnswer(item)); });
    QObject::connect(e, &IBaseProgressEmiter::PasswordSig, &context,
                     [e](QString archive, bool showWrong, QString inArc) {
                         QString password;
                         ::AskPassword(password, showWrong, archive, inArc, nullptr);
                         e->BidPassword(password);
                     });
    QObject::connect(e, &IBaseProgressEmiter::ProtectionAlertSig, &context,
                     [e]() { e->BidProtectionAlert(::AskProtectionAlert(nullptr)); });

    int result = 0;
    QThread* thread = QThread::create([&result, &work]() {
        const unsigned long id = CThreadChecker::CurrentId();
        // Registered before the work starts and removed after the try block, so the entry goes
        // away whether the work returned or threw.
        CThreadChecker::GetInstance().push_back(id);
        try {
            // An exception that left the thread function would end the program. A thrown long long
            // becomes the result, anything else becomes -2.
            result = work();
        } catch (long long code) {
            result = int(code);
        } catch (...) {
            result = -2;
        }
        CThreadChecker::GetInstance().remove(id);
    });
    QEventLoop loop;
    // Connected before the start, and queued to this thread: if the worker ends before exec
    // begins, the quit still arrives once the loop runs.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // The finished signal comes shortly before the thread has really ended, so it is waited for
    // before it is deleted and the result is read.
    thread->wait();
    delete thread;
    return result;
}
