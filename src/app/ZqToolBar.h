#pragma once
// The main window's tool bars: a tiled background picture behind flat
// buttons, a 20-pixel gap before each button of the small bar
// ("smallToolBar"), and a separate picture on a button while it is held down.
//
// Contract: GUI thread only. Add actions through this class's addAction (it
// hides QWidget's); set the object name before adding. Nothing fails: a
// missing picture paints nothing, a button without a pressed picture shows
// no icon while held down and gets its own icon back on release.
#include <QIcon>
#include <QMap>
#include <QString>
#include <QToolBar>

class QToolButton;

class CZqToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CZqToolBar(QWidget* parent = nullptr);

    void addAction(QAction* action);
    // The picture a button shows while held down, by its action.
    void setActionPressedIcon(const QAction* action, const QIcon& icon);
    // Swaps the button's icon with the one stored under its object name.
    void replaceIcon(QToolButton* button);

    // Painted tiled behind the buttons.
    QString backgroundPicture;

protected slots:
    void toolButtonPressed();
    void toolButtonReleased();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // By a button's object name (its action's): the icon to swap in. While
    // a button is held down this holds its normal icon.
    QMap<QString, QIcon> m_pressedIcons;
};
