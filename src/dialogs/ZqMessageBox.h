#pragma once
// The program's own modal message box for short questions and reports.
//
// Contract: main thread only. Build it on the stack with a title, a text, an
// OR of button flags and a default button; callers may put a picture into
// ui.MiddleIconLabel; exec() blocks and returns the flag of the pressed
// button: QMessageBox's Ok, Yes, No, Cancel, Retry, Abort, Ignore, or
// IgnoreAll. Escape and closing the window give Cancel (0x400000), also when
// no Cancel button is shown. Never a Qt accept or reject code.
#include <QDialog>
#include <QMessageBox>

#include "ui_ZqMessageBox.h"

class QPushButton;

class CZqMessageBox : public QDialog
{
    Q_OBJECT

public:
    // The buttons in the order in which they are tested and laid out.
    enum EnButtonsIdx
    {
        BI_OK,
        BI_YES,
        BI_NO,
        BI_CANCEL,
        BI_RETRY,
        BI_ABORT,
        BI_IGNORE,
        BI_IGNORE_ALL,
        BI_COUNT
    };

    // "Ignore all": a flag of our own above Qt's standard buttons.
    static constexpr int IgnoreAll = 0x10000000;

    // Button labels by index; never translated.
    static const char* const ButtonNames[BI_COUNT];
    // Button flags by index.
    static const int ButtonFlags[BI_COUNT];

    CZqMessageBox(QWidget* parent, const QString& title, const QString& text, int buttons,
                  QMessageBox::StandardButton defaultButton);

    // Adds one button for each flag in `buttons`, in table order; the one
    // whose flag is in `defaultButton` gets the keyboard focus. 0 when at
    // least one button was added, -1 when `buttons` holds none of the flags.
    int AddButtons(int buttons, QMessageBox::StandardButton defaultButton);
    // One push button labelled for `index`, appended to the footer.
    QPushButton* AddButtonHlp(EnButtonsIdx index);

    Ui_ZqMessageBox ui;

protected slots:
    void OnOkClicked();
    void OnYesClicked();
    void OnNoClicked();
    void OnCancelClicked();
    void OnRetryClicked();
    void OnAbortClicked();
    void OnIgnoreClicked();
    void OnIgnoreAllClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
