/*
 * Stacks a title and its entries in a vertical layout, with m_items holding the entries in the
 * same order. Both changes to the list emit itemChanged after m_items is up to date, so a slot can
 * count and renumber the entries at once.
 */
#include "browsing/SideBarGroup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "browsing/SideBarGroupItem.h"

namespace
{
const QMargins GroupMargins(5, 2, 5, 2);
constexpr int TitleHeight = 20;
constexpr int TitleWeight = 75;
} // namespace

CSideBarGroup::CSideBarGroup(const QString& title, QWidget* parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_titleLabel(new QLabel(title, this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(GroupMargins);
    QFont bold = m_titleLabel->font();
    bold.setWeight(TitleWeight);
    m_titleLabel->setFont(bold);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setFrameShape(QFrame::NoFrame);
    m_titleLabel->setFixedHeight(TitleHeight);
    m_layout->addWidget(m_titleLabel);
}

QString CSideBarGroup::title() const
{
    return m_titleLabel->text();
}

CSideBarGroupItem* CSideBarGroup::addItem(const QIcon& icon, const QString& text, const QVariant& data)
{
    auto* item = new CSideBarGroupItem(icon, text, data, this);
    m_layout->addWidget(item);
    m_items.append(item);
    emit itemChanged();
    return item;
}

void CSideBarGroup::removeItem(CSideBarGroupItem* item)
{
    // An entry of another group is left alone and no signal is sent.
    if (!m_items.removeOne(item))
        return;
    item->hide();
    // Deferred, so an entry can be removed from within its own signal.
    item->deleteLater();
    emit itemChanged();
}

// The offset is the number of entries in earlier groups: with 2, the entries here get 3, 4 and so
// on.
void CSideBarGroup::showToolTips(int offset)
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setToolTipNum(offset + i + 1);
    update();
}

void CSideBarGroup::hideToolTips()
{
    for (CSideBarGroupItem* item : m_items)
        item->setToolTipNum(-1);
    update();
}
