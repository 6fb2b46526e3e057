/*
 * Lets the user choose between viewing an archive and extracting it to one of several places, and
 * leaves the choice in m_action. The first constructor offers both; the other three call
 * ExtractOnly() to drop the view button and the remember box. The folder name fields must be set
 * before InitCommon(), whose FillList() reads them. While the dialog is open, button focus and
 * list selection change m_action; acceptAndRemember() stores a preference if asked, and a
 * rejection ends in Cancelled.
 */
#include "dialogs/OpenActionDlg.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QLocale>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/PlainTextLabels.h"
#include "dialogs/WindowTitle.h"
#include "foundation/ArchiveNameQuestions.h"
#include "foundation/ErrorHandler.h"
#include "foundation/PathStringTools.h"
#include "foundation/PluralText.h"
#include "foundation/Tools.h"
#include "foundation/ZqArcSettings.h"
#include "web/MakerEndpoint.h"
#include "web/OptionsDlg.h"

namespace
{
constexpr int kNameLength = 50;
constexpr int kRowHeight = 22;

// The archive picture for a name: the type's own, else the Zq archive's.
QIcon ArchiveIconFor(const QString& name)
{
    CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
    int type = -1;
    // The range check comes before the lookup: a type outside it falls back to picture 0, as does
    // one whose icon is null.
    if (IsArchiveName(name, nullptr, &type) && type >= 0 && type < CZqFileIconProvider::ArcIconCount) {
        const QIcon& icon = provider->GetArcIconByIdx(type);
        if (!icon.isNull())
            return icon;
    }
    return provider->GetArcIconByIdx(0);
}

// The untranslated "C" locale reads as English too: the program's own
// texts are English.
bool EnglishLocale()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C;
}

constexpr int kMinimumWidth = 436;
} // namespace

COpenActionDlg::COpenActionDlg(const QString& archivePath, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    // A relative path such as "a.zq" names no folder; the full path gives the list one to show.
    const QString full = GetFullPath(archivePath);
    const QString name = GetName(full);
    m_action = View;
    m_namedFolder = ProposedExtractFolderName(GetPath(full), name);
    InitCommon(name, GetName(GetPath(full)), QString(), ArchiveIconFor(name), false, false);

    ui.lblSetDefaultActionLink->setText(
        QStringLiteral("<a href=\"oa_settings\" style=\"color: rgb(153, 153, 153);\">%1</a>")
            .arg(tr("Set default action...", "IDS_OPENACTIONDLG_CPP_OA_LINK")));
    connect(ui.lblSetDefaultActionLink, &QLabel::linkActivated, this,
            &COpenActionDlg::onLblSetDefaultActionLinkClicked);
    // InitCommon() sized the window before the link had its text, so it is sized again.
    FixSize();

    SendMakerUsageRequest(QStringLiteral("/builtin/stats/show/doa/ok/") + StatisticsSuffix(name));
}

COpenActionDlg::COpenActionDlg(const QString& header, const QString& archivePath, bool offerAlways,
                               QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    QString shortHeader = header;
    CutFileName(shortHeader, kNameLength);
    const QString name = GetName(archivePath);
    m_action = ExtractToNamedFolder;
    m_namedFolder = ProposedExtractFolderName(GetPath(archivePath), name);
    InitCommon(name, GetName(GetPath(archivePath)), shortHeader, ArchiveIconFor(name), false, offerAlways);
    ExtractOnly();
}

COpenActionDlg::COpenActionDlg(int folders, int files, const QString& archivePath, bool offerAlways,
                               QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    const QString name = GetName(archivePath);
    m_action = ExtractToNamedFolder;
    m_namedFolder = ProposedExtractFolderName(GetPath(archivePath), name);
    InitCommon(name, GetName(GetPath(archivePath)), ItemsSelectedText(folders, files), ArchiveIconFor(name), false,
               offerAlways);
    ExtractOnly();
}

COpenActionDlg::COpenActionDlg(const QStringList& targets, bool offerAlways, QWidget* parent,
                               const QString& firstArchive)
    : QDialog(parent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    // value() gives an empty string for an empty list, where indexing would be out of range.
    const QString first = targets.value(0);
    const QString name = GetName(first);
    // With two targets the header reads "2 archives selected" in English, the picture is number 0
    // and the list offers "Separate Folders"; with one, the name and picture are its own.
    const bool several = targets.size() > 1;
    m_action = ExtractToNamedFolder;
    // The target is the folder the extraction makes: shown as it is.
    m_nameIsFolder = true;
    // A target is a folder name without the archive's extension: the
    // archive's own name tells its type.
    const QString typed = firstArchive.isEmpty() ? name : GetName(firstArchive);
    InitCommon(name, GetName(GetPath(first)), several ? ArchivesSelectedText(targets.size()) : QString(),
               several ? CZqFileIconProvider::GetFIP()->GetArcIconByIdx(0) : ArchiveIconFor(typed), several,
               offerAlways);
    ExtractOnly();
}

QString COpenActionDlg::ItemsSelectedText(int folders, int files)
{
    // Two folders and three files read "5 items selected"; two folders alone read "2 folders
    // selected".
    const int count = folders + files;
    if (EnglishLocale()) {
        const char* one = files == 0 ? "1 folder selected" : folders == 0 ? "1 file selected" : "1 item selected";
        const char* many =
            files == 0 ? "%1 folders selected" : folders == 0 ? "%1 files selected" : "%1 items selected";
        return count == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(count);
    }
    const char* context = staticMetaObject.className();
    if (files == 0)
        return PluralText(context, QT_TR_N_NOOP("%n folder(s) selected"), nullptr, count, "1 folder selected",
                          "%1 folders selected");
    if (folders == 0)
        return PluralText(context, QT_TR_N_NOOP("%n file(s) selected"), nullptr, count, "1 file selected",
                          "%1 files selected");
    return PluralText(context, QT_TR_N_NOOP("%n item(s) selected"), nullptr, count, "1 item selected",
                      "%1 items selected");
}

QString COpenActionDlg::ArchivesSelectedText(int count)
{
    // No singular is needed: the caller asks only for more than one archive.
    if (EnglishLocale())
        return QStringLiteral("%1 archives selected").arg(count);
    return PluralText(staticMetaObject.className(), QT_TR_N_NOOP("%n archive(s) selected"), nullptr, count,
                      "1 archive selected", "%1 archives selected");
}

void COpenActionDlg::InitCommon(const QString& name, const QString& folderName, const QString& header,
                                const QIcon& icon, bool several, bool offerAlways)
{
    // Kept as a member because SetExtractButton() recognises the row by this text; it must be set
    // before FillList() uses it.
    m_alwaysText = tr("Always extract to existing folder");
    QString shortName = name;
    CutFileName(shortName, kNameLength);
    QString shortFolder = folderName;
    CutFileName(shortFolder, kNameLength);

    ui.setupUi(this);
    ui.lblSetDefaultActionLink->setTextFormat(Qt::RichText);
    ShowLabelsAsPlainText(this);
    FillList(shortName, shortFolder, several, offerAlways);

    ui.lblZqIcon->setPixmap(icon.pixmap(256, 256, QIcon::Normal, QIcon::Off));
    ui.lblTargetName->setText(header.isEmpty() ? shortName : header);

    ui.btnView->setText(QStringLiteral("  ") + tr("View in Zq"));
    ui.btnView->setIcon(QIcon(QLatin1String(CZqFileIconProvider::ResPathZqProgIcon)));
    ui.btnView->setFocus(Qt::OtherFocusReason);
    ui.btnView->installEventFilter(this);
    // FillList() selects a row before its signals are connected, so the button gets its first text
    // here.
    SetExtractButton(ui.lstChoiseList->currentRow());
    ui.btnExtract->installEventFilter(this);

    // The view and extract buttons pass no action of their own: the slot uses m_action, which the
    // event filter sets when one of them takes the focus.
    connect(ui.btnOK, &QPushButton::clicked, this, &COpenActionDlg::acceptAndRemember);
    connect(ui.btnView, &QPushButton::clicked, this, &COpenActionDlg::acceptAndRemember);
    connect(ui.btnExtract, &QPushButton::clicked, this, &COpenActionDlg::acceptAndRemember);
    connect(ui.btnCancel, &QPushButton::clicked, this, &COpenActionDlg::reject);
    // Covers Cancel, Escape and the window's close button, which all end in reject().
    connect(this, &QDialog::rejected, this, &COpenActionDlg::flushOpenAction, Qt::UniqueConnection);

    setWindowTitle(several || shortName.isEmpty() ? ProgramWindowTitle() : shortName);
    FixSize();
}

void COpenActionDlg::FixSize()
{
    // An earlier call fixed the size by setting both limits, so they are released before the
    // layout is measured anew.
    setMinimumSize(kMinimumWidth, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The whole laid-out size, not adjustSize(): that caps a window at two
    // thirds of the screen, which cut the footer's remember box short on a
    // small screen or with larger text. The frames' own layouts go first,
    // so that rows hidden since the last time count no more.
    for (QFrame* frame : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (frame->layout())
            frame->layout()->activate();
    }
    layout()->activate();
    // A hint 400 wide becomes 436, one 500 wide stays as it is.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void COpenActionDlg::FillList(const QString& name, const QString& folderName, bool several, bool offerAlways)
{
    QListWidget* list = ui.lstChoiseList;
    const QIcon extract(QStringLiteral(":/ZqARC/Resources/menu_icons/extract.png"));
    const QIcon folder = CZqFileIconProvider::GetFIP()->m_folderInfo.m_icon;
    // An item built with the list as its parent adds itself at the end and is owned by the list.
    // The action is stored in the item, so the slots need not work it out from a row number.
    const auto add = [list](const QIcon& icon, const QString& text, int action) {
        auto* item = new QListWidgetItem(icon, text, list);
        item->setData(Qt::UserRole, action);
        item->setSizeHint(QSize(list->width(), kRowHeight));
    };

    add(extract, tr("\"%1\"").arg(folderName), ExtractHere);
    // The folder's name when it is known, cut like the rest of the list.
    QString folderNamed = m_nameIsFolder ? name : m_namedFolder.isEmpty() ? GetExtractFolderName(name) : m_namedFolder;
    CutFileName(folderNamed, kNameLength);
    // Folder "docs" and name "a" give "docs/a"; a folder name that already ends in a slash gets no
    // second one.
    QString named;
    if (several)
        named = tr("Separate Folders");
    else if (IsLastSlash(folderName))
        named = tr("\"%1%2\"").arg(folderName, folderNamed);
    else
        named = tr("\"%1/%2\"").arg(folderName, folderNamed);
    add(extract, named, ExtractToNamedFolder);
    add(QIcon(QStringLiteral(":/ZqARC/Resources/menu_icons/add.png")), tr("New folder..."), ExtractToNewFolder);
    add(folder, tr("Existing folder..."), ExtractToExistingFolder);
    if (offerAlways)
        add(folder, m_alwaysText, AlwaysExtractToExistingFolder);

    // Row 1 is the named folder. It is selected before the signals are connected; otherwise
    // onListWidgetRowChanged() would overwrite the View that the first constructor put in
    // m_action.
    list->setCurrentRow(1);
    connect(list, &QListWidget::currentRowChanged, this, &COpenActionDlg::onListWidgetRowChanged);
    connect(list, &QListWidget::itemDoubleClicked, this, &COpenActionDlg::acceptAndRemember);
    connect(list, &QListWidget::itemClicked, this, &COpenActionDlg::onListWidgetItemClicked);
}

void COpenActionDlg::ExtractOnly()
{
    ui.btnView->hide();
    ui.cbRememberChoice->hide();
    // InitCommon() gave the focus to the view button, which is hidden now. With the focus here,
    // the event filter takes the selected row's action.
    ui.btnExtract->setFocus(Qt::OtherFocusReason);
    FixSize();
}

void COpenActionDlg::SetExtractButton(int row)
{
    const QListWidgetItem* item = ui.lstChoiseList->item(row);
    // Row -1, sent when the list has no current row, finds no item and leaves the button as it is.
    if (!item)
        return;
    // This row's text is a whole phrase, while the others are destinations that need "Extract to "
    // in front.
    if (item->text() == m_alwaysText)
        ui.btnExtract->setText(QStringLiteral("  ") + item->text());
    else
        ui.btnExtract->setText(QStringLiteral("  ") + tr("Extract to ") + item->text() + QStringLiteral("  "));
    ui.btnExtract->setIcon(item->icon());
}

bool COpenActionDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding the answered dialog moves the focus once more; that is no choice.
    if (event->type() == QEvent::FocusIn && !m_answered) {
        if (watched == ui.btnView) {
            m_action = View;
        } else if (watched == ui.btnExtract) {
            // Coming back from the view button restores the action of the row that is still
            // selected.
            if (const QListWidgetItem* item = ui.lstChoiseList->currentItem())
                m_action = item->data(Qt::UserRole).toInt();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void COpenActionDlg::onListWidgetRowChanged(int row)
{
    SetExtractButton(row);
    if (const QListWidgetItem* item = ui.lstChoiseList->item(row))
        m_action = item->data(Qt::UserRole).toInt();
}

void COpenActionDlg::onListWidgetItemClicked(QListWidgetItem* item)
{
    // A click on the row that is already current sends no row change. Without this slot m_action
    // could stay View after the view button had the focus.
    if (item)
        m_action = item->data(Qt::UserRole).toInt();
}

void COpenActionDlg::acceptAndRemember()
{
    // Set before accept(), which hides the dialog and so moves the focus.
    m_answered = true;
    if (m_action == AlwaysExtractToExistingFolder) {
        // The caller sees the plain action; "always" lives on only in the stored extract
        // preference, which is set separately from the open action below.
        m_action = ExtractToExistingFolder;
        CZqArcSettings::instance().SetPreferredExtractOpenAction(ExtractToExistingFolder);
    } else if (ui.cbRememberChoice->isChecked()) {
        CZqArcSettings::instance().SetPreferredOpenAction(m_action);
    }
    accept();
}

void COpenActionDlg::flushOpenAction()
{
    m_answered = true;
    // rejected() comes after the dialog is hidden, so this overwrites whatever focus or selection
    // left behind.
    m_action = Cancelled;
}

void COpenActionDlg::onLblSetDefaultActionLinkClicked()
{
    // The dialog gives way to the options and does not come back. The reject() at the end still
    // emits rejected() for the hidden window, so the caller gets Cancelled.
    hide();
    {
        COptionsDlg options(*this, COptionsDlg::PageOpenAction);
        options.exec();
    }
    reject();
}
