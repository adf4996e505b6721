#include "ui/forms/step_window.h"

#include "ui/forms/class_names.h"
#include "ui/forms/step_window_layout.h"
#include "ui_step_window.h"
#include "ui/desktop/window_fonts.h"

#include <array>

namespace velmora::ui {
namespace {

constexpr char kRowLetters[] = "abcdefghi";

} // namespace

StepWindow::StepWindow(Language language, int step, AInt& P2, QWidget* parent)
    : FormWindow(parent), language_(language), step_(step), P2_(P2)
{
    // The form names no picture and no size of its own: the step's layout gives them, so each
    // step decodes only the picture it shows.
    const StepLayout& layout = kStepLayouts.at(static_cast<std::size_t>(step - 1));
    const WindowDesign design{kStepWindowClasses.at(static_cast<std::size_t>(step - 1)).in(language), language,
                              layout.pictureResource, QString::number(step),
                              WindowPlace{layout.position, layout.clientSize}};
    build(design, [this]() -> QWidget& {
        boxes_ = {{ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3, ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6,
                   ui_->CheckBox7, ui_->CheckBox8, ui_->CheckBox9}};
        fields_ = {{ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7, ui_->Edit8,
                    ui_->Edit9}};
        applyHeadingFont(*ui_->Label1);
        // Read out with the window as it opens, since the focus starts on Submit below it.
        setAccessibleDescription(ui_->Label1->text());
        applyLayout();
        connect(ui_->Button1, &QPushButton::clicked, this, &StepWindow::Button1Click);
        FormCreate();
        return *ui_->Button1;
    });
}

StepWindow::~StepWindow() = default;

void StepWindow::applyLayout()
{
    const StepLayout& layout = kStepLayouts.at(static_cast<std::size_t>(step_ - 1));
    ui_->Image1->setGeometry(layout.picture);
    ui_->Button1->setGeometry(layout.submitButton);

    // The form draws the English rows; the Spanish boxes and fields are lower.
    if (language_ != Language::Spanish)
        return;
    for (int row = 1; row <= kStepRows; ++row) {
        boxes_[row]->resize(boxes_[row]->width(), kSpanishRowHeights.checkBox);
        fields_[row]->resize(fields_[row]->width(), kSpanishRowHeights.textField);
    }
}

void StepWindow::FormCreate()
{
    MkRndList(List1_);
    const aStr& bank = descriptorBank(language_, step_);
    for (int row = 1; row <= kStepRows; ++row) {
        const std::string_view descriptor = bank[List1_[row].Idx];
        const QString text = QString::fromUtf8(descriptor);
        const QChar letter = QLatin1Char(kRowLetters[row - 1]);
        fields_[row]->setText(text);
        boxes_[row]->setAccessibleName(QStringLiteral("%1, %2").arg(letter).arg(text.trimmed()));
    }
}

TickStates StepWindow::tickStates() const
{
    TickStates ticks{};
    for (int row = 1; row <= kStepRows; ++row)
        ticks[row] = boxes_[row]->isChecked();
    return ticks;
}

void StepWindow::Button1Click()
{
    ScoreStep(tickStates(), List1_, poleTable(language_, step_), step_, P2_);
    close();
}

} // namespace velmora::ui
