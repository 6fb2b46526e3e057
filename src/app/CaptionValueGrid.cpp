#include "app/CaptionValueGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextLayout>
#include <QtMath>
#include <QWidget>

namespace
{
// The width of the widest piece of `label`'s text that cannot be broken over
// lines (the whole text of a label that does not wrap), with its indent.
int UnbreakableWidth(const QLabel* label)
{
    const int indent = qMax(0, label->indent());
    const QString text = label->text();
    if (!label->wordWrap())
        return label->fontMetrics().horizontalAdvance(text) + indent;
    // Laid out at no width, every line holds one piece that cannot be
    // broken further, by the same rules the label wraps with.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(widest) + indent;
}
} // namespace

CCaptionValueGrid::CCaptionValueGrid(QWidget* watched, QGridLayout* grid)
    : CLayoutPassWatch(watched), m_grid(grid)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* caption = grid->itemAtPosition(row, 0);
        QLayoutItem* value = grid->itemAtPosition(row, 1);
        auto* captionLabel = caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
        auto* valueLabel = value ? qobject_cast<QLabel*>(value->widget()) : nullptr;
        if (captionLabel && valueLabel)
            m_rows.append(qMakePair(captionLabel, valueLabel));
    }
    m_minimum[0] = grid->columnMinimumWidth(0);
    m_minimum[1] = grid->columnMinimumWidth(1);
}


void CCaptionValueGrid::Arrange()
{
    int need[2] = {m_minimum[0], m_minimum[1]};
    for (const auto& row : qAsConst(m_rows)) {
        if (!row.first->isVisibleTo(m_watched))
            continue;
        need[0] = qMax(need[0], UnbreakableWidth(row.first));
        need[1] = qMax(need[1], UnbreakableWidth(row.second));
    }
    const int room = m_watched->contentsRect().width() - m_grid->contentsMargins().left()
                     - m_grid->contentsMargins().right() - qMax(0, m_grid->horizontalSpacing());
    const bool stacked = need[0] + need[1] > room;
    if (stacked == m_stacked && !stacked) {
        // Side by side, the caption column keeps its widest word whole.
        if (m_grid->columnMinimumWidth(0) != need[0])
            m_grid->setColumnMinimumWidth(0, need[0]);
        return;
    }
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    for (int i = 0; i < m_rows.size(); ++i) {
        QLabel* caption = m_rows.at(i).first;
        QLabel* value = m_rows.at(i).second;
        m_grid->removeWidget(caption);
        m_grid->removeWidget(value);
        if (stacked) {
            m_grid->addWidget(caption, 2 * i, 0, 1, 2);
            m_grid->addWidget(value, 2 * i + 1, 0, 1, 2);
        } else {
            m_grid->addWidget(caption, i, 0);
            m_grid->addWidget(value, i, 1);
        }
    }
    m_grid->setColumnMinimumWidth(0, stacked ? 0 : need[0]);
    m_grid->setColumnMinimumWidth(1, stacked ? 0 : m_minimum[1]);
}
