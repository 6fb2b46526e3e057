#pragma once
// CProgressConsoleWriter: the console's receiver of a running worker's
// progress emitter. It prints an empty line and the worker's current-action
// text ("Extracting: name", the name escaped by ConsoleIO::Printable and the
// line flushed at once, also into a pipe) for each file taken up and
// "Complete!" after a successful run, and answers every question the worker can ask:
// password, replace and read-only replace on the terminal; the questions the
// console's operations never ask (delete, move) with cancel; the skip
// question after a failed item with cancel (the failure is remembered, so
// that the end is reported as a damaged archive, not as a cancel); the
// partly-encrypted alert with "go on".
//
// Contract: lives on the main thread inside CProgressConsoleManager; every
// slot runs there from the event loop while the asking worker waits on its
// emitter, so each question is answered exactly once. Nothing thrown by a
// prompt or a worker's answer operation leaves a slot.
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "engine/AskFileInfo.h"
#include "foundation/Throwex.h"

class CBaseWorker;

class CProgressConsoleWriter : public QObject
{
    Q_OBJECT
public:
    explicit CProgressConsoleWriter(QObject* parent = nullptr);

    // Takes the worker as the current one, connects its emitter's signals,
    // resets the worker (Restore) and starts its thread. Returns 0.
    int ConnectAndRunWorker(const QSharedPointer<CBaseWorker>& worker);
    // "Complete!" after an empty line when the worker succeeded.
    void OnAllWorkersCompletion(const QSharedPointer<CBaseWorker>& worker);

    // A skip question after a failed item was answered during the current
    // worker's run.
    bool ItemFailed() const { return m_itemFailed; }

public slots:
    void OnSetOverallProgress(verylong total);
    void OnSetCurrentProgressDelta(verylong delta);
    void OnSetCurrentProgress(verylong done);
    void OnCurrentFileChanged(QString path, bool isFolder);
    void OnAskPassword(QString archiveName, bool showWrong);
    void OnAskOverwriteReadOnly(CAskFileInfo file);
    void OnAskOverwrite(CAskFileInfo existing, CAskFileInfo incoming, int flags);
    void OnSetOverallCodingProgress(verylong total);
    void OnSetCurrentCodingProgress(verylong outDone, verylong inDone);
    void OnSetCurrentCodingProgressDelta(verylong outDelta, verylong inDelta);
    // Questions without a console prompt.
    void OnAskSkip(CAskFileInfo item, int mode);
    void OnAskDelete(CAskFileInfo item);
    void OnAskDeleteReadOnly(CAskFileInfo item);
    void OnAskMoveReadOnly(CAskFileInfo item, QString destination);
    void OnAskProtectionAlert();

private:
    QSharedPointer<CBaseWorker> m_worker;
    qint64 m_overallTotal = 0;
    qint64 m_currentDone = 0;
    qint64 m_codingTotal = 0;
    qint64 m_codingInDone = 0;
    qint64 m_codingOutDone = 0;
    QString m_lastPath;
    bool m_itemFailed = false;
    bool m_overallSeen = false; // the worker announced its overall total
};
