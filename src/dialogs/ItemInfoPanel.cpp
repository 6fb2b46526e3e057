/*
 * Fills a confirmation's labels with one item's name, date and size, or with counts for several
 * items. The functions for paths ask the disk, those for listed items read the archive's records,
 * and both end in the same ShowRows() or ShowCounts(), so the two kinds look alike. A true result
 * from ShowOne() or ShowOneListed() tells the caller that the size is still to be computed;
 * SizeText() then formats the total that replaces the placeholder.
 */
#include "dialogs/ItemInfoPanel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

#include "browsing/ZqFileIconProvider.h"
#include "dialogs/LabelDirection.h"
#include "engine/ItemDescr.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace
{
// Stands in for both the date and the size of a link. Free functions have no tr(), so the texts
// name the context they are looked up in.
QString LinkText()
{
    return QCoreApplication::translate("CDeleteFilesDlg", "This entry is a link", "IDS_DD_THIS_ENTRY_LINK");
}

QString ComputingText()
{
    return QCoreApplication::translate("CDeleteFilesDlg", "Computing...", "IDS_DD_COMPUTING");
}

void ShowPixmap(QLabel* label, QIcon icon)
{
    // Covers an empty path, a null item and an item without an icon alike.
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/ZqARC/Resources/list_of_files.png"));
    label->setPixmap(icon.pixmap(64, 64));
}

// Names, dates, sizes and counts run left to right in every language; in a
// right-to-left dialog they still stand at the edge their captions start at.
void AlignRows(const ItemInfoLabels& labels)
{
    for (QLabel* label : {labels.first, labels.firstValue, labels.second, labels.secondValue, labels.third,
                          labels.thirdValue})
        AlignWithWindow(label);
}

// The rows of one item; `sizeText` is empty for a folder, whose size is
// computed meanwhile.
void ShowRows(const ItemInfoLabels& labels, QString name, bool folder, const QString& dateText,
              const QString& sizeText)
{
    CutFileName(name, 50);
    labels.first->setText(folder ? QCoreApplication::translate("CDeleteFilesDlg", "Folder name:") : QCoreApplication::translate("CDeleteFilesDlg", "File name:"));
    labels.firstValue->setText(name);
    labels.second->setText(QCoreApplication::translate("CDeleteFilesDlg", "Date modified:", "IDS_DD_DATE_MODIFIED"));
    labels.secondValue->setText(dateText);
    labels.third->setText(QCoreApplication::translate("CDeleteFilesDlg", "Size:", "IDS_DD_SIZE"));
    // For a folder `sizeText` is ignored, so callers may pass whatever the record or the disk
    // reports.
    labels.thirdValue->setText(folder ? ComputingText() : sizeText);
    AlignRows(labels);
}

void ShowCounts(const ItemInfoLabels& labels, int files, int folders)
{
    labels.first->setText(QCoreApplication::translate("CDeleteFilesDlg", "Files count:", "IDS_DD_FILES_COUNT"));
    labels.firstValue->setText(QString::number(files));
    labels.second->setText(QCoreApplication::translate("CDeleteFilesDlg", "Folders count:", "IDS_DD_FOLDERS_COUNT"));
    labels.secondValue->setText(QString::number(folders));
    labels.third->setText(QCoreApplication::translate("CDeleteFilesDlg", "Total size:", "IDS_DD_TOTAL_SIZE"));
    // The total reads as pending even for files alone, since nothing here adds up sizes.
    labels.thirdValue->setText(ComputingText());
    AlignRows(labels);
}

// In the program's locale, which follows the language the user chose, as
// the list writes dates: the question shows an item as it is listed.
QString DateText(const QDateTime& time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}
} // namespace

namespace ItemInfoPanel
{
void ShowIcon(QLabel* label, const QString& path)
{
    QIcon icon;
    if (!path.isEmpty())
        icon = CZqFileIconProvider::GetFIP()->GetBigIcon(path);
    ShowPixmap(label, icon);
}

void ShowListedIcon(QLabel* label, const CItemDescrPtr& item)
{
    QIcon icon;
    if (item) {
        CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
        // CurIcon() takes no item, so it must directly follow the GetInfo() call for this one.
        provider->GetInfo(item, false, false);
        icon = provider->CurIcon();
    }
    ShowPixmap(label, icon);
}

bool ShowOneListed(const ItemInfoLabels& labels, const CItemDescr& item)
{
    const bool folder = item.IsDir();
    ShowRows(labels, item.m_Path.m_Name, folder, DateText(item.m_Modified), SizeText(item.m_Size));
    return folder;
}

void ShowManyListed(const ItemInfoLabels& labels, const CTreeItemList& nodes)
{
    int folders = 0;
    for (const CTreeItemPtr& node : nodes) {
        if (node->GetItem()->IsDir())
            ++folders;
    }
    // Five nodes with two folders among them give 3 files and 2 folders.
    ShowCounts(labels, nodes.size() - folders, folders);
}

bool ShowOne(const ItemInfoLabels& labels, const QString& path)
{
    const QFileInfo info(path);
    const bool folder = info.isDir(); // follows a link to a folder
    const bool link = info.isSymLink();

    // A link to a file shows the link text in both values. A link to a folder shows it as the date
    // only: the size reads "Computing..." and the result is true.
    ShowRows(labels, GetName(path), folder, link ? LinkText() : DateText(info.lastModified()),
             link ? LinkText() : SizeText(info.size()));
    return folder;
}

void ShowMany(const ItemInfoLabels& labels, const QStringList& paths)
{
    int folders = 0;
    for (const QString& path : paths) {
        // A path that no longer exists is not a folder and so counts as a file.
        if (QFileInfo(path).isDir())
            ++folders;
    }
    ShowCounts(labels, paths.size() - folders, folders);
}

QStringList MeasuredPaths(const QStringList& paths)
{
    QStringList measured;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A link "/a/l" to the folder "/b/d" gives "/b/d". Links to files and links whose target
        // is gone keep their own path, so the result has one entry per input, in the same order.
        measured << (info.isSymLink() && info.isDir() ? info.canonicalFilePath() : path);
    }
    return measured;
}

QString SizeText(qint64 size)
{
    return GenerateSizeText(size, true, unsigned(-1), 1024);
}
} // namespace ItemInfoPanel
