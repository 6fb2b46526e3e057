#include "engine/Unarc.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QThread>

#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/ThreadChecker.h"
#include "foundation/ZqArcSettings.h"
#include "foundation/Throwex.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#ifndef ZQ_CONSOLE
#include "operations/DelayedProgressEmiter.h"
#endif

namespace {

bool SkipProtectionAlertSetting()
{
    return CZqArcSettings::instance().GetSkipProtectionAlert();
}

QSharedPointer<IBaseProgressEmiter> NewOwnEmiter()
{
#ifdef ZQ_CONSOLE
    QSharedPointer<IBaseProgressEmiter> emiter(new IBaseProgressEmiter);
#else
    QSharedPointer<IBaseProgressEmiter> emiter(new CDelayedProgressEmiter);
#endif
    // Emitters belong to the main thread; a reader cloned on the open
    // manager's probe thread hands its emitter over at once, while it still
    // may (only the owning thread can push an object away).
    QCoreApplication* app = QCoreApplication::instance();
    if (app && emiter->thread() != app->thread())
        emiter->moveToThread(app->thread());
    return emiter;
}

// The first volume of a numbered split set (a.7z.003 -> a.7z.001) when the
// name is a volume name and that file exists; otherwise the path unchanged.
// Only names that the volume-name rules recognise are rewritten, so notes.2
// never turns into notes.1.
QString FirstVolumePath(const QString& path)
{
    const QString name = GetName(path);
    const int dot = NumberedPartDot(name);
    QString base;
    int type = -1;
    if (dot < 0 || !CheckSplitName(base, type, name))
        return path;
    const int w = name.size() - dot - 1;
    const QString candidate = path.left(path.size() - w) + QString(w - 1, QLatin1Char('0')) + QLatin1Char('1');
    return QFileInfo::exists(candidate) ? candidate : path;
}

} // namespace

IUnarc::IUnarc()
    : m_Emiter(NewOwnEmiter())
{
}

IUnarc::~IUnarc() = default;

// --- Virtual defaults ---------------------------------------------------------

qint64 IUnarc::GetAllItemsSize()
{
    return m_AFS.GetChildrenSize(m_AFS.m_Current);
}

EnCompressMethod IUnarc::GetCompressionMethod() const
{
    return CM_SMART;
}

qint64 IUnarc::GetVolumeSize() const
{
    return -1;
}

bool IUnarc::IsMultiVolume() const
{
    return false;
}

const IUnarcPtr& IUnarc::GetAlterArc() const
{
    return m_AlterArc;
}

QSharedPointer<IArc> IUnarc::GetArc() const
{
    return QSharedPointer<IArc>();
}

bool IUnarc::FileDeletingSupport() const
{
    return false;
}

bool IUnarc::FileAddSupport() const
{
    return false;
}

bool IUnarc::FoundDamage() const
{
    return Damage().Damaged();
}

QString IUnarc::DamageReason() const
{
    return Damage().Reason();
}

QList<CAskFileInfo> IUnarc::DamagedEntries() const
{
    return Damage().UnlistedEntries();
}

const CDamageReport& IUnarc::Damage() const
{
    return m_Damage;
}

bool IUnarc::MatchesSignature(const QByteArray&) const
{
    return false;
}

int IUnarc::GetEncryptionStyle() const
{
    return 0;
}

bool IUnarc::VerifyPassword(const QString&, QString*) const
{
    // Result codes travel as long long everywhere, this one included.
    Throwex(Rc::kFailed);
}

// --- Open and list ------------------------------------------------------------

bool IUnarc::OnMainThread()
{
    return CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId());
}

int IUnarc::OpenArc(const QString& path)
{
    m_OpenedPasswordDigest.clear();
    m_ArcPath = FirstVolumePath(path);
    for (;;) {
        const int rc = OpenArcImpl(m_ArcPath);
        if (rc != Rc::kWrongPassword || m_Probe)
            return rc;
        if (!AskPassword(m_Emiter->m_passwordAsked))
            return Rc::kCancelled;
    }
}

int IUnarc::CloseArc()
{
    m_Listed = false;
    return CloseArcImpl();
}

int IUnarc::GenerateAFS()
{
    // Reading a listed archive again (a test) keeps its owner's place in it
    // and, should the partly-encrypted alert now be refused, the archive.
    const bool reread = m_Listed;
    const QString currentFolder = m_AFS.GetCurrDir();
    for (;;) {
        // A fresh tree and list for every attempt: a directory read that
        // stopped at a wrong password may have listed some items already.
        m_AFS.m_Root = CAFS::NewRoot();
        m_AFS.m_Current = m_AFS.m_Root;
        m_ItemList.clear();
        m_Flat.clear();

        const int rc = GenerateAfsIdxList();
        if (rc == Rc::kWrongPassword) {
            if (m_Probe)
                return Rc::kWrongPassword;
            if (!AskPassword(m_Emiter->m_passwordAsked))
                return Rc::kCancelled;
            CloseArcImpl();
            const QString path = m_ArcPath;
            const int orc = OpenArc(path);
            if (orc != 0 && orc != Rc::kWrongPassword)
                return orc;
            continue;
        }
        if (rc != 0)
            return rc;
        break;
    }

    if (!m_Flat.isEmpty()) {
        m_Flat.Build(&m_HasUnencrypted, m_EncryptionStyle != 0);
    } else {
        int rc = m_AFS.GenerateAFS(m_ItemList);
        if (rc != 0)
            return rc;
        rc = m_AFS.FinalizeAFS(&m_HasUnencrypted, m_EncryptionStyle != 0);
        if (rc != 0)
            return rc;
    }
    if (reread && !currentFolder.isEmpty()) {
        // By path: folders the archive does not list have no item id.
        CTreeItemPtr folder = m_AFS.m_Root;
        for (const QString& part : currentFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            folder = folder ? folder->m_Children.value(part) : CTreeItemPtr();
        }
        if (folder && folder->m_Item->IsDir())
            m_AFS.m_Current = folder;
    }
    if (!AskProtectionAlertConfirmation()) {
        if (!reread)
            CloseArcImpl();
        return Rc::kCancelled;
    }
    m_Listed = true;
    return 0;
}

int IUnarc::GenerateAFSExceptionProtected()
{
    try {
        return GenerateAFS();
    } catch (...) {
        return Rc::kException;
    }
}

bool IUnarc::AskPassword(bool showWrong)
{
    if (m_Probe || m_Emiter->m_overwriteAnswer == CFMD_CANCEL)
        return false;
    const QString archiveName = GetName(m_ArcPath);
    if (OnMainThread())
        return m_Emiter->LocalAskPassword(archiveName, showWrong, QString());
    return m_Emiter->EmitAskPassword(archiveName, showWrong, GetName(m_CurrentOutFile));
}

namespace {

// The password itself is not kept a second time: a digest tells it again.
QByteArray PasswordDigest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

void IUnarc::NotePasswordOpened(const QString& password)
{
    if (password.isEmpty())
        return;
    m_OpenedPasswordDigest = PasswordDigest(password);
    ++m_EntriesOpenedByPassword;
}

bool IUnarc::PasswordOpened(const QString& password) const
{
    return !password.isEmpty() && !m_OpenedPasswordDigest.isEmpty()
           && m_OpenedPasswordDigest == PasswordDigest(password);
}

bool IUnarc::AskEntryPassword(const QString& failed, int failure, const QString& reason)
{
    // The entry that the first question left out fails next, without a
    // password: it was answered for already.
    const bool answered = m_FirstEntrySkipped;
    m_FirstEntrySkipped = false;
    if (!answered && !m_EntryPasswordDeclined && m_Emiter->m_skipAnswer != CFMD_SKIP_ALL) {
        const bool wrong = !failed.isEmpty() || m_Emiter->m_passwordAsked;
        if (AskPassword(wrong) && m_Emiter->m_password != failed)
            return true;
        // Declined (or the same password again, which this entry has
        // refused already): the entries still to come are not asked about,
        // unless the answer left out this entry alone.
        if (m_Emiter->m_password.isEmpty() && !m_Emiter->m_passwordSkipsEntry)
            m_EntryPasswordDeclined = true;
    }
    m_Emiter->m_password = failed;
    QString why = reason;
    if (failure == Rc::kWrongPassword) {
        ++m_EntriesLeftForPassword;
        if (failed.isEmpty())
            why = QCoreApplication::translate("ItemFailure", "no password was given");
    }
    NoteItemFailure(failure, QString(), 0, why);
    return false;
}

bool IUnarc::AskFirstPassword()
{
    if (m_EntryPasswordDeclined || m_Emiter->m_skipAnswer == CFMD_SKIP_ALL)
        return false;
    if (AskPassword(false))
        return true;
    if (m_Emiter->m_passwordSkipsEntry)
        m_FirstEntrySkipped = true;
    else
        m_EntryPasswordDeclined = true;
    return false;
}

bool IUnarc::PasswordOpenedNoEntry() const
{
    return m_EntriesLeftForPassword > 0 && m_EntriesOpenedByPassword == 0;
}

QString IUnarc::VerifierMismatchReason()
{
    return QCoreApplication::translate("ItemFailure", "password verifier mismatch");
}

QString IUnarc::DamagedOrWrongPasswordReason(const QString& failure)
{
    return failure.isEmpty() ? QCoreApplication::translate("ItemFailure", "damaged data, or a wrong password")
                             : QCoreApplication::translate("ItemFailure", "%1, or a wrong password").arg(failure);
}

bool IUnarc::AskProtectionAlertConfirmation()
{
    if (m_Probe)
        return true;
    if (GetEncryptionStyle() == 0 || !m_HasUnencrypted || m_Emiter->m_protectionAlertAnswer)
        return true;
    if (SkipProtectionAlertSetting())
        return true;
    if (OnMainThread()) {
        // The answer is kept, so the same emitter does not ask again until
        // it is cleared.
        m_Emiter->m_protectionAlertAnswer = ::AskProtectionAlert(nullptr);
        return m_Emiter->m_protectionAlertAnswer;
    }
    return m_Emiter->AskProtectionAlertConfirmation();
}

// --- Lookups ------------------------------------------------------------------

CTreeItemPtr IUnarc::GetItem(int id) const
{
    if (id == -1)
        return m_AFS.m_Root;
    if (id < 0 || id >= m_ItemList.size())
        return CTreeItemPtr();
    return m_ItemList.at(id);
}

int IUnarc::GetListID(const QString& inArcPath) const
{
    CTreeItemPtr node = m_AFS.m_Root;
    if (!node)
        return -1;
    const QStringList parts = inArcPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const CTreeItemPtr child = node->m_Children.value(part);
        if (!child)
            return -1;
        node = child;
    }
    return node->m_Item->m_Index;
}

bool IUnarc::GetListID2(int& id, QString& rest, const QString& inArcPath) const
{
    id = -1;
    rest.clear();
    if (inArcPath.isEmpty())
        return false;
    const bool fromRoot = inArcPath.startsWith(QLatin1Char('/'));
    CTreeItemPtr node = fromRoot ? m_AFS.m_Root : m_AFS.m_Current;
    if (!node)
        return false;
    const QStringList parts = inArcPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return fromRoot;

    int found = 0;
    for (; found < parts.size(); ++found) {
        const CTreeItemPtr child = node->m_Children.value(parts.at(found));
        if (!child)
            break;
        node = child;
    }
    if (found == 0)
        return false;
    id = node->m_Item->m_Index;
    if (found < parts.size())
        rest = parts.mid(found).join(QLatin1Char('/'));
    return true;
}

bool IUnarc::IsRootOneFolder() const
{
    const CTreeItemPtr& root = m_AFS.m_Root;
    if (!root || root->m_Children.size() != 1)
        return false;
    return root->m_Children.first()->m_Item->IsDir();
}

void IUnarc::clear()
{
    Q_ASSERT_X(!m_OwnerThread || QThread::currentThread() == m_OwnerThread, "IUnarc::clear",
               "a reader that another thread lists is cleared on that thread only");
    CloseArc();
    ClearEItemsList();
    m_AFS = CAFS();
    m_ItemList.clear();
    m_Flat.clear();
    m_ArcPath.clear();
    m_Listed = false;
    m_OpenedPasswordDigest.clear();
    m_Emiter->m_password.clear();
    m_Emiter->m_overwriteAnswer = CFMD_NOT_INIT;
    m_Emiter->m_readOnlyAnswer = CFMD_NOT_INIT;
    m_Emiter->m_skipAnswer = CFMD_NOT_INIT;
    m_Emiter->m_newName.clear();
    m_Opened = false;
}

bool IUnarc::mysort(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() > b.size();
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
