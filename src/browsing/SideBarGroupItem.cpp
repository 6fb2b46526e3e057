/*
 * Draws one side-bar row and turns mouse and drag events into its look and its click signal. The
 * text width measured in calcAndSetMinimumSize() feeds both the minimum size and rects(), and
 * painting and hit testing share rects(), so the hand cursor matches what is drawn. Mouse handlers
 * write m_state and schedule a repaint; paintEvent() derives the colours from it. Selection and
 * number are kept apart from m_state, so hovering does not disturb them.
 */
#include "browsing/SideBarGroupItem.h"

#include <QDragEnterEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "browsing/SideBarGroupItemDragEventCallback.h"

// The order is left, top, right, bottom: 2 pixels above and below the 20 pixel icon give a minimum
// height of 24.
const QMargins CSideBarGroupItem::ItemMargins(0, 2, 0, 2);

CSideBarGroupItem::CSideBarGroupItem(const QIcon& icon, const QString& text, const QVariant& data, QWidget* parent)
    : QWidget(parent), m_data(data)
{
    setupLabel(icon, text);
    setFocusPolicy(Qt::NoFocus);
}

void CSideBarGroupItem::setupLabel(const QIcon& icon, const QString& text)
{
    // Without tracking, Qt sends move events only while a button is held, and the hand cursor
    // would not follow the pointer.
    setMouseTracking(true);
    m_text = text;
    // Measuring and painting both use this copy, so the text is drawn in the font its width was
    // taken from.
    m_font = font();
    if (!icon.isNull())
        m_pixmap = icon.pixmap(IconSize, IconSize, QIcon::Normal, QIcon::Off);
    calcAndSetMinimumSize();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    update();
}

// Pure geometry, also usable without a widget. For size 200 x 24, zero side margins, text 50 wide
// and a pixmap, left-to-right puts the number at x 0, the icon at 15 and the text at 15 + 20 + 4 =
// 39. Right-to-left puts them at 185, 165 and 111; the text then ends at 161, again 4 pixels from
// the icon.
CSideBarItemRects CSideBarGroupItem::itemRects(const QSize& size, const QMargins& margins, int textWidth,
                                               bool hasPixmap, Qt::LayoutDirection direction)
{
    const int w = size.width();
    const int h = size.height();
    const int left = margins.left();
    const int right = margins.right();
    CSideBarItemRects r;
    const int iconTop = (h - IconSize) / 2;
    if (direction == Qt::RightToLeft) {
        r.number = QRect(w - NumberWidth, 0, NumberWidth, h);
        if (hasPixmap)
            r.icon = QRect((w - 1) - right - IconSize - (NumberWidth - 1), iconTop, IconSize, IconSize);
        // The two "- 1" terms cancel out: without a pixmap the text ends at w - NumberWidth -
        // left.
        int textLeft = (w - 1) - left - textWidth - (NumberWidth - 1);
        if (hasPixmap)
            textLeft -= IconSize + right + IconTextGap;
        r.text = QRect(textLeft, 0, textWidth, h);
    } else {
        r.number = QRect(0, 0, NumberWidth, h);
        if (hasPixmap)
            r.icon = QRect(left + NumberWidth, iconTop, IconSize, IconSize);
        const int textLeft = left + NumberWidth + (hasPixmap ? IconSize + IconTextGap : 0);
        r.text = QRect(textLeft, 0, textWidth, h);
    }
    return r;
}

CSideBarItemRects CSideBarGroupItem::rects() const
{
    // The direction comes from the default QLocale, not from the widget's own layoutDirection().
    return itemRects(size(), ItemMargins, m_textWidth, !m_pixmap.isNull(), QLocale().textDirection());
}

void CSideBarGroupItem::updateLabel(const QIcon& icon, const QString& text)
{
    // A null icon must clear the old pixmap here; the text then moves into the icon's place.
    m_pixmap = icon.isNull() ? QPixmap() : icon.pixmap(IconSize, IconSize, QIcon::Normal, QIcon::Off);
    m_text = text;
    calcAndSetMinimumSize();
    update();
}

void CSideBarGroupItem::calcAndSetMinimumSize()
{
    const QFontMetrics metrics(m_font);
    m_textWidth = metrics.horizontalAdvance(m_text);
    m_textHeight = metrics.height();
    // Room for the icon is kept even without one. A 50 pixel text gives 50 + 20 + 23 = 93, while
    // the drawn parts end at 89.
    m_minWidth = m_textWidth + ItemMargins.left() + ItemMargins.right() + IconSize + 23;
    m_minHeight = ItemMargins.top() + ItemMargins.bottom() + IconSize;
    // Tells the parent layout that minimumSizeHint() has changed; without it the row would keep
    // its old space.
    updateGeometry();
}

QSize CSideBarGroupItem::minimumSizeHint() const
{
    return QSize(m_minWidth, m_minHeight);
}

// Shares m_state with hovering, so a later enter, leave or press replaces the highlight, and
// switching it off ends in Normal whatever the state was before.
void CSideBarGroupItem::setDragHighlighted(bool on)
{
    m_state = on ? Hovered : Normal;
    update();
}

void CSideBarGroupItem::setSelected(bool on)
{
    if (m_selected == on)
        return;
    m_selected = on;
    update();
}

void CSideBarGroupItem::setToolTipNum(int number)
{
    // Schedules no repaint; the number shows or disappears at the next paint.
    m_toolTipNum = number;
}

void CSideBarGroupItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_state = Pressed;
        update();
    }
}

void CSideBarGroupItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Requiring Pressed means that a release without a left press on this entry emits nothing.
    if (event->button() == Qt::LeftButton && m_state == Pressed) {
        if (rect().contains(event->pos())) {
            m_state = Hovered;
            // The state is set first, so slots see Hovered. A slot must not delete the entry
            // directly, because update() still runs on it afterwards.
            emit clicked();
        } else {
            // The pointer left while the button was held: no click, and no
            // pressed look left behind.
            m_state = Normal;
        }
    }
    update();
}

void CSideBarGroupItem::mouseMoveEvent(QMouseEvent* event)
{
    const CSideBarItemRects r = rects();
    if (r.text.contains(event->pos()) || r.icon.contains(event->pos())) {
        // The flag saves a setCursor() call on each move within the same area.
        if (!m_handCursor) {
            setCursor(Qt::PointingHandCursor);
            m_handCursor = true;
        }
    } else {
        if (m_handCursor) {
            unsetCursor();
            m_handCursor = false;
        }
        update(r.text);
    }
}

void CSideBarGroupItem::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_state = Hovered;
    update();
}

void CSideBarGroupItem::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_state = Normal;
    if (m_handCursor) {
        unsetCursor();
        m_handCursor = false;
    }
    update();
}

void CSideBarGroupItem::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const CSideBarItemRects r = rects();
    if (!m_pixmap.isNull())
        style()->drawItemPixmap(&painter, r.icon, Qt::AlignLeft | Qt::AlignVCenter, m_pixmap);

    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    QColor textColour = palette().color(QPalette::WindowText);
    // Pressed wins over hovered and selected.
    if (m_state == Pressed)
        textColour = highlight.darker(150);
    else if (m_state == Hovered || m_selected)
        textColour = highlight;
    painter.setFont(m_font);
    painter.setPen(textColour);
    painter.drawText(r.text, Qt::AlignLeft | Qt::AlignVCenter, m_text);

    // Numbers outside 1 to 9, such as the initial -1, draw nothing: with offset 7 the group's
    // third entry gets 10 and stays blank.
    if (m_toolTipNum >= 1 && m_toolTipNum <= 9) {
        painter.setPen(highlight);
        painter.drawText(r.number, Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_toolTipNum));
    }

    if (m_selected) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The selection is the keyboard's; styles that draw focus frames
        // only after a keyboard focus change need to be told.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.backgroundColor = palette().color(QPalette::Dark);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CSideBarGroupItem::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers drag events to widgets that accept drops, and this class does not switch that on
    // itself; an owner that wants them has to.
    if (m_dragEventCallback)
        m_dragEventCallback->sbgiCallbackDragEnterEvent(event, this);
    else
        QWidget::dragEnterEvent(event);
}

void CSideBarGroupItem::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_dragEventCallback)
        m_dragEventCallback->sbgiCallbackDragMoveEvent(event, this);
    else
        QWidget::dragMoveEvent(event);
}

void CSideBarGroupItem::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (m_dragEventCallback)
        m_dragEventCallback->sbgiCallbackDragLeaveEvent(event, this);
    else
        QWidget::dragLeaveEvent(event);
}

void CSideBarGroupItem::dropEvent(QDropEvent* event)
{
    // Qt sends no drag-leave after a drop, so a highlight set during the drag has to be cleared by
    // the callback here.
    if (m_dragEventCallback)
        m_dragEventCallback->sbgiCallbackDropEvent(event, this);
    else
        QWidget::dropEvent(event);
}
