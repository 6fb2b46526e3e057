#include "dialogs/ZqMessageBox.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"

const char* const CZqMessageBox::ButtonNames[BI_COUNT] = {
    "Ok", "Yes", "No", "Cancel", "Retry", "Abort", "Ignore", "Ignore all",
};

const int CZqMessageBox::ButtonFlags[BI_COUNT] = {
    QMessageBox::Ok,    QMessageBox::Yes,   QMessageBox::No,     QMessageBox::Cancel,
    QMessageBox::Retry, QMessageBox::Abort, QMessageBox::Ignore, CZqMessageBox::IgnoreAll,
};

CZqMessageBox::CZqMessageBox(QWidget* parent, const QString& title, const QString& text, int buttons,
                             QMessageBox::StandardButton defaultButton)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    AddButtons(buttons, defaultButton);
    // The title is shown in the header band.
    setWindowTitle(ProgramWindowTitle());
    ui.TopLabel->setText(title);
    ui.MiddleLabel->setText(text);
    // A message wider than half the screen (a long name in it) wraps instead
    // of widening the box, and a name too long to fit even so is shown by
    // its start and end.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && ui.MiddleLabel->sizeHint().width() > screen->availableGeometry().width() / 2)
        SetBoundedText(ui.MiddleLabel, text);
}

int CZqMessageBox::AddButtons(int buttons, QMessageBox::StandardButton defaultButton)
{
    using Slot = void (CZqMessageBox::*)();
    static const Slot handlers[BI_COUNT] = {
        &CZqMessageBox::OnOkClicked,    &CZqMessageBox::OnYesClicked,   &CZqMessageBox::OnNoClicked,
        &CZqMessageBox::OnCancelClicked, &CZqMessageBox::OnRetryClicked, &CZqMessageBox::OnAbortClicked,
        &CZqMessageBox::OnIgnoreClicked, &CZqMessageBox::OnIgnoreAllClicked,
    };
    int added = 0;
    for (int i = 0; i < BI_COUNT; ++i) {
        if (!(buttons & ButtonFlags[i]))
            continue;
        QPushButton* button = AddButtonHlp(EnButtonsIdx(i));
        if (int(defaultButton) & ButtonFlags[i])
            MakeEnterAnswer(button);
        connect(button, &QPushButton::clicked, this, handlers[i]);
        ++added;
    }
    return added ? 0 : -1;
}

QPushButton* CZqMessageBox::AddButtonHlp(EnButtonsIdx index)
{
    auto* button = new QPushButton(QString::fromLatin1(ButtonNames[index]), this);
    button->setMinimumHeight(25);
    ui.BottomLayout->addWidget(button);
    return button;
}

void CZqMessageBox::OnOkClicked() { done(QMessageBox::Ok); }
void CZqMessageBox::OnYesClicked() { done(QMessageBox::Yes); }
void CZqMessageBox::OnNoClicked() { done(QMessageBox::No); }
void CZqMessageBox::OnCancelClicked() { done(QMessageBox::Cancel); }
void CZqMessageBox::OnRetryClicked() { done(QMessageBox::Retry); }
void CZqMessageBox::OnAbortClicked() { done(QMessageBox::Abort); }
void CZqMessageBox::OnIgnoreClicked() { done(QMessageBox::Ignore); }
void CZqMessageBox::OnIgnoreAllClicked() { done(IgnoreAll); }

void CZqMessageBox::keyPressEvent(QKeyEvent* event)
{
    // Escape always means Cancel, whether or not a Cancel button is shown.
    if (event->key() == Qt::Key_Escape) {
        done(QMessageBox::Cancel);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CZqMessageBox::closeEvent(QCloseEvent* event)
{
    // Closing the window answers Cancel; the base handler would reject with 0.
    if (result() == 0)
        setResult(QMessageBox::Cancel);
    event->accept();
}
