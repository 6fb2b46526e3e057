#pragma once
// CProgressConsoleWriter: the console's receiver of a running worker's
// progress emitter. It prints an empty line and the worker's current-action
// text ("Extracting: name", the name escaped by ConsoleIO::Printable and the
// line flushed with the run of reports it came in, also into a pipe) for
// each file taken up and
// "Complete!" after a successful run, and answers every question the worker can ask:
// password, replace and read-only replace on the terminal (with "-f", a
// replace question that offers no replace, a folder in the way of a file,
// names that file as one that could not be extracted); the questions the
// console's operations never ask (delete, move) with cancel; the skip
// question after a failed item with skip, after printing the item and why
// it failed (one bad item never costs the others; the run then ends as
// failed, without "Complete!"); the partly-encrypted alert with "go on".
//
// Contract: lives on the main thread inside CProgressConsoleManager; every
// slot runs there from the event loop while the asking worker waits on its
// emitter, so each question is answered exactly once, after the files the
// worker reported before it were printed (the progress inbox is flushed
// first, as it is before "Complete!" and before the next worker starts). Nothing thrown by a
// prompt or a worker's answer operation leaves a slot.
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "console/FolderOnDiskProbe.h"
#include "console/ProgressInbox.h"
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
    // "Complete!" after an empty line when the worker succeeded and no item
    // of any worker was left out.
    void OnAllWorkersCompletion(const QSharedPointer<CBaseWorker>& worker);

    // A skip question after a failed item was answered during the current
    // worker's run.
    bool ItemFailed() const { return m_itemFailed; }
    // Items left out after a failure, over all workers run so far.
    int SkippedItems() const { return m_skippedItems; }
    // The archives of the extractions run so far that lost an item to
    // damage, each once, in the order they were met: an archive that opened
    // but whose data failed its checks is still a damaged archive.
    const QStringList& DamagedArchives() const { return m_damagedArchives; }
    // A failed item that the reader left out as damaged (damage is what a
    // failure without a message of its own stands for).
    static bool IsDamage(const CAskFileInfo& item);
    // The line that reports a failed item: its path, the text of its result
    // code (damage when the reader gave none) and the system's reason.
    static QString FailedItemText(const CAskFileInfo& item);

    // The inbox's, around each run of reports it delivers: the paths of the
    // run's file reports, before them (what the disk holds under them is
    // looked at once for the run), and the run's end.
    void ExpectFile(const QString& path);
    void EndOfRun();

public slots:
    void OnSetOverallProgress(verylong total);
    void OnSetCurrentProgressDelta(verylong delta);
    void OnSetCurrentProgress(verylong done);
    void OnCurrentFileChanged(QString path, bool isFolder);
    // `entry`: the entry the password is asked for (empty: the archive's).
    void OnAskPassword(QString archiveName, bool showWrong, QString entry);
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
    // Names an item that was left out and counts it: the run fails.
    void ReportSkippedItem(const CAskFileInfo& item);

    QSharedPointer<CBaseWorker> m_worker;
    CFolderOnDiskProbe m_folderProbe;
    CProgressInbox m_inbox{*this};
    qint64 m_overallTotal = 0;
    qint64 m_currentDone = 0;
    qint64 m_codingTotal = 0;
    qint64 m_codingInDone = 0;
    qint64 m_codingOutDone = 0;
    QString m_lastPath;
    QString m_actionText; // the current worker's "Extracting: %1" and the like
    // The line before and after the name, when the text has "%1" alone.
    bool m_actionSplit = false;
    QString m_actionBefore;
    QString m_actionAfter;
    bool m_itemFailed = false;
    int m_skippedItems = 0;
    QStringList m_damagedArchives;
    bool m_overallSeen = false; // the worker announced its overall total
};
