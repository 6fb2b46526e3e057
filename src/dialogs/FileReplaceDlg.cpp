#include "dialogs/FileReplaceDlg.h"

#include <QCloseEvent>
#include <QLocale>

#include "dialogs/DialogFit.h"
#include "dialogs/EnterAnswer.h"
#include "dialogs/LabelDirection.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"
#include "operations/GenerateNewName.h"

namespace
{
QString ShortName(const QString& name)
{
    QString shown = name;
    CutFileName(shown, 50);
    return shown;
}

// A size that is not known (negative) says nothing.
QString SizeText(qint64 size)
{
    return size < 0 ? QString() : GenerateSizeText(size, true, unsigned(-1), 1024);
}

QString ShortDateTime(const QDateTime& time)
{
    // The program's interface language decides the format, not the system's.
    return QLocale().toString(time, QLocale::ShortFormat);
}
} // namespace

CFileReplaceDlg::CFileReplaceDlg(const CAskFileInfo& existing, const CAskFileInfo& incoming, QWidget* parent,
                                 int mask)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint), m_mask(mask)
{
    initCommon();

    ui.newFileSizeLabel->setText(SizeText(incoming.size));
    ui.originalFileSizeLabel->setText(SizeText(existing.size));
    ui.newFileDateLabel->setText(ShortDateTime(incoming.modified));
    ui.originalFileDateLabel->setText(ShortDateTime(existing.modified));
    ui.newFileNameLabel->setText(ShortName(incoming.name));
    ui.originalFileNameLabel->setText(ShortName(existing.name));

    // Names, sizes and dates run left to right in every language; in a
    // right-to-left window they still stand under their column's heading.
    for (QLabel* label : {ui.newFileTextLabel, ui.newFileNameLabel, ui.newFileSizeLabel, ui.newFileDateLabel,
                          ui.originalFileTextLabel, ui.originalFileNameLabel, ui.originalFileSizeLabel,
                          ui.originalFileDateLabel})
        AlignWithWindow(label);

    // The proposal is set before the change signal is connected: it is no edit.
    ui.newFileNameLineEdit->setText(
        GenerateNewNameForPath(incoming.name, existing.directory, QStringLiteral(" "), false));
    connect(ui.newFileNameLineEdit, &QLineEdit::textChanged, this, &CFileReplaceDlg::onLineEditTextChanged);

    setWindowTitle(ProgramWindowTitle());

    ui.replaceButton->setEnabled(mask & OWM_REPLACE);
    ui.replaceAllButton->setEnabled(mask & OWM_REPLACE_ALL);
    ui.skipButton->setEnabled(mask & OWM_SKIP);
    ui.skipAllButton->setEnabled(mask & OWM_SKIP_ALL);
    ui.newFileNameLineEdit->setEnabled(mask & (OWM_RENAME | OWM_RENAME_ALL));
    updateRenameButtons();
    // Enter keeps the file that is there: the question comes in the middle
    // of a run, where a reflex must not overwrite the user's file.
    MakeEnterAnswer(ui.skipButton->isEnabled()      ? ui.skipButton
                    : ui.skipAllButton->isEnabled() ? ui.skipAllButton
                                                    : nullptr);

    // A negative mask means "everything" and never the folder wording.
    if (mask > 0 && (mask & OWM_FOLDER)) {
        ui.questionLabel->setText(tr("Folder with same name already exists", "IDS_FRD_DIR_HEADER"));
        ui.originalFileTextLabel->setText(tr("Original folder:", "IDS_FDR_DIR_ORIGINAL_FILE"));
        ui.replaceLabel->setText(tr("Replace original folder \nwith new file", "IDS_FRD_DIR_REPLACE_LABEL"));
        ui.skipLabel->setText(tr("Keep original folder \nand skip new file", "IDS_FRD_DIR_KEEP_LABEL"));
        ui.renameLabel->setText(tr("Keep original folder \nand rename new file", "IDS_FRD_DIR_RENAME_LABEL"));
    }

    SizeToContents(this);
    setFixedSize(width(), height());
}

void CFileReplaceDlg::initCommon()
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.questionLabel);
    connect(ui.replaceButton, &QPushButton::clicked, this, &CFileReplaceDlg::onReplaceButtonClicked);
    connect(ui.replaceAllButton, &QPushButton::clicked, this, &CFileReplaceDlg::onReplaceAllButtonClicked);
    connect(ui.skipButton, &QPushButton::clicked, this, &CFileReplaceDlg::onSkipButtonClicked);
    connect(ui.skipAllButton, &QPushButton::clicked, this, &CFileReplaceDlg::onSkipAllButtonClicked);
    connect(ui.renameButton, &QPushButton::clicked, this, &CFileReplaceDlg::onRenameButtonClicked);
    connect(ui.renameAllButton, &QPushButton::clicked, this, &CFileReplaceDlg::onRenameAllButtonClicked);
}

void CFileReplaceDlg::answerWith(EnProcessingFileMode answer)
{
    m_answer.overwrite = answer;
    done(answer);
}

void CFileReplaceDlg::onReplaceButtonClicked() { answerWith(CFMD_REPLACE); }
void CFileReplaceDlg::onReplaceAllButtonClicked() { answerWith(CFMD_REPLACE_ALL); }
void CFileReplaceDlg::onSkipButtonClicked() { answerWith(CFMD_SKIP); }
void CFileReplaceDlg::onSkipAllButtonClicked() { answerWith(CFMD_SKIP_ALL); }

void CFileReplaceDlg::onRenameButtonClicked()
{
    m_answer.newName = ui.newFileNameLineEdit->text();
    answerWith(CFMD_RENAME);
}

void CFileReplaceDlg::onRenameAllButtonClicked()
{
    m_answer.newName = ui.newFileNameLineEdit->text();
    answerWith(CFMD_RENAME_ALL);
}

void CFileReplaceDlg::onLineEditTextChanged(const QString&)
{
    // An edited name fits this item only: Rename all stays off from now on.
    m_nameEdited = true;
    updateRenameButtons();
}

void CFileReplaceDlg::updateRenameButtons()
{
    // The new name is joined to the target folder: a name with "/" or one
    // that is empty, "." or ".." would land outside it or on the folder.
    const bool valid = IsFileNameValid(ui.newFileNameLineEdit->text());
    ui.renameButton->setEnabled((m_mask & OWM_RENAME) && valid);
    ui.renameAllButton->setEnabled((m_mask & OWM_RENAME_ALL) && valid && !m_nameEdited);
}

void CFileReplaceDlg::closeEvent(QCloseEvent* event)
{
    // The close button and Cancel both end the whole operation.
    m_answer.overwrite = CFMD_CANCEL;
    done(CFMD_CANCEL);
    event->accept();
}
