#pragma once
// The modal dialog in which a failed operation is shown: header with the
// title, body with the message, and "OK" - or, in HTML mode, for files that
// look like a web page, "Show as HTML" and "Cancel".
//
// Contract: main thread only. Build on the stack, run exec() (blocks), then
// read answer(): 2 after "Show as HTML" (HTML mode only), 0 after anything
// else ("OK", "Cancel", Escape, closing the window). The value exec()
// returns is not the answer. The dialog's size is fixed at what its texts
// need.
#include <QDialog>

#include "ui_ErrorHandlerDlg.h"

class CErrorHandlerDlg : public QDialog
{
    Q_OBJECT

public:
    // `flag` has no effect; it is kept for the callers that pass it.
    CErrorHandlerDlg(const QString& title, const QString& text, QWidget* parent, bool flag, bool htmlMode);
    ~CErrorHandlerDlg() override;

    int answer() const { return m_answer; }

    Ui_CErrorHandlerDlg ui;

private slots:
    void onButtonRepair();

private:
    bool m_htmlMode;
    int m_answer = 0;
};
