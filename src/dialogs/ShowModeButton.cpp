/*
 * Fills the button's menu with the two places for results and opens it from the keyboard. Each
 * entry's slot stores its mode and then reports through the button's inherited clicked signal, so
 * one connection to that signal serves both the button and its menu.
 */
#include "dialogs/ShowModeButton.h"

#include <QKeyEvent>
#include <QMenu>

#include "foundation/ZqArcSettings.h"

CShowModeButton::CShowModeButton(QWidget* parent)
    : QToolButton(parent)
    , m_menu(new QMenu(this))
{
    modeTexts[CZqArcSettings::SFM_IN_PROGRAM] = tr("Show files in Zq", "SFM_Zq_MANAGER");
    modeTexts[CZqArcSettings::SFM_IN_FILE_MANAGER] = tr("Show files in File Manager", "SFM_FILE_MANAGER");
    m_actions[0] = m_menu->addAction(modeTexts[0], this, &CShowModeButton::onShowInZqManagerClicked);
    m_actions[1] = m_menu->addAction(modeTexts[1], this, &CShowModeButton::onShowInFileManagerClicked);
    setMenu(m_menu);
}

void CShowModeButton::onShowInFileManagerClicked()
{
    CZqArcSettings::instance().SetShowFilesMode(CZqArcSettings::SFM_IN_FILE_MANAGER);
    emit clicked(false);
}

void CShowModeButton::onShowInZqManagerClicked()
{
    CZqArcSettings::instance().SetShowFilesMode(CZqArcSettings::SFM_IN_PROGRAM);
    emit clicked(false);
}

void CShowModeButton::keyPressEvent(QKeyEvent* event)
{
    // Other keys keep the plain button behaviour, such as Space pressing it; Down is used up here
    // and not passed on.
    if (event->key() != Qt::Key_Down) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Under the button, left edges aligned, as the arrow opens it.
    m_menu->popup(mapToGlobal(QPoint(0, height())));
    m_menu->setFocus(Qt::PopupFocusReason);
}
