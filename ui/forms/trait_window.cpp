#include "ui/forms/trait_window.h"

#include "ui/version.h"
#include "ui/forms/class_names.h"
#include "ui_trait_window.h"
#include "ui/forms/window_openers.h"

#include <QCoreApplication>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

namespace velmora::ui {

TraitWindow::TraitWindow(Language language, AInt& P2, QWidget* parent) : FormWindow(parent), P2_(P2)
{
    const WindowDesign design{kTraitWindowClass.in(language), language, ":/pictures/trait.jpg",
                              QString::fromLatin1(kVersion)};
    build(design, [this]() -> QWidget& {
        groupOptions();
        describeGroups();
        connect(ui_->Button1, &QPushButton::clicked, this, &TraitWindow::Button1Click);
        connect(ui_->Button2, &QPushButton::clicked, this, &TraitWindow::Button2Click);
        return *ui_->Button1;
    });
}

TraitWindow::~TraitWindow() = default;

void TraitWindow::groupOptions()
{
    const std::array<std::array<QRadioButton*, 2>, 4> options{{
        {ui_->RadioGroup1Item0, ui_->RadioGroup1Item1},
        {ui_->RadioGroup2Item0, ui_->RadioGroup2Item1},
        {ui_->RadioGroup3Item0, ui_->RadioGroup3Item1},
        {ui_->RadioGroup4Item0, ui_->RadioGroup4Item1},
    }};
    for (std::size_t g = 0; g < options.size(); ++g) {
        groups_[g] = new QButtonGroup(this);
        for (int index = 0; index < 2; ++index)
            groups_[g]->addButton(options[g][static_cast<std::size_t>(index)], index);
    }
}

void TraitWindow::describeGroups()
{
    // Screen readers say a group's name on entering it, and Orca no description: the name
    // carries the two poles a sighted user sees beside the caption.
    const QString either = QCoreApplication::translate(
        "TraitWindow", "%1 or %2", "what a group chooses between, for screen readers: its two options");
    const QString named = QCoreApplication::translate(
        "TraitWindow", "%1: %2", "a group's name for screen readers: its caption, then its two options");
    QStringList choices;
    for (const QButtonGroup* group : groups_) {
        const QList<QAbstractButton*> options = group->buttons();
        auto* box = static_cast<QGroupBox*>(options.constFirst()->parentWidget());
        const QString poles = either.arg(options.constFirst()->text(), options.constLast()->text());
        box->setAccessibleName(named.arg(box->title(), poles));
        choices.append(poles);
    }
    // What the window is for, read with it as it opens: the four choices, then Process.
    setAccessibleDescription(QCoreApplication::translate("TraitWindow", "%1, then %2",
                                                         "what the window is for, for screen readers: its "
                                                         "four choices, then its Process button")
                                 .arg(choices.join(QStringLiteral(", ")), ui_->Button1->text()));
}

int TraitWindow::itemIndex(int group) const
{
    return groups_.at(static_cast<std::size_t>(group - 1))->checkedId();
}

void TraitWindow::Button1Click()
{
    for (int d = 1; d <= dichotomy::count; ++d) {
        const int selected = itemIndex(d);
        storePole(P2_, d, selected == -1 ? pole::first : selected);
    }
    openResultsWindow(P2_);
}

void TraitWindow::Button2Click()
{
    close();
}

} // namespace velmora::ui
