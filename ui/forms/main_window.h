#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"
#include "ui/forms/form_window.h"

#include <QMainWindow>
#include <QString>

#include <array>

namespace Ui {
class MainWindow;
} // namespace Ui

namespace velmora::ui {

// The hub of a run: opens the steps, the results and the trait selection, and says
// in its status line what to do next. It holds no answers of its own.
class MainWindow final : public FormWindow<QMainWindow, Ui::MainWindow> {
    Q_OBJECT

public:
    MainWindow(Language language, AInt& P2, QWidget* parent = nullptr);
    ~MainWindow() override;

signals:
    // Emitted by Exit just before the program ends with code 0.
    void exitRequested();

private slots:
    void Button1Click();
    void Button6Click();
    void Button7Click();
    void Step51Click();

private:
    void connectCommands();
    void stepButtonClick(int step);
    void stepMenuClick(int step);
    void setStatus(const QString& text);
    void describeWithGuidance(const QString& guidance);

    // The status lines in the window's language, looked up while it is built.
    struct Status {
        QString created;
        std::array<QString, 4> afterStepButton; // Step 1..4 buttons
    };
    static Status statusInItsLanguage();

    Language language_;
    Status status_;
    AInt& P2_;
};

} // namespace velmora::ui
