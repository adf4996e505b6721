#pragma once

#include "core/answer_record.h"
#include "ui/forms/form_window.h"

#include <QWidget>

namespace Ui {
class ResultsWindow;
} // namespace Ui

namespace velmora::ui {

// Shows the report of the answers as they stand when the window opens; later
// answers do not change it.
class ResultsWindow final : public FormWindow<QWidget, Ui::ResultsWindow> {
    Q_OBJECT

public:
    explicit ResultsWindow(const AInt& P2, QWidget* parent = nullptr);
    ~ResultsWindow() override;

private slots:
    void Button1Click();

private:
    void FormCreate(AInt P2);
    void describeResult(const AInt& P2);
};

} // namespace velmora::ui
