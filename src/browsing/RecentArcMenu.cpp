/*
 * Rebuilds all entries from the store's list on each notice; the path a notice carries is not
 * used. One action group holds the entries, so a single connection serves them and a rebuild knows
 * which actions to remove. Construction leaves the menu unfilled until RefreshRecentArcs runs.
 */
#include "browsing/RecentArcMenu.h"

#include <QAction>
#include <QActionGroup>

#include "foundation/PathStringTools.h"
#include "foundation/ZqArcSettings.h"

CRecentArcMenu::CRecentArcMenu(QWidget* parent)
    : CRecentArcMenu(QString(), parent)
{
}

CRecentArcMenu::CRecentArcMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
    , m_Group(new QActionGroup(this))
{
    // Entries are commands, not a choice among them.
    m_Group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    connect(m_Group, &QActionGroup::triggered, this, &CRecentArcMenu::OnActionTriggered);
}

void CRecentArcMenu::RefreshRecentArcs()
{
    const QList<QAction*> old = m_Group->actions();
    for (QAction* action : old) {
        m_Group->removeAction(action);
        removeAction(action);
        // Deferred, since a refresh may start inside this action's own triggered signal.
        action->deleteLater();
    }

    const QStringList recent = CZqArcSettings::instance().GetRecentArchiveList();
    int number = 0;
    // The list is read from its end, where the newest path is: old.zip, new.zip becomes "1
    // new.zip", "2 old.zip".
    for (int i = recent.size() - 1; i >= 0; --i) {
        const QString& path = recent.at(i);
        // A name such as "a&b.zip" is shown as it is, not as a mnemonic.
        QString name = GetName(path);
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* action = new QAction(QString::number(++number) + QLatin1Char(' ') + name, this);
        action->setData(path);
        m_Group->addAction(action);
        addAction(action);
    }
    setEnabled(number > 0);
}

void CRecentArcMenu::OnRecentAdded(const QString&)
{
    RefreshRecentArcs();
}

void CRecentArcMenu::OnRecentRemoved(const QString&)
{
    RefreshRecentArcs();
}

void CRecentArcMenu::OnActionTriggered(QAction* action)
{
    if (action)
        emit recentClicked(action->data().toString());
}
