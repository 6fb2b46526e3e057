#pragma once
// CSideBar: the places column at the left of the main window: titled groups
// of entries, a keyboard selection across all of them (Up, Down, Home, End,
// Return), and numbers 1 to 9 painted beside the first nine entries while
// Ctrl is held (the owner clicks them through clickOnItemByIndex). It only
// shows entries and reports clicks; the owner fills it and navigates.
//
// Contract: GUI thread only; never blocks. setupUI() runs once, after the
// form gave the scroll area its contents widget and before the first group.
// Indices count entries group after group from 0; -1 is none.
#include <QIcon>
#include <QList>
#include <QScrollArea>
#include <QVariant>

class QVBoxLayout;
class CSideBarGroup;
class CSideBarGroupItem;

class CSideBar : public QScrollArea
{
    Q_OBJECT

public:
    explicit CSideBar(QWidget* parent = nullptr);
    ~CSideBar() override;

    void setupUI();
    CSideBarGroup* addGroup(const QString& title);
    // Null, adding nothing, when `group` is not one of this side bar's.
    CSideBarGroupItem* addGroupItem(CSideBarGroup* group, const QIcon& icon, const QString& text,
                                    const QVariant& data);
    // The selection stays on the same entry, or moves to the one now at the
    // removed entry's place (the last when it was the last).
    void removeGroupItem(CSideBarGroupItem* item);
    void clear();

    int numItems() const;
    CSideBarGroupItem* itemAt(unsigned n) const;
    int findItem(const CSideBarGroupItem* item, CSideBarGroup** group = nullptr) const;
    int selectedIndex() const { return m_selectedIndex; }
    void changeSelectionTo(int n);
    // n counts from 1: entry n-1 emits clicked(); nothing out of range.
    void clickOnItemByIndex(int n);
    const QList<CSideBarGroup*>& groups() const { return m_groups; }

public slots:
    void showToolTips();
    void hideToolTips();
    void onItemsChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QList<CSideBarGroup*> m_groups;
    QVBoxLayout* m_layout;
    int m_selectedIndex = -1;
};
