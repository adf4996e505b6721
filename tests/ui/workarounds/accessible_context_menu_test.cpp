// A field's context menu as screen readers see it: inside the window, the field's, with
// every item in it; and, with Qt's own interface, the canary of the day Qt does so itself.
#include "gui_test_support.h"
#include "ui/workarounds/accessible_context_menu.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

namespace velmora::ui::gui_test {
namespace {

class ContextMenuInterface : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

// Its context is the field, as a screen reader goes from the field into the menu and back:
// with the application as the menu's parent, Orca said the window's name on the way back.
TEST_P(ContextMenuInterface, AContextMenuIsTheFieldsForScreenReadersWithEveryItemInIt)
{
    QLineEdit* field = tabIntoField(openActiveWindow(GetParam().window, P2), GetParam());
    ASSERT_NE(field, nullptr);
    QMenu* menu = openContextMenu(*field);
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::PopupMenu);
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->object(), field);

    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(iface->childCount(), static_cast<int>(items.size()));
    for (int index = 0; index < iface->childCount(); ++index) {
        QAction* item = items.at(index);
        SCOPED_TRACE(item->text().toStdString());
        QAccessibleInterface* child = iface->child(index);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->object(), item);
        EXPECT_EQ(iface->indexOfChild(child), index);
        EXPECT_EQ(child->parent()->object(), menu);
        EXPECT_EQ(child->role(), item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem);
        if (item->isSeparator())
            continue;
        EXPECT_EQ(child->text(QAccessible::Name), QString(item->text()).remove(QLatin1Char('&')));
        EXPECT_EQ(child->state().disabled, !item->isEnabled());
        EXPECT_EQ(child->state().focused, menu->activeAction() == item);
    }
    // The menu's first item, chosen as it opens, is the one said.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }));
    QAccessibleInterface* first = iface->child(static_cast<int>(items.indexOf(firstItem(menu))));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->state().focused);
    closePopups();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ContextMenuInterface, ::testing::ValuesIn(everyFirstField()), fieldName);

// Qt makes every popup's parent the application, as for a window of its own, so Orca, going
// from the menu back to the field, said the window's name. This fails on the day Qt gives a
// context menu the control it was opened for as its parent.
TEST_F(GuiTest, QtsOwnContextMenuInterfaceStillHasNotTheFieldForItsParent)
{
    QLineEdit* field = tabIntoField(openActiveWindow(everyFirstField().front().window, P2), everyFirstField().front());
    ASSERT_NE(field, nullptr);
    removeContextMenuInterfaces();
    QObject* parent = nullptr;
    bool asked = false;
    if (QMenu* menu = openContextMenu(*field)) {
        if (QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(menu)) {
            asked = true;
            parent = qts->parent() != nullptr ? qts->parent()->object() : nullptr;
        }
    }
    closePopups();
    settleDeletions(); // the menu, and its interface in Qt's cache, go before the program's return
    installContextMenuInterfaces();
    ASSERT_TRUE(asked) << "no context menu opened";
    EXPECT_NE(parent, field) << "Qt " << qVersion()
                             << " gives a context menu its field for parent now: "
                                "ui/workarounds/accessible_context_menu.* and its install in "
                                "ui/workarounds/workarounds.cpp can go";
}

} // namespace
} // namespace velmora::ui::gui_test
