#pragma once
// One worker run under the progress window as the program runs it, with
// every question of the run answered the way a user who goes on answers it
// (Ignore at an item that fails, the scripted answers for the rest), and
// what the user is told at the end: the window's last line and its account
// of the failures when it stays, the boxes the caller shows when it closes.
//
// Contract: main thread of a graphical test program; blocks, serving
// events, until the run and its window have ended.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include "dialogs/ZqMessageBox.h"
#include "foundation/ErrorHandler.h"
#include "operations/BaseWorker.h"
#include "operations/EventWait.h"
#include "operations/ProgressDlgManager.h"
#include "support/ModalDriver.h"

struct WindowOutcome
{
    qint64 result = -100;
    bool stayed = false;   // the window stayed open at the end, for the user to close
    bool shown = false;    // and is on screen (a window never shown tells nothing)
    QString action;        // its last line ("Extracting completed", "... with 1 error")
    QString completion;    // the plain success line of the worker's kind
    QString title;         // the window's title at the end
    QString current;       // the line below the last line
    QString account;       // the window's list of what failed
    QStringList asked;     // the questions about failing items, each its title and text
    QStringList boxes;     // what the caller showed after a window that closed, title and text

    // Everything the user read about the run.
    QString Told() const
    {
        return QStringList{title, action, current, account, asked.join('\n'), boxes.join('\n')}.join('\n');
    }
    // What the user is left with at the end: the window that stayed, or
    // the boxes after it closed.
    QString Final() const { return stayed ? action + '\n' + account : boxes.join('\n'); }
    // The run reads as a plain success: no failure in the window that
    // stayed, nothing shown after it closed.
    bool ReadsAsSuccess() const
    {
        if (!stayed)
            return boxes.isEmpty();
        if (!shown)
            return true;
        const QString completed = QStringLiteral("Completed");
        return (action == completion && account.isEmpty()) || title == completed || current == completed;
    }
};

// `closeWhenDone`: the window is to close by itself when done, as the
// program runs the work it hides (a drag out of an archive, a paste) and
// as the user's "close when finished" box asks. Several workers
// run one after the other in one window, as the program runs them; the
// result is the one the run ended with.
inline WindowOutcome RunInWindow(const WorkersList& workers, bool closeWhenDone)
{
    WindowOutcome outcome;
    outcome.completion = workers.last()->GetCompletion();
    auto* manager = new CProgressDlgManager(workers, nullptr);
    manager->m_dlg.SetDelayedCall([](int, std::function<void()>) {});
    if (closeWhenDone)
        manager->m_dlg.SetForceHide(true);
    else
        manager->m_dlg.ui.cbCloseWindowWhenFinish->setChecked(false);
    int finished = 0;
    QObject::connect(manager, &CProgressDlgManager::WorkFinishedSig, manager, [&finished] { ++finished; });
    // Each question about an item that failed is answered Ignore (Skip
    // where the question offers no Ignore).
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&outcome] {
        auto* box = qobject_cast<CZqMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        outcome.asked << box->windowTitle() + '\n' + box->ui.MiddleLabel->text();
        for (const char* button : {"Ignore", "Skip"}) {
            if (ModalDriver::FindButton(box, QString::fromLatin1(button))) {
                ModalDriver::ClickButton(box, QString::fromLatin1(button));
                return;
            }
        }
        box->reject();
    });
    answering.start(5);
    if (manager->LaunchProgress(false) != 0) {
        delete manager;
        return outcome;
    }
    const bool ended = WaitFor([&] {
        const QSharedPointer<CBaseWorker> current = manager->CurrentWorker();
        return finished > 0
               || (current && current->isFinished() && manager->m_dlg.ui.btnAbort->text() == QStringLiteral("Close"));
    });
    answering.stop();
    if (!ended) {
        ADD_FAILURE() << "the run did not end";
        return outcome; // the manager is left to its thread
    }
    QCoreApplication::processEvents();
    const QSharedPointer<CBaseWorker> worker = manager->CurrentWorker();
    outcome.result = worker->m_result;
    outcome.action = manager->m_dlg.ui.lblAction->text();
    outcome.title = manager->m_dlg.windowTitle();
    outcome.current = manager->m_dlg.ui.lblActionCurrent->text();
    outcome.stayed = finished == 0;
    outcome.shown = manager->m_dlg.isVisible();
    if (const QPlainTextEdit* list = manager->m_dlg.LeftOutList())
        outcome.account = list->isHidden() ? QString() : list->toPlainText();
    if (outcome.stayed) {
        manager->m_dlg.CloseMe();
        WaitFor([&] { return finished > 0; });
    }
    // What the program's caller does once the window ended: a run that did
    // not succeed is reported.
    if (worker->m_result != 0) {
        auto previous = CErrorHandler::GetInstance().SetShowErrorImplHook(
            [&outcome](const QString& title, const QString& text, bool, bool, const QString&) {
                outcome.boxes << title + '\n' + text;
                return 0;
            });
        manager->ReportFailure();
        CErrorHandler::GetInstance().SetShowErrorImplHook(previous);
    }
    delete manager;
    return outcome;
}

inline WindowOutcome RunInWindow(const QSharedPointer<CBaseWorker>& worker, bool closeWhenDone)
{
    return RunInWindow(WorkersList(worker), closeWhenDone);
}
