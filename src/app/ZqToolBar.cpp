/*
 * Paints a tool bar with a tiled background and swaps a button's picture while it is held down.
 * Buttons and pressed pictures are matched by the action's object name, and press and release run
 * the same swap.
 */
#include "app/ZqToolBar.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

CZqToolBar::CZqToolBar(QWidget* parent)
    : QToolBar(parent)
    , backgroundPicture(QStringLiteral(":/ZqARC/Resources/patt_top.png"))
{
}

void CZqToolBar::addAction(QAction* action)
{
    if (objectName() == QLatin1String("smallToolBar")) {
        auto* gap = new QWidget(this);
        gap->setFixedWidth(20);
        addWidget(gap);
    }
    // Unqualified, this call would recurse; Qt creates the button during it, so widgetForAction
    // can find it straight away.
    QWidget::addAction(action);
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral("QToolButton {\n   border: NONE;\n   margin: 0px;\n   padding-top: 3px;\n}\n"));
    // This name is the key into m_pressedIcons, so the action must be named before it is added.
    button->setObjectName(action->objectName());
    connect(button, &QToolButton::pressed, this, &CZqToolBar::toolButtonPressed);
    connect(button, &QToolButton::released, this, &CZqToolBar::toolButtonReleased);
}

void CZqToolBar::setActionPressedIcon(const QAction* action, const QIcon& icon)
{
    m_pressedIcons[action->objectName()] = icon;
}

void CZqToolBar::replaceIcon(QToolButton* button)
{
    if (!button)
        return;
    const QIcon current = button->icon();
    // An empty entry is made for a button without a pressed picture, so it
    // shows nothing while held down.
    button->setIcon(m_pressedIcons[button->objectName()]);
    // The entry keeps the normal icon until release, when the second swap puts both back.
    m_pressedIcons[button->objectName()] = current;
}

void CZqToolBar::toolButtonPressed()
{
    replaceIcon(qobject_cast<QToolButton*>(sender()));
}

void CZqToolBar::toolButtonReleased()
{
    replaceIcon(qobject_cast<QToolButton*>(sender()));
}

void CZqToolBar::paintEvent(QPaintEvent* event)
{
    // The base paints first, since the tile is drawn over its result.
    QToolBar::paintEvent(event);
    const QPixmap tile(backgroundPicture);
    if (tile.isNull())
        return;
    QPainter painter(this);
    // A pixmap brush repeats from the tool bar's origin in both directions.
    painter.fillRect(event->rect(), QBrush(tile));
}
