#pragma once
// CSystemContextMenu: the model of the desktop's own context menu for a set
// of files: a tree of entries that the file list's context menu appends as a
// sub-menu, and whose chosen entry the model carries out by its id. This
// desktop offers no such menu: create() gives a menu without entries and
// carrying out an entry does nothing.
//
// Contract: GUI thread only; nothing blocks or throws. A menu owns its
// entries and an entry its sub-entries; deleting the menu deletes the whole
// tree. An entry with no icon and an empty text is a separator; an entry
// with sub-entries is a sub-menu; any other entry is an action whose data
// is its id.
#include <QIcon>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMenu;
class QObject;
class QWidget;

class CSystemContextMenuItem
{
public:
    CSystemContextMenuItem() = default;
    CSystemContextMenuItem(const QIcon& icon, const QString& text, quint32 id);
    virtual ~CSystemContextMenuItem();

    QIcon m_Icon;
    QString m_Text;
    quint32 m_Id = 0;
    std::vector<std::unique_ptr<CSystemContextMenuItem> > m_SubItems;
};

class CSystemContextMenu
{
public:
    // A new menu for the files, owned by the caller; empty on this desktop.
    static CSystemContextMenu* create(const QStringList& files, QWidget* parent);

    explicit CSystemContextMenu(QWidget* parent = nullptr);
    virtual ~CSystemContextMenu();

    // Appends the entries to `menu` (separators, sub-menus, actions), each
    // action connected to receiver's `slot` (a SLOT() signature).
    void fillUpMenu(QMenu* menu, QObject* receiver, const char* slot) const;
    // Carries out the entry of the triggered action `sender` (its data read
    // as an unsigned number; anything else is id 0).
    void executeMenu(QObject* sender) const;

    bool isEmpty() const { return m_Items.empty(); }

    std::vector<std::unique_ptr<CSystemContextMenuItem> > m_Items;

protected:
    // Carries out the entry with that id; nothing on this desktop.
    virtual void executeMenuImpl(unsigned int id) const;

private:
    QWidget* m_Parent; // kept for desktops that show their own dialogs; not owned
};
