#include "dialogs/FilePropertiesWindow.h"

#include <QFileInfo>
#include <QIcon>
#include <QLocale>

#include "app/ButtonRowFit.h"

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/DialogFit.h"
#include "dialogs/PlainTextLabels.h"
#include "foundation/PluralText.h"
#include "foundation/Tools.h"
#include "operations/DirectorySizeComputer.h"

namespace
{
QString SizeText(qint64 size)
{
    return GenerateSizeText(size, true, unsigned(-1), 1024);
}

// The day and the time to the second, in the interface language's words
// and order (the zone, which the long time form adds, is left out).
QString TimeText(const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(time.date(), QLocale::LongFormat) + QLatin1Char(' ')
           + locale.toString(time.time(), timeFormat.trimmed());
}
} // namespace

CFilePropertiesWindow::CFilePropertiesWindow(const CTreeItemPtr& node, bool inArchive)
{
    ui.setupUi(this);
    ShowLabelsAsPlainText(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui.btnClose, &QPushButton::released, this, &CFilePropertiesWindow::onBtnClose);
    setWindowIcon(QIcon(QStringLiteral(":/ZqARC/Resources/zq_prog.ico")));
    setWindowTitle(
        QStringLiteral("%1 %2").arg(node->GetItem()->m_Path.m_Name, tr("properties", "IDS_FP_PROPERTIES")));
    // Where the two boxes do not fit beside each other, they stand one above
    // the other; where even one does not fit beside the caption, the caption
    // stands above them.
    new CButtonRowFit(ui.widget, ui.attribsValueLayout);
    new CButtonRowFit(ui.attribsLayout->parentWidget(), ui.attribsLayout);
    // A long caption wraps its value onto a second line, for which the
    // form's height has no room.
    KeepTallEnough(this);
    if (inArchive)
        setupArchiveItemInfo(node);
    else
        setupRealItemInfo(node);
}

void CFilePropertiesWindow::onBtnClose()
{
    done(0);
    close();
}

void CFilePropertiesWindow::onComputingCompleted(CItemDescrPtr, qint64 size, qint32 numFolders, qint32 numFiles)
{
    ui.labelSizeValue->setText(SizeText(size));
    const char* context = staticMetaObject.className();
    const QString files =
        PluralText(context, QT_TR_N_NOOP("%Ln file(s)"), nullptr, numFiles, "1 file", "%L1 files");
    const QString folders =
        PluralText(context, QT_TR_N_NOOP("%Ln folder(s)"), nullptr, numFolders, "1 folder", "%L1 folders");
    ui.labelContainsValue->setText(tr("%1, %2", "IDS_FP_FILES").arg(files, folders));
}

void CFilePropertiesWindow::showIcon(const QIcon& icon)
{
    ui.labelIcon->setPixmap(icon.pixmap(ui.labelIcon->size()));
}

void CFilePropertiesWindow::startCounting(const CTreeItemPtr& node)
{
    ui.labelSizeValue->setText(tr("Computing...", "IDS_FP_COMPUTING"));
    ui.labelContainsValue->setText(tr("Computing...", "IDS_FP_COMPUTING"));
    RegisterItemDescrMetaType();
    auto* computer = new CDirectorySizeComputer(CTreeItemList{node}, this);
    connect(computer,
            static_cast<void (CDirectorySizeComputer::*)(CItemDescrPtr, qint64, qint32, qint32)>(
                &CDirectorySizeComputer::computingCompleted),
            this, &CFilePropertiesWindow::onComputingCompleted);
}

void CFilePropertiesWindow::showSize(const CTreeItemPtr& node)
{
    const CItemDescrPtr& item = node->GetItem();
    if (item->IsDir()) {
        startCounting(node);
    } else {
        ui.labelSizeValue->setText(SizeText(item->m_Size));
        ui.panelContains->hide();
    }
}

void CFilePropertiesWindow::setupRealItemInfo(const CTreeItemPtr& node)
{
    const CItemDescrPtr& item = node->GetItem();
    CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
    fip->GetInfo(item, false, false);
    showIcon(fip->CurIcon());
    const QString typeText = fip->CurDescr();

    ui.labelName->setText(item->m_Path.m_Name);
    if (item->m_Path.m_Name == QLatin1String("/") || item->m_Path.FullPath() == QLatin1String("/"))
        ui.labelTypeValue->setText(tr("Drive", "IDS_FP_DRIVE"));
    else if (item->m_Attr & ITEM_ATTR_DIRECTORY)
        ui.labelTypeValue->setText(tr("File folder", "IDS_FP_FILE_FOLDER"));
    else
        ui.labelTypeValue->setText(typeText);
    ui.labelLocationValue->setText(item->m_Path.Dir());

    showSize(node);

    // The record is shared with the listing: times read once stay there.
    const QFileInfo info(item->m_Path.FullPath());
    if (item->Created().isNull())
        item->SetCreated(info.birthTime());
    if (item->LastRead().isNull())
        item->SetLastRead(info.lastRead());
    ui.labelCreatedValue->setText(TimeText(item->Created()));
    ui.labelModifiedValue->setText(TimeText(item->m_Modified));
    ui.labelAccessedValue->setText(TimeText(item->LastRead()));

    ui.cbRead->setChecked((item->m_Attr & ITEM_ATTR_READONLY) != 0);
    // 0x4 is the DOS system bit, which hides an item as well.
    ui.cbHidden->setChecked((item->m_Attr & (ITEM_ATTR_HIDDEN | 0x4)) != 0);
}

void CFilePropertiesWindow::setupArchiveItemInfo(const CTreeItemPtr& node)
{
    const CItemDescrPtr& item = node->GetItem();
    if (item->IsDir()) {
        showIcon(QIcon(QStringLiteral(":/ZqARC/Resources/folder.png")));
    } else {
        // Decided by the name alone: an in-archive path must never be looked
        // up on disk.
        CZqFileIconProvider* fip = CZqFileIconProvider::GetFIP();
        fip->GetInfo(item, false, false);
        showIcon(fip->CurIcon());
    }

    ui.labelName->setText(item->m_Path.m_Name);
    ui.labelTypeValue->setText(item->IsDir() ? tr("File folder", "IDS_FP_FILE_PRPERTIES")
                                             : tr("%1 file", "IDS_FP_FILE").arg(item->m_Path.Ext().toString().toUpper()));
    ui.labelLocationValue->setText(item->m_Path.Dir());

    showSize(node);

    ui.panelCreated->hide();
    ui.panelAccessed->hide();
    ui.labelModifiedValue->setText(TimeText(item->m_Modified));
    ui.cbRead->hide();
    ui.cbHidden->hide();
}
