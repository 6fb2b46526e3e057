#pragma once
// CSideBarGroup: a titled group of places side-bar entries ("Computer",
// "Devices"). It adds and removes entries, numbers them while Ctrl is held
// and says so through itemChanged().
//
// Contract: GUI thread only; never blocks. A removed entry is deleted later
// (after the current event), so an event already queued for it still lands.
#include <QIcon>
#include <QList>
#include <QVariant>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class CSideBarGroupItem;

class CSideBarGroup : public QWidget
{
    Q_OBJECT

public:
    explicit CSideBarGroup(const QString& title, QWidget* parent = nullptr);

    // A new entry at the end of the group.
    CSideBarGroupItem* addItem(const QIcon& icon, const QString& text, const QVariant& data);
    // Nothing when the entry is not in this group.
    void removeItem(CSideBarGroupItem* item);
    // Entry i gets the number offset + i + 1.
    void showToolTips(int offset);
    void hideToolTips();

    const QList<CSideBarGroupItem*>& items() const { return m_items; }
    QString title() const;

signals:
    // After an entry was added or removed.
    void itemChanged();

private:
    QVBoxLayout* m_layout;
    QLabel* m_titleLabel;
    QList<CSideBarGroupItem*> m_items;
};
