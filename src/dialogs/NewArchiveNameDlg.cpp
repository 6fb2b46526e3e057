#include "dialogs/NewArchiveNameDlg.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>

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
const char* const kFormatPictures[] = {":/ZqARC/Resources/ZqIcon.ico", ":/ZqARC/Resources/ZIPIcon.ico"};

// The extension as the free-name search sees it: after the last "." of the
// name, none when the name has no "." or only a leading one.
QString ExtensionOf(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.mid(dot + 1) : QString();
}
} // namespace

CNewArchiveNameDlg::CNewArchiveNameDlg(const QString& path, int formatIndex, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    FillBandWithTitle(ui.lblTitle);

    if (formatIndex == 0 || formatIndex == 1) {
        const QPixmap picture(QLatin1String(kFormatPictures[formatIndex]));
        ui.lblArchiveTypeIcon->setPixmap(picture.scaled(ui.lblArchiveTypeIcon->size(), Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation));
        ui.lblArchiveTypeIconSmall->setPixmap(picture.scaled(ui.lblArchiveTypeIconSmall->size(),
                                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    const QFileInfo existing(path);
    const QString fileName = existing.fileName();
    ui.lblFileNameValue->setText(
        ui.lblFileNameValue->fontMetrics().elidedText(fileName, Qt::ElideRight, ui.lblFileNameValue->maximumWidth()));
    ui.lblModifiedValue->setText(QLocale::system().toString(existing.lastModified(), QLocale::LongFormat));
    ui.lblSizeValue->setText(GenerateSizeText(existing.size(), true, unsigned(-1), 1024));
    // The name, date and size stand at the edge their captions start at,
    // also in a right-to-left dialog.
    for (QLabel* value : {ui.lblFileNameValue, ui.lblModifiedValue, ui.lblSizeValue})
        AlignWithWindow(value);

    // The field and the extension split the name where the free-name search
    // does, at the last ".", so that Rename keeps the counter it found
    // ("a.tar.zq" proposes "a.tar 1").
    m_extension = ExtensionOf(fileName);
    m_folder = existing.absolutePath();
    QString proposal = GenerateNewNameForPath(fileName, m_folder, QStringLiteral(" "), false);
    if (!m_extension.isEmpty())
        proposal.chop(m_extension.size() + 1);
    ui.leSuggestedNameValue->setText(proposal);
    ui.leSuggestedNameValue->selectAll();

    ui.leSuggestedNameValue->installEventFilter(this);
    // Enter keeps the existing archive: it takes the proposed name. Replacing
    // is only ever an explicit click.
    ui.btnReplace->setAutoDefault(false);
    MakeEnterAnswer(ui.btnRename);

    connect(ui.btnReplace, &QPushButton::clicked, this, &CNewArchiveNameDlg::onReplace);
    connect(ui.btnRename, &QPushButton::clicked, this, &CNewArchiveNameDlg::onRename);
    connect(ui.btnCancel, &QPushButton::clicked, this, &CNewArchiveNameDlg::onCancel);
    connect(ui.leSuggestedNameValue, &QLineEdit::textChanged, this, &CNewArchiveNameDlg::onTextChanged);

    setWindowTitle(ProgramWindowTitle());
}

QString CNewArchiveNameDlg::newArchiveName() const
{
    QString result = m_folder;
    if (!result.endsWith(QLatin1Char('/')) && !result.endsWith(QLatin1Char('\\')))
        result += QLatin1Char('/');
    result += ui.leSuggestedNameValue->text();
    if (!m_extension.isEmpty())
        result += QLatin1Char('.') + m_extension;
    return result;
}

bool CNewArchiveNameDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.leSuggestedNameValue && event->type() == QEvent::FocusIn)
        ui.btnRename->setDefault(true);
    return QDialog::eventFilter(watched, event);
}

void CNewArchiveNameDlg::onReplace()
{
    done(1);
}

void CNewArchiveNameDlg::onRename()
{
    done(2);
}

void CNewArchiveNameDlg::onCancel()
{
    done(0);
}

void CNewArchiveNameDlg::onTextChanged()
{
    ui.btnRename->setEnabled(IsFileNameValid(ui.leSuggestedNameValue->text()));
}
