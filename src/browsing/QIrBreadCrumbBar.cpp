/*
 * Keeps one location string and rebuilds a row of buttons from it through the model. Crumb clicks,
 * menu choices and typed text all go through choose to setLocation, which cleans the path,
 * rebuilds the row and then emits locationChanged. The crumbs and the combo box sit in one layout
 * and take turns being visible; the combo's visibility is itself the editing state. rebuild
 * creates the buttons, while fitCrumbs just shows or hides them and so can run again on each
 * resize.
 */
#include "browsing/QIrBreadCrumbBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDrag>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>


#include "browsing/QIrAbstractBreadCrumbModel.h"

namespace
{
// A crumb button that starts a drag of the model's data for its crumb.
class CrumbButton : public QToolButton
{
public:
    CrumbButton(const QIrBreadCrumbModelNode& node, QWidget* parent)
        : QToolButton(parent), m_node(node)
    {
    }

protected:
    // Remembers where the left button went down, the point mouseMoveEvent measures from. The base
    // handler still runs, so a press and release without a drag stays an ordinary click.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->pos();
        QToolButton::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The distance adds both axes: a move of 6 right and 4 down counts as 10, enough for a
        // start distance of 10. A shorter move, or a null answer from mimeData, falls through to
        // the base handler.
        if ((event->buttons() & Qt::LeftButton) && m_node.model()
            && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            QMimeData* data = m_node.model()->mimeData(m_node);
            if (data) {
                // The drag takes the mouse release, so the button would otherwise stay pressed.
                setDown(false);
                auto* drag = new QDrag(this);
                // The QDrag takes ownership of the data.
                drag->setMimeData(data);
                drag->setPixmap(icon().pixmap(16, 16));
                drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
                return;
            }
        }
        QToolButton::mouseMoveEvent(event);
    }

private:
    QIrBreadCrumbModelNode m_node;
    QPoint m_pressPos;
};

QToolButton* NewArrow(QWidget* parent)
{
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(Qt::RightArrow);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}
} // namespace

QIrBreadCrumbBar::QIrBreadCrumbBar(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 0, 2, 0);
    m_layout->setSpacing(0);
    m_leadingArrow = NewArrow(this);
    m_layout->addWidget(m_leadingArrow);
    m_crumbs = new QWidget(this);
    m_crumbLayout = new QHBoxLayout(m_crumbs);
    m_crumbLayout->setContentsMargins(0, 0, 0, 0);
    m_crumbLayout->setSpacing(0);
    m_layout->addWidget(m_crumbs);
    // This stretch must stay directly after m_crumbs: startEditing and stopEditing find it as the
    // index of m_crumbs plus one.
    m_layout->addStretch(1);
    m_combo = new QComboBox(this);
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // Suggestions come in a list the user may pick from; they never change
    // what was typed: an inline completion would make Return go to the
    // suggestion (the current location) instead of the path typed. Nor
    // does Return swap the text for an entry that matches it in another
    // letter case.
    m_combo->setDuplicatesEnabled(true);
    if (QCompleter* completer = m_combo->completer())
        completer->setCompletionMode(QCompleter::PopupCompletion);
    m_combo->hide();
    m_layout->addWidget(m_combo, 1);
    // Escape and the loss of focus arrive at the line edit, not at the bar, so they are caught
    // there.
    m_combo->lineEdit()->installEventFilter(this);
    connect(m_combo->lineEdit(), &QLineEdit::returnPressed, this, [this]() {
        // One Return can arrive twice through the combo; only the first counts.
        if (!isEditing())
            return;
        const QString typed = m_combo->lineEdit()->text();
        // Editing ends before choose runs, so slots of locationChanged already find the bar
        // showing crumbs.
        stopEditing();
        choose(typed);
    });
    connect(m_leadingArrow, &QToolButton::clicked, this, [this]() {
        // The model is read at the click, so one set after construction is used.
        openMenuFor(QIrBreadCrumbModelNode(QString(), QIrBreadCrumbModelNode::Global, m_model), m_leadingArrow);
    });
    setMinimumHeight(m_combo->sizeHint().height());
}

QIrBreadCrumbBar::~QIrBreadCrumbBar() = default;

// The current location is kept and split by the new model without being cleaned again. A null
// model leaves the row empty.
void QIrBreadCrumbBar::setModel(QIrAbstractBreadCrumbModel* model)
{
    m_model = model;
    rebuild();
}

void QIrBreadCrumbBar::setLocation(const QString& path, bool emitSignal)
{
    if (!m_model)
        return;
    m_location = m_model->cleanPath(path.isEmpty() ? m_model->defaultPath() : path);
    rebuild();
    // Comes after the rebuild, so a slot that queries the bar finds the new location and crumbs.
    // It is emitted even when the location is the same as before.
    if (emitSignal)
        emit locationChanged(m_location);
}

void QIrBreadCrumbBar::refresh()
{
    rebuild();
}

// An empty path, from a cleared text field or a menu entry without data, is ignored here;
// setLocation would take it as a request for the default path.
void QIrBreadCrumbBar::choose(const QString& path)
{
    if (!path.isEmpty())
        setLocation(path, true);
}

bool QIrBreadCrumbBar::isEditing() const
{
    // Asks whether the combo would show if the bar did, so the answer holds even while the window
    // is not on screen.
    return m_combo->isVisibleTo(const_cast<QIrBreadCrumbBar*>(this));
}

void QIrBreadCrumbBar::startEditing()
{
    m_crumbs->hide();
    m_leadingArrow->hide();
    // The free space gives its room to the drop-down.
    m_layout->setStretch(m_layout->indexOf(m_crumbs) + 1, 0);
    m_combo->show();
    m_combo->lineEdit()->setText(m_location);
    m_combo->lineEdit()->selectAll();
    m_combo->setFocus();
}

void QIrBreadCrumbBar::stopEditing()
{
    m_combo->hide();
    m_layout->setStretch(m_layout->indexOf(m_crumbs) + 1, 1);
    m_crumbs->show();
    m_leadingArrow->show();
    fitCrumbs();
}

void QIrBreadCrumbBar::mousePressEvent(QMouseEvent* event)
{
    // Only free space reaches the bar itself: the crumbs take their clicks.
    if (event->button() == Qt::LeftButton && !isEditing()) {
        startEditing();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool QIrBreadCrumbBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_combo->lineEdit()) {
        // Escape is consumed here, so neither the line edit nor a parent acts on it as well.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            stopEditing();
            return true;
        }
        // Opening the suggestion list of the combo can take the focus too, and that must not end
        // editing. The isEditing test skips a focus loss that comes once the combo is hidden.
        // False lets the line edit handle the event itself.
        if (event->type() == QEvent::FocusOut && !m_combo->view()->isVisible() && isEditing()) {
            stopEditing();
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QIrBreadCrumbBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitCrumbs();
}

void QIrBreadCrumbBar::openMenuFor(const QIrBreadCrumbModelNode& node, QToolButton* arrow)
{
    if (!m_model)
        return;
    // At most one menu is tracked, so an earlier one is closed first. m_openMenu turns null by
    // itself when its menu is deleted.
    if (m_openMenu)
        m_openMenu->close();
    QMenu* menu = m_model->buildMenu(node, this);
    if (!menu)
        return;
    m_openMenu = menu;
    connect(menu, &QMenu::triggered, this, [this](QAction* action) { choose(action->data().toString()); });
    // Deletion waits for the event loop, so a triggered signal that follows the hiding still
    // reaches choose.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(arrow->mapToGlobal(QPoint(0, arrow->height())));
}

void QIrBreadCrumbBar::rebuild()
{
    // Deleting a button also takes it out of m_crumbLayout, so the new row starts from an empty
    // layout.
    for (QToolButton* button : m_crumbButtons + m_arrowButtons)
        delete button;
    m_crumbButtons.clear();
    m_arrowButtons.clear();
    m_nodes.clear();
    if (!m_model || m_location.isEmpty())
        return;
    m_nodes = m_model->splitPath(m_location);
    for (const QIrBreadCrumbModelNode& node : m_nodes) {
        auto* crumb = new CrumbButton(node, m_crumbs);
        crumb->setAutoRaise(true);
        crumb->setFocusPolicy(Qt::NoFocus);
        crumb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        crumb->setIcon(m_model->icon(node));
        QString text = m_model->label(node);
        // A typed element that has no node has no label of its own.
        if (text.isEmpty())
            text = QFileInfo(node.path()).fileName();
        crumb->setText(text);
        // The slot holds its own copy of the path, because the click leads back to rebuild, which
        // clears m_nodes.
        const QString path = node.path();
        connect(crumb, &QToolButton::clicked, this, [this, path]() { choose(path); });
        m_crumbLayout->addWidget(crumb);
        m_crumbButtons << crumb;
        // A leaf gets no arrow, so the two button lists need not match by index: a root, a
        // container and a leaf make three crumbs but two arrows.
        if (node.type() != QIrBreadCrumbModelNode::Leaf) {
            QToolButton* arrow = NewArrow(m_crumbs);
            connect(arrow, &QToolButton::clicked, this, [this, node, arrow]() { openMenuFor(node, arrow); });
            m_crumbLayout->addWidget(arrow);
            m_arrowButtons << arrow;
        }
    }
    fitCrumbs();
}

// Adds up widths from the end and hides every crumb before the first that does not fit, so the
// visible ones form an unbroken tail. With a bar 228 wide and a leading arrow of 20, 200 is
// available; crumbs of 60, 80 and 90 add up from the right to 90, 170 and 230, so the first is
// hidden.
void QIrBreadCrumbBar::fitCrumbs()
{
    int available = width() - m_leadingArrow->sizeHint().width() - 8;
    // From the last crumb backwards: the location's own end stays visible.
    int used = 0;
    bool fits = true;
    for (int i = m_crumbButtons.size() - 1; i >= 0; --i) {
        QToolButton* crumb = m_crumbButtons.at(i);
        // The size hint is used because a hidden crumb's actual width may be out of date.
        int width = crumb->sizeHint().width();
        QToolButton* arrow = nullptr;
        const int index = m_crumbLayout->indexOf(crumb);
        if (index + 1 < m_crumbLayout->count()) {
            QWidget* next = m_crumbLayout->itemAt(index + 1)->widget();
            // The next widget may be another crumb, which is a QToolButton as well; only
            // membership in m_arrowButtons shows that it belongs to this crumb.
            if (m_arrowButtons.contains(static_cast<QToolButton*>(next)))
                arrow = static_cast<QToolButton*>(next);
        }
        if (arrow)
            width += arrow->sizeHint().width();
        // The last crumb always shows.
        fits = fits && (used + width <= available || i == m_crumbButtons.size() - 1);
        used += width;
        crumb->setVisible(fits);
        if (arrow)
            arrow->setVisible(fits);
    }
}
