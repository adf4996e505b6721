// Canaries of the accessible interfaces the program puts in place of Qt's own: each asks
// Qt's own interface, with the program's taken back, whether Qt still behaves as the
// program's answers it, and fails on the day it no longer does.
#include "gui_test_support.h"
#include "ui/desktop/accessibility.h"
#include "ui/workarounds/accessible_option_group.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace velmora::ui::gui_test {
namespace {

// Qt's own interfaces while it lives, in place of those one install puts up; the program's
// again afterwards. Whatever was asked about meanwhile must be freed first, for Qt's cache
// holds an interface with its object.
class QtsOwnInterfaces {
public:
    QtsOwnInterfaces(void (*install)(), void (*remove)()) : install_(install) { remove(); }
    ~QtsOwnInterfaces() { install_(); }
    QtsOwnInterfaces(const QtsOwnInterfaces&) = delete;
    QtsOwnInterfaces& operator=(const QtsOwnInterfaces&) = delete;

private:
    void (*install_)();
};

// Screen readers announce a window as a window only by its role; Qt gives a plain
// top-level QWidget the role of a client area ("filler" on AT-SPI).
TEST(QtsOwnWindowInterface, StillPresentsAPlainTopLevelWidgetAsAClientArea)
{
    QAccessible::Role role = QAccessible::NoRole;
    {
        const QtsOwnInterfaces qts(installAccessibleInterfaces, removeAccessibleInterfaces);
        const auto window = std::make_unique<QWidget>();
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.get()))
            role = iface->role();
    }
    EXPECT_EQ(role, QAccessible::Client)
        << "Qt " << qVersion() << " gives a plain top-level QWidget the role " << role
        << " now: the window role in ui/desktop/accessibility.cpp can go if that is QAccessible::Window";
}

// Qt makes a captioned group the label of each option in it, and screen readers said the
// caption twice on entering the group.
TEST(QtsOwnOptionInterface, StillTakesItsCaptionedGroupForItsLabel)
{
    bool labelledByGroup = false;
    {
        const QtsOwnInterfaces qts(installOptionGroupInterfaces, removeOptionGroupInterfaces);
        const auto group = std::make_unique<QGroupBox>(QStringLiteral("E/I"));
        auto* option = new QRadioButton(QStringLiteral("Extrovert"), group.get());
        (new QVBoxLayout(group.get()))->addWidget(option);
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(option)) {
            for (const auto& [related, relation] : iface->relations(QAccessible::Label))
                labelledByGroup = labelledByGroup || related->object() == group.get();
        }
    }
    EXPECT_TRUE(labelledByGroup) << "Qt " << qVersion()
                                 << " no longer makes a captioned group its options' label: "
                                    "ui/workarounds/accessible_option_group.* and its install in "
                                    "ui/workarounds/workarounds.cpp can go; the groups' names stay the trait "
                                    "window's";
}

} // namespace
} // namespace velmora::ui::gui_test
