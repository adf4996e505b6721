#include "ui/forms/main_window.h"

#include "ui/forms/class_names.h"
#include "ui_main_window.h"
#include "ui/forms/window_openers.h"
#include "ui/desktop/menu_keys.h"
#include "ui/desktop/window_fonts.h"

#include <QCoreApplication>
#include <QMenuBar>

namespace velmora::ui {
namespace {

// The status lines of the window's own commands; the Spanish ones come from the catalogue.
constexpr const char* kStatusCreated = QT_TRANSLATE_NOOP("MainWindow", "Select Step 1 or Special Analysis");
constexpr std::array<const char*, 4> kStatusAfterStepButton{
    QT_TRANSLATE_NOOP("MainWindow", "Click button (Step 2) to Continue"),
    QT_TRANSLATE_NOOP("MainWindow", "Click button (Step 3) to Continue"),
    QT_TRANSLATE_NOOP("MainWindow", "Click button (Step 4) to Continue"),
    QT_TRANSLATE_NOOP("MainWindow", "Click button (Step 5 - Results) to Continue")};

// Both languages thank in English, and the questionnaire menu speaks English in both.
constexpr char kStatusAfterResultsButton[] = "Thank You For Using Velmora Personal Analysis 1";
constexpr std::array<const char*, 4> kStatusAfterStepMenu{"Click Step 2 to Continue", "Click Step 3 to Continue",
                                                          "Click Step 4 to Continue",
                                                          "Click button Step 5 - Results to Continue"};
constexpr char kStatusAfterResultsMenu[] = "Thank You For Using Velmora Personality Analysis 2";

QString translated(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

void styleWelcomeLabel(QLabel& label)
{
    applyHeadingFont(label);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setMargin(2);
    label.adjustSize();
}

} // namespace

MainWindow::MainWindow(Language language, AInt& P2, QWidget* parent) : FormWindow(parent), language_(language), P2_(P2)
{
    build({kMainWindowClass.in(language), language, ":/pictures/main.jpg"}, [this]() -> QWidget& {
        status_ = statusInItsLanguage();
        styleWelcomeLabel(*ui_->Label1);
        connectCommands();
        // The heading and the guidance are the window's description: screen readers read it
        // with the window, and the heading, a label, is no tab stop and was never heard.
        connect(ui_->Edit1, &QLineEdit::textChanged, this, &MainWindow::describeWithGuidance);
        setStatus(status_.created);
        openMenusFromKeyboard(*menuBar());
        return *ui_->Button1;
    });
}

MainWindow::~MainWindow() = default;

MainWindow::Status MainWindow::statusInItsLanguage()
{
    Status status{translated(kStatusCreated), {}};
    for (std::size_t i = 0; i < status.afterStepButton.size(); ++i)
        status.afterStepButton[i] = translated(kStatusAfterStepButton[i]);
    return status;
}

void MainWindow::connectCommands()
{
    const std::array<QPushButton*, 4> stepButtons{ui_->Button2, ui_->Button3, ui_->Button4, ui_->Button5};
    const std::array<QAction*, 4> stepItems{ui_->Step11, ui_->Step21, ui_->Step31, ui_->Step41};
    for (int step = 1; step <= 4; ++step) {
        const auto slot = static_cast<std::size_t>(step - 1);
        connect(stepButtons[slot], &QPushButton::clicked, this, [this, step] { stepButtonClick(step); });
        connect(stepItems[slot], &QAction::triggered, this, [this, step] { stepMenuClick(step); });
    }
    connect(ui_->Button6, &QPushButton::clicked, this, &MainWindow::Button6Click);
    connect(ui_->Step51, &QAction::triggered, this, &MainWindow::Step51Click);
    connect(ui_->Button7, &QPushButton::clicked, this, &MainWindow::Button7Click);
    connect(ui_->Step12, &QAction::triggered, this, &MainWindow::Button7Click);
    connect(ui_->Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(ui_->Exit1, &QAction::triggered, this, &MainWindow::Button1Click);
}

void MainWindow::describeWithGuidance(const QString& guidance)
{
    setAccessibleDescription(QStringLiteral("%1. %2").arg(ui_->Label1->text(), guidance));
}

void MainWindow::setStatus(const QString& text)
{
    ui_->Edit1->setText(text);
}

void MainWindow::stepButtonClick(int step)
{
    openStepWindow(language_, step, P2_);
    setStatus(status_.afterStepButton.at(static_cast<std::size_t>(step - 1)));
}

void MainWindow::stepMenuClick(int step)
{
    // The questionnaire menu opens the English steps from either language.
    openStepWindow(Language::English, step, P2_);
    setStatus(QString::fromUtf8(kStatusAfterStepMenu.at(static_cast<std::size_t>(step - 1))));
}

void MainWindow::Button6Click()
{
    openResultsWindow(P2_);
    setStatus(QString::fromUtf8(kStatusAfterResultsButton));
}

void MainWindow::Step51Click()
{
    openResultsWindow(P2_);
    setStatus(QString::fromUtf8(kStatusAfterResultsMenu));
}

void MainWindow::Button7Click()
{
    openTraitWindow(language_, P2_);
}

void MainWindow::Button1Click()
{
    emit exitRequested();
    QCoreApplication::exit(0); // at once: no window is asked to close
}

} // namespace velmora::ui
