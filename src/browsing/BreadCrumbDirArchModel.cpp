/*
 * Cuts a location into address-bar crumbs and answers for each crumb its icon, label, drag data
 * and drop-down menu. splitPath() gives a crumb its full path and kind; the other methods get that
 * node back and look its path up in m_model again, so no model index is kept between calls. The
 * queries are const yet fill and refresh the tree, which is why m_model is mutable.
 */
#include "browsing/BreadCrumbDirArchModel.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "browsing/DirArchHelper.h"
#include "browsing/ZqFileIconProvider.h"
#include "foundation/PathStringTools.h"

CBreadCrumbDirArchModel::CBreadCrumbDirArchModel(const CWalkerMan& walkers)
    : m_model(walkers)
{
    setItemModel(&m_model);
    setFilter(QDir::Filters());
}

CBreadCrumbDirArchModel::~CBreadCrumbDirArchModel() = default;

void CBreadCrumbDirArchModel::makeCurrent() const
{
    // The tree ignores the argument and takes its own current filter set, so an empty one will do;
    // the call matters for the refresh it sets off.
    m_model.setFilter(QDir::Filters());
}

QString CBreadCrumbDirArchModel::defaultPath() const
{
    return QDir::homePath();
}

QString CBreadCrumbDirArchModel::cleanPath(const QString& path) const
{
    makeCurrent();
    return QDir::cleanPath(path);
}

bool CBreadCrumbDirArchModel::isValid(const QString&) const
{
    return true;
}

QList<QIrBreadCrumbModelNode> CBreadCrumbDirArchModel::splitPath(const QString& path) const
{
    QList<QIrBreadCrumbModelNode> crumbs;
    makeCurrent();
    if (path == CDirArchHelper::myComputer()) {
        crumbs << QIrBreadCrumbModelNode(path, QIrBreadCrumbModelNode::Global, this);
        return crumbs;
    }
    // Cleaning first keeps "..", "." and doubled slashes from becoming crumbs. An empty path has
    // no elements and gives an empty list.
    const QStringList elements = CDirArchHelper::splitPath(QDir::cleanPath(path));
    for (int i = 0; i < elements.size(); ++i) {
        const QString crumbPath = CDirArchHelper::setupPath(elements, i);
        QIrBreadCrumbModelNode::Type type = QIrBreadCrumbModelNode::Root;
        if (i > 0) {
            // An inner crumb is a container without a lookup. The last one is listed on disk if
            // need be, and a path the tree lacks makes it a Leaf.
            const bool below = i < elements.size() - 1 || m_model.doesContainSubcontainers(m_model.index(crumbPath));
            type = below ? QIrBreadCrumbModelNode::Container : QIrBreadCrumbModelNode::Leaf;
        }
        crumbs << QIrBreadCrumbModelNode(crumbPath, type, this);
    }
    return crumbs;
}

QIcon CBreadCrumbDirArchModel::icon(const QIrBreadCrumbModelNode& node) const
{
    // makeCurrent() is not called here, so nodes and the icons cached in them survive the call.
    const QString path = node.path();
    if (node.type() == QIrBreadCrumbModelNode::Global)
        return m_model.fileIcon(path);
    if (QFileInfo::exists(path)) {
        const QModelIndex index = m_model.index(path);
        if (index.isValid())
            return m_model.fileIcon(index);
    }
    // A crumb inside an archive (nested ones included), of a typed path that
    // is not on disk, or of an archive that appeared after its folder was
    // read (the tree learns only of new folders, and its answer for a path
    // it lacks is the computer picture): a crumb is always a container, so
    // it gets the picture the file list gives a folder or an archive of that
    // name.
    const CZqFileIconProvider* provider = CZqFileIconProvider::GetFIP();
    if (IsArchiveName(path))
        return provider->GetArcIconByName(path);
    return provider->m_folderInfo.m_icon;
}

QString CBreadCrumbDirArchModel::label(const QIrBreadCrumbModelNode& node) const
{
    switch (node.type()) {
    case QIrBreadCrumbModelNode::Root:
        return CDirArchHelper::driveLabel(node.path());
    case QIrBreadCrumbModelNode::Global:
        return node.path();
    default:
        return m_model.fileName(node.path());
    }
}

QMimeData* CBreadCrumbDirArchModel::mimeData(const QIrBreadCrumbModelNode& node) const
{
    makeCurrent();
    const QModelIndex index = m_model.index(node.path());
    if (!index.isValid())
        return nullptr;
    // The tree allocates the object and keeps no pointer to it, so the caller owns it.
    return m_model.mimeData(QModelIndexList() << index);
}

QMenu* CBreadCrumbDirArchModel::buildMenu(const QIrBreadCrumbModelNode& node, QWidget* parent) const
{
    makeCurrent();
    if (node.type() == QIrBreadCrumbModelNode::Global) {
        auto* menu = new QMenu(parent);
        for (const QFileInfo& drive : QDir::drives()) {
            const QString path = drive.absoluteFilePath();
            auto* action = new CBreadCrumbDirArchModelMenuAction(m_model.fileIcon(path),
                                                                 CDirArchHelper::driveLabel(path), menu);
            // The action's text is a translated label, so the path to go to has to travel in the
            // data.
            action->setData(m_model.filePath(path));
            menu->addAction(action);
        }
        return menu;
    }
    const QModelIndex index = m_model.index(node.path());
    if (!index.isValid())
        return nullptr;
    auto* menu = new QMenu(parent);
    // rowCount() lists the folder if that has not happened yet. A folder without containers gives
    // an empty menu, not null.
    const int rows = m_model.rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m_model.index(row, 0, index);
        if (!m_model.isContainer(child))
            continue;
        // When the tree resolves links, a linked folder shows its target's name and leads to the
        // target's path.
        auto* action = new CBreadCrumbDirArchModelMenuAction(m_model.fileIcon(child), m_model.fileName(child), menu);
        action->setData(m_model.filePath(child));
        menu->addAction(action);
    }
    return menu;
}

bool CBreadCrumbDirArchModel::supportsMenuNavigation() const
{
    return true;
}

void CBreadCrumbDirArchModel::reset()
{
    // An invalid index stands for the hidden root, so the whole tree is dropped and listed again
    // on demand.
    m_model.refresh(QModelIndex());
}
