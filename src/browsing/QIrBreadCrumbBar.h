#pragma once
// QIrBreadCrumbBar: the address bar. Shows a location as one button per
// element (crumb) the model splits it into, each followed by an arrow that
// opens the model's menu of what lies below it, and a leading arrow with
// the menu of the place above all roots. Leading crumbs that do not fit are
// hidden. A click on free space turns the bar into an editable drop-down:
// Return goes to the typed path as typed (suggestions only show in a list
// to pick from), Escape returns to the crumbs. A crumb can
// be dragged (the model's drag data).
//
// Contract: GUI thread only. locationChanged carries the location cleaned by
// the model and is emitted once for each crumb click, menu choice, typed
// path or setLocation(path, true); setLocation(path, false) only shows.
// Without a model the bar shows nothing and reports nothing.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "browsing/QIrBreadCrumbModelNode.h"

class QComboBox;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QIrAbstractBreadCrumbModel;

class QIrBreadCrumbBar : public QWidget
{
    Q_OBJECT
public:
    explicit QIrBreadCrumbBar(QWidget* parent = nullptr);
    ~QIrBreadCrumbBar() override;

    // The model is not owned and must outlive the bar's use of it.
    void setModel(QIrAbstractBreadCrumbModel* model);
    QIrAbstractBreadCrumbModel* model() const { return m_model; }

    // Shows `path` (the model's default path for ""), cleaned by the model;
    // with `emitSignal` also reports it.
    void setLocation(const QString& path, bool emitSignal = true);
    QString location() const { return m_location; }
    // Splits the location again (the disk or a label may have changed).
    void refresh();
    // The editable drop-down shown while the user types a path.
    QComboBox* comboBox() const { return m_combo; }

    bool isEditing() const;
    // The crumb buttons and arrows as shown, for the window and tests.
    QList<QToolButton*> crumbButtons() const { return m_crumbButtons; }
    QList<QToolButton*> arrowButtons() const { return m_arrowButtons; }
    QToolButton* leadingArrow() const { return m_leadingArrow; }
    // The menu an arrow opened, while it is open.
    QMenu* openMenu() const { return m_openMenu; }

signals:
    void locationChanged(const QString& location);

public slots:
    void startEditing();
    void stopEditing();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void fitCrumbs();
    void openMenuFor(const QIrBreadCrumbModelNode& node, QToolButton* arrow);
    void choose(const QString& path);

    QIrAbstractBreadCrumbModel* m_model = nullptr;
    QString m_location;
    QList<QIrBreadCrumbModelNode> m_nodes;
    QHBoxLayout* m_layout = nullptr;
    QWidget* m_crumbs = nullptr;
    QHBoxLayout* m_crumbLayout = nullptr;
    QToolButton* m_leadingArrow = nullptr;
    QComboBox* m_combo = nullptr;
    QList<QToolButton*> m_crumbButtons;
    QList<QToolButton*> m_arrowButtons;
    QPointer<QMenu> m_openMenu;
};
