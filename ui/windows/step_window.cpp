#include "ui/windows/step_window.h"

#include "ui/windows/class_names.h"
#include "ui/desktop/desktop_fit.h"
#include "ui/windows/step_window_layout.h"
#include "ui_step_window.h"
#include "ui/desktop/window_language.h"
#include "ui/desktop/window_support.h"

#include <array>

namespace velmora::ui {
namespace {

constexpr char kRowLetters[] = "abcdefghi";

} // namespace

StepWindow::StepWindow(Language language, int step, AInt& P2, QWidget* parent)
    : QWidget(parent, kWindowFrame),
      ui_(std::make_unique<Ui::StepWindow>()),
      language_(language),
      step_(step),
      P2_(P2)
{
    const LanguageScope scope(language);
    setObjectName(QString::fromLatin1(kStepWindowClasses.at(static_cast<std::size_t>(step - 1)).in(language)));
    applyBaseFont(*this);
    ui_->setupUi(this);
    boxes_ = {{ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3, ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6,
               ui_->CheckBox7, ui_->CheckBox8, ui_->CheckBox9}};
    fields_ = {{ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7, ui_->Edit8,
                ui_->Edit9}};
    QFont labelFont = ui_->Label1->font();
    labelFont.setPixelSize(16);
    ui_->Label1->setFont(labelFont);
    fillCaption(*this, QString::number(step));
    // Read out with the window as it opens, since the focus starts on Submit below it.
    setAccessibleDescription(ui_->Label1->text());
    applyLayout();
    focusOnOpen(*ui_->Button1);
    fitToDesktop(*this);
    connect(ui_->Button1, &QPushButton::clicked, this, &StepWindow::Button1Click);
    FormCreate();
    keepContextMenusIn(language, *this);
    setWindowLanguage(language, *this);
}

StepWindow::~StepWindow() = default;

void StepWindow::applyLayout()
{
    const StepLayout& layout = kStepLayouts.at(static_cast<std::size_t>(step_ - 1));
    placeWindow(*this, layout.position, layout.clientSize);
    ui_->Image1->setGeometry(layout.picture);
    // The form names no picture of its own, so each step decodes only the one it shows.
    showPicture(*ui_->Image1, layout.pictureResource);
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
