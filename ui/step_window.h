#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"
#include "core/item_draw.h"
#include "core/step_scoring.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

#include <memory>

namespace Ui {
class StepWindow;
}

namespace velmora::ui {

// One questionnaire step: nine descriptors of one dichotomy, drawn afresh for this
// window; Submit stores the pole the ticks choose and closes the window.
class StepWindow : public QWidget {
    Q_OBJECT

public:
    StepWindow(Language language, int step, AInt& P2, QWidget* parent = nullptr);
    ~StepWindow() override;

    Language language() const { return language_; }
    int step() const { return step_; }

private slots:
    void Button1Click();

private:
    void FormCreate();
    void applyLayout();
    TickStates tickStates() const;

    std::unique_ptr<Ui::StepWindow> ui_;
    Language language_;
    int step_;
    AInt& P2_;
    OneBasedArray<QCheckBox*, kStepRows> boxes_{};
    OneBasedArray<QLineEdit*, kStepRows> fields_{};
    AList List1_{}; // this window's own draw, so its ticks are scored against what it shows
};

class TForm3 final : public StepWindow {
public:
    explicit TForm3(AInt& P2) : StepWindow(Language::English, 1, P2) { setObjectName(QStringLiteral("TForm3")); }
};
class TForm4 final : public StepWindow {
public:
    explicit TForm4(AInt& P2) : StepWindow(Language::English, 2, P2) { setObjectName(QStringLiteral("TForm4")); }
};
class TForm5 final : public StepWindow {
public:
    explicit TForm5(AInt& P2) : StepWindow(Language::English, 3, P2) { setObjectName(QStringLiteral("TForm5")); }
};
class TForm6 final : public StepWindow {
public:
    explicit TForm6(AInt& P2) : StepWindow(Language::English, 4, P2) { setObjectName(QStringLiteral("TForm6")); }
};
class TForm3esp final : public StepWindow {
public:
    explicit TForm3esp(AInt& P2) : StepWindow(Language::Spanish, 1, P2) { setObjectName(QStringLiteral("TForm3esp")); }
};
class TForm4esp final : public StepWindow {
public:
    explicit TForm4esp(AInt& P2) : StepWindow(Language::Spanish, 2, P2) { setObjectName(QStringLiteral("TForm4esp")); }
};
class TForm5esp final : public StepWindow {
public:
    explicit TForm5esp(AInt& P2) : StepWindow(Language::Spanish, 3, P2) { setObjectName(QStringLiteral("TForm5esp")); }
};
class TForm6esp final : public StepWindow {
public:
    explicit TForm6esp(AInt& P2) : StepWindow(Language::Spanish, 4, P2) { setObjectName(QStringLiteral("TForm6esp")); }
};

} // namespace velmora::ui
