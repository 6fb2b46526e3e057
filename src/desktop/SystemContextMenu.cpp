/*
 * Turns a tree of entries into Qt menu actions and leads a triggered action back to its entry's
 * id. Fill() stores the id in each action's data; executeMenu() reads it from there and passes it
 * to the virtual executeMenuImpl(), where a subclass can act on it. create() leaves the tree
 * empty, so filling adds nothing until entries are put in m_Items.
 */
#include "desktop/SystemContextMenu.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace
{
using Items = std::vector<std::unique_ptr<CSystemContextMenuItem> >;

void Fill(QMenu* menu, const Items& items, QObject* receiver, const char* slot)
{
    for (const std::unique_ptr<CSystemContextMenuItem>& item : items) {
        // Tested first, so an entry without icon and text becomes a separator even when it has
        // sub-entries, which are then not shown.
        if (item->m_Icon.isNull() && item->m_Text.isEmpty()) {
            menu->addSeparator();
        } else if (!item->m_SubItems.empty()) {
            QMenu* sub = menu->addMenu(item->m_Icon, item->m_Text);
            Fill(sub, item->m_SubItems, receiver, slot);
        } else {
            QAction* action = menu->addAction(item->m_Icon, item->m_Text, receiver, slot);
            action->setData(QVariant::fromValue(uint(item->m_Id)));
        }
    }
}
} // namespace

CSystemContextMenuItem::CSystemContextMenuItem(const QIcon& icon, const QString& text, quint32 id)
    : m_Icon(icon)
    , m_Text(text)
    , m_Id(id)
{
}

CSystemContextMenuItem::~CSystemContextMenuItem() = default;

CSystemContextMenu* CSystemContextMenu::create(const QStringList&, QWidget* parent)
{
    return new CSystemContextMenu(parent);
}

CSystemContextMenu::CSystemContextMenu(QWidget* parent)
    : m_Parent(parent)
{
}

CSystemContextMenu::~CSystemContextMenu() = default;

void CSystemContextMenu::fillUpMenu(QMenu* menu, QObject* receiver, const char* slot) const
{
    if (menu)
        Fill(menu, m_Items, receiver, slot);
}

void CSystemContextMenu::executeMenu(QObject* sender) const
{
    const auto* action = qobject_cast<const QAction*>(sender);
    bool ok = false;
    unsigned int id = action ? action->data().toUInt(&ok) : 0;
    if (!ok)
        id = 0;
    executeMenuImpl(id);
}

void CSystemContextMenu::executeMenuImpl(unsigned int) const
{
}
