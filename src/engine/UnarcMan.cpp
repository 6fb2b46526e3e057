#include "engine/UnarcMan.h"

#include <climits>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtEndian>

#include "foundation/FileFactory.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/NonRegularFile.h"
#include "foundation/ThreadChecker.h"
#include "operations/ProgressEmiter.h"
#include "operations/QuestionFront.h"
#ifndef ZQ_CONSOLE
#include "operations/DelayedProgressEmiter.h"
#endif

namespace {

bool OnMainThread()
{
    return CThreadChecker::GetInstance().IsGUIThread(CThreadChecker::CurrentId());
}


// Puts the shared emitter into a reader for one attempt and restores the
// reader's own emitter afterwards, also when the attempt throws, so that a
// password typed for one file never lingers in the shared emitter.
class CLendEmiter
{
public:
    CLendEmiter(const IUnarcPtr& reader, const QSharedPointer<IBaseProgressEmiter>& shared)
        : m_Reader(reader)
        , m_Own(reader->m_Emiter)
        , m_Shared(shared)
    {
        m_Reader->m_Emiter = m_Shared;
    }
    ~CLendEmiter()
    {
        m_Reader->m_Emiter = m_Own;
        m_Reader->m_Probe = false;
        m_Shared->clear();
    }
    const QSharedPointer<IBaseProgressEmiter>& Own() const { return m_Own; }

private:
    IUnarcPtr m_Reader;
    QSharedPointer<IBaseProgressEmiter> m_Own;
    QSharedPointer<IBaseProgressEmiter> m_Shared;
};

QString DecodeUtf16(const QByteArray& bytes, bool bigEndian)
{
    const int units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i < units; ++i) {
        const ushort unit = bigEndian ? qFromBigEndian<quint16>(data + 2 * i) : qFromLittleEndian<quint16>(data + 2 * i);
        text[i] = QChar(unit);
    }
    return text;
}

} // namespace

bool IsOpenStopCode(int rc)
{
    switch (rc) {
    case Rc::kDamaged:
    case Rc::kWrongPassword:
    case Rc::kNoFreeSpace:
    case Rc::kCancelled:
    case Rc::kVersionUnsupported:
    case Rc::kMissingParts:
    case Rc::kPasswordRequired:
    case Rc::kEmptyFile:
    case Rc::kLooksLikeHtml:
        return true;
    default:
        return false;
    }
}

// --- Probe thread ---------------------------------------------------------------

CUnarcManThreadHelper::CUnarcManThreadHelper(CUnarcMan* manager, const QString& path, const char* codePage,
                                             const QString& password, const bool* probe, bool noAlert)
    : m_Manager(manager)
    , m_Path(path)
    , m_CodePage(codePage ? QByteArray(codePage) : QByteArray())
    , m_Password(password)
    , m_HasProbeFlag(probe != nullptr)
    , m_ProbeFlag(probe ? *probe : false)
    , m_NoAlert(noAlert)
{
}

void CUnarcManThreadHelper::run()
{
    // Registered as a worker: a refused retry of a file operation throws
    // the cancel code here instead of failing quietly.
    const unsigned long id = CThreadChecker::CurrentId();
    CThreadChecker::GetInstance().push_back(id);
    RunExceptionProtected();
    CThreadChecker::GetInstance().remove(id);
}

void CUnarcManThreadHelper::RunExceptionProtected()
{
    try {
        m_Result = m_Manager->TryOpenHlp(m_Reader, m_Path, m_CodePage.isEmpty() ? nullptr : m_CodePage.constData(),
                                         m_Password, m_HasProbeFlag && m_ProbeFlag, m_NoAlert, m_ListingOnly);
    } catch (long long code) {
        // A result code thrown by a reader is the reason (a damaged or cut
        // archive, a failed read): it is kept; anything else is -2.
        m_Result = code < 0 && code >= INT_MIN ? int(code) : Rc::kException;
        m_Reader.reset();
    } catch (...) {
        m_Result = Rc::kException;
        m_Reader.reset();
    }
}

// --- Manager ----------------------------------------------------------------------

CUnarcMan& CUnarcMan::instance()
{
    static CUnarcMan manager;
    return manager;
}

CUnarcMan::CUnarcMan()
    : m_Loop(new QEventLoop(this))
{
#ifdef ZQ_CONSOLE
    m_SharedEmiter.reset(new IBaseProgressEmiter);
#else
    m_SharedEmiter.reset(new CDelayedProgressEmiter);
#endif
}

CUnarcMan::~CUnarcMan()
{
    if (m_Thread)
        m_Thread->wait();
}

bool CUnarcMan::IsBusy() const
{
    QMutexLocker lock(&m_OpenLock);
    return m_Busy;
}

bool CUnarcMan::SetPrototypes(const QList<IUnarcPtr>& prototypes)
{
    QMutexLocker lock(&m_OpenLock);
    if (m_Busy)
        return false;
    m_Prototypes = prototypes;
    return true;
}

QList<IUnarcPtr> CUnarcMan::GetPrototypes() const
{
    QMutexLocker lock(&m_OpenLock);
    return m_Prototypes;
}

int CUnarcMan::TryOpen(IUnarcPtr& reader, const QString& path, const char* codePage, const QString& password,
                       bool noAlert, bool listingOnly)
{
    reader.reset();
    const auto helper = QSharedPointer<CUnarcManThreadHelper>::create(this, path, codePage, password, nullptr, noAlert);
    helper->m_ListingOnly = listingOnly;
    return RunOpen(reader, helper);
}

int CUnarcMan::TryOpen(IUnarcPtr& reader, const QString& path, bool probe, const char* codePage)
{
    reader.reset();
    return RunOpen(reader, QSharedPointer<CUnarcManThreadHelper>::create(this, path, codePage, QString(), &probe, true));
}

int CUnarcMan::RunOpen(IUnarcPtr& reader, const QSharedPointer<CUnarcManThreadHelper>& helper)
{
    if (!OnMainThread())
        return Rc::kFailed;
    {
        QMutexLocker lock(&m_OpenLock);
        if (m_Busy)
            return UNARCMAN_BUSY;
        m_Busy = true;
    }

    m_Thread = helper;
    connect(helper.data(), &QThread::finished, this, &CUnarcMan::OnOpenFinished);
    connect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this, &CUnarcMan::OnSigOperationError);
    connect(m_SharedEmiter.data(), &IBaseProgressEmiter::PasswordSig, this, &CUnarcMan::OnAskPassword);
    connect(m_SharedEmiter.data(), &IBaseProgressEmiter::ProtectionAlertSig, this,
            &CUnarcMan::OnAskProtectionAlertConfirmation);

    helper->start(QThread::InheritPriority);
    m_Loop->exec();
    helper->wait();

    disconnect(helper.data(), nullptr, this, nullptr);
    disconnect(&CFileFactory::GetInstance(), &CFileFactory::SigOperationError, this, &CUnarcMan::OnSigOperationError);
    disconnect(m_SharedEmiter.data(), nullptr, nullptr, nullptr);

    const int result = helper->m_Result;
    if (result == 0)
        reader = helper->m_Reader;
    helper->m_Reader.reset();
    helper->m_Password.clear();

    {
        QMutexLocker lock(&m_OpenLock);
        m_Busy = false;
    }
    // Queued: whoever waited for the manager tries once this open's caller
    // has done with its result.
    QMetaObject::invokeMethod(this, &CUnarcMan::OpenEnded, Qt::QueuedConnection);
    return result;
}

void CUnarcMan::OnOpenFinished()
{
    if (m_Thread)
        m_Loop->exit(m_Thread->m_Result);
}

int CUnarcMan::TryOpenHlp(IUnarcPtr& reader, const QString& path, const char* codePage, const QString& password,
                          bool probe, bool noAlert, bool listingOnly)
{
    reader.reset();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        return Rc::kFailed;
    // A pipe, a device or a socket holds no archive: reading one could wait
    // for ever or never end. It cannot be read, whatever its name.
    if (!SpecialFileKind(path).isEmpty())
        return Rc::kCannotReadFile;
    // A silent probe (the preview's) of a file that cannot be opened at all
    // (no read permission) says so without asking: the retry question
    // belongs to the open the user asked for, once.
    if (probe && ReadOpenError(path) != 0)
        return Rc::kCannotReadFile;
    if (IsArchiveName(path)) {
        if (info.size() == 0)
            return Rc::kEmptyFile;
        if (IsHTMLFile(path))
            return Rc::kLooksLikeHtml;
    }

    int result = Rc::kFailed;
    for (const IUnarcPtr& prototype : qAsConst(m_Prototypes)) {
        const IUnarcPtr candidate = prototype->createSame();
        if (!candidate)
            continue;
        int attempt;
        {
            candidate->m_ListingOnly = listingOnly;
            if (probe)
                candidate->m_Probe = true;
            else
                m_SharedEmiter->m_password = password;
            m_SharedEmiter->m_protectionAlertAnswer = noAlert;
            CLendEmiter lend(candidate, m_SharedEmiter);

            attempt = candidate->OpenArc(path);
            if (attempt == 0) {
                if (codePage)
                    candidate->m_CodePage = QByteArray(codePage);
                const int listed = candidate->GenerateAFS();
                if (!m_SharedEmiter->m_password.isEmpty()) {
                    lend.Own()->m_password = m_SharedEmiter->m_password;
                    lend.Own()->m_passwordAsked = m_SharedEmiter->m_passwordAsked;
                }
                // The alert is answered for this archive: reading it again
                // (a test) does not ask a second time.
                if (listed == 0)
                    lend.Own()->m_protectionAlertAnswer = m_SharedEmiter->m_protectionAlertAnswer;
                attempt = (listed == Rc::kFailed) ? Rc::kDamaged : listed;
                if (attempt == 0)
                    reader = candidate;
            }
        }
        result = attempt;
        if (result == 0 || IsOpenStopCode(result))
            return result;
    }
    // No reader took a file of an archive name that begins as an archive of
    // a format they read (a 7z whose header is damaged, an image whose
    // directory is): it is a damaged archive, not some other kind of file.
    if (result == Rc::kFailed && IsArchiveName(path) && StartsAsArchive(path))
        return Rc::kDamaged;
    return result;
}

bool CUnarcMan::StartsAsArchive(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(1 << 16);
    if (head.isEmpty())
        return false;
    for (const IUnarcPtr& prototype : qAsConst(m_Prototypes)) {
        if (prototype->MatchesSignature(head))
            return true;
    }
    return false;
}

// --- Questions (main thread, inside the nested loop) --------------------------------

void CUnarcMan::OnAskPassword(QString archiveName, bool showWrong, QString inArcName)
{
    QString password;
    try {
        ::AskPassword(password, showWrong, archiveName, inArcName, nullptr);
    } catch (...) {
        password.clear();
    }
    // Always answered: the probe thread waits for it.
    m_SharedEmiter->BidPassword(password);
}

void CUnarcMan::OnAskProtectionAlertConfirmation()
{
    bool goOn = false;
    try {
        goOn = ::AskProtectionAlert(nullptr);
    } catch (...) {
        goOn = false;
    }
    m_SharedEmiter->BidProtectionAlert(goOn);
}

void CUnarcMan::OnSigOperationError(QString path, int operation, int, int& answer)
{
    answer = 0;
    try {
        answer = ::AskRetryFileOperation(path, operation, nullptr) ? 1 : 0;
    } catch (...) {
        answer = 0;
    }
}

// --- HTML test ----------------------------------------------------------------------

bool CUnarcMan::IsHTMLFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(1024);
    file.close();
    if (head.isEmpty())
        return false;
    // Decoded with explicit lengths: a zero byte must stay in the text (and
    // rule that decoding out) instead of ending it.
    return DetectHTML(QString::fromUtf8(head.constData(), head.size())) || DetectHTML(DecodeUtf16(head, false))
           || DetectHTML(DecodeUtf16(head, true))
           || DetectHTML(QString::fromLocal8Bit(head.constData(), head.size()));
}

bool CUnarcMan::DetectHTML(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() <= 8)
            return false;
    const bool head = FindHTMLTag(text, QStringLiteral("html")) || FindHTMLTag(text, QStringLiteral("head"));
    if (!head)
        return false;
    return FindHTMLTag(text, QStringLiteral("body")) || FindHTMLTag(text, QStringLiteral("frame"))
           || FindHTMLTag(text, QStringLiteral("iframe")) || FindHTMLTag(text, QStringLiteral("script"));
}

bool CUnarcMan::FindHTMLTag(const QString& text, const QString& tag)
{
    if (text.isEmpty())
        return false;
    return text.contains(QLatin1Char('<') + tag, Qt::CaseInsensitive)
           || text.contains(tag + QLatin1Char('>'), Qt::CaseInsensitive);
}
