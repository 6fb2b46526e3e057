#pragma once
// CSideBarGroupItem: one entry of the places side bar: a 20 x 20 icon, a
// text and the owner's data (the place's path). It paints its number (1 to
// 9) while Ctrl is held, its keyboard selection, and its hover and pressed
// states; a left click inside emits clicked(). Drag events go to the owner's
// callback when one is set.
//
// Contract: GUI thread only; never blocks. itemRects() is the pure geometry
// of the number, icon and text, mirrored for right-to-left locales.
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QVariant>
#include <QWidget>

class CSideBarGroupItemDragEventCallback;

// Where an entry draws its parts (left, top, width, height).
struct CSideBarItemRects
{
    QRect number;
    QRect icon;     // empty without a pixmap
    QRect text;
};

class CSideBarGroupItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int IconSize = 20;
    static constexpr int NumberWidth = 15;
    static constexpr int IconTextGap = 4;
    static const QMargins ItemMargins;

    CSideBarGroupItem(const QIcon& icon, const QString& text, const QVariant& data, QWidget* parent = nullptr);

    // The parts of an entry of `size` with text `textWidth` wide.
    static CSideBarItemRects itemRects(const QSize& size, const QMargins& margins, int textWidth, bool hasPixmap,
                                       Qt::LayoutDirection direction);

    void updateLabel(const QIcon& icon, const QString& text);
    void calcAndSetMinimumSize();
    void setDragHighlighted(bool on);
    void setSelected(bool on);
    bool isSelected() const { return m_selected; }
    void setToolTipNum(int number);
    // 0 normal, 1 hovered (also the drag highlight), 2 pressed.
    int state() const { return m_state; }

    QSize minimumSizeHint() const override;

    QString m_text;
    QVariant m_data;
    int m_toolTipNum = -1;
    CSideBarGroupItemDragEventCallback* m_dragEventCallback = nullptr;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum State { Normal = 0, Hovered = 1, Pressed = 2 };

    void setupLabel(const QIcon& icon, const QString& text);
    CSideBarItemRects rects() const;

    QPixmap m_pixmap;
    int m_minWidth = -1;
    int m_minHeight = -1;
    QFont m_font;
    int m_textWidth = -1;
    int m_textHeight = -1;
    int m_state = Normal;
    bool m_handCursor = false;
    bool m_selected = false;
};
