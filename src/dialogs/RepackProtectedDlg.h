#pragma once
// Asks how files about to be added to a partly or wholly password-protected
// archive should be protected: with the archive's present password (mode 0),
// by re-encrypting everything with a new password (1), with a password of
// their own (2), or not at all (3). A typed password is checked as it is
// typed (every character in 32..126); Ok stays disabled without a valid one
// in modes 1 and 2.
//
// Contract: main thread only. Build on the stack (useOldOffered: the
// archive's reader reports encryption style 1), run exec() (blocks):
// Accepted (1) after Ok; Rejected (0) after Cancel, Escape or closing the
// window, when the caller changes nothing. Then read GetPassMode(),
// GetPass() and NeedCheckPass() (the password was typed hidden and still has
// to be confirmed).
#include <QDialog>
#include <QString>

#include "ui_RepackProtectedDlg.h"

class QAbstractButton;
class QButtonGroup;

class CRepackProtectedDlg : public QDialog
{
    Q_OBJECT

public:
    enum PassMode
    {
        UseOld = 0,
        ReEncrypt = 1,
        AddOwn = 2,
        Skip = 3
    };

    CRepackProtectedDlg(bool useOldOffered, QWidget* parent);

    int GetPassMode() const;
    QString GetPass() const;
    bool NeedCheckPass() const;

    Ui_CRepackProtectedDlg ui;

private slots:
    void OnButtonClicked(QAbstractButton* button);
    void OnPassEdited();
    void OnCheckBoxClicked(int state);

private:
    QButtonGroup* m_group;
    QString m_validLine;
    QString m_invalidLine;
    QString m_emptyLine;
};
