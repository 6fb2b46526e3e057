/*
 * Presents the folders on disk and the content of the archive at the current location as one tree
 * that is filled on demand. A node holds an ItemInfo, which is either a file on disk or a record
 * of an archive; children() decides what lies below it and populate() stores that as rows. Model
 * indexes carry raw node pointers, so refresh(), which deletes nodes, first resets the persistent
 * indexes below them. What an archive node lists depends on the walker manager's location at the
 * moment it is filled. Even const queries add nodes and cache icons.
 */
#include "browsing/DirArchItemModel.h"

#include <QMimeData>
#include <QSet>
#include <QUrl>

#include "browsing/BaseWalker.h"
#include "browsing/WalkerMan.h"
#include "browsing/ZqFileIconProvider.h"
#include "engine/Unarc.h"
#include "foundation/FileSystemTools.h"
#include "foundation/PathStringTools.h"

namespace
{
// The name of the placeholder an archive off the current location shows.
const QString kPlaceholderName = QStringLiteral("TEST_NAME");

// An in-archive record that only carries a name: what an archive or
// in-archive folder on the way to the location shows before it is open.
CTreeItemPtr Placeholder(const QString& name)
{
    CTreeItemPtr item(new CTreeItem);
    item->m_Item->m_Index = -1;
    item->m_Item->m_Attr = 0;
    item->m_Item->m_Path.SetFullPath(name);
    item->m_Item->m_Path.SetDir(QString());
    item->m_Item->m_Path.m_Name = name;
    return item;
}
} // namespace

// --- ItemInfo --------------------------------------------------------------

bool CDirArchItemModel::ItemInfo::isDir() const
{
    // m_item tells the two kinds apart: when set, the node is an archive record; when null, m_info
    // describes a file on disk.
    return m_item ? m_item->GetItem()->IsDir() : m_info.isDir();
}

QString CDirArchItemModel::ItemInfo::fileName() const
{
    return m_item ? m_item->GetItem()->m_Path.m_Name : m_info.fileName();
}

QString CDirArchItemModel::ItemInfo::absolutePath() const
{
    if (!m_item)
        return m_info.absolutePath();
    // absoluteFilePath() adds the name without a separator, so this text has to end in a slash:
    // /d/a.zip with the folder part "docs/" gives "/d/a.zip/docs/". The path of a file on disk has
    // no such trailing slash.
    return m_arcPath + QLatin1Char('/') + m_item->GetItem()->GetPathSlash();
}

QString CDirArchItemModel::ItemInfo::absoluteFilePath() const
{
    if (!m_item)
        return m_info.absoluteFilePath();
    return absolutePath() + m_item->GetItem()->m_Path.m_Name;
}

QList<CDirArchItemModel::ItemInfo> CDirArchItemModel::ItemInfo::entryItemInfoList(
    const QString& arcPath, const QStringList& nameFilters, QDir::Filters filters, QDir::SortFlags sort) const
{
    QList<ItemInfo> list;
    // Archive records come in the order of the archive's own tree; name filters, filters and
    // sorting apply to folders on disk alone.
    if (m_item) {
        for (const CTreeItemPtr& child : m_item->GetChildren()) {
            if (!child->GetItem()->IsDots())
                list.append(ItemInfo(child, arcPath, false));
        }
        return list;
    }
    // The dot entries are kept out whatever the filters say. As folders below themselves they
    // would make the tree endless.
    const QFileInfoList entries =
        QDir(m_info.absoluteFilePath()).entryInfoList(nameFilters, filters | QDir::NoDotAndDotDot, sort);
    for (const QFileInfo& entry : entries)
        list.append(ItemInfo(entry));
    return list;
}

// --- the model ---------------------------------------------------------------

CDirArchItemModel::CDirArchItemModel(const CWalkerMan& walkers, QObject* parent)
    : QAbstractItemModel(parent)
    , m_walkers(walkers)
    , m_filters(WalkerFileSystemFilter)
{
}

CDirArchItemModel::~CDirArchItemModel() = default;

QHash<int, QByteArray> CDirArchItemModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(FileIconRole, QByteArrayLiteral("fileIcon"));
    names.insert(FilePathRole, QByteArrayLiteral("filePath"));
    names.insert(FileNameRole, QByteArrayLiteral("fileName"));
    return names;
}

bool CDirArchItemModel::currentIsArc() const
{
    const QSharedPointer<CBaseWalker>& walker = m_walkers.GetCurrentWalker();
    // Without a walker the answer is simply "not in an archive".
    return walker && walker->IsArc();
}

QString CDirArchItemModel::currentLocation() const
{
    return m_walkers.GetCurrentPath().FullPath();
}

CDirArchItemModel::DirArchNode* CDirArchItemModel::node(const QModelIndex& index) const
{
    // The hidden root has no index of its own, so an invalid index stands for it. An index of
    // another model is treated alike, since its pointer would not be a DirArchNode.
    if (!index.isValid() || index.model() != this)
        return &m_root;
    return static_cast<DirArchNode*>(index.internalPointer());
}

CDirArchItemModel::DirArchNode* CDirArchItemModel::node(int row, DirArchNode* parent) const
{
    // The rows must be listed before the range test below, or the first access to a folder would
    // find none.
    if (!parent->populated && (parent == &m_root || isContainer(parent->info)))
        populate(parent);
    if (row < 0 || row >= int(parent->children.size())) {
        qWarning("node: the row does not exist");
        return nullptr;
    }
    return parent->children[size_t(row)].get();
}

QModelIndex CDirArchItemModel::indexOf(const DirArchNode* n, int column) const
{
    if (!n || n == &m_root)
        return QModelIndex();
    // Top-level nodes store a null parent, so their row is looked up in m_root.
    const DirArchNode* parent = n->parent ? n->parent : &m_root;
    // A node does not know its row, so it is searched for by address; the cost grows with the
    // number of siblings.
    for (size_t row = 0; row < parent->children.size(); ++row) {
        if (parent->children[row].get() == n)
            return createIndex(int(row), column, const_cast<DirArchNode*>(n));
    }
    return QModelIndex();
}

QModelIndex CDirArchItemModel::index(int row, int column, const QModelIndex& parent) const
{
    // Children hang on column 0 only, as Qt's models do by convention; parent() and rowCount()
    // keep to the same rule.
    if (row < 0 || column < 0 || column >= columnCount(parent) || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    DirArchNode* child = node(row, node(parent));
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CDirArchItemModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    const DirArchNode* n = node(child);
    return n->parent ? indexOf(n->parent, 0) : QModelIndex();
}

int CDirArchItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    DirArchNode* n = node(parent);
    // A node that is no container is not listed and reports 0 rows.
    if (!n->populated && (n == &m_root || isContainer(n->info)))
        populate(n);
    return int(n->children.size());
}

int CDirArchItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : 4;
}

bool CDirArchItemModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return false;
    if (!parent.isValid())
        return true;
    const DirArchNode* n = node(parent);
    // With lazy counting a container claims children without being listed, so an empty folder does
    // so too. The exact answer below reads the folder.
    if (m_lazyChildCount)
        return isContainer(n->info);
    return isContainer(n->info) && rowCount(parent) > 0;
}

QVariant CDirArchItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const DirArchNode* n = node(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case 0:
            // A top-level node shows its whole path because the file name of "/" is empty. Names
            // here are those of the links themselves, while FileNameRole may give the name of a
            // link's target.
            return n->parent ? n->info.fileName() : n->info.absoluteFilePath();
        case 1:
        case 2:
        case 3:
            return QString();
        default:
            qWarning("data: invalid display value column %d", index.column());
            return QVariant();
        }
    }
    if (index.column() == 0) {
        if (role == FileIconRole)
            return fileIcon(index);
        if (role == FilePathRole)
            return filePath(index);
        if (role == FileNameRole)
            return fileName(index);
    }
    if (index.column() == 1 && role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight);
    return QVariant();
}

bool CDirArchItemModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

QVariant CDirArchItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractItemModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0: return tr("Name", "IDS_DIR_NAME");
    case 1: return tr("Size", "IDS_DIR_SIZE");
    case 2: return tr("Type", "IDS_DIR_OTHER");
    case 3: return tr("Date Modified", "IDS_DIR_DATE_MODIFIED");
    default: return QVariant();
    }
}

QStringList CDirArchItemModel::mimeTypes() const
{
    return QStringList() << QStringLiteral("text/uri-list");
}

QMimeData* CDirArchItemModel::mimeData(const QModelIndexList& indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        // A selected row can come with one index per column; taking column 0 alone keeps its path
        // from being repeated.
        if (index.column() == 0)
            urls << QUrl::fromLocalFile(filePath(index));
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

bool CDirArchItemModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    return false;
}

Qt::DropActions CDirArchItemModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::ItemFlags CDirArchItemModel::flags(const QModelIndex&) const
{
    // No item can be selected or dragged through a view; the address bar's model calls mimeData()
    // directly.
    return Qt::NoItemFlags;
}

void CDirArchItemModel::sort(int column, Qt::SortOrder order)
{
    QDir::SortFlags sort = QDir::DirsFirst | QDir::IgnoreCase;
    switch (column) {
    case 0: sort |= QDir::Name; break;
    case 1: sort |= QDir::Size; break;
    case 2: sort |= QDir::Type; break;
    case 3: sort |= QDir::Time; break;
    // QDir::Name is zero, so an unknown column ends up sorted by name as well.
    default: break;
    }
    if (order == Qt::DescendingOrder)
        sort |= QDir::Reversed;
    setSorting(sort);
}

void CDirArchItemModel::invalidate(DirArchNode* n)
{
    // Rows already listed stay in place. The flag is read when populate() next lists a node.
    n->stat = false;
    for (auto& child : n->children)
        invalidate(child.get());
}

void CDirArchItemModel::setSorting(QDir::SortFlags sort)
{
    m_sort = sort;
    emit layoutAboutToBeChanged();
    // With m_stat set, the nodes are dropped and listed again on demand; otherwise they are kept
    // and merely marked.
    if (m_stat)
        refresh(QModelIndex());
    else
        invalidate(&m_root);
    emit layoutChanged();
}

void CDirArchItemModel::setFilter(QDir::Filters)
{
    // The parameter is ignored: the filter is read anew on each call, which is how a changed
    // setting reaches the tree.
    m_filters = WalkerFileSystemFilter;
    emit layoutAboutToBeChanged();
    if (m_stat)
        refresh(QModelIndex());
    else
        invalidate(&m_root);
    emit layoutChanged();
}

void CDirArchItemModel::refresh(const QModelIndex& parent)
{
    DirArchNode* n = node(parent);
    emit layoutAboutToBeChanged();
    // Indexes into the dropped children must not outlive them.
    QModelIndexList from, to;
    // This walk reads the nodes behind the indexes, so it must be done before the children are
    // cleared.
    for (const QModelIndex& index : persistentIndexList()) {
        for (const DirArchNode* up = node(index); up; up = up->parent) {
            // Top-level nodes have a null parent and never match n, so the root needs its own
            // test. The index of n itself is kept, as n is not deleted.
            if (n == &m_root || up->parent == n) {
                from << index;
                to << QModelIndex();
                break;
            }
        }
    }
    changePersistentIndexList(from, to);
    n->stat = true;
    // Frees the whole subtree. Plain indexes and node pointers below n are invalid from here on.
    n->children.clear();
    // Makes the next rowCount(), node() or path lookup list the node again.
    n->populated = false;
    emit layoutChanged();
}

void CDirArchItemModel::refreshInner()
{
    // If the remembered index has become invalid in the meantime, it stands for the root and the
    // whole tree is dropped.
    refresh(m_toBeRefreshed);
    m_toBeRefreshed = QPersistentModelIndex();
}

bool CDirArchItemModel::isContainer(const ItemInfo& info)
{
    // An archive on disk is recognised by its name. m_arcFlag lets a node count as a container
    // whatever its name or attributes say.
    return info.isDir() || IsArchiveName(info.absoluteFilePath()) || info.m_arcFlag;
}

bool CDirArchItemModel::isContainer(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return false;
    return isContainer(node(index)->info);
}

bool CDirArchItemModel::doesContainSubcontainers(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return false;
    // Lists one level only, and the loop stops at the first container found.
    const int rows = rowCount(index);
    for (int row = 0; row < rows; ++row) {
        if (isContainer(this->index(row, 0, index)))
            return true;
    }
    return false;
}

void CDirArchItemModel::appendChild(DirArchNode* parent, const ItemInfo& info) const
{
    std::unique_ptr<DirArchNode> child(new DirArchNode);
    // Top-level nodes get null and not &m_root. parent(), data(), fileName() and filePath() tell
    // them by this.
    child->parent = parent == &m_root ? nullptr : parent;
    child->info = info;
    child->stat = m_stat;
    // The vector owns pointers and not nodes, so growing it leaves the nodes where they are and
    // existing indexes stay valid.
    parent->children.push_back(std::move(child));
}

void CDirArchItemModel::populate(DirArchNode* parent) const
{
    // Set even if nothing is found, so an empty folder is not listed again. The rows are appended,
    // so calling this for a filled node would double them; callers test the flag first.
    parent->populated = true;
    const QList<ItemInfo> list = children(parent, parent->stat);
    for (const ItemInfo& info : list)
        appendChild(parent, info);
}

QList<CDirArchItemModel::ItemInfo> CDirArchItemModel::children(DirArchNode* parent, bool stat) const
{
    QList<ItemInfo> list;
    if (parent == &m_root) {
        // On Linux this is the single root "/".
        for (const QFileInfo& drive : QDir::drives())
            list.append(ItemInfo(drive));
        return list;
    }
    const ItemInfo& info = parent->info;
    if (info.isDir()) {
        if (info.isSymLink() && m_resolveSymlinks) {
            QString target = info.symLinkTarget();
            // A target of "/" must stay whole, hence the length test; "/data/" becomes "/data".
            if (target.size() > 1 && target.endsWith(QLatin1Char('/')))
                target.chop(1);
            // The target is listed in place of the link, so the children carry paths below the
            // target and not below the link.
            const ItemInfo resolved{QFileInfo(target)};
            if (stat)
                return resolved.entryItemInfoList(QString(), m_nameFilters, m_filters, m_sort);
            return resolved.entryItemInfoList(QString(), m_nameFilters, WalkerFileSystemFilter, QDir::NoSort);
        }
        return info.entryItemInfoList(currentIsArc() ? info.m_arcPath : QString(), m_nameFilters,
                                      WalkerFileSystemFilter, QDir::DirsFirst);
    }
    // Away from archives, an archive file has no rows at all.
    if (!currentIsArc())
        return list;
    const QString path = info.absoluteFilePath();
    const QString location = currentLocation();
    // The node is the location itself, so the open archive can supply the real records.
    if (path.compare(location, Qt::CaseInsensitive) == 0) {
        const QSharedPointer<IUnarc> reader = m_walkers.GetCurrentWalker()->GetUnarc();
        // An archive that has no reader or no current folder yet gives no rows.
        if (!reader || !reader->m_AFS.GetCurrent())
            return list;
        const CAFS& tree = reader->m_AFS;
        // The open archive's own path: the location without the in-archive
        // folder it stands on.
        QString arcPath = location;
        const QString currDir = tree.GetCurrDir();
        // A record adds its in-archive folder to arcPath itself, so leaving it on would double it.
        // For /d/a.zip/docs with the current folder docs, 4 + 1 characters are cut and /d/a.zip
        // remains.
        if (!currDir.isEmpty() && arcPath.endsWith(QLatin1Char('/') + currDir))
            arcPath.chop(currDir.size() + 1);
        for (const CTreeItemPtr& child : tree.GetCurrent()->GetChildren()) {
            if (!child->GetItem()->IsDots())
                list.append(ItemInfo(child, arcPath, false));
        }
        return list;
    }
    // A node is on the way to the location only when the location goes on
    // below it: /d/a.zip must not take a child from /d/a.zipx/y.
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    if (location.startsWith(prefix, Qt::CaseSensitive)) {
        const QString rest = location.mid(prefix.size());
        // For the node /d/a.zip and the location /d/a.zip/docs/x, rest is "docs/x" and the one
        // child is named docs. Its own path is /d/a.zip/docs, so the same step repeats until a
        // node equals the location.
        const QString next = rest.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
        if (!next.isEmpty()) {
            list.append(ItemInfo(Placeholder(next), path, true));
            return list;
        }
    }
    // The location does not lead through this archive, so it is not opened; one row stands for the
    // unread content and rowCount() gives 1.
    list.append(ItemInfo(Placeholder(kPlaceholderName), path, true));
    return list;
}

QModelIndex CDirArchItemModel::index(const QString& path, int column) const
{
    if (path.isEmpty())
        return QModelIndex();
    // A relative path is taken from the process's working folder.
    const QString absolute = QDir(path).absolutePath();
    QStringList elements = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only a text that itself means the root gets the root's node; "." read from the working
    // folder "/" does not.
    if (elements.isEmpty() && path != QLatin1String("/") && QDir::cleanPath(path) != QLatin1String("/"))
        return QModelIndex();
    if (!m_root.populated)
        populate(&m_root);
    // The split drops the root, but the top row is named "/" and has to be matched first:
    // /home/user becomes "/", "home", "user".
    elements.prepend(QStringLiteral("/"));

    DirArchNode* parent = &m_root;
    for (int i = 0; i < elements.size(); ++i) {
        const QString& element = elements.at(i);
        const bool last = i == elements.size() - 1;
        if (!parent->populated)
            populate(parent);
        DirArchNode* found = nullptr;
        // The test comes before the decrement, so the unsigned counter stops cleanly at 0. Of two
        // rows with one name the later wins.
        for (size_t row = parent->children.size(); row-- > 0;) {
            DirArchNode* child = parent->children[row].get();
            const QString name =
                parent == &m_root ? child->info.absoluteFilePath() : child->info.fileName();
            if (name == element) {
                found = child;
                break;
            }
        }
        // A folder listed earlier does not notice newcomers. If m_appendChild allows it, a folder
        // now on disk gets a row here, even one the filter had left out; a missing file or archive
        // does not.
        if (!found) {
            // Below the root the joined text starts with two slashes, "//home", which cleanPath()
            // reduces to "/home".
            const QString onDisk = QDir::cleanPath(parent->info.absoluteFilePath() + QLatin1Char('/') + element);
            if (!m_appendChild || parent == &m_root || !QFileInfo(onDisk).isDir())
                return QModelIndex();
            // The lookup is const, but announcing the row to views needs the non-const insert
            // calls.
            auto* self = const_cast<CDirArchItemModel*>(this);
            // The row goes to the end and not to its sorted place, so the existing rows keep their
            // numbers.
            const int row = int(parent->children.size());
            self->beginInsertRows(indexOf(parent, 0), row, row);
            appendChild(parent, ItemInfo(QFileInfo(onDisk)));
            self->endInsertRows();
            found = parent->children.back().get();
        }
        if (last)
            found->stat = true;
        parent = found;
    }
    return indexOf(parent, column);
}

QFileInfo CDirArchItemModel::resolvedInfo(const QFileInfo& info)
{
    QFileInfo current = info;
    QSet<QString> seen;
    seen.insert(current.absoluteFilePath());
    // Follows a chain of links one at a time and remembers the paths met. With a leading to b and
    // b back to a, the second visit to a ends the loop with an empty QFileInfo.
    while (current.isSymLink()) {
        const QString target = QFile::symLinkTarget(current.absoluteFilePath());
        // A link that cannot be read also gives an empty QFileInfo; callers recognise it by its
        // empty filePath().
        if (target.isEmpty())
            return QFileInfo();
        // A relative target counts from the link's own folder; an absolute one passes unchanged.
        current = QFileInfo(QDir(current.absolutePath()).absoluteFilePath(target));
        const QString key = QDir::cleanPath(current.absoluteFilePath());
        if (seen.contains(key))
            return QFileInfo();
        seen.insert(key);
    }
    return current;
}

QString CDirArchItemModel::fileName(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QString();
    const DirArchNode* n = node(index);
    if (!n->parent)
        return n->info.absoluteFilePath();
    // A link /d/l to /data/x is named "x" here, and filePath() likewise gives /data/x, so name and
    // path agree. A circle of links gives an empty string in both.
    if (m_resolveSymlinks && n->info.isSymLink()) {
        const QFileInfo resolved = resolvedInfo(n->info.m_info);
        return resolved.filePath().isEmpty() ? QString() : resolved.fileName();
    }
    return n->info.fileName();
}

QString CDirArchItemModel::filePath(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QString();
    const DirArchNode* n = node(index);
    if (!n->parent)
        return n->info.absoluteFilePath();
    if (m_resolveSymlinks && n->info.isSymLink()) {
        const QFileInfo resolved = resolvedInfo(n->info.m_info);
        return resolved.filePath().isEmpty() ? QString() : QDir::cleanPath(resolved.absoluteFilePath());
    }
    // Cleaning also takes out doubled slashes left by joining an archive's path and a record's
    // folder.
    return QDir::cleanPath(n->info.absoluteFilePath());
}

QIcon CDirArchItemModel::fileIcon(const QModelIndex& index) const
{
    CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
    if (!index.isValid() || index.model() != this)
        return provider->m_computerInfo.m_icon;
    DirArchNode* n = node(index);
    // The icon is kept in the node until refresh() drops the node, so a later change of the file
    // does not show before that. A null icon is asked for again next time.
    if (n->icon.isNull()) {
        if (n->info.m_item)
            provider->GetInfo(n->info.m_item->GetItem(), false, false);
        else
            provider->GetInfo(n->info.m_info, false);
        // The provider is one shared object: GetInfo() leaves its result there for CurIcon(), so
        // no other request may come between the two calls.
        n->icon = provider->CurIcon();
    }
    return n->icon;
}
