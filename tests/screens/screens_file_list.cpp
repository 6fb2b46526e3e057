// Screens of the file list: a folder with its ".." row and a dimmed hidden
// file, a protected archive whose unprotected rows are red, and names that
// start with digits or signs beside names in a right-to-left script, with
// the type texts of common files (file-list-names@ar, @fa: each name keeps
// its own order).
#include <QHeaderView>

#include "ScreenRegistry.h"
#include "browsing/ArchiveContentWidget.h"

namespace
{
// Builds one row without touching the disk: the name is appended to /home/user/, so ".." becomes
// the path "/home/user/..". The modified time is the same for each row, which keeps the picture
// equal from run to run. A packed size left out is 0.
CItemDescrPtr Row(const QString& name, quint32 attr, qint64 size, qint64 packed = 0)
{
    CItemDescrPtr item(new CItemDescr);
    item->m_Path.SetFullPath(QStringLiteral("/home/user/") + name);
    item->m_Attr = attr;
    item->m_Size = size;
    item->m_PackedSize = packed;
    item->m_Modified = QDateTime(QDate(2024, 5, 14), QTime(9, 30));
    return item;
}

// Builds the list for the three screens below. The caller owns the widget, which has no parent.
// `select` takes plain row names such as "notes.txt", not full paths.
CArchiveContentWidget* MakeList(const QList<CItemDescrPtr>& rows, bool isArc, bool isProtected,
                                const QStringList& select)
{
    // The list keeps its own copy, so the rows may go with this scope.
    auto* list = new CArchiveContentWidget;
    // The column count has to match the six labels set next.
    list->setColumnCount(6);
    list->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified"),
                                     QStringLiteral("Type"), QStringLiteral("Packed"), QStringLiteral("Secure")});
    list->verticalHeader()->hide();
    list->setShowGrid(false);
    list->SetItemDescrList(&rows, isArc, isProtected, select);
    list->resize(isArc ? 960 : 820, 300);
    return list;
}

const Screens::Registrar fileListFolder("file-list-folder", [] {
    // Documents is a plain folder, while Pictures carries ITEM_ATTR_SIZE_COMPUTED and a size, so
    // both kinds of folder row are on show. The sizes are shifted as 64-bit values: 734 << 20 is
    // 769654784 bytes, or 734 MiB.
    const QList<CItemDescrPtr> rows = {
        Row(QStringLiteral(".."), ITEM_ATTR_DIRECTORY, 0),
        Row(QStringLiteral("Documents"), ITEM_ATTR_DIRECTORY, 0),
        Row(QStringLiteral("Pictures"), ITEM_ATTR_DIRECTORY | ITEM_ATTR_SIZE_COMPUTED, qint64(734) << 20),
        Row(QStringLiteral(".profile"), ITEM_ATTR_HIDDEN, 807),
        Row(QStringLiteral("notes.txt"), 0, 12345),
        Row(QStringLiteral("photos.zip"), 0, qint64(48) << 20),
        Row(QStringLiteral("report.pdf"), 0, 230400),
    };
    return MakeList(rows, false, false, {QStringLiteral("notes.txt"), QStringLiteral("report.pdf")});
});

const Screens::Registrar fileListProtected("file-list-protected", [] {
    // "mixed" carries ITEM_ATTR_PARTLY_ENCRYPTED on top of ITEM_ATTR_ENCRYPTED, not in place of
    // it. The files readme.txt and photo.jpg lack both flags, which makes them the unprotected
    // ones.
    const QList<CItemDescrPtr> rows = {
        Row(QStringLiteral("."), ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED, 0),
        Row(QStringLiteral("contracts"), ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED | ITEM_ATTR_ENCRYPTED, 0),
        Row(QStringLiteral("mixed"),
            ITEM_ATTR_DIRECTORY | ITEM_ATTR_ARCHIVED | ITEM_ATTR_ENCRYPTED | ITEM_ATTR_PARTLY_ENCRYPTED, 0),
        Row(QStringLiteral("budget.xlsx"), ITEM_ATTR_ARCHIVED | ITEM_ATTR_ENCRYPTED, 52000, 31000),
        Row(QStringLiteral("readme.txt"), ITEM_ATTR_ARCHIVED, 1800, 0),
        Row(QStringLiteral("photo.jpg"), ITEM_ATTR_ARCHIVED, 240000, 238000),
    };
    return MakeList(rows, true, true, {});
});
// The language screens look this one up by its name, so a new name has to be entered there too.
const Screens::Registrar fileListNames("file-list-names", [] {
    // Names in the right-to-left script are written as UTF-8 bytes and need fromUtf8. A hex escape
    // runs on over following hex digits; the dot of ".txt" ends the last one.
    const QList<CItemDescrPtr> rows = {
        Row(QStringLiteral(".."), ITEM_ATTR_DIRECTORY, 0),
        Row(QStringLiteral("2026"), ITEM_ATTR_DIRECTORY, 0),
        Row(QString::fromUtf8("\xd8\xb9\xd9\x83\xd8\xb3"), ITEM_ATTR_DIRECTORY, 0),
        Row(QStringLiteral("2026.zq"), 0, 48000),
        Row(QStringLiteral("(1) notes.txt"), 0, 12345),
        Row(QStringLiteral("12 photos.zip"), 0, qint64(48) << 20),
        Row(QString::fromUtf8("\xda\xaf\xd8\xb2\xd8\xa7\xd8\xb1\xd8\xb4.txt"), 0, 2100),
        Row(QStringLiteral("report.pdf"), 0, 230400),
        Row(QStringLiteral("picture.png"), 0, 80000),
        Row(QStringLiteral("site.tar.gz"), 0, 91000),
        Row(QStringLiteral("page.html"), 0, 3000),
        Row(QStringLiteral("song.mp3"), 0, 4100000),
    };
    CArchiveContentWidget* list = MakeList(rows, false, false, {QStringLiteral("2026.zq")});
    // Twelve rows need more height than the 300 pixels MakeList gives.
    list->resize(820, 420);
    return list;
});
} // namespace
