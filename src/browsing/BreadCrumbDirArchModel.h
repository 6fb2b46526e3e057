#pragma once
// CBreadCrumbDirArchModel: the address bar's model for locations that may
// run through archives, answering from its own folder-and-archive tree over
// the walker manager. Before a path is split, cleaned, dragged or given a
// menu the tree takes the current show-hidden setting. A crumb inside an
// archive, or of a typed path not on disk, shows the folder or archive
// picture of its name.
//
// Contract: GUI thread only; answers at once (the tree lists folders on
// disk when first asked). A path without a node gives no menu and no drag
// data (null), never an error.
#include <QAction>
#include <QCoreApplication>

#include "browsing/DirArchItemModel.h"
#include "browsing/QIrAbstractBreadCrumbModel.h"

class CWalkerMan;

// An entry of a crumb's menu: icon, text and the target path as data.
class CBreadCrumbDirArchModelMenuAction : public QAction
{
    Q_OBJECT
public:
    using QAction::QAction;
};

class CBreadCrumbDirArchModel : public QIrAbstractBreadCrumbModel
{
    Q_DECLARE_TR_FUNCTIONS(CBreadCrumbDirArchModel)

public:
    explicit CBreadCrumbDirArchModel(const CWalkerMan& walkers);
    ~CBreadCrumbDirArchModel() override;

    QString defaultPath() const override;
    QString cleanPath(const QString& path) const override;
    bool isValid(const QString& path) const override;
    QList<QIrBreadCrumbModelNode> splitPath(const QString& path) const override;
    QIcon icon(const QIrBreadCrumbModelNode& node) const override;
    QString label(const QIrBreadCrumbModelNode& node) const override;
    QMimeData* mimeData(const QIrBreadCrumbModelNode& node) const override;
    QMenu* buildMenu(const QIrBreadCrumbModelNode& node, QWidget* parent) const override;
    bool supportsMenuNavigation() const override;
    void reset() override;

    // Applies the current show-hidden setting to the tree.
    void makeCurrent() const;

    CDirArchItemModel& treeModel() const { return m_model; }

private:
    mutable CDirArchItemModel m_model;
};
