#pragma once
// QIrAbstractBreadCrumbModel: what the address bar asks about locations: how
// to clean and split a path into crumbs, how to label and decorate a crumb,
// what a crumb drags and which menu its arrow opens. It also keeps an item
// model and a filter for the concrete model's use.
//
// Contract: GUI thread only; every operation answers at once. buildMenu and
// mimeData hand ownership to the caller and may answer null (no menu, no
// drag).
#include <QDir>
#include <QIcon>
#include <QList>
#include <QString>

#include "browsing/QIrBreadCrumbModelNode.h"

class QAbstractItemModel;
class QMenu;
class QMimeData;
class QWidget;

class QIrAbstractBreadCrumbModel
{
public:
    virtual ~QIrAbstractBreadCrumbModel();

    // Shown for an empty location.
    virtual QString defaultPath() const = 0;
    // The form a location is reported in.
    virtual QString cleanPath(const QString& path) const = 0;
    virtual bool isValid(const QString& path) const = 0;
    virtual QList<QIrBreadCrumbModelNode> splitPath(const QString& path) const = 0;
    virtual QIcon icon(const QIrBreadCrumbModelNode& node) const = 0;
    virtual QString label(const QIrBreadCrumbModelNode& node) const = 0;
    virtual QMimeData* mimeData(const QIrBreadCrumbModelNode& node) const = 0;
    // The entries carry their target path as data.
    virtual QMenu* buildMenu(const QIrBreadCrumbModelNode& node, QWidget* parent) const = 0;
    virtual bool supportsMenuNavigation() const = 0;
    // Forgets what was cached about the disk.
    virtual void reset() = 0;

    QAbstractItemModel* itemModel() const { return m_itemModel; }
    void setItemModel(QAbstractItemModel* model) { m_itemModel = model; }
    QDir::Filters filter() const { return m_filter; }
    void setFilter(QDir::Filters filter) { m_filter = filter; }

private:
    QAbstractItemModel* m_itemModel = nullptr;
    QDir::Filters m_filter = QDir::AllEntries;
};
