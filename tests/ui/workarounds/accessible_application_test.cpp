// The application as screen readers see it: an open popup is among its children and has
// its keyboard; and, with Qt's own interface, the canary of the day Qt lists popups itself.
#include "gui_test_support.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QMenu>

#include <memory>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

// The open popups among the application's accessible children, as a screen reader's review
// of the application walks them.
std::vector<QObject*> popupsAmongTheApplicationsChildren()
{
    std::vector<QObject*> popups;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (int index = 0; application != nullptr && index < application->childCount(); ++index) {
        QAccessibleInterface* child = application->child(index);
        if (child != nullptr && child->object() != nullptr && child->object()->isWidgetType()
            && static_cast<QWidget*>(child->object())->windowType() == Qt::Popup) {
            EXPECT_EQ(application->indexOfChild(child), index);
            popups.push_back(child->object());
        }
    }
    return popups;
}

class ApplicationInterface : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

TEST_P(ApplicationInterface, AnOpenContextMenuIsAmongTheApplicationsChildrenAndHasItsKeyboard)
{
    QLineEdit* field = tabIntoField(openActiveWindow(GetParam().window, P2), GetParam());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(popupsAmongTheApplicationsChildren(), std::vector<QObject*>{});
    QMenu* menu = openContextMenu(*field);
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    EXPECT_EQ(popupsAmongTheApplicationsChildren(), std::vector<QObject*>{menu});
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(qApp)->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->object(), menu);
    closePopups();
    EXPECT_EQ(popupsAmongTheApplicationsChildren(), std::vector<QObject*>{});
}

// Its context is the field, as a screen reader goes from the field into the menu and back:
// with the application as the menu's parent, Orca said the window's name on the way back.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ApplicationInterface, ::testing::ValuesIn(everyFirstField()), fieldName);

// Qt's own application interface leaves every window of type Qt::Popup out of its children
// (QAccessibleApplication), so a screen reader's review of the application could not find
// an open menu. This fails on the day Qt lists it.
TEST_F(GuiTest, QtsOwnApplicationInterfaceStillLeavesAnOpenPopupOut)
{
    auto menu = std::make_unique<QMenu>();
    menu->addAction(QStringLiteral("Undo"));
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(menu->isVisible());
    std::vector<QObject*> popups;
    {
        // Qt's own interface for the application, made here beside the program's.
        QAccessibleApplication qts;
        for (int index = 0; index < qts.childCount(); ++index) {
            QAccessibleInterface* child = qts.child(index);
            if (child != nullptr && child->object() == menu.get())
                popups.push_back(child->object());
        }
    }
    menu->close();
    EXPECT_TRUE(popups.empty()) << "Qt " << qVersion()
                                << " lists an open popup among the application's children now: "
                                   "ui/workarounds/accessible_application.* and its install in "
                                   "ui/workarounds/workarounds.cpp can go";
}

} // namespace
} // namespace velmora::ui::gui_test
