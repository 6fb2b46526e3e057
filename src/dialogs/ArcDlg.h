#pragma once
// The new-archive dialog: target path, format (Zq or ZIP), volume size and
// compression mode (Zq only) and an optional password. Start checks them,
// asks about an existing Zq target, confirms a hidden password, and only
// when everything passes creates the configured writer and ends Accepted.
// The dialog writes no file itself.
//
// Contract: main thread only. Build, call SetDefaultFileName once (and
// SetPIDX when the format is preset), run exec() (blocks): Accepted (1)
// only from a complete Start; Rejected (0) after Exit, Escape or closing the
// window, when the caller creates nothing. After Accepted, Writer() is the
// CArcZq or CArcZIP writer, already carrying the volume size, the method and
// the password (in its emitter), and TargetPath() the path to create: for
// Zq the absolute path that passed the existing-file questions (a relative
// name taken inside the default folder), for ZIP the normalised field text
// (the caller makes it absolute). Every refusal keeps the dialog open with
// the text to correct.
#include <QDialog>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include "ui_NewArchiveDlg.h"

class IArc;

namespace Const
{
struct VolumePreset
{
    qint64 size; // bytes; 0 = no splitting
    const char* label;
};
// The volume presets of the split list, shown untranslated.
extern const VolumePreset Volumes[13];
constexpr int VolumeCount = 13;
// The format pictures by format index (0 Zq, 1 ZIP).
extern const char* const FormatIcons[2];
} // namespace Const

class CArcDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CArcDlg(QWidget* parent);
    ~CArcDlg() override;

    // Presets the default folder and name and the path field. isPath: name
    // is a path; without a "/" it is the folder and the name is "archive".
    // Otherwise the folder is the process's current folder and name the name.
    void SetDefaultFileName(const QString& name, bool isPath);
    // 1 selects ZIP, anything else Zq.
    void SetPIDX(int formatIndex);
    int GetCurrentPIDX() const;

    QSharedPointer<IArc> Writer() const { return m_arc; }
    QString TargetPath() const { return ui.leTargetPath->text(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void setVisible(bool visible) override;

    Ui_NewArchiveDlg ui;

private slots:
    void onChooseTargetPath();
    void onBtnStart();
    void onBtnOptional();
    void onArchiveFormatRadioClick();
    void onTargetPathEditFinished();
    void onTargetPathEdited();
    void onShowSymbolsToggle();
    void onCursorPositionChanged(int oldPos, int newPos);
    void onPassEdited();

private:
    void InitCommon();
    void SelectFileName();
    void SetTargetPathText(const QString& text);
    void NormalizeTargetFilePath();
    void OnRadioClickUI();
    // Shows what the name, the format and the password make of the dialog
    // now: the format's picture, the password note and whether Start may
    // be pressed (a usable name and a password the format can take).
    void RefreshState();
    // The volume size of the split list in bytes (0: none); false after the
    // warning about a refused typed size.
    bool ReadVolumeSize(qint64& size);
    // The folder relative names and the folder chooser start from: the
    // default folder, or the process's current folder before the preset.
    QString BaseFolder() const;

    QString m_defaultName;
    QString m_defaultFolder; // ends in "/"
    QSharedPointer<IArc> m_arc;
    bool m_selectName = true;
    bool m_nameValid = true;
    bool m_cursorChecked = false;
    QStringList m_methodNames;
    QString m_validNote;
    QString m_invalidNote;
};
