#pragma once

#include <QAccessibleWidget>

class QGroupBox;
class QRadioButton;

namespace velmora::ui {

// A group of options as screen readers see it: named by its caption, described by what
// it chooses between. Qt also makes a captioned group the label of each option in it, so
// screen readers said the caption twice on entering the group ("E/I panel. E/I."); here
// the group is the options' container only, and each option is named by its own text.
// Orca 48 says the group's name twice all the same, as the panel the focus entered and as
// the radio button's group ("J/P: Judging or Perceiving panel", "J/P: Judging or
// Perceiving."): generator.py, _generate_radio_button_group, takes the name of the option's
// panel. Orca 43 says a group's name on entering it but not its description, which is why
// the group's name holds both poles.
class OptionGroupAccessible final : public QAccessibleWidget {
public:
    explicit OptionGroupAccessible(QGroupBox* group);
    QString text(QAccessible::Text t) const override;
};

class GroupedOptionAccessible final : public QAccessibleWidget {
public:
    explicit GroupedOptionAccessible(QRadioButton* option);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QRadioButton* option() const;
};

// Puts both in place of Qt's own; the remove takes them back, for a canary to ask Qt's own.
void installOptionGroupInterfaces();
void removeOptionGroupInterfaces();

} // namespace velmora::ui
