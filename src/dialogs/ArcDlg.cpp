/*
 * Gathers the path, format, volume size, compression mode and password for a new archive and turns
 * them into a configured writer when Start is pressed. The radio buttons alone hold the chosen
 * format, and the path's extension is kept in step with them in both directions: a click rewrites
 * the extension, a typed extension checks a button. Both ways end in RefreshState, which decides
 * from the name and the password whether Start is enabled. onBtnStart checks everything again in a
 * fixed order and stores the writer only after the last check, so a refusal leaves no writer
 * behind.
 */
#include "dialogs/ArcDlg.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>

#include "backends/zip/ArcZIP.h"
#include "backends/zq/ArcZq.h"
#include "dialogs/DialogFit.h"
#include "dialogs/PasswordNotes.h"
#include "dialogs/PasswordVerifyDlg.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/ZqMessageBox.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"
#include "operations/ProgressEmiter.h"

namespace Const
{
// ReadVolumeSize finds a preset by its position and its exact label and takes the size from this
// table, so a label is never parsed. The label of entry 0 is one space, not an empty string.
const VolumePreset Volumes[13] = {
    {0, " "},
    {16777216, "16 MB"},
    {25165824, "GMail 24 MB"},
    {33554432, "32 MB"},
    {67108864, "64 MB"},
    {100431872, "ZIP 100 MB"},
    {734003200, "CD 700 MB"},
    {1073741824, "1 GB"},
    {2147483648LL, "2 GB"},
    {4294967296LL, "4 GB"},
    {4698669056LL, "DVD-5 4.37 GB"},
    {8535408640LL, "DVD-9 7.95 GB"},
    {9395240960LL, "DVD-10 8.75 GB"},
};
const char* const FormatIcons[2] = {":/ZqARC/Resources/ZqIcon.ico", ":/ZqARC/Resources/ZIPIcon.ico"};
} // namespace Const

namespace
{
// Volumes smaller than this are refused.
constexpr qint64 kMinVolumeSize = CZqPack::kMinVolumeSize;

// Without a separator both searches give -1, so the cut falls at 0 and the whole text is the name;
// "a/b\c" gives "c", and a text that ends in a separator gives an empty name.
QString NameAfterLastSeparator(const QString& text)
{
    const int cut = qMax(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    return text.mid(cut + 1);
}

bool EndsWithSeparator(const QString& text)
{
    return text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
}
} // namespace

CArcDlg::CArcDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.lblAction);
    InitCommon();
}

CArcDlg::~CArcDlg()
{
    // The path field reports a finished edit when it loses the focus while
    // the widgets are torn down; this part of the dialog is gone by then.
    ui.leTargetPath->disconnect(this);
    ui.cmbCompressionMode->removeEventFilter(this);
}

// Runs once, from the constructor, after setupUi has made the widgets it measures and connects.
void CArcDlg::InitCommon()
{
    m_validNote = PasswordNotes::Valid(tr("Password characters are accepted"));
    m_invalidNote = PasswordNotes::Invalid(tr("Incorrect password, only Latin symbols are acceptable"));
    // The note's room is kept while it is hidden: the dialog does not grow
    // when the first character of a password is typed, so Start does not
    // move under the pointer.
    QSize noteRoom;
    // expandedTo takes the larger width and the larger height separately: notes of 200x16 and
    // 150x32 reserve 200x32, enough for either.
    for (const QString& note : {m_validNote, m_invalidNote}) {
        ui.lblPassInfo->setText(note);
        noteRoom = noteRoom.expandedTo(ui.lblPassInfo->sizeHint());
    }
    ui.lblPassInfo->setMinimumSize(noteRoom);
    QSizePolicy notePolicy = ui.lblPassInfo->sizePolicy();
    // A minimum size alone is not enough, because a layout gives a hidden widget no room unless
    // its policy says so.
    notePolicy.setRetainSizeWhenHidden(true);
    ui.lblPassInfo->setSizePolicy(notePolicy);
    ui.lblPassInfo->hide();

    // The order is fixed: onBtnStart casts the index of the chosen entry straight to
    // EnCompressMethod.
    m_methodNames = QStringList{tr("Store", "IDS_STORE"), tr("Smart", "IDS_SMART"), tr("Classic", "IDS_CLASSIC"),
                                tr("Maximum", "IDS_MAXIMUM"), tr("Ultra", "IDS_ULTRA")};

    connect(ui.btnStart, &QPushButton::clicked, this, &CArcDlg::onBtnStart);
    connect(ui.btnMoreLessOptions, &QPushButton::clicked, this, &CArcDlg::onBtnOptional);
    connect(ui.btnBrowseTargetPath, &QPushButton::clicked, this, &CArcDlg::onChooseTargetPath);
    // clicked, unlike toggled, is not emitted by setChecked. onTargetPathEdited can therefore
    // check a button without having the text rewritten under the user's cursor.
    connect(ui.rbFormatZq, &QRadioButton::clicked, this, &CArcDlg::onArchiveFormatRadioClick);
    connect(ui.rbFormatZip, &QRadioButton::clicked, this, &CArcDlg::onArchiveFormatRadioClick);
    connect(ui.leTargetPath, &QLineEdit::editingFinished, this, &CArcDlg::onTargetPathEditFinished);
    // textEdited reports only the user's typing; setText does not emit it, so SetTargetPathText
    // does not come back through onTargetPathEdited.
    connect(ui.leTargetPath, &QLineEdit::textEdited, this, &CArcDlg::onTargetPathEdited);
    connect(ui.lePassword, &QLineEdit::textEdited, this, &CArcDlg::onPassEdited);
    connect(ui.cbShowSymbols, &QCheckBox::toggled, this, &CArcDlg::onShowSymbolsToggle);

    const QString sizeTip = tr("Size should be an integer between 64kb and 10^20 - 1.\nYou can use KB, MB, GB, TB "
                               "postfixes.",
                               "IDS_SIZE_WARNING");
    // Entry i of the list must stay entry i of Const::Volumes, since ReadVolumeSize uses the list
    // index to look into the table.
    for (int i = 0; i < Const::VolumeCount; ++i) {
        ui.cmbVolumeSize->addItem(QString::fromLatin1(Const::Volumes[i].label));
        ui.cmbVolumeSize->setItemData(i, sizeTip, Qt::ToolTipRole);
    }

    ui.cmbCompressionMode->addItems(m_methodNames);
    ui.cmbCompressionMode->setCurrentIndex(CM_SMART);
    ui.cmbCompressionMode->installEventFilter(this);

    ui.frmOptional->hide();
    setWindowModality(Qt::WindowModal);
}

// As a path, "out/data" gives the folder "out/" and the name "data", while "data" alone gives the
// folder "data/" and the translated name "archive". A path that ends in "/" leaves the name empty,
// and then the path field is not touched.
void CArcDlg::SetDefaultFileName(const QString& name, bool isPath)
{
    if (isPath) {
        const QString path = QDir::fromNativeSeparators(name);
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) {
            m_defaultFolder = path;
            if (!EndsWithSeparator(m_defaultFolder))
                m_defaultFolder += QLatin1Char('/');
            m_defaultName = tr("archive", "IDS_ARC_DLG");
        } else {
            m_defaultFolder = path.left(slash + 1);
            m_defaultName = path.mid(slash + 1);
        }
    } else {
        m_defaultFolder = QDir::current().absolutePath();
        if (!m_defaultFolder.endsWith(QLatin1Char('/')))
            m_defaultFolder += QLatin1Char('/');
        m_defaultName = name;
    }
    if (!m_defaultName.isEmpty()) {
        SetTargetPathText(m_defaultFolder + m_defaultName + QLatin1Char('.') +
                          QLatin1String(PackExt[GetCurrentPIDX()]));
        onArchiveFormatRadioClick();
    }
    // Connected after the preset text is in place, with the flag reset last, so that the cursor
    // moves of the preset do not use up the single check. UniqueConnection keeps a second call
    // from connecting the slot twice.
    connect(ui.leTargetPath, &QLineEdit::cursorPositionChanged, this, &CArcDlg::onCursorPositionChanged,
            Qt::UniqueConnection);
    m_cursorChecked = false;
}

// A checked button of an auto-exclusive group cannot be unchecked by setChecked(false), so
// exclusivity is lifted while both are cleared and restored before one is chosen.
void CArcDlg::SetPIDX(int formatIndex)
{
    ui.rbFormatZq->setAutoExclusive(false);
    ui.rbFormatZip->setAutoExclusive(false);
    ui.rbFormatZq->setChecked(false);
    ui.rbFormatZip->setChecked(false);
    ui.rbFormatZq->setAutoExclusive(true);
    ui.rbFormatZip->setAutoExclusive(true);
    (formatIndex == 1 ? ui.rbFormatZip : ui.rbFormatZq)->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called by hand to update the
    // extension, the lists and the picture.
    onArchiveFormatRadioClick();
}

// Anything but a checked ZIP button counts as Zq, so the result is always a valid index into
// PackExt and FormatIcons.
int CArcDlg::GetCurrentPIDX() const
{
    return ui.rbFormatZip->isChecked() ? 1 : 0;
}

void CArcDlg::onArchiveFormatRadioClick()
{
    QString text = ui.leTargetPath->text();
    if (!text.isEmpty()) {
        // An extension of either format gives way to the chosen one; any
        // other text keeps its extension and gets the format's after it.
        const int dot = text.lastIndexOf(QLatin1Char('.'));
        // The last dot is looked for in the whole path, so "my.dir/file" gives "dir/file" here.
        // That matches neither format, and the extension is added at the end instead of cutting
        // into the folder name.
        const QString ext = dot < 0 ? QString() : text.mid(dot + 1);
        const bool formatExt = dot >= 0 && (ext.compare(QLatin1String(PackExt[0]), Qt::CaseInsensitive) == 0 ||
                                            ext.compare(QLatin1String(PackExt[1]), Qt::CaseInsensitive) == 0);
        if (formatExt)
            text.truncate(dot + 1);
        else
            text += QLatin1Char('.');
        text += QLatin1String(PackExt[GetCurrentPIDX()]);
        SetTargetPathText(text);
    }

    // An empty path has skipped SetTargetPathText, so the lists and the state are refreshed here
    // in either case.
    OnRadioClickUI();
    RefreshState();
}

// Volumes and compression modes can be chosen for Zq only. Going to ZIP also resets the split to
// "none", so a size picked earlier does not return with Zq; the mode keeps its index.
void CArcDlg::OnRadioClickUI()
{
    const bool zq = GetCurrentPIDX() == 0;
    ui.cmbVolumeSize->setEnabled(zq);
    ui.cmbCompressionMode->setEnabled(zq);
    if (!zq)
        ui.cmbVolumeSize->setCurrentIndex(0);
}

void CArcDlg::RefreshState()
{
    const int format = GetCurrentPIDX();
    const QPixmap picture(QLatin1String(Const::FormatIcons[format]));
    ui.lblFormatTypeIcon->setPixmap(
        picture.scaled(ui.lblFormatTypeIcon->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    const QString password = ui.lePassword->text();
    bool passwordValid = true;
    if (password.isEmpty()) {
        ui.lblPassInfo->hide();
    } else {
        // Zq takes any password; only ZIP restricts the characters. An empty password means no
        // encryption and is valid for both.
        passwordValid = format == 0 || IsValidZipPass(password);
        ui.lblPassInfo->setText(passwordValid ? m_validNote : m_invalidNote);
        ui.lblPassInfo->show();
    }
    ui.btnStart->setEnabled(m_nameValid && passwordValid);
}

void CArcDlg::onPassEdited()
{
    RefreshState();
}

// The echo mode also decides whether onBtnStart asks for the password a second time: only a hidden
// one is confirmed.
void CArcDlg::onShowSymbolsToggle()
{
    ui.lePassword->setEchoMode(ui.cbShowSymbols->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// Follows the typing by changing the buttons, never the text. It calls OnRadioClickUI rather than
// onArchiveFormatRadioClick, because the latter sets the text anew and would move the cursor to
// its end.
void CArcDlg::onTargetPathEdited()
{
    const QString text = ui.leTargetPath->text();
    if (!text.isEmpty()) {
        const QString ext = text.mid(text.lastIndexOf(QLatin1Char('.')) + 1);
        if (ext == QLatin1String(PackExt[1])) {
            ui.rbFormatZip->setChecked(true);
            OnRadioClickUI();
        } else if (ext == QLatin1String(PackExt[0])) {
            ui.rbFormatZq->setChecked(true);
            OnRadioClickUI();
        }
    }
    // The name is judged with its white space simplified, the form NormalizeTargetFilePath will
    // give it.
    m_nameValid = IsFileNameValid(NameAfterLastSeparator(text).simplified());
    RefreshState();
}

void CArcDlg::onTargetPathEditFinished()
{
    NormalizeTargetFilePath();
    // Cleared after the normalising, which may still select the base name; from now on neither a
    // new text nor showing the dialog selects it again.
    m_selectName = false;
}

void CArcDlg::NormalizeTargetFilePath()
{
    // "~/..." is the home folder, as in a shell or a file chooser; taken
    // as it stands it made a folder named "~" inside the default folder.
    const QString text = ExpandHomeFolder(QDir::fromNativeSeparators(ui.leTargetPath->text().trimmed()));
    // Without a slash the index is -1, so the folder is empty and the whole text is the name. The
    // path then stays relative until onBtnStart resolves it.
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    QString folder = text.left(slash + 1);
    QString name = text.mid(slash + 1);

    const QFileInfo folderInfo(folder);
    if (!folder.isEmpty() && folderInfo.exists() && !folderInfo.isDir())
        folder = m_defaultFolder;
    // A last dot at position 0 means there is nothing before the extension: ".ext" is replaced by
    // the default name, while ".a.b", with its last dot at 2, is kept.
    if (name.isEmpty() || name.lastIndexOf(QLatin1Char('.')) == 0)
        name = m_defaultName;

    // Only the name has its runs of spaces reduced; the folder may really contain them and must
    // still be found.
    QString path = folder + name.simplified();
    NormalizeExtension(path, GetCurrentPIDX());
    SetTargetPathText(path);
}

// setText drops the selection and does not run onTargetPathEdited, so the base name is selected
// and the name checked here, after the text is set.
void CArcDlg::SetTargetPathText(const QString& text)
{
    ui.leTargetPath->setText(text);
    if (m_selectName)
        SelectFileName();
    m_nameValid = IsFileNameValid(NameAfterLastSeparator(text).simplified());
    RefreshState();
}

// Selects the name without its last extension, so that typing replaces just that: in
// "out/data.tar.ext" the selection runs from 4 to 12, "data.tar".
void CArcDlg::SelectFileName()
{
    const QString text = ui.leTargetPath->text();
    const int start = text.lastIndexOf(QLatin1Char('/')) + 1;
    int end = text.lastIndexOf(QLatin1Char('.'));
    if (end < 0)
        end = text.size();
    // The last dot can belong to a folder: "my.dir/file" has it at 2 and the name starts at 7, so
    // nothing is selected.
    if (end <= start)
        return;
    ui.leTargetPath->setSelection(start, end - start);
}

void CArcDlg::setVisible(bool visible)
{
    if (visible && m_selectName) {
        // Focus given with OtherFocusReason does not make the field select its whole text, as Tab
        // would.
        ui.leTargetPath->setFocus(Qt::OtherFocusReason);
        SelectFileName();
    }
    QDialog::setVisible(visible);
}

void CArcDlg::onCursorPositionChanged(int oldPos, int newPos)
{
    // The first move after the preset would otherwise turn the selected base
    // name into a one-character step; keep the cursor where it was instead.
    if (m_cursorChecked)
        return;
    // Set before setCursorPosition, which emits the same signal again; the nested call then
    // returns at once.
    m_cursorChecked = true;
    if (ui.leTargetPath->hasSelectedText() && newPos == oldPos + 1)
        ui.leTargetPath->setCursorPosition(oldPos);
}

QString CArcDlg::BaseFolder() const
{
    return m_defaultFolder.isEmpty() ? QDir::current().absolutePath() : m_defaultFolder;
}

void CArcDlg::onChooseTargetPath()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose archive target directory", "IDS_AD_CHOOSE_ARCHIVE_TARGET"), BaseFolder(),
        QFileDialog::ShowDirsOnly);
    // The field gets the focus back whether a folder was chosen or not.
    ui.leTargetPath->setFocus(Qt::OtherFocusReason);
    if (folder.isEmpty())
        return;
    // Normalising first makes sure there is a name to carry over: an empty field gets the default
    // one. Only the folder part is then replaced.
    NormalizeTargetFilePath();
    const QString name = NameAfterLastSeparator(ui.leTargetPath->text());
    QString path = folder;
    if (!EndsWithSeparator(path))
        path += QLatin1Char('/');
    SetTargetPathText(path + name);
}

void CArcDlg::onBtnOptional()
{
    // isHidden tells whether the frame itself was hidden, even when the dialog is not on screen;
    // isVisible would also depend on its parents.
    const bool show = ui.frmOptional->isHidden();
    ui.frmOptional->setVisible(show);
    ui.btnMoreLessOptions->setText(show ? tr("Less options", "IDS_LESS_OPTIONS")
                                        : tr("More options", "IDS_MORE_OPTIONS"));
}

// Shows the focus of the mode list by colouring its label with the highlight colour. The event is
// only watched, and goes on to the base class.
bool CArcDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.cmbCompressionMode) {
        if (event->type() == QEvent::FocusIn) {
            const QColor c = palette().color(QPalette::Active, QPalette::Highlight);
            ui.lblCompressionMode->setStyleSheet(
                QStringLiteral("QLabel { color: rgb(%1,%2,%3) }").arg(c.red()).arg(c.green()).arg(c.blue()));
        } else if (event->type() == QEvent::FocusOut) {
            ui.lblCompressionMode->setStyleSheet(QString());
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CArcDlg::ReadVolumeSize(qint64& size)
{
    size = 0;
    const int index = ui.cmbVolumeSize->currentIndex();
    const QString text = ui.cmbVolumeSize->currentText();
    // The index can still name a preset after the text was typed over, so the label must match
    // too. "GMail 24 MB" at index 2 gives 25165824; any other text there is read as a typed size.
    if (index >= 0 && index < Const::VolumeCount && text == QLatin1String(Const::Volumes[index].label)) {
        size = Const::Volumes[index].size;
        return true;
    }
    // An emptied field means no splitting, like the first preset.
    if (text.isEmpty())
        return true;
    const qint64 typed = VolString2Size(text);
    if (typed < kMinVolumeSize) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("Invalid size.\nNote: volume size should be an integer\nbetween 64kb and 10^20 - 1 "
                                "bytes.",
                                "IDS_AD_INVALID_SIZE"),
                             QMessageBox::Ok);
        return false;
    }
    size = typed;
    return true;
}

void CArcDlg::onBtnStart()
{
    const int format = GetCurrentPIDX();
    // The writer is local until the end, so each early return destroys it. The cast gives both
    // branches the common type IArc*.
    QSharedPointer<IArc> arc(format == 1 ? static_cast<IArc*>(new CArcZIP) : new CArcZq);

    NormalizeTargetFilePath();
    QString path = ui.leTargetPath->text();
    if (path.isEmpty())
        return;
    // Start is disabled while an unusable name is shown; a Return in the
    // path field reaches here all the same.
    if (!IsFileNameValid(NameAfterLastSeparator(path))) {
        ui.btnStart->setEnabled(false);
        return;
    }
    // A relative name belongs in the folder the dialog proposed, not in
    // whatever folder the process happens to be in.
    path = QDir::cleanPath(QDir(BaseFolder()).absoluteFilePath(path));

    if (format == 0) {
        if (!ValidateArchivePath(path, 0, this))
            return;
        // TargetPath() reads the field, so the path that passed the questions is written back for
        // the caller.
        ui.leTargetPath->setText(path);
    }

    // The list is disabled for ZIP, whose writer is therefore never given a volume size.
    if (ui.cmbVolumeSize->isEnabled()) {
        qint64 size = 0;
        if (!ReadVolumeSize(size))
            return;
        if (size > 0)
            arc->SetVolumeSize(size);
    }

    arc->SetMethod(EnCompressMethod(ui.cmbCompressionMode->currentIndex()));

    const QString password = ui.lePassword->text();
    if (!password.isEmpty() && ui.lePassword->echoMode() == QLineEdit::Password) {
        CPasswordVerifyDlg verify(password, this);
        if (verify.exec() != QDialog::Accepted)
            return;
    }
    // Return in the path field can get here while Start is disabled, so the ZIP rule is checked
    // again.
    if (!password.isEmpty() && format == 1 && !IsValidZipPass(password)) {
        CZqMessageBox box(this, tr("Incorrect password, only Latin symbols are acceptable", "IDS_ARC_DLG_1"),
                          tr("This version of Zq does not support Unicode passwords for ZIP.", "IDS_ARC_DLG_2"),
                          QMessageBox::Ok, QMessageBox::Ok);
        box.exec();
        return;
    }
    if (!password.isEmpty())
        arc->m_Emiter->m_password = password;

    // Only now, with no refusal left, does Writer() see the new writer; the caller reads it after
    // exec() returns Accepted.
    m_arc = arc;
    done(QDialog::Accepted);
}
