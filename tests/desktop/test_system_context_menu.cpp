// The system context menu model: always empty on this desktop, but filled
// into a QMenu from any tree and carried out by the id an action holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "desktop/SystemContextMenu.h"

namespace
{
// Builds context menu trees by hand, lets fillUpMenu turn them into QMenu actions and passes those
// actions back to executeMenu. This subclass catches the id at the end of that path, in
// executeMenuImpl, so a case can compare what was carried out and in which order. The remaining
// cases cover the model that create returns and the deletion of a nested tree.
class RecordingMenu : public CSystemContextMenu
{
public:
    // Mutable because executeMenuImpl is const and still has to record.
    mutable QList<unsigned int> executed;

protected:
    void executeMenuImpl(unsigned int id) const override { executed << id; }
};

// An empty text makes the item a separator when the menu is filled; entries in m_SubItems make it
// a sub menu.
std::unique_ptr<CSystemContextMenuItem> Item(const QString& text, quint32 id, const QIcon& icon = QIcon())
{
    return std::make_unique<CSystemContextMenuItem>(icon, text, id);
}

QIcon SomeIcon()
{
    QPixmap pixmap(8, 8);
    // Gives the icon real pixels, so that the test can tell it from the null default of Item.
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

TEST(SystemContextMenu, CreateGivesAnEmptyMenuThatAddsNothing)
{
    for (const QStringList& files : {QStringList(), QStringList{"/a", "/b c"}}) {
        std::unique_ptr<CSystemContextMenu> model(CSystemContextMenu::create(files, nullptr));
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->isEmpty());
        QMenu menu;
        QObject receiver;
        // Every QObject has the slot deleteLater, which makes it a valid target to connect to. No
        // action is triggered here, so it does not run.
        model->fillUpMenu(&menu, &receiver, SLOT(deleteLater()));
        EXPECT_TRUE(menu.actions().isEmpty());
    }
}

TEST(SystemContextMenu, HandBuiltTreeFillsSeparatorsSubMenusAndActionsWithTheirIds)
{
    RecordingMenu model;
    model.m_Items.push_back(Item("Open with", 7, SomeIcon()));
    model.m_Items.push_back(Item(QString(), 0)); // separator
    auto sub = Item("Send to", 0);
    sub->m_SubItems.push_back(Item("Mail", 41));
    auto deeper = Item("Devices", 0);
    // The largest quint32: an id narrowed anywhere between the item, the action's data and
    // executeMenuImpl would come out different.
    deeper->m_SubItems.push_back(Item("Phone", 4294967295u));
    sub->m_SubItems.push_back(std::move(deeper));
    model.m_Items.push_back(std::move(sub));

    QMenu menu;
    QObject receiver;
    model.fillUpMenu(&menu, &receiver, SLOT(deleteLater()));
    const QList<QAction*> top = menu.actions();
    ASSERT_EQ(3, top.size());
    EXPECT_EQ("Open with", top.at(0)->text());
    EXPECT_FALSE(top.at(0)->icon().isNull());
    EXPECT_TRUE(top.at(0)->shortcut().isEmpty());
    EXPECT_EQ(7u, top.at(0)->data().toUInt());
    EXPECT_TRUE(top.at(1)->isSeparator());
    ASSERT_NE(nullptr, top.at(2)->menu());
    EXPECT_EQ("Send to", top.at(2)->text());
    const QList<QAction*> second = top.at(2)->menu()->actions();
    ASSERT_EQ(2, second.size());
    EXPECT_EQ(41u, second.at(0)->data().toUInt());
    ASSERT_NE(nullptr, second.at(1)->menu());
    // value(0) gives a null pointer for an empty list, where at(0) would be out of range; the
    // assertion after it then reports the failure.
    QAction* phone = second.at(1)->menu()->actions().value(0);
    ASSERT_NE(nullptr, phone);
    EXPECT_EQ(4294967295u, phone->data().toUInt());

    // Run in the reverse of menu order, so the recorded list shows that the id comes from the
    // action passed in and not from its position.
    model.executeMenu(phone);
    model.executeMenu(top.at(0));
    EXPECT_EQ((QList<unsigned int>{4294967295u, 7u}), model.executed);
}

TEST(SystemContextMenu, NonNumericDataOrNoActionCarriesOutIdZero)
{
    RecordingMenu model;
    QAction words("x", nullptr);
    words.setData("not a number");
    QAction none("y", nullptr);
    QObject notAnAction;
    // Four ways to have no id: text that is no number, an action without data, an object that is
    // no action, and a null pointer. Each still reaches executeMenuImpl, with id 0.
    model.executeMenu(&words);
    model.executeMenu(&none);
    model.executeMenu(&notAnAction);
    model.executeMenu(nullptr);
    EXPECT_EQ((QList<unsigned int>{0u, 0u, 0u, 0u}), model.executed);

    // The model of this desktop does nothing with any id.
    std::unique_ptr<CSystemContextMenu> real(CSystemContextMenu::create({}, nullptr));
    real->executeMenu(&words);
}

TEST(SystemContextMenu, DeletingTheMenuDeletesTheWholeTree)
{
    // Leaks would be reported by the leak checker at exit.
    auto* model = new CSystemContextMenu;
    auto sub = Item("a", 0);
    for (int i = 0; i < 3; ++i) {
        // Builds seven items on three levels: the root, three children and one grandchild under
        // each. Each parent owns its children through m_SubItems, so deleting the model has to
        // reach all of them.
        auto child = Item("b", quint32(i));
        child->m_SubItems.push_back(Item("c", 9));
        sub->m_SubItems.push_back(std::move(child));
    }
    model->m_Items.push_back(std::move(sub));
    delete model;
}
} // namespace
