#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"
#include "core/item_draw.h"
#include "core/step_scoring.h"
#include "ui/forms/form_window.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace Ui {
class StepWindow;
} // namespace Ui

namespace velmora::ui {

// One questionnaire step: nine descriptors of one dichotomy, drawn afresh for this
// window; Submit stores the pole the ticks choose and closes the window.
class StepWindow final : public FormWindow<QWidget, Ui::StepWindow> {
    Q_OBJECT

public:
    StepWindow(Language language, int step, AInt& P2, QWidget* parent = nullptr);
    ~StepWindow() override;

private slots:
    void Button1Click();

private:
    void FormCreate();
    void applyLayout();
    TickStates tickStates() const;

    Language language_;
    int step_;
    AInt& P2_;
    OneBasedArray<QCheckBox*, kStepRows> boxes_{};
    OneBasedArray<QLineEdit*, kStepRows> fields_{};
    AList List1_{}; // this window's own draw, so its ticks are scored against what it shows
};

} // namespace velmora::ui
