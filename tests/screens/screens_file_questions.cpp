// Screens of the per-item questions: replace, delete, move and item exists.
// Their items are real files in a temporary folder that lives as long as
// the renderer.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ScreenRegistry.h"
#include "dialogs/DeleteFilesDlg.h"
#include "engine/ItemDescr.h"
#include "dialogs/FileReplaceDlg.h"
#include "dialogs/ItemExistsDlg.h"
#include "dialogs/MoveFilesDlg.h"

namespace
{
// A small download folder: two pictures, a document and a folder of photos.
const QString& Downloads()
{
    static QTemporaryDir root;
    static const QString path = [] {
        const QString base = root.path() + QStringLiteral("/Downloads");
        QDir().mkpath(base + QStringLiteral("/holiday photos/day 2"));
        const struct
        {
            const char* name;
            int size;
        } files[] = {
            {"report.pdf", 734003},
            {"holiday photos/beach.jpg", 2457600},
            {"holiday photos/day 2/harbour.jpg", 1843200},
            {"notes.txt", 5120},
        };
        for (const auto& f : files) {
            QFile file(base + QLatin1Char('/') + QLatin1String(f.name));
            if (file.open(QIODevice::WriteOnly))
                file.resize(f.size);
        }
        return base;
    }();
    return path;
}

QString InDownloads(const char* name)
{
    return Downloads() + QLatin1Char('/') + QLatin1String(name);
}

CAskFileInfo Incoming(const char* name, qint64 size)
{
    CAskFileInfo info;
    info.name = QLatin1String(name);
    info.size = size;
    info.modified = QDateTime(QDate(2024, 6, 14), QTime(18, 42));
    return info;
}

CAskFileInfo OnDisk(const char* name)
{
    CAskFileInfo info;
    info.FromFilePath(InDownloads(name));
    return info;
}

bool TrashOffered() { return true; }

const Screens::Registrar replaceFile("replace-file", [] {
    return new CFileReplaceDlg(OnDisk("report.pdf"), Incoming("report.pdf", 812544), nullptr, OWM_ALL);
});

// Extracting a file whose name is taken by a folder.
const Screens::Registrar replaceFolder("replace-folder", [] {
    return new CFileReplaceDlg(OnDisk("holiday photos"), Incoming("holiday photos", 40960), nullptr, 124);
});

const Screens::Registrar deleteOne("delete-one", [] {
    CDeleteFilesDlg::SetTrashProbe(&TrashOffered);
    auto* dialog = new CDeleteFilesDlg(InDownloads("report.pdf"), DDM_DELETE, nullptr);
    CDeleteFilesDlg::SetTrashProbe(nullptr);
    return dialog;
});

const Screens::Registrar deleteMany("delete-many", [] {
    return new CDeleteFilesDlg(
        QStringList{InDownloads("report.pdf"), InDownloads("notes.txt"), InDownloads("holiday photos")},
        DDM_DELETE_PERMANENTLY, nullptr);
});

// An item of an archive as its reader lists it.
CTreeItemPtr Listed(const char* path, qint64 size, bool folder)
{
    auto node = CTreeItemPtr::create();
    node->m_Item->m_Path.SetFullPath(QLatin1String(path));
    node->m_Item->m_Size = size;
    node->m_Item->m_Attr = ITEM_ATTR_ARCHIVED | (folder ? ITEM_ATTR_DIRECTORY : 0);
    node->m_Item->m_Modified = QDateTime(QDate(2024, 6, 14), QTime(18, 42));
    return node;
}

// Deleting a file, and a folder of two files, inside an archive.
const Screens::Registrar deleteArchiveItem("delete-archive-item", [] {
    return new CDeleteFilesDlg(CTreeItemList{Listed("docs/report.pdf", 734003, false)}, DDM_DELETE_PERMANENTLY,
                               nullptr);
});

const Screens::Registrar deleteArchiveFolder("delete-archive-folder", [] {
    static const CTreeItemPtr folder = [] {
        const CTreeItemPtr node = Listed("docs", 0, true);
        CTreeItem::Link(Listed("docs/report.pdf", 734003, false), node);
        CTreeItem::Link(Listed("docs/notes.txt", 5120, false), node);
        node->Finish();
        return node;
    }();
    return new CDeleteFilesDlg(CTreeItemList{folder}, DDM_DELETE_PERMANENTLY, nullptr);
});

const Screens::Registrar deleteReadOnlyReplace("delete-readonly-replace", [] {
    return new CDeleteFilesDlg(InDownloads("notes.txt"), DDM_READONLY_REPLACE, nullptr);
});

// The trash refused a file, and says why.
const Screens::Registrar deleteTrashRefused("delete-trash-refused", [] {
    auto* dialog = new CDeleteFilesDlg(InDownloads("report.pdf"), DDM_UNABLE_TO_TRASH, nullptr);
    dialog->ShowReason(QStringLiteral("Permission denied"));
    return dialog;
});

const Screens::Registrar moveReadOnly("move-readonly", [] {
    return new CMoveFilesDlg(InDownloads("holiday photos"), nullptr);
});

// Extracting into a folder named after the archive, which exists.
const Screens::Registrar itemExists("item-exists", [] {
    return new CItemExistsDlg(QStringLiteral("holiday photos"), 1, nullptr);
});

const Screens::Registrar itemExistsRename("item-exists-rename", [] {
    return new CItemExistsDlg(QStringLiteral("report.pdf"), 6, nullptr);
});

// A file where the folder for an extraction would go, shown as what it is.
const Screens::Registrar itemExistsFile("item-exists-file", [] {
    auto* dialog = new CItemExistsDlg(QStringLiteral("notes.txt"), 6, nullptr);
    dialog->ShowExistingItem(InDownloads("notes.txt"));
    return dialog;
});
} // namespace
