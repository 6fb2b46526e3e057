#pragma once
// CDirArchItemModel: a read-only tree of the file system in which archive
// files are containers like folders. Along the way to the walker manager's
// current location (which may run through archives) each archive and
// in-archive folder resolves to a node, and the location itself lists the
// real content of the open archive's current folder; an archive off that
// way only shows one placeholder child, so that it counts as a container.
// The address bar's breadcrumb model is its only user.
//
// Contract: GUI thread only; the walker manager, its reader and the icon
// provider are read on the same thread. Nodes are made lazily on first
// question and kept until a refresh of an ancestor; nothing watches the
// disk. Lookups never throw: a path that does not resolve gives the invalid
// index, and every question about the invalid index answers an empty value
// (the computer icon for fileIcon). The model never changes files.
#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "engine/QTree.h"

class CWalkerMan;

class CDirArchItemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles
    {
        FileIconRole = Qt::DecorationRole,
        FilePathRole = Qt::UserRole + 1, // past the toolkit's own roles
        FileNameRole = Qt::UserRole + 2,
    };

    // What a node stands for: an entry on disk (file information only) or an
    // item inside an archive (tree item, with the path it hangs below).
    class ItemInfo
    {
    public:
        ItemInfo() = default;
        explicit ItemInfo(const QFileInfo& info) : m_info(info) {}
        ItemInfo(const CTreeItemPtr& item, const QString& arcPath, bool arcFlag)
            : m_item(item), m_arcPath(arcPath), m_arcFlag(arcFlag)
        {
        }

        bool isDir() const;
        bool isSymLink() const { return !m_item && m_info.isSymLink(); }
        bool isRoot() const { return !m_item && m_info.isRoot(); }
        QString fileName() const;
        // archive path + "/" + in-archive folder + "/" + name for an item.
        QString absoluteFilePath() const;
        QString absolutePath() const;
        QString symLinkTarget() const { return m_item ? QString() : m_info.symLinkTarget(); }
        // The children: a folder's entries on disk (never "." and "..") or
        // the tree item's children in key order, carrying `arcPath`.
        QList<ItemInfo> entryItemInfoList(const QString& arcPath, const QStringList& nameFilters,
                                          QDir::Filters filters, QDir::SortFlags sort) const;

        QFileInfo m_info;
        CTreeItemPtr m_item;
        QString m_arcPath;
        bool m_arcFlag = false;
    };

    explicit CDirArchItemModel(const CWalkerMan& walkers, QObject* parent = nullptr);
    ~CDirArchItemModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QHash<int, QByteArray> roleNames() const override;

    // The node of a path (need not exist on disk); invalid when it does not
    // resolve. A folder made on disk after its parent was listed is added.
    QModelIndex index(const QString& path, int column = 0) const;
    QString filePath(const QString& path) const { return filePath(index(path)); }
    QString fileName(const QString& path) const { return fileName(index(path)); }
    QIcon fileIcon(const QString& path) const { return fileIcon(index(path)); }
    // Links are resolved first; a link chain that loops gives "".
    QString fileName(const QModelIndex& index) const;
    QString filePath(const QModelIndex& index) const;
    QIcon fileIcon(const QModelIndex& index) const;

    bool isContainer(const QModelIndex& index) const;
    static bool isContainer(const ItemInfo& info);
    // At least one row of the node is a container (populates it).
    bool doesContainSubcontainers(const QModelIndex& index) const;

    void setSorting(QDir::SortFlags sort);
    // Takes the filters from WalkerFileSystemFilter again (the argument is
    // not used) so that the show-hidden setting applies from now on.
    void setFilter(QDir::Filters filter);

public slots:
    void refresh(const QModelIndex& parent = QModelIndex());
    void refreshInner();

private:
    struct DirArchNode
    {
        DirArchNode* parent = nullptr;
        ItemInfo info;
        QIcon icon;
        std::vector<std::unique_ptr<DirArchNode> > children;
        bool populated = false;
        bool stat = false;
    };

    DirArchNode* node(const QModelIndex& index) const;
    DirArchNode* node(int row, DirArchNode* parent) const;
    void populate(DirArchNode* parent) const;
    QList<ItemInfo> children(DirArchNode* parent, bool stat) const;
    void appendChild(DirArchNode* parent, const ItemInfo& info) const;
    QModelIndex indexOf(const DirArchNode* node, int column) const;
    // The info a chain of links leads to; a null info for a loop.
    static QFileInfo resolvedInfo(const QFileInfo& info);
    void invalidate(DirArchNode* node);
    bool currentIsArc() const;
    QString currentLocation() const;

    const CWalkerMan& m_walkers;
    mutable DirArchNode m_root;
    QDir::Filters m_filters;
    QDir::SortFlags m_sort = QDir::DirsFirst | QDir::Name;
    QStringList m_nameFilters = QStringList() << QStringLiteral("*");
    bool m_resolveSymlinks = true;
    bool m_lazyChildCount = false;
    bool m_appendChild = true;
    bool m_stat = false;
    QPersistentModelIndex m_toBeRefreshed;
};
