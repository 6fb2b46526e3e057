/*
 * Finds the modal dialog that a test's next call brings up, acts on it and checks that it ends.
 * The shorthands at the bottom wrap a click, a key press or a close in a lambda and hand it to
 * OnNextModal, which creates a Waiter and returns at once. The Waiter's timer then ticks inside
 * the event loop that exec() runs, so the action happens while the test body is still blocked in
 * that call. Arming must therefore come before the call that opens the dialog.
 */
#ifndef ZQ_CONSOLE
#include "support/ModalDriver.h"
#include "support/TestTimeouts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace ModalDriver
{
// Walks up the meta-object chain, so a subclass of the progress window matches too. className()
// includes the namespace: "A::CBaseProgressDlg" matches by its ending, "MyCBaseProgressDlg" does
// not. A null widget gives false.
bool IsProgressWindow(const QWidget* widget)
{
    for (const QMetaObject* mo = widget ? widget->metaObject() : nullptr; mo; mo = mo->superClass()) {
        const QByteArray name(mo->className());
        if (name == "CBaseProgressDlg" || name.endsWith("::CBaseProgressDlg"))
            return true;
    }
    return false;
}

namespace
{
// Polls for the dialog, runs the action, then watches that it ended.
class Waiter : public QObject
{
public:
    Waiter(std::function<void(QWidget*)> action, int timeoutMs)
        : m_action(std::move(action))
        , m_timeoutMs(CeilingMs(timeoutMs))
        , m_before(QApplication::activeModalWidget())
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Tick(); });
        m_timer.start();
    }

private:
    // Has three states: no dialog and not acted means still searching, a dialog set means watching
    // it end, and no dialog after acting means it was destroyed.
    void Tick()
    {
        if (!m_dialog) {
            if (m_acted) {  // the dialog ended and is gone
                deleteLater();
                m_timer.stop();
                return;
            }
            // A progress window comes up when the work takes a while (a
            // loaded machine): it shows the work, it is not the question.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_before && modal->isVisible() && !IsProgressWindow(modal)) {
                m_dialog = modal;
                m_acted = true;
                // The clock starts again so that the time spent searching does not count against
                // the dialog's closing.
                m_clock.restart();
                m_action(modal);
                return;
            }
            if (m_clock.elapsed() > m_timeoutMs) {
                ADD_FAILURE() << "no modal dialog appeared";
                m_timer.stop();
                deleteLater();
            }
            return;
        }
        // A dialog that is hidden but not yet destroyed has ended as well.
        if (!m_dialog->isVisible()) {
            m_timer.stop();
            deleteLater();
            return;
        }
        if (m_clock.elapsed() > m_timeoutMs) {
            ADD_FAILURE() << "the modal dialog stayed open after the test's action";
            m_timer.stop();
            if (auto* dialog = qobject_cast<QDialog*>(m_dialog.data()))
                dialog->reject();
            else
                m_dialog->close();
            deleteLater();
        }
    }

    std::function<void(QWidget*)> m_action;
    int m_timeoutMs;
    // Remembered so that a test can arm the driver from inside an open dialog without that dialog
    // being taken for the new one.
    QPointer<QWidget> m_before;
    QPointer<QWidget> m_dialog;
    bool m_acted = false;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
} // namespace

void OnNextModal(std::function<void(QWidget* dialog)> action, int timeoutMs)
{
    // Nothing keeps this pointer: the Waiter deletes itself from Tick, through deleteLater because
    // its own timer is still calling it.
    new Waiter(std::move(action), timeoutMs);
}

QAbstractButton* FindButton(QWidget* dialog, const QString& text)
{
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        // text() returns a copy, so the button keeps its mnemonic; "&Yes" is found as "Yes".
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

void ClickButton(QWidget* dialog, const QString& text)
{
    QAbstractButton* button = FindButton(dialog, text);
    if (!button) {
        ADD_FAILURE() << "no button \"" << text.toStdString() << "\"";
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void PressKey(QWidget* dialog, int key)
{
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, Qt::Key(key));
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // QTest maps only ASCII to keys: other characters arrive as text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void ClickOnNextModal(const QString& buttonText)
{
    // The text is captured by value because the lambda runs after this function has returned.
    OnNextModal([buttonText](QWidget* dialog) { ClickButton(dialog, buttonText); });
}

void KeyOnNextModal(int key)
{
    OnNextModal([key](QWidget* dialog) { PressKey(dialog, key); });
}

void CloseNextModal()
{
    OnNextModal([](QWidget* dialog) { dialog->close(); });
}
} // namespace ModalDriver
#endif
