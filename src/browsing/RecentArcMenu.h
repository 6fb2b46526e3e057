#pragma once
// CRecentArcMenu: the "Recent archives" menu. One entry per archive of the
// settings store's recent list, newest first, numbered from 1 ("1 a.zip");
// an entry shows the file name as it is (an "&" in it is no mnemonic) and
// carries the full path, which recentClicked hands to the window. It keeps
// itself current as the store's CRecentReportListener; the window registers
// it with the store (SetRecentListener) and unregisters it before the menu
// goes away.
//
// Contract: GUI thread only; nothing blocks or throws. The menu is disabled
// while the list is empty. Whether a listed archive still exists is the
// window's business when an entry is chosen.
#include <QMenu>
#include <QString>

#include "foundation/RecentReportListener.h"

class QAction;
class QActionGroup;

class CRecentArcMenu : public QMenu, public CRecentReportListener
{
    Q_OBJECT
public:
    explicit CRecentArcMenu(QWidget* parent = nullptr);
    CRecentArcMenu(const QString& title, QWidget* parent = nullptr);

    // Rebuilds the entries from the settings store's recent list.
    void RefreshRecentArcs();

    void OnRecentAdded(const QString& path) override;
    void OnRecentRemoved(const QString& path) override;

signals:
    void recentClicked(QString recentArc);

private slots:
    void OnActionTriggered(QAction* action);

private:
    QActionGroup* m_Group;
};
