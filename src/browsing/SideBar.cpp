/*
 * Treats the entries of all groups as one run of indices, worked out afresh from the group sizes
 * by numItems, itemAt and findItem. m_selectedIndex is such an index, so a change in an earlier
 * group shifts its meaning: addGroupItem and removeGroupItem drop the selection, change the group
 * and then look the entry up again. Each group's itemChanged leads to onItemsChanged, which
 * renumbers the entries if numbers are showing.
 */
#include "browsing/SideBar.h"

#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "browsing/SideBarGroup.h"
#include "browsing/SideBarGroupItem.h"

namespace
{
constexpr int ContentsSpacing = 5;
const QMargins ContentsMargins(5, 5, 5, 5);
} // namespace

CSideBar::CSideBar(QWidget* parent)
    : QScrollArea(parent), m_layout(new QVBoxLayout)
{
    // Tab brings the focus here, and focusInEvent then selects the first entry; a click on the
    // column does not take the focus.
    setFocusPolicy(Qt::TabFocus);
}

CSideBar::~CSideBar()
{
    // Installed, the layout belongs to the contents widget.
    if (!m_layout->parent())
        delete m_layout;
}

void CSideBar::setupUI()
{
    // A layout with a parent is already installed, so a second call does nothing.
    if (m_layout->parent())
        return;
    if (!widget()) {
        setWidget(new QWidget);
        setWidgetResizable(true);
    }
    widget()->setLayout(m_layout);
    m_layout->setSpacing(ContentsSpacing);
    m_layout->setContentsMargins(ContentsMargins);
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
    m_layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

CSideBarGroup* CSideBar::addGroup(const QString& title)
{
    auto* group = new CSideBarGroup(title, widget());
    // The group count is the position just before the closing spacer: with two groups the third
    // goes in at 2, and the spacer keeps pushing the groups to the top.
    m_layout->insertWidget(m_groups.size(), group);
    m_groups.append(group);
    connect(group, &CSideBarGroup::itemChanged, this, &CSideBar::onItemsChanged);
    return group;
}

CSideBarGroupItem* CSideBar::addGroupItem(CSideBarGroup* group, const QIcon& icon, const QString& text,
                                          const QVariant& data)
{
    if (!group || !m_groups.contains(group))
        return nullptr;
    // The entry is remembered, not its index. With groups of 2 and 3 entries and index 3 selected,
    // an addition to the first group moves that entry to index 4.
    CSideBarGroupItem* selected = m_selectedIndex >= 0 ? itemAt(unsigned(m_selectedIndex)) : nullptr;
    changeSelectionTo(-1);
    CSideBarGroupItem* item = group->addItem(icon, text, data);
    if (selected)
        changeSelectionTo(findItem(selected));
    return item;
}

void CSideBar::removeGroupItem(CSideBarGroupItem* item)
{
    CSideBarGroup* group = nullptr;
    if (findItem(item, &group) < 0)
        return;
    const int index = m_selectedIndex;
    CSideBarGroupItem* selected = index >= 0 ? itemAt(unsigned(index)) : nullptr;
    changeSelectionTo(-1);
    group->removeItem(item);
    if (index < 0)
        return;
    if (selected != item)
        changeSelectionTo(findItem(selected));
    else
        changeSelectionTo(qMin(index, numItems() - 1));
}

void CSideBar::clear()
{
    // Set directly, since the entries go away with their groups and need no unmarking. Hiding
    // takes the groups off the screen at once, while deletion waits for the event loop.
    m_selectedIndex = -1;
    for (CSideBarGroup* group : m_groups) {
        group->hide();
        group->deleteLater();
    }
    m_groups.clear();
}

int CSideBar::numItems() const
{
    int count = 0;
    for (const CSideBarGroup* group : m_groups)
        count += group->items().size();
    return count;
}

// Takes off each group's size until n falls inside one: with groups of 2 and 3, n = 3 leaves 1,
// the second group's second entry. Past the end the result is null.
CSideBarGroupItem* CSideBar::itemAt(unsigned n) const
{
    for (const CSideBarGroup* group : m_groups) {
        const unsigned size = unsigned(group->items().size());
        if (n < size)
            return group->items()[int(n)];
        n -= size;
    }
    return nullptr;
}

// Returns the index over all groups, or -1 for null or an unknown entry; *group is written only on
// success.
int CSideBar::findItem(const CSideBarGroupItem* item, CSideBarGroup** group) const
{
    if (!item)
        return -1;
    int offset = 0;
    for (CSideBarGroup* candidate : m_groups) {
        const int at = candidate->items().indexOf(const_cast<CSideBarGroupItem*>(item));
        if (at >= 0) {
            if (group)
                *group = candidate;
            return offset + at;
        }
        offset += candidate->items().size();
    }
    return -1;
}

// The old index is resolved through itemAt, so this must run before the groups change, or the
// wrong entry would be unmarked. An n past the end leaves nothing selected.
void CSideBar::changeSelectionTo(int n)
{
    if (n == m_selectedIndex)
        return;
    if (m_selectedIndex >= 0) {
        if (CSideBarGroupItem* old = itemAt(unsigned(m_selectedIndex)))
            old->setSelected(false);
    }
    m_selectedIndex = n;
    if (n >= 0) {
        if (CSideBarGroupItem* item = itemAt(unsigned(n)))
            item->setSelected(true);
        else
            m_selectedIndex = -1;
    }
}

void CSideBar::clickOnItemByIndex(int n)
{
    if (n < 1 || n > numItems())
        return;
    if (CSideBarGroupItem* item = itemAt(unsigned(n - 1)))
        emit item->clicked();
}

void CSideBar::showToolTips()
{
    int offset = 0;
    for (CSideBarGroup* group : m_groups) {
        group->showToolTips(offset);
        offset += group->items().size();
    }
}

void CSideBar::hideToolTips()
{
    for (CSideBarGroup* group : m_groups)
        group->hideToolTips();
}

void CSideBar::onItemsChanged()
{
    for (CSideBarGroup* group : m_groups) {
        for (const CSideBarGroupItem* item : group->items()) {
            // A number from 1 to 9 on an entry is the sign that numbers are showing. One pass
            // renumbers all groups, so the search ends at the first hit.
            if (item->m_toolTipNum >= 1 && item->m_toolTipNum <= 9) {
                hideToolTips();
                showToolTips();
                return;
            }
        }
    }
}

// Up and Down need an existing selection and stop at the ends; Home and End can start one. The
// scroll area's own handler is bypassed, so these keys do not scroll it.
void CSideBar::keyPressEvent(QKeyEvent* event)
{
    const int count = numItems();
    switch (event->key()) {
    case Qt::Key_Up:
        if (m_selectedIndex > 0)
            changeSelectionTo(m_selectedIndex - 1);
        break;
    case Qt::Key_Down:
        if (m_selectedIndex >= 0 && m_selectedIndex < count - 1)
            changeSelectionTo(m_selectedIndex + 1);
        break;
    case Qt::Key_Home:
        if (count > 0)
            changeSelectionTo(0);
        break;
    case Qt::Key_End:
        if (count > 0)
            changeSelectionTo(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selectedIndex >= 0) {
            if (CSideBarGroupItem* item = itemAt(unsigned(m_selectedIndex)))
                emit item->clicked();
        }
        break;
    default:
        break;
    }
    // The plain widget handler: the parent sees every key too.
    QWidget::keyPressEvent(event);
}

void CSideBar::focusInEvent(QFocusEvent* event)
{
    // When the window merely becomes active again, the selection stays where it was; focusOutEvent
    // likewise keeps it when the window is deactivated.
    if (event->reason() != Qt::ActiveWindowFocusReason && numItems() > 0)
        changeSelectionTo(0);
    QScrollArea::focusInEvent(event);
}

void CSideBar::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        changeSelectionTo(-1);
    QScrollArea::focusOutEvent(event);
}
