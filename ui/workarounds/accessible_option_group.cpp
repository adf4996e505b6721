// Answers: Qt makes a captioned QGroupBox the label of each option in it (and names an
// option without a name of its own after it), so Orca said the caption twice on entering
// a trait group ("E/I panel. E/I.").
// Seen on: Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13), with Orca 43.1.
// Upstream: none found in Qt's bug tracker.
// Version check: none; both Qt versions tried still label the options so.
// Can go: once Qt no longer labels the options by their group (the canary
// QtsOwnOptionInterface.StillTakesItsCaptionedGroupForItsLabel in
// tests/ui/workarounds/accessible_interfaces_test.cpp fails that day). The groups' names,
// caption and poles, are the trait window's and stay.
#include "ui/workarounds/accessible_option_group.h"

#include <QGroupBox>
#include <QRadioButton>

namespace velmora::ui {
namespace {

// Captions may carry a mnemonic marker, which is not read out.
QString withoutMnemonic(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

OptionGroupAccessible::OptionGroupAccessible(QGroupBox* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

QString OptionGroupAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name)
        text = withoutMnemonic(static_cast<QGroupBox*>(widget())->title());
    return text;
}

GroupedOptionAccessible::GroupedOptionAccessible(QRadioButton* option)
    : QAccessibleWidget(option, QAccessible::RadioButton)
{}

QRadioButton* GroupedOptionAccessible::option() const
{
    return static_cast<QRadioButton*>(widget());
}

QString GroupedOptionAccessible::text(QAccessible::Text t) const
{
    // Qt would name an option without a name of its own after its group's caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutMnemonic(option()->text());
    return QAccessibleWidget::text(t);
}

QAccessible::State GroupedOptionAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = option()->isChecked();
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> GroupedOptionAccessible::relations(
    QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
    const QObject* group = widget()->parentWidget();
    related.removeIf([group](const auto& relation) {
        return relation.second == QAccessible::Label && relation.first->object() == group;
    });
    return related;
}

QStringList GroupedOptionAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void GroupedOptionAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction() && widget()->isEnabled())
        option()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

namespace {

QAccessibleInterface* optionGroupInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QGroupBox"))
        return new OptionGroupAccessible(static_cast<QGroupBox*>(object));
    if (className == QLatin1String("QRadioButton") && qobject_cast<QGroupBox*>(object->parent()))
        return new GroupedOptionAccessible(static_cast<QRadioButton*>(object));
    return nullptr;
}

} // namespace

void installOptionGroupInterfaces()
{
    QAccessible::installFactory(optionGroupInterface);
}

void removeOptionGroupInterfaces()
{
    QAccessible::removeFactory(optionGroupInterface);
}

} // namespace velmora::ui
