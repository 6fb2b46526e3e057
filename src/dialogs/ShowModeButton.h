#pragma once
// The progress dialog's button for seeing an operation's results, with a
// drop-down menu of the two places where results can be shown: the program's
// own window (mode 0) or the desktop file manager (mode 1).
//
// Contract: GUI thread only. Choosing a menu entry stores its mode in the
// setting "ShowFilesMode" first and then emits clicked(false), so that a
// receiver of clicked() already reads the new mode; the button's own text is
// left as its owner set it. The Down arrow key opens the menu.
#include <QToolButton>

class QAction;
class QMenu;

class CShowModeButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CShowModeButton(QWidget* parent = nullptr);

    // Entry texts by CZqArcSettings::SHOW_FILES_MODE.
    QString modeTexts[2];

protected slots:
    void onShowInFileManagerClicked();
    void onShowInZqManagerClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenu* m_menu;
    QAction* m_actions[2];
};
