#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"
#include "ui/forms/form_window.h"

#include <QWidget>

#include <array>

class QButtonGroup;

namespace Ui {
class TraitWindow;
} // namespace Ui

namespace velmora::ui {

// For a user who knows their preferences: one pole per dichotomy picked directly,
// then a results window for them. It stays open for another choice.
class TraitWindow final : public FormWindow<QWidget, Ui::TraitWindow> {
    Q_OBJECT

public:
    TraitWindow(Language language, AInt& P2, QWidget* parent = nullptr);
    ~TraitWindow() override;

    // The selected option of a group (1..4): 0 or 1, or -1 when none is selected.
    int itemIndex(int group) const;

private slots:
    void Button1Click();
    void Button2Click();

private:
    void groupOptions();
    void describeGroups();

    std::array<QButtonGroup*, 4> groups_{};
    AInt& P2_;
};

} // namespace velmora::ui
