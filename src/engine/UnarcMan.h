#pragma once
// CUnarcMan: the process-wide open manager, the only way to open a file whose
// archive type is not known. It rejects what cannot be an archive (a missing
// path, a folder, an empty file or an HTML page saved under an archive name),
// then tries a fresh clone of each prototype reader in order until one opens
// and lists the file or a stop code shows that trying further is pointless.
// The probe runs on a thread of its own (CUnarcManThreadHelper) while the main
// thread waits in a nested event loop, so that the readers' questions
// (password, partly encrypted archive, retry after an I/O error) are asked on
// the main thread meanwhile.
//
// Contract:
// - instance() (first use), SetPrototypes and both TryOpen forms run on the
//   main thread only; TryOpen elsewhere returns -1 at once.
// - TryOpen blocks its caller until the probe has ended; the main thread's
//   nested loop keeps processing events (timers, repaints, input) meanwhile.
// - One open at a time. The open lock guards only the busy flag and is never
//   held across the nested loop: a TryOpen started while another runs (from
//   an event handler inside the nested loop) returns UNARCMAN_BUSY (-1) at
//   once; IsBusy tells callers beforehand, and OpenEnded (queued: emitted
//   after the caller has returned to the event loop) when to try again.
// - Results: 0 with an opened and listed reader in `reader`; otherwise a null
//   reader and -1 (missing path, folder, busy, or no reader recognised the
//   file: the last reader's result), -20 (empty file with an archive name),
//   -21 (HTML page with an archive name), -11 (a pipe, device or socket:
//   nothing is read from it), -3 (a reader opened the file but
//   could not read its directory), -6 (silent probe of a protected archive),
//   -9 (a question was declined or the operation cancelled), -2 (an
//   unexpected exception), or -8, -10, -13, -14 as a reader returned them.
// - No exception leaves the probe thread or a slot of the manager.
// - The readers come in through SetPrototypes (probing order: Zq, RAR,
//   7-Zip, ZIP); each probe works on a clone made with createSame.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include "engine/Unarc.h"
#include "foundation/ResultCodes.h"

// Results that end the probe: the file was found to be an archive that
// cannot be opened now (or the user stopped), so trying another reader
// cannot help. Pure; any thread.
bool IsOpenStopCode(int rc);

class CUnarcMan;
class IBaseProgressEmiter;
class QEventLoop;

constexpr int UNARCMAN_BUSY = Rc::kFailed;

// The probe thread of one open.
class CUnarcManThreadHelper : public QThread
{
    Q_OBJECT
public:
    // `probe` null: the asking form; else a silent probe when *probe is true.
    CUnarcManThreadHelper(CUnarcMan* manager, const QString& path, const char* codePage,
                          const QString& password, const bool* probe, bool noAlert);

    CUnarcMan* m_Manager;
    int m_Result = 0;
    IUnarcPtr m_Reader;    // the opened reader; handed to the caller after the thread ended
    QString m_Path;
    QByteArray m_CodePage; // empty: none
    QString m_Password;    // tried first; forgotten when the open ends
    bool m_HasProbeFlag = false;
    bool m_ProbeFlag = false;
    bool m_NoAlert = false;
    bool m_ListingOnly = false; // see IUnarc::m_ListingOnly

protected:
    void run() override;
    // The probe; turns every exception into its result (-9 for a thrown
    // cancel, -2 otherwise).
    virtual void RunExceptionProtected();
};

class CUnarcMan : public QObject
{
    Q_OBJECT
public:
    static CUnarcMan& instance();
    ~CUnarcMan() override;

    // The asking form: questions are asked; `password` (may be empty) is
    // tried first; noAlert suppresses the partly-encrypted alert. With
    // `listingOnly` the caller only lists the archive: the reader may let
    // go of what reading the entries' data needs (IUnarc::m_ListingOnly).
    int TryOpen(IUnarcPtr& reader, const QString& path, const char* codePage, const QString& password, bool noAlert,
                bool listingOnly = false);
    // The silent form: no password is tried and the alert is off; with
    // `probe` true nothing at all is asked and a protected archive gives -6.
    int TryOpen(IUnarcPtr& reader, const QString& path, bool probe, const char* codePage);

    bool IsBusy() const;

    // The unopened prototype readers in probing order. False (and nothing
    // changed) while an open runs.
    bool SetPrototypes(const QList<IUnarcPtr>& prototypes);
    QList<IUnarcPtr> GetPrototypes() const;

    // The probe itself (runs on the probe thread). Exceptions of the readers
    // pass through.
    int TryOpenHlp(IUnarcPtr& reader, const QString& path, const char* codePage, const QString& password,
                   bool probe, bool noAlert, bool listingOnly = false);

    // Whether the file begins with the signature of a format one of the
    // prototype readers reads (its first 64 KiB asked of each of them).
    bool StartsAsArchive(const QString& path) const;

    // An HTML page: the first 1024 bytes read as UTF-8, UTF-16 (either byte
    // order) or the local 8-bit encoding hold an html or head tag and a body,
    // frame, iframe or script tag, and no character below 9.
    static bool IsHTMLFile(const QString& path);
    static bool DetectHTML(const QString& text);
    // "<tag" or "tag>" anywhere in text, ignoring letter case.
    static bool FindHTMLTag(const QString& text, const QString& tag);

signals:
    // An open has ended and the manager takes the next one (after the
    // caller of TryOpen has its result).
    void OpenEnded();

public slots:
    void OnOpenFinished();
    void OnAskPassword(QString archiveName, bool showWrong, QString inArcName);
    void OnAskProtectionAlertConfirmation();
    void OnSigOperationError(QString path, int operation, int error, int& answer);

private:
    CUnarcMan();
    CUnarcMan(const CUnarcMan&) = delete;
    CUnarcMan& operator=(const CUnarcMan&) = delete;

    int RunOpen(IUnarcPtr& reader, const QSharedPointer<CUnarcManThreadHelper>& helper);

    mutable QMutex m_OpenLock; // guards m_Busy only
    bool m_Busy = false;
    QList<IUnarcPtr> m_Prototypes;
    QSharedPointer<IBaseProgressEmiter> m_SharedEmiter;
    QSharedPointer<CUnarcManThreadHelper> m_Thread;
    QEventLoop* m_Loop; // child of the manager
};
