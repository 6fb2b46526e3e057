#pragma once
// The about box: product picture, name with the running version and a link
// to the maker's web endpoint (none when no endpoint is configured).
//
// Contract: main thread only. The texts and the version are set in the
// constructor and again when the interface language changes; the box is
// fixed to its preferred size for them. exec() blocks until
// the box is closed (Close, Escape or the title bar) and its result carries
// no meaning.
#include <QDialog>

#include "ui_AboutDlg.h"

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);
    ~CAboutDlg() override;

    Ui_AboutDlg ui;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The texts of the language installed, and the size they need.
    void SetTexts();
};
