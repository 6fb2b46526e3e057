#pragma once
// Answers the modal dialogs a main-window test runs into, in order: each new
// modal dialog is named (its class) in `seen` and handed to the next step;
// with no step left it is rejected and named, so an unexpected question
// never hangs a test. Progress windows are left alone. Header-only.
//
// Contract: main thread of a graphical test program; polls every 10 ms from
// the event loop (also the nested loops of the dialogs' exec()).
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalScript
{
public:
    using Step = std::function<void(QWidget* dialog)>;

    explicit ModalScript(QList<Step> steps = {}) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
    }

    void Add(Step step) { m_steps << std::move(step); }
    int Left() const { return m_steps.size(); }

    QStringList seen;

private:
    void Tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_current)
            return;
        // An operation's progress window is modal too; it is no question.
        if (modal->inherits("USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg"))
            return;
        m_current = modal;
        seen << QString::fromLatin1(modal->metaObject()->className());
        if (m_steps.isEmpty()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        const Step step = m_steps.takeFirst();
        step(modal);
    }

    QList<Step> m_steps;
    QPointer<QWidget> m_current;
    QTimer m_timer;
};
