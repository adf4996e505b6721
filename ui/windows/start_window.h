#pragma once

#include "core/answer_record.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StartWindow;
}

namespace velmora::ui {

// The first window: the user picks the language of the run. Closing it ends the program.
class StartWindow final : public QWidget {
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
    std::unique_ptr<Ui::StartWindow> ui_;
    AInt& P2_;
};

} // namespace velmora::ui
