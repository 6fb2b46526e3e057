#ifndef ZQ_CONSOLE
#pragma once
// CUpdateUnavailableDlg: tells a user who asked that the running version is
// the latest, or, after ShowCheckFailed, that the check could not be made
// and why. Its result means nothing.
//
// Contract: GUI thread; the opener creates it on its stack and runs exec().
#include <QDialog>

#include "ui_UpdateUnavailableDlg.h"

class CUpdateUnavailableDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CUpdateUnavailableDlg(QWidget* parent);

    // Turns the note into "the check could not be made" with `reason`.
    void ShowCheckFailed(const QString& reason);

    Ui_CUpdateUnavailableDlg ui;
};
#endif
