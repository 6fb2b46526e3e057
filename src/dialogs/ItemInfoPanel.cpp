#include "dialogs/ItemInfoPanel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

#include "browsing/ZqFileIconProvider.h"
#include "foundation/PathStringTools.h"
#include "foundation/Tools.h"

namespace
{
// The panel's texts are shared by both confirmations under one context.
QString Text(const char* text, const char* id = nullptr)
{
    return QCoreApplication::translate("CDeleteFilesDlg", text, id);
}

QString LinkText()
{
    return Text("This entry is a link", "IDS_DD_THIS_ENTRY_LINK");
}

QString ComputingText()
{
    return Text("Computing...", "IDS_DD_COMPUTING");
}
} // namespace

namespace ItemInfoPanel
{
void ShowIcon(QLabel* label, const QString& path)
{
    QIcon icon;
    if (!path.isEmpty())
        icon = CZqFileIconProvider::GetFIP()->GetBigIcon(path);
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/ZqARC/Resources/list_of_files.png"));
    label->setPixmap(icon.pixmap(64, 64));
}

bool ShowOne(const ItemInfoLabels& labels, const QString& path)
{
    const QFileInfo info(path);
    const bool folder = info.isDir(); // follows a link to a folder
    const bool link = info.isSymLink();

    QString name = GetName(path);
    CutFileName(name, 50);
    labels.first->setText(folder ? Text("Folder name:") : Text("File name:"));
    labels.firstValue->setText(name);

    labels.second->setText(Text("Date modified:", "IDS_DD_DATE_MODIFIED"));
    labels.secondValue->setText(link ? LinkText()
                                     : QLocale::system().toString(info.lastModified(), QLocale::ShortFormat));

    labels.third->setText(Text("Size:", "IDS_DD_SIZE"));
    if (folder)
        labels.thirdValue->setText(ComputingText());
    else if (link)
        labels.thirdValue->setText(LinkText());
    else
        labels.thirdValue->setText(SizeText(info.size()));
    return folder;
}

void ShowMany(const ItemInfoLabels& labels, const QStringList& paths)
{
    int folders = 0;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir())
            ++folders;
    }
    labels.first->setText(Text("Files count:", "IDS_DD_FILES_COUNT"));
    labels.firstValue->setText(QString::number(paths.size() - folders));
    labels.second->setText(Text("Folders count:", "IDS_DD_FOLDERS_COUNT"));
    labels.secondValue->setText(QString::number(folders));
    labels.third->setText(Text("Total size:", "IDS_DD_TOTAL_SIZE"));
    labels.thirdValue->setText(ComputingText());
}

QStringList MeasuredPaths(const QStringList& paths)
{
    QStringList measured;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        measured << (info.isSymLink() && info.isDir() ? info.canonicalFilePath() : path);
    }
    return measured;
}

QString SizeText(qint64 size)
{
    return GenerateSizeText(size, true, unsigned(-1), 1024);
}
} // namespace ItemInfoPanel
