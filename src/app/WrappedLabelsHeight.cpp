#include "app/WrappedLabelsHeight.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPair>
#include <QTimer>
#include <QWidget>

CWrappedLabelsHeight::CWrappedLabelsHeight(QWidget* watched)
    : QObject(watched), m_watched(watched)
{
    watched->installEventFilter(this);
}

bool CWrappedLabelsHeight::eventFilter(QObject* object, QEvent* event)
{
    // After the layout has given the labels their widths: once per pass.
    if (object == m_watched && !m_pending
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest
            || event->type() == QEvent::Show)) {
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            Fit();
        });
    }
    return false;
}

void CWrappedLabelsHeight::Fit()
{
    QList<QPair<QLabel*, int>> heights;
    int growth = 0;
    for (QLabel* label : m_watched->findChildren<QLabel*>()) {
        if (!label->wordWrap() || !label->isVisible())
            continue;
        const int needed = label->heightForWidth(label->width());
        if (needed <= 0 || needed == label->minimumHeight())
            continue;
        heights.append(qMakePair(label, needed));
        growth += needed - label->minimumHeight();
    }
    // The labels grow only into the room the page has left: at the
    // smallest window sizes the rows keep their places and the wrapped
    // lines beyond the first stay hidden.
    const QWidget* page = m_watched->parentWidget();
    while (page && page->parentWidget() && !page->layout())
        page = page->parentWidget();
    const int room = page && page->layout() ? page->height() - page->layout()->minimumSize().height() : growth;
    if (growth > room)
        return;
    for (const auto& entry : qAsConst(heights))
        entry.first->setMinimumHeight(entry.second);
}
