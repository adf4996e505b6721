#pragma once

#include "core/answer_record.h"
#include "ui/forms/form_window.h"

#include <QWidget>

namespace Ui {
class StartWindow;
} // namespace Ui

namespace velmora::ui {

// The first window: the user picks the language of the run. Closing it ends the program.
class StartWindow final : public FormWindow<QWidget, Ui::StartWindow> {
    Q_OBJECT

public:
    explicit StartWindow(AInt& P2, QWidget* parent = nullptr);
    ~StartWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Button1Click();
    void Button2Click();

private:
    AInt& P2_;
};

} // namespace velmora::ui
