// The main window's preview pane: the current row becomes a request to the
// window's preview thread, and each delivered result becomes one page of the
// pane (the card, text, HTML, a picture, a PDF page or a password page).
// Also the pane's buttons and its width rules.
#include "app/ZqARC.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWebView>

#include "app/ButtonRowFit.h"
#include "app/CaptionValueGrid.h"
#include "app/LinksRepairNetworkAccessManager.h"
#include "app/WrappedLabelsHeight.h"
#include "browsing/ArchiveContentWidget.h"
#include "browsing/BaseWalker.h"
#include "browsing/ZqFileIconProvider.h"
#include "dialogs/LabelDirection.h"
#include "dialogs/ZqMessageBox.h"
#include "engine/Unarc.h"
#include "engine/UnarcMan.h"
#include "foundation/ErrorHandler.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"
#include "foundation/ResultCodes.h"
#include "foundation/Tools.h"
#include "operations/ProgressDlgManager.h"
#include "operations/ProgressEmiter.h"
#include "preview/PreviewCardText.h"
#include "preview/PreviewLimits.h"
#include "preview/PreviewLinks.h"
#include "preview/PreviewManager.h"
#include "preview/PreviewPaneWidth.h"
#include "preview/PreviewTextFill.h"
#include "preview/ScrollImage.h"
#include "ui_ZqARC.h"
#include "web/HelpDlg.h"

namespace
{
// Whether the picture at `path` may be decoded at all: a picture whose
// header names more pixels than the preview bound is never loaded.
bool PictureWithinBound(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    return PreviewSizeAllowed(size.width(), size.height());
}

// The pane's width: the last of the preview splitter's sizes.
int PaneWidth(const QSplitter* splitter)
{
    const QList<int> sizes = splitter->sizes();
    return sizes.isEmpty() ? 0 : sizes.last();
}
} // namespace

void ZqARC::SetupPreviewPane()
{
    previewManager.reset(new PreviewManager(this));
    previewManager->setObjectName(QStringLiteral("previewManager"));
    connect(previewManager.get(), &PreviewManager::updatePreview, this, &ZqARC::OnPreviewUpdate,
            Qt::DirectConnection);
    connect(ui->buttonPreviewAsHtml, &QAbstractButton::clicked, previewManager.get(), &PreviewManager::previewAsHtml);

    m_previewWebView = new QWebView(ui->previewPageHtml);
    m_previewWebView->setObjectName(QStringLiteral("previewWebView"));
    SetupPreviewWebView(m_previewWebView);
    ui->layoutWebKitPreviewHtml->addWidget(m_previewWebView);
    connect(m_previewWebView, &QWebView::linkClicked, this, &ZqARC::OnPreviewLinkClicked);
    connect(m_previewWebView, &QWebView::selectionChanged, this, &ZqARC::OnPreviewSelection);

    ui->previewImagePageScroll->hide();
    ui->previewLabelWrongPass->hide();
    ui->btnAskPassPreview->setEnabled(false);
    ui->previewEditAskPass->setEchoMode(QLineEdit::Password);
    ui->previewStackedWidget->setCurrentWidget(ui->previewEmptyPage);
    // The cards' captions and dates wrap in a narrow pane, and stand above
    // their values where even that leaves a word cut.
    new CWrappedLabelsHeight(ui->framePreviewInArcFileData);
    new CWrappedLabelsHeight(ui->framePreviewOutArcFileData);
    new CCaptionValueGrid(ui->framePreviewInArcFileData, ui->layoutPreviewInArcFileData);
    new CCaptionValueGrid(ui->framePreviewOutArcFileData, ui->layoutPreviewOutArcFileData);
    // The card's buttons stand one above the other where the pane is too
    // narrow for both words side by side.
    new CButtonRowFit(ui->framePreviewOutArcButtons, ui->layoutPreviewOutArcButtons);
}

void ZqARC::StopPreviewPane()
{
    if (previewManager)
        previewManager->stopPreview();
    ClearPreviewPassword();
    currentPreviewInfo.clear();
}

void ZqARC::PreviewExtracted(const QString& file)
{
    ClearPreviewPassword();
    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    QString archivePath;
    if (walker && walker->IsArc() && walker->GetUnarc())
        archivePath = walker->GetUnarc()->m_ArcPath;
    if (previewManager && !file.isEmpty())
        previewManager->requestPreview(file, m_projectedItem, archivePath);
}

void ZqARC::RequestPreviewByItem(QTableWidgetItem* row)
{
    if (!row || !previewManager)
        return;
    // A drag or a rubber band over the list is under way.
    CArchiveContentWidget* list = ui->ContextTable;
    if ((QApplication::mouseButtons() & Qt::LeftButton)
        && list->rect().contains(list->mapFromGlobal(QCursor::pos())))
        return;
    if (PaneWidth(ui->previewSplitter) < 1)
        return;

    const QSharedPointer<CBaseWalker>& walker = m_walkerMan.GetCurrentWalker();
    const int index = GetUserData(row);
    if (!walker || index < 0 || index >= walker->GetDescrList().size())
        return;
    const CItemDescrPtr item = walker->GetDescrList().at(index);
    if (m_lastPreviewedItem == item)
        return;

    if (walker->IsArc()) {
        const QSharedPointer<IUnarc> reader = walker->GetUnarc();
        if (reader) {
            if (item->m_Path.m_Name == QLatin1String("..")) {
                const QString component = GetName(m_walkerMan.GetCurrentPath().FullPath());
                CTreeItemPtr node;
                if (item->m_Index == -1)
                    node = reader->m_AFS.GetRoot();
                else if (item->m_Index >= 0 && item->m_Index < reader->m_ItemList.size())
                    node = reader->m_ItemList.at(item->m_Index);
                if (node) {
                    const auto& children = node->GetChildren();
                    for (auto it = children.cbegin(); it != children.cend(); ++it) {
                        if ((*it)->GetItem()->m_Path.m_Name == component) {
                            previewManager->requestPreview((*it)->GetItem(), QString());
                            break;
                        }
                    }
                }
            } else if (item->m_Path.m_Name == QLatin1String(".")) {
                previewManager->requestPreview(reader->m_ArcPath, item, QString());
            } else if (item->m_Attr & ITEM_ATTR_DIRECTORY) {
                previewManager->requestPreview(item, reader->m_ArcPath);
            } else {
                previewManager->requestUnpackAndPreview(item, reader->m_ArcPath, index, walker);
            }
        }
    } else {
        const QString path = item->IsDots() ? item->m_Path.Dir() : item->m_Path.FullPath();
        previewManager->requestPreview(path, item, QString());
    }
    m_lastPreviewedItem = item;
}

void ZqARC::OnPreviewUpdate(const PreviewInfo& info)
{
    // The item the pane stands for is not extracted again, unless its
    // preview was stopped (its card is shown).
    if (info.type == PREVIEW_NEED_UNPACK && currentPreviewInfo.item && info.item == currentPreviewInfo.item
        && currentPreviewInfo.type != PREVIEW_ITEM_INFO)
        return;
    ui->scrollPreviewImage->close();
    currentPreviewInfo = info;

    if (info.type == PREVIEW_ITEM_INFO) {
        ClearPreviewPassword();
        // A file that could not be read says why, as a failed item does.
        SetPreviewPageOutArc(info, info.failure);
    } else if (info.type >= PREVIEW_CONTENT_TEXT && info.type <= PREVIEW_CONTENT_PDF) {
        ClearPreviewPassword();
        SetPreviewPageContent(info);
    } else if (info.type == PREVIEW_NEED_UNPACK) {
        // The row the user has moved to replaces the one still extracted.
        StopRunningPreview();
        if (IsBusy() || !info.walker || info.walker != m_walkerMan.GetCurrentWalker())
            return;
        const QSharedPointer<IUnarc> reader = info.walker->GetUnarc();
        const bool passwordKnown = reader && reader->m_Emiter && !reader->m_Emiter->m_password.isEmpty();
        if (CProgressDlgManager::EngineInUse(reader.data())) {
            // The preview does not queue behind a long operation, which would
            // hold the window's navigation for as long: the row is previewed
            // when chosen again once that has ended.
            m_lastPreviewedItem.clear();
            PreviewInfo busy = info;
            busy.type = PREVIEW_ITEM_INFO;
            busy.targetPath.clear();
            currentPreviewInfo = busy;
            SetPreviewPageOutArc(busy, BusyArchiveText());
        } else if (info.item && (info.item->m_Attr & ITEM_ATTR_ENCRYPTED) && !passwordKnown) {
            SetPreviewPageAskPassArchive(info);
        } else {
            StartFSProjection(info.listIndex, OEA_PREVIEW, QString());
        }
    }
    KeepPreviewPageWhole();
}

void ZqARC::KeepPreviewPageWhole()
{
    // In a window too small for the page, the page is cut off at the pane's
    // bottom edge instead of being squeezed below its own height, where its
    // rows and buttons would be drawn over each other.
    QWidget* page = ui->previewStackedWidget->currentWidget();
    if (page && page->layout())
        page->setMinimumHeight(page->layout()->minimumSize().height());
}

void ZqARC::SetPreviewPageContent(const PreviewInfo& info)
{
    ui->lblPreviewFileNameTop->setText(GetName(info.targetPath));
    ui->lblPreviewFileNameTop->setVisible(true);
    const bool inArchive = !info.archivePath.isEmpty();
    switch (info.type) {
    case PREVIEW_CONTENT_TEXT:
    case PREVIEW_CONTENT_TEXT_HTML:
        FillPreviewText(ui->editPreviewText, info.textFragment, info.firstFragment);
        ui->framePreviewAsHtml->setVisible(info.type == PREVIEW_CONTENT_TEXT_HTML || inArchive);
        ui->buttonPreviewAsHtml->setVisible(info.type == PREVIEW_CONTENT_TEXT_HTML);
        ui->btnExtractPreviewText->setVisible(inArchive);
        ui->editPreviewText->viewport()->setCursor(Qt::ArrowCursor);
        ui->previewStackedWidget->setCurrentWidget(ui->previewPageText);
        break;
    case PREVIEW_CONTENT_HTML:
        ui->frameBotPreviewHtml->setVisible(inArchive);
        if (m_previewWebView) {
            m_previewWebView->stop();
            LoadPreviewPage(m_previewWebView, info.targetPath);
        }
        ui->previewStackedWidget->setCurrentWidget(ui->previewPageHtml);
        break;
    case PREVIEW_CONTENT_IMAGE:
        // A picture too large to decode safely gets the card instead.
        if (!PictureWithinBound(info.targetPath)) {
            SetPreviewPageOutArc(info);
            break;
        }
        ui->scrollPreviewImage->loadImage(info.targetPath);
        ui->previewStackedWidget->setCurrentWidget(ui->previewPageImage);
        ui->previewImageBotFrame->setVisible(inArchive);
        break;
    case PREVIEW_CONTENT_PDF:
        PreviewPdf(info, QString());
        break;
    default:
        break;
    }
}

void ZqARC::PreviewPdf(const PreviewInfo& info, const QString& password)
{
    const int result = ui->scrollPreviewImage->loadPDF(info.targetPath, ui->lblPreviewFileNameTop, password);
    switch (result) {
    case 0:
        ui->previewImagePageScroll->setRange(0, qMax(0, ui->scrollPreviewImage->pagesCount() - 1));
        ui->previewStackedWidget->setCurrentWidget(ui->previewPageImage);
        ui->previewImageBotFrame->setVisible(!info.archivePath.isEmpty());
        break;
    case 1:
        SetPreviewPageAskPassPdf(info);
        break;
    case 2: {
        // As every error box of the window, it names the file.
        CZqMessageBox box(this, tr("Wrong password", "IDS_PDF_WRONG_PASSWORD"),
                          tr("Cannot open file, the password does not match", "IDS_PDF_PASSWORD_DOES_NOT_MATCH")
                              + QStringLiteral("\n\"") + GetName(info.targetPath) + QLatin1Char('"'),
                          QMessageBox::Ok, QMessageBox::Ok);
        box.ui.MiddleIconLabel->setPixmap(
            QPixmap(QStringLiteral(":/ZqARC/Resources/wrong_pass.png"))
                .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        box.exec();
        ClearPreviewPassword();
        ui->previewEditAskPass->setFocus(Qt::OtherFocusReason);
        SetPreviewPageAskPassPdf(info);
        break;
    }
    default:
        SetPreviewPageOutArc(info);
        break;
    }
}

void ZqARC::SetPreviewPageAskPassPdf(const PreviewInfo& info)
{
    ui->previewLabelAskPdfPass->show();
    ui->previewLabelAskPass->hide();
    ui->previewLabelFileNameAskPass->hide();
    // The button serves exactly one of the two password pages at a time.
    ui->btnAskPassPreview->disconnect();
    connect(ui->btnAskPassPreview, &QAbstractButton::clicked, this, &ZqARC::OnPreviewPdfAskPassClick);
    ui->lblPreviewFileNameTop->setText(GetName(info.targetPath));
    ui->lblPreviewFileNameTop->show();
    ui->previewStackedWidget->setCurrentWidget(ui->previewPageAskPassword);
}

void ZqARC::SetPreviewPageAskPassArchive(const PreviewInfo& info)
{
    ui->previewLabelAskPdfPass->hide();
    ui->previewLabelAskPass->show();
    ui->previewLabelFileNameAskPass->setText(tr("File name: ", "IDS_PD_INARCNAME")
                                             + (info.item ? info.item->m_Path.m_Name : QString()));
    ui->previewLabelFileNameAskPass->show();
    ui->previewLabelWrongPass->hide();
    ui->btnAskPassPreview->disconnect();
    connect(ui->btnAskPassPreview, &QAbstractButton::clicked, this, &ZqARC::OnPreviewAskPassClick);
    ui->lblPreviewFileNameTop->setText(GetName(info.archivePath));
    ui->lblPreviewFileNameTop->show();
    ui->previewStackedWidget->setCurrentWidget(ui->previewPageAskPassword);
}

void ZqARC::ShowPreviewFailure(int code, const CItemDescrPtr& item, const QString& reason)
{
    if (!item)
        return;
    // A preview stopped for the user's own work on the archive: the row is
    // previewed again when chosen again.
    const bool stopped = code == Rc::kCancelled;
    if (stopped && m_lastPreviewedItem == item)
        m_lastPreviewedItem.clear();
    // Only while the pane still stands for that item: a row the user has
    // left keeps what it shows now.
    if (!currentPreviewInfo.item || currentPreviewInfo.item != item)
        return;
    PreviewInfo info = currentPreviewInfo;
    if (stopped) {
        info.type = PREVIEW_ITEM_INFO;
        info.targetPath.clear();
        currentPreviewInfo = info;
        SetPreviewPageOutArc(info, QString());
        KeepPreviewPageWhole();
        return;
    }
    QString text = reason;
    if (text.isEmpty())
        text = CErrorHandler::GetInstance().GetErrDescr(code);
    if (text.isEmpty())
        text = CErrorHandler::GetInstance().GetErrDescr(Rc::kFailed);
    info.type = PREVIEW_ITEM_INFO;
    info.targetPath.clear();
    SetPreviewPageOutArc(info, text);
    KeepPreviewPageWhole();
}

void ZqARC::ClearPreviewPassword()
{
    ui->previewLabelWrongPass->hide();
    ui->previewEditAskPass->clear();
}

void ZqARC::SetPreviewPageOutArc(const PreviewInfo& info, const QString& failure)
{
    ui->previewStackedWidget->setCurrentWidget(ui->previewPageOutArc);
    QString path = info.targetPath;
    if (path.isEmpty() && info.item)
        path = info.item->m_Path.FullPath();
    const QString name = GetName(path);
    // An archive item has no file of its own on disk.
    const QFileInfo file(info.targetPath.isEmpty() ? QStringLiteral(".") : info.targetPath);

    QIcon icon;
    bool extractShown = !info.archivePath.isEmpty();
    bool damaged = false;
    const bool failed = !failure.isEmpty();
    if (failed) {
        icon = QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png"));
        ui->lblPreviewOutArcFileNameCaption->setText(tr("File name:", "IDS_PREVIEW_FILE_NAME"));
    } else if (info.targetPath.isEmpty() || file.isDir()) {
        icon = QIcon(QStringLiteral(":/ZqARC/Resources/folder_big.png"));
        ui->lblPreviewOutArcFileNameCaption->setText(tr("Folder name:", "IDS_PREVIEW_FOLDER_NAME"));
    } else {
        ui->lblPreviewOutArcFileNameCaption->setText(tr("File name:", "IDS_PREVIEW_FILE_NAME"));
        CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
        bool ordinary = true;
        if (IsArchiveName(info.targetPath)) {
            if (CUnarcMan::instance().IsBusy()) {
                // Asked again once the open manager is free; an ordinary card
                // until then.
                previewManager->requestPreview(info);
            } else if (m_walkerMan.IsCorrectArchive(info.targetPath)) {
                ordinary = false;
                icon = provider->GetArcIconByName(info.targetPath);
                extractShown = true;
            } else {
                ordinary = false;
                damaged = true;
                extractShown = false;
                icon = QIcon(QStringLiteral(":/ZqARC/Resources/test_dlg/error.png"));
            }
        }
        if (ordinary) {
            provider->GetInfo(file, false);
            icon = provider->CurIcon();
        }
    }
    // Also on a failure's card: the size of the previous file must not stay.
    if (file.isFile())
        ui->lblPreviewOutArcFileSize->setText(GenerateSizeText(file.size(), true, unsigned(-1), 1024));

    if (failed) {
        ui->labelPreviewOutArcText->setText(failure);
        ui->labelPreviewOutArcText->show();
    } else if (damaged) {
        // An archive that cannot be read is not called damaged.
        const CErrorHandler& errors = CErrorHandler::GetInstance();
        ui->labelPreviewOutArcText->setText(ReadOpenError(info.targetPath) != 0 ? errors.ReadFailureText(info.targetPath)
                                                                                 : errors.GetErrDescr(Rc::kDamaged));
        ui->labelPreviewOutArcText->show();
    } else {
        ui->labelPreviewOutArcText->hide();
    }

    ui->btnPreviewExtract->setVisible(extractShown);
    QHBoxLayout* buttons = ui->layoutPreviewOutArcButtons;
    QLayoutItem* atTwo = buttons->count() > 2 ? buttons->itemAt(2) : nullptr;
    const bool spacerThere = atTwo && atTwo->spacerItem();
    if (!extractShown && !spacerThere) {
        buttons->insertSpacerItem(2, new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    } else if (extractShown && spacerThere) {
        delete buttons->takeAt(2);
    }

    // Small pictures are scaled up: the card always shows 128 x 128.
    QPixmap picture = icon.pixmap(icon.actualSize(QSize(128, 128)));
    if (!picture.isNull() && picture.size() != QSize(128, 128))
        picture = picture.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->labelPreviewOutArcIcon->setPixmap(picture);
    // An archive item's card tells the item's stored time, also when it shows
    // the item's extracted copy: the copy of an item stored without a time
    // (the member of a .gz) carries the moment of extraction, which the item
    // never had, and the list shows no time for it either.
    const bool archiveItem = info.item && (info.targetPath.isEmpty() || !info.archivePath.isEmpty());
    const QDateTime time = archiveItem ? info.item->m_Modified : file.lastModified();
    ui->lblPreviewOutArcFileDate->setText(PreviewCardDateText(time));
    ui->lblPreviewOutArcFileName->setText(name);
    ui->lblPreviewFileNameTop->hide();
    const bool isFile = file.isFile();
    ui->lblPreviewOutArcFileSize->setVisible(isFile);
    ui->lblPreviewOutArcFileSizeCaption->setVisible(isFile);
    ui->btnPreviewLaunch->setVisible(isFile);
    // The name, date and size run left to right in every language; in a
    // right-to-left window they still line up with their captions.
    for (QLabel* label : ui->framePreviewOutArcFileData->findChildren<QLabel*>())
        AlignWithWindow(label);
}

void ZqARC::OnHidePreview()
{
    QList<int> sizes = ui->previewSplitter->sizes();
    if (!PreviewPaneWidth::Hide(sizes, m_lastPreviewWidth))
        return;
    ui->previewSplitter->setSizes(sizes);
    OnSplitterMoved();
}

void ZqARC::OnShowPreview()
{
    QList<int> sizes = ui->previewSplitter->sizes();
    if (!PreviewPaneWidth::Show(sizes, m_lastPreviewWidth))
        return;
    ui->previewSplitter->setSizes(sizes);
    OnSplitterMoved();
}

void ZqARC::OnSwitchPreview()
{
    if (PreviewPaneWidth::IsCollapsed(ui->previewSplitter->sizes()))
        OnShowPreview();
    else
        OnHidePreview();
}

void ZqARC::OnPreviewLaunchClicked()
{
    if (!previewManager)
        return;
    const QString target = previewManager->getCurrentPreviewInfo().targetPath;
    if (target.isEmpty())
        return;
    // The path is handed over as it is, never through a shell line.
    OpenWithDesktop(target);
}

void ZqARC::OnPreviewAutoExtractCheckBoxChanged(int state)
{
    ui->btnPreviewStartPrview->setEnabled(state != Qt::Checked);
}

void ZqARC::OnPreviewLinkClicked(QUrl url)
{
    // Only web addresses reach the desktop: a page out of an archive must
    // not open local files or run a desktop handler.
    OpenPreviewLink(url);
}

void ZqARC::OnPreviewSelection()
{
    if (m_previewWebView)
        m_previewWebView->findText(QString(), QWebPage::FindFlags());
}

void ZqARC::OnPreviewAskPasswordHelpLinkClick()
{
    CHelpDlg dialog(*this, CHelpDlg::PasswordTopic);
    dialog.exec();
}

void ZqARC::OnPreviewShowSymbolClick(int state)
{
    ui->previewEditAskPass->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}

void ZqARC::OnPreviewAskPassClick()
{
    if (!currentPreviewInfo.walker || currentPreviewInfo.walker != m_walkerMan.GetCurrentWalker())
        return;
    StartFSProjection(currentPreviewInfo.listIndex, OEA_PREVIEW, ui->previewEditAskPass->text());
}

void ZqARC::OnPreviewPdfAskPassClick()
{
    if (currentPreviewInfo.type != PREVIEW_CONTENT_PDF || currentPreviewInfo.targetPath.isEmpty())
        return;
    PreviewPdf(currentPreviewInfo, ui->previewEditAskPass->text());
}

void ZqARC::OnPreviewPasswordEditChanged(QString text)
{
    ui->btnAskPassPreview->setEnabled(!text.isEmpty());
}

void ZqARC::OnPreviewSmallImageMode()
{
    if (ui->scrollPreviewImage->isPdfLoaded())
        ui->previewImagePageScroll->show();
}
